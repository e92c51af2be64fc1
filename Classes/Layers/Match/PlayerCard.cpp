/*
 * Writes texts through the label protocol, so any label kind works and a null or non-label node is
 * skipped.
 */
#include "Classes/Layers/Match/PlayerCard.h"

#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Node.h"

namespace kz {

void PlayerCard::setText(engine::Node* label, const std::string& text) {
  if (auto* protocol = dynamic_cast<engine::LabelProtocol*>(label)) protocol->setString(text);
}

void PlayerCard::showRank(engine::Node* rankLabel, engine::Node* scoreLabel, int rank, int score) {
  // Rank 0 hides even a score of 250.
  const bool ranked = rank != 0;
  setText(rankLabel, ranked ? std::to_string(rank) : kNoRank);
  setText(scoreLabel, ranked ? std::to_string(score) : kNoScore);
}

}  // namespace kz
