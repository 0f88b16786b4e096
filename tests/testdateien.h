// Helpers for tests that work on real files: a fresh folder per test and
// files of any size written piece by piece.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace graphen::test {

namespace fs = std::filesystem;

constexpr std::size_t MB = std::size_t{1} << 20U;
constexpr int Million = 1000000;

#if defined(__SANITIZE_ADDRESS__)
#define GRAPHEN_TEST_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRAPHEN_TEST_SANITIZER 1
#endif
#endif

/// The length of a huge line: 200 MB; a tenth of it under the sanitizers,
/// which make each byte read some twenty times slower.
#ifdef GRAPHEN_TEST_SANITIZER
constexpr std::size_t RiesigeZeile = 20 * MB;
#else
constexpr std::size_t RiesigeZeile = 200 * MB;
#endif

/// Writes Anzahl copies of Stueck without holding them all in memory.
inline void Wiederhole(std::ostream& Aus, std::string_view Stueck, std::size_t Anzahl) {
  std::string Block;
  const std::size_t ProBlock = std::max<std::size_t>(1, MB / Stueck.size());
  for (std::size_t i = 0; i < ProBlock; ++i) Block += Stueck;
  for (; Anzahl >= ProBlock; Anzahl -= ProBlock) Aus << Block;
  for (; Anzahl > 0; --Anzahl) Aus << Stueck;
}

using Inhalt = std::function<void(std::ostream&)>;

[[nodiscard]] inline Inhalt Text(std::string T) {
  return [T = std::move(T)](std::ostream& Aus) { Aus << T; };
}

[[nodiscard]] inline std::string Lesen(const fs::path& Pfad) {
  std::ifstream Datei(Pfad, std::ios::binary);
  std::stringstream I;
  I << Datei.rdbuf();
  return I.str();
}

/// A fresh folder for one test, removed afterwards.
class Testordner : public testing::Test {
 protected:
  void SetUp() override {
    const auto* Info = testing::UnitTest::GetInstance()->current_test_info();
    std::string Name = "graphen-test-" + std::to_string(::getpid()) + "-" + Info->test_suite_name() + "-" + Info->name();
    std::replace(Name.begin(), Name.end(), '/', '_');  // parameterised names hold a '/'
    Ordner = fs::temp_directory_path() / Name;
    fs::remove_all(Ordner);
    fs::create_directories(Ordner);
  }
  void TearDown() override {
    std::error_code Egal;
    fs::remove_all(Ordner, Egal);
  }
  fs::path Datei(const Inhalt& I) const {
    const fs::path Pfad = Ordner / "g.txt";
    std::ofstream Aus(Pfad, std::ios::binary);
    I(Aus);
    return Pfad;
  }
  fs::path Ordner;
};

/// A way a file can be gone or closed to us by the time it is opened, the
/// message of the file error that says so, and how the German line goes on
/// after "Die Datei »PFAD«".
struct WegFall {
  const char* Name;
  friend void PrintTo(const WegFall& F, std::ostream* os) { *os << F.Name; }
  std::function<void(const fs::path&)> Vorher;  // acts on a file that exists
  const char* Meldung;
  const char* Nachsatz;
  bool NichtAlsRoot = false;
};

[[nodiscard]] inline std::vector<WegFall> WegFaelle() {
  return {
      WegFall{"Geloescht", [](const fs::path& P) { fs::remove(P); }, "File not found", " gibt es nicht."},
      WegFall{"DurchOrdnerErsetzt",
              [](const fs::path& P) {
                fs::remove(P);
                fs::create_directory(P);
              },
              "File access denied", " lässt sich nicht lesen: Ist ein Verzeichnis."},
      WegFall{"VerweisInsLeere",
              [](const fs::path& P) {
                fs::rename(P, P.string() + ".weg");
                fs::create_symlink(P.string() + ".weg", P);
                fs::remove(P.string() + ".weg");
              },
              "File not found", " gibt es nicht."},
      WegFall{"OrdnerGeloescht", [](const fs::path& P) { fs::remove_all(P.parent_path()); }, "Invalid filename",
              " lässt sich nicht lesen: Der Ordner existiert nicht."},
      WegFall{"OhneLeserecht", [](const fs::path& P) { fs::permissions(P, fs::perms::owner_write); },
              "File access denied", " lässt sich nicht lesen: Keine Berechtigung.", true},
      WegFall{"FifoOhneSchreiber",
              [](const fs::path& P) {
                fs::remove(P);
                ASSERT_EQ(::mkfifo(P.c_str(), 0600), 0);
              },
              "File access denied", " lässt sich nicht lesen: Ist eine Pipe (FIFO) und keine gewöhnliche Datei."},
  };
}

}  // namespace graphen::test
