#pragma once
// Where the engine and the game find their files: the packaged resources (read-only) and the writable
// directory (settings, caches, downloads). One instance for the process; set the folders before anything
// reads or writes.
//
// Reads take a name relative to the resource root or a full path; writes and removals take full paths.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What tells a rewritten file apart from the one read before: its time stamp and size.
struct FileStamp {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  int64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

class FileUtils {
 public:
  static FileUtils& shared();

  // The folder "Resources" beside the executable unless set.
  const std::string& getResourceRoot() const { return resourceRoot_; }
  void setResourceRoot(const std::string& folder);
  // Changes whenever the root is set: caches of resolved names compare it instead of the root's text.
  unsigned rootRevision() const { return rootRevision_; }
  // Always ends in "/". The program's own folder under the XDG data folder unless set.
  const std::string& getWritablePath() const { return writablePath_; }
  void setWritablePath(const std::string& folder);

  // An absolute path as it is; anything else under the resource root.
  std::string fullPathForFilename(std::string_view name) const;
  // Whether a regular file is there.
  bool isFileExist(std::string_view path) const;
  // The stamp of a full path, from one stat; none when nothing is there. Caches of parsed files compare it.
  std::optional<FileStamp> stampOf(const std::string& path) const;
  // The whole file; empty when it cannot be read.
  std::vector<uint8_t> getFileData(std::string_view path) const;
  std::string getStringFromFile(std::string_view path) const;

  // Replaces the file in one step: a crash or a kill leaves either the old or the new contents, never a mix.
  // The folder must exist. Logs and returns false on failure.
  bool writeFileAtomically(const std::string& path, std::string_view contents) const;
  // The folder and its missing parents; true when it exists afterwards.
  bool createDirectories(const std::string& folder) const;
  // True when the file is gone afterwards (also when it never was there).
  bool removeFile(const std::string& path) const;

 private:
  FileUtils();

  std::string resourceRoot_;
  unsigned rootRevision_ = 0;
  std::string writablePath_;
};

}  // namespace engine
