#pragma once
// What the request objects of the game server share when they handle a reply: the models they write, the
// bus posts that announce the reply, the payload dictionaries of boxed values, and the conversions of the
// server's numbers into the models' ints. Header-only helpers without state, main thread only.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/IClient.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace Oro::DiraduvER::Protocol {}

namespace kz::request {

// The protocol's messages and the received message, as every request source names them.
namespace proto = Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::IProtoMessage;

// The model of a class. The registry makes every model at start-up, before any connection exists.
template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}

// One reply handler of a request, by message id; a request lists them in the order of registration.
struct Registration {
  int id;
  NetworkSelector handler;
};

// Registers every handler of the table for the target on the client, in order.
inline void registerAll(IClient* client, engine::Object* target, std::span<const Registration> table) {
  for (const auto& [id, handler] : table) client->registerMessage(id, target, handler);
}

// Posts a bus message to every receiver of the type.
inline void post(unsigned type, engine::Object* sender = nullptr, engine::Object* data = nullptr) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, sender, nullptr, data);
}

inline engine::Integer* boxed(int value) { return engine::Integer::create(value); }
inline engine::Bool* boxedBool(bool value) { return engine::Bool::create(value); }

// A new autoreleased dictionary of the entries; a null value leaves its key out.
inline engine::Dictionary* payload(
    std::initializer_list<std::pair<std::string_view, engine::Object*>> entries) {
  auto* dictionary = engine::Dictionary::create();
  for (const auto& [key, value] : entries) dictionary->setObject(value, key);
  return dictionary;
}

// A server's real number as the models' int, truncated toward zero. Out of the int's range (or not a number)
// the conversion would be undefined, so it saturates (and gives 0 for not a number).
inline int truncated(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(value);
}

// The low 32 bits of a 64-bit id or amount.
inline int low32(uint64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }
inline int low32(int64_t value) { return low32(static_cast<uint64_t>(value)); }

// The server counts ranks from 0, the client from 1; the sum wraps, so an all-ones rank becomes 0 (unranked).
inline int rankFromServer(uint32_t rank) { return static_cast<int>(rank + 1u); }

// A run of wins, where any negative count means the last game was lost.
inline int winStreak(int count) { return count < 0 ? -1 : count; }

}  // namespace kz::request
