/*
 * Presents one day's reward by choosing among three prepared panels. UIload finds the panels and
 * hides their contents; changeMessage then reads the day's two amounts from the login table, shows
 * one panel and fills its labels, so UIload has to come first.
 */
#include "Classes/Layers/Popups/LoginPopCell.h"

#include <string>

#include "Classes/Modles/DailyLoginModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Engine/Render/LabelProtocol.h"

namespace kz {

namespace {
constexpr int kHiddenA = 101;
constexpr int kHiddenB = 102;
constexpr int kOnePanel = 103;
constexpr int kTwoPanel = 104;
constexpr int kSeventhPanel = 105;

void setText(engine::Node* panel, int tag, int amount) {
  if (auto* label = childByTag<engine::LabelProtocol>(panel, tag)) label->setString(std::to_string(amount));
}
}  // namespace

// Tags that the panel lacks are passed over.
void LoginPopCell::show(std::initializer_list<int> tags, engine::Node* panel, bool visible) {
  for (int tag : tags) {
    if (engine::Node* node = childByTag(panel, tag)) node->setVisible(visible);
  }
}

void LoginPopCell::UIload() {
  one_ = getChildByTag(kOnePanel);
  two_ = getChildByTag(kTwoPanel);
  seventh_ = getChildByTag(kSeventhPanel);
  // The two-reward panel is not in this list: its children are hidden below, and changeMessage
  // sets the panel itself.
  for (engine::Node* node : {getChildByTag(kHiddenA), getChildByTag(kHiddenB), one_, seventh_}) {
    if (node) node->setVisible(false);
  }
  show({202, 203, 204}, one_, false);
  show({301, 302, 303, 304, 305}, two_, false);
  show({402, 403, 404, 405}, seventh_, false);
}

void LoginPopCell::changeMessage(int day, bool) {
  const auto* table = ModleFactory::shardModleFactory()->modle<DailyLoginModle>();
  const int a = table ? table->getRewardMoney1Num(day) : 0;
  const int b = table ? table->getRewardMoney2Num(day) : 0;
  // The last day takes its own panel whatever the amounts. On other days 100 and 5 give the
  // two-reward panel, while 100 and 0 give the single one with icon 203 and "100"; 0 and 5 give
  // icon 202 and "5".
  const int panel = day == kLastDay ? kSeventhPanel : (a != 0 && b != 0 ? kTwoPanel : kOnePanel);
  for (auto [tag, node] : {std::pair{kOnePanel, one_}, {kTwoPanel, two_}, {kSeventhPanel, seventh_}}) {
    if (node) node->setVisible(tag == panel);
  }
  if (panel == kSeventhPanel) {
    show({402, 403, 404, 405}, seventh_, true);
    setText(seventh_, 403, a);
    setText(seventh_, 405, b);
  } else if (panel == kTwoPanel) {
    show({301, 302, 303, 304, 305}, two_, true);
    setText(two_, 303, a);
    setText(two_, 305, b);
  } else {
    // One reward: the first reward's icon when it is the first, else the second's.
    show({204}, one_, true);
    show({203}, one_, a != 0);
    show({202}, one_, a == 0);
    setText(one_, 204, a != 0 ? a : b);
  }
}

}  // namespace kz
