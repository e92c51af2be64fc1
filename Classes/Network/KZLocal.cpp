/*
 * Keeps reply handlers in a table and only logs what is sent, so a handler runs only when
 * dispatchMessage is called directly.
 */
#include "Classes/Network/KZLocal.h"

#include "Engine/Core/Log.h"

namespace kz {

KZLocal* KZLocal::sharedKZLocal() {
  static KZLocal* shared = new KZLocal();
  return shared;
}

// The parameter owns the message, so it is destroyed on return; a null one is skipped before its
// id is read.
void KZLocal::sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) {
  if (message) engine::log("KZLocal::sendMessage:%d", message->getId());
}

void KZLocal::registerMessage(int id, engine::Object* target, NetworkSelector handler) {
  handlers_.add(id, target, handler);
}

void KZLocal::unregisterMessage(int id, engine::Object* target, NetworkSelector handler) {
  handlers_.remove(id, target, handler);
}

void KZLocal::unregisterMessage(int id, engine::Object* target) { handlers_.remove(id, target); }

void KZLocal::unregisterMessageAllForTarget(engine::Object* target) { handlers_.removeAllForTarget(target); }

void KZLocal::dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) { handlers_.dispatch(message); }

}  // namespace kz
