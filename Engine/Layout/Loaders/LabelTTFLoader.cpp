/*
 * Creates system-font labels and applies their text properties, then passes on to the sprite
 * loader for those a label shares with sprites. Properties left out keep the label's defaults.
 */
#include "Engine/Layout/Loaders/LabelTTFLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Layout/Loaders/TextAlignmentNames.h"
#include "Engine/Render/LabelTTF.h"

namespace engine {

Node* LabelTTFLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return LabelTTF::create(); }

void LabelTTFLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                        LayoutReader* reader) {
  if (auto* label = nodeAs<LabelTTF>(node, properties, "LabelTTF")) {
    // Everything the text is laid out with comes before the text.
    if (auto font = properties.takeText("font")) label->setFontName(*font);
    if (auto size = properties.takeFloat("fontSize")) label->setFontSize(*size);
    if (auto dimensions = properties.takeSize("dimensions")) label->setDimensions(*dimensions);
    if (auto alignment = properties.takeNamed("align", kTextAlignments))
      label->setHorizontalAlignment(*alignment);
    if (auto alignment = properties.takeNamed("valign", kVerticalTextAlignments))
      label->setVerticalAlignment(*alignment);
    // Both are read before the test because the stroke is set in one call. One of them is enough:
    // strokeColor alone gives a width of 1, strokeWidth alone a white stroke, and with neither the
    // stroke is left untouched.
    const auto strokeColor = properties.takeColor("strokeColor");
    const auto strokeWidth = properties.takeFloat("strokeWidth");
    if (strokeColor || strokeWidth)
      label->enableStroke(strokeColor.value_or(colors::kWhite), strokeWidth.value_or(1));
    if (auto text = properties.takeTranslated("text")) label->setString(*text);
  }
  SpriteLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
