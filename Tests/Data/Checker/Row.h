#pragma once
// One row of a shipped table, read as the game reads it: a missing or unreadable column gives 0 or an empty
// text (the schema check reports it, so the rules need not). Rows do not own what they point at; the data
// set does.

#include <string>
#include <string_view>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace datacheck {

class Row {
 public:
  Row(std::string place, long id, const engine::Dictionary* fields)
      : place_(std::move(place)), id_(id), fields_(fields) {}

  // "Skill 11", "Tower row 3", "Global": where findings about the row point.
  const std::string& place() const { return place_; }
  // The row's key in a table by id; its position from 1 in a list.
  long id() const { return id_; }

  bool has(std::string_view column) const;
  long integer(std::string_view column) const;
  double real(std::string_view column) const;
  std::string text(std::string_view column) const;
  const engine::Array* list(std::string_view column) const;
  const engine::Dictionary& fields() const { return *fields_; }

 private:
  std::string place_;
  long id_;
  const engine::Dictionary* fields_;
};

}  // namespace datacheck
