/*
 * Choosing and hitting happen together here: getExecResult takes the row, marks each tile hit,
 * sends the messages for its end, and then runs the special tiles in a second pass. The other
 * overrides switch off the wrapping stages inherited from FunctionalSkill.
 */
#include "Classes/Components/Functionals/FunctionalRebirth.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
[[maybe_unused]] BattleModle* battle() { return ModleFactory::shardModleFactory()->modle<BattleModle>(); }
}  // namespace

FunctionalRebirth::FunctionalRebirth() { engine::log("FunctionalRebirth create"); }
FunctionalRebirth::~FunctionalRebirth() { engine::log("FunctionalRebirth destroy"); }

void FunctionalRebirth::getExecResult(engine::Dictionary*, engine::Set* result) {
  for (int c = 0; c < GameWorldContentComponent::kColumns; ++c) takeAt(c, 0, result);
  auto* bus = CCMessageManager::defaultManager();
  std::vector<engine::Ref<GameEntity>> specials;
  // Looping over a snapshot lets message handlers change the result set without disturbing the
  // loop.
  for (const auto& object : result->snapshot()) {
    auto* entity = static_cast<GameEntity*>(object.get());
    entity->state = kEntityStateHit;
    bus->dispatchMessageWithType(kMsgAnswerFunctionalEffect, this, entity,
                                 engine::Integer::create(kFunctionalRebirth));
    if (entity->category == kCategoryWrap) {
      bus->dispatchMessageWithType(kMsgWrapDisappear, this, entity);
      bus->dispatchMessageWithType(kMsgWrapExplode, this, entity);
    } else {
      bus->dispatchMessageWithType(kMsgFruitExplode, this, entity);
    }
    // Skills and items always count as special; a fruit does so just with a functional of its own.
    if (entity->category == kCategorySkill || entity->category == kCategoryItem ||
        (entity->category == kCategoryFruit && entity->functionalId > 0)) {
      specials.emplace_back(entity);
    }
  }
  // Runs after the first loop, so when a special in column 0 starts, a taken fruit in column 6 is
  // already marked hit. The refs keep the specials alive through the messages.
  for (const auto& entity : specials) {
    bus->dispatchMessageWithType(kMsgRunSpecial, this, entity);
    entity->setVisible(false);
  }
}

// Goes past FunctionalSkill to FunctionalBase, so its wrapping, delegate notice and continue timer
// are left out.
void FunctionalRebirth::removeResult() { FunctionalBase::removeResult(); }
void FunctionalRebirth::afterRemoveResult(engine::Array*, engine::Array*) {}
// No wraps were made, so there is nothing to open.
void FunctionalRebirth::removeEffect() {}

}  // namespace kz
