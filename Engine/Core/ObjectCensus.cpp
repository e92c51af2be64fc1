#include "Engine/Core/ObjectCensus.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

#include <cxxabi.h>

#include "Engine/Core/GameThread.h"
#include "Engine/Core/Object.h"

namespace engine {

namespace {

// Objects made less objects deleted: on the game thread, which only that thread writes, and on the others.
// Either alone may be negative, as an object can go on another thread than the one that made it.
std::atomic<long> aliveOnGameThread{0};
std::atomic<long> aliveElsewhere{0};

void count(long change) {
  if (onGameThread()) {
    // One writer: a plain add, not a locked one.
    aliveOnGameThread.store(aliveOnGameThread.load(std::memory_order_relaxed) + change,
                            std::memory_order_relaxed);
  } else {
    aliveElsewhere.fetch_add(change, std::memory_order_relaxed);
  }
}

std::atomic<bool> listing{false};

// Objects are made on the network threads too.
struct Registry {
  std::mutex mutex;
  std::unordered_set<const Object*> objects;
};

// Never destroyed: objects deleted during the process's exit still leave it.
Registry& registry() {
  static Registry* instance = new Registry();
  return *instance;
}

void list(const Object* object, bool living) {
  if (!listing.load(std::memory_order_relaxed)) return;
  Registry& kept = registry();
  std::lock_guard lock(kept.mutex);
  if (living) {
    kept.objects.insert(object);
  } else {
    kept.objects.erase(object);
  }
}

std::string className(const Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && plain ? plain.get() : mangled;
}

}  // namespace

size_t ObjectCensus::live() {
  return static_cast<size_t>(aliveOnGameThread.load(std::memory_order_relaxed) +
                             aliveElsewhere.load(std::memory_order_relaxed));
}

void ObjectCensus::start() { listing = true; }

std::map<std::string, size_t> ObjectCensus::byKind() {
  std::map<std::string, size_t> kinds;
  Registry& kept = registry();
  std::lock_guard lock(kept.mutex);
  for (const Object* object : kept.objects) ++kinds[className(*object)];
  return kinds;
}

void ObjectCensus::made(Object* object) {
  count(1);
  list(object, true);
}

void ObjectCensus::gone(Object* object) {
  count(-1);
  list(object, false);
}

}  // namespace engine
