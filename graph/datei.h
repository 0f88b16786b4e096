// Reading and writing the graph text file. TGraph::Laden and
// TGraph::Speichern are the entry points; this header adds the pieces that
// tests and tools reach for.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "graph.h"

namespace graphen {

/// The separator line between the node lines and the edge count.
inline constexpr std::string_view Trennzeile = "---------------------";

/// The system calls a save goes through; tests replace them to make a
/// write fail part-way.
struct SchreibAufrufe {
  ssize_t (*Schreiben)(int, const void*, std::size_t);
  int (*Sichern)(int);
  int (*Schliessen)(int);
};

/// The real system calls.
[[nodiscard]] const SchreibAufrufe& SystemAufrufe();

/// Speichern through the given calls: the bytes of DateiText go to a
/// temporary file beside FileName, which then replaces FileName. On any
/// failure the temporary file is removed and FileName stays as it was.
void SpeichernMit(const TGraph& Graph, const std::string& FileName, const SchreibAufrufe& Aufrufe);

}  // namespace graphen
