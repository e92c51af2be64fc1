#pragma once
// How the typed getters turn a stored object into a scalar. Property-list files hold every scalar as text and
// are converted with the engine string's lenient conversions; containers built in code hold boxes of the very
// kind asked for, read without conversion (a box of another kind reads as missing).

#include <string>

#include "Engine/Core/Cast.h"
#include "Engine/Core/Values.h"

namespace kz {

struct TextScalars {
  template <typename T>
  static bool read(const engine::Object* object, T& out) {
    const auto* text = engine::castTo<const engine::String>(object);
    if (!text) return false;
    if constexpr (std::is_same_v<T, int>) out = text->intValue();
    if constexpr (std::is_same_v<T, unsigned>) out = text->uintValue();
    if constexpr (std::is_same_v<T, float>) out = text->floatValue();
    if constexpr (std::is_same_v<T, double>) out = text->doubleValue();
    if constexpr (std::is_same_v<T, bool>) out = text->boolValue();
    if constexpr (std::is_same_v<T, std::string>) out = text->getValue();
    return true;
  }
};

struct BoxedScalars {
  template <typename T>
  static bool read(const engine::Object* object, T& out) {
    const auto* box = engine::castTo<const engine::Box<T>>(object);
    if (!box) return false;
    out = box->getValue();
    return true;
  }
};

}  // namespace kz
