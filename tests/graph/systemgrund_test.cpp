// The system's reason in words: the reader of GNU message catalogues on
// made-up and damaged catalogues, and on the C library's German one,
// compared with Python's gettext as a second reader.
#include "graph/systemgrund.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace graphen {
namespace {

using Texte = std::vector<std::pair<std::string, std::string>>;

void Wort(std::string& Bytes, std::uint32_t W, bool Vertauscht) {
  if (Vertauscht) W = __builtin_bswap32(W);
  Bytes.append(reinterpret_cast<const char*>(&W), sizeof W);
}

/// A catalogue as msgfmt writes one: header, the table of originals, the
/// table of translations, then the texts, each ended by a NUL.
std::string Katalog(const Texte& T, bool Vertauscht = false) {
  const auto N = static_cast<std::uint32_t>(T.size());
  const std::uint32_t Originale = 28, Uebersetzungen = 28 + 8 * N;
  std::string Bytes;
  for (const std::uint32_t W : {0x950412DEU, 0U, N, Originale, Uebersetzungen, 0U, 0U}) Wort(Bytes, W, Vertauscht);
  std::string Inhalt;
  std::string Tabellen[2];
  auto Ort = static_cast<std::uint32_t>(Uebersetzungen + 8 * N);
  for (int Seite = 0; Seite < 2; ++Seite)
    for (const auto& [Original, Uebersetzung] : T) {
      const std::string& Text = Seite == 0 ? Original : Uebersetzung;
      Wort(Tabellen[Seite], static_cast<std::uint32_t>(Text.size()), Vertauscht);
      Wort(Tabellen[Seite], Ort, Vertauscht);
      Inhalt += Text;
      Inhalt += '\0';
      Ort += static_cast<std::uint32_t>(Text.size() + 1);
    }
  return Bytes + Tabellen[0] + Tabellen[1] + Inhalt;
}

std::string EnglischerText(int Code) { return ::strerrordesc_np(Code); }

const std::string Kopf = "Content-Type: text/plain; charset=UTF-8\n";
const Texte Deutsch = {{"", Kopf},
                       {"No space left on device", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
                       {"Is a directory", "Ist ein Verzeichnis"}};

TEST(AusKatalog, FindetDieUebersetzung) {
  for (const bool Vertauscht : {false, true}) {
    const std::string K = Katalog(Deutsch, Vertauscht);
    EXPECT_EQ(AusKatalog(K, "Is a directory"), "Ist ein Verzeichnis") << Vertauscht;
    EXPECT_EQ(AusKatalog(K, "No space left on device"), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
    EXPECT_EQ(AusKatalog(K, "Is a directory "), std::nullopt);
    EXPECT_EQ(AusKatalog(K, "Broken pipe"), std::nullopt);
    EXPECT_EQ(AusKatalog(K, ""), std::nullopt);
  }
}

TEST(AusKatalog, NurUtf8Kataloge) {
  EXPECT_EQ(AusKatalog(Katalog({Deutsch[1]}), "No space left on device"), std::nullopt);
  EXPECT_EQ(AusKatalog(Katalog({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"Is a directory", "Ist ein Verzeichnis"}}),
                       "Is a directory"),
            std::nullopt);
  EXPECT_EQ(AusKatalog(Katalog({{"", Kopf}, {"Is a directory", ""}}), "Is a directory"), std::nullopt);
}

// Every shortened catalogue and every entry pointing past the end is
// refused without a read outside the bytes (the sanitizer build checks).
TEST(AusKatalog, BeschaedigteKataloge) {
  const std::string K = Katalog(Deutsch);
  const std::size_t Texte = 28 + 2 * 8 * Deutsch.size();
  for (std::size_t Laenge = 0; Laenge < K.size(); ++Laenge) {
    const auto Gefunden = AusKatalog(K.substr(0, Laenge), "Is a directory");
    if (Laenge <= Texte)
      EXPECT_EQ(Gefunden, std::nullopt) << Laenge;
    else
      EXPECT_TRUE(!Gefunden || *Gefunden == "Ist ein Verzeichnis") << Laenge;
  }
  EXPECT_EQ(AusKatalog(K, "Is a directory"), "Ist ein Verzeichnis");
  for (std::size_t Stelle = 8; Stelle < Texte; Stelle += 4) {
    std::string Kaputt = K;
    const std::uint32_t Riesig = 0xFFFFFFF0U;
    std::memcpy(Kaputt.data() + Stelle, &Riesig, sizeof Riesig);
    const auto Gefunden = AusKatalog(Kaputt, "Is a directory");
    EXPECT_TRUE(!Gefunden || *Gefunden == "Ist ein Verzeichnis") << Stelle;
  }
  std::string FalscheKennung = K;
  FalscheKennung[0] = 'X';
  EXPECT_EQ(AusKatalog(FalscheKennung, "Is a directory"), std::nullopt);
}

// The failures of saving and loading are German without any catalogue, as
// on a system without libc-l10n or with LANG unset.
TEST(SystemgrundAus, EigeneWorteOhneKatalog) {
  const std::pair<int, const char*> Faelle[] = {
      {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
      {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist überschritten"},
      {EACCES, "Keine Berechtigung"},
      {EPERM, "Die Operation ist nicht erlaubt"},
      {EROFS, "Das Dateisystem ist nur lesbar"},
      {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
      {EISDIR, "Ist ein Verzeichnis"},
      {EIO, "Eingabe-/Ausgabefehler"},
      {EFBIG, "Die Datei ist zu groß"},
  };
  for (const auto& [Code, Text] : Faelle) {
    EXPECT_EQ(SystemgrundAus(Code, ""), Text) << Code;
    // our own words go before a catalogue's
    EXPECT_EQ(SystemgrundAus(Code, Katalog({{"", Kopf}, {EnglischerText(Code), "anders"}})), Text) << Code;
  }
}

TEST(SystemgrundAus, SeltenesAusDemKatalogSonstEnglisch) {
  const Texte MitSeltenem = {{"", Kopf}, {"Connection refused", "Verbindungsaufbau abgelehnt"}};
  EXPECT_EQ(SystemgrundAus(ECONNREFUSED, Katalog(MitSeltenem)), "Verbindungsaufbau abgelehnt");
  EXPECT_EQ(SystemgrundAus(ECONNREFUSED, ""), "Connection refused");
  EXPECT_EQ(SystemgrundAus(123456, Katalog(Deutsch)), "Unknown error 123456");
}

// The C library's German catalogue (libc-l10n) is installed with the other
// packages of the build. Systemgrund reads it whatever LANG, LC_ALL or
// LANGUAGE the tests run with.
TEST(Systemgrund, DeutschAusDemKatalogDerCBibliothek) {
  EXPECT_EQ(Systemgrund(ENOSPC), "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
  EXPECT_EQ(Systemgrund(EBADF), "Ungültiger Dateideskriptor");
  EXPECT_EQ(Systemgrund(ENOENT), "Datei oder Verzeichnis nicht gefunden");
}

/// Python's gettext reads the same catalogue: the translation of every
/// errno text, one "code text" a line.
std::map<int, std::string> NachPython() {
  const std::string Skript = testing::TempDir() + "graphen-gettext-" + std::to_string(::getpid()) + ".py";
  {
    std::ofstream(Skript) << "import gettext, os, sys\n"
                             "t = gettext.GNUTranslations(open(sys.argv[1], 'rb'))\n"
                             "for c in range(1, 134):\n"
                             "    sys.stdout.buffer.write(('%d %s\\n' % (c, t.gettext(os.strerror(c)))).encode())\n";
  }
  // env -i: Python's strerror gives the English texts whatever the locale.
  const std::string Befehl = "env -i /usr/bin/python3 " + Skript + " /usr/share/locale/de/LC_MESSAGES/libc.mo";
  std::map<int, std::string> Texte;
  if (FILE* Aus = ::popen(Befehl.c_str(), "r")) {
    char Zeile[512];
    while (std::fgets(Zeile, sizeof Zeile, Aus) != nullptr) {
      std::string Text(Zeile);
      if (!Text.empty() && Text.back() == '\n') Text.pop_back();
      const auto Blank = Text.find(' ');
      Texte[std::stoi(Text.substr(0, Blank))] = Text.substr(Blank + 1);
    }
    ::pclose(Aus);
  }
  std::remove(Skript.c_str());
  return Texte;
}

TEST(Systemgrund, WiePythonsGettext) {
  const std::map<int, std::string> Python = NachPython();
  ASSERT_EQ(Python.size(), 133U) << "python3 did not answer";
  int Deutsch = 0;
  for (const auto& [Code, Text] : Python) {
    EXPECT_EQ(Systemgrund(Code), Text) << Code;
    Deutsch += Text != SystemgrundAus(Code, "") ? 1 : 0;
  }
  EXPECT_GT(Deutsch, 100);  // the German catalogue was read, not the English fallback
}

}  // namespace
}  // namespace graphen
