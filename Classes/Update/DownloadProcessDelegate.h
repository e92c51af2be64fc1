#pragma once
// How the data-file update reports its progress to whoever shows it (the login screen). Every report comes
// on the main thread, from inside the update driver's own per-frame step. Not owned by the driver.

namespace kz {

class DownloadProcessDelegate {
 public:
  virtual ~DownloadProcessDelegate() = default;
  virtual void didDownloadStart() {}
  // Files done out of the total; the total is 0 when there is nothing to fetch.
  virtual void didDownloadUpdate(int /*done*/, int /*total*/) {}
  virtual void didDownloadComplete() {}
};

}  // namespace kz
