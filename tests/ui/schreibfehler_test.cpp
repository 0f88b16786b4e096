// Every file the window writes, onto a target that fails when written: the
// write calls of the window made to fail (a full disk at the first or a
// later write, a failed sync, a failed close), and a real full file system
// (a small tmpfs, for root). The old file keeps its bytes, no new or
// partial file is left, and a box says why in German; "Speichern..." keeps
// the library's text ("I/O error 28.") with the reason under the drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

#include "fenster.h"
#include "graph/datei.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// How the write calls fail.
enum class Scheitern { Sofort, Spaeter, Sichern, Schliessen };

Scheitern Art = Scheitern::Sofort;
int Schreibversuche = 0;

ssize_t Schreiben(int Fd, const void* Puffer, std::size_t Groesse) {
  ++Schreibversuche;
  if (Art == Scheitern::Sofort || (Art == Scheitern::Spaeter && Schreibversuche > 1)) {
    errno = ENOSPC;
    return -1;
  }
  // Part of it, so that a later write is due.
  return ::write(Fd, Puffer, Art == Scheitern::Spaeter ? (Groesse + 1) / 2 : Groesse);
}

int Sichern(int Fd) {
  if (Art != Scheitern::Sichern) return ::fsync(Fd);
  errno = EIO;
  return -1;
}

int Schliessen(int Fd) {
  ::close(Fd);
  if (Art != Scheitern::Schliessen) return 0;
  errno = EIO;
  return -1;
}

const SchreibAufrufe Scheiternd{Schreiben, Sichern, Schliessen};

QByteArray Lesen(const QString& Datei) {
  QFile F(Datei);
  if (!F.open(QIODevice::ReadOnly)) return "(fehlt)";
  return F.readAll();
}

QStringList Eintraege(const QString& Ordner) {
  return QDir(Ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

/// One way of writing a file from the window.
struct Weg {
  const char* Eintrag;
  const char* Datei;
  /// The beginning of the German box; nullptr: the library's text.
  const char* Was;
  /// For a worksheet or Moodle questions: sheets or questions for a class.
  int Anzahl = 0;
};

const Weg Wege[] = {
    {"MI_Speichern", "graph.txt", nullptr},
    {"MI_ZeichnungSpeichern", "bild.png", "Die Zeichnung"},
    {"MI_ZeichnungSpeichern", "bild.svg", "Die Zeichnung"},
    {"MI_Pdf", "seite.pdf", "Die PDF-Datei"},
    {"MI_Arbeitsblatt", "blatt.pdf", "Das Arbeitsblatt"},
    {"MI_Arbeitsblatt", "klasse.pdf", "Die Arbeitsblätter", 3},
    {"MI_Moodle", "fragen.xml", "Die Moodle-Datei", 2},
    {"MI_Export_graphml", "g.graphml", "Die GraphML-Datei"},
    {"MI_Export_dot", "g.dot", "Die DOT-Datei"},
    {"MI_Export_csv", "g.csv", "Die CSV-Datei"},
    {"MI_Export_tikz", "g.tikz", "Die TikZ-Datei"},
};

/// Chooses Datei in the file dialog of the way (and, for a worksheet or
/// questions, TSP) and writes.
void Schreiben(Fenster& F, const Weg& W, const QString& Datei) {
  F.Dialoge.Blattantworten.push_back(Satz({"tsp"}, W.Anzahl, 7));
  F.Dialoge.Moodleantworten.push_back(Satz({"tsp"}, W.Anzahl, 7));
  F.Dialoge.Antworten.push_back(Waehle(Datei));
  F.Klick(W.Eintrag);
}

/// The box and the line under the drawing that the way shows when the
/// system says Code.
std::pair<QString, QString> Erwartet(const Weg& W, const QString& Datei, int Code, const char* Grund) {
  if (W.Was == nullptr)
    return {Code == 0 ? QStringLiteral("File access denied.") : QStringLiteral("I/O error %1.").arg(Code),
            QStringLiteral("Die Datei »%1« lässt sich nicht speichern: %2.").arg(Datei, QString::fromUtf8(Grund))};
  const QString Satz = QStringLiteral("%1 lässt sich nicht als »%2« speichern: %3.")
                           .arg(QString::fromUtf8(W.Was), QDir::toNativeSeparators(Datei), QString::fromUtf8(Grund));
  return {Satz, Satz};
}

const char* const Voll = "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
const char* const EinAusgabe = "Eingabe-/Ausgabefehler";

void WegeTabelle() {
  QTest::addColumn<int>("weg");
  for (int i = 0; i < static_cast<int>(std::size(Wege)); ++i)
    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(Wege[i].Eintrag), QString::fromLatin1(Wege[i].Datei))))
        << i;
}

}  // namespace

class SchreibfehlerTest : public QObject {
  Q_OBJECT

 private slots:
  void scheiternderSchreibvorgang_data() {
    QTest::addColumn<int>("weg");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("vorhanden");
    for (int i = 0; i < static_cast<int>(std::size(Wege)); ++i)
      for (const auto& [Name, A] : {std::pair{"voll beim ersten Schreiben", Scheitern::Sofort},
                                    std::pair{"voll beim zweiten Schreiben", Scheitern::Spaeter},
                                    std::pair{"Sichern scheitert", Scheitern::Sichern},
                                    std::pair{"Schließen scheitert", Scheitern::Schliessen}})
        for (const bool Vorhanden : {true, false})
          QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3, %4")
                                       .arg(QString::fromLatin1(Wege[i].Eintrag), QString::fromLatin1(Wege[i].Datei),
                                            QString::fromUtf8(Name),
                                            Vorhanden ? QStringLiteral("über alte Datei") : QStringLiteral("neu"))))
              << i << static_cast<int>(A) << Vorhanden;
  }

  void scheiternderSchreibvorgang() {
    QFETCH(int, weg);
    QFETCH(int, art);
    QFETCH(bool, vorhanden);
    const Weg& W = Wege[weg];
    Art = static_cast<Scheitern>(art);
    Schreibversuche = 0;
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QString::fromLatin1(W.Datei));
    const QByteArray Alt = QByteArray("alter Inhalt\r\n").repeated(3);
    if (vorhanden) {
      QFile F(Datei);
      QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Alt) == Alt.size());
    }
    Fenster F;
    F.Klick("MI_TSP");
    F.Form.SchreibenUeber(Scheiternd);
    Schreiben(F, W, Datei);
    QVERIFY(Schreibversuche > 0);

    const bool Sofort = Art == Scheitern::Sofort || Art == Scheitern::Spaeter;
    const auto [Kasten, Zeile] = Erwartet(W, Datei, Sofort ? ENOSPC : EIO, Sofort ? Voll : EinAusgabe);
    QCOMPARE(F.Dialoge.Fehler, QStringList{Kasten});
    QVERIFY2(F.Dialoge.HinweiseBeimFehler.value(0).contains(Zeile), qPrintable(F.Dialoge.HinweiseBeimFehler.value(0).join(u'|')));
    QCOMPARE(Eintraege(Ordner.path()), vorhanden ? QStringList{QString::fromLatin1(W.Datei)} : QStringList());
    if (vorhanden) QVERIFY(Lesen(Datei) == Alt);

    // The next save that succeeds takes the reason away: the line under the
    // drawing tells of the last action only.
    F.Form.SchreibenUeber(SystemAufrufe());
    Schreiben(F, W, Datei);
    QCOMPARE(F.Dialoge.Fehler.size(), 1);
    QVERIFY(!F.Zeichnung.Hinweise().contains(Zeile));
    QVERIFY(Lesen(Datei) != Alt);
    QCOMPARE(Eintraege(Ordner.path()), QStringList{QString::fromLatin1(W.Datei)});
  }

  // The line under the drawing tells of the last action only: a failure of
  // another kind replaces the older reason, a cancelled dialog and a
  // command take it away.
  void nurDieLetzteTat() {
    QTemporaryDir Ordner;
    Fenster F;
    F.Form.SchreibenUeber(Scheiternd);
    Art = Scheitern::Sofort;
    const QString Graph = Ordner.filePath(QStringLiteral("graph.txt"));
    Schreiben(F, Wege[0], Graph);
    const QString Voll28 = Erwartet(Wege[0], Graph, ENOSPC, Voll).second;
    QVERIFY(F.Zeichnung.Hinweise().contains(Voll28));
    Art = Scheitern::Sichern;
    const QString Bild = Ordner.filePath(QStringLiteral("bild.png"));
    Schreiben(F, Wege[1], Bild);
    const QString Eio = Erwartet(Wege[1], Bild, EIO, EinAusgabe).second;
    QVERIFY(F.Zeichnung.Hinweise().contains(Eio));
    QVERIFY(!F.Zeichnung.Hinweise().contains(Voll28));
    F.Dialoge.Antworten.push_back(Abbrechen());
    F.Klick("MI_Speichern");
    QVERIFY(!F.Zeichnung.Hinweise().contains(Eio));
    Schreiben(F, Wege[1], Bild);
    QVERIFY(F.Zeichnung.Hinweise().contains(Eio));
    F.Klick("MI_ExistenzEulerkreis");
    QVERIFY(!F.Zeichnung.Hinweise().contains(Eio));
    QCOMPARE(Eintraege(Ordner.path()), QStringList());
  }

  // A device is refused on purpose, and named as one.
  void geraetAlsZiel_data() { WegeTabelle(); }

  void geraetAlsZiel() {
    QFETCH(int, weg);
    const Weg& W = Wege[weg];
    // A name with the way's ending, so that the dialog adds none; a link
    // to the device, whose target a save would replace.
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath(QString::fromLatin1(W.Datei));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), Datei));
    Fenster F;
    Schreiben(F, W, Datei);
    const char* Grund = "Ist ein Gerät und keine gewöhnliche Datei";
    const auto [Kasten, Zeile] = Erwartet(W, Datei, 0, Grund);
    QCOMPARE(F.Dialoge.Fehler, QStringList{Kasten});
    QVERIFY(F.Zeichnung.Hinweise().contains(Zeile));
    QVERIFY(QFileInfo(Datei).isSymLink());
    QCOMPARE(Eintraege(Ordner.path()), QStringList{QString::fromLatin1(W.Datei)});
  }

  // A real full file system: a tmpfs of a few pages, filled to the last.
  void vollesDateisystem_data() { WegeTabelle(); }

  void vollesDateisystem() {
    QFETCH(int, weg);
    const Weg& W = Wege[weg];
    if (::geteuid() != 0) QSKIP("only root may mount a small file system");
    QTemporaryDir Ordner;
    const QString Punkt = Ordner.path();
    if (::mount("tmpfs", QFile::encodeName(Punkt).constData(), "tmpfs", 0, "size=64k") != 0)
      QSKIP("this system lets no tmpfs be mounted here");
    struct Aushaengen {
      QByteArray Pfad;
      ~Aushaengen() { ::umount2(Pfad.constData(), MNT_DETACH); }
    } Haengt{QFile::encodeName(Punkt)};

    const QString Datei = Ordner.filePath(QString::fromLatin1(W.Datei));
    const QByteArray Alt = QByteArray("alter Inhalt\r\n").repeated(3);
    {
      QFile F(Datei);
      QVERIFY(F.open(QIODevice::WriteOnly) && F.write(Alt) == Alt.size());
    }
    {
      QFile Fueller(Ordner.filePath(QStringLiteral("fueller")));
      QVERIFY(Fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray Block(4096, 'x');
      while (Fueller.write(Block) == Block.size()) {
      }
    }
    const QStringList Vorher = Eintraege(Punkt);
    Fenster F;
    F.Klick("MI_TSP");
    Schreiben(F, W, Datei);
    QCOMPARE(F.Dialoge.Fehler, QStringList{Erwartet(W, Datei, ENOSPC, Voll).first});
    QVERIFY(Lesen(Datei) == Alt);
    QCOMPARE(Eintraege(Punkt), Vorher);
  }
};

QTEST_MAIN(SchreibfehlerTest)
#include "schreibfehler_test.moc"
