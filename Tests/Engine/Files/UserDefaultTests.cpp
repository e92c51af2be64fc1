#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/UserDefault.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::ExpectLogged;
using test::TempFolder;

std::string storePath(const TempFolder& folder) { return folder.file(std::string(UserDefault::kFileName)); }

TEST(UserDefault, KindsDefaultsAndFlush) {
  TempFolder folder;
  // The writable directory is made on the first flush; no store yet is a first start, not a fault.
  FileUtils::shared().setWritablePath(folder.file("home"));
  UserDefault& settings = UserDefault::shared();
  EXPECT_EQ(settings.getStringForKey("Username", "none"), "none");
  EXPECT_TRUE(settings.getBoolForKey("IsLogined", true));
  EXPECT_EQ(settings.getIntegerForKey("level", -1), -1);
  EXPECT_EQ(settings.getFloatForKey("volume", 0.5f), 0.5f);
  EXPECT_EQ(settings.getDoubleForKey("ratio", 2.5), 2.5);

  settings.setStringForKey("Username", "ぽむ");
  settings.setBoolForKey("IsLogined", false);
  settings.setIntegerForKey("level", -12);
  settings.setFloatForKey("volume", 0.1f);
  settings.setDoubleForKey("ratio", 0.1);
  settings.setStringForKey("Username", "ぽむぽむ");  // replaced, keeps its place
  EXPECT_EQ(settings.getStringForKey("Username"), "ぽむぽむ");
  EXPECT_FALSE(settings.getBoolForKey("IsLogined", true));
  EXPECT_EQ(settings.getIntegerForKey("level"), -12);
  EXPECT_EQ(settings.getFloatForKey("volume"), 0.1f);
  EXPECT_EQ(settings.getDoubleForKey("ratio"), 0.1);

  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(settings.path(), folder.file("home/") + std::string(UserDefault::kFileName));
  Dictionary* stored = PropertyList::dictionaryFromFile(settings.path());
  EXPECT_EQ(stored->keys(),
            (std::vector<Dictionary::Key>{"Username", "IsLogined", "level", "volume", "ratio"}));
  EXPECT_EQ(stored->valueForKey("IsLogined")->getValue(), "false");
  EXPECT_EQ(stored->valueForKey("ratio")->doubleValue(), 0.1);
}

TEST(UserDefault, ReadsTheStoreAtFirstUse) {
  TempFolder folder;
  FileUtils::shared().setWritablePath(folder.path());
  Dictionary* saved = Dictionary::create();
  saved->setObject(String::create("abc"), "Password");
  saved->setObject(String::create("true"), "IsLogined");
  saved->setObject(String::create("3"), "count");
  ASSERT_TRUE(PropertyList::writeToFile(saved, storePath(folder)));

  UserDefault& settings = UserDefault::shared();
  EXPECT_EQ(settings.getStringForKey("Password"), "abc");
  EXPECT_TRUE(settings.getBoolForKey("IsLogined"));
  EXPECT_EQ(settings.getIntegerForKey("count"), 3);
}

TEST(UserDefault, DamagedStoreLogsItsNameAndStartsEmpty) {
  TempFolder folder;
  FileUtils::shared().setWritablePath(folder.path());
  std::ofstream(storePath(folder)) << "<plist><dict><key>Username</key><string>half";
  {
    ExpectLogged expected(storePath(folder));
    EXPECT_EQ(UserDefault::shared().getStringForKey("Username", "fresh"), "fresh");
    EXPECT_EQ(expected.count(), 1);
  }
  UserDefault::shared().setStringForKey("Username", "new");
  ASSERT_TRUE(UserDefault::shared().flush());
  EXPECT_EQ(PropertyList::dictionaryFromFile(storePath(folder))->valueForKey("Username")->getValue(), "new");
}

// A child flushes in a loop and reports each finished flush; it is killed at random moments. Every flush
// it reported, and everything stored before, must be in the file afterwards, and the file must read cleanly.
TEST(UserDefault, AKillInMidFlushLosesNothingFlushedBefore) {
  // Kills go on until enough of them cut a write short, within a bound.
  constexpr int kWantedCuts = 5;
  constexpr int kMostRounds = 250;
  constexpr int64_t kFlushesPerLife = 3;
  constexpr size_t kPayloadBytes = 256 * 1024;  // writing it takes a fair share of each flush
  TempFolder folder;
  FileUtils::shared().setWritablePath(folder.path());
  const std::string store = storePath(folder);
  const std::string temporaryPrefix = std::string(UserDefault::kFileName) + ".tmp-";
  std::mt19937 lifetimes(20240611);  // a fixed seed, so that a failure repeats

  int acknowledged = 0;
  int roundsCutInMidWrite = 0;
  int64_t longestFlushMicros = 0;
  int round = 0;
  for (; round < kMostRounds && roundsCutInMidWrite < kWantedCuts; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(reports[0]);
      UserDefault& settings = UserDefault::shared();  // reads what the previous child left
      int counter = settings.getIntegerForKey("counter");
      settings.setStringForKey("name", "ぽむ");
      settings.setBoolForKey("sound", true);
      settings.setDoubleForKey("ratio", 0.25);
      for (;;) {
        ++counter;
        settings.setIntegerForKey("counter", counter);
        settings.setStringForKey("payload",
                                 std::string(kPayloadBytes, static_cast<char>('a' + counter % 26)));
        if (!settings.flush()) _exit(1);
        if (write(reports[1], &counter, sizeof counter) != sizeof counter) _exit(1);
      }
    }
    close(reports[1]);
    // Two reports give the length of one flush on this machine; the kill lands within the next few.
    const auto report = [&] {
      int counter = 0;
      EXPECT_EQ(read(reports[0], &counter, sizeof counter), static_cast<ssize_t>(sizeof counter));
      acknowledged = std::max(acknowledged, counter);
      return Clock::monotonicMicros();
    };
    const int64_t first = report();
    const int64_t flushMicros = report() - first;
    std::uniform_int_distribution<int64_t> lifetime(0, kFlushesPerLife * flushMicros);
    usleep(static_cast<useconds_t>(lifetime(lifetimes)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
    for (int counter = 0; read(reports[0], &counter, sizeof counter) == sizeof counter;)
      acknowledged = counter;
    close(reports[0]);
    longestFlushMicros = std::max(longestFlushMicros, flushMicros);

    for (const std::string& name : folder.names()) {
      if (name.starts_with(temporaryPrefix)) {
        ++roundsCutInMidWrite;
        std::filesystem::remove(folder.file(name));
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    Dictionary* stored = PropertyList::dictionaryFromFile(store);  // a damaged file fails through the guard
    const String* counter = stored->valueForKey("counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_GE(counter->intValue(), acknowledged);
    EXPECT_LE(counter->intValue(), acknowledged + 1);  // at most the flush that was cut after its rename
    EXPECT_EQ(stored->valueForKey("payload")->getValue(),
              std::string(kPayloadBytes, static_cast<char>('a' + counter->intValue() % 26)));
    EXPECT_EQ(stored->valueForKey("name")->getValue(), "ぽむ");
    EXPECT_TRUE(stored->valueForKey("sound")->boolValue());
    EXPECT_EQ(stored->valueForKey("ratio")->doubleValue(), 0.25);
    AutoreleasePool::shared().drain();
  }
  EXPECT_GE(roundsCutInMidWrite, kWantedCuts);
  std::printf("%d flushes, %d of %d kills inside a write, longest flush %lld us\n", acknowledged,
              roundsCutInMidWrite, round, static_cast<long long>(longestFlushMicros));
}

}  // namespace
}  // namespace engine
