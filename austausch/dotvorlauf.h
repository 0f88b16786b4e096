// A DOT text looked over before Graphviz's cgraph reads it, token by token
// as cgraph's scanner cuts it. It refuses, with the line, what would make
// cgraph slow or large out of all proportion to the file (one long string,
// comment line or name, which its scanner reads anew with every block;
// thousands of attribute names or subgraphs; long chains of "a" + "b"), or
// what Graphen cannot keep (a named subgraph or cluster). It also finds the
// lines that cgraph's objects come from, for the messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace graphen::austausch {

/// The longest piece cgraph's scanner takes at once: a string, a name, a
/// line of a comment. Graphviz's own programs refuse a longer one.
inline constexpr std::size_t DotStueckHoechstens = 16384;
/// The most bodies { ... } of the graph and its subgraphs.
inline constexpr int DotKoerperHoechstens = 1000;
/// The most different attribute names.
inline constexpr std::size_t DotAttributnamenHoechstens = 1000;
/// The most strings joined by "+" into one.
inline constexpr int DotVerbundHoechstens = 64;
/// The most tokens (names, numbers, strings, signs): ten times what the
/// largest graph written with all of Graphviz's drawing attributes needs.
inline constexpr std::int64_t DotTokenHoechstens = 100000;

class TDotVorlauf {
 public:
  /// Scans Text; throws a Fehler with the line for what it refuses, a
  /// string or comment without its end among it.
  explicit TDotVorlauf(std::string_view Text);

  /// The text for cgraph: Text, with the lines that begin with "#" (comments
  /// to cgraph, but read as a preprocessor's line marks that reset its line
  /// count) made blank.
  [[nodiscard]] std::string_view FuerCgraph() const { return Geaendert_ ? std::string_view(Kopie_) : Text_; }

  /// The line where a node of this name (as cgraph holds it) first stands
  /// as a node, 0 when unknown.
  [[nodiscard]] std::int64_t KnotenZeile(std::string_view Name) const;
  /// The line of the first "weight = Wert" (Wert as cgraph holds it), 0 when
  /// unknown.
  [[nodiscard]] std::int64_t GewichtZeile(std::string_view Wert) const;
  /// The file's line for a line number in cgraph's messages: cgraph misses
  /// the line ends inside a long quoted string.
  [[nodiscard]] std::int64_t EchteZeile(std::int64_t CgraphZeile) const;

 private:
  std::string_view Text_;
  std::string Kopie_;
  bool Geaendert_ = false;
  std::unordered_map<std::string, std::int64_t> Knoten_;
  std::unordered_map<std::string, std::int64_t> Gewichte_;
  std::unordered_set<std::string> Attributnamen_;
  /// The lines whose line end cgraph does not count, ascending.
  std::vector<std::int64_t> Verpasst_;
  std::int64_t Zeilen_ = 1;
  /// A string or comment that the text does not end (cgraph passes over it
  /// without a word after the graph): its line and what it is.
  std::int64_t OffenSeit_ = 0;
  const char* OffenArt_ = "";

  friend class TDotScanner;
};

}  // namespace graphen::austausch
