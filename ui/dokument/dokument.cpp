#include "ui/dokument/dokument.h"

#include <QPlainTextDocumentLayout>
#include <algorithm>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "graph/listen.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// A list's text as the document holds it, each line ended by '\n': its
/// paragraph ends and the line separator of Shift+Enter end the lines, and
/// every other character stays as typed (a no-break space stays one).
[[nodiscard]] QString ListenText(const QTextDocument& Liste) {
  QString Text = Liste.toRawText();
  Text.replace(QChar::LineSeparator, u'\n');
  Text.replace(QChar::ParagraphSeparator, u'\n');
  return Text;
}

/// A list's text from the graph's lines: every line ended by a line break.
[[nodiscard]] QString ListenText(const std::vector<std::string>& Zeilen) {
  QString Text;
  for (const std::string& Zeile : Zeilen) {
    Text += BytesAlsText(Zeile);
    Text += u'\n';
  }
  return Text;
}

/// The lists that show Graph.
[[nodiscard]] TListen AlsListen(const TGraph& Graph) {
  return {ListenText(KnotenZeilen(Graph)), ListenText(KantenZeilen(Graph))};
}

/// Where the cursor lands when Vorher becomes Nachher: behind what changed.
[[nodiscard]] int HinterDerAenderung(const QString& Vorher, const QString& Nachher) {
  const qsizetype Kuerzer = std::min(Vorher.size(), Nachher.size());
  qsizetype Vorne = 0;
  while (Vorne < Kuerzer && Vorher[Vorne] == Nachher[Vorne]) ++Vorne;
  qsizetype Hinten = 0;
  while (Hinten < Kuerzer - Vorne && Vorher[Vorher.size() - 1 - Hinten] == Nachher[Nachher.size() - 1 - Hinten])
    ++Hinten;
  return static_cast<int>(std::clamp<qsizetype>(Nachher.size() - Hinten, 0, Nachher.size()));
}

}  // namespace

TDokument::TDokument(QObject* Parent) : QObject(Parent) {
  for (QTextDocument* Liste : {&Knoten_, &Kanten_}) {
    // A list is plain text, laid out line by line as a QPlainTextEdit
    // needs it; the history of both lists replaces each list's own undo.
    Liste->setDocumentLayout(new QPlainTextDocumentLayout(Liste));
    Liste->setUndoRedoEnabled(false);
    connect(Liste, &QTextDocument::contentsChanged, this, &TDokument::Veraendert);
  }
}

void TDokument::Beginnen(const TListen& Anfang) {
  Schreibt_ = true;
  Knoten_.setPlainText(Anfang.Knoten);
  Kanten_.setPlainText(Anfang.Kanten);
  Schreibt_ = false;
  Chronik_ = TChronik(Listen());
  Getippt_ = false;
  OrteSetzen({});
  GeaendertSetzen(false);
  ChronikMelden();
}

TListen TDokument::Listen() const { return {ListenText(Knoten_), ListenText(Kanten_)}; }

TGraph TDokument::Graph() const {
  if (!Graph_ && !Fehler_) {
    try {
      Graph_ = ListenLesen(Listen());
    } catch (const std::bad_alloc&) {
      throw;  // not a property of the text: the next call tries again
    } catch (...) {
      Fehler_ = std::current_exception();
    }
  }
  if (Fehler_) std::rethrow_exception(Fehler_);
  return *Graph_;
}

void TDokument::Veraendert() {
  Graph_.reset();
  Fehler_ = nullptr;
  if (!Schreibt_) {
    Getippt_ = true;
    GeaendertSetzen(true);
    ChronikMelden();
  }
  emit TextGeaendert();
}

bool TDokument::Schreiben(const TListen& Neu, Als Art) {
  Festhalten();
  const TListen Alt = Listen();
  int Cursor[2] = {-1, -1};
  Schreibt_ = true;
  for (auto [Liste, Vorher, Nachher, Ziel] : {std::tuple{&Kanten_, &Alt.Kanten, &Neu.Kanten, &Cursor[1]},
                                              std::tuple{&Knoten_, &Alt.Knoten, &Neu.Knoten, &Cursor[0]}}) {
    if (*Vorher == *Nachher) continue;
    Liste->setPlainText(*Nachher);
    *Ziel = HinterDerAenderung(*Vorher, *Nachher);
  }
  Schreibt_ = false;
  if (Art == Als::Schritt) Chronik_.Festhalten(Listen());
  if (Art == Als::Nachtrag) Chronik_.Nachtragen(Listen());
  ChronikMelden();
  emit Geschrieben(Cursor[0], Cursor[1]);
  return !(Alt == Neu);
}

void TDokument::Uebernehmen(const TListen& Neu) {
  if (Schreiben(Neu, Als::Schritt)) GeaendertSetzen(true);
}

void TDokument::Nachtragen(const TListen& Neu) {
  if (Schreiben(Neu, Als::Nachtrag)) GeaendertSetzen(true);
}

void TDokument::GraphSetzen(const TGraph& Graph) { Uebernehmen(AlsListen(Graph)); }

void TDokument::GraphGelesen(const TGraph& Graph) {
  Schreiben(AlsListen(Graph), Als::Schritt);
  GeaendertSetzen(false);
}

void TDokument::Festhalten() {
  if (!Getippt_) return;
  Getippt_ = false;
  Chronik_.Festhalten(Listen());
  ChronikMelden();
}

void TDokument::Rueckgaengig() {
  Festhalten();
  if (Chronik_.KannZurueck() && Schreiben(Chronik_.Zurueck(), Als::Stand)) GeaendertSetzen(true);
}

void TDokument::Wiederholen() {
  Festhalten();
  if (Chronik_.KannVor() && Schreiben(Chronik_.Vor(), Als::Stand)) GeaendertSetzen(true);
}

void TDokument::OrteSetzen(const TKnotenorte& Neu) {
  if (Neu == Orte_) return;
  Orte_ = Neu;
  emit OrteGeaendert();
}

void TDokument::Gespeichert() { GeaendertSetzen(false); }

void TDokument::GeaendertSetzen(bool Wert) {
  if (Geaendert_ == Wert) return;
  Geaendert_ = Wert;
  emit GeaendertGewechselt(Wert);
}

void TDokument::ChronikMelden() {
  if (KannZurueck() == KonnteZurueck_ && KannVor() == KonnteVor_) return;
  KonnteZurueck_ = KannZurueck();
  KonnteVor_ = KannVor();
  emit ChronikGeaendert(KonnteZurueck_, KonnteVor_);
}

}  // namespace graphen
