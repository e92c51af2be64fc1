/*
 * Turns the file list into download jobs. The list file itself is fetched as a job of its own,
 * then loaded, and get_update_list picks the entries whose MD5 matches under none of the roots.
 * The job list in the download manager is the only record of progress: the completion and success
 * queries are computed from it at each call.
 */
#include "Classes/Update/UpdateManager.h"

#include <algorithm>

#include "Classes/Update/UpdatePaths.h"
#include "Engine/Core/Log.h"

void update_manager::update_file_list(const std::string& url, const std::string& local_path,
                                      const std::string& md5) {
  downloads_.remove_all_jobs();
  downloads_.add_job({md5, url, local_path, false});
}

std::vector<file_list_item> update_manager::get_update_list(const std::string& collection) const {
  std::vector<file_list_item> outdated;
  for (const file_list_item& item : list_.items()) {
    if (!collection.empty() && item.collection != collection) continue;
    if (!is_contained_path(item.local_path)) {
      engine::log("file: %s is outside the data folder, skipped", item.local_path.c_str());
      continue;
    }
    // The roots are tried in order and the search stops at the first match, so a current copy
    // under a later root also spares the download.
    const bool current = std::any_of(roots_.begin(), roots_.end(), [&](const std::string& root) {
      const std::string path = root + item.local_path;
      const std::string md5 = file_md5(path);
      engine::log("check:%s,%s=%s", path.c_str(), md5.c_str(), item.hash.c_str());
      // An unreadable file has an empty digest, which would otherwise equal the empty hash of an
      // entry that lists none.
      return !md5.empty() && md5 == item.hash;
    });
    if (current) {
      engine::log("file: %s is latest version, hash: %s", item.local_path.c_str(), item.hash.c_str());
    } else {
      engine::log("file: %s has new version, newer hash: %s", item.local_path.c_str(), item.hash.c_str());
      outdated.push_back(item);
    }
  }
  return outdated;
}

void update_manager::download_files(const std::vector<file_list_item>& items) {
  downloads_.remove_all_jobs();
  add_jobs(items);
}

void update_manager::add_jobs(const std::vector<file_list_item>& items) {
  // front() on an empty vector is undefined, so without roots nothing is queued.
  if (roots_.empty()) return;
  for (const file_list_item& item : items) {
    downloads_.add_job({item.hash, item.url, roots_.front() + item.local_path, item.compressed});
  }
}

void update_manager::update_file_collection(const std::string& collection) {
  if (!is_update_completed()) {
    engine::log("there are unfinished jobs. update aborted.");
    return;
  }
  // Succeeded jobs go first because add_job returns an existing job for a known path, and a file
  // that is outdated again would get no new one.
  downloads_.remove_succeeded_jobs();
  add_jobs(get_update_list(collection));
}

// True with no jobs at all, which lets the first update_file_collection through. A failed job may
// count as completed; success is judged by the result instead.
bool update_manager::is_update_completed() const {
  return std::all_of(downloads_.jobs().begin(), downloads_.jobs().end(),
                     [](const auto& job) { return job->status() == download_job::completed; });
}

bool update_manager::is_all_job_succeeded() const { return succeeded_job_count() == job_count(); }

int update_manager::succeeded_job_count() const {
  return int(std::count_if(downloads_.jobs().begin(), downloads_.jobs().end(),
                           [](const auto& job) { return job->result() == download_job::succeeded; }));
}
