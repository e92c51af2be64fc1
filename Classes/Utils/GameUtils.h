#pragma once
// Small helpers that screens and board code share: texts for count-downs and dates, the two bus posts that
// ask for board-wide effects, the records of wrapped tiles, a button-look swap, file names from web
// addresses, name shortening and colours from integers. All static and stateless; main thread.
//
// Engine strings are returned autoreleased (valid to the end of the frame). The board-entity helpers take
// any board entity class with the entity's fields as getters (getEntityId, getColumn, getRow,
// getFunctionalId, getCategory) and, for wraps, getComponent by name.

#include <string>

#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Values.h"
#include "Engine/Ui/Control.h"

namespace engine {
class ControlButton;
}

namespace kz {

class GameUtils {
 public:
  GameUtils() = delete;

  // The board's cell size: a cell's centre is at ((column + 0.5) x 75, (row + 0.5) x 75).
  static constexpr double kCellSize = 75;
  static constexpr const char* kWrapComponentName = "WrapComponent";

  // "hh:mm:ss"; and "mm:ss" with the minutes not capped at 59.
  static engine::String* formatTimeForCutdown(int seconds);
  static engine::String* formatTimeForCutdownShort(int seconds);
  // "yyyy/mm/dd hh:mm" in the device's local time.
  static engine::String* formatDate(int unixSeconds);

  // Bus type 33 to the bus object, with "type" put into the payload.
  static void sendPlayGlobalEffectMessage(GlobalEffectType effectType, engine::Dictionary* data,
                                          engine::Object* sender);
  // Bus type 33 for the burst of a wrap whose row names an explosion layout; nothing otherwise.
  template <typename Entity>
  static void sendPlayWrapExplodeMessage(Entity* wrap) {
    sendPlayWrapExplodeMessage(wrap, wrap->getEntityId(), wrap->getColumn(), wrap->getRow());
  }
  static void sendPlayWrapExplodeMessage(engine::Object* sender, int wrapId, int column, int row);

  // {"innerId", "column", "row", "functionalId", "category"}: the inner tile's id, functional and category
  // at the wrap's cell.
  template <typename Entity>
  static engine::Dictionary* getInnerData(Entity* wrap, Entity* inner) {
    return innerData(inner->getEntityId(), wrap->getColumn(), wrap->getRow(), inner->getFunctionalId(),
                     inner->getCategory());
  }
  static engine::Dictionary* innerData(int innerId, int column, int row, int functionalId, int category);
  // The inner data of each wrap, up to the first null; WrapComponent gives the tile it holds (getInnerTile).
  template <typename Entity, typename WrapComponent>
  static engine::Array* getInnersDataFromWrapTiles(engine::Array* wraps) {
    engine::Array* data = engine::Array::create();
    for (size_t i = 0; wraps && i < wraps->count(); ++i) {
      auto* wrap = dynamic_cast<Entity*>(wraps->objectAtIndex(i));
      if (!wrap) break;
      auto* component = static_cast<WrapComponent*>(wrap->getComponent(kWrapComponentName));
      data->addObject(getInnerData(wrap, static_cast<Entity*>(component->getInnerTile())));
    }
    return data;
  }
  // A point box (column, row) for each entity, up to the first null.
  template <typename Entity>
  static void getPositions(engine::Array* entities, engine::Array* out) {
    for (size_t i = 0; entities && i < entities->count(); ++i) {
      auto* entity = dynamic_cast<Entity*>(entities->objectAtIndex(i));
      if (!entity) break;
      out->addObject(CCPointValue::create(
          engine::Point(static_cast<float>(entity->getColumn()), static_cast<float>(entity->getRow()))));
    }
  }

  // Swaps the background looks of two states; a look that only one state has moves to the other.
  static void swapControlButtonState(engine::ControlButton* button, engine::Control::State a,
                                     engine::Control::State b);
  // From the last "/" to the end, the slash kept; "temp" without one.
  static std::string getFileNameFromUrl(const std::string& url);
  // The name when it has at most `length` bytes; else its first length - 3 bytes and "...", fewer when the
  // cut would fall inside a character.
  static std::string getAndCheckUserAccount(const std::string& name, int length);
  // 0xRRGGBB.
  static engine::Color3B getColorFromInt(int value);
};

}  // namespace kz
