/*
 * Finds the pictures that layouts mention and decodes them through the texture cache. PictureWalk
 * goes through the parsed documents, following style files, included layouts and particle files,
 * and gathers each path once in the order found. decodePictures then loads those that exist. The
 * folder functions list files by their ending and feed the same two steps.
 */
#include "Engine/Layout/LayoutPictures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <unordered_set>

#include <pugixml.hpp>

#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/LayoutFile.h"
#include "Engine/Layout/LayoutParse.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Texture2D.h"

namespace engine::layout {
namespace {

constexpr const char* kLayoutElement = "layout";
constexpr const char* kStylesElement = "styles";
constexpr const char* kIncludeElement = "Include";
constexpr std::string_view kLayoutExtension = ".ccbi";
constexpr std::string_view kParticleAttribute = "particle";
constexpr std::string_view kPictureExtensions[] = {".png", ".jpg"};
// A picture is known by the end of the value, whatever the attribute is called; the match is
// case-sensitive.
bool namesPicture(std::string_view value) {
  return std::any_of(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                     [value](std::string_view extension) { return value.ends_with(extension); });
}

bool packaged(const std::string& file) { return FileUtils::shared().isFileExist(file); }

// Looks at the folder itself, not at folders below it. The name is appended directly, so `folder`
// must end with its separator. A folder that cannot be opened gives an empty list.
std::vector<std::string> filesIn(const std::string& folder, bool (*wanted)(std::string_view name)) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(FileUtils::shared().fullPathForFilename(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && wanted(name)) files.push_back(folder + name);
  }
  // In the order of their names, so that a run decodes the same way each time.
  std::sort(files.begin(), files.end());
  return files;
}

// Collects while it walks; each picture once.
class PictureWalk {
 public:
  explicit PictureWalk(std::string rootPath) : rootPath_(std::move(rootPath)) {}

  void layout(const std::string& file, int depth) {
    // The file is marked before it is read, so a layout that includes itself ends here. The depth
    // is tested first, so a file refused for its depth stays unmarked and can still be reached by
    // a shorter way.
    if (depth > kMaxIncludeDepth || !layouts_.insert(file).second) return;
    const auto document = loadCachedDocument(file, kLayoutElement);
    if (!document) return;
    const pugi::xml_node root = document->document_element();
    // The parts are views into the document's own text, which `document` keeps alive during the
    // loop. A missing attribute reads as empty text and gives no parts.
    for (std::string_view styleFile : splitList(root.attribute(kStylesElement).value())) {
      if (!styleFile.empty()) styles(rootPath_ + std::string(styleFile));
    }
    elements(root, depth);
  }

  // Moves the list out, so it can be called only on a walk that is given up, as in
  // std::move(walk).pictures().
  std::vector<std::string> pictures() && { return std::move(pictures_); }

 private:
  void styles(const std::string& file) {
    if (!layouts_.insert(file).second) return;
    if (const auto document = loadCachedDocument(file, kStylesElement))
      elements(document->document_element(), 0);
  }

  // Every attribute of the element and of those inside it: node properties, style properties and keys.
  void elements(const pugi::xml_node& element, int depth) {
    const bool include = !std::strcmp(element.name(), kIncludeElement);
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      const std::string_view value = attribute.value();
      // Only an include element leads into another layout, and only this step raises the depth.
      if (include && value.ends_with(kLayoutExtension)) {
        layout(rootPath_ + std::string(value), depth + 1);
      } else if (attribute.name() == kParticleAttribute) {
        // A particle file the package lacks is left for its system to report when it is made.
        const std::string file = rootPath_ + std::string(value);
        if (packaged(file)) add(ParticleSystem::texturePathOfFile(file));
      } else if (namesPicture(value)) {
        add(rootPath_ + std::string(value));
      }
    }
    // Text and comments are passed over. The depth goes on unchanged because it counts includes,
    // not nested elements.
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_element) elements(child, depth);
    }
  }

  void add(std::string picture) {
    // insert copies the string into the set, so it can still be moved into the list afterwards.
    if (!picture.empty() && seen_.insert(picture).second) pictures_.push_back(std::move(picture));
  }

  // Put before names found inside documents; a path given to `layout` from outside is used as it
  // is.
  std::string rootPath_;
  // Style files are marked here too, so one shared by several layouts is read once.
  std::unordered_set<std::string> layouts_;
  std::unordered_set<std::string> seen_;
  std::vector<std::string> pictures_;
};

}  // namespace

// Files that do not exist and pictures that give no texture are left out, so the result may be
// shorter than the input and places need not match.
Pictures decodePictures(const std::vector<std::string>& pictures) {
  Pictures decoded;
  for (const std::string& picture : pictures) {
    if (!packaged(picture)) continue;
    if (Texture2D* texture = TextureCache::getInstance()->addImage(picture)) decoded.emplace_back(texture);
  }
  return decoded;
}

std::vector<std::string> picturesOf(const std::string& file, const std::string& rootPath) {
  PictureWalk walk(rootPath);
  walk.layout(file, 0);
  return std::move(walk).pictures();
}

// One walk serves all files, so a picture shared by several layouts is listed once. Testing for
// the file first avoids the log line that loading a missing layout would write.
Pictures decodePicturesOf(const std::vector<std::string>& files, const std::string& rootPath) {
  PictureWalk walk(rootPath);
  for (const std::string& file : files) {
    if (packaged(file)) walk.layout(file, 0);
  }
  return decodePictures(std::move(walk).pictures());
}

// `folder` says where the layouts lie, `rootPath` is what the names inside them are relative to.
Pictures decodePicturesOfLayoutsIn(const std::string& folder, const std::string& rootPath) {
  return decodePicturesOf(
      filesIn(folder, [](std::string_view name) { return name.ends_with(kLayoutExtension); }), rootPath);
}

Pictures decodePicturesIn(const std::string& folder) { return decodePictures(filesIn(folder, namesPicture)); }

}  // namespace engine::layout
