#pragma once
// One functional on a piece of the older sprite tile family, driven through the bus: an execution request
// from its owner (kMsgExecFunction) runs the functional, a change request (kMsgChangeFunction) builds another
// from its id, and the end of the effect (kMsgPlayGlobalEffectComplete or kMsgPlaySpecialEffectComplete)
// takes the result off the board. Also the base of the older item and skill components.
//
// Ownership: filed on its owner, which owns it; it retains its functional. The owner and the game world layer
// are not retained. Its registrations name the component as receiver, so `cleanup` removes them all.
// It gives the functionals it builds the board of its game world layer, when one is set; without one the
// owner's family provides the board.

#include <span>

#include "Classes/Components/Component.h"

namespace kz {

class FunctionalBase;
class GameWorld;

class FunctionalComponent : public Component {
 public:
  FunctionalComponent();
  ~FunctionalComponent() override;

  bool init() override;
  bool registerMessages() override;
  // Does nothing: the component is driven by its own registrations.
  void handleMessage(CCMessage* message) override;

  virtual void onPlayGlobalEffectComplete(CCMessage* message);
  virtual void onExecFunction(CCMessage* message);
  virtual void onChangeFunction(CCMessage* message);

  GameWorld* getGameWorld() const { return gameWorld_; }
  void setGameWorld(GameWorld* world) { gameWorld_ = world; }
  FunctionalBase* getFunctional() const { return functional_.get(); }
  void setFunctional(FunctionalBase* functional);

 protected:
  // The functional of the id when the id is among those this component builds, wired to this component (owner
  // component, the owner's entity id, the game world's board); else the log line with the id, and null.
  FunctionalBase* buildOwn(int id, std::span<const int> built, const char* unknownLog);
  // The payload's boxed integer, or 0.
  static int idOf(CCMessage* message);

 private:
  GameWorld* gameWorld_ = nullptr;
  engine::Ref<FunctionalBase> functional_;
};

}  // namespace kz
