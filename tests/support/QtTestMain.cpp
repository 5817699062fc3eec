// main() for tests that need a QApplication: offscreen unless a display is
// asked for, and the program's folder one down in a temporary folder, so no
// test touches the user's files, not even those shared with other games in
// the folder above the program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir temporary;
  const QString home = temporary.filePath("program");
  QDir().mkpath(home);
  qputenv("VANTOR_HOME", home.toUtf8());
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
