// The judge of the Euler walks: which edge comes next, and why another
// does not, decided by which unused edges the walk can still reach.
#include <algorithm>

#include "graph/textform.h"
#include "verfahren/eulerkreis/eulerkreis.h"

namespace graphen {

namespace {

// Judges a walk that is entered one edge at a time, for both Euler commands. The constructor takes
// a TEulerGezeigt, the command's own walk with its sentences, so the methods only compare and look
// up. Beurteile tests one move and records it, Richtige lists acceptable moves and Tipp hints at
// the next; the progress lives in a Zustand that the caller hands in. Whether a move leaves the
// walk completable is decided by Unerreichbar, on which Richtige and Beurteile both rely. Under
// the algorithm's order the shown walk has a say as well.
constexpr std::string_view Zugform_ =
    "ein Zug ist hier eine Kante in Laufrichtung, geschrieben als die Zeichen ihrer beiden Enden";

/// The edge's characters as the edge list writes them.
[[nodiscard]] std::string Kantenname(const TKante& K) { return Zeichen(K.Von) + Zeichen(K.Nach); }

[[nodiscard]] bool Trifft(const TKante& K, char c) { return K.Von == c || K.Nach == c; }

/// True when some edge ends at c.
[[nodiscard]] bool AnKante(const TGraph& G, char c) {
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    if (Trifft(G.Kanten[k], c)) return true;
  return false;
}

/// The characters of every edge end, each once, in the order of the edges.
[[nodiscard]] std::string Enden(const TGraph& G) {
  std::string Zeichen_;
  for (int k = 1; k <= G.AnzahlKanten; ++k)
    for (const char c : {G.Kanten[k].Von, G.Kanten[k].Nach})
      if (Zeichen_.find(c) == std::string::npos) Zeichen_ += c;
  return Zeichen_;
}

}  // namespace

TKantenwegRichter::TKantenwegRichter(const TGraph& G, TReihenfolge R, TEulerGezeigt Gezeigt)
    : G_(G), R_(R), Gezeigt_(std::move(Gezeigt)), Ungerade_(!Gezeigt_.Anfaenge.empty()) {
  // Ungerade_ is settled in the initializer list, before this line fills in the start characters;
  // afterwards a filled Anfaenge could no longer tell the two cases apart.
  if (!Ungerade_) Gezeigt_.Anfaenge = Enden(G);
}

std::string_view TKantenwegRichter::Zugform() const { return Zugform_; }

int TKantenwegRichter::Freie(const Zustand& Z, char x, char y) const {
  for (int k = G_.AnzahlKanten; k >= 1; --k) {
    const TKante& K = G_.Kanten[k];
    if (!Z.Benutzt[static_cast<std::size_t>(k)] && ((K.Von == x && K.Nach == y) || (K.Von == y && K.Nach == x)))
      return k;
  }
  return 0;
}

int TKantenwegRichter::HoechsteAn(const Zustand& Z, char x) const {
  for (int k = G_.AnzahlKanten; k >= 1; --k)
    if (!Z.Benutzt[static_cast<std::size_t>(k)] && Trifft(G_.Kanten[k], x)) return k;
  return 0;
}

std::vector<int> TKantenwegRichter::Unerreichbar(const Zustand& Z, char w) const {
  // The characters the unused edges reach from w, grown until nothing changes.
  std::array<bool, 256> Erreicht{};
  Erreicht[static_cast<unsigned char>(w)] = true;
  // With edges 1 CD and 2 BC unused and w = B, the first pass marks C by edge 2, the second marks
  // D by edge 1, and the third changes nothing and ends the loop.
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (int k = 1; k <= G_.AnzahlKanten; ++k) {
      if (Z.Benutzt[static_cast<std::size_t>(k)]) continue;
      bool& a = Erreicht[static_cast<unsigned char>(G_.Kanten[k].Von)];
      bool& b = Erreicht[static_cast<unsigned char>(G_.Kanten[k].Nach)];
      // One end reached means the other can be reached too. For a loop both references name the
      // same slot, so it causes no further pass.
      if (a != b) {
        a = b = true;
        Weiter = true;
      }
    }
  }
  std::vector<int> Kanten;
  // Testing Von is enough: once the passes have settled, both ends of an unused edge are marked or
  // neither is.
  for (int k = 1; k <= G_.AnzahlKanten; ++k)
    if (!Z.Benutzt[static_cast<std::size_t>(k)] && !Erreicht[static_cast<unsigned char>(G_.Kanten[k].Von)])
      Kanten.push_back(k);
  return Kanten;
}

// Reachability is all that needs testing where a full walk exists: a walk from a permitted start
// leaves an odd number of unused ends at no more than two characters, and if there are any, the
// one it stands at is among them. Using the last edge leaves nothing to reach and counts as
// completable.
bool TKantenwegRichter::Vollendbar(const Zustand& Z, char x, int k) const {
  Zustand Danach = Z;
  Danach.Benutzt[static_cast<std::size_t>(k)] = true;
  const TKante& K = G_.Kanten[k];
  return Unerreichbar(Danach, K.Von == x ? K.Nach : K.Von).empty();
}

std::vector<std::string> TKantenwegRichter::Richtige(const Zustand& Z) const {
  const std::size_t s = Z.Weg.size();
  if (R_ == TReihenfolge::WieDasVerfahren)
    return s < Gezeigt_.Weg.size() ? std::vector<std::string>{{Gezeigt_.Weg[s].Von, Gezeigt_.Weg[s].Nach}}
                                   : std::vector<std::string>{};
  std::vector<std::string> Zuege;
  for (int k = G_.AnzahlKanten; k >= 1; --k) {
    if (Z.Benutzt[static_cast<std::size_t>(k)]) continue;
    const TKante& K = G_.Kanten[k];
    // Before the start is fixed an edge can be offered in both directions, AB and BA. Parallel
    // edges and loops yield the same text again, which the search in Zuege filters out.
    for (const auto& [x, y] : {std::pair{K.Von, K.Nach}, std::pair{K.Nach, K.Von}}) {
      const bool Start = Z.Begonnen ? x == Z.Standort : Gezeigt_.Anfaenge.find(x) != std::string::npos;
      // The braces make a text of two characters; parentheses would mean x copies of y.
      const std::string Zug{x, y};
      if (Start && Vollendbar(Z, x, k) && std::find(Zuege.begin(), Zuege.end(), Zug) == Zuege.end())
        Zuege.push_back(Zug);
    }
  }
  return Zuege;
}

// The checks run from form to substance, and the first that fails gives the answer: two
// characters, both on an edge, the right place, a free edge, a permitted start, the rest still
// reachable, and last the algorithm's order.
TUrteil TKantenwegRichter::Beurteile(const Zustand& Z, std::string_view Zug, Zustand* Nachher) const {
  if (Zug.size() != 2) return {false, KeinZug(Zug, Zugform())};
  for (const char c : Zug)
    if (!AnKante(G_, c))
      return {false, "„" + SteuerzeichenAlsSymbole(Zeichen(c)) + "“ liegt an keiner Kante: " + std::string(Zugform()) + "."};
  const char x = Zug[0], y = Zug[1];
  const std::string XY = Zeichen(x) + Zeichen(y);
  const std::string Hier = Zeichen(Z.Standort);
  if (Z.Begonnen && x != Z.Standort) {
    if (y == Z.Standort && Freie(Z, x, y) != 0)
      return {false, "Der Weg steht bei " + Hier + ": eine Kante wird in Laufrichtung geschrieben, von " + Hier +
                         " aus."};
    return {false, "Der Weg steht bei " + Hier + ": die nächste Kante beginnt dort."};
  }
  int k = Freie(Z, x, y);
  if (k == 0) {
    // Tells a used edge from a missing one. The loop comparison keeps AA from matching an ordinary
    // edge AB, which passes both Trifft tests for A.
    for (int e = 1; e <= G_.AnzahlKanten; ++e)
      if (Trifft(G_.Kanten[e], x) && Trifft(G_.Kanten[e], y) && (x == y) == (G_.Kanten[e].Von == G_.Kanten[e].Nach))
        return {false, "Die Kante " + XY + " ist schon benutzt."};
    return {false, "Zwischen " + Zeichen(x) + " und " + Zeichen(y) + " liegt keine Kante."};
  }
  // Can refuse only when there are two odd characters: otherwise Anfaenge holds every edge end,
  // and x has already been found to be one.
  if (!Z.Begonnen && Gezeigt_.Anfaenge.find(x) == std::string::npos)
    return {false, "Ein " + std::string(Gezeigt_.Was) +
                       " beginnt an einem der beiden Zeichen mit ungerader Anzahl von Kantenenden: " +
                       Zeichen(Gezeigt_.Anfaenge[0]) + " oder " + Zeichen(Gezeigt_.Anfaenge[1]) + "."};
  Zustand Danach = Z;
  Danach.Benutzt[static_cast<std::size_t>(k)] = true;
  if (const std::vector<int> Fern = Unerreichbar(Danach, y); !Fern.empty()) {
    // Parallel edges by their characters once.
    std::vector<std::string> Namen;
    for (const int e : Fern)
      if (const std::string N = Kantenname(G_.Kanten[e]); std::find(Namen.begin(), Namen.end(), N) == Namen.end())
        Namen.push_back(N);
    const std::string Wohin = Fern.size() == 1    ? "zur Kante " + Namen.front()
                              : Namen.size() <= 6 ? "zu den Kanten " + Aufzaehlung(Namen)
                                                  : "zu " + std::to_string(Fern.size()) + " unbenutzten Kanten";
    return {false, "Nach " + XY + " kommst du nicht mehr " + Wohin + " zurück."};
  }
  const std::size_t s = Z.Weg.size();
  std::string Satz;
  if (R_ == TReihenfolge::WieDasVerfahren) {
    // The shown walk has a step for each edge and an accepted move uses one up, so as long as a
    // free edge was found, step s exists.
    const TSchritt& N = Gezeigt_.Weg[s];
    const std::string Naechste = Zeichen(N.Von) + Zeichen(N.Nach);
    if (x != N.Von || y != N.Nach) {
      if (Z.Begonnen && N.Kante == HoechsteAn(Z, x))
        return {false, XY + " wäre auch möglich, das Verfahren nimmt aber die unbenutzte Kante mit der höchsten "
                            "Nummer: " +
                           Naechste + "."};
      return {false, "Auch mit " + XY + " ließe sich der " + std::string(Gezeigt_.Was) +
                         " vollenden, das Verfahren zeigt aber den, der " + (Z.Begonnen ? "hier " : "mit ") + Naechste +
                         (Z.Begonnen ? " geht." : " beginnt.")};
    }
    // Parallel edges look alike in the move. Freie offers the highest, say 3 out of 1 and 3, while
    // the shown walk may use 1 here; taking its number keeps Benutzt and the sentences in step
    // with it.
    k = N.Kante;
    Satz = Gezeigt_.Saetze[static_cast<std::size_t>(k)];
  } else {
    const bool Hoechste = k == HoechsteAn(Z, x);
    Satz = "Von " + Zeichen(x) + " geht es über die Kante " + XY + " (Nummer " + std::to_string(k) + ") nach " +
           Zeichen(y) + (Hoechste ? ": sie ist die unbenutzte Kante an " + Zeichen(x) + " mit der höchsten Nummer." : ".");
  }
  // Writes just the differences, so *Nachher must already hold the state Z. It may be null, and a
  // refused move leaves it untouched.
  if (Nachher != nullptr) {
    Nachher->Benutzt[static_cast<std::size_t>(k)] = true;
    Nachher->Begonnen = true;
    Nachher->Standort = y;
    Nachher->Weg.push_back({x, y, k, ErsterKnoten(G_, x), ErsterKnoten(G_, y)});
  }
  return {true, Satz};
}

std::string TKantenwegRichter::Tipp(const Zustand& Z) const {
  const bool Verfahren = R_ == TReihenfolge::WieDasVerfahren;
  const std::string Hier = Zeichen(Z.Standort);
  if (!Z.Begonnen) {
    if (Verfahren) return Gezeigt_.Startregel;
    return Ungerade_
               ? "Ein " + std::string(Gezeigt_.Was) +
                     " beginnt an einem der beiden Zeichen mit ungerader Anzahl von Kantenenden."
               : "Der " + std::string(Gezeigt_.Was) + " kann an jedem Knoten mit einer Kante beginnen.";
  }
  if (!Verfahren)
    return "Gehe von " + Hier + " eine unbenutzte Kante, nach der sich alle übrigen Kanten noch erreichen lassen: "
           "eine Brücke zu ihnen erst, wenn es keine andere Kante gibt.";
  // Needs a move still to come, since it reads the shown walk's next step. A rotated or joined
  // walk can take a lower-numbered edge here, hence the second wording.
  if (Gezeigt_.Weg[Z.Weg.size()].Kante == HoechsteAn(Z, Z.Standort))
    return "Nimm an " + Hier + " die unbenutzte Kante mit der höchsten Nummer.";
  return "Das Verfahren hat seinen Weg aus Teilwegen zusammengesetzt: an " + Hier +
         " geht er nicht die Kante mit der höchsten Nummer, aber eine, nach der sich alle übrigen Kanten noch "
         "erreichen lassen.";
}

TAnsicht TKantenwegRichter::Ansicht(const Zustand& Z) const {
  std::vector<bool> Unbenutzt(static_cast<std::size_t>(std::max(G_.AnzahlKanten, 0)) + 1, false);
  for (int k = 1; k <= G_.AnzahlKanten; ++k) Unbenutzt[static_cast<std::size_t>(k)] = !Z.Benutzt[static_cast<std::size_t>(k)];
  const int Kante = Z.Weg.empty() ? 0 : Z.Weg.back().Kante;
  return KantenwegAnsicht(G_, Z.Begonnen ? ErsterKnoten(G_, Z.Standort) : 0, Z.Standort, Z.Weg, Unbenutzt, Kante);
}

namespace {

[[nodiscard]] TEulerGezeigt EulerkreisGezeigt(const TGraph& G) {
  TEulerGezeigt Gezeigt;
  Gezeigt.Was = "Eulerkreis";
  const TEulerkreis K = FindeEulerkreis(G);
  const Ergebnis E = EulerkreisErgebnis(G, K);
  if (!E.Gueltig) {
    Gezeigt.KeinLauf = E.Text;
    return Gezeigt;
  }
  Gezeigt.Weg = E.Schritte;
  Gezeigt.Saetze = KantenSaetze<TEulerkreisSchritte>(G);
  // Rotation during the construction can move the beginning away from the start node, so the hint
  // is picked by comparing the two characters.
  if (!Gezeigt.Weg.empty() && Gezeigt.Weg.front().Von == EulerStartKnoten(G))
    Gezeigt.Startregel = "Das Verfahren beginnt beim ersten Knoten der Liste, an dem eine Kante liegt, und nimmt dort "
                         "die unbenutzte Kante mit der höchsten Nummer.";
  else
    Gezeigt.Startregel = "Das Verfahren hat seinen Weg beim Bauen gedreht: er beginnt nicht beim ersten Knoten der "
                         "Liste mit einer Kante, sondern wo ihn die letzte Drehung ließ.";
  return Gezeigt;
}

}  // namespace

TEulerkreisRichter::TEulerkreisRichter(const TGraph& G, TReihenfolge R)
    : TKantenwegRichter(G, R, EulerkreisGezeigt(G)) {}

}  // namespace graphen
