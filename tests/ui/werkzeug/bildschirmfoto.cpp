// Takes a picture of the window for a person to look at: the lists as
// given, the menu entries run in order, the player at a step, then the
// window grabbed to a PNG.
//
//   bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT]
//                  [--schritte WORT STELLE] [EINTRAG ...]
//
// TEXT uses \n for line breaks; EINTRAG is a menu entry's object name
// (MI_TSP). --schritte shows the player with the steps of the command WORT
// (graphen-cli's word: tsp) on the lists, at STELLE: a step number, "ende",
// "rundreise" (the first round trip found) or "beste" (the last new best).
// Message boxes are not shown; their texts go to standard output.
#include <QApplication>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

#include "graph/katalog.h"
#include "ui/TForm1.h"
#include "ui/dialoge.h"
#include "ui/spieler.h"

namespace {

class Protokoll final : public graphen::IDialoge {
 public:
  void ShowMessage(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Meldung: %s\n", Text.toUtf8().constData());
  }
  void ShowError(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Fehler: %s\n", Text.toUtf8().constData());
  }
  bool Execute(QFileDialog& /*Dialog*/) override { return false; }
};

QString Zeilen(const char* Text) { return QString::fromUtf8(Text).replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QStringList Argumente = QApplication::arguments();
  if (Argumente.size() < 2) {
    std::fputs("Aufruf: bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT] [EINTRAG ...]\n", stderr);
    return 2;
  }
  Protokoll Dialoge;
  graphen::TForm1 Form(Dialoge);
  Form.show();
  QStringList Eintraege;
  QString Wort;
  QString Stelle;
  for (qsizetype i = 2; i < Argumente.size(); ++i) {
    if (Argumente[i] == QLatin1String("--knoten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))->setPlainText(Zeilen(argv[++i]));
    else if (Argumente[i] == QLatin1String("--kanten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"))->setPlainText(Zeilen(argv[++i]));
    else if (Argumente[i] == QLatin1String("--schritte") && i + 2 < Argumente.size()) {
      Wort = Argumente[++i];
      Stelle = Argumente[++i];
    } else
      Eintraege << Argumente[i];
  }
  QTimer::singleShot(400, &Form, [&] {
    for (const QString& Name : Eintraege) {
      if (auto* Eintrag = Form.findChild<QAction*>(Name))
        Eintrag->trigger();
      else
        std::fprintf(stderr, "kein Eintrag %s\n", Name.toUtf8().constData());
    }
    if (!Wort.isEmpty()) {
      const graphen::TBefehl* Befehl = graphen::BefehlZumWort(Wort.toStdString());
      if (Befehl == nullptr || Befehl->Schritte == nullptr) {
        std::fprintf(stderr, "keine Schritte zu %s\n", Wort.toUtf8().constData());
        QApplication::exit(2);
        return;
      }
      Form.SpielerZeigen(true);
      graphen::TSpieler& Spieler = Form.Spieler();
      Spieler.Lade(*Befehl, Form.GraphEinlesen());
      const graphen::TProtokoll& P = *Spieler.Protokoll();
      if (Stelle == QLatin1String("ende"))
        Spieler.ZumEnde();
      else if (Stelle == QLatin1String("rundreise"))
        Spieler.Gehe(P.Naechster(0, graphen::Ereignis::Gefunden));
      else if (Stelle == QLatin1String("beste"))
        Spieler.Gehe(P.Voriger(P.Anzahl() + 1, graphen::Ereignis::NeueBeste));
      else
        Spieler.Gehe(Stelle.toULongLong());
      std::printf("%s\n%s\n", Spieler.Zaehlertext().toUtf8().constData(), Spieler.Satztext().toUtf8().constData());
    }
    QTimer::singleShot(400, &Form, [&] {
      Form.grab().save(Argumente[1]);
      QApplication::quit();
    });
  });
  return QApplication::exec();
}
