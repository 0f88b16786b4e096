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

/// The graph file Datei, or standard input for "-".
[[nodiscard]] inline TGraph GraphEinlesen(std::string_view Datei) {
  TGraph G;
  if (Datei == "-")
    G.Laden(std::cin);
  else
    G.Laden(std::string(Datei));
  return G;
}

/// Runs a command; an error ends it with its message on standard error.
template <class Befehl>
int Melden(Befehl&& Lauf) {
  try {
    return Lauf();
  } catch (const Fehler& F) {
    std::cerr << Fehlertext(F, Anzeige::Meldung) << '\n';
    return 1;
  } catch (const std::exception& F) {
    std::cerr << MitPunkt(F.what()) << '\n';
    return 1;
  }
}

}  // namespace graphen::cli
