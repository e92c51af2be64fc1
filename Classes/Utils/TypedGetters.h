#pragma once
// The getters that the data and util wrappers share, written once. `Self` finds the stored object for a key
// (`objectFor`, null when absent); `Scalars` says how a scalar is read from it (text or box). A missing entry
// gives 0, false, the empty text or null; the safe forms say whether the entry was there and leave their
// out-argument untouched when it was not.

#include <cstring>
#include <string>

#include "Engine/Core/Array.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"

namespace kz {

namespace detail {
template <typename T>
bool storeIfFound(T* value, T*& out) {
  if (value) out = value;
  return value != nullptr;
}
// A new autoreleased wrapper of the given kind around the nested container, or null.
template <typename Wrapper, typename Container>
Wrapper* wrap(Container* container) {
  return container ? Wrapper::create(container) : nullptr;
}
}  // namespace detail

template <typename Self, typename Key, typename Scalars>
class TypedGetters {
 public:
  int getInt(Key key) const { return get<int>(key); }
  unsigned getUint(Key key) const { return get<unsigned>(key); }
  float getFloat(Key key) const { return get<float>(key); }
  double getDouble(Key key) const { return get<double>(key); }
  bool getBool(Key key) const { return get<bool>(key); }
  std::string getStdString(Key key) const { return get<std::string>(key); }
  // Owned by the container.
  const char* getCString(Key key) const {
    const engine::String* text = textFor(key);
    return text ? text->getCString() : "";
  }
  engine::Dictionary* getDictionary(Key key) const { return engine::castTo<engine::Dictionary>(object(key)); }
  engine::Array* getArray(Key key) const { return engine::castTo<engine::Array>(object(key)); }

  bool safeGetInt(Key key, int& out) const { return safeGet(key, out); }
  bool safeGetUint(Key key, unsigned& out) const { return safeGet(key, out); }
  bool safeGetFloat(Key key, float& out) const { return safeGet(key, out); }
  bool safeGetDouble(Key key, double& out) const { return safeGet(key, out); }
  bool safeGetBool(Key key, bool& out) const { return safeGet(key, out); }
  bool safeGetStdString(Key key, std::string& out) const { return safeGet(key, out); }
  bool safeGetCString(Key key, const char*& out) const {
    const engine::String* text = textFor(key);
    if (text) out = text->getCString();
    return text != nullptr;
  }
  // Copies the text and its terminating zero; false, with the buffer untouched, when the entry is missing or
  // the text does not fit into `capacity` bytes.
  bool safeGetCStringBytes(Key key, char* buffer, size_t capacity) const {
    const engine::String* text = textFor(key);
    if (!text || !buffer || text->length() >= capacity) return false;
    std::memcpy(buffer, text->getCString(), text->length() + 1);
    return true;
  }
  bool safeGetDictionary(Key key, engine::Dictionary*& out) const {
    return detail::storeIfFound(getDictionary(key), out);
  }
  bool safeGetArray(Key key, engine::Array*& out) const { return detail::storeIfFound(getArray(key), out); }

 private:
  engine::Object* object(Key key) const { return static_cast<const Self*>(this)->objectFor(key); }
  const engine::String* textFor(Key key) const { return engine::castTo<const engine::String>(object(key)); }
  template <typename T>
  T get(Key key) const {
    T value{};
    safeGet(key, value);
    return value;
  }
  template <typename T>
  bool safeGet(Key key, T& out) const {
    const engine::Object* found = object(key);
    return found && Scalars::read(found, out);
  }
};

}  // namespace kz
