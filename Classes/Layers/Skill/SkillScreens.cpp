/*
 * Gives the skill screens one place to reach the player and skill models, fill nodes, read message
 * payloads and drive the two tutorials. The node helpers accept a null or unsuitable node and then
 * do nothing, so callers pass the result of a child lookup straight in. The payload readers
 * likewise turn anything missing into false or 0. No state is kept here; each call asks the shared
 * factory and managers again.
 */
#include "Classes/Layers/Skill/SkillScreens.h"

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/MoneyTip.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz::skillscreen {

namespace {
constexpr const char* kEntityFolder = "Picture/PNG/Entities/";
constexpr float kTipLeftOfCentre = 100;

// A null message, a payload that is no dictionary and an absent key all end as null, which is why
// `flag` and `number` need no checks of their own.
engine::Object* field(CCMessage* message, const char* key) {
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  return payload ? payload->objectForKey(key) : nullptr;
}
}  // namespace

// The pointer is dereferenced untested, here and in `skills`, so the factory must have the model
// by the time a screen asks.
UserModle& user() { return *ModleFactory::shardModleFactory()->modle<UserModle>(); }
SkillModle& skills() { return *ModleFactory::shardModleFactory()->modle<SkillModle>(); }

std::string iconPath(int skillId) { return kEntityFolder + skills().getPictureId(skillId); }

std::string fruitPath(int skillId) {
  return kEntityFolder + std::to_string(skills().getFruitID(skillId)) + ".png";
}

void setIcon(engine::Sprite* sprite, const std::string& path) {
  if (sprite) ResourceUtil::replaceCCSprite(sprite, path.c_str(), engine::Rect(0, 0, kIconSize, kIconSize));
}

void setText(engine::Node* node, const std::string& text) {
  // A label is recognised by its interface and not by its class, and the cast of a null node
  // simply gives null.
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The four characters a, backslash, n, b come out as three: a, line break, b. A backslash before
// another letter, or at the very end of the text, is copied as it is.
std::string unlockText(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      lines += '\n';
      // Steps over the letter n, which would otherwise be copied after the line break.
      ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

bool flag(CCMessage* message, const char* key) {
  engine::Object* value = field(message, key);
  // A boolean may arrive boxed as `Bool` or as an `Integer`; in the second form every value but 0
  // counts as true.
  if (auto* box = dynamic_cast<engine::Bool*>(value)) return box->getValue();
  auto* integer = dynamic_cast<engine::Integer*>(value);
  return integer && integer->getValue() != 0;
}

int number(CCMessage* message, const char* key) {
  auto* integer = dynamic_cast<engine::Integer*>(field(message, key));
  return integer ? integer->getValue() : 0;
}

void openShop(int tab) { SceneTable::shared().showScene("ShopScene", tab); }

void moneyTip(const std::string& text) {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  // In a window 960 wide the tip starts at x = 380.
  MoneyTip::showMoneyTip(text, engine::Point(window.width / 2 - kTipLeftOfCentre, window.height / 2));
}

void levelUpEvent(const char* event, int skillId, int level, int diamonds) {
  engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
  data->setObject(engine::String::create(std::to_string(skillId)), "skillID");
  data->setObject(engine::String::create(std::to_string(level)), "skillCurLv");
  data->setObject(engine::String::create(std::to_string(diamonds)), "diamonds");
  data->setObject(engine::String::create(user().name), "uid");
  SDKMessage::getInstance()->StatisticsMessage(event, data);
}

namespace {
GuideModle* guides() { return ModleFactory::shardModleFactory()->modle<GuideModle>(); }
}  // namespace

// Without a guide model no tutorial counts as running, here and in `skillGuideRunning`.
bool gameModeGuideRunning() {
  return guides() && guides()->isGuideProcess(kClientDataGameModeGuide, kGuiderGameMode);
}

bool skillGuideRunning() {
  return guides() && guides()->isGuideProcess(kClientDataSkillGuide, kGuiderSkillLevel);
}

void nextGuideStep(int guideId) { Guider::getGuiderById(guideId)->nextStep(); }

void finishSkillGuide() {
  // Leaving early keeps the guider's progress slot untouched when the lesson is not the running
  // one.
  if (!skillGuideRunning()) return;
  Guider* guider = Guider::getGuiderById(kGuiderSkillLevel);
  guider->setGuideProgressSlot(kClientDataSkillGuide);
  guider->finishStep();
}

void finishGameModeGuide() {
  if (gameModeGuideRunning()) Guider::getGuiderById(kGuiderGameMode)->finishStep();
}

}  // namespace kz::skillscreen
