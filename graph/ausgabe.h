// Standard output that must reach its file, pipe or terminal. A program
// that prints its answer and exits 0 has said "done"; when the answer did
// not arrive (a full disk, a closed standard output) it must say so.
#pragma once

namespace graphen {

/// Called once at the start of main. From then on std::cout and C's stdout
/// are checked: whatever is written to them, the flush and the close at the
/// end of the program included. When something did not reach standard
/// output, the program ends with "<Programm>: Fehler beim Schreiben der
/// Standardausgabe: <the system's reason>" on standard error and exit code
/// 1, whatever main returned. A program that writes nothing is not faulted
/// for a closed standard output.
///
/// std::cout is then no longer synchronised with C's stdout; both write
/// through one writer that keeps the reason of the first failed write, and
/// stdout is a stream of that writer (fopencookie). A closed standard
/// output is held by a file that refuses writes, so that no file the
/// program opens takes its place.
///
/// With Sofort the program ends so at the first write that fails, instead
/// of computing on to the end for output that goes nowhere: graphen-cli,
/// whose output is all it does. The window keeps running.
void AusgabeBeimEndePruefen(const char* Programm, bool Sofort = false);

}  // namespace graphen
