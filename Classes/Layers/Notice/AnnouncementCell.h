#pragma once
// One announcement card ("AnnounceCell.ccbi"): a coloured title, a coloured text that may run over several
// lines (the card grows or shrinks with it), and, when the notice leads somewhere, a button that jumps to
// that screen: 1 the main menu, 2 the tower, 3 the shop, 4 the rankings, 5 the tasks, 6 the settings.
// The card takes its measures from its layout as designed. Owned by the announcement popup's scroll view;
// its fields are plain pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
}  // namespace engine

namespace kz {

class AnnouncementCell : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "AnnouncementCell";
  static constexpr int kTitleLabel = 1;
  static constexpr int kTextLabel = 2;
  static constexpr int kJumpButton = 3;
  static constexpr int kBackground = 4;
  static constexpr int kJumpButtonPriority = -2000;

  void loadUI() override;
  // The measures of the card as designed.
  void calcCellItem();
  void setData(const std::string& title, const engine::Color3B& titleColor, const std::string& text,
               const engine::Color3B& textColor, int jump);
  // Fits the card to its text.
  void calcCellSize();
  void buttonGotoCallBack(engine::Object* sender);

  int getJump() const { return jump_; }
  engine::LabelTTF* getTitleLabel() const { return title_; }
  engine::LabelTTF* getTextLabel() const { return text_; }
  engine::Node* getJumpButton() const { return button_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::LabelTTF* title_ = nullptr;
  engine::LabelTTF* text_ = nullptr;
  engine::Node* button_ = nullptr;
  engine::Scale9Sprite* background_ = nullptr;
  float cardHeight_ = 0;
  float textBoxHeight_ = 0;
  float titleGap_ = 0;
  float buttonSpan_ = 0;
  int jump_ = 0;
};

class AnnouncementCellLoader : public engine::LoaderOf<AnnouncementCell, engine::LayerLoader> {};

}  // namespace kz
