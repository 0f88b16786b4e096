// The window itself: its controls laid out, the lists showing the
// document, the window following the document's signals, and what every
// menu's handlers share: the one place where a command's error is shown,
// the file dialogs and the making of menu entries.
#include "ui/fenster/TForm1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QShowEvent>
#include <QTextCursor>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <exception>
#include <utility>

#include "graph/fehler.h"
#include "ui/fenster/einpassung.h"
#include "ui/fokusrahmen.h"
#include "ui/spieler/spielerleiste.h"
#include "ui/ueben/uebungsleiste.h"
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

const QStringList GraphdateiFilter{QStringLiteral("Textdateien (*.txt)"), QStringLiteral("(Alle Dateien) (*)")};
const QStringList ZeichnungsFilter{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)")};
const QStringList PdfFilter{QStringLiteral("PDF-Dokument (*.pdf)")};

/// Alt with a key that types: a menu's accelerator elsewhere, nothing in a
/// list. (AltGr comes as Ctrl+Alt on Windows and types as it should.)
[[nodiscard]] bool IstAltZeichen(const QKeyEvent& E) {
  return (E.modifiers() & Qt::AltModifier) && !Strg(E) && !E.text().isEmpty() && E.text().front().isPrint();
}

}  // namespace

TForm1::TForm1(IDialoge& Dialoge, QWidget* Parent)
    : QMainWindow(Parent),
      ui(std::make_unique<Ui::TForm1>()),
      Dialoge_(Dialoge),
      OD(*this, QFileDialog::AcceptOpen, GraphdateiFilter, QStringLiteral("txt")),
      SD(*this, QFileDialog::AcceptSave, GraphdateiFilter, QStringLiteral("txt")),
      ZD(*this, QFileDialog::AcceptSave, ZeichnungsFilter, QStringLiteral("png")),
      PD(*this, QFileDialog::AcceptSave, PdfFilter, QStringLiteral("pdf")),
      AD(*this, QFileDialog::AcceptSave, PdfFilter, QStringLiteral("pdf")),
      MD(*this, QFileDialog::AcceptSave,
         {QStringLiteral("Moodle-XML (*.xml)"), QStringLiteral("(Alle Dateien) (*)")}, QStringLiteral("xml")),
      Nachlauf_(this) {
  ui->setupUi(this);
  setWindowTitle(Utf8AlsText(Anwendungstitel));
  // The form fills the lists with the example graph; from here on the
  // document holds their text, and the lists show it.
  Dokument_.Beginnen({ui->M_Knoten->toPlainText(), ui->M_Kanten->toPlainText()});
  ui->M_Knoten->setDocument(&Dokument_.Knotenliste());
  ui->M_Kanten->setDocument(&Dokument_.Kantenliste());
  SchriftWaehlen();
  GitterEinrichten();
  Einpassen();
  ListenEinrichten();
  DateiMenue();
  BefehlsMenues();
  AustauschMenue();
  DruckMenue();
  DokumentVerbinden();
  SchritteMenue();
  UebenMenue();
  BearbeitenMenue();
  Mindestgroesse();
  move(Ort);
  Bearbeiter_ = new TBearbeiter(*ui->PB_Zeichnung, Dokument_);
  // After the editor's: the drawing's undo keys come here first.
  ui->PB_Zeichnung->installEventFilter(this);
  ZeichnungAuffrischen();
}

// The player's dock goes first, while the window is whole: hidden by the
// window's own end, it would report to a window half gone. The lists give
// back the document's text before the document goes. The graph kept is
// written while everything still stands.
TForm1::~TForm1() {
  if (Ablage_) Ablage_->Sichern();
  delete Leiste_;
  delete Uebungsleiste_;
  Dokument_.disconnect(this);
  ui->M_Knoten->setDocument(nullptr);
  ui->M_Kanten->setDocument(nullptr);
}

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

  // The least size is the layout's: the controls here, the menu bar (see
  // Mindestgroesse) and the player's panel while it is docked.
  const QSize Mitte(Links + ui->PB_Zeichnung->minimumSizeHint().width() + Rand, Entwurf.bottom() + 1 + Rand);
  ui->centralwidget->setMinimumSize(Mitte);
  resize(Aussenmass);
  layout()->activate();
  Noetig_ = size() - ui->centralwidget->size() + Mitte;
  resize(Aussenmass.expandedTo(Noetig_));
}

/// Every menu's title stands in the bar, none behind its "»": the window
/// is no narrower than all of them. (The layout of a main window takes only
/// the menu bar's height into account.)
void TForm1::Mindestgroesse() {
  QMenuBar& Leiste = *menuBar();
  Leiste.ensurePolished();
  QWidget& Mitte = *ui->centralwidget;
  Mitte.setMinimumWidth(std::max(Mitte.minimumWidth(), Leiste.sizeHint().width()));
  layout()->activate();
  Noetig_ = Noetig_.expandedTo(minimumSize());
  resize(size().expandedTo(Noetig_));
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

/// Each list is named by its heading, whose buddy it is; the document's
/// history of the two lists replaces each list's own undo, in the keys and
/// in the context menu. The grid leaves Tab to the focus chain: the lists,
/// the grid, the drawing.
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
    A->setEnabled(Zurueck ? Dokument_.KannZurueck() : Dokument_.KannVor());
    connect(A, &QAction::triggered, this, Zurueck ? &TForm1::Rueckgaengig : &TForm1::Wiederholen);
  }
  Menue->popup(Liste.mapToGlobal(Ort));
}

// The keys are the list's or the drawing's own, so that the menu's
// shortcut does not take them as well: one step per key press.
bool TForm1::eventFilter(QObject* Objekt, QEvent* Ereignis) {
  const bool Liste = Objekt == ui->M_Knoten || Objekt == ui->M_Kanten;
  const bool Taste = Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::ShortcutOverride;
  if ((!Liste && Objekt != ui->PB_Zeichnung) || !Taste) return QMainWindow::eventFilter(Objekt, Ereignis);
  auto& E = *static_cast<QKeyEvent*>(Ereignis);
  const bool Zurueck = IstRueckgaengig(E);
  const bool Vor = !Zurueck && IstWiederholen(E);
  if (!Zurueck && !Vor && !(Liste && IstAltZeichen(E))) return false;
  if (Ereignis->type() == QEvent::ShortcutOverride) {
    E.accept();
    return true;
  }
  if (Zurueck) Rueckgaengig();
  if (Vor) Wiederholen();
  return true;
}

void TForm1::closeEvent(QCloseEvent* Ereignis) {
  if (Ablage_) Ablage_->Sichern();
  QMainWindow::closeEvent(Ereignis);
}

void TForm1::SchreibenUeber(const SchreibAufrufe& Aufrufe) {
  Aufrufe_ = &Aufrufe;
  if (Ablage_) Ablage_->SchreibenUeber(Aufrufe);
}

/// Typing restarts the pause after which the drawing follows; a graph the
/// document writes is drawn at once; the drawing shows the document's
/// places.
void TForm1::DokumentVerbinden() {
  Nachlauf_.setObjectName(QStringLiteral("Nachlauf"));
  Nachlauf_.setSingleShot(true);
  Nachlauf_.setInterval(Nachlaufzeit);
  connect(&Dokument_, &TDokument::TextGeaendert, &Nachlauf_, qOverload<>(&QTimer::start));
  connect(&Nachlauf_, &QTimer::timeout, this, &TForm1::ZeichnungAuffrischen);
  connect(&Dokument_, &TDokument::Geschrieben, this, &TForm1::Geschrieben);
  connect(&Dokument_, &TDokument::OrteGeaendert, ui->PB_Zeichnung,
          [this] { ui->PB_Zeichnung->OrteZeigen(Dokument_.Orte()); });
}

void TForm1::Geschrieben(int KnotenCursor, int KantenCursor) {
  for (auto [Liste, Position] : {std::pair{ui->M_Kanten, KantenCursor}, std::pair{ui->M_Knoten, KnotenCursor}}) {
    if (Position < 0) continue;
    // As when a list's whole text is set: from the top, then behind what
    // changed, so that the list shows that line.
    Liste->moveCursor(QTextCursor::Start);
    QTextCursor Cursor(Liste->document());
    Cursor.setPosition(Position);
    Liste->setTextCursor(Cursor);
  }
  ZeichnungAuffrischen();
}

void TForm1::ZeichnungAuffrischen() noexcept {
  Nachlauf_.stop();
  LetzterTitel_.clear();
  LetzterText_.clear();
  Dokument_.Festhalten();
  GitterPruefen();
  try {
    ui->PB_Zeichnung->Zeige(GraphEinlesen());
  } catch (const std::exception& F) {
    ui->PB_Zeichnung->ZeigeFehler(FehlerAlsText(F, Anzeige::Hinweis));
  }
}

TGraph TForm1::GraphEinlesen() const { return Dokument_.Graph(); }

void TForm1::GraphAnzeigen(const TGraph& Graph) { Dokument_.GraphSetzen(Graph); }

QAction& TForm1::NeuerEintrag(QMenu& Menue, const QString& Name, const QString& Titel,
                              const std::function<void()>& Klick) {
  QAction* Eintrag = Menue.addAction(Titel);
  Eintrag->setObjectName(Name);
  if (Klick) connect(Eintrag, &QAction::triggered, this, Klick);
  return *Eintrag;
}

void TForm1::Rahmen(const std::function<void()>& Befehl) noexcept {
  // The line under the drawing tells of the last action, not of an older one.
  ui->PB_Zeichnung->Vermerke(QString());
  QString Kasten;
  QString Wo;
  try {
    Befehl();
    return;
  } catch (const std::exception& F) {
    // The box keeps the library's text ("'zwei' is not a valid integer
    // value."); below the drawing it says in German what and where.
    Kasten = FehlerAlsText(F, Anzeige::Meldung);
    if (dynamic_cast<const Fehler*>(&F) != nullptr) Wo = FehlerAlsText(F, Anzeige::Hinweis);
  } catch (...) {
    Kasten = QStringLiteral("Unbekannter Fehler.");
  }
  // The marks of an earlier result do not outlive a failed command; lists
  // that cannot be read say so below the drawing once.
  ZeichnungAuffrischen();
  if (!Wo.isEmpty() && !ui->PB_Zeichnung->Hinweise().contains(Wo)) ui->PB_Zeichnung->Vermerke(Wo);
  Dialoge_.ShowError(*this, Kasten);
}

void TForm1::Ablegen(const QString& Was, const QString& Datei,
                     const std::function<void(const std::string&, const SchreibAufrufe&)>& Schreiben) {
  try {
    Schreiben(PfadAlsBytes(Datei), *Aufrufe_);
  } catch (const Fehler& F) {
    // What the format refused stays the command's error; here the system refused.
    if (F.Art() != Fehlerart::System) throw;
    QString Satz =
        QStringLiteral("%1 l\u00E4sst sich nicht als \u00BB%2\u00AB speichern: %3")
            .arg(Was, QDir::toNativeSeparators(Datei), Utf8AlsText(F.Grund().empty() ? F.Meldung() : F.Grund()));
    if (!Satz.endsWith(u'.')) Satz += u'.';
    ui->PB_Zeichnung->Vermerke(Satz);
    Dialoge_.ShowError(*this, Satz);
  }
}

void TForm1::Ablegen(const QString& Was, const QString& Datei, const QByteArray& Bytes) {
  if (Bytes.isEmpty()) {
    Dialoge_.ShowError(*this, QStringLiteral("%1 l\u00E4sst sich nicht erzeugen.").arg(Was));
    return;
  }
  Ablegen(Was, Datei, [&Bytes](const std::string& Pfad, const SchreibAufrufe& Aufrufe) {
    DateiErsetzen(Pfad, std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())), Aufrufe);
  });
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

}  // namespace graphen
