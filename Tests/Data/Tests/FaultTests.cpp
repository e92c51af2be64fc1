// Each kind of fault that the check must catch, made in a copy of the shipped data.

#include <functional>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Tests/Data/Tests/DataFixture.h"

namespace datacheck::test {
namespace {

// One way to break the data and the finding it must lead to. The name only labels the trace of a
// failure.
struct Fault {
  const char* name;
  // Gets the fixture for changing one value through set(), and the data itself for what set()
  // cannot do, such as removing rows, columns or strings.
  std::function<void(ShippedData&, DataSet&)> make;
  // Handed with the problem to Findings::has, so one finding has to match both.
  const char* place;
  const char* problem;
};

// Runs every fault within one test, so it has to undo the previous fault itself instead of leaving
// that to SetUp.
class Faults : public ShippedData {
 public:
  void run(const Fault& fault) {
    SCOPED_TRACE(fault.name);
    // The findings of this reload are dropped because check() starts from loadFindings, which
    // SetUp filled from the same document.
    Findings ignored;
    // A fresh load for each fault keeps the edits apart. Without it, a finding could come from a
    // fault made earlier in the table.
    data = DataSet::load(POMUPIKU_SHIPPED_DOCUMENT, ignored);
    // When set() finds no row, its assertion fails and leaves set() alone; the check below still
    // runs, on unchanged data.
    fault.make(*this, *data);
    const Findings findings = check();
    // Other findings may turn up beside the expected one, as one edit can break several rules. An
    // expectation that fails does not stop the faults after it.
    EXPECT_TRUE(findings.has(fault.place, fault.problem)) << findings.text();
  }
};

TEST_F(Faults, AreFound) {
  // A place names a row by its id, as in "Skill 11 Trigger", or by its position from 1, as in
  // "TowerMonster row 5 AI". Direct calls on a list count from 0 instead: removeObjectAtIndex(2)
  // takes out the third Fuse row.
  const Fault faults[] = {
      {"dangling trigger fruit", [](ShippedData& t, DataSet&) { t.set("Skill", 11, "Trigger", "99"); },
       "Skill 11 Trigger", "no Fruit row"},
      {"dangling computer opponent", [](ShippedData& t, DataSet&) { t.set("TowerMonster", 5, "AI", "999"); },
       "TowerMonster row 5 AI", "no AI row"},
      {"missing string key", [](ShippedData&, DataSet& d) { d.editStrings().remove("SkillDesc12"); },
       "Skill 12 Desc", "lacks"},
      {"missing result code", [](ShippedData&, DataSet& d) { d.editStrings().remove("-3001"); }, "\"-3001\"",
       "missing"},
      {"missing text of the server's files",
       [](ShippedData&, DataSet& d) { d.editStrings().remove("ServerEventDesc"); }, "\"ServerEventDesc\"",
       "missing"},
      {"format against its caller",
       [](ShippedData&, DataSet& d) { d.editStrings().set("UIPveUnlockFloorLabel", "%s階が解放されました"); },
       "UIPveUnlockFloorLabel", "passes %d"},
      {"bare percent in a row's text",
       [](ShippedData&, DataSet& d) { d.editStrings().set("TalentDesc6", "攻撃が20%アップ"); }, "TalentDesc6",
       "no valid format"},
      {"skill book picture as a key",
       [](ShippedData&, DataSet& d) { d.editStrings().set("book_3.png", "ひのこの書"); }, "SkillBook 3 Res",
       "must not be a key"},
      {"gap in a fuse count", [](ShippedData&, DataSet& d) { d.editList("Fuse").removeObjectAtIndex(2); },
       "Fuse", "6 fruits"},
      {"two plain soils", [](ShippedData& t, DataSet&) { t.set("Wrap", 102, "RandCreate", "1"); }, "Wrap",
       "exactly one soil"},
      {"column item without target", [](ShippedData& t, DataSet&) { t.set("Item", 4, "NeedTarget", "0"); },
       "Item 4 NeedTarget", "functional 24"},
      {"gap in a skill family",
       [](ShippedData&, DataSet& d) { d.editDictionary("Skill").removeObjectForKey("12"); }, "Skill family 1",
       "without a gap"},
      {"trigger fruit not yet in play", [](ShippedData& t, DataSet&) { t.set("Skill", 91, "Trigger", "6"); },
       "Skill 91 Trigger", "not in play"},
      {"skill that hits the player from the computer's board",
       [](ShippedData& t, DataSet&) { t.set("Skill", 31, "AIIgnore", "0"); }, "Skill 31 AIIgnore",
       "hits the player"},
      {"computer given a self skill", [](ShippedData& t, DataSet&) { t.set("AI", 10, "Skill1", "61"); },
       "AI 10 Skill1", "\"Target\" 1"},
      {"pet without a talk animation", [](ShippedData& t, DataSet&) { t.set("PetAnimation", 2, "Talk", ""); },
       "PetAnimation 2 Talk", "names no layout"},
      {"talent value type", [](ShippedData& t, DataSet&) { t.set("Talent", 6, "Func1ValueType", "3"); },
       "Talent 6 Func1ValueType", "per cent"},
      {"robot list with a trailing comma",
       [](ShippedData& t, DataSet&) { t.set("PvpRobot", 2, "RobotIds", "104,105,"); },
       "PvpRobot row 2 RobotIds", "single commas"},
      {"one-shot sound that repeats", [](ShippedData& t, DataSet&) { t.set("Sound", 13, "Loop", "0"); },
       "Sound 13 Loop", "one-shot"},
      {"task with three rewards", [](ShippedData& t, DataSet&) { t.set("Task", 101, "RewardMoney2", "5"); },
       "Task 101", "one or two rewards"},
      {"missing column",
       [](ShippedData&, DataSet& d) {
         // Takes the column out of the row altogether; set() could only leave it there with
         // another value.
         static_cast<engine::Dictionary*>(d.editDictionary("Fruit").objectForKey("3"))
             ->removeObjectForKey("R");
       },
       "Fruit 3 R", "missing"},
      {"go sign left up",
       [](ShippedData&, DataSet& d) {
         // set() reaches table rows only, so the config record is changed through its const
         // reference.
         const_cast<engine::Dictionary&>(d.config()).setObject(engine::String::create("75"), "GoTimeDelay");
       },
       "config GoTimeDelay", "0.4"},
      {"lesson map that no longer fuses",
       [](ShippedData&, DataSet& d) {
         // Lesson 3 loses the apple at (4, 3): the first drop then makes a group of four.
         auto* rows = static_cast<engine::Array*>(d.editDictionary("GuideMapData").objectForKey("3"));
         // The outer array holds the rows and each row its columns, both from 0, so (4, 3) is
         // object 4 of row 3.
         static_cast<engine::Array*>(rows->objectAtIndex(3))
             ->replaceObjectAtIndex(4, engine::String::create("0"));
       },
       "GuideMapData 3", "group of 5"},
      {"lesson hole over the wrong column",
       [](ShippedData&, DataSet& d) {
         // Each lesson holds a list of tips. Index 1 here is "row 2" in the finding, which counts
         // from 1.
         auto* tips = static_cast<engine::Array*>(d.editDictionary("GuideTips").objectForKey("3"));
         static_cast<engine::Dictionary*>(tips->objectAtIndex(1))
             ->setObject(engine::String::create("2"), "HoleColumn");
       },
       "GuideTips 3 row 2", "column 4"},
      {"menu step that must cut no hole",
       [](ShippedData&, DataSet& d) {
         auto* rows = static_cast<engine::Array*>(d.editDictionary("GuideOperates").objectForKey("4"));
         // Retypes each row of type 6, so no such step is left in the lesson. Only values inside
         // the rows change, never the list being walked.
         for (engine::Object* object : *rows) {
           auto* row = static_cast<engine::Dictionary*>(object);
           if (row->valueForKey("Type")->getValue() == "6")
             row->setObject(engine::String::create("2"), "Type");
         }
       },
       "GuideOperates 4", "must cut no hole"},
  };
  // The order does not matter, since run() reloads the data each time.
  for (const Fault& fault : faults) run(fault);
}

}  // namespace
}  // namespace datacheck::test
