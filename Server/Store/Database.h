#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// One prepared SQL statement of a database, kept for reuse: bind by 1-based index, step through its rows,
// read columns by 0-based index. Values never enter the SQL text.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, int64_t value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view value);
  Statement& bindNull(int index);
  // Advances to the next row: true when there is one. Throws std::runtime_error on an error.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  void reset();

  int64_t integer(int column) const;
  double real(int column) const;
  std::string text(int column) const;
  bool isNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// The players' database: one SQLite file in write-ahead mode, whose statements are prepared once and cached.
// A change is made inside `transaction`, which has committed when it returns, so that an answer sent after
// it survives a crash of the process. Used on the game thread only.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);
  ~Database();

  void execute(const char* sql);
  // The cached statement for this text, reset and ready to bind.
  Statement& prepare(const std::string& sql);
  // Runs `work` in one immediate transaction: commits when it returns, rolls back when it throws (and
  // rethrows). Nested calls join the outer transaction.
  void transaction(const std::function<void()>& work);
  int64_t lastInsertId() const;

 private:
  sqlite3* db_ = nullptr;
  std::map<std::string, std::unique_ptr<Statement>> statements_;
  int depth_ = 0;
};

}  // namespace server
