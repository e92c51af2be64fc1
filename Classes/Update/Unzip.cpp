/*
 * Walks the archive's entries in their stored order through minizip, checks each name before using
 * it as a path and stops at the first failure. Files written before a failure stay on disk.
 */
#include "Classes/Update/Unzip.h"

#include <cstdio>
#include <memory>

#include <unzip.h>

#include "Classes/Update/UpdatePaths.h"
#include "Engine/Core/Log.h"

namespace {

constexpr size_t kMaxEntryPath = 512;
constexpr int kCopyBlock = 1024;

// One file entry, copied out in blocks.
bool copyEntry(unzFile archive, const std::string& archivePath, const std::string& entryName,
               const std::string& target) {
  if (unzOpenCurrentFile(archive) != UNZ_OK) {
    engine::log("can not open file %s", entryName.c_str());
    return false;
  }
  // fopen makes no folders, so a nested file needs its folder to exist already, for instance from
  // an earlier folder entry.
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(target.c_str(), "wb"), &std::fclose);
  if (!out) {
    engine::log("can not open destination file %s", target.c_str());
    unzCloseCurrentFile(archive);
    return false;
  }
  char block[kCopyBlock];
  int read = 0;
  bool written = true;
  while ((read = unzReadCurrentFile(archive, block, sizeof block)) > 0) {
    // After a short write the loop reads on without writing, and the entry still fails at the end.
    written = written && std::fwrite(block, 1, size_t(read), out.get()) == size_t(read);
  }
  if (read < 0) engine::log("can not read zip file %s, error code is %d", archivePath.c_str(), read);
  // minizip compares the CRC on closing once the whole entry has been read, so damaged data shows
  // up here.
  return unzCloseCurrentFile(archive) == UNZ_OK && read == 0 && written;
}

}  // namespace

bool uncompress_file(const std::string& archivePath, const std::string& folder) {
  unzFile archive = unzOpen(archivePath.c_str());
  if (!archive) {
    engine::log("can not open downloaded zip file %s", archivePath.c_str());
    return false;
  }
  std::unique_ptr<void, int (*)(unzFile)> closer(archive, &unzClose);
  unz_global_info global{};
  if (unzGetGlobalInfo(archive, &global) != UNZ_OK) {
    engine::log("can not read file global info of %s", archivePath.c_str());
    return false;
  }
  engine::log("start uncompressing");
  for (uLong entry = 0; entry < global.number_entry; ++entry) {
    char name[kMaxEntryPath] = {};
    unz_file_info info{};
    // A name that fills the buffer gets no terminator, hence the length check: 511 characters is
    // the longest name accepted.
    if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= kMaxEntryPath) {
      engine::log("can not read file info");
      return false;
    }
    const std::string entryName(name);
    if (!is_contained_path(entryName)) {
      engine::log("refused zip entry %s", entryName.c_str());
      return false;
    }
    const std::string target = folder + entryName;
    // back() needs a non-empty name, which is_contained_path has ensured.
    if (entryName.back() == '/') {
      create_path(target);
    } else if (!copyEntry(archive, archivePath, entryName, target)) {
      return false;
    }
    // Stepping past the last entry returns an error code, so the step is left out there.
    if (entry + 1 < global.number_entry && unzGoToNextFile(archive) != UNZ_OK) {
      engine::log("can not read next file");
      return false;
    }
  }
  engine::log("end uncompressing");
  return true;
}
