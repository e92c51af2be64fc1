#pragma once
// Runs the hot update's transfers through libcurl's multi interface, one at a time in list order, polled
// once a frame on the main thread with nothing waiting. Owns its jobs.

#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

#include "Classes/Update/DownloadJob.h"

class download_manager {
 public:
  // A connect that takes longer fails, and so does a transfer that stays below the low speed for the low
  // speed's time: a server that crawls would otherwise hold the login screen as long as it likes.
  static constexpr long kConnectSeconds = 10;
  static constexpr long kLowSpeedBytesPerSecond = 1024;
  static constexpr long kLowSpeedSeconds = 20;

  download_manager();
  ~download_manager();
  download_manager(const download_manager&) = delete;
  download_manager& operator=(const download_manager&) = delete;

  // The job for that local path: an existing one, or a new waiting one.
  download_job* add_job(const download_job::job_desc& description);
  // Deletes every job, aborting its transfer.
  void remove_all_jobs();
  // Deletes the jobs that have succeeded.
  void remove_succeeded_jobs();
  // The running transfers and the counts of jobs by state, one text for the log.
  std::string get_status() const;
  // Starts waiting jobs up to the limit, lets libcurl work and completes the finished transfers.
  void update();

  // For the transfers that start after the call.
  void set_low_speed_limit(long bytes_per_second, long seconds);

  const std::vector<std::unique_ptr<download_job>>& jobs() const { return jobs_; }
  CURLM* multi() const { return multi_; }
  long low_speed_bytes_per_second() const { return low_speed_bytes_per_second_; }
  long low_speed_seconds() const { return low_speed_seconds_; }

 private:
  CURLM* multi_ = nullptr;
  size_t max_running_jobs_ = 1;
  std::vector<std::unique_ptr<download_job>> jobs_;
  long low_speed_bytes_per_second_ = kLowSpeedBytesPerSecond;
  long low_speed_seconds_ = kLowSpeedSeconds;
};
