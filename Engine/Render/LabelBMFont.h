#pragma once
// A label in a bitmap font (numbers, money tips, titles): one batch of quads from its font's glyph atlas,
// outlines first and lettering over them. Lines break only at "\n" and are aligned within the widest.
// Owned like any node; it retains its font. Game classes derive from it (a label that also takes touches
// registers itself as a touch delegate like any node).
//
// The colour (`setColor`) tints the lettering, not the outline.

#include <string>
#include <vector>

#include "Engine/Render/BitmapFont.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Scene/Node.h"

namespace engine {

class LabelBMFont : public Node, public LabelProtocol {
 public:
  static LabelBMFont* create();
  static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                             TextAlignment alignment = TextAlignment::kCenter);

  LabelBMFont();
  ~LabelBMFont() override;
  bool init() override;
  virtual bool initWithString(const std::string& text, const std::string& fntFile,
                              TextAlignment alignment = TextAlignment::kCenter);

  // As given; a UTF-8 sequence cut short at the end is left out of what is drawn.
  void setString(const std::string& text) override;
  const std::string& getString() const override { return text_; }
  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return fntFile_; }
  void setAlignment(TextAlignment alignment);
  TextAlignment getAlignment() const { return alignment_; }
  BitmapFont* getFont() const { return font_.get(); }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const Transform& transform) override;

 private:
  // A glyph's place in node space (design units, y up) and in the atlas (pixels).
  struct Placed {
    Rect fill, outline;
    const BitmapFont::Glyph* glyph;
  };
  void relayout();

  std::string text_;
  std::string fntFile_;
  TextAlignment alignment_ = TextAlignment::kCenter;
  BlendFunc blend_ = kBlendAlpha;
  Ref<BitmapFont> font_;
  std::vector<Placed> placed_;
};

}  // namespace engine
