/*
 * Answers GET requests on loopback from a table of bodies that the test fills while the server's
 * thread reads it. One handler counts the request, copies the resource under the mutex and then
 * delivers it whole, cut or byte by byte. The same mutex guards the stop flag, which the
 * destructor sets to wake a crawling delivery before it joins the thread.
 */
#include "Tests/Classes/Update/WebServer.h"

#include <chrono>

namespace kz::test {

namespace {

constexpr int kNotFound = 404;
constexpr auto kCrawlingPause = std::chrono::seconds(1);

}  // namespace

WebServer::WebServer() {
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    answer(request, response);
  });
  // Bound before the thread starts, so the port is already known when url() is first called.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

WebServer::~WebServer() {
  {
    // Set under the mutex, so a delivery cannot check the flag, miss the signal and then sleep its
    // full pause.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopSignal_.notify_all();
  server_.stop();
  thread_.join();
}

std::string WebServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void WebServer::serve(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  resources_[path] = {std::move(body), Delivery::kWhole};
}

void WebServer::serveCut(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  resources_[path] = {std::move(body), Delivery::kCut};
}

void WebServer::serveCrawling(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  resources_[path] = {std::move(body), Delivery::kCrawling};
}

int WebServer::requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

void WebServer::answer(const httplib::Request& request, httplib::Response& response) {
  Resource resource;
  {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so requests that end in a 404 count too.
    ++requests_[request.path];
    const auto found = resources_.find(request.path);
    if (found == resources_.end()) {
      response.status = kNotFound;
      response.set_content("<html>not found</html>", "text/html");
      return;
    }
    resource = found->second;
  }
  switch (resource.delivery) {
    case Delivery::kWhole:
      response.set_content(resource.body, "application/octet-stream");
      return;
    case Delivery::kCrawling:
      response.set_content_provider(
          resource.body.size(), "application/octet-stream",
          [this, body = resource.body](size_t offset, size_t, httplib::DataSink& sink) {
            // One byte for each call, with offset moving on by one; returning false ends the
            // transfer.
            return sink.write(body.data() + offset, 1) && waitForTheNextByte();
          });
      return;
    case Delivery::kCut:
      break;
  }
  const std::string half = resource.body.substr(0, resource.body.size() / 2);
  response.set_content_provider(resource.body.size(), "application/octet-stream",
                                [half](size_t offset, size_t, httplib::DataSink& sink) {
                                  // For 300000 bytes the first call sends 150000 and returns true;
                                  // the next comes with offset 150000 and returns false, which
                                  // breaks off short of the announced length.
                                  if (offset == 0) sink.write(half.data(), half.size());
                                  return offset == 0;
                                });
}

bool WebServer::waitForTheNextByte() {
  std::unique_lock lock(mutex_);
  // wait_for returns the flag: false after a full pause, so the body goes on, and true once
  // stopping.
  return !stopSignal_.wait_for(lock, kCrawlingPause, [this] { return stopping_; });
}

}  // namespace kz::test
