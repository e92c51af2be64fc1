#pragma once
// What the skill screen tests share: the skill, book and global tables (the game's own unless a test
// writes a smaller one), the player's learned and carried skills, the screens opened in their scenes, the
// level-up answer posted as the request object posts it, and the analytics events read back.

#include <string>
#include <vector>

#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillLevelLayer.h"
#include "Classes/Layers/Skill/SkillScenes.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Lobby/LobbyTest.h"

namespace kz::test {

class SkillTest : public LobbyTest {
 protected:
  static constexpr int kCarrySkill = 1033;
  static constexpr int kLearnSkill = 1071;
  static constexpr int kUpdateSkill = 1072;

  void SetUp() override {
    LobbyTest::SetUp();
    for (const char* table : {"SkillBook", "Global"})
      copyBuilt(std::string("Document/Datas/") + table + ".plist");
    if (!ownSkillTable) copyBuilt("Document/Datas/Skill.plist");
    DataFactory::sharedDataFactory()->setup();
    java->present.insert("flurryEvnet");
    standIn({"ShopScene", "ItemEquipScene"});
  }
  void learn(std::initializer_list<int> skills, std::initializer_list<int> carried = {}) {
    for (int skill : skills) user()->setusedskillId(skill);
    for (int skill : carried) user()->setCarrySkillID(skill);
  }
  template <typename Layer, typename Scene>
  Layer* showScene(Scene* made) {
    director().replaceScene(made);
    step();
    return layerOf<Layer>();
  }
  template <typename Layer>
  Layer* layerOf() {
    auto* base = dynamic_cast<BaseScene*>(scene());
    if (!base) return nullptr;
    for (engine::Node* child : base->getContentLayer()->getChildren()) {
      if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
  }
  SkillEquipLayer* openEquip() { return showScene<SkillEquipLayer>(ScreenScene::create<SkillScene>()); }
  SkillLevelLayer* openLevel(int skillId, std::vector<int> slots = {0, 0, 0}) {
    auto* made = ScreenScene::create<SkillLevelScene>();
    made->fromEquipment = true;
    made->slots = std::move(slots);
    made->skillId = skillId;
    return showScene<SkillLevelLayer>(made);
  }
  static void answerLevelUp(int result, int newId) {
    engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(result), "result");
    payload->setObject(engine::Integer::create(newId), "NewSkillID");
    payload->setObject(engine::Integer::create(0), "OldSkillID");
    post(kMsgUpdateSkillResult, payload);
  }
  static void postAnswer(unsigned type, std::initializer_list<std::pair<const char*, int>> fields) {
    engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
    for (const auto& [key, value] : fields) payload->setObject(engine::Integer::create(value), key);
    post(type, payload);
  }
  // The texts of the last analytics event of the name, as "key=value".
  std::vector<std::string> lastEvent(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& call : javaCalls("flurryEvnet")) {
      if (eventName(call) == name) texts = eventTexts(call);
    }
    return texts;
  }

  bool ownSkillTable = false;
};

}  // namespace kz::test
