#pragma once
// Brings the data files of the writable directory up to date before the login: fetches the file list,
// downloads the files whose MD5 differs (unpacking those marked compressed) and tries again for those that
// failed, a few passes at most, then lets the game go on with the files it has. A list that cannot be fetched
// ends the update at once, so the game starts offline. Polled once a frame on the main thread; nothing
// blocks. Made by the login screen, which keeps it until `didDownloadComplete`.

#include <memory>
#include <string>

#include "Classes/Update/DownloadManager.h"
#include "Classes/Update/DownloadProcessDelegate.h"
#include "Classes/Update/UpdateManager.h"
#include "Engine/Core/Object.h"

class AutoUpdate : public engine::Object {
 public:
  // Passes of fetching before the update gives up on the files that keep failing.
  static constexpr int kMaxPasses = 3;
  enum State { kFetchingList = 0, kFetchingFiles = 1, kDone = 2 };

  static AutoUpdate* create();
  // A process-wide instance, made on first use and never freed; the login screen makes its own instead.
  static AutoUpdate* getInstance();
  bool init();
  // The same, with the local data root.
  bool init(const std::string& root);
  ~AutoUpdate() override;

  void setLocalRoot(const std::string& root) { localRoot_ = root; }
  void setListUrl(const std::string& url) { listUrl_ = url; }
  void setLocalListPath(const std::string& path) { localListPath_ = path; }
  void setDelegate(DownloadProcessDelegate* delegate) { delegate_ = delegate; }
  // A transfer slower than this many bytes a second for this many seconds fails, as a stalled one does.
  void setLowSpeedLimit(long bytesPerSecond, long seconds) {
    downloads_->set_low_speed_limit(bytesPerSecond, seconds);
  }

  // Ignored while an update runs.
  void start();
  void update(float dt) override;

  State getState() const { return state_; }
  // Every listed file is current.
  bool isDone() const { return done_; }
  bool isStarted() const { return started_; }

 private:
  void planDownloads();
  void report();

  State state_ = kFetchingList;
  std::unique_ptr<download_manager> downloads_;
  std::unique_ptr<update_manager> updates_;
  std::string localRoot_;
  std::string listUrl_;
  std::string localListPath_;
  std::string listMd5_;
  bool done_ = false;
  bool started_ = false;
  int passes_ = 0;
  DownloadProcessDelegate* delegate_ = nullptr;
};
