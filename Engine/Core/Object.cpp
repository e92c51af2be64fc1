#include "Engine/Core/Object.h"

#include <atomic>

#include "Engine/Core/GameThread.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectCensus.h"

namespace engine {

namespace {

// Ids are handed out from 1 and never reused, so 0 can stand for "no object" in keys and payloads.
std::atomic<unsigned> nextId{1};

// The game thread takes its ids in blocks and hands them out one by one: it makes nearly every object.
constexpr unsigned kIdsInABlock = 4096;
unsigned gameThreadNextId = 0;
unsigned gameThreadLastId = 0;

unsigned takeId() {
  if (!onGameThread()) return nextId.fetch_add(1, std::memory_order_relaxed);
  if (gameThreadNextId == gameThreadLastId) {
    gameThreadNextId = nextId.fetch_add(kIdsInABlock, std::memory_order_relaxed);
    gameThreadLastId = gameThreadNextId + kIdsInABlock;
  }
  return gameThreadNextId++;
}

}  // namespace

Object::Object() : id_(takeId()) { ObjectCensus::made(this); }

Object::Object(const Object&) : id_(takeId()) { ObjectCensus::made(this); }

Object& Object::operator=(const Object&) { return *this; }

Object::~Object() { ObjectCensus::gone(this); }

void Object::release(LastReference) {
  if (!ENGINE_ASSERT(references_ > 0, "release of an object whose count is already 0")) return;
  if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
  AutoreleasePool::shared().add(this);
  return this;
}

void Object::update(float) {}

Object* Object::copyWithZone(Zone*) { return nullptr; }

AutoreleasePool& AutoreleasePool::shared() {
  // Never destroyed: objects still pooled at exit stay reachable rather than being released after the
  // singletons they may refer to are gone.
  static auto* pool = new AutoreleasePool();
  return *pool;
}

void AutoreleasePool::add(Object* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
  // A release may run a destructor that autoreleases again; those objects land in the fresh list and wait
  // for the next drain.
  std::vector<Object*> draining;
  draining.swap(spare_);
  draining.swap(objects_);
  for (Object* object : draining) object->release();
  draining.clear();
  if (draining.capacity() > spare_.capacity()) spare_.swap(draining);
}

}  // namespace engine
