#pragma once
// The ranking screen: three top lists (1 fight strength, 2 score, 3 wins) chosen by tabs, the player's own
// rank and value in the chosen list, and the list itself, loaded page by page (20 entries a page, at most
// five pages). Each page is asked for through a bus message the screen posts to itself one second later
// (bus 141), and shown when it arrives (bus 140); between the two the page rows do nothing. Owned by the
// ranking scene's content layer; its fields are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace kz {

class RankListLayer;

class RankLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "RankLayer";
  static constexpr const char* kChosenTab = "Picture/PNG/UI/x_yeqian1.png";
  static constexpr const char* kOtherTab = "Picture/PNG/UI/x_yeqian2.png";
  static constexpr float kPageDelay = 1.0f;
  static constexpr float kAvatarScale = 0.4f;
  static constexpr int kFrame = 100;
  static constexpr int kOwnPanel = 101;
  static constexpr int kList = 102;
  static constexpr int kTabFrame = 103;
  static constexpr int kHidden = 104;
  // The word that an empty list shows in place of rows.
  static constexpr int kEmptyWord = 105;
  static constexpr int kFirstTab = 201;
  static constexpr int kFirstTabLabel = 301;
  static constexpr int kTabs = 3;
  static constexpr int kOwnAvatar = 1;
  static constexpr int kOwnRank = 2;
  static constexpr int kOwnValueTitle = 3;
  static constexpr int kOwnValue = 4;

  // The ranking screen of the running scene, or null: page rows reach their screen this way.
  static RankLayer* running();

  bool registerMessages() override;
  void loadUI() override;
  void onEnter() override;
  void onExit() override;

  void TagChange();
  void SelfShowChange();
  // Asks for the page one second from now.
  void GetMessage(int page);
  void GetMessageBybutton(bool next);
  // Bus 141: the delayed ask comes back and goes to the server.
  void onGetSelfMessage(CCMessage* message);
  // Bus 140: a page has arrived.
  void onchangeMessage(CCMessage* message);
  void GetMessageFirst();

  void buttonStrengthSortCallBack(engine::Object* sender);
  void buttonScoreCallBack(engine::Object* sender);
  void buttonWingameCallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);
  void buttonHelpCallBack(engine::Object* /*sender*/) {}

  bool isPageRequestAllowed() const { return pageAllowed_; }
  RankListLayer* getListLayer() const { return list_; }
  engine::Node* getOwnPanel() const { return ownPanel_; }
  engine::Node* getEmptyWord() const { return emptyWord_; }
  engine::Node* getTabLabel(int index) const { return tabLabels_[index]; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void chooseKind(int kind);

  bool pageAllowed_ = true;
  RankListLayer* list_ = nullptr;
  engine::Node* hidden_ = nullptr;
  engine::Node* emptyWord_ = nullptr;
  engine::Node* tabFrame_ = nullptr;
  engine::Node* tabs_[kTabs] = {};
  engine::Node* tabLabels_[kTabs] = {};
  engine::Node* ownPanel_ = nullptr;
};

class RankLayerLoader : public engine::LoaderOf<RankLayer, engine::LayerLoader> {};

// The share button of a ranking row: the button sound and a line; no layout binds it.
void buttonShareCallBack(engine::Object* sender);

}  // namespace kz
