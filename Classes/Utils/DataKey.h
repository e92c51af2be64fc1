#pragma once
// The key of a dictionary entry: a text, or an integer for dictionaries keyed by number. Lets each getter of
// the data and util wrappers be written once for both kinds of key.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Dictionary.h"

namespace kz {

class DataKey {
 public:
  DataKey(const char* text) : text_(text ? text : "") {}
  DataKey(const std::string& text) : text_(text) {}
  DataKey(std::string_view text) : text_(text) {}
  template <typename T>
  requires std::is_integral_v<T> DataKey(T number)
      : number_(static_cast<intptr_t>(number)), isNumber_(true) {}

  engine::Object* lookUp(const engine::Dictionary* dictionary) const {
    if (!dictionary) return nullptr;
    return isNumber_ ? dictionary->objectForKey(number_) : dictionary->objectForKey(text_);
  }

 private:
  std::string_view text_;
  intptr_t number_ = 0;
  bool isNumber_ = false;
};

}  // namespace kz
