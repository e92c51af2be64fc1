#include "Classes/Layers/Battle/GameEndDialogLayerLadderWin.h"

#include <utility>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/LocalizeSystem.h"

namespace kz {

namespace {
// The banner text by the ladder stage reached; other stages keep the layout's text.
constexpr std::pair<int, const char*> kStageTexts[] = {{1, "UILaderReportWin1"}, {2, "UILaderReportWin2"}};
}  // namespace

void GameEndDialogLayerLadderWin::setWin(bool won) {
  GameEndDialogLayer::setWin(won);
  const int stage = ModleFactory::shardModleFactory()->modle<UserModle>()->raceLevel;
  for (const auto& [at, key] : kStageTexts) {
    if (at == stage)
      setLabel(getChildByTag(kBannerHolder), kBannerLabel,
               LocalizeSystem::sharedLocalizeSystem()->getString(key));
  }
}

}  // namespace kz
