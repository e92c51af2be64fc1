// The opponent's mirror board replaying reports as they come from the local relay: each report before and
// after drawn as a text board, and the reports that would corrupt the grid (cells off the board, ids without
// a row, a soil list longer than the board is wide) skipped.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz {
namespace {

using test::row;

class Mirror : public test::ModleTest {
 protected:
  static constexpr int kSoil = 101;
  static constexpr int kSoilWithFruit = 102;

  void SetUp() override {
    ModleTest::SetUp();
    test::installStandIns();
    files.writeTable(
        DataTable::kFruit,
        test::dict({{"1", row({{"Id", "1"}})}, {"2", row({{"Id", "2"}})}, {"3", row({{"Id", "3"}})}}));
    files.writeTable(
        DataTable::kWrap,
        test::dict({{"101", row({{"Id", "101"}, {"HP", "1"}, {"RandCreate", "1"}, {"InsideElem", "0"}})},
                    {"102", row({{"Id", "102"}, {"HP", "1"}, {"RandCreate", "1"}, {"InsideElem", "1"}})},
                    {"7", row({{"Id", "7"}, {"HP", "1"}})}}));
    makeModles();
    // An empty starting board, so that each test draws its own.
    KZConfig::gameConfig.GameStartRowCount = 0;
    mirror = SmallGameWorldLayer::create();
    scene()->addChild(mirror);
  }
  void TearDown() override {
    mirror->cleanupMessages();
    mirror->removeFromParent();
    mirror.reset();
    ModleTest::TearDown();
  }

  void clear() {
    GameWorldContentComponent* grid = mirror->getGameWorldContent();
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 7; ++column) {
        if (grid->tileAt(column, row)) grid->removeTileAt(column, row, true);
      }
    }
  }
  void draw(const std::string& drawing) {
    test::fill(mirror->getGameWorldContent(), drawing, test::BoardKind::kMirror);
  }
  // The mirror shows pieces only: their state (new until they settle, never on the mirror) is not compared.
  void expectBoard(const std::string& drawing) {
    std::string shown = test::print(mirror->getGameWorldContent());
    std::erase(shown, '_');
    EXPECT_EQ(shown, test::normalised(drawing));
  }
  LocalBattleRequest& relay() { return *LocalBattleRequest::getInstance(); }
  static engine::Dictionary* soil(int soilId, int innerId) {
    auto* entry = engine::Dictionary::create();
    entry->setObject(engine::Integer::create(soilId), "soilId");
    entry->setObject(engine::Integer::create(innerId), "innerId");
    entry->setObject(engine::Integer::create(0), "functionalId");
    return entry;
  }
  // A drawing with the given pieces in column 0, top first, and the rest empty.
  static std::string column0(const std::string& pieces) {
    std::string drawing, piece;
    std::istringstream in(pieces);
    while (in >> piece) drawing += piece + " . . . . . .\n";
    return drawing;
  }
  // The game server's soil report: one record per soil id, in column order; 0 for a column that did not rise.
  static void serverSoil(const std::vector<int>& soilIds) {
    auto* report = new Oro::DiraduvER::Protocol::SCMsgEnemySoilRiseNot();
    for (size_t column = 0; column < soilIds.size(); ++column) {
      report->add_soils()->set_soil(BoardWords::unpackSoil(soilIds[column], static_cast<int>(column), 0));
    }
    CCMessageManager::defaultManager()->dispatchMessageWithType(
        kMsgOppUpSoil, nullptr, nullptr,
        CCScopePtr<Oro::DiraduvER::Protocol::SCMsgEnemySoilRiseNot>::create(report));
  }
  // The pieces the mirror still draws: a replaced piece must leave the layer with its cell.
  size_t drawnPieces() const { return mirror->getChildrenCount(); }

  engine::Ref<SmallGameWorldLayer> mirror;
};

TEST_F(Mirror, RepeatsAddsRemovesMovesAndWrapsOfTheRelay) {
  draw(
      ". . . . . . .\n"
      "1 2 . . . . .");
  relay().sendAddEntity(3, 2, 0, 1, 4);
  relay().sendRemoveEntity(0, 0);
  relay().sendUpdateEntityPosition({1, 0}, {1, 1});
  relay().sendPackEntity(7, 2, 2, 0, 1);
  expectBoard(
      ". 2 . . . . .\n"
      ". . W7(2) . . . .");
  // The boards' unwrap reports spell the key "funcationalId".
  relay().sendUnPackEntity(7, 3, 2, 0, 1, 0);
  expectBoard(
      ". 2 . . . . .\n"
      ". . 3 . . . .");
}

TEST_F(Mirror, APieceReportedOntoAnOccupiedCellReplacesTheOldOne) {
  draw("1 2 . . . . .");
  const size_t before = drawnPieces();
  relay().sendAddEntity(3, 0, 0, 1);
  relay().sendUpdateEntityPosition({1, 0}, {0, 0});
  expectBoard("2 . . . . . .");
  EXPECT_EQ(drawnPieces(), before - 1);
}

TEST_F(Mirror, SkipsReportsOffTheBoardOrWithUnknownIds) {
  draw("1 . . . . . .");
  const struct {
    const char* name;
    void (*send)(LocalBattleRequest&);
  } cases[] = {
      {"add off the board", [](LocalBattleRequest& r) { r.sendAddEntity(2, 7, 0, 1); }},
      {"add above the top", [](LocalBattleRequest& r) { r.sendAddEntity(2, 0, 8, 1); }},
      {"add of an unknown fruit", [](LocalBattleRequest& r) { r.sendAddEntity(99, 1, 0, 1); }},
      {"add of another category", [](LocalBattleRequest& r) { r.sendAddEntity(2, 1, 0, 2); }},
      {"remove off the board", [](LocalBattleRequest& r) { r.sendRemoveEntity(-1, 0); }},
      {"move off the board",
       [](LocalBattleRequest& r) {
         r.sendUpdateEntityPosition({0, 0}, {9, 0});
       }},
      {"wrap of an unknown wrap", [](LocalBattleRequest& r) { r.sendPackEntity(55, 1, 0, 0, 1); }},
      {"wrap of an unknown fruit", [](LocalBattleRequest& r) { r.sendPackEntity(7, 99, 0, 0, 1); }},
      {"unwrap of an unknown fruit", [](LocalBattleRequest& r) { r.sendUnPackEntity(7, 99, 0, 0, 1); }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.send(relay());
    expectBoard("1 . . . . . .");
  }
}

TEST_F(Mirror, SoilRisesInTheColumnsWithAnEntryAndReadsAtMostSeven) {
  draw(
      "1 . . . . . .\n"
      "2 3 . . . . .");
  auto* entries = engine::Array::create();
  entries->addObject(soil(kSoilWithFruit, 2));
  entries->addObject(engine::Dictionary::create());  // column 1 did not rise
  for (int column = 2; column < 7; ++column) entries->addObject(soil(column == 3 ? 0 : kSoil, 0));
  entries->addObject(soil(kSoil, 0));  // an eighth entry: no column of its own
  entries->addObject(soil(55, 0));
  relay().sendUpSoil(entries);
  expectBoard(
      "1 . . . . . .\n"
      "2 . . . . . .\n"
      "W102(2) 3 W101 . W101 W101 W101");
}

TEST_F(Mirror, TheSoilOfAFullColumnDropsItsTopPieceRatherThanLeavingItDrawn) {
  draw(column0("1 2 1 2 1 2 1 3"));
  const size_t before = drawnPieces();
  auto* entries = engine::Array::create();
  entries->addObject(soil(kSoil, 0));
  relay().sendUpSoil(entries);
  expectBoard(column0("2 1 2 1 2 1 3 W101"));
  EXPECT_EQ(drawnPieces(), before);
}

TEST_F(Mirror, ServerSoilLiftsOnlyThePiecesUnderTheFirstHoleAsThePlayersBoardDoesTheRelaysTheWholeColumn) {
  // Column 0 holds a fruit over a hole (a group hanging over cleared cells).
  draw(column0("1 . 2"));
  serverSoil({kSoil, 0, 0, 0, 0, 0, 0});
  expectBoard(column0("1 2 W101"));
  clear();
  draw(column0("1 . 2"));
  auto* entries = engine::Array::create();
  entries->addObject(soil(kSoil, 0));
  relay().sendUpSoil(entries);
  expectBoard(column0("1 . 2 W101"));
}

TEST_F(Mirror, ServerSoilReadsAtMostSevenRecordsAndSkipsUnknownIds) {
  // Six records: column 6 does not rise; an eighth record has no column; soil id 55 has no row.
  draw("1 1 1 1 1 1 1");
  serverSoil({kSoil, 55, kSoil, kSoil, kSoil, kSoil});
  expectBoard(
      "1 . 1 1 1 1 .\n"
      "W101 1 W101 W101 W101 W101 1");
  serverSoil({0, 0, 0, 0, 0, 0, 0, kSoil});
  expectBoard(
      "1 . 1 1 1 1 .\n"
      "W101 1 W101 W101 W101 W101 1");
  // A local entry whose inner fruit has no row is skipped too.
  auto* entries = engine::Array::create();
  entries->addObject(soil(kSoilWithFruit, 99));
  relay().sendUpSoil(entries);
  expectBoard(
      "1 . 1 1 1 1 .\n"
      "W101 1 W101 W101 W101 W101 1");
}

TEST_F(Mirror, TheStartingBoardDrawsFromTheSmallerOfTheStartingAndTheBattlesKinds) {
  auto& battle = modle<BattleModle>();
  battle.initFruitCount = 3;
  battle.battleFruitCount = 2;
  modle<UserModle>().gameFruitIds = {1, 2, 3};
  KZConfig::gameConfig.GameStartRowCount = 8;
  KZConfig::gameConfig.GameStartSoilRowCount = 0;
  RandomSystem::sharedRandomSystem()->seeds[1] = 4357;
  auto second = engine::Ref<SmallGameWorldLayer>(SmallGameWorldLayer::create());
  ASSERT_NE(second, nullptr);
  GameWorldContentComponent* grid = second->getGameWorldContent();
  int filled = 0;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 7; ++column) {
      GameEntity* piece = grid->tileAt(column, row);
      if (!piece) continue;
      ++filled;
      EXPECT_LE(piece->entityId, 2u) << column << "," << row;
    }
  }
  EXPECT_EQ(filled, 56);
  second->cleanupMessages();
}

TEST_F(Mirror, TheOlderTextFormAddsAFruitAtItsCellCentreAndShowInfoPrintsTheBoardTopRowFirst) {
  auto text = [](int column, int row, int id) {
    auto* data = engine::Dictionary::create();
    data->setObject(engine::String::create(std::to_string(id)), "entityId");
    data->setObject(engine::String::create(std::to_string(column)), "column");
    data->setObject(engine::String::create(std::to_string(row)), "row");
    data->setObject(engine::String::create("0"), "functionalId");
    return data;
  };
  mirror->addFruitWithData(text(1, 0, 2));
  mirror->addFruitWithData(text(7, 0, 2));   // off the board
  mirror->addFruitWithData(text(2, 0, 99));  // no Fruit row
  expectBoard(". 2 . . . . .");
  GameEntity* fruit = mirror->getGameWorldContent()->tileAt(1, 0);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->getPosition(), engine::Point(112.5f, 37.5f));

  testing::internal::CaptureStdout();
  mirror->showInfo();
  const std::string printed = testing::internal::GetCapturedStdout();
  std::istringstream lines(printed);
  std::string top, bottom, line;
  std::getline(lines, top);
  for (int row = 6; row >= 0; --row) std::getline(lines, bottom);
  EXPECT_EQ(top, "(7,0,0) (7,1,0) (7,2,0) (7,3,0) (7,4,0) (7,5,0) (7,6,0) ");
  EXPECT_EQ(bottom, "(0,0,0) (0,1,2) (0,2,0) (0,3,0) (0,4,0) (0,5,0) (0,6,0) ");
  EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
}  // namespace kz
