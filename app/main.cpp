// graphen: the workbench window.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "graph/ausgabe.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/fenster/uebersetzung.h"
#include "ui/zeichen.h"

#ifndef GRAPHEN_VERSION
#define GRAPHEN_VERSION "0"
#endif
#ifndef GRAPHEN_KENNUNG
#define GRAPHEN_KENNUNG "graphen"
#endif

namespace {

constexpr const char* Hilfe =
    "Aufruf: graphen [DATEI]\n"
    "\n"
    "Öffnet das Fenster von Graphen, mit dem Beispielgraphen oder mit dem\n"
    "Graphen aus DATEI.\n"
    "\n"
    "  --help     diese Hilfe\n"
    "  --version  die Version\n";

}  // namespace

int main(int argc, char** argv) {
  graphen::AusgabeBeimEndePruefen("graphen");
  // Answered before Qt starts, so that they need no display.
  if (argc == 2 && (std::strcmp(argv[1], "--version") == 0)) {
    std::printf("graphen %s\n", GRAPHEN_VERSION);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(Hilfe, stdout);
    return 0;
  }

  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("graphen"));
  QApplication::setApplicationVersion(QStringLiteral(GRAPHEN_VERSION));
  // The launcher's name, so that the desktop puts the window under its entry and icon.
  QApplication::setDesktopFileName(QStringLiteral(GRAPHEN_KENNUNG));
  QApplication::setApplicationDisplayName(graphen::Utf8AlsText(graphen::Anwendungstitel));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/graphen.svg")));
  graphen::DeutschLaden(Application);

  const QStringList Argumente = QApplication::arguments();
  if (Argumente.size() > 2) {
    std::fputs(Hilfe, stderr);
    return 2;
  }

  graphen::QtDialoge Dialoge;
  graphen::TForm1 Form1(Dialoge);
  // The graph the last window closed with is offered, this window's kept.
  Form1.Behalten(graphen::Zustandsordner());
  Form1.show();
  if (Argumente.size() == 2) {
    // Once the window is on the screen, so that an error box stands over it.
    const QString Datei = Argumente[1];
    QTimer::singleShot(0, &Form1, [&Form1, Datei] { Form1.DateiOeffnen(Datei); });
  }
  return QApplication::exec();
}
