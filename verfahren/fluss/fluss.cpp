// "Maximaler Fluss (Edmonds-Karp)": the method, its result and its step
// protocol.
#include "verfahren/fluss/fluss.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "graph/kantenmatrix.h"
#include "graph/textform.h"

namespace graphen {

namespace {

using Art = TFlussSchritt::Art;

constexpr std::string_view ZuWenige = "Für einen Fluss braucht es mindestens zwei Knoten.";
constexpr std::string_view Pfeil = "\u2192";

/// A step that carries nothing but its kind.
[[nodiscard]] TFlussSchritt Nur(Art Was) {
  TFlussSchritt S;
  S.Was = Was;
  return S;
}

/// A breadth-first search from node 1 over the entries with a residual,
/// neighbours in ascending node number: for each node reached the node from
/// which it was first reached (node 1: itself), 0 for the others.
[[nodiscard]] Feld<int, MaxKnoten> Suche(const TFluss& F) {
  // Von serves as the visited mark too: a node enters the queue only while its entry is 0, hence
  // at most once, and MaxKnoten places suffice.
  Feld<int, MaxKnoten> Von{};
  std::array<int, MaxKnoten> Schlange{};
  std::size_t Vorne = 0, Hinten = 0;
  // The start gets itself as predecessor so that it counts as reached; a walk back along Von
  // therefore has to stop at node 1 by itself.
  Von[1] = 1;
  Schlange[Hinten++] = 1;
  while (Vorne < Hinten) {
    const int u = Schlange[Vorne++];
    for (int v = 1; v <= F.Knoten; ++v)
      if (Von[v] == 0 && F.Rest(u, v) > 0) {
        Von[v] = u;
        Schlange[Hinten++] = v;
      }
  }
  return Von;
}

/// The path from node 1 to the sink along the nodes first reached from,
/// and its bottleneck: the first of its entries with the least residual.
[[nodiscard]] TFlussSchritt Erhoehend(const TFluss& F, const Feld<int, MaxKnoten>& Von) {
  // The caller makes sure that Von[F.Knoten] is not 0; from an unreached sink the walk back would
  // not lead to node 1.
  TFlussSchritt S = Nur(Art::Weg);
  std::array<int, MaxKnoten> Rueckwaerts{};
  std::size_t Laenge = 0;
  // Collects the path from the sink backwards without node 1, which is put in front afterwards.
  // With Von[4] = 3 and Von[3] = 1, Rueckwaerts is 4, 3 and the path 1, 3, 4.
  for (int v = F.Knoten; v != 1 && Laenge < MaxKnoten; v = Von[v]) Rueckwaerts[Laenge++] = v;
  S.Weg.Hinzu(1);
  for (std::size_t i = Laenge; i > 0; --i) S.Weg.Hinzu(Rueckwaerts[i - 1]);
  for (int i = 0; i + 1 < S.Weg.Anzahl; ++i) {
    const int a = S.Weg[i], b = S.Weg[i + 1];
    // The first entry sets the bottleneck, a later one replaces it only when strictly smaller:
    // residuals 5, 3, 3 give 3 at the second entry.
    if (i == 0 || F.Rest(a, b) < S.Engpass) {
      S.Engpass = F.Rest(a, b);
      S.EngA = static_cast<std::uint8_t>(a);
      S.EngB = static_cast<std::uint8_t>(b);
    }
  }
  return S;
}

// Drives the method as steps: Suche and Erhoehend only read the flow, and Anwenden alone changes
// it. The run with a reporter and the one without therefore take the same paths and end at the
// same flow.
template <class Melden>
class Lauf final : public TStandQuelle<TFlussZustand> {
 public:
  Lauf(const TGraph& G, Melden M) : G_(G), Melde_(M) {}

  TFluss Laufe() {
    // Source and sink have to be two different nodes. With fewer, Anfang is left out and Ende is
    // the only step.
    if (G_.AnzahlKnoten >= 2) {
      Schritt(Nur(Art::Anfang));
      // Each path changes the residuals, so the search starts afresh after it. Being
      // breadth-first, it yields a path with the fewest entries, which bounds the number of rounds
      // independently of the capacities. Every round gains something, as Suche enters only entries
      // with a residual above 0.
      for (Feld<int, MaxKnoten> Von = Suche(Z_.Fluss); Von[Z_.Fluss.Knoten] != 0; Von = Suche(Z_.Fluss))
        Schritt(Erhoehend(Z_.Fluss, Von));
    }
    Schritt(Nur(Art::Ende));
    return Z_.Fluss;
  }

  [[nodiscard]] TFlussZustand Stand() const override { return Z_; }

 private:
  /// Moves the state on by S and reports it.
  void Schritt(const TFlussSchritt& S) {
    TFlussSchritte::Anwenden(G_, S, Z_);
    Melde_(S, *this);
  }

  const TGraph& G_;
  Melden Melde_;
  TFlussZustand Z_;
};

/// The nodes of one side, "{A, B, C}", in node-list order; "{}" for none.
[[nodiscard]] std::string Seite(const TGraph& G, const TFluss& F, bool Quelle) {
  std::string Text = "{";
  for (int i = 1; i <= F.Knoten; ++i)
    if (F.Quellseite[i] == Quelle) Text += (Text.size() > 1 ? ", " : "") + Name(G, i);
  return Text + "}";
}

[[nodiscard]] std::string Schnitt(const TGraph& G, const TFluss& F) {
  return Seite(G, F, true) + " | " + Seite(G, F, false);
}

/// The capacity of the entries from the source's side to the other.
[[nodiscard]] std::int64_t Schnittkapazitaet(const TFluss& F) {
  // All ordered pairs are visited, but a crossing entry counts once, from the source's side only:
  // with sides {1, 2} and {3}, (1, 3) and (2, 3) count, (3, 1) and (3, 2) do not.
  std::int64_t Summe = 0;
  for (int i = 1; i <= F.Knoten; ++i)
    for (int j = 1; j <= F.Knoten; ++j)
      if (F.Quellseite[i] && !F.Quellseite[j]) Summe += F.Kapazitaet[i][j];
  return Summe;
}

/// An entry with its flow, "B→E: 3 von 7", from the node it leaves.
[[nodiscard]] std::string Eintrag(const TGraph& G, const TFluss& F, int i, int j) {
  // Netto is antisymmetric, so a negative value means flow the other way: Netto[2][5] = -3 is
  // written from node 5 to node 2 with 3.
  const bool Vor = F.Netto[i][j] >= 0;
  const int a = Vor ? i : j, b = Vor ? j : i;
  return Name(G, a) + std::string(Pfeil) + Name(G, b) + ": " + std::to_string(F.Netto[a][b]) + " von " +
         std::to_string(F.Kapazitaet[i][j]);
}

/// "f von c" at each entry, in the flow's direction where it carries one.
[[nodiscard]] std::vector<TKantenwert> Kantenwerte(const TGraph& G, const TFluss& F) {
  std::vector<TKantenwert> Werte;
  for (int i = 1; i <= F.Knoten; ++i)
    for (int j = i + 1; j <= F.Knoten; ++j) {
      // An entry without flow still gets its label, such as "0 von 7", but no direction; only
      // pairs without capacity are passed over.
      if (F.Kapazitaet[i][j] == 0) continue;
      const bool Vor = F.Netto[i][j] >= 0;
      Werte.push_back({MatrixSchritt(G, Vor ? i : j, Vor ? j : i),
                       std::to_string(std::max(F.Netto[i][j], F.Netto[j][i])) + " von " +
                           std::to_string(F.Kapazitaet[i][j]),
                       F.Netto[i][j] != 0});
    }
  return Werte;
}

/// The entries across the cut, from the source's side.
[[nodiscard]] std::vector<TSchritt> Schnittkanten(const TGraph& G, const TFluss& F) {
  // Each crossing entry appears once, turned to lead away from the source's side. PruefeFluss
  // compares two such lists for equality, so the order by i, then j, matters.
  std::vector<TSchritt> Kanten;
  for (int i = 1; i <= F.Knoten; ++i)
    for (int j = i + 1; j <= F.Knoten; ++j)
      if (F.Kapazitaet[i][j] > 0 && F.Quellseite[i] != F.Quellseite[j])
        Kanten.push_back(F.Quellseite[i] ? MatrixSchritt(G, i, j) : MatrixSchritt(G, j, i));
  return Kanten;
}

[[nodiscard]] std::string Weg(const TGraph& G, const TKnotenfolge& W) { return Knotennamen(G, W, "-"); }

constexpr std::array<std::string_view, 7> Code{
    "Fluss := 0 auf jeder Kante; Quelle s := Knoten 1, Senke t := Knoten n",
    "solange die Breitensuche von s über Kanten mit Restkapazität t erreicht:",
    "  W := der Weg von t zurück über die Knoten, von denen aus jeder zuerst erreicht wurde",
    "  Engpass := die kleinste Restkapazität auf W",
    "  erhöhe den Fluss entlang W um den Engpass (gegen die Richtung eines Flusses: nimm ihn zurück)",
    "der Fluss ist maximal; S := die Knoten, die s noch erreicht",
    "der minimale Schnitt trennt S von den übrigen Knoten",
};

}  // namespace

TFluss MaximalerFluss(const TGraph& G) { return Lauf(G, OhneMelder{}).Laufe(); }

std::string FlussText(const TGraph& G, const TFluss& F) {
  if (F.Knoten < 2) return std::string(ZuWenige);
  std::string Text = "Maximaler Fluss von " + Name(G, 1) + " nach " + Name(G, F.Knoten) + ": " + std::to_string(F.Wert);
  for (int i = 1; i <= F.Knoten; ++i)
    for (int j = i + 1; j <= F.Knoten; ++j)
      if (F.Netto[i][j] != 0) {
        Text += '\n';
        Text += Eintrag(G, F, i, j);
      }
  return Text + "\nMinimaler Schnitt: " + Schnitt(G, F);
}

Ergebnis FlussErgebnis(const TGraph& G, const TFluss& F) {
  Ergebnis E = MatrixErgebnis(G);
  E.Text = FlussText(G, F);
  if (F.Knoten < 2) return E;
  E.KnotenWerte.resize(static_cast<std::size_t>(F.Knoten));
  E.KnotenWerte.front() = "Quelle";
  E.KnotenWerte.back() = "Senke";
  E.KantenWerte = Kantenwerte(G, F);
  E.Schnitt = Schnittkanten(G, F);
  const std::vector<std::string> Zeilen{
      "Maximaler Fluss " + std::to_string(F.Wert) + "; an jeder Kante Fluss von Kapazität, in Pfeilrichtung",
      "Minimaler Schnitt " + Schnitt(G, F) + ": die Kanten mit zwei Strichen, Kapazität zusammen " +
          std::to_string(Schnittkapazitaet(F))};
  E.Hinweise.insert(E.Hinweise.begin(), Zeilen.begin(), Zeilen.end());
  return E;
}

void PruefeFluss(const TGraph& G, const Ergebnis& E, TPruefung& P) {
  const int n = std::max(G.AnzahlKnoten, 0);
  if (n < 2) {
    GRAPHEN_PRUEFE(P, E.Text == ZuWenige && E.KantenWerte.empty() && E.Schnitt.empty());
    return;
  }
  // The flow as the values at the edges say it: "f von c", f from the
  // step's first node to its second.
  const TKantenmatrix M = Kantenmatrix(G);
  // The flow is rebuilt from the labels alone, with capacities from the matrix, so that the checks
  // below judge what is shown and not the state of the run.
  TFluss F;
  F.Knoten = n;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) F.Kapazitaet[i][j] = M.BaumKandidat(i, j, G) ? M.Gewicht[i][j] : 0;
  Feld<Feld<int, MaxKnoten>, MaxKnoten> Gesehen{};
  for (const TKantenwert& W : E.KantenWerte) {
    const int a = W.Kante.VonKnoten, b = W.Kante.NachKnoten;
    // The node numbers are used as indices from here on, so a label with others ends the check.
    if (!GRAPHEN_PRUEFE(P, a >= 1 && a <= n && b >= 1 && b <= n && F.Kapazitaet[a][b] > 0)) return;
    // Both directions are marked, so a second label for the same entry is noticed even when it is
    // turned round.
    GRAPHEN_PRUEFE(P, W.Kante.Kante == M.Kante[a][b] && ++Gesehen[a][b] == 1 && ++Gesehen[b][a] == 1);
    const std::string_view Text = W.Text;
    const std::size_t Von = Text.find(" von ");
    std::int64_t f = -1, c = -1;
    if (!GRAPHEN_PRUEFE(P, Von != std::string_view::npos)) return;
    const auto Zahl = [](std::string_view Teil, std::int64_t& Wert) {
      const auto [Ende, Fehler] = std::from_chars(Teil.data(), Teil.data() + Teil.size(), Wert);
      return Fehler == std::errc() && Ende == Teil.data() + Teil.size();
    };
    // The 5 is the length of " von ": in "3 von 7" it is found at 1, and the second number starts
    // at 6.
    if (!GRAPHEN_PRUEFE(P, Zahl(Text.substr(0, Von), f) && Zahl(Text.substr(Von + 5), c))) return;
    GRAPHEN_PRUEFE(P, c == F.Kapazitaet[a][b] && f >= 0 && f <= c && W.Gerichtet == (f > 0));
    F.Netto[a][b] = f;
    F.Netto[b][a] = -f;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) GRAPHEN_PRUEFE(P, (F.Kapazitaet[i][j] > 0) == (Gesehen[i][j] == 1));
  // Conserved at every node but the source and the sink; the value leaves
  // the source.
  for (int v = 1; v <= n; ++v) {
    // With Netto antisymmetric, the row sum is what leaves v less what enters it: 0 on the way,
    // the value at the source, its negative at the sink. F.Wert is set at v = 1, before the sink
    // needs it.
    std::int64_t Aus = 0;
    for (int w = 1; w <= n; ++w) Aus += F.Netto[v][w];
    if (v == 1) F.Wert = Aus;
    if (v == n) GRAPHEN_PRUEFE(P, Aus == -F.Wert);
    if (v != 1 && v != n) GRAPHEN_PRUEFE(P, Aus == 0);
  }
  // Maximal: the source's search does not reach the sink, and the cut it
  // leaves has the flow's value as its capacity.
  const Feld<int, MaxKnoten> Erreicht = Suche(F);
  GRAPHEN_PRUEFE(P, Erreicht[n] == 0);
  // A cut's capacity limits every flow, so a flow equal to one is maximal. The sides must be
  // filled before the three checks that read them.
  for (int i = 1; i <= n; ++i) F.Quellseite[i] = Erreicht[i] != 0;
  GRAPHEN_PRUEFE(P, Schnittkapazitaet(F) == F.Wert);
  GRAPHEN_PRUEFE(P, E.Schnitt == Schnittkanten(G, F));
  GRAPHEN_PRUEFE(P, E.Text == FlussText(G, F));
  GRAPHEN_PRUEFE(P, E.KnotenWerte.size() == static_cast<std::size_t>(n) && E.KnotenWerte.front() == "Quelle" &&
                        E.KnotenWerte.back() == "Senke");
}

std::span<const std::string_view> TFlussSchritte::Pseudocode() { return Code; }

int TFlussSchritte::Zeile(const Schritt& S) {
  switch (S.Was) {
    case Art::Anfang:
      return 0;
    case Art::Weg:
      return 4;
    case Art::Ende:
      break;
  }
  return 6;
}

std::string TFlussSchritte::Satz(const TGraph& G, const Schritt& S, const Zustand& Z) {
  const TFluss& F = Z.Fluss;
  const std::string Quelle = Name(G, 1);
  const std::string Senke = F.Knoten >= 2 ? Name(G, F.Knoten) : "";
  switch (S.Was) {
    case Art::Anfang:
      return "Quelle ist " + Quelle + ", der erste Knoten, Senke ist " + Senke +
             ", der letzte; jede nutzbare Kante trägt in beiden Richtungen bis zu ihrem Gewicht. Der Fluss ist 0.";
    case Art::Weg: {
      std::string Text = "Die Breitensuche von " + Quelle + " findet den erhöhenden Weg " + Weg(G, S.Weg) +
                         "; sein Engpass ist " + std::to_string(S.Engpass) + " (bei " + Name(G, S.EngA) +
                         Name(G, S.EngB) + "): der Fluss wächst um " + std::to_string(S.Engpass) + " auf " +
                         std::to_string(F.Wert) + ".";
      // Where the path ran against a flow, it took back some of it.
      std::vector<std::string> Zurueck;
      for (int i = 0; i + 1 < S.Weg.Anzahl; ++i) {
        const int a = S.Weg[i], b = S.Weg[i + 1];
        // Z is the state after the step, so taking the bottleneck off gives the flow before: now 1
        // with a bottleneck of 3 was -2, that is 2 from b to a, which the path took back.
        if (F.Netto[a][b] - S.Engpass < 0) Zurueck.push_back(Name(G, b) + Name(G, a));
      }
      if (!Zurueck.empty()) Text += " Auf " + Aufzaehlung(Zurueck) + " wird dabei Fluss zurückgenommen.";
      return Text;
    }
    case Art::Ende:
      break;
  }
  if (F.Knoten < 2) return std::string(ZuWenige);
  return "Die Breitensuche von " + Quelle + " erreicht " + Senke + " nicht mehr: der Fluss ist maximal, " +
         std::to_string(F.Wert) + ". Der minimale Schnitt " + Schnitt(G, F) +
         " trennt die Knoten, die " + Quelle + " noch erreicht, von den übrigen; seine Kapazität ist " +
         std::to_string(Schnittkapazitaet(F)) + ".";
}

TAnsicht TFlussSchritte::Ansicht(const TGraph& G, const Schritt* /*Letzter*/, const Zustand& Z) {
  TAnsicht A;
  const TFluss& F = Z.Fluss;
  const int n = F.Knoten;
  TZustandszeile Wert;
  Wert.Titel = "Fluss";
  Wert.Text = std::to_string(F.Wert);
  Wert.Da = n >= 2;
  TZustandszeile Pfad = WegZeile(G, Z.Weg, 0);
  Pfad.Titel = "Erhöhender Weg";
  if (Z.Weg.Anzahl > 0) Pfad.Text = "Engpass " + std::to_string(Z.Engpass);
  TZustandszeile Trennung;
  Trennung.Titel = "Minimaler Schnitt";
  // The sides are filled only by Ende; before that a cut would show the starting values.
  Trennung.Da = Z.Fertig && n >= 2;
  Trennung.Text = Trennung.Da ? Schnitt(G, F) : "noch nicht bestimmt";
  A.Zeilen = {Wert, Pfad, Trennung};
  if (n < 2) return A;
  A.Werte.resize(static_cast<std::size_t>(n));
  A.Werte.front() = "Quelle";
  A.Werte.back() = "Senke";
  A.KantenWerte = Kantenwerte(G, F);
  A.Schritte = Entlang(G, Z.Weg, false);
  if (Z.EngA != 0) A.Betrachtet = MatrixSchritt(G, Z.EngA, Z.EngB).Kante;
  if (Z.Fertig) {
    A.Schnitt = Schnittkanten(G, F);
    for (int i = 1; i <= n; ++i) A.Markiert[static_cast<std::size_t>(i)] = F.Quellseite[i];
  }
  TTafel T;
  T.Titel = "Restkapazität von Zeile nach Spalte";
  for (int i = 1; i <= n; ++i) {
    T.Koepfe.push_back(Name(G, i));
    T.Zellen.emplace_back();
    for (int j = 1; j <= n; ++j) T.Zellen.back().push_back(F.Kapazitaet[i][j] > 0 ? std::to_string(F.Rest(i, j)) : "---");
  }
  // A path changes the flow in both directions of its entries, so both cells of each light up; the
  // table counts from 0, the nodes from 1.
  for (int i = 0; i + 1 < Z.Weg.Anzahl; ++i) {
    T.Hell.emplace_back(Z.Weg[i] - 1, Z.Weg[i + 1] - 1);
    T.Hell.emplace_back(Z.Weg[i + 1] - 1, Z.Weg[i] - 1);
  }
  A.Tafel = std::move(T);
  return A;
}

void TFlussSchritte::Anwenden(const TGraph& G, const Schritt& S, Zustand& Z) {
  TFluss& F = Z.Fluss;
  // Path and bottleneck belong to a single step; clearing them first keeps Anfang and Ende from
  // showing an old one.
  Z.Weg = {};
  Z.Engpass = 0;
  Z.EngA = Z.EngB = 0;
  switch (S.Was) {
    case Art::Anfang: {
      const TKantenmatrix M = Kantenmatrix(G);
      F = {};
      F.Knoten = std::max(0, G.AnzahlKnoten);
      for (int i = 1; i <= F.Knoten; ++i)
        for (int j = 1; j <= F.Knoten; ++j) F.Kapazitaet[i][j] = M.BaumKandidat(i, j, G) ? M.Gewicht[i][j] : 0;
      return;
    }
    case Art::Weg:
      for (int i = 0; i + 1 < S.Weg.Anzahl; ++i) {
        const int a = S.Weg[i], b = S.Weg[i + 1];
        // Both directions move together, which keeps Netto[a][b] = -Netto[b][a]. From -2 with a
        // bottleneck of 3 it becomes 1: the 2 are taken back and 1 flows on.
        F.Netto[a][b] += S.Engpass;
        F.Netto[b][a] -= S.Engpass;
      }
      F.Wert += S.Engpass;
      ++F.Wege;
      Z.Weg = S.Weg;
      Z.Engpass = S.Engpass;
      Z.EngA = S.EngA;
      Z.EngB = S.EngB;
      return;
    case Art::Ende:
      break;
  }
  // Set before the return, so a graph with too few nodes counts as finished too.
  Z.Fertig = true;
  if (F.Knoten < 2) return;
  // The search no longer reaches the sink; what it still reaches is the source's side of a minimum
  // cut.
  const Feld<int, MaxKnoten> Erreicht = Suche(F);
  for (int i = 1; i <= F.Knoten; ++i) F.Quellseite[i] = Erreicht[i] != 0;
}

void TFlussSchritte::Laufe(const TGraph& G, TEmpfaenger<Schritt, Zustand>& E) {
  (void)Lauf(G, MitMelder<Schritt, Zustand>{E}).Laufe();
}

}  // namespace graphen
