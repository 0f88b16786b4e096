// What GraphML and DOT share: the nodes and edges a graph is written as, and
// the building of a graph from the nodes and edges a file holds.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/graph.h"

namespace graphen::austausch {

/// The data name that marks a node standing for an edge end which no node
/// line has.
inline constexpr std::string_view FehltName = "nicht_in_knotenliste";

struct TAbbildKnoten {
  std::string Id;       // n1..nK for the node lines, m1.. for missing ends
  std::string Zeichen;  // UTF-8
  bool Fehlt = false;
};

struct TAbbildKante {
  std::string Von;  // node ids
  std::string Nach;
  std::int32_t Gewicht = 0;
};

struct TAbbild {
  std::vector<TAbbildKnoten> Knoten;
  std::vector<TAbbildKante> Kanten;
};

/// The nodes and edges that a graph is written as; refuses a control
/// character, which Format (its name, for the message) cannot hold.
[[nodiscard]] TAbbild AbbildAus(const TGraph& G, std::string_view Format);

/// Refuses a node or edge character that is a control character.
void SteuerzeichenPruefen(const TGraph& G, std::string_view Format);

/// The text of an outside name for a message: quoted, at most 40 characters.
[[nodiscard]] std::string Zitat(const QString& Text);

/// The Windows-1252 byte of a text that is exactly one character.
[[nodiscard]] std::optional<char> EinZeichen(const QString& Text);

/// A weight as a file writes it: an integer in decimal, or a decimal
/// fraction with an integer value ("3.0"), within 32 bits; blanks around it
/// are ignored.
[[nodiscard]] std::optional<std::int32_t> GewichtLesen(const QString& Text);

/// Builds a graph from the nodes and edges a file holds, refusing more than
/// a graph can take as soon as it shows.
class TAufbau {
 public:
  /// Adds a node; Fehlt when it stands for an edge end only. Zeile is the
  /// line for a refusal (0 when unknown). Gives the node's number.
  int Knoten(char Zeichen, bool Fehlt, std::int64_t Zeile);
  /// Counts an edge before its ends are known; refuses the 101st.
  void KanteZaehlen(std::int64_t Zeile);
  /// Adds an edge between two nodes by their numbers.
  void Kante(int Von, int Nach, std::int32_t Gewicht);
  /// The graph: the node lines in order, the edges in order.
  [[nodiscard]] TGraph Graph() const;

 private:
  struct Eintrag {
    char Zeichen;
    bool Fehlt;
  };
  std::vector<Eintrag> Knoten_;
  std::vector<TKante> Kanten_;
  int Gelistet_ = 0;
  int Fehlend_ = 0;
  int Gezaehlt_ = 0;
};

}  // namespace graphen::austausch
