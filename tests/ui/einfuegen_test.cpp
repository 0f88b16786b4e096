// Pasting into the lists and the weight field on a real X display (Qt's
// xcb platform under Xvfb, started by tests/ui/mit-xvfb): with an empty
// clipboard, which nobody holds, and with what another program (xclip)
// offers: a picture alone, 10 MB of text, NUL bytes, bytes that are not
// UTF-8. The window must live on, take text as typed text and nothing
// else, and the commands must then answer as they answer typed text.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fenster.h"

using namespace graphen;
using namespace graphen::test;

namespace {

/// Another program holding the clipboard with Bytes of type Typ, for as
/// long as the object lives.
class FremdeAblage {
 public:
  FremdeAblage(const QByteArray& Bytes, const QString& Typ) {
    QFile Datei(Ordner_.filePath(QStringLiteral("inhalt")));
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(Bytes) != Bytes.size()) return;
    Datei.close();
    Xclip_.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                    QStringLiteral("clipboard"), QStringLiteral("-t"), Typ,
                                                    QStringLiteral("-i"), Datei.fileName()});
  }
  FremdeAblage(const FremdeAblage&) = delete;
  FremdeAblage& operator=(const FremdeAblage&) = delete;
  ~FremdeAblage() {
    Xclip_.kill();
    Xclip_.waitForFinished();
  }

  /// True once the clipboard offers Typ.
  [[nodiscard]] bool Bereit(const QString& Typ) {
    if (!Xclip_.waitForStarted()) return false;
    return QTest::qWaitFor(
        [&Typ] {
          const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
          return Daten != nullptr && Daten->formats().contains(Typ);
        },
        10000);
  }

 private:
  QTemporaryDir Ordner_;
  QProcess Xclip_;
};

/// Nobody holds the clipboard, as on a fresh display.
[[nodiscard]] bool AblageLeeren() {
  QGuiApplication::clipboard()->clear();
  return QTest::qWaitFor(
      [] {
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        return Daten == nullptr || Daten->formats().isEmpty();
      },
      5000);
}

/// A small PNG picture.
QByteArray Bild() {
  QImage Bild(8, 8, QImage::Format_RGB32);
  Bild.fill(Qt::red);
  QByteArray Bytes;
  QBuffer Puffer(&Bytes);
  Puffer.open(QIODevice::WriteOnly);
  Bild.save(&Puffer, "PNG");
  return Bytes;
}

/// 10 MB of edge lines.
QByteArray ZehnMegabyte() {
  QByteArray Zeile = "AB,1234567890 und noch etwas Text, damit die Zeile lang wird ...........\n";
  return Zeile.repeated(10 * 1024 * 1024 / Zeile.size() + 1);
}

enum class Wohin { Knoten, Kanten, Gewicht };

/// Where the paste goes, and the text that is there.
QWidget& Empfaenger(Fenster& F, Wohin Z) {
  switch (Z) {
    case Wohin::Knoten:
      return F.Knoten;
    case Wohin::Kanten:
      return F.Kanten;
    case Wohin::Gewicht:
      if (F.Form.Bearbeiter().Eingabe() == nullptr) F.Form.Bearbeiter().GewichtBearbeiten(0);
      return *F.Form.Bearbeiter().Eingabe();
  }
  return F.Knoten;
}

QString Text(Fenster& F, Wohin Z) {
  if (Z == Wohin::Gewicht) return F.Form.Bearbeiter().Eingabe()->text();
  return (Z == Wohin::Knoten ? F.Knoten : F.Kanten).toPlainText();
}

}  // namespace

class EinfuegenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

  // Ctrl+V, Shift+Insert, the middle button (the X selection, empty too)
  // and the lists' own paste into a clipboard that nobody holds: nothing
  // happens, in both lists and in the weight field.
  void leereAblage_data() {
    QTest::addColumn<int>("ziel");
    QTest::newRow("Knotenliste") << static_cast<int>(Wohin::Knoten);
    QTest::newRow("Kantenliste") << static_cast<int>(Wohin::Kanten);
    QTest::newRow("Gewichtsfeld") << static_cast<int>(Wohin::Gewicht);
  }

  void leereAblage() {
    QFETCH(int, ziel);
    const auto Z = static_cast<Wohin>(ziel);
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    QVERIFY(AblageLeeren());
    QWidget& Ziel = Empfaenger(F, Z);
    const QString Vorher = Text(F, Z);
    const QStringList Listen = F.Listen();
    QTest::keyClick(&Ziel, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&Ziel, Qt::Key_Insert, Qt::ShiftModifier);
    if (Z == Wohin::Gewicht) {
      QTest::mouseClick(&Ziel, Qt::MiddleButton);
    } else {
      auto& Liste = static_cast<QPlainTextEdit&>(Ziel);
      QTest::mouseClick(Liste.viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
      Liste.paste();
    }
    QCOMPARE(Text(F, Z), Vorher);
    QCOMPARE(F.Listen(), Listen);
    F.Klick("MI_ExistenzEulerkreis");
    QCOMPARE(F.Dialoge.Meldungen, QStringList{QStringLiteral("Ja, es gibt einen Eulerkreis!")});
  }

  // What another program offers: text arrives as typed, a picture alone
  // inserts nothing; the next command answers as for typed text.
  void fremdeAblage_data() {
    QTest::addColumn<int>("ziel");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QString>("antwort");
    const QString Euler = QStringLiteral("Ja, es gibt einen Eulerkreis!");
    const QString Ersatz = QString(QChar::ReplacementCharacter);
    const auto Knoten = static_cast<int>(Wohin::Knoten);
    const auto Kanten = static_cast<int>(Wohin::Kanten);
    QTest::newRow("Kante") << Kanten << QByteArray("AF,3\nFA,4\n") << "UTF8_STRING" << "AF,3\nFA,4\n" << Euler;
    QTest::newRow("Umlaut") << Knoten << QByteArray("Ä\n") << "UTF8_STRING" << "Ä\n" << Euler;
    QTest::newRow("nur ein Bild") << Knoten << Bild() << "image/png" << "" << Euler;
    QTest::newRow("nur ein Bild, Kanten") << Kanten << Bild() << "image/png" << "" << Euler;
    QTest::newRow("NUL") << Kanten << QByteArray("AB,1\0\nBA,1\n", 11) << "UTF8_STRING"
                         << QString::fromUtf8("AB,1\0\nBA,1\n", 11)
                         << "'1\u2400' is not a valid integer value.";
    QTest::newRow("kein UTF-8") << Knoten << QByteArray("\xff\xfe\n") << "UTF8_STRING" << Ersatz + Ersatz + u'\n'
                                << "Knotenliste, Zeile 7: Das Zeichen \u201E\uFFFD\u201C (U+FFFD) gibt es in "
                                   "Windows-1252 nicht.";
    QTest::newRow("10 MB") << Kanten << ZehnMegabyte() << "UTF8_STRING" << QString::fromLatin1(ZehnMegabyte())
                           << QStringLiteral("Kantenliste: %1 Zeilen, ein Graph hat höchstens 100 Kanten.")
                                  .arg(ZehnMegabyte().count('\n') + 10);
  }

  void fremdeAblage() {
    QFETCH(int, ziel);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typ);
    QFETCH(QString, eingefuegt);
    QFETCH(QString, antwort);
    const auto Z = static_cast<Wohin>(ziel);
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    FremdeAblage Ablage(bytes, typ);
    QVERIFY(Ablage.Bereit(typ == QStringLiteral("UTF8_STRING") ? QStringLiteral("text/plain") : typ));
    auto& Liste = static_cast<QPlainTextEdit&>(Empfaenger(F, Z));
    Liste.moveCursor(QTextCursor::End);
    const QString Vorher = Liste.toPlainText();
    QTest::keyClick(&Liste, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Liste.toPlainText().size(), Vorher.size() + eingefuegt.size());
    QVERIFY(Liste.toPlainText() == Vorher + eingefuegt);
    // The paste is one step of the history, as typing is.
    F.Klick("MI_ExistenzEulerkreis");
    QCOMPARE(F.Dialoge.Meldungen.size() + F.Dialoge.Fehler.size(), 1);
    QCOMPARE((F.Dialoge.Meldungen + F.Dialoge.Fehler).front(), antwort);
    QVERIFY(Liste.toPlainText() == Vorher + eingefuegt);
    QTest::keyClick(&Liste, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Liste.toPlainText(), Vorher);
  }

  // Contents whose first format is Markdown or HTML, as editors offer
  // them: the list takes their plain text, as typed, not the formatted one.
  void formatierteAblage() {
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    auto* Daten = new QMimeData;
    Daten->setData(QStringLiteral("text/markdown"), QByteArray("**AF**,3\n"));
    Daten->setHtml(QStringLiteral("<b>AF</b>,3<br>"));
    Daten->setText(QStringLiteral("**AF**,3\n"));
    QGuiApplication::clipboard()->setMimeData(Daten);
    F.Kanten.moveCursor(QTextCursor::End);
    const QString Vorher = F.Kanten.toPlainText();
    QTest::keyClick(&F.Kanten, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(F.Kanten.toPlainText(), Vorher + QStringLiteral("**AF**,3\n"));
    QVERIFY(AblageLeeren());
  }

  // In the weight field the text of another program arrives as typed
  // (a line field keeps one line), a picture inserts nothing.
  void fremdeAblageImGewichtsfeld_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("feld");
    QTest::newRow("Zahl") << QByteArray("42") << "UTF8_STRING" << "42";
    QTest::newRow("nur ein Bild") << Bild() << "image/png" << "1";
    QTest::newRow("10 MB") << ZehnMegabyte() << "UTF8_STRING" << "";
  }

  void fremdeAblageImGewichtsfeld() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typ);
    QFETCH(QString, feld);
    Fenster F;
    F.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&F.Form));
    FremdeAblage Ablage(bytes, typ);
    QVERIFY(Ablage.Bereit(typ == QStringLiteral("UTF8_STRING") ? QStringLiteral("text/plain") : typ));
    QLineEdit& Gewicht = static_cast<QLineEdit&>(Empfaenger(F, Wohin::Gewicht));
    QCOMPARE(Gewicht.text(), QStringLiteral("1"));
    QTest::keyClick(&Gewicht, Qt::Key_V, Qt::ControlModifier);
    // A text longer than the field takes is refused whole, as Qt does.
    if (!feld.isEmpty()) QCOMPARE(Gewicht.text(), feld);
    QTest::keyClick(&Gewicht, Qt::Key_Return);
    QVERIFY(F.Form.Bearbeiter().Eingabe() == nullptr);
  }
};

QTEST_MAIN(EinfuegenTest)
#include "einfuegen_test.moc"
