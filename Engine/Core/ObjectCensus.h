#pragma once
// The counted objects alive in the process, for leak checks: every object made and not yet deleted is
// counted, always. Once `start` has run, each is also kept by address, so that `byKind` can say how many of
// each class are alive; that costs a lookup per object made and deleted, so only the soak turns it on.
// Objects made before `start` are counted but never listed by kind.

#include <cstddef>
#include <map>
#include <string>

namespace engine {

class Object;

class ObjectCensus {
 public:
  static size_t live();
  static void start();
  // Class name (with its namespaces) to the number alive, of the objects made since `start`.
  static std::map<std::string, size_t> byKind();

  // Kept by `Object` itself.
  static void made(Object* object);
  static void gone(Object* object);
};

}  // namespace engine
