#pragma once
// Paying for the items carried into a battle, as the equipment screen's and the match-making screen's Start
// do it: a slot already paid with uses left costs nothing; a used-up slot is refilled (and stays refilled
// even when the payment then fails); every other filled slot costs its item's "Gold". Short of gold, the
// player is told and nothing is sent; otherwise the slots are marked paid, the carried list goes to the
// server and the gold is taken. All static.

namespace kz {

class ItemPayment {
 public:
  ItemPayment() = delete;

  static constexpr const char* kMoneyLessKey = "UIMoneyLessTip";

  // True when the items are paid (or cost nothing).
  static bool checkItemPay();
  // The item's price per battle.
  static int itemGold(int itemId);
};

}  // namespace kz
