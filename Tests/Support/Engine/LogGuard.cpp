/*
 * Turns logged lines into test failures unless a live expectation claims them. The sink installed
 * for the whole run lets info lines pass and holds the others against one list, shared by all
 * ExpectLogged objects and guarded by its mutex. An expectation is in that list from its
 * construction to its destruction.
 */
#include "Tests/Support/Engine/LogGuard.h"

#include <algorithm>
#include <mutex>
#include <regex>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

namespace engine::test {

namespace {

struct Expectation {
  const ExpectLogged* owner;
  std::regex pattern;
  int count = 0;
};

struct Expectations {
  std::mutex mutex;
  std::vector<Expectation> active;  // the latest last: it takes a line first
};

Expectations& expectations() {
  // Not deleted, so a line logged while statics are being destroyed still finds the mutex and the
  // list.
  static auto* instance = new Expectations();
  return *instance;
}

// Logged lines may come from any thread; gtest's failures are thread-safe.
void guard(LogLevel level, std::string_view line) {
  if (level == LogLevel::kInfo) return;
  Expectations& all = expectations();
  std::lock_guard lock(all.mutex);
  const auto expected = std::find_if(all.active.rbegin(), all.active.rend(), [&](const Expectation& each) {
    return std::regex_search(line.begin(), line.end(), each.pattern);
  });
  if (expected != all.active.rend()) {
    // A line counts for one expectation: of two in scope that both match, the older can end at 0
    // and fail.
    ++expected->count;
    return;
  }
  ADD_FAILURE() << "unexpected " << (level == LogLevel::kAssertion ? "assertion" : "missing resource")
                << " logged: " << line;
}

class LogGuardEnvironment : public testing::Environment {
 public:
  void SetUp() override { setLogSink(guard); }
  void TearDown() override { setLogSink(nullptr); }
};

}  // namespace

ExpectLogged::ExpectLogged(std::string pattern) : pattern_(std::move(pattern)) {
  Expectations& all = expectations();
  std::lock_guard lock(all.mutex);
  all.active.push_back({this, std::regex(pattern_)});
}

ExpectLogged::~ExpectLogged() {
  int matched = 0;
  {
    Expectations& all = expectations();
    std::lock_guard lock(all.mutex);
    // Looked up by address, since expectations need not end in the reverse order of their start.
    const auto mine = std::find_if(all.active.begin(), all.active.end(),
                                   [this](const Expectation& each) { return each.owner == this; });
    matched = mine->count;
    all.active.erase(mine);
  }
  EXPECT_GT(matched, 0) << "expected a logged line matching \"" << pattern_ << "\"";
}

int ExpectLogged::count() const {
  Expectations& all = expectations();
  std::lock_guard lock(all.mutex);
  for (const Expectation& each : all.active) {
    if (each.owner == this) return each.count;
  }
  return 0;
}

bool installLogGuard() {
  static const bool installed = [] {
    // gtest takes ownership of the environment, so nothing here deletes it.
    testing::AddGlobalTestEnvironment(new LogGuardEnvironment());
    return true;
  }();
  return installed;
}

}  // namespace engine::test
