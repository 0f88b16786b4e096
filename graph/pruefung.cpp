/*
 * Walks the text character by character until one is malformed; empty text passes.
 */
#include "pruefung.h"

#include "zeichensatz.h"

namespace graphen {

bool IstUtf8(std::string_view Text) {
  for (std::size_t i = 0; i < Text.size();)
    if (!Utf8Zeichen(Text, i)) return false;
  return true;
}

}  // namespace graphen
