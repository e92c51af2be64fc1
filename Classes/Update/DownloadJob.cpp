/*
 * Carries one download from request to installed file. `execute` opens the temporary file and
 * registers a libcurl transfer with the owner's multi handle; data then arrives through
 * `write_data` while the owner drives that handle. When the transfer ends, the owner calls
 * `on_download_completed`, which closes everything, judges the result and installs the file. Both
 * outcomes end in `finish`, so a completed job has a result of succeeded or failed, and an earlier
 * state has none.
 */
#include "Classes/Update/DownloadJob.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "Classes/Update/DownloadManager.h"
#include "Classes/Update/Unzip.h"
#include "Classes/Update/UpdatePaths.h"
#include "Engine/Core/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFirstSuccess = 200;
// Exclusive upper bound: 200 to 299 pass, while 304, for example, counts as a failure.
constexpr long kFirstFailure = 300;

// Keeps the final slash: "/data/map/a.bin" gives "/data/map/". Without a slash, `rfind` gives
// npos, npos + 1 wraps to 0 and the result is empty.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// Moves every file under `from` to the same place under `to`.
bool moveTree(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(from, error)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = to / fs::relative(entry.path(), from);
    fs::create_directories(target.parent_path(), error);
    fs::rename(entry.path(), target, error);
    if (error) return false;
  }
  return !error;
}

}  // namespace

download_job::download_job(download_manager& owner, job_desc description)
    : owner_(owner), description_(std::move(description)) {}

// Covers a job dropped in mid-transfer: its handle must leave the owner's multi handle, so the
// owner has to outlive its jobs.
download_job::~download_job() { close_transfer(); }

void download_job::execute() {
  status_ = running;
  if (!download()) finish(failed);
}

bool download_job::download() {
  if (!is_web_url(description_.url)) {
    engine::log("not an http or https address: %s", description_.url.c_str());
    return false;
  }
  create_path(description_.local_path);
  total_written_ = 0;
  unflushed_ = 0;

  // The side file names the download under way; an interrupted one is reported, and fetched again whole.
  const md5_digest expected = md5_from_hex(description_.md5);
  std::error_code error;
  md5_digest stored{};
  // True only when a full digest was read and equals the expected one; a missing or short side
  // file gives false. The answer affects only the size logged below.
  const bool resumable = std::ifstream(hash_path(), std::ios::binary)
                                 .read(reinterpret_cast<char*>(stored.data()), stored.size())
                                 .gcount() == std::streamsize(stored.size()) &&
                         stored == expected;
  const auto partial = resumable ? fs::file_size(temporary_path(), error) : 0;
  engine::log("%p resume from: %d", static_cast<void*>(this), error ? 0 : int(partial));
  // Written before the transfer begins, so that a run cut short leaves the digest beside its
  // partial file.
  std::ofstream(hash_path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(expected.data()), expected.size());

  // Mode "wb" empties an existing temporary file, so bytes of an earlier attempt never mix with
  // the new ones.
  file_ = std::fopen(temporary_path().c_str(), "wb");
  if (!file_) {
    engine::log("can not create file %s", temporary_path().c_str());
    return false;
  }
  engine::log("create file %s for write", temporary_path().c_str());
  handle_ = curl_easy_init();
  curl_easy_setopt(handle_, CURLOPT_URL, description_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &download_job::write_data);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  // Keeps libcurl from using signals for its timeouts, which is unsuitable in a process with
  // several threads.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, download_manager::kConnectSeconds);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, owner_.low_speed_bytes_per_second());
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, owner_.low_speed_seconds());
  // libcurl calls the progress function only when this option is 0.
  curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &download_job::on_progress);
  curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(handle_, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(handle_, CURLOPT_DEBUGFUNCTION, &download_job::on_verbose);
  curl_easy_setopt(handle_, CURLOPT_DEBUGDATA, this);
  // Only registers the transfer; nothing is sent until the owner next calls `curl_multi_perform`.
  curl_multi_add_handle(owner_.multi(), handle_);
  engine::log("start downloading file %s", description_.url.c_str());
  return true;
}

size_t download_job::write_data(char* data, size_t size, size_t count, void* job) {
  return static_cast<download_job*>(job)->write(data, size * count);
}

// A slow transfer is ended by the low-speed limit, never from here.
int download_job::on_progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return 0; }

// libcurl's account of the transfer goes to the game's log, line by line; the bodies do not.
int download_job::on_verbose(CURL*, curl_infotype type, char* data, size_t size, void*) {
  if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT) return 0;
  if (!engine::isLogged(engine::LogLevel::kInfo)) return 0;
  std::string_view text(data, size);
  while (!text.empty()) {
    // The data has no terminating zero, and `find` gives npos for a last line without a newline,
    // hence both clamps. "A\r\nB" gives end 2, logs "A" and drops 3 characters; then "B" gives end
    // 1 and drops min(2, 1) = 1, which ends the loop.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) engine::log("curl: %.*s", int(line.size()), line.data());
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return 0;
}

size_t download_job::write(const char* data, size_t bytes) {
  const size_t written = std::fwrite(data, 1, bytes, file_);
  add_total_written(int(written));
  // A count smaller than `bytes`, as on a full disk, makes libcurl end the transfer with a write
  // error, so the job fails.
  return written;
}

void download_job::add_total_written(int bytes) {
  total_written_ += bytes;
  unflushed_ += bytes;
  if (unflushed_ > kFlushThreshold) {
    std::fflush(file_);
    // The excess carries over to the next round: 100000 unflushed bytes plus 16384 make 116384,
    // which flushes and leaves 13984.
    unflushed_ -= kFlushThreshold;
    engine::log("flush: %d  total: %d", unflushed_, total_written_);
  }
}

void download_job::on_download_completed(CURLcode result) {
  long status = 0;
  // Must come before `close_transfer`, which frees the handle. Closing in turn must precede
  // `install`, since only then have all buffered bytes reached the file that is hashed and
  // renamed.
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  close_transfer();
  if (result != CURLE_OK) {
    engine::log("download of %s failed: %s", description_.url.c_str(), curl_easy_strerror(result));
  } else if (status < kFirstSuccess || status >= kFirstFailure) {
    engine::log("download of %s failed: HTTP status %ld", description_.url.c_str(), status);
  } else if (install()) {
    std::error_code ignored;
    fs::remove(hash_path(), ignored);
    finish(succeeded);
    return;
  }
  removeQuietly(temporary_path());
  finish(failed);
}

bool download_job::install() {
  if (description_.compressed) return install_archive();
  if (!description_.md5.empty() && file_md5(temporary_path()) != description_.md5) {
    engine::log("download of %s failed: not the listed file", description_.url.c_str());
    return false;
  }
  std::error_code error;
  fs::rename(temporary_path(), description_.local_path, error);
  return !error;
}

// The listed hash is the archive's or the unpacked file's. Unpacked into a folder of its own first, so that
// nothing replaces a local file before the whole archive has proved good.
bool download_job::install_archive() {
  const std::string& path = description_.local_path;
  // For "/data/map/a.bin" the archive becomes "/data/map/a.bin.compressed", the staging folder
  // "/data/map/a.bin.unpack/" and the destination "/data/map/".
  const std::string archive = path + ".compressed";
  const std::string folder = folderOf(path);
  const std::string staging = path + ".unpack/";
  std::error_code error;
  fs::rename(temporary_path(), archive, error);
  if (error) return false;
  const bool archiveListed = !description_.md5.empty() && file_md5(archive) == description_.md5;
  // Clears what an interrupted run left behind; otherwise `moveTree` would install those old files
  // along with the new ones.
  removeQuietly(staging);
  create_path(staging);
  bool good = uncompress_file(archive, staging);
  if (good && !archiveListed && !description_.md5.empty()) {
    // Reached when the listed hash is not the archive's: the unpacked file of the same name, such
    // as "a.bin.unpack/a.bin", must then match it.
    good = file_md5(staging + path.substr(folder.size())) == description_.md5;
    if (!good) engine::log("download of %s failed: not the listed file", description_.url.c_str());
  }
  good = good && moveTree(staging, folder);
  removeQuietly(staging);
  removeQuietly(archive);
  return good;
}

void download_job::finish(job_result result) {
  status_ = completed;
  result_ = result;
}

void download_job::close_transfer() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (handle_) {
    // The handle leaves the multi handle before it is freed, as libcurl requires. Nulling both
    // members makes a second call, from the destructor, harmless.
    curl_multi_remove_handle(owner_.multi(), handle_);
    curl_easy_cleanup(handle_);
  }
  handle_ = nullptr;
}
