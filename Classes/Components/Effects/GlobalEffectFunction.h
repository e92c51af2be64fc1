#pragma once
// A deferred call used as the completion of an effect's timeline: calls the target's member with the
// argument. Ownership: retains both; held by whatever runs the timeline until the timeline ends.

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

class GlobalEffectFunction : public engine::Object {
 public:
  using Callback = engine::ObjectSelector;

  static GlobalEffectFunction* create(Callback callback, engine::Object* target, engine::Object* argument);
  bool init(Callback callback, engine::Object* target, engine::Object* argument);
  void exec();

 private:
  Callback callback_;
  engine::Ref<engine::Object> target_;
  engine::Ref<engine::Object> argument_;
};
