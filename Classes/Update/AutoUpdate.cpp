/*
 * Steps the update as a state machine driven by the scheduler: `start` requests the list, and
 * `update` moves from list to files to done as the jobs of `updates_` complete. The root, the
 * list's address and its local path must be set before `start`, which reads them. The end takes
 * two frames: one enters kDone and reports the final counts, the next unschedules and tells the
 * delegate.
 */
#include "Classes/Update/AutoUpdate.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"

namespace {

constexpr int kUpdatePriority = 0;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

AutoUpdate* AutoUpdate::create() { return engine::createAutoreleased<AutoUpdate>(); }

AutoUpdate* AutoUpdate::getInstance() {
  static AutoUpdate* shared = [] {
    AutoUpdate* update = create();
    // `create` returns an autoreleased object, so the static pointer needs this reference of its
    // own to stay valid.
    update->retain();
    return update;
  }();
  return shared;
}

bool AutoUpdate::init() {
  downloads_ = std::make_unique<download_manager>();
  updates_ = std::make_unique<update_manager>(*downloads_);
  return true;
}

bool AutoUpdate::init(const std::string& root) {
  setLocalRoot(root);
  return init();
}

AutoUpdate::~AutoUpdate() {
  // The jobs refer to the download manager: they go first.
  updates_.reset();
  downloads_.reset();
}

void AutoUpdate::start() {
  if (started_) return;
  started_ = true;
  done_ = false;
  passes_ = 0;
  updates_->set_search_roots({localRoot_});
  state_ = kFetchingList;
  scheduler()->scheduleUpdate(this, kUpdatePriority);
  updates_->update_file_list(listUrl_, localListPath_, listMd5_);
}

void AutoUpdate::update(float) {
  switch (state_) {
    case kFetchingList:
      if (updates_->is_update_completed()) {
        state_ = kFetchingFiles;
        // Without a fresh list there is nothing to compare with: the game starts with what it has.
        if (updates_->is_all_job_succeeded()) {
          planDownloads();
        } else {
          engine::log("the file list could not be fetched");
          updates_->download_files({});
        }
      }
      break;
    case kFetchingFiles:
      if (!updates_->is_update_completed()) {
        report();
      } else if (updates_->is_all_job_succeeded()) {
        engine::log("total %d jobs", updates_->job_count());
        state_ = kDone;
        done_ = true;
        report();
      } else {
        engine::log("total %d jobs, succeeded %d", updates_->job_count(), updates_->succeeded_job_count());
        // `passes_` counts failed passes: with kMaxPasses at 3, the first two failures plan again
        // and the third gives up, leaving `done_` false.
        if (++passes_ < kMaxPasses) {
          planDownloads();
        } else {
          engine::log("giving up on %d files", updates_->job_count() - updates_->succeeded_job_count());
          state_ = kDone;
          report();
        }
      }
      break;
    case kDone:
      started_ = false;
      scheduler()->unscheduleUpdate(this);
      if (delegate_) delegate_->didDownloadComplete();
      break;
  }
  // Transfers advance only through this call, once a frame, whatever the state.
  downloads_->update();
}

void AutoUpdate::planDownloads() {
  updates_->load_file_list(localListPath_);
  updates_->download_files(updates_->get_update_list(""));
}

void AutoUpdate::report() {
  if (delegate_) delegate_->didDownloadUpdate(updates_->succeeded_job_count(), updates_->job_count());
}
