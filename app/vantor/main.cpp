#include <QApplication>

#include "TForm1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vantor");
  vantor::TForm1 form;
  form.show();
  return QApplication::exec();
}
