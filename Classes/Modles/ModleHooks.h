#pragma once
// What the models ask of code that lives elsewhere: the neighbouring models that register from other sources,
// the requests to the game server, the scenes shown after login, the tutorial guiders and the Java bridge.
// Each provider fills its entries when it starts (a model in its registration, a request object when it is
// made). An entry left empty makes the call do nothing and answer 0 or nothing, so the models never call code
// that is not there. One instance for the process, main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace kz {

struct ModleHooks {
  static ModleHooks& shared();

  // Calls the hook when it is set; otherwise answers the fallback (or does nothing).
  template <typename R, typename... Params, typename... Args>
  static R ask(const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : fallback;
  }
  template <typename... Params, typename... Args>
  static void tell(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }

  // The player's skill model (SkillModle): the next level of a skill (getNewSkillID, 0 when none); the skills
  // the player sees for a list of learned ones (getCanseeSkill); before a battle, its cooldown timer stopped,
  // its cooldowns cleared and the timer started again (StopSkillCD, clearSkillCD, startSkillCD).
  std::function<int(int skillId)> nextSkillId;
  std::function<std::vector<int>(const std::vector<int>& learned)> visibleSkills;
  std::function<void()> restartSkillCooldowns;

  // The fruit-kind model (FruitGrounpModle): "InitFruitCount", and getNeedFruitNum of two levels.
  std::function<int()> initialFruitCount;
  std::function<int(int levelA, int levelB)> neededFruitCount;

  // The pet model (PetModle::getPetAIID): the pet, and so the talent, of the computer's side.
  std::function<int()> computerPetId;

  // Requests to the game server: the whole client data (UserRequest::sendUpdateClientData) and match-making
  // (BattleRequest::sendMatchPlayer, sendLadderRaceMatchPlayer and their cancels).
  std::function<void(const std::vector<int>& clientData)> sendUpdateClientData;
  std::function<void()> sendMatchPlayer;
  std::function<void()> sendLadderRaceMatchPlayer;
  std::function<void()> sendMatchPlayerCancel;
  std::function<void()> sendLadderRaceMatchPlayerCancel;

  // Scenes: builds and initialises the daily-login scene (true) or the main scene (false) and hands it to the
  // scene director as its next scene, with the director's switch step reset; and that reset alone.
  std::function<void(bool dailyLogin)> showSceneAfterLogin;
  std::function<void()> resetSceneSwitch;

  // The tutorial guiders, all released when the connection is lost (Guider::clearGuides); the current step of
  // the guider of a guide id (Guider::getGuiderById), 0 when it has none.
  std::function<void()> clearGuides;
  std::function<int(int guideId)> guiderCurrentStep;
  // A screen hands the guider of a guide id the node its step points at under a key
  // (GuideOperater::registerValueMap), takes it back (unregisterValueMap), and moves the guider on
  // (Guider::nextStep).
  std::function<void(int guideId, int key, engine::Node* node)> registerGuideNode;
  std::function<void(int guideId, int key)> unregisterGuideNode;
  std::function<void(int guideId)> guiderNextStep;

  // The task requests (TaskRequest::sendAcceptTask, sendCancelTask, sendGetReward).
  std::function<void(int taskId)> sendAcceptTask;
  std::function<void(int taskId)> sendCancelTask;
  std::function<void(int taskId)> sendGetReward;

  // The device id from the Java bridge (InterfaceAndroid::getMacAddress); empty when the device gave none.
  std::function<std::string()> deviceId;
};

}  // namespace kz
