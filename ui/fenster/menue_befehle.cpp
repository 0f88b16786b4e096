// The menus of the commands: every row of the catalogue is an entry, the
// form's own or one made for it, and one handler runs them all. The
// adjacency matrix shows in the grid, which greys while the lists hold
// another graph.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "graph/ergebnis.h"
#include "ui/fenster/TForm1.h"
#include "ui/zeichen.h"
#include "ui/zeichnung/zeichnung.h"
#include "ui_TForm1.h"

namespace graphen {

namespace {

/// What the grid says while it shows another matrix than the lists hold.
const QString GitterVeraltet = QStringLiteral(
    "Veraltet: Die Listen haben sich seit der letzten \u201EAdjazenzmatrix\u201C ge\u00E4ndert. "
    "\u201EDarstellung als... \u203A Adjazenzmatrix\u201C zeigt die Matrix der Listen.");

}  // namespace

// The connected lambda keeps a reference to its row, so the rows of Befehle() must stay at their
// address as long as the window lives. A row with an empty Menue gets no entry.
void TForm1::BefehlsMenues() {
  for (const TBefehl& B : Befehle()) {
    if (B.Menue.empty()) continue;
    QAction& Eintrag = Menueeintrag(B);
    Eintrag.setProperty("Handler", Utf8AlsText(Handlername(B)));
    connect(&Eintrag, &QAction::triggered, this, [this, &B] { BefehlClick(B); });
  }
}

// An action of that object name anywhere below the form wins; otherwise the menu is found by its
// exact title or added at the end of the bar, so rows naming the same menu share it.
QAction& TForm1::Menueeintrag(const TBefehl& B) {
  const QString Name = Utf8AlsText(B.Eintrag);
  if (auto* Eigener = findChild<QAction*>(Name)) return *Eigener;
  const QString Titel = Utf8AlsText(B.Menue);
  QMenu* Menue = nullptr;
  for (QAction* Oben : menuBar()->actions())
    if (Oben->menu() != nullptr && Oben->menu()->title() == Titel) Menue = Oben->menu();
  if (Menue == nullptr) Menue = menuBar()->addMenu(Titel);
  if (B.TrennerDavor) Menue->addSeparator();
  return NeuerEintrag(*Menue, Name, Utf8AlsText(B.Titel), nullptr);
}

void TForm1::BefehlClick(const TBefehl& B) {
  Dokument_.Festhalten();
  Rahmen([this, &B] {
    const TGraph Graph = GraphEinlesen();
    const Ergebnis E = B.Ausfuehren(Graph);
    // The graph was just read from the lists, so a redraw still waiting on Nachlauf_ is dropped
    // before the marks are set.
    Nachlauf_.stop();
    ui->PB_Zeichnung->Markiere(Graph, E);
    LetzterTitel_ = Utf8AlsText(B.Titel);
    LetzterText_ = B.Zeigt == Ziel::Gitter ? QString() : ErgebnisAlsText(E.Text);
    if (B.Zeigt == Ziel::Gitter)
      MatrixZeigen(*E.Zellen);
    else
      Dialoge_.ShowMessage(*this, ErgebnisAlsText(E.Text));
    if (B.Schritte != nullptr) SchritteAnbieten(B, Graph);
  });
  GitterPruefen();
}

void TForm1::MatrixZeigen(const TMatrixZellen& Zellen) {
  Gitter_ = Zellen;
  // Set to true so that GitterPruefen sees the state change to false and renews colours and
  // tooltips; left at false, it would return early.
  ui->SG_Matrix->setProperty("Veraltet", true);
  for (int c = 0; c <= MaxKnoten; ++c)
    for (int r = 0; r <= MaxKnoten; ++r) {
      if (c == 0 && r == 0) continue;
      QTableWidgetItem& Zelle = *ui->SG_Matrix->item(r, c);
      const QString Text = ErgebnisAlsText(Zellen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
      Zelle.setText(Text);
      if (c > 0 && r > 0) Zelle.setToolTip(Text);
    }
  GitterPruefen();
}

// Lists that cannot be read as a graph count as stale, since Veraltet starts true and the
// exception is swallowed. Before the first matrix there is nothing to compare.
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
      // A current cell holding 3 has the tooltip 3; a stale one has 3 with the notice on the next
      // line, and a cell of row 0 or column 0 the notice alone.
      Zelle.setToolTip(!Veraltet ? Inhalt : Inhalt.isEmpty() ? GitterVeraltet : Inhalt + u'\n' + GitterVeraltet);
    }
  Gitter.setToolTip(Veraltet ? GitterVeraltet : QString());
}

}  // namespace graphen
