// Reading and writing the graph text file. TGraph::Laden and
// TGraph::Speichern are the entry points; this header adds the pieces that
// tests and tools reach for.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "graph.h"

namespace graphen {

/// The separator line between the node lines and the edge count.
inline constexpr std::string_view Trennzeile = "---------------------";

/// The system calls a save goes through; tests replace them to make a
/// write fail part-way.
struct SchreibAufrufe {
  ssize_t (*Schreiben)(int, const void*, std::size_t);
  /// fsync: of the temporary file before the rename, of the folder after it.
  int (*Sichern)(int);
  int (*Schliessen)(int);
};

/// The real system calls.
[[nodiscard]] const SchreibAufrufe& SystemAufrufe();

/// Speichern through the given calls, in this order: the bytes of
/// DateiText go to a temporary file "FileName.~PID-N" beside FileName,
/// which takes the owner, group and mode of the file it replaces (as far
/// as the system permits), is synced, closed and renamed to FileName; then
/// the temporary files of earlier saves to FileName whose process no
/// longer runs are removed, and the folder is synced, so that the new
/// file outlives a power cut. On a failure before the rename the
/// temporary file is removed and FileName stays as it was.
void SpeichernMit(const TGraph& Graph, const std::string& FileName, const SchreibAufrufe& Aufrufe);

/// The bytes of the regular file FileName, opened by the rules of Laden
/// (the same messages), at most Hoechstens + 1 of them, so that a caller
/// with a limit sees that it is exceeded.
[[nodiscard]] std::string DateiLesen(const std::string& FileName, std::size_t Hoechstens);

/// Writes Text to a temporary file beside FileName (a link's target),
/// syncs it, and renames it over FileName, keeping owner, group and mode of
/// the file it replaces; then syncs the folder and removes the temporary
/// files of earlier saves whose process no longer runs. On any failure the
/// temporary file is removed and FileName stays as it was. It is the one
/// way every file is written: the graph file (Speichern), the exports, and
/// the window's pictures, PDFs and worksheets, whose bytes are made in
/// memory first.
void DateiErsetzen(const std::string& FileName, std::string_view Text,
                   const SchreibAufrufe& Aufrufe = SystemAufrufe());

}  // namespace graphen
