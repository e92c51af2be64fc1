#pragma once
// The shipped data loaded for a test, and a way to change one of its values in place.

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Tests/Data/Checker/Check.h"
#include "Tests/Data/Checker/DataSet.h"

namespace datacheck::test {

class ShippedData : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Sets a column of a row: by id in a dictionary table, by position from 1 in a list table.
  void set(std::string_view table, long id, std::string_view column, std::string value);
  Findings check() const;

  Findings loadFindings;
  std::unique_ptr<DataSet> data;
};

}  // namespace datacheck::test
