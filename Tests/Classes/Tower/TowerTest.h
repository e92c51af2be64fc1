#pragma once
// What the tower, lesson and ladder tests share: scenes on the shipped data tables and texts (the lessons'
// maps, queues and tips as the player gets them), stand-ins for the scenes other parts of the game provide
// (each records its name when asked for), a tower battle with the lesson of client-data slot 0 on its
// floor, taps through the real touch dispatch, and pictures for a person to look at.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Guide/GuideComponent.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Classes/Scenes/SceneTest.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::test {

class TowerTest : public SceneTest {
 protected:
  static constexpr float kCell = GameWorldContentComponent::kCellSize;

  void SetUp() override {
    built_ = engine::FileUtils::shared().getResourceRoot();
    SceneTest::SetUp();
    for (const char* folder : {"ccb", "Picture", "Document", "AudioRes", "Particles"}) copyFolder(folder);
    UserRequest::sharedUserRequest()->setClient(&clientData);
    writeTables();
    makeModles();
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    installStandIns();
    // The attack's flying effects, as plain timelines where the built effects do not have them yet.
    for (const char* effect : {"pkz_combo_blue.ccbi", "pkz_effect_hit_s.ccbi", "3_a.ccbi"}) {
      const std::string path = std::string("ccb/Effects/") + effect;
      if (!std::filesystem::exists(built_ + "/" + path)) {
        files().writePackaged(path,
                              "<layout><timeline name=\"Default Timeline\" length=\"0.2\" "
                              "autoplay=\"true\"/><timeline name=\"mainAnimate\" length=\"0.2\"/>"
                              "<Node/></layout>");
      }
    }
  }
  void TearDown() override {
    if (screen && screen->getGameWorldLayer()) screen->getGameWorldLayer()->cleanupGameWorld();
    SceneTable::shared().restore();
    SceneTest::TearDown();
  }
  // The named scenes become stand-ins that record being asked for ("name:state").
  void standIn(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      SceneTable::shared().replace(name, [this, name](int state) -> BaseScene* {
        asked.push_back(std::string(name) + ":" + std::to_string(state));
        return ScreenScene::create<StandInScene>();
      });
    }
  }
  // Shows the scene of that name and runs its opening.
  template <typename Layer>
  Layer* show(const char* name, float seconds = 1.0f) {
    director().replaceScene(SceneTable::shared().makeScene(name));
    runFor(seconds);
    auto* running = dynamic_cast<BaseScene*>(scene());
    if (!running || running->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<Layer*>(running->getContentLayer()->getChildren().front());
  }
  // The dialog on the front layer, or null.
  Dialog* frontDialog() {
    auto* running = dynamic_cast<BaseScene*>(scene());
    if (!running) return nullptr;
    for (engine::Node* child : running->getFrontLayer()->getChildren()) {
      if (auto* dialog = dynamic_cast<Dialog*>(child)) return dialog;
    }
    return nullptr;
  }
  // Answers the dialog on the front layer as its buttons would.
  void answer(bool yes) {
    Dialog* dialog = frontDialog();
    ASSERT_NE(dialog, nullptr);
    if (yes) {
      dialog->buttonSureCallBack(nullptr);
    } else {
      dialog->buttonCancelCallBack(nullptr);
    }
    step();
  }
  std::string dialogText() {
    Dialog* dialog = frontDialog();
    return dialog && dialog->getTextLabel() ? dialog->getTextLabel()->getString() : "";
  }
  // Tables a test writes over the shipped ones before the models read them.
  virtual void writeTables() {}
  void copyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built_ + "/" + folder)) {
      if (entry.is_regular_file()) copyBuilt(std::filesystem::relative(entry.path(), built_).string());
    }
  }
  template <typename T>
  T& modle() {
    return *ModleFactory::shardModleFactory()->modle<T>();
  }
  int lessonSlot() { return modle<ClientDataModle>().getDataValue(kClientDataGuide); }
  void setLesson(int lesson) {
    std::vector<int> values = modle<ClientDataModle>().getClientDataList();
    values.resize(std::max<size_t>(values.size(), 1));
    values[kClientDataGuide] = lesson;
    modle<ClientDataModle>().setClientDataList(values);
  }
  // A tower battle on the floor; the countdown has run out when it returns. `built` runs once the screen is
  // built, before the countdown.
  void startBattle(int lesson, int floor, const std::function<void()>& built = {}) {
    setLesson(lesson);
    modle<UserModle>().currentFloor = floor;
    modle<BattleModle>().gameMode = kGameModePve;
    director().replaceScene(SceneTable::shared().makeScene("BattleScene"));
    step();
    auto* battle = dynamic_cast<BattleScene*>(scene());
    ASSERT_NE(battle, nullptr);
    screen = battle->getBattleMain();
    ASSERT_NE(screen, nullptr);
    if (built) built();
    runFor(GameWorldLayer::kStartCountdown + 0.1f);
  }
  GuideGameWorldLayer* board() const {
    return screen ? dynamic_cast<GuideGameWorldLayer*>(screen->getGameWorldLayer()) : nullptr;
  }
  GuideComponent* lesson() const { return board() ? board()->getGuideComponent() : nullptr; }
  GameWorldContentComponent* content() const { return board()->getGameWorldContent(); }
  engine::Point cellCentre(int column, int row) const {
    return board()->convertToWorldSpace({(column + 0.5f) * kCell, (row + 0.5f) * kCell});
  }
  // A tap, or a drag of the distance, through the touch dispatch.
  void tap(const engine::Point& at, const engine::Point& drag = {}) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, at);
    if (drag != engine::Point{}) touches->touchMoved(1, at + drag);
    touches->touchEnded(1, at + drag);
  }
  // Where the hand points: its node's origin, in world coordinates.
  engine::Point handPoint() const {
    engine::Node* hand = lesson()->getHand();
    return hand && hand->getParent() ? hand->getParent()->convertToWorldSpace(hand->getPosition())
                                     : engine::Point{-1, -1};
  }
  bool handOn(int column, int row) const {
    const engine::Point at = handPoint(), centre = cellCentre(column, row);
    return std::abs(at.x - centre.x) < 1 && std::abs(at.y - centre.y) < 1;
  }
  // The cell of the first special tile on the board, or (-1, -1).
  std::pair<int, int> specialTile() const {
    for (int c = 0; c < GameWorldContentComponent::kColumns; ++c) {
      for (int r = 0; r < GameWorldContentComponent::kRows; ++r) {
        if (GameEntity* tile = content()->tileAt(c, r); tile && tile->functionalId != 0) return {c, r};
      }
    }
    return {-1, -1};
  }
  void picture(const std::string& name) {
    const std::filesystem::path folder = engine::test::pictureFolder("tower-ladder");
    if (!offscreen_) offscreen_ = std::make_unique<engine::test::OffscreenRenderer>();
    engine::test::writePicture((folder / name).string(), offscreen_->draw(scene()).image());
  }

  // The client data list last sent to the server; empty before the first.
  std::vector<int> lastSentClientData() const {
    return clientData.lists.empty() ? std::vector<int>() : clientData.lists.back();
  }

  BattleMain* screen = nullptr;
  ClientDataRecorder clientData;
  std::vector<std::string> asked;

 private:
  std::string built_;
  std::unique_ptr<engine::test::OffscreenRenderer> offscreen_;
};

}  // namespace kz::test
