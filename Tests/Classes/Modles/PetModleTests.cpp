// Pets: the other side's pet in tower and networked battles, reals from the "Pet" rows, the talent rows.

#include <gtest/gtest.h>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

// SetUp writes the tables before it makes the models, as they may read them at set-up. There are
// three monster rows for two floors, so a test can ask for a floor that has a monster row but no
// tower row.
class Pets : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.writeTable(DataTable::kTower, test::array({row({{"Floor", "1"}}), row({{"Floor", "2"}})}));
    files.writeTable(DataTable::kTowerMonster,
                     test::array({row({{"PetId", "3"}}), row({{"PetId", "2"}}), row({{"PetId", "9"}})}));
    files.writeTable(DataTable::kPet,
                     test::dict({{"2", row({{"Height", "150.5"}, {"Weight", "120"}, {"Talent", "6"}})}}));
    files.writeTable(DataTable::kTalent, test::dict({{"6", row({{"Func1Type", "6"},
                                                                {"Func1ValueType", "2"},
                                                                {"Func1Value", "3"},
                                                                {"Func2ValueType", "1"},
                                                                {"Desc", "TalentDesc6"}})}}));
    makeModles();
  }
  PetModle& pets() { return modle<PetModle>(); }
};

// The opponent's pet counts only while the battle is networked and an opponent is set; losing
// either falls back to the floor. Floor 2 leads to the second monster row and so to pet 2.
TEST_F(Pets, TheOtherSidesPetIsTheOpponentsInANetworkedBattleElseTheFloorsMonsters) {
  BattleModle& battle = modle<BattleModle>();
  UserModle& user = modle<UserModle>();
  engine::Ref<UserProperty> opponent = engine::Ref<UserProperty>::adopt(new UserProperty());
  opponent->petId = 1;

  battle.networked = false;
  battle.opponent = opponent;
  user.currentFloor = 2;
  EXPECT_EQ(pets().getPetAIID(), 2);
  battle.networked = true;
  EXPECT_EQ(pets().getPetAIID(), 1);
  battle.opponent.reset();
  EXPECT_EQ(pets().getPetAIID(), 2);

  // The third monster row holds pet 9, yet the answer is 0 because the tower table ends at floor
  // 2.
  user.currentFloor = 3;  // a monster row without its floor
  EXPECT_EQ(pets().getPetAIID(), 0);
  user.currentFloor = 0;
  EXPECT_EQ(pets().getPetAIID(), 0);
}

// Pet 5 and talent 4 have no row: numbers then read as 0 and the row itself as null, so callers
// must check the pointer.
TEST_F(Pets, PetColumnsAreRealsAndMissingRowsReadAsZero) {
  EXPECT_FLOAT_EQ(pets().getPetHeight(2), 150.5f);
  EXPECT_FLOAT_EQ(pets().getPetWeight(2), 120.0f);
  EXPECT_EQ(pets().getPetTalent(2), 6);
  EXPECT_EQ(pets().getPetHeight(5), 0);
  EXPECT_EQ(pets().getPetData(5), nullptr);
  EXPECT_EQ(pets().getPetAnimationData(2), nullptr);
  EXPECT_EQ(pets().getTalentFunc1Value(6), 3);
  EXPECT_EQ(pets().getTalentFunc2ValueType(6), 1);
  EXPECT_EQ(pets().getTalentFunc1Type(4), 0);
}

// The string table is set up after SetUp has made the models, so the description has to be looked
// up when it is asked for, not kept from set-up.
TEST_F(Pets, TheTalentDescriptionIsLocalised) {
  files.writePackaged("Document/Xml/stringtable.xml",
                      "<localization><text key=\"TalentDesc6\" jp=\"攻撃が強くなる\"/></localization>");
  LocalizeSystem::sharedLocalizeSystem()->setup("jp");
  EXPECT_EQ(pets().getTalentDesc(6), "攻撃が強くなる");
}

}  // namespace
}  // namespace kz
