// The window for a test that reads it through the accessibility bus: it
// opens with the example graph, then runs what each line of standard input
// says and answers each with a line "bereit" on standard output. It ends
// when the input ends, with "ende", or after a minute, whichever is first.
//
//   MI_NAME      triggers the menu entry of that object name
//   waehle:N     selects item N of the drawing (the nodes, then the edges)
//   fokus        gives the drawing the focus
//   schritte:W   shows the player with the steps of command W at step 2
//   weiter       the player's next step
//   tasten:TEXT  types TEXT into the drawing, then Enter (a move while
//                an exercise runs)
//
// Message boxes are not shown; their texts go to standard error.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/fenster/uebersetzung.h"
#include "ui/spieler/spieler.h"
#include "ui/zeichnung/zeichnung.h"
#include "verfahren/katalog.h"

namespace {

class Still final : public graphen::IDialoge {
 public:
  void ShowMessage(QWidget& /*Fenster*/, const QString& Text) override {
    std::fprintf(stderr, "Meldung: %s\n", Text.toUtf8().constData());
  }
  void ShowError(QWidget& /*Fenster*/, const QString& Text) override {
    std::fprintf(stderr, "Fehler: %s\n", Text.toUtf8().constData());
  }
  bool Execute(QFileDialog& /*Dialog*/) override { return false; }
};

/// Runs one line; false when it is not known.
bool Ausfuehren(graphen::TForm1& Form, const QString& Zeile) {
  auto& Zeichnung = *Form.findChild<graphen::TZeichnung*>(QStringLiteral("PB_Zeichnung"));
  const QString Wert = Zeile.section(u':', 1);
  if (Zeile.startsWith(QLatin1String("waehle:"))) {
    const qsizetype i = Wert.toLongLong();
    const qsizetype Knoten = Zeichnung.Bild().Knoten.size();
    Zeichnung.Waehle(i < Knoten ? graphen::TAuswahl{graphen::TAuswahl::Knoten, i}
                                : graphen::TAuswahl{graphen::TAuswahl::Kante, i - Knoten});
  } else if (Zeile == QLatin1String("fokus")) {
    QApplication::setActiveWindow(&Form);
    Zeichnung.setFocus(Qt::OtherFocusReason);
  } else if (Zeile.startsWith(QLatin1String("schritte:"))) {
    const graphen::TBefehl* Befehl = graphen::BefehlZumWort(Wert.toStdString());
    if (Befehl == nullptr || Befehl->Schritte == nullptr) return false;
    Form.SpielerZeigen(true);
    Form.Spieler().Lade(*Befehl, Form.GraphEinlesen());
    Form.Spieler().Gehe(2);
  } else if (Zeile.startsWith(QLatin1String("tasten:"))) {
    for (const QChar c : Wert) {
      QKeyEvent Druck(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(&Zeichnung, &Druck);
    }
    QKeyEvent Ende(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&Zeichnung, &Ende);
  } else if (Zeile == QLatin1String("weiter")) {
    Form.Spieler().Gehe(Form.Spieler().Position() + 1);
  } else if (auto* Eintrag = Form.findChild<QAction*>(Zeile)) {
    Eintrag->trigger();
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  graphen::DeutschLaden(App);
  Still Dialoge;
  graphen::TForm1 Form(Dialoge);
  Form.show();
  QTimer::singleShot(60 * 1000, &App, [] { QApplication::exit(3); });

  std::string Puffer;
  QSocketNotifier Eingabe(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&Eingabe, &QSocketNotifier::activated, &App, [&] {
    char Stueck[512];
    const ssize_t n = ::read(STDIN_FILENO, Stueck, sizeof Stueck);
    if (n <= 0) {
      QApplication::quit();
      return;
    }
    Puffer.append(Stueck, static_cast<std::size_t>(n));
    for (std::size_t Ende; (Ende = Puffer.find('\n')) != std::string::npos;) {
      const QString Zeile = QString::fromStdString(Puffer.substr(0, Ende)).trimmed();
      Puffer.erase(0, Ende + 1);
      if (Zeile == QLatin1String("ende")) {
        QApplication::quit();
        return;
      }
      if (!Ausfuehren(Form, Zeile)) std::fprintf(stderr, "unbekannt: %s\n", Zeile.toUtf8().constData());
      QApplication::processEvents();
      std::printf("bereit\n");
      std::fflush(stdout);
    }
  });
  // Ready for the first line once the window is up.
  QTimer::singleShot(0, &App, [] {
    std::printf("bereit\n");
    std::fflush(stdout);
  });
  return QApplication::exec();
}
