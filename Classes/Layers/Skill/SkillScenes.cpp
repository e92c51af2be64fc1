/*
 * Builds the skill screen and the level-up screen from their layouts and hands each layer the data
 * that the opener left in the scene's public members. Those members are read once, inside
 * `loadLayer`, so they must be set before it runs. A layout that yields no layer of the expected
 * class leaves only the background.
 */
#include "Classes/Layers/Skill/SkillScenes.h"

#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillLevelLayer.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kScreenTag = 121;

}  // namespace

void SkillScene::loadLayer() {
  createBackground();
  engine::NodeLoaderLibrary* library = getDefaultLoaderLibrary();
  // Both loaders are registered before the layout is read, because the reader finds them by name
  // in this library.
  library->registerNodeLoader(SkillEquipLayer::kLoaderName, newAutoreleasedLoader<SkillEquipLayerLoader>());
  library->registerNodeLoader(skillList::kLoaderName, newAutoreleasedLoader<skillListLoader>());
  auto* layer = dynamic_cast<SkillEquipLayer*>(
      AnimationHelper::getCCBINodeWithLoaderLibrary(library, SkillEquipLayer::kLayout, this));
  if (!layer) return;
  getContentLayer()->addChild(layer, 0, kScreenTag);
  // Coming back with remembered slots restores them and the focus; otherwise the layer gathers its
  // own data.
  if (remembered) {
    layer->setMessageByRemember(slots[0], slots[1], slots[2], focus);
  } else {
    layer->getSkillMessage();
  }
  if (unlockAnimation) runlockAnimation(focus);
}

void SkillScene::runlockAnimation(int skillId) {
  SkillModle& table = skillscreen::skills();
  engine::Ref<engine::Dictionary> splash = engine::Dictionary::create();
  splash->setObject(engine::String::create(LocalizeSystem::sharedLocalizeSystem()->getString("ulct")),
                    "title");
  splash->setObject(ResourceUtil::getEntityPathString(table.getPictureId(skillId).c_str()), "icon");
  splash->setObject(engine::String::create(table.getSkillName(skillId)), "name");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayUnlockSkillSplash, this, bus->getBusObject(), splash);
}

void SkillLevelScene::loadLayer() {
  createBackground();
  auto* layer = dynamic_cast<SkillLevelLayer*>(
      loadScreen<SkillLevelLayerLoader>(SkillLevelLayer::kLoaderName, SkillLevelLayer::kLayout));
  if (!layer) return;
  layer->setTag(kScreenTag);
  // The layer gets its skill first, then the button of that skill is chosen.
  layer->changeMessage(skillId);
  layer->choseButton(skillId);
}

// Keeps the remembered slots in step with a skill change, and does nothing unless the screen was
// opened from the equipment. With slots {11, 0, 25} and new skill 12 in the family of 11 but not
// of 25, the result is {12, 0, 25}.
void SkillLevelScene::change(int newSkillId) {
  if (!fromEquipment) return;
  SkillModle& table = skillscreen::skills();
  const int group = table.getSkillgrounpID(newSkillId);
  for (int& slot : slots) {
    // An empty slot belongs to no family.
    if (slot != 0 && table.getSkillgrounpID(slot) == group) slot = newSkillId;
  }
}

}  // namespace kz
