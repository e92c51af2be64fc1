// Texts by key from the string table, formatted only with the arguments passed, and layout texts "${key}".

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Files/FileUtils.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<localization>
  <text key="UIPveUnlockFloorLabel" jp="第%d階が開きました"/>
  <text key="-3001" jp="サーバーにつながりません"/>
  <text key="time1" jp="%d分"/>
  <text key="TwoLines" jp="一行目&#10;二行目" other="
spaced"/>
  <text key="NoLanguage" en="only english"/>
  <text jp="the empty key"/>
  <text key="Twice" jp="first" en="english"/>
  <text key="Twice" jp="second"/>
  <text key="Percent" jp="100%%"/>
  <text key="Name" jp="%sさん、%d勝"/>
</localization>
)";

class LocalizeSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.file("Document/Xml"));
    std::ofstream(folder.file("Document/Xml/stringtable.xml")) << kTable;
    engine::FileUtils::shared().setResourceRoot(folder.path());
  }
  LocalizeSystem* system() { return LocalizeSystem::sharedLocalizeSystem(); }
  engine::test::TempFolder folder;
};

TEST_F(LocalizeSystemTest, LooksUpAndFormatsByKey) {
  system()->setup("jp");
  EXPECT_EQ(system()->getString("UIPveUnlockFloorLabel", 5), "第5階が開きました");
  EXPECT_EQ(system()->getString("-3001"), "サーバーにつながりません");
  EXPECT_EQ(system()->getString("-8008"), "-8008");  // a code without a text shows its digits
  EXPECT_EQ(system()->getString("MissingKey"), "MissingKey");
  EXPECT_EQ(system()->getString("NoLanguage"), "");
  EXPECT_EQ(system()->getString(""), "the empty key");
  EXPECT_EQ(system()->getString("Twice"), "second");
  EXPECT_EQ(system()->getString("TwoLines"), "一行目\n二行目");  // a character reference keeps its line feed
  EXPECT_EQ(system()->getString("Percent"), "100%");
  EXPECT_EQ(system()->getString("Name", std::string("みか"), 3u), "みかさん、3勝");
  EXPECT_EQ(system()->getString("time1", 2.9), "2分");  // the argument as the conversion reads it
}

TEST_F(LocalizeSystemTest, FormatsOnlyWithTheArgumentsPassed) {
  system()->setup("jp");
  // Texts that are no key (mail and event titles from the server) pass through as they stand.
  const std::pair<std::string, std::string> cases[] = {
      {"100%s", "100%s"},
      {"%n%n%s%p", "%n%n%s%p"},
      {"%*d and %", "%*d and %"},
      {"50%% off", "50% off"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(system()->getString(text), shown) << text;
  EXPECT_EQ(system()->getString("time1"), "%d分");  // a key whose text wants an argument that is not there
  EXPECT_EQ(system()->getString("time1", 4, 5), "4分");
  EXPECT_EQ(system()->getString("%d and %s", "text"), "%d and text");  // a text is no integer
  EXPECT_EQ(system()->getString("%s/%05.1f/%x/%c", 7, 2, 255, 65), "7/002.0/ff/A");
  EXPECT_EQ(system()->getString("%ld|%-4d|", 12, 3), "12|3   |");
}

TEST_F(LocalizeSystemTest, LayoutTextsNamingAKeyAreTranslated) {
  system()->setup("jp");
  engine::TextTranslator* translator = system()->getTranslator();
  ASSERT_NE(translator, nullptr);
  const std::pair<std::string, std::string> cases[] = {
      {"${time1}", "%d分"},  {"${MissingKey}", ""},  // unlike getString, a missing key gives nothing
      {"${NoLanguage}", ""}, {"${}", "the empty key"},     {"${time1", "${time1"},
      {"time1}", "time1}"},  {"plain text", "plain text"}, {"${a}b}", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(translator->translateString(text), shown) << text;
  EXPECT_EQ(system()->getStringNormal("${-3001}"), "サーバーにつながりません");
  // Translating a missing key made its entry, empty, so the texts by key give nothing for it from now on.
  EXPECT_EQ(system()->getString("MissingKey"), "");
  EXPECT_EQ(system()->getString("NeverTranslated"), "NeverTranslated");
}

TEST_F(LocalizeSystemTest, MissingTableLeavesEveryKeyItself) {
  std::filesystem::remove(folder.file("Document/Xml/stringtable.xml"));
  {
    engine::test::ExpectLogged missing("stringtable.xml");
    system()->setup("jp");
  }
  EXPECT_EQ(system()->getString("time1", 3), "time1");
  EXPECT_EQ(system()->getString("%d%%", 3), "3%");
  EXPECT_EQ(system()->getTranslator()->translateString("${time1}"), "");
}

TEST_F(LocalizeSystemTest, LongTextsAreCutToTheBuffer) {
  system()->setup("jp");
  const std::string longKey(LocalizeSystem::kBufferSize + 10, 'k');
  EXPECT_EQ(system()->getString(longKey).size(), LocalizeSystem::kBufferSize - 1);
  const std::string fits(LocalizeSystem::kBufferSize - 1, 'k');
  EXPECT_EQ(system()->getString(fits), fits);
}

}  // namespace
}  // namespace kz
