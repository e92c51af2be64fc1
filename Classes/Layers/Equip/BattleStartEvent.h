#pragma once
// The statistics event "startgame" of a battle's start: the carried skills ("skill1" ...), the items of the
// filled slots ("item1" to "item3" by slot), the kind of battle ("model") and the player ("uid"). All static.

namespace kz {

class BattleStartEvent {
 public:
  BattleStartEvent() = delete;

  static void send(const char* model);
};

}  // namespace kz
