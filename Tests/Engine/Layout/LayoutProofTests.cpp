// A whole screen read from layouts, drawn offscreen and touched: a sub-layout with its own button, a
// nine-slice panel with wrapped Japanese text, a button, a menu, a table whose cells are layouts, and a
// timeline.

#include <gtest/gtest.h>

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"
#include "Tests/Engine/Layout/TestClasses.h"
#include "Tests/Support/Engine/LogGuard.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace engine::test {
namespace {

// The parts of the screen have colours of their own, so one pixel tells which part was drawn
// there. Their pictures are filled with a single colour, which lets the checks compare exactly.
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBarBlue{0, 0, 255, 255};
constexpr Color4B kPanel{240, 224, 176, 255};
constexpr Color4B kButtonRed{220, 40, 40, 255};
constexpr Color4B kCellGreen{40, 200, 40, 255};
constexpr Color4B kStarYellow{255, 220, 0, 255};
constexpr unsigned kCells = 5;
constexpr Size kCellSize{300, 60};

// The screen: binds its table container, answers its button and fills its table with cell layouts.
class ProofScreen : public Screen, public TableViewDataSource, public TableViewDelegate {
 public:
  // Relies on the reader having bound mTableContainer before it tells the root, since the
  // container's size becomes the table's size. The delegate and the fill order are set before
  // reloadData, so the first cells are already laid out by them. At 60 high, three whole cells and
  // part of a fourth fit into the container's 200.
  void onNodeLoaded(Node* node, NodeLoader* loader) override {
    Screen::onNodeLoaded(node, loader);
    Node* container = members["mTableContainer"];
    table = TableView::create(this, container->getContentSize());
    table->setDelegate(this);
    table->setVerticalFillOrder(TableViewFillOrder::kTopDown);
    container->addChild(table);
    table->reloadData();
  }
  Size cellSizeForTable(TableView*) override { return kCellSize; }
  unsigned numberOfCellsInTableView(TableView*) override { return kCells; }
  // The index is ignored because all cells look alike. A cell the table has given up is used
  // again, and otherwise a new one is read from its layout. The cast holds only while the root of
  // Cell.ccbi is a TableViewCell.
  TableViewCell* tableCellAtIndex(TableView* view, unsigned) override {
    if (TableViewCell* cell = view->dequeueCell()) return cell;
    return static_cast<TableViewCell*>(
        LayoutReader::create(NodeLoaderLibrary::createDefault())->readNodeGraphFromFile("ccb/UI/Cell.ccbi"));
  }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touchedCell = int(cell->getIdx()); }
  void scrollViewDidScroll(ScrollView*) override {}
  void scrollViewDidZoom(ScrollView*) override {}

  TableView* table = nullptr;
  // -1 stands for no touch yet, since 0 is the index of a real cell.
  int touchedCell = -1;
};

class JapaneseTexts : public TextTranslator {
 public:
  // Two keys are known, and other text passes through unchanged. The rule text is long enough to
  // need more than one line in the 440 wide label at font size 28, which the test depends on.
  std::string translateString(const std::string& text) override {
    if (text == "${UIRule}")
      return "おなじくだものをみっつならべるとけせます。よっつならべるととくべつなタイルになります。";
    if (text == "${UIOK}") return "はい";
    return text;
  }
};

class LayoutProofTest : public LayoutTest {
 protected:
  // The base setup must run first: it creates the folder that these files are written into and
  // points the file lookup at it.
  void SetUp() override {
    LayoutTest::SetUp();
    writePicture("Picture/PNG/UI/panel.png", 64, 64, kPanel);
    writePicture("Picture/PNG/UI/button.png", 64, 32, kButtonRed);
    writePicture("Picture/PNG/UI/cell.png", 280, 50, kCellGreen);
    writePicture("Picture/PNG/UI/star.png", 40, 40, kStarYellow);
    write("ccb/UI/Styles.xml", R"(<styles>
      <style name="panel" picture="Picture/PNG/UI/panel.png" insets="16,16,32,32"/>
      <style name="button" picture="Picture/PNG/UI/button.png" insets="8,8,48,16" preferredSize="160,64"
             fontSize="28" titleColor="#ffffff"/>
    </styles>)");
    write("ccb/UI/Bar.ccbi", R"(<layout styles="ccb/UI/Styles.xml">
      <Layer class="Screen" size="640,80">
        <LayerColor color="#0000ff" size="640,80"/>
        <ControlButton style="button" tag="1" position="560,40" title="${UIOK}" selector="buttonOKCallBack"/>
      </Layer>
    </layout>)");
    write("ccb/UI/Cell.ccbi", R"(<layout>
      <TableViewCell size="300,60"><Sprite picture="Picture/PNG/UI/cell.png" position="150,30"/></TableViewCell>
    </layout>)");
    write("ccb/UI/Proof.ccbi", R"(<layout styles="ccb/UI/Styles.xml">
      <timeline name="Default Timeline" length="1" autoplay="true"/>
      <Layer class="ProofScreen" size="100%,100%">
        <LayerColor color="#ffffff" size="100%,100%" z="-1"/>
        <Include file="ccb/UI/Bar.ccbi" tag="2" position="0,880" member="mBar"/>
        <Scale9Sprite style="panel" tag="3" position="320,600" size="500,300">
          <LabelTTF tag="1" text="${UIRule}" dimensions="440,0" position="250,150" fontSize="28" color="#000000"/>
        </Scale9Sprite>
        <ControlButton style="button" tag="4" position="320,380" title="${UIOK}" selector="buttonOKCallBack"
                       member="mButton"/>
        <Node tag="5" size="300,200" position="170,100" member="mTableContainer"/>
        <Menu tag="6" position="0,0">
          <MenuItemImage tag="1" picture="Picture/PNG/UI/star.png" position="60,380" selector="itemCallBack"/>
        </Menu>
        <Sprite tag="7" picture="Picture/PNG/UI/star.png" position="100,820">
          <animate timeline="Default Timeline" property="position">
            <key time="0" value="100,820" easing="inout"/>
            <key time="1" value="500,820"/>
          </animate>
        </Sprite>
      </Layer>
    </layout>)");
  }

  static Point centre(Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
  }
  // Begins and ends one touch at the same point with no frame in between, so it counts as a press
  // and not as a drag.
  static void tap(Point point) {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, point);
    touches->touchEnded(1, point);
  }
  // World points serve directly as pixel positions, with fractions cut off, so one unit of the
  // scene is one pixel of the drawing.
  static Color4B at(const Pixels& pixels, Point point) { return pixels.at(int(point.x), int(point.y)); }
};

TEST_F(LayoutProofTest, AScreenOfLayoutsIsDrawnAndAnswersTouches) {
  // The two classes are registered before the read because the layouts name them in `class`. Both
  // are loaded as layers, so they take a layer's properties as well.
  auto* library = NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<LoaderOf<Screen, LayerLoader>>("Screen");
  library->registerNodeLoader<LoaderOf<ProofScreen, LayerLoader>>("ProofScreen");
  // The reader is given a plain pointer to this object, so it is declared first and outlives the
  // read.
  JapaneseTexts texts;
  auto* reader = LayoutReader::create(library);
  reader->setTranslator(&texts);
  Ref<Node> root = reader->readNodeGraphFromFile("ccb/UI/Proof.ccbi");
  ASSERT_TRUE(root);
  auto* screen = static_cast<ProofScreen*>(root.get());
  scene()->addChild(root);
  // 62 frames of 1/60 make about 1.03 seconds, past the one second timeline, so the star rests on
  // its last key and the easing no longer matters.
  step(2 + 60);  // the timeline's second, and one frame more

  OffscreenRenderer offscreen;
  const Pixels pixels = offscreen.draw(scene());

  // The timeline has moved the star across.
  EXPECT_EQ(pixels.at(500, 820), kStarYellow);
  // The star began here, so the white background shows that it was moved and not drawn twice.
  EXPECT_EQ(pixels.at(100, 820), kWhite);
  // The sub-layout's bar along the top, the panel, the button.
  EXPECT_EQ(pixels.at(20, 940), kBarBlue);
  // Centred on (320, 600) at 500 x 300, the panel spans x 70 to 570 and y 450 to 750. This point
  // is 10 in from the lower left corner both ways, so the panel must have been stretched to its
  // full size.
  EXPECT_EQ(pixels.at(80, 460), kPanel);
  Node* button = screen->members["mButton"];
  ASSERT_TRUE(dynamic_cast<ControlButton*>(button));
  // Six in from the left edge at half of the 64 height, which is on the button's face but clear of
  // the title in the middle.
  EXPECT_EQ(at(pixels, button->convertToWorldSpace(Point(6, 32))), kButtonRed);

  // The Japanese text wraps into lines inside its box, and both lines are drawn on the panel.
  auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(3)->getChildByTag(1));
  ASSERT_TRUE(label);
  EXPECT_GE(label->getLines().size(), 2u);
  const Rect box = applyTransform(label->nodeToWorldTransform(), Rect(Point(), label->getContentSize()));
  EXPECT_LE(box.size.width, 440);
  // The box is split at half its height and black is counted in the part above and the part below,
  // so a single line of text drawn in one half would fail.
  const int middle = int(box.getMidY());
  const Color4B black{0, 0, 0, 255};
  EXPECT_GT(pixels.count(int(box.getMinX()), middle, int(box.getMaxX()), int(box.getMaxY()), black), 50);
  EXPECT_GT(pixels.count(int(box.getMinX()), int(box.getMinY()), int(box.getMaxX()), middle, black), 50);

  // The table shows its cells, read from their layout.
  ASSERT_TRUE(screen->table);
  TableViewCell* first = screen->table->cellAtIndex(0);
  ASSERT_TRUE(first);
  // The 280 x 50 picture sits in the middle of the 300 x 60 cell, so the cell's centre must show
  // its green.
  EXPECT_EQ(at(pixels, centre(first)), kCellGreen);

  // Touches: the screen's button, the bar's own button (bound on the bar), a cell.
  tap(centre(button));
  EXPECT_EQ(screen->presses, 1);
  auto* bar = dynamic_cast<Screen*>(screen->members["mBar"]);
  ASSERT_TRUE(bar);
  tap(centre(bar->getChildByTag(1)));
  EXPECT_EQ(bar->presses, 1);
  // Both buttons name the same selector, so the screen's count staying at 1 proves that the second
  // press reached the bar alone.
  EXPECT_EQ(screen->presses, 1);
  tap(centre(first));
  EXPECT_EQ(screen->touchedCell, 0);
  // A menu item, bound through the menu-item resolver.
  EXPECT_EQ(pixels.at(60, 380), kStarYellow);
  tap(Point(60, 380));
  // An item press adds 100 where a button press adds 1, so 101 is the earlier button press plus
  // this one, and shows which callback ran.
  EXPECT_EQ(screen->presses, 101);
}

}  // namespace
}  // namespace engine::test
