#include "formate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fstream>

#include "graph/fehler.h"

namespace graphen {

namespace {

constexpr std::array<TFormat, 4> Tabelle{{
    {"graphml", "GraphML", "GraphML-Dateien (*.graphml)", "graphml", GraphMLSchreiben, GraphMLLesen},
    {"dot", "DOT (Graphviz)", "DOT-Dateien (*.dot *.gv)", "dot", DotSchreiben, DotLesen},
    {"csv", "CSV (Adjazenzmatrix)", "CSV-Dateien (*.csv)", "csv", CsvSchreiben, nullptr},
    {"tikz", "TikZ (LaTeX)", "TikZ-Dateien (*.tikz *.tex)", "tikz", TikzSchreiben, nullptr},
}};

std::atomic<unsigned> Zaehler{0};

/// A file descriptor that is closed when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int Fd) : Fd_(Fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  [[nodiscard]] int Fd() const { return Fd_; }
  int Schliessen() {
    const int Fd = Fd_;
    Fd_ = -1;
    return ::close(Fd);
  }

 private:
  int Fd_;
};

}  // namespace

TOrte KreisOrte(const TGraph& G) {
  const int n = G.AnzahlKnoten < 0 ? 0 : G.AnzahlKnoten;
  TOrte Orte(static_cast<std::size_t>(n));
  if (n > 1)
    for (int i = 1; i <= n; ++i) {
      const double Winkel = 2 * M_PI * (i - 1) / n;
      Orte[static_cast<std::size_t>(i - 1)] = {std::sin(Winkel), -std::cos(Winkel)};
    }
  return Orte;
}

std::span<const TFormat> Formate() { return Tabelle; }

const TFormat* FormatMitWort(std::string_view Wort) {
  for (const TFormat& F : Tabelle)
    if (F.Wort == Wort) return &F;
  return nullptr;
}

TGraph Importieren(const TFormat& Format, const std::string& Pfad) {
  struct stat Info {};
  if (::stat(Pfad.c_str(), &Info) != 0) throw Fehler::AusErrno(errno);
  // Devices and pipes could deliver bytes for ever; folders are refused too.
  if (!S_ISREG(Info.st_mode)) throw Fehler::AusErrno(EACCES);
  std::ifstream Datei(Pfad, std::ios::binary);
  if (!Datei) throw Fehler::AusErrno(errno != 0 ? errno : EACCES);
  return Format.Lesen(Datei);
}

void Exportieren(const TFormat& Format, const TGraph& G, const TOrte& Orte, const std::string& Pfad) {
  const std::string Text = Format.Schreiben(G, Orte);
  std::string Temporaer;
  int Fd = -1;
  for (int Versuch = 0; Versuch < 100 && Fd < 0; ++Versuch) {
    Temporaer = Pfad + ".~" + std::to_string(::getpid()) + "-" + std::to_string(Zaehler++);
    Fd = ::open(Temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0 && errno != EEXIST) break;
  }
  Deskriptor Datei(Fd);
  if (Datei.Fd() < 0) throw Fehler::AusErrno(errno);
  const auto Scheitern = [&](int Code) {
    if (Datei.Fd() >= 0) (void)Datei.Schliessen();
    ::unlink(Temporaer.c_str());
    throw Fehler::AusErrno(Code);
  };
  std::size_t Geschrieben = 0;
  while (Geschrieben < Text.size()) {
    const ssize_t n = ::write(Datei.Fd(), Text.data() + Geschrieben, Text.size() - Geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Scheitern(n < 0 ? errno : EIO);
    Geschrieben += static_cast<std::size_t>(n);
  }
  if (::fsync(Datei.Fd()) != 0) Scheitern(errno);
  if (Datei.Schliessen() != 0) Scheitern(errno);
  if (::rename(Temporaer.c_str(), Pfad.c_str()) != 0) Scheitern(errno);
}

}  // namespace graphen
