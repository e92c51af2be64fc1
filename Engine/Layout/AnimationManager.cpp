#include "Engine/Layout/AnimationManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

// The tag of the action that drives a layout's timelines on its root.
constexpr int kTimelineActionTag = 0x7ae1;

const std::string kNoName;

// Room made at once for the animated properties of a layout and for a timeline's tracks: an effect has a
// few nodes with a few tracks each, and is read many times a battle.
constexpr size_t kChannelsReserved = 16;

}  // namespace

class TimelineDriver;

// Actions keep their node alive, and a timeline waits while its root is not in a scene: a layout read,
// started and dropped without ever being added would live for ever. Once a frame this looks for roots that
// only their actions hold (no parent, not running, no reference but the action manager's) and stops their
// timelines, which frees them.
class UnreachableRoots : public Object {
 public:
  static constexpr size_t kNotWatched = SIZE_MAX;

  static UnreachableRoots& shared() {
    static UnreachableRoots* instance = [] {
      auto* roots = new UnreachableRoots();
      Director::getInstance()->getScheduler()->scheduleUpdate(roots, 0);
      return roots;
    }();
    return *instance;
  }
  void watch(TimelineDriver* driver);
  void forget(TimelineDriver* driver);
  void update(float dt) override;

 private:
  // In a plain list, each driver knowing its place: a driver that goes leaves a gap, closed on the next
  // frame's look. Every timeline started adds one and every one that ends takes one away, in busy frames by
  // the dozen.
  std::vector<TimelineDriver*> drivers_;
  size_t gaps_ = 0;
};

// Steps the manager once a frame as an action on the root, so that the timeline waits while the root is
// not running and goes with the root's clean-up. Its end (other than the one the manager asks for) tells
// the manager that the root was cleaned up or its actions stopped.
class TimelineDriver : public Action {
 public:
  explicit TimelineDriver(AnimationManager* manager) : manager_(manager) { setTag(kTimelineActionTag); }
  ~TimelineDriver() override {
    UnreachableRoots::shared().forget(this);
    manager_->driverGone(this);
  }

  // Runs the driver on the root. `rootHold_` is how many references the root's actions add to it (0 when
  // the root already had actions, and so cannot be told apart from a root someone holds).
  void start(Node* root) {
    const unsigned before = root->retainCount();
    root->runAction(this);
    onRoot_ = true;
    root_ = root;
    rootHold_ = root->retainCount() - before;
    UnreachableRoots::shared().watch(this);
  }
  // No one can reach the root any more: it has no parent, is not running, and only its actions hold it.
  bool isRootUnreachable() const {
    return rootHold_ > 0 && root_->retainCount() == rootHold_ && !root_->getParent() && !root_->isRunning();
  }
  Node* root() const { return root_; }
  // Whether it is still among the root's actions: every way out of them stops it.
  bool isOnRoot() const { return onRoot_; }
  void stop() override {
    onRoot_ = false;
    Action::stop();
  }

  // The callback may remove the root and with it this action, which holds the manager: the action manager
  // holds the action for its step.
  void step(float dt) override { done_ = !manager_->tick(this, dt); }
  bool isDone() const override { return done_ || manager_->driver_ != this; }
  void update(float) override {}

 private:
  Ref<AnimationManager> manager_;
  Node* root_ = nullptr;  // alive while this action is registered on it
  unsigned rootHold_ = 0;
  friend class UnreachableRoots;
  size_t watchedAt_ = UnreachableRoots::kNotWatched;  // its place in the watched list
  bool onRoot_ = false;
  bool done_ = false;
};

void UnreachableRoots::watch(TimelineDriver* driver) {
  driver->watchedAt_ = drivers_.size();
  drivers_.push_back(driver);
}

void UnreachableRoots::forget(TimelineDriver* driver) {
  if (driver->watchedAt_ == kNotWatched) return;
  drivers_[driver->watchedAt_] = nullptr;
  driver->watchedAt_ = kNotWatched;
  ++gaps_;
}

void UnreachableRoots::update(float /*dt*/) {
  if (gaps_ > 0) {
    size_t kept = 0;
    for (TimelineDriver* driver : drivers_) {
      if (!driver) continue;
      driver->watchedAt_ = kept;
      drivers_[kept++] = driver;
    }
    drivers_.resize(kept);
    gaps_ = 0;
  }
  std::vector<size_t> unreachable;
  for (size_t at = 0; at < drivers_.size(); ++at) {
    if (drivers_[at]->isRootUnreachable()) unreachable.push_back(at);
  }
  // Stopping a driver frees its root and the driver, which leaves a gap in its place; the list only grows
  // meanwhile.
  for (size_t at : unreachable) {
    if (TimelineDriver* driver = drivers_[at]) driver->root()->stopAction(driver);
  }
}

AnimationManager::AnimationManager() = default;

AnimationManager::~AnimationManager() = default;

int AnimationManager::getSequenceId(const std::string& name) const {
  for (size_t id = 0; id < timelines_.size(); ++id) {
    if (timelines_[id].name == name) return int(id);
  }
  return kNoSequence;
}

const std::string& AnimationManager::getSequenceName(int id) const {
  return id >= 0 && size_t(id) < timelines_.size() ? timelines_[id].name : kNoName;
}

float AnimationManager::getSequenceDuration(int id) const {
  return id >= 0 && size_t(id) < timelines_.size() ? timelines_[id].length : 0;
}

int AnimationManager::addSequence(std::string name, float length) {
  Timeline timeline;
  timeline.name = std::move(name);
  timeline.length = std::max(length, 0.0f);
  timelines_.push_back(std::move(timeline));
  return int(timelines_.size()) - 1;
}

void AnimationManager::setChainedSequenceId(int id, int next) {
  if (id >= 0 && size_t(id) < timelines_.size()) timelines_[id].next = next;
}

void AnimationManager::addTrack(int sequenceId, Node* node, const TrackProperty& property, SharedTrack keys) {
  if (sequenceId < 0 || size_t(sequenceId) >= timelines_.size() || !node || !keys) return;
  if (channels_.empty()) channels_.reserve(kChannelsReserved);
  // A node's tracks come together, so its channels are the last ones made: looked for from the end.
  const auto found = std::find_if(channels_.rbegin(), channels_.rend(), [&](const Channel& existing) {
    return existing.node == node && existing.property == &property;
  });
  size_t index = size_t(channels_.rend() - found) - 1;
  if (found == channels_.rend()) {
    if (channels_.size() >= kMostChannels) {
      logLine(LogLevel::kAssertion,
              fmt::format("AnimationManager: more than {} animated properties", kMostChannels));
      return;
    }
    channels_.push_back({node == root_ ? nullptr : Ref<Node>(node), node, &property, property.read(*node)});
    index = channels_.size() - 1;
  }
  for (Timeline& each : timelines_) each.starting.clear();
  Timeline& timeline = timelines_[sequenceId];
  const float first = keys->firstTime(), last = keys->lastTime();
  if (timeline.tracks.empty()) timeline.tracks.reserve(kChannelsReserved);
  timeline.tracks.push_back({index, std::move(keys), first, last});
  if (timeline.trackOfChannel.size() <= index)
    timeline.trackOfChannel.resize(std::max(index + 1, channels_.capacity()), 0);
  // The first track of a channel is the one that plays.
  if (timeline.trackOfChannel[index] == 0) timeline.trackOfChannel[index] = timeline.tracks.size();
}

const AnimationManager::Track* AnimationManager::findTrack(const Timeline& timeline, size_t channel) const {
  if (channel >= timeline.trackOfChannel.size() || timeline.trackOfChannel[channel] == 0) return nullptr;
  return &timeline.tracks[timeline.trackOfChannel[channel] - 1];
}

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
  runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
  if (!root_) return;  // the layout could not be read, and that was logged
  const int id = getSequenceId(name);
  if (id == kNoSequence) {
    logLine(LogLevel::kAssertion, fmt::format("AnimationManager: no timeline named \"{}\"", name));
    return;
  }
  start(id, tween);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween) {
  if (!root_) return;
  if (id < 0 || size_t(id) >= timelines_.size()) {
    logLine(LogLevel::kAssertion, fmt::format("AnimationManager: no timeline {}", id));
    return;
  }
  start(id, tween);
}

std::string AnimationManager::getRunningSequenceName() const { return getSequenceName(running_); }

const std::vector<AnimationManager::Live>& AnimationManager::startingOf(Timeline& timeline) {
  if (timeline.starting.size() != channels_.size()) {
    timeline.starting.clear();
    timeline.starting.reserve(channels_.size());
    for (size_t i = 0; i < channels_.size(); ++i) {
      const Channel& channel = channels_[i];
      const Track* track = findTrack(timeline, i);
      const TimelineTrack::Key* first = track ? track->keys->firstKey() : nullptr;
      timeline.starting.push_back(
          {channel.node, first, 0, track ? track->lastTime : 0, 0, uint16_t(i), channel.property->kind});
    }
  }
  return timeline.starting;
}

void AnimationManager::prepareSequences() {
  for (Timeline& timeline : timelines_) startingOf(timeline);
  live_.reserve(channels_.size());
}

void AnimationManager::start(int id, float tween) {
  if (!root_) return;
  running_ = id;
  elapsed_ = 0;
  tween_ = std::max(tween, 0.0f);
  firstTick_ = true;
  tweenFrom_.clear();
  if (tween_ > 0) {
    for (const Channel& channel : channels_) tweenFrom_.push_back(channel.property->read(*channel.node));
  }
  Timeline& timeline = timelines_[id];
  runningLength_ = timeline.length;
  const std::vector<Live>& starting = startingOf(timeline);
  if (tween_ > 0) {
    // The first write comes once the tween is over.
    live_.assign(starting.begin(), starting.end());
    firstWrite_ = true;
    applyAt(0);
  } else {
    // The first frame at once, straight from the starting entries: only those that go on are kept.
    live_.clear();
    live_.reserve(starting.size());
    for (Live entry : starting) {
      if (writeFirst(entry, 0)) live_.push_back(entry);
    }
    firstWrite_ = false;
  }
  ensureDriver();
}

// Tested in the order of how often effects animate each property.
[[gnu::always_inline]] inline void AnimationManager::write(Live& live, float time) const {
  const TimelineTrack::Key* const first = live.cursor - live.keyAt;
  const TimelineTrack::Key* const was = live.cursor;
  const TimelineTrack::Place place = TimelineTrack::locate(first, time, live.cursor);
  // The cursor moves once a segment, not once a frame.
  if (live.cursor != was) [[unlikely]]
    live.keyAt = uint32_t(live.cursor - first);
  Node& node = *live.node;
  const TrackKind kind = live.kind;
  if (kind == TrackKind::kOpacity) {
    node.setOpacity(roundedByte(place.x()));
  } else if (kind == TrackKind::kScale) {
    node.setScaleX(place.x());
    node.setScaleY(place.y());
  } else if (kind == TrackKind::kPosition) {
    node.setPosition(place.x(), place.y());
  } else if (kind == TrackKind::kRotation) {
    node.setRotation(place.x());
  } else if (kind == TrackKind::kVisible) {
    node.setVisible(place.held().flag);
  } else if (kind == TrackKind::kColor) {
    node.setColor(place.color());
  } else {
    channels_[live.channel].property->write(node, place.held());
  }
}

// The start value is set at once; before the first key the node then keeps it, and past the last key the
// track lets go, so that code may change the property afterwards. A channel animated only by other
// timelines takes back the value the layout gave it.
[[gnu::always_inline]] inline bool AnimationManager::writeFirst(Live& live, float local) const {
  if (!live.cursor) {
    const Channel& channel = channels_[live.channel];
    channel.property->write(*live.node, channel.base.sample());
    return false;
  }
  write(live, local);
  if (local >= live.lastTime) return false;
  live.from = (live.cursor - live.keyAt)->time;
  return true;
}

// The first frame writes every channel, and lets go of those without a track; later ones write only the
// tracks past their first key.
template <bool kFirst>
[[gnu::always_inline]] inline void AnimationManager::play(float local) {
  // Writing to a node changes no channel: the list stays where it is while the loop walks it.
  Live* const begin = live_.data();
  Live* const end = begin + live_.size();
  Live* kept = begin;
  for (Live* live = begin; live != end; ++live) {
    if (kFirst) {
      if (!writeFirst(*live, local)) continue;
    } else if (local >= live->from) {
      write(*live, local);
      if (local >= live->lastTime) continue;
    }
    if (kept != live) *kept = *live;
    ++kept;
  }
  if (kept != end) live_.resize(size_t(kept - begin));
}

void AnimationManager::applyAt(float time) {
  const float local = time - tween_;
  if (local < 0) {
    // Tweening from where each node stands to where this timeline begins; nothing has settled yet. The
    // channels are those there were when it started, as in the live list.
    const Timeline& timeline = timelines_[running_];
    for (size_t i = 0; i < tweenFrom_.size(); ++i) {
      const Channel& channel = channels_[i];
      const TrackProperty& property = *channel.property;
      const Track* track = findTrack(timeline, i);
      const TrackSample to = track ? track->keys->firstValue() : channel.base.sample();
      property.write(*channel.node, mixTrackValues(property, tweenFrom_[i].sample(), to, time / tween_));
    }
    return;
  }
  if (firstWrite_) {
    firstWrite_ = false;
    play<true>(local);
  } else {
    play<false>(local);
  }
}

bool AnimationManager::tick(TimelineDriver* driver, float dt) {
  // The callback may free the root, which owns this manager: the driver, held for its step, holds it.
  if (driver != driver_) return false;
  if (running_ != kNoSequence) {
    if (firstTick_) {
      firstTick_ = false;
      dt = 0;
    }
    elapsed_ += dt;
    const float end = tween_ + runningLength_;
    applyAt(std::min(elapsed_, end));
    if (elapsed_ >= end) finish(elapsed_ - end);
  }
  if (driver != driver_) return false;
  const bool needed = running_ != kNoSequence || holdsTarget();
  if (!needed) driver_ = nullptr;
  return needed;
}

void AnimationManager::finish(float overshoot) {
  const int next = timelines_[running_].next;
  running_ = kNoSequence;
  if (next != kNoSequence) {
    // A chained timeline goes on from where this one ended, so that a loop keeps its pace.
    start(next, 0);
    firstTick_ = false;
    elapsed_ = overshoot;
  }
  Object* target = callbackTarget_ ? callbackTarget_.get() : callbackRoot_;
  if (!target || !callback_) return;
  // Held for the call: the callback may remove the root or clear the callback.
  Ref<Object> holdTarget(target);
  const CallSelector callback = callback_;
  callback(holdTarget.get());
}

void AnimationManager::stopAnimations() {
  running_ = kNoSequence;
  setAnimationCompletedCallback(nullptr, nullptr);
}

void AnimationManager::setAnimationCompletedCallback(Object* target, CallSelector callback) {
  callbackTarget_.reset();
  callbackRoot_ = nullptr;
  callback_ = target ? callback : nullptr;
  if (!target || !callback) return;
  if (target == root_) {
    callbackRoot_ = target;
    return;
  }
  callbackTarget_ = target;
  // The retained target may hold the root (a call action on it): the driver stays on the root while the
  // target is held, so that cleaning up the root lets the target go and breaks the cycle.
  ensureDriver();
}

void AnimationManager::ensureDriver() {
  if (!root_) return;
  if (driver_ && driver_->isOnRoot()) return;
  auto* driver = new TimelineDriver(this);
  driver_ = driver;
  driver->start(root_);
  driver->release();  // the root's actions hold it
}

void AnimationManager::driverGone(TimelineDriver* driver) {
  if (driver != driver_) return;
  // Removed from the root without the manager asking: the root was cleaned up or its actions stopped.
  driver_ = nullptr;
  running_ = kNoSequence;
  callbackTarget_.reset();
  if (!callbackRoot_) callback_ = nullptr;
}

}  // namespace engine
