#pragma once
// The picture of a board piece: a sprite of a sprite frame or of a picture file under
// "Picture/PNG/Entities/", or the animation of a ".ccbi" layout, added as a child of the piece. Bodies sit at
// (37, 37) of the piece, whose anchor is its lower left corner. Filed on its piece, which owns it.

#include <string>

#include "Classes/Components/Component.h"
#include "Engine/Render/Texture2D.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace kz {

class GameEntity;

class RenderComponent : public Component {
 public:
  static constexpr const char* kName = "RenderComponent";
  static constexpr float kBodyCentre = 37;
  static constexpr const char* kPictureFolder = "Picture/PNG/Entities/";

  // Where a body comes from: a sprite frame of that name, a picture file, or a ".ccbi" layout.
  enum class BodySource { kNone, kFrame, kFile, kLayout };
  // A picture file that pieces show by the hundred: its path, and the texture cache's ticket for it.
  struct Picture {
    std::string path;
    engine::TextureCache::Ticket ticket;
  };
  static BodySource bodySourceOf(const std::string& resource);

  RenderComponent();
  ~RenderComponent() override;

  // Nothing for an empty resource; a frame of that name, else a picture file, else (".ccbi") a layout.
  virtual void createBody();
  virtual void createBodyFromFrame(engine::SpriteFrame* frame);
  virtual void createBodyFromFile();
  // The layout's animation node; the piece takes its content size. No body sprite is kept.
  virtual void createBodyFromCCB();

  const std::string& getResource() const { return resource_; }
  void setResource(const std::string& resource) { resource_ = resource; }
  engine::Sprite* getBody() const { return body_.get(); }

 protected:
  GameEntity* entity() const;
  // A sprite of the whole picture, as `Sprite::create(path)` makes it; null when the file cannot be read.
  static engine::Sprite* spriteOf(Picture& picture);

 private:
  void showBody(engine::Sprite* sprite);

  std::string resource_;
  engine::Ref<engine::Sprite> body_;
};

}  // namespace kz
