/*
 * Computes edits of the node list and the edge list as pure text, without touching the document.
 * An edit splits the lists into lines (Vorlage), refuses if they do not read as a graph now, finds
 * its line by number, changes it, and lets Ergebnis read the new lists before handing them out.
 * The outcome is a TBearbeitung with either the new lists or the old ones and a reason. Numbers
 * count from 1 and skip blank lines, so they differ from line indices once a list has blank lines.
 */
#include "ui/editor/bearbeitung.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "graph/fehler.h"
#include "graph/listen.h"
#include "graph/textform.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// A list's text from its lines, ended by a line break.
[[nodiscard]] QString Text(const QStringList& Zeilen) {
  // No lines give an empty text, which Zeilen turns back into no lines.
  QString T;
  for (const QString& Z : Zeilen) T += Z + u'\n';
  return T;
}

/// The index in Zeilen of the Nummer-th line that holds text, or -1.
[[nodiscard]] qsizetype Index(const QStringList& Zeilen, int Nummer) {
  // For the lines "A", "", "B" number 2 gives index 2. A number of 0 or below matches nothing and
  // gives -1.
  int Gezaehlt = 0;
  for (qsizetype i = 0; i < Zeilen.size(); ++i)
    if (!Zeilen[i].isEmpty() && ++Gezaehlt == Nummer) return i;
  return -1;
}

/// The node's character as the list shows it: the first character of its
/// line (a character beyond U+FFFF, which no graph holds, as a whole).
[[nodiscard]] QString Erstes(const QString& Zeile) {
  if (Zeile.isEmpty()) return {};
  return Zeile.left(Zeile.front().isHighSurrogate() && Zeile.size() > 1 ? 2 : 1);
}

/// The edge line's end 0 or 1 as text ("" when the line is too short).
[[nodiscard]] QString Ende(const QString& Zeile, int i) { return Zeile.size() > i ? QString(Zeile[i]) : QString(); }

/// Refused: the lists stay as they are.
[[nodiscard]] TBearbeitung Abgelehnt(const TListen& L, QString Grund) {
  TBearbeitung B;
  B.Neu = L;
  B.Abgelehnt = std::move(Grund);
  return B;
}

/// Reads the lists; the reason when they cannot be read.
[[nodiscard]] QString Pruefen(const TListen& L) {
  // The graph itself is thrown away; what counts is whether reading throws. An empty string means
  // that the lists can be read.
  try {
    (void)ListenLesen(L);
  } catch (const std::exception& F) {
    return FehlerAlsText(F, Anzeige::Hinweis);
  }
  return {};
}

/// Done when the new lists read as a graph; refused with the reader's
/// message otherwise.
[[nodiscard]] TBearbeitung Ergebnis(const TListen& Alt, TListen Neu, int Nummer = 0, QString Name = {}) {
  // The check applies to the edited lists as a whole, so an edit need not foresee each rule of the
  // reader. On failure the caller gets Alt back unchanged.
  const QString Fehler = Pruefen(Neu);
  if (!Fehler.isEmpty()) return Abgelehnt(Alt, Fehler);
  TBearbeitung B;
  B.Neu = std::move(Neu);
  B.Nummer = Nummer;
  B.Name = std::move(Name);
  return B;
}

/// The lists' lines for an edit: refused when they cannot be read now.
struct Vorlage {
  QStringList Knoten;
  QStringList Kanten;
  QString Fehler;

  // Lines are split even when the lists cannot be read, so the edits test Fehler before they use
  // them.
  explicit Vorlage(const TListen& L) : Knoten(Zeilen(L.Knoten)), Kanten(Zeilen(L.Kanten)), Fehler(Pruefen(L)) {}
};

/// True when a node line other than the one at index Ausser starts with Name.
[[nodiscard]] bool AndererHeisst(const QStringList& Knoten, qsizetype Ausser, const QString& Name) {
  for (qsizetype i = 0; i < Knoten.size(); ++i)
    if (i != Ausser && !Knoten[i].isEmpty() && Erstes(Knoten[i]) == Name) return true;
  return false;
}

}  // namespace

QStringList Zeilen(const QString& Text) {
  // Splitting an empty text would give one empty line instead of none. The line break at the end
  // likewise yields a last empty piece, removed below: "A\n" is one line, while "A\n\n" keeps its
  // blank second line.
  if (Text.isEmpty()) return {};
  QStringList Z = Text.split(u'\n');
  if (Text.endsWith(u'\n')) Z.removeLast();
  return Z;
}

// Throws when a line cannot be converted or the lines form no graph; Pruefen turns that into a
// message. Line numbers passed on count from 1 and include blank lines, unlike the numbers of
// nodes and edges.
TGraph ListenLesen(const TListen& L) {
  const auto Bytes = [](const QString& Text, Quelle Q) {
    const QStringList Z = Zeilen(Text);
    std::vector<std::string> B;
    B.reserve(static_cast<std::size_t>(Z.size()));
    for (qsizetype i = 0; i < Z.size(); ++i) B.push_back(ZeileAlsBytes(Z[i], Q, static_cast<std::int64_t>(i) + 1));
    return B;
  };
  // The node list is read first, so that its faults are named first.
  const std::vector<std::string> Knoten = Bytes(L.Knoten, Quelle::Knotenliste);
  // The node lines are converted in a statement of their own because C++ does not fix the order in
  // which arguments are evaluated.
  return GraphAusZeilen(Knoten, Bytes(L.Kanten, Quelle::Kantenliste));
}

QString FreierName(const TListen& L) {
  const QStringList Knoten = Zeilen(L.Knoten);
  QString Kandidaten;
  for (char16_t c = u'A'; c <= u'Z'; ++c) Kandidaten += QChar(c);
  for (char16_t c = u'a'; c <= u'z'; ++c) Kandidaten += QChar(c);
  for (char16_t c = u'0'; c <= u'9'; ++c) Kandidaten += QChar(c);
  // The first unused one of 62 candidates is taken: with A, B and D in the list it is C. An empty
  // result means that all are in use.
  for (const QChar c : Kandidaten)
    if (!AndererHeisst(Knoten, -1, QString(c))) return QString(c);
  return {};
}

TBearbeitung KnotenAnfuegen(const TListen& L) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const QString Name = FreierName(L);
  if (Name.isEmpty()) return Abgelehnt(L, QStringLiteral("Jedes Zeichen von A bis Z, a bis z und 0 bis 9 ist vergeben"));
  V.Knoten << Name;
  // The new line is the last one, so the count of lines with text is its number.
  int Nummer = 0;
  for (const QString& Z : std::as_const(V.Knoten)) Nummer += Z.isEmpty() ? 0 : 1;
  return Ergebnis(L, {Text(V.Knoten), L.Kanten}, Nummer, Name);
}

TBearbeitung KnotenUmbenennen(const TListen& L, int Knoten, const QString& Name) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype i = Index(V.Knoten, Knoten);
  if (i < 0) return Abgelehnt(L, QStringLiteral("Den Knoten gibt es nicht mehr"));
  const QString Neu = Erstes(Name);
  const QString Alt = Erstes(V.Knoten[i]);
  if (Neu.isEmpty()) return Abgelehnt(L, QStringLiteral("Ein Knoten braucht ein Zeichen als Namen"));
  // Only the first character typed counts, so "Ax" for node A changes nothing and still succeeds.
  if (Neu == Alt) return Ergebnis(L, L, Knoten, Neu);
  if (AndererHeisst(V.Knoten, i, Neu)) return Abgelehnt(L, QStringLiteral("Den Knoten %1 gibt es schon").arg(Neu));

  // Edges name their ends by character. If another node line still starts with the old one, the
  // edges stay with that line; otherwise both ends are checked, so renaming A to C turns "AA,1"
  // into "CC,1".
  const bool KantenFolgen = !AndererHeisst(V.Knoten, i, Alt);
  V.Knoten[i] = Neu;
  if (KantenFolgen)
    for (QString& Z : V.Kanten)
      for (int Seite = 0; Seite < 2; ++Seite)
        if (Ende(Z, Seite) == Alt) Z.replace(Seite, 1, Neu);
  return Ergebnis(L, {Text(V.Knoten), KantenFolgen ? Text(V.Kanten) : L.Kanten}, Knoten, Neu);
}

TBearbeitung KnotenEntfernen(const TListen& L, int Knoten) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype i = Index(V.Knoten, Knoten);
  if (i < 0) return Abgelehnt(L, QStringLiteral("Den Knoten gibt es nicht mehr"));
  const QString Name = Erstes(V.Knoten[i]);
  // The same rule as in renaming: edges at this name go too, unless another node line still bears
  // it and can hold them.
  const bool KantenGehen = !AndererHeisst(V.Knoten, i, Name);
  V.Knoten.removeAt(i);
  if (KantenGehen)
    V.Kanten.removeIf([&Name](const QString& Z) { return Ende(Z, 0) == Name || Ende(Z, 1) == Name; });
  return Ergebnis(L, {Text(V.Knoten), KantenGehen ? Text(V.Kanten) : L.Kanten}, 0, Name);
}

TBearbeitung AlsErstenSetzen(const TListen& L, int Knoten) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype i = Index(V.Knoten, Knoten);
  if (i < 0) return Abgelehnt(L, QStringLiteral("Den Knoten gibt es nicht mehr"));
  const QString Zeile = V.Knoten.takeAt(i);
  // The line moves as a whole and the others keep their order: making C the first of A, B, C gives
  // C, A, B.
  V.Knoten.prepend(Zeile);
  return Ergebnis(L, {Text(V.Knoten), L.Kanten}, 1, Erstes(Zeile));
}

TBearbeitung KanteAnfuegen(const TListen& L, int Von, int Nach) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype a = Index(V.Knoten, Von);
  const qsizetype b = Index(V.Knoten, Nach);
  if (a < 0 || b < 0) return Abgelehnt(L, QStringLiteral("Den Knoten gibt es nicht mehr"));
  // An edge line is the two end characters, a comma and the weight; nodes A and B give "AB,1".
  V.Kanten << Erstes(V.Knoten[a]) + Erstes(V.Knoten[b]) + QStringLiteral(",1");
  int Nummer = 0;
  for (const QString& Z : std::as_const(V.Kanten)) Nummer += Z.isEmpty() ? 0 : 1;
  return Ergebnis(L, {L.Knoten, Text(V.Kanten)}, Nummer);
}

TBearbeitung KanteEntfernen(const TListen& L, int Kante) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype k = Index(V.Kanten, Kante);
  if (k < 0) return Abgelehnt(L, QStringLiteral("Die Kante gibt es nicht mehr"));
  V.Kanten.removeAt(k);
  return Ergebnis(L, {L.Knoten, Text(V.Kanten)});
}

TBearbeitung GewichtAendern(const TListen& L, int Kante, const QString& Gewicht) {
  Vorlage V(L);
  if (!V.Fehler.isEmpty()) return Abgelehnt(L, V.Fehler);
  const qsizetype k = Index(V.Kanten, Kante);
  if (k < 0) return Abgelehnt(L, QStringLiteral("Die Kante gibt es nicht mehr"));
  const int Zeile = static_cast<int>(k) + 1;
  std::int32_t Wert = 0;
  try {
    const std::string Bytes = ZeileAlsBytes(Gewicht.trimmed(), Quelle::Kantenliste, Zeile);
    try {
      Wert = StrToInt(Bytes);
    } catch (Fehler& F) {
      // StrToInt gets no line to report, so the place is added here and the same exception is
      // passed on to the outer handler, which turns it into a refusal.
      F.Ort(Quelle::Kantenliste, Zeile);
      throw;
    }
  } catch (const std::exception& F) {
    return Abgelehnt(L, FehlerAlsText(F, Anzeige::Hinweis));
  }
  // The ends are kept and everything behind them is rewritten from the parsed number, so the list
  // holds its plain form rather than the text as typed.
  V.Kanten[k] = V.Kanten[k].left(2) + u',' + BytesAlsText(IntToStr(Wert));
  return Ergebnis(L, {L.Knoten, Text(V.Kanten)}, Kante);
}

}  // namespace graphen
