// graphen: the workbench window.
#include <QApplication>

#include "ui/TForm1.h"
#include "ui/dialoge.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("graphen"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(graphen::Anwendungstitel));

  graphen::QtDialoge Dialoge;
  graphen::TForm1 Form1(Dialoge);
  Form1.show();
  return QApplication::exec();
}
