#include "ausgabe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

#include "systemgrund.h"

namespace graphen {

namespace {

/// The errno value of the first write to standard output that failed, 0
/// while all went well. Both std::cout and stdout write through Schreiben.
int Grund = 0;

const char* Programmname = "";
/// True when the program ends at the first write that fails.
bool SofortEnden = false;

/// The message for a standard output that failed, and exit code 1.
[[noreturn]] void Aufgeben() {
  std::fprintf(stderr, "%s: Fehler beim Schreiben der Standardausgabe: %s\n", Programmname, Systemgrund(Grund).c_str());
  std::_Exit(1);
}

/// Writes the bytes to file descriptor 1; false once a write has failed,
/// this one or an earlier one.
bool Schreiben(const char* Text, std::size_t Groesse) {
  std::size_t Ab = 0;
  while (Grund == 0 && Ab < Groesse) {
    const ssize_t n = ::write(STDOUT_FILENO, Text + Ab, Groesse - Ab);
    if (n > 0)
      Ab += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EINTR)
      Grund = errno;
    else if (n == 0)
      Grund = EIO;
  }
  if (Grund != 0 && SofortEnden) Aufgeben();
  return Grund == 0;
}

/// std::cout's buffer: blocks of its text go to Schreiben.
class Wache final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return Leeren() ? traits_type::not_eof(c) : c;
    const char Zeichen = traits_type::to_char_type(c);
    return xsputn(&Zeichen, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* Text, std::streamsize n) override {
    if (Grund != 0) return 0;
    Puffer_.append(Text, static_cast<std::size_t>(n));
    if (Puffer_.size() >= Block && !Leeren()) return 0;
    return n;
  }

  int sync() override { return Leeren() ? 0 : -1; }

 private:
  bool Leeren() {
    const bool Gut = Schreiben(Puffer_.data(), Puffer_.size());
    Puffer_.clear();
    return Gut;
  }

  static constexpr std::size_t Block = 65536;
  std::string Puffer_;
};

/// The functions of the stream that takes stdout's place: C's own stdout
/// would lose the errno of a write that fails before the end.
ssize_t StdoutSchreiben(void* /*Keks*/, const char* Text, std::size_t Groesse) {
  if (Schreiben(Text, Groesse)) return static_cast<ssize_t>(Groesse);
  errno = Grund;
  return -1;
}

int StdoutSchliessen(void* /*Keks*/) {
  if (::close(STDOUT_FILENO) == 0) return 0;
  if (Grund == 0) Grund = errno;
  return -1;
}

FILE* UrspruenglichesStdout = nullptr;
// Never freed: std::cout writes through it until the very end.
Wache* CoutWache = nullptr;

/// At exit: flushes std::cout, flushes and closes stdout, and ends the
/// program with exit code 1 when any of it failed.
void AmEnde() {
  std::cout.flush();
  (void)std::fflush(stdout);
  const bool Fehlerhaft = std::ferror(stdout) != 0;
  (void)std::fclose(stdout);
  // Whatever writes to stdout after this finds C's own stream, on a closed
  // descriptor, not a freed one.
  if (UrspruenglichesStdout != nullptr) stdout = UrspruenglichesStdout;
  if (Fehlerhaft && Grund == 0) Grund = EIO;
  if (Grund == 0) return;
  Aufgeben();
}

}  // namespace

void AusgabeBeimEndePruefen(const char* Programm, bool Sofort) {
  if (CoutWache != nullptr) return;
  Programmname = Programm;
  SofortEnden = Sofort;
  // A closed standard output: /dev/null, opened for reading only, takes its
  // place. Writes fail there as on the closed one (EBADF), closing it does
  // not, and no file that the program opens later becomes descriptor 1.
  if (::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF) {
    const int Fd = ::open("/dev/null", O_RDONLY);
    if (Fd >= 0 && Fd != STDOUT_FILENO) {
      (void)::dup2(Fd, STDOUT_FILENO);
      ::close(Fd);
    }
  }
  std::ios::sync_with_stdio(false);
  CoutWache = new Wache;  // NOLINT(cppcoreguidelines-owning-memory): lives until the process ends
  std::cout.rdbuf(CoutWache);
  // stdout becomes a stream of the same writes, buffered as stdout was.
  (void)std::fflush(stdout);
  if (FILE* Strom = ::fopencookie(nullptr, "w", {nullptr, StdoutSchreiben, nullptr, StdoutSchliessen})) {
    if (::isatty(STDOUT_FILENO) != 0) (void)std::setvbuf(Strom, nullptr, _IOLBF, BUFSIZ);
    UrspruenglichesStdout = stdout;
    stdout = Strom;
  }
  std::atexit(AmEnde);
}

}  // namespace graphen
