/*
 * Serves a folder over HTTP together with an XML list of its files and their hashes. The
 * constructor registers the handlers, binds the port and then starts the listening thread,
 * returning once the server runs or listening has ended. `stop` ends that thread and joins it, and
 * the destructor calls it too.
 */
#include "Server/Http/UpdateServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <httplib.h>
#include <openssl/evp.h>
#include <pugixml.hpp>

namespace server {

namespace {

constexpr const char* kListPath = "/deploy/filelist_1.xml";
constexpr const char* kFilesPath = "/deploy/files";
constexpr size_t kReadBlock = 64 * 1024;

std::string md5Hex(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  EVP_DigestInit_ex(context, EVP_md5(), nullptr);
  std::vector<char> block(kReadBlock);
  // The last, shorter read sets the stream's fail state but still delivers bytes, hence the check
  // of `gcount`. A file of 100000 bytes is hashed as 65536 and then 34464.
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    EVP_DigestUpdate(context, block.data(), static_cast<size_t>(in.gcount()));
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context, digest, &length);
  EVP_MD_CTX_free(context);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, with leading zeros kept: byte 10 is written as "0a".
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 15];
  }
  return text;
}

}  // namespace

std::string UpdateServer::fileList(const std::filesystem::path& deploy, const std::string& base) {
  pugi::xml_document document;
  pugi::xml_node files = document.append_child("filelist").append_child("files");
  std::error_code error;
  if (!deploy.empty() && std::filesystem::is_directory(deploy, error)) {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(deploy, error)) {
      if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the list the same from one request to
    // the next.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
      // The generic form uses forward slashes, which the address needs as well.
      const std::string relative = std::filesystem::relative(path, deploy).generic_string();
      pugi::xml_node file = files.append_child("file");
      file.append_attribute("hash") = md5Hex(path).c_str();
      file.append_attribute("local_path") = relative.c_str();
      file.append_attribute("url") = (base + kFilesPath + "/" + relative).c_str();
      file.append_attribute("collection") = "";
      file.append_attribute("compressed") = "false";
    }
  }
  std::ostringstream out;
  document.save(out, "  ");
  return out.str();
}

UpdateServer::UpdateServer(const std::string& address, int port, const std::filesystem::path& deploy)
    : http_(std::make_unique<httplib::Server>()) {
  // The list is built anew for each request, so changed files appear without a restart. The `Host`
  // header makes the addresses point to the name by which the client reached the server.
  http_->Get(kListPath, [deploy](const httplib::Request& request, httplib::Response& response) {
    const std::string host = request.get_header_value("Host");
    response.set_content(fileList(deploy, "http://" + host), "application/xml");
  });
  std::error_code error;
  // The library refuses paths that climb out of the folder.
  if (!deploy.empty() && std::filesystem::is_directory(deploy, error))
    http_->set_mount_point(kFilesPath, deploy.string());
  // Port 0 lets the system choose, and `port()` then tells which one it got. Failure to bind the
  // given port is turned into -1 for the check below.
  port_ = port == 0 ? http_->bind_to_any_port(address.c_str())
                    : (http_->bind_to_port(address.c_str(), port) ? port : -1);
  if (port_ <= 0) {
    throw std::runtime_error("the HTTP port " + std::to_string(port) + " on " + address + " is in use");
  }
  thread_ = std::thread([this] {
    http_->listen_after_bind();
    // Lets the constructor's wait end even if listening fails at once and `is_running` never turns
    // true.
    listenReturned_ = true;
  });
  // A stop that comes before the thread has begun to listen finds nothing to stop, and the listening that
  // follows never ends; so the server is not handed out until it listens.
  while (!http_->is_running() && !listenReturned_) std::this_thread::sleep_for(kStartPoll);
}

UpdateServer::~UpdateServer() { stop(); }

void UpdateServer::stop() {
  // Makes a second call harmless, such as the destructor's after an explicit stop.
  if (!thread_.joinable()) return;
  // Must precede the join, which would otherwise wait for a thread that is still listening.
  http_->stop();
  thread_.join();
}

}  // namespace server
