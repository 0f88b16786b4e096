// The menu "Bearbeiten" and the graph kept for the next start: a new, the
// example and the last closed graph into the lists in one undo step; undo
// and redo by the menu's keys one step a key press, wherever the focus is;
// the lists' text and the places kept on closing and after a change, in
// the state folder, the way every file is written; a failed write that
// neither blocks closing nor spoils the file kept before.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "fenster.h"
#include "graph/datei.h"
#include "graph/fehler.h"
#include "ui/dokument/ablage.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// Sets an environment variable (or unsets it, for a null value) for the
/// life of the guard.
class Umgebung {
 public:
  Umgebung(const char* Name, const char* Wert)
      : Name_(Name), Alt_(qgetenv(Name)), HatteWert_(qEnvironmentVariableIsSet(Name)) {
    if (Wert != nullptr)
      qputenv(Name, Wert);
    else
      qunsetenv(Name);
  }
  ~Umgebung() {
    if (HatteWert_)
      qputenv(Name_, Alt_);
    else
      qunsetenv(Name_);
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

 private:
  const char* Name_;
  QByteArray Alt_;
  bool HatteWert_;
};

/// What the process writes to standard error while it lives.
class Fehlerausgabe {
 public:
  Fehlerausgabe() : Alt_(::dup(2)) {
    std::fflush(stderr);
    const int Neu = ::open(Datei().toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(Neu, 2);
    ::close(Neu);
  }
  ~Fehlerausgabe() { Zurueck(); }
  Fehlerausgabe(const Fehlerausgabe&) = delete;
  Fehlerausgabe& operator=(const Fehlerausgabe&) = delete;

  QString Text() {
    Zurueck();
    QFile F(Datei());
    return F.open(QIODevice::ReadOnly) ? QString::fromUtf8(F.readAll()) : QString();
  }

 private:
  void Zurueck() {
    if (Alt_ < 0) return;
    std::fflush(stderr);
    ::dup2(Alt_, 2);
    ::close(Alt_);
    Alt_ = -1;
  }
  [[nodiscard]] QString Datei() const { return Ordner_.filePath(QStringLiteral("stderr")); }

  QTemporaryDir Ordner_;
  int Alt_;
};

ssize_t VollSchreiben(int /*Fd*/, const void* /*Puffer*/, std::size_t /*Groesse*/) {
  errno = ENOSPC;
  return -1;
}
const SchreibAufrufe Voll{VollSchreiben, ::fsync, ::close};

QByteArray Lesen(const QString& Datei) {
  QFile F(Datei);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("(fehlt)");
}

void Schreiben(const QString& Datei, const QByteArray& Bytes) {
  QDir().mkpath(QFileInfo(Datei).path());
  QFile F(Datei);
  QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Bytes) == Bytes.size());
}

/// A window that keeps its graph in the state folder Ordner/graphen.
struct Behaltend : Fenster {
  explicit Behaltend(const QTemporaryDir& Ordner) : Zustand(QDir(Ordner.path()).filePath(QStringLiteral("graphen"))) {
    Form.Behalten(Zustand);
  }
  QString Zustand;
  [[nodiscard]] QString Datei() const { return AblageDatei(Zustand); }
  [[nodiscard]] TAbgelegt Jetzt() { return {Form.Dokument().Listen(), Form.Dokument().Orte()}; }
};

TKnotenorte Orte(std::initializer_list<std::pair<TKnotenorte::TSchluessel, QPointF>> Liste) {
  TKnotenorte O;
  for (const auto& [S, P] : Liste) O.Setzen(S, P);
  return O;
}

/// Lists that cannot be read as a graph (a weight that is no number, an
/// emoji, a tab, empty lines, blanks at the ends), and places.
const TAbgelegt Unlesbar{{QStringLiteral("A\n  B mit Rest \n\n\u00C4\t\u20AC\U0001F600\n"), QStringLiteral("AB,zwei\n\t,x\n\n")},
                         Orte({{{QStringLiteral("A"), 0}, QPointF(0.25, -0.5)},
                               {{QStringLiteral("\U0001F600"), 1}, QPointF(-1, 1)}})};

}  // namespace

Q_DECLARE_METATYPE(TAbgelegt)

class AblageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // New entries at the top, above what the menu held; the usual keys here
  // alone.
  void menue() {
    Fenster F;
    const QMenu& Bearbeiten = Teil<QMenu>(F.Form, "MI_Bearbeiten");
    QCOMPARE(F.Form.menuBar()->actions().back()->menu(), &Bearbeiten);
    QStringList Eintraege;
    QStringList Tasten;
    for (const QAction* A : Bearbeiten.actions()) {
      Eintraege << (A->isSeparator() ? QStringLiteral("-") : A->text());
      QStringList K;
      for (const QKeySequence& S : A->shortcuts()) K << S.toString(QKeySequence::PortableText);
      Tasten << K.join(u' ');
    }
    QCOMPARE(Eintraege, (QStringList{"Neu", "Beispielgraph", "Zuletzt geschlossenen Graphen öffnen", "-",
                                     "Rückgängig", "Wiederholen", "-", "Zufallsgraph..."}));
    QCOMPARE(Tasten, (QStringList{"Ctrl+N", "", "", "", "Ctrl+Z", "Ctrl+Shift+Z Ctrl+Y", "", ""}));
    // Nothing to take back at the start, and nothing kept without a folder.
    QVERIFY(!Teil<QAction>(F.Form, "MI_Rueckgaengig").isEnabled());
    QVERIFY(!Teil<QAction>(F.Form, "MI_Wiederholen").isEnabled());
    QVERIFY(!Teil<QAction>(F.Form, "MI_ZuletztGeschlossen").isEnabled());
    F.Kanten.appendPlainText(QStringLiteral("AB,5"));
    QVERIFY(Teil<QAction>(F.Form, "MI_Rueckgaengig").isEnabled());
  }

  // "Neu" empties both lists, "Beispielgraph" brings the example back; each
  // one step, the nodes on the circle.
  void neuUndBeispiel() {
    Fenster F;
    F.Form.Dokument().OrteSetzen(Orte({{{QStringLiteral("A"), 0}, QPointF(0.5, 0.5)}}));
    F.Klick("MI_Neu");
    QCOMPARE(F.Listen(), (QStringList{QString(), QString()}));
    QVERIFY(F.Form.Dokument().Orte().Leer());
    QVERIFY(F.Zeichnung.Bild().Knoten.isEmpty());
    F.Setze(QStringLiteral("X\nY"), QStringLiteral("XY,3"));
    F.Klick("MI_Beispielgraph");
    QCOMPARE(F.Form.Dokument().Listen(), (TListen{BeispielKnoten, BeispielKanten}));
    F.Klick("MI_Rueckgaengig");
    QCOMPARE(F.Form.Dokument().Listen(), (TListen{QStringLiteral("X\nY"), QStringLiteral("XY,3")}));
    F.Klick("MI_Rueckgaengig");
    QCOMPARE(F.Form.Dokument().Listen(), (TListen{QString(), QString()}));
    F.Klick("MI_Rueckgaengig");
    QCOMPARE(F.Form.Dokument().Listen(), (TListen{BeispielKnoten, BeispielKanten}));
    F.Klick("MI_Wiederholen");
    QCOMPARE(F.Form.Dokument().Listen(), (TListen{QString(), QString()}));
    QCOMPARE(F.Dialoge.Fehler, QStringList());
  }

  // Each key press takes one step back or forth, with the focus in either
  // list, in the grid or in the drawing: the lists' and the drawing's own
  // handling and the menu's shortcut never both act.
  void einSchrittJeTaste_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalt");
    QTest::addColumn<int>("erwartet");  // the step of the history shown after
    for (const char* Ziel : {"M_Knoten", "M_Kanten", "SG_Matrix", "PB_Zeichnung"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 Strg+Z").arg(QLatin1String(Ziel))))
          << Ziel << int(Qt::Key_Z) << int(Qt::ControlModifier) << 2;
      QTest::newRow(qPrintable(QStringLiteral("%1 Strg+Umschalt+Z").arg(QLatin1String(Ziel))))
          << Ziel << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
      QTest::newRow(qPrintable(QStringLiteral("%1 Strg+Y").arg(QLatin1String(Ziel))))
          << Ziel << int(Qt::Key_Y) << int(Qt::ControlModifier) << 2;
    }
  }

  void einSchrittJeTaste() {
    QFETCH(QString, ziel);
    QFETCH(int, taste);
    QFETCH(int, umschalt);
    QFETCH(int, erwartet);
    Fenster F;
    F.Form.show();
    QApplication::setActiveWindow(&F.Form);
    QVERIFY(QTest::qWaitForWindowActive(&F.Form));
    // Steps 0 (the example) to 3; undo starts from 3, redo from 1.
    QList<TListen> Schritte{F.Form.Dokument().Listen()};
    for (int i = 1; i <= 3; ++i) {
      Schritte << TListen{QStringLiteral("A\nB\n"), QStringLiteral("AB,%1\n").arg(i)};
      F.Form.Dokument().Uebernehmen(Schritte.back());
    }
    const bool Vor = umschalt & Qt::ShiftModifier || taste == Qt::Key_Y;
    if (Vor) {
      F.Form.Dokument().Rueckgaengig();
      F.Form.Dokument().Rueckgaengig();
    }
    QWidget& Ziel = Teil<QWidget>(F.Form, ziel.toLatin1().constData());
    Ziel.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &Ziel);
    QTest::keyClick(&Ziel, static_cast<Qt::Key>(taste), Qt::KeyboardModifiers(umschalt));
    QCOMPARE(F.Form.Dokument().Listen(), Schritte[erwartet]);
  }

  // The rule of the state folder.
  void zustandsordner_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<bool>("gesetzt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("nicht gesetzt") << QByteArray() << false << "HOME/.local/state/graphen";
    QTest::newRow("leer") << QByteArray("") << true << "HOME/.local/state/graphen";
    QTest::newRow("relativ") << QByteArray("zustand") << true << "HOME/.local/state/graphen";
    QTest::newRow("absolut") << QByteArray("/srv/zustand") << true << "/srv/zustand/graphen";
  }

  void zustandsordner() {
    QFETCH(QByteArray, xdg);
    QFETCH(bool, gesetzt);
    QFETCH(QString, erwartet);
    const Umgebung Heim("HOME", "/home/lena");
    const Umgebung Xdg("XDG_STATE_HOME", gesetzt ? xdg.constData() : nullptr);
    QCOMPARE(Zustandsordner(), erwartet.replace(QStringLiteral("HOME"), QStringLiteral("/home/lena")));
  }

  // Closed and started anew, the window still shows the example; the entry
  // brings back the lists exactly as they stood, unreadable or not, and the
  // places, in one step. With XDG_STATE_HOME as the program sets it.
  void nachNeuemStartWiederda_data() {
    QTest::addColumn<TAbgelegt>("graph");
    QTest::newRow("unlesbare Listen mit Orten") << Unlesbar;
    QTest::newRow("leere Listen") << TAbgelegt{};
    QTest::newRow("Beispiel mit einem Ort")
        << TAbgelegt{{BeispielKnoten, BeispielKanten}, Orte({{{QStringLiteral("F"), 0}, QPointF(0, 0)}})};
  }

  void nachNeuemStartWiederda() {
    QFETCH(TAbgelegt, graph);
    QTemporaryDir Ordner;
    const Umgebung Xdg("XDG_STATE_HOME", Ordner.path().toLocal8Bit().constData());
    {
      Fenster Erstes;
      Erstes.Form.Behalten(Zustandsordner());
      QVERIFY(!Teil<QAction>(Erstes.Form, "MI_ZuletztGeschlossen").isEnabled());
      Erstes.Form.show();
      Erstes.Setze(QStringLiteral("Q"), QString());  // a change first, so that even the example is kept
      Erstes.Form.Dokument().OrteSetzen(graph.Orte);
      Erstes.Setze(graph.Listen.Knoten, graph.Listen.Kanten);
      QCOMPARE(Erstes.Form.Dokument().Listen(), graph.Listen);
      QVERIFY(Erstes.Form.close());
    }
    QVERIFY(QFile::exists(QDir(Ordner.path()).filePath(QStringLiteral("graphen/letzter-graph.json"))));
    Fenster Zweites;
    Zweites.Form.Behalten(Zustandsordner());
    QCOMPARE(Zweites.Form.Dokument().Listen(), (TListen{BeispielKnoten, BeispielKanten}));
    QAction& Zuletzt = Teil<QAction>(Zweites.Form, "MI_ZuletztGeschlossen");
    QVERIFY(Zuletzt.isEnabled());
    Zuletzt.trigger();
    QCOMPARE(Zweites.Dialoge.Fehler, QStringList());
    QCOMPARE(Zweites.Form.Dokument().Listen(), graph.Listen);
    QCOMPARE(Zweites.Form.Dokument().Orte(), graph.Orte);
    Zweites.Klick("MI_Rueckgaengig");
    QCOMPARE(Zweites.Form.Dokument().Listen(), (TListen{BeispielKnoten, BeispielKanten}));
  }

  // A window in which nothing changed keeps what the window before it
  // left; one that changed keeps its graph two seconds after the change,
  // so that a crash loses little.
  void nurWasSichGeaendertHat() {
    QTemporaryDir Ordner;
    const QString Datei = AblageDatei(QDir(Ordner.path()).filePath(QStringLiteral("graphen")));
    Schreiben(Datei, AlsBytes(Unlesbar));
    {
      Behaltend F(Ordner);
      F.Form.close();
    }
    QCOMPARE(Lesen(Datei), AlsBytes(Unlesbar));
    Behaltend F(Ordner);
    F.Setze(QStringLiteral("A\nB"), QStringLiteral("AB,1"));
    QTRY_COMPARE_WITH_TIMEOUT(AusBytes(Lesen(Datei)), F.Jetzt(), 5000);
    // What the last window left is still offered.
    F.Klick("MI_ZuletztGeschlossen");
    QCOMPARE(F.Jetzt(), Unlesbar);
  }

  // When the write fails, the window closes all the same, the file kept
  // before keeps every byte, no other file is left, and standard error
  // says why.
  void schreibenScheitert() {
    QTemporaryDir Ordner;
    Behaltend Vorher(Ordner);
    Vorher.Setze(QStringLiteral("A"), QString());
    Vorher.Form.close();
    const QByteArray Alt = Lesen(Vorher.Datei());
    QVERIFY(Alt.contains("\"knoten\": \"A\""));

    Behaltend F(Ordner);
    F.Form.SchreibenUeber(Voll);
    F.Form.show();
    F.Setze(QStringLiteral("B"), QStringLiteral("BB,1"));
    Fehlerausgabe Ausgabe;
    QVERIFY(F.Form.close());
    QVERIFY(!F.Form.isVisible());
    const QString Text = Ausgabe.Text();
    QVERIFY2(Text.contains(QStringLiteral("graphen: Der Graph bleibt nicht für den nächsten Start erhalten: Die Datei "
                                          "»%1« lässt sich nicht speichern: Auf dem Gerät ist kein Speicherplatz mehr "
                                          "verfügbar.\n")
                               .arg(F.Datei())),
             qPrintable(Text));
    QCOMPARE(Text.count(QStringLiteral("graphen:")), 1);
    QCOMPARE(Lesen(F.Datei()), Alt);
    QCOMPARE(QDir(F.Zustand).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"letzter-graph.json"});
    QVERIFY(F.Dialoge.Fehler.isEmpty());
  }

  // A kept file that is no such file: the entry says why in a box, the
  // line under the drawing names the file, and the lists stay.
  void beschaedigt_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");
    QTest::newRow("kein JSON") << QByteArray("{\"graphen\": 1, \"knoten\": ") << "Die Datei ist beschädigt";
    QTest::newRow("Liste fehlt") << QByteArray("{\"graphen\": 1, \"knoten\": \"A\"}") << "Die Datei ist beschädigt";
    QTest::newRow("andere Fassung") << QByteArray("{\"graphen\": 2, \"knoten\": \"A\", \"kanten\": \"\"}")
                                    << "Die Datei stammt von einer anderen Version von Graphen";
    QTest::newRow("Ort ohne Zahl")
        << QByteArray("{\"graphen\": 1, \"knoten\": \"A\", \"kanten\": \"\", \"orte\": [{\"zeichen\": \"A\", "
                      "\"rang\": 0, \"x\": \"links\", \"y\": 0}]}")
        << "Ein Ort eines Knotens ist beschädigt";
    QTest::newRow("Ort mit Rang -1")
        << QByteArray("{\"graphen\": 1, \"knoten\": \"A\", \"kanten\": \"\", \"orte\": [{\"zeichen\": \"A\", "
                      "\"rang\": -1, \"x\": 0, \"y\": 0}]}")
        << "Ein Ort eines Knotens ist beschädigt";
    QTest::newRow("Bytes") << QByteArray("\xFF\xFE\0\x01", 4) << "Die Datei ist beschädigt";
  }

  void beschaedigt() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    QTemporaryDir Ordner;
    const QString Zustand = QDir(Ordner.path()).filePath(QStringLiteral("graphen"));
    Schreiben(AblageDatei(Zustand), inhalt);
    Behaltend F(Ordner);
    const QStringList Vorher = F.Listen();
    QAction& Zuletzt = Teil<QAction>(F.Form, "MI_ZuletztGeschlossen");
    QVERIFY(Zuletzt.isEnabled());
    Zuletzt.trigger();
    const QString Satz = QStringLiteral("Der zuletzt geschlossene Graph lässt sich nicht lesen: ") + grund + u'.';
    QCOMPARE(F.Dialoge.Fehler, QStringList{Satz});
    QCOMPARE(F.Dialoge.HinweiseBeimFehler.value(0).value(0),
             QStringLiteral("Datei »%1«: ").arg(AblageDatei(Zustand)) + Satz);
    QCOMPARE(F.Listen(), Vorher);
  }

  // What the file holds comes back as it was; the file is refused above
  // its limit.
  void hinUndZurueck_data() {
    QTest::addColumn<TAbgelegt>("graph");
    QTest::newRow("unlesbar") << Unlesbar;
    QTest::newRow("Steuerzeichen") << TAbgelegt{{QStringLiteral("\r\n\u2028\u2029"), QString(QChar(0)) + u'\x1A'}, {}};
    QTest::newRow("leer") << TAbgelegt{};
    QTest::newRow("Orte am Rand")
        << TAbgelegt{{QStringLiteral("A\nA\n"), QString()},
                     Orte({{{QStringLiteral("A"), 0}, QPointF(-1, 0.1)}, {{QStringLiteral("A"), 1}, QPointF(1e-300, 1)}})};
  }

  void hinUndZurueck() {
    QFETCH(TAbgelegt, graph);
    QCOMPARE(AusBytes(AlsBytes(graph)), graph);
  }

  void zuGross() {
    QByteArray Riesig = "{\"graphen\": 1, \"knoten\": \"";
    Riesig += QByteArray(AblageHoechstens, 'A');
    Riesig += "\", \"kanten\": \"\"}";
    try {
      (void)AusBytes(Riesig);
      QFAIL("gelesen");
    } catch (const graphen::Fehler& F) {
      QCOMPARE(QString::fromUtf8(F.Meldung()),
               QStringLiteral("Der zuletzt geschlossene Graph lässt sich nicht lesen: Die Datei ist größer als 64 MB"));
    }
  }
};

QTEST_MAIN(AblageTest)
#include "ablage_test.moc"
