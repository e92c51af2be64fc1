#pragma once
// Unpacks a zip archive into a folder. An entry whose name is absolute or has a ".." component fails the
// whole unpacking, so nothing lands outside the folder.

#include <string>

// Folder entries are made, file entries written beneath `folder` (which ends in "/"); true when every entry
// was unpacked.
bool uncompress_file(const std::string& archive, const std::string& folder);
