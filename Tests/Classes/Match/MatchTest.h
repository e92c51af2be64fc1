#pragma once
// What the tests of the match-making, equipment, unlock and tutorial screens share: the lobby screen fixture
// with the real string table, small Item, Pve and Global tables, the models made over them, a client double
// that keeps every message the requests send (by message name), stand-ins for the scenes around these
// screens, and a picture of the running scene under the temporary folder for a person to look at.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/Config/DataFactory.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Scene/Director.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz::test {

class MatchTest : public LobbyScreenTest {
 protected:
  static constexpr int kItems = 4;
  static constexpr int kItemGold = 100;    // item n costs n x 100 gold a battle
  static constexpr int kUnlockPrice = 10;  // crystals
  static constexpr int kTowerTryPrice = 5;

  void SetUp() override {
    LobbyScreenTest::SetUp();
    copyBuilt(LocalizeSystem::kStringTablePath);
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    writeTables();
    DataFactory::sharedDataFactory()->setup();
    makeModles();
    for (BaseRequest* request : std::initializer_list<BaseRequest*>{
             BattleRequest::getInstance(), UserRequest::sharedUserRequest(), BuyRequest::getInstance()})
      request->setClient(&client);
    battle().loggedIn = true;
    standIn({"MainScene", "ShopScene", "BattleScene", "SkillScene", "PveScene"});
    ScreenScene::showNow(ScreenScene::create<StandInScene>());
    step();
  }

  // Items 1-4: BuyCount 3 (item 4: 2), Gold n x 100, unlocked from level n + 1 or for 10 crystals.
  void writeTables() {
    Entries items;
    for (int id = 1; id <= kItems; ++id) {
      const std::string key = std::to_string(id);
      items.emplace_back(key, row({{"Id", key},
                                   {"BuyCount", id == 4 ? "2" : "3"},
                                   {"UseCount", "1"},
                                   {"Gold", std::to_string(id * kItemGold)},
                                   {"LevelLimit", std::to_string(id + 1)},
                                   {"UnlockMoney", std::to_string(kUnlockPrice)},
                                   {"Name", "ItemName" + key},
                                   {"Desc", "ItemDesc" + key},
                                   {"Res", "item_" + key + ".png"}}));
    }
    files().writeTable(DataTable::kItem, dict(items));
    files().writeTable(DataTable::kPve, row({{"PvePayMoney", std::to_string(kTowerTryPrice)},
                                             {"PveFreeGameCount", "3"},
                                             {"RestoreNeedTime", "600"}}));
    files().writeTable(DataTable::kGlobal, row({{"PvpRobotAppearTime", "15.0"}}));
  }

  BattleModle& battle() { return *ModleFactory::shardModleFactory()->modle<BattleModle>(); }
  ClientDataModle& clientData() { return *ModleFactory::shardModleFactory()->modle<ClientDataModle>(); }

  // The names of the messages sent since the last look ("CSMsgWaitMatchReq" ...); the record is emptied.
  std::vector<std::string> takeSent() {
    std::vector<std::string> names;
    for (const auto& message : client.sent) {
      const std::string full = message->getMessage()->GetTypeName();
      names.push_back(full.substr(full.rfind('.') + 1));
    }
    client.sent.clear();
    return names;
  }
  static bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // The first node of type T under the node (depth first), or null.
  template <typename T>
  static T* find(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
      if (T* found = find<T>(child)) return found;
    }
    return nullptr;
  }

  void picture(const std::string& name) {
    engine::test::OffscreenRenderer offscreen;
    const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-match");
    engine::test::writePicture((folder / name).string(), offscreen.draw(scene()).image());
  }

  RecordingClient client;
};

}  // namespace kz::test
