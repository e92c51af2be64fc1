#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/TextHash.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/Texture2D.h"

namespace engine {

// Keyed by the resolved path, so two spellings of one file share a texture.
struct TextureCache::State {
  std::map<std::string, Ref<Texture2D>, std::less<>> textures;
  std::set<std::string, std::less<>> unreadable;  // logged once each
  // The textures found for the paths as they were asked for, under the resource root of `root`: every
  // piece and effect shown asks for its picture, and this finds it again without resolving the path. Each
  // points into `textures`, and all are forgotten whenever a texture leaves it or the root moves.
  std::unordered_map<std::string, Texture2D*, TextHash, std::equal_to<>> asked;
  std::string root;
  // The root's revision when it was last compared: unchanged, so is the root.
  std::optional<unsigned> rootRevision;
  // Counts the times `asked` was forgotten: a ticket of an earlier era may name a texture that has gone.
  uint64_t era = 0;

  void forgetAsked() {
    asked.clear();
    ++era;
  }
  // Forgets what was found under another root.
  void followRoot() {
    const FileUtils& files = FileUtils::shared();
    if (rootRevision == files.rootRevision()) return;
    rootRevision = files.rootRevision();
    const std::string& now = files.getResourceRoot();
    if (now == root) return;
    forgetAsked();
    root = now;
  }
};

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

TextureCache::TextureCache() : state_(std::make_unique<State>()) {}

Texture2D* TextureCache::addImage(const std::string& path) {
  state_->followRoot();
  if (const auto found = state_->asked.find(path); found != state_->asked.end()) return found->second;
  const std::string full = FileUtils::shared().fullPathForFilename(path);
  if (const auto cached = state_->textures.find(full); cached != state_->textures.end()) {
    state_->asked.emplace(path, cached->second.get());
    return cached->second.get();
  }
  if (state_->unreadable.contains(full)) return nullptr;
  std::optional<Image> image = decodeImageFile(full);
  if (!image) {
    state_->unreadable.insert(full);
    logMissing("picture", full);
    return nullptr;
  }
  Texture2D* texture = Texture2D::createWithPixels(std::move(image->rgba), image->width, image->height);
  if (!texture) return nullptr;
  texture->setPath(full);
  state_->textures[full] = texture;
  state_->asked.emplace(path, texture);
  return texture;
}

Texture2D* TextureCache::addImage(const std::string& path, Ticket& ticket) {
  state_->followRoot();
  if (ticket.texture && ticket.era == state_->era) return ticket.texture;
  Texture2D* texture = addImage(path);
  ticket = {texture, state_->era};
  return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
  const auto found = state_->textures.find(FileUtils::shared().fullPathForFilename(path));
  return found == state_->textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
  state_->forgetAsked();
  std::erase_if(state_->textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& path) {
  state_->forgetAsked();
  state_->textures.erase(FileUtils::shared().fullPathForFilename(path));
}

void TextureCache::removeUnusedTextures() {
  state_->forgetAsked();
  std::erase_if(state_->textures, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void TextureCache::removeAllTextures() {
  state_->forgetAsked();
  state_->textures.clear();
  // A file may have been put in place since.
  state_->unreadable.clear();
}

std::vector<Texture2D*> TextureCache::allTextures() const {
  std::vector<Texture2D*> textures;
  textures.reserve(state_->textures.size());
  for (const auto& [path, texture] : state_->textures) textures.push_back(texture.get());
  return textures;
}

}  // namespace engine
