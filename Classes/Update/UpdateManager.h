#pragma once
// Plans the hot update: fetches the file list, compares every listed file with the local copy by its MD5,
// and turns the files that differ into download jobs. The download manager is not owned.

#include <string>
#include <vector>

#include "Classes/Update/DownloadManager.h"
#include "Classes/Update/FileList.h"

class update_manager {
 public:
  explicit update_manager(download_manager& downloads) : downloads_(downloads) {}

  void set_search_roots(std::vector<std::string> roots) { roots_ = std::move(roots); }
  // Drops every job and fetches the list (never unpacked) to the local path.
  void update_file_list(const std::string& url, const std::string& local_path, const std::string& md5);
  bool load_file_list(const std::string& path) { return list_.load_from_file(path); }
  // The items of the collection (an empty one takes all) whose file is not current under any root. An item
  // whose path would leave the root is left out.
  std::vector<file_list_item> get_update_list(const std::string& collection) const;
  // Drops every job and adds one per item, under the first root.
  void download_files(const std::vector<file_list_item>& items);
  // Fetches what the collection lacks, beside the jobs that failed; refused while a job is still open.
  void update_file_collection(const std::string& collection);

  bool is_update_completed() const;
  bool is_all_job_succeeded() const;
  int succeeded_job_count() const;
  int job_count() const { return int(downloads_.jobs().size()); }

 private:
  // One job per item, under the first root.
  void add_jobs(const std::vector<file_list_item>& items);

  download_manager& downloads_;
  std::vector<std::string> roots_;
  file_list list_;
};
