/*
 * Builds graphs from text, streams and files, saves them again, and checks both the results and
 * the exact error texts. Text cases go through AusText and need no disk, while file cases run in a
 * folder that DateiTest creates for each test. Failures while saving are produced by handing
 * SpeichernMit replacement write, sync and close functions, and crashes by killing a forked child
 * in the middle of a write. After a save the tests usually look at two things: what the target now
 * holds, and whether the folder contains a name that should not be there. BeispielDatei and
 * BeispielGraph are two forms of the same graph and serve as the common reference.
 */
#include "graph/datei.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <optional>
#include <sstream>
#include <streambuf>

#include "graph/fehler.h"
#include "graph/listen.h"
#include "graph/textform.h"

namespace graphen {
namespace {

namespace fs = std::filesystem;

// Must stay byte for byte what BeispielGraph().DateiText() gives, CR LF included: it is compared
// with saved files and also decides between "neu" and "alt" in the save protocol. BC appears twice
// with the weights 5 and 6, so parallel edges have to survive loading and saving.
constexpr const char* BeispielDatei =
    "6\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\n---------------------\r\n10\r\n"
    "AB,1\r\nAC,2\r\nAD,3\r\nAE,4\r\nBC,5\r\nBC,6\r\nBE,7\r\nCE,8\r\nDF,9\r\nEF,10\r\n";

[[nodiscard]] TGraph AusText(std::string_view Text) {
  TGraph G;
  G.LadenAusText(Text);
  return G;
}

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened reads as an empty string,
// so a caller that expects "" cannot tell a missing file from an empty one.
[[nodiscard]] std::string Lesen(const fs::path& Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  std::stringstream Inhalt;
  Inhalt << Datei.rdbuf();
  return Inhalt.str();
}

// Replaces existing content. The stream is closed on return, so the text has reached the file
// before the code under test opens it.
void Schreiben(const fs::path& Pfad, std::string_view Text) {
  std::ofstream Datei(Pfad, std::ios::binary);
  Datei << Text;
}

/// A fresh folder for one test, removed afterwards.
class DateiTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart, and the test name keeps
    // the tests of one run apart. The name of a parameterized test contains a slash, which makes
    // this a nested path and is why create_directories is used below.
    Ordner = fs::temp_directory_path() /
             ("graphen-test-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise add names to Inhalt().
    fs::remove_all(Ordner);
    fs::create_directories(Ordner);
  }
  void TearDown() override {
    std::error_code Egal;
    // A test may have taken rights away from the folder, and without them its entries could not be
    // removed. Errors are dropped here so that cleaning up does not turn a passed test into a
    // failed one.
    fs::permissions(Ordner, fs::perms::owner_all, fs::perm_options::add, Egal);
    fs::remove_all(Ordner, Egal);
  }
  // The names come in the order the file system gives them, which is unspecified. A comparison
  // with more than one name has to sort first.
  [[nodiscard]] std::vector<std::string> Inhalt() const {
    std::vector<std::string> Namen;
    for (const auto& E : fs::directory_iterator(Ordner)) Namen.push_back(E.path().filename().string());
    return Namen;
  }
  fs::path Ordner;
};

// Asks for the effective user, the one whose rights count on file access. Root passes permission
// checks, so tests about refused access mean nothing for it.
[[nodiscard]] bool IstRoot() { return ::geteuid() == 0; }

TEST(DateiText, BeispielGibtNeunzehnZeilenMitCrLf) { EXPECT_EQ(BeispielGraph().DateiText(), BeispielDatei); }

TEST(DateiText, LeererGraphGibtDreiZeilen) { EXPECT_EQ(TGraph().DateiText(), "0\r\n---------------------\r\n0\r\n"); }

// DateiText writes a negative node count as it stands and then no node lines. It does not refuse
// such a graph; Speichern does, see NegativeAnzahlWirdNichtGespeichert.
TEST(DateiText, NegativesGewichtUndZaehlerMitVorzeichen) {
  TGraph G;
  G.AnzahlKnoten = -2;
  G.AnzahlKanten = 1;
  G.Kanten[1] = {'A', 'B', -5};
  EXPECT_EQ(G.DateiText(), "-2\r\n---------------------\r\n1\r\nAB,-5\r\n");
}

TEST(Laden, BeispielWieImFenster) { EXPECT_EQ(AusText(BeispielDatei), BeispielGraph()); }

TEST(Laden, StromLiestWiePuffer) {
  std::istringstream Strom(BeispielDatei);
  TGraph G;
  G.Laden(Strom);
  EXPECT_EQ(G, BeispielGraph());
}

struct LeseFall {
  const char* Name;
  // GoogleTest finds this function by argument lookup and prints the case's name in place of the
  // raw bytes of the structure.
  friend void PrintTo(const LeseFall& F, std::ostream* os) { *os << F.Name; }
  std::string Text;
  std::vector<std::string> Knoten;
  std::vector<std::string> Kanten;
};

class LadenEigenheiten : public testing::TestWithParam<LeseFall> {};

TEST_P(LadenEigenheiten, LiestWieBeschrieben) {
  const LeseFall& F = GetParam();
  // The result is compared as list lines, so a case states the nodes and edges a user would see
  // and not the fields of TGraph.
  const TGraph G = AusText(F.Text);
  EXPECT_EQ(KnotenZeilen(G), F.Knoten);
  EXPECT_EQ(KantenZeilen(G), F.Kanten);
}

// The cases fix what the reader tolerates. In EinzelnesCrFaellt the lone CR vanishes, so "A\rB,3"
// becomes the edge AB,3, and of the node line "A\rX" only the first character counts. In
// CtrlZBeendet the literal is split because the digit 1 would otherwise be taken into the hex
// escape. NulBytes passes a length because a C string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LadenEigenheiten,
    testing::Values(
        LeseFall{"NurLf", "2\nA\nB\n-\n1\nAB,3\n", {"A", "B"}, {"AB,3"}},
        LeseFall{"EinzelnesCrFaellt", "2\nA\rX\nB\n-\n1\nA\rB,3\n", {"A", "B"}, {"AB,3"}},
        LeseFall{"CtrlZBeendet", "1\nA\n-\n\x1a"
                                 "1\nAA,1\n",
                 {"A"},
                 {}},
        LeseFall{"WortNachZahl", "1 Knoten\nA\n-\n1 Kante\nAA,1\n", {"A"}, {"AA,1"}},
        LeseFall{"LeerzeilenVorZahl", "\n\n \t1\nA\n-\n\n\n1\nAA,1\n", {"A"}, {"AA,1"}},
        LeseFall{"TrennerBeliebig", "1\nA\nirgendwas\n1\nAA,1\n", {"A"}, {"AA,1"}},
        LeseFall{"TrennerLeer", "1\nA\n\n1\nAA,1\n", {"A"}, {"AA,1"}},
        LeseFall{"WenigerKantenAngegeben", "1\nA\n-\n1\nAA,1\nAA,2\n", {"A"}, {"AA,1"}},
        LeseFall{"EndeNachKnoten", "2\nA\nB\n", {"A", "B"}, {}},
        LeseFall{"EndeNachTrenner", "1\nA\n---", {"A"}, {}},
        LeseFall{"LeereDatei", "", {}, {}},
        LeseFall{"HexAnzahl", "$2\nA\nB\n-\n0x1\nAB,1\n", {"A", "B"}, {"AB,1"}},
        LeseFall{"KnotenzeileMitWort", "1\nAnton\n-\n0\n", {"A"}, {}},
        LeseFall{"LetzteZeileOhneEnde", "1\nA\n-\n1\nAA,7", {"A"}, {"AA,7"}},
        LeseFall{"NulBytes", std::string("1\n\0\n-\n0\n", 9), {std::string(1, '\0')}, {}}),
    [](const testing::TestParamInfo<LeseFall>& I) { return std::string(I.param.Name); });

struct LeseFehler {
  const char* Name;
  friend void PrintTo(const LeseFehler& F, std::ostream* os) { *os << F.Name; }
  std::string Text;
  std::string Meldung;
  int Zeile;
};

class LadenFehler : public testing::TestWithParam<LeseFehler> {};

TEST_P(LadenFehler, MeldetMitZeile) {
  const LeseFehler& F = GetParam();
  try {
    (void)AusText(F.Text);
    FAIL() << "no error";
  } catch (const Fehler& E) {
    EXPECT_EQ(std::string(E.what()), F.Meldung);
    // Checked apart from the text, because messages such as "Invalid numeric input" do not contain
    // the line.
    EXPECT_EQ(E.Zeile(), F.Zeile);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LadenFehler,
    testing::Values(
        LeseFehler{"WortVorZahl", "Knoten 2\nA\nB\n", "Invalid numeric input", 1},
        LeseFehler{"TrennerFehlt", "1\nA\n1\nAB,1\n", "Invalid numeric input", 4},
        LeseFehler{"ZuGrosseAnzahl", "4294967296\n", "Invalid numeric input", 1},
        LeseFehler{"GewichtKeineZahl", "1\nA\n-\n1\nAB,x\n", "'x' is not a valid integer value", 5},
        LeseFehler{"KanteOhneGewicht", "1\nA\n-\n1\nAB\n", "'' is not a valid integer value", 5},
        LeseFehler{"ZuVieleKnoten", "\n11\n", "Zeile 2: 11 Knoten angegeben, ein Graph hat höchstens 10 Knoten", 2},
        LeseFehler{"ZuVieleKanten", "0\n-\n101\n", "Zeile 3: 101 Kanten angegeben, ein Graph hat höchstens 100 Kanten",
                   3},
        LeseFehler{"EndetVorKnoten", "3\nA\nB\n", "Zeile 4: Die Datei endet vor Knoten 3 von 3", 4},
        LeseFehler{"LeereKnotenzeile", "2\nA\n\nB\n", "Zeile 3: Leere Zeile statt Knoten 2 von 2", 3},
        LeseFehler{"EndetVorKante", "0\n-\n2\nAB,1\n", "Zeile 5: Die Datei endet vor Kante 2 von 2", 5},
        LeseFehler{"LeereKantenzeile", "0\n-\n1\n\r\n", "Zeile 4: Leere Zeile statt Kante 1 von 1", 4},
        LeseFehler{"KnotenzahlMinusEins", "-1\n", "Zeile 1: -1 Knoten angegeben, eine Anzahl kann nicht negativ sein", 1},
        LeseFehler{"KnotenzahlMinusFuenf", "\n-5\nA\n-\n0\n",
                   "Zeile 2: -5 Knoten angegeben, eine Anzahl kann nicht negativ sein", 2},
        LeseFehler{"KnotenzahlHexFFFFFFFF", "$FFFFFFFF\nA\n",
                   "Zeile 1: -1 Knoten angegeben, eine Anzahl kann nicht negativ sein", 1},
        LeseFehler{"KantenzahlMinusFuenf", "1\nA\n-\n-5\nAB,1\n",
                   "Zeile 4: -5 Kanten angegeben, eine Anzahl kann nicht negativ sein", 4},
        LeseFehler{"KantenzahlHexFFFFFFFF", "0\n-\n$FFFFFFFF\n",
                   "Zeile 3: -1 Kanten angegeben, eine Anzahl kann nicht negativ sein", 3},
        LeseFehler{"GewichtMitElfZiffern", "2\r\nA\r\nB\r\n----\r\n1\r\nAB,12345678901\r\n",
                   "Zeile 6: Das Gewicht hat mehr als 10 Zeichen", 6}),
    [](const testing::TestParamInfo<LeseFehler>& I) { return std::string(I.param.Name); });

TEST(Laden, SehrLangeZeileWirdNichtGespeichert) {
  std::string Text = "1\n";
  // The node line has 50 MiB, of which one character is kept. The edge line that follows has
  // exactly ten digits, a space and another mebibyte of digits: the space ends the weight, so it
  // is 1111111111 and the rest is ignored.
  Text.append(50U << 20U, 'Q');
  Text += "\n-\n1\nQQ,1111111111 ";
  Text.append(1U << 20U, '1');
  const TGraph G = AusText(Text + "\n");
  EXPECT_EQ(G.Knoten[1], 'Q');
  EXPECT_EQ(G.Kanten[1].Gewicht, 1111111111);
  // A megabyte of digits is one weight of more than ten characters.
  try {
    (void)AusText("1\nQ\n-\n1\nQQ," + std::string(1U << 20U, '1'));
    ADD_FAILURE() << "loaded";
  } catch (const Fehler& E) {
    EXPECT_STREQ(E.what(), "Zeile 5: Das Gewicht hat mehr als 10 Zeichen");
  }
}

/// A stream of Anzahl line ends, then Schluss, made as it is read.
class Leerzeilen final : public std::streambuf {
 public:
  Leerzeilen(std::int64_t Anzahl, std::string Schluss)
      : Rest_(Anzahl), Schluss_(std::move(Schluss)), Block_(std::size_t{1} << 20U, '\n') {}

 protected:
  // Hands out the same block of line ends again and again, so memory stays at one mebibyte however
  // large Anzahl is. For 2^31 + 5 line ends that makes 2048 full blocks and a last one of 5
  // characters.
  int_type underflow() override {
    if (Rest_ > 0) {
      const auto n = std::min<std::int64_t>(Rest_, static_cast<std::int64_t>(Block_.size()));
      setg(Block_.data(), Block_.data(), Block_.data() + n);
      Rest_ -= n;
      return '\n';
    }
    // The closing text is given once. Without the flag the stream would repeat it and never end,
    // and an empty text must not reach setg and front() below.
    if (Gegeben_ || Schluss_.empty()) return traits_type::eof();
    Gegeben_ = true;
    setg(Schluss_.data(), Schluss_.data(), Schluss_.data() + Schluss_.size());
    return traits_type::to_int_type(Schluss_.front());
  }

 private:
  std::int64_t Rest_;
  std::string Schluss_;
  std::string Block_;
  bool Gegeben_ = false;
};

// More than 2^31 lines, read from a stream without a file of that size:
// the line an error names is counted on past the 32-bit range.
TEST(Laden, ZeilenJenseitsVon2Hoch31) {
  constexpr std::int64_t Leer = (std::int64_t{1} << 31) + 5;
  // After the blank lines, "2" stands in line Leer + 1, "A" in Leer + 2 and the empty node line in
  // Leer + 3, which is 2147483653 + 3 = 2147483656.
  Leerzeilen Quelle(Leer, "2\nA\n\n");
  std::istream Strom(&Quelle);
  try {
    TGraph G;
    G.Laden(Strom);
    FAIL() << "loaded";
  } catch (const Fehler& E) {
    EXPECT_EQ(E.Zeile(), Leer + 3);
    EXPECT_EQ(Fehlertext(E, Anzeige::Meldung), "Zeile 2147483656: Leere Zeile statt Knoten 2 von 2.");
  }
}

TEST_F(DateiTest, SpeichernUndLadenGebenDenGraphenZurueck) {
  // Bytes above 0x7F must come back unchanged, as must the largest 32-bit weight. The second edge
  // is written as two literals because the A after \x80 is a hex digit and would be read as part
  // of the escape.
  TGraph G = GraphAusZeilen({"A", "\xE4", "\x80"}, {"A\xE4,-12", "\x80"
                                                                 "A,2147483647"});
  const auto Pfad = (Ordner / "g.txt").string();
  G.Speichern(Pfad);
  TGraph Zurueck;
  Zurueck.Laden(Pfad);
  EXPECT_EQ(Zurueck, G);
  // The target is the sole entry, so a successful save leaves no temporary file behind.
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});
}

TEST_F(DateiTest, SpeichernErsetztUndBehaeltRechte) {
  const fs::path Pfad = Ordner / "g.txt";
  // Longer than the new content on purpose: if the save wrote over the old file without cutting
  // it, the rest of this text would remain visible at the end.
  Schreiben(Pfad, "alt, viel länger als der neue Inhalt .......................................");
  fs::permissions(Pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  TGraph().Speichern(Pfad.string());
  EXPECT_EQ(Lesen(Pfad), TGraph().DateiText());
  EXPECT_EQ(fs::status(Pfad).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DateiTest, LadenFehlendeDatei) {
  TGraph G;
  // The inner handler checks the text and throws on, so that EXPECT_THROW can check the type as
  // well.
  EXPECT_THROW(
      {
        try {
          G.Laden((Ordner / "fehlt.txt").string());
        } catch (const Fehler& E) {
          EXPECT_STREQ(E.what(), "File not found");
          throw;
        }
      },
      Fehler);
}

// Catches Fehler alone; an exception of another type leaves the function and fails the test. The
// expectations here are not fatal, so a caller's later lines, such as restoring rights or limits,
// still run after a mismatch.
void ErwarteDateiFehler(const std::function<void()>& Tat, const char* Meldung) {
  try {
    Tat();
    ADD_FAILURE() << "no error, expected " << Meldung;
  } catch (const Fehler& E) {
    EXPECT_STREQ(E.what(), Meldung);
  }
}

TEST_F(DateiTest, FehlerDerDateiOperationen) {
  TGraph G;
  // The system answers ENOENT for a missing folder as for a missing file, yet the expected texts
  // differ: "Invalid filename" here, "File not found" in LadenFehlendeDatei.
  const std::string Fehlt = (Ordner / "nicht-da" / "g.txt").string();
  ErwarteDateiFehler([&] { G.Laden(Fehlt); }, "Invalid filename");
  ErwarteDateiFehler([&] { G.Speichern(Fehlt); }, "Invalid filename");
  ErwarteDateiFehler([&] { G.Laden(Ordner.string()); }, "File access denied");
  ErwarteDateiFehler([&] { G.Speichern(Ordner.string()); }, "File access denied");
  // This device never reaches an end, so it has to be refused by its kind and not by reading it.
  ErwarteDateiFehler([&] { G.Laden("/dev/zero"); }, "File access denied");
  Schreiben(Ordner / "zahl.txt", "zwei\n");
  ErwarteDateiFehler([&] { G.Laden((Ordner / "zahl.txt").string()); }, "Invalid numeric input");
}

// What is refused on purpose is named in the reason: a device, a pipe, a
// folder, a missing folder; the box keeps the library's text.
TEST_F(DateiTest, AbgelehnteZieleNennenIhreArt) {
  // No process holds the other end of this pipe. An ordinary blocking open would wait for one, so
  // the refusal has to come without such a wait or the test hangs.
  ASSERT_EQ(::mkfifo((Ordner / "fifo").c_str(), 0600), 0);
  const struct {
    std::string Pfad;
    const char* Meldung;
    const char* Grund;
  } Faelle[] = {
      {"/dev/null", "File access denied", "Ist ein Gerät und keine gewöhnliche Datei"},
      {(Ordner / "fifo").string(), "File access denied", "Ist eine Pipe (FIFO) und keine gewöhnliche Datei"},
      {Ordner.string(), "File access denied", "Ist ein Verzeichnis"},
      {(Ordner / "fehlt" / "g.txt").string(), "Invalid filename", "Der Ordner existiert nicht"},
  };
  for (const auto& F : Faelle) {
    for (const bool Lesend : {true, false}) {
      try {
        if (Lesend)
          (void)DateiLesen(F.Pfad, 100);
        else
          DateiErsetzen(F.Pfad, "neu\r\n");
        ADD_FAILURE() << F.Pfad;
      } catch (const Fehler& E) {
        EXPECT_STREQ(E.what(), F.Meldung) << F.Pfad;
        EXPECT_EQ(E.Grund(), F.Grund) << F.Pfad;
        EXPECT_EQ(Fehlertext(E, Anzeige::Hinweis), std::string(F.Grund) + ".");
      }
    }
  }
  struct stat Info {};
  // Had the save put a new file in the place of the device, which root could do, /dev/null would
  // now be a regular file.
  ASSERT_EQ(::stat("/dev/null", &Info), 0);
  EXPECT_TRUE(S_ISCHR(Info.st_mode));
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"fifo"});
}

TEST_F(DateiTest, OhneRechteZugriffVerweigert) {
  if (IstRoot()) GTEST_SKIP() << "root may read and write everything";
  const fs::path Gesperrt = Ordner / "gesperrt";
  fs::create_directories(Gesperrt);
  Schreiben(Gesperrt / "g.txt", BeispielDatei);
  fs::permissions(Gesperrt, fs::perms::none);
  TGraph G;
  ErwarteDateiFehler([&] { G.Laden((Gesperrt / "g.txt").string()); }, "File access denied");
  ErwarteDateiFehler([&] { G.Speichern((Gesperrt / "neu.txt").string()); }, "File access denied");
  // TearDown gives rights back to Ordner but not to folders inside it, so without this line the
  // locked folder could not be emptied and removed.
  fs::permissions(Gesperrt, fs::perms::owner_all);
}

TEST(Fehler, TexteNachFehlercode) {
  // Codes without a text of their own fall back to "I/O error" and the number, as with 5 for EIO
  // and 28 for ENOSPC.
  const std::pair<int, const char*> Faelle[] = {
      {ENOENT, "File not found"},      {ENOTDIR, "Invalid filename"},   {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"}, {EACCES, "File access denied"}, {EPERM, "File access denied"},
      {EISDIR, "File access denied"},  {EIO, "I/O error 5"},           {ENOSPC, "I/O error 28"}};
  for (const auto& [Code, Text] : Faelle) EXPECT_STREQ(Fehler::AusErrno(Code).what(), Text) << Code;
}

TEST_F(DateiTest, ZuVieleOffeneDateien) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' own checks need free file descriptors";
#endif
  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, BeispielDatei);
  rlimit Alt{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &Alt), 0);
  rlimit Eng = Alt;
  // Lowers the soft limit alone. The hard limit stays, so the old value can be set again without
  // special rights.
  Eng.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &Eng), 0);
  std::vector<int> Offen;
  // Takes descriptors until the system refuses one. From here to the closing loop nothing in this
  // process can open a file, which is why g.txt was written beforehand.
  for (int Fd = ::open("/dev/null", O_RDONLY); Fd >= 0; Fd = ::open("/dev/null", O_RDONLY)) Offen.push_back(Fd);
  TGraph G;
  ErwarteDateiFehler([&] { G.Laden(Pfad.string()); }, "Too many open files");
  ErwarteDateiFehler([&] { G.Speichern((Ordner / "neu.txt").string()); }, "Too many open files");
  for (const int Fd : Offen) ::close(Fd);
  // The limit holds for the whole process and would otherwise disturb the tests that follow. The
  // load after it shows that the earlier failure was due to the descriptors and not to the file.
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &Alt), 0);
  G.Laden(Pfad.string());
  EXPECT_EQ(G, BeispielGraph());
}

/// Writes half of what it is given, then fails as a full disk does.
ssize_t HalbUndVoll(int Fd, const void* Puffer, std::size_t Groesse) {
  // The flag flips with each call: the first writes half, the second fails with ENOSPC. A save
  // that goes on after the short write and stops at the error makes two calls, which leaves the
  // flag ready for the next save.
  static bool Einmal = false;
  Einmal = !Einmal;
  if (!Einmal) {
    errno = ENOSPC;
    return -1;
  }
  return ::write(Fd, Puffer, Groesse / 2);
}

// The descriptor is really closed before the failure is reported, so the test leaks none. EIO is
// set last because close may change errno.
int SchliessenScheitert(int Fd) {
  ::close(Fd);
  errno = EIO;
  return -1;
}

TEST_F(DateiTest, ScheiternderSchreibvorgangLaesstAlteDateiStehen) {
  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, "alter Inhalt\r\n");
  const TGraph G = BeispielGraph();

  const SchreibAufrufe Voll{HalbUndVoll, ::fsync, ::close};
  ErwarteDateiFehler([&] { SpeichernMit(G, Pfad.string(), Voll); }, "I/O error 28");
  EXPECT_EQ(Lesen(Pfad), "alter Inhalt\r\n");
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});

  const SchreibAufrufe Schliessen{::write, ::fsync, SchliessenScheitert};
  ErwarteDateiFehler([&] { SpeichernMit(G, Pfad.string(), Schliessen); }, "I/O error 5");
  EXPECT_EQ(Lesen(Pfad), "alter Inhalt\r\n");
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});

  // This target does not exist yet. A failed save must leave neither a half-written neu.txt nor a
  // temporary file.
  const SchreibAufrufe Neu{HalbUndVoll, ::fsync, ::close};
  ErwarteDateiFehler([&] { SpeichernMit(G, (Ordner / "neu.txt").string(), Neu); }, "I/O error 28");
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});
}

TEST_F(DateiTest, SpeichernUeberVerweisErsetztDasZiel) {
  const fs::path Ziel = Ordner / "ziel.txt";
  Schreiben(Ziel, "alt");
  fs::create_symlink(Ziel, Ordner / "link.txt");
  BeispielGraph().Speichern((Ordner / "link.txt").string());
  // A rename onto the link's own name would put a regular file in its place and leave ziel.txt
  // with the old text.
  EXPECT_TRUE(fs::is_symlink(Ordner / "link.txt"));
  EXPECT_EQ(Lesen(Ziel), BeispielDatei);
}

/// A weight in the edge list and in a file: read alike by both; shown in
/// the list and saved, it comes back, or, when its text has more than ten
/// characters, it is refused there and no file is touched.
struct GewichtFall {
  const char* Name;
  friend void PrintTo(const GewichtFall& F, std::ostream* os) { *os << F.Name; }
  std::string Zeile;                    // the edge line in the list and in the file
  std::optional<std::int32_t> Gewicht;  // the weight read; nothing: refused
  std::string Gezeigt = {};             // the line the list then shows
};

class Gewichte : public DateiTest, public testing::WithParamInterface<GewichtFall> {};

TEST_P(Gewichte, KommenZurueckOderWerdenAbgelehnt) {
  const GewichtFall& F = GetParam();
  const std::vector<std::string> Knoten{"A", "B"};
  const std::vector<std::string> Kanten{"AA,1", F.Zeile};
  const std::string Datei = "2\r\nA\r\nB\r\n---\r\n2\r\nAA,1\r\n" + F.Zeile + "\r\n";
  if (!F.Gewicht) {
    ErwarteDateiFehler([&] { (void)GraphAusZeilen(Knoten, Kanten); },
                       "Kantenliste, Zeile 2: Das Gewicht hat mehr als 10 Zeichen");
    ErwarteDateiFehler([&] { (void)AusText(Datei); }, "Zeile 7: Das Gewicht hat mehr als 10 Zeichen");
    return;
  }
  const TGraph G = GraphAusZeilen(Knoten, Kanten);
  EXPECT_EQ(G.Kanten[2].Gewicht, *F.Gewicht);
  EXPECT_EQ(AusText(Datei), G);
  // KantenZeilen counts from 0 and G.Kanten from 1, so [1] here and [2] above are the same edge.
  EXPECT_EQ(KantenZeilen(G)[1], F.Gezeigt);

  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, BeispielDatei);
  // A weight can be read and still not fit when written out: $C4653600 has nine characters, but
  // its value, 3294967296 - 4294967296 = -1000000000, has eleven. Such a graph exists in memory,
  // yet both the list and the file refuse it.
  if (GewichtPasst(*F.Gewicht)) {
    EXPECT_EQ(GraphAusZeilen(KnotenZeilen(G), KantenZeilen(G)), G);
    G.Speichern(Pfad.string());
    EXPECT_EQ(AusText(Lesen(Pfad)), G);
    return;
  }
  ErwarteDateiFehler([&] { (void)GraphAusZeilen(KnotenZeilen(G), KantenZeilen(G)); },
                     "Kantenliste, Zeile 2: Das Gewicht hat mehr als 10 Zeichen");
  // substr(3) cuts off "AB," and leaves the weight as the list shows it.
  const std::string Meldung = "Kante 2 hat ein Gewicht mit mehr als 10 Zeichen (" + F.Gezeigt.substr(3) +
                              "), das eine Graphdatei nicht aufnehmen kann";
  ErwarteDateiFehler([&] { G.Speichern(Pfad.string()); }, Meldung.c_str());
  EXPECT_EQ(Lesen(Pfad), BeispielDatei);
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});
}

// The limit counts characters, sign included: -999999999 has ten and passes, -1000000000 has
// eleven and is refused although it fits into 32 bits. The hex cases reach the same large negative
// values through a short text.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Gewichte,
    testing::Values(GewichtFall{"ZehnZeichen", "AB,-999999999", -999999999, "AB,-999999999"},
                    GewichtFall{"Groesstes", "AB,2147483647", 2147483647, "AB,2147483647"},
                    GewichtFall{"ElfZeichen", "AB,-1000000000", std::nullopt},
                    GewichtFall{"KleinstesWieEsGeschriebenWird", "AB,-2147483648", std::nullopt},
                    GewichtFall{"ElfZiffern", "AB,12345678901", std::nullopt},
                    GewichtFall{"KleinstesAusHex", "AB,$80000000", INT32_MIN, "AB,-2147483648"},
                    GewichtFall{"MinusEineMilliardeAusHex", "AB,$C4653600", -1000000000, "AB,-1000000000"}),
    [](const testing::TestParamInfo<GewichtFall>& I) { return std::string(I.param.Name); });

TEST_F(DateiTest, NegativeAnzahlWirdNichtGespeichert) {
  const fs::path Pfad = Ordner / "g.txt";
  TGraph G;
  G.AnzahlKnoten = -2;
  ErwarteDateiFehler([&] { G.Speichern(Pfad.string()); }, "-2 Knoten, eine Anzahl kann nicht negativ sein");
  // The refusal comes before a file is created, so not even an empty target appears.
  EXPECT_EQ(Inhalt(), std::vector<std::string>());
}

// What a save does, in order, recorded through its system calls: the
// calls that sync say whether they sync the file or the folder, and what
// the target holds at that moment.
std::vector<std::string> Protokoll;
// The recording functions are plain functions without captures, so the watched path and the log
// are shared through these two globals. A test sets the path and clears the log before it saves.
fs::path Beobachtet;

ssize_t ProtokollSchreiben(int Fd, const void* Puffer, std::size_t Groesse) {
  Protokoll.emplace_back("write");
  return ::write(Fd, Puffer, Groesse);
}

int ProtokollSichern(int Fd) {
  struct stat Info {};
  ::fstat(Fd, &Info);
  // Reads the target through its own descriptor at the moment of the sync. "alt" stands for
  // anything other than the complete new content, a missing file included.
  Protokoll.push_back(std::string(S_ISDIR(Info.st_mode) ? "fsync Ordner" : "fsync Datei") + ", Ziel " +
                      (Lesen(Beobachtet) == BeispielDatei ? "neu" : "alt"));
  return ::fsync(Fd);
}

int ProtokollSchliessen(int Fd) {
  Protokoll.emplace_back("close");
  return ::close(Fd);
}

int OrdnerSichernScheitert(int Fd) {
  struct stat Info {};
  ::fstat(Fd, &Info);
  // Regular files are synced as usual, so the save gets past the rename and fails only at the
  // folder.
  if (!S_ISDIR(Info.st_mode)) return ::fsync(Fd);
  errno = EIO;
  return -1;
}

TEST_F(DateiTest, SpeichernSichertDateiUmbenennungUndOrdner) {
  Beobachtet = Ordner / "g.txt";
  Schreiben(Beobachtet, "alt");
  Protokoll.clear();
  SpeichernMit(BeispielGraph(), Beobachtet.string(), {ProtokollSchreiben, ProtokollSichern, ProtokollSchliessen});
  // The order is what protects the old file. The new content is synced while the target still
  // holds the old one, so the rename cannot expose a file whose data has not been written out. The
  // folder is synced after the rename, since it is the folder that records the new name.
  EXPECT_EQ(Protokoll,
            (std::vector<std::string>{"write", "fsync Datei, Ziel alt", "close", "fsync Ordner, Ziel neu"}));
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});
}

// The rename has happened; the save still reports that it may not last.
TEST_F(DateiTest, ScheiterndesSichernDesOrdnersWirdGemeldet) {
  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, "alt");
  ErwarteDateiFehler([&] { SpeichernMit(BeispielGraph(), Pfad.string(), {::write, OrdnerSichernScheitert, ::close}); },
                     "I/O error 5");
  EXPECT_EQ(Inhalt(), std::vector<std::string>{"g.txt"});
}

/// Writes half of what it is given, then the process is killed.
ssize_t HalbUndTot(int Fd, const void* Puffer, std::size_t Groesse) {
  // SIGKILL cannot be caught, so no cleanup runs in the child and the half-written temporary file
  // stays.
  [[maybe_unused]] const ssize_t Halb = ::write(Fd, Puffer, Groesse / 2);
  ::raise(SIGKILL);
  return -1;
}

/// Runs Tat in a child process; its wait status.
int ImKind(const std::function<void()>& Tat) {
  const pid_t Kind = ::fork();
  if (Kind == 0) {
    Tat();
    // _Exit skips exit handlers and the flushing of buffers copied from the parent, so the child
    // cannot print the test program's output a second time.
    std::_Exit(0);
  }
  int Status = 0;
  ::waitpid(Kind, &Status, 0);
  return Status;
}

TEST_F(DateiTest, GetoeteteSpeichervorgaengeRaeumtDerNaechsteAuf) {
  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, "alt");
  std::vector<std::string> Verwaist;
  for (int i = 0; i < 3; ++i) {
    const int Status = ImKind([&] { SpeichernMit(BeispielGraph(), Pfad.string(), {HalbUndTot, ::fsync, ::close}); });
    ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL);
  }
  for (const std::string& Name : Inhalt())
    if (Name != "g.txt") Verwaist.push_back(Name);
  // Three files from three processes: a killed save has not yet cleared away those of its
  // predecessors when it writes.
  ASSERT_EQ(Verwaist.size(), 3U);
  EXPECT_EQ(Lesen(Pfad), "alt");

  // Kept: the file of a process that runs (it may be saving right now) and
  // names that are not temporary files of this target.
  const pid_t Laeuft = ::fork();
  if (Laeuft == 0) {
    ::pause();
    std::_Exit(0);
  }
  // Cuts the process id out of the name. In "g.txt.~4711-0" the tilde is at 6 and the hyphen at
  // 11, so four characters from position 7 give "4711".
  const std::string Tot = Verwaist[0].substr(Verwaist[0].find('~') + 1, Verwaist[0].find('-') - Verwaist[0].find('~') - 1);
  // Apart from g.txt itself, these names differ from an orphan in one respect each: a process that
  // still runs (the paused child, and this test program itself), another target, a missing or
  // non-numeric last part, or a missing process id.
  std::vector<std::string> Bleiben{"g.txt", "g.txt.~" + std::to_string(Laeuft) + "-0", "h.txt.~" + Tot + "-0",
                                   "g.txtx.~" + Tot + "-0", "g.txt.~" + Tot, "g.txt.~" + Tot + "-x",
                                   "g.txt.~-" + Tot, "g.txt.~" + std::to_string(::getpid()) + "-999"};
  for (std::size_t i = 1; i < Bleiben.size(); ++i) Schreiben(Ordner / Bleiben[i], "fremd");

  // The paused child has to be alive during this save, so it is killed and waited for afterwards.
  BeispielGraph().Speichern(Pfad.string());
  ::kill(Laeuft, SIGKILL);
  ::waitpid(Laeuft, nullptr, 0);
  std::vector<std::string> Danach = Inhalt();
  std::sort(Danach.begin(), Danach.end());
  std::sort(Bleiben.begin(), Bleiben.end());
  EXPECT_EQ(Danach, Bleiben);
  EXPECT_EQ(Lesen(Pfad), BeispielDatei);
}

TEST_F(DateiTest, SpeichernBehaeltBesitzerUndGruppe) {
  if (!IstRoot()) GTEST_SKIP() << "only root may give a file to another user";
  const fs::path Pfad = Ordner / "g.txt";
  Schreiben(Pfad, "alt");
  ASSERT_EQ(::chown(Pfad.c_str(), 4321, 8765), 0);
  // The mode is set after chown because a change of owner may clear mode bits. The numeric ids
  // need no matching accounts.
  ASSERT_EQ(::chmod(Pfad.c_str(), 0640), 0);
  BeispielGraph().Speichern(Pfad.string());
  struct stat Info {};
  ASSERT_EQ(::stat(Pfad.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_uid, 4321U);
  EXPECT_EQ(Info.st_gid, 8765U);
  // The mask drops the file type and keeps the permission bits along with set-user-id,
  // set-group-id and sticky, so an extra special bit would be noticed too.
  EXPECT_EQ(Info.st_mode & 07777, 0640U);
  EXPECT_EQ(Lesen(Pfad), BeispielDatei);
}

}  // namespace
}  // namespace graphen
