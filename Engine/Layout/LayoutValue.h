#pragma once
// The value of a custom property as a layout gives it: text (already translated), a whole number, a real or a
// flag. A plain value, copied freely; the getters convert leniently between kinds.

#include <string>

namespace engine {

class LayoutValue {
 public:
  enum class Type { kText, kInt, kFloat, kBool };

  LayoutValue(Type type, std::string text);
  Type getType() const { return type_; }
  // The text as the layout wrote it (translated for text values).
  const std::string& stringValue() const { return text_; }
  // The leading number of the text, 0 when there is none.
  int intValue() const;
  float floatValue() const;
  // "true", "yes" and numbers other than 0 are true.
  bool boolValue() const;

 private:
  Type type_;
  std::string text_;
};

}  // namespace engine
