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
#include "Engine/Core/Selector.h"

class CCMessage;

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

namespace kz {

class GameWorld;
class GlobalEffectComponent;
class Pet;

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

 protected:
  // Skill effects draw over everything on the board unless they say otherwise.
  static constexpr int kEffectZ = 10000;

  // Background music and sound effects on again.
  static void restoreSound();
  // The layer the effect draws on.
  GameWorld* boardLayer() const { return layer_ ? layer_ : gameWorld_; }
  engine::Dictionary* payload() const;
  int payloadInt(const char* key, int fallback = 0) const;
  // The skill's "Time" in seconds and its first parameter, whole.
  float continueTime() const;
  int param1() const;

  // Reads an effect of "ccb/Effects/" with the pipe reader, puts it at the point on the parent (the board
  // layer when null) and, given a callback, calls it on this effect when the timeline ends. Null when the
  // file cannot be read or there is nowhere to put it.
  engine::Node* play(const char* file, const char* timeline, const engine::Point& at, float scale,
                     engine::CallSelector done = nullptr, int z = kEffectZ, engine::Node* parent = nullptr);
  // Stops the node, takes it off its parent and forgets it.
  static void removeNode(engine::Ref<engine::Node>& node);
  // Posts the message from this effect after the delay; returns the id that cancels it.
  int postDelayed(unsigned type, engine::Object* receiver, engine::Object* data, float seconds);
  static void cancelDelayed(int& id);
  void schedule(engine::UpdateSelector selector, float interval);
  void unschedule(engine::UpdateSelector selector);

  // A pet of the board layer, in the layer's space, with its height and weight at its current scale.
  struct PetSpot {
    engine::Point position;
    float height = 0;
    float weight = 0;
    float scale = 1;
    int z = 0;
  };
  PetSpot petSpot(Pet* pet) const;
  PetSpot ownPet() const;
  PetSpot oppPet() const;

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
