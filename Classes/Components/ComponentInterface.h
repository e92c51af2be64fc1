#pragma once
// What every board component offers, whatever it is attached to: its set-up, its bus registrations, its owner
// and the name its entity files it under. `Component` implements all of it; nothing else derives from this.

#include <string>

class CCMessage;

namespace engine {
class Object;
}

namespace kz {

class ComponentInterface {
 public:
  virtual ~ComponentInterface() = default;
  virtual bool init() = 0;
  virtual bool registerMessages() = 0;
  virtual void cleanupMessages() = 0;
  virtual void handleMessage(CCMessage* message) = 0;
  virtual engine::Object* getOwner() const = 0;
  virtual void setOwner(engine::Object* owner) = 0;
  virtual const std::string& getName() const = 0;
  virtual void setName(const std::string& name) = 0;
};

}  // namespace kz
