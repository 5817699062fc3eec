#include "RecordLock.h"

namespace vantor {
namespace {

constexpr int LockWaitMs = 10000;

}  // namespace

RecordLock::RecordLock(const QString& path) : lock_(path + ".lock") {
  held_ = lock_.tryLock(LockWaitMs);
}

}  // namespace vantor
