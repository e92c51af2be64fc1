#include "Engine/Layout/Loaders/ControlButtonLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Ui/ControlButton.h"

namespace engine {
namespace {

struct StatePicture {
  const char* property;
  Control::State state;
};

constexpr StatePicture kStatePictures[] = {
    {"picture", Control::kStateNormal},
    {"pictureHighlighted", Control::kStateHighlighted},
    {"pictureDisabled", Control::kStateDisabled},
};

}  // namespace

Node* ControlButtonLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ControlButton::create();
}

void ControlButtonLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                             LayoutReader* reader) {
  if (auto* button = nodeAs<ControlButton>(node, properties, "ControlButton")) {
    const Rect insets = properties.takeRect("insets").value_or(Rect());
    for (const StatePicture& picture : kStatePictures) {
      if (auto file = properties.takePath(picture.property)) {
        if (Scale9Sprite* background = Scale9Sprite::create(*file, insets))
          button->setBackgroundSpriteForState(background, picture.state);
      }
    }
    auto title = properties.takeTranslated("title");
    auto font = properties.takeText("font");
    auto fontSize = properties.takeFloat("fontSize");
    auto titleColor = properties.takeColor("titleColor");
    auto strokeColor = properties.takeColor("strokeColor");
    auto strokeWidth = properties.takeFloat("strokeWidth");
    if (title) {
      LabelTTF* label = LabelTTF::create();
      if (font) label->setFontName(*font);
      if (fontSize) label->setFontSize(*fontSize);
      if (strokeColor || strokeWidth)
        label->enableStroke(strokeColor.value_or(colors::kWhite), strokeWidth.value_or(1));
      label->setString(*title);
      if (titleColor) label->setColor(*titleColor);
      button->setTitleLabelForState(label, Control::kStateNormal);
    }
    // Before the layer's own properties: for a button the size is the preferred size.
    if (auto size = properties.takeSize("size")) button->setPreferredSize(*size);
    if (auto zoom = properties.takeBool("zoomOnTouchDown")) button->setZoomOnTouchDown(*zoom);
    if (auto enabled = properties.takeBool("enabled")) button->setEnabled(*enabled);
  }
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

void ControlButtonLoader::onBindSelector(Node* node, Object* target, ObjectSelector selector) {
  if (auto* button = dynamic_cast<ControlButton*>(node))
    button->addTargetWithActionForControlEvents(target, selector, Control::kEventTouchUpInside);
}

}  // namespace engine
