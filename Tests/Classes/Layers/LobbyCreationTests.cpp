// Player creation: the pet cards and their pairing with the selectors, the nickname's local test, and the
// server's answer.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Creation/CreationLayer.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Scenes/CreationScene.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Values.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
constexpr int kChoosePet = 1081;
constexpr int kSetNickName = 1122;

// Plays the creation screen without a server: requests end up in the recording client, and the
// server's answers are posted on the bus by hand.
class CreationTest : public test::LobbyScreenTest {
 protected:
  void SetUp() override {
    LobbyScreenTest::SetUp();
    standIn({"MainScene"});
    UserRequest::sharedUserRequest()->setClient(&client);
    ASSERT_TRUE(SceneTable::shared().has("CreationScene"));
  }
  void TearDown() override {
    // The request object is shared and outlives the test, while the client is a member of the
    // fixture. Giving the network object back here keeps the request object from pointing at a
    // destroyed client.
    UserRequest::sharedUserRequest()->setClient(KZNetwork::sharedKZNetwork());
    LobbyScreenTest::TearDown();
  }
  // The nicknames and the pets sent to the server.
  std::vector<std::string> names() {
    std::vector<std::string> sent;
    // The cast below is unchecked; the id test is what makes it valid, so id and message type must
    // be changed together.
    for (const auto& message : client.sent) {
      if (message->getId() == kSetNickName)
        sent.push_back(static_cast<const proto::CSMsgSetNickNameReq*>(message->getMessage())->nickname());
    }
    return sent;
  }
  std::vector<int> pets() {
    std::vector<int> sent;
    for (const auto& message : client.sent) {
      if (message->getId() == kChoosePet)
        sent.push_back(static_cast<const proto::CSMsgChoosePetReq*>(message->getMessage())->petid());
    }
    return sent;
  }
  CreationLayer* show() {
    director().replaceScene(CreationScene::create());
    step();
    auto* scene = dynamic_cast<CreationScene*>(this->scene());
    if (!scene || scene->getContentLayer()->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<CreationLayer*>(scene->getContentLayer()->getChildren().front());
  }
  static engine::ControlButton* card(CreationLayer* layer, int tag) {
    return childByTag<engine::ControlButton>(layer->getChildByTag(CreationLayer::kContainer), tag);
  }
  // Counts the dialogs on the front layer. Callers compare the count before and after a tap, so
  // dialogs left from earlier steps do no harm.
  int dialogs() {
    int count = 0;
    for (engine::Node* child : dynamic_cast<BaseScene*>(scene())->getFrontLayer()->getChildren()) {
      if (dynamic_cast<Dialog*>(child)) ++count;
    }
    return count;
  }
  // Posts the result that the screen waits for after sending a nickname, as a boxed bool.
  void answer(bool accepted) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgNicknameSetResult, nullptr, nullptr,
                                                                engine::Bool::create(accepted));
  }

  test::RecordingClient client;
};

// A card's normal and disabled looks: a marked card shows them swapped.
using Looks = std::pair<engine::Node*, engine::Node*>;
// The pair holds the sprite nodes themselves, so comparing two looks tells whether they are the
// same nodes, not whether they look alike.
Looks looks(engine::ControlButton* button) {
  return {button->getBackgroundSpriteForState(engine::Control::kStateNormal),
          button->getBackgroundSpriteForState(engine::Control::kStateDisabled)};
}
Looks swapped(Looks l) { return {l.second, l.first}; }

TEST_F(CreationTest, TheCardsChooseAsTheirSelectorsSayAndTheMarkMovesWithTheChoice) {
  CreationLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  engine::ControlButton* pet1 = card(layer, 12);
  engine::ControlButton* pet2 = card(layer, 13);
  engine::ControlButton* pet3 = card(layer, 14);
  ASSERT_TRUE(pet1 && pet2 && pet3);
  // Pet 1 is chosen and marked from the start, before any tap.
  EXPECT_EQ(layer->getChosenPet(), 1);
  EXPECT_EQ(layer->getMarkedButton(), pet1);
  // Taken while pet 1 is marked and pet 2 is not. So swapped(marked1) is pet 1's unmarked look,
  // and swapped(plain2) is pet 2's marked one.
  const Looks marked1 = looks(pet1), plain2 = looks(pet2);
  ASSERT_TRUE(marked1.first && marked1.second && marked1.first != marked1.second);
  // Pet 1's card shows the look that pet 2's keeps for its disabled state.
  EXPECT_NE(marked1.first, plain2.first);

  layer->buttonPet1Callback(pet2);  // the first selector is pet 2's
  EXPECT_EQ(layer->getChosenPet(), 2);
  EXPECT_EQ(layer->getMarkedButton(), pet2);
  EXPECT_EQ(looks(pet2), swapped(plain2));
  EXPECT_EQ(looks(pet1), swapped(marked1));
  // The chosen pet stands on the mound in place of the old figure.
  engine::Node* holder = layer->getChildByTag(CreationLayer::kPetHolder);
  EXPECT_EQ(holder->getChildrenCount(), 1u);
  engine::Node* figure = holder->getChildren().front();

  // The marked card again changes nothing.
  layer->buttonPet1Callback(pet2);
  // The same node as before: the figure was not built again. A second swap would also have put the
  // marked card back to its plain look.
  EXPECT_EQ(holder->getChildren().front(), figure);
  EXPECT_EQ(looks(pet2), swapped(plain2));

  layer->buttonPet2Callback(pet1);  // the second selector is pet 1's
  EXPECT_EQ(layer->getChosenPet(), 1);
  // Choosing pet 1 again undoes both swaps, so the two cards end exactly as they began.
  EXPECT_EQ(looks(pet1), marked1);
  EXPECT_EQ(looks(pet2), plain2);
  // Unlike the first two, the third selector belongs to the card of its own number.
  layer->buttonPet3Callback(pet3);
  EXPECT_EQ(layer->getChosenPet(), 3);
  EXPECT_EQ(layer->getMarkedButton(), pet3);
  EXPECT_EQ(holder->getChildrenCount(), 1u);
}

TEST_F(CreationTest, TheNameIsMeasuredInBytesAndSentOnlyWhenLongEnough) {
  CreationLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->getEditBox(), nullptr);
  // The hint label became the box's placeholder and left the tree.
  EXPECT_EQ(childByTag(layer->getChildByTag(CreationLayer::kContainer), CreationLayer::kEditStyle), nullptr);
  EXPECT_FALSE(layer->getEditBox()->getPlaceHolder().empty());
  struct Case {
    const char* text;
    bool sent;
  };
  // The limit lies between one and two bytes. "a" is one byte and is refused, "ab" is two and is
  // sent; "ぽ" is a single character but three bytes in UTF-8, so it is sent too. Counting
  // characters would refuse it.
  for (const Case& c : {Case{"", false}, Case{"a", false}, Case{"ab", true}, Case{"ぽ", true}}) {
    // Emptied for each case, so that names() holds only what this case sent.
    client.sent.clear();
    layer->getEditBox()->setText(c.text);
    const int before = dialogs();
    layer->buttonOKCallBack(nullptr);
    EXPECT_EQ(names().size(), c.sent ? 1u : 0u) << c.text;
    // Each case has exactly one outcome: the name goes to the server, or one dialog opens and
    // nothing is sent.
    EXPECT_EQ(dialogs() - before, c.sent ? 0 : 1) << c.text;
  }
  // Editing again starts from an empty box.
  layer->getEditBox()->beginEditing();
  // The last case left "ぽ" in the box, so the empty text comes from the start of editing.
  EXPECT_EQ(layer->getEditBox()->getText(), "");
}

TEST_F(CreationTest, OnlyAnAcceptedNameGivesThePetAndOpensTheMenu) {
  CreationLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  // Pet 3 rather than the preset pet 1, so the 3 expected below can only come from this choice.
  layer->buttonPet3Callback(card(layer, 14));
  layer->getEditBox()->setText("ぽむ");
  layer->buttonOKCallBack(nullptr);
  answer(false);
  step();
  EXPECT_EQ(sceneName(), "CreationScene");
  // A refused name leaves the player on the screen with the typed text kept, and the pet is not
  // sent.
  EXPECT_TRUE(pets().empty());
  EXPECT_EQ(layer->getEditBox()->getText(), "ぽむ");

  answer(true);
  // The user's pet and head and the pet request are all set while the answer is being dispatched,
  // before another frame runs.
  EXPECT_EQ(user()->currentPetId, 3);
  EXPECT_EQ(user()->headId, 3);
  EXPECT_EQ(pets(), std::vector<int>{3});
  step();
  EXPECT_EQ(asked, std::vector<std::string>{"MainScene:0"});
}

TEST_F(CreationTest, TheCreationScreenIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  CreationLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  runFor(1.0f);
  writeScreenshot(offscreen, "creation.png");
  // The second picture shows the other state of the screen: pet 2 marked and a name typed in.
  layer->buttonPet1Callback(card(layer, 13));
  layer->getEditBox()->setText("ぽむぽむ");
  runFor(1.0f);
  writeScreenshot(offscreen, "creation-rabbit.png");
}

}  // namespace
}  // namespace kz
