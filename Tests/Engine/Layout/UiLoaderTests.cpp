// The loaders of buttons, scroll views and table cells.

#include <gtest/gtest.h>

#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TableViewCell.h"
#include "Tests/Engine/Layout/TestClasses.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// Layout files and pictures are written by each test itself, so the markup and the values expected
// from it stand side by side.
class UiLoaderTest : public LayoutTest {};

TEST_F(UiLoaderTest, ARootMayBeATableCellOrAScrollView) {
  write("Cell.ccbi", R"(<layout><TableViewCell size="560,120"><Sprite tag="1"/></TableViewCell></layout>)");
  write("Scroll.ccbi", R"(<layout><ScrollView viewSize="400,300" size="400,900" direction="vertical"
    bounceable="false"><Node tag="1"/></ScrollView></layout>)");
  // One library serves two readers in turn, since each graph gets a reader of its own.
  auto* library = NodeLoaderLibrary::createDefault();
  Ref<Node> cell = LayoutReader::create(library)->readNodeGraphFromFile("Cell.ccbi");
  ASSERT_TRUE(dynamic_cast<TableViewCell*>(cell.get()));
  EXPECT_EQ(cell->getContentSize(), Size(560, 120));
  Ref<Node> scroll = LayoutReader::create(library)->readNodeGraphFromFile("Scroll.ccbi");
  auto* view = dynamic_cast<ScrollView*>(scroll.get());
  ASSERT_TRUE(view);
  // The view is 400 x 300 while the content is 400 x 900, so mixing up viewSize and size would
  // show here.
  EXPECT_EQ(view->getViewSize(), Size(400, 300));
  EXPECT_EQ(view->getDirection(), ScrollViewDirection::kVertical);
}

TEST_F(UiLoaderTest, AButtonTakesItsLooksTitleAndFlags) {
  writePicture("on.png", 32, 32, {255, 0, 0, 255});
  writePicture("off.png", 32, 32, {128, 128, 128, 255});
  write("Button.ccbi", R"(<layout><ControlButton picture="on.png" disabledPicture="off.png" insets="8,8,16,16"
    title="${UIOK}" fontSize="30" titleColor="#ffffff" preferredSize="200,80" enabled="false"
    zoomOnTouchDown="false" touchPriority="-1999"/></layout>)");
  // The translator wraps a key in angle brackets, so a title of "<UIOK>" proves that "${UIOK}"
  // went through it. The reader is given only its address, so it has to outlive the read.
  BracketTranslator translator;
  auto* reader = LayoutReader::create(NodeLoaderLibrary::createDefault());
  reader->setTranslator(&translator);
  Ref<Node> root = reader->readNodeGraphFromFile("Button.ccbi");
  auto* button = dynamic_cast<ControlButton*>(root.get());
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->getBackgroundSpriteForState(Control::kStateNormal));
  EXPECT_TRUE(button->getBackgroundSpriteForState(Control::kStateDisabled));
  // The layout names no selected picture, and the loader must leave that state empty, not fill it
  // with the normal one.
  EXPECT_FALSE(button->getBackgroundSpriteForState(Control::kStateSelected));
  EXPECT_EQ(button->getTitleForState(Control::kStateNormal), "<UIOK>");
  // The label comes back as a general type, and the font size can be read only after the cast.
  auto* title = dynamic_cast<LabelTTF*>(button->getTitleLabelForState(Control::kStateNormal));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->getFontSize(), 30);
  EXPECT_EQ(button->getPreferredSize(), Size(200, 80));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(button->getZoomOnTouchDown());
  EXPECT_EQ(button->getTouchPriority(), -1999);
}

}  // namespace
}  // namespace engine::test
