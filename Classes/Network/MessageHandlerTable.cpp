/*
 * Keeps a list of handler entries for each message id and calls them newest first. Taking an entry
 * off erases it from its list and also marks it, because a running dispatch walks a copy that
 * still holds it. That is what lets a handler unregister itself or others in the middle of a
 * delivery.
 */
#include "Classes/Network/MessageHandlerTable.h"

#include <algorithm>

namespace kz {

void MessageHandlerTable::add(int id, engine::Object* target, NetworkSelector handler) {
  auto entry = engine::Ref<NetworkMessageHandler>::adopt(new NetworkMessageHandler());
  entry->initWithTarget(target, handler);
  handlers_[id].push_back(entry);
}

template <typename Matches>
void MessageHandlerTable::removeFrom(List& list, Matches matches) {
  std::erase_if(list, [&](const engine::Ref<NetworkMessageHandler>& entry) {
    if (!matches(*entry)) return false;
    // The copy in dispatch shares this same entry object, so the mark reaches a walk that erasing
    // from the list alone would not.
    entry->markRemoved();
    return true;
  });
}

void MessageHandlerTable::remove(int id, engine::Object* target, NetworkSelector handler) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return;
  removeFrom(found->second, [&](const NetworkMessageHandler& entry) {
    return entry.getTarget() == target && entry.getHandler() == handler;
  });
}

void MessageHandlerTable::remove(int id, engine::Object* target) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return;
  removeFrom(found->second, [&](const NetworkMessageHandler& entry) { return entry.getTarget() == target; });
}

void MessageHandlerTable::removeAllForTarget(engine::Object* target) {
  // Emptied lists stay in the map, so nothing is erased from it during this loop.
  for (auto& [id, list] : handlers_) {
    removeFrom(list, [&](const NetworkMessageHandler& entry) { return entry.getTarget() == target; });
  }
}

void MessageHandlerTable::dispatch(Oro::Game::Protocol::IProtoMessage* message) const {
  const auto found = handlers_.find(message->getId());
  if (found == handlers_.end()) return;
  // A copy: handlers may add or remove entries while the walk goes on; removed ones are skipped, added ones
  // wait for the next message.
  const List walk = found->second;
  // With A, B and C registered in that order, C runs first; if it removes A, only B still runs.
  // The copy's references keep an entry alive even when its own handler removes it.
  for (auto entry = walk.rbegin(); entry != walk.rend(); ++entry) {
    if (!(*entry)->isRemoved()) (*entry)->execute(message);
  }
}

}  // namespace kz
