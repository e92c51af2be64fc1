/*
 * Creates bitmap-font labels and applies font, alignment, blending and text, in that order, before
 * the general node properties. A property the layout leaves out causes no call, so the label keeps
 * the value it was created with.
 */
#include "Engine/Layout/Loaders/LabelBMFontLoader.h"

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Layout/Loaders/TextAlignmentNames.h"
#include "Engine/Render/LabelBMFont.h"

namespace engine {

Node* LabelBMFontLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return LabelBMFont::create();
}

void LabelBMFontLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                           LayoutReader* reader) {
  if (auto* label = nodeAs<LabelBMFont>(node, properties, "LabelBMFont")) {
    if (auto font = properties.takePath("font")) label->setFntFile(*font);
    if (auto alignment = properties.takeNamed("align", kTextAlignments)) label->setAlignment(*alignment);
    if (auto blend = properties.takeBlend("blend")) label->setBlendFunc(*blend);
    // Set last, when the font and alignment are already in place.
    if (auto text = properties.takeTranslated("text")) label->setString(*text);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
