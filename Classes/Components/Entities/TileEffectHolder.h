#pragma once
// A component that shows effect looks on its board piece, filed by effect id. A piece that replaces another
// (a skill's wrap holding a copy of the fruit it took) asks it which looks to carry over. Implemented by the
// tile effect component.

#include <vector>

namespace kz {

class TileEffectHolder {
 public:
  virtual ~TileEffectHolder() = default;
  // The ids of the effects the piece shows now.
  virtual std::vector<int> getEffectIds() const = 0;
};

}  // namespace kz
