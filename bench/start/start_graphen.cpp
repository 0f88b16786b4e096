// Start-up of the Graphen window, as app/main.cpp builds it, ending at the
// first painted frame; with a graph file named, ending once it is loaded
// (as "graphen DATEI" loads it) and the window painted.
//
//   start_graphen [DATEI]
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "gemalt.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("graphen"));
  QApplication::setApplicationDisplayName(QString::fromUtf8(graphen::Anwendungstitel));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/graphen.svg")));
  const QStringList Argumente = QApplication::arguments();
  graphen::QtDialoge Dialoge;
  graphen::TForm1 Form1(Dialoge);
  if (Argumente.size() < 2) {
    BeiErstemBild Ende(Form1);
    Form1.show();
    return QApplication::exec();
  }
  Form1.show();
  const QString Datei = Argumente[1];
  QTimer::singleShot(0, &Form1, [&Form1, Datei] {
    Form1.DateiOeffnen(Datei);
    new BeiErstemBild(Form1);
    Form1.update();
  });
  return QApplication::exec();
}
