#pragma once
// The common base of the board-wide effects that the dispatcher starts for one bus-33 request: keeps the
// request, the functional component behind it and the skill id, and gives the family its bus replies
// (bus 40 "run now", bus 34 "over") and its game-over handling.
//
// Ownership: after `start` an effect is held only by what it started (its actions and their callbacks,
// layout completions, delayed messages, bus registrations) and goes when the last of them lets go. It
// retains the request and the functional component; the board layer and the dispatcher are not retained.

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

class CCMessage;

namespace kz {

class GameWorld;
class GlobalEffectComponent;

class GlobalEffectBase : public engine::Object {
 public:
  GlobalEffectBase();
  ~GlobalEffectBase() override;

  virtual bool init();
  virtual void playerMusicStart();
  virtual void playerMusicEnd();
  virtual bool init(GameWorld* layer);
  virtual void registerMessages();
  virtual void cleanupMessages();
  // Keeps the request, its "skillId" and its "functionalComponent"; members call it first.
  virtual void start(const engine::Point& position, CCMessage* message);
  // Bus 40 to the functional component, for the request's cell.
  virtual void SendMessage(CCMessage* message);
  // Bus 40, then bus 34: the functional runs, then hears that the effect is over.
  virtual void sendMessageTodo();
  virtual void onGameOver(CCMessage* message);

  void setGameWorld(GameWorld* layer) { gameWorld_ = layer; }
  GameWorld* getGameWorld() const { return gameWorld_; }
  void setDispatcher(GlobalEffectComponent* dispatcher) { dispatcher_ = dispatcher; }
  GlobalEffectComponent* getDispatcher() const { return dispatcher_; }
  void setLayer(GameWorld* layer) { layer_ = layer; }
  GameWorld* getLayer() const { return layer_; }

  CCMessage* getMessage() const { return message_.get(); }
  engine::Object* getFunctionalComponent() const { return functional_.get(); }
  int getSkillId() const { return skillId_; }
  unsigned getSkillSound() const { return skillSound_; }

 private:
  engine::Ref<CCMessage> message_;
  engine::Ref<engine::Object> functional_;
  GameWorld* gameWorld_ = nullptr;
  GlobalEffectComponent* dispatcher_ = nullptr;
  GameWorld* layer_ = nullptr;
  int skillId_ = 0;
  unsigned skillSound_ = 0;
};

}  // namespace kz
