#include "ui/TForm1.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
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
/// Least room between two columns of controls when a larger font widens one.
constexpr int Abstand = 1;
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
  for (qsizetype i = 0; i < Zeilen.size(); ++i)
    Bytes.push_back(ZeileAlsBytes(Zeilen[i], Q, static_cast<std::int64_t>(i) + 1));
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
  move(Ort);
  ZeichnungAuffrischen();
}

TForm1::~TForm1() = default;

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

/// The form places its controls for an 11-pixel font. The headings take the
/// size of their text; where a larger font makes them taller or wider than
/// the form allows, the lists move down below them and the columns to the
/// right move along, and the window grows until it holds every control.
void TForm1::Einpassen() {
  ui->Label1->adjustSize();
  ui->Label2->adjustSize();

  const int UnterUeberschriften = std::max(ui->Label1->geometry().bottom(), ui->Label2->geometry().bottom()) + 2;
  for (QPlainTextEdit* Liste : {ui->M_Knoten, ui->M_Kanten}) {
    Liste->move(Liste->x(), std::max(Liste->y(), UnterUeberschriften));
    // Tall enough for a full node list.
    const int Rahmen = 2 * (Liste->frameWidth() + qCeil(Liste->document()->documentMargin()));
    Liste->resize(Liste->width(),
                  std::max(Liste->height(), MaxKnoten * qCeil(QFontMetricsF(Liste->font()).lineSpacing()) + Rahmen));
  }

  const auto RechterRand = [](const QWidget* Oben, const QWidget* Unten) {
    return std::max(Oben->geometry().right(), Unten->geometry().right()) + 1 + Abstand;
  };
  const int Verschiebung = std::max(0, RechterRand(ui->Label1, ui->M_Knoten) - ui->Label2->x());
  for (QWidget* W : {static_cast<QWidget*>(ui->Label2), static_cast<QWidget*>(ui->M_Kanten)})
    W->move(W->x() + Verschiebung, W->y());
  QTableWidget& Gitter = *ui->SG_Matrix;
  Gitter.move(std::max(Gitter.x(), RechterRand(ui->Label2, ui->M_Kanten)), Gitter.y());

  const int Rahmen = 2 * Gitter.frameWidth();
  Gitter.resize(Gitter.size().expandedTo(
      QSize(Gitter.horizontalHeader()->length() + Rahmen, Gitter.verticalHeader()->length() + Rahmen)));

  // The drawing fills the room right of the grid and grows with the window.
  QRect Belegt;
  const std::initializer_list<const QWidget*> Entwurf{ui->Label1, ui->Label2, ui->M_Knoten, ui->M_Kanten, &Gitter};
  for (const QWidget* W : Entwurf) Belegt |= W->geometry();
  const int Links = Belegt.right() + 1 + ZeichnungsAbstand;
  auto* Platz = new QHBoxLayout(ui->centralwidget);
  Platz->setContentsMargins(Links, Gitter.y(), Rand, Rand);
  Platz->addWidget(ui->PB_Zeichnung);

  resize(Aussenmass);
  layout()->activate();
  Noetig_ = size() - ui->centralwidget->size() +
            QSize(Links + ui->PB_Zeichnung->minimumSizeHint().width() + Rand, Belegt.bottom() + 1 + Rand);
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
  const std::pair<QAction*, void (TForm1::*)()> Eintraege[] = {
      {ui->MI_Oeffnen, &TForm1::MI_OeffnenClick},
      {ui->MI_Speichern, &TForm1::MI_SpeichernClick},
      {ui->MI_ZeichnungSpeichern, &TForm1::MI_ZeichnungSpeichernClick},
      {ui->MI_ExistenzEulerkreis, &TForm1::MI_ExistenzEulerkreisClick},
      {ui->MI_FindeEulerkreis, &TForm1::MI_FindeEulerkreisClick},
      {ui->MI_Adjazenzmatrix, &TForm1::MI_AdjazenzmatrixClick},
      {ui->MI_Adjanzenzliste, &TForm1::MI_AdjanzenzlisteClick},
      {ui->MI_Tiefensuche, &TForm1::MI_TiefensucheClick},
      {ui->MI_Tiefensuche_mit_Stack, &TForm1::MI_Tiefensuche_mit_StackClick},
      {ui->MI_Breitensuche_mit_Queue, &TForm1::MI_Breitensuche_mit_QueueClick},
      {ui->MI_Hamilton, &TForm1::MI_HamiltonClick},
      {ui->MI_TSP, &TForm1::MI_TSPClick},
  };
  for (const auto& [Eintrag, Klick] : Eintraege) connect(Eintrag, &QAction::triggered, this, Klick);
  connect(ui->MI_Beenden, &QAction::triggered, this, &QWidget::close);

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

void TForm1::Melden(Befehl B) {
  Rahmen([this, B] {
    const TGraph Graph = GraphEinlesen();
    const Ergebnis E = Ausfuehren(B, Graph);
    Nachlauf_.stop();
    ui->PB_Zeichnung->Markiere(Graph, B, E);
    Dialoge_.ShowMessage(*this, BytesAlsText(E.Text));
  });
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

void TForm1::MI_ExistenzEulerkreisClick() { Melden(Befehl::Existenz); }
void TForm1::MI_FindeEulerkreisClick() { Melden(Befehl::Eulerkreis); }
void TForm1::MI_AdjazenzmatrixClick() {
  Rahmen([this] {
    const TGraph Graph = GraphEinlesen();
    MatrixZeigen(MatrixZellen(Graph));
    Nachlauf_.stop();
    ui->PB_Zeichnung->Zeige(Graph);
  });
}
void TForm1::MI_AdjanzenzlisteClick() { Melden(Befehl::Adjazenzliste); }
void TForm1::MI_TiefensucheClick() { Melden(Befehl::Tiefensuche); }
void TForm1::MI_Tiefensuche_mit_StackClick() { Melden(Befehl::TiefensucheMitStack); }
void TForm1::MI_Breitensuche_mit_QueueClick() { Melden(Befehl::Breitensuche); }
void TForm1::MI_HamiltonClick() { Melden(Befehl::Hamilton); }
void TForm1::MI_TSPClick() { Melden(Befehl::TSP); }

}  // namespace graphen
