// Pets: each side's animations from the pet's row, talking only with a "Talk" column, one animation at a time
// with its first timeline, messages without a key, and a pet without a row.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Entities/PetAnimationComponent.h"
#include "Classes/Entities/Pet.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/AnimationManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using engine::Ref;

// Column, file, and the width of the file's root, by which a test tells the animations apart.
const std::vector<std::pair<std::string, int>> kColumns = {
    {"Stay", 10},     {"Victory", 13},      {"Lose", 14},     {"Hold", 17},       {"Attack", 11},
    {"BeAttack", 12}, {"Crit", 15},         {"Becrited", 16}, {"SelfAttack", 21}, {"SelfBeAttack", 22},
    {"SelfCrit", 25}, {"SelfBecrited", 26}, {"Talk", 18}};

// Checks which animation a pet shows after a kMsgPetAnimation message. SetUp packages one tiny
// layout per column, each with its own root width, then writes row 1 with every column and row 2
// without "Talk". The play helpers send a message to one pet, and shown reads back the width of
// the root it now holds, so 13 means the "Victory" file. The tests read that width straight after
// sending, with no step between.
class Pets : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    test::Entries talking{{"Id", test::value("1")}}, silent{{"Id", test::value("2")}};
    for (const auto& [column, width] : kColumns) {
      const std::string file = column + ".ccbi";
      files.writePackaged("ccb/Pets/" + file,
                          "<layout><timeline name=\"Default Timeline\" length=\"1\"/>"
                          "<timeline name=\"Other\" length=\"1\"/><Node size=\"" +
                              std::to_string(width) + ",1\"/></layout>");
      talking.emplace_back(column, test::value(file));
      if (column != "Talk") silent.emplace_back(column, test::value(file));
    }
    files.writeTable(DataTable::kPetAnimation,
                     test::dict({{"1", test::dict(talking)}, {"2", test::dict(silent)}}));
    // The layouts and the table are written first, so that they are already in place for whatever
    // the modles read while being made.
    makeModles();
  }

  // The id and the side are both set before setupComponents, so components are attached to a pet
  // that already has them. An id without a row, such as 99, still yields a pet.
  Ref<Pet> pet(unsigned id, int side) {
    auto made = Ref<Pet>::adopt(new Pet());
    made->init(id);
    made->side = side;
    made->setupComponents();
    scene()->addChild(made);
    return made;
  }
  static void play(Pet* target, engine::Dictionary* data) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgPetAnimation, nullptr, target, data);
  }
  static void play(Pet* target, int key) {
    auto* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(key), "name");
    play(target, data);
  }
  // The width of the root shown, 0 for none.
  static int shown(const Pet* target) {
    const engine::Node* root = target->getChildByTag(PetAnimationComponent::kAnimationTag);
    return root ? static_cast<int>(root->getContentSize().width) : 0;
  }
};

TEST_F(Pets, EachSidePlaysItsOwnFormsOfTheRow) {
  struct Case {
    int key;
    int own;
    int opponent;
  };
  Ref<Pet> own = pet(1, Pet::kSideOwn);
  Ref<Pet> opponent = pet(1, Pet::kSideOpponent);
  EXPECT_NE(own->getComponent(Pet::kAnimationComponent), nullptr);
  // Keys 1, 2, 5 and 6 split by side: key 1 shows "SelfAttack" (21) on the own pet and "Attack"
  // (11) on the opponent. The other keys show the same file on both.
  for (const Case& c : std::vector<Case>{{0, 10, 10},
                                         {1, 21, 11},
                                         {2, 22, 12},
                                         {3, 13, 13},
                                         {4, 14, 14},
                                         {5, 25, 15},
                                         {6, 26, 16},
                                         {7, 17, 17},
                                         {8, 18, 18}}) {
    SCOPED_TRACE("key " + std::to_string(c.key));
    play(own, c.key);
    play(opponent, c.key);
    EXPECT_EQ(shown(own), c.own);
    EXPECT_EQ(shown(opponent), c.opponent);
    // A count of one after each message proves that the new animation replaced the last instead of
    // being added beside it.
    EXPECT_EQ(own->getChildrenCount(), 1u);
  }
  step();
  auto* manager = static_cast<engine::AnimationManager*>(
      own->getChildByTag(PetAnimationComponent::kAnimationTag)->getUserObject());
  EXPECT_EQ(manager->getRunningSequenceName(), "Default Timeline");
}

TEST_F(Pets, APetTalksOnlyWithATalkColumnAndIgnoresAMessageWithoutKey) {
  Ref<Pet> silent = pet(2, Pet::kSideOwn);
  play(silent, 0);
  // Key 8 asks for "Talk", which row 2 lacks, so the "Stay" animation of width 10 from the message
  // before must remain.
  play(silent, 8);
  EXPECT_EQ(shown(silent), 10);
  play(silent, engine::Dictionary::create());
  EXPECT_EQ(shown(silent), 10);
  // A valid key afterwards shows that the ignored messages did not stop the pet from responding.
  play(silent, 3);
  EXPECT_EQ(shown(silent), 13);
  EXPECT_EQ(silent->getChildrenCount(), 1u);
}

TEST_F(Pets, APetWithoutARowPlaysNothing) {
  Ref<Pet> unknown = pet(99, Pet::kSideOpponent);
  play(unknown, 0);
  play(unknown, 1);
  // Counting children, not reading shown, also rules out a child attached without the animation
  // tag.
  EXPECT_EQ(unknown->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace kz
