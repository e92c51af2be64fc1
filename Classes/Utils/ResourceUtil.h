#pragma once
// The image paths of avatars, board entities, reward icons and shop items, the swap of a sprite's picture,
// and the colour of a player's name by rank. All static; C texts are held by autoreleased engine strings and
// stay valid to the end of the frame. Main thread.

#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Values.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace kz {

class ResourceUtil : public engine::Object {
 public:
  // Nothing needs the instance; made on first use and never freed.
  static ResourceUtil* sharedResourceUtil();

  // "Picture/PNG/<name>"; by kind 1 puss, 2 rabbit, 3 dog ("" for any other kind).
  static const char* getAvatarPath(const char* name);
  static const char* getAvatarPath(int kind);
  // "Picture/PNG/Entities/<name>".
  static const char* getEntityPath(const char* name);
  static engine::String* getEntityPathString(const char* name);
  // Reward types 1, 6, 200, 201 have an icon of their own; 3 the skill book's picture, 4 the skill's; the
  // others (2 included) none.
  static const char* getRewardIconPath(int type, int id);
  // The goods of a shop list (1 gold, 2 crystal, 3 energy) and what they cost (1 and 3 crystal, 2 money).
  static std::string getShopItemIconPath(int kind);
  static std::string getShopCostIconPath(int kind);

  // The sprite shows the picture whole; a picture that cannot be read leaves the sprite as it was.
  static void replaceCCSprite(engine::Sprite* sprite, const char* file);
  static void replaceCCSprite(engine::Sprite* sprite, const char* file, const engine::Rect& rect);
  // The sprite shows the picture in its present rectangle.
  static void replaceCCSpriteKeepSize(engine::Sprite* sprite, const char* file);

  // By the first value (a level): 2 or less white, 3-4 green, 5-6 blue, 7-8 purple, more pink; then by the
  // second (a rank): 0 white, up to 3 magenta, 4 to 100 red, above 100 as the first step left it.
  static void ShowNameColor(engine::LabelTTF* label, int first, int second);

 private:
  ResourceUtil() = default;
};

}  // namespace kz
