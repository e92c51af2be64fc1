// What five kinds of battle say beyond the player's board, each played through the whole application from
// the title screen by the same taps, on a stepped clock with a fixed seed: every message the game sends to
// the server and every one the server delivers, the bus messages that repeat the opponent's board on the
// mirror and carry attacks and skills between the boards, and the taps, frame by frame. Each battle's record
// must match the one kept beside this test in Data/, line for line.
//
// To write the records afresh (after a change that means to alter what a battle says, and only then), run
// the tests with POMUPIKU_RECORD_UPDATE=1 in the environment, and read the difference before keeping it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Entities/EntityCategory.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Guide/GuideComponent.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgNewElemNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUseSkillNotEx.h"
#include "Tests/Classes/Exchange/BattleRecord.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
namespace game = Oro::Game::Protocol;
using engine::test::GameDriver;
using test::BattleRecord;
using test::OfflineGame;

// A battle of 80 seconds: long enough for clears, special tiles, attacks both ways, the soil's rise,
// combos and a fever.
constexpr int kBattleFrames = 80 * GameDriver::kFramesPerSecond;
// A drop is tried this often; a fruit still falling lets the turn pass.
constexpr int kDropEvery = 20;
// The items and skills carried into every battle that has them.
constexpr int kItems[] = {1, 2, 3};
constexpr int kSkills[] = {11, 21, 31};
// Frames at which an item slot is tapped (slot by turn), and at which a held skill is used.
constexpr int kItemTaps[] = {1500, 2700, 3900};
constexpr int kSkillTaps[] = {1200, 1800, 2400, 3000, 3600, 4200};
// An item lies over row 0 of its column; its tap lands in the middle of that cell.
constexpr float kItemTapRow = 0.5f;
// The guide's value after the base lessons.
constexpr int kLessonsDone = GuideModle::kBaseGuideCount + 1;
constexpr int kTowerFloor = 3;
// The special-tile lesson.
constexpr int kLesson = 2;

// The opponent of a battle against a player, as the server relays it.
constexpr int kFruit = 1;
constexpr int kOpponentSkill = 11;
constexpr int kSpecialFunctional = 1;

// What a battle against the computer's hidden board carries on the bus: attacks both ways, a skill on the
// computer's board, its soil, clears and the special tiles that they leave.
const std::initializer_list<const char*> kComputerBattle = {
    "bus 114 ", "bus 117 ", "bus 119 ", "bus 91 ", "bus 83 ", "bus 88 ", "functionalId: 1"};

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}

const std::filesystem::path kRecords = POMUPIKU_EXCHANGE_RECORDS;

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A message the server delivers at a frame of the battle.
struct Delivery {
  int frame;
  std::shared_ptr<Oro::Game::Protocol::IProtoMessage> message;
};

template <typename Wrapper, typename Fill>
std::shared_ptr<Oro::Game::Protocol::IProtoMessage> made(Fill fill) {
  typename Wrapper::Message body;
  fill(body);
  return std::make_shared<Wrapper>(body);
}

class BattleExchange : public testing::Test {
 protected:
  void SetUp() override {
    schema = test::MessageSchema::load(POMUPIKU_PROTOCOL_SCHEMA_SET);
    ASSERT_TRUE(schema) << "no protocol schema at " << POMUPIKU_PROTOCOL_SCHEMA_SET;
    ASSERT_TRUE(game.reachTitle());
    UserModle& user = modle<UserModle>();
    user.cleanItemSlot();
    for (int slot = 0; slot < int(std::size(kItems)); ++slot) user.setSlotItem(slot, kItems[slot]);
    user.clearCarrySkillId();
    for (int skill : kSkills) user.setCarrySkillID(skill);
    record = BattleRecord::start(*game.driver, *schema);
  }
  void TearDown() override {
    if (record) record->stop();
    record.reset();
  }

  void carrySkills() {
    SkillModle& skills = modle<SkillModle>();
    skills.clearSkillTriggerMap();
    for (int skill : modle<UserModle>().getCarrySkillID()) skills.setSkillTriggerMap(skill);
  }
  void setLesson(int lesson) {
    std::vector<int> values = modle<ClientDataModle>().getClientDataList();
    values.resize(std::max<size_t>(values.size(), 1));
    values[kClientDataGuide] = lesson;
    modle<ClientDataModle>().setClientDataList(values);
  }
  void openBattle(int gameMode) {
    modle<BattleModle>().gameMode = gameMode;
    carrySkills();
    ASSERT_TRUE(SceneTable::shared().showScene("BattleScene"));
    ASSERT_TRUE(game.reachRunningBattle() || game.playerBoard());
  }
  // The seeds and the opponent's readiness as the server sends them before a battle through it.
  void deliverStart() {
    record->deliver(*made<proto::SCMsgReadyNotEx>([](proto::SCMsgReadyNot& ready) {
      ready.set_enemyscenerandseed(4242);
      for (int skill : kSkills) ready.add_enemycarryskills(skill);
    }));
    record->deliver(*made<proto::SCMsgGameStartNotEx>([](proto::SCMsgGameStartNot& start) {
      start.set_selfscenerandseed(1001);
      start.set_fruitrandseed(1002);
      start.set_skillrandseed(1003);
      start.set_createsoilrandseed(1004);
      start.set_createsoilfruitrandseed(1005);
      start.set_attackposrandseed(1006);
      start.set_skillattackrandseed(1007);
    }));
  }

  // Plays the battle's frames: a drop into the column where the waiting fruit joins the most of its kind
  // whenever one waits at a drop turn, the item slots and the held skills at their frames, and the server's
  // deliveries at theirs.
  void play(const std::vector<Delivery>& deliveries = {}) {
    GameDriver& driver = *game.driver;
    size_t nextDelivery = 0, nextItem = 0;
    for (int frame = 0; frame < kBattleFrames; ++frame) {
      while (nextDelivery < deliveries.size() && deliveries[nextDelivery].frame == frame) {
        record->deliver(*deliveries[nextDelivery++].message);
      }
      GameWorldLayer* board = game.playerBoard();
      const bool running = board && board->getState() == kGameWorldStateRunning;
      if (running && nextItem < std::size(kItemTaps) && frame == kItemTaps[nextItem]) {
        const int slot = int(nextItem++);
        const int column = BattleModle::getSlotColumn(slot);
        record->note("tap item slot " + std::to_string(slot));
        const engine::Point origin = board->getWorldOrigin();
        driver.tapAt(
            {origin.x + (column + 0.5f) * OfflineGame::kCell, origin.y + kItemTapRow * OfflineGame::kCell});
      } else if (running &&
                 std::find(std::begin(kSkillTaps), std::end(kSkillTaps), frame) != std::end(kSkillTaps)) {
        for (int slot = 0; slot < BattleMain::kSkillSlots; ++slot) {
          if (!modle<BattleModle>().isHaveSkill(slot)) continue;
          record->note("tap skill slot " + std::to_string(slot));
          driver.tap(game.battleScreen()->getTheSkillSlot(slot));
          break;
        }
      } else if (frame % kDropEvery == 0 && lessonHand()) {
        // A lesson's guided drop goes where its hand points.
        engine::Node* hand = lessonHand();
        const engine::Point at = hand->getParent()->convertToWorldSpace(hand->getPosition());
        const engine::Point cell = (at - board->getWorldOrigin()) / OfflineGame::kCell;
        record->note("tap the lesson's hand at column " + std::to_string(int(cell.x)) + ", row " +
                     std::to_string(int(cell.y)));
        driver.tapAt(at);
      } else if (frame % kDropEvery == 0 && game.fruitReady()) {
        const int column = test::bestColumn(game.columnScores());
        if (column >= 0) {
          record->note("tap column " + std::to_string(column));
          game.tapColumn(column);
        }
      }
      driver.step();
    }
    record->stop();
  }

  // The hand of a lesson's guided drop, while one is shown.
  engine::Node* lessonHand() const {
    auto* board = dynamic_cast<GuideGameWorldLayer*>(game.playerBoard());
    GuideComponent* lesson = board ? board->getGuideComponent() : nullptr;
    engine::Node* hand = lesson ? lesson->getHand() : nullptr;
    GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
    const bool waiting = fruit && fruit->state == kEntityStateEntering;
    return waiting && hand && hand->getParent() && hand->isVisibleInTree() ? hand : nullptr;
  }

  // The record against the one kept for the battle, or kept as the battle's new one.
  void compare(const std::string& battle) {
    const std::filesystem::path file = kRecords / (battle + ".txt");
    const std::string text = record->text();
    if (const char* update = std::getenv("POMUPIKU_RECORD_UPDATE"); update && std::string(update) == "1") {
      std::ofstream(file) << text;
      return;
    }
    const std::string kept = readFile(file);
    ASSERT_FALSE(kept.empty()) << "no record kept at " << file;
    if (kept == text) return;
    // The first line that differs, with the lines before it.
    std::vector<std::string> keptLines;
    std::istringstream in(kept);
    for (std::string line; std::getline(in, line);) keptLines.push_back(line);
    const auto& lines = record->lines();
    size_t at = 0;
    while (at < keptLines.size() && at < lines.size() && keptLines[at] == lines[at]) ++at;
    ADD_FAILURE() << battle << ": the record parts from " << file << " at line " << at + 1
                  << "\n  kept:   " << (at < keptLines.size() ? keptLines[at] : "(the end)")
                  << "\n  played: " << (at < lines.size() ? lines[at] : "(the end)") << "\n  ("
                  << keptLines.size() << " lines kept, " << lines.size() << " played)";
  }

  // Each kind of message is in the record: one the battle never says would be tested by nothing.
  void expectSaid(std::initializer_list<const char*> parts) const {
    for (const char* part : parts) {
      const auto& lines = record->lines();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const std::string& line) { return line.find(part) != std::string::npos; }))
          << "no \"" << part << "\" in the record";
    }
  }

  std::optional<test::MessageSchema> schema;
  OfflineGame game{false};
  engine::Ref<BattleRecord> record;
};

TEST_F(BattleExchange, ABattleAgainstAPlayerSendsEveryMoveAndMirrorsTheRelayedOnes) {
  modle<BattleModle>().robotBattle = false;
  modle<BattleModle>().setFruitgrounp(false);
  record->deliver(*made<proto::SCMsgMatchResultNotEx>([](proto::SCMsgMatchResultNot& match) {
    match.set_headid(1);
    match.set_socialid(77);
    match.set_name("みかん");
    match.set_racelevel(1);
    match.set_score(100);
    match.set_rank(5);
    match.set_pvpcontinuewincount(0);
    match.set_level(3);
  }));
  deliverStart();
  openBattle(kGameModePvpBattle);
  const auto add = [](int column, int row) {
    return made<proto::SCMsgAddElementNotEx>([=](proto::SCMsgAddElementNot& added) {
      added.mutable_element()->set_elem(BoardWords::unpackElement(kCategoryFruit, kFruit, column, row));
      added.mutable_element()->set_effect(0);
    });
  };
  const int soil = modle<EntityModle>().getSoilWrapId();
  const std::vector<Delivery> opponent = {
      {300, add(2, 3)},
      {340, add(3, 3)},
      {380, add(4, 3)},
      {420, made<proto::SCMsgDelElementsNotEx>([](proto::SCMsgDelElementsNot& removed) {
         for (int column = 2; column <= 4; ++column)
           removed.add_position(BoardWords::packPosition(column, 3));
       })},
      {480, made<proto::SCMsgNewElemNotEx>([](proto::SCMsgNewElemNot& created) {
         created.mutable_elem()->set_elemid(kFruit);
         created.mutable_elem()->set_column(3);
         created.mutable_elem()->set_row(3);
         created.mutable_elem()->set_effectid(kSpecialFunctional);
       })},
      {540, made<game::SCMsgUpdateElementsNotEx>([](proto::SCMsgUpdateElementsNot& moved) {
         moved.add_position(BoardWords::packUpdatePosition(3, 3, 3, 4));
       })},
      {700, made<proto::SCMsgAttackNotEx>([](proto::SCMsgAttackNot& attack) {
         attack.set_attackparam(BoardWords::packAttackParam(kFruit, 4, 0));
       })},
      {900, made<proto::SCMsgEnemySoilRiseNotEx>([soil](proto::SCMsgEnemySoilRiseNot& rise) {
         for (int column = 0; column < OfflineGame::kColumns; ++column) {
           auto* entry = rise.add_soils();
           entry->set_soil(BoardWords::unpackSoil(soil, column, 0));
           entry->set_insideelem(column % 2 ? BoardWords::unpackInsideElem(kCategoryFruit, kFruit, 0) : 0);
         }
       })},
      {1300, made<game::SCMsgUseSkillNotEx>(
                 [](proto::SCMsgUseSkillNot& skill) { skill.set_skillid(kOpponentSkill); })},
      {2000, made<proto::SCMsgAttackNotEx>([](proto::SCMsgAttackNot& attack) {
         attack.set_attackparam(BoardWords::packAttackParam(kFruit, 6, 1));
       })},
  };
  play(opponent);
  // Clears, a special tile, attacks both ways, the soil, a combo, a fever, a skill and an item.
  expectSaid({"> CSMsgDelElementsReq", "Effect: 5", "> CSMsgAttackReq", "< SCMsgAttackNot",
              "> CSMsgRiseSoilReq", "> CSMsgComboCountReq", "> CSMsgFeverEndReq", "> CSMsgUseSkillReq",
              "> CSMsgUseItemReq", "bus 81 ", "bus 83 ", "bus 84 ", "bus 89 ", "bus 90 ", "bus 77 "});
  compare("player");
}

TEST_F(BattleExchange, ABattleAgainstTheRobotTellsTheServerOnlyItsStartAndEnd) {
  record->deliver(*made<proto::SCMsgAskRobotInfoRspEx>([](proto::SCMsgAskRobotInfoRsp& robot) {
    auto* info = robot.mutable_playerinfo();
    info->set_name("ロボ");
    info->set_level(2);
    info->set_headid(1);
    info->set_authid("");
    info->set_fightstrength(0);
    info->set_score(0);
  }));
  BattleModle& battle = modle<BattleModle>();
  battle.robotBattle = true;
  battle.opponentMatched = false;
  battle.setFruitgrounp(true);
  deliverStart();
  openBattle(kGameModePvpBattle);
  play();
  expectSaid({"bus 114 ", "bus 117 ", "bus 119 ", "bus 77 ", "bus 91 ", "bus 88 ", "> CSMsgComboCountReq",
              "> CSMsgFeverEndReq", "> CSMsgUseSkillReq", "> CSMsgUseItemReq"});
  compare("robot");
}

TEST_F(BattleExchange, ATowerFloorBattlePlaysAgainstTheComputerOnTheBus) {
  setLesson(kLessonsDone);
  modle<UserModle>().currentFloor = kTowerFloor;
  openBattle(kGameModePve);
  play();
  expectSaid(kComputerBattle);
  compare("tower");
}

TEST_F(BattleExchange, TheOfflineBattlePlaysAgainstTheComputerOnTheBus) {
  ASSERT_TRUE(game.tapButton(test::kOfflineButton));
  ASSERT_TRUE(game.reachRunningBattle());
  play();
  expectSaid(kComputerBattle);
  compare("offline");
}

TEST_F(BattleExchange, ABoardLessonPlaysItsGuidedDropsAndTheComputerOnTheBus) {
  setLesson(kLesson);
  const DictionaryData* lesson = modle<GuideModle>().getGuideData(kLesson);
  ASSERT_NE(lesson, nullptr);
  modle<UserModle>().currentFloor = lesson->getInt("Floor");
  openBattle(kGameModePve);
  play();
  expectSaid(kComputerBattle);
  compare("lesson");
}

}  // namespace
}  // namespace kz
