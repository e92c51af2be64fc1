/*
 * Reads sprite sheets into named frames and hands them out by name from one shared cache. Loading
 * a sheet runs in two stages: the property list is first parsed into plain entries, and only when
 * all of them read is the texture fetched and each entry turned into a frame in the map. A bad
 * entry or a picture that does not load therefore leaves the cache as it was. The map holds a
 * reference to each frame, so a frame lives at least as long as its name stays there.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"

namespace engine {
namespace {

constexpr const char* kTextureKey = "texture";
constexpr const char* kFramesKey = "frames";
constexpr const char* kRectKey = "rect";
constexpr const char* kRotatedKey = "rotated";
constexpr const char* kOffsetKey = "offset";
constexpr const char* kSourceSizeKey = "sourceSize";
constexpr const char* kPictureExtension = ".png";

// "x y" or "x y w h", separated by spaces or commas; nothing unless exactly `count` numbers are there.
std::optional<std::vector<float>> numbers(const Dictionary& entry, const char* key, size_t count) {
  const String* text = entry.valueForKey(key);
  if (!text) return std::nullopt;
  std::string spaced = text->getValue();
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream stream(spaced);
  std::vector<float> values;
  for (float value; stream >> value;) values.push_back(value);
  // Reaching the end of the text tells a finished list from one stopped by a stray character: "1 2
  // x" yields two numbers but halts before the end, so it is refused.
  if (!stream.eof() || values.size() != count) return std::nullopt;
  return values;
}

// One frame as read, held apart from the cache until the whole sheet has parsed.
struct FrameEntry {
  std::string name;
  Rect rect;
  bool rotated = false;
  Point offset;
  Size sourceSize;
};

// The frames of a sheet, or nothing when any part of it does not read.
std::optional<std::vector<FrameEntry>> readFrames(const Dictionary& frames) {
  std::vector<FrameEntry> entries;
  for (const Dictionary::Entry& item : frames.entries()) {
    const auto* name = std::get_if<std::string>(&item.key);
    const auto* entry = dynamic_cast<const Dictionary*>(item.value);
    if (!name || !entry) return std::nullopt;
    const auto rect = numbers(*entry, kRectKey, 4);
    // A zero width or height passes; a negative one fails the whole sheet.
    if (!rect || (*rect)[2] < 0 || (*rect)[3] < 0) return std::nullopt;
    FrameEntry frame;
    frame.name = *name;
    frame.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
    if (const String* rotated = entry->valueForKey(kRotatedKey)) frame.rotated = rotated->boolValue();
    // The upright size of the rectangle stands unless a source size below replaces it.
    frame.sourceSize = frame.rect.size;
    // Testing for presence first separates a missing offset, which keeps its default, from a
    // malformed one, which fails the sheet.
    if (entry->objectForKey(kOffsetKey)) {
      const auto offset = numbers(*entry, kOffsetKey, 2);
      if (!offset) return std::nullopt;
      frame.offset = Point((*offset)[0], (*offset)[1]);
    }
    if (entry->objectForKey(kSourceSizeKey)) {
      const auto size = numbers(*entry, kSourceSizeKey, 2);
      if (!size) return std::nullopt;
      frame.sourceSize = Size((*size)[0], (*size)[1]);
    }
    entries.push_back(std::move(frame));
  }
  return entries;
}

// The sheet's picture: named relative to the sheet, or the sheet's own name with the picture extension.
std::string picturePath(const std::string& sheet, const Dictionary& root) {
  const std::filesystem::path sheetPath(sheet);
  // A sheet "ui/menu.plist" that names "a.png" gives "ui/a.png"; one that names nothing gives
  // "ui/menu.png".
  if (const String* texture = root.valueForKey(kTextureKey)) {
    const std::filesystem::path named(texture->getValue());
    return named.is_absolute() ? named.string() : (sheetPath.parent_path() / named).string();
  }
  return std::filesystem::path(sheet).replace_extension(kPictureExtension).string();
}

}  // namespace

struct SpriteFrameCache::State {
  std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
};

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

SpriteFrameCache::SpriteFrameCache() : state_(std::make_unique<State>()) {}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  Object* root = PropertyList::readFile(plist);
  if (!root) return;  // the reader has named the file
  const auto* sheet = dynamic_cast<const Dictionary*>(root);
  const auto* frames = sheet ? dynamic_cast<const Dictionary*>(sheet->objectForKey(kFramesKey)) : nullptr;
  const auto entries = frames ? readFrames(*frames) : std::nullopt;
  if (!entries) {
    logMissing("sprite sheet", plist);
    return;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(picturePath(plist, *sheet));
  if (!texture) return;  // the texture cache has named the picture
  for (const FrameEntry& entry : *entries) {
    addSpriteFrame(
        SpriteFrame::createWithTexture(texture, entry.rect, entry.rotated, entry.offset, entry.sourceSize),
        entry.name);
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!ENGINE_ASSERT(frame, "SpriteFrameCache: no frame to add")) return;
  // A name already present gets the new frame, and the map drops its reference to the old one.
  state_->frames[name] = frame;
}

// The pointer carries no reference of its own, so a caller that keeps it beyond the frame's
// removal must retain it.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  const auto found = state_->frames.find(name);
  return found == state_->frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { state_->frames.erase(name); }

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // A count of one means that the map's reference is the only one left; frames held elsewhere stay
  // findable.
  std::erase_if(state_->frames, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() { state_->frames.clear(); }

}  // namespace engine
