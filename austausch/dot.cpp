// DOT: written as text, read by Graphviz's cgraph.
#include <graphviz/cgraph.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <mutex>
#include <optional>
#include <vector>

#include "abbild.h"
#include "dotvorlauf.h"
#include "formate.h"
#include "graph/fehler.h"
#include "graph/textform.h"

namespace graphen {

namespace {

/// The drawing's circle on paper, in inches (Graphviz's measure for pos).
constexpr double ZollRadius = 1.5;

/// A DOT string: in double quotes, a quote and a backslash escaped.
[[nodiscard]] std::string DotText(std::string_view Text) {
  std::string Aus = "\"";
  for (const char c : Text) {
    if (c == '"' || c == '\\') Aus += '\\';
    Aus += c;
  }
  return Aus + "\"";
}

}  // namespace

std::string DotSchreiben(const TGraph& G, const TOrte& Orte) {
  const austausch::TAbbild A = austausch::AbbildAus(G, "DOT");
  const TOrte Kreis = KreisOrte(G);
  // neato with the nodes pinned where the drawing has them: dot's own
  // ranking would take the weights as its own and overflows on large ones.
  std::string Text = "graph {\n  layout=neato;\n  node [shape=circle];\n";
  std::size_t i = 0;
  for (const auto& K : A.Knoten) {
    Text += "  " + K.Id + " [label=" + DotText(K.Zeichen);
    if (K.Fehlt) {
      Text += ", " + std::string(austausch::FehltName) + "=true, style=dashed";
    } else {
      const TOrt O = i < Orte.size() ? Orte[i] : Kreis[i];
      ++i;
      std::array<char, 64> Ort{};
      std::snprintf(Ort.data(), Ort.size(), "%.3f,%.3f!", ZollRadius * O.X + 0.0, -ZollRadius * O.Y + 0.0);
      Text += ", pos=\"" + std::string(Ort.data()) + "\"";
    }
    Text += "];\n";
  }
  int Nummer = 0;
  for (const auto& K : A.Kanten) {
    const std::string Gewicht = IntToStr(K.Gewicht);
    Text += "  " + K.Von + " -- " + K.Nach + " [id=e" + std::to_string(++Nummer) + ", weight=" + Gewicht +
            ", label=" + DotText(Gewicht) + "];\n";
  }
  return Text + "}\n";
}

namespace {

using austausch::Zitat;

/// cgraph keeps its parser, its error hook and the counts below in
/// globals: one reader at a time.
std::mutex CgraphSperre;

/// The messages cgraph reports while a reader runs, one entry each.
std::vector<std::string>* Meldungen = nullptr;

int Melden(char* Text) {
  if (Meldungen == nullptr) return 0;
  const std::string_view T(Text);
  // cgraph hands over "Error" or "Warning", then ": ", then the message.
  if (T == "Error" || T == "Warning" || Meldungen->empty())
    Meldungen->emplace_back(T);
  else
    Meldungen->back() += T;
  return 0;
}

/// Routes cgraph's messages to Sammlung while it lives.
class TMeldungsfang {
 public:
  explicit TMeldungsfang(std::vector<std::string>& Sammlung) : Vorher_(agseterrf(Melden)), Stufe_(agseterr(AGWARN)) {
    Meldungen = &Sammlung;
    agreseterrors();
  }
  TMeldungsfang(const TMeldungsfang&) = delete;
  TMeldungsfang& operator=(const TMeldungsfang&) = delete;
  ~TMeldungsfang() {
    Meldungen = nullptr;
    agseterr(Stufe_);
    agseterrf(Vorher_);
  }

 private:
  agusererrf Vorher_;
  agerrlevel_t Stufe_;
};

[[noreturn]] void Abweisen(const std::string& Meldung, std::int64_t Zeile = 0) {
  Fehler F = Fehler::Inhalt(Meldung);
  if (Zeile > 0) F.Ort(Quelle::Datei, Zeile);
  throw F;
}

/// The text cgraph reads, handed out as much as its scanner asks for, and
/// what cgraph built of it so far: past the limits the text ends early, so
/// that cgraph stops.
struct TKanal {
  std::string_view Text;
  const austausch::TDotVorlauf* Vorlauf = nullptr;
  int Knoten = 0;
  int Kanten = 0;
  std::optional<Fehler> Abbruch;
};

TKanal* Offen = nullptr;

int KanalLesen(void* Kanal, char* Puffer, int Groesse) {
  auto& K = *static_cast<TKanal*>(Kanal);
  if (Groesse <= 0 || K.Abbruch) return 0;
  const std::size_t n = std::min(K.Text.size(), static_cast<std::size_t>(Groesse));
  std::memcpy(Puffer, K.Text.data(), n);
  K.Text.remove_prefix(n);
  return static_cast<int>(n);
}

/// cgraph names every object it makes: counted here, so that a file of a
/// million nodes or edges is cut short at the first past the limits.
void Registrieren(void* Zustand, int Art, void* Objekt) {
  AgIdDisc.idregister(Zustand, Art, Objekt);
  if (Offen == nullptr || Offen->Abbruch) return;
  if (Art == AGNODE && ++Offen->Knoten > austausch::KnotenElementeHoechstens)
    Offen->Abbruch = austausch::ZuVieleKnotenElemente(Offen->Vorlauf->KnotenZeile(agnameof(Objekt)));
  else if ((Art == AGOUTEDGE || Art == AGINEDGE) && ++Offen->Kanten > MaxKanten)
    Offen->Abbruch = austausch::ZuVieleKanten(0);
}

/// A graph cgraph built, closed when it goes out of scope.
struct TGeschlossen {
  void operator()(Agraph_t* G) const { agclose(G); }
};
using TCgraph = std::unique_ptr<Agraph_t, TGeschlossen>;

/// The part of s between the first Vor after Ab and the next Nach, or nothing.
[[nodiscard]] std::optional<std::string> Zwischen(const std::string& s, std::string_view Vor, std::string_view Nach) {
  const std::size_t Anfang = s.find(Vor);
  if (Anfang == std::string::npos) return std::nullopt;
  const std::size_t Ende = s.find(Nach, Anfang + Vor.size());
  if (Ende == std::string::npos) return std::nullopt;
  return s.substr(Anfang + Vor.size(), Ende - Anfang - Vor.size());
}

/// cgraph's message in our words: "syntax error in line 3 near '->'" is a
/// Syntaxfehler bei „->“; what has no words of ours stays English on a
/// second line.
[[nodiscard]] std::string InWorten(const std::string& Text, bool Warnung) {
  const auto Qs = [](const std::string& T) { return Zitat(std::string_view(T)); };
  if (const auto Zahl = Zwischen(Text, "badly delimited number '", "'"); Zahl && !Zahl->empty())
    return Qs(*Zahl) + " ist weder Zahl noch Name: Graphviz liest daraus " + Qs(Zahl->substr(0, Zahl->size() - 1)) +
           " und " + Qs(Zahl->substr(Zahl->size() - 1)) + "; in Anführungszeichen ist es ein Name";
  if (Text.starts_with("syntax error")) {
    if (const auto Bei = Zwischen(Text, " near '", "'")) return "Fehlerhaftes DOT: Syntaxfehler bei " + Qs(*Bei);
    // A string or comment without its end never comes here: the scan
    // before refuses it.
    if (Text.find(" scanning a ") == std::string::npos)
      return "Fehlerhaftes DOT: die Datei endet, bevor der Graph geschlossen ist";
  }
  if (Text.starts_with("memory exhausted")) return "Fehlerhaftes DOT: zu tief verschachtelt";
  return std::string(Warnung ? "Graphviz warnt, die Datei würde nicht so gelesen, wie sie dasteht"
                             : "Fehlerhaftes DOT") +
         ".\nGraphviz meldet: " +
         austausch::Sichtbar(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())), 200);
}

/// Refuses with cgraph's first error or warning, when there is one: a
/// warning tells that the graph read is not the one written (a name split
/// in two, an attribute left out).
void FehlerMelden(const std::vector<std::string>& Gesammelt, const austausch::TDotVorlauf& Vorlauf) {
  for (const std::string& M : Gesammelt) {
    const bool Warnung = M.starts_with("Warning");
    if (!Warnung && !M.starts_with("Error")) continue;
    std::string Text = M.substr(std::min(M.size(), M.find(':') + 1));
    while (!Text.empty() && (Text.front() == ' ')) Text.erase(0, 1);
    // cgraph adds "String starting:..." on a line of its own.
    Text = Text.substr(0, Text.find('\n'));
    while (!Text.empty() && Text.back() == ' ') Text.pop_back();
    std::int64_t Zeile = 0;
    const auto Nummer = Zwischen(Text + " ", "line ", " ");
    if (Nummer && !Nummer->empty() && Nummer->size() < 10 && Nummer->find_first_not_of("0123456789") == std::string::npos)
      Zeile = Vorlauf.EchteZeile(std::stoll(*Nummer));
    Abweisen(InWorten(Text, Warnung), Zeile);
  }
}

[[nodiscard]] std::string AllesLesen(std::istream& Eingabe) {
  std::string Text;
  std::array<char, 65536> Puffer{};
  while (Eingabe) {
    Eingabe.read(Puffer.data(), Puffer.size());
    if (Eingabe.bad()) throw Fehler::AusErrno(EIO);
    Text.append(Puffer.data(), static_cast<std::size_t>(Eingabe.gcount()));
    if (Text.size() > DotHoechstens) throw austausch::ZuGross("DOT", DotHoechstens);
  }
  return Text;
}

/// An attribute's value, or nothing when the graph does not declare it.
[[nodiscard]] std::optional<std::string> Wert(void* Objekt, const char* Name) {
  char* W = agget(Objekt, const_cast<char*>(Name));
  if (W == nullptr) return std::nullopt;
  return std::string(W);
}

/// A string as Graphviz shows it: \\ is a backslash, \" a quote.
[[nodiscard]] std::string Entschluesselt(const std::string& Text) {
  std::string Aus;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '\\' && i + 1 < Text.size() && (Text[i + 1] == '\\' || Text[i + 1] == '"')) ++i;
    Aus += Text[i];
  }
  return Aus;
}

/// A node's label, nothing when it is empty or \N (the node's name).
[[nodiscard]] std::optional<std::string> LabelText(const std::optional<std::string>& Label) {
  if (!Label || Label->empty() || *Label == "\\N") return std::nullopt;
  return Entschluesselt(*Label);
}

/// The number of a name Graphen gives: the letter, then 1, 2, ...; else 0.
[[nodiscard]] long Folgenummer(const char* Name, char Buchstabe) {
  const std::string_view N(Name);
  if (N.size() < 2 || N.size() > 10 || N[0] != Buchstabe || N[1] == '0') return 0;
  long Zahl = 0;
  for (const char c : N.substr(1)) {
    if (c < '0' || c > '9') return 0;
    Zahl = Zahl * 10 + (c - '0');
  }
  return Zahl;
}

class TDotLeser {
 public:
  TDotLeser(Agraph_t* G, const austausch::TDotVorlauf& Vorlauf) : G_(G), Vorlauf_(Vorlauf) {
    const std::string Zeichensatz = Wert(G_, "charset").value_or("");
    Latin1_ = QString::fromStdString(Zeichensatz).toLower().contains(QLatin1String("latin")) ||
              QString::fromStdString(Zeichensatz).contains(QLatin1String("8859-1"));
  }

  TGraph Lesen() {
    if (agisdirected(G_) != 0) Abweisen("Der Graph ist gerichtet (digraph); Graphen nimmt nur ungerichtete Graphen");
    // Graphviz writes a node where it is first needed; the names Graphen
    // gives keep the order of the node lines.
    std::vector<Agnode_t*> Knoten;
    for (Agnode_t* n = agfstnode(G_); n != nullptr; n = agnxtnode(G_, n)) Knoten.push_back(n);
    const auto Rang = [](Agnode_t* n) {
      const char* Name = agnameof(n);
      const long Gelistet = Folgenummer(Name, 'n');
      return Gelistet > 0 ? Gelistet : (Folgenummer(Name, 'm') > 0 ? MaxKnoten + Folgenummer(Name, 'm') : 0);
    };
    if (std::all_of(Knoten.begin(), Knoten.end(), [&](Agnode_t* n) { return Rang(n) > 0; }))
      std::stable_sort(Knoten.begin(), Knoten.end(), [&](Agnode_t* a, Agnode_t* b) { return Rang(a) < Rang(b); });
    for (Agnode_t* n : Knoten) {
      const QString Name = NameVon(n);
      const std::int64_t Zeile = Vorlauf_.KnotenZeile(agnameof(n));
      const auto Label = LabelText(Wert(n, "label"));
      const auto Fehlt = Wert(n, austausch::FehltName.data());
      std::optional<char> Zeichen;
      if (Label) Zeichen = austausch::EinZeichen(Text(*Label));
      if (!Zeichen) Zeichen = austausch::EinZeichen(Name);
      if (!Zeichen)
        Abweisen("Knoten " + Zitat(Name) + (Label ? " mit label " + Zitat(Text(*Label)) : std::string()) +
                     ": kein Name ist genau ein Zeichen aus Windows-1252",
                 Zeile);
      Nummer_.push_back({n, Aufbau_.Knoten(Name.toStdString(), *Zeichen, Fehlt == "true" || Fehlt == "1", Zeile)});
    }
    std::vector<Agedge_t*> Kanten;
    for (Agnode_t* n = agfstnode(G_); n != nullptr; n = agnxtnode(G_, n))
      for (Agedge_t* e = agfstout(G_, n); e != nullptr; e = agnxtout(G_, e)) {
        Aufbau_.KanteZaehlen(0);
        Kanten.push_back(e);
      }
    // In the order they are written, or, where every edge has an id e1, e2,
    // ... as Graphen writes them, in that order: Graphviz writes the edges
    // node by node.
    const auto Id = [](Agedge_t* e) { return Folgenummer(Wert(e, "id").value_or("").c_str(), 'e'); };
    if (std::all_of(Kanten.begin(), Kanten.end(), [&](Agedge_t* e) { return Id(e) > 0; }))
      std::stable_sort(Kanten.begin(), Kanten.end(), [&](Agedge_t* a, Agedge_t* b) { return Id(a) < Id(b); });
    else
      std::sort(Kanten.begin(), Kanten.end(), [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
    for (Agedge_t* e : Kanten) {
      const std::string Name = "Kante " + Zitat(NameVon(agtail(e))) + " -- " + Zitat(NameVon(aghead(e)));
      std::int32_t Gewicht = 1;
      std::int64_t Zeile = 0;
      const std::string W = Wert(e, "weight").value_or("");
      if (!W.empty()) {
        Zeile = Vorlauf_.GewichtZeile(W);
        Gewicht = austausch::KantenGewicht(Text(W), Name, Zeile);
      }
      Aufbau_.Kante(NummerVon(agtail(e)), NummerVon(aghead(e)), Gewicht, Name, Zeile);
    }
    return Aufbau_.Graph();
  }

 private:
  [[nodiscard]] QString Text(const std::string& Bytes) const {
    return Latin1_ ? QString::fromLatin1(Bytes.data(), static_cast<qsizetype>(Bytes.size()))
                   : QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
  }

  [[nodiscard]] QString NameVon(Agnode_t* n) const { return Text(Entschluesselt(agnameof(n))); }

  [[nodiscard]] int NummerVon(Agnode_t* n) const {
    for (const auto& [Knoten, Nummer] : Nummer_)
      if (Knoten == n) return Nummer;
    return 0;  // every edge end is a node of the graph
  }

  Agraph_t* G_;
  const austausch::TDotVorlauf& Vorlauf_;
  bool Latin1_ = false;
  austausch::TAufbau Aufbau_;
  std::vector<std::pair<Agnode_t*, int>> Nummer_;
};

}  // namespace

TGraph DotLesen(std::istream& Eingabe) {
  const std::string Text = AllesLesen(Eingabe);
  if (const auto Nul = Text.find('\0'); Nul != std::string::npos)
    Abweisen("Die DOT-Datei enthält ein NUL-Zeichen",
             1 + static_cast<std::int64_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Nul), '\n')));
  const austausch::TDotVorlauf Vorlauf(Text);

  const std::lock_guard Sperre(CgraphSperre);
  std::vector<std::string> Gesammelt;
  const TMeldungsfang Fang(Gesammelt);
  Agiodisc_t Io{KanalLesen, AgIoDisc.putstr, AgIoDisc.flush};
  Agiddisc_t Ids = AgIdDisc;
  Ids.idregister = Registrieren;
  Agdisc_t Disziplin{&AgMemDisc, &Ids, &Io};
  TKanal Kanal{Vorlauf.FuerCgraph(), &Vorlauf, 0, 0, std::nullopt};
  Offen = &Kanal;
  struct TZu {
    ~TZu() { Offen = nullptr; }
  } Zu;
  agreadline(1);
  TCgraph G(agread(&Kanal, &Disziplin));
  if (Kanal.Abbruch) throw *Kanal.Abbruch;
  FehlerMelden(Gesammelt, Vorlauf);
  if (!G) Abweisen("Die DOT-Datei enthält keinen Graphen");
  // The rest must hold nothing but blanks and comments: reading on finds
  // a second graph or an error, and leaves cgraph at the end of the text.
  TCgraph Weiter(agread(&Kanal, &Disziplin));
  if (Kanal.Abbruch) throw *Kanal.Abbruch;
  FehlerMelden(Gesammelt, Vorlauf);
  if (Weiter) Abweisen("Die DOT-Datei enthält mehr als einen Graphen");
  return TDotLeser(G.get(), Vorlauf).Lesen();
}

}  // namespace graphen
