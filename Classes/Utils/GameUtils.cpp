/*
 * Turns values into texts, colours, payload dictionaries and bus messages for screens and board
 * code, keeping nothing between calls. The two effect senders fill an engine dictionary and post
 * it under the same message type to the bus's own bus object; the receiver tells the effects apart
 * by the "type" entry. Numbers go into those dictionaries boxed, since the entries are engine
 * objects. The button helper changes the control it is given, while the text and colour helpers
 * only compute a result from their arguments.
 */
#include "Classes/Utils/GameUtils.h"

#include <algorithm>
#include <ctime>

#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60;
constexpr int kYearBase = 1900;
constexpr const char* kEllipsis = "...";
// The bits that mark a UTF-8 continuation byte.
constexpr unsigned char kUtf8TailMask = 0xC0, kUtf8Tail = 0x80;
constexpr int kRedShift = 16, kGreenShift = 8;
constexpr int kByte = 0xFF;

engine::Integer* boxed(int value) { return engine::Integer::create(value); }

// Hands the look of `from` to `to`, leaving `from` with none.
void moveLook(engine::ControlButton* button, engine::Node* look, engine::Control::State from,
              engine::Control::State to) {
  button->setBackgroundSpriteForState(look, to);
  button->setBackgroundSpriteForState(nullptr, from);
}

}  // namespace

// The hours are not wrapped at a day, so 3725 seconds gives "01:02:05" and 360000 gives
// "100:00:00".
engine::String* GameUtils::formatTimeForCutdown(int seconds) {
  return engine::String::createWithFormat("%02d:%02d:%02d", seconds / kSecondsPerHour,
                                          seconds % kSecondsPerHour / kSecondsPerMinute,
                                          seconds % kSecondsPerHour % kSecondsPerMinute);
}

// Hours run on into the minutes: 3725 seconds gives "62:05".
engine::String* GameUtils::formatTimeForCutdownShort(int seconds) {
  return engine::String::createWithFormat("%02d:%02d", seconds / kSecondsPerMinute,
                                          seconds % kSecondsPerMinute);
}

engine::String* GameUtils::formatDate(int unixSeconds) {
  engine::log("time:%d", unixSeconds);
  const time_t time = unixSeconds;
  struct tm local {};
  // The fields of tm count years from 1900 and months from 0, hence the two additions below.
  localtime_r(&time, &local);
  return engine::String::createWithFormat("%04d/%02d/%02d %02d:%02d", local.tm_year + kYearBase,
                                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void GameUtils::sendPlayGlobalEffectMessage(GlobalEffectType effectType, engine::Dictionary* data,
                                            engine::Object* sender) {
  // Writes into the caller's own dictionary, which must not be null; a "type" already there is
  // replaced.
  data->setObject(boxed(effectType), "type");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, sender, bus->getBusObject(), data);
}

void GameUtils::sendPlayWrapExplodeMessage(engine::Object* sender, int wrapId, int column, int row) {
  // A missing model, a missing row or an empty effect name each end the call before anything is
  // built or posted.
  const EntityModle* entities = ModleFactory::shardModleFactory()->modle<EntityModle>();
  const DictionaryData* wrapRow = entities ? entities->getWrapData(wrapId) : nullptr;
  if (!wrapRow) return;
  const std::string effect = wrapRow->getStdString("ExplodeEffect");
  if (effect.empty()) return;
  auto* data = engine::Dictionary::create();
  data->setObject(boxed(kGlobalEffectTileExplode), "type");
  data->setObject(engine::String::create(effect), "effectFile");
  data->setObject(boxed(column), "column");
  data->setObject(boxed(row), "row");
  data->setObject(boxed(wrapRow->getInt("SoundId")), "SoundId");
  // The half moves the point from the cell's corner to its centre: column 2, row 3 gives (187.5,
  // 262.5). The payload carries both the cell and this point.
  const double x = (column + 0.5) * kCellSize, y = (row + 0.5) * kCellSize;
  data->setObject(CCPointValue::create(engine::Point(static_cast<float>(x), static_cast<float>(y))),
                  "position");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, sender, bus->getBusObject(), data);
}

engine::Dictionary* GameUtils::innerData(int innerId, int column, int row, int functionalId, int category) {
  auto* data = engine::Dictionary::create();
  data->setObject(boxed(innerId), "innerId");
  data->setObject(boxed(column), "column");
  data->setObject(boxed(row), "row");
  data->setObject(boxed(functionalId), "functionalId");
  data->setObject(boxed(category), "category");
  return data;
}

void GameUtils::swapControlButtonState(engine::ControlButton* button, engine::Control::State a,
                                       engine::Control::State b) {
  // Both looks are held here for the whole swap, so neither can be freed when the button or a
  // parent lets go of it. This also keeps the plain pointer handed to moveLook valid.
  const engine::Ref<engine::Node> lookA = button->getBackgroundSpriteForState(a);
  const engine::Ref<engine::Node> lookB = button->getBackgroundSpriteForState(b);
  if (lookA && lookB) {
    // Detached first, so that neither is cleaned up while the other takes its place.
    lookA->removeFromParentAndCleanup(false);
    lookB->removeFromParentAndCleanup(false);
    button->setBackgroundSpriteForState(lookB, a);
    button->setBackgroundSpriteForState(lookA, b);
  } else if (lookA) {
    moveLook(button, lookA, a, b);
  } else if (lookB) {
    moveLook(button, lookB, b, a);
  }
}

// The slash stays at the front, so "a/b.png" gives "/b.png"; a caller that joins the result to a
// folder must not add another.
std::string GameUtils::getFileNameFromUrl(const std::string& url) {
  const size_t slash = url.rfind('/');
  return slash == std::string::npos ? "temp" : url.substr(slash);
}

std::string GameUtils::getAndCheckUserAccount(const std::string& name, int length) {
  if (static_cast<int>(name.size()) <= length) return name;
  // Room is left for the three dots. The clamp to zero comes before the cast, as a negative count
  // would turn into a huge size_t. Take four characters of three bytes and a length of 10: kept
  // starts at 7, which is inside the third character, steps back to 6 where that character begins,
  // and the result is 9 bytes long.
  size_t kept =
      static_cast<size_t>(std::max(0, length - static_cast<int>(std::char_traits<char>::length(kEllipsis))));
  // Within the byte budget, but never through a character: a name cut inside one would show a broken glyph.
  while (kept > 0 && (static_cast<unsigned char>(name[kept]) & kUtf8TailMask) == kUtf8Tail) --kept;
  return name.substr(0, kept) + kEllipsis;
}

// The shift binds tighter than the mask, so each channel is moved down first and then cut to one
// byte: 0xFF8000 gives (255, 128, 0). Bits above the lowest 24 are dropped.
engine::Color3B GameUtils::getColorFromInt(int value) {
  return engine::Color3B{static_cast<uint8_t>(value >> kRedShift & kByte),
                         static_cast<uint8_t>(value >> kGreenShift & kByte),
                         static_cast<uint8_t>(value & kByte)};
}

}  // namespace kz
