#include "Settings.h"

namespace vantor {

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

}  // namespace vantor
