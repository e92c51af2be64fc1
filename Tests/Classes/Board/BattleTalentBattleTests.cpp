// The pet talents of the exchange and the fever on either side: which side's talent counts, flat amounts and
// percentages in reals, and the sides' different tests of the value type.

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/BattleTalent.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

class Talents : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    // The computer's pet id is its talent id: 3 lowers incoming attacks, 8 the soil decrease.
    files.writeTable(DataTable::kTalent,
                     test::dict({{"3", row({{"Func1ValueType", "1"}, {"Func1Value", "50"}})},
                                 {"8", row({{"Func1ValueType", "0"}, {"Func1Value", "2"}})}}));
    makeModles();
    opponent = engine::Ref<UserProperty>::adopt(new UserProperty());
    modle<BattleModle>().networked = true;
    modle<BattleModle>().opponent = opponent;
  }
  void playerTalent(int id, int valueType, int value) {
    modle<UserModle>().talentId = id;
    modle<UserModle>().talentList = {id, valueType, value, 0, 0, 0};
  }
  engine::Ref<UserProperty> opponent;
};

TEST_F(Talents, OnlyTheSidesOwnTalentChangesItsRule) {
  struct Case {
    const char* name;
    int talent, valueType, value;
    int count, lowered;  // an attack of count after talent 3
  };
  const Case player[] = {
      {"flat", 3, 2, 2, 5, 3},
      {"per cent", 3, 1, 50, 5, 2},
      {"any other type is a percentage", 3, 0, 40, 4, 2},
      {"a flat amount can take the count below 0", 3, 2, 4, 1, -3},
      {"another talent changes nothing", 6, 2, 2, 5, 5},
  };
  for (const Case& each : player) {
    playerTalent(each.talent, each.valueType, each.value);
    EXPECT_EQ(BattleTalent::of(kTalentIncomingAttack, true).lowered(each.count), each.lowered) << each.name;
  }

  playerTalent(3, 2, 2);
  opponent->petId = 3;  // value type 1: half
  EXPECT_EQ(BattleTalent::of(kTalentIncomingAttack, false).lowered(5), 2);
  opponent->petId = 8;  // value type 0: flat on the computer's side
  EXPECT_DOUBLE_EQ(BattleTalent::of(kTalentSoilDecrease, false).raised(4.5), 6.5);
  EXPECT_FALSE(BattleTalent::of(kTalentIncomingAttack, false).present);
}

TEST_F(Talents, TheFeverWindowGrowsBySecondsOrPerCent) {
  struct Case {
    int valueType, value;
    double window;
  };
  for (const Case& each : {Case{1, 50, 1500}, Case{1, 150, 2500}, Case{2, 1, 2000}}) {
    playerTalent(9, each.valueType, each.value);
    EXPECT_DOUBLE_EQ(BattleTalent::of(kTalentFeverWindow, true).raised(1000, 1000), each.window);
  }
}

}  // namespace
}  // namespace kz
