// Board pieces and components: the component sets of the three kinds of board, the pieces made from their
// rows, filing and clean-up of components, the clean-up message, and the takeable rule.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Component.h"
#include "Classes/Components/Effects/EffectComponent.h"
#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/Effects/TileEffectComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Engine/Core/Scheduler.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;

// Every component name the factory can file.
const std::vector<std::string> kAllNames = {
    "RenderComponent",           "MoveComponent",           "MoveInstantComponent",
    "OverWrapComponent",         "WrapComponent",           "TileEffectComponent",
    "AITileEffectComponent",     "TransferEffectComponent", "SkillEffectComponent",
    "SingleFunctionalComponent", "MultiFunctionalComponent"};

// Asks for each known name in turn, so the result follows the order of kAllNames and not the order
// of filing. A component filed under a name outside that list, such as the plain "Component", does
// not show up.
std::vector<std::string> namesOf(const GameEntity* entity) {
  std::vector<std::string> names;
  for (const std::string& name : kAllNames) {
    if (entity->getComponent(name)) names.push_back(name);
  }
  return names;
}

// Fixture for the tests of pieces and their components. Pieces come either from draw, which places
// them on the board, or straight from the factory, which leaves them off it.
class Entities : public test::BoardTest {
 protected:
  void writeTables() override {
    // Table cells are strings, as in the game's rows. The values 3, 36 and 1 come back as the hp,
    // the effect and the true randCreate of wrap 102 in the test of the rows.
    files.writeTable(DataTable::kWrap, test::dict({{"102", test::row({{"Id", "102"},
                                                                      {"HP", "3"},
                                                                      {"Effect", "36"},
                                                                      {"RandCreate", "1"},
                                                                      {"Res", "102_A.png"}})}}));
  }
  // Pieces from the factory carry a reference that goes with the frame, so a test that uses one
  // after a step or a wait has to hold it in a Ref.
  GameObjectFactory* factory() { return GameObjectFactory::sharedGameObjectFactory(); }
};

// One piece and the components it must have on one kind of board. The names may stand in any
// order, as the test sorts them before comparing.
struct SetCase {
  BoardKind kind;
  const char* drawing;
  std::vector<std::string> names;
};

TEST_F(Entities, EachBoardKindGetsItsComponentSet) {
  // The cases differ by one trait at a time. A wrap gets its WrapComponent only when something is
  // drawn in brackets after it, a fruit gets a functional component only with a "+", and the
  // mirror's pieces get no functional component at all, not even the skill.
  const std::vector<SetCase> cases = {
      {BoardKind::kPlayer,
       "1",
       {"RenderComponent", "MoveComponent", "TileEffectComponent", "TransferEffectComponent"}},
      {BoardKind::kPlayer,
       "1+2",
       {"RenderComponent", "MoveComponent", "TileEffectComponent", "TransferEffectComponent",
        "SingleFunctionalComponent"}},
      {BoardKind::kPlayer,
       "W7",
       {"RenderComponent", "MoveComponent", "TileEffectComponent", "TransferEffectComponent"}},
      {BoardKind::kPlayer,
       "W7(2)",
       {"RenderComponent", "MoveComponent", "WrapComponent", "TileEffectComponent",
        "TransferEffectComponent"}},
      {BoardKind::kPlayer, "S21", {"RenderComponent", "SkillEffectComponent", "MultiFunctionalComponent"}},
      {BoardKind::kComputer, "1", {"RenderComponent", "MoveInstantComponent", "AITileEffectComponent"}},
      {BoardKind::kComputer,
       "1+4",
       {"RenderComponent", "MoveInstantComponent", "AITileEffectComponent", "SingleFunctionalComponent"}},
      {BoardKind::kComputer, "W7(2)", {"RenderComponent", "MoveInstantComponent", "WrapComponent"}},
      {BoardKind::kComputer, "S21", {"RenderComponent", "MultiFunctionalComponent"}},
      {BoardKind::kMirror, "1+2", {"RenderComponent", "MoveInstantComponent", "TileEffectComponent"}},
      {BoardKind::kMirror,
       "W7(2)",
       {"RenderComponent", "MoveInstantComponent", "WrapComponent", "TileEffectComponent"}},
      {BoardKind::kMirror, "S21", {"RenderComponent"}},
  };
  makeBoard();
  for (const SetCase& setCase : cases) {
    SCOPED_TRACE(setCase.drawing);
    // Set before draw, so that the new piece is put together for this kind. The board itself is
    // made only once and is shared by all the cases.
    kind = setCase.kind;
    board->removeTileAt(0, 0, true);
    // The board is seven columns wide, so the one piece and six empty cells make up row 0.
    draw(std::string(setCase.drawing) + " . . . . . .");
    std::vector<std::string> expected = setCase.names;
    // Orders the expected names by their place in kAllNames, the order in which namesOf gives
    // them. A name missing from that list sorts to the end and then fails the comparison.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return std::find(kAllNames.begin(), kAllNames.end(), a) <
             std::find(kAllNames.begin(), kAllNames.end(), b);
    });
    EXPECT_EQ(namesOf(board->tileAt(0, 0)), expected);
  }
}

TEST_F(Entities, ItemsCoverTheirTileAndTheMirrorsItemsOnlyShow) {
  makeBoard();
  draw("I5(3) . . . . . .");
  // The lookup gives the piece under the item and not the item. That piece is filed on the board
  // already but stays hidden, in the state of a new piece.
  GameEntity* covered = board->tileAt(0, 0);
  ASSERT_NE(covered, nullptr);
  EXPECT_EQ(covered->state, kEntityStateNew);
  EXPECT_FALSE(covered->isVisible());
  EXPECT_BOARD(board, "I5(3) . . . . . .");

  GameEntity* mirrorItem = factory()->createItem(5);
  // The mirror's item is built with a setup of its own, which files nothing but what is needed to
  // draw it.
  factory()->setupSimpleItemComponents(mirrorItem);
  EXPECT_EQ(namesOf(mirrorItem), std::vector<std::string>{"RenderComponent"});
}

TEST_F(Entities, PiecesTakeTheirValuesFromTheirRows) {
  makeBoard();
  GameEntity* plain = factory()->createFruit(3);
  EXPECT_EQ(plain->category, kCategoryFruit);
  EXPECT_EQ(plain->functionalId, 0);
  EXPECT_EQ(plain->effectId, 0);
  EXPECT_EQ(plain->state, kEntityStateNew);
  // Row and column stay at -1 until the piece is placed, so 0 always means a real cell.
  EXPECT_EQ(plain->row, -1);
  EXPECT_EQ(plain->column, -1);

  GameEntity* fused = factory()->createFruit(3, 4);
  EXPECT_EQ(fused->functionalId, 4);
  EXPECT_EQ(fused->effectId, 4);  // the fuse row of functional 4

  GameEntity* wrap = factory()->createWrap(102);
  EXPECT_EQ(wrap->category, kCategoryWrap);
  EXPECT_EQ(wrap->hp, 3);
  EXPECT_EQ(wrap->effectId, 36);
  EXPECT_TRUE(wrap->randCreate);
  // A second argument takes the place of the row's "HP": 1 here, against the 3 that the same row
  // gave above.
  EXPECT_EQ(factory()->createWrap(102, 1)->hp, 1);

  EXPECT_EQ(factory()->createSkill(21)->category, kCategorySkill);
  EXPECT_EQ(factory()->createItem(5)->category, kCategoryItem);
}

TEST_F(Entities, AFruitKindWithoutAnEyeGetsNoneAndTheLookupIsRemembered) {
  makeBoard();
  // Replaces the whole table, so kind 1 has an eye and kind 9 is surely missing.
  KZConfig::s_fruitsEye = {{1, 2}};
  EXPECT_EQ(GameObjectFactory::eyeIdOf(1), 2);
  EXPECT_EQ(GameObjectFactory::eyeIdOf(9), 0);
  // The miss was filed as an entry of its own, so the table grows with each unknown kind asked
  // for, and having a key in it does not mean having an eye.
  EXPECT_EQ(KZConfig::s_fruitsEye.count(9), 1u);
}

// A component that listens to one type on its owner and ticks a timer.
class Listener : public Component {
 public:
  // Leaves two things behind that refer to this object, a handler on the bus and a timer. The
  // class adds no clean-up of its own, so Component::cleanup has to undo both.
  bool registerMessages() override {
    registerOwnerMessage(kMsgTileActive, &Listener::onActive);
    getScheduler()->schedule(this, &Listener::tick, 0.1f);
    return true;
  }
  void onActive(CCMessage*) { ++heard; }
  void tick(float) { ++ticks; }
  int heard = 0;
  int ticks = 0;
};

TEST_F(Entities, FilingReplacesAndRemovingCleansUp) {
  makeBoard();
  Ref<GameEntity> entity = factory()->createFruit(1);
  auto* first = GameObjectFactory::attach<Listener>(entity);
  // Keeps the first component alive after its removal, so its counters can still be read through
  // the plain pointer and its reference count checked.
  Ref<Listener> held = first;
  // The class gives no name of its own, so attach files it under the default one, where the next
  // Listener will go as well.
  EXPECT_EQ(first->getName(), "Component");
  EXPECT_EQ(entity->getComponent("Component"), first);
  EXPECT_EQ(entity->getComponent("WrapComponent"), nullptr);

  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileActive, nullptr, entity);
  EXPECT_EQ(first->heard, 1);

  // Cleaned up first, as the registrations go by handler: the new one must not lose its own.
  entity->removeComponent("Component");
  auto* second = GameObjectFactory::attach<Listener>(entity);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileActive, nullptr, entity);
  wait(0.3f);
  EXPECT_EQ(first->heard, 1);
  EXPECT_EQ(first->ticks, 0);
  EXPECT_EQ(second->heard, 1);
  // Three intervals of 0.1 fit into the wait, but the last may fall just past its end, so two
  // ticks are enough.
  EXPECT_GE(second->ticks, 2);
  EXPECT_EQ(held->retainCount(), 1u);  // neither the bus nor the scheduler holds it any more

  // Filing under a used name lets the old one go (without cleaning it up).
  Ref<Listener> replaced = second;
  const unsigned filed = replaced->retainCount();
  auto* third = new Listener();
  entity->addComponent(third, "Component");
  // Gives up the reference from new; the piece took one of its own when the component was filed.
  third->release();
  EXPECT_EQ(entity->getComponent("Component"), third);
  // One less is the piece's reference alone. The bus and the scheduler still refer to the replaced
  // component, which is why it is cleaned up by hand below.
  EXPECT_EQ(replaced->retainCount(), filed - 1);
  replaced->cleanup();
}

// A component that notes its clean-up under its label.
class Noting : public Component {
 public:
  // Keeps a reference to the caller's vector, so the vector has to outlive the component and its
  // last clean-up.
  Noting(std::vector<std::string>& notes, std::string label) : notes_(notes), label_(std::move(label)) {}
  void cleanup() override {
    notes_.push_back(label_);
    // The base does the real clean-up, so an override has to call it or the registrations would
    // stay.
    Component::cleanup();
  }

 private:
  std::vector<std::string>& notes_;
  std::string label_;
};

TEST_F(Entities, ComponentsAreCleanedUpInFilingOrderAndAReplacementKeepsItsPlace) {
  makeBoard();
  std::vector<std::string> notes;
  Ref<GameEntity> entity = factory()->createTile(1, kCategoryFruit);
  // The fourth filing uses the name "A" again. It must take the first one's place at the front and
  // not go to the end after "C".
  const std::pair<const char*, const char*> filings[] = {
      {"first", "A"}, {"second", "B"}, {"third", "C"}, {"first again", "A"}};
  for (const auto& [label, name] : filings) {
    auto component = Ref<Noting>::adopt(new Noting(notes, label));
    entity->addComponent(component.get(), name);
  }
  entity->addComponent(nullptr, "B");  // a null filing lets the name go, without a clean-up
  EXPECT_EQ(entity->getComponent("B"), nullptr);
  EXPECT_TRUE(notes.empty());
  entity->cleanupComponents();
  // A kept its place, B was emptied and C came last. Had the replacement been filed anew, "third"
  // would come first.
  EXPECT_EQ(notes, (std::vector<std::string>{"first again", "third"}));
  // The piece goes, cleaning up once more, while the notes are still there.
  entity = nullptr;
  step();
  // Two notes from the clean-up by hand and two more from the piece's end. The same component is
  // cleaned up twice, so cleanup has to bear a second call, and the two that were replaced or
  // dropped never note anything.
  EXPECT_EQ(notes.size(), 4u);
}

// A component with more handlers than most, registered one by one or in runs (a first that fits in place,
// then one that does not): each answers, one can be removed wherever it was filed, and the clean-up removes
// every one that is left.
class ManyListener : public Component {
 public:
  static constexpr unsigned kFirstType = 5000;
  static constexpr unsigned kTypes = 15;
  // Static because attach makes the component and registers it in one call, which leaves no moment
  // to set a flag on the object. It must be set before attach.
  static inline bool inRuns = false;
  bool registerMessages() override {
    if (inRuns) {
      constexpr unsigned t = kFirstType;
      const MessageSelector h = &ManyListener::onHeard;
      // Ten handlers in the first run and five in the second, which together cover the same 15
      // types, 5000 to 5014, as the loop below.
      registerOwnerMessages({{t, h},
                             {t + 1, h},
                             {t + 2, h},
                             {t + 3, h},
                             {t + 4, h},
                             {t + 5, h},
                             {t + 6, h},
                             {t + 7, h},
                             {t + 8, h},
                             {t + 9, h}});
      registerOwnerMessages({{t + 10, h}, {t + 11, h}, {t + 12, h}, {t + 13, h}, {t + 14, h}});
      return true;
    }
    for (unsigned type = kFirstType; type < kFirstType + kTypes; ++type) {
      registerOwnerMessage(type, &ManyListener::onHeard);
    }
    return true;
  }
  void forget(unsigned type) { removeOwnerMessage(type, &ManyListener::onHeard); }
  void onHeard(CCMessage* message) { heard.push_back(message->getType()); }
  std::vector<unsigned> heard;
};

TEST_F(Entities, AComponentWithManyHandlersRemovesEachAlone) {
  makeBoard();
  for (const bool inRuns : {false, true}) {
    SCOPED_TRACE(inRuns ? "in runs" : "one by one");
    ManyListener::inRuns = inRuns;
    Ref<GameEntity> entity = factory()->createFruit(1);
    Ref<ManyListener> many = GameObjectFactory::attach<ManyListener>(entity);
    const auto postEvery = [&] {
      for (unsigned type = ManyListener::kFirstType; type < ManyListener::kFirstType + ManyListener::kTypes;
           ++type) {
        CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, entity);
      }
    };
    // Takes one from the middle, one near the end, the very first and the very last. The repeated
    // 13 finds nothing left to remove and must not take a neighbour in its place.
    for (const unsigned gone : {3u, 13u, 13u, 0u, 14u}) many->forget(ManyListener::kFirstType + gone);
    postEvery();
    std::vector<unsigned> expected;
    for (unsigned kept : {1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
      expected.push_back(ManyListener::kFirstType + kept);
    }
    // The types are posted in rising order and each handler notes its own, so the list shows that
    // the eleven left each answer exactly once.
    EXPECT_EQ(many->heard, expected);

    // Removal by name also cleans up, so the handlers that were not forgotten one by one go here.
    entity->removeComponent(many->getName());
    many->heard.clear();
    postEvery();
    EXPECT_TRUE(many->heard.empty());
    EXPECT_EQ(many->retainCount(), 1u);  // neither the bus nor the piece holds it any more
  }
}

// A run that repeats a handler already registered keeps only the registrations the bus made, in order, and
// the clean-up takes exactly those.
class RepeatingListener : public Component {
 public:
  // The middle entry of the run repeats the first registration, same type and same handler, and is
  // refused. The two entries with onStop differ in type, so both count.
  bool registerMessages() override {
    registerOwnerMessage(kMsgTileActive, &RepeatingListener::onActive);
    registerOwnerMessages({{kMsgTileStopActive, &RepeatingListener::onStop},
                           {kMsgTileActive, &RepeatingListener::onActive},
                           {kMsgTileAppear, &RepeatingListener::onStop}});
    return true;
  }
  void forget() { removeOwnerMessage(kMsgTileAppear, &RepeatingListener::onStop); }
  void onActive(CCMessage*) { heard.push_back("active"); }
  // Serves two types, so it tells them apart by the message.
  void onStop(CCMessage* message) {
    heard.push_back(message->getType() == kMsgTileAppear ? "appear" : "stop");
  }
  std::vector<std::string> heard;
};

TEST_F(Entities, ARunKeepsOnlyTheRegistrationsMade) {
  makeBoard();
  // Catches the line logged for the refused registration. It has to exist before attach, which is
  // where the registering happens.
  engine::test::ExpectLogged refused("Handle has register");
  Ref<GameEntity> entity = factory()->createFruit(1);
  Ref<RepeatingListener> listener = GameObjectFactory::attach<RepeatingListener>(entity);
  EXPECT_EQ(refused.count(), 1);
  auto* bus = CCMessageManager::defaultManager();
  const auto postAll = [&] {
    for (const unsigned type : {kMsgTileActive, kMsgTileStopActive, kMsgTileAppear}) {
      bus->dispatchMessageWithType(type, nullptr, entity);
    }
  };
  postAll();
  // A repeat that had been accepted would show here as a second "active".
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"active", "stop", "appear"}));
  // The last of the run was kept where the refused one would have been: removed alone, it goes alone.
  listener->forget();
  listener->heard.clear();
  postAll();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"active", "stop"}));
  entity->removeComponent(listener->getName());
  listener->heard.clear();
  postAll();
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_EQ(listener->retainCount(), 1u);
}

// Since attach files under getName, two components that both answer "Component" cannot stay on one
// piece: the later one takes the earlier one's place. A class that must live beside others needs a
// name of its own.
TEST_F(Entities, OnlyTheNamedComponentClassesFileUnderANameOfTheirOwn) {
  const std::pair<Ref<Component>, const char*> cases[] = {
      {Ref<Component>::adopt(new TileEffectComponent()), "TileEffectComponent"},
      {Ref<Component>::adopt(new EffectComponent()), "Component"},
      {Ref<Component>::adopt(new GlobalEffectComponent()), "Component"},
  };
  for (const auto& [component, name] : cases) EXPECT_EQ(component->getName(), name);
}

TEST_F(Entities, DestructionCleansUpTheComponents) {
  makeBoard();
  Ref<Listener> listener;
  {
    Ref<GameEntity> entity = factory()->createFruit(1);
    listener = GameObjectFactory::attach<Listener>(entity);
    // Without this step the frame would still hold the piece when the block ends, and it would not
    // be destroyed there.
    step();  // the factory's reference goes with the frame
  }
  // Only the test's own reference is left, so the piece, the bus and the scheduler have all let
  // go.
  EXPECT_EQ(listener->retainCount(), 1u);
  wait(0.3f);
  EXPECT_EQ(listener->ticks, 0);
}

TEST_F(Entities, LeavingTheSceneWithCleanupTellsTheComponents) {
  makeBoard();
  draw("1 2 . . . . .");
  Ref<GameEntity> first = board->tileAt(0, 0);
  Ref<GameEntity> second = board->tileAt(1, 0);
  // Each recorder hears one piece only, so a message for the other cannot be counted by mistake.
  auto firstHeard = test::BusRecorder::listen({kMsgEntityCleanup}, first);
  auto secondHeard = test::BusRecorder::listen({kMsgEntityCleanup}, second);
  // The last argument asks for the clean-up. With true the piece is told, with itself as the
  // sender; with false it leaves the board without a message.
  board->removeTileAt(0, 0, true);
  board->removeTileAt(1, 0, false);
  firstHeard->stop();
  secondHeard->stop();
  ASSERT_EQ(firstHeard->messages.size(), 1u);
  EXPECT_EQ(firstHeard->messages[0]->getSender(), first.get());
  EXPECT_TRUE(secondHeard->messages.empty());
  EXPECT_EQ(first->column, 0);  // a removed piece keeps its cell
  EXPECT_EQ(board->tileAt(0, 0), nullptr);
}

TEST_F(Entities, OnlySettledPiecesAtRestAndUntakenAreTakeable) {
  makeBoard();
  struct Case {
    const char* drawing;
    bool takeable;
  };
  // Each refused case is the plain fruit 1 with a single mark added, so one mark alone is enough
  // to refuse it and a failure points at one condition. The wrap shows that the rule is not for
  // fruits only.
  for (const Case& c : std::vector<Case>{{"1", true},
                                         {"W7:3", true},
                                         {"1~", false},
                                         {"1*", false},
                                         {"1^", false},
                                         {"1>", false},
                                         {"1!", false},
                                         {"1?", false},
                                         {"1_", false}}) {
    SCOPED_TRACE(c.drawing);
    // Empties the cell first, so that no flag of the piece from the case before can reach this
    // one.
    board->removeTileAt(0, 0, true);
    draw(std::string(c.drawing) + " . . . . . .");
    EXPECT_EQ(board->tileAt(0, 0)->isTakeable(), c.takeable);
  }
}

}  // namespace
}  // namespace kz
