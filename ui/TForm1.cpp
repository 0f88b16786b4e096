#include "ui/TForm1.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QtMath>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "graph/fehler.h"
#include "graph/listen.h"
#include "ui/bild.h"
#include "ui/einpassung.h"
#include "ui/spieler.h"
#include "ui/spielerleiste.h"
#include "ui/zeichen.h"
#include "ui/zeichnung.h"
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

/// The lines of a list as bytes. A line is a line of the text, however many
/// display lines it wraps onto. The document's raw text keeps every
/// character as typed (a no-break space stays one); its paragraph ends and
/// the line separator of Shift+Enter end the lines.
std::vector<std::string> ListenZeilen(const QPlainTextEdit& Liste, Quelle Q) {
  QString Text = Liste.document()->toRawText();
  Text.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
  const QStringList Zeilen = Text.split(QChar::ParagraphSeparator);
  std::vector<std::string> Bytes;
  Bytes.reserve(static_cast<std::size_t>(Zeilen.size()));
  for (qsizetype i = 0; i < Zeilen.size(); ++i) Bytes.push_back(ZeileAlsBytes(Zeilen[i], Q, static_cast<int>(i) + 1));
  return Bytes;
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

/// A path as the file functions of the graph take it: the bytes the
/// operating system knows the file by.
[[nodiscard]] std::string Dateiname(const QString& Pfad) { return QFile::encodeName(Pfad).toStdString(); }

}  // namespace

TForm1::TForm1(IDialoge& Dialoge, QWidget* Parent)
    : QMainWindow(Parent), ui(std::make_unique<Ui::TForm1>()), Dialoge_(Dialoge),
      OD(*this, QFileDialog::AcceptOpen, GraphdateiFilter, QStringLiteral("txt")),
      SD(*this, QFileDialog::AcceptSave, GraphdateiFilter, QStringLiteral("txt")),
      ZD(*this, QFileDialog::AcceptSave, ZeichnungsFilter, QStringLiteral("png")),
      Nachlauf_(this) {
  ui->setupUi(this);
  setWindowTitle(QString::fromUtf8(Anwendungstitel));
  SchriftWaehlen();
  GitterEinrichten();
  Einpassen();
  Verbinden();
  SchritteEinrichten();
  move(Ort);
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
  connect(ui->MI_ZeichnungSpeichern, &QAction::triggered, this, &TForm1::MI_ZeichnungSpeichernClick);
  connect(ui->MI_Beenden, &QAction::triggered, this, &QWidget::close);
  for (const TBefehl& B : Befehle()) {
    if (B.Menue.empty()) continue;
    QAction& Eintrag = Menueeintrag(B);
    Eintrag.setProperty("Handler", QString::fromUtf8(B.Handler.data(), static_cast<qsizetype>(B.Handler.size())));
    connect(&Eintrag, &QAction::triggered, this, [this, &B] { BefehlClick(B); });
  }

  Nachlauf_.setObjectName(QStringLiteral("Nachlauf"));
  Nachlauf_.setSingleShot(true);
  Nachlauf_.setInterval(Nachlaufzeit);
  for (const QPlainTextEdit* Liste : {ui->M_Knoten, ui->M_Kanten})
    connect(Liste, &QPlainTextEdit::textChanged, &Nachlauf_, qOverload<>(&QTimer::start));
  connect(&Nachlauf_, &QTimer::timeout, this, &TForm1::ZeichnungAuffrischen);
}

TGraph TForm1::GraphEinlesen() const {
  return GraphAusZeilen(ListenZeilen(*ui->M_Knoten, Quelle::Knotenliste),
                        ListenZeilen(*ui->M_Kanten, Quelle::Kantenliste));
}

void TForm1::GraphAnzeigen(const TGraph& Graph) {
  const QString Knoten = ListenText(KnotenZeilen(Graph));
  const QString Kanten = ListenText(KantenZeilen(Graph));
  ui->M_Kanten->setPlainText(Kanten);
  ui->M_Knoten->setPlainText(Knoten);
}

void TForm1::Rahmen(const std::function<void()>& Befehl) noexcept {
  try {
    Befehl();
    return;
  } catch (const Fehler& F) {
    Dialoge_.ShowError(*this, QString::fromUtf8(Fehlertext(F, Anzeige::Meldung)));
  } catch (const std::exception& F) {
    Dialoge_.ShowError(*this, QString::fromUtf8(MitPunkt(F.what())));
  } catch (...) {
    Dialoge_.ShowError(*this, QStringLiteral("Unbekannter Fehler."));
  }
  // The marks of an earlier result do not outlive a failed command.
  ZeichnungAuffrischen();
}

QAction& TForm1::Menueeintrag(const TBefehl& B) {
  const QString Name = QString::fromUtf8(B.Eintrag.data(), static_cast<qsizetype>(B.Eintrag.size()));
  if (auto* Eigener = findChild<QAction*>(Name)) return *Eigener;
  const QString Titel = QString::fromUtf8(B.Menue.data(), static_cast<qsizetype>(B.Menue.size()));
  QMenu* Menue = nullptr;
  for (QAction* Oben : menuBar()->actions())
    if (Oben->menu() != nullptr && Oben->menu()->title() == Titel) Menue = Oben->menu();
  if (Menue == nullptr) Menue = menuBar()->addMenu(Titel);
  QAction* Neu = Menue->addAction(QString::fromUtf8(B.Titel.data(), static_cast<qsizetype>(B.Titel.size())));
  Neu->setObjectName(Name);
  return *Neu;
}

void TForm1::BefehlClick(const TBefehl& B) {
  Rahmen([this, &B] {
    const TGraph Graph = GraphEinlesen();
    const Ergebnis E = B.Ausfuehren(Graph);
    Nachlauf_.stop();
    ui->PB_Zeichnung->Markiere(Graph, E);
    if (B.Zeigt == Ziel::Gitter)
      MatrixZeigen(*E.Zellen);
    else
      Dialoge_.ShowMessage(*this, BytesAlsText(E.Text));
    if (B.Schritte != nullptr) SchritteAnbieten(B, Graph);
  });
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
                            QString::fromUtf8(B.Titel.data(), static_cast<qsizetype>(B.Titel.size())));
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
std::optional<QString> TForm1::DateiWaehlen(QFileDialog& Dialog) {
  const QString Ordner = Dialog.directory().absolutePath();
  const QString Filter = Dialog.selectedNameFilter();
  const QString Vorher = Dialog.selectedFiles().value(0);
  if (!Dialoge_.Execute(Dialog)) {
    Dialog.setDirectory(Ordner);
    Dialog.selectNameFilter(Filter);
    if (!Vorher.isEmpty() && !QFileInfo(Vorher).isDir()) Dialog.selectFile(Vorher);
    return std::nullopt;
  }
  const QString Datei = Dialog.selectedFiles().value(0);
  Dialog.selectFile(Datei);
  return Datei;
}

void TForm1::MatrixZeigen(const TMatrixZellen& Zellen) {
  for (int c = 0; c <= MaxKnoten; ++c)
    for (int r = 0; r <= MaxKnoten; ++r) {
      if (c == 0 && r == 0) continue;
      QTableWidgetItem& Zelle = *ui->SG_Matrix->item(r, c);
      const QString Text = BytesAlsText(Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
      Zelle.setText(Text);
      if (c > 0 && r > 0) Zelle.setToolTip(Text);
    }
}

void TForm1::MI_OeffnenClick() {
  Rahmen([this] {
    const std::optional<QString> Datei = DateiWaehlen(*OD);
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
  GraphAnzeigen(Graph);
}

void TForm1::MI_SpeichernClick() {
  Rahmen([this] {
    const std::optional<QString> Datei = DateiWaehlen(*SD);
    if (!Datei) return;
    GraphEinlesen().Speichern(Dateiname(*Datei));
  });
}

/// Saves what the drawing shows, marks included. A failed write keeps the
/// drawing's marks: it says nothing about the graph.
void TForm1::MI_ZeichnungSpeichernClick() {
  Rahmen([this] {
    if (Nachlauf_.isActive()) ZeichnungAuffrischen();
    const std::optional<QString> Datei = DateiWaehlen(*ZD);
    if (!Datei) return;
    const QString Grund = ui->PB_Zeichnung->Speichern(*Datei, ZD->selectedNameFilter());
    if (!Grund.isEmpty()) Dialoge_.ShowError(*this, Grund);
  });
}


}  // namespace graphen
