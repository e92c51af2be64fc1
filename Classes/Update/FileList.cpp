#include "Classes/Update/FileList.h"

#include <pugixml.hpp>

bool file_list::load_from_file(const std::string& path) {
  items_.clear();
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return false;
  for (const pugi::xml_node file : document.child("filelist").child("files").children("file")) {
    items_.push_back({file.attribute("compressed").as_bool(), file.attribute("hash").as_string(),
                      file.attribute("local_path").as_string(), file.attribute("url").as_string(),
                      file.attribute("collection").as_string()});
  }
  return true;
}
