// The older sprite tiles drawn with the game's own pictures and layouts: a plain fruit, a burning one, a
// blackened one, a cursed one, a chain and a vine over fruits, soil with and without a fruit, an item over
// a fruit and a skill. Each look adds to what the plain fruit shows, and a picture of the row is saved for a
// person to look at (under the system's temporary folder, "pomupiku-effect-pictures").

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Entities/FruitTile.h"
#include "Classes/Entities/ItemTile.h"
#include "Classes/Entities/SkillTile.h"
#include "Classes/Entities/SoilTile.h"
#include "Classes/Entities/WrapTile.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

constexpr float kCell = Tile::kCell;

class OlderTilePictures : public test::ModleTest {
 protected:
  void SetUp() override {
    const std::filesystem::path built = POMUPIKU_RESOURCE_DIR;
    ModleTest::SetUp();
    const std::filesystem::path root = engine::FileUtils::shared().getResourceRoot();
    for (const char* folder : {"ccb", "Picture", "Document"}) {
      std::filesystem::copy(
          built / folder, root / folder,
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    makeModles();
    for (unsigned fruit = 1; fruit <= 6; ++fruit) KZConfig::s_fruitsEye[fruit] = fruit % 3 + 1;
    DelayMessageManager::sharedDelayMessageManager()->start();
    scene()->addChild(engine::LayerColor::create({255, 246, 222, 255}));
  }

  void TearDown() override {
    for (const auto& tile : tiles) tile->cleanupComponents();
    tiles.clear();
    KZConfig::s_fruitsEye.clear();
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    ModleTest::TearDown();
  }

  // In a row of cells across the screen, two rows of six.
  Tile* show(Tile* tile) {
    const int at = static_cast<int>(tiles.size());
    tile->setPosition({60 + (at % 6 + 0.5f) * (kCell + 20), 520 - (at / 6) * (kCell + 40)});
    scene()->addChild(tile);
    tiles.emplace_back(tile);
    return tile;
  }

  std::vector<engine::Ref<Tile>> tiles;
};

TEST_F(OlderTilePictures, EveryLookAddsToThePlainFruit) {
  EntityFactory* factory = EntityFactory::sharedEntityFactory();
  const int soil = modle<EntityModle>().getSoilWrapId();
  Tile* plain = show(factory->createFruit(1));
  auto* burning = static_cast<FruitTile*>(show(factory->createFruit(2)));
  burning->ChangeToFire(10);
  auto* black = static_cast<FruitTile*>(show(factory->createFruit(3)));
  black->ChangeToBlack(10);
  Tile* cursed = show(factory->createFruit(4));
  cursed->Curshchange();
  Tile* chain = show(factory->createWrap(WrapTile::kChain, factory->createFruit(5)));
  Tile* vine = show(factory->createWrap(WrapTile::kVine, factory->createFruit(6)));
  Tile* earth = show(factory->createSoil(soil, 1, 0, 0, 0));
  Tile* filled = show(factory->createSoil(modle<EntityModle>().getSoilWithFruitWrapId(), 1, 1, 0, 0));
  Tile* item = show(factory->createItem(1, factory->createFruit(2)));
  Tile* skill = show(factory->createSkill(11));
  runFor(0.5f);

  engine::test::OffscreenRenderer offscreen;
  const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-effect-pictures");
  engine::test::writePicture((folder / "older_tiles.png").string(), offscreen.draw(scene()).image());

  const size_t base = plain->getChildren().size();
  for (Tile* looked : {static_cast<Tile*>(burning), static_cast<Tile*>(black), cursed, chain, vine}) {
    EXPECT_GT(looked->getChildren().size(), base) << looked->entityId;
  }
  EXPECT_GT(filled->getChildren().size(), earth->getChildren().size());
  for (Tile* bare : {earth, item, skill}) EXPECT_TRUE(bare->getTexture() != nullptr) << bare->entityId;
}

}  // namespace
}  // namespace kz
