#pragma once
// One transfer of the hot update: a file of the list (or the list itself) fetched over http or https into a
// temporary file beside its place, checked (HTTP status, MD5, the archive's unpacking) and only then put in
// place, so a good local file is never replaced by a bad one. Owned by the download manager.

#include <cstdio>
#include <string>

#include <curl/curl.h>

class download_manager;

class download_job {
 public:
  struct job_desc {
    std::string md5;  // lowercase hexadecimal; empty: not checked (the list itself)
    std::string url;
    std::string local_path;  // absolute
    bool compressed = false;
  };
  enum job_status { waiting = 0, running = 1, completed = 2 };
  enum job_result { none = 0, succeeded = 2, failed = 3 };

  static constexpr int kFlushThreshold = 102400;

  download_job(download_manager& owner, job_desc description);
  ~download_job();
  download_job(const download_job&) = delete;
  download_job& operator=(const download_job&) = delete;

  // Starts the transfer; a job that cannot start is completed as failed at once.
  void execute();
  // The transfer has ended, with libcurl's result.
  void on_download_completed(CURLcode result);

  // Counts bytes that reached the output file.
  void add_total_written(int bytes);

  const job_desc& description() const { return description_; }
  job_status status() const { return status_; }
  job_result result() const { return result_; }
  CURL* handle() const { return handle_; }
  int total_written() const { return total_written_; }

 private:
  bool download();
  static size_t write_data(char* data, size_t size, size_t count, void* job);
  static int on_progress(void* job, curl_off_t download_total, curl_off_t downloaded, curl_off_t upload_total,
                         curl_off_t uploaded);
  static int on_verbose(CURL* handle, curl_infotype type, char* data, size_t size, void* job);
  size_t write(const char* data, size_t bytes);
  // Checks the downloaded file and puts it in place.
  bool install();
  bool install_archive();
  void finish(job_result result);
  // Closes the output file and the transfer, whatever the outcome.
  void close_transfer();

  std::string temporary_path() const { return description_.local_path + ".download"; }
  std::string hash_path() const { return description_.local_path + ".hash"; }

  int total_written_ = 0;
  int unflushed_ = 0;
  CURL* handle_ = nullptr;
  download_manager& owner_;
  job_desc description_;
  job_status status_ = waiting;
  job_result result_ = none;
  FILE* file_ = nullptr;
};
