#pragma once
// What the tests of the mail, event, announcement, invitation, ranking and developer screens share: the
// lobby screen fixture with the string table read, every request on a client that records what it sends
// (replies are dispatched by the shared network object, as in the game), the front layer's dialogs and
// popups, and the way a dialog is answered.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Network/DebugRequest.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/TableView.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz::test {

class LobbyListTest : public LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    copyBuilt(LocalizeSystem::kStringTablePath);
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    UserRequest::sharedUserRequest()->setClient(&client);
    EventRequest::sharedEventRequest()->setClient(&client);
    InviteRequest::getInstance()->setClient(&client);
    DebugRequest::getInstance()->setClient(&client);
    standIn({"MainScene", "PveScene", "ShopScene", "RankScene", "TaskScene", "SystemSetScene", "StartScene"});
  }

  template <typename SceneClass>
  SceneClass* show() {
    director().replaceScene(SceneClass::create());
    step();
    return dynamic_cast<SceneClass*>(scene());
  }
  // Another scene replaces the screen.
  void leave() {
    director().replaceScene(ScreenScene::create<StandInScene>());
    step();
  }
  static unsigned rows(engine::TableView* table) {
    return table ? table->getDataSource()->numberOfCellsInTableView(table) : 0;
  }
  BaseScene* baseScene() { return dynamic_cast<BaseScene*>(scene()); }

  // The first node of class T under the node (depth first), or null.
  template <typename T>
  static T* findIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* typed = dynamic_cast<T*>(node)) return typed;
    for (engine::Node* child : node->getChildren()) {
      if (T* found = findIn<T>(child)) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* find() {
    return findIn<T>(scene());
  }
  Dialog* frontDialog() { return findIn<Dialog>(baseScene() ? baseScene()->getFrontLayer() : nullptr); }
  std::string dialogText() {
    Dialog* dialog = frontDialog();
    auto* label = dialog ? dialog->getTextLabel() : nullptr;
    return label ? label->getString() : "";
  }
  // The answer of the dialog (null: an answer from nobody in particular, as another dialog's would be).
  static void answer(engine::Object* dialog, bool sure) {
    engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
    data->setObject(engine::Bool::create(sure), "sure");
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgDialogResult, dialog, nullptr, data);
  }

  // A picture of the running scene for a person to look at, in a folder of these screens' own.
  void writeScreenshot(engine::test::OffscreenRenderer& offscreen, const std::string& name) {
    const std::filesystem::path folder = engine::test::pictureFolder("lobby-mail");
    engine::test::writePicture((folder / name).string(), offscreen.draw(scene()).image());
  }

  // The ids of the messages sent since the last look.
  std::vector<int> sentIds() {
    std::vector<int> ids;
    for (const auto& message : client.sent) ids.push_back(message->getId());
    client.sent.clear();
    return ids;
  }
  std::vector<std::pair<int, std::string>> takeSent() {
    std::vector<std::pair<int, std::string>> taken;
    for (const auto& message : client.sent)
      taken.emplace_back(message->getId(), message->getMessage()->SerializePartialAsString());
    client.sent.clear();
    return taken;
  }
  template <typename Wrapper>
  void deliver(const typename Wrapper::Message& body) {
    Wrapper message(body);
    KZNetwork::sharedKZNetwork()->dispatchMessage(&message);
  }

  RecordingClient client;
};

}  // namespace kz::test
