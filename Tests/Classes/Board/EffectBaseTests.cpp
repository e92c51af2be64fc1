// The board-wide effects' common base and the dispatcher's own moving effects: what a started effect keeps
// of its request, the order in which it hands control back to its functional, the fire tile's fireball
// (straight to the boom on the bottom row), the used skill's picture flying to the opponent's board, and the
// start signal.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/GlobalEffectBase.h"
#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/DispatcherTest.h"
#include "Tests/Classes/Board/TestScreen.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Tests board-wide effects in two ways. A bare GlobalEffectBase is started by hand with a message
// from requestMessage, to see what it keeps and what it sends. The other tests post requests on
// the bus through special or boardWide, and the dispatcher registered by the fixture answers by
// putting nodes into the world. The outcome is judged from outside: the world's child count
// against the count before the request, and the messages that a recorder hears for the functional.
// The waits within a test add up, so changing one shifts every later check.
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Both timelines last 0.3 seconds, so the 0.35-second waits below see a boom through to its end. A
// longer timeline here needs longer waits there.
constexpr const char* kShortLayout =
    R"(<layout><timeline name="Default Timeline" length="0.3"/><timeline name="mainAnimate" length="0.3"/>)"
    R"(<Node/></layout>)";

// The picture is opaque white, 8 by 8 pixels of four bytes each. A failing ASSERT_TRUE returns
// from this helper only, so the calling test is marked as failed but still runs on.
void writePicture(const std::string& relative) {
  const std::filesystem::path path =
      std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / relative;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(engine::savePng(engine::Image{std::vector<uint8_t>(8 * 8 * 4, 255), 8, 8}, path.string()));
}

// The cell (4, 6) and the true "self" are the values that the hand-back test expects to find again
// in the message to the functional.
CCMessage* requestMessage(engine::Object* functional, int skillId) {
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(4), "column");
  payload->setObject(engine::Integer::create(6), "row");
  payload->setObject(engine::Bool::create(true), "self");
  // Zero and null leave their keys out altogether, so the effect has to cope with a request that
  // lacks them, not with one that holds an empty value.
  if (skillId != 0) payload->setObject(engine::Integer::create(skillId), "skillId");
  if (functional) payload->setObject(functional, "functionalComponent");
  CCMessage* message = CCMessage::create();
  message->initWithType(kMsgPlayGlobalEffect, functional, nullptr, payload);
  return message;
}

class EffectBase : public test::DispatcherTest {
 protected:
  // The file names must match what the effects load: the skill row's "Res" names the same
  // skill_1.png that is written above it, and row 11 is the skill used by the flying picture test.
  void writeTables() override {
    for (const char* name : {"pkz_fire_ball_effect", "pkz_fire_boom_effect", "pkz_effect_142"}) {
      files.writePackaged(std::string("ccb/Effects/") + name + ".ccbi", kShortLayout);
    }
    writePicture("Picture/PNG/Entities/skill_1.png");
    writePicture("Picture/PNG/UI/ready.png");
    writePicture("Picture/PNG/UI/go.png");
    files.writeTable(DataTable::kSkill,
                     test::dict({{"11", test::row({{"Id", "11"}, {"Res", "skill_1.png"}})}}));
  }

  // The functional travels twice, as the sender and inside the payload. The message is addressed
  // to the bus object, not to a piece, and the tests see the new node in the world right after
  // this call, without a wait.
  void special(int effectId, int column, int row) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(effectId), "effectId");
    payload->setObject(engine::Integer::create(column), "column");
    payload->setObject(engine::Integer::create(row), "row");
    payload->setObject(functional.get(), "functionalComponent");
    bus()->dispatchMessageWithType(kMsgPlaySpecialEffect, functional.get(), bus()->getBusObject(), payload);
  }

  // The skill goes under "skillTileID" here, while requestMessage files it under "skillId", and
  // the effect number is "type" instead of the "effectId" that special uses. The keys cannot be
  // swapped between the helpers.
  void boardWide(int type, engine::Point position, int skill = 0) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(type), "type");
    payload->setObject(CCPointValue::create(position), "position");
    if (skill != 0) payload->setObject(engine::Integer::create(skill), "skillTileID");
    bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, functional.get(), bus()->getBusObject(), payload);
  }
};

TEST_F(EffectBase, StartKeepsTheRequestItsSkillAndItsFunctionalAndASecondStartLetsTheFirstGo) {
  auto effect = engine::Ref<GlobalEffectBase>::adopt(new GlobalEffectBase());
  ASSERT_TRUE(effect->init());
  engine::Ref<CCMessage> first(requestMessage(nullptr, 0));
  effect->start({}, first.get());
  EXPECT_EQ(effect->getSkillId(), 0);
  EXPECT_EQ(effect->getFunctionalComponent(), nullptr);
  // Counted while the effect still holds the first message. Only the difference matters: the
  // second start must give up exactly one reference, whatever else holds the message.
  const unsigned held = first->retainCount();
  engine::Ref<CCMessage> second(requestMessage(functional.get(), 11));
  effect->start({}, second.get());
  EXPECT_EQ(first->retainCount(), held - 1);
  EXPECT_EQ(effect->getMessage(), second.get());
  EXPECT_EQ(effect->getSkillId(), 11);
  EXPECT_EQ(effect->getFunctionalComponent(), functional.get());
}

TEST_F(EffectBase, HandingBackRunsTheFunctionalAtTheRequestsCellBeforeSayingTheEffectIsOver) {
  auto heard = test::BusRecorder::listen({kMsgExecFunction, kMsgPlayGlobalEffectComplete}, functional.get());
  auto effect = engine::Ref<GlobalEffectBase>::adopt(new GlobalEffectBase());
  effect->init();
  effect->start({}, requestMessage(functional.get(), 11));
  effect->sendMessageTodo();
  // Fatal on a wrong count, since the lines below index both messages. The index also proves the
  // order: the functional runs first, and the completion follows without data.
  ASSERT_EQ(heard->messages.size(), 2u);
  EXPECT_EQ(heard->messages[0]->getType(), kMsgExecFunction);
  EXPECT_EQ(heard->messages[1]->getType(), kMsgPlayGlobalEffectComplete);
  EXPECT_EQ(heard->messages[1]->getData(), nullptr);
  auto* cell = dynamic_cast<engine::Dictionary*>(heard->messages[0]->getData());
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(cell->objectForKey("column"))->getValue(), 4);
  EXPECT_EQ(dynamic_cast<engine::Integer*>(cell->objectForKey("row"))->getValue(), 6);
  // The request has no "relationId", so the 0 is added by the effect itself, while column, row and
  // "self" are passed on from the request.
  EXPECT_EQ(dynamic_cast<engine::Integer*>(cell->objectForKey("relationId"))->getValue(), 0);
  EXPECT_TRUE(dynamic_cast<engine::Bool*>(cell->objectForKey("self"))->getValue());
  heard->stop();
}

TEST_F(EffectBase, AFireTileInRowZeroBurstsAtOnceAndOneHigherUpDropsItsFireballFirst) {
  auto answers = test::BusRecorder::listen({kMsgPlaySpecialEffectComplete}, functional.get());
  const size_t bare = world->getChildren().size();
  special(2, 3, 0);
  ASSERT_EQ(world->getChildren().size(), bare + 1);  // the boom, no fireball
  wait(0.35f);
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  EXPECT_EQ(world->getChildren().size(), bare);

  special(2, 3, 4);
  ASSERT_EQ(world->getChildren().size(), bare + 1);
  engine::Ref<engine::Node> carrier(world->getChildren().back());
  EXPECT_EQ(carrier->getChildren().size(), 1u);  // the fireball rides in its carrier
  // The fall takes one duration for each row, so four from row 4. The first wait stops 0.1 seconds
  // short of the landing, and the next one ends 0.05 seconds after it.
  const float fall = 4 * KZConfig::gameConfig.FireDownTileDarkDuration;
  wait(fall - 0.1f);
  EXPECT_NE(carrier->getParent(), nullptr);
  // Column 3 has its middle at 3.5 tiles of 75, which is 262.5, and the fireball keeps to it while
  // falling.
  EXPECT_FLOAT_EQ(carrier->getPosition().x, 3.5f * 75);
  wait(0.15f);
  EXPECT_EQ(carrier->getParent(), nullptr);
  // The landing alone gives no answer. The second one comes only when the boom that follows has
  // played out.
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 1);
  wait(0.35f);
  EXPECT_EQ(answers->count(kMsgPlaySpecialEffectComplete), 2);
  EXPECT_EQ(world->getChildren().size(), bare);
  EXPECT_EQ(dispatcher->getSpecialEffectCount(), 0);
  answers->stop();
}

TEST_F(EffectBase, AUsedSkillsPictureFliesIntoTheOpponentsBoardAndJoltsIt) {
  auto mirrorParent = engine::Ref<engine::Node>(engine::Node::create());
  mirrorParent->setPosition({400, 700});
  auto mirror = engine::Ref<engine::Node>(engine::Node::create());
  mirrorParent->addChild(mirror.get());
  scene()->addChild(mirrorParent.get());
  test::TestScreen screen;
  screen.mirror = mirror;
  world->setScreen(&screen);
  world->setWorldOrigin({75, 75});

  const size_t bare = world->getChildren().size();
  boardWide(23, {150, 800}, 11);
  ASSERT_EQ(world->getChildren().size(), bare + 1);
  engine::Ref<engine::Node> carrier(world->getChildren().back());
  // The request's position is in world coordinates and the carrier's is relative to the board:
  // (150, 800) less the origin (75, 75) gives (75, 725).
  EXPECT_EQ(carrier->getPosition(), engine::Point(75, 725));
  EXPECT_EQ(carrier->getChildren().size(), 2u);  // the picture and its glow
  wait(KZConfig::gameConfig.SkillTimeFly + 0.02f);
  EXPECT_EQ(carrier->getParent(), nullptr);
  wait(0.08f);
  // Caught in the middle of the jolt, which moves and shrinks the mirror's parent and not the
  // mirror itself. Later the parent must be back at its exact start, or repeated jolts would make
  // the board drift.
  EXPECT_LT(mirrorParent->getScale(), 1.0f);
  EXPECT_GT(mirrorParent->getPosition().x, 400.0f);
  wait(0.2f);
  EXPECT_FLOAT_EQ(mirrorParent->getScale(), 1.0f);
  EXPECT_EQ(mirrorParent->getPosition(), engine::Point(400, 700));
  // The screen is a local of this test while the world lives on until TearDown, so the world must
  // let go of it here.
  world->setScreen(nullptr);
  mirrorParent->removeFromParent();
}

TEST_F(EffectBase, TheStartSignalShowsReadyThenGoAndLeavesNothing) {
  KZConfig::gameConfig.GoTimeDelay = 0.4f;
  const size_t bare = world->getChildren().size();
  boardWide(kGlobalEffectReadyGo, {});
  ASSERT_EQ(world->getChildren().size(), bare + 1);
  // Held so that the node outlives its removal. Its parent can then still be asked for, and no new
  // node can take its address and spoil the comparison below.
  engine::Ref<engine::Node> ready(world->getChildren().back());
  wait(KZConfig::gameConfig.ReadyTimeDelay + 0.05f);
  EXPECT_EQ(ready->getParent(), nullptr);
  // The count is the same as before although the picture has changed: the second node came in as
  // the first one left, so only the comparison of the nodes tells them apart.
  ASSERT_EQ(world->getChildren().size(), bare + 1);
  EXPECT_NE(world->getChildren().back(), ready.get());
  wait(KZConfig::gameConfig.GoTimeDelay + 0.05f);
  EXPECT_EQ(world->getChildren().size(), bare);
}

}  // namespace
}  // namespace kz
