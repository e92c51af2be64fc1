#pragma once
// The board of the first tower battles: the player's board with a fixed starting board from the lesson's
// map, a fixed queue of falling fruits, and one lesson that pauses both boards, talks, points and waits for
// the player's drops. While the lesson shows its cover, a drag never drops a fruit. Leaving the screen
// counts the lesson as done when it is still the current one.
//
// Made by the battle screen in tower battles while the base lessons are unfinished; it owns its lesson.

#include <array>
#include <cstdint>

#include "Classes/Layers/Battle/GameWorldLayer.h"

namespace kz {

class GuideComponent;

class GuideGameWorldLayer : public GameWorldLayer {
 public:
  // More than 8 points, squared: a touch that moved this far is a drag.
  static constexpr float kDragDistanceSquared = 64;

  static GuideGameWorldLayer* create();
  ~GuideGameWorldLayer() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void setupComponents() override;
  void setupTiles() override;
  void doGameStart() override;

  void startGuide();
  // Holds the board still (no soil timer, no shaking groups; the tiles stay where they are), and lets it
  // run again with every group on the board searched afresh.
  void start();
  void pause();
  // The lesson of that number, registered and owned by this layer; null for a number other than 1 to 5.
  GuideComponent* createGuideComponent(int lesson);

  GuideComponent* getGuideComponent() const { return guide_.get(); }
  int getGuideId() const { return guideId_; }

  // A map's cell word: byte 0 the fruit, byte 1 the kind (1 fruit, 2 soil), byte 2 unused, byte 3 the
  // fruit inside the soil (0: empty soil).
  static uint32_t packCellValue(uint8_t fruit, uint8_t kind, uint8_t spare, uint8_t inner);
  static std::array<uint8_t, 4> unPackCellValue(uint32_t value);

 protected:
  engine::Ref<TileFactoryComponent> newTileFactory() override;

 private:
  engine::Ref<GuideComponent> guide_;
  int guideId_ = 0;
  engine::Point touchBegan_;
};

}  // namespace kz
