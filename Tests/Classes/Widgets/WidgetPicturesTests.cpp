// The widgets drawn from the game's own layouts and pictures over the orchard, saved as pictures for a
// person to look at (in pictureFolder("pomupiku-widgets")), and checked to draw.

#include <filesystem>

#include <gtest/gtest.h>

#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/KZTableView.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Classes/Widgets/MoneyTip.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Widgets/PopupTest.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::test {
namespace {

class Rewards : public engine::TableViewDataSource {
 public:
  engine::Size cellSizeForTable(engine::TableView*) override { return {500, 110}; }
  unsigned numberOfCellsInTableView(engine::TableView*) override { return 12; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override {
    engine::TableViewCell* cell = static_cast<KZTableView*>(table)->getCachedCell();
    if (!cell) {
      cell = engine::TableViewCell::create();
      engine::Sprite* band = engine::Sprite::create("Picture/PNG/UI/MoneyTipBand.png");
      band->setPosition(engine::Point(250, 55));
      cell->addChild(band);
      engine::LabelTTF* label = engine::LabelTTF::create("", "M PLUS 2", 26);
      label->enableStroke(engine::Color3B{0x5a, 0x34, 0x18}, 3);
      label->setPosition(engine::Point(270, 55));
      label->setTag(1);
      cell->addChild(label);
    }
    static_cast<engine::LabelTTF*>(cell->getChildByTag(1))
        ->setString("報酬 " + std::to_string(idx + 1) + " 日目");
    return cell;
  }
};

class WidgetPictures : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The splashes word their titles from the string table, as the game does.
    LocalizeSystem::sharedLocalizeSystem()->setup("jp");
    engine::Sprite* orchard = engine::Sprite::create("Picture/PNG/UI/BG.png");
    orchard->setAnchorPoint(engine::Point(0, 0));
    scene()->addChild(orchard, -1);
  }
  // Draws the scene, saves it, and checks that the middle of the screen is not the bare orchard.
  void save(const std::string& name, engine::Point changed = engine::Point(320, 480)) {
    const engine::test::Pixels frame = offscreen_.draw(scene());
    engine::test::writePicture((folder_ / (name + ".png")).string(), frame.image());
    EXPECT_NE(frame.at(int(changed.x), int(changed.y)), bare_.at(int(changed.x), int(changed.y))) << name;
  }
  void remember() { bare_ = offscreen_.draw(scene()); }

  engine::test::OffscreenRenderer offscreen_;
  engine::test::Pixels bare_{engine::Image{}};
  std::filesystem::path folder_ = engine::test::pictureFolder("pomupiku-widgets");
};

TEST_F(WidgetPictures, DialogsSpinnerSplashesTipAndTable) {
  remember();
  Dialog* two =
      Dialog::showDialog("スキル習得", "クリスタル 30 個で「ファイアボール」を覚えますか？", 2, nullptr);
  runFor(0.5f);
  save("dialog-two-buttons");
  two->removeFromParent();
  Dialog* one = Dialog::showDialog("", "通信に失敗しました。もう一度お試しください。", 1, nullptr);
  runFor(0.5f);
  save("dialog-one-button");
  one->removeFromParent();

  LoadingWidget::showLoadingWidget();
  runFor(0.3f);
  save("spinner");
  LoadingWidget::hideLoadingWidget();

  // The floor splash shows the floor's monster from the tower model.
  ModleFactory::shardModleFactory()->registerModle();
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
  payload->setObject(engine::String::create("スキル解放！"), "title");
  payload->setObject(engine::String::create("Picture/PNG/Entities/skill_1.png"), "icon");
  payload->setObject(engine::String::create("こおりの矢"), "name");
  bus->dispatchMessageWithType(kMsgPlayUnlockSkillSplash, bus->getBusObject(), bus->getBusObject(), payload);
  runFor(1.0f);
  save("splash-skill");
  runFor(2.0f);
  bus->dispatchMessageWithType(kMsgPlayUnlockPveSplash, bus->getBusObject(), bus->getBusObject(),
                               engine::Integer::create(12));
  runFor(1.0f);
  save("splash-floor");
  runFor(2.0f);
  UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();

  // A payment shows the spinner and its cost tip at once, the tip placed 100 left of the centre: the band
  // rises above the spinner's plate and leaves its sides, where the ring does not turn, as they were.
  LoadingWidget::showLoadingWidget();
  runFor(0.3f);
  const engine::test::Pixels waiting = offscreen_.draw(scene());
  MoneyTip::showMoneyTip("-1200", engine::Point(220, 480));
  runFor(0.3f);
  save("money-tip", engine::Point(320, 690));
  const engine::test::Pixels paying = offscreen_.draw(scene());
  for (int x : {200, 440}) {
    for (int y = 380; y <= 580; y += 20) EXPECT_EQ(paying.at(x, y), waiting.at(x, y)) << x << "," << y;
  }
  LoadingWidget::hideLoadingWidget();
  runFor(1.5f);

  Rewards rewards;
  KZTableView* table = KZTableView::create(&rewards, engine::Size(500, 700));
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setPosition(engine::Point(70, 130));
  content()->addChild(table);
  table->reloadData();
  step();
  save("table", engine::Point(320, 775));
}

}  // namespace
}  // namespace kz::test
