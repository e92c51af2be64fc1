#pragma once
// What the player's own card and the opponent's card on the match-making screen fill alike: texts, and the
// rank and score, which show dashes while unranked. All static.

#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class PlayerCard {
 public:
  PlayerCard() = delete;

  // Unranked: rank and score shown as dashes (full-width).
  static constexpr const char* kNoRank = "－－";
  static constexpr const char* kNoScore = "－－－－";

  static void setText(engine::Node* label, const std::string& text);
  // Rank 0 (unranked) shows the dashes.
  static void showRank(engine::Node* rankLabel, engine::Node* scoreLabel, int rank, int score);
};

}  // namespace kz
