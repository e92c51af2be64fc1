#pragma once
// What every board lesson does on the tutorial board: tips in a speech box, a cover whose hole lets only
// one board column (or one rectangle) be touched, the player's pet lifted above the cover, the pointing
// hand on a board cell, and the lesson counted as done. Each lesson replaces `doStep` with its script.
//
// Owned by the tutorial board layer (its owner, not retained); it holds the cover, the tip box and the hand
// while they show, and puts them on the running scene's front layer, which owns them there.

#include <string>

#include "Classes/Components/Component.h"
#include "Engine/Core/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class CoverHole;
class DictionaryData;
class GuideGameWorldLayer;
class TipBox;

class GuideComponent : public Component {
 public:
  static constexpr const char* kTipFont = "Helvetica-Light";
  static constexpr float kTipFontSize = 26;
  static constexpr const char* kTipBackground = "Picture/PNG/UI/9Slice/xinshou_5.png";
  static constexpr const char* kHandLayout = "xinshou.ccbi";
  static constexpr const char* kHandTimeline = "Default Timeline";
  static constexpr int kCoverZ = 0;
  static constexpr int kPetZ = 5;
  static constexpr int kHandZ = 6;
  static constexpr int kTipZ = 10;
  static constexpr int kPetBackZ = -1;
  // The soil countdown at which the lessons speak of the soil, and how often they look at it.
  static constexpr float kSoilWarning = 3.0f;
  static constexpr float kWatchInterval = 0.5f;
  static constexpr float kSoilCheckInterval = 1.0f;

  GuideComponent();
  ~GuideComponent() override;

  bool registerMessages() override;
  // Every wait and timer of the lesson still pending.
  void cleanupMessages() override;

  virtual void doStep() {}
  virtual void finishStep();
  virtual void showTip(int index);
  virtual void showTip(int index, float seconds);
  virtual void showTip(const std::string& text, float seconds);
  virtual void hideTip();
  virtual void showCover(int column);
  virtual void showCover(const engine::Rect& hole);
  virtual void hideCover();
  virtual void showPet();
  virtual void hidePet();
  virtual void showOperate(int column, int row);
  virtual void hideOperate();

  void setGuideLayer(GuideGameWorldLayer* layer) { layer_ = layer; }
  GuideGameWorldLayer* getGuideLayer() const { return layer_; }
  void setGuideId(int lesson) { guideId_ = lesson; }
  int getGuideId() const { return guideId_; }
  int getTipIndex() const { return tipIndex_; }
  bool isCoverShown() const { return cover_ != nullptr; }
  CoverHole* getCover() const { return cover_.get(); }
  TipBox* getTipBox() const { return tip_.get(); }
  engine::Node* getHand() const { return hand_.get(); }

 protected:
  // This lesson's row, or null.
  DictionaryData* guideRow() const;
  // The row of the lesson the player is at now (client-data slot 0), or null; a lesson's later steps ask
  // for it, since the slot may have moved on while the lesson ran.
  DictionaryData* currentGuideRow() const;
  // Tip n's hole over its column when its "HoleType" asks for one; true when a cover was shown.
  bool showTipHole(int index);
  // The step every lesson begins with: both boards held still, then tip 0 (with its hole, counting one
  // pass when asked), the pet and the hand at the cell. False, with nothing shown, without the lesson's row.
  bool beginLesson(int column, int row, bool countingCover);
  // The tip at the tip index, for its "Duration", and the index moves on.
  void nextTip(float seconds = 0);
  // Hides the cover, the tip, the pet and the hand, and lets both boards run.
  void closeAll();
  // Holds (false) or releases (true) both boards.
  void runBoards(bool running);
  // Waits for a bus message about the fruit that waits to be dropped now.
  void waitForCurrentTile(unsigned type, MessageSelector handler);
  void stopWaiting(unsigned type, MessageSelector handler);
  void waitForComputerAttack(MessageSelector handler);
  // The soil watch: the countdown (logged) is down to the warning; or a row has risen since, and the
  // countdown has started again above it.
  bool soilRiseNear() const;
  bool soilRisen() const;

  int tipIndex_ = 0;

 private:
  int guideId_ = 0;
  GuideGameWorldLayer* layer_ = nullptr;
  engine::Ref<CoverHole> cover_;
  engine::Ref<TipBox> tip_;
  engine::Node* petParent_ = nullptr;
  engine::Point petPosition_;
  engine::Ref<engine::Node> hand_;
};

}  // namespace kz
