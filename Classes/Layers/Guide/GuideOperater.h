#pragma once
// Executes the operations of one tutorial step: a tip box with a text, a cover with a hole over the control
// to press, the pointing hand and the player's pet, each replacing the one shown before, and their removal.
// Everything goes into the running scene's front layer (hole z 0, pet 5, hand 6, tip 10), except a hand
// that follows a screen node, which goes into that node's parent. The screens hand it the nodes its steps
// point at, by integer key. An unlock splash that goes by itself plays on the content layer, under the
// front layer: while one plays the step stands aside, hidden, as it does under a popup.
//
// Owned by its guider; it retains what it shows, the step table and the nodes of its value map. While it
// shows anything the scheduler holds it too, for the splash watch; its guider hides everything when it
// goes, which ends the watch.

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Node.h"

namespace kz {

class CoverHole;
class TipBox;

class GuideOperater : public engine::Object {
 public:
  static constexpr int kHoleZ = 0;
  static constexpr int kPetZ = 5;
  static constexpr int kHandZ = 6;
  static constexpr int kTipZ = 10;
  static constexpr const char* kHandLayout = "xinshou.ccbi";
  static constexpr const char* kTipBackground = "Picture/PNG/UI/9Slice/xinshou1.png";
  // The rounded corners of the tip's background stay as drawn.
  static constexpr engine::Rect kTipInsets{24, 24, 48, 48};
  static constexpr const char* kTipFont = "Helvetica-Light";
  static constexpr float kTipFontSize = 26;
  // The label is narrower than its box by this, and sits this far in.
  static constexpr float kTipLabelInset = 40;
  static constexpr float kTipLabelX = 10;
  static constexpr float kCellSize = 75;
  static constexpr float kColumnHoleHeight = 600;
  static constexpr float kPetScale = 0.7f;
  static constexpr int kPetTalk = 8;

  GuideOperater();
  ~GuideOperater() override;

  bool init();
  // One operator of no guider for the whole process; each guider owns its own.
  static GuideOperater* getInstance();
  // The operator takes no bus messages; these only mark where it would.
  void registerMessages();
  void cleanupMessages() {}
  void setStepTable(engine::Dictionary* table) { steps_ = table; }

  void execStep(int step);

  void registerValueMap(int key, engine::Node* node);
  void unregisterValueMap(int key);
  void cleanValueMap();
  engine::Node* getValue(int key) const;

  void showTip(engine::Dictionary* operation);
  void showHole(engine::Dictionary* operation);
  void showOpt(engine::Dictionary* operation);
  void showPet(engine::Dictionary* operation);
  void hideTip();
  void hideHole();
  void hideOperate();
  void hidePet();
  // Every frame while anything shows: hidden while an unlock splash that goes by itself plays.
  void update(float dt) override;
  bool isStandingAside() const { return standingAside_; }

  virtual void showRowHole(engine::Dictionary* operation);
  virtual void showRectHole(engine::Dictionary* operation);
  virtual void showRelativeUIHole(engine::Dictionary* operation);
  virtual void showOptInCenterOfHole(engine::Dictionary* operation);
  virtual void showOptInGameWorld(engine::Dictionary* operation);
  virtual void showRelativeUIOpt(engine::Dictionary* operation);
  virtual void showScenePositionOpt(engine::Dictionary* operation);
  virtual void showOptFlowUI(engine::Dictionary* operation);
  virtual void showNormalpet(engine::Dictionary* operation);
  virtual void showPetInGameWorld(engine::Dictionary* operation);

  void setBoardNode(engine::Node* node) { board_ = node; }
  CoverHole* getHole() const { return hole_.get(); }
  engine::Node* getHand() const { return hand_.get(); }
  TipBox* getTip() const { return tip_.get(); }
  engine::Node* getPet() const { return pet_.get(); }
  const engine::Rect& getHoleRect() const { return holeRect_; }

 private:
  // A cover over the window with the one hole, on the front layer.
  void cutHole(const engine::Rect& rect);
  // The hand read and put at the point in the parent (the front layer when null).
  void placeHand(const engine::Point& point, engine::Node* parent);
  // Starts the splash watch once something shows, and hides what shows when a splash already plays.
  void watchSplashes();
  void standAside(bool aside);

  engine::Ref<CoverHole> hole_;
  engine::Rect holeRect_;
  engine::Ref<engine::Node> hand_;
  engine::Ref<TipBox> tip_;
  engine::Ref<engine::Node> pet_;
  engine::Node* petBoardParent_ = nullptr;  // not owned: the board the pet was taken from
  engine::Point petBoardPosition_;
  engine::Ref<engine::Dictionary> steps_;
  engine::Ref<engine::Dictionary> values_;
  engine::Node* board_ = nullptr;  // not owned
  bool standingAside_ = false;
};

}  // namespace kz
