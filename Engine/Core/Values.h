#pragma once
// Boxed scalars carried in containers, property lists and message payloads. Kinds are told apart with
// dynamic_cast; the getters of the containers do no conversion between kinds.

#include <cstdint>
#include <string>

#include "Engine/Core/Object.h"

namespace engine {

template <typename T>
class Box : public Object {
 public:
  explicit Box(T value = T()) : value_(std::move(value)) {}
  static Box* create(T value) {
    auto* box = new Box(std::move(value));
    box->autorelease();
    return box;
  }
  const T& getValue() const { return value_; }
  void setValue(T value) { value_ = std::move(value); }
  Object* copyWithZone(Zone* zone) override {
    if (zone && zone->copyObject) {
      static_cast<Box*>(zone->copyObject)->value_ = value_;
      return zone->copyObject;
    }
    return new Box(value_);
  }

 private:
  T value_;
};

using Integer = Box<int>;
using Int64 = Box<int64_t>;
using Float = Box<float>;
using Double = Box<double>;
using Bool = Box<bool>;

// Text. Property lists keep every scalar as a String; the lenient conversions below read them.
class String : public Box<std::string> {
 public:
  using Box::Box;
  static String* create(std::string value);
  static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
  const char* getCString() const { return getValue().c_str(); }
  size_t length() const { return getValue().size(); }
  // Leading number as far as it reads ("8.9" -> 8 as int, 8.9 as float); no number gives 0.
  int intValue() const;
  int64_t int64Value() const;
  // The leading integer taken modulo 2^32, as C converts it: "-1" gives 4294967295.
  unsigned uintValue() const;
  float floatValue() const;
  double doubleValue() const;
  // "true", "yes" and any number other than 0 are true; everything else is false.
  bool boolValue() const;
  bool isEqual(const String* other) const { return other && other->getValue() == getValue(); }
  Object* copyWithZone(Zone* zone) override;
};

}  // namespace engine
