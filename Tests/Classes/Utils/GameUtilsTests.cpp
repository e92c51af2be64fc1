// The shared helpers: count-down and date texts, the effect posts for a bursting wrap, the records of wrapped
// tiles, the button-look swap, file names, name shortening and colours.

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/GameUtils.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

// A board piece as the helpers read it.
class TestEntity : public engine::Object {
 public:
  // The defaults let a test that only needs a cell pass an id, a column and a row; it then gets
  // functional id 0 and category 1.
  TestEntity(int id, int column, int row, int functionalId = 0, int category = 1)
      : id_(id), column_(column), row_(row), functionalId_(functionalId), category_(category) {}
  int getEntityId() const { return id_; }
  int getColumn() const { return column_; }
  int getRow() const { return row_; }
  int getFunctionalId() const { return functionalId_; }
  int getCategory() const { return category_; }
  // Answers to one component name only. An entity whose wrap was not set gives null for that name
  // too, just as it does for any other.
  engine::Object* getComponent(const std::string& name) {
    return name == "WrapComponent" ? wrap.get() : nullptr;
  }
  // Stays empty except in the test of wrapped tiles, which puts a TestWrapComponent here.
  engine::Ref<engine::Object> wrap;

 private:
  int id_, column_, row_, functionalId_, category_;
};

// Ownership runs one way, from the entity to its component to the inner tile. A reference back to
// the outer entity would close a cycle that reference counting cannot free.
class TestWrapComponent : public engine::Object {
 public:
  explicit TestWrapComponent(TestEntity* inner) : inner_(inner) {}
  // Gives the tile as a plain Object, so whoever asks has to cast it to the tile type, here
  // TestEntity.
  engine::Object* getInnerTile() const { return inner_.get(); }

 private:
  engine::Ref<TestEntity> inner_;
};

// The returned Ref is the owner. A pointer taken from an unnamed result lives only until the end
// of that statement unless the callee keeps a reference of its own.
engine::Ref<TestEntity> entity(int id, int column, int row, int functionalId = 0, int category = 1) {
  return engine::Ref<TestEntity>::adopt(new TestEntity(id, column, row, functionalId, category));
}

class Recorder : public engine::Object {
 public:
  // Keeps the message in a Ref, since the tests read its sender, receiver and data after the
  // sending call has returned.
  void heard(CCMessage* message) { messages.emplace_back(message); }
  std::vector<engine::Ref<CCMessage>> messages;
};

// A missing key and a box of another type both give -1, because dynamic_cast passes null through.
// No test here expects -1, so either case fails the comparison.
int intAt(engine::Dictionary* data, const char* key) {
  auto* value = dynamic_cast<engine::Integer*>(data->objectForKey(key));
  return value ? value->getValue() : -1;
}

// Keeps the order of keys(), so comparing with a list checks the order of the entries as well as
// their names. A key that is not text makes std::get throw.
std::vector<std::string> keysOf(engine::Dictionary* data) {
  std::vector<std::string> keys;
  for (const auto& key : data->keys()) keys.push_back(std::get<std::string>(key));
  return keys;
}

class GameUtilsTest : public engine::test::EngineTest {
 protected:
  // The manager is reached through a static accessor and is not owned by the fixture, so the
  // receivers on the bus are removed here, before the base class tears down.
  void TearDown() override {
    CCMessageManager::defaultManager()->removeReceiver(bus());
    EngineTest::TearDown();
  }
  static engine::Object* bus() { return CCMessageManager::defaultManager()->getBusObject(); }
  engine::Ref<Recorder> listen() {
    auto recorder = engine::Ref<Recorder>::adopt(new Recorder());
    // The third argument, the sender, is null, yet the tests expect messages whose sender is the
    // wrap, so null must not narrow what is heard.
    CCMessageManager::defaultManager()->registerReceiver(bus(), kMsgPlayGlobalEffect, nullptr,
                                                         &Recorder::heard, recorder);
    return recorder;
  }
};

TEST_F(GameUtilsTest, CountDownsAndDates) {
  // 3661 is 1 hour, 1 minute and 1 second. The short form has no hours and lets the minutes run
  // past 59: 3661 / 60 = 61, with 1 second left.
  const std::tuple<int, const char*, const char*> times[] = {{3661, "01:01:01", "61:01"},
                                                             {0, "00:00:00", "00:00"},
                                                             {3601, "01:00:01", "60:01"},
                                                             {59, "00:00:59", "00:59"}};
  for (const auto& [seconds, full, shortened] : times) {
    EXPECT_EQ(GameUtils::formatTimeForCutdown(seconds)->getValue(), full);
    EXPECT_EQ(GameUtils::formatTimeForCutdownShort(seconds)->getValue(), shortened);
  }
  // The date is formatted in local time, so the zone is fixed first and tzset makes the C library
  // read it. The instant is 10:00 UTC, nine hours behind the expected 19:00. The setting stays in
  // force for the rest of the process.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  // Created before the call so that it can catch the line, which carries the raw seconds.
  test::LogLines log;
  EXPECT_EQ(GameUtils::formatDate(1743501600)->getValue(), "2025/04/01 19:00");
  EXPECT_TRUE(log.has("time:1743501600"));
}

TEST_F(GameUtilsTest, FileNamesNamesAndColours) {
  // The result starts at the last slash and includes it; a name without a slash gives the fixed
  // name instead.
  EXPECT_EQ(GameUtils::getFileNameFromUrl("http://host/a/b/c.zip"), "/c.zip");
  EXPECT_EQ(GameUtils::getFileNameFromUrl("c.zip"), "temp");
  // The limit covers the dots: 20 bytes are over 19, so 16 are kept and three dots bring the
  // result back to 19. Exactly 19 bytes pass unchanged.
  EXPECT_EQ(GameUtils::getAndCheckUserAccount(std::string(20, 'a'), 19), std::string(16, 'a') + "...");
  EXPECT_EQ(GameUtils::getAndCheckUserAccount(std::string(19, 'a'), 19), std::string(19, 'a'));
  // Bytes are counted, but a character is never cut: seven kana are 21 bytes, and 16 bytes hold five whole.
  EXPECT_EQ(GameUtils::getAndCheckUserAccount("みかんとりんご", 19), "みかんとり...");
  // Two letters and seven kana are 23 bytes. Five kana would need 2 + 15 = 17 bytes, one over the
  // 16, so four remain and the text before the dots is 14 bytes long.
  EXPECT_EQ(GameUtils::getAndCheckUserAccount("abみかんとりんご", 19), "abみかんと...");
  // Red comes from bits 16 to 23, green from 8 to 15 and blue from the lowest eight. The next
  // check shows that the bits above 23 are ignored.
  EXPECT_EQ(GameUtils::getColorFromInt(0x3399ff), (engine::Color3B{0x33, 0x99, 0xff}));
  EXPECT_EQ(GameUtils::getColorFromInt(0x7f000000 | 0x010203), (engine::Color3B{1, 2, 3}));
}

TEST_F(GameUtilsTest, ABurstingWrapAsksForItsExplosion) {
  test::GameFiles files;
  // The rows are in place before registerModle and before the first message, so the table can be
  // found whichever of the two reads it.
  files.writeTable(
      DataTable::kWrap,
      test::dict(
          {{"7", test::row({{"Id", "7"}, {"ExplodeEffect", "pkz_wrap_burst.ccbi"}, {"SoundId", "34"}})},
           {"8", test::row({{"Id", "8"}, {"ExplodeEffect", ""}, {"SoundId", "35"}})}}));
  ModleFactory::shardModleFactory()->registerModle();
  engine::Ref<Recorder> recorder = listen();

  // The id selects the table row; column 3 and row 2 differ so that swapped coordinates would
  // show.
  engine::Ref<TestEntity> wrap = entity(7, 3, 2);
  GameUtils::sendPlayWrapExplodeMessage(wrap.get());
  ASSERT_EQ(recorder->messages.size(), 1u);
  CCMessage* message = recorder->messages[0];
  EXPECT_EQ(message->getSender(), wrap.get());
  EXPECT_EQ(message->getReceiver(), bus());
  auto* data = static_cast<engine::Dictionary*>(message->getData());
  EXPECT_EQ(keysOf(data),
            (std::vector<std::string>{"type", "effectFile", "column", "row", "SoundId", "position"}));
  EXPECT_EQ(intAt(data, "type"), 39);
  EXPECT_EQ(static_cast<engine::String*>(data->objectForKey("effectFile"))->getValue(),
            "pkz_wrap_burst.ccbi");
  EXPECT_EQ(intAt(data, "column"), 3);
  EXPECT_EQ(intAt(data, "row"), 2);
  EXPECT_EQ(intAt(data, "SoundId"), 34);
  // The centre of a cell 75 units wide and high: 3.5 * 75 = 262.5 and 2.5 * 75 = 187.5.
  EXPECT_EQ(static_cast<CCPointValue*>(data->objectForKey("position"))->getValue(),
            engine::Point(262.5f, 187.5f));

  // Neither call may add a message. Row 8 shows that a sound id alone is not enough to send one.
  GameUtils::sendPlayWrapExplodeMessage(entity(8, 0, 0).get());   // no explosion layout
  GameUtils::sendPlayWrapExplodeMessage(entity(99, 0, 0).get());  // no row
  EXPECT_EQ(recorder->messages.size(), 1u);

  // The type is written into the caller's own dictionary and that same object is sent, so a
  // dictionary used for a second message would also change the data of the first.
  auto* asked = engine::Dictionary::create();
  GameUtils::sendPlayGlobalEffectMessage(kGlobalEffectFireExplode, asked, wrap.get());
  ASSERT_EQ(recorder->messages.size(), 2u);
  EXPECT_EQ(recorder->messages[1]->getData(), asked);
  EXPECT_EQ(intAt(asked, "type"), 11);
}

TEST_F(GameUtilsTest, RecordsOfWrappedTilesAndPositions) {
  // The two tiles differ in id, cell, functional id and category, so each field of the record
  // shows which tile it was taken from.
  engine::Ref<TestEntity> inner = entity(4, 9, 9, 12, 1);
  engine::Ref<TestEntity> wrap = entity(300, 5, 1, 0, 2);
  wrap->wrap = engine::Ref<TestWrapComponent>::adopt(new TestWrapComponent(inner.get()));
  engine::Dictionary* data = GameUtils::getInnerData(wrap.get(), inner.get());
  EXPECT_EQ(keysOf(data), (std::vector<std::string>{"innerId", "column", "row", "functionalId", "category"}));
  EXPECT_EQ(intAt(data, "innerId"), 4);
  EXPECT_EQ(intAt(data, "column"), 5);  // the wrap's cell
  EXPECT_EQ(intAt(data, "row"), 1);
  EXPECT_EQ(intAt(data, "functionalId"), 12);
  EXPECT_EQ(intAt(data, "category"), 1);

  auto* wraps = engine::Array::create();
  wraps->addObject(wrap.get());
  // Unlike getInnerData, this call is not given the inner tile; it has to get it from the wrap's
  // component, and the template arguments name the types to cast to.
  engine::Array* inners = GameUtils::getInnersDataFromWrapTiles<TestEntity, TestWrapComponent>(wraps);
  ASSERT_EQ(inners->count(), 1u);
  EXPECT_EQ(intAt(static_cast<engine::Dictionary*>(inners->objectAtIndex(0)), "innerId"), 4);

  auto* pieces = engine::Array::create();
  // The entity's Ref ends with this statement, so the array must hold its own reference. Both
  // pieces have id 1 and both must still yield a position, in input order and in cells rather than
  // pixels.
  pieces->addObject(entity(1, 2, 3).get());
  pieces->addObject(entity(1, 6, 0).get());
  auto* out = engine::Array::create();
  GameUtils::getPositions<TestEntity>(pieces, out);
  ASSERT_EQ(out->count(), 2u);
  EXPECT_EQ(static_cast<CCPointValue*>(out->objectAtIndex(0))->getValue(), engine::Point(2, 3));
  EXPECT_EQ(static_cast<CCPointValue*>(out->objectAtIndex(1))->getValue(), engine::Point(6, 0));
}

TEST_F(GameUtilsTest, ButtonLooksSwapOrMove) {
  using State = engine::Control::State;
  constexpr State kNormal = engine::Control::kStateNormal, kDisabled = engine::Control::kStateDisabled;
  engine::Ref<engine::Node> chosen = engine::Node::create(), plain = engine::Node::create();
  engine::ControlButton* both = engine::ControlButton::create();
  both->setBackgroundSpriteForState(plain, kNormal);
  both->setBackgroundSpriteForState(chosen, kDisabled);
  GameUtils::swapControlButtonState(both, kDisabled, kNormal);
  EXPECT_EQ(both->getBackgroundSpriteForState(kNormal), chosen.get());
  EXPECT_EQ(both->getBackgroundSpriteForState(kDisabled), plain.get());
  // After the swap both looks must still be children of the button; a look that was detached and
  // not added again would fail here.
  EXPECT_EQ(chosen->getParent(), both);
  EXPECT_EQ(plain->getParent(), both);

  engine::ControlButton* one = engine::ControlButton::create();
  one->setBackgroundSpriteForState(chosen, kDisabled);
  // With a single look the swap is a move that leaves the source state null. Repeating the call
  // with the same arguments moves it back, so the order of the two states does not matter.
  GameUtils::swapControlButtonState(one, kDisabled, kNormal);
  EXPECT_EQ(one->getBackgroundSpriteForState(kNormal), chosen.get());
  EXPECT_EQ(one->getBackgroundSpriteForState(kDisabled), nullptr);
  GameUtils::swapControlButtonState(one, kDisabled, kNormal);  // the other way round
  EXPECT_EQ(one->getBackgroundSpriteForState(kDisabled), chosen.get());

  engine::ControlButton* none = engine::ControlButton::create();
  // With no look in either state the call must do nothing, not even add a child.
  GameUtils::swapControlButtonState(none, kDisabled, kNormal);
  EXPECT_EQ(none->getBackgroundSpriteForState(kNormal), nullptr);
  EXPECT_EQ(none->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace kz
