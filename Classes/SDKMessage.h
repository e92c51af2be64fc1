#pragma once
// The analytics events ("initGame", "startgame", "buycrystal" and the others), each a name and a dictionary
// of texts, reported through the Java bridge. A singleton without state, made on first use and never freed.

#include <string>

#include "Engine/Core/Object.h"

namespace engine {
class Dictionary;
}

namespace kz {

class SDKMessage : public engine::Object {
 public:
  static SDKMessage* getInstance();
  // The dictionary's values must be texts; a value of another kind is sent as the empty text.
  void StatisticsMessage(const std::string& name, const engine::Dictionary* data);

 private:
  SDKMessage() = default;
};

}  // namespace kz
