// Takes a picture of the window for a person to look at: the lists as
// given, the steps run in order, then the window grabbed to a PNG.
//
//   bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT] [--datei PFAD]
//                  [--wahl N] [--schritte WORT STELLE] [--palette dunkel|kontrast]
//                  [SCHRITT ...]
//
// TEXT uses \n for line breaks. A SCHRITT is a menu entry's object name
// (MI_TSP) or one of these, with points in the drawing's pixels:
//   klick:X,Y  doppel:X,Y  ziehe:X1,Y1,X2,Y2  tippe:TEXT  taste:Return|Escape|Delete
//   fokus:NAME (the control of that object name takes the focus)
// --klein shrinks the window to its minimum size before the picture.
// --schritte shows the player with the steps of the command WORT
// (graphen-cli's word: tsp) on the lists, at STELLE: a step number, "ende",
// "rundreise" (the first round trip found) or "beste" (the last new best).
// Message boxes are not shown; their texts go to standard output. A file
// dialog is answered with PFAD, a choice with the N-th entry; without them
// they are cancelled. --palette paints the window as a desktop with a dark
// scheme or with high contrast (white on black) would.
#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/spieler/spieler.h"
#include "ui/fenster/uebersetzung.h"
#include "ui/zeichnung/zeichnung.h"

namespace {

class Protokoll final : public graphen::IDialoge {
 public:
  void ShowMessage(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Meldung: %s\n", Text.toUtf8().constData());
  }
  void ShowError(QWidget& /*Fenster*/, const QString& Text) override {
    std::printf("Fehler: %s\n", Text.toUtf8().constData());
  }
  bool Execute(QFileDialog& Dialog) override {
    if (Datei.isEmpty()) return false;
    Dialog.selectFile(Datei);
    return true;
  }
  std::optional<int> Auswahl(QWidget& /*Fenster*/, const QString& /*Frage*/, const QStringList& /*M*/) override {
    return Wahl;
  }
  QString Datei;
  std::optional<int> Wahl;
};

/// The palettes of a dark desktop and of one of high contrast.
QPalette Palette(const QString& Art) {
  const bool Kontrast = Art == QLatin1String("kontrast");
  const QColor Grund = Kontrast ? QColor(Qt::black) : QColor(0x1E, 0x1E, 0x1E);
  const QColor Fenster = Kontrast ? QColor(Qt::black) : QColor(0x2D, 0x2D, 0x30);
  const QColor Text = Kontrast ? QColor(Qt::white) : QColor(0xE8, 0xE8, 0xE8);
  QPalette P(Text, Fenster, Fenster.lighter(130), Fenster.darker(130), Fenster.lighter(110), Text, Text, Grund,
             Fenster);
  P.setColor(QPalette::Highlight, Kontrast ? QColor(0x1A, 0xEB, 0xFF) : QColor(0x3D, 0xAE, 0xE9));
  P.setColor(QPalette::HighlightedText, Qt::black);
  return P;
}

QString Zeilen(const QString& Text) { return QString(Text).replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

void Maus(QWidget& Ziel, QEvent::Type Art, QPointF Ort, Qt::MouseButtons Gedrueckt) {
  QMouseEvent E(Art, Ort, Ziel.mapToGlobal(Ort), Qt::LeftButton, Gedrueckt, Qt::NoModifier);
  QApplication::sendEvent(&Ziel, &E);
}

QList<qreal> Zahlen(const QString& Text) {
  QList<qreal> Z;
  for (const QString& T : Text.split(u',')) Z << T.toDouble();
  return Z;
}

/// Runs one step; false when it is not known.
bool Schritt(graphen::TForm1& Form, const QString& S) {
  auto& Zeichnung = *Form.findChild<graphen::TZeichnung*>(QStringLiteral("PB_Zeichnung"));
  const QString Wert = S.section(u':', 1);
  // Keys go to the field open in the drawing, else to the control with the
  // focus, else to the drawing.
  QWidget* Ziel = Form.Bearbeiter().Eingabe() != nullptr ? static_cast<QWidget*>(Form.Bearbeiter().Eingabe())
                  : QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                           : static_cast<QWidget*>(&Zeichnung);
  const QList<qreal> Z = Zahlen(Wert);
  if (S.startsWith(QLatin1String("klick:")) || S.startsWith(QLatin1String("doppel:"))) {
    const QPointF p(Z.value(0), Z.value(1));
    Maus(Zeichnung, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Maus(Zeichnung, QEvent::MouseButtonRelease, p, Qt::NoButton);
    if (S.startsWith(QLatin1String("doppel:"))) {
      Maus(Zeichnung, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
      Maus(Zeichnung, QEvent::MouseButtonRelease, p, Qt::NoButton);
    }
  } else if (S.startsWith(QLatin1String("ziehe:"))) {
    const QPointF a(Z.value(0), Z.value(1));
    const QPointF b(Z.value(2), Z.value(3));
    Maus(Zeichnung, QEvent::MouseButtonPress, a, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i) Maus(Zeichnung, QEvent::MouseMove, a + (b - a) * i / 10.0, Qt::LeftButton);
    Maus(Zeichnung, QEvent::MouseButtonRelease, b, Qt::NoButton);
  } else if (S.startsWith(QLatin1String("tippe:"))) {
    for (const QChar c : Wert) {
      QKeyEvent Druck(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(Ziel, &Druck);
    }
  } else if (S.startsWith(QLatin1String("taste:"))) {
    const int Taste = Wert == QLatin1String("Return") ? Qt::Key_Return
                      : Wert == QLatin1String("Escape") ? Qt::Key_Escape
                                                        : Qt::Key_Delete;
    QKeyEvent Druck(QEvent::KeyPress, Taste, Qt::NoModifier);
    QApplication::sendEvent(Ziel, &Druck);
  } else if (S.startsWith(QLatin1String("fokus:"))) {
    QApplication::setActiveWindow(&Form);
    if (auto* W = Form.findChild<QWidget*>(Wert)) W->setFocus(Qt::TabFocusReason);
  } else if (auto* Eintrag = Form.findChild<QAction*>(S)) {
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
  const QStringList Argumente = QApplication::arguments();
  if (Argumente.size() < 2) {
    std::fputs("Aufruf: bildschirmfoto AUSGABE.png [--knoten TEXT] [--kanten TEXT] [SCHRITT ...]\n", stderr);
    return 2;
  }
  for (qsizetype i = 2; i + 1 < Argumente.size(); ++i)
    if (Argumente[i] == QLatin1String("--palette")) QApplication::setPalette(Palette(Argumente[i + 1]));
  Protokoll Dialoge;
  graphen::TForm1 Form(Dialoge);
  Form.show();
  QStringList Schritte;
  QString Wort;
  QString Stelle;
  bool Klein = false;
  for (qsizetype i = 2; i < Argumente.size(); ++i) {
    if (Argumente[i] == QLatin1String("--knoten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))->setPlainText(Zeilen(Argumente[++i]));
    else if (Argumente[i] == QLatin1String("--kanten") && i + 1 < Argumente.size())
      Form.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"))->setPlainText(Zeilen(Argumente[++i]));
    else if (Argumente[i] == QLatin1String("--datei") && i + 1 < Argumente.size())
      Dialoge.Datei = Argumente[++i];
    else if (Argumente[i] == QLatin1String("--wahl") && i + 1 < Argumente.size())
      Dialoge.Wahl = Argumente[++i].toInt();
    else if (Argumente[i] == QLatin1String("--palette") && i + 1 < Argumente.size())
      ++i;  // set above, before the window is made
    else if (Argumente[i] == QLatin1String("--klein"))
      Klein = true;
    else if (Argumente[i] == QLatin1String("--schritte") && i + 2 < Argumente.size()) {
      Wort = Argumente[++i];
      Stelle = Argumente[++i];
    }
    else
      Schritte << Argumente[i];
  }
  QTimer::singleShot(400, &Form, [&] {
    for (const QString& S : Schritte) {
      if (!Schritt(Form, S)) std::fprintf(stderr, "unbekannter Schritt %s\n", S.toUtf8().constData());
      QApplication::processEvents();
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
      const graphen::IProtokoll& P = *Spieler.Protokoll();
      const graphen::TSprungart* Rundreise = graphen::SprungNamens(P, "Rundreise");
      const graphen::TSprungart* Beste = graphen::SprungNamens(P, "Beste");
      if (Stelle == QLatin1String("ende"))
        Spieler.ZumEnde();
      else if (Stelle == QLatin1String("rundreise"))
        Spieler.Gehe(Rundreise != nullptr ? P.Naechster(0, *Rundreise) : 0);
      else if (Stelle == QLatin1String("beste"))
        Spieler.Gehe(Beste != nullptr ? P.Voriger(P.Anzahl() + 1, *Beste) : 0);
      else
        Spieler.Gehe(Stelle.toULongLong());
      std::printf("%s\n%s\n", Spieler.Zaehlertext().toUtf8().constData(), Spieler.Satztext().toUtf8().constData());
    }
    if (Klein) Form.resize(Form.minimumSize());
    QTimer::singleShot(400, &Form, [&] {
      Form.grab().save(Argumente[1]);
      QApplication::quit();
    });
  });
  return QApplication::exec();
}
