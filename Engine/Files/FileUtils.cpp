/*
 * Resolves names against the resource root, reads whole files and replaces files through a
 * temporary one. Reads go through `fullPathForFilename`, so absolute paths pass unchanged and
 * relative names land under the root; stamps, writes and removals use the path as given. The
 * constructor derives both folders from the executable's path, and the setters replace them
 * without a lock, so they belong before any concurrent use. Failures come back as empty or false
 * results, which makes an empty file look like an unreadable one.
 */
#include "Engine/Files/FileUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kResourceFolder = "Resources";
// `mkstemp` needs the six X's at the very end and overwrites them in place. Appended to the full
// target path, the suffix keeps the temporary in the target's folder, as a rename cannot cross
// file systems.
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

fs::path executablePath() {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  // The constructor needs both a parent folder and a file name, so the fallback supplies a name
  // too.
  return error ? fs::current_path(error) / "program" : path;
}

// Callers build full paths from these folders; a relative one would be read as a resource name.
std::string absolute(const std::string& folder) {
  std::error_code error;
  const fs::path path = fs::absolute(folder, error);
  return error ? folder : path.string();
}

std::string withTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string defaultWritablePath(const fs::path& executable) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A variable set to an empty text counts as unset. With only HOME=/home/me and an executable
  // named game, the result is /home/me/.local/share/game/. The folder is not created here.
  fs::path base = dataHome && *dataHome ? fs::path(dataHome)
                  : home && *home       ? fs::path(home) / ".local" / "share"
                                        : fs::temp_directory_path();
  return withTrailingSlash((base / executable.filename()).string());
}

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      // A signal came before any byte was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // One write may take only part: if 4096 of 10000 bytes went out, the next turn offers the
    // remaining 5904.
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename itself lives in the folder's entry list, which needs its own sync to survive a power cut.
bool syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool failWrite(const std::string& path, std::string_view step, int error) {
  logf("cannot write {} ({}: {})", path, step, std::strerror(error));
  return false;
}

}  // namespace

FileUtils& FileUtils::shared() {
  static FileUtils instance;
  return instance;
}

FileUtils::FileUtils() {
  const fs::path executable = executablePath();
  resourceRoot_ = (executable.parent_path() / kResourceFolder).string();
  writablePath_ = defaultWritablePath(executable);
}

void FileUtils::setResourceRoot(const std::string& folder) {
  // Trailing slashes go because `fullPathForFilename` adds its own: "/data/res/" is stored as
  // "/data/res", while "/" alone stays.
  std::string root = absolute(folder);
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  resourceRoot_ = std::move(root);
  ++rootRevision_;
}

void FileUtils::setWritablePath(const std::string& folder) {
  writablePath_ = withTrailingSlash(absolute(folder));
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
  // An empty name stays empty instead of naming the resource folder itself.
  if (name.empty() || name.front() == '/') return std::string(name);
  // One allocation: every picture and layout read asks for its path.
  std::string path;
  path.reserve(resourceRoot_.size() + 1 + name.size());
  path.append(resourceRoot_).append(1, '/').append(name);
  return path;
}

bool FileUtils::isFileExist(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(fullPathForFilename(path), error);
}

std::optional<FileStamp> FileUtils::stampOf(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

std::vector<uint8_t> FileUtils::getFileData(std::string_view path) const {
  const std::string contents = getStringFromFile(path);
  return {contents.begin(), contents.end()};
}

std::string FileUtils::getStringFromFile(std::string_view path) const {
  const std::string full = fullPathForFilename(path);
  std::error_code error;
  // On Linux a folder can be opened for reading too, so the kind is checked before the stream is
  // made.
  if (!fs::is_regular_file(full, error)) return {};
  std::ifstream stream(full, std::ios::binary);
  if (!stream) return {};
  std::string contents((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return stream.bad() ? std::string() : contents;
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents) const {
  const fs::path target(path);
  std::string temporary = path + std::string(kTemporarySuffix);
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failWrite(path, "create", errno);

  // The contents must reach the disk before the rename; otherwise a power cut could leave the
  // final name on a file with missing data.
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  // `close` may change errno, so the error of the write or sync is kept first.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return failWrite(path, "write", written ? errno : writeError);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return failWrite(path, "rename", renameError);
  }
  // The new contents are already under the final name here; false at this point means only that
  // the rename may not survive a power cut.
  if (!syncFolder(target.parent_path())) return failWrite(path, "sync folder", errno);
  return true;
}

bool FileUtils::createDirectories(const std::string& folder) const {
  std::error_code error;
  fs::create_directories(folder, error);
  // `create_directories` reports false for a folder that was already there, so the outcome is read
  // from the disk instead.
  return fs::is_directory(folder, error);
}

bool FileUtils::removeFile(const std::string& path) const {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  logf("cannot remove {} ({})", path, std::strerror(errno));
  return false;
}

}  // namespace engine
