// "Finde Eulerweg": Hierholzer's method, and its step protocol.
#include "verfahren/eulerweg/eulerweg.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>
#include <utility>

#include "graph/ergebnis.h"
#include "graph/schritte.h"
#include "graph/textform.h"
#include "verfahren/eulerkreis/eulerkreis.h"
#include "verfahren/existenz/existenz.h"

namespace graphen {

namespace {

// Finds a path over every edge with Hierholzer's method, explains it, judges entered walks and
// checks results. Finde takes the findings of EulerBefund first and lets the walk run only if at
// most two characters are odd and the edges form one piece; Hierholzer::Laufe relies on that.
// Eulerweg calls Finde silently and TEulerwegSchritte::Laufe calls it with a receiver, so both
// take the same path. The judge combines the silent result with sentences collected from the
// reported run. Counts per character are indexed through Code, because a plain char may be
// negative.
[[nodiscard]] std::size_t Code(char c) { return static_cast<unsigned char>(c); }

// inline: the plain run, the protocol's run and its sentences all call it,
// and the plain run keeps it inlined as before.
[[nodiscard]] inline std::string UngeradeZeichen(const TGraph& G, const TEulerBefund& B) {
  std::string Zeichen;
  const auto Dazu = [&](char c) {
    if (B.Enden[Code(c)] % 2 != 0 && Zeichen.find(c) == std::string::npos) Zeichen += c;
  };
  // The node list goes first because the order carries meaning: Finde starts an open path at the
  // first character. For edge 1 AB and the single node B the text is BA, so the path runs from B
  // to A; with no node listed it would be AB.
  for (int i = 1; i <= G.AnzahlKnoten; ++i) Dazu(G.Knoten[i]);
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    Dazu(G.Kanten[k].Von);
    Dazu(G.Kanten[k].Nach);
  }
  return Zeichen;
}

using Art = TEulerwegSchritt::Art;
using Befund = TEulerwegSchritt::Befund;
using Start = TEulerwegSchritt::Start;

/// One run of Hierholzer's method. The walk still open is kept as a stack:
/// Ort[t] is the node reached after t moves, Ueber[t] the edge of that move.
/// A move forward pushes; backing up pops the last move, which then becomes
/// the path's step at the back of what is still open. The steps of the
/// path already written are Offen+1 .. AnzahlKanten.
template <class Melden>
class Hierholzer final : public TStandQuelle<TEulerwegZustand> {
 public:
  // W is written through the reference, so it has to outlive the run and must carry its findings
  // before Pruefe is called.
  Hierholzer(const TGraph& G, TEulerweg& W, Melden M) : G_(G), W_(W), Melde_(M), Offen_(std::max(G.AnzahlKanten, 0)) {}

  /// Decides from the findings whether there is a path.
  void Pruefe() {
    if constexpr (Melden::An) {
      Befund Fund = Befund::Keiner;
      if (W_.Existiert)
        Fund = G_.AnzahlKanten <= 0 ? Befund::OhneKanten : W_.Geschlossen ? Befund::Kreis : Befund::Offen;
      TEulerwegSchritt S{Art::Pruefung};
      S.Von = W_.Ungerade.size() == 2 ? W_.Ungerade[0] : ' ';
      S.Nach = W_.Ungerade.size() == 2 ? W_.Ungerade[1] : ' ';
      S.Fund = Fund;
      // For this kind of step Stelle carries the number of odd characters; PruefungsSatz later
      // tests it against two.
      S.Stelle = static_cast<int>(W_.Ungerade.size());
      Melde_(S, *this);
    }
  }

  void Laufe(char Start) {
    Ort_[0] = Start;
    if constexpr (Melden::An) {
      Begonnen_ = true;
      TEulerwegSchritt S{Art::Beginn, Start};
      // The parameter hides the enumeration's name, but a name before :: is looked up among types
      // and namespaces, so Start::UngeradeGelistet still means the enumeration. For a closed path
      // the next line replaces the value set here.
      S.Anfang = ErsterKnoten(G_, Start) != 0 ? Start::UngeradeGelistet : Start::UngeradeUngelistet;
      if (W_.Geschlossen) S.Anfang = ErsterKnoten(G_, Start) != 0 ? Start::KreisGelistet : Start::KreisAusKanteEins;
      Melde_(S, *this);
    }
    // Edges 1 AB, 2 BD, 3 DB, 4 BC, start A: the walk takes 1 to B and 4 to C, where it is stuck,
    // so BC is filed as step 4. Back at B it takes 3 to D and 2 to B, then files DB, BD and AB as
    // steps 3, 2 and 1. The path reads AB BD DB BC.
    int Offen = Offen_;  // steps of the path not yet written, from the back
    W_.Liste.Anzahl = Offen;
    while (true) {
      const char Hier = Ort_[Tiefe_];
      if (const int k = HoechsteFreieKante(Hier); k != 0) {
        // Vor comes before the report, as Ort_[Tiefe_] must by then be the far end of the edge.
        Vor(k, Hier);
        Melde_(TEulerwegSchritt{Art::Kante, Hier, Ort_[Tiefe_], static_cast<std::uint8_t>(k)}, *this);
      } else if (Tiefe_ > 0) {
        // The last move becomes step Offen of the path.
        const char Von = Ort_[Tiefe_ - 1];
        const int Kante = Ueber_[Tiefe_];
        W_.Liste.Kanten[Offen] = TKante{Von, Hier, 0};
        W_.Kanten[Offen] = Kante;
        --Offen;
        --Tiefe_;
        if constexpr (Melden::An) {
          // The member follows after both counters have dropped, so that Stand shows the filed
          // step once, as finished and no longer as open. Offen + 1 below is the place just
          // written.
          Offen_ = Offen;
          TEulerwegSchritt S{Art::Abgelegt, Von, Hier, static_cast<std::uint8_t>(Kante)};
          S.Stelle = Offen + 1;
          Melde_(S, *this);
        }
      } else {
        break;
      }
    }
    // Holds because Finde calls this only for edges in one piece with at most two odd characters:
    // each edge is then pushed once and filed once.
    assert(Offen == 0);
    Melde_(TEulerwegSchritt{Art::Halt, Ort_[0]}, *this);
  }

  /// The open walk followed by the finished part, the unused edges.
  [[nodiscard]] TEulerwegZustand Stand() const override {
    TEulerwegZustand Z;
    TKantenliste Liste;
    Feld<int, MaxKanten> Nummern{};
    // The open moves and the finished steps need not join yet. In the example in Laufe, right
    // after edge 3 is taken, the list shows AB BD BC.
    for (int t = 1; t <= Tiefe_; ++t) {
      Liste.Kanten[++Liste.Anzahl] = TKante{Ort_[t - 1], Ort_[t], 0};
      Nummern[Liste.Anzahl] = Ueber_[t];
    }
    for (int s = Offen_ + 1; s <= G_.AnzahlKanten; ++s) {
      Liste.Kanten[++Liste.Anzahl] = W_.Liste.Kanten[s];
      Nummern[Liste.Anzahl] = W_.Kanten[s];
    }
    Z.Weg = SchritteNachZeichen(G_, Liste, Nummern);
    Z.Fertige = std::max(G_.AnzahlKanten, 0) - Offen_;
    // Until Laufe has set the start, Ort_[0] holds a zero character that is no place, so Standort
    // and Aktuell keep their defaults.
    if (Begonnen_) {
      Z.Standort = Ort_[Tiefe_];
      Z.Aktuell = ErsterKnoten(G_, Z.Standort);
    }
    Z.Unbenutzt.assign(static_cast<std::size_t>(std::max(G_.AnzahlKanten, 0)) + 1, false);
    for (int k = 1; k <= G_.AnzahlKanten; ++k)
      Z.Unbenutzt[static_cast<std::size_t>(k)] = !Benutzt_[static_cast<std::size_t>(k)];
    return Z;
  }

 private:
  /// The unused edge with the highest number that meets the node, 0 if none.
  [[nodiscard]] int HoechsteFreieKante(char Knoten) const {
    // Counting down, the first hit is the highest number, the same choice Eulerlauf makes by
    // counting up and keeping the last hit.
    for (int k = G_.AnzahlKanten; k >= 1; --k)
      if (!Benutzt_[static_cast<std::size_t>(k)] && (G_.Kanten[k].Von == Knoten || G_.Kanten[k].Nach == Knoten))
        return k;
    return 0;
  }

  void Vor(int k, char Hier) {
    const TKante& Kante = G_.Kanten[k];
    Benutzt_[static_cast<std::size_t>(k)] = true;
    // Slot 0 is the start, so move t sits in slot t. An edge is pushed at most once, which bounds
    // the depth by the number of edges.
    ++Tiefe_;
    Ort_[Tiefe_] = Kante.Nach == Hier ? Kante.Von : Kante.Nach;
    Ueber_[Tiefe_] = k;
  }

  const TGraph& G_;
  TEulerweg& W_;
  Melden Melde_;
  std::array<bool, MaxKanten + 1> Benutzt_{};
  std::array<char, MaxKanten + 1> Ort_{};
  std::array<int, MaxKanten + 1> Ueber_{};
  int Tiefe_ = 0;
  /// For the protocol: the steps of the path not yet written, and whether
  /// the walk has begun.
  int Offen_;
  bool Begonnen_ = false;
};

template <class Melden>
TEulerweg Finde(const TGraph& G, Melden M) {
  TEulerweg W;
  W.Befund = EulerBefund(G);
  W.Ungerade = UngeradeZeichen(G, W.Befund);
  // The number of odd characters is even in any graph, each edge having two ends, so a path leaves
  // none or exactly two. That makes Ungerade[0] valid below when the path is not closed.
  W.Existiert = W.Befund.Stuecke <= 1 && W.Ungerade.size() <= 2;
  W.Geschlossen = W.Existiert && W.Ungerade.empty();
  const bool Laufen = W.Existiert && G.AnzahlKanten > 0;
  // The silent run is done here if there is nothing to walk. A reporting run goes on to Pruefe,
  // which also has to explain why there is no path.
  if (!Melden::An && !Laufen) return W;
  Hierholzer<Melden> H(G, W, M);
  H.Pruefe();
  if (Laufen) H.Laufe(W.Geschlossen ? EulerStartKnoten(G) : W.Ungerade[0]);
  return W;
}

/// "A", "A und B", "A, B und C", from the characters of a text.
[[nodiscard]] std::string ZeichenAufzaehlung(std::string_view Zeichenkette) {
  std::vector<std::string> Namen;
  for (const char c : Zeichenkette) Namen.push_back(Zeichen(c));
  return Aufzaehlung(Namen);
}

// TEulerwegSchritte::Zeile returns 0-based positions in this list, so the two must change
// together.
constexpr std::array<std::string_view, 7> Ablauf{
    "zähle an jedem Zeichen die Kantenenden (eine Schleife zählt zwei)",
    "wenn mehr als zwei Zeichen ungerade sind oder die Kanten nicht zusammenhängen: kein Eulerweg, halt",
    "v := das erste ungerade Zeichen, ohne ungerade der Anfang von „Finde Eulerkreis“",
    "wiederhole:",
    "  wenn an v eine Kante unbenutzt ist: gehe die mit der höchsten Nummer entlang, v := ihr anderes Ende",
    "  sonst, wenn der offene Weg Schritte hat: sein letzter Schritt u→v kommt vorn an den fertigen Teil, v := u",
    "  sonst: halt, der fertige Teil ist der Eulerweg",
};

std::string PruefungsSatz(const TGraph& G, const TEulerwegSchritt& S) {
  switch (S.Fund) {
    case Befund::OhneKanten:
      return "Der Graph hat keine Kanten: der Eulerweg ist leer.";
    case Befund::Offen:
      return "Genau zwei Zeichen haben eine ungerade Anzahl von Kantenenden, " + Zeichen(S.Von) + " und " +
             Zeichen(S.Nach) + ", und alle Kanten hängen zusammen: es gibt einen Eulerweg, er führt von " +
             Zeichen(S.Von) + " nach " + Zeichen(S.Nach) + ".";
    case Befund::Kreis:
      return "Jedes Zeichen hat eine gerade Anzahl von Kantenenden, und alle Kanten hängen zusammen: es gibt einen "
             "Eulerweg, und er ist ein Kreis.";
    case Befund::Keiner:
      break;
  }
  // The step carries only the number of odd characters, so the characters and the pieces are
  // worked out again from the graph. Both reasons can apply, and the second then continues the
  // sentence of the first.
  const TEulerBefund Befund = EulerBefund(G);
  std::string Gruende;
  if (S.Stelle > 2)
    Gruende =
        ZeichenAufzaehlung(UngeradeZeichen(G, Befund)) + " haben eine ungerade Anzahl von Kantenenden, mehr als zwei";
  if (Befund.Stuecke > 1)
    Gruende += (Gruende.empty() ? "Die" : ", und die") + std::string(" Kanten bilden ") +
               std::to_string(Befund.Stuecke) + " getrennte Stücke";
  return Gruende + ": es gibt keinen Eulerweg.";
}

}  // namespace

TEulerweg Eulerweg(const TGraph& G) { return Finde(G, OhneMelder{}); }

std::string EulerwegText(const TEulerweg& W) {
  if (!W.Existiert) return "Nein, es gibt keinen Eulerweg!";
  std::string Text;
  // Each step is followed by a hyphen, the last one too: AB and BC give AB-BC-. PruefeEulerweg
  // compares the text with SchrittListenText, so the two forms must agree.
  for (int s = 1; s <= W.Liste.Anzahl; ++s) {
    ZeichenAnhaengen(Text, W.Liste.Kanten[s].Von);
    ZeichenAnhaengen(Text, W.Liste.Kanten[s].Nach);
    Text += '-';
  }
  return Text;
}

Ergebnis EulerwegErgebnis(const TGraph& G, const TEulerweg& W) {
  Ergebnis E;
  E.HatSchritte = true;
  E.Text = EulerwegText(W);
  E.Gueltig = W.Existiert;
  if (!W.Existiert) {
    // Findings accompany a refusal; with a path Befund stays unset, which PruefeEulerweg tests.
    E.Befund = W.Befund;
    E.Hinweise = BefundHinweise(G, W.Befund);
    return E;
  }
  E.Schritte = SchritteNachZeichen(G, W.Liste, W.Kanten);
  // An empty path is valid but has no start or end for a note to name.
  if (W.Liste.Anzahl == 0) return E;
  if (W.Geschlossen)
    E.Hinweise.emplace_back("Kein Zeichen hat eine ungerade Anzahl von Kantenenden: der Eulerweg ist ein Kreis");
  else
    E.Hinweise.push_back("Der Eulerweg führt von " + Zeichen(W.Ungerade[0]) + " nach " + Zeichen(W.Ungerade[1]) +
                         ", den beiden Zeichen mit ungerader Anzahl von Kantenenden");
  return E;
}

std::span<const std::string_view> TEulerwegSchritte::Pseudocode() { return Ablauf; }

int TEulerwegSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Pruefung:
      return S.Fund == Befund::Keiner ? 1 : 0;
    case Art::Beginn:
      return 2;
    case Art::Kante:
      return 4;
    case Art::Abgelegt:
      return 5;
    case Art::Halt:
      break;
  }
  return 6;
}

std::string TEulerwegSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& /*Nachher*/) {
  const std::string A = Zeichen(S.Von);
  const std::string B = Zeichen(S.Nach);
  switch (S.Was) {
    case Art::Pruefung:
      return PruefungsSatz(G, S);
    case Art::Beginn:
      // The last case leaves this inner switch and gets its sentence from the return after it.
      switch (S.Anfang) {
        case Start::UngeradeGelistet:
          return "Der Weg beginnt bei " + A + ", dem ersten ungeraden Zeichen der Knotenliste.";
        case Start::UngeradeUngelistet:
          return "Kein ungerades Zeichen steht in der Knotenliste: der Weg beginnt bei " + A +
                 ", dem ersten ungeraden Ende in der Kantenliste.";
        case Start::KreisGelistet:
          return "Der Weg beginnt bei " + A + ", dem ersten Knoten der Liste mit einer Kante, wie „Finde Eulerkreis“.";
        case Start::KreisAusKanteEins:
          break;
      }
      return "Kein Knoten der Liste hat eine Kante: der Weg beginnt bei " + A + ", dem ersten Ende der Kante 1.";
    case Art::Kante:
      return "Von " + A + " geht es über die Kante " + A + B + " (Nummer " + std::to_string(S.Kante) + ") nach " + B +
             ": sie ist die unbenutzte Kante an " + A + " mit der höchsten Nummer.";
    case Art::Abgelegt:
      return "An " + B + " ist keine Kante mehr frei: der letzte offene Schritt " + A + B + " kommt als " +
             std::to_string(S.Stelle) + ". Schritt vorn an den fertigen Teil des Weges, weiter bei " + A + ".";
    case Art::Halt:
      break;
  }
  return "Der offene Weg ist leer und an " + A + " ist keine Kante mehr frei: der fertige Teil ist der Eulerweg.";
}

TAnsicht TEulerwegSchritte::Ansicht(const TGraph& G, const Schritt* Letzter, const Zustand& Z) {
  return KantenwegAnsicht(G, Z.Aktuell, Z.Standort, Z.Weg, Z.Unbenutzt, Letzter != nullptr ? Letzter->Kante : 0);
}

void TEulerwegSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Finde(G, MitMelder<Schritt, Zustand>{E});
}

namespace {

/// The first odd character by the rule of the Euler path, read straight off
/// the lists: the first odd node of the node list, else the first odd end
/// in the edge list.
[[nodiscard]] char UngeraderAnfang(const TGraph& G, const TEulerBefund& B) {
  // Finds the start without UngeradeZeichen, so that the check does not test that function against
  // itself. The zero character at the end means that nothing is odd.
  const auto Ungerade = [&B](char c) { return B.Enden[Code(c)] % 2 != 0; };
  for (int i = 1; i <= G.AnzahlKnoten; ++i)
    if (Ungerade(G.Knoten[i])) return G.Knoten[i];
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    if (Ungerade(G.Kanten[k].Von)) return G.Kanten[k].Von;
    if (Ungerade(G.Kanten[k].Nach)) return G.Kanten[k].Nach;
  }
  return '\0';
}

}  // namespace

void PruefeEulerweg(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const TEulerBefund Erwartet = BefundNachgezaehlt(G);
  const auto Ungerade =
      std::count_if(Erwartet.Enden.begin(), Erwartet.Enden.end(), [](int Enden) { return Enden % 2 != 0; });
  const bool Hat = Erwartet.Stuecke <= 1 && Ungerade <= 2;
  GRAPHEN_PRUEFE(P, E.Gueltig == Hat);
  if (!Hat) {
    GRAPHEN_PRUEFE(P, E.Text == "Nein, es gibt keinen Eulerweg!");
    // A failure ends the check here, as the next line dereferences E.Befund.
    if (!GRAPHEN_PRUEFE(P, E.Schritte.empty() && E.Befund)) return;
    GRAPHEN_PRUEFE(P, E.Befund->Enden == Erwartet.Enden && E.Befund->Stueck == Erwartet.Stueck);
    return;
  }
  GRAPHEN_PRUEFE(P, !E.Befund);
  const int m = std::max(G.AnzahlKanten, 0);
  if (!GRAPHEN_PRUEFE(P, static_cast<int>(E.Schritte.size()) == m)) return;
  GRAPHEN_PRUEFE(P, E.Text == SchrittListenText(AlsKantenliste(E.Schritte), "-"));
  if (m == 0) return;
  std::array<bool, MaxKanten + 1> Gegangen{};
  for (std::size_t s = 0; s < E.Schritte.size(); ++s) {
    // An edge number out of range ends the check, because the next line uses it as an index.
    if (!GRAPHEN_PRUEFE(P, E.Schritte[s].Kante >= 1 && E.Schritte[s].Kante <= m)) return;
    GRAPHEN_PRUEFE(P, !std::exchange(Gegangen[static_cast<std::size_t>(E.Schritte[s].Kante)], true));
    if (s > 0) GRAPHEN_PRUEFE(P, E.Schritte[s - 1].Nach == E.Schritte[s].Von);
  }
  const char Anfang = E.Schritte.front().Von;
  const char Ende = E.Schritte.back().Nach;
  // Without odd characters the path has to close at the start EulerStartKnoten gives; otherwise it
  // must run between two different odd characters, from the one the lists name first.
  if (Ungerade == 0) {
    GRAPHEN_PRUEFE(P, Anfang == EulerStartKnoten(G) && Ende == Anfang);
  } else {
    GRAPHEN_PRUEFE(P, Anfang == UngeraderAnfang(G, Erwartet));
    GRAPHEN_PRUEFE(P, Ende != Anfang && Erwartet.Enden[Code(Ende)] % 2 != 0);
  }
}

namespace {

[[nodiscard]] TEulerGezeigt EulerwegGezeigt(const TGraph& G) {
  TEulerGezeigt Gezeigt;
  Gezeigt.Was = "Eulerweg";
  const TEulerweg W = Eulerweg(G);
  if (!W.Existiert) {
    Gezeigt.KeinLauf = EulerwegText(W);
    return Gezeigt;
  }
  Gezeigt.Weg = SchritteNachZeichen(G, W.Liste, W.Kanten);
  Gezeigt.Saetze = KantenSaetze<TEulerwegSchritte>(G);
  // Anfaenge stays empty for a closed path, which makes the judge's constructor permit every end
  // of an edge as a start.
  if (W.Ungerade.size() == 2) Gezeigt.Anfaenge = W.Ungerade;
  Gezeigt.Startregel =
      W.Geschlossen ? "Ohne ungerades Zeichen beginnt das Verfahren wie „Finde Eulerkreis“ beim ersten Knoten der "
                      "Liste, an dem eine Kante liegt."
                    : "Das Verfahren beginnt beim ersten Zeichen mit ungerader Anzahl von Kantenenden, zuerst in der "
                      "Knotenliste gesucht.";
  return Gezeigt;
}

}  // namespace

TEulerwegRichter::TEulerwegRichter(const TGraph& G, TReihenfolge R) : TKantenwegRichter(G, R, EulerwegGezeigt(G)) {}

}  // namespace graphen
