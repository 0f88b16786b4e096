#include "pruefung.h"

namespace graphen {

bool IstUtf8(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size()) {
    const auto b = static_cast<unsigned char>(Text[i]);
    std::size_t Folge = 0;
    char32_t z = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      Folge = 1;
      z = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
      Folge = 2;
      z = b & 0x0FU;
    } else if (b >= 0xF0 && b <= 0xF4) {
      Folge = 3;
      z = b & 0x07U;
    } else {
      return false;
    }
    if (i + Folge >= Text.size()) return false;
    for (std::size_t f = 1; f <= Folge; ++f) {
      const auto c = static_cast<unsigned char>(Text[i + f]);
      if ((c & 0xC0U) != 0x80U) return false;
      z = (z << 6U) | (c & 0x3FU);
    }
    if ((Folge == 2 && z < 0x800) || (Folge == 3 && z < 0x10000) || (z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF)
      return false;
    i += Folge + 1;
  }
  return true;
}

}  // namespace graphen
