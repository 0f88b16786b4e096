// "Kürzeste Wege (Dijkstra)": the method, its result and its step protocol.
#include "verfahren/dijkstra/dijkstra.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "graph/ergebnis.h"
#include "graph/kantenmatrix.h"
#include "graph/schritte.h"
#include "graph/textform.h"

namespace graphen {

namespace {

/// One run: the matrix, the finished marks and the result being filled.
template <class Melden>
class Lauf final : public TEreignisQuelle {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), M_(Kantenmatrix(G)), Melde_(M) { W_.Knoten = std::max(0, G.AnzahlKnoten); }

  TKuerzesteWege Laufe() {
    if (W_.Knoten == 0) {
      Melden_(Ereignis::Ende, 0, 0, 0, 0, 0);
      return W_;
    }
    W_.Erreicht[1] = true;
    Melden_(Ereignis::Ausgang, 1, 0, 0, 0, 0);
    for (int a = NaechsterKnoten(); a != 0; a = NaechsterKnoten()) {
      Fertig_[a] = true;
      W_.Fertig[++W_.AnzahlFertig] = a;
      Aktuell_ = a;
      Melden_(Ereignis::Fertig, a, 0, W_.Kante[a], 0, W_.Laenge[a]);
      for (int j = 1; j <= W_.Knoten; ++j)
        if (!Fertig_[j] && M_.Nutzbar(a, j)) Entspanne(a, j);
    }
    Aktuell_ = 0;
    Melden_(Ereignis::Ende, 0, 0, 0, static_cast<std::uint8_t>(W_.Knoten - W_.AnzahlFertig), 0);
    return W_;
  }

  /// The lengths known so far, the finished nodes, the tree of the finished
  /// ones in the order finished, and the tentative edges of the others.
  [[nodiscard]] TZustand Stand() const override {
    TZustand Z;
    Z.Aktuell = Aktuell_;
    Z.Werte.resize(static_cast<std::size_t>(W_.Knoten));
    for (int j = 1; j <= W_.Knoten; ++j) {
      if (W_.Erreicht[j]) Z.Werte[static_cast<std::size_t>(j - 1)] = W_.Laenge[j];
      Z.Markiert[static_cast<std::size_t>(j)] = Fertig_[j];
      if (!Fertig_[j] && W_.Vorgaenger[j] != 0) Z.Kandidaten.push_back(Schritt(j));
    }
    for (int f = 1; f <= W_.AnzahlFertig; ++f)
      if (W_.Vorgaenger[W_.Fertig[f]] != 0) Z.Schritte.push_back(Schritt(W_.Fertig[f]));
    return Z;
  }

 private:
  /// The unfinished node of least length, the lower number on a tie; 0 when
  /// no unfinished node has a length.
  [[nodiscard]] int NaechsterKnoten() const {
    int Bester = 0;
    for (int j = 1; j <= W_.Knoten; ++j)
      if (!Fertig_[j] && W_.Erreicht[j] && (Bester == 0 || W_.Laenge[j] < W_.Laenge[Bester])) Bester = j;
    return Bester;
  }

  /// j takes the path through a when it had none or this one is strictly
  /// shorter.
  void Entspanne(int a, int j) {
    const std::int64_t Laenge = W_.Laenge[a] + M_.Gewicht[a][j];
    const bool Hatte = W_.Erreicht[j];
    if (Hatte && Laenge >= W_.Laenge[j]) {
      Melden_(Ereignis::Bleibt, a, j, M_.Kante[a][j], 0, Laenge);
      return;
    }
    W_.Erreicht[j] = true;
    W_.Laenge[j] = Laenge;
    W_.Vorgaenger[j] = a;
    W_.Kante[j] = M_.Kante[a][j];
    Melden_(Ereignis::Verkuerzt, a, j, M_.Kante[a][j], Hatte ? 1 : 0, Laenge);
  }

  /// The step from j's predecessor to j.
  [[nodiscard]] TSchritt Schritt(int j) const {
    const int v = W_.Vorgaenger[j];
    return {G_.Knoten[v], G_.Knoten[j], W_.Kante[j], v, j};
  }

  void Melden_(Ereignis Art, int A, int B, int Kante, std::uint8_t Merkmal, std::int64_t Wert) {
    Melde_(*this, Art, A, B, Kante, Merkmal, Wert);
  }

  const TGraph& G_;
  TKantenmatrix M_;
  Melden Melde_;
  Feld<bool, MaxKnoten> Fertig_{};
  TKuerzesteWege W_;
  int Aktuell_ = 0;
};

/// The path to node j along the finished tree, "A-B-C".
[[nodiscard]] std::string Weg(const TGraph& G, const std::vector<TSchritt>& Baum, int j) {
  std::vector<int> Rueckwaerts{j};
  for (bool Weiter = true; Weiter;) {
    Weiter = false;
    for (const TSchritt& S : Baum)
      if (S.NachKnoten == Rueckwaerts.back()) {
        Rueckwaerts.push_back(S.VonKnoten);
        Weiter = true;
        break;
      }
  }
  std::string Text;
  for (auto v = Rueckwaerts.rbegin(); v != Rueckwaerts.rend(); ++v) {
    if (!Text.empty()) Text += '-';
    Text += Name(G, *v);
  }
  return Text;
}


/// The nodes without a length, by their characters.
[[nodiscard]] std::vector<std::string> OhneLaenge(const TGraph& G,
                                                  const std::vector<std::optional<std::int64_t>>& Werte) {
  std::vector<std::string> Namen;
  for (std::size_t i = 0; i < Werte.size(); ++i)
    if (!Werte[i]) Namen.push_back(Name(G, static_cast<int>(i) + 1));
  return Namen;
}

constexpr std::array<std::string_view, 7> Pseudocode{
    "d(1) := 0; die anderen Knoten haben noch keine Länge",
    "solange ein unfertiger Knoten eine Länge hat:",
    "  a := der unfertige Knoten mit der kleinsten Länge (Gleichstand: die kleinere Nummer); a ist fertig",
    "  für jeden unfertigen Knoten j = 1 … n, wenn [a, j] nutzbar ist:",
    "    wenn j noch keine Länge hat oder d(a) + [a, j] < d(j):",
    "      d(j) := d(a) + [a, j], Vorgänger(j) := a",
    "Knoten ohne Länge sind nicht erreichbar",
};

int Zeile(const TEreignis& E) {
  switch (E.Art) {
    case Ereignis::Ausgang:
      return 0;
    case Ereignis::Fertig:
      return 2;
    case Ereignis::Bleibt:
      return 4;
    case Ereignis::Verkuerzt:
      return 5;
    default:
      return 6;
  }
}

std::string Satz(const TGraph& G, const TEreignis& E, const TZustand& Z) {
  const std::string A = Name(G, E.A);
  const std::string B = Name(G, E.B);
  const std::string Laenge = std::to_string(E.Wert);
  switch (E.Art) {
    case Ereignis::Ausgang:
      return A + " ist Knoten 1 und erhält die Länge 0; die anderen Knoten haben noch keine Länge.";
    case Ereignis::Fertig: {
      std::string Text = A + " hat unter den unfertigen Knoten die kleinste Länge, " + Laenge + ": " + A +
                         " ist fertig, sein kürzester Weg ist " + Weg(G, Z.Schritte, E.A) + ".";
      std::vector<std::string> Gleich;
      for (std::size_t i = 0; i < Z.Werte.size(); ++i)
        if (!Z.Markiert[i + 1] && Z.Werte[i] == E.Wert) Gleich.push_back(Name(G, static_cast<int>(i) + 1));
      if (!Gleich.empty()) {
        Text += ' ';
        Text += Aufzaehlung(Gleich);
        Text += Gleich.size() == 1 ? " hat" : " haben";
        Text += " dieselbe Länge, doch " + A + " hat die kleinere Nummer.";
      }
      return Text;
    }
    case Ereignis::Verkuerzt:
      return "Über die Kante " + KanteMitGewicht(G, E.A, E.B, E.Kante) + " erhält " + B + " die Länge " + Laenge +
             (E.Merkmal == 0 ? "" : ", kürzer als bisher") + "; sein Vorgänger ist " + A + ".";
    case Ereignis::Bleibt: {
      const std::size_t j = static_cast<std::size_t>(E.B) - 1;
      const std::string Bisher = j < Z.Werte.size() && Z.Werte[j] ? std::to_string(*Z.Werte[j]) : "?";
      return "Über die Kante " + KanteMitGewicht(G, E.A, E.B, E.Kante) + " wäre " + B + " " + Laenge +
             " lang, nicht kürzer als " + Bisher + ": " + B + " behält Länge und Vorgänger.";
    }
    default: {
      if (G.AnzahlKnoten <= 0) return "Der Graph hat keine Knoten: es gibt keine Wege.";
      const std::vector<std::string> Fehlen = OhneLaenge(G, Z.Werte);
      if (Fehlen.empty()) return "Jeder Knoten ist fertig: alle kürzesten Wege von " + Name(G, 1) + " sind gefunden.";
      return "Kein unfertiger Knoten hat eine Länge: " + Aufzaehlung(Fehlen) + (Fehlen.size() == 1 ? " ist" : " sind") +
             " von " + Name(G, 1) + " aus nicht erreichbar.";
    }
  }
}

}  // namespace

TKuerzesteWege Dijkstra(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

std::string DijkstraText(const TGraph& G, const TKuerzesteWege& W) {
  std::string Text;
  for (int i = 1; i <= W.Knoten; ++i) {
    if (i > 1) Text += '\n';
    Text += G.Knoten[i];
    if (!W.Erreicht[i]) {
      Text += ": nicht erreichbar";
      continue;
    }
    std::string Weg;  // backwards from i to node 1
    for (int v = i; v != 0; v = W.Vorgaenger[v]) {
      if (!Weg.empty()) Weg += '-';
      Weg += G.Knoten[v];
    }
    std::reverse(Weg.begin(), Weg.end());
    Text += ": " + std::to_string(W.Laenge[i]) + " (" + Weg + ")";
  }
  return Text;
}

/// The tree of shortest paths as steps from predecessor to node, in the
/// order the nodes were finished; each node's length beside it ("∞" where
/// it cannot be reached).
Ergebnis DijkstraBefehl(const TGraph& G) {
  const TKuerzesteWege W = Dijkstra(G);
  Ergebnis E = MatrixErgebnis(G);
  E.HatSchritte = true;
  E.Text = DijkstraText(G, W);
  for (int f = 1; f <= W.AnzahlFertig; ++f) {
    const int j = W.Fertig[f];
    if (const int v = W.Vorgaenger[j]; v != 0) E.Schritte.push_back({G.Knoten[v], G.Knoten[j], W.Kante[j], v, j});
  }
  std::vector<std::string> Fehlen;
  for (int i = 1; i <= W.Knoten; ++i) {
    E.KnotenWerte.push_back(W.Erreicht[i] ? std::to_string(W.Laenge[i]) : "∞");
    if (!W.Erreicht[i]) Fehlen.push_back(Name(G, i));
  }
  if (W.Knoten == 0) return E;
  std::vector<std::string> Zeilen{"Neben jedem Knoten die Länge seines kürzesten Weges von " + Name(G, 1)};
  if (!Fehlen.empty()) Zeilen.push_back("Von " + Name(G, 1) + " aus nicht erreichbar (∞): " + Aufzaehlung(Fehlen));
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

const TVerfahren& DijkstraVerfahren() {
  static const TVerfahren V{Pseudocode, Zeile, Satz, ""};
  return V;
}

void DijkstraProtokoll(const TGraph& G, TMelder& Empfaenger) { (void)Lauf(G, MitEreignisMelder{Empfaenger}).Laufe(); }

}  // namespace graphen
