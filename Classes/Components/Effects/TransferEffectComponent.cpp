/*
 * Translates three messages addressed to a piece into requests for effects drawn elsewhere. Each
 * handler reads the piece's id and cell at that moment and keeps nothing between calls. Fruit
 * explosions and wrap breaks are packed into a dictionary with a type and a pixel position, while
 * a wrap's explosion goes through `GameUtils` with its id and cell.
 */
#include "Classes/Components/Effects/TransferEffectComponent.h"

#include <string>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/GameUtils.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kCell = 75;
constexpr int kSoundFrostBreak = 32;
constexpr int kSoundVineBreak = 69;

// One wrap's break: the look sent with the request and the sound played beside it. A `sound` of 0
// means silent; `soundFlag` is handed to `playMusic` unchanged.
struct BreakRule {
  int wrapId;
  int look;
  int sound;
  bool soundFlag;
};
// Wrap ids must stay unique here, because the lookup does not stop at a match: a second row for
// the same id would replace the look and play its sound as well.
constexpr BreakRule kBreakRules[] = {
    {TransferEffectComponent::kFrostWrap, TransferEffectComponent::kFrostBreak, kSoundFrostBreak, false},
    {TransferEffectComponent::kChainWrap, TransferEffectComponent::kChainBreak, 0, false},
    {TransferEffectComponent::kVineWrap, TransferEffectComponent::kVineBreak, kSoundVineBreak, true},
};

// Half a cell is added to reach the middle: column 2, row 3 gives (187.5, 262.5).
engine::Point cellCentre(const GameEntity* piece) {
  return {(piece->column + 0.5f) * kCell, (piece->row + 0.5f) * kCell};
}

}  // namespace

TransferEffectComponent::TransferEffectComponent() {
  setName(kName);
  engine::log("TransferEffectComponent create");
}

TransferEffectComponent::~TransferEffectComponent() { engine::log("TransferEffectComponent destroy"); }

// The cast is unchecked, so this component may only be filed on a `GameEntity`.
GameEntity* TransferEffectComponent::tile() const { return static_cast<GameEntity*>(getOwner()); }

bool TransferEffectComponent::registerMessages() {
  engine::log("TransferEffectComponent::registerMessages");
  registerOwnerMessages({
      {kMsgWrapExplode, &TransferEffectComponent::onWrapExplode},
      {kMsgFruitExplode, &TransferEffectComponent::onFruitExplode},
      {kMsgWrapDisappear, &TransferEffectComponent::onWrapDisappear},
  });
  return true;
}

void TransferEffectComponent::cleanupMessages() {
  engine::log("TransferEffectComponent::cleanupMessages");
  Component::cleanupMessages();
}

void TransferEffectComponent::onFruitExplode(CCMessage*) {
  GameEntity* piece = tile();
  // Without an entity table the row is null, and the request still goes out with an empty file
  // text, so the "effectFile" key is present either way.
  const DictionaryData* row = board::entities() ? board::entities()->getFruitData(piece->entityId) : nullptr;
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectFruitExplode), "type");
  data->setObject(CCPointValue::create(cellCentre(piece)), "position");
  // The row's own text goes with the message: the table outlives it and nobody changes its texts.
  engine::String* file =
      row ? engine::castTo<engine::String>(row->getDictionaryObject()->objectForKey("ExplodeEffect"))
          : nullptr;
  data->setObject(file ? file : engine::String::create(std::string()), "effectFile");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, nullptr, data);
}

void TransferEffectComponent::onWrapExplode(CCMessage*) {
  GameEntity* wrap = tile();
  GameUtils::sendPlayWrapExplodeMessage(wrap, static_cast<int>(wrap->entityId), wrap->column, wrap->row);
}

void TransferEffectComponent::onWrapDisappear(CCMessage*) {
  GameEntity* wrap = tile();
  // Stays in force for a wrap id without a rule, which then breaks silently. Id 105, by contrast,
  // ends with look 3 and sound 69, and id 103 with look 1 and no sound.
  int look = kPlainBreak;
  for (const BreakRule& rule : kBreakRules) {
    if (rule.wrapId != static_cast<int>(wrap->entityId)) continue;
    look = rule.look;
    if (rule.sound != 0 && board::modle<SoundModle>()) {
      board::modle<SoundModle>()->playMusic(rule.sound, rule.soundFlag);
    }
  }
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(look), "warpFruitdisapper");
  data->setObject(engine::Integer::create(kGlobalEffectWrapFruitDisappear), "type");
  data->setObject(CCPointValue::create(cellCentre(wrap)), "position");
  // The cell travels beside the pixel position, so a receiver need not work it back from the
  // centre.
  data->setObject(engine::Integer::create(wrap->column), "column");
  data->setObject(engine::Integer::create(wrap->row), "row");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  // Passes the wrap itself and the bus object, where `onFruitExplode` passes this component and
  // null.
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, wrap, bus->getBusObject(), data);
}

}  // namespace kz
