#pragma once
// The counted object at the root of every engine and game class, the intrusive handle `Ref<T>`, and the
// autorelease pool that the director drains once at the end of every frame.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Object;

// The copy protocol: copying into a given zone object initialises that object instead of making a new one.
struct Zone {
  Object* copyObject = nullptr;
};

class Object {
 public:
  Object();
  // A copy is a new object with a count of 1 and an id of its own; assignment keeps this object's count and
  // id. Counted records are also copied by value into vectors, and neither must disturb the original's count.
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  void retain() { ++references_; }
  // Deletes the object when the count reaches 0. Releasing an object whose count is already 0 logs an
  // assertion and does nothing.
  void release() {
    if (references_ > 1) {
      --references_;
    } else {
      release(kLastReference);
    }
  }
  // Hands one reference to the pool, which releases it at the end of the frame.
  Object* autorelease();
  unsigned retainCount() const { return references_; }
  // Unique from 1, never reused in the life of the process.
  unsigned id() const { return id_; }

  // Called by the scheduler for targets scheduled per frame.
  virtual void update(float dt);
  // The copy protocol. The base makes no copy and returns null; classes that can be copied override it.
  virtual Object* copyWithZone(Zone* zone);
  Object* copy() { return copyWithZone(nullptr); }
  // A number that tells kinds apart, the same for every object of one family; 0 unless a class sets it.
  virtual long getClassTypeInfo() const { return 0; }

 private:
  friend class Scheduler;
  // Told once a scheduler first keeps a timer or an update for this object.
  virtual void becameScheduled() {}

  // The release of the last reference, or of none: out of line, and named as the release it is in the log.
  enum LastReference { kLastReference };
  void release(LastReference);

  unsigned references_ = 1;
  unsigned id_;
};

// An owning handle for counted objects: retains on copy, releases on destruction.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (object_) object_->release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  // Takes over a reference that the caller already owns (a fresh `new`), without retaining again.
  static Ref adopt(T* object) {
    Ref ref;
    ref.object_ = object;
    return ref;
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const { return object_; }
  void reset() { *this = Ref(); }

 private:
  T* object_ = nullptr;
};

// Objects handed out autoreleased. Owned by the director; drained once a frame, on the main thread only.
class AutoreleasePool {
 public:
  static AutoreleasePool& shared();
  void add(Object* object);
  // Releases everything added so far. Objects added while draining are released by the next drain.
  void drain();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Object*> objects_;
  // The list of the last drain, emptied: the next frame's objects go into it without growing a list anew.
  std::vector<Object*> spare_;
};

// Constructs a T, runs its `init(args...)` and autoreleases it; null (and the object deleted) when init
// fails. This is the shape of every `create` in the engine and the game.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
