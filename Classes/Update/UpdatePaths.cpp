/*
 * Implements the path, digest and address checks on top of stat and mkdir, stdio and OpenSSL's EVP
 * interface. Both digest functions share the Md5 class, so a file and a buffer with the same bytes
 * give the same text.
 */
#include "Classes/Update/UpdatePaths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include <openssl/evp.h>
#include <sys/stat.h>

namespace {

constexpr mode_t kFolderMode = 0775;
constexpr size_t kReadBlock = 1024;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only the text is lowered, so the prefix must be given in lowercase.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A running MD5 digest that ends as lowercase hexadecimal text.
class Md5 {
 public:
  Md5() { EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr); }
  void add(const void* data, size_t size) { EVP_DigestUpdate(context_.get(), data, size); }
  // Finalises the context, so it is called once, after the last add.
  std::string hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
      // The high half comes first: the byte 0x3f becomes "3f".
      text += kHex[digest[i] >> 4];
      text += kHex[digest[i] & 0xF];
    }
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

bool create_path(const std::string& path) {
  // The search starts at 1 so that a leading "/" does not yield an empty folder name. For
  // "/a/b/c.txt" it makes "/a", then "/a/b": parents come first because mkdir makes one level
  // only.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) ::mkdir(folder.c_str(), kFolderMode);
  }
  return true;
}

std::string file_md5(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return {};
  Md5 md5;
  unsigned char block[kReadBlock];
  for (size_t read; (read = std::fread(block, 1, sizeof block, file.get())) > 0;) md5.add(block, read);
  // fread returns 0 both at the end and on an error; without this check a partly read file would
  // get a digest.
  if (std::ferror(file.get())) return {};
  return md5.hex();
}

std::string get_md5(const void* data, size_t size) {
  Md5 md5;
  md5.add(data, size);
  return md5.hex();
}

md5_digest md5_from_hex(const std::string& hex) {
  md5_digest digest{};
  // A lone last digit has no partner and is ignored: "0aff1" gives 0x0a, 0xff and 14 zero bytes.
  for (size_t i = 0; i < digest.size() && 2 * i + 1 < hex.size(); ++i) {
    const int high = hexDigit(hex[2 * i]);
    const int low = hexDigit(hex[2 * i + 1]);
    if (high >= 0 && low >= 0) digest[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return digest;
}

bool is_contained_path(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  for (size_t start = 0; start <= path.size();) {
    // Without a further slash, find gives npos, which min cuts to the length, so the last
    // component is checked too and the loop then ends. "a/../b" is refused, while "a..b" passes
    // because whole components are compared.
    const size_t slash = std::min(path.find('/', start), path.size());
    if (std::string_view(path).substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

bool is_web_url(const std::string& url) {
  return startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://");
}
