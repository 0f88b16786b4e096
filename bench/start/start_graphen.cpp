// Start-up of the Graphen window, as app/main.cpp builds it, ending at the
// first painted frame.
#include <QApplication>
#include <QIcon>

#include "gemalt.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("graphen"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(graphen::Anwendungstitel));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/graphen.svg")));
  graphen::QtDialoge Dialoge;
  graphen::TForm1 Form1(Dialoge);
  BeiErstemBild Ende(Form1);
  Form1.show();
  return QApplication::exec();
}
