#pragma once
// A wait shown while the connection is being made: it takes every touch below it and counts the seconds
// since it came on screen. Owned by whatever it was added to; it removes itself when asked.

#include "Classes/Layers/Common/ScreenLayer.h"

namespace kz {

class NetconnetLayer : public ScreenLayer {
 public:
  static constexpr float kCountInterval = 1.0f;

  void onEnter() override;
  void onExit() override;
  void count(float elapsed);
  void removeself();
  float getSeconds() const { return seconds_; }

 private:
  float seconds_ = 0;
};

}  // namespace kz
