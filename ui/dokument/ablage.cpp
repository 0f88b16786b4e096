/*
 * Keeps the two lists and the node places in a JSON file, so that a later start can bring the
 * graph back. The constructor reads the file at once and holds either its content or the error
 * until Vorrat is called. From then on a change in the document starts a timer, and Sichern writes
 * the graph when it runs out, unless nothing needs keeping. AlsBytes and AusBytes are the two
 * directions of the file's layout and must change together, along with Fassung when old files no
 * longer fit.
 */
#include "ui/dokument/ablage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <utility>

#include "graph/fehler.h"
#include "ui/dokument/dokument.h"
#include "ui/zeichen.h"

namespace graphen {

namespace {

/// The pause after a change before the graph is written.
constexpr int Nachlaufzeit = 2000;
/// The version of the file's layout.
constexpr int Fassung = 1;

[[noreturn]] void Unlesbar(const char* Grund) {
  throw Fehler::Inhalt(std::string("Der zuletzt geschlossene Graph l\u00E4sst sich nicht lesen: ") + Grund)
      .Ort(Quelle::Datei, 0);
}

/// The node's place of one entry of "orte".
void OrtLesen(const QJsonValue& Wert, TKnotenorte& Orte) {
  // A value that is no object gives an empty one here, so the lookups below are harmless and Gut
  // turns out false.
  const QJsonObject O = Wert.toObject();
  const QJsonValue Zeichen = O.value(QLatin1String("zeichen"));
  const QJsonValue Rang = O.value(QLatin1String("rang"));
  const QJsonValue X = O.value(QLatin1String("x"));
  const QJsonValue Y = O.value(QLatin1String("y"));
  // The rank must be whole because toInt() would quietly turn 2.5 into 0 and give the place to
  // another node.
  const bool Gut = Wert.isObject() && Zeichen.isString() && !Zeichen.toString().isEmpty() && Rang.isDouble() &&
                   Rang.toDouble() >= 0 && Rang.toDouble() <= 1e6 && std::floor(Rang.toDouble()) == Rang.toDouble() &&
                   X.isDouble() && Y.isDouble() && std::isfinite(X.toDouble()) && std::isfinite(Y.toDouble());
  if (!Gut) Unlesbar("Ein Ort eines Knotens ist besch\u00E4digt");
  Orte.Setzen({Zeichen.toString(), Rang.toInt()}, QPointF(X.toDouble(), Y.toDouble()));
}

}  // namespace

QString Zustandsordner() {
  // Unset, empty and relative values all fall back to the home folder; /var/s gives
  // /var/s/graphen.
  const QString Xdg = qEnvironmentVariable("XDG_STATE_HOME");
  if (!Xdg.isEmpty() && QDir::isAbsolutePath(Xdg)) return QDir(Xdg).filePath(QStringLiteral("graphen"));
  return QDir(QDir::homePath()).filePath(QStringLiteral(".local/state/graphen"));
}

QString AblageDatei(const QString& Ordner) { return QDir(Ordner).filePath(QStringLiteral("letzter-graph.json")); }

QByteArray AlsBytes(const TAbgelegt& A) {
  QJsonArray Orte;
  for (auto O = A.Orte.Alle().cbegin(); O != A.Orte.Alle().cend(); ++O) {
    // JSON has no number for infinity or NaN, and OrtLesen would refuse the whole file over one
    // such entry. Leaving it out loses only that node's place.
    if (!std::isfinite(O.value().x()) || !std::isfinite(O.value().y())) continue;
    Orte.append(QJsonObject{{QStringLiteral("zeichen"), O.key().first},
                            {QStringLiteral("rang"), O.key().second},
                            {QStringLiteral("x"), O.value().x()},
                            {QStringLiteral("y"), O.value().y()}});
  }
  const QJsonObject Alles{{QStringLiteral("graphen"), Fassung},
                          {QStringLiteral("knoten"), A.Listen.Knoten},
                          {QStringLiteral("kanten"), A.Listen.Kanten},
                          {QStringLiteral("orte"), Orte}};
  return QJsonDocument(Alles).toJson(QJsonDocument::Indented);
}

TAbgelegt AusBytes(const QByteArray& Bytes) {
  // The size is checked before parsing, so an oversized file costs no parse.
  if (Bytes.size() > AblageHoechstens) Unlesbar("Die Datei ist gr\u00F6\u00DFer als 64 MB");
  QJsonParseError Fehlerstelle{};
  const QJsonDocument Dokument = QJsonDocument::fromJson(Bytes, &Fehlerstelle);
  if (Fehlerstelle.error != QJsonParseError::NoError || !Dokument.isObject()) Unlesbar("Die Datei ist besch\u00E4digt");
  const QJsonObject Alles = Dokument.object();
  const QJsonValue Version = Alles.value(QLatin1String("graphen"));
  if (!Version.isDouble()) Unlesbar("Die Datei ist besch\u00E4digt");
  // Checked before the other fields, so a file with another layout gets this message instead of
  // being called damaged.
  if (Version.toDouble() != Fassung) Unlesbar("Die Datei stammt von einer anderen Version von Graphen");
  const QJsonValue Knoten = Alles.value(QLatin1String("knoten"));
  const QJsonValue Kanten = Alles.value(QLatin1String("kanten"));
  if (!Knoten.isString() || !Kanten.isString()) Unlesbar("Die Datei ist besch\u00E4digt");
  const QJsonValue Orte = Alles.value(QLatin1String("orte"));
  // A missing "orte" is accepted and leaves the places empty; one of the wrong type, or a single
  // bad entry, rejects the file.
  if (!Orte.isUndefined() && !Orte.isArray()) Unlesbar("Die Datei ist besch\u00E4digt");
  TAbgelegt A{{Knoten.toString(), Kanten.toString()}, {}};
  for (const QJsonValue O : Orte.toArray()) OrtLesen(O, A.Orte);
  return A;
}

// Jetzt() reads Dokument_, so that member must be initialised before Anfang_.
TAblage::TAblage(TDokument& Dokument, QString Ordner, QObject* Parent)
    : QObject(Parent), Dokument_(Dokument), Ordner_(std::move(Ordner)), Anfang_(Jetzt()), Nachlauf_(this) {
  const QString Datei = AblageDatei(Ordner_);
  // exists() follows links and is false for a dangling one; isSymLink() makes sure that case is
  // still tried instead of passing for no file.
  if (QFileInfo::exists(Datei) || QFileInfo(Datei).isSymLink()) {
    try {
      Vorrat_ = MitDatei(DateiName(Datei), Zugriff::Lesen, [&] {
        const std::string Bytes = DateiLesen(PfadAlsBytes(Datei), AblageHoechstens);
        return AusBytes(QByteArray::fromStdString(Bytes));
      });
    } catch (const std::exception&) {
      // Kept instead of thrown, so an unreadable file does not stop the construction.
      Lesefehler_ = std::current_exception();
    }
  }
  Nachlauf_.setObjectName(QStringLiteral("Ablagetakt"));
  Nachlauf_.setSingleShot(true);
  Nachlauf_.setInterval(Nachlaufzeit);
  connect(&Nachlauf_, &QTimer::timeout, this, &TAblage::Sichern);
  // At most one write every two seconds while the graph changes.
  const auto Anstossen = [this] {
    // A running timer is not restarted, so steady editing cannot put off the write: changes at 0,
    // 0.5 and 1.5 seconds are all written at 2.
    if (!Nachlauf_.isActive()) Nachlauf_.start();
  };
  connect(&Dokument_, &TDokument::TextGeaendert, this, Anstossen);
  connect(&Dokument_, &TDokument::OrteGeaendert, this, Anstossen);
}

// A read error comes before the plain absence of a graph. Sichern leaves Vorrat_ alone, so this
// stays the graph found at the start even after new writes.
const TAbgelegt& TAblage::Vorrat() const {
  if (Lesefehler_) std::rethrow_exception(Lesefehler_);
  if (!Vorrat_) throw Fehler::Inhalt("Es gibt keinen zuletzt geschlossenen Graphen");
  return *Vorrat_;
}

TAbgelegt TAblage::Jetzt() const { return {Dokument_.Listen(), Dokument_.Orte()}; }

void TAblage::Sichern() noexcept {
  // A direct call also covers a pending timer run, which would only repeat it.
  Nachlauf_.stop();
  // One snapshot is compared, written and remembered, so Geschrieben_ matches what went into the
  // file. Adding a node and removing it before the first write leaves A equal to Anfang_ and
  // writes nothing; after a write, the same return to the start is written.
  const TAbgelegt A = Jetzt();
  // Nothing to keep while the window shows what it began with; once
  // written, the graph is kept as it stands, whatever it is.
  if (Geschrieben_ ? A == *Geschrieben_ : A == Anfang_) return;
  const QString Datei = AblageDatei(Ordner_);
  try {
    MitDatei(DateiName(Datei), Zugriff::Schreiben, [&] {
      const QByteArray Bytes = AlsBytes(A);
      if (Bytes.size() > AblageHoechstens) throw Fehler::Inhalt("Die Listen sind zusammen gr\u00F6\u00DFer als 64 MB");
      // A folder of the user's alone, as a state folder should be.
      if (!QDir(Ordner_).exists()) {
        if (!QDir().mkpath(Ordner_))
          throw Fehler::AusErrno(EACCES).MitGrund("Der Ordner l\u00E4sst sich nicht anlegen");
        // Set only on a folder just made here; an existing one keeps its permissions.
        QFile::setPermissions(Ordner_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      }
      DateiErsetzen(PfadAlsBytes(Datei), std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())),
                    *Aufrufe_);
    });
    // Reached only after a successful write. A failure leaves the old value, so the next call
    // tries again, and clearing Gemeldet_ lets the same failure be reported anew if it returns
    // later.
    Geschrieben_ = A;
    Gemeldet_.clear();
  } catch (const std::exception& F) {
    // Nobody is left to read a line under the drawing when the window
    // closes; standard error is told, once for the same failure.
    const std::string Text = FehlerAlsText(F, Anzeige::Hinweis).toStdString();
    if (Text != Gemeldet_)
      std::fprintf(stderr, "graphen: Der Graph bleibt nicht f\u00FCr den n\u00E4chsten Start erhalten: %s\n",
                   Text.c_str());
    Gemeldet_ = Text;
  }
}

}  // namespace graphen
