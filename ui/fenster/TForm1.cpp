#include "ui/fenster/TForm1.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QtMath>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "graph/fehler.h"
#include "graph/listen.h"
#include "ui/zeichnung/bild.h"
#include "ui/fenster/einpassung.h"
#include "ui/fokusrahmen.h"
#include "ui/spieler/spieler.h"
#include "ui/spieler/spielerleiste.h"
#include "ui/tasten.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

namespace {

/// The window's outer size and place on the screen, frame included: the
/// form's controls on the left, the drawing on the right.
constexpr QPoint Ort(192, 114);
constexpr QSize Aussenmass(936, 393);

/// Free room the fitted window keeps right of and below its controls.
constexpr int Rand = 16;
/// Room between the grid and the drawing.
constexpr int ZeichnungsAbstand = 15;
/// The pause after the last keystroke before the drawing follows the lists.
constexpr int Nachlaufzeit = 250;

/// A list's text as the document holds it, each line ended by '\n': its
/// paragraph ends and the line separator of Shift+Enter end the lines, and
/// every other character stays as typed (a no-break space stays one).
QString ListenText(const QPlainTextEdit& Liste) {
  QString Text = Liste.document()->toRawText();
  Text.replace(QChar::LineSeparator, u'\n');
  Text.replace(QChar::ParagraphSeparator, u'\n');
  return Text;
}

/// What the grid says while it shows another matrix than the lists hold.
const QString GitterVeraltet = QStringLiteral(
    "Veraltet: Die Listen haben sich seit der letzten \u201EAdjazenzmatrix\u201C ge\u00E4ndert. "
    "\u201EDarstellung als... \u203A Adjazenzmatrix\u201C zeigt die Matrix der Listen.");


/// Alt with a key that types: a menu's accelerator elsewhere, nothing in a
/// list. (AltGr comes as Ctrl+Alt on Windows and types as it should.)
[[nodiscard]] bool IstAltZeichen(const QKeyEvent& E) {
  return (E.modifiers() & Qt::AltModifier) && !Strg(E) && !E.text().isEmpty() && E.text().front().isPrint();
}

/// A list's text: every line ended by a line break.
QString ListenText(const std::vector<std::string>& Zeilen) {
  QString Text;
  for (const std::string& Zeile : Zeilen) {
    Text += BytesAlsText(Zeile);
    Text += u'\n';
  }
  return Text;
}

const QStringList GraphdateiFilter{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)")};
const QStringList ZeichnungsFilter{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)")};
const QStringList PdfFilter{QStringLiteral("PDF-Dokument (*.pdf)")};


/// A path as the file functions of the graph take it: the bytes the
/// operating system knows the file by.
[[nodiscard]] std::string Dateiname(const QString& Pfad) { return QFile::encodeName(Pfad).toStdString(); }

}  // namespace

TForm1::TForm1(IDialoge& Dialoge, QWidget* Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::TForm1>()), Dialoge_(Dialoge),
      OD(*this, QFileDialog::AcceptOpen, GraphdateiFilter, QStringLiteral("txt")),
      SD(*this, QFileDialog::AcceptSave, GraphdateiFilter, QStringLiteral("txt")),
      ZD(*this, QFileDialog::AcceptSave, ZeichnungsFilter, QStringLiteral("png")),
      PD(*this, QFileDialog::AcceptSave, PdfFilter, QStringLiteral("pdf")),
      AD(*this, QFileDialog::AcceptSave, PdfFilter, QStringLiteral("pdf")),
      Nachlauf_(this) {
  ui->setupUi(this);
  setWindowTitle(QString::fromUtf8(Anwendungstitel));
  SchriftWaehlen();
  GitterEinrichten();
  Einpassen();
  ListenEinrichten();
  Verbinden();
  SchritteEinrichten();
  move(Ort);
  Chronik_ = TChronik(Listen());
  Bearbeiter_ = new TBearbeiter(*ui->PB_Zeichnung, *this);
  ZeichnungAuffrischen();
}

// The player's dock goes first, while the window is whole: hidden by the
// window's own end, it would report to a window half gone.
TForm1::~TForm1() { delete Leiste_; }

/// The form's font is MS Sans Serif of 11 pixels; where the system lacks it
/// the window keeps the desktop's default font.
void TForm1::SchriftWaehlen() {
  const QString Familie = QStringLiteral("MS Sans Serif");
  if (!QFontDatabase::families().contains(Familie)) return;
  QFont Schrift(Familie);
  Schrift.setPixelSize(11);
  ui->centralwidget->setFont(Schrift);
}

/// Row 0 and column 0 are fixed header cells in the colour of a button; the
/// others can be selected but not edited. Every cell is 20 pixels square
/// inside the 1-pixel grid line that each section draws at its edge.
void TForm1::GitterEinrichten() {
  QTableWidget& Gitter = *ui->SG_Matrix;
  Gitter.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Gitter.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int r = 0; r < Gitter.rowCount(); ++r)
    for (int c = 0; c < Gitter.columnCount(); ++c) {
      auto* Zelle = new QTableWidgetItem;
      if (r == 0 || c == 0) {
        Zelle->setFlags(Qt::ItemIsEnabled);
        Zelle->setBackground(palette().button());
      } else {
        Zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      Gitter.setItem(r, c, Zelle);
    }
}

/// The form places its controls for an 11-pixel font; Einpassen moves them
/// apart where the window's font needs more room, and the window grows
/// until it holds every control. The drawing fills the room right of the
/// grid and grows with the window.
void TForm1::Einpassen() {
  QTableWidget& Gitter = *ui->SG_Matrix;
  const QPlainTextEdit& Liste = *ui->M_Knoten;
  const int ListenRahmen = 2 * (Liste.frameWidth() + qCeil(Liste.document()->documentMargin()));
  const int GitterRahmen = 2 * Gitter.frameWidth();
  const TBedarf Bedarf{ui->Label1->sizeHint(), ui->Label2->sizeHint(),
                       MaxKnoten * qCeil(QFontMetricsF(Liste.font()).lineSpacing()) + ListenRahmen,
                       QSize(Gitter.horizontalHeader()->length() + GitterRahmen,
                             Gitter.verticalHeader()->length() + GitterRahmen)};
  const TEntwurf Form = graphen::Einpassen({ui->Label1->geometry(), ui->Label2->geometry(), ui->M_Knoten->geometry(),
                                            ui->M_Kanten->geometry(), Gitter.geometry()},
                                           Bedarf);
  ui->Label1->setGeometry(Form.Label1);
  ui->Label2->setGeometry(Form.Label2);
  ui->M_Knoten->setGeometry(Form.Knoten);
  ui->M_Kanten->setGeometry(Form.Kanten);
  Gitter.setGeometry(Form.Gitter);

  const QRect Entwurf = Belegt(Form);
  const int Links = Entwurf.right() + 1 + ZeichnungsAbstand;
  auto* Platz = new QHBoxLayout(ui->centralwidget);
  Platz->setContentsMargins(Links, Form.Gitter.y(), Rand, Rand);
  Platz->addWidget(ui->PB_Zeichnung);

  resize(Aussenmass);
  layout()->activate();
  Noetig_ = size() - ui->centralwidget->size() +
            QSize(Links + ui->PB_Zeichnung->minimumSizeHint().width() + Rand, Entwurf.bottom() + 1 + Rand);
  setMinimumSize(Noetig_);
  resize(Aussenmass.expandedTo(Noetig_));
}

/// The form's size is the window's outer size. The frame that the window
/// manager puts around the window is known only once it is on the screen.
void TForm1::showEvent(QShowEvent* Ereignis) {
  QMainWindow::showEvent(Ereignis);
  if (RahmenBedacht_) return;
  RahmenBedacht_ = true;
  QTimer::singleShot(0, this, [this] {
    const QSize Rahmen = frameGeometry().size() - size();
    if (Rahmen != QSize(0, 0)) resize((Aussenmass - Rahmen).expandedTo(Noetig_));
  });
}

void TForm1::Verbinden() {
  connect(ui->MI_Oeffnen, &QAction::triggered, this, &TForm1::MI_OeffnenClick);
  connect(ui->MI_Speichern, &QAction::triggered, this, &TForm1::MI_SpeichernClick);
  connect(ui->MI_Beenden, &QAction::triggered, this, &QWidget::close);
  for (const TBefehl& B : Befehle()) {
    if (B.Menue.empty()) continue;
    QAction& Eintrag = Menueeintrag(B);
    Eintrag.setProperty("Handler", Utf8AlsText(Handlername(B)));
    connect(&Eintrag, &QAction::triggered, this, [this, &B] { BefehlClick(B); });
  }
  AustauschUndDruckVerbinden();

  Nachlauf_.setObjectName(QStringLiteral("Nachlauf"));
  Nachlauf_.setSingleShot(true);
  Nachlauf_.setInterval(Nachlaufzeit);
  for (const QPlainTextEdit* Liste : {ui->M_Knoten, ui->M_Kanten}) {
    connect(Liste, &QPlainTextEdit::textChanged, &Nachlauf_, qOverload<>(&QTimer::start));
    connect(Liste, &QPlainTextEdit::textChanged, this, [this] { Getippt_ = Getippt_ || !Setzt_; });
  }
  connect(&Nachlauf_, &QTimer::timeout, this, &TForm1::ZeichnungAuffrischen);
}

/// Each list is named by its heading, whose buddy it is; the history of
/// the two lists replaces each list's own undo, in the keys and in the
/// context menu. The grid leaves Tab to the focus chain: the lists, the
/// grid, the drawing.
void TForm1::ListenEinrichten() {
  for (auto [Ueberschrift, Liste] : {std::pair{ui->Label1, ui->M_Knoten}, std::pair{ui->Label2, ui->M_Kanten}}) {
    Ueberschrift->setBuddy(Liste);
    QString Name = Ueberschrift->text();
    if (Name.endsWith(u':')) Name.chop(1);
    Liste->setAccessibleName(Name);
    Liste->setUndoRedoEnabled(false);
    new TFokusRahmen(*Liste);
    Liste->installEventFilter(this);
    Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Liste, &QWidget::customContextMenuRequested, this,
            [this, Liste](const QPoint& Ort) { ListenMenue(*Liste, Ort); });
  }
  ui->SG_Matrix->setAccessibleName(QStringLiteral("Adjazenzmatrix"));
  ui->SG_Matrix->setTabKeyNavigation(false);
  setTabOrder(ui->M_Knoten, ui->M_Kanten);
  setTabOrder(ui->M_Kanten, ui->SG_Matrix);
  setTabOrder(ui->SG_Matrix, ui->PB_Zeichnung);
}

void TForm1::ListenMenue(QPlainTextEdit& Liste, const QPoint& Ort) {
  QMenu* Menue = Liste.createStandardContextMenu(Ort);
  Menue->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* A : Menue->actions()) {
    const bool Zurueck = A->objectName() == QLatin1String("edit-undo");
    if (!Zurueck && A->objectName() != QLatin1String("edit-redo")) continue;
    A->disconnect();
    A->setEnabled(Zurueck ? Chronik_.KannZurueck() || Getippt_ : Chronik_.KannVor() && !Getippt_);
    connect(A, &QAction::triggered, this, Zurueck ? &TForm1::Rueckgaengig : &TForm1::Wiederholen);
  }
  Menue->popup(Liste.mapToGlobal(Ort));
}

bool TForm1::eventFilter(QObject* Objekt, QEvent* Ereignis) {
  const bool Liste = Objekt == ui->M_Knoten || Objekt == ui->M_Kanten;
  if (!Liste || (Ereignis->type() != QEvent::KeyPress && Ereignis->type() != QEvent::ShortcutOverride))
    return QMainWindow::eventFilter(Objekt, Ereignis);
  auto& E = *static_cast<QKeyEvent*>(Ereignis);
  const bool Zurueck = IstRueckgaengig(E);
  const bool Vor = !Zurueck && IstWiederholen(E);
  if (!Zurueck && !Vor && !IstAltZeichen(E)) return false;
  if (Ereignis->type() == QEvent::ShortcutOverride) {
    E.accept();
    return true;
  }
  if (Zurueck) Rueckgaengig();
  if (Vor) Wiederholen();
  return true;
}

TListen TForm1::Listen() const { return {ListenText(*ui->M_Knoten), ListenText(*ui->M_Kanten)}; }

TGraph TForm1::GraphEinlesen() const { return ListenLesen(Listen()); }

void TForm1::GraphAnzeigen(const TGraph& Graph) {
  Uebernehmen({ListenText(KnotenZeilen(Graph)), ListenText(KantenZeilen(Graph))});
}

void TForm1::TippenFesthalten() {
  if (!Getippt_) return;
  Getippt_ = false;
  Chronik_.Festhalten(Listen());
}

void TForm1::ListenSetzen(const TListen& Neu, bool Festhalten) {
  TippenFesthalten();
  const TListen Alt = Listen();
  Setzt_ = true;
  for (auto [Liste, Vorher, Nachher] : {std::tuple{ui->M_Kanten, &Alt.Kanten, &Neu.Kanten},
                                        std::tuple{ui->M_Knoten, &Alt.Knoten, &Neu.Knoten}}) {
    if (*Vorher == *Nachher) continue;
    // The cursor lands behind what changed.
    qsizetype Hinten = 0;
    const qsizetype Kuerzer = std::min(Vorher->size(), Nachher->size());
    qsizetype Vorne = 0;
    while (Vorne < Kuerzer && (*Vorher)[Vorne] == (*Nachher)[Vorne]) ++Vorne;
    while (Hinten < Kuerzer - Vorne &&
           (*Vorher)[Vorher->size() - 1 - Hinten] == (*Nachher)[Nachher->size() - 1 - Hinten])
      ++Hinten;
    Liste->setPlainText(*Nachher);
    QTextCursor Cursor(Liste->document());
    Cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(Nachher->size() - Hinten, 0, Nachher->size())));
    Liste->setTextCursor(Cursor);
  }
  Setzt_ = false;
  if (Festhalten) Chronik_.Festhalten(Listen());
  ZeichnungAuffrischen();
}

void TForm1::Uebernehmen(const TListen& Neu) { ListenSetzen(Neu, true); }

void TForm1::Rueckgaengig() {
  TippenFesthalten();
  if (Chronik_.KannZurueck()) ListenSetzen(Chronik_.Zurueck(), false);
}

void TForm1::Wiederholen() {
  TippenFesthalten();
  if (Chronik_.KannVor()) ListenSetzen(Chronik_.Vor(), false);
}

void TForm1::GitterPruefen() noexcept {
  if (!Gitter_) return;
  bool Veraltet = true;
  try {
    Veraltet = MatrixZellen(GraphEinlesen()) != *Gitter_;
  } catch (const std::exception&) {
  }
  QTableWidget& Gitter = *ui->SG_Matrix;
  if (Gitter.property("Veraltet").toBool() == Veraltet) return;
  Gitter.setProperty("Veraltet", Veraltet);
  const QBrush Schrift = Veraltet ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
  for (int r = 0; r <= MaxKnoten; ++r)
    for (int c = 0; c <= MaxKnoten; ++c) {
      QTableWidgetItem& Zelle = *Gitter.item(r, c);
      Zelle.setForeground(Schrift);
      const QString Inhalt = r > 0 && c > 0 ? Zelle.text() : QString();
      Zelle.setToolTip(!Veraltet ? Inhalt : Inhalt.isEmpty() ? GitterVeraltet : Inhalt + u'\n' + GitterVeraltet);
    }
  Gitter.setToolTip(Veraltet ? GitterVeraltet : QString());
}

void TForm1::Rahmen(const std::function<void()>& Befehl) noexcept {
  QString Kasten;
  QString Grund;
  try {
    Befehl();
    return;
  } catch (const Fehler& F) {
    Kasten = QString::fromUtf8(Fehlertext(F, Anzeige::Meldung));
    // The box keeps the library's short text ("I/O error 28."); the
    // system's reason in words stands below the drawing.
    if (F.Art() == Fehlerart::System) Grund = QString::fromUtf8(Fehlertext(F, Anzeige::Hinweis));
  } catch (const std::exception& F) {
    Kasten = QString::fromUtf8(MitPunkt(F.what()));
  } catch (...) {
    Kasten = QStringLiteral("Unbekannter Fehler.");
  }
  // The marks of an earlier result do not outlive a failed command.
  ZeichnungAuffrischen();
  if (!Grund.isEmpty()) ui->PB_Zeichnung->Vermerke(Grund);
  Dialoge_.ShowError(*this, Kasten);
}

QAction& TForm1::Menueeintrag(const TBefehl& B) {
  const QString Name = Utf8AlsText(B.Eintrag);
  if (auto* Eigener = findChild<QAction*>(Name)) return *Eigener;
  const QString Titel = Utf8AlsText(B.Menue);
  QMenu* Menue = nullptr;
  for (QAction* Oben : menuBar()->actions())
    if (Oben->menu() != nullptr && Oben->menu()->title() == Titel) Menue = Oben->menu();
  if (Menue == nullptr) Menue = menuBar()->addMenu(Titel);
  QAction* Neu = Menue->addAction(Utf8AlsText(B.Titel));
  Neu->setObjectName(Name);
  return *Neu;
}

QAction& TForm1::NeuerEintrag(QMenu& Menue, const QString& Name, const QString& Titel,
                              const std::function<void()>& Klick) {
  QAction* Eintrag = Menue.addAction(Titel);
  Eintrag->setObjectName(Name);
  connect(Eintrag, &QAction::triggered, this, Klick);
  return *Eintrag;
}

void TForm1::AustauschUndDruckVerbinden() {
  QMenu& Austausch = *menuBar()->addMenu(QStringLiteral("Austausch"));
  Austausch.setObjectName(QStringLiteral("MI_Austausch"));
  Austausch.addAction(ui->MI_ZeichnungSpeichern);
  connect(ui->MI_ZeichnungSpeichern, &QAction::triggered, this, &TForm1::MI_ZeichnungSpeichernClick);
  Austausch.addSeparator();
  for (const TFormat& F : Formate())
    NeuerEintrag(Austausch, QStringLiteral("MI_Export_") + Utf8AlsText(F.Wort),
                 QStringLiteral("Exportieren als %1...").arg(Utf8AlsText(F.Name)), [this, &F] { MI_ExportierenClick(F); });
  Austausch.addSeparator();
  for (const TFormat& F : Formate())
    if (F.Lesen != nullptr)
      NeuerEintrag(Austausch, QStringLiteral("MI_Import_") + Utf8AlsText(F.Wort),
                   QStringLiteral("Importieren aus %1...").arg(Utf8AlsText(F.Name)), [this, &F] { MI_ImportierenClick(F); });

  QMenu& Druck = *menuBar()->addMenu(QStringLiteral("Drucken"));
  Druck.setObjectName(QStringLiteral("MI_Druck"));
  NeuerEintrag(Druck, QStringLiteral("MI_Drucken"), QStringLiteral("Drucken..."), [this] { MI_DruckenClick(); });
  NeuerEintrag(Druck, QStringLiteral("MI_Druckvorschau"), QStringLiteral("Druckvorschau..."),
               [this] { MI_DruckvorschauClick(); });
  NeuerEintrag(Druck, QStringLiteral("MI_Pdf"), QStringLiteral("Als PDF speichern..."), [this] { MI_PdfClick(); });
  Druck.addSeparator();
  NeuerEintrag(Druck, QStringLiteral("MI_Arbeitsblatt"), QStringLiteral("Arbeitsblatt..."),
               [this] { MI_ArbeitsblattClick(); });
}

void TForm1::BefehlClick(const TBefehl& B) {
  TippenFesthalten();
  Rahmen([this, &B] {
    const TGraph Graph = GraphEinlesen();
    const Ergebnis E = B.Ausfuehren(Graph);
    Nachlauf_.stop();
    ui->PB_Zeichnung->Markiere(Graph, E);
    LetzterTitel_ = Utf8AlsText(B.Titel);
    LetzterText_ = B.Zeigt == Ziel::Gitter ? QString() : Utf8AlsText(E.Text);
    if (B.Zeigt == Ziel::Gitter)
      MatrixZeigen(*E.Zellen);
    else
      Dialoge_.ShowMessage(*this, Utf8AlsText(E.Text));
    if (B.Schritte != nullptr) SchritteAnbieten(B, Graph);
  });
  GitterPruefen();
}

void TForm1::SchritteEinrichten() {
  QMenu* Menue = menuBar()->addMenu(QStringLiteral("Schritte"));
  Menue->setObjectName(QStringLiteral("MI_Schritte"));
  SchrittFuerSchritt_ = Menue->addAction(QStringLiteral("Schritt für Schritt"));
  SchrittFuerSchritt_->setObjectName(QStringLiteral("MI_SchrittFuerSchritt"));
  SchrittFuerSchritt_->setCheckable(true);
  connect(SchrittFuerSchritt_, &QAction::toggled, this, &TForm1::SpielerZeigen);
  SchritteAnsehen_ = Menue->addAction(QStringLiteral("Schritte ansehen"));
  SchritteAnsehen_->setObjectName(QStringLiteral("MI_SchritteAnsehen"));
  SchritteAnsehen_->setEnabled(false);
  connect(SchritteAnsehen_, &QAction::triggered, this, [this] {
    if (Angebot_ == nullptr) return;
    SpielerZeigen(true);
    Rahmen([this] { Spieler().Lade(*Angebot_, AngebotGraph_); });
  });
  // A run belongs to the graph it ran on; editing the lists stops playing.
  for (const QPlainTextEdit* Liste : {ui->M_Knoten, ui->M_Kanten})
    connect(Liste, &QPlainTextEdit::textChanged, this, [this] {
      if (Leiste_ != nullptr) Leiste_->Spieler().ListenGeaendert();
    });
}

void TForm1::SchritteAnbieten(const TBefehl& B, const TGraph& Graph) {
  Angebot_ = &B;
  AngebotGraph_ = Graph;
  SchritteAnsehen_->setText(QStringLiteral("Schritte ansehen: ") +
                            Utf8AlsText(B.Titel));
  SchritteAnsehen_->setEnabled(true);
}

TSpieler& TForm1::Spieler() {
  if (Leiste_ == nullptr) {
    Leiste_ = new TSpielerleiste(*ui->PB_Zeichnung, *this);
    connect(Leiste_, &TSpielerleiste::Sichtbar, SchrittFuerSchritt_, [this](bool An) {
      const QSignalBlocker Still(SchrittFuerSchritt_);
      SchrittFuerSchritt_->setChecked(An);
    });
    connect(&Leiste_->Spieler(), &TSpieler::StartGewuenscht, this,
            [this](const TBefehl* B) { Rahmen([this, B] { Spieler().Lade(*B, GraphEinlesen()); }); });
  }
  return Leiste_->Spieler();
}

void TForm1::SpielerZeigen(bool An) {
  if (!An) {
    if (Leiste_ != nullptr) Leiste_->hide();
    return;
  }
  TSpieler& S = Spieler();
  if (S.Protokoll() == nullptr && Angebot_ != nullptr) S.Waehle(*Angebot_);
  Leiste_->show();
  Leiste_->raise();
  S.setFocus(Qt::OtherFocusReason);
}

/// The drawing of the lists as they stand now, or, while they cannot be
/// read, of the last graph they held, with the reason below it.
void TForm1::ZeichnungAuffrischen() noexcept {
  Nachlauf_.stop();
  LetzterTitel_.clear();
  LetzterText_.clear();
  TippenFesthalten();
  GitterPruefen();
  try {
    ui->PB_Zeichnung->Zeige(GraphEinlesen());
  } catch (const Fehler& F) {
    ui->PB_Zeichnung->ZeigeFehler(QString::fromUtf8(Fehlertext(F, Anzeige::Hinweis)));
  } catch (const std::exception& F) {
    ui->PB_Zeichnung->ZeigeFehler(QString::fromUtf8(F.what()));
  }
}

/// A cancelled dialog keeps the folder, file and filter it had before; a
/// confirmed one proposes the chosen file at its next opening.
std::optional<QString> TForm1::DateiWaehlen(TDateiDialog& Wahl) {
  QFileDialog& Dialog = *Wahl;
  const QString Ordner = Dialog.directory().absolutePath();
  const QString Filter = Dialog.selectedNameFilter();
  const QString Vorher = Dialog.selectedFiles().value(0);
  if (!Dialoge_.Execute(Dialog)) {
    Dialog.setDirectory(Ordner);
    Dialog.selectNameFilter(Filter);
    if (!Vorher.isEmpty() && !QFileInfo(Vorher).isDir()) Dialog.selectFile(Vorher);
    return std::nullopt;
  }
  const QString Datei = Wahl.Gewaehlt();
  Dialog.selectFile(Datei);
  return Datei;
}

void TForm1::MatrixZeigen(const TMatrixZellen& Zellen) {
  Gitter_ = Zellen;
  ui->SG_Matrix->setProperty("Veraltet", true);
  for (int c = 0; c <= MaxKnoten; ++c)
    for (int r = 0; r <= MaxKnoten; ++r) {
      if (c == 0 && r == 0) continue;
      QTableWidgetItem& Zelle = *ui->SG_Matrix->item(r, c);
      const QString Text = Utf8AlsText(Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
      Zelle.setText(Text);
      if (c > 0 && r > 0) Zelle.setToolTip(Text);
    }
  GitterPruefen();
}

void TForm1::MI_OeffnenClick() {
  Rahmen([this] {
    const std::optional<QString> Datei = DateiWaehlen(OD);
    if (Datei) GraphLaden(*Datei);
  });
}

void TForm1::DateiOeffnen(const QString& Datei) {
  Rahmen([this, &Datei] {
    OD->selectFile(Datei);
    GraphLaden(Datei);
  });
}

void TForm1::GraphLaden(const QString& Datei) {
  TGraph Graph;
  Graph.Laden(Dateiname(Datei));
  // Another graph starts on the circle.
  ui->PB_Zeichnung->KreisAnordnen();
  GraphAnzeigen(Graph);
}

void TForm1::MI_SpeichernClick() {
  Rahmen([this] {
    const std::optional<QString> Datei = DateiWaehlen(SD);
    if (!Datei) return;
    GraphEinlesen().Speichern(Dateiname(*Datei));
  });
}

/// Saves what the drawing shows, marks included. A failed write keeps the
/// drawing's marks: it says nothing about the graph.
void TForm1::MI_ZeichnungSpeichernClick() {
  Rahmen([this] {
    if (Nachlauf_.isActive()) ZeichnungAuffrischen();
    const std::optional<QString> Datei = DateiWaehlen(ZD);
    if (!Datei) return;
    const QString Grund = ui->PB_Zeichnung->Speichern(*Datei, ZD->selectedNameFilter());
    if (!Grund.isEmpty()) Dialoge_.ShowError(*this, Grund);
  });
}


TDateiDialog& TForm1::FormatDialog(const TFormat& F, QFileDialog::AcceptMode Modus) {
  std::unique_ptr<TDateiDialog>& Dialog = FormatDialoge_[{F.Wort, static_cast<int>(Modus)}];
  if (!Dialog)
    Dialog = std::make_unique<TDateiDialog>(*this, Modus,
                                            QStringList{Utf8AlsText(F.Filter), QStringLiteral("(Alle Dateien) (*)")},
                                            Utf8AlsText(F.Endung));
  return *Dialog;
}

void TForm1::MI_ExportierenClick(const TFormat& F) {
  Rahmen([this, &F] {
    const std::optional<QString> Datei = DateiWaehlen(FormatDialog(F, QFileDialog::AcceptSave));
    if (!Datei) return;
    const TGraph Graph = GraphEinlesen();
    // The places the drawing shows, when it shows this graph.
    TOrte Orte = KreisOrte(Graph);
    const TBild& Bild = ui->PB_Zeichnung->Bild();
    if (!ui->PB_Zeichnung->IstVeraltet() && Bild.Knoten.size() == static_cast<qsizetype>(Orte.size()))
      for (std::size_t i = 0; i < Orte.size(); ++i)
        Orte[i] = {Bild.Knoten[static_cast<qsizetype>(i)].Ort.x(), Bild.Knoten[static_cast<qsizetype>(i)].Ort.y()};
    Exportieren(F, Graph, Orte, Dateiname(*Datei));
  });
}

void TForm1::MI_ImportierenClick(const TFormat& F) {
  Rahmen([this, &F] {
    const std::optional<QString> Datei = DateiWaehlen(FormatDialog(F, QFileDialog::AcceptOpen));
    if (Datei) GraphAnzeigen(Importieren(F, Dateiname(*Datei)));
  });
}

TSeite TForm1::Fensterseite() {
  // The drawing first follows what was typed last.
  if (Nachlauf_.isActive()) ZeichnungAuffrischen();
  TSeite Seite;
  Seite.Titel = QStringLiteral("Graphen");
  Seite.Graph = GraphEinlesen();
  Seite.Vorbild = ui->PB_Zeichnung;
  Seite.WieAufDemSchirm = true;
  if (!LetzterText_.isEmpty()) {
    Seite.TextTitel = LetzterTitel_ + QStringLiteral(":");
    Seite.Text = LetzterText_;
  }
  return Seite;
}

QPrinter& TForm1::Drucker() {
  if (!Drucker_) Drucker_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  return *Drucker_;
}

void TForm1::MI_DruckenClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    QPrintDialog Dialog(&Drucker(), this);
    if (!Dialoge_.Execute(Dialog)) return;
    if (!SeitenMalen(Drucker(), {Seite}, ui->PB_Zeichnung->font()))
      Dialoge_.ShowError(*this, QStringLiteral("Der Drucker lässt sich nicht ansprechen."));
  });
}

void TForm1::MI_DruckvorschauClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    QPrintPreviewDialog Vorschau(&Drucker(), this);
    connect(&Vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this, &Seite](QPrinter* Drucker) { (void)SeitenMalen(*Drucker, {Seite}, ui->PB_Zeichnung->font()); });
    Dialoge_.Execute(Vorschau);
  });
}

void TForm1::MI_PdfClick() {
  Rahmen([this] {
    const TSeite Seite = Fensterseite();
    const std::optional<QString> Datei = DateiWaehlen(PD);
    if (!Datei) return;
    const QString Grund = PdfSchreiben(*Datei, {Seite}, ui->PB_Zeichnung->font());
    if (!Grund.isEmpty()) Dialoge_.ShowError(*this, Grund);
  });
}

void TForm1::MI_ArbeitsblattClick() {
  Rahmen([this] {
    const TGraph Graph = GraphEinlesen();
    std::vector<const TBefehl*> Mit;
    QStringList Titel;
    for (const TBefehl& B : Befehle())
      if (!B.Aufgabe.empty()) {
        Mit.push_back(&B);
        Titel << Utf8AlsText(B.Titel);
      }
    const std::optional<int> Wahl =
        Dialoge_.Auswahl(*this, QStringLiteral("Arbeitsblatt zu welchem Verfahren?"), Titel);
    if (!Wahl || *Wahl < 0 || *Wahl >= static_cast<int>(Mit.size())) return;
    const std::optional<QString> Datei = DateiWaehlen(AD);
    if (!Datei) return;
    const QString Grund =
        PdfSchreiben(*Datei, Arbeitsblatt(*Mit[static_cast<std::size_t>(*Wahl)], Graph, ui->PB_Zeichnung),
                     ui->PB_Zeichnung->font());
    if (!Grund.isEmpty()) Dialoge_.ShowError(*this, Grund);
  });
}

}  // namespace graphen
