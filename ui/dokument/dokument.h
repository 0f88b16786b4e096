// The document the window shows: the texts of the node list and the edge
// list, where the nodes stand in the drawing, the history of the lists for
// undo and redo, and whether the graph changed since it was last opened or
// saved. The lists stay the graph: every command reads it afresh from
// their text (Graph), and "Öffnen..." writes a graph into them.
//
// The two list widgets show and edit the document's text documents; the
// window, the drawing's editor and the player work on the document and
// follow its signals.
#pragma once

#include <QObject>
#include <QTextDocument>
#include <exception>
#include <optional>

#include "graph/graph.h"
#include "ui/dokument/chronik.h"
#include "ui/dokument/knotenorte.h"
#include "ui/editor/bearbeitung.h"

namespace graphen {

class TDokument : public QObject {
  Q_OBJECT

 public:
  /// Two empty lists, unchanged, with a history whose only step is them.
  explicit TDokument(QObject* Parent = nullptr);

  /// Starts afresh with Anfang: the history holds only it, no place is
  /// kept, and the graph counts as unchanged.
  void Beginnen(const TListen& Anfang);

  /// The text documents of the node list and the edge list, for the list
  /// widgets to show and edit (QPlainTextEdit::setDocument).
  [[nodiscard]] QTextDocument& Knotenliste() { return Knoten_; }
  [[nodiscard]] QTextDocument& Kantenliste() { return Kanten_; }

  /// The two lists' texts, each line ended by '\n'.
  [[nodiscard]] TListen Listen() const;
  /// The graph of the lists (ListenLesen: one node or edge per line, empty
  /// lines left out), read once after each change of their text. Throws
  /// the reader's error, the same one on every call until the text changes.
  [[nodiscard]] TGraph Graph() const;

  /// Writes both lists as one step of the history (a list that does not
  /// change is not touched); an edit.
  void Uebernehmen(const TListen& Neu);
  /// Writes both lists as the rest of the last step: one undo takes back
  /// both (an edge drawn and the weight then typed into it).
  void Nachtragen(const TListen& Neu);
  /// Writes the graph's node lines and edge lines into the lists, each
  /// ended by a line break, as Uebernehmen does.
  void GraphSetzen(const TGraph& Graph);
  /// The graph as a file holds it ("Öffnen...", an import): written as
  /// GraphSetzen writes it, and the graph counts as unchanged.
  void GraphGelesen(const TGraph& Graph);

  /// What was typed since the last step becomes a step of its own.
  void Festhalten();
  /// Back to the lists before the last change (typed, pasted, drawn or
  /// loaded), or forward again.
  void Rueckgaengig();
  void Wiederholen();
  [[nodiscard]] bool KannZurueck() const { return Chronik_.KannZurueck() || Getippt_; }
  [[nodiscard]] bool KannVor() const { return Chronik_.KannVor() && !Getippt_; }

  /// Where nodes were put by hand.
  [[nodiscard]] const TKnotenorte& Orte() const { return Orte_; }
  void OrteSetzen(const TKnotenorte& Neu);

  /// True when the lists changed since the graph was last opened, saved or
  /// imported (or since the start). Where the nodes stand is no part of it.
  [[nodiscard]] bool Geaendert() const { return Geaendert_; }
  /// The graph was written to a file as the lists hold it.
  void Gespeichert();

 signals:
  /// A list's text changed: typed, pasted, or written by the document.
  void TextGeaendert();
  /// The document wrote new lists (an edit in the drawing, undo, redo, a
  /// graph set or read); the cursor of each list that changed belongs at
  /// the position given (behind what changed), -1 for a list left as it was.
  void Geschrieben(int KnotenCursor, int KantenCursor);
  /// Undo or redo became possible or impossible.
  void ChronikGeaendert(bool KannZurueck, bool KannVor);
  void OrteGeaendert();
  void GeaendertGewechselt(bool Geaendert);

 private:
  /// Writes Neu into the lists; Als says what the history makes of it.
  /// True when the lists changed.
  enum class Als { Stand, Schritt, Nachtrag };
  bool Schreiben(const TListen& Neu, Als Art);
  void Veraendert();
  void GeaendertSetzen(bool Wert);
  void ChronikMelden();

  QTextDocument Knoten_;
  QTextDocument Kanten_;
  TChronik Chronik_{TListen{}};
  TKnotenorte Orte_;
  bool Geaendert_ = false;
  /// True when the lists were typed into since the last step.
  bool Getippt_ = false;
  /// True while the document itself writes into the lists.
  bool Schreibt_ = false;
  /// What KannZurueck and KannVor said when last announced.
  bool KonnteZurueck_ = false;
  bool KonnteVor_ = false;
  /// The graph of the lists as they stand, or why they cannot be read;
  /// neither until it is asked for after a change.
  mutable std::optional<TGraph> Graph_;
  mutable std::exception_ptr Fehler_;
};

}  // namespace graphen
