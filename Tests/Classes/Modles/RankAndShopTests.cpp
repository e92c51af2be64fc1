// Rank lists and shop: merging pages above and below, the next pages and the ends, the player's own page, the
// refetch clock, the shop lists and the exchange rates.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Clock.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

using test::row;

// The ranking needs no table rows, so the models are made at once. Each test starts with no page
// received.
class Ranking : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    makeModles();
  }
  FriendAndRankModle& ranks() { return modle<FriendAndRankModle>(); }
  // Merges a page of `count` entries as the network client does.
  bool receive(int page, int count = FriendAndRankModle::kPageSize) {
    // setPage has to come before the entries, because its answer decides which of the two closing
    // calls fits: headsort for a page that goes below, finalsort for one above.
    const bool below = ranks().setPage(page);
    for (int i = 0; i < count; ++i) {
      PlayerInfo entry;
      // Positions count from 1 while pages count from 0: with 20 entries a page, page 2 starts at
      // 2 * 20 + 0 + 1 = 41.
      entry.rankPosition = page * FriendAndRankModle::kPageSize + i + 1;
      ranks().add(entry);
    }
    below ? ranks().headsort() : ranks().finalsort();
    return below;
  }
  std::vector<int> positions() {
    std::vector<int> shown;
    for (const PlayerInfo& entry : ranks().getShown()) shown.push_back(entry.rankPosition);
    return shown;
  }
};

// With nothing received the next page below is 0 and there is none above (-1). Page 1 arrives
// after 2 and 3 but is not past the last, so its places 21 to 40 go in front and 41 moves to index
// 20.
TEST_F(Ranking, PagesAfterTheLastGoBelowAndOthersAbove) {
  EXPECT_EQ(ranks().getNeedEndPage(), 0);
  EXPECT_EQ(ranks().getNeedHeadPage(), -1);
  EXPECT_TRUE(receive(2));
  EXPECT_TRUE(receive(3));
  EXPECT_EQ(ranks().getPages(), (std::vector<int>{2, 3}));
  EXPECT_FALSE(receive(1));
  EXPECT_EQ(ranks().getPages(), (std::vector<int>{1, 2, 3}));
  const std::vector<int> shown = positions();
  ASSERT_EQ(shown.size(), 60u);
  EXPECT_EQ(shown.front(), 21);
  EXPECT_EQ(shown[20], 41);
  EXPECT_EQ(shown.back(), 80);
  EXPECT_EQ(ranks().getNeedHeadPage(), 0);
  EXPECT_EQ(ranks().getNeedEndPage(), 4);
  EXPECT_FALSE(ranks().isinhead());
  EXPECT_FALSE(ranks().isinend());
}

TEST_F(Ranking, TheEndIsTheFifthPageOrAShortOne) {
  for (int page = 0; page <= FriendAndRankModle::kLastPage; ++page) receive(page);
  EXPECT_TRUE(ranks().isinhead());
  EXPECT_TRUE(ranks().isinend());

  // Clearing takes away both ends, since they are judged from the pages held. A page of 15 is
  // shorter than 20 and so ends the list early, with 20 + 15 = 35 entries shown.
  ranks().ClearByRankTypeChange();
  EXPECT_FALSE(ranks().isinend());
  EXPECT_FALSE(ranks().isinhead());
  receive(0);
  receive(1, 15);
  EXPECT_TRUE(ranks().isinend());
  EXPECT_EQ(positions().size(), 35u);
}

TEST_F(Ranking, ThePlayersOwnPlaceAndPage) {
  UserModle& player = modle<UserModle>();
  player.setOtherRank(7, kRankTypeScore);
  EXPECT_EQ(ranks().getNeedRank(kRankTypeScore), 7);
  EXPECT_EQ(ranks().getNeedRank(kRankTypeWins), 0);
  // Rank 0 means unranked and has no page. The others follow (rank - 1) / 20, so rank 20 is still
  // on page 0 and 21 opens page 1.
  for (const auto& [rank, page] : std::vector<std::pair<int, int>>{{0, -1}, {1, 0}, {20, 0}, {21, 1}}) {
    player.rank = rank;
    EXPECT_EQ(ranks().getPlayerPage(), page) << rank;
  }

  player.rank = 45;
  EXPECT_EQ(ranks().getRankpos(), 0);  // nothing shown
  // Page 2 shows places 41 to 60, which puts rank 45 at index 4. A rank outside the shown places
  // answers 0, as the empty list does.
  receive(2);
  EXPECT_EQ(ranks().getRankpos(), 4);
  player.rank = 101;
  EXPECT_EQ(ranks().getRankpos(), 0);
}

TEST_F(Ranking, TheRankingIsFetchedOnceAndAgainAfterItsTime) {
  EXPECT_TRUE(ranks().needGet());
  ranks().writeTime();
  EXPECT_FALSE(ranks().needGet());
  // The limit itself is not enough: after exactly this span the old list still holds, and only the
  // further step makes a fetch due.
  engine::Clock::advance(1800'000'000);
  EXPECT_FALSE(ranks().needGet());
  engine::Clock::advance(1'000'000);
  EXPECT_TRUE(ranks().needGet());
  ranks().writeTime();
  // Changing the rank type makes a fetch due at once, even though the time was written just
  // before.
  ranks().ClearByRankTypeChange();
  EXPECT_TRUE(ranks().needGet());
}

using Shop = test::ModleTest;

ShopItemProperty item(int id) {
  ShopItemProperty made;
  made.itemId = id;
  return made;
}

TEST_F(Shop, ShopListsAreReplacedByTypeAndRatesComeFromTheGlobalTable) {
  files.writeTable(DataTable::kGlobal,
                   row({{"OneJewelToGold", "100"}, {"OneRMBToJewel", "6"}, {"BuyPowerMoney", "10"}}));
  makeModles();
  ShopModle& shop = modle<ShopModle>();
  shop.setShopItems(kShopTypeCrystal, {item(1), item(2)});
  shop.setShopItems(kShopTypeCrystal, {item(3)});
  shop.setShopItems(kShopTypeGold, {item(4)});
  // Type 9 has no list of its own: the items are dropped and reading it back gives an empty list.
  shop.setShopItems(9, {item(5)});
  ASSERT_EQ(shop.getShopItems(kShopTypeCrystal).size(), 1u);
  EXPECT_EQ(shop.getShopItems(kShopTypeCrystal)[0].itemId, 3);
  EXPECT_EQ(shop.getShopItems(kShopTypeGold)[0].itemId, 4);
  EXPECT_TRUE(shop.getShopItems(kShopTypeEnergy).empty());
  EXPECT_TRUE(shop.getShopItems(9).empty());

  // Gold and crystal multiply by their rate, 3 * 100 and 3 * 6, while energy divides and drops the
  // rest: 25 / 10 = 2. An unknown type gives 0.
  EXPECT_EQ(shop.getNumberOfType(kShopTypeGold, 3), 300);
  EXPECT_EQ(shop.getNumberOfType(kShopTypeCrystal, 3), 18);
  EXPECT_EQ(shop.getNumberOfType(kShopTypeEnergy, 25), 2);
  EXPECT_EQ(shop.getNumberOfType(4, 25), 0);
}

// No global table is written here, so there is no price to divide by, and the answer must be 0
// instead of a division by zero.
TEST_F(Shop, EnergyForCrystalWithoutARateIsNone) {
  makeModles();
  EXPECT_EQ(modle<ShopModle>().getEnergyOfJewel(25), 0);
}

}  // namespace
}  // namespace kz
