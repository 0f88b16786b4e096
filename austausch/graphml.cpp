// GraphML with Qt's XML stream writer and reader.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <array>
#include <cerrno>
#include <istream>
#include <optional>

#include "abbild.h"
#include "formate.h"
#include "graph/fehler.h"

namespace graphen {

namespace {

using austausch::Zitat;

const QString GraphMLNamensraum = QStringLiteral("http://graphml.graphdrawing.org/xmlns");
const QString YEdNamensraum = QStringLiteral("http://www.yworks.com/xml/graphml");
/// More keys than any writer declares for a small graph.
constexpr qsizetype SchluesselHoechstens = 1000;

[[nodiscard]] QString Q(std::string_view Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

}  // namespace

std::string GraphMLSchreiben(const TGraph& G, const TOrte& /*Orte*/) {
  const austausch::TAbbild A = austausch::AbbildAus(G, "GraphML");
  bool MitFehlenden = false;
  for (const auto& K : A.Knoten) MitFehlenden = MitFehlenden || K.Fehlt;

  QByteArray Bytes;
  QXmlStreamWriter W(&Bytes);
  W.setAutoFormatting(true);
  W.setAutoFormattingIndent(2);
  W.writeStartDocument();
  W.writeDefaultNamespace(GraphMLNamensraum);
  W.writeStartElement(GraphMLNamensraum, "graphml");
  W.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
  W.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "schemaLocation",
                   GraphMLNamensraum + " http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd");
  const auto Schluessel = [&W](const QString& Id, const char* Fuer, const char* Typ, const char* Vorgabe) {
    W.writeStartElement("key");
    W.writeAttribute("id", Id);
    W.writeAttribute("for", Fuer);
    W.writeAttribute("attr.name", Id);
    W.writeAttribute("attr.type", Typ);
    if (Vorgabe != nullptr) W.writeTextElement("default", Vorgabe);
    W.writeEndElement();
  };
  Schluessel("label", "node", "string", nullptr);
  if (MitFehlenden) Schluessel(Q(austausch::FehltName), "node", "boolean", "false");
  Schluessel("weight", "edge", "int", nullptr);

  W.writeStartElement("graph");
  W.writeAttribute("id", "G");
  W.writeAttribute("edgedefault", "undirected");
  const auto Daten = [&W](const QString& Schluessel, const QString& Wert) {
    W.writeStartElement("data");
    W.writeAttribute("key", Schluessel);
    W.writeCharacters(Wert);
    W.writeEndElement();
  };
  for (const auto& K : A.Knoten) {
    W.writeStartElement("node");
    W.writeAttribute("id", Q(K.Id));
    Daten("label", Q(K.Zeichen));
    if (K.Fehlt) Daten(Q(austausch::FehltName), "true");
    W.writeEndElement();
  }
  int Nummer = 0;
  for (const auto& K : A.Kanten) {
    W.writeStartElement("edge");
    W.writeAttribute("id", "e" + QString::number(++Nummer));
    W.writeAttribute("source", Q(K.Von));
    W.writeAttribute("target", Q(K.Nach));
    Daten("weight", QString::number(K.Gewicht));
    W.writeEndElement();
  }
  W.writeEndElement();  // graph
  W.writeEndElement();  // graphml
  W.writeEndDocument();
  return Bytes.toStdString();
}

namespace {

/// A <key>: which elements it is for and the attribute it names.
struct TSchluessel {
  QString Fuer;
  QString Name;
  std::optional<QString> Vorgabe;
};

struct TRohKnoten {
  QString Id;
  std::optional<QString> Label;
  std::optional<QString> YEdLabel;
  bool Fehlt = false;
  std::int64_t Zeile = 0;
};

struct TRohKante {
  QString Quelle;
  QString Ziel;
  std::optional<QString> Gewicht;
  std::optional<bool> Gerichtet;  // the edge's own directed attribute
  std::optional<bool> Pfeile;     // yEd's y:Arrows: does it show an arrow head?
  std::int64_t Zeile = 0;
};

/// What the element being read is.
enum class Art { Sonstiges, Wurzel, Schluessel, Vorgabe, Graph, Knoten, Kante, Daten, YEdLabel };

class TGraphMLLeser {
 public:
  explicit TGraphMLLeser(std::istream& Eingabe) : Eingabe_(Eingabe) {}

  TGraph Lesen() {
    while (!Fertig_) {
      const auto Token = X_.readNext();
      if (X_.hasError()) {
        if (X_.error() == QXmlStreamReader::PrematureEndOfDocumentError && Nachladen()) continue;
        XmlFehler();
      }
      switch (Token) {
        case QXmlStreamReader::StartElement:
          Anfang();
          break;
        case QXmlStreamReader::EndElement:
          Ende();
          break;
        case QXmlStreamReader::Characters:
          Text();
          break;
        default:
          break;
      }
    }
    return Aufbauen();
  }

 private:
  /// Gives the reader the whole stream at once: fed block by block, Qt's
  /// reader scans a long comment or attribute anew with every block.
  bool Nachladen() {
    if (Gelesen_) return false;
    Gelesen_ = true;
    QByteArray Alles;
    std::array<char, 65536> Puffer{};
    while (Eingabe_) {
      Eingabe_.read(Puffer.data(), Puffer.size());
      if (Eingabe_.bad()) throw Fehler::AusErrno(EIO);
      Alles.append(Puffer.data(), static_cast<qsizetype>(Eingabe_.gcount()));
      if (static_cast<std::size_t>(Alles.size()) > GraphMLHoechstens)
        Abweisen("Die GraphML-Datei ist größer als " + std::to_string(GraphMLHoechstens >> 20U) + " MB", 0);
    }
    if (Alles.isEmpty()) return false;
    X_.addData(Alles);
    return true;
  }

  [[nodiscard]] std::int64_t Zeile() const { return X_.lineNumber(); }

  [[noreturn]] void Abweisen(const std::string& Meldung, std::int64_t Zeile) const {
    Fehler F = Fehler::Inhalt(Meldung);
    if (Zeile > 0) F.Ort(Quelle::Datei, Zeile);
    throw F;
  }

  [[noreturn]] void XmlFehler() const {
    if (X_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
      if (Stapel_.isEmpty()) Abweisen("Die Datei enthält kein XML-Element", Zeile());
      Abweisen("Die Datei endet, bevor das Element <" + Stapel_.back().Name.toStdString() + "> aus Zeile " +
                   std::to_string(Stapel_.back().Zeile) + " geschlossen ist",
               Zeile());
    }
    Abweisen("Kein wohlgeformtes XML (" + X_.errorString().toStdString() + ")", Zeile());
  }

  [[nodiscard]] Art Eltern() const { return Stapel_.isEmpty() ? Art::Sonstiges : Stapel_.back().Sorte; }

  /// True for an element of GraphML's namespace (or of none).
  [[nodiscard]] bool IstGraphML(const char* Name) const {
    return X_.name() == QLatin1String(Name) &&
           (X_.namespaceUri().isEmpty() || X_.namespaceUri() == GraphMLNamensraum);
  }

  [[nodiscard]] QString Attribut(const char* Name) const {
    return X_.attributes().value(QLatin1String(Name)).toString();
  }

  void Anfang() {
    if (Stapel_.size() >= GraphMLTiefeHoechstens)
      Abweisen("Die Elemente sind tiefer als " + std::to_string(GraphMLTiefeHoechstens) + " Ebenen verschachtelt",
               Zeile());
    Art A = Art::Sonstiges;
    const Art Oben = Eltern();
    if (Stapel_.isEmpty()) {
      if (!IstGraphML("graphml"))
        Abweisen("Keine GraphML-Datei: das äußerste Element ist <" + X_.qualifiedName().toString().toStdString() +
                     ">, nicht <graphml>",
                 Zeile());
      A = Art::Wurzel;
    } else if (Oben == Art::Wurzel && IstGraphML("key")) {
      A = Art::Schluessel;
      if (Schluessel_.size() >= SchluesselHoechstens)
        Abweisen("Mehr als " + std::to_string(SchluesselHoechstens) + " <key>-Elemente", Zeile());
      SchluesselId_ = Attribut("id");
      Schluessel_[SchluesselId_] = {Attribut("for"), Attribut("attr.name"), std::nullopt};
    } else if (Oben == Art::Schluessel && IstGraphML("default")) {
      A = Art::Vorgabe;
      Sammlung_.clear();
    } else if (IstGraphML("graph")) {
      if (Oben != Art::Wurzel)
        Abweisen("Verschachtelte Graphen (<graph> in <" + Stapel_.back().Name.toStdString() +
                     ">) kann Graphen nicht darstellen",
                 Zeile());
      if (GraphGesehen_) Abweisen("Die Datei enthält mehr als einen Graphen", Zeile());
      GraphGesehen_ = true;
      A = Art::Graph;
      GerichtetVorgabe_ = Attribut("edgedefault") == QLatin1String("directed");
    } else if (Oben == Art::Graph && IstGraphML("node")) {
      A = Art::Knoten;
      Knoten_.push_back({Attribut("id"), std::nullopt, std::nullopt, false, Zeile()});
      if (!X_.attributes().hasAttribute(QLatin1String("id"))) Abweisen("Ein <node> ohne id", Zeile());
      if (KnotenNummer_.contains(Knoten_.back().Id))
        Abweisen("Die Knoten-id " + Zitat(Knoten_.back().Id) + " kommt zweimal vor", Zeile());
      KnotenNummer_.insert(Knoten_.back().Id, static_cast<int>(Knoten_.size()) - 1);
    } else if (Oben == Art::Graph && IstGraphML("edge")) {
      A = Art::Kante;
      Aufbau_.KanteZaehlen(Zeile());
      TRohKante K;
      K.Quelle = Attribut("source");
      K.Ziel = Attribut("target");
      const QString Gerichtet = Attribut("directed");
      if (!Gerichtet.isEmpty()) K.Gerichtet = Gerichtet == QLatin1String("true") || Gerichtet == QLatin1String("1");
      K.Zeile = Zeile();
      Kanten_.push_back(K);
    } else if (Oben == Art::Graph && IstGraphML("hyperedge")) {
      Abweisen("Hyperkanten (<hyperedge>) kann Graphen nicht darstellen", Zeile());
    } else if ((Oben == Art::Knoten || Oben == Art::Kante) && IstGraphML("data")) {
      A = Art::Daten;
      DatenSchluessel_ = Attribut("key");
      Sammlung_.clear();
    } else if (Innerhalb(Art::Knoten) && X_.namespaceUri() == YEdNamensraum && X_.name() == QLatin1String("NodeLabel") &&
               !Knoten_.back().YEdLabel) {
      A = Art::YEdLabel;
      Sammlung_.clear();
      YEdKind_ = false;
    } else if (Innerhalb(Art::Kante) && X_.namespaceUri() == YEdNamensraum && X_.name() == QLatin1String("Arrows")) {
      Kanten_.back().Pfeile = Attribut("source") != QLatin1String("none") || Attribut("target") != QLatin1String("none");
    }
    if (Oben == Art::YEdLabel) YEdKind_ = true;
    Stapel_.push_back({A, X_.qualifiedName().toString(), Zeile()});
  }

  [[nodiscard]] bool Innerhalb(Art A) const {
    for (const auto& E : Stapel_)
      if (E.Sorte == A) return true;
    return false;
  }

  void Text() {
    const Art Oben = Eltern();
    // A label beyond this length is refused anyway; keep no more of it.
    constexpr qsizetype Behalten = 1024;
    if ((Oben == Art::Daten || Oben == Art::Vorgabe || (Oben == Art::YEdLabel && !YEdKind_)) &&
        Sammlung_.size() < Behalten)
      Sammlung_ += X_.text().left(Behalten);
  }

  [[nodiscard]] const TSchluessel* SchluesselFuer(const QString& Id, const char* Fuer) const {
    const auto Es = Schluessel_.constFind(Id);
    if (Es == Schluessel_.constEnd()) return nullptr;
    if (Es->Fuer != QLatin1String(Fuer) && Es->Fuer != QLatin1String("all")) return nullptr;
    return &*Es;
  }

  void Ende() {
    const auto E = Stapel_.takeLast();
    switch (E.Sorte) {
      case Art::Wurzel:
        Fertig_ = true;
        break;
      case Art::Vorgabe:
        Schluessel_[SchluesselId_].Vorgabe = Sammlung_;
        break;
      case Art::Daten:
        DatenEnde();
        break;
      case Art::YEdLabel:
        Knoten_.back().YEdLabel = Sammlung_;
        break;
      case Art::Knoten:
        KnotenEnde();
        break;
      default:
        break;
    }
  }

  void DatenEnde() {
    if (Eltern() == Art::Knoten) {
      const TSchluessel* S = SchluesselFuer(DatenSchluessel_, "node");
      if (S == nullptr) return;
      if (S->Name == QLatin1String("label")) Knoten_.back().Label = Sammlung_;
      if (S->Name == QLatin1String(austausch::FehltName.data(), static_cast<qsizetype>(austausch::FehltName.size())))
        Knoten_.back().Fehlt = IstWahr(Sammlung_);
    } else {
      const TSchluessel* S = SchluesselFuer(DatenSchluessel_, "edge");
      if (S != nullptr && S->Name == QLatin1String("weight")) Kanten_.back().Gewicht = Sammlung_;
    }
  }

  [[nodiscard]] static bool IstWahr(const QString& Text) {
    const QString T = Text.trimmed();
    return T.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || T == QLatin1String("1");
  }

  /// Where no data names the node's character or marks it, the key's default holds.
  void KnotenEnde() {
    TRohKnoten& K = Knoten_.back();
    for (auto Es = Schluessel_.constBegin(); Es != Schluessel_.constEnd(); ++Es) {
      if (!Es->Vorgabe || (Es->Fuer != QLatin1String("node") && Es->Fuer != QLatin1String("all"))) continue;
      if (Es->Name == QLatin1String("label") && !K.Label) K.Label = *Es->Vorgabe;
    }
    const std::optional<char> Zeichen = KnotenZeichen(K);
    if (!Zeichen) {
      std::string Meldung = "Knoten " + Zitat(K.Id);
      if (K.Label) Meldung += " mit label " + Zitat(*K.Label);
      if (K.YEdLabel) Meldung += " mit Beschriftung " + Zitat(*K.YEdLabel);
      Abweisen(Meldung + ": kein Name ist genau ein Zeichen aus Windows-1252", K.Zeile);
    }
    Aufbau_.Knoten(*Zeichen, K.Fehlt, K.Zeile);
  }

  [[nodiscard]] static std::optional<char> KnotenZeichen(const TRohKnoten& K) {
    for (const auto* Name : {&K.Label, &K.YEdLabel})
      if (*Name)
        if (const auto Z = austausch::EinZeichen(**Name)) return Z;
    return austausch::EinZeichen(K.Id);
  }

  TGraph Aufbauen() {
    if (!GraphGesehen_) Abweisen("Die GraphML-Datei enthält keinen <graph>", 0);
    std::optional<QString> GewichtVorgabe;
    for (const auto& S : Schluessel_)
      if (S.Name == QLatin1String("weight") && (S.Fuer == QLatin1String("edge") || S.Fuer == QLatin1String("all")))
        GewichtVorgabe = S.Vorgabe;
    for (const TRohKante& K : Kanten_) {
      const bool Gerichtet = K.Gerichtet ? *K.Gerichtet : (GerichtetVorgabe_ && K.Pfeile.value_or(true));
      if (Gerichtet)
        Abweisen("Die Kante von " + Zitat(K.Quelle) + " nach " + Zitat(K.Ziel) +
                     " ist gerichtet; Graphen nimmt nur ungerichtete Graphen",
                 K.Zeile);
      const auto Nummer = [&](const QString& Id, const char* Was) {
        const auto Es = KnotenNummer_.constFind(Id);
        if (Es == KnotenNummer_.constEnd())
          Abweisen(std::string("Die Kante nennt als ") + Was + " " + Zitat(Id) + ", das ist kein <node>", K.Zeile);
        return *Es;
      };
      const int Von = Nummer(K.Quelle, "source");
      const int Nach = Nummer(K.Ziel, "target");
      std::int32_t Gewicht = 1;
      if (const auto& Text = K.Gewicht ? K.Gewicht : GewichtVorgabe) {
        const auto Wert = austausch::GewichtLesen(*Text);
        if (!Wert)
          Abweisen("Das Gewicht " + Zitat(*Text) + " der Kante von " + Zitat(K.Quelle) + " nach " + Zitat(K.Ziel) +
                       " ist keine ganze Zahl mit 32 Bit",
                   K.Zeile);
        Gewicht = *Wert;
      }
      Aufbau_.Kante(Von, Nach, Gewicht);
    }
    return Aufbau_.Graph();
  }

  struct TEbene {
    Art Sorte;
    QString Name;
    std::int64_t Zeile;
  };

  std::istream& Eingabe_;
  QXmlStreamReader X_;
  bool Fertig_ = false;
  bool Gelesen_ = false;
  QList<TEbene> Stapel_;
  QHash<QString, TSchluessel> Schluessel_;
  QString SchluesselId_;
  QString DatenSchluessel_;
  QString Sammlung_;
  bool YEdKind_ = false;
  bool GraphGesehen_ = false;
  bool GerichtetVorgabe_ = false;
  QList<TRohKnoten> Knoten_;
  QHash<QString, int> KnotenNummer_;
  QList<TRohKante> Kanten_;
  austausch::TAufbau Aufbau_;
};

}  // namespace

TGraph GraphMLLesen(std::istream& Eingabe) { return TGraphMLLeser(Eingabe).Lesen(); }

}  // namespace graphen
