#pragma once
// The update server's file list: one entry per data file with its MD5, where it goes under the local data
// root, where to fetch it, its collection and whether it comes as a zip archive. Read from the XML list
// ("filelist" / "files" / "file" elements); a missing attribute reads as empty, or false.

#include <string>
#include <vector>

struct file_list_item {
  bool compressed = false;
  std::string hash;
  std::string local_path;
  std::string url;
  std::string collection;
};

class file_list {
 public:
  // Replaces the entries with the file's; false (and no entries) when it cannot be read or parsed.
  bool load_from_file(const std::string& path);
  const std::vector<file_list_item>& items() const { return items_; }
  // The entry for that local path, or null.
  const file_list_item* get_file_list_item(const std::string& local_path) const;

 private:
  std::vector<file_list_item> items_;
};
