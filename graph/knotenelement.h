// The element the traversals keep on their stack and queue.
#pragma once

#include <cstdint>

#include "adt/adt.h"

namespace graphen {

class TKnotenElement : public adt::TElement {
 public:
  explicit TKnotenElement(std::int32_t Nummer_) : Nummer(Nummer_) {}
  /// The node number, 1..MaxKnoten.
  std::int32_t Nummer;
};

}  // namespace graphen
