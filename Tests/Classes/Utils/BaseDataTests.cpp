// The base of self-loading tables: empty on creation, reading as a data dictionary, and a derived table's
// load reached through the base.

#include <gtest/gtest.h>

#include "Classes/Utils/BaseData.h"
#include "Engine/Core/Values.h"

namespace kz {
namespace {

class OneRowTable : public BaseData {
 public:
  BaseData* load() override {
    getDictionaryObject()->setObject(engine::String::create("7"), "Level");
    return this;
  }
};

TEST(BaseData, StartsEmptyAndLoadsWhatTheDerivedTableReads) {
  BaseData* base = BaseData::create();
  ASSERT_NE(base, nullptr);
  ASSERT_NE(base->getDictionaryObject(), nullptr);
  EXPECT_EQ(base->getDictionaryObject()->count(), 0u);
  EXPECT_EQ(base->load(), base);
  EXPECT_EQ(base->getDictionaryObject()->count(), 0u);

  BaseData* table = engine::createAutoreleased<OneRowTable>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->load(), table);
  EXPECT_EQ(table->getInt("Level"), 7);
}

}  // namespace
}  // namespace kz
