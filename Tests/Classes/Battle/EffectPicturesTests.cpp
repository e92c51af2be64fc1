// Every special tile's effect and every skill's board-wide effect, played on the offline battle screen with
// the game's own layouts, pictures and tables over a board of fruit: each one changes what the board shows
// while it plays, and a picture of it mid-play is saved for a person to look at (under the system's
// temporary folder, "pomupiku-effect-pictures"). One effect per test, so lasting effects do not overlap.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Entities/FruitTile.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/AnimationManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Four rows of fruit with no two equal neighbours, so that nothing on the board moves by itself.
constexpr const char* kBoard =
    "3 4 1 2 3 4 1\n"
    "1 2 3 4 1 2 3\n"
    "3 4 1 2 3 4 1\n"
    "1 2 3 4 1 2 3";

struct Shown {
  const char* name;
  // The bus type (36 special effect, 33 board-wide effect) and its payload's entries.
  unsigned message;
  int typeOrEffect;
  int skill;
  int column, row;
  float seconds;  // into the effect when it is photographed
  bool self = false;
  const char* file = nullptr;
  int kind = 0;
  // A board of its own instead of the plain one.
  const char* board = nullptr;
};

// The special tiles' and wraps' standing looks: explosion, fire, cross, three-wide cross, chain and vine.
constexpr const char* kSpecialBoard =
    "3 4 1 2 3 4 1\n"
    "1+1 2 3+2 4 1+4 2 3+5\n"
    "3 W103(4) 1 W105(2) 3 4 1\n"
    "1 2 3 4 1 2 3";

const Shown kShown[] = {
    {"explode", kMsgPlaySpecialEffect, 1, 0, 3, 3, 0.2f},
    {"fire", kMsgPlaySpecialEffect, 2, 0, 3, 5, 0.9f},
    {"fire_boom", kMsgPlaySpecialEffect, 2, 0, 3, 5, 3.2f},
    {"cross", kMsgPlaySpecialEffect, 4, 0, 3, 3, 0.12f},
    {"fruit_dish", kMsgPlaySpecialEffect, 3, 0, 3, 3, 0.9f},
    {"cross3", kMsgPlaySpecialEffect, 5, 0, 3, 3, 0.12f},
    {"fire_step", kMsgPlaySpecialEffect, 24, 0, 2, 2, 0.15f},
    {"land_bomb", kMsgPlayGlobalEffect, 10, 0, 1, 1, 0.15f},
    {"fruit_burst", kMsgPlayGlobalEffect, 12, 0, 4, 3, 0.15f, false, "fruit_burst_3.ccbi"},
    {"frost_break", kMsgPlayGlobalEffect, 22, 0, 2, 3, 0.15f, false, nullptr, 0},
    {"chain_break", kMsgPlayGlobalEffect, 22, 0, 2, 3, 0.15f, false, nullptr, 1},
    {"vine_tear", kMsgPlayGlobalEffect, 22, 0, 2, 3, 0.15f, false, nullptr, 2},
    {"vine_undone", kMsgPlayGlobalEffect, 22, 0, 2, 3, 0.15f, false, nullptr, 3},
    {"skill_flight", kMsgPlayGlobalEffect, 23, 0, 0, 0, 0.1f, false, nullptr, 11},
    {"pyroblast", kMsgPlayGlobalEffect, 6, 21, 3, 2, 0.45f},
    {"frostbolt", kMsgPlayGlobalEffect, 7, 11, 3, 2, 0.5f},
    {"strawberry", kMsgPlayGlobalEffect, 8, 11, 3, 2, 0.9f},
    {"curse", kMsgPlayGlobalEffect, 9, 51, 3, 2, 0.5f},
    {"curse_look", kMsgPlayGlobalEffect, 9, 51, 3, 2, 2.0f},
    {"rebirth", kMsgPlayGlobalEffect, 14, 61, 3, 2, 2.6f},
    {"exhaustion", kMsgPlayGlobalEffect, 15, 111, 3, 2, 1.0f},
    {"magnet", kMsgPlayGlobalEffect, 16, 101, 3, 2, 1.0f},
    {"devil", kMsgPlayGlobalEffect, 17, 41, 3, 2, 1.0f},
    {"time_bomb", kMsgPlayGlobalEffect, 19, 71, 3, 2, 1.1f},
    {"barrier_own", kMsgPlayGlobalEffect, 20, 81, 3, 2, 1.0f, true},
    {"barrier_rival", kMsgPlayGlobalEffect, 20, 81, 3, 2, 1.0f, false},
    {"row_sweep", kMsgPlayGlobalEffect, 30, 0, 3, 2, 0.3f},
    {"column_sweep", kMsgPlayGlobalEffect, 31, 0, 3, 2, 0.3f},
    {"ready", kMsgPlayGlobalEffect, 35, 0, 3, 2, 0.1f},
    {"special_tiles", 0, 0, 0, 0, 0, 0.5f, false, nullptr, 0, kSpecialBoard},
};

class EffectPictures : public test::ModleTest, public testing::WithParamInterface<Shown> {
 protected:
  void SetUp() override {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    ModleTest::SetUp();
    const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
    for (const char* folder : {"ccb", "Picture", "Document", "Particles", "AudioRes"}) {
      std::filesystem::copy(
          built / folder, root / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // The functionals stand in; the pieces show their own looks.
    const PieceKit real = standardPieceKit();
    test::installStandIns();
    PieceKit& makers = test::pieceKit();
    makers.tileEffect = real.tileEffect;
    makers.transferEffect = real.transferEffect;
    makers.wrap = real.wrap;
    makers.skillEffect = real.skillEffect;
    makeModles();
    modle<BattleModle>().gameMode = kGameModeLocal;
    KZConfig::gameConfig.GoTimeDelay = 0.4f;  // as the shipped configuration has it
    BaseScene* made = SceneTable::shared().makeScene("BattleScene");
    ASSERT_NE(made, nullptr);
    director().replaceScene(made);
    step();
    screen = dynamic_cast<BattleScene*>(scene())->getBattleMain();
    ASSERT_NE(screen, nullptr);
    layer = screen->getGameWorldLayer();
    ASSERT_NE(layer, nullptr);
    runFor(GameWorldLayer::kStartCountdown + 0.5f);
    test::fill(layer->getGameWorldContent(), GetParam().board ? GetParam().board : kBoard,
               test::BoardKind::kPlayer);
    placePets();
    ASSERT_NE(layer->getEffectComponent(), nullptr);  // the layer's own dispatcher plays them
    DelayMessageManager::sharedDelayMessageManager()->start();
    functional = engine::Ref<engine::Object>::adopt(new engine::Object());
  }

  void TearDown() override {
    if (dish) dish->cleanupComponents();
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    if (layer) layer->cleanupGameWorld();
    ModleTest::TearDown();
  }

  // The two pets at their places beside the board, as the battle screen puts them.
  void placePets() {
    engine::Node* container = screen->getChildByTag(BattleMain::kPlayerBoardTag);
    ASSERT_NE(container, nullptr);
    for (auto [tag, side] : {std::pair{BattleMain::kOwnPetPlaceTag, Pet::kSideOwn},
                             std::pair{BattleMain::kRivalPetPlaceTag, Pet::kSideOpponent}}) {
      engine::Node* place = container->getChildByTag(tag);
      ASSERT_NE(place, nullptr);
      auto pet = engine::Ref<Pet>::adopt(new Pet());
      pet->init(side == Pet::kSideOwn ? 1u : 2u);
      pet->side = side;
      pet->setupComponents();
      pet->setPosition(place->getPosition());
      container->addChild(pet.get(), place->getZOrder());
      if (side == Pet::kSideOwn) {
        layer->setSelfPet(pet.get());
      } else {
        layer->setOppPet(pet.get());
      }
    }
  }

  void request(const Shown& shown) {
    if (shown.message == 0) return;  // the board's own looks
    if (shown.message == kMsgPlaySpecialEffect && shown.typeOrEffect == 3) {
      // Only an older tile draws the dish: one that explodes the pieces around it.
      dish = EntityFactory::sharedEntityFactory()->createFruit(1);
      dish->column = shown.column;
      dish->row = shown.row;
      dish->setPosition(dish->cellPoint(shown.column, shown.row));
      layer->addChild(dish.get());
      EntityFactory::sharedEntityFactory()->setupTileFunctionalComponent(dish.get(), layer);
      dish->setFunctionalType(1, 3);
      dish->runSpecialFunction();
      return;
    }
    auto* payload = engine::Dictionary::create();
    const char* key = shown.message == kMsgPlaySpecialEffect ? "effectId" : "type";
    payload->setObject(engine::Integer::create(shown.typeOrEffect), key);
    const engine::Point centre{(shown.column + 0.5f) * 75, (shown.row + 0.5f) * 75};
    engine::Point position = centre;
    if (shown.typeOrEffect == 23 && shown.message == kMsgPlayGlobalEffect) {
      position = screen->getTheSkillSlot(0)->getPosition();
      payload->setObject(engine::Integer::create(shown.kind), "skillTileID");
    }
    payload->setObject(CCPointValue::create(position), "position");
    payload->setObject(engine::Integer::create(shown.column), "column");
    payload->setObject(engine::Integer::create(shown.row), "row");
    payload->setObject(engine::Integer::create(shown.kind), "warpFruitdisapper");
    if (shown.skill != 0) payload->setObject(engine::Integer::create(shown.skill), "skillId");
    payload->setObject(engine::Bool::create(shown.self), "self");
    if (shown.file) payload->setObject(engine::String::create(shown.file), "effectFile");
    payload->setObject(functional.get(), "functionalComponent");
    bus()->dispatchMessageWithType(shown.message, functional.get(), bus()->getBusObject(), payload);
  }

  BattleMain* screen = nullptr;
  GameWorldLayer* layer = nullptr;
  engine::Ref<engine::Object> functional;
  engine::Ref<Tile> dish;
};

TEST_P(EffectPictures, TheEffectShowsOverTheBoardMidPlay) {
  const Shown& shown = GetParam();
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels before = offscreen.draw(scene());
  if (shown.message == 0) {
    // The looks stand from the start: each special piece carries more than a plain fruit beside it.
    runFor(shown.seconds);
    const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-effect-pictures");
    engine::test::writePicture((folder / (std::string(shown.name) + ".png")).string(),
                               offscreen.draw(scene()).image());
    GameWorldContentComponent* board = layer->getGameWorldContent();
    const size_t plain = board->tileAt(1, 2)->getChildren().size();
    for (auto [column, row] : {std::pair{0, 2}, std::pair{2, 2}, std::pair{4, 2}, std::pair{6, 2},
                               std::pair{1, 1}, std::pair{3, 1}}) {
      EXPECT_GT(board->tileAt(column, row)->getChildren().size(), plain) << column << "," << row;
    }
    return;
  }
  request(shown);
  runFor(shown.seconds);
  const engine::test::Pixels during = offscreen.draw(scene());
  const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-effect-pictures");
  engine::test::writePicture((folder / (std::string(shown.name) + ".png")).string(), during.image());
  int changed = 0;
  for (int y = 0; y < during.height(); y += 5) {
    for (int x = 0; x < during.width(); x += 5) changed += during.at(x, y) != before.at(x, y) ? 1 : 0;
  }
  // At least a cell's worth of the screen looks different.
  EXPECT_GT(changed, (75 / 5) * (75 / 5) / 4) << shown.name;
}

// The root of an effect's layout that stands at the point, anywhere under the node.
engine::Node* effectRootAt(engine::Node* node, const engine::Point& at) {
  if (dynamic_cast<engine::AnimationManager*>(node->getUserObject()) && node->getPosition() == at)
    return node;
  for (engine::Node* child : node->getChildren()) {
    if (engine::Node* found = effectRootAt(child, at)) return found;
  }
  return nullptr;
}

class BurstShownAgain : public EffectPictures {};

// A cleared fruit's burst (and a special tile's one-off effect) shown again from a finished one draws as the
// first did at the same moment, pixel for pixel (the effect drawn alone: the battle goes on around it).
TEST_P(BurstShownAgain, DrawsAsTheFirstBurstDid) {
  const Shown& burst = GetParam();
  const engine::Point at{(burst.column + 0.5f) * 75, (burst.row + 0.5f) * 75};
  engine::test::OffscreenRenderer offscreen;
  const engine::test::Pixels blank = offscreen.draw(engine::Node::create());
  request(burst);
  runFor(burst.seconds);
  engine::Ref<engine::Node> root(effectRootAt(scene(), at));
  ASSERT_NE(root.get(), nullptr);
  const engine::test::Pixels first = offscreen.draw(root.get());
  runFor(1.0f);  // it ends and goes
  EXPECT_EQ(root->getParent(), nullptr);
  request(burst);
  EXPECT_EQ(effectRootAt(scene(), at), root.get());
  runFor(burst.seconds);
  const engine::test::Pixels again = offscreen.draw(root.get());
  const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-effect-pictures");
  engine::test::writePicture((folder / (std::string(burst.name) + "_first.png")).string(), first.image());
  engine::test::writePicture((folder / (std::string(burst.name) + "_again.png")).string(), again.image());
  int differing = 0, lit = 0;
  for (int y = 0; y < again.height(); ++y) {
    for (int x = 0; x < again.width(); ++x) {
      differing += again.at(x, y) != first.at(x, y) ? 1 : 0;
      lit += first.at(x, y) != blank.at(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 75 * 75 / 4);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Burst, BurstShownAgain, testing::Values(kShown[8]));
// The explosion's twinkle, the three-wide cross's whirl and the fire step's boom, each at its cell.
INSTANTIATE_TEST_SUITE_P(Special, BurstShownAgain, testing::Values(kShown[0], kShown[5], kShown[6]),
                         [](const testing::TestParamInfo<Shown>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Effects, EffectPictures, testing::ValuesIn(kShown),
                         [](const testing::TestParamInfo<Shown>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kz
