#pragma once
// A real web server on loopback for the hot update's tests, on a thread of its own: it serves the bodies the
// test gives it, answers 404 for anything else, can cut a transfer short, and counts the requests by path.

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace kz::test {

class WebServer {
 public:
  WebServer();
  ~WebServer();

  std::string url(const std::string& path) const;
  void serve(const std::string& path, std::string body);
  // Announces the whole body but closes the connection after its first half.
  void serveCut(const std::string& path, std::string body);
  int requests(const std::string& path) const;

 private:
  struct Resource {
    std::string body;
    bool cut = false;
  };
  void answer(const httplib::Request& request, httplib::Response& response);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Resource> resources_;  // guarded by mutex_
  std::map<std::string, int> requests_;        // guarded by mutex_
};

}  // namespace kz::test
