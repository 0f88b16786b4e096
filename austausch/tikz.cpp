// A tikzpicture of the graph, drawn as the window draws it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "abbild.h"
#include "formate.h"
#include "graph/textform.h"
#include "graph/zeichensatz.h"

namespace graphen {

namespace {

/// The circle's radius on paper, in centimetres.
constexpr double Radius = 2.5;

// Rounds to three decimals. Values that would round to zero are replaced by 0.0 first, since
// -0.0002 would otherwise print as "-0.000".
[[nodiscard]] std::string Zahl(double Wert) {
  std::array<char, 32> Puffer{};
  std::snprintf(Puffer.data(), Puffer.size(), "%.3f", std::abs(Wert) < 0.0005 ? 0.0 : Wert);
  return Puffer.data();
}

/// A node character as LaTeX text.
[[nodiscard]] std::string LatexText(char Zeichen) {
  switch (Zeichen) {
    case '#': return "\\#";
    case '$': return "\\$";
    case '%': return "\\%";
    case '&': return "\\&";
    case '_': return "\\_";
    case '{': return "\\{";
    case '}': return "\\}";
    case '\\': return "\\textbackslash{}";
    case '~': return "\\textasciitilde{}";
    case '^': return "\\textasciicircum{}";
    case '<': return "\\textless{}";
    case '>': return "\\textgreater{}";
    case '|': return "\\textbar{}";
    case '"': return "\\textquotedbl{}";
    case ' ': return "\\ ";
    default: return AlsUtf8(std::string(1, Zeichen));
  }
}

/// The angle (degrees, TikZ's counter-clockwise) pointing from the centre
/// to a place; straight up for the centre itself.
[[nodiscard]] double Aussen(const TOrt& O) {
  // Y grows downwards in TOrt and upwards in TikZ, hence the minus: the place (0, -1) gives 90.
  // Close to the centre the direction would be rounding noise.
  if (std::hypot(O.X, O.Y) < 1e-9) return 90;
  return std::atan2(-O.Y, O.X) * 180 / M_PI;
}

// One line to draw. The ordered ends let edges AB and BA share a key when parallels are counted,
// and make both run the same way, so "left" and "right" bends fall on opposite sides.
struct TStrich {
  int Kante;  // 1-based edge number
  int Von;    // node numbers, Von <= Nach
  int Nach;
};

}  // namespace

std::string TikzSchreiben(const TGraph& G, const TOrte& Orte) {
  austausch::SteuerzeichenPruefen(G, "TikZ");
  const int n = std::max(0, G.AnzahlKnoten);
  const TOrte Kreis = KreisOrte(G);
  // Node numbers start at 1, places at 0. Nodes beyond the end of Orte fall back to the circle:
  // with 3 places and 5 nodes, nodes 4 and 5 do.
  const auto Ort = [&](int i) { return static_cast<std::size_t>(i - 1) < Orte.size() ? Orte[static_cast<std::size_t>(i - 1)] : Kreis[static_cast<std::size_t>(i - 1)]; };

  std::string Text = "% Graph aus Graphen: " + std::to_string(n) + " Knoten, " + std::to_string(std::max(0, G.AnzahlKanten)) +
                     " Kanten; braucht \\usepackage{tikz}\n";
  Text +=
      "\\begin{tikzpicture}[\n"
      "    knoten/.style={circle, draw, minimum size=7mm, inner sep=1pt},\n"
      "    gewicht/.style={fill=white, inner sep=1pt, font=\\small}]\n";
  for (int i = 1; i <= n; ++i) {
    const TOrt O = Ort(i);
    Text += "  \\node[knoten] (n" + std::to_string(i) + ") at (" + Zahl(Radius * O.X) + ", " + Zahl(-Radius * O.Y) +
            ") {" + LatexText(G.Knoten[i]) + "};\n";
  }

  // Each edge once per pair of listed nodes it joins, as the drawing has it.
  std::vector<TStrich> Striche;
  std::string Fehlende;
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const TKante& K = G.Kanten[k];
    // Several nodes can carry the same character: with A at 1 and 3 and B at 2, edge AB gives the
    // strokes 1-2 and 2-3.
    std::vector<int> An, Bis;
    for (int i = 1; i <= n; ++i) {
      if (G.Knoten[i] == K.Von) An.push_back(i);
      if (G.Knoten[i] == K.Nach) Bis.push_back(i);
    }
    if (An.empty() || Bis.empty()) {
      std::string Ohne;
      if (An.empty()) Ohne += K.Von;
      // A loop's missing character is named once; an edge AB with neither end listed yields "A und
      // B".
      if (Bis.empty() && (Ohne.empty() || K.Nach != K.Von)) Ohne += Ohne.empty() ? std::string(1, K.Nach) : std::string(" und ") + K.Nach;
      Fehlende += "  % nicht gezeichnet: Kante " + AlsUtf8(KanteSchreiben(K)) + ", kein Knoten " + AlsUtf8(Ohne) + "\n";
    }
    for (const int a : An)
      for (const int b : Bis) {
        // For a loop both lists are equal, so each mixed pair would come twice; nodes 1 and 3 keep
        // 1-1, 1-3 and 3-3.
        if (K.Von == K.Nach && b < a) continue;
        Striche.push_back({k, std::min(a, b), std::max(a, b)});
      }
  }
  // Counted in full before drawing, because even the first stroke's bend depends on how many share
  // its pair.
  std::map<std::pair<int, int>, int> Anzahl;
  for (const TStrich& S : Striche) ++Anzahl[{S.Von, S.Nach}];
  std::map<std::pair<int, int>, int> Schon;
  for (const TStrich& S : Striche) {
    const TKante& K = G.Kanten[S.Kante];
    const int m = Anzahl[{S.Von, S.Nach}];
    const int j = Schon[{S.Von, S.Nach}]++;
    // Centres the parallels around the straight line: one gives 0, two give -0.5 and 0.5, three
    // give -1, 0 and 1. Halves are exact in a double, so the comparison with 0 below is reliable.
    const double Versatz = j - (m - 1) / 2.0;
    const std::string Von = "(n" + std::to_string(S.Von) + ")";
    const std::string Nach = "(n" + std::to_string(S.Nach) + ")";
    std::string Weg;
    if (S.Von == S.Nach) {
      const double Winkel = Aussen(Ort(S.Von));
      // The loop points away from the centre, and further loops at the node reach 5 mm more each:
      // 7, 12, 17.
      Weg = "to[loop, out=" + Zahl(Winkel + 20) + ", in=" + Zahl(Winkel - 20) +
            ", min distance=" + Zahl(7 + 5 * j) + "mm]";
    } else if (Versatz == 0) {
      Weg = "--";
    } else {
      // 30 degrees between neighbours up to five parallels, then less, so the outermost stays
      // below 75: ten give steps of 15 and at most 67.5.
      const double Biegung = Versatz * std::min(30.0, 150.0 / m);
      Weg = std::string("to[bend ") + (Biegung > 0 ? "left" : "right") + "=" + Zahl(std::abs(Biegung)) + "]";
    }
    Text += std::string("  \\draw") + (IstNutzbar(K.Gewicht) ? "" : "[dashed]") + " " + Von + " " + Weg +
            " node[gewicht] {$" + IntToStr(K.Gewicht) + "$} " + Nach + ";\n";
  }
  Text += Fehlende;
  return Text + "\\end{tikzpicture}\n";
}

}  // namespace graphen
