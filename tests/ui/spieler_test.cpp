// The step player: driven by its keys and buttons as a learner drives it,
// checked by what it shows: the step counter, the highlighted line of the
// pseudo-code, the state's rows, the sentences, and the marks it gives the
// drawing.
#include "ui/spieler/spieler.h"
#include "ui/zeichnung/farben.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fenster.h"
#include "verfahren/katalog.h"
#include "graph/listen.h"
#include "graph/schritte.h"
#include "ui/spieler/pseudocode.h"
#include "ui/spieler/satzliste.h"
#include "ui/spieler/spur.h"
#include "ui/spieler/zustandsanzeige.h"
#include "ui/zeichen.h"

using namespace graphen;
using namespace graphen::test;

namespace {

using Tasten = QList<int>;

/// The rows of the state by their titles: the node discs joined by blanks,
/// then the text after " | " when there is one.
QMap<QString, QString> Zustand(const TSpieler& S) {
  QMap<QString, QString> Zeilen;
  for (const TZustandsZeile& Z : S.Zustandszeilen()) {
    QString Inhalt = Z.Scheiben.join(u' ');
    if (!Z.Text.isEmpty()) Inhalt += (Inhalt.isEmpty() ? QString() : QStringLiteral(" | ")) + Z.Text;
    Zeilen[Z.Titel] = Inhalt;
  }
  return Zeilen;
}

/// The names of the nodes the drawing shows with a mark.
QString Knoten(const TBild& Bild, bool TBildKnoten::*Marke) {
  QStringList Namen;
  for (const TBildKnoten& K : Bild.Knoten)
    if (K.*Marke) Namen << K.Name;
  return Namen.join(u' ');
}

/// The drawing's marked steps, in step order, as "edge number>" for a step
/// from the edge's first end to its second and "<edge number" the other way.
QStringList Pfeile(const TBild& Bild) {
  QMap<int, QString> Schritte;
  for (const TBildKante& E : Bild.Kanten)
    for (qsizetype i = 0; i < E.Schritte.size(); ++i)
      Schritte[E.Schritte[i]] =
          E.Vorwaerts.value(i) ? QStringLiteral("%1>").arg(E.Nummer) : QStringLiteral("<%1").arg(E.Nummer);
  return Schritte.values();
}

QList<int> Betrachtet(const TBild& Bild) {
  QList<int> Nummern;
  for (const TBildKante& E : Bild.Kanten)
    if (E.Betrachtet) Nummern << E.Nummer;
  return Nummern;
}

/// The length in a state row's text "Länge 37; ...".
qlonglong Laenge(const QString& Text) {
  const QRegularExpressionMatch M = QRegularExpression(QStringLiteral("Länge ([0-9.]+)")).match(Text);
  return M.hasMatch() ? M.captured(1).remove(u'.').toLongLong() : -1;
}

/// The window with the player's panel open.
struct MitSpieler : Fenster {
  static TSpieler& Oeffne(Fenster& F) {
    F.Klick("MI_SchrittFuerSchritt");
    return Teil<TSpieler>(F.Form, "Spieler");
  }
  TSpieler& Spieler = Oeffne(*this);
  QDockWidget& Leiste = Teil<QDockWidget>(Form, "Spielerleiste");

  /// Chooses the command in the panel and presses "Starten".
  void Starte(const char* Wort) {
    Teil<QComboBox>(Spieler, "Befehlswahl")
        .setCurrentText(
            QString::fromUtf8(Befehl(Wort).Titel.data(), static_cast<qsizetype>(Befehl(Wort).Titel.size())));
    QTest::mouseClick(&Teil<QPushButton>(Spieler, "Starten"), Qt::LeftButton);
  }
  void Druecke(const Tasten& T) {
    for (const int Taste : T) QTest::keyClick(&Spieler, static_cast<Qt::Key>(Taste));
  }
  QPushButton& Knopf(const char* Name) { return Teil<QPushButton>(Spieler, Name); }
};

const QString K4Knoten = QStringLiteral("A\nB\nC\nD\n");
/// The three round trips of four nodes in the order the search meets them
/// have lengths 10, 8 and 6: each is a new best.
const QString K4Kanten = QStringLiteral("AB,3\nAC,1\nAD,2\nBC,2\nBD,1\nCD,3\n");

QString K10Knoten() {
  QString Text;
  for (int i = 0; i < MaxKnoten; ++i) Text += QChar(u'A' + i) + QStringLiteral("\n");
  return Text;
}
QString K10Kanten() {
  QString Text;
  for (int i = 0; i < MaxKnoten; ++i)
    for (int j = i + 1; j < MaxKnoten; ++j)
      Text += QStringLiteral("%1%2,%3\n").arg(QChar(u'A' + i)).arg(QChar(u'A' + j)).arg(1 + (i * 7 + j * 3) % 10);
  return Text;
}

/// A command of a kind still to come: its steps and states are its own,
/// and its view carries lengths, pieces and candidates.
namespace Probe {

constexpr std::array<std::string_view, 3> Code{"d[1] := 0", "wähle die kürzeste Kandidatenkante", "übernimm sie"};

/// A step: the line it runs, the number its sentence names, the edge it
/// looks at.
struct TProbeSchritt {
  int Zeile = 0;
  int Zahl = 0;
  int Kante = 0;
};

struct TProbeZustand {
  int Aktuell = 0;
  std::vector<std::optional<std::int64_t>> Werte;
  std::vector<int> Stuecke;
  std::vector<TSchritt> Kandidaten;
  std::vector<TSchritt> Schritte;
  std::vector<TKantenwert> KantenWerte;
  std::vector<TSchritt> Schnitt;
  std::optional<TTafel> Tafel;
  TAuszeichnung Auszeichnung;
};

struct TProbeSchritte {
  using Schritt = TProbeSchritt;
  using Zustand = TProbeZustand;
  static constexpr std::string_view Behaelter = "";
  static std::span<const std::string_view> Pseudocode() { return Code; }
  static int Zeile(const Schritt& S) { return S.Zeile; }
  static std::string Satz(const TGraph& /*G*/, const Schritt& S, const Zustand& /*Z*/) {
    return "Probe " + std::to_string(S.Zahl);
  }
  static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
    TAnsicht A;
    A.Aktuell = Z.Aktuell;
    if (!Z.Werte.empty()) A.Werte = LaengenWerte(Z.Werte);
    A.Klassen = Z.Stuecke;
    A.Schritte = Z.Schritte;
    A.Kandidaten = Z.Kandidaten;
    A.Betrachtet = Letzter != nullptr ? Letzter->Kante : 0;
    A.KantenWerte = Z.KantenWerte;
    A.Schnitt = Z.Schnitt;
    A.Tafel = Z.Tafel;
    A.Auszeichnung = Z.Auszeichnung;
    A.Zeilen = {SchrittZeile(Z.Schritte, false), LaengenZeile(G, Z.Werte), StueckZeile(G, Z.Stuecke),
                KandidatenZeile(G, Z.Kandidaten), KlassenZeile(G, "Seiten", Z.Auszeichnung.Farben)};
    return A;
  }
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& M) {
    struct Quelle final : TStandQuelle<Zustand> {
      Zustand Z;
      [[nodiscard]] Zustand Stand() const override { return Z; }
    } Q;
    Q.Z.Aktuell = 1;
    Q.Z.Werte = {0, std::nullopt, std::nullopt};
    M.Melde({0, 1, 0}, Q);
    Q.Z.Kandidaten = {MatrixSchritt(G, 1, 2), MatrixSchritt(G, 1, 3)};
    Q.Z.Stuecke = {1, 2, 3};
    M.Melde({1, 2, 1}, Q);
    Q.Z.Aktuell = 2;
    Q.Z.Kandidaten.clear();
    Q.Z.Werte = {0, 3, std::nullopt};
    Q.Z.Stuecke = {1, 1, 3};
    Q.Z.Schritte = {MatrixSchritt(G, 1, 2)};
    // A value from B to A on AB, one without a direction on BC; AC lies
    // across a cut.
    Q.Z.KantenWerte = {{MatrixSchritt(G, 2, 1), "3 von 5", true}, {MatrixSchritt(G, 2, 3), "0 von 5", false}};
    Q.Z.Schnitt = {MatrixSchritt(G, 1, 3)};
    Q.Z.Tafel = TTafel{"Abstände", {"A", "B", "C"}, {{"0", "3", "---"}, {"3", "0", "5"}, {"---", "5", "0"}}, {{0, 1}}};
    Q.Z.Auszeichnung = {{1, 2, 0}, "Seite Nr.", {3}, "Brücke", {2}, "Schnittknoten"};
    M.Melde({2, 3, 1}, Q);
  }
};

Ergebnis Ausfuehren(const TGraph& /*G*/) { return {}; }
constexpr TBefehl Befehl{.Wort = "probe",
                         .Titel = "Probe",
                         .Ausfuehren = Ausfuehren,
                         .Inhalt = TraegtSchritte,
                         .Schritte = &SchrittfolgeVon<TProbeSchritte>};

}  // namespace Probe

}  // namespace

class SpielerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // --- where the player is and what it offers ---

  // Every catalogue row with a step protocol is offered, in the
  // catalogue's order, and nothing else.
  void angebotAusDemKatalog() {
    MitSpieler F;
    QStringList Erwartet;
    for (const TBefehl& B : Befehle())
      if (B.Schritte != nullptr) Erwartet << Utf8AlsText(B.Titel);
    QComboBox& Wahl = Teil<QComboBox>(F.Spieler, "Befehlswahl");
    QStringList Angeboten;
    for (int i = 0; i < Wahl.count(); ++i) Angeboten << Wahl.itemText(i);
    QCOMPARE(Angeboten, Erwartet);
    QVERIFY(Angeboten.contains(QStringLiteral("Tiefensuche mit Stack")));
    QVERIFY(!Angeboten.contains(QStringLiteral("Adjazenzmatrix")));
  }

  // The menu "Schritte" comes after the menus of the commands, the
  // exchange and printing; the design's five keep their places.
  void menue() {
    Fenster F;
    const QList<QAction*> Oben = F.Form.menuBar()->actions();
    QVERIFY(Oben.size() >= 6);
    const QStringList Entwurf{"Datei", "Eulerkreis", "Darstellung als...", "Traversierung", "Rundreiseproblem"};
    for (int i = 0; i < Entwurf.size(); ++i) QCOMPARE(Oben[i]->menu()->title(), Entwurf[i]);
    const auto Stelle = [&Oben](const char* Titel) {
      return std::find_if(Oben.begin(), Oben.end(),
                          [Titel](const QAction* A) { return A->text() == QString::fromUtf8(Titel); });
    };
    QVERIFY(Stelle("Schritte") != Oben.end());
    QVERIFY(Stelle("Drucken") < Stelle("Schritte"));
    const QMenu& Schritte = *(*Stelle("Schritte"))->menu();
    QCOMPARE(Schritte.title(), QStringLiteral("Schritte"));
    QStringList Texte;
    for (const QAction* A : Schritte.actions()) {
      Texte << A->text();
      QVERIFY(A->shortcut().isEmpty());
    }
    QCOMPARE(Texte, (QStringList{"Schritt für Schritt", "Schritte ansehen"}));
    QVERIFY(!Teil<QAction>(F.Form, "MI_SchritteAnsehen").isEnabled());
  }

  // The panel shows below the drawing; the window grows by it so that the
  // lists, the grid and the drawing keep their room, and shrinks back.
  void platzImFenster() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    const int Vorher = F.Form.height();
    const int Zeichnung = F.Zeichnung.height();
    F.Klick("MI_SchrittFuerSchritt");
    QDockWidget& Leiste = Teil<QDockWidget>(F.Form, "Spielerleiste");
    QTRY_VERIFY(Leiste.isVisible());
    QTRY_VERIFY(F.Form.height() >= Vorher + Leiste.minimumSizeHint().height());
    QTRY_COMPARE(F.Zeichnung.height(), Zeichnung);
    QVERIFY(F.Matrix.geometry().bottom() < F.Form.centralWidget()->height());
    QVERIFY(Leiste.geometry().top() > F.Form.centralWidget()->geometry().bottom());
    QVERIFY(Teil<QAction>(F.Form, "MI_SchrittFuerSchritt").isChecked());
    F.Klick("MI_SchrittFuerSchritt");
    QTRY_VERIFY(!Leiste.isVisible());
    QTRY_COMPARE(F.Form.height(), Vorher);
    Leiste.show();
    QTRY_VERIFY(Teil<QAction>(F.Form, "MI_SchrittFuerSchritt").isChecked());
  }

  // --- driven by keys ---

  void tasten_data() {
    QTest::addColumn<QString>("wort");
    QTest::addColumn<Tasten>("tasten");
    QTest::addColumn<QString>("zaehler");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QString>("markiert");
    QTest::addColumn<QStringList>("pfeile");
    QTest::addColumn<QList<int>>("betrachtet");

    const int R = Qt::Key_Right;
    const int L = Qt::Key_Left;
    const QString Stapel = QStringLiteral("Stapel (oben zuerst)");
    const QString Schlange = QStringLiteral("Schlange (vorne zuerst)");
    QTest::newRow("Stapel, vor dem ersten Schritt")
        << "tiefensuche-stack" << Tasten{} << "Schritt 0 von 12" << -1 << Stapel << "leer"
        << ""
        << "" << QStringList{} << QList<int>{};
    QTest::newRow("Stapel, Start bei A") << "tiefensuche-stack" << Tasten{R} << "Schritt 1 von 12" << 1 << Stapel << "A"
                                         << "A"
                                         << "A" << QStringList{} << QList<int>{};
    // A, then B over AB (edge 1), C over BC (edge 6, the one the matrix
    // holds), E over CE (8), F over EF (10).
    QTest::newRow("Stapel, Schritt 5") << "tiefensuche-stack" << Tasten{R, R, R, R, R} << "Schritt 5 von 12" << 5
                                       << Stapel << "F E C B A"
                                       << "F"
                                       << "A B C E F" << QStringList{"1>", "6>", "8>", "10>"} << QList<int>{10};
    // D over FD: edge 9 is DF, walked from its second end to its first.
    QTest::newRow("Stapel, Schritt 6") << "tiefensuche-stack" << Tasten{R, R, R, R, R, R} << "Schritt 6 von 12" << 5
                                       << Stapel << "D F E C B A"
                                       << "D"
                                       << "A B C D E F" << QStringList{"1>", "6>", "8>", "10>", "<9"} << QList<int>{9};
    QTest::newRow("Stapel, Ende und drei zurück")
        << "tiefensuche-stack" << Tasten{Qt::Key_End, L, L, L} << "Schritt 9 von 12" << 6 << Stapel << "C B A"
        << "E"
        << "A B C D E F" << QStringList{"1>", "6>", "8>", "10>", "<9"} << QList<int>{};
    QTest::newRow("Stapel, Ende") << "tiefensuche-stack" << Tasten{Qt::Key_End} << "Schritt 12 von 12" << 6 << Stapel
                                  << "leer"
                                  << "A"
                                  << "A B C D E F" << QStringList{"1>", "6>", "8>", "10>", "<9"} << QList<int>{};
    QTest::newRow("Stapel, Ende und Anfang")
        << "tiefensuche-stack" << Tasten{Qt::Key_End, Qt::Key_Home} << "Schritt 0 von 12" << -1 << Stapel << "leer"
        << ""
        << "" << QStringList{} << QList<int>{};
    QTest::newRow("Stapel, zurück am Anfang")
        << "tiefensuche-stack" << Tasten{L, R, L, L} << "Schritt 0 von 12" << -1 << Stapel << "leer"
        << ""
        << "" << QStringList{} << QList<int>{};
    // A's four neighbours join the queue over AB, AC, AD, AE; A, B and C
    // leave it; F joins over DF.
    QTest::newRow("Schlange, Schritt 9") << "breitensuche" << Tasten{R, R, R, R, R, R, R, R, R} << "Schritt 9 von 12"
                                         << 5 << Schlange << "D E F"
                                         << "F"
                                         << "A B C D E F" << QStringList{"1>", "2>", "3>", "4>", "9>"} << QList<int>{9};
    QTest::newRow("Schlange, Ende") << "breitensuche" << Tasten{Qt::Key_End} << "Schritt 12 von 12" << 6 << Schlange
                                    << "leer"
                                    << "F"
                                    << "A B C D E F" << QStringList{"1>", "2>", "3>", "4>", "9>"} << QList<int>{};
    QTest::newRow("Tiefensuche, E wird entdeckt")
        << "tiefensuche" << Tasten{R, R, R, R, R, R, R} << "Schritt 7 von 18" << 5 << "Aufrufe (außen zuerst)"
        << "A B C"
        << "E"
        << "A B C E" << QStringList{"1>", "6>", "8>"} << QList<int>{8};
    QTest::newRow("Tiefensuche, D kehrt zurück")
        << "tiefensuche" << Tasten{Qt::Key_End, L, L, L, L, L} << "Schritt 13 von 18" << 6 << "Aufrufe (außen zuerst)"
        << "A B C E F"
        << "F"
        << "A B C D E F" << QStringList{"1>", "6>", "8>", "10>", "<9"} << QList<int>{};
    // The walk takes the unused edge with the highest number: AE (4), EF (10).
    QTest::newRow("Eulerkreis, Schritt 3")
        << "eulerkreis" << Tasten{R, R, R} << "Schritt 3 von 12" << 3 << "Unbenutzte Kanten"
        << "AB,1  AC,2  AD,3  BC,5  BC,6  BE,7  CE,8  DF,9"
        << "F"
        << "" << QStringList{"4>", "10>"} << QList<int>{10};
    QTest::newRow("Hamilton, Schritt 6") << "hamilton" << Tasten{R, R, R, R, R, R} << "Schritt 6 von 69" << 6 << "Weg"
                                         << "A B C E F D | Länge 34"
                                         << "D"
                                         << "A B C D E F" << QStringList{"1>", "6>", "8>", "10>", "<9"}
                                         << QList<int>{9};
  }

  void tasten() {
    QFETCH(QString, wort);
    QFETCH(Tasten, tasten);
    QFETCH(QString, zaehler);
    QFETCH(int, zeile);
    QFETCH(QString, titel);
    QFETCH(QString, inhalt);
    QFETCH(QString, ring);
    QFETCH(QString, markiert);
    QFETCH(QStringList, pfeile);
    QFETCH(QList<int>, betrachtet);
    MitSpieler F;
    F.Starte(wort.toUtf8().constData());
    QCOMPARE(F.Dialoge.Fehler, QStringList());
    QCOMPARE(F.Spieler.Befehl(), &Befehl(wort.toStdString()));
    F.Druecke(tasten);
    QCOMPARE(F.Spieler.Zaehlertext(), zaehler);
    QCOMPARE(F.Spieler.HervorgehobeneZeile(), zeile);
    QVERIFY2(Zustand(F.Spieler).contains(titel), qPrintable(QStringList(Zustand(F.Spieler).keys()).join(u'|')));
    QCOMPARE(Zustand(F.Spieler).value(titel), inhalt);
    const TBild& Bild = F.Zeichnung.Bild();
    QCOMPARE(Knoten(Bild, &TBildKnoten::Aktuell), ring);
    QCOMPARE(Knoten(Bild, &TBildKnoten::Besucht), markiert);
    QCOMPARE(Pfeile(Bild), pfeile);
    QCOMPARE(Betrachtet(Bild), betrachtet);
    // The legend names what is shown, and the weights beside the steps.
    QCOMPARE(Bild.Legende.contains(Marke::Schrittnummer), !pfeile.isEmpty());
    QCOMPARE(Bild.Legende.contains(Marke::Gewicht), !pfeile.isEmpty());
    QCOMPARE(Bild.Legende.contains(Marke::AktuellerKnoten), !ring.isEmpty());
    QCOMPARE(Bild.Legende.contains(Marke::BetrachteteKante), !betrachtet.isEmpty());
  }

  // The keys reach the player wherever the focus is in its panel; the
  // choice of the command does not move with them.
  void tastenAnDenKindern() {
    MitSpieler F;
    F.Starte("tiefensuche-stack");
    QComboBox& Wahl = Teil<QComboBox>(F.Spieler, "Befehlswahl");
    const int Gewaehlt = Wahl.currentIndex();
    QTest::keyClick(&Wahl, Qt::Key_Right);
    QTest::keyClick(&Teil<QSlider>(F.Spieler, "Tempo"), Qt::Key_Right);
    QTest::keyClick(&Teil<QSlider>(F.Spieler, "Regler"), Qt::Key_Right);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 3 von 12"));
    QCOMPARE(Wahl.currentIndex(), Gewaehlt);
    QTest::keyClick(&Teil<TSatzliste>(F.Spieler, "Saetze"), Qt::Key_End);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 12 von 12"));
    // Keys with a modifier are not the player's.
    QTest::keyClick(&F.Spieler, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 12 von 12"));
  }

  // The buttons do what the keys do; the slider goes anywhere in the run.
  void knoepfeUndRegler() {
    MitSpieler F;
    F.Starte("breitensuche");
    QTest::mouseClick(&Teil<QToolButton>(F.Spieler, "ZumEnde"), Qt::LeftButton);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 12 von 12"));
    QVERIFY(!Teil<QToolButton>(F.Spieler, "Vor").isEnabled());
    QTest::mouseClick(&Teil<QToolButton>(F.Spieler, "Zurueck"), Qt::LeftButton);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 11 von 12"));
    QSlider& Regler = Teil<QSlider>(F.Spieler, "Regler");
    QCOMPARE(Regler.maximum(), 12);
    QCOMPARE(Regler.value(), 11);
    Regler.setValue(4);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 4 von 12"));
    QCOMPARE(Zustand(F.Spieler).value(QStringLiteral("Schlange (vorne zuerst)")), QStringLiteral("A B C D"));
    QTest::mouseClick(&Teil<QToolButton>(F.Spieler, "ZumAnfang"), Qt::LeftButton);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 0 von 12"));
    QVERIFY(!Teil<QToolButton>(F.Spieler, "Zurueck").isEnabled());
    // The traversals find no round trips: no jumps to them.
    QVERIFY(F.Knopf("NaechsteRundreise").isHidden());
    QVERIFY(F.Knopf("NaechsteBeste").isHidden());
  }

  // Space plays and stops; playing stops by itself at the end, and again
  // plays from the start.
  void abspielen() {
    MitSpieler F;
    F.Starte("tiefensuche-stack");
    F.Spieler.SetzeTempo(static_cast<int>(TSpieler::Tempostufen().size()) - 1);
    QCOMPARE(Teil<QSlider>(F.Spieler, "Tempo").value(), Teil<QSlider>(F.Spieler, "Tempo").maximum());
    QTest::keyClick(&F.Spieler, Qt::Key_Space);
    QVERIFY(F.Spieler.Spielt());
    QTRY_COMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 12 von 12"));
    QVERIFY(!F.Spieler.Spielt());

    F.Spieler.SetzeTempo(0);
    QTest::keyClick(&F.Spieler, Qt::Key_Space);
    QVERIFY(F.Spieler.Spielt());
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 0 von 12"));
    QTest::keyClick(&F.Spieler, Qt::Key_Space);
    QVERIFY(!F.Spieler.Spielt());
    QTest::keyClick(&F.Spieler, Qt::Key_Space);
    QTest::keyClick(&F.Spieler, Qt::Key_Right);
    QVERIFY(!F.Spieler.Spielt());

    // Editing the lists stops it; the run stays with the graph it ran on.
    QTest::keyClick(&F.Spieler, Qt::Key_Space);
    F.Kanten.setPlainText(QStringLiteral("AB,1\n"));
    QVERIFY(!F.Spieler.Spielt());
    QVERIFY(!Teil<QLabel>(F.Spieler, "Hinweis").isHidden());
    QCOMPARE(F.Spieler.Anzahl(), std::size_t{12});
  }

  // --- jumps ---

  // Hamilton on four nodes all joined meets all six round trips, one after
  // the other, forward and back.
  void rundreisenSpruenge() {
    MitSpieler F;
    F.Setze(K4Knoten, K4Kanten);
    F.Starte("hamilton");
    QPushButton& Naechste = F.Knopf("NaechsteRundreise");
    QPushButton& Vorige = F.Knopf("VorigeRundreise");
    QVERIFY(!Naechste.isHidden());
    QVERIFY(F.Knopf("NaechsteBeste").isHidden());
    QVERIFY(!Vorige.isEnabled());
    const QString Titel = QStringLiteral("Zuletzt gefundene Rundreise");
    QList<std::size_t> Stellen;
    for (int n = 1; n <= 6; ++n) {
      QVERIFY(Naechste.isEnabled());
      QTest::mouseClick(&Naechste, Qt::LeftButton);
      QVERIFY2(F.Spieler.Satztext().contains(QStringLiteral(": Rundreise gefunden: ")),
               qPrintable(F.Spieler.Satztext()));
      const QString Erwartet =
          n == 1 ? QStringLiteral("1 Rundreise gefunden") : QStringLiteral("%1 Rundreisen gefunden").arg(n);
      QVERIFY2(Zustand(F.Spieler).value(Titel).endsWith(Erwartet), qPrintable(Zustand(F.Spieler).value(Titel)));
      // The path is complete, and the step looks at the edge back to A.
      QCOMPARE(Zustand(F.Spieler).value(QStringLiteral("Weg")).section(QStringLiteral(" | "), 0, 0).split(u' ').size(),
               4);
      const QList<int> Zu = Betrachtet(F.Zeichnung.Bild());
      QCOMPARE(Zu.size(), 1);
      const TKante K = F.Form.GraphEinlesen().Kanten[Zu[0]];
      QVERIFY(K.Von == 'A' || K.Nach == 'A');
      QVERIFY(Stellen.isEmpty() || Stellen.back() < F.Spieler.Position());
      Stellen << F.Spieler.Position();
    }
    QVERIFY(!Naechste.isEnabled());
    QTest::mouseClick(&Naechste, Qt::LeftButton);
    QCOMPARE(F.Spieler.Position(), Stellen.back());
    for (qsizetype n = 5; n >= 1; --n) {
      QTest::mouseClick(&Vorige, Qt::LeftButton);
      QCOMPARE(F.Spieler.Position(), Stellen[n - 1]);
    }
    QVERIFY(!Vorige.isEnabled());
  }

  // TSP's new bests get shorter each time, down to the command's answer.
  void besteSpruenge() {
    MitSpieler F;
    F.Setze(K4Knoten, K4Kanten);
    F.Starte("tsp");
    QPushButton& Naechste = F.Knopf("NaechsteBeste");
    QVERIFY(!Naechste.isHidden());
    const QString Titel = QStringLiteral("Beste Rundreise bisher");
    QList<qlonglong> Laengen;
    while (Naechste.isEnabled()) {
      QTest::mouseClick(&Naechste, Qt::LeftButton);
      Laengen << Laenge(Zustand(F.Spieler).value(Titel));
      QVERIFY(F.Zeichnung.Bild().Legende.contains(Marke::BesteRundreise));
    }
    QCOMPARE(Laengen, (QList<qlonglong>{10, 8, 6}));
    QCOMPARE(Laengen.back(), *Befehl("tsp").Ausfuehren(F.Form.GraphEinlesen()).Laenge);
    QTest::mouseClick(&F.Knopf("VorigeBeste"), Qt::LeftButton);
    QCOMPARE(Laenge(Zustand(F.Spieler).value(Titel)), 8);
    // The round trip kept lies as a band on its four edges.
    int Band = 0;
    for (const TBildKante& E : F.Zeichnung.Bild().Kanten) Band += E.Rundreise ? 1 : 0;
    QCOMPARE(Band, 4);
  }

  // The largest run: ten nodes all joined. The slider covers all of it, and
  // the jump back from the end lands on the last of 362,880 round trips.
  void zehnKnoten() {
    MitSpieler F;
    F.Setze(K10Knoten(), K10Kanten());
    F.Starte("hamilton");
    QCOMPARE(F.Spieler.Anzahl(), std::size_t{2335699});
    QCOMPARE(Teil<QSlider>(F.Spieler, "Regler").maximum(), 2335699);
    QTest::keyClick(&F.Spieler, Qt::Key_End);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 2.335.699 von 2.335.699"));
    QTest::mouseClick(&F.Knopf("VorigeRundreise"), Qt::LeftButton);
    QVERIFY(Zustand(F.Spieler)
                .value(QStringLiteral("Zuletzt gefundene Rundreise"))
                .endsWith(QStringLiteral("362.880 Rundreisen gefunden")));
    const TSatzliste& Liste = Teil<TSatzliste>(F.Spieler, "Saetze");
    QCOMPARE(Liste.Anzahl(), F.Spieler.Position());
    QVERIFY(Liste.Zeilentext(Liste.Anzahl())
                .startsWith(QLocale(QLocale::German).toString(static_cast<qulonglong>(Liste.Anzahl())) +
                            QStringLiteral(". Rundreise gefunden")));
  }

  // A later algorithm's lengths, pieces and candidates show by themselves,
  // each as a row throughout the run, and on the drawing.
  void kommendeVerfahren() {
    MitSpieler F;
    F.Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB,3\nAC,4\nBC,5\n"));
    F.Spieler.Lade(Probe::Befehl, F.Form.GraphEinlesen());
    QTest::keyClick(&F.Spieler, Qt::Key_Right);
    QTest::keyClick(&F.Spieler, Qt::Key_Right);
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 2 von 3"));
    QCOMPARE(F.Spieler.HervorgehobeneZeile(), 1);
    QCOMPARE(F.Spieler.Satztext(), QStringLiteral("Schritt 2: Probe 2"));
    QCOMPARE(Zustand(F.Spieler), (QMap<QString, QString>{{"Schritte bisher", "noch keine"},
                                                         {"Längen", "A 0 · B \u221E · C \u221E"},
                                                         {"Stücke", "A B C"},
                                                         {"Kandidaten", "AB (3) · AC (4)"},
                                                         {"Seiten", "noch keine"}}));
    const TZustandsZeile& Stuecke = F.Spieler.Zustandszeilen()[2];
    QCOMPARE(Stuecke.Toene, (QList<int>{1, 2, 3}));
    const TBild& Bild = F.Zeichnung.Bild();
    QStringList Werte;
    QList<int> Stueck;
    for (const TBildKnoten& K : Bild.Knoten) {
      Werte << K.Wert;
      Stueck << K.Stueck;
    }
    QCOMPARE(Werte, (QStringList{"0", "\u221E", "\u221E"}));
    QCOMPARE(Stueck, (QList<int>{1, 2, 3}));
    QList<int> Kandidaten;
    for (const TBildKante& E : Bild.Kanten)
      if (E.Kandidat) Kandidaten << E.Nummer;
    QCOMPARE(Kandidaten, (QList<int>{1, 2}));
    QCOMPARE(Betrachtet(Bild), QList<int>{1});
    QCOMPARE(Knoten(Bild, &TBildKnoten::Aktuell), QStringLiteral("A"));
    QVERIFY(Bild.Legende.contains(Marke::Kandidat));
    // The marks singled out at the end are not drawn yet, but their words
    // come with the run.
    for (const Marke M : {Marke::Farbe, Marke::AusgezeichneteKante, Marke::AusgezeichneterKnoten})
      QVERIFY(!Bild.Legende.contains(M));
    QCOMPARE(Bild.Namen, (TMarkennamen{"Seite Nr.", "Brücke", "Schnittknoten"}));

    const auto Hervorgehoben = [&F] {
      auto& Anzeige = Teil<TZustandsanzeige>(F.Spieler, "Zustand");
      Anzeige.resize(300, Anzeige.heightForWidth(300));
      const QImage Bild = Anzeige.grab().toImage();
      int Anzahl = 0;
      for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
          Anzahl += Bild.pixelColor(x, y) == F.Spieler.palette().color(QPalette::Highlight) ? 1 : 0;
      return Anzahl;
    };
    QCOMPARE(Hervorgehoben(), 0);

    QTest::keyClick(&F.Spieler, Qt::Key_End);
    // The last step keeps a table between the nodes, one cell lit, and a
    // value at an edge in place of its weight.
    const TZustandsZeile& Tafel = F.Spieler.Zustandszeilen().back();
    QCOMPARE(Tafel.Art, TZustandsZeile::Form::Tafel);
    QCOMPARE(Tafel.Titel, QStringLiteral("Abstände"));
    QCOMPARE(Tafel.Tafel, (QList<QStringList>{{"", "A", "B", "C"}, {"A", "0", "3", "---"}, {"B", "3", "0", "5"},
                                             {"C", "---", "5", "0"}}));
    QCOMPARE(Tafel.Hell, QList<QPoint>{QPoint(2, 1)});
    QVERIFY(Hervorgehoben() > 20);
    // A screen reader hears the rows and the table, its lit cell named.
    const QString Worte = Teil<TZustandsanzeige>(F.Spieler, "Zustand").accessibleDescription();
    QVERIFY2(Worte.contains(QStringLiteral("\nAbstände:\nA: 0, 3, ---\nB: 3, 0, 5\nC: ---, 5, 0\nHervorgehoben: AB")),
             qPrintable(Worte));
    QVERIFY2(Worte.startsWith(QStringLiteral("Schritte bisher: AB\n")), qPrintable(Worte));
    QStringList Beschriftungen;
    QList<int> Richtungen;
    QList<int> Geschnitten;
    for (const TBildKante& E : F.Zeichnung.Bild().Kanten) {
      Beschriftungen << E.Gewicht;
      Richtungen << E.Richtung;
      if (E.Geschnitten) Geschnitten << E.Nummer;
    }
    QCOMPARE(Beschriftungen, (QStringList{"3 von 5", "4", "0 von 5"}));
    // AB is drawn from A to B; the value runs from B to A.
    QCOMPARE(Richtungen, (QList<int>{-1, 0, 0}));
    QCOMPARE(Geschnitten, QList<int>{2});
    QVERIFY(F.Zeichnung.Bild().Legende.contains(Marke::Richtung));
    QVERIFY(F.Zeichnung.Bild().Legende.contains(Marke::Schnitt));
    // The labels are values, no weights: the legend does not call them so.
    QVERIFY(F.Zeichnung.Bild().Legende.contains(Marke::Schrittnummer));
    QVERIFY(!F.Zeichnung.Bild().Legende.contains(Marke::Gewicht));
    QCOMPARE(Zustand(F.Spieler).value(QStringLiteral("Kandidaten")), QStringLiteral("keine"));
    QCOMPARE(Zustand(F.Spieler).value(QStringLiteral("Längen")), QStringLiteral("A 0 · B 3 · C \u221E"));
    QCOMPARE(Pfeile(F.Zeichnung.Bild()), QStringList{"1>"});
    QCOMPARE(Knoten(F.Zeichnung.Bild(), &TBildKnoten::Aktuell), QStringLiteral("B"));
    // The classes fill the discs, with their numbers in the panel's discs
    // too; the edge and the node singled out, and their legend.
    const TBild& Ende = F.Zeichnung.Bild();
    QList<int> Farben;
    for (const TBildKnoten& K : Ende.Knoten) Farben << K.Farbe;
    QCOMPARE(Farben, (QList<int>{1, 2, 0}));
    QCOMPARE(Knoten(Ende, &TBildKnoten::Ausgezeichnet), QStringLiteral("B"));
    QList<int> Ausgezeichnet;
    for (const TBildKante& E : Ende.Kanten)
      if (E.Ausgezeichnet) Ausgezeichnet << E.Nummer;
    QCOMPARE(Ausgezeichnet, QList<int>{3});
    for (const Marke M : {Marke::Farbe, Marke::AusgezeichneteKante, Marke::AusgezeichneterKnoten})
      QVERIFY(Ende.Legende.contains(M));
    QCOMPARE(Markenname(Marke::AusgezeichneteKante, Ende.Namen), QStringLiteral("Brücke"));
    const auto Seiten = std::find_if(F.Spieler.Zustandszeilen().begin(), F.Spieler.Zustandszeilen().end(),
                                     [](const TZustandsZeile& Z) { return Z.Titel == QStringLiteral("Seiten"); });
    QVERIFY(Seiten != F.Spieler.Zustandszeilen().end());
    QCOMPARE(Seiten->Scheiben, (QStringList{"A", "B", "C"}));
    QCOMPARE(Seiten->Farben, (QList<int>{1, 2, 0}));
    // A screen reader reads the rows in words, each disc with its class.
    const QStringList Klassenworte =
        Teil<TZustandsanzeige>(F.Spieler, "Zustand").accessibleDescription().split(u'\n');
    QVERIFY2(Klassenworte.contains(QStringLiteral("Seiten: A 1, B 2, C")), qPrintable(Klassenworte.join(u'|')));
    QVERIFY(Klassenworte.contains(QStringLiteral("Stücke: A, B, C")));
  }

  // --- the sentences ---

  // A click on an earlier sentence goes to its step.
  void satzKlick() {
    MitSpieler F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    F.Starte("tiefensuche-stack");
    QTest::keyClick(&F.Spieler, Qt::Key_End);
    TSatzliste& Liste = Teil<TSatzliste>(F.Spieler, "Saetze");
    QTRY_VERIFY(Liste.viewport()->height() > 0);
    QCOMPARE(Liste.Anzahl(), std::size_t{12});
    // Scrolled to the current step, the last row.
    QVERIFY(!Liste.Zeilenrahmen(12).isEmpty());
    Liste.verticalScrollBar()->setValue(0);
    const QRect Zeile = Liste.Zeilenrahmen(3);
    QVERIFY(!Zeile.isEmpty());
    QCOMPARE(Liste.Zeilentext(3),
             QStringLiteral("3. C wird über die Kante BC (Gewicht 6) entdeckt und auf den Stapel gelegt."));
    QTest::mouseClick(Liste.viewport(), Qt::LeftButton, {}, Zeile.center());
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 3 von 12"));
    QCOMPARE(F.Spieler.Satztext(),
             QStringLiteral("Schritt 3: C wird über die Kante BC (Gewicht 6) entdeckt und auf den Stapel gelegt."));
    QCOMPARE(Liste.Anzahl(), std::size_t{3});
    QCOMPARE(Zustand(F.Spieler).value(QStringLiteral("Stapel (oben zuerst)")), QStringLiteral("C B A"));
    // Below the last row there is no step to go to.
    QTest::mouseClick(Liste.viewport(), Qt::LeftButton, {}, QPoint(5, Liste.viewport()->height() - 2));
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 3 von 12"));
  }

  // The list asks for the sentences of the rows on the screen only.
  void satzlisteNurSichtbar() {
    TSatzliste Liste;
    Liste.resize(300, 200);
    Liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Liste));
    int Gefragt = 0;
    std::size_t Hoechster = 0;
    Liste.Setze(
        [&](std::size_t k) {
          ++Gefragt;
          Hoechster = std::max(Hoechster, k);
          return QStringLiteral("Satz");
        },
        2000000);
    Gefragt = 0;
    Liste.viewport()->repaint();
    const int Zeilen = Liste.viewport()->height() / Liste.fontMetrics().height() + 1;
    QVERIFY(Gefragt > 0);
    QVERIFY2(Gefragt <= Zeilen, qPrintable(QString::number(Gefragt)));
    QCOMPARE(Hoechster, std::size_t{2000000});
    QCOMPARE(Liste.SchrittBei(Liste.Zeilenrahmen(2000000).center()), std::size_t{2000000});
  }

  // --- after a command ---

  // After a command's box the menu offers its steps; they belong to the
  // graph the command ran on.
  void nachDemBefehl() {
    Fenster F;
    F.Klick("MI_Tiefensuche_mit_Stack");
    QCOMPARE(F.Dialoge.Meldungen.size(), 1);
    QAction& Ansehen = Teil<QAction>(F.Form, "MI_SchritteAnsehen");
    QVERIFY(Ansehen.isEnabled());
    QCOMPARE(Ansehen.text(), QStringLiteral("Schritte ansehen: Tiefensuche mit Stack"));
    F.Kanten.setPlainText(QStringLiteral("AB,1\n"));
    Ansehen.trigger();
    QCOMPARE(F.Dialoge.Meldungen.size(), 1);
    TSpieler& S = Teil<TSpieler>(F.Form, "Spieler");
    QVERIFY(!Teil<QDockWidget>(F.Form, "Spielerleiste").isHidden());
    QCOMPARE(S.Befehl(), &Befehl("tiefensuche-stack"));
    QCOMPARE(S.Zaehlertext(), QStringLiteral("Schritt 0 von 12"));
    QCOMPARE(Teil<QComboBox>(S, "Befehlswahl").currentText(), QStringLiteral("Tiefensuche mit Stack"));
    QTest::keyClick(&S, Qt::Key_End);
    QCOMPARE(F.Zeichnung.Bild().Kanten.size(), 10);

    // A command without steps offers none; the last offer stays.
    F.Klick("MI_Adjanzenzliste");
    QCOMPARE(Ansehen.text(), QStringLiteral("Schritte ansehen: Tiefensuche mit Stack"));
    F.Klick("MI_TSP");
    QCOMPARE(Ansehen.text(), QStringLiteral("Schritte ansehen: TSP"));
  }

  // "Starten" reads the lists as they stand; when they cannot be read, the
  // error box says why and the run shown before stays.
  void startenMitFehler() {
    MitSpieler F;
    F.Starte("tiefensuche-stack");
    QTest::keyClick(&F.Spieler, Qt::Key_Right);
    F.Kanten.setPlainText(QStringLiteral("AB,x\n"));
    F.Starte("breitensuche");
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    QVERIFY(F.Dialoge.Fehler[0].contains(QStringLiteral("'x' is not a valid integer value")));
    QCOMPARE(F.Spieler.Befehl(), &Befehl("tiefensuche-stack"));
    QCOMPARE(F.Spieler.Zaehlertext(), QStringLiteral("Schritt 1 von 12"));
  }

  // A screen reader reads the drawing's nodes and edges with their marks as
  // the player moves.
  void zugangFolgtDemSpieler() {
    MitSpieler F;
    F.Starte("tiefensuche-stack");
    F.Druecke({Qt::Key_Right, Qt::Key_Right});
    QAccessibleInterface* Z = QAccessible::queryAccessibleInterface(&F.Zeichnung);
    QVERIFY(Z != nullptr);
    QCOMPARE(Z->role(), QAccessible::List);
    const TBild& B = F.Zeichnung.Bild();
    QCOMPARE(Z->childCount(), B.Knoten.size() + B.Kanten.size());
    const auto Namen = [Z] {
      QStringList N;
      for (int i = 0; i < Z->childCount(); ++i) N << Z->child(i)->text(QAccessible::Name);
      return N;
    };
    // Step 2: from A, whose neighbours are on the stack, to B along AB.
    QCOMPARE(Namen().at(0), QStringLiteral("Knoten A, markiert"));
    QCOMPARE(Namen().at(1), QStringLiteral("Knoten B, markiert, aktueller Knoten"));
    QCOMPARE(Namen().at(2), QStringLiteral("Knoten C"));
    QCOMPARE(Namen().at(6), QStringLiteral("Kante A\u2013B, Gewicht 1, Schritt 1, betrachtete Kante"));
    QCOMPARE(Z->child(6)->text(QAccessible::Description), QStringLiteral("Schritt 1 von A nach B"));
    QCOMPARE(Z->child(1)->role(), QAccessible::ListItem);
    QVERIFY(Z->child(1)->rect().intersects(QRect(F.Zeichnung.mapToGlobal(QPoint(0, 0)), F.Zeichnung.size())));

    // The next step: the items follow (what the bus hears of it is checked
    // through the bus itself, under Xvfb).
    F.Druecke({Qt::Key_Right});
    QCOMPARE(Namen().at(2), QStringLiteral("Knoten C, markiert, aktueller Knoten"));

    // The selection is the selected item's state.
    F.Zeichnung.Waehle({TAuswahl::Knoten, 2});
    QVERIFY(Z->child(2)->state().selected);
    QVERIFY(!Z->child(1)->state().selected);
    QVERIFY(Z->child(2)->state().selectable);
  }

  // --- the pseudo-code ---

  // A line too long for its row goes on under its own start, two blanks
  // further in; the first display line stands after the leading blanks;
  // nothing of the text is lost and no display line is wider than the row.
  void haengenderEinzug_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<int>("zeichen");  // the row's width in characters
    QTest::addColumn<int>("zeilen");   // display lines, at least
    const QString Lang = QStringLiteral("    wenn j noch keine Länge hat oder d(a) + [a, j] < d(j):");
    QTest::newRow("passt") << Lang << 80 << 1;
    QTest::newRow("schmal") << Lang << 30 << 2;
    QTest::newRow("sehr schmal") << Lang << 16 << 4;
    QTest::newRow("ohne Einzug") << QStringLiteral("d(1) := 0; die anderen Knoten haben noch keine Länge") << 20 << 3;
    QTest::newRow("ein langes Wort") << QStringLiteral("  ") + QString(60, u'x') << 20 << 4;
    QTest::newRow("leer") << QString() << 10 << 0;
  }

  void haengenderEinzug() {
    QFETCH(QString, zeile);
    QFETCH(int, zeichen);
    QFETCH(int, zeilen);
    const QFont Schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetricsF M(Schrift);
    const qreal Blank = M.horizontalAdvance(u' ');
    const qreal Breite = zeichen * Blank;
    const QList<TCodestueck> Stuecke = Umbrechen(zeile, Schrift, Breite);
    QVERIFY(Stuecke.size() >= zeilen);
    qsizetype Blanks = 0;
    while (Blanks < zeile.size() && zeile[Blanks] == u' ') ++Blanks;
    QString Zusammen;
    for (qsizetype i = 0; i < Stuecke.size(); ++i) {
      const qreal Erwartet = (Blanks + (i == 0 ? 0 : 2)) * Blank;
      QVERIFY2(std::abs(Stuecke[i].Links - Erwartet) < 0.5, qPrintable(Stuecke[i].Text));
      QVERIFY2(Stuecke[i].Links + M.horizontalAdvance(Stuecke[i].Text.trimmed()) <= Breite + 0.5,
               qPrintable(Stuecke[i].Text));
      Zusammen += Stuecke[i].Text;
    }
    QCOMPARE(Zusammen, zeile.mid(Blanks));
  }

  // In the panel at the window's width a wrapped line is one row of more
  // display lines, its indentation kept; [a, j] is explained once, below
  // the code, for the algorithms that use it.
  void pseudocodeImFenster_data() {
    QTest::addColumn<QString>("wort");
    QTest::addColumn<bool>("schreibweise");
    QTest::newRow("TSP") << "tsp" << true;
    QTest::newRow("Tiefensuche") << "tiefensuche" << true;
    QTest::newRow("Kruskal") << "kruskal" << true;
    QTest::newRow("Breitensuche") << "breitensuche" << false;
    QTest::newRow("Eulerkreis") << "eulerkreis" << false;
  }

  void pseudocodeImFenster() {
    QFETCH(QString, wort);
    QFETCH(bool, schreibweise);
    MitSpieler F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    F.Starte(wort.toLatin1().constData());
    QListWidget& Code = Teil<QListWidget>(F.Spieler, "Pseudocode");
    const QLabel& Erklaerung = Teil<QLabel>(F.Spieler, "Schreibweise");
    QTRY_COMPARE(Erklaerung.isVisible(), schreibweise);
    if (schreibweise) QCOMPARE(Erklaerung.text(), MatrixSchreibweise());
    QCOMPARE(F.Spieler.findChildren<QLabel*>(QStringLiteral("Schreibweise")).size(), 1);
    // Narrower than the longest line: that line's row is higher than one line.
    Code.setFixedWidth(220);
    QTest::qWait(0);
    const qreal Zeile = QFontMetricsF(Code.font()).lineSpacing();
    const int Breite = Code.viewport()->width() - 6;
    for (int i = 0; i < Code.count(); ++i) {
      const QString Text = Code.item(i)->text();
      const int Hoehe = Code.visualItemRect(Code.item(i)).height();
      const bool Passt = QFontMetricsF(Code.item(i)->font()).horizontalAdvance(Text) <= Breite;
      QVERIFY2(Passt ? Hoehe < 2 * Zeile : Hoehe >= 2 * Zeile, qPrintable(Text));
    }
  }

  // The ring around the current node is painted, in a colour of its own.
  void ringGemalt() {
    MitSpieler F;
    F.Zeichnung.resize(430, 330);
    F.Starte("tiefensuche-stack");
    F.Druecke({Qt::Key_Right, Qt::Key_Right});
    const TLage L = F.Zeichnung.Lage();
    QImage Bild(F.Zeichnung.size(), QImage::Format_ARGB32);
    QPainter Maler(&Bild);
    F.Zeichnung.Malen(Maler, QRectF(QPointF(0, 0), F.Zeichnung.size()));
    Maler.end();
    const qreal Strich = std::max<qreal>(2, L.Radius / 7);
    const auto Farbe = [&](int Knoten) {
      const QPointF Ort = L.Knoten[Knoten] + QPointF(L.Radius + 2.2 * Strich, 0);
      return Bild.pixelColor(Ort.toPoint());
    };
    const QColor Fokus = FarbenAus(F.Zeichnung.palette(), false).Fokus;
    const auto Nah = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    QVERIFY(Nah(Farbe(1), Fokus));   // B, discovered in step 2
    QVERIFY(!Nah(Farbe(0), Fokus));  // A
    // Not by colour alone: ticks stand out of the ring to the four sides,
    // none between them.
    const qreal Zacke = L.Radius + 2.2 * Strich + 0.75 * Strich + 1.2 * Strich + 0.5;
    const auto Bei = [&](QPointF Richtung) { return Bild.pixelColor((L.Knoten[1] + Zacke * Richtung).toPoint()); };
    for (const QPointF& Seite : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
      QVERIFY(Nah(Bei(Seite), Fokus));
    QVERIFY(!Nah(Bei(QPointF(M_SQRT1_2, M_SQRT1_2)), Fokus));
  }
};

QTEST_MAIN(SpielerTest)
#include "spieler_test.moc"
