// GraphML with Qt's XML stream writer and reader.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

#include "abbild.h"
#include "formate.h"
#include "graph/fehler.h"
#include "xmlvorlauf.h"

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

// Writes from the TAbbild that AbbildAus makes of the graph, with its ids already given. The keys
// come before the graph element, the order that GraphMLLesen also demands. The places are not
// used.
std::string GraphMLSchreiben(const TGraph& G, const TOrte& /*Orte*/) {
  const austausch::TAbbild A = austausch::AbbildAus(G, "GraphML");
  // The key for missing nodes is declared only when at least one node needs it.
  bool MitFehlenden = false;
  for (const auto& K : A.Knoten) MitFehlenden = MitFehlenden || K.Fehlt;

  QByteArray Bytes;
  QXmlStreamWriter W(&Bytes);
  W.setAutoFormatting(true);
  W.setAutoFormattingIndent(2);
  W.writeStartDocument();
  // Declared before the root is opened, so that the root carries it as default namespace;
  // otherwise Qt would make up a prefix for it.
  W.writeDefaultNamespace(GraphMLNamensraum);
  W.writeStartElement(GraphMLNamensraum, "graphml");
  W.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
  W.writeAttribute("http://www.w3.org/2001/XMLSchema-instance", "schemaLocation",
                   GraphMLNamensraum + " http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd");
  // Id serves as key id and as attr.name, so a data element's key reads like the attribute's name.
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
    // writeCharacters escapes what XML reserves, so a node whose character is < or & stays
    // well-formed.
    W.writeCharacters(Wert);
    W.writeEndElement();
  };
  for (const auto& K : A.Knoten) {
    W.writeStartElement("node");
    W.writeAttribute("id", Q(K.Id));
    Daten("label", Q(K.Zeichen));
    // Written for missing nodes alone; for the others the key's default false stands.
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

/// A <key>: which elements it is for, the attribute it names, its default.
struct TSchluessel {
  QString Fuer;
  QString Name;
  // Empty when the key has no default element; an empty default element gives an empty text
  // instead.
  std::optional<QString> Vorgabe;
  std::int64_t Zeile = 0;
};

/// A value of one of the attributes Graphen reads, with the line of its <data>.
struct TWert {
  QString Text;
  std::int64_t Zeile = 0;
};

// The node element being read. Its values arrive in any order, so the character is chosen only at
// its end tag, in KnotenEnde.
struct TRohKnoten {
  QString Id;
  std::optional<TWert> Label;
  std::optional<TWert> Fehlt;
  std::optional<QString> YEdLabel;
  std::int64_t Zeile = 0;
};

// An edge as written. It is kept until the document ends, because its source and target may name
// nodes that come later.
struct TRohKante {
  QString Quelle;
  QString Ziel;
  std::optional<TWert> Gewicht;
  // No value means the file's edgedefault decides, together with Pfeile.
  std::optional<bool> Gerichtet;  // the edge's own directed attribute
  std::optional<bool> Pfeile;     // yEd's y:Arrows: does it show an arrow head?
  std::int64_t Zeile = 0;
};

/// What the element being read is.
enum class Art { Sonstiges, Wurzel, Schluessel, Vorgabe, Graph, Knoten, Kante, Port, Daten, YEdLabel };

/// The attributes that Graphen reads from <data>, each declared by one key.
enum class Rolle { Label, Fehlt, Gewicht };

// A key takes the role when its attr.name is Name and its for is Fuer or "all"; weight for node,
// say, gets none.
struct TRollenName {
  Rolle R;
  QLatin1String Name;
  /// The elements it belongs to.
  QLatin1String Fuer;
};

const std::array<TRollenName, 3> Rollen{{
    {Rolle::Label, QLatin1String("label"), QLatin1String("node")},
    {Rolle::Fehlt, QLatin1String(austausch::FehltName.data(), static_cast<qsizetype>(austausch::FehltName.size())),
     QLatin1String("node")},
    {Rolle::Gewicht, QLatin1String("weight"), QLatin1String("edge")},
}};

/// The values GraphML allows in a key's for.
constexpr std::array<std::string_view, 8> Bereiche{"all",       "graphml", "graph", "node",
                                                   "edge",      "hyperedge", "port", "endpoint"};

/// Qt's reader's messages that have words of our own; %1 and %2 are their
/// parts that vary, in this order.
struct TUebersetzung {
  // Qt's text with its varying parts as placeholders, which the matching takes in order of
  // appearance, not by number.
  std::string_view Englisch;
  std::string_view Deutsch;
};

// The first match wins, so the text with nothing between its quotes stands before the pattern with
// %1, which would match it too.
constexpr std::array<TUebersetzung, 20> Uebersetzungen{{
    {"Start tag expected.", "Ein Element (<…>) wird erwartet"},
    {"Entity '%1' not declared.", "Die Entität &%1; ist nirgends erklärt"},
    {"Attribute '%1' redefined.", "Das Attribut %1 steht zweimal im selben Element"},
    {"Namespace prefix '%1' not declared", "Das Präfix %1 hat keinen Namensraum"},
    {"Illegal namespace declaration.", "Die Erklärung eines Namensraums ist ungültig"},
    {"Invalid XML character.", "Ein Zeichen, das XML nicht erlaubt"},
    {"Encountered incorrectly encoded content.", "Die Bytes passen nicht zur Kodierung der Datei"},
    {"Invalid character reference.", "Eine ungültige Zeichenreferenz"},
    {"XML declaration not at start of document.", "Die XML-Deklaration (<?xml …?>) steht nicht am Anfang der Datei"},
    {"Sequence ']]>' not allowed in content.", "„]]>“ darf im Text nicht stehen"},
    {"Encoding %1 is unsupported", "Die Kodierung %1 kennt Graphen nicht"},
    {"%1 is an invalid encoding name.", "%1 ist kein Name einer Kodierung"},
    {"Unsupported XML version.", "Graphen liest nur XML 1.0"},
    {"Invalid XML version string.", "Die XML-Version ist ungültig"},
    {"Standalone accepts only yes or no.", "standalone nimmt nur yes oder no"},
    {"Invalid attribute in XML declaration.", "Ein Attribut, das die XML-Deklaration nicht kennt"},
    {"Expected character data.", "Hier wird Text erwartet"},
    {"Expected %1, but got '%2'.", "Erwartet wird %1, nicht „%2“"},
    {"Unexpected ''.", "Ein Zeichen, das XML hier nicht erlaubt"},
    {"Unexpected '%1'.", "Unerwartet steht hier „%1“"},
}};

/// Our words for a message of Qt's reader, or nothing.
[[nodiscard]] std::optional<std::string> Uebersetzt(std::string_view Englisch) {
  for (const TUebersetzung& U : Uebersetzungen) {
    // The pattern's fixed pieces in order, each found after the one before,
    // the last one at the end; what lies between are %1 and %2.
    std::string_view Muster = U.Englisch;
    std::string_view Rest = Englisch;
    // One entry per placeholder passed; its text is filled in when the next fixed piece is found.
    // For "Expected =, but got 'x'." the pieces cut out "=" and then "x".
    std::vector<std::string> Teile;
    bool Passt = true;
    for (;;) {
      const std::size_t Platz = Muster.find('%');
      const std::string_view Stueck = Muster.substr(0, Platz);
      // A pattern that begins with %1 has no fixed start and skips this test.
      if (Teile.empty() && Platz != 0) {
        Passt = Rest.starts_with(Stueck);
        Rest.remove_prefix(Passt ? Stueck.size() : 0);
      } else if (Platz == std::string_view::npos) {
        // The last piece is matched at the end rather than at its first place, so a part that
        // holds the same signs is not cut short.
        Passt = Rest.size() >= Stueck.size() && Rest.ends_with(Stueck);
        if (Passt) Teile.back() = std::string(Rest.substr(0, Rest.size() - Stueck.size()));
      } else if (!Teile.empty()) {
        const std::size_t Bei = Rest.find(Stueck);
        Passt = Bei != std::string_view::npos;
        if (Passt) {
          Teile.back() = std::string(Rest.substr(0, Bei));
          Rest.remove_prefix(Bei + Stueck.size());
        }
      }
      if (!Passt || Platz == std::string_view::npos) break;
      Teile.emplace_back();
      Muster.remove_prefix(Platz + 2);
    }
    // Without a part that varies the whole text is the pattern.
    if (!Passt || (Teile.empty() && !Rest.empty())) continue;
    std::string Deutsch(U.Deutsch);
    for (std::size_t k = 0; k < Teile.size(); ++k) {
      // Qt's parts may hold text from the file: on one line, and short.
      std::string Teil = austausch::Sichtbar(QString::fromStdString(Teile[k]), 40);
      // The new text does not contain the searched one, so searching on from the same place ends.
      for (std::size_t Oder = Teil.find("' or '"); Oder != std::string::npos; Oder = Teil.find("' or '", Oder))
        Teil.replace(Oder, 6, "' oder '");
      const std::string Platzhalter = "%" + std::to_string(k + 1);
      if (const std::size_t Bei = Deutsch.find(Platzhalter); Bei != std::string::npos) Deutsch.replace(Bei, 2, Teil);
    }
    return Deutsch;
  }
  return std::nullopt;
}

/// The open elements. Their names stay in place when an element closes,
/// for the next one at that depth: a file of small elements costs no
/// allocation per element.
class TStapel {
 public:
  struct TEbene {
    Art Sorte = Art::Sonstiges;
    QString Name;
    std::int64_t Zeile = 0;
  };

  [[nodiscard]] bool isEmpty() const { return Tiefe_ == 0; }
  [[nodiscard]] qsizetype size() const { return Tiefe_; }
  // Needs an open element; callers ask isEmpty first or run inside one.
  [[nodiscard]] const TEbene& back() const { return Ebenen_[static_cast<std::size_t>(Tiefe_ - 1)]; }

  void Oeffnen(Art Sorte, QStringView Name, std::int64_t Zeile) {
    // Grows only when this depth is reached for the first time; closed levels stay in Ebenen_
    // above Tiefe_.
    if (static_cast<std::size_t>(Tiefe_) == Ebenen_.size()) Ebenen_.emplace_back();
    TEbene& E = Ebenen_[static_cast<std::size_t>(Tiefe_++)];
    E.Sorte = Sorte;
    // Shortened to 0 and appended to, rather than assigned, so the level's own buffer is used
    // again.
    E.Name.resize(0);
    E.Name.append(Name);
    E.Zeile = Zeile;
  }

  /// Closes the innermost element; gives its kind.
  Art Schliessen() { return Ebenen_[static_cast<std::size_t>(--Tiefe_)].Sorte; }

  // Looks at open levels only: the entries from Tiefe_ on belong to closed elements.
  [[nodiscard]] bool Enthaelt(Art Sorte) const {
    for (qsizetype i = 0; i < Tiefe_; ++i)
      if (Ebenen_[static_cast<std::size_t>(i)].Sorte == Sorte) return true;
    return false;
  }

 private:
  std::vector<TEbene> Ebenen_;
  qsizetype Tiefe_ = 0;
};

// Turns the reader's tokens into a graph in two stages. Nodes go to Aufbau_ at their end tags,
// edges wait in Kanten_ for the end of the document. Stapel_ tells what each element is by where
// it stands, and Sammlung_ gathers the text of whichever default, data or label element is open.
// An object reads one stream once.
class TGraphMLLeser {
 public:
  explicit TGraphMLLeser(std::istream& Eingabe) : Vorlauf_(Eingabe, GraphMLHoechstens, "GraphML"), X_(&Vorlauf_) {}

  TGraph Lesen() {
    // Read to the end of the document: what follows the root element is
    // refused by the reader, a second document among it.
    for (;;) {
      const auto Token = X_.readNext();
      // Asked before the token is used, so on an error Stapel_ still shows the elements as they
      // were open.
      if (X_.hasError()) XmlFehler();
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
        // Abweisen does not return, so this case never runs on into the next.
        case QXmlStreamReader::EntityReference:
          // Declared in an outer DTD, which is never read: its text is unknown.
          Abweisen("Die Entität &" + X_.name().toString().toStdString() +
                       "; ist in keiner DTD erklärt, die Graphen liest",
                   Zeile());
        case QXmlStreamReader::EndDocument:
          // The device may have stopped early although the XML seen so far was complete.
          if (Vorlauf_.Abbruch()) throw *Vorlauf_.Abbruch();
          return Aufbauen();
        default:
          break;
      }
    }
  }

 private:
  [[nodiscard]] std::int64_t Zeile() const { return X_.lineNumber(); }

  [[noreturn]] static void Abweisen(const std::string& Meldung, std::int64_t Zeile) {
    Fehler F = Fehler::Inhalt(Meldung);
    if (Zeile > 0) F.Ort(Quelle::Datei, Zeile);
    throw F;
  }

  [[noreturn]] void XmlFehler() const {
    // What the device stopped at comes first: the reader saw no more.
    if (Vorlauf_.Abbruch()) throw *Vorlauf_.Abbruch();
    if (X_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
      if (Stapel_.isEmpty()) Abweisen("Die Datei enthält kein XML-Element", Zeile());
      Abweisen("Die Datei endet, bevor das Element <" + Stapel_.back().Name.toStdString() + "> aus Zeile " +
                   std::to_string(Stapel_.back().Zeile) + " geschlossen ist",
               Zeile());
    }
    const QString QtText = X_.errorString();
    const std::string Englisch = QtText.toStdString();
    const std::string Spalte = "Kein wohlgeformtes XML in Spalte " + std::to_string(X_.columnNumber());
    if (WurzelZu_ && Englisch == "Extra content at end of document.")
      Abweisen("Nach dem Ende von <graphml> folgt weiterer Inhalt; eine GraphML-Datei hat genau ein "
               "äußerstes Element",
               Zeile());
    // The failed end tag never reached Ende, so the innermost entry is still the element that
    // should have been closed.
    if (Englisch == "Opening and ending tag mismatch." && !Stapel_.isEmpty())
      Abweisen(Spalte + ": Das End-Tag passt nicht zum offenen Element <" + Stapel_.back().Name.toStdString() +
                   "> aus Zeile " + std::to_string(Stapel_.back().Zeile),
               Zeile());
    if (const auto Deutsch = Uebersetzt(Englisch)) Abweisen(Spalte + ": " + *Deutsch, Zeile());
    Abweisen(Spalte + ".\nQt meldet: " + austausch::Sichtbar(QtText, 200), Zeile());
  }

  // Kind of the innermost open element. In Anfang that is the parent, since the new element is
  // opened last; in DatenEnde it is the element around the data, which is already closed.
  [[nodiscard]] Art Eltern() const { return Stapel_.isEmpty() ? Art::Sonstiges : Stapel_.back().Sorte; }

  /// True for an element of GraphML's namespace (or of none).
  [[nodiscard]] bool IstGraphML(const char* Name) const {
    return X_.name() == QLatin1String(Name) &&
           (X_.namespaceUri().isEmpty() || X_.namespaceUri() == GraphMLNamensraum);
  }

  // A missing attribute gives an empty string, as an empty one does; where the difference matters
  // HatAttribut is asked.
  [[nodiscard]] QString Attribut(const char* Name) const {
    return X_.attributes().value(QLatin1String(Name)).toString();
  }

  [[nodiscard]] bool HatAttribut(const char* Name) const {
    return X_.attributes().hasAttribute(QLatin1String(Name));
  }

  void Anfang() {
    // Checked before opening: 64 open levels are allowed, a 65th is refused.
    if (Stapel_.size() >= GraphMLTiefeHoechstens)
      Abweisen("Die Elemente sind tiefer als " + std::to_string(GraphMLTiefeHoechstens) + " Ebenen verschachtelt",
               Zeile());
    Art A = Art::Sonstiges;
    const Art Oben = Eltern();
    // The kind depends on name and parent together. An element in the wrong place, such as a node
    // outside the graph, falls through as Sonstiges.
    if (Stapel_.isEmpty()) {
      WurzelPruefen();
      A = Art::Wurzel;
    } else if (Oben == Art::Wurzel && IstGraphML("key")) {
      A = Art::Schluessel;
      SchluesselAnfang();
    } else if (Oben == Art::Schluessel && IstGraphML("default")) {
      A = Art::Vorgabe;
      Sammlung_.clear();
    } else if (IstGraphML("graph")) {
      // Any parent but the root counts as nesting, an unknown element too.
      if (Oben != Art::Wurzel)
        Abweisen("Verschachtelte Graphen (<graph> in <" + Stapel_.back().Name.toStdString() +
                     ">) kann Graphen nicht darstellen",
                 Zeile());
      if (GraphGesehen_) Abweisen("Die Datei enthält mehr als einen Graphen", Zeile());
      GraphGesehen_ = true;
      A = Art::Graph;
      // Anything but "directed", a missing attribute among it, means undirected.
      GerichtetVorgabe_ = Attribut("edgedefault") == QLatin1String("directed");
    } else if ((Oben == Art::Graph || Oben == Art::Knoten) && IstGraphML("locator")) {
      Abweisen("Der Inhalt steht in einer anderen Datei (<locator>), die Graphen nicht liest", Zeile());
    } else if (Oben == Art::Graph && IstGraphML("node")) {
      A = Art::Knoten;
      KnotenAnfang();
    } else if (Oben == Art::Graph && IstGraphML("edge")) {
      A = Art::Kante;
      KanteAnfang();
    } else if (Oben == Art::Graph && IstGraphML("hyperedge")) {
      Abweisen("Hyperkanten (<hyperedge>) kann Graphen nicht darstellen", Zeile());
    } else if ((Oben == Art::Knoten || Oben == Art::Port) && IstGraphML("port")) {
      A = Art::Port;
    } else if (IstGraphML("data") && (Oben == Art::Wurzel || Oben == Art::Graph || Oben == Art::Knoten ||
                                      Oben == Art::Kante || Oben == Art::Port)) {
      // Data in ports and in the graph pass the same key checks, but DatenEnde keeps nothing of
      // them.
      A = Art::Daten;
      DatenAnfang(Oben);
    } else if (Innerhalb(Art::Knoten) && X_.namespaceUri() == YEdNamensraum && X_.name() == QLatin1String("NodeLabel") &&
               !Knoten_.YEdLabel) {
      // The label may sit some levels below the node, hence the search through all open elements;
      // only a node's first label is taken.
      A = Art::YEdLabel;
      Sammlung_.clear();
      YEdKind_ = false;
    } else if (Innerhalb(Art::Kante) && X_.namespaceUri() == YEdNamensraum && X_.name() == QLatin1String("Arrows")) {
      // One end other than "none" is enough for an arrow, a missing attribute included. Edges do
      // not nest, so the last one is the open one.
      Kanten_.back().Pfeile = Attribut("source") != QLatin1String("none") || Attribut("target") != QLatin1String("none");
    }
    // From the first child element on, Text adds nothing more: a label A followed by a child and a
    // line break stays A.
    if (Oben == Art::YEdLabel) YEdKind_ = true;
    // Opened for every element, unknown ones too, so that each end tag in Ende closes its own
    // entry.
    Stapel_.Oeffnen(A, X_.qualifiedName(), Zeile());
  }

  void WurzelPruefen() const {
    if (X_.name() != QLatin1String("graphml"))
      Abweisen("Keine GraphML-Datei: das äußerste Element ist <" + X_.qualifiedName().toString().toStdString() +
                   ">, nicht <graphml>",
               Zeile());
    if (!X_.namespaceUri().isEmpty() && X_.namespaceUri() != GraphMLNamensraum)
      Abweisen("Keine GraphML-Datei: das äußerste Element <graphml> gehört zum Namensraum " +
                   Zitat(X_.namespaceUri().toString()) + ", nicht zu " + Zitat(GraphMLNamensraum),
               Zeile());
  }

  /// A key: its id once, a domain GraphML knows (none is "all"), a name or
  /// the type of yEd's graphics; one key per attribute that Graphen reads.
  void SchluesselAnfang() {
    if (!HatAttribut("id")) Abweisen("Ein <key> ohne id", Zeile());
    const QString Id = Attribut("id");
    // Nodes take their defaults at their end tags, so all keys have to be known before the first
    // node.
    if (GraphGesehen_)
      Abweisen("Der <key> " + Zitat(Id) + " steht nach dem <graph>; GraphML erklärt die Schlüssel davor", Zeile());
    if (Schluessel_.contains(Id)) Abweisen("Der <key> " + Zitat(Id) + " kommt zweimal vor", Zeile());
    if (Schluessel_.size() >= SchluesselHoechstens)
      Abweisen("Mehr als " + std::to_string(SchluesselHoechstens) + " <key>-Elemente", Zeile());
    // A missing for means "all"; a missing attr.name gives an empty Name, which matches no role.
    TSchluessel S{HatAttribut("for") ? Attribut("for") : QStringLiteral("all"), Attribut("attr.name"), std::nullopt,
                  Zeile()};
    if (std::none_of(Bereiche.begin(), Bereiche.end(), [&](std::string_view B) { return S.Fuer == Q(B); }))
      Abweisen("Der <key> " + Zitat(Id) + " gilt für " + Zitat(S.Fuer) + ", das GraphML nicht kennt", Zeile());
    if (!HatAttribut("attr.name") && !HatAttribut("yfiles.type"))
      Abweisen("Der <key> " + Zitat(Id) + " hat kein attr.name: seine Daten hätten keinen Namen", Zeile());
    for (const TRollenName& R : Rollen) {
      if (S.Name != R.Name || (S.Fuer != R.Fuer && S.Fuer != QLatin1String("all"))) continue;
      // Holds the id of the first key with this role; a second one would leave open which data
      // counts.
      std::optional<QString>& Erster = RollenSchluessel_[static_cast<std::size_t>(R.R)];
      if (Erster)
        Abweisen("Der <key> " + Zitat(Id) + " erklärt " + R.Name.data() + " für <" + R.Fuer.data() +
                     "> ein zweites Mal (zuerst der <key> " + Zitat(*Erster) + " in Zeile " +
                     std::to_string(Schluessel_[*Erster].Zeile) + ")",
                 Zeile());
      Erster = Id;
    }
    // Remembered for the default element inside this key, whose text Ende stores.
    SchluesselId_ = Id;
    Schluessel_.insert(Id, S);
  }

  void KnotenAnfang() {
    Aufbau_.KnotenZaehlen(Zeile());
    if (!HatAttribut("id")) Abweisen("Ein <node> ohne id", Zeile());
    // Replaces all fields, so no label of the node before carries over.
    Knoten_ = {Attribut("id"), std::nullopt, std::nullopt, std::nullopt, Zeile()};
    if (KnotenNummer_.contains(Knoten_.Id))
      Abweisen("Die Knoten-id " + Zitat(Knoten_.Id) + " kommt zweimal vor", Zeile());
    // The size before the insertion is the number: 0 for the first node, 1 for the second. It has
    // to agree with the order of the Aufbau_.Knoten calls, and does, since nodes do not nest.
    KnotenNummer_.insert(Knoten_.Id, static_cast<int>(KnotenNummer_.size()));
  }

  void KanteAnfang() {
    Aufbau_.KanteZaehlen(Zeile());
    TRohKante K;
    K.Quelle = Attribut("source");
    K.Ziel = Attribut("target");
    const QString Gerichtet = Attribut("directed");
    // Any other text than true and 1 counts as false; a missing or empty attribute leaves
    // Gerichtet without a value.
    if (!Gerichtet.isEmpty()) K.Gerichtet = Gerichtet == QLatin1String("true") || Gerichtet == QLatin1String("1");
    K.Zeile = Zeile();
    Kanten_.push_back(K);
  }

  /// The name of an element kind as a key's for names it.
  [[nodiscard]] static QLatin1String Bereich(Art A) {
    switch (A) {
      case Art::Wurzel:
        return QLatin1String("graphml");
      case Art::Graph:
        return QLatin1String("graph");
      case Art::Knoten:
        return QLatin1String("node");
      case Art::Kante:
        return QLatin1String("edge");
      // DatenAnfang passes five kinds only; the one left here is Art::Port.
      default:
        return QLatin1String("port");
    }
  }

  /// A <data> names a key declared before it, for its element.
  void DatenAnfang(Art Oben) {
    if (!HatAttribut("key")) Abweisen("Ein <data> ohne key", Zeile());
    DatenSchluessel_ = Attribut("key");
    const auto Es = Schluessel_.constFind(DatenSchluessel_);
    if (Es == Schluessel_.constEnd())
      Abweisen("Die Daten nennen den Schlüssel " + Zitat(DatenSchluessel_) + ", den kein <key> davor erklärt",
               Zeile());
    if (Es->Fuer != Bereich(Oben) && Es->Fuer != QLatin1String("all"))
      Abweisen("Die Daten in <" + std::string(Bereich(Oben).data()) + "> nennen den Schlüssel " +
                   Zitat(DatenSchluessel_) + ", der für <" + Es->Fuer.toStdString() + "> erklärt ist",
               Zeile());
    // Kept because values are stored at the end tag, when the reader may be lines further on.
    DatenZeile_ = Zeile();
    Sammlung_.clear();
  }

  [[nodiscard]] bool Innerhalb(Art A) const {
    return Stapel_.Enthaelt(A);
  }

  void Text() {
    const Art Oben = Eltern();
    // A label beyond this length is refused anyway; keep no more of it.
    constexpr qsizetype Behalten = 1024;
    // Text may come in several pieces, so it is appended. The length is asked before adding up to
    // 1024 more, so Sammlung_ holds 2047 characters at most: 1023 and 1024.
    if ((Oben == Art::Daten || Oben == Art::Vorgabe || (Oben == Art::YEdLabel && !YEdKind_)) &&
        Sammlung_.size() < Behalten)
      Sammlung_ += X_.text().left(Behalten);
  }

  void Ende() {
    // Closing first makes the enclosing element the innermost one, on which Eltern in DatenEnde
    // relies. An edge needs no step here, as Aufbauen handles it later.
    switch (Stapel_.Schliessen()) {
      case Art::Wurzel:
        WurzelZu_ = true;
        break;
      case Art::Vorgabe:
        Schluessel_[SchluesselId_].Vorgabe = Sammlung_;
        break;
      case Art::Daten:
        DatenEnde();
        break;
      case Art::YEdLabel:
        Knoten_.YEdLabel = Sammlung_;
        break;
      case Art::Knoten:
        KnotenEnde();
        break;
      default:
        break;
    }
  }

  /// The role of a key in Graphen, when it has one.
  [[nodiscard]] std::optional<Rolle> RolleVon(const QString& Id) const {
    // A role without a key holds no id and equals none, not even an empty one.
    for (const TRollenName& R : Rollen)
      if (RollenSchluessel_[static_cast<std::size_t>(R.R)] == Id) return R.R;
    return std::nullopt;
  }

  /// Keeps a value; a second one for the same element is refused (GraphML
  /// allows one <data> per key, and one key per attribute is declared).
  void Setzen(std::optional<TWert>& Wert, const std::string& Wer, const char* Was) const {
    if (Wert)
      Abweisen(Wer + " hat ein zweites " + Was + " (das erste in Zeile " + std::to_string(Wert->Zeile) + ")",
               DatenZeile_);
    // Takes the line of the data's start tag, so a later error in the value can point there.
    Wert = TWert{Sammlung_, DatenZeile_};
  }

  void DatenEnde() {
    const auto R = RolleVon(DatenSchluessel_);
    // Data under a key without a role has passed the key checks and is dropped.
    if (!R) return;
    const Art Oben = Eltern();
    if (Oben == Art::Knoten && *R == Rolle::Label) Setzen(Knoten_.Label, "Der Knoten " + Zitat(Knoten_.Id), "label");
    if (Oben == Art::Knoten && *R == Rolle::Fehlt)
      Setzen(Knoten_.Fehlt, "Der Knoten " + Zitat(Knoten_.Id), austausch::FehltName.data());
    if (Oben == Art::Kante && *R == Rolle::Gewicht)
      Setzen(Kanten_.back().Gewicht, "Die " + KantenName(Kanten_.back()), "weight");
  }

  /// True or false as GraphML's boolean writes it.
  [[nodiscard]] static bool Wahrheit(const TWert& Wert) {
    const QString T = Wert.Text.trimmed();
    if (T == QLatin1String("true") || T == QLatin1String("1")) return true;
    if (T == QLatin1String("false") || T == QLatin1String("0")) return false;
    Abweisen(std::string(austausch::FehltName) + " " + Zitat(Wert.Text) + " ist weder true noch false", Wert.Zeile);
  }

  /// The default of the key in the role, where a <data> gives no value.
  [[nodiscard]] std::optional<TWert> Vorgabe(Rolle R) const {
    const std::optional<QString>& Id = RollenSchluessel_[static_cast<std::size_t>(R)];
    if (!Id) return std::nullopt;
    // On a const hash this operator returns a copy; the reference keeps it alive to the end of the
    // function.
    const TSchluessel& S = Schluessel_[*Id];
    if (!S.Vorgabe) return std::nullopt;
    // Carries the key's line, since no data element exists to point at.
    return TWert{*S.Vorgabe, S.Zeile};
  }

  void KnotenEnde() {
    TRohKnoten& K = Knoten_;
    // Defaults are filled in before the character is chosen, so a default label goes before yEd's
    // label and the id.
    if (!K.Label) K.Label = Vorgabe(Rolle::Label);
    if (!K.Fehlt) K.Fehlt = Vorgabe(Rolle::Fehlt);
    const std::optional<char> Zeichen = KnotenZeichen(K);
    if (!Zeichen) {
      std::string Meldung = "Knoten " + Zitat(K.Id);
      if (K.Label) Meldung += " mit label " + Zitat(K.Label->Text);
      if (K.YEdLabel) Meldung += " mit Beschriftung " + Zitat(*K.YEdLabel);
      Abweisen(Meldung + ": kein Name ist genau ein Zeichen aus Windows-1252", K.Zeile);
    }
    (void)Aufbau_.Knoten(K.Id.toStdString(), *Zeichen, K.Fehlt && Wahrheit(*K.Fehlt), K.Zeile);
  }

  [[nodiscard]] static std::optional<char> KnotenZeichen(const TRohKnoten& K) {
    // Each source that is not exactly one character gives way to the next: label "Berlin" with id
    // "B" yields B.
    if (K.Label)
      if (const auto Z = austausch::EinZeichen(K.Label->Text)) return Z;
    if (K.YEdLabel)
      if (const auto Z = austausch::EinZeichen(*K.YEdLabel)) return Z;
    return austausch::EinZeichen(K.Id);
  }

  [[nodiscard]] static std::string KantenName(const TRohKante& K) {
    return "Kante von " + Zitat(K.Quelle) + " nach " + Zitat(K.Ziel);
  }

  TGraph Aufbauen() {
    if (!GraphGesehen_) Abweisen("Die GraphML-Datei enthält keinen <graph>", 0);
    const std::optional<TWert> GewichtVorgabe = Vorgabe(Rolle::Gewicht);
    for (const TRohKante& K : Kanten_) {
      // The edge's own attribute decides when present. Otherwise the edge is directed only if the
      // file's default is directed and yEd does not show it without arrows: with edgedefault
      // "directed" and both arrows "none" it is accepted.
      const bool Gerichtet = K.Gerichtet ? *K.Gerichtet : (GerichtetVorgabe_ && K.Pfeile.value_or(true));
      if (Gerichtet)
        Abweisen("Die " + KantenName(K) + " ist gerichtet; Graphen nimmt nur ungerichtete Graphen", K.Zeile);
      // Turns an id into the number given in KnotenAnfang; only now are all nodes known.
      const auto Nummer = [&](const QString& Id, const char* Was) {
        const auto Es = KnotenNummer_.constFind(Id);
        if (Es == KnotenNummer_.constEnd())
          Abweisen(std::string("Die Kante nennt als ") + Was + " " + Zitat(Id) + ", das ist kein <node>", K.Zeile);
        return *Es;
      };
      const int Von = Nummer(K.Quelle, "source");
      const int Nach = Nummer(K.Ziel, "target");
      std::int32_t Gewicht = 1;
      // The edge's own data first, then the key's default; with neither the 1 stays.
      if (const auto& Wert = K.Gewicht ? K.Gewicht : GewichtVorgabe)
        Gewicht = austausch::KantenGewicht(Wert->Text, KantenName(K), K.Zeile);
      Aufbau_.Kante(Von, Nach, Gewicht, KantenName(K), K.Zeile);
    }
    return Aufbau_.Graph();
  }

  // Declared before X_, which gets its address on construction, so it is built first and destroyed
  // last.
  austausch::TXmlVorlauf Vorlauf_;
  QXmlStreamReader X_;
  bool WurzelZu_ = false;
  TStapel Stapel_;
  QHash<QString, TSchluessel> Schluessel_;
  // Indexed by the value of Rolle: the id of the key that took the role.
  std::array<std::optional<QString>, 3> RollenSchluessel_{};
  QString SchluesselId_;
  QString DatenSchluessel_;
  std::int64_t DatenZeile_ = 0;
  // Shared by default, data and label elements, each clearing it at its start.
  QString Sammlung_;
  bool YEdKind_ = false;
  bool GraphGesehen_ = false;
  bool GerichtetVorgabe_ = false;
  TRohKnoten Knoten_;
  QHash<QString, int> KnotenNummer_;
  // In file order, which Aufbauen keeps.
  QList<TRohKante> Kanten_;
  austausch::TAufbau Aufbau_;
};

}  // namespace

// A fresh reader per call, so no state passes from one file to the next.
TGraph GraphMLLesen(std::istream& Eingabe) { return TGraphMLLeser(Eingabe).Lesen(); }

}  // namespace graphen
