// The reader: the order of the callbacks, binding, translation, custom and particle properties, styles and
// what a damaged layout does.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Render/Sprite.h"
#include "Tests/Engine/Layout/TestClasses.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LayoutReaderTest : public LayoutTest {
 protected:
  // Makes a new reader for every call, with the test classes registered and the translator set
  // before reading. The reader stays in reader_ so that a test can ask for its animation manager
  // afterwards, until the next call replaces it.
  Ref<Node> read(const std::string& file, Object* owner = nullptr) {
    reader_ = LayoutReader::create(testLibrary());
    reader_->setTranslator(&translator_);
    return reader_->readNodeGraphFromFile(file, owner);
  }
  Ref<LayoutReader> reader_;
  BracketTranslator translator_;
};

TEST_F(LayoutReaderTest, BuildsEachNodeBeforeItsNoticeAndTellsNestedNodesFirst) {
  write("order.ccbi", R"(<layout>
    <Layer class="Screen" tag="9" position="100,50">
      <custom name="iconWidth" float="75.5"/>
      <Node class="Badge" tag="1" position="10,20">
        <Node class="Badge" tag="2"/>
      </Node>
      <Sprite tag="3" member="mSprite"/>
    </Layer>
  </layout>)");
  Ref<Node> root = read("order.ccbi");
  ASSERT_TRUE(root);
  // Nodes are made from the outside in but told from the inside out: badge 1 is made before badge
  // 2 and told after it. The root's custom property arrives before its children are made, and a
  // member is bound before the root hears that it is loaded.
  EXPECT_THAT(events(), ElementsAre("init screen", "custom iconWidth", "init badge", "init badge",
                                    "loaded badge 2", "loaded badge 1", "member mSprite", "loaded screen 9"));
  auto* screen = dynamic_cast<Screen*>(root.get());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->customs["iconWidth"], "75.5");
  // The root is told with all its children built and before anyone has added it anywhere.
  EXPECT_EQ(screen->childrenAtLoad, 2u);
  EXPECT_FALSE(screen->parentAtLoad);
  // The root stands at (100, 50) and the badge at (10, 20) inside it, which makes (110, 70). The
  // root's own position must therefore be set before its notice.
  EXPECT_EQ(screen->worldOfChildAtLoad, Point(110, 70));
  EXPECT_EQ(screen->members["mSprite"], root->getChildByTag(3));
  EXPECT_TRUE(dynamic_cast<Sprite*>(root->getChildByTag(3)));
  // The root carries its animation manager as user object, which is how code holding only the node
  // can reach the timelines.
  EXPECT_EQ(root->getUserObject(), reader_->getAnimationManager());
}

TEST_F(LayoutReaderTest, BindsMembersAndSelectorsOnTheRootOrTheOwnerAndSubLayoutsOnTheirOwnRoot) {
  write("ccb/UI/TopBar.ccbi", R"(<layout>
    <Layer class="Screen" tag="50" size="640,80">
      <Button tag="51" selector="buttonOKCallBack"/>
      <Node tag="52" member="mInner"/>
    </Layer>
  </layout>)");
  write("ccb/UI/Main.ccbi", R"(<layout>
    <Layer class="Screen" tag="10">
      <Node class="Badge" tag="1">
        <Button tag="11" selector="buttonOKCallBack"/>
      </Node>
      <Item tag="12" selector="itemCallBack"/>
      <Button tag="13" selector="buttonOKCallBack" bind="owner"/>
      <Node tag="14" member="mOwned" bind="owner"/>
      <Include file="ccb/UI/TopBar.ccbi" tag="20" position="0,880" member="mTopBar"/>
    </Layer>
  </layout>)");
  // The owner is a second Screen apart from the root, so a binding that lands on the wrong one
  // shows up in its members or targets.
  Ref<Screen> owner = createAutoreleased<Screen>();
  Ref<Node> root = read("ccb/UI/Main.ccbi", owner);
  ASSERT_TRUE(root);
  auto* screen = static_cast<Screen*>(root.get());
  auto button = [](Node* parent, int tag) { return static_cast<TestButton*>(parent->getChildByTag(tag)); };

  // A button inside a nested custom node still binds on the document root.
  EXPECT_EQ(button(root->getChildByTag(1), 11)->target, screen);
  EXPECT_EQ(button(root, 12)->target, screen);
  // `bind="owner"` sends this button to the owner although it names the same selector as the
  // button above that went to the root.
  EXPECT_EQ(button(root, 13)->target, owner.get());
  button(root->getChildByTag(1), 11)->press();
  button(root, 12)->press();
  // The button adds 1 and the item adds 100, so 101 means that both callbacks ran, once each.
  EXPECT_EQ(screen->presses, 101);
  EXPECT_EQ(owner->members["mOwned"], root->getChildByTag(14));

  // The sub-layout binds on its own root, and the including layout places it and binds it.
  Node* topBar = root->getChildByTag(20);
  ASSERT_TRUE(topBar);
  auto* bar = dynamic_cast<Screen*>(topBar);
  ASSERT_TRUE(bar);
  EXPECT_EQ(topBar->getPosition(), Point(0, 880));
  // The include gives a position but no size, so the size is the one the sub-layout's own root
  // declares.
  EXPECT_EQ(topBar->getContentSize(), Size(640, 80));
  EXPECT_EQ(button(topBar, 51)->target, bar);
  EXPECT_EQ(bar->members["mInner"], topBar->getChildByTag(52));
  EXPECT_EQ(screen->members["mTopBar"], topBar);
  EXPECT_TRUE(dynamic_cast<AnimationManager*>(topBar->getUserObject()));
  // The sub-layout gets an animation manager of its own, so its timelines run apart from those of
  // the layout that includes it.
  EXPECT_NE(topBar->getUserObject(), root->getUserObject());
}

TEST_F(LayoutReaderTest, UnboundNamesAreReportedAndLeaveTheNodeAsItIs) {
  write("loose.ccbi", R"(<layout>
    <Layer class="Screen">
      <Button tag="1" selector="noSuchCallBack"/>
      <Node tag="2" member="mNobody" bind="owner"/>
      <Node tag="3" wobble="3"><custom name="unknownThing" int="3"/></Node>
    </Layer>
  </layout>)");
  // The expectations stand before the read because the complaints are logged while it runs. The 5
  // in the third is the line in the layout text, counted from the one holding `<layout>`, so
  // adding a line above that node changes it.
  ExpectLogged selector("selector \"noSuchCallBack\" is not resolved");
  ExpectLogged member("member \"mNobody\" is taken by nobody");
  ExpectLogged property("loose.ccbi:5: Node: \"wobble\" is no property");
  ExpectLogged custom("custom property \"unknownThing\" is taken by nobody");
  Ref<Node> root = read("loose.ccbi");
  ASSERT_TRUE(root);
  // An unresolved selector leaves the button in place with no callback set.
  EXPECT_FALSE(static_cast<TestButton*>(root->getChildByTag(1))->selector);
  EXPECT_TRUE(root->getChildByTag(3));
}

TEST_F(LayoutReaderTest, EveryTextPassesTheTranslatorAndCustomValuesKeepTheirKind) {
  write("texts.ccbi", R"(<layout>
    <Layer class="Screen">
      <custom name="title" text="${UITitle}"/>
      <custom name="plain" text="as it is"/>
      <custom name="count" int="3"/>
      <custom name="shown" bool="true"/>
    </Layer>
  </layout>)");
  Ref<Node> root = read("texts.ccbi");
  auto& customs = static_cast<Screen*>(root.get())->customs;
  // The bracket translator turns "${UITitle}" into "<UITitle>", which shows the text went through
  // it, while text with no such key comes back as it was. Screen records the values as strings, so
  // the number and the flag are compared in that form.
  EXPECT_EQ(customs["title"], "<UITitle>");
  EXPECT_EQ(customs["plain"], "as it is");
  EXPECT_EQ(customs["count"], "3");
  EXPECT_EQ(customs["shown"], "true");
}

TEST_F(LayoutReaderTest, ParticleFilesReachTheLoaderJoinedToTheRootPath) {
  write("ccb/effect/burst.ccbi", R"(<layout><Node><Emitter tag="1" particle="fire.plist"/></Node></layout>)");
  // Makes its own reader instead of using read(), because the root path has to be set before the
  // layout is read.
  auto* reader = LayoutReader::create(testLibrary());
  reader->setRootPath("ccb/effect/");
  Ref<Node> root = reader->readNodeGraphFromFile("ccb/effect/burst.ccbi");
  ASSERT_TRUE(root);
  // The root path "ccb/effect/" is put in front of "fire.plist", so the loader gets a path from
  // the resource root and not the bare name.
  EXPECT_EQ(static_cast<Emitter*>(root->getChildByTag(1))->particleFile, "particle=ccb/effect/fire.plist");
}

TEST_F(LayoutReaderTest, StylesGiveDefaultsThatTheNodeOverrides) {
  write("styles.xml", R"(<styles>
    <style name="base" scale="2" rotation="10"/>
    <style name="panel" style="base" position="1,2" opacity="128"/>
  </styles>)");
  // The local style builds on a style from the separate file, so the file's styles must be known
  // before the layout's own are resolved.
  write("styled.ccbi", R"(<layout styles="styles.xml">
    <style name="local" style="panel" rotation="30"/>
    <Node>
      <Node tag="1" style="panel" position="5,6"/>
      <Node tag="2" style="local"/>
    </Node>
  </layout>)");
  Ref<Node> root = read("styled.ccbi");
  ASSERT_TRUE(root);
  // The nearest value wins along base, panel and node. The node's position (5, 6) replaces panel's
  // (1, 2), opacity 128 comes from panel, and scale 2 and rotation 10 come from base.
  Node* first = root->getChildByTag(1);
  EXPECT_EQ(first->getPosition(), Point(5, 6));
  EXPECT_EQ(first->getScaleX(), 2);
  EXPECT_EQ(first->getRotation(), 10);
  EXPECT_EQ(first->getOpacity(), 128);
  // Here the chain is base, panel, local: local's 30 replaces the 10 from base, and the position
  // is panel's because nothing nearer gives one.
  EXPECT_EQ(root->getChildByTag(2)->getRotation(), 30);
  EXPECT_EQ(root->getChildByTag(2)->getPosition(), Point(1, 2));
}

TEST_F(LayoutReaderTest, PercentagesAreOfTheParentsSize) {
  write("percent.ccbi", R"(<layout>
    <Layer size="100%,100%">
      <Node tag="1" size="50%,25%" position="50%,100%"><Node tag="2" position="10%,10%"/></Node>
    </Layer>
  </layout>)");
  Ref<Node> root = read("percent.ccbi");
  ASSERT_TRUE(root);
  // No parent size is passed to this read, so the root's percentages are taken of the 640 x 960
  // screen.
  EXPECT_EQ(root->getContentSize(), Size(640, 960));
  Node* half = root->getChildByTag(1);
  // 50% of 640 is 320 and 25% of 960 is 240. The inner node then takes 10% of these, which gives
  // (32, 24), so a node's size must be settled before its children are placed.
  EXPECT_EQ(half->getContentSize(), Size(320, 240));
  EXPECT_EQ(half->getPosition(), Point(320, 960));
  EXPECT_EQ(half->getChildByTag(2)->getPosition(), Point(32, 24));
}

TEST_F(LayoutReaderTest, ANodeThatCannotBeMadeIsSkippedWithItsChildren) {
  write("broken.ccbi", R"(<layout>
    <Node>
      <Layer class="Broken" tag="1"><Node class="Badge" tag="2"/></Layer>
      <Node tag="3"/>
    </Node>
  </layout>)");
  LogCapture log;
  Ref<Node> root = read("broken.ccbi");
  ASSERT_TRUE(root);
  // Only the sibling with tag 3 is left: a node that fails takes its whole subtree with it, but
  // its parent carries on with the next child.
  EXPECT_EQ(root->getChildrenCount(), 1u);
  EXPECT_TRUE(root->getChildByTag(3));
  EXPECT_EQ(log.countContaining("broken.ccbi:3: Layer class=Broken: the node could not be made"), 1);
  EXPECT_TRUE(events().empty());  // the badge under it was never made
}

// One damaged file. The name serves both as the file's stem and as the test's name suffix, so it
// may hold only letters, digits and underscores, as gtest requires.
struct DamagedCase {
  const char* name;
  const char* text;  // null: no file at all
};

class DamagedLayoutTest : public LayoutReaderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLayoutTest, GivesNullAndOneLineNamingTheFile) {
  const DamagedCase& damaged = GetParam();
  const std::string file = std::string("ccb/UI/") + damaged.name + ".ccbi";
  if (damaged.text) write(file, damaged.text);
  // Matches on the path alone, so the count below covers whatever is said about this file, however
  // it is worded. A second complaint about the same damage would fail the test.
  ExpectLogged line(file);
  Ref<Node> root = read(file);
  EXPECT_FALSE(root);
  EXPECT_EQ(line.count(), 1);
  // The manager of a failed read has nothing to run and says nothing more.
  reader_->getAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
  EXPECT_EQ(line.count(), 1);
}

// The cases fail at different points: no file, XML cut off in the middle, bytes that are no XML, a
// document with another root element, and a layout with no node in it.
INSTANTIATE_TEST_SUITE_P(Files, DamagedLayoutTest,
                         ::testing::Values(DamagedCase{"Missing", nullptr},
                                           DamagedCase{"Truncated", "<layout><Layer><Sprite"},
                                           DamagedCase{"Binary", "\x89PNG\r\n\x1a\n\x01\x02"},
                                           DamagedCase{"OtherDocument", "<styles/>"},
                                           DamagedCase{"Empty", "<layout></layout>"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutReaderTest, ALayoutThatIncludesItselfStops) {
  write("loop.ccbi", R"(<layout><Node tag="1"><Include file="loop.ccbi"/></Node></layout>)");
  ExpectLogged deep("included too deep");
  // Built from what the first read compiled, the second stops as the first did.
  for (int reads = 1; reads <= 2; ++reads) {
    // Nesting stops at a depth limit with one report, and what was built above that point is kept,
    // so the root is still there.
    Ref<Node> root = read("loop.ccbi");
    ASSERT_TRUE(root);
    EXPECT_EQ(deep.count(), reads);
  }
}

// Reads of one layout share what it compiled to, and nothing else: each gets nodes of its own, bound to its
// own root, sized by its own parent and translated by its own reader, and what is done to one read's nodes
// reaches neither the other nor a later read.
TEST_F(LayoutReaderTest, ReadsOfOneLayoutBuildNodesOfTheirOwn) {
  write("shared.ccbi", R"(<layout>
    <Layer class="Screen" tag="9" size="100%,50%">
      <custom name="title" text="${UITitle}"/>
      <Node class="Badge" tag="1" size="50%,50%" position="10,20" member="mBadge">
        <Node tag="2" position="50%,100%"/>
      </Node>
    </Layer>
  </layout>)");
  reader_ = LayoutReader::create(testLibrary());
  reader_->setTranslator(&translator_);
  // With a 200 x 100 parent the root is 100% by 50% of it, 200 x 50, and the badge half of that,
  // 100 x 25. With 400 x 300 the same text gives 400 x 150 and 200 x 75.
  Ref<Node> first = reader_->readNodeGraphFromFile("shared.ccbi", nullptr, Size(200, 100));
  // Copied, because events() hands out the one shared list, which is cleared on the next line for
  // the second read.
  const std::vector<std::string> firstEvents = events();
  events().clear();
  Ref<Node> second =
      LayoutReader::create(testLibrary())->readNodeGraphFromFile("shared.ccbi", nullptr, Size(400, 300));
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(events(), firstEvents);

  auto* firstScreen = static_cast<Screen*>(first.get());
  auto* secondScreen = static_cast<Screen*>(second.get());
  Node* firstBadge = first->getChildByTag(1);
  Node* secondBadge = second->getChildByTag(1);
  ASSERT_NE(firstBadge, secondBadge);
  EXPECT_EQ(firstScreen->members["mBadge"], firstBadge);
  EXPECT_EQ(secondScreen->members["mBadge"], secondBadge);
  EXPECT_EQ(firstBadge->getContentSize(), Size(100, 25));
  EXPECT_EQ(secondBadge->getContentSize(), Size(200, 75));
  // 50% and 100% of the second badge's 200 x 75, so the position follows the read's own parent and
  // not the size used by the first read.
  EXPECT_EQ(secondBadge->getChildByTag(2)->getPosition(), Point(100, 75));
  EXPECT_EQ(firstScreen->customs["title"], "<UITitle>");
  EXPECT_EQ(secondScreen->customs["title"], "${UITitle}");  // that reader has no translator

  // The first tree is changed while the second is alive and before the third is read, so a node or
  // value shared between reads would show in one of them.
  firstBadge->setPosition(Point(1, 1));
  firstBadge->removeChildByTag(2);
  EXPECT_EQ(secondBadge->getPosition(), Point(10, 20));
  EXPECT_TRUE(secondBadge->getChildByTag(2));
  Ref<Node> third = read("shared.ccbi");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->getChildByTag(1)->getPosition(), Point(10, 20));
  EXPECT_TRUE(third->getChildByTag(1)->getChildByTag(2));
}

// A layout is compiled once, but its mistakes belong to every read: each read reports each of them again, in
// the order the file has them, and builds the rest.
TEST_F(LayoutReaderTest, EveryReadReportsTheLayoutsMistakesAgain) {
  // The lines of this text are counted in the messages below, the first being the one with
  // `<layout>`, so a line put in or taken out shifts the expected numbers.
  write("faulty.ccbi", R"(<layout styles="NoSuchStyles.xml">
    <timeline name="" length="1"/>
    <timeline name="Move" length="x" next="Nowhere"/>
    <Layer class="Screen" tag="9">
      <Node tag="1" style="nosuch" wobble="3" scale="big"/>
      <Node tag="2" z="high"><custom name="count" int="many"/><custom float="1"/></Node>
      <Include file="NoSuchLayout.ccbi" tag="3"/>
      <Include tag="4"/>
    </Layer>
    <Node tag="5"/>
  </layout>)");
  write("Part.ccbi", R"(<layout><Node tag="6"/></layout>)");
  write("parted.ccbi",
        R"(<layout><Node><Include file="Part.ccbi" tag="7" selector="x"><Node/></Include></Node></layout>)");
  const char* const mistakes[] = {
      "NoSuchStyles.xml",
      "faulty.ccbi:2: timeline: a timeline needs a name of its own",
      "faulty.ccbi:3: timeline: the length is not a number",
      "timeline \"Move\" chains to an unknown timeline \"Nowhere\"",
      "faulty.ccbi:10: Node: a layout has one root node",
      "faulty.ccbi:5: Node: no style \"nosuch\"",
      "faulty.ccbi:5: Node: scale=\"big\" is not a number or pair",
      "faulty.ccbi:5: Node: \"wobble\" is no property of this class",
      "faulty.ccbi:6: custom: custom property \"count\": \"many\" is not a int",
      "faulty.ccbi:6: custom: a custom property needs a name",
      "faulty.ccbi:6: Node: z=\"high\" is not a whole number",
      "NoSuchLayout.ccbi",
      "faulty.ccbi:8: Include: an Include needs a file",
      "parted.ccbi:1: Include: an Include takes no selector",
      "parted.ccbi:1: Node: an Include has no children of its own",
  };
  const ExpectLogged anything(".");  // counted below, line by line
  // The second round must log the same lines although the layouts were compiled in the first, so
  // the mistakes have to be kept together with what was compiled.
  for (int reads = 1; reads <= 2; ++reads) {
    LogCapture log;
    Ref<Node> root = read("faulty.ccbi");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getTag(), 9);
    EXPECT_TRUE(root->getChildByTag(1));
    EXPECT_TRUE(root->getChildByTag(2));
    // An include whose file is absent leaves no node behind, while the two faulty nodes before it
    // are built without their bad values.
    EXPECT_FALSE(root->getChildByTag(3));
    Ref<Node> parted = read("parted.ccbi");
    ASSERT_TRUE(parted);
    ASSERT_TRUE(parted->getChildByTag(7));
    // The include's tag 7 replaces the 6 that Part.ccbi gives its root. The node written inside
    // the Include is dropped, so the included root has no children.
    EXPECT_EQ(parted->getChildByTag(7)->getChildrenCount(), 0u);
    // One line for each mistake, in the file's order.
    size_t from = 0;
    for (const char* mistake : mistakes) {
      EXPECT_EQ(log.countContaining(mistake), 1) << mistake << " in read " << reads;
      // The search starts at the line where the previous mistake was found, so one that was logged
      // earlier than its predecessor is not found and counts as out of order.
      const auto line =
          std::find_if(log.lines().begin() + long(from), log.lines().end(),
                       [&](const std::string& text) { return text.find(mistake) != text.npos; });
      EXPECT_NE(line, log.lines().end()) << mistake << " out of order in read " << reads;
      // Moves on only after a match, so one absent line does not make the mistakes after it fail
      // as well.
      if (line != log.lines().end()) from = size_t(line - log.lines().begin());
    }
  }
}

// A style file that could not be read is looked for again at the next read, and used once it is there.
TEST_F(LayoutReaderTest, AStyleFileThatAppearsLaterIsUsed) {
  write("late.ccbi", R"(<layout styles="LateStyles.xml"><Node style="big"/></layout>)");
  {
    // The expectations end with this block, before the style file is written, so they cover only
    // the two reads made without it.
    ExpectLogged missing("LateStyles.xml");
    ExpectLogged style("no style \"big\"");
    // An unknown style leaves the node at its default scale of 1. Two reads give two of each
    // complaint, so the failed lookup is not remembered as final.
    EXPECT_EQ(read("late.ccbi")->getScaleX(), 1);
    EXPECT_EQ(read("late.ccbi")->getScaleX(), 1);
    EXPECT_EQ(missing.count(), 2);
    EXPECT_EQ(style.count(), 2);
  }
  write("LateStyles.xml", R"(<styles><style name="big" scale="3"/></styles>)");
  // The layout's own text has not changed here. Only the style file is new, so finding it must not
  // depend on the layout being rewritten.
  EXPECT_EQ(read("late.ccbi")->getScaleX(), 3);
}

// A layout is parsed once and built from again, but a file rewritten since (a hot update) is read anew.
TEST_F(LayoutReaderTest, ALayoutReadAgainIsTheSameUnlessItsFileChanged) {
  // The tag is the only difference between the two versions of the file, so it tells which one a
  // node was built from: 1 for the first two reads and 22 after the rewrite.
  write("again.ccbi", R"(<layout><Node class="Badge" tag="1"/></layout>)");
  EXPECT_EQ(read("again.ccbi")->getTag(), 1);
  Ref<Node> second = read("again.ccbi");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->getTag(), 1);
  write("again.ccbi", R"(<layout><Node class="Badge" tag="22"/></layout>)");
  Ref<Node> changed = read("again.ccbi");
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->getTag(), 22);
}

// Keys parsed once are built from again, but a percentage stays one of each read's own parent, and a damaged
// key is reported at every read.
TEST_F(LayoutReaderTest, TracksReadAgainKeepTheirParentsSizeAndTheirComplaints) {
  // The second track's only key lies at time 2 in a timeline of length 1, which gives one
  // complaint for each read.
  write("moving.ccbi", R"(<layout>
    <timeline name="Move" length="1" autoplay="true"/>
    <Layer size="100%,100%">
      <Node tag="1"><animate timeline="Move" property="position"><key time="0" value="50%,10%"/></animate></Node>
      <Node tag="2"><animate timeline="Move" property="position"><key time="2" value="1,1"/></animate></Node>
    </Layer>
  </layout>)");
  // The key's 50%, 10% is (100, 10) for a 200 x 100 parent and (200, 30) for 400 x 300. The first
  // size comes back at the end to show that the points worked out for the second were not kept.
  const struct {
    Size parent;
    Point start;
  } reads[] = {{{200, 100}, {100, 10}}, {{400, 300}, {200, 30}}, {{200, 100}, {100, 10}}};
  for (const auto& [parent, start] : reads) {
    const ExpectLogged late("beyond the end of its timeline");
    reader_ = LayoutReader::create(testLibrary());
    Ref<Node> root = reader_->readNodeGraphFromFile("moving.ccbi", nullptr, parent);
    ASSERT_TRUE(root);
    // Checked with no frame run after the read: the autoplay timeline has already put the node at
    // its first key by the time the reader returns.
    EXPECT_EQ(root->getChildByTag(1)->getPosition(), start);
    EXPECT_EQ(late.count(), 1);
  }
}

}  // namespace
}  // namespace engine::test
