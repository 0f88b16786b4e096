#include "datei.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <istream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "fehler.h"
#include "textform.h"

namespace graphen {

namespace {

constexpr int Zeilenende = '\n';
constexpr int Wagenruecklauf = '\r';
constexpr int DateiEnde = 26;  // Ctrl+Z ends the text for reading
constexpr std::size_t ZahlHoechstens = 32;

/// Where the bytes of a graph file come from.
class Bytequelle {
 public:
  virtual ~Bytequelle() = default;
  /// Fills up to Groesse bytes; 0 at the end. Throws a System error on failure.
  virtual std::size_t Fuellen(char* Puffer, std::size_t Groesse) = 0;
};

class TextQuelle final : public Bytequelle {
 public:
  explicit TextQuelle(std::string_view Text) : Text_(Text) {}
  std::size_t Fuellen(char* Puffer, std::size_t Groesse) override {
    const std::size_t n = Text_.copy(Puffer, Groesse);
    Text_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view Text_;
};

class StromQuelle final : public Bytequelle {
 public:
  explicit StromQuelle(std::istream& Strom) : Strom_(Strom) {}
  std::size_t Fuellen(char* Puffer, std::size_t Groesse) override {
    Strom_.read(Puffer, static_cast<std::streamsize>(Groesse));
    if (Strom_.bad()) throw Fehler::AusErrno(EIO);
    return static_cast<std::size_t>(Strom_.gcount());
  }

 private:
  std::istream& Strom_;
};

/// A file descriptor that is closed when it goes out of scope.
class Deskriptor {
 public:
  explicit Deskriptor(int Fd) : Fd_(Fd) {}
  Deskriptor(const Deskriptor&) = delete;
  Deskriptor(Deskriptor&& Anderer) noexcept : Fd_(std::exchange(Anderer.Fd_, -1)) {}
  Deskriptor& operator=(const Deskriptor&) = delete;
  ~Deskriptor() {
    if (Fd_ >= 0) ::close(Fd_);
  }
  [[nodiscard]] int Fd() const { return Fd_; }
  /// Closes now and reports the result; the destructor then does nothing.
  int Schliessen(int (*Aufruf)(int) = ::close) {
    const int Fd = Fd_;
    Fd_ = -1;
    return Aufruf(Fd);
  }

 private:
  int Fd_;
};

class DateiQuelle final : public Bytequelle {
 public:
  explicit DateiQuelle(int Fd) : Fd_(Fd) {}
  std::size_t Fuellen(char* Puffer, std::size_t Groesse) override {
    for (;;) {
      const ssize_t n = ::read(Fd_, Puffer, Groesse);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) throw Fehler::AusErrno(errno);
    }
  }

 private:
  int Fd_;
};

/// The graph file's lines: LF ends a line, every CR is dropped, Ctrl+Z
/// ends the text. Keeps count of the line it is in.
class Leser {
 public:
  explicit Leser(Bytequelle& Q) : Quelle_(Q) {}

  /// The line in which the item read last (or being read) begins.
  [[nodiscard]] std::int64_t Ort() const { return Ort_; }

  /// The next line without its line end, of which at most Behalten bytes
  /// are kept; nothing at the end of the text.
  std::optional<std::string> ZeileLesen(std::size_t Behalten) {
    Ort_ = Zeile_;
    int c = Naechstes();
    if (c < 0) return std::nullopt;
    std::string Text;
    for (; c >= 0 && c != Zeilenende; c = Naechstes()) {
      if (c != Wagenruecklauf && Text.size() < Behalten) Text.push_back(static_cast<char>(c));
    }
    if (c == Zeilenende) ++Zeile_;
    return Text;
  }

  void ZeileUeberspringen() { (void)ZeileLesen(0); }

  /// A count: blanks, control characters and line ends are passed over;
  /// at the end of the text the count is 0; otherwise the run of printable
  /// characters must be a number. The rest of its line is skipped.
  std::int32_t AnzahlLesen() {
    int c = NachBlanks();
    Ort_ = Zeile_;
    if (c < 0) return 0;
    std::string Lauf;
    while (c > ' ' && Lauf.size() < ZahlHoechstens) {
      Lauf.push_back(static_cast<char>(c));
      c = Naechstes();
    }
    const bool Gekuerzt = c > ' ';
    if (c != Zeilenende) ZeileUeberspringen();
    else ++Zeile_;
    const auto Wert = ZahlLesen(Lauf);
    if (!Wert) throw Fehler::UngueltigeZahl(Lauf, Gekuerzt);
    return *Wert;
  }

 private:
  /// False at the end of the text.
  bool Nachladen() {
    if (Ende_) return false;
    Laenge_ = Quelle_.Fuellen(Puffer_.data(), Puffer_.size());
    Pos_ = 0;
    Ende_ = Laenge_ == 0;
    return !Ende_;
  }

  int Naechstes() {
    if (Ende_ || (Pos_ == Laenge_ && !Nachladen())) return -1;
    const auto c = static_cast<unsigned char>(Puffer_[Pos_++]);
    if (c == DateiEnde) {
      Ende_ = true;
      return -1;
    }
    return c;
  }

  /// Passes over the characters of code 32 and below, counting the line
  /// ends, straight through the buffer; the next character after them, or
  /// -1 at the end of the text.
  int NachBlanks() {
    for (;;) {
      if (Ende_ || (Pos_ == Laenge_ && !Nachladen())) return -1;
      const char* const Anfang = Puffer_.data();
      std::size_t i = Pos_;
      std::int64_t Zeilenenden = 0;
      for (; i < Laenge_; ++i) {
        const auto c = static_cast<unsigned char>(Anfang[i]);
        if (c > ' ' || c == DateiEnde) break;
        Zeilenenden += c == Zeilenende ? 1 : 0;
      }
      Zeile_ += Zeilenenden;
      Pos_ = i;
      if (i < Laenge_) return Naechstes();
    }
  }

  Bytequelle& Quelle_;
  std::array<char, 65536> Puffer_{};
  std::size_t Pos_ = 0;
  std::size_t Laenge_ = 0;
  bool Ende_ = false;
  // 64 bits: a file of more than 2^31 lines is a matter of minutes to write.
  std::int64_t Zeile_ = 1;
  std::int64_t Ort_ = 1;
};

std::string FehltText(const char* Was, int Nummer, std::int32_t Anzahl, bool Leer) {
  const std::string Welche = std::string(Was) + " " + std::to_string(Nummer) + " von " + std::to_string(Anzahl);
  return Leer ? "Leere Zeile statt " + Welche : "Die Datei endet vor " + Welche;
}

/// The next node or edge line, which must be there and not be empty.
std::string InhaltLesen(Leser& L, std::size_t Behalten, const char* Was, int Nummer, std::int32_t Anzahl) {
  auto Text = L.ZeileLesen(Behalten);
  if (!Text) throw Fehler::Inhalt(FehltText(Was, Nummer, Anzahl, false));
  if (Text->empty()) throw Fehler::Inhalt(FehltText(Was, Nummer, Anzahl, true));
  return *std::move(Text);
}

void Lesen(TGraph& G, Bytequelle& Q) {
  Leser L(Q);
  // Every error of the contents learns its line here, in one place.
  try {
    G.AnzahlKnoten = L.AnzahlLesen();
    Begrenzen(G.AnzahlKnoten, "Knoten angegeben", MaxKnoten, "Knoten");
    for (int i = 1; i <= G.AnzahlKnoten; ++i) {
      G.Knoten[i] = InhaltLesen(L, 1, "Knoten", i, G.AnzahlKnoten).front();
    }
    L.ZeileUeberspringen();
    G.AnzahlKanten = L.AnzahlLesen();
    Begrenzen(G.AnzahlKanten, "Kanten angegeben", MaxKanten, "Kanten");
    for (int k = 1; k <= G.AnzahlKanten; ++k) {
      G.Kanten[k] = KanteLesen(InhaltLesen(L, KantenZeileGelesen, "Kante", k, G.AnzahlKanten));
    }
  } catch (Fehler& F) {
    if (F.Zeile() == 0) F.Ort(Quelle::Datei, L.Ort());
    throw;
  }
}

[[nodiscard]] bool OrdnerFehlt(const std::string& Pfad) {
  const auto Schnitt = Pfad.find_last_of('/');
  if (Schnitt == std::string::npos) return false;
  const std::string Ordner = Schnitt == 0 ? "/" : Pfad.substr(0, Schnitt);
  struct stat Info {};
  return ::stat(Ordner.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode);
}

[[nodiscard]] Fehler OeffnenFehler(const std::string& Pfad, int Code) {
  // The text of a missing folder, and the reason in its own words.
  if (Code == ENOENT && OrdnerFehlt(Pfad))
    return Fehler(Fehlerart::System, Fehler::AusErrno(ENOTDIR).Meldung(), ENOENT).MitGrund("Der Ordner existiert nicht");
  return Fehler::AusErrno(Code);
}

/// A file that is refused on purpose for not being a regular file: the
/// text of a folder or of denied access, the reason naming what it is.
[[nodiscard]] Fehler KeineDatei(const struct stat& Info) {
  if (S_ISDIR(Info.st_mode)) return Fehler::AusErrno(EISDIR);
  Fehler F = Fehler::AusErrno(EACCES);
  if (S_ISCHR(Info.st_mode) || S_ISBLK(Info.st_mode)) return F.MitGrund("Ist ein Gerät und keine gewöhnliche Datei");
  if (S_ISFIFO(Info.st_mode)) return F.MitGrund("Ist eine Pipe (FIFO) und keine gewöhnliche Datei");
  if (S_ISSOCK(Info.st_mode)) return F.MitGrund("Ist ein Socket und keine gewöhnliche Datei");
  return F.MitGrund("Ist keine gewöhnliche Datei");
}

/// The folder of a path and the name in it.
[[nodiscard]] std::pair<std::string, std::string> OrdnerUndName(const std::string& Pfad) {
  const auto Schnitt = Pfad.find_last_of('/');
  if (Schnitt == std::string::npos) return {".", Pfad};
  return {Schnitt == 0 ? "/" : Pfad.substr(0, Schnitt), Pfad.substr(Schnitt + 1)};
}

/// The file that a save really replaces: a link's target, not the link.
[[nodiscard]] std::string Ziel(const std::string& Pfad) {
  struct stat Info {};
  if (::lstat(Pfad.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode)) {
    if (char* Echt = ::realpath(Pfad.c_str(), nullptr)) {
      std::string Ergebnis(Echt);
      std::free(Echt);  // NOLINT(cppcoreguidelines-no-malloc): realpath allocates with malloc
      return Ergebnis;
    }
  }
  return Pfad;
}

/// A node or edge character that the file cannot hold: LF and CR end a
/// line or vanish from it when the file is read, Ctrl+Z ends the file.
void SpeicherbarPruefen(char Zeichen, const std::string& Was) {
  if (Zeichen != '\n' && Zeichen != Wagenruecklauf && Zeichen != DateiEnde) return;
  throw Fehler::Inhalt(Was + " enthält ein Steuerzeichen (Code " + std::to_string(static_cast<unsigned char>(Zeichen)) +
                "), das eine Graphdatei nicht aufnehmen kann");
}

/// Everything a graph file could not give back as it is: counts below 0
/// or above the limits, the control characters above, and weights of more
/// than ten characters, which the reader refuses.
void SpeicherbarPruefen(const TGraph& G) {
  Begrenzen(G.AnzahlKnoten, "Knoten", MaxKnoten, "Knoten");
  Begrenzen(G.AnzahlKanten, "Kanten", MaxKanten, "Kanten");
  for (int i = 1; i <= G.AnzahlKnoten; ++i) SpeicherbarPruefen(G.Knoten[i], "Knoten " + std::to_string(i));
  for (int k = 1; k <= G.AnzahlKanten; ++k) {
    const std::string Kante = "Kante " + std::to_string(k);
    SpeicherbarPruefen(G.Kanten[k].Von, Kante);
    SpeicherbarPruefen(G.Kanten[k].Nach, Kante);
    if (!GewichtPasst(G.Kanten[k].Gewicht))
      throw Fehler::Inhalt(Kante + " hat ein Gewicht mit mehr als 10 Zeichen (" + IntToStr(G.Kanten[k].Gewicht) +
                           "), das eine Graphdatei nicht aufnehmen kann");
  }
}

/// The temporary files of a save to Name: "Name.~PID-N".
constexpr std::string_view TemporaerZeichen = ".~";

std::atomic<unsigned> Zaehler{0};

/// The process number in the name of a temporary file of a save to Name,
/// or 0 when Eintrag is no such name.
[[nodiscard]] pid_t TemporaerVon(std::string_view Eintrag, std::string_view Name) {
  if (!Eintrag.starts_with(Name) || !Eintrag.substr(Name.size()).starts_with(TemporaerZeichen)) return 0;
  Eintrag.remove_prefix(Name.size() + TemporaerZeichen.size());
  const auto Strich = Eintrag.find('-');
  if (Strich == std::string_view::npos || Strich == 0 || Strich + 1 == Eintrag.size()) return 0;
  const auto Ziffern = [](std::string_view T) { return T.find_first_not_of("0123456789") == std::string_view::npos; };
  if (!Ziffern(Eintrag.substr(0, Strich)) || !Ziffern(Eintrag.substr(Strich + 1))) return 0;
  const auto Nummer = ZahlLesen(Eintrag.substr(0, Strich));
  return Nummer && *Nummer > 0 ? static_cast<pid_t>(*Nummer) : 0;
}

/// Removes the temporary files that saves to Name left in the folder when
/// their process was killed: those whose process no longer runs. Files of
/// running processes (saving at this moment) and of this one stay.
void VerwaisteEntfernen(int Ordner, const std::string& Name) {
  const int Kopie = ::dup(Ordner);
  if (Kopie < 0) return;
  DIR* Liste = ::fdopendir(Kopie);
  if (Liste == nullptr) {
    ::close(Kopie);
    return;
  }
  std::vector<std::string> Verwaist;
  while (const dirent* E = ::readdir(Liste)) {
    const pid_t Prozess = TemporaerVon(E->d_name, Name);
    if (Prozess == 0 || Prozess == ::getpid()) continue;
    if (::kill(Prozess, 0) == 0 || errno != ESRCH) continue;  // EPERM: it runs, as another user
    Verwaist.emplace_back(E->d_name);
  }
  ::closedir(Liste);
  for (const std::string& Datei : Verwaist) {
    struct stat Info {};
    if (::fstatat(Ordner, Datei.c_str(), &Info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Info.st_mode))
      (void)::unlinkat(Ordner, Datei.c_str(), 0);
  }
}

/// Gives the new file the owner and group of the one it replaces, as far
/// as the system lets this process (root may give any owner, others a
/// group they belong to), then its mode, which a change of owner may clear.
void BesitzUebernehmen(int Fd, const struct stat& Alt) {
  struct stat Neu {};
  if (::fstat(Fd, &Neu) == 0 && (Neu.st_uid != Alt.st_uid || Neu.st_gid != Alt.st_gid)) {
    // Where the owner cannot be kept, perhaps the group can; where neither,
    // the file stays this process's, which is all the system permits.
    if (::fchown(Fd, Alt.st_uid, Alt.st_gid) != 0 && ::fchown(Fd, static_cast<uid_t>(-1), Alt.st_gid) != 0) {
    }
  }
  (void)::fchmod(Fd, Alt.st_mode & 07777);
}

[[nodiscard]] int TemporaerAnlegen(const std::string& Pfad, std::string& Name) {
  for (int Versuch = 0; Versuch < 100; ++Versuch) {
    Name = Pfad + std::string(TemporaerZeichen) + std::to_string(::getpid()) + "-" + std::to_string(Zaehler++);
    const int Fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd >= 0 || errno != EEXIST) return Fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace


namespace {

/// Opens a regular file for reading. Devices and pipes could deliver bytes
/// for ever and a FIFO could block the open; folders are refused too.
[[nodiscard]] Deskriptor ZumLesenOeffnen(const std::string& FileName) {
  Deskriptor Datei(::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (Datei.Fd() < 0) throw OeffnenFehler(FileName, errno);
  struct stat Info {};
  if (::fstat(Datei.Fd(), &Info) != 0) throw Fehler::AusErrno(errno);
  if (!S_ISREG(Info.st_mode)) throw KeineDatei(Info);
  ::fcntl(Datei.Fd(), F_SETFL, ::fcntl(Datei.Fd(), F_GETFL) & ~O_NONBLOCK);
  return Datei;
}

}  // namespace

void TGraph::Laden(const std::string& FileName) {
  Deskriptor Datei = ZumLesenOeffnen(FileName);
  DateiQuelle Q(Datei.Fd());
  Lesen(*this, Q);
  if (Datei.Schliessen() != 0) throw Fehler::AusErrno(errno);
}

std::string DateiLesen(const std::string& FileName, std::size_t Hoechstens) {
  Deskriptor Datei = ZumLesenOeffnen(FileName);
  DateiQuelle Q(Datei.Fd());
  std::string Inhalt;
  std::array<char, 65536> Puffer{};
  while (Inhalt.size() <= Hoechstens) {
    const std::size_t n = Q.Fuellen(Puffer.data(), Puffer.size());
    if (n == 0) break;
    Inhalt.append(Puffer.data(), std::min(n, Hoechstens + 1 - Inhalt.size()));
  }
  if (Datei.Schliessen() != 0) throw Fehler::AusErrno(errno);
  return Inhalt;
}

void TGraph::Laden(std::istream& Eingabe) {
  StromQuelle Q(Eingabe);
  Lesen(*this, Q);
}

void TGraph::LadenAusText(std::string_view Text) {
  TextQuelle Q(Text);
  Lesen(*this, Q);
}

std::string TGraph::DateiText() const {
  std::string Text;
  const auto Zeile = [&Text](std::string_view Inhalt) {
    Text += Inhalt;
    Text += "\r\n";
  };
  Zeile(IntToStr(AnzahlKnoten));
  for (int i = 1; i <= AnzahlKnoten; ++i) Zeile(KnotenSchreiben(Knoten[i]));
  Zeile(Trennzeile);
  Zeile(IntToStr(AnzahlKanten));
  for (int k = 1; k <= AnzahlKanten; ++k) Zeile(KanteSchreiben(Kanten[k]));
  return Text;
}

const SchreibAufrufe& SystemAufrufe() {
  static const SchreibAufrufe Aufrufe{::write, ::fsync, ::close};
  return Aufrufe;
}

void TGraph::Speichern(const std::string& FileName) const { SpeichernMit(*this, FileName, SystemAufrufe()); }

void SpeichernMit(const TGraph& Graph, const std::string& FileName, const SchreibAufrufe& Aufrufe) {
  SpeicherbarPruefen(Graph);
  DateiErsetzen(FileName, Graph.DateiText(), Aufrufe);
}

void DateiErsetzen(const std::string& FileName, std::string_view Text, const SchreibAufrufe& Aufrufe) {
  const std::string Pfad = Ziel(FileName);

  struct stat Alt {};
  const bool Vorhanden = ::stat(Pfad.c_str(), &Alt) == 0;
  if (Vorhanden && !S_ISREG(Alt.st_mode)) throw KeineDatei(Alt);
  if (Vorhanden && ::access(Pfad.c_str(), W_OK) != 0) throw Fehler::AusErrno(errno);

  std::string Temporaer;
  Deskriptor Datei(TemporaerAnlegen(Pfad, Temporaer));
  if (Datei.Fd() < 0) throw OeffnenFehler(Pfad, errno);

  const auto Scheitern = [&](int Code) {
    if (Datei.Fd() >= 0) (void)Datei.Schliessen();
    ::unlink(Temporaer.c_str());
    throw Fehler::AusErrno(Code);
  };

  std::size_t Geschrieben = 0;
  while (Geschrieben < Text.size()) {
    const ssize_t n = Aufrufe.Schreiben(Datei.Fd(), Text.data() + Geschrieben, Text.size() - Geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Scheitern(n < 0 ? errno : EIO);
    Geschrieben += static_cast<std::size_t>(n);
  }
  if (Vorhanden) BesitzUebernehmen(Datei.Fd(), Alt);
  if (Aufrufe.Sichern(Datei.Fd()) != 0) Scheitern(errno);
  if (Datei.Schliessen(Aufrufe.Schliessen) != 0) Scheitern(errno);
  if (::rename(Temporaer.c_str(), Pfad.c_str()) != 0) Scheitern(errno);

  // The rename lives in the folder: only once the folder is on the disk
  // does a power cut keep the new file. A folder this process may not read
  // cannot be opened for that and stays as the system writes it out; a
  // file system that cannot sync folders says EINVAL.
  const auto [OrdnerPfad, Name] = OrdnerUndName(Pfad);
  Deskriptor Ordner(::open(OrdnerPfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Ordner.Fd() < 0) return;
  VerwaisteEntfernen(Ordner.Fd(), Name);
  if (Aufrufe.Sichern(Ordner.Fd()) != 0 && errno != EINVAL) throw Fehler::AusErrno(errno);
}

}  // namespace graphen
