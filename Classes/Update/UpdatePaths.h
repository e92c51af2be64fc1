#pragma once
// The file-system helpers of the hot update: folders, MD5 digests of files, and the checks that keep what
// the server names inside the data folder and on the web.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Makes every folder named by a prefix of the path that ends in "/" (mode 0775); the part after the last
// "/" is not made. True.
bool create_path(const std::string& path);

using md5_digest = std::array<uint8_t, 16>;
// The lowercase hexadecimal MD5 of a file, read in blocks of 1024 bytes; empty when it cannot be read.
std::string file_md5(const std::string& path);
// The lowercase hexadecimal MD5 of a buffer.
std::string get_md5(const void* data, size_t size);
// The digest of a hexadecimal text, two digits per byte; a missing or invalid pair gives a zero byte.
md5_digest md5_from_hex(const std::string& hex);

// A relative path with no ".." component, so that it stays under the folder it is appended to.
bool is_contained_path(const std::string& path);
// An http or https address.
bool is_web_url(const std::string& url);
