#pragma once
// The "ready" stamp of a player on the match-making screen: the ready node shown, emptied and given the
// stamp picture, tilted. All static.

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class ReadyStamp {
 public:
  ReadyStamp() = delete;

  static constexpr const char* kPicture = "Picture/PNG/UI/pkz_ready_1.png";
  static constexpr float kRotation = -30;

  static void stamp(engine::Node* readyNode);
};

}  // namespace kz
