// What GraphML and DOT share: the nodes and edges a graph is written as, and
// the building of a graph from the nodes and edges a file holds.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/fehler.h"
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

/// A text from outside for a message, on one line: its control characters
/// as their symbols (␍ for CR) or codes, at most Hoechstens characters.
[[nodiscard]] std::string Sichtbar(const QString& Text, qsizetype Hoechstens);

/// The text of an outside name for a message: quoted, at most 40 characters.
[[nodiscard]] std::string Zitat(const QString& Text);
/// The same for a UTF-8 text (invalid bytes show as U+FFFD).
[[nodiscard]] std::string Zitat(std::string_view Utf8);

/// The Windows-1252 byte of a text that is exactly one character.
[[nodiscard]] std::optional<char> EinZeichen(const QString& Text);

/// A weight as a file writes it: an integer in decimal, or a decimal
/// fraction with an integer value ("3.0"), within 32 bits; blanks around it
/// are ignored.
[[nodiscard]] std::optional<std::int32_t> GewichtLesen(const QString& Text);

/// The weight of an edge from its text in a file. Refuses, with Kante (the
/// edge as the message names it: "Kante von „A“ nach „B“") and Zeile (0
/// when unknown), a text that GewichtLesen does not take and a weight of
/// more than the ten characters an edge line of the graph file holds.
[[nodiscard]] std::int32_t KantenGewicht(const QString& Text, const std::string& Kante, std::int64_t Zeile);

/// The refusal of a file longer than Hoechstens bytes: "Die GraphML-Datei
/// ist größer als 16 MB"; Format is the format's short name.
[[nodiscard]] Fehler ZuGross(std::string_view Format, std::size_t Hoechstens);

/// The most node elements a file may hold: the node lines and one node per
/// character of the edge ends that no node line has.
inline constexpr int KnotenElementeHoechstens = MaxKnoten + 2 * MaxKanten;

/// The refusal of a node element past KnotenElementeHoechstens, and of an
/// edge past MaxKanten, at Zeile (0 when unknown).
[[nodiscard]] Fehler ZuVieleKnotenElemente(std::int64_t Zeile);
[[nodiscard]] Fehler ZuVieleKanten(std::int64_t Zeile);

/// Builds a graph from the nodes and edges a file holds, refusing what the
/// graph or its graph file cannot take as soon as it shows, with the line
/// where the file has it (0 when unknown).
class TAufbau {
 public:
  /// Counts a node element before its character is known; refuses the
  /// one past KnotenElementeHoechstens.
  void KnotenZaehlen(std::int64_t Zeile);
  /// Adds a node: Name is its name in the file (UTF-8, for messages),
  /// Zeichen its character, Fehlt when it stands for an edge end only.
  /// Refuses a control character (CR, LF and Ctrl+Z among them, which a
  /// graph file cannot hold) and the eleventh node line. Gives the node's
  /// number.
  int Knoten(const std::string& Name, char Zeichen, bool Fehlt, std::int64_t Zeile);
  /// Counts an edge before its ends are known; refuses the 101st.
  void KanteZaehlen(std::int64_t Zeile);
  /// Adds an edge between two nodes by their numbers; Kante names it for a
  /// message as KantenGewicht does.
  void Kante(int Von, int Nach, std::int32_t Gewicht, std::string Kante, std::int64_t Zeile);
  /// The graph: the node lines in order, the edges in order. An edge end is
  /// a character in the graph file, which stands for the first node line
  /// with it (or, without one, the edge end outside the node list): an edge
  /// at any other node of its character would move there, and is refused.
  /// Last, the graph's own file text is read back by the graph file's
  /// reader, which must give the same graph.
  [[nodiscard]] TGraph Graph() const;

 private:
  struct TKnoten {
    std::string Name;
    char Zeichen;
    bool Fehlt;
  };
  struct TRohkante {
    int Von;
    int Nach;
    std::int32_t Gewicht;
    std::string Name;
    std::int64_t Zeile;
  };
  /// The node that an edge end of the character stands for in the graph file.
  [[nodiscard]] int Vertreter(char Zeichen) const;
  void EndePruefen(const TRohkante& K, int Ende) const;

  std::vector<TKnoten> Knoten_;
  std::vector<TRohkante> Kanten_;
  int Elemente_ = 0;
  int Gelistet_ = 0;
  int Fehlend_ = 0;
  int Gezaehlt_ = 0;
};

}  // namespace graphen::austausch
