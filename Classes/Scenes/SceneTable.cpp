/*
 * Turns a scene's name and an opening number into a new scene. `showScene` goes through
 * `makeScene`, which finds the stored maker and calls it. Most makers ignore the number; the shop
 * and the equipment screen use it. Changes made with `replace` affect the whole process until
 * `restore`, since the table is shared.
 */
#include "Classes/Scenes/SceneTable.h"

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Developer/SettingScene.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Event/EventScene.h"
#include "Classes/Layers/Ladder/LadderScenes.h"
#include "Classes/Layers/Mail/MailScene.h"
#include "Classes/Layers/Match/MatchPlayerScene.h"
#include "Classes/Layers/Rank/RankScene.h"
#include "Classes/Layers/Settings/SettingsScenes.h"
#include "Classes/Layers/Shop/ShopScene.h"
#include "Classes/Layers/Skill/SkillScenes.h"
#include "Classes/Layers/Task/TaskScene.h"
#include "Classes/Layers/Tower/PveScene.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/CreationScene.h"
#include "Classes/Scenes/DayLoginScene.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/StartScene.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

// Fits a scene without an opening state to the `Maker` signature; the number is dropped.
template <typename SceneClass>
BaseScene* plain(int) {
  return ScreenScene::create<SceneClass>();
}

BaseScene* shop(int tab) {
  auto* scene = ScreenScene::create<ShopScene>();
  // The tab is stored after `create` returns, so code that runs during creation does not see it
  // yet.
  if (scene) scene->tab = tab;
  return scene;
}

// Reduces the state to a flag: false for `kForTowerBattle`, true for any other number, known or
// not.
BaseScene* itemEquip(int state) { return ItemEquipScene::create(state != ItemEquipScene::kForTowerBattle); }

}  // namespace

// Builds a fresh map on each call, so `restore` gets entries that earlier replacements have not
// touched.
std::map<std::string, SceneTable::Maker> listScenes() {
  return {
      {"BattleScene", plain<BattleScene>},
      {"CreationScene", plain<CreationScene>},
      {"CreditsScene", plain<CreditsScene>},
      {"DayLoginScene", plain<DayLoginScene>},
      {"EventScene", plain<EventScene>},
      {"HelpScene", plain<HelpScene>},
      {"ItemEquipScene", itemEquip},
      {"LadderJoinInfoScene", plain<LadderJoinInfoScene>},
      {"LadderResultShowScene", plain<LadderResultShowScene>},
      {"LadderScene", plain<LadderScene>},
      {"MailScene", plain<MailScene>},
      {"MainScene", plain<MainScene>},
      {"MatchPlayerScene", plain<MatchPlayerScene>},
      {"PveScene", plain<PveScene>},
      {"RankScene", plain<RankScene>},
      {"SettingScene", plain<SettingScene>},
      {"ShopScene", shop},
      {"SkillScene", plain<SkillScene>},
      {"StartScene", plain<StartScene>},
      {"SystemSetScene", plain<SystemSetScene>},
      {"TaskScene", plain<TaskScene>},
  };
}

SceneTable& SceneTable::shared() {
  static SceneTable table;
  return table;
}

SceneTable::SceneTable() : makers_(listScenes()) {}

BaseScene* SceneTable::makeScene(const std::string& name, int state) const {
  const auto found = makers_.find(name);
  // The maker is tested before the call because calling an empty `std::function` throws. An
  // unknown name, an emptied entry and a maker that returns null all end in the same log line.
  BaseScene* scene = found != makers_.end() && found->second ? found->second(state) : nullptr;
  if (!scene) engine::log("no scene %s", name.c_str());
  return scene;
}

bool SceneTable::showScene(const std::string& name, int state) const {
  BaseScene* scene = makeScene(name, state);
  // On failure the running scene stays.
  if (!scene) return false;
  ScreenScene::showNow(scene);
  return true;
}

bool SceneTable::has(const std::string& name) const {
  // Looks at the entry without making a scene, so a true result does not promise that the maker
  // will succeed.
  const auto found = makers_.find(name);
  return found != makers_.end() && found->second;
}

std::vector<std::string> SceneTable::names() const {
  std::vector<std::string> listed;
  for (const auto& [name, maker] : makers_) {
    // Entries emptied by `replace` are still in the map; skipping them keeps this list in step
    // with `has`.
    if (maker) listed.push_back(name);
  }
  return listed;
}

// Adds the name when it is new. An empty maker stays as an entry that the lookups treat as absent.
void SceneTable::replace(const std::string& name, Maker maker) { makers_[name] = std::move(maker); }

// Assigns the whole map, so names added by `replace` go too.
void SceneTable::restore() { makers_ = listScenes(); }

}  // namespace kz
