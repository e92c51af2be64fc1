#pragma once
// The older kind of board figure: a sprite with an id, a resource and components by name. The pets are of
// this kind (and the older sprite tiles). Its parent node holds it; it owns its components and cleans them up
// when it is destroyed.

#include <string>

#include "Engine/Core/Dictionary.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class Component;

class Entity : public engine::Sprite {
 public:
  static constexpr const char* kPictureFolder = "Picture/PNG/Entities/";

  Entity();
  ~Entity() override;

  using engine::Sprite::init;
  // Sprite initialisation, an empty component dictionary and the id. False when the sprite fails.
  virtual bool init(unsigned id);
  // The body from the resource (a frame, a picture file or a ".ccbi" layout), at scale 1 and anchored at its
  // centre; nothing for an empty resource.
  virtual void setup();
  // Subclasses add their components here.
  virtual void setupComponents();
  virtual void cleanupComponents();
  virtual void createBodyFromFile();
  virtual void createBodyFromCCB();

  void addComponent(Component* component, const std::string& name);
  Component* getComponent(const std::string& name) const;

  // For a pet, the pet id.
  unsigned entityId = 0;
  std::string resource;

 protected:
  engine::Ref<engine::Dictionary> components_;
};

}  // namespace kz
