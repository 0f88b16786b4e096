// "Finde Eulerweg": a path that uses every edge once, when one exists.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graph/ansicht.h"
#include "graph/ergebnis.h"
#include "graph/graph.h"
#include "graph/pruefung.h"
#include "graph/schritte.h"
#include "verfahren/eulerkreis/eulerkreis.h"

namespace graphen {

/// What Eulerweg finds.
struct TEulerweg {
  /// True when a path over every edge exists: the edges hang together in
  /// one piece (or there are none) and at most two characters have an odd
  /// number of edge ends (a loop counts two).
  bool Existiert = false;
  /// True when the path exists and no character is odd: it is a circuit
  /// and ends where it starts.
  bool Geschlossen = false;
  /// The steps in walking direction, each written Von, Nach as "Finde
  /// Eulerkreis" writes them; Anzahl is AnzahlKanten when the path exists
  /// and 0 otherwise.
  TKantenliste Liste;
  /// Kanten[s] is the number (1-based) of the edge that step s walks; each
  /// edge appears once.
  Feld<int, MaxKanten> Kanten{};
  /// The odd characters: those of the node list in its order, then those
  /// only the edge list names, in the order their edges come (Von before
  /// Nach). With two of them the path runs from the first to the second.
  std::string Ungerade;
  /// The edge ends and pieces per character, as "Prüfe Existenz" decides on
  /// them: what the drawing marks when there is no path.
  TEulerBefund Befund;
};

/// Decides whether the graph has an Euler path and builds one.
///
/// The path starts at the first odd character (see TEulerweg::Ungerade);
/// with no odd character it is a circuit from EulerStartKnoten, where
/// "Finde Eulerkreis" starts. It is built by Hierholzer's method: walk on
/// from the current end, each time along the unused edge with the highest
/// number that meets it (the choice of "Finde Eulerkreis"); where the walk
/// is stuck, back up along it until a node with an unused edge is found and
/// walk on from there. The steps backed over form the path from its end
/// towards its start. The same graph always gives the same path; on a
/// graph whose first walk already uses every edge it is the walk of "Finde
/// Eulerkreis".
[[nodiscard]] TEulerweg Eulerweg(const TGraph& G);

/// The box's text: each step's two characters followed by "-"; "Nein, es
/// gibt keinen Eulerweg!" when no path exists; the empty text when the
/// graph has no edge.
[[nodiscard]] std::string EulerwegText(const TEulerweg& W);

/// The command's result: the path's steps along their own edges and a line
/// from where to where it runs; without a path, the findings that the
/// drawing marks as after "Prüfe Existenz".
[[nodiscard]] Ergebnis EulerwegErgebnis(const TGraph& G, const TEulerweg& W);

/// The command's check, against the findings counted a second way: there
/// is a path exactly when the edges form at most one piece and at most two
/// characters are odd; it is walked from its start, every edge once, to its
/// end; without one the findings are those "Prüfe Existenz" marks.
void PruefeEulerweg(const TGraph& G, const Ergebnis& E, TPruefung& P);

/// A step of Hierholzer's method.
struct TEulerwegSchritt {
  enum class Art : std::uint8_t {
    Pruefung,  // the edge ends and pieces decide; Befund says what
    Beginn,    // the walk starts at Von; Start says why there
    Kante,     // the walk takes edge Kante from Von to Nach
    Abgelegt,  // stuck at Nach: the open walk's last step Von to Nach along
               // Kante becomes step Stelle of the path, in front of the finished part
    Halt,      // the open walk is empty at Von: the finished part is the path
  };
  /// What the edge ends and pieces say.
  enum class Befund : std::uint8_t {
    OhneKanten,  // no edges: the empty path
    Offen,       // two odd characters Von and Nach: a path from Von to Nach
    Kreis,       // no odd character: a circuit
    Keiner,      // more than two odd characters, or the edges fall apart
  };
  /// Where the walk starts.
  enum class Start : std::uint8_t { UngeradeGelistet, UngeradeUngelistet, KreisGelistet, KreisAusKanteEins };
  Art Was = Art::Pruefung;
  char Von = ' ';
  char Nach = ' ';
  std::uint8_t Kante = 0;
  Befund Fund = Befund::OhneKanten;
  Start Anfang = Start::UngeradeGelistet;
  /// Pruefung: the number of odd characters; Abgelegt: the place in the path.
  int Stelle = 0;

  friend bool operator==(const TEulerwegSchritt&, const TEulerwegSchritt&) = default;
};

struct TEulerwegZustand {
  /// The first node of the character the walk stands at, 0 for none.
  int Aktuell = 0;
  /// The character the walk stands at, ' ' before it begins.
  char Standort = ' ';
  /// The open walk from the start to Standort, then the finished end of
  /// the path (its last Fertige steps), each step along its own edge.
  std::vector<TSchritt> Weg;
  int Fertige = 0;
  /// [k]: edge k (1..AnzahlKanten) is still unused.
  std::vector<bool> Unbenutzt;

  friend bool operator==(const TEulerwegZustand&, const TEulerwegZustand&) = default;
};

/// The steps of "Finde Eulerweg".
struct TEulerwegSchritte {
  using Schritt = TEulerwegSchritt;
  using Zustand = TEulerwegZustand;
  static constexpr std::string_view Behaelter = "";
  [[nodiscard]] static std::span<const std::string_view> Pseudocode();
  [[nodiscard]] static int Zeile(const Schritt& S);
  [[nodiscard]] static std::string Satz(const TGraph& G, const Schritt& S, const Zustand& Nachher);
  [[nodiscard]] static TAnsicht Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z);
  static void Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E);
};

/// The judge of "Finde Eulerweg" (TKantenwegRichter): with two odd
/// characters the walk begins at either of them.
class TEulerwegRichter : public TKantenwegRichter {
 public:
  TEulerwegRichter(const TGraph& G, TReihenfolge R);
};

}  // namespace graphen
