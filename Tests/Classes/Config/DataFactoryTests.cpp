// The data tables: the hot-updated copy over the packaged one, the kinds of table, rows by id, unreadable
// files, the path rules and the cache store.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/DataFactory.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

using test::row;

// An updated copy replaces the packaged table as a whole and is not merged with it: row 1 is in
// the package, yet it is gone because the updated table holds only row 2. kWrap has no updated
// copy, so its packaged one is read.
TEST(DataFactory, HotUpdatedCopyWinsOverThePackage) {
  test::GameFiles files;
  files.writeTable(DataTable::kFruit, test::dict({{"1", row({{"Id", "1"}})}}));
  files.writeUpdatedTable(DataTable::kFruit, test::dict({{"2", row({{"Id", "2"}})}}));
  files.writeTable(DataTable::kWrap, test::dict({{"7", row({{"HP", "3"}})}}));  // only in the package

  DataFactory* data = DataFactory::sharedDataFactory();
  EXPECT_EQ(data, DataFactory::sharedDataFactory());
  EXPECT_EQ(data->getRow(DataTable::kFruit, 1), nullptr);
  ASSERT_NE(data->getRow(DataTable::kFruit, 2), nullptr);
  EXPECT_EQ(data->getRow(DataTable::kFruit, 2)->getInt("Id"), 2);
  ASSERT_NE(data->getRow(DataTable::kWrap, 7), nullptr);
  EXPECT_EQ(data->getRow(DataTable::kWrap, 7)->getInt("HP"), 3);
  EXPECT_EQ(data->getRow(DataTable::kWrap, 8), nullptr);
}

// A row's wrapper is kept and handed out again, and always reads what the table holds under the id: a row
// the table replaced, and the tables loaded again.
TEST(DataFactory, RowsAreKeptAndFollowTheTable) {
  test::GameFiles files;
  files.writeTable(DataTable::kFruit, test::dict({{"2", row({{"Id", "2"}})}, {"3", "<string>3</string>"}}));
  DataFactory* data = DataFactory::sharedDataFactory();
  DictionaryData* first = data->getRow(DataTable::kFruit, 2);
  ASSERT_NE(first, nullptr);
  // Draining the pool frees objects that nothing else holds. Getting the same pointer afterwards
  // shows that the factory itself keeps the wrapper.
  engine::AutoreleasePool::shared().drain();
  EXPECT_EQ(data->getRow(DataTable::kFruit, 2), first);
  EXPECT_EQ(first->getInt("Id"), 2);
  EXPECT_EQ(data->getRow(DataTable::kFruit, 3), nullptr);  // not a row

  engine::Dictionary* replaced = engine::Dictionary::create();
  replaced->setObject(engine::String::create("5"), "Id");
  // The replacement goes straight into the live table without telling the factory, so getRow has
  // to check what the table holds now instead of relying on what the wrapper last read. Setting
  // nullptr under the key then takes the row out.
  data->getDictData(DataTable::kFruit)->getDictionaryObject()->setObject(replaced, "2");
  EXPECT_EQ(data->getRow(DataTable::kFruit, 2)->getInt("Id"), 5);
  data->getDictData(DataTable::kFruit)->getDictionaryObject()->setObject(nullptr, "2");
  EXPECT_EQ(data->getRow(DataTable::kFruit, 2), nullptr);

  files.writeTable(DataTable::kFruit, test::dict({{"2", row({{"Id", "9"}})}}));
  data->setup();
  ASSERT_NE(data->getRow(DataTable::kFruit, 2), nullptr);
  EXPECT_EQ(data->getRow(DataTable::kFruit, 2)->getInt("Id"), 9);
}

// A table changed in place moves its rows: a row set again goes last and removals close up the rows after
// them. Every row is still found under its id, by the wrapper it had, and a row that became something else
// is none.
TEST(DataFactory, RowsAreFoundWhereverTheTableMovesThem) {
  test::GameFiles files;
  std::vector<std::pair<std::string, std::string>> rows;
  for (int id = 1; id <= 20; ++id) rows.emplace_back(std::to_string(id), row({{"Id", std::to_string(id)}}));
  files.writeTable(DataTable::kWrap, test::dict(rows));
  DataFactory* data = DataFactory::sharedDataFactory();
  engine::Dictionary* table = data->getDictData(DataTable::kWrap)->getDictionaryObject();
  DictionaryData* fifteen = data->getRow(DataTable::kWrap, 15);
  DictionaryData* three = data->getRow(DataTable::kWrap, 3);
  ASSERT_NE(fifteen, nullptr);
  ASSERT_NE(three, nullptr);

  // This reference keeps the row's dictionary alive while it is in no table, so that the very same
  // object can be put back below.
  engine::Ref<engine::Object> threeRow = table->objectForKey("3");
  table->removeObjectForKey("3");
  EXPECT_EQ(data->getRow(DataTable::kWrap, 3), nullptr);
  table->setObject(threeRow.get(), "3");  // now the last
  // Nine more rows go. Row 15 started at index 14 and ends at index 4, behind 1, 2, 13 and 14,
  // while row 3 went from index 2 to the end. With 11 rows left, an index remembered from before
  // would give another row or none.
  for (int id = 4; id <= 12; ++id) table->removeObjectForKey(std::to_string(id));
  EXPECT_EQ(data->getRow(DataTable::kWrap, 15), fifteen);
  EXPECT_EQ(fifteen->getInt("Id"), 15);
  EXPECT_EQ(data->getRow(DataTable::kWrap, 3), three);
  EXPECT_EQ(three->getInt("Id"), 3);
  EXPECT_EQ(data->getRow(DataTable::kWrap, 8), nullptr);
  EXPECT_EQ(data->getRowInt(DataTable::kWrap, 20, "Id"), 20);

  // A string under the id is not a row, even though its text would read as 15: getRow gives null
  // and getRowInt gives 0.
  table->setObject(engine::String::create("15"), "15");
  EXPECT_EQ(data->getRow(DataTable::kWrap, 15), nullptr);
  EXPECT_EQ(data->getRowInt(DataTable::kWrap, 15, "Id"), 0);
}

// A column read again reads what the row holds now: a value set again, added or removed, the
// row replaced in the table, and the tables loaded again.
TEST(DataFactory, ColumnsReadAgainFollowTheRow) {
  test::GameFiles files;
  files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Probability", "30"}, {"ICD", "10"}})}}));
  DataFactory* data = DataFactory::sharedDataFactory();
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Probability"), 30);
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Probability"), 30);
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "ICD"), 10);
  // A missing column and a missing row both read as 0, so the number alone cannot tell them from a
  // stored 0.
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Sound"), 0);
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 12, "Probability"), 0);

  // This is the dictionary the table itself holds, not a copy, so the edits below show in later
  // reads without a call to setup().
  engine::Dictionary* values = data->getRow(DataTable::kSkill, 11)->getDictionaryObject();
  EXPECT_EQ(data->getRowString(DataTable::kSkill, 11, "Probability"), "30");
  values->setObject(engine::String::create("45"), "Probability");
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Probability"), 45);
  EXPECT_EQ(data->getRowString(DataTable::kSkill, 11, "Probability"), "45");
  EXPECT_EQ(data->getRowFloat(DataTable::kSkill, 11, "Probability"), 45.0f);
  // `Sound` was read above while the row had no such column. That earlier 0 must not stick once
  // the column is added.
  values->setObject(engine::String::create("7"), "Sound");
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Sound"), 7);
  values->removeObjectForKey("Probability");
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Probability"), 0);
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "ICD"), 10);

  engine::Dictionary* replaced = engine::Dictionary::create();
  replaced->setObject(engine::String::create("60"), "Probability");
  data->getDictData(DataTable::kSkill)->getDictionaryObject()->setObject(replaced, "11");
  // The column has to be matched by its text: a lookup that compared only the address of the name
  // would miss here. ICD then reads 0 because the replacing row holds nothing but Probability.
  const std::string column = "Probability";  // the same name from another buffer
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, column.c_str()), 60);
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "ICD"), 0);

  files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Probability", "5"}})}}));
  data->setup();
  EXPECT_EQ(data->getRowInt(DataTable::kSkill, 11, "Probability"), 5);
}

TEST(DataFactory, ListTablesAreListsAndTheOthersDictionaries) {
  test::GameFiles files;
  files.writeTable(DataTable::kPower, test::array({row({{"UseCount", "0"}, {"Second", "600"}})}));
  DataFactory* data = DataFactory::sharedDataFactory();
  // Going through the whole enumeration also covers tables added to it later: for each, exactly
  // one of the two getters gives a result, and isListTable says which.
  for (int i = 0; i < static_cast<int>(DataTable::kCount); ++i) {
    const auto table = static_cast<DataTable>(i);
    EXPECT_EQ(data->getArrayData(table) != nullptr, isListTable(table)) << getDataTableName(table);
    EXPECT_EQ(data->getDictData(table) != nullptr, !isListTable(table)) << getDataTableName(table);
  }
  EXPECT_EQ(data->getArrayData(DataTable::kPower)->getDictionaryData(0)->getInt("Second"), 600);
  EXPECT_EQ(data->getRow(DataTable::kPower, 0), nullptr);  // a list has no rows by id
}

TEST(DataFactory, MissingOrDamagedTablesAreEmpty) {
  test::GameFiles files;
  files.writeTable(DataTable::kFruit, "<dict><key>1</key>");
  files.removePackaged("Document/Datas/Power.plist");
  files.writeUpdatedTable(DataTable::kSkill, "<array/>");  // a list where a dictionary belongs
  // The guards are created before the factory is asked for, so that they are in place when loading
  // logs its messages.
  engine::test::ExpectLogged damaged("Fruit.plist");
  engine::test::ExpectLogged missing("Power.plist");
  engine::test::ExpectLogged wrongKind("Skill.plist");

  DataFactory* data = DataFactory::sharedDataFactory();
  // A table that cannot be read still has its wrapper, with nothing in it, so the calls here go
  // through it without a null check. Only the rows and entries asked of it are null.
  EXPECT_EQ(data->getDictData(DataTable::kFruit)->getDictionaryObject()->count(), 0u);
  EXPECT_EQ(data->getRow(DataTable::kFruit, 1), nullptr);
  EXPECT_EQ(data->getArrayData(DataTable::kPower)->getDictionaryData(0), nullptr);
  EXPECT_EQ(data->getDictData(DataTable::kSkill)->getDictionaryObject()->count(), 0u);
}

TEST(DataFactory, PathRules) {
  test::GameFiles files;
  const std::string writable = files.writable();
  const struct {
    std::string given, expected;
  } dataFiles[] = {
      {"Fruit", "Document/Datas/Fruit.plist"},
      {"Document/Datas/Fruit.plist", "Document/Datas/Fruit.plist"},
      {"Fruit.plist", "Document/Datas/Fruit.plist"},
      {"Document/Datas/Fruit", "Document/Datas/Fruit.plist"},
  };
  // Folder and extension are each added only when absent, so the four spellings of Fruit end in
  // the same path and a complete path comes back unchanged.
  for (const auto& each : dataFiles)
    EXPECT_EQ(DataFactory::getConfigFile(each.given), each.expected) << each.given;
  EXPECT_EQ(DataFactory::getConfigFileInUserDir("Document/Datas/Fruit.plist"),
            "Configs/1/Document/Datas/Fruit.plist");
  // A leading "/" stands for the writable directory itself: the slash is dropped and no caches
  // folder is put in front, though ".plist" is still added. getWriteableFullPath follows the same
  // rule and leaves out its "P/" for "/a/b".
  EXPECT_EQ(DataFactory::getCacheFile("/x"), "x.plist");
  EXPECT_EQ(DataFactory::getCacheFile("x"), "Document/Caches/x.plist");
  EXPECT_EQ(DataFactory::getCacheFile("x.plist"), "Document/Caches/x.plist");
  EXPECT_EQ(DataFactory::getWriteableFullPath("/a/b", "P/"), writable + "a/b");
  EXPECT_EQ(DataFactory::getWriteableFullPath("a/b", "P/"), writable + "P/a/b");
}

// Each step adds a file that outranks the one found before: first the packaged file, then the copy
// in the writable directory, then the one under Configs/1. A found writable copy comes back as a
// full path, the packaged one as a relative path.
TEST(DataFactory, ConfigurationFileIsLookedForWhereTheUpdateWritesItFirst) {
  test::GameFiles files;
  EXPECT_EQ(DataFactory::findConfigFile(), "Document/Datas/config.plist");
  files.writeWritable("Document/Datas/config.plist", test::plist("<dict/>"));
  EXPECT_EQ(DataFactory::findConfigFile(), files.writable("Document/Datas/config.plist"));
  files.writeWritable("Configs/1/Document/Datas/config.plist", test::plist("<dict/>"));
  EXPECT_EQ(DataFactory::findConfigFile(), files.writable("Configs/1/Document/Datas/config.plist"));
}

TEST(DataFactory, CacheStoreWritesIntoNewFoldersAndReadsBack) {
  test::GameFiles files;
  DataFactory* data = DataFactory::sharedDataFactory();
  engine::Ref<engine::Dictionary> saved = engine::Dictionary::create();
  saved->setObject(engine::String::create("v"), "k");
  // Nothing has made the folder "deep" here, so saving has to create it on the way. Reading back
  // takes the same short name, without folder or extension.
  ASSERT_TRUE(data->saveCahceData(saved, "deep/one"));
  EXPECT_EQ(data->newCacheDictData("deep/one")->getStdString("k"), "v");

  engine::Ref<engine::Array> list = engine::Array::create();
  list->addObject(engine::String::create("9"));
  ASSERT_TRUE(data->saveCahceData(list, "/top"));  // a leading "/" puts it straight in the writable directory
  EXPECT_TRUE(engine::FileUtils::shared().isFileExist(files.writable("top.plist")));
  EXPECT_EQ(data->newCacheArrayData("/top")->getInt(0), 9);
}

}  // namespace
}  // namespace kz
