/*
 * Maps numeric kinds and ids to picture paths, changes the picture a sprite shows, and picks a
 * label's colour from two numbers. Fixed kinds are looked up in small tables, while skill pictures
 * take their file name from the skill model's rows. An unknown kind or a missing row gives an
 * empty string, and a picture file that cannot be found leaves the sprite as it was. Paths built
 * by formatting point into autoreleased engine strings, so a caller that needs one beyond the
 * frame must copy it.
 */
#include "Classes/Utils/ResourceUtil.h"

#include <map>
#include <utility>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

namespace kz {

namespace {

constexpr const char* kUIFolder = "Picture/PNG/UI/";
constexpr const char* kEntityFolder = "Picture/PNG/Entities/";
constexpr const char* kCrystalIcon = "Picture/PNG/UI/icon_crystal.png";

enum RewardIcon : int {
  kExp = 1,
  kMoney = 2,
  kSkillBook = 3,
  kSkill = 4,
  kEnergy = 6,
  kGold = 200,
  kCrystal = 201
};

// These entries lack the "Picture/PNG/" prefix, which getAvatarPath adds; the shop tables below
// hold full paths.
const std::map<int, const char*> kAvatars = {
    {1, "Avatar/puss.png"}, {2, "Avatar/rabbit.png"}, {3, "Avatar/dog.png"}};
const std::map<int, const char*> kShopItemIcons = {
    {1, "Picture/PNG/UI/icon_MONEY.png"}, {2, kCrystalIcon}, {3, "Picture/PNG/UI/nengliang1.png"}};
const std::map<int, const char*> kShopCostIcons = {
    {1, kCrystalIcon}, {2, "Picture/PNG/UI/icon_rmb.png"}, {3, kCrystalIcon}};

// Name colours.
constexpr engine::Color3B kWhite{255, 255, 255}, kGreen{0, 128, 0}, kBlue{0, 102, 255}, kPurple{153, 51, 255},
    kPink{255, 102, 153}, kMagenta{255, 0, 255}, kRed{255, 0, 0};
// The first value's colour is the first row whose bound it does not pass.
constexpr std::pair<int, engine::Color3B> kLevelColours[] = {
    {2, kWhite}, {4, kGreen}, {6, kBlue}, {8, kPurple}};
constexpr int kTopRank = 3, kRankedRank = 100;

// The pointer belongs to the engine string and is valid only as long as that string lives.
const char* held(engine::String* text) { return text->getCString(); }

// Gives an empty text for an unknown kind, never null, so callers can read its first character or
// build a std::string from it directly.
const char* lookup(const std::map<int, const char*>& table, int kind) {
  const auto found = table.find(kind);
  return found == table.end() ? "" : found->second;
}

engine::Texture2D* readable(const char* file) {
  // The file is looked for first, so a null name or a missing picture yields null and never
  // reaches the texture cache.
  if (!file ||
      !engine::FileUtils::shared().isFileExist(engine::FileUtils::shared().fullPathForFilename(file))) {
    return nullptr;
  }
  return engine::TextureCache::getInstance()->addImage(file);
}

// The "Res" of the player's skill model's row, or null without the row.
template <typename Row>
const char* skillPicture(const char* folder, Row row) {
  // The row argument is a function that picks the table to read, which lets books and skills share
  // this code. Without the model or the row the result is an empty text.
  const SkillModle* skills = ModleFactory::shardModleFactory()->modle<SkillModle>();
  const DictionaryData* data = skills ? row(*skills) : nullptr;
  return data ? held(engine::String::createWithFormat("%s%s", folder, data->getCString("Res"))) : "";
}

}  // namespace

ResourceUtil* ResourceUtil::sharedResourceUtil() {
  static ResourceUtil* util = new ResourceUtil();
  return util;
}

const char* ResourceUtil::getAvatarPath(const char* name) {
  return held(engine::String::createWithFormat("Picture/PNG/%s", name));
}

const char* ResourceUtil::getAvatarPath(int kind) {
  const char* avatar = lookup(kAvatars, kind);
  return *avatar ? getAvatarPath(avatar) : "";
}

const char* ResourceUtil::getEntityPath(const char* name) { return held(getEntityPathString(name)); }

engine::String* ResourceUtil::getEntityPathString(const char* name) {
  return engine::String::createWithFormat("%s%s", kEntityFolder, name);
}

// The id matters only for skill books and skills; the other icons are named after the type itself,
// so 200 gives "Picture/PNG/UI/RewardIcons/200.png".
const char* ResourceUtil::getRewardIconPath(int type, int id) {
  switch (type) {
    case kExp:
    case kEnergy:
    case kGold:
    case kCrystal:
      return held(engine::String::createWithFormat("Picture/PNG/UI/RewardIcons/%d.png", type));
    case kSkillBook:
      return skillPicture(kUIFolder, [id](const SkillModle& skills) { return skills.getSkillBookData(id); });
    case kSkill:
      return skillPicture(kEntityFolder, [id](const SkillModle& skills) { return skills.getSkillData(id); });
    default:
      return "";  // money (2) has no icon of its own
  }
}

std::string ResourceUtil::getShopItemIconPath(int kind) { return lookup(kShopItemIcons, kind); }

std::string ResourceUtil::getShopCostIconPath(int kind) { return lookup(kShopCostIcons, kind); }

// Loads the texture to learn its size, then passes a rectangle covering the whole picture to the
// overload below.
void ResourceUtil::replaceCCSprite(engine::Sprite* sprite, const char* file) {
  if (engine::Texture2D* texture = readable(file)) {
    replaceCCSprite(sprite, file, engine::Rect(engine::Point(), texture->getContentSize()));
  }
}

void ResourceUtil::replaceCCSprite(engine::Sprite* sprite, const char* file, const engine::Rect& rect) {
  if (engine::Texture2D* texture = readable(file)) {
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
  }
}

// Sets only the texture and gives the sprite no new rectangle, unlike the two functions above.
void ResourceUtil::replaceCCSpriteKeepSize(engine::Sprite* sprite, const char* file) {
  if (engine::Texture2D* texture = readable(file)) sprite->setTexture(texture);
}

// The first value's colour stands only when the second is above 100. With a first value of 5, a
// second of 150 gives blue, 50 gives red, 3 gives magenta and 0 gives white. A first value above 8
// passes every bound and keeps the pink set at the start.
void ResourceUtil::ShowNameColor(engine::LabelTTF* label, int first, int second) {
  engine::Color3B colour = kPink;
  for (const auto& [bound, levelColour] : kLevelColours) {
    if (first <= bound) {
      colour = levelColour;
      break;
    }
  }
  if (second == 0) {
    colour = kWhite;
  } else if (second <= kTopRank) {
    colour = kMagenta;
  } else if (second <= kRankedRank) {
    colour = kRed;
  }
  label->setColor(colour);
}

}  // namespace kz
