/*
 * Parses the XML list with pugixml into a vector and looks entries up in it by a linear search.
 */
#include "Classes/Update/FileList.h"

#include <algorithm>

#include <pugixml.hpp>

bool file_list::load_from_file(const std::string& path) {
  items_.clear();
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return false;
  // A missing element gives a null node with no children, so a well-formed document without these
  // elements loads as an empty list and returns true.
  for (const pugi::xml_node file : document.child("filelist").child("files").children("file")) {
    items_.push_back({file.attribute("compressed").as_bool(), file.attribute("hash").as_string(),
                      file.attribute("local_path").as_string(), file.attribute("url").as_string(),
                      file.attribute("collection").as_string()});
  }
  return true;
}

// Points into the vector, so the next load_from_file invalidates it. With duplicate paths the
// first entry wins.
const file_list_item* file_list::get_file_list_item(const std::string& local_path) const {
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [&](const file_list_item& item) { return item.local_path == local_path; });
  return found == items_.end() ? nullptr : &*found;
}
