// Typed reading of file data (every scalar text) and of code-built payloads (boxes read without conversion),
// the configuration's safe getters, and the exact form of the written property lists.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Utils/ArrayData.h"
#include "Classes/Utils/ArrayUtil.h"
#include "Classes/Utils/Config.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/PlistUtil.h"
#include "Engine/Core/Values.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using engine::Ref;

// The root holds seven entries, and key 7 stands before key 3, so a container that sorted its keys
// would fail the tests that walk by index.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>7</key><dict><key>Id</key><integer>7</integer><key>Name</key><string>Apple</string></dict>
  <key>3</key><dict><key>Id</key><integer>3</integer><key>Rate</key><real>2.5</real></dict>
  <key>Count</key><integer>42</integer>
  <key>Word</key><string>abc</string>
  <key>Negative</key><integer>-1</integer>
  <key>On</key><true/>
  <key>List</key><array><string>x</string><integer>9</integer><dict><key>k</key><string>v</string></dict></array>
</dict>
</plist>
)";

// A file that cannot be opened gives an empty text, so a missing output shows up as a failed
// comparison.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the contents are on disk before the
// caller loads the file. A failed write is not reported.
void writeFile(const std::string& path, const std::string& contents) { std::ofstream(path) << contents; }

// The test framework builds a new fixture for each test, so each one has its own folder object and
// its own copy of the table.
class PropertyListData : public ::testing::Test {
 protected:
  void SetUp() override { writeFile(folder.file("table.plist"), kTable); }
  engine::test::TempFolder folder;
};

TEST_F(PropertyListData, FileScalarsAreTextConvertedOnReading) {
  Ref<DictionaryData> table = DictionaryData::create();
  table->loadFromFile(folder.file("table.plist"));
  EXPECT_EQ(table->getInt("Count"), 42);
  EXPECT_FLOAT_EQ(table->getFloat("Count"), 42.0f);
  EXPECT_EQ(table->getUint("Count"), 42u);
  // The text -1 wraps round to 2^32 - 1 when it is read as unsigned.
  EXPECT_EQ(table->getUint("Negative"), 4294967295u);
  // A text that is no number reads as 0, the same as a missing key, so the plain getter cannot
  // tell the two apart.
  EXPECT_EQ(table->getInt("Word"), 0);
  EXPECT_EQ(table->getStdString("Word"), "abc");
  EXPECT_STREQ(table->getCString("Word"), "abc");
  EXPECT_TRUE(table->getBool("On"));
  EXPECT_STREQ(table->getCString("Count"), "42");  // numbers are texts too

  // Missing entries read as defaults; the safe forms say so and leave their argument alone.
  EXPECT_EQ(table->getInt("Missing"), 0);
  EXPECT_STREQ(table->getCString("Missing"), "");
  EXPECT_EQ(table->getDictionary("Missing"), nullptr);
  EXPECT_EQ(table->getDictionaryData("Word"), nullptr);  // a text is no dictionary
  // Starts at a value that no default would give, so the check after the failed read proves that
  // the variable was not written.
  int kept = -5;
  EXPECT_FALSE(table->safeGetInt("Missing", kept));
  EXPECT_EQ(kept, -5);
  EXPECT_TRUE(table->safeGetInt("Count", kept));
  EXPECT_EQ(kept, 42);
  std::string text = "old";
  EXPECT_FALSE(table->safeGetStdString("Missing", text));
  EXPECT_EQ(text, "old");

  // The buffer is one byte short, and the read must fail as a whole: no shortened copy, with the
  // first byte still the filler.
  char small[3] = {'z', 'z', 'z'};
  EXPECT_FALSE(table->safeGetCStringBytes("Word", small, sizeof small));  // "abc" and its zero need 4
  EXPECT_EQ(small[0], 'z');
  // Exactly three letters and the closing zero, so a size check that asked for one byte more than
  // needed would fail here.
  char fits[4];
  EXPECT_TRUE(table->safeGetCStringBytes("Word", fits, sizeof fits));
  EXPECT_STREQ(fits, "abc");
}

TEST_F(PropertyListData, RowsWalkInFileOrderAndNestedWrappersKeepTheirKind) {
  Ref<DictionaryData> table = DictionaryData::create();
  table->loadFromFile(folder.file("table.plist"));
  EXPECT_EQ(table->getDictionaryDataByKeyIndex(0)->getInt("Id"), 7);
  // A negative index gives the first entry, while an index past the end gives null, so only the
  // lower side is clamped.
  EXPECT_EQ(table->getDictionaryDataByKeyIndex(-1)->getInt("Id"), 7);
  EXPECT_EQ(table->getDictionaryDataByKeyIndex(1)->getFloat("Rate"), 2.5f);
  // The index counts every entry of the root, not only the rows, so a scalar takes up a position
  // and reads as null here.
  EXPECT_EQ(table->getDictionaryDataByKeyIndex(2), nullptr);  // "Count" is no dictionary
  EXPECT_EQ(table->getObjectByKeyIndex(7), nullptr);          // seven entries
  // Index 6 is the list, the last of the seven entries; with the check before it, this pins the
  // upper bound from both sides.
  EXPECT_NE(table->getObjectByKeyIndex(6), nullptr);

  DictionaryData* row = table->getDictionaryData("7");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getStdString("Name"), "Apple");

  ArrayData* list = table->getArrayData("List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getStdString(0), "x");
  EXPECT_EQ(list->getInt(1), 9);
  EXPECT_EQ(list->getInt(3), 0);  // past the end
  // Arrays do not clamp: -1 reads as the default, not as the first element, unlike the walk by key
  // index above.
  EXPECT_EQ(list->getInt(-1), 0);
  EXPECT_EQ(list->getDictionaryData(2)->getStdString("k"), "v");
  // Element 0 is a text, so the safe getter returns false and leaves the pointer as it was.
  ArrayData* out = nullptr;
  EXPECT_FALSE(list->safeGetArrayData(0, out));
  EXPECT_EQ(out, nullptr);
}

TEST_F(PropertyListData, UnreadableFileGivesAnEmptyContainer) {
  // The text breaks off with the dictionary and the root still open, so the parser cannot finish
  // it.
  writeFile(folder.file("broken.plist"), "<plist><dict><key>a</key>");
  Ref<DictionaryData> table = DictionaryData::create();
  // Loads a good file first, so the zero count below proves that a failed load drops the old
  // entries and does not keep them.
  table->loadFromFile(folder.file("table.plist"));
  {
    // The braces limit the guard to this one load; the expected log text is the name of the file.
    engine::test::ExpectLogged damaged("broken.plist");
    table->loadFromFile(folder.file("broken.plist"));
  }
  // After the failure there is still a dictionary object to ask, only without entries.
  EXPECT_EQ(table->getDictionaryObject()->count(), 0u);
  EXPECT_EQ(table->getObjectByKeyIndex(0), nullptr);

  Ref<ArrayData> list = ArrayData::create();
  {
    engine::test::ExpectLogged notAList("table.plist");
    list->loadFromFile(folder.file("table.plist"));  // the root is a dictionary
  }
  EXPECT_EQ(list->count(), 0u);

  // A wrapper that never held a container reads as empty.
  DictionaryUtil bare;
  EXPECT_EQ(bare.getInt("x"), 0);
  EXPECT_EQ(bare.getObjectByKeyIndex(0), nullptr);
}

TEST(PayloadUtil, BoxesAreReadWithoutConversion) {
  // Each entry is a box of a different type, and count and text both stand for 7, so the checks
  // can separate reading a box from converting it.
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(7), "count");
  payload->setObject(engine::String::create("7"), "text");
  payload->setObject(engine::Float::create(0.5f), "ratio");
  payload->setObject(engine::Bool::create(true), "sure");
  auto* inner = engine::Array::create();
  inner->addObject(engine::Double::create(1.25));
  payload->setObject(inner, "list");

  DictionaryUtil util(payload);
  EXPECT_EQ(util.getInt("count"), 7);
  EXPECT_EQ(util.getInt("text"), 0);  // a text is not an integer box
  // Not even an integer box is widened to a float. The same read on file data gives 42 for Count,
  // because there the text is converted.
  EXPECT_EQ(util.getFloat("count"), 0.0f);
  EXPECT_FLOAT_EQ(util.getFloat("ratio"), 0.5f);
  EXPECT_TRUE(util.getBool("sure"));
  EXPECT_EQ(util.getStdString("text"), "7");
  // The array comes back as the same object, not a copy, so a change made through it would show in
  // the payload.
  EXPECT_EQ(util.getArray("list"), inner);
  ArrayUtil* list = util.getArrayUtil("list");
  ASSERT_NE(list, nullptr);
  EXPECT_DOUBLE_EQ(list->getDouble(0), 1.25);
  EXPECT_EQ(list->getDouble(1), 0.0);
  std::string out = "unchanged";
  // The safe form also fails when the key exists but its box has another type, and it leaves the
  // argument alone.
  EXPECT_FALSE(util.safeGetStdString("count", out));
  EXPECT_EQ(out, "unchanged");

  // Integer keys serve dictionaries keyed by number.
  auto* byId = engine::Dictionary::create();
  // Puts the whole payload under a number, so the lookup below goes through two levels: first by
  // integer key, then by name.
  byId->setObject(payload, 1041);
  DictionaryUtil rows(byId);
  EXPECT_EQ(rows.getDictionaryUtil(1041)->getInt("count"), 7);
  EXPECT_EQ(rows.getDictionaryUtil(5), nullptr);
  // An index of type size_t must find the same row as an int.
  EXPECT_EQ(rows.getDictionaryUtil(size_t{1041})->getInt("count"), 7);
}

TEST_F(PropertyListData, ConfigSafeGettersKeepDefaultsForMissingKeys) {
  // There is one shared instance, so what is loaded here stays for later users in the process. The
  // first read below relies on no Count having been loaded before it.
  Config* config = Config::sharedConfig();
  EXPECT_EQ(config, Config::sharedConfig());
  int value = 3;
  EXPECT_FALSE(config->safeGetIntValue("Count", value));  // nothing loaded yet
  config->loadFromFile(folder.file("table.plist"));
  EXPECT_TRUE(config->safeGetIntValue("Count", value));
  EXPECT_EQ(value, 42);
  float real = 1.5f;
  // The table has no such key, so the preset 1.5 must survive even though a file is now loaded.
  EXPECT_FALSE(config->safeGetFloatValue("GoTimeDelay", real));
  EXPECT_EQ(real, 1.5f);
  EXPECT_STREQ(config->getStringValue("Word"), "abc");
  EXPECT_STREQ(config->getStringValue("Missing"), "");
  EXPECT_NE(config->getDictionaryValue("3"), nullptr);
}

TEST(PlistUtil, WritesTheIndentedPropertyListForm) {
  engine::test::TempFolder folder;
  auto* root = engine::Dictionary::create();
  root->setObject(engine::String::create("a<b & c"), "name");
  // The writer has no form for an integer box and leaves out the entry with its key, yet the call
  // still succeeds. The bool in the list below is dropped in the same way.
  root->setObject(engine::Integer::create(5), "dropped");
  auto* list = engine::Array::create();
  list->addObject(engine::String::create("x"));
  list->addObject(engine::Bool::create(true));
  root->setObject(list, "list");
  root->setObject(engine::Array::create(), "empty");
  ASSERT_TRUE(PlistUtil::getInstance()->writeToFile(root, folder.file("out.plist")));
  // Compares the whole file, so indentation, entry order and the final line break all count.
  // Entries follow insertion order, each level adds four spaces, & and < are escaped, and an empty
  // array becomes a single closed tag.
  EXPECT_EQ(readAll(folder.file("out.plist")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
            "<plist version=\"1.0\">\n"
            "    <dict>\n"
            "        <key>name</key>\n"
            "        <string>a&lt;b &amp; c</string>\n"
            "        <key>list</key>\n"
            "        <array>\n"
            "            <string>x</string>\n"
            "        </array>\n"
            "        <key>empty</key>\n"
            "        <array/>\n"
            "    </dict>\n"
            "</plist>\n");

  // What was written reads back through the data wrappers.
  Ref<DictionaryData> back = DictionaryData::create();
  back->loadFromFile(folder.file("out.plist"));
  EXPECT_EQ(back->getStdString("name"), "a<b & c");
  // The key itself must be gone, not merely read as a default, so the check asks the underlying
  // dictionary instead of a typed getter.
  EXPECT_FALSE(back->getDictionaryObject()->objectForKey("dropped"));
  EXPECT_EQ(back->getArrayData("list")->count(), 1u);

  // An array can be the root as well; being empty, it is written as one closed tag directly inside
  // the plist element.
  EXPECT_TRUE(PlistUtil::getInstance()->writeToFile(engine::Array::create(), folder.file("list.plist")));
  EXPECT_NE(readAll(folder.file("list.plist")).find("<plist version=\"1.0\">\n    <array/>\n</plist>"),
            std::string::npos);
}

TEST(PlistUtil, FailsWhenTheFileCannotBeWrittenOrTheRootCannot) {
  engine::test::TempFolder folder;
  auto* byId = engine::Dictionary::create();
  // Property list keys are texts, so a dictionary keyed by number is refused as a root, even
  // though its value could be written.
  byId->setObject(engine::String::create("x"), 1);
  EXPECT_FALSE(PlistUtil::getInstance()->writeToFile(byId, folder.file("ids.plist")));
  // The cast picks the dictionary overload; a bare nullptr would fit the array one just as well
  // and would not compile.
  EXPECT_FALSE(PlistUtil::getInstance()->writeToFile(static_cast<engine::Dictionary*>(nullptr),
                                                     folder.file("none.plist")));
  // The folders in this path do not exist and the writer does not create them, so the failure to
  // open the file has to reach the caller as false.
  EXPECT_FALSE(
      PlistUtil::getInstance()->writeToFile(engine::Dictionary::create(), folder.file("no/such/x.plist")));
}

}  // namespace
}  // namespace kz
