#pragma once
// The key of a dictionary entry: a text, or an integer for dictionaries keyed by number. Lets each getter of
// the data and util wrappers be written once for both kinds of key.

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Dictionary.h"

namespace kz {

class DataKey {
 public:
  DataKey(const char* text) : text_(text ? text : "") {}
  DataKey(const std::string& text) : text_(text) {}
  DataKey(std::string_view text) : text_(text) {}
  DataKey(int number) : number_(number), isNumber_(true) {}
  DataKey(unsigned number) : number_(number), isNumber_(true) {}
  DataKey(long number) : number_(number), isNumber_(true) {}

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
