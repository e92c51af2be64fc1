#pragma once
// One entry of a ranking ("RankCellNew.ccbi"): rank, medal for the first three, avatar, name coloured by
// rank, level badge, and the value with its title. Owned by the ranking table; its fields are plain
// pointers into its own tree.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace kz {

class LevelWidget;

class RankViewCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "RankViewCell";
  static constexpr int kFirstMark = 104;
  static constexpr int kMarks = 3;
  static constexpr int kRankLabel = 107;
  static constexpr int kAvatar = 108;
  static constexpr int kNameLabel = 109;
  static constexpr int kValueLabel = 111;
  static constexpr int kValueTitle = 115;
  static constexpr int kLevelBadge = 201;
  static constexpr float kAvatarScale = 0.5f;

  void UIload();
  void loadUI() override { UIload(); }
  // Fills the row from the shown entry at the index, written as the kind's values are.
  void change(int index, int kind);
  // Fills the row with the player's own place in the kind.
  void changeBySelf(int kind);

  engine::LabelTTF* getRankLabel() const { return rank_; }
  engine::LabelTTF* getNameLabel() const { return name_; }
  engine::LabelTTF* getValueLabel() const { return value_; }
  engine::LabelTTF* getValueTitle() const { return title_; }
  engine::Node* getMark(int index) const { return marks_[index]; }
  LevelWidget* getLevelBadge() const { return badge_; }

 private:
  void showMarks(int rank);
  engine::Node* marks_[kMarks] = {};
  engine::LabelTTF* rank_ = nullptr;
  engine::Sprite* avatar_ = nullptr;
  engine::LabelTTF* name_ = nullptr;
  engine::LabelTTF* value_ = nullptr;
  engine::LabelTTF* title_ = nullptr;
  LevelWidget* badge_ = nullptr;
};

class RankViewCellLoader : public engine::LoaderOf<RankViewCell, engine::TableViewCellLoader> {};

}  // namespace kz
