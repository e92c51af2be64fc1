/*
 * Exercises the log by putting a sink of the test's own in place of the current one and comparing
 * the levels and texts that reach it, from one thread and from several. The sink and the standard
 * error switch outlive a single test, so whatever a test changes it puts back before it ends.
 */
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;

struct Line {
  LogLevel level;
  std::string text;
};

// Collects lines in place of the test guard while it lives.
class CollectingSink {
 public:
  // The sink holds `this`, so the object must stay where it was built until the destructor puts
  // the previous sink back.
  CollectingSink() {
    previous_ = setLogSink([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, std::string(text)});
    });
  }
  ~CollectingSink() { setLogSink(previous_); }
  // Hands out a copy made under the lock, so a test can walk it while the sink is still in place.
  std::vector<Line> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<Line> lines_;
  LogSink previous_;
};

// A result of 2 shows both that ENGINE_ASSERT yields the condition's value and that the function
// went on after it. The test below works out this line's number as its own `__LINE__` minus 4, so
// no line may be added or removed between the two.
int failingCheck() { return ENGINE_ASSERT(1 + 1 == 3, "sums are off") ? 1 : 2; }

TEST(Log, AssertionLogsMessageSourceFunctionAndLineAndGoesOn) {
  CollectingSink sink;
  const int line = __LINE__ - 4;  // failingCheck's ENGINE_ASSERT
  EXPECT_EQ(failingCheck(), 2);
  EXPECT_TRUE(ENGINE_ASSERT(true, "never logged"));
  const std::vector<Line> lines = sink.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::kAssertion);
  EXPECT_EQ(lines[0].text,
            std::string("sums are off ") + __FILE__ + " function:failingCheck line:" + std::to_string(line));
}

TEST(Log, MissingResourceNamesTheFileAndPrintfLinesFormat) {
  CollectingSink sink;
  logMissing("cannot read picture", "Picture/PNG/none.png");
  log("score %d of %s", 12, "you");
  // A null format adds no line, so the count stays at 2.
  log(nullptr);
  const std::vector<Line> lines = sink.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::kMissingResource);
  EXPECT_NE(lines[0].text.find("Picture/PNG/none.png"), std::string::npos);
  EXPECT_EQ(lines[1].level, LogLevel::kInfo);
  EXPECT_EQ(lines[1].text, "score 12 of you");
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 500;
  CollectingSink sink;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) logf("thread {} line {}", t, i);
    });
  }
  // Joined before the lines are read, so that all 4000 (8 threads of 500) have been logged.
  for (std::thread& thread : threads) thread.join();
  const std::vector<Line> lines = sink.lines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLinesEach));
  // `next[t]` is the number thread t must show next: threads may interleave, but within one
  // nothing may be missing or swapped.
  std::vector<int> next(kThreads, 0);
  for (const Line& line : lines) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.text.c_str(), "thread %d line %d", &t, &i), 2) << line.text;
    EXPECT_EQ(i, next[t]++);  // in order within each thread
  }
}

// Standard error is pointed at a file for the length of the test.
TEST(Log, StandardErrorCopyCanBeSwitchedOff) {
  std::FILE* capture = std::tmpfile();
  ASSERT_NE(capture, nullptr);
  // Flushed before the switch, so that text still buffered goes to the old destination and not
  // into the capture.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  log("first");
  setLogToStderr(false);
  log("second");
  setLogToStderr(true);
  log("third");
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  std::string written(256, '\0');
  // The duplicated descriptor shares its position with `capture`, so the writes left it at the
  // end.
  std::rewind(capture);
  written.resize(std::fread(written.data(), 1, written.size(), capture));
  std::fclose(capture);
  EXPECT_EQ(written, "first\nthird\n");
}

// A sink that takes only the faults gets no info line; with standard error off too, nobody takes info
// lines, and their arguments are not formatted.
TEST(Log, SinkTakesOnlyTheLevelsItAsksFor) {
  std::vector<Line> lines;
  // The sink refers to the local `lines`, so the previous one must be back before this function
  // returns.
  const LogSink previous = setLogSink(
      [&](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
      },
      LogLevel::kAssertion);
  setLogToStderr(false);
  // Read while nobody takes info lines, but checked only after the sink and standard error are
  // restored.
  const bool infoLogged = isLogged(LogLevel::kInfo);
  log("score %d", 1);
  logf("score {}", 2);
  ENGINE_ASSERT(false, "odd score");
  logMissing("cannot read picture", "none.png");
  setLogToStderr(true);
  const bool infoLoggedToStderr = isLogged(LogLevel::kInfo);
  setLogSink(previous);
  EXPECT_FALSE(infoLogged);
  EXPECT_TRUE(infoLoggedToStderr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, LogLevel::kAssertion);
  EXPECT_EQ(lines[1].level, LogLevel::kMissingResource);
}

TEST(Log, GuardTakesExpectedLines) {
  ExpectLogged expected("needed.plist");
  logMissing("cannot read property list", "/data/needed.plist");
  ENGINE_ASSERT(false, "needed.plist is odd");
  EXPECT_EQ(expected.count(), 2);
}

}  // namespace
}  // namespace engine
