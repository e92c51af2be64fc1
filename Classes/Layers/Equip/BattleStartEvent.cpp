/*
 * Gathers the player's loadout into one dictionary and hands it to the statistics as a single
 * event. All ids travel as text.
 */
#include "Classes/Layers/Equip/BattleStartEvent.h"

#include <string>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/SDKMessage.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"

namespace kz {

// The user record is used without a null test, so it must exist before a battle starts.
void BattleStartEvent::send(const char* model) {
  const UserModle& user = *ModleFactory::shardModleFactory()->modle<UserModle>();
  engine::Ref<engine::Dictionary> event = engine::Dictionary::create();
  int n = 1;
  // Skills are numbered in the order carried, without gaps.
  for (int skill : user.getCarrySkillID())
    event->setObject(engine::String::create(std::to_string(skill)), "skill" + std::to_string(n++));
  for (int i = 0; i < UserModle::kItemSlotCount; ++i) {
    const int item = user.getUserItemSlotData(i).itemId;
    // Items keep the number of their slot: with the first and third slots filled, the event has
    // "item1" and "item3" but no "item2".
    if (item) event->setObject(engine::String::create(std::to_string(item)), "item" + std::to_string(i + 1));
  }
  event->setObject(engine::String::create(model), "model");
  event->setObject(engine::String::create(user.name), "uid");
  SDKMessage::getInstance()->StatisticsMessage("startgame", event.get());
}

}  // namespace kz
