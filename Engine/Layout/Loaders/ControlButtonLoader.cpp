/*
 * Creates buttons and applies their layout properties: a background per state, then the title
 * label, then size and switches, and last what the layer loader handles. A table pairs each
 * picture property with its control state, so a further state picture needs a new row and no new
 * code. Selectors are bound separately, to the touch that ends inside the button.
 */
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
    {"highlightedPicture", Control::kStateHighlighted},
    {"disabledPicture", Control::kStateDisabled},
    {"selectedPicture", Control::kStateSelected},
};

}  // namespace

Node* ControlButtonLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return ControlButton::create();
}

void ControlButtonLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                             LayoutReader* reader) {
  if (auto* button = nodeAs<ControlButton>(node, properties, "ControlButton")) {
    // Taken once before the loop because all the backgrounds share it; without it they get a
    // default rectangle.
    const Rect insets = properties.takeRect("insets").value_or(Rect());
    for (const StatePicture& picture : kStatePictures) {
      // Scale9Sprite::create logs a picture that cannot be read.
      if (auto file = properties.takePath(picture.property)) {
        // A null background is passed over, so that state keeps what the button already had and
        // the other pictures are still set.
        if (Scale9Sprite* background = Scale9Sprite::create(*file, insets)) {
          button->setBackgroundSpriteForState(background, picture.state);
        }
      }
    }
    // The label's properties are taken whether or not there is a title, but they take effect only
    // through the label made for one.
    const auto title = properties.takeTranslated("title");
    const auto font = properties.takeText("font");
    const auto fontSize = properties.takeFloat("fontSize");
    const auto titleColor = properties.takeColor("titleColor");
    const auto strokeColor = properties.takeColor("strokeColor");
    const auto strokeWidth = properties.takeFloat("strokeWidth");
    if (title) {
      LabelTTF* label = LabelTTF::create(*title, font.value_or(LabelTTF::kDefaultFontName),
                                         fontSize.value_or(LabelTTF::kDefaultFontSize));
      if (titleColor) label->setColor(*titleColor);
      // Either stroke property is enough to turn the stroke on, and the other gets a default:
      // strokeWidth="2" alone gives a white stroke of 2, strokeColor alone a width of 1.
      if (strokeColor || strokeWidth) {
        label->enableStroke(strokeColor.value_or(colors::kWhite), strokeWidth.value_or(1));
      }
      button->setTitleLabelForState(label, Control::kStateNormal);
    }
    if (auto size = properties.takeSize("preferredSize")) button->setPreferredSize(*size);
    if (auto zoom = properties.takeBool("zoomOnTouchDown")) button->setZoomOnTouchDown(*zoom);
    if (auto enabled = properties.takeBool("enabled")) button->setEnabled(*enabled);
    if (auto selected = properties.takeBool("selected")) button->setSelected(*selected);
  }
  // Stands outside the check, so a node that is not a button still gets its layer properties.
  LayerLoader::onHandleProperties(node, parent, properties, reader);
}

// Adds the target and action to the button's touch-up-inside event; for any other kind of node it
// does nothing.
void ControlButtonLoader::onBindSelector(Node* node, Object* target, ObjectSelector selector) {
  if (auto* button = dynamic_cast<ControlButton*>(node)) {
    button->addTargetWithActionForControlEvents(target, selector, Control::kEventTouchUpInside);
  }
}

}  // namespace engine
