/*
 * Hands each analytics event straight to the Android bridge, keeping no copy or queue of its own.
 */
#include "Classes/SDKMessage.h"

#include "Classes/InterfaceAndroid.h"

namespace kz {

SDKMessage* SDKMessage::getInstance() {
  static SDKMessage* messages = new SDKMessage();
  return messages;
}

void SDKMessage::StatisticsMessage(const std::string& name, const engine::Dictionary* data) {
  InterfaceAndroid::getInstance()->flurryEvent(name, data);
}

}  // namespace kz
