// What every command of graphen-cli shares: the graph file it reads, and
// the frame that turns an error into its message and exit code 1.
#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "graph/fehler.h"
#include "graph/graph.h"

namespace graphen::cli {

/// Runs Lesen, which reads the file Datei or, for "-", standard input; an
/// error it throws learns which of them it concerns.
template <class Leser>
decltype(auto) Eingelesen(std::string_view Datei, Leser&& Lesen) {
  try {
    return Lesen();
  } catch (Fehler& F) {
    if (Datei == "-")
      F.Standardeingabe();
    else
      F.Datei(std::string(Datei), Zugriff::Lesen);
    throw;
  }
}

/// The graph file Datei, or standard input for "-".
[[nodiscard]] inline TGraph GraphEinlesen(std::string_view Datei) {
  TGraph G;
  Eingelesen(Datei, [&] {
    if (Datei == "-")
      G.Laden(std::cin);
    else
      G.Laden(std::string(Datei));
  });
  return G;
}

/// Runs a command; an error ends it with its message on standard error:
/// the library's text as the window's box shows it, then, for the
/// library's texts, the line in German that says what went wrong and where.
template <class Befehl>
int Melden(Befehl&& Lauf) {
  try {
    return Lauf();
  } catch (const Fehler& F) {
    std::cerr << Fehlertext(F, Anzeige::Meldung) << '\n';
    if (F.Art() != Fehlerart::Inhalt) std::cerr << Fehlertext(F, Anzeige::Hinweis) << '\n';
    return 1;
  } catch (const std::exception& F) {
    std::cerr << MitPunkt(F.what()) << '\n';
    return 1;
  }
}

}  // namespace graphen::cli
