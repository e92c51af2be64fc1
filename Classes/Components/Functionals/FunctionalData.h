#pragma once
// Reading and building the execution data of the functionals: dictionaries with string keys and boxed values.

#include <string_view>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"

namespace kz::functional_data {

// The boxed integer under the key, or the fallback when the key is absent or holds another kind.
inline int intFor(const engine::Dictionary* data, std::string_view key, int fallback = 0) {
  if (!data) return fallback;
  auto* box = dynamic_cast<engine::Integer*>(data->objectForKey(key));
  return box ? box->getValue() : fallback;
}

inline bool boolFor(const engine::Dictionary* data, std::string_view key, bool fallback = false) {
  if (!data) return fallback;
  auto* box = dynamic_cast<engine::Bool*>(data->objectForKey(key));
  return box ? box->getValue() : fallback;
}

inline void setInt(engine::Dictionary* data, std::string_view key, int value) {
  data->setObject(engine::Integer::create(value), key);
}

// {"column", "row", "relationId"}: what every component hands its functionals.
inline engine::Dictionary* cellData(int column, int row, unsigned relationId) {
  auto* data = engine::Dictionary::create();
  setInt(data, "column", column);
  setInt(data, "row", row);
  setInt(data, "relationId", static_cast<int>(relationId));
  return data;
}

}  // namespace kz::functional_data
