/*
 * Wraps one SQLite connection and its prepared statements, and turns a failure to open, prepare,
 * step or execute into std::runtime_error. Database::prepare hands out a cached Statement, which
 * the caller binds, steps and resets; transaction groups such calls and tracks its nesting in
 * depth_.
 */
#include "Server/Store/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {

namespace {

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// Writers wait this long for another process's lock (a second server on the same file) before failing.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    fail(db, "preparing a statement");
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}

Statement& Statement::bind(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
  return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a view of a temporary string
  // may be bound.
  sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bindNull(int index) {
  sqlite3_bind_null(statement_, index);
  return *this;
}

bool Statement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  fail(db_, "running a statement");
}

void Statement::run() {
  while (step()) {
  }
  reset();
}

void Statement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }
bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::string Statement::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  return bytes == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(bytes));
}

Database::Database(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle that has to be closed; its message is copied
    // first, because closing frees it.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("opening " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Write-ahead logging with normal syncing keeps every committed change through a crash of the process.
  execute("PRAGMA journal_mode=WAL");
  execute("PRAGMA synchronous=NORMAL");
  execute("PRAGMA foreign_keys=ON");
}

Database::~Database() {
  // The statements must be finalised first, since sqlite3_close refuses a connection that still
  // has some.
  statements_.clear();
  sqlite3_close(db_);
}

void Database::execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(std::string("executing SQL: ") + message);
  }
}

Statement& Database::prepare(const std::string& sql) {
  // One SQL text has one Statement, so preparing the same text while its rows are still being read
  // resets that cursor. A text that fails to compile leaves a null entry, which the next call
  // tries again.
  auto& statement = statements_[sql];
  if (!statement) statement = std::make_unique<Statement>(db_, sql);
  statement->reset();
  return *statement;
}

void Database::transaction(const std::function<void()>& work) {
  // A nested call sets no savepoint: its exception undoes the work only if it travels on to the
  // outermost call.
  if (depth_ > 0) {
    work();
    return;
  }
  // IMMEDIATE takes the write lock here, so any wait for another writer happens before the work
  // runs.
  execute("BEGIN IMMEDIATE");
  ++depth_;
  try {
    work();
  } catch (...) {
    --depth_;
    execute("ROLLBACK");
    throw;
  }
  --depth_;
  execute("COMMIT");
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

}  // namespace server
