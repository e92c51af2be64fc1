#pragma once
// What the hot update tells the screen that shows its progress (the login screen). Not owned by the update.

class DownloadProcessDelegate {
 public:
  virtual void didDownloadStart() {}
  // Files fetched so far, of how many.
  virtual void didDownloadUpdate([[maybe_unused]] int succeeded, [[maybe_unused]] int total) {}
  // The update is over; the game goes on with the files it has.
  virtual void didDownloadComplete() {}

 protected:
  ~DownloadProcessDelegate() = default;
};
