// The asset stage: every picture, layout and sound that the tables name, with the folders the game reads
// them from.

#include <algorithm>
#include <set>

#include "Engine/Core/Dictionary.h"
#include "Tests/Data/Checker/Check.h"
#include "Tests/Data/Checker/Rules.h"

namespace datacheck {
namespace {

const std::string kEntities = "Picture/PNG/Entities/";
const std::string kUi = "Picture/PNG/UI/";
const std::string kEffectPictures = "Picture/PNG/Effects/";
const std::string kEffectLayouts = "ccb/Effects/";
const std::string kPetLayouts = "ccb/Pets/";
const char* const kAvatars[] = {"Avatar/puss.png", "Avatar/rabbit.png", "Avatar/dog.png"};  // kinds 1 to 3

// An empty name adds nothing; otherwise the bare folder would be listed as an asset.
void add(std::set<std::string>& assets, const std::string& folder, const std::string& name) {
  if (!name.empty()) assets.insert(folder + name);
}

}  // namespace

// Collects into a set, so a file named by several rows is listed once and the result comes out
// sorted, as the header promises.
std::vector<std::string> namedAssets(const DataSet& data) {
  std::set<std::string> assets;
  for (const Row& fruit : data.rows("Fruit")) {
    add(assets, kEntities, fruit.text("Res"));
    // These two names come from the id alone: fruit 5 asks for 5.png and 5_A.png. If Res is also
    // 5.png, the set merges the two entries.
    add(assets, kEntities, std::to_string(fruit.id()) + ".png");    // the trigger fruit of a skill
    add(assets, kEntities, std::to_string(fruit.id()) + "_A.png");  // the curse look
    add(assets, kEffectLayouts, fruit.text("ExplodeEffect"));
  }
  for (const Row& wrap : data.rows("Wrap")) {
    add(assets, kEntities, wrap.text("Res"));
    if (wrap.integer("RandCreate") == 1) add(assets, kEntities, std::to_string(wrap.id()) + "_A.png");
    add(assets, kEffectLayouts, wrap.text("ExplodeEffect"));
  }
  long countdown = 0;
  for (const Row& skill : data.rows("Skill")) {
    add(assets, kEntities, skill.text("Res"));
    add(assets, kEntities, skill.text("Frame"));
    for (int slot = 1; slot <= 3; ++slot) {
      // Each slot owns three parameters, and this reads the first: slots 1, 2 and 3 use Param1,
      // Param4 and Param7. The largest value over all skills is kept, so 3 asks for Time1.png to
      // Time3.png, and without a functional 106 no digit is asked for.
      if (skill.integer("Functional" + std::to_string(slot)) == 106)
        countdown = std::max(countdown, skill.integer("Param" + std::to_string(3 * slot - 2)));
    }
  }
  for (long digit = 1; digit <= countdown; ++digit)
    add(assets, kEffectPictures, "Time" + std::to_string(digit) + ".png");
  long uses = 0;
  for (const Row& item : data.rows("Item")) {
    add(assets, kEntities, item.text("Res"));
    uses = std::max(uses, item.integer("BuyCount"));
  }
  // Counts from 0 up to and including the largest BuyCount: 2 asks for frames 0, 1 and 2. Frame 0
  // is asked for even when the table is empty.
  for (long n = 0; n <= uses; ++n) add(assets, kUi, "item_frame_" + std::to_string(n) + ".png");
  for (const Row& book : data.rows("SkillBook")) add(assets, kUi, book.text("Res"));
  for (const Row& monster : data.rows("TowerMonster")) add(assets, "Picture/PNG/", monster.text("Icon"));
  for (const Row& pet : data.rows("Pet")) {
    // Avatar is read as a real and cut to a whole number, so 2.0 picks index 1, the rabbit. Values
    // outside 1 to 3 are skipped here to stay inside the array; checkPets reports them.
    const long avatar = static_cast<long>(pet.real("Avatar"));
    if (avatar >= 1 && avatar <= 3) add(assets, "Picture/PNG/", kAvatars[avatar - 1]);
  }
  for (const Row& animations : data.rows("PetAnimation")) {
    // Walks whatever columns the row has, so a new animation column is covered without a change
    // here. The keys must be strings, as std::get throws on another type.
    for (const engine::Dictionary::Entry& entry : animations.fields().entries())
      add(assets, kPetLayouts, animations.text(std::get<std::string>(entry.key)));
  }
  // Falls back to the built-in 5 when the config leaves the key out, which asks for num_1.png to
  // num_5.png.
  const long fever = static_cast<long>(configValue(data, "ArriveFeverAttackCount"));
  for (long n = 1; n <= fever; ++n) add(assets, kUi, "num_" + std::to_string(n) + ".png");  // the combo count
  for (const Row& sound : data.rows("Sound")) add(assets, "AudioRes/", sound.text("Path"));
  return {assets.begin(), assets.end()};
}

}  // namespace datacheck
