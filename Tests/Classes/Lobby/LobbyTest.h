#pragma once
// What the shop, skill, task and settings screen tests share: the lobby scene fixture with the requests
// talking to a client double that keeps what they send, a Java part that records the store and share calls,
// the real string table (so pictures show the player's texts), and helpers for the dialog on top.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Classes/Network/RequestTestFixture.h"
#include "Tests/Support/Classes/RecordingJavaPart.h"

namespace kz::test {

class LobbyTest : public LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    copyBuilt("Document/Xml/stringtable.xml");
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    InterfaceAndroid::setJavaPart(std::make_unique<RecordingJavaPart>(java));
    BuyRequest::getInstance()->setClient(&client);
    UserRequest::sharedUserRequest()->setClient(&client);
    TaskRequest::getInstance()->setClient(&client);
  }
  void TearDown() override {
    offscreen_.reset();
    LobbyScreenTest::TearDown();
    InterfaceAndroid::setJavaPart(nullptr);
  }

  // The ids of the messages sent since the last look.
  std::vector<int> sentIds() {
    std::vector<int> ids;
    for (const auto& message : client.sent) ids.push_back(message->getId());
    client.sent.clear();
    return ids;
  }
  std::vector<JavaCallRecord> javaCalls(const std::string& name) const {
    std::vector<JavaCallRecord> calls;
    for (const auto& call : java->calls) {
      if (call.name == name) calls.push_back(call);
    }
    return calls;
  }

  // The dialog on top of the running scene's front layer, or null.
  Dialog* topDialog() {
    auto* base = dynamic_cast<BaseScene*>(scene());
    Dialog* top = nullptr;
    if (!base) return nullptr;
    for (engine::Node* child : base->getFrontLayer()->getChildren()) {
      if (auto* dialog = dynamic_cast<Dialog*>(child)) top = dialog;
    }
    return top;
  }
  int dialogCount() {
    auto* base = dynamic_cast<BaseScene*>(scene());
    int count = 0;
    if (!base) return 0;
    for (engine::Node* child : base->getFrontLayer()->getChildren())
      count += dynamic_cast<Dialog*>(child) != nullptr;
    return count;
  }
  std::string dialogText() {
    Dialog* dialog = topDialog();
    return dialog && dialog->getTextLabel() ? dialog->getTextLabel()->getString() : "";
  }
  static std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }
  // Presses the top dialog's button.
  void answer(bool sure) {
    Dialog* dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    if (sure) {
      dialog->buttonSureCallBack(nullptr);
    } else {
      dialog->buttonCancelCallBack(nullptr);
    }
  }
  // A picture of the running scene for a person to look at.
  void shot(const std::string& name) {
    const std::filesystem::path folder = engine::test::pictureFolder("pomupiku-lobby");
    engine::test::writePicture((folder / name).string(), offscreen().draw(scene()).image());
  }
  engine::test::OffscreenRenderer& offscreen() {
    if (!offscreen_) offscreen_ = std::make_unique<engine::test::OffscreenRenderer>();
    return *offscreen_;
  }

  static void post(unsigned type, engine::Object* data, engine::Object* sender = nullptr) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, sender, nullptr, data);
  }

  std::unique_ptr<engine::test::OffscreenRenderer> offscreen_;
  RecordingClient client;
  std::shared_ptr<RecordingJavaPart::State> java = std::make_shared<RecordingJavaPart::State>();
};

}  // namespace kz::test
