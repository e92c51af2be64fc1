#pragma once
// The announcement popup ("Announce.ccbi"): the server's notices of type 1 as a scrolling column of cards,
// built once when the layout has been read, the most important at the bottom and the view opening at the
// top. Modal; its scroll view, close control and jump buttons sit above its own touch catcher. Shown by
// the main menu over the running scene's front layer; its fields are plain pointers into its own tree.

#include <vector>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Modles/NoticeProperty.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace kz {

class AnnouncementLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "AnnouncementLayer";
  static constexpr const char* kCellLayout = "AnnounceCell.ccbi";
  static constexpr int kScrollView = 101;
  static constexpr int kCloseControl = 11;
  static constexpr int kNoticeType = 1;

  void loadUI() override;
  void onEnter() override;
  void createContent(const std::vector<NoticeProperty>& notices);
  void buttonCloseCallBack(engine::Object* sender);

  engine::ScrollView* getScrollView() const { return scroll_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Node* close_ = nullptr;
  engine::ScrollView* scroll_ = nullptr;
};

class AnnouncementLayerLoader : public engine::LoaderOf<AnnouncementLayer, engine::LayerLoader> {};

}  // namespace kz
