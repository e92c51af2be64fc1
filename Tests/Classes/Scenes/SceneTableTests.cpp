// The scene table: every scene name the game's code opens resolves, each listed name makes a scene of that
// name with its opening state, and an unknown name makes nothing and says so.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Shop/ShopScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Tests/Classes/Scenes/SceneTest.h"
#include "Tests/Support/Classes/LogLines.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

// Every quoted scene name in the game's sources, outside comments, with the file that holds it. The names
// that scenes give themselves (`ScreenScene("...")`) and the error payload's key are not names to open.
std::set<std::pair<std::string, std::string>> namesInCode() {
  const std::regex quoted(R"re("([A-Z][A-Za-z]*Scene)")re");
  const std::set<std::string> notOpened = {"GotoScene"};
  std::set<std::pair<std::string, std::string>> found;
  for (const auto& entry : fs::recursive_directory_iterator(POMUPIKU_GAME_SOURCES)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      line = line.substr(0, line.find("//"));
      for (std::sregex_iterator at(line.begin(), line.end(), quoted), end; at != end; ++at) {
        const std::string name = (*at)[1];
        const bool ownName = line.find("ScreenScene(\"" + name + "\")") != std::string::npos;
        if (!ownName && !notOpened.count(name)) found.insert({name, entry.path().filename().string()});
      }
    }
  }
  return found;
}

TEST(SceneNames, EveryNameTheCodeOpensIsListed) {
  const auto found = namesInCode();
  // The menu, the battle's exits, the end dialogs and the announcements' jumps at the least.
  ASSERT_GE(found.size(), 20u);
  for (const auto& [name, file] : found)
    EXPECT_TRUE(SceneTable::shared().has(name)) << name << " in " << file;
}

class SceneTableTest : public test::SceneTest {};

TEST_F(SceneTableTest, EachListedNameMakesItsSceneAndTheStateReachesIt) {
  const SceneTable& table = SceneTable::shared();
  ASSERT_EQ(table.names().size(), 21u);
  for (const std::string& name : table.names()) {
    auto* scene = dynamic_cast<ScreenScene*>(table.makeScene(name));
    ASSERT_NE(scene, nullptr) << name;
    EXPECT_EQ(scene->getName(), name);
  }
  auto* shop = dynamic_cast<ShopScene*>(table.makeScene("ShopScene", 2));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->tab, 2);
  auto* tower =
      dynamic_cast<ItemEquipScene*>(table.makeScene("ItemEquipScene", ItemEquipScene::kForTowerBattle));
  auto* match = dynamic_cast<ItemEquipScene*>(table.makeScene("ItemEquipScene"));
  ASSERT_NE(tower, nullptr);
  ASSERT_NE(match, nullptr);
  EXPECT_FALSE(tower->isGoToMatch());
  EXPECT_TRUE(match->isGoToMatch());
}

TEST_F(SceneTableTest, AnUnknownOrTakenOutNameMakesNothingWithOneLine) {
  SceneTable& table = SceneTable::shared();
  test::LogLines lines;
  EXPECT_EQ(table.makeScene("NoSuchScene"), nullptr);
  EXPECT_FALSE(table.showScene("NoSuchScene"));
  EXPECT_TRUE(lines.has("no scene NoSuchScene"));
  table.replace("MainScene", nullptr);
  EXPECT_FALSE(table.has("MainScene"));
  EXPECT_FALSE(table.showScene("MainScene"));
  EXPECT_TRUE(lines.has("no scene MainScene"));
  table.restore();
  EXPECT_TRUE(table.has("MainScene"));
}

}  // namespace
}  // namespace kz
