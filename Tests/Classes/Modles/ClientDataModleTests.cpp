// Client data: slots read out of range, growing the list, sending only changes, and the defaults.

#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Network/UserRequest.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

// Checks the list of client data slots together with what it sends to the server. The fixture puts
// a recording client behind the shared user request, so each list the model sends lands in sent,
// where the tests count and compare them. Reading never changes the list, while a change may grow
// it and sends it whole.
class ClientData : public ::testing::Test {
 protected:
  void SetUp() override { UserRequest::sharedUserRequest()->setClient(&client); }
  engine::Ref<ClientDataModle> modle = engine::Ref<ClientDataModle>::adopt(new ClientDataModle());
  test::ClientDataRecorder client;
  std::vector<std::vector<int>>& sent = client.lists;
};

TEST_F(ClientData, DefaultsAreSentWhole) {
  EXPECT_EQ(modle->getDataValue(kClientDataGuide), 0);  // empty until the login reply
  modle->initClientData();
  const std::vector<int> defaults = {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(modle->getClientDataList(), defaults);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], defaults);
  EXPECT_EQ(modle->getDataValue(kClientDataSoundBackground), 1);
  // Slots past either end read as 0, without growing the list.
  EXPECT_EQ(modle->getDataValue(20), 0);
  EXPECT_EQ(modle->getDataValue(-1), 0);
}

TEST_F(ClientData, OnlyChangesAreSent) {
  modle->setClientDataList(std::vector<int>(11, 0));
  // Slot 12 needs 13 entries, and the new ones are filled with 0. Writing 0 there is then no
  // change, so nothing goes out.
  modle->changeClientData(12, 0);  // grows the list, but slot 12 already holds 0
  EXPECT_EQ(modle->getClientDataList().size(), 13u);
  EXPECT_TRUE(sent.empty());

  modle->changeClientData(kClientDataUseCrystal, 1);
  // The repeated call finds the value already stored and sends nothing, which leaves one message.
  modle->changeClientData(kClientDataUseCrystal, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[0][kClientDataUseCrystal], 1);
}

TEST_F(ClientData, NegativeSlotChangesNothing) {
  modle->setClientDataList({1, 2});
  engine::test::ExpectLogged refused("index must not be negative");
  modle->changeClientData(-1, 5);
  EXPECT_EQ(modle->getClientDataList(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace kz
