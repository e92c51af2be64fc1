/*
 * Holds the job queue and drives all its transfers through one libcurl multi handle on the calling
 * thread. Each `update` starts waiting jobs up to the limit, lets libcurl move data, then passes
 * finished transfers to their jobs. Completed jobs stay in `jobs_` until a remove call, so their
 * results remain readable.
 */
#include "Classes/Update/DownloadManager.h"

#include "Engine/Core/Log.h"

download_manager::download_manager() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

download_manager::~download_manager() {
  // Destroying a job takes its handle out of `multi_`, so the jobs must go while `multi_` still
  // exists.
  remove_all_jobs();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

download_job* download_manager::add_job(const download_job::job_desc& description) {
  for (const auto& job : jobs_) {
    // One job per local path: a second request gets the existing job, whatever its state, and its
    // own description is not used.
    if (job->description().local_path == description.local_path) return job.get();
  }
  jobs_.push_back(std::make_unique<download_job>(*this, description));
  return jobs_.back().get();
}

void download_manager::set_low_speed_limit(long bytes_per_second, long seconds) {
  low_speed_bytes_per_second_ = bytes_per_second;
  low_speed_seconds_ = seconds;
}

void download_manager::remove_all_jobs() { jobs_.clear(); }

void download_manager::remove_succeeded_jobs() {
  std::erase_if(jobs_, [](const auto& job) { return job->result() == download_job::succeeded; });
}

std::string download_manager::get_status() const {
  std::string status;
  int counts[3] = {};
  int succeeded = 0;
  for (const auto& job : jobs_) {
    ++counts[job->status()];
    if (job->result() == download_job::succeeded) ++succeeded;
    if (job->status() == download_job::running) {
      status +=
          "running: " + job->description().url + " (" + std::to_string(job->total_written()) + " bytes)\n";
    }
  }
  return status + "jobs: " + std::to_string(jobs_.size()) +
         ", waiting: " + std::to_string(counts[download_job::waiting]) +
         ", running: " + std::to_string(counts[download_job::running]) +
         ", completed: " + std::to_string(counts[download_job::completed]) +
         ", succeeded: " + std::to_string(succeeded);
}

void download_manager::update() {
  size_t running = 0;
  for (const auto& job : jobs_) {
    // With a limit of 2 and jobs completed, running, waiting, waiting, the third starts and the
    // fourth waits. A job that fails to start is already completed and takes no place.
    if (running >= max_running_jobs_) break;
    if (job->status() == download_job::waiting) job->execute();
    if (job->status() == download_job::running) ++running;
  }
  int stillRunning = 0;
  curl_multi_perform(multi_, &stillRunning);
  // A look at the transfers' sockets that waits for nothing: a frame never stalls on the network.
  if (stillRunning > 0) {
    int ready = 0;
    if (curl_multi_wait(multi_, nullptr, 0, 0, &ready) != CURLM_OK) engine::log("select error.");
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Handle and result are copied first, because completing the job removes the handle from
    // `multi_`, after which the message may no longer be read.
    CURL* handle = message->easy_handle;
    const CURLcode result = message->data.result;
    engine::log("handle %p done", static_cast<void*>(handle));
    for (const auto& job : jobs_) {
      if (job->handle() == handle) {
        job->on_download_completed(result);
        break;
      }
    }
  }
}
