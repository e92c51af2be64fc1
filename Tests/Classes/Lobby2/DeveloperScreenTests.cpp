// The developer screens: OK with the fields as typed (the network object and the history), the history
// read by position and first written on a fresh device, the presets, a row touched and rows scrolled, the
// cheat screen's buttons, the developer menus of the main scene, and both screens drawn.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Developer/GameDebug.h"
#include "Classes/Layers/Developer/GameSetting.h"
#include "Classes/Layers/Developer/ServerDataTableViewCell.h"
#include "Classes/Layers/Developer/ServerHistory.h"
#include "Classes/Layers/Developer/SettingScene.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItem.h"
#include "Libs/Protocol/Message/CSMsgDebugValAddReqEx.h"
#include "Tests/Classes/Lobby2/LobbyListTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// Works the developer screens through their button callbacks and checks what these leave behind:
// the shared network object, the history file, the player's record, the messages sent and the
// scenes asked for. The fixture deletes the history file before each test; a test that needs one
// calls writeHistory() before open(), which shows the setting scene and finds its layer. Host and
// port stay in the network object from one opened screen to the next, and the OK test builds on
// that. The cheat test compares sent messages byte by byte with ones it builds itself.
constexpr int kDebugAdd = 8000;

// A file that cannot be opened gives an empty string, not an error, so a search for a tag in it
// simply fails.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DeveloperScreens : public test::LobbyListTest {
 protected:
  void SetUp() override {
    LobbyListTest::SetUp();
    standIn({"BattleScene", "LadderResultShowScene", "SettingScene"});
    // The file would outlive the test that wrote it and change the entry counts of the next.
    // Removing a file that is not there is no error.
    std::filesystem::remove(ServerHistory::path());
  }
  void writeHistory(const std::string& xml) {
    // The folder has to come first: an ofstream does not create folders and would fail without a
    // word.
    std::filesystem::create_directories(std::filesystem::path(ServerHistory::path()).parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete when a
    // screen reads it.
    std::ofstream(ServerHistory::path()) << xml;
  }
  GameSetting* open() {
    if (!show<SettingScene>()) return nullptr;
    return find<GameSetting>();
  }
  std::string rowText(GameSetting* screen, unsigned index) {
    auto* row = dynamic_cast<ServerDataTableViewCell*>(screen->getTableView()->cellAtIndex(index));
    return row ? row->getLabel()->getString() : "<none>";
  }
};

TEST_F(DeveloperScreens, OkHandsOverWhatWasTypedAndKeepsEachNewPairOnce) {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  // Known starting values: the first case leaves the host field empty and expects this host to
  // remain.
  network->setHost("10.0.0.1");
  network->setPort(8005);
  // The cases run in order and build on each other. An empty field keeps the value from before:
  // case two has no port and still expects the 9000 of case one. A pair goes into the history when
  // both fields are filled, so the count runs 0, 0, 1, stays at 1 for the repeated pair and
  // reaches 2 with the new host. The port is read up to the first character that is no digit, so
  // "9100x" gives 9100.
  struct Case {
    const char* host;
    const char* port;
    const char* wantHost;
    int wantPort;
    size_t kept;
  } cases[] = {
      {"", "9000", "10.0.0.1", 9000, 0},
      {"192.168.1.5", "", "192.168.1.5", 9000, 0},
      {"192.168.1.5", "9100", "192.168.1.5", 9100, 1},
      {"192.168.1.5", "9100", "192.168.1.5", 9100, 1},
      {"192.168.1.6", "9100x", "192.168.1.6", 9100, 2},
  };
  for (const Case& c : cases) {
    GameSetting* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->getHostBox()->setText(c.host);
    screen->getPortBox()->setText(c.port);
    screen->buttonOkCallBack(nullptr);
    step();
    // The list grows with each case, so the last entry is the one this press added.
    EXPECT_EQ(asked.back(), "StartScene:0") << c.host << ":" << c.port;
    EXPECT_EQ(network->getHost(), c.wantHost);
    EXPECT_EQ(network->getPort(), c.wantPort);
    EXPECT_EQ(ServerHistory::load().size(), c.kept) << c.host << ":" << c.port;
  }
}

TEST_F(DeveloperScreens, TheHistoryIsReadByPositionAndFirstWrittenOnAFreshDevice) {
  // Goes further than SetUp, which removes just the file: here the whole Document folder goes, and
  // save() has to manage without it.
  std::filesystem::remove_all(engine::FileUtils::shared().getWritablePath() + "Document");
  ASSERT_TRUE(ServerHistory::save({"1.2.3.4", "8005"}));
  const std::string written = read(ServerHistory::path());
  EXPECT_NE(written.find("<root>"), std::string::npos);
  EXPECT_NE(written.find("<item>"), std::string::npos);
  EXPECT_NE(written.find("<server>1.2.3.4</server>"), std::string::npos);
  EXPECT_EQ(ServerHistory::load(), (std::vector<ServerEntry>{{"1.2.3.4", "8005"}}));

  // Tag names that save() would not write: the first child of an entry is taken as the host and
  // the second as the port, whatever they and the entry are called.
  writeHistory(
      "<servers><pair><a>5.6.7.8</a><b>9000</b></pair><x><host>9.9.9.9</host><p>1</p></x></servers>");
  EXPECT_EQ(ServerHistory::load(), (std::vector<ServerEntry>{{"5.6.7.8", "9000"}, {"9.9.9.9", "1"}}));
  ASSERT_TRUE(ServerHistory::save({"1.1.1.1", "2"}));
  // The new pair goes to the end, and the root is still "servers": save() adds to the document it
  // finds and does not start a new one.
  EXPECT_EQ(ServerHistory::load().back(), (ServerEntry{"1.1.1.1", "2"}));
  EXPECT_NE(read(ServerHistory::path()).find("<servers>"), std::string::npos);
}

TEST_F(DeveloperScreens, PresetsAndATouchedRowFillTheFields) {
  writeHistory("<root><item><server>5.6.7.8</server><port>9000</port></item></root>");
  GameSetting* screen = open();
  ASSERT_NE(screen, nullptr);
  screen->buttonRemoteCallBack(nullptr);
  // The hosts of both presets follow NetworkSettings, while the ports are fixed texts. Each press
  // has to replace what the one before filled in.
  EXPECT_EQ(screen->getHostBox()->getText(), NetworkSettings::shared().serverHost);
  EXPECT_EQ(screen->getPortBox()->getText(), "10101");
  screen->buttonLocalCallBack(nullptr);
  EXPECT_EQ(screen->getHostBox()->getText(), NetworkSettings::shared().gameHost);
  EXPECT_EQ(screen->getPortBox()->getText(), "8005");
  // The pair of the touched row replaces the preset in both fields.
  screen->tableCellTouched(screen->getTableView(), screen->getTableView()->cellAtIndex(0));
  EXPECT_EQ(screen->getHostBox()->getText(), "5.6.7.8");
  EXPECT_EQ(screen->getPortBox()->getText(), "9000");
}

TEST_F(DeveloperScreens, ScrolledRowsShowTheirOwnPairs) {
  std::string xml = "<root>";
  // The number is in both halves, so each row has a text of its own: row 7 ends its host in 7 and
  // has port 807, row 12 has port 8012. A cell that still showed another row's text would be
  // noticed.
  for (int i = 0; i < 30; ++i)
    xml += "<item><server>10.0.0." + std::to_string(i) + "</server><port>80" + std::to_string(i) +
           "</port></item>";
  writeHistory(xml + "</root>");
  GameSetting* screen = open();
  ASSERT_NE(screen, nullptr);
  KZTableView* table = screen->getTableView();
  // The offsets jump back and forth, so rows go out of view and come back from different sides.
  // The move is not animated, which puts the rows in place before they are read.
  for (float y : {-200.0f, 0.0f, table->minContainerOffset().y / 2, table->minContainerOffset().y, -300.0f}) {
    table->setContentOffset({0, y}, false);
    for (unsigned i = 0; i < 30; ++i) {
      // A row that is out of view may have no cell; there is nothing to compare then.
      if (!table->cellAtIndex(i)) continue;
      EXPECT_EQ(rowText(screen, i), "10.0.0." + std::to_string(i) + ":80" + std::to_string(i)) << y;
    }
  }
}

TEST_F(DeveloperScreens, TheCheatButtonsAskTheServerAndMirrorTheRecord) {
  leave();
  // The popup is built from its layout without a menu. The temporary Ref owns the new loader until
  // the call has returned.
  GameDebug* cheat = dynamic_cast<GameDebug*>(AnimationHelper::getCCBINode(
      GameDebug::kLoaderName, GameDebug::kLayout,
      engine::Ref<GameDebugLoader>::adopt(new GameDebugLoader()).get(), nullptr));
  ASSERT_NE(cheat, nullptr);
  baseScene()->getFrontLayer()->addChild(cheat);
  EXPECT_EQ(cheat->getGoldBox()->getText(), "1000");
  user()->gold = 10;
  user()->crystal = 1;
  user()->energy = 2;
  user()->exp = 5;
  // Like the port, the amount is read up to the first letter: 250 is sent and added.
  cheat->getCrystalBox()->setText("250abc");
  auto bus = test::BusRecorder::listen({kMsgUserInfoChanged});
  // Member pointers let one loop press all seven buttons; kind and value are what the message has
  // to carry. Gold and crystal take their value from the fields, the others have fixed amounts.
  struct Case {
    void (GameDebug::*press)(engine::Object*);
    int kind, value;
  } cases[] = {
      {&GameDebug::buttonAddGoldCallback, 3, 1000},   {&GameDebug::buttonAddCrystalCallback, 4, 250},
      {&GameDebug::buttonAddEnergy5Callback, 1, 5},   {&GameDebug::buttonAddPve10Callback, 2, 10},
      {&GameDebug::ButtonAddExpOneCallBack, 5, 2000}, {&GameDebug::ButtonAddExpTwoCallBack, 5, 200},
      {&GameDebug::buttonAddLadder10Callback, 6, 10},
  };
  for (const Case& c : cases) {
    (cheat->*c.press)(nullptr);
    // takeSent() hands over what was sent since the last call, so each press is compared with
    // exactly one message.
    EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{
                              {kDebugAdd, test::bytes<proto::CSMsgDebugValAddReq>([&](auto& b) {
                                 b.set_type(c.kind);
                                 b.set_val(c.value);
                               })}}))
        << c.kind;
  }
  // The record is raised at once, without an answer from the server: 10 + 1000 gold, 1 + 250
  // crystal, 2 + 5 energy, and 5 + 2000 + 200 experience from two buttons.
  EXPECT_EQ(user()->gold, 1010);
  EXPECT_EQ(user()->crystal, 251);
  EXPECT_EQ(user()->energy, 7);
  EXPECT_EQ(user()->exp, 2205);
  int fromScreen = 0;
  // Counting by sender leaves out changes announced from elsewhere; seven presses give seven
  // messages.
  for (const auto& message : bus->messages) fromScreen += message->getSender() == cheat ? 1 : 0;
  EXPECT_EQ(fromScreen, 7);
  // An empty field counts as no amount, so the gold stays at 1010.
  cheat->getGoldBox()->setText("");
  cheat->buttonAddGoldCallback(nullptr);
  EXPECT_EQ(user()->gold, 1010);
  bus->stop();
}

TEST_F(DeveloperScreens, TheMainScenesDeveloperMenusLeadWhereTheySay) {
  auto* menuScene = show<MainScene>();
  ASSERT_NE(menuScene, nullptr);
  menuScene->createTestMenu();
  menuScene->createDebugMenu();
  // Gathered in child order: the test menu, made first, is menus[0] with five entries, and the
  // debug menu is menus[1] with one.
  std::vector<engine::Menu*> menus;
  for (engine::Node* child : menuScene->getContentLayer()->getChildren()) {
    if (auto* menu = dynamic_cast<engine::Menu*>(child)) menus.push_back(menu);
  }
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0]->getChildrenCount(), 5u);
  EXPECT_EQ(menus[1]->getChildrenCount(), 1u);

  menuScene->debugCallback(nullptr);
  EXPECT_NE(find<GameDebug>(), nullptr);

  auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  // Listening has to start before the callback, or its message would go by unrecorded.
  auto bus = test::BusRecorder::listen({kMsgRaceBattleEnd});
  menuScene->aiCallBack(menuScene);
  step();
  EXPECT_EQ(bus->count(kMsgRaceBattleEnd), 1);
  EXPECT_EQ(battle->ladderTrees != nullptr, true);
  bus->stop();

  // The callback has led away from the menu, so a new one is shown and the old pointer is
  // replaced.
  menuScene = show<MainScene>();
  // Cleared so that the mode found afterwards can be put down to playCallBack.
  battle->gameMode = kGameModeNone;
  menuScene->playCallBack(nullptr);
  EXPECT_EQ(battle->gameMode, kGameModePve);
  runFor(0.2f);
  menuScene = show<MainScene>();
  menuScene->setCallBack(nullptr);
  step();
  // The list is not cleared in this test, so it holds the three requests in order and shows that
  // opening the cheat popup asked for no scene.
  EXPECT_EQ(asked, (std::vector<std::string>{"LadderResultShowScene:0", "BattleScene:0", "SettingScene:0"}));
}

TEST_F(DeveloperScreens, BothScreensAreDrawn) {
  engine::test::OffscreenRenderer offscreen;
  writeHistory(
      "<root><item><server>192.168.1.5</server><port>8005</port></item>"
      "<item><server>10.0.2.2</server><port>10101</port></item></root>");
  GameSetting* screen = open();
  ASSERT_NE(screen, nullptr);
  screen->getHostBox()->setText("192.168.1.5");
  screen->getPortBox()->setText("8005");
  runFor(0.2f);
  writeScreenshot(offscreen, "server-setting.png");
  auto* menuScene = show<MainScene>();
  ASSERT_NE(menuScene, nullptr);
  runFor(1.0f);
  // The menu is made before the popup opens, so its entry lies under the shade that is checked at
  // the end.
  menuScene->createDebugMenu();
  menuScene->debugCallback(nullptr);
  runFor(0.2f);
  writeScreenshot(offscreen, "debug.png");
  // The cheat popup's shade lies over the menu that opened it: none of its white lettering shows.
  auto* item = find<engine::MenuItemFont>();
  ASSERT_NE(item, nullptr);
  const engine::Rect box = item->boundingBox();
  const engine::test::Pixels frame = offscreen.lastFrame();
  EXPECT_EQ(
      frame.count(static_cast<int>(box.getMinX()), static_cast<int>(box.getMinY()),
                  static_cast<int>(box.getMaxX()), static_cast<int>(box.getMidY()), {255, 255, 255, 255}),
      0);
}

}  // namespace
}  // namespace kz
