// The asset stage: the pictures, layouts and sounds that the shipped tables name, and the report of those
// that no asset folder holds.

#include <fstream>
#include <random>

#include "Tests/Data/Tests/DataFixture.h"

namespace datacheck::test {
namespace {

// Gives each test a scratch folder of its own under the system's temporary directory, next to the
// shipped tables that the base fixture provides.
class AssetFolders : public ShippedData {
 public:
  void SetUp() override {
    ShippedData::SetUp();
    // Only the name is chosen here; nothing exists on disk until make is called. The random number
    // keeps parallel runs apart.
    base = std::filesystem::temp_directory_path() / ("datacheck-" + std::to_string(std::random_device()()));
  }
  void TearDown() override {
    // A test that made no file leaves no folder behind, and remove_all accepts a path that does
    // not exist.
    std::filesystem::remove_all(base);
    ShippedData::TearDown();
  }
  void make(const std::filesystem::path& root, const std::string& asset) {
    // An ofstream does not create folders, so those of the asset path must come first.
    std::filesystem::create_directories((root / asset).parent_path());
    std::ofstream(root / asset) << "x";
  }

  std::filesystem::path base;
};

TEST_F(AssetFolders, NamedAssetsFollowTheTables) {
  const std::vector<std::string> assets = namedAssets(*data);
  for (const char* expected :
       {"Picture/PNG/Entities/1.png", "Picture/PNG/Entities/1_A.png", "Picture/PNG/Entities/100_A.png",
        "Picture/PNG/Entities/skill_1.png", "Picture/PNG/Entities/item_4.png", "Picture/PNG/UI/book_3.png",
        "Picture/PNG/UI/item_frame_0.png", "Picture/PNG/UI/item_frame_3.png", "Picture/PNG/Effects/Time5.png",
        "Picture/PNG/Monster/10.png", "Picture/PNG/Avatar/dog.png", "Picture/PNG/UI/num_5.png",
        "ccb/Effects/fruit_burst_8.ccbi", "ccb/Pets/pet3_self_becrited.ccbi", "AudioRes/Effect/ButtonTap.ogg",
        "AudioRes/Music/Orchard.ogg"})
    EXPECT_NE(std::find(assets.begin(), assets.end(), expected), assets.end()) << expected;
  // The counterpart to the list above: 1_A.png and 100_A.png must be named, 102_A.png must not.
  EXPECT_EQ(std::find(assets.begin(), assets.end(), "Picture/PNG/Entities/102_A.png"), assets.end())
      << "only soils take the curse look";
}

TEST_F(AssetFolders, ReportsWhatNoFolderHolds) {
  const std::vector<std::string> assets = namedAssets(*data);
  // At least four assets are needed, so that two stay missing and each folder gets one: index 2
  // goes to build and index 3 to art.
  ASSERT_GT(assets.size(), 3u);
  // Half in one folder, the rest in another, but for two.
  for (size_t i = 2; i < assets.size(); ++i) make(base / (i % 2 ? "art" : "build"), assets[i]);
  // The missing assets are expected in the order of the input.
  EXPECT_EQ(missingAssets(assets, {base / "art", base / "build"}),
            (std::vector<std::string>{assets[0], assets[1]}));
  // Without folders everything counts as missing.
  EXPECT_EQ(missingAssets(assets, {}), assets);
  make(base / "build", assets[0]);
  make(base / "build", assets[1]);
  // An asset counts as found when either folder holds it, since neither has them all.
  EXPECT_TRUE(missingAssets(assets, {base / "art", base / "build"}).empty());
}

}  // namespace
}  // namespace datacheck::test
