// Operations kept for callers outside the game's own roads: the list forms of the board sends, the handlers
// bound to no id, the logging local client and the agent manager's further posters.

#include <gtest/gtest.h>

#include "Classes/Entities/GameEntity.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Network/KZLocal.h"
#include "Classes/Network/LoginManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgAddElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgComboCountReqEx.h"
#include "Libs/Protocol/Message/CSMsgDoAffectElementsReqEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;

// Calls battle request handlers, list sends, the local client and the login manager directly, and
// checks the bytes sent, the messages on the bus or the log. This helper builds the board entities
// that the list sends turn into packed elements. The fixture makes the models and binds the battle
// request before each test, and the tests then choose which bus messages to record. Handlers and
// posters act within the call, so results are read straight after it.
GameEntity* piece(unsigned id, int category, int column, int row, int functionalId) {
  auto* entity = engine::createAutoreleased<GameEntity>();
  entity->entityId = id;
  entity->category = category;
  entity->column = column;
  entity->row = row;
  entity->functionalId = functionalId;
  return entity;
}

class SpareOperations : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    makeModles();
    request = bind(BattleRequest::getInstance());
  }
  BattleRequest* request = nullptr;
};

TEST_F(SpareOperations, ListSendsTakeEachBoardEntityInOrder) {
  auto* entities = engine::Array::create();
  entities->addObject(piece(37, 1, 3, 5, 7));
  entities->addObject(engine::Integer::create(1));  // not an entity: left out
  entities->addObject(piece(12, 3, 0, 7, 0));
  // A wrap holding nothing gives no element.
  auto* wraps = engine::Array::create();
  wraps->addObject(piece(101, 2, 2, 2, 0));
  // Three objects go in and two elements come out, in list order. A null list still sends its
  // message with the add type and no elements, and wraps without content send only the wrap's
  // element id.
  expectSends({
      {"entities", [&] { request->sendAddEntities(entities, 4); }, 1042,
       bytes<proto::CSMsgAddElementsReq>([](auto& b) {
         b.set_addtype(4);
         auto* first = b.add_elements();
         // The category comes first here, then the id, column and row, while piece() takes the id
         // first. So piece(37, 1, 3, 5, 7) is packed as (1, 37, 3, 5), and its last value, 7,
         // travels apart as the effect.
         first->set_elem(BoardWords::unpackElement(1, 37, 3, 5));
         first->set_effect(7);
         auto* second = b.add_elements();
         second->set_elem(BoardWords::unpackElement(3, 12, 0, 7));
         second->set_effect(0);
       })},
      {"no list", [&] { request->sendAddEntities(nullptr, 1); }, 1042,
       bytes<proto::CSMsgAddElementsReq>([](auto& b) { b.set_addtype(1); })},
      {"empty wraps", [&] { request->sendPackEntitiesWithTiles(9, wraps); }, 1053,
       bytes<proto::CSMsgDoAffectElementsReq>([](auto& b) { b.set_wrapelemid(9); })},
  });
}

TEST_F(SpareOperations, SkillSelectionIsAnnouncedOnlyForANonZeroFirstField) {
  listen({kMsgBattleSkillSelect});
  // Each round hands the same message to all three handlers. Only one post is expected from the
  // six calls: the selection handler with 3. With 0 it stays silent, and the other two handlers
  // add nothing in either round.
  for (const int value : {0, 3}) {
    proto::CSMsgComboCountReq body;
    body.set_count(value);
    proto::CSMsgComboCountReqEx message(body);
    request->onBattleSkillSellect(&message);
    request->onOppRemoveEntity(&message);
    request->onOppUpdateEntityPosition(&message);
  }
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(bus->messages.size(), 1u);
  EXPECT_EQ(bus->messages[0]->getSender(), request);
}

TEST_F(SpareOperations, LocalClientDispatchesToItsHandlersAndOnlyLogsSends) {
  KZLocal* local = KZLocal::sharedKZLocal();
  listen({kMsgBattleSkillSelect});
  // A handler is registered under a message id together with its target, and the target is what
  // unregisterMessageAllForTarget later removes it by.
  local->registerMessage(proto::CSMsgComboCountReqEx::kId, request, &BattleRequest::onBattleSkillSellect);
  proto::CSMsgComboCountReq body;
  // The count must not be 0, or the handler would post nothing and the dispatch could not be seen.
  body.set_count(1);
  // Dispatch takes a plain pointer, and the temporary owner lives until the end of this statement,
  // so the message outlasts the call. sendMessage below takes the owner itself.
  local->dispatchMessage(std::make_unique<proto::CSMsgComboCountReqEx>(body).get());
  EXPECT_EQ(bus->messages.size(), 1u);
  local->unregisterMessageAllForTarget(request);
  // With its target removed, the same message reaches no handler and the count stays at 1.
  local->dispatchMessage(std::make_unique<proto::CSMsgComboCountReqEx>(body).get());
  EXPECT_EQ(bus->messages.size(), 1u);
  local->sendMessage(std::make_unique<proto::CSMsgComboCountReqEx>(body));
  EXPECT_TRUE(logged("KZLocal::sendMessage:1"));
}

TEST_F(SpareOperations, AgentPostersComeFromTheBusObject) {
  listen({kMsgPlatformLoginFailure, kMsgPlatformNotRegistered, kMsgLeavePlatform});
  LoginManager* agent = LoginManager::getInstance();
  agent->AnswerLoginFail();
  agent->AnswerLoginNotRegister();
  agent->OnLeavePlatform();
  // Stops the test on a wrong count, since the loop below indexes three messages.
  ASSERT_EQ(bus->messages.size(), 3u);
  const unsigned types[] = {kMsgPlatformLoginFailure, kMsgPlatformNotRegistered, kMsgLeavePlatform};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bus->messages[i]->getType(), types[i]);
    // The sender is the message manager's bus object and not the agent, so a listener that filters
    // by sender has to compare with that object.
    EXPECT_EQ(bus->messages[i]->getSender(), CCMessageManager::defaultManager()->getBusObject());
    EXPECT_EQ(bus->messages[i]->getData(), nullptr);
  }
}

}  // namespace
}  // namespace kz
