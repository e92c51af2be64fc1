#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

// The hot update over HTTP: "/deploy/filelist_1.xml" lists every file of the deploy folder with its
// lowercase MD5 and its address under "/deploy/files/"; without a folder the list is empty. Runs on a thread
// of its own and reads nothing but that folder.
class UpdateServer {
 public:
  static constexpr int kResourceVersion = 1;

  // Binds at once; throws std::runtime_error when the port cannot be had.
  UpdateServer(const std::string& address, int port, const std::filesystem::path& deploy);
  ~UpdateServer();
  int port() const { return port_; }
  void stop();

  // The file list for the deploy folder, with addresses under `base` (scheme and host).
  static std::string fileList(const std::filesystem::path& deploy, const std::string& base);

 private:
  std::unique_ptr<httplib::Server> http_;
  static constexpr std::chrono::milliseconds kStartPoll{1};
  std::atomic<bool> listenReturned_ = false;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace server
