#include <QApplication>

#include "FontFallbacks.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "TForm1.h"
#include "TextCatalogue.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vantor");
  vantor::Settings& settings = vantor::CurrentSettings();
  settings = vantor::ReadSettings(vantor::ProgramFile(vantor::SettingsFileName));
  vantor::SetLanguage(settings.LangIndex);
  vantor::InstallFontSubstitutes(vantor::CurrentLanguage());
  vantor::TForm1 form;
  form.show();
  return QApplication::exec();
}
