/*
 * Loads the shipped data before a test, lets the test overwrite single values in place, and checks
 * the result together with the findings of the load.
 */
#include "Tests/Data/Tests/DataFixture.h"

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Tests/Data/Checker/Schema.h"

namespace datacheck::test {

void ShippedData::SetUp() { data = DataSet::load(POMUPIKU_SHIPPED_DOCUMENT, loadFindings); }

void ShippedData::TearDown() { engine::AutoreleasePool::shared().drain(); }

void ShippedData::set(std::string_view table, long id, std::string_view column, std::string value) {
  engine::Dictionary* row = nullptr;
  // Lists count from 0, so id 5 is the object at index 4.
  if (isListTable(table))
    row = dynamic_cast<engine::Dictionary*>(data->editList(table).objectAtIndex(id - 1));
  else
    row = dynamic_cast<engine::Dictionary*>(data->editDictionary(table).objectForKey(std::to_string(id)));
  ASSERT_NE(row, nullptr) << table << " " << id;
  row->setObject(engine::String::create(std::move(value)), column);
}

Findings ShippedData::check() const {
  // Works on a copy, so a second check does not pile up findings.
  Findings findings = loadFindings;
  checkData(*data, findings);
  return findings;
}

}  // namespace datacheck::test
