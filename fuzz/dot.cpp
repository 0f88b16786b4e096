// The DOT reader on arbitrary bytes (PruefeImport).
#include <cstdint>
#include <string_view>

#include "fuzz/austausch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
  using namespace graphen;
  return fuzz::PruefeImport(*FormatMitWort("dot"), std::string_view(reinterpret_cast<const char*>(Daten), Groesse));
}
