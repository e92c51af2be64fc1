#pragma once
// What the skill screen, the level-up screen and the cost popup share: the pictures of a skill and of its
// trigger fruit, the texts and colours of prices, the answers of the bus read out, the shop opened on a
// tab, the money tip, and the analytics event of a level-up. All free functions, main thread only.

#include <string>

class CCMessage;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace kz {

class SkillModle;
class UserModle;

namespace skillscreen {

constexpr int kShopFirstTab = 0;
constexpr int kShopCrystalTab = 2;
constexpr float kIconSize = 75;

UserModle& user();
SkillModle& skills();

// "Picture/PNG/Entities/" + the skill's picture; "Picture/PNG/Entities/<fruit>.png" of its trigger.
std::string iconPath(int skillId);
std::string fruitPath(int skillId);
// The picture as a 75 x 75 frame; nothing for a missing sprite or file.
void setIcon(engine::Sprite* sprite, const std::string& path);
// The label's text; nothing when the node is no label.
void setText(engine::Node* node, const std::string& text);
void show(engine::Node* node, bool visible);

// An unlock text as the table writes it: a backslash and the letter n become a line break.
std::string unlockText(const std::string& text);

// The payload's boolean or number under the key; false or 0 when it is missing.
bool flag(CCMessage* message, const char* key);
int number(CCMessage* message, const char* key);

void openShop(int tab);
// The tip rises from just left of the window's middle.
void moneyTip(const std::string& text);
// {"skillID", "skillCurLv", "diamonds", "uid"}, as texts.
void levelUpEvent(const char* event, int skillId, int level, int diamonds);

// The menu tutorials these screens carry on: the game-mode tour and the skill level-up lesson.
bool gameModeGuideRunning();
bool skillGuideRunning();
void nextGuideStep(int guideId);
// The skill level-up lesson ends, its progress slot first set to the lesson's.
void finishSkillGuide();
void finishGameModeGuide();

}  // namespace skillscreen
}  // namespace kz
