// The graph kept for the next start: closing the window asks nothing, so
// the two lists' text exactly as it stands (also when it cannot be read
// as a graph) and where the nodes were put are kept in the user's state
// folder, written the way every file is written (DateiErsetzen): whole or
// not at all. "Bearbeiten › Zuletzt geschlossenen Graphen öffnen" brings
// them back.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <exception>
#include <optional>
#include <string>

#include "graph/datei.h"
#include "ui/dokument/knotenorte.h"
#include "ui/editor/bearbeitung.h"

namespace graphen {

class TDokument;

/// What is kept of the window's graph.
struct TAbgelegt {
  TListen Listen;
  TKnotenorte Orte;

  friend bool operator==(const TAbgelegt&, const TAbgelegt&) = default;
};

/// The folder of the user's state: $XDG_STATE_HOME/graphen, or
/// ~/.local/state/graphen when the variable is unset, empty or not an
/// absolute path.
[[nodiscard]] QString Zustandsordner();

/// The file in Ordner that holds the graph kept.
[[nodiscard]] QString AblageDatei(const QString& Ordner);

/// The largest file of a graph kept that is read (and written).
inline constexpr qsizetype AblageHoechstens = 64 * 1024 * 1024;

/// The bytes of the file (JSON in UTF-8).
[[nodiscard]] QByteArray AlsBytes(const TAbgelegt& A);
/// The graph kept in Bytes; throws Fehler::Inhalt when they are not such
/// a file.
[[nodiscard]] TAbgelegt AusBytes(const QByteArray& Bytes);

/// Keeps the document's graph in a folder. Made, it reads what the last
/// window left there; from the first change of the lists or the places on,
/// it writes them there, two seconds after a change (so that a crash loses
/// little) and at Sichern (when the window closes). A write that fails
/// keeps the file as it was and is told on standard error: closing never
/// waits for it.
class TAblage : public QObject {
  Q_OBJECT

 public:
  TAblage(TDokument& Dokument, QString Ordner, QObject* Parent = nullptr);

  /// True when the last window left a graph here (readable or not).
  [[nodiscard]] bool HatVorrat() const { return Vorrat_.has_value() || Lesefehler_ != nullptr; }
  /// What the last window left; throws why it cannot be read.
  [[nodiscard]] const TAbgelegt& Vorrat() const;

  /// Writes the document's graph now, when it changed since it was last
  /// written (or since the start).
  void Sichern() noexcept;
  /// The system calls the writes go through; Aufrufe must outlive this.
  void SchreibenUeber(const SchreibAufrufe& Aufrufe) { Aufrufe_ = &Aufrufe; }

 private:
  [[nodiscard]] TAbgelegt Jetzt() const;

  TDokument& Dokument_;
  QString Ordner_;
  std::optional<TAbgelegt> Vorrat_;
  std::exception_ptr Lesefehler_;
  /// The graph as the window began with it, and as last written.
  TAbgelegt Anfang_;
  std::optional<TAbgelegt> Geschrieben_;
  QTimer Nachlauf_;
  const SchreibAufrufe* Aufrufe_ = &SystemAufrufe();
  /// The last failure told, so that a failing disk is told once.
  std::string Gemeldet_;
};

}  // namespace graphen
