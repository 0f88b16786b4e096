// The monkey: drives the real window with random input from a start value,
// on the platform it is started on (tests/ui/affe/laufen and ctest start it
// on Qt's xcb platform under Xvfb, the sanitizer build above all): clicks
// and drags in the drawing and everywhere else, typing into the lists
// (lines, umlauts, very long text, control characters), the menus by
// keyboard, undo and redo, the player's keys, the file and choice dialogs
// answered at random, pastes with an empty and with a full clipboard.
// Modal dialogs go through the window's dialog seam, which answers at
// once; any other modal dialog is closed by a timer, so the monkey never
// waits for a person.
//
//   affe [--start N] [--sekunden S | --schritte K] [--bild DATEI] [--langsam MS]
//
// A step that takes longer than MS milliseconds (default 2000) is named on
// standard error, with what it did.
// A crash, a sanitizer's report or a hang prints the start value and the
// step ("Affe: Startwert 7, Schritt 1234 (Einfügen)"); the same start
// value runs the same steps again. At the end one line sums the run up.
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "ui/dokument/ablage.h"
#include "ui/fenster/TForm1.h"
#include "ui/fenster/dialoge.h"
#include "ui/spieler/spieler.h"
#include "ui/zeichnung/zeichnung.h"

namespace graphen::affe {

namespace {

// --- what a failure report needs, readable from a signal handler ---

std::atomic<quint32> Startwert{0};
std::atomic<quint64> Schritt{0};
std::atomic<const char*> Tat{"Start"};

/// Writes the number in decimal, without the C library (signal-safe).
void ZahlSchreiben(quint64 Zahl) {
  char Ziffern[24];
  int n = 0;
  do {
    Ziffern[n++] = static_cast<char>('0' + Zahl % 10);
    Zahl /= 10;
  } while (Zahl != 0);
  char Text[24];
  for (int i = 0; i < n; ++i) Text[i] = Ziffern[n - 1 - i];
  (void)!::write(STDERR_FILENO, Text, static_cast<std::size_t>(n));
}

void TextSchreiben(const char* Text) { (void)!::write(STDERR_FILENO, Text, std::strlen(Text)); }

/// "Affe: Startwert 7, Schritt 1234 (Einfügen)"
void WoMelden(const char* Vorne) {
  TextSchreiben(Vorne);
  TextSchreiben("Affe: Startwert ");
  ZahlSchreiben(Startwert.load());
  TextSchreiben(", Schritt ");
  ZahlSchreiben(Schritt.load());
  TextSchreiben(" (");
  TextSchreiben(Tat.load());
  TextSchreiben(")\n");
}

#if !defined(__SANITIZE_ADDRESS__)
void BeimAbsturz(int Signal) {
  WoMelden("\n");
  std::signal(Signal, SIG_DFL);
  std::raise(Signal);
}
#endif

// --- the dialogs, answered at random ---

class Zufallsdialoge final : public IDialoge {
 public:
  Zufallsdialoge(QRandomGenerator& Zufall, const QString& Ordner) : Zufall_(Zufall), Ordner_(Ordner) {}

  int Boxen = 0;
  int Dateidialoge = 0;

  void ShowMessage(QWidget& /*Fenster*/, const QString& /*Text*/) override { ++Boxen; }
  void ShowError(QWidget& /*Fenster*/, const QString& /*Text*/) override { ++Boxen; }

  bool Execute(QFileDialog& Dialog) override {
    ++Dateidialoge;
    if (Zufall_.bounded(4) == 0) return false;
    static const char* const Namen[] = {"graph.txt", "graph",     "bild.png", "bild.svg", "bild",  "seite.pdf",
                                        "g.graphml", "g.dot",     "g.csv",    "g.tikz",   "fehlt/g.txt",
                                        "müll.txt",  "leer.txt",  "ordner",   "ä ö ü.txt"};
    Dialog.selectFile(QDir(Ordner_).filePath(QString::fromUtf8(Namen[Zufall_.bounded(int(std::size(Namen)))])));
    return true;
  }
  bool Execute(QPrintDialog& /*Dialog*/) override { return false; }
  void Execute(QPrintPreviewDialog& Dialog) override {
    QPrinter Drucker(QPrinter::ScreenResolution);
    Drucker.setOutputFormat(QPrinter::PdfFormat);
    Drucker.setOutputFileName(QDir(Ordner_).filePath(QStringLiteral("vorschau.pdf")));
    emit Dialog.paintRequested(&Drucker);
  }
  std::optional<int> Auswahl(QWidget& /*Fenster*/, const QString& /*Frage*/, const QStringList& Moeglichkeiten) override {
    if (Zufall_.bounded(3) == 0) return std::nullopt;
    return Zufall_.bounded(-1, static_cast<int>(Moeglichkeiten.size()) + 1);
  }
  /// The options of a random graph, now and then beyond what the dialog
  /// lets through (the window refuses what no graph fits).
  bool Zufallsgraph(QWidget& /*Fenster*/, TZufallsAuftrag& Auftrag) override {
    if (Zufall_.bounded(3) == 0) return false;
    TZufallsWahl& W = Auftrag.Wahl;
    W.Knoten = Zufall_.bounded(0, MaxKnoten + 2);
    W.Kanten = Zufall_.bounded(2) == 0 ? std::nullopt : std::optional<int>(Zufall_.bounded(-1, MaxKanten + 2));
    W.GewichtVon = Zufall_.bounded(0, 30);
    W.GewichtBis = Zufall_.bounded(4) == 0 ? GroesstesGewicht + Zufall_.bounded(2) : Zufall_.bounded(0, 30);
    W.Art = Graphenarten()[Zufall_.bounded(static_cast<quint32>(Graphenarten().size()))].Art;
    W.Parallel = Zufall_.bounded(2) == 0;
    Auftrag.Zufaellig = Zufall_.bounded(2) == 0;
    Auftrag.Startwert = static_cast<std::int64_t>(Zufall_.bounded(static_cast<quint64>(GroessterStartwert) + 1));
    return true;
  }
  /// A worksheet or a few questions on random commands, now and then with
  /// a type or a kind that does not fit (the window refuses those).
  bool Arbeitsblatt(QWidget& /*Fenster*/, TKlassenAuftrag& Auftrag) override { return Satz(Auftrag, false); }
  bool MoodleFragen(QWidget& /*Fenster*/, TKlassenAuftrag& Auftrag) override { return Satz(Auftrag, true); }

 private:
  bool Satz(TKlassenAuftrag& Auftrag, bool Moodle) {
    if (Zufall_.bounded(3) == 0) return false;
    TSatzWahl& S = Auftrag.Satz;
    const std::span<const TBefehl> Alle = Befehle();
    S.Befehle = {&Alle[Zufall_.bounded(static_cast<quint32>(Alle.size()))]};
    if (Moodle && Zufall_.bounded(2) == 0) S.Befehle.push_back(&Alle[Zufall_.bounded(static_cast<quint32>(Alle.size()))]);
    Auftrag.Klasse = Zufall_.bounded(2) == 0;
    S.Anzahl = Zufall_.bounded(0, 4);
    S.ArtGewaehlt = Zufall_.bounded(2) == 0;
    S.Wahl.Art = Graphenarten()[Zufall_.bounded(static_cast<quint32>(Graphenarten().size()))].Art;
    S.Typ = Zufall_.bounded(2) == 0 ? std::nullopt
                                     : std::optional(Fragetypen()[Zufall_.bounded(static_cast<quint32>(Fragetypen().size()))].Typ);
    Auftrag.Zufaellig = Zufall_.bounded(2) == 0;
    S.Startwert = static_cast<std::int64_t>(Zufall_.bounded(static_cast<quint64>(GroessterStartwert) + 1));
    S.LoesungenAmEnde = Zufall_.bounded(2) == 0;
    return true;
  }

  QRandomGenerator& Zufall_;
  QString Ordner_;
};

// --- the monkey ---

class Affe {
 public:
  Affe(quint32 Start, const QString& Ordner)
      : Zufall_(Start), Dialoge_(Zufall_, Ordner), Form_(Dialoge_),
        Knoten_(*Form_.findChild<QPlainTextEdit*>(QStringLiteral("M_Knoten"))),
        Kanten_(*Form_.findChild<QPlainTextEdit*>(QStringLiteral("M_Kanten"))),
        Zeichnung_(*Form_.findChild<TZeichnung*>(QStringLiteral("PB_Zeichnung"))) {
    Form_.show();
    (void)QTest::qWaitForWindowExposed(&Form_);
    // Dialogs that do not go through the seam are closed at once.
    Schliesser_.setInterval(50);
    QObject::connect(&Schliesser_, &QTimer::timeout, [this] {
      if (QWidget* Modal = QApplication::activeModalWidget()) {
        ++Geschlossen_;
        Modal->close();
      }
    });
    Schliesser_.start();
    // Files for "Öffnen..." and the imports: nonsense, an empty file, a folder.
    QFile Muell(QDir(Ordner).filePath(QStringLiteral("müll.txt")));
    if (Muell.open(QIODevice::WriteOnly)) Muell.write(QByteArray("3\r\nA\r\n\xff\0B\r\n--\r\n2\r\nAB,x\r\n", 24));
    QFile Leer(QDir(Ordner).filePath(QStringLiteral("leer.txt")));
    (void)Leer.open(QIODevice::WriteOnly);
    QDir(Ordner).mkdir(QStringLiteral("ordner"));
    // A graph kept by a window before, for "Zuletzt geschlossenen Graphen
    // öffnen"; this window's is kept beside it as it changes.
    const QString Zustand = QDir(Ordner).filePath(QStringLiteral("zustand"));
    QDir(Ordner).mkdir(QStringLiteral("zustand"));
    QFile Vorher(AblageDatei(Zustand));
    if (Vorher.open(QIODevice::WriteOnly))
      Vorher.write(AlsBytes({{QStringLiteral("A\n\u00C4\n\U0001F600"), QStringLiteral("AB,zwei\n\nA\u00C4,3")}, {}}));
    Vorher.close();
    Form_.Behalten(Zustand);
  }

  /// One random action; Welche names it.
  void Schritt(const char** Welche) {
    ++Schritte_;
    ::graphen::affe::Schritt.store(Schritte_);
    const int Wurf = Zufall_.bounded(100);
    if (QPlainTextEdit* Voll = ZuVoll()) {
      // Qt lays out a list of megabytes for seconds at every edit (some
      // 2 s for 0.7 MB in the normal build, thirty times that with the
      // sanitizers): the monkey empties it, as a person would.
      Tat = "Liste leeren";
      Taste(*Voll, Qt::Key_A, Qt::ControlModifier);
      Taste(*Voll, Qt::Key_Delete);
    } else if (Wurf < 14) {
      Tat = "Tippen";
      Tippen();
    } else if (Wurf < 24) {
      Tat = "Taste in einer Liste";
      ListenTaste();
    } else if (Wurf < 36) {
      Tat = "Klick in die Zeichnung";
      ZeichnungKlicken();
    } else if (Wurf < 46) {
      Tat = "Ziehen in der Zeichnung";
      Ziehen();
    } else if (Wurf < 52) {
      Tat = "Taste in der Zeichnung";
      ZeichnungTaste();
    } else if (Wurf < 64) {
      Tat = "Menü mit der Tastatur";
      Menue();
    } else if (Wurf < 70) {
      Tat = "Rückgängig oder Wiederholen";
      Geschichte();
    } else if (Wurf < 78) {
      Tat = "Spieler";
      Spieler();
    } else if (Wurf < 88) {
      Tat = "Einfügen";
      Einfuegen();
    } else if (Wurf < 94) {
      Tat = "Klick irgendwohin";
      IrgendwohinKlicken();
    } else if (Wurf < 97) {
      Tat = "Fenstergröße";
      Form_.resize(Zufall_.bounded(200, 1300), Zufall_.bounded(200, 1000));
    } else {
      Tat = "Offene Menüs schließen";
      while (QWidget* Offen = QApplication::activePopupWidget()) {
        Offen->close();
        ++Ereignisse_;
      }
    }
    *Welche = Tat.load();
    // Timers run (the drawing follows the lists after a pause; the player plays).
    Tat = "Warten";
    const int Pause = Zufall_.bounded(40);
    if (Pause == 0)
      QTest::qWait(Zufall_.bounded(260, 400));
    else if (Pause < 5)
      QTest::qWait(Zufall_.bounded(1, 60));
    else
      QCoreApplication::processEvents();
    if (!Form_.isVisible()) {
      ++Wiedergeoeffnet_;
      Form_.show();
    }
  }

  [[nodiscard]] QString Bilanz(double Sekunden) const {
    return QStringLiteral("Affe: Startwert %1: %2 Schritte, %3 Ereignisse, %4 Boxen, %5 Dateidialoge, "
                          "%6 fremde Dialoge geschlossen, %7-mal das Fenster wieder geöffnet, %8 s")
        .arg(Startwert.load())
        .arg(Schritte_)
        .arg(Ereignisse_)
        .arg(Dialoge_.Boxen)
        .arg(Dialoge_.Dateidialoge)
        .arg(Geschlossen_)
        .arg(Wiedergeoeffnet_)
        .arg(Sekunden, 0, 'f', 1);
  }

  [[nodiscard]] quint64 Ereignisse() const { return Ereignisse_; }
  /// The sizes of the two lists: "12 und 340".
  [[nodiscard]] QString Umfang() const {
    return QStringLiteral("%1 und %2").arg(Knoten_.document()->characterCount()).arg(Kanten_.document()->characterCount());
  }
  TForm1& Form() { return Form_; }

 private:
  QPlainTextEdit& Liste() { return Zufall_.bounded(2) == 0 ? Knoten_ : Kanten_; }

  /// A list that holds more than a megabyte, or nullptr.
  QPlainTextEdit* ZuVoll() {
    for (QPlainTextEdit* L : {&Knoten_, &Kanten_})
      if (L->document()->characterCount() > 1024 * 1024) return L;
    return nullptr;
  }

  /// Where keys go: an open menu, an open field in the drawing, else Vorgabe.
  QWidget& Empfaenger(QWidget& Vorgabe) {
    if (QWidget* Offen = QApplication::activePopupWidget()) return *Offen;
    return Vorgabe;
  }

  void Taste(QWidget& Ziel, Qt::Key T, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(&Empfaenger(Ziel), T, M);
    Ereignisse_ += 2;
  }

  /// Types T key by key, as a keyboard sends it: Return and Tab as keys,
  /// every other character (umlauts and emoji too) with its text.
  void Schreiben(QWidget& Ziel, const QString& T) {
    for (qsizetype i = 0; i < T.size(); ++i) {
      QString Zeichen(T[i]);
      if (T[i].isHighSurrogate() && i + 1 < T.size()) Zeichen += T[++i];
      QWidget& Wohin = Empfaenger(Ziel);
      if (Zeichen == u'\n') {
        QTest::keyClick(&Wohin, Qt::Key_Return);
      } else if (Zeichen == u'\t') {
        QTest::keyClick(&Wohin, Qt::Key_Tab);
      } else {
        const int Code = Zeichen.size() == 1 ? static_cast<int>(Zeichen.front().toUpper().unicode()) : Qt::Key_unknown;
        for (const QEvent::Type Art : {QEvent::KeyPress, QEvent::KeyRelease}) {
          QKeyEvent E(Art, Code, Qt::NoModifier, Zeichen);
          QApplication::sendEvent(&Wohin, &E);
        }
      }
      Ereignisse_ += 2;
    }
  }

  QString Text() {
    static const QString Teile[] = {
        QStringLiteral("AB,1\n"), QStringLiteral("A\n"),    QStringLiteral("ÄÖ,12\n"), QStringLiteral("ß€\n"),
        QStringLiteral("XY,-5\n"), QStringLiteral(","),     QStringLiteral("\n"),      QStringLiteral("Z"),
        QStringLiteral("BC,2147483647\n"), QStringLiteral("AB,-2147483648\n"), QStringLiteral("$80000000"),
        QStringLiteral("😀"),      QStringLiteral("\t"),   QStringLiteral(" "),       QStringLiteral("AA,0\n"),
        QStringLiteral("0123456789"), QStringLiteral("x"), QStringLiteral("\u00A0"),
    };
    QString T;
    const int n = Zufall_.bounded(1, 8);
    for (int i = 0; i < n; ++i) T += Teile[Zufall_.bounded(int(std::size(Teile)))];
    return T;
  }

  void Tippen() {
    QPlainTextEdit& L = Liste();
    QString T = Text();
    // Now and then a very long line.
    if (Zufall_.bounded(20) == 0) T = QString(Zufall_.bounded(500, 3000), QChar(u'A' + Zufall_.bounded(26)));
    Schreiben(L, T);
  }

  void ListenTaste() {
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> Tasten[] = {
        {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Return, Qt::ShiftModifier},  {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},       {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ControlModifier},   {Qt::Key_A, Qt::ControlModifier},     {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},     {Qt::Key_Tab, Qt::NoModifier},        {Qt::Key_Tab, Qt::ShiftModifier},
        {Qt::Key_A, Qt::AltModifier},         {Qt::Key_Menu, Qt::NoModifier},       {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_Y, Qt::ControlModifier},
    };
    const auto& [T, M] = Tasten[Zufall_.bounded(int(std::size(Tasten)))];
    Taste(Liste(), T, M);
  }

  QPoint PunktIn(const QWidget& W) { return {Zufall_.bounded(std::max(1, W.width())), Zufall_.bounded(std::max(1, W.height()))}; }

  /// A node's centre, or anywhere in the drawing.
  QPoint OrtInDerZeichnung() {
    const qsizetype n = Zeichnung_.Bild().Knoten.size();
    if (n > 0 && Zufall_.bounded(3) != 0) {
      const QRectF Kasten = Zeichnung_.KnotenKasten(Zufall_.bounded(static_cast<int>(n)));
      if (!Kasten.isEmpty()) return Kasten.center().toPoint();
    }
    return PunktIn(Zeichnung_);
  }

  void ZeichnungKlicken() {
    const QPoint Ort = OrtInDerZeichnung();
    switch (Zufall_.bounded(4)) {
      case 0:
        QTest::mouseDClick(&Zeichnung_, Qt::LeftButton, {}, Ort);
        Ereignisse_ += 4;
        break;
      case 1:
        QTest::mouseClick(&Zeichnung_, Qt::RightButton, {}, Ort);
        {
          QContextMenuEvent Menue(QContextMenuEvent::Mouse, Ort, Zeichnung_.mapToGlobal(Ort));
          QApplication::sendEvent(&Zeichnung_, &Menue);
        }
        Ereignisse_ += 3;
        break;
      default:
        QTest::mouseClick(&Zeichnung_, Qt::LeftButton, {}, Ort);
        Ereignisse_ += 2;
    }
  }

  void Ziehen() {
    const QPoint Von = OrtInDerZeichnung();
    const QPoint Nach = OrtInDerZeichnung();
    QTest::mousePress(&Zeichnung_, Qt::LeftButton, {}, Von);
    const int Zuege = Zufall_.bounded(1, 6);
    for (int i = 1; i <= Zuege; ++i) {
      QTest::mouseMove(&Zeichnung_, Von + (Nach - Von) * i / Zuege);
      ++Ereignisse_;
    }
    QTest::mouseRelease(&Zeichnung_, Qt::LeftButton, {}, Nach);
    Ereignisse_ += 2;
  }

  void ZeichnungTaste() {
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> Tasten[] = {
        {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Minus, Qt::ControlModifier}, {Qt::Key_0, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    };
    const auto& [T, M] = Tasten[Zufall_.bounded(int(std::size(Tasten)))];
    // An open field over a weight or a node takes the keys, and text too.
    QWidget* Ziel = Form_.Bearbeiter().Eingabe();
    if (Ziel != nullptr && Zufall_.bounded(2) == 0) {
      Schreiben(*Ziel, Text());
    }
    Taste(Ziel != nullptr ? *Ziel : static_cast<QWidget&>(Zeichnung_), T, M);
  }

  /// Opens a menu of the menu bar and walks it with the arrow keys, then
  /// chooses an entry with Return or leaves with Escape.
  void Menue() {
    QMenuBar& Leiste = *Form_.menuBar();
    const QList<QAction*> Oben = Leiste.actions();
    if (Oben.isEmpty()) return;
    Leiste.setActiveAction(Oben[Zufall_.bounded(static_cast<int>(Oben.size()))]);
    ++Ereignisse_;
    QCoreApplication::processEvents();
    const int Runter = Zufall_.bounded(0, 9);
    for (int i = 0; i < Runter; ++i) Taste(Leiste, Zufall_.bounded(6) == 0 ? Qt::Key_Right : Qt::Key_Down);
    Taste(Leiste, Zufall_.bounded(5) == 0 ? Qt::Key_Escape : Qt::Key_Return);
  }

  void Geschichte() {
    QWidget& Ziel = Zufall_.bounded(3) == 0 ? static_cast<QWidget&>(Zeichnung_) : Liste();
    switch (Zufall_.bounded(3)) {
      case 0:
        Taste(Ziel, Qt::Key_Z, Qt::ControlModifier);
        break;
      case 1:
        Taste(Ziel, Qt::Key_Y, Qt::ControlModifier);
        break;
      default:
        Taste(Ziel, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
  }

  void Spieler() {
    const int Wurf = Zufall_.bounded(10);
    if (Wurf == 0) {
      Form_.SpielerZeigen(Zufall_.bounded(3) != 0);
      ++Ereignisse_;
      return;
    }
    TSpieler& S = Form_.Spieler();
    if (!S.isVisible()) Form_.SpielerZeigen(true);
    if (Wurf < 4) {
      // A click on one of its buttons or anywhere in it.
      const QList<QAbstractButton*> Knoepfe = S.findChildren<QAbstractButton*>();
      if (!Knoepfe.isEmpty() && Zufall_.bounded(2) == 0) {
        QAbstractButton* K = Knoepfe[Zufall_.bounded(static_cast<int>(Knoepfe.size()))];
        if (K->isVisible() && K->isEnabled()) QTest::mouseClick(K, Qt::LeftButton);
      } else {
        QTest::mouseClick(&S, Qt::LeftButton, {}, PunktIn(S));
      }
      Ereignisse_ += 2;
      return;
    }
    static const Qt::Key Tasten[] = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                     Qt::Key_End,   Qt::Key_Tab,  Qt::Key_Escape};
    Taste(S, Tasten[Zufall_.bounded(int(std::size(Tasten)))], Zufall_.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
  }

  /// The clipboard: empty (nobody holds it), a picture alone, text of
  /// every kind; then Ctrl+V, Shift+Insert or the middle button.
  void Einfuegen() {
    QClipboard& Ablage = *QGuiApplication::clipboard();
    switch (Zufall_.bounded(7)) {
      case 0:
      case 1:
        Ablage.clear();
        break;
      case 2: {
        QImage Bild(16, 16, QImage::Format_RGB32);
        Bild.fill(Qt::blue);
        Ablage.setImage(Bild);
        break;
      }
      case 3: {
        auto* Daten = new QMimeData;
        Daten->setData(QStringLiteral("text/plain"), QByteArray("A\xff\xfe\0B,\x80\n", 8));
        Ablage.setMimeData(Daten);
        break;
      }
      case 4:
        // Up to 100 KB, now and then a megabyte.
        Ablage.setText(QStringLiteral("AB,3\n").repeated(Zufall_.bounded(1, Zufall_.bounded(10) == 0 ? 200000 : 20000)));
        break;
      default:
        Ablage.setText(Text());
    }
    QWidget* Feld = Form_.Bearbeiter().Eingabe();
    QWidget& Ziel = Feld != nullptr && Zufall_.bounded(2) == 0 ? *Feld : static_cast<QWidget&>(Liste());
    switch (Zufall_.bounded(3)) {
      case 0:
        Taste(Ziel, Qt::Key_V, Qt::ControlModifier);
        break;
      case 1:
        Taste(Ziel, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      default: {
        auto* L = qobject_cast<QPlainTextEdit*>(&Ziel);
        QTest::mouseClick(L != nullptr ? L->viewport() : &Ziel, Qt::MiddleButton, {}, QPoint(4, 4));
        Ereignisse_ += 2;
      }
    }
  }

  void IrgendwohinKlicken() {
    const QPoint Ort = PunktIn(Form_);
    QWidget* Ziel = Form_.childAt(Ort);
    if (Ziel == nullptr) Ziel = &Form_;
    QTest::mouseClick(Ziel, Zufall_.bounded(4) == 0 ? Qt::RightButton : Qt::LeftButton, {}, Ziel->mapFrom(&Form_, Ort));
    Ereignisse_ += 2;
  }

  QRandomGenerator Zufall_;
  Zufallsdialoge Dialoge_;
  TForm1 Form_;
  QPlainTextEdit& Knoten_;
  QPlainTextEdit& Kanten_;
  TZeichnung& Zeichnung_;
  QTimer Schliesser_;
  quint64 Schritte_ = 0;
  quint64 Ereignisse_ = 0;
  int Geschlossen_ = 0;
  int Wiedergeoeffnet_ = 0;
};

}  // namespace

}  // namespace graphen::affe

int main(int argc, char** argv) {
  using namespace graphen::affe;
  QApplication Anwendung(argc, argv);
  quint32 Start = 1;
  double Sekunden = 10;
  quint64 Hoechstens = 0;
  QString Bild;
  qint64 Langsam = 2000;
  const QStringList A = QApplication::arguments();
  for (qsizetype i = 1; i + 1 < A.size(); i += 2) {
    if (A[i] == QLatin1String("--start"))
      Start = A[i + 1].toUInt();
    else if (A[i] == QLatin1String("--sekunden"))
      Sekunden = A[i + 1].toDouble();
    else if (A[i] == QLatin1String("--schritte"))
      Hoechstens = A[i + 1].toULongLong();
    else if (A[i] == QLatin1String("--langsam"))
      Langsam = A[i + 1].toLongLong();
    else if (A[i] == QLatin1String("--bild"))
      Bild = A[i + 1];
  }
  Startwert = Start;

#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { WoMelden("\n"); });
#else
  for (const int Signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(Signal, BeimAbsturz);
#endif

  // A step that does not end within a minute (two with the sanitizers) is a hang.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int Geduld = 1200;
#else
  constexpr int Geduld = 600;
#endif
  std::atomic<bool> Fertig{false};
  std::thread Wache([&Fertig, Geduld] {
    quint64 Zuletzt = Schritt.load();
    int Stillstand = 0;
    while (!Fertig.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const quint64 Jetzt = Schritt.load();
      Stillstand = Jetzt == Zuletzt ? Stillstand + 1 : 0;
      Zuletzt = Jetzt;
      if (Stillstand >= Geduld) {
        WoMelden("\nHängt: ");
        std::_Exit(3);
      }
    }
  });

  int Code = 0;
  {
    QTemporaryDir Ordner;
    Affe Lauf(Start, Ordner.path());
    QElapsedTimer Uhr;
    Uhr.start();
    quint64 n = 0;
    while (Hoechstens > 0 ? n < Hoechstens : Uhr.elapsed() < static_cast<qint64>(Sekunden * 1000)) {
      const qint64 Vorher = Uhr.elapsed();
      const char* Welche = nullptr;
      Lauf.Schritt(&Welche);
      ++n;
      // A slow step is named: what makes the window wait.
      if (const qint64 Dauer = Uhr.elapsed() - Vorher; Dauer > Langsam)
        std::fprintf(stderr, "Affe: Schritt %llu (%s) dauerte %.1f s; die Listen haben %s Zeichen\n",
                     static_cast<unsigned long long>(n), Welche, static_cast<double>(Dauer) / 1000,
                     qPrintable(Lauf.Umfang()));
    }
    Tat = "Ende";
    while (QWidget* Offen = QApplication::activePopupWidget()) Offen->close();
    QTest::qWait(300);
    if (!Bild.isEmpty() && !Lauf.Form().grab().save(Bild)) Code = 1;
    std::printf("%s\n", qPrintable(Lauf.Bilanz(static_cast<double>(Uhr.elapsed()) / 1000)));
  }
  Fertig = true;
  Wache.join();
  return Code;
}
