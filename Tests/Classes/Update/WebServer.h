#pragma once
// A real web server on loopback for the hot update's tests, on a thread of its own: it serves the bodies the
// test gives it, answers 404 for anything else, can cut a transfer short or send it a byte a second, and
// counts the requests by path.

#include <condition_variable>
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
  // Announces the whole body and sends it a byte a second, until the client gives up or the server stops.
  void serveCrawling(const std::string& path, std::string body);
  int requests(const std::string& path) const;

 private:
  enum class Delivery { kWhole, kCut, kCrawling };
  struct Resource {
    std::string body;
    Delivery delivery = Delivery::kWhole;
  };
  void answer(const httplib::Request& request, httplib::Response& response);
  // Waits a second between two bytes of a crawling body; false once the server stops.
  bool waitForTheNextByte();

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Resource> resources_;  // guarded by mutex_
  std::map<std::string, int> requests_;        // guarded by mutex_
  bool stopping_ = false;                      // guarded by mutex_
  std::condition_variable stopSignal_;
};

}  // namespace kz::test
