#pragma once
// The battle screen's test fixture: the built resources, the shipped tuning and tables in the test's package,
// a player of level 1 whose fruits have their eyes, the random streams seeded as at start-up, and the offline
// battle scene opened as the main menu opens it. Header-only, for the battle tests.

#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/DataFactory.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/Config.h"
#include "Engine/Files/FileUtils.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz::test {

class ShippedBattleTest : public ModleTest {
 protected:
  // The built pictures, layouts, sounds and tables, over the empty tables of the fixture.
  static void copyShippedResources() {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
    for (const char* folder : {"Picture", "Document", "AudioRes", "ccb", "Particles"}) {
      std::filesystem::copy(
          built / folder, root / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
  }
  // The shipped tuning and the models made from the shipped tables, for a player of level 1.
  void makeShippedModles() {
    Config* config = Config::sharedConfig();
    config->loadFromFile(DataFactory::findConfigFile());
    KZConfig::init(config);
    makeModles();
    modle<UserModle>().level = 1;
    KZConfig::initFruitsEye(config);
    RandomSystem::setupLocalRandomSystemSeed();
  }
  // The battle scene of the game mode made and shown; its screen, or null (with a failure).
  BattleMain* openBattle(int gameMode = kGameModeLocal) {
    modle<BattleModle>().gameMode = gameMode;
    BaseScene* made = SceneTable::shared().makeScene("BattleScene");
    EXPECT_NE(made, nullptr);
    if (!made) return nullptr;
    director().replaceScene(made);
    step();
    auto* battle = dynamic_cast<BattleScene*>(scene());
    EXPECT_NE(battle, nullptr);
    BattleMain* screen = battle ? battle->getBattleMain() : nullptr;
    EXPECT_NE(screen, nullptr);
    // The computer's board would play and attack on its own; the screen's tests look at what they draw.
    if (AIGameWorldLayer* computer = screen ? screen->getAIGameWorldLayer() : nullptr) computer->pause();
    return screen;
  }
  // The shipped resources and models, and the battle of the game mode opened on them.
  BattleMain* openShippedBattle(int gameMode = kGameModeLocal) {
    copyShippedResources();
    makeShippedModles();
    return openBattle(gameMode);
  }
  // Every piece taken off the board without an effect: nothing clears, attacks or plays an effect unless a
  // test puts it there.
  static void emptyBoard(GameWorldContentComponent* grid) {
    for (int row = 0; row < GameWorldContentComponent::kRows; ++row) {
      for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
        if (grid->tileAt(column, row)) grid->removeTileAt(column, row, true);
      }
    }
  }
};

}  // namespace kz::test
