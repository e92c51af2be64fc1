/*
 * Checks how file names become full paths, and how files are read, written and removed, using real
 * files in temporary folders. All tests work through the one shared object, whose resource root
 * and writable path are settings that stay until changed, so a test that reads by relative name
 * first points the root at its own folder.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Files/FileUtils.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine {
namespace {

using test::TempFolder;

TEST(FileUtils, FoldersAndFullPaths) {
  FileUtils& files = FileUtils::shared();
  char executable[4096] = {};
  // readlink does not add a closing zero. The array starts zeroed and one byte is held back, so
  // the path is still a proper C string.
  ASSERT_GT(readlink("/proc/self/exe", executable, sizeof executable - 1), 0);
  const std::string beside = std::filesystem::path(executable).parent_path().string() + "/Resources";
  // Checked before any setter is called: the default root is the Resources folder next to the
  // executable.
  EXPECT_EQ(files.getResourceRoot(), beside);
  EXPECT_EQ(files.getWritablePath().back(), '/');

  files.setWritablePath("/tmp/home");
  // The closing slash is added when missing and not doubled when present, so callers can append a
  // name directly.
  EXPECT_EQ(files.getWritablePath(), "/tmp/home/");
  files.setWritablePath("/tmp/home/");
  EXPECT_EQ(files.getWritablePath(), "/tmp/home/");

  files.setResourceRoot("/game/Resources/");
  EXPECT_EQ(files.fullPathForFilename("Document/Datas/config.plist"),
            "/game/Resources/Document/Datas/config.plist");
  EXPECT_EQ(files.fullPathForFilename("/abs/file.png"), "/abs/file.png");

  // Relative folders are taken from the working directory once: full paths built on them stay full.
  const std::string here = std::filesystem::current_path().string();
  files.setWritablePath("home2");
  EXPECT_EQ(files.getWritablePath(), here + "/home2/");
  files.setResourceRoot("Assets");
  EXPECT_EQ(files.fullPathForFilename("a.png"), here + "/Assets/a.png");
  // The writable path is already absolute, so the resource root must not be put in front of it.
  EXPECT_EQ(files.fullPathForFilename(files.getWritablePath() + "x"), here + "/home2/x");
}

TEST(FileUtils, ReadsRelativeToTheRootAndGivesEmptyOnFailure) {
  TempFolder folder;
  FileUtils& files = FileUtils::shared();
  files.setResourceRoot(folder.path());
  // The length is given because the middle byte is zero. The unnamed stream closes at the end of
  // the statement, so the bytes are in the file before the reads below.
  std::ofstream(folder.file("data.bin"), std::ios::binary).write("a\0b", 3);

  EXPECT_TRUE(files.isFileExist("data.bin"));
  EXPECT_TRUE(files.isFileExist(folder.file("data.bin")));
  EXPECT_FALSE(files.isFileExist("missing.bin"));
  EXPECT_FALSE(files.isFileExist(folder.path()));  // a folder is no file
  EXPECT_EQ(files.getFileData("data.bin"), (std::vector<uint8_t>{'a', 0, 'b'}));
  EXPECT_EQ(files.getStringFromFile(folder.file("data.bin")), std::string("a\0b", 3));
  // Failure gives an empty result, which looks the same as an empty file; a caller who must tell
  // them apart has to ask isFileExist.
  EXPECT_TRUE(files.getFileData("missing.bin").empty());
  EXPECT_TRUE(files.getStringFromFile(folder.path()).empty());
}

TEST(FileUtils, AtomicWriteReplacesAndLeavesNothingBehind) {
  TempFolder folder;
  FileUtils& files = FileUtils::shared();
  const std::string nested = folder.file("a/b/c");
  EXPECT_TRUE(files.createDirectories(nested));
  // Folders that already exist count as success.
  EXPECT_TRUE(files.createDirectories(nested));

  const std::string target = nested + "/store.plist";
  ASSERT_TRUE(files.writeFileAtomically(target, "old contents"));
  ASSERT_TRUE(files.writeFileAtomically(target, "new"));
  EXPECT_EQ(files.getStringFromFile(target), "new");
  // Only the top folder may be listed, so a temporary file left beside it would fail here.
  EXPECT_EQ(folder.names(), std::vector<std::string>{"a"});
  EXPECT_EQ(std::filesystem::directory_iterator(nested)->path().filename(), "store.plist");

  // A folder that is not there: false, and the reason logged (an information line, not an assertion).
  EXPECT_FALSE(files.writeFileAtomically(folder.file("none/store.plist"), "x"));

  EXPECT_TRUE(files.removeFile(target));
  EXPECT_FALSE(files.isFileExist(target));
  // Removing a file that is already gone also succeeds.
  EXPECT_TRUE(files.removeFile(target));
}

}  // namespace
}  // namespace engine
