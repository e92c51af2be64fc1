#pragma once
// What the data check found wrong: one entry per problem, naming the place (table, row, column) and the
// problem, in the order found. Owned by whoever runs the check.

#include <string>
#include <string_view>
#include <vector>

namespace datacheck {

struct Finding {
  std::string place;
  std::string problem;
};

class Findings {
 public:
  void add(std::string place, std::string problem);
  const std::vector<Finding>& all() const { return findings_; }
  bool empty() const { return findings_.empty(); }
  size_t size() const { return findings_.size(); }
  // One line per finding: "place: problem".
  std::string text() const;
  // Whether some finding's place and problem contain both texts.
  bool has(std::string_view place, std::string_view problem) const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace datacheck
