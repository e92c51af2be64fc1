#pragma once
// Plays the named timelines of one layout. The reader makes one per layout read and sets it as the user
// object of the layout's root node, which owns it; it outlives the reader and never keeps the root alive
// (it holds the root by a plain pointer, and must not be asked to run once its root is gone). It holds the
// other animated nodes of the layout.
//
// - A timeline runs as an action on the root: it waits while the root is not in the running scene (so it
//   can be started right after reading), runs with drawing off, stops when the root is cleaned up and can be
//   started again when the root is added back. A root that nobody holds or shows any more (read, started
//   and dropped) has its timeline stopped and is freed.
// - Starting a timeline sets its first values at once (or tweens to them); its end is seen on a later frame,
//   never inside the call that starts it, even for a timeline of length 0.
// - One completion callback, set after the start, is called each time a timeline ends (after a chained
//   timeline has been started). It RETAINS its target, unless the target is the root itself (the root
//   already owns the manager); the callback may remove the root and so free the manager. Cleaning up the
//   root, or stopAnimations, lets the target go.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"
#include "Engine/Layout/TimelineTrack.h"

namespace engine {

class Node;
class TimelineDriver;

class AnimationManager : public Object {
 public:
  static constexpr int kNoSequence = -1;

  AnimationManager();
  ~AnimationManager() override;

  Node* getRootNode() const { return root_; }

  // Timelines in file order; a timeline's id is its place.
  size_t getSequenceCount() const { return timelines_.size(); }
  // kNoSequence when there is none of that name.
  int getSequenceId(const std::string& name) const;
  const std::string& getSequenceName(int id) const;
  float getSequenceDuration(int id) const;
  // The timeline the file marks to play by itself, or kNoSequence.
  int getAutoPlaySequenceId() const { return autoPlay_; }

  // An unknown name or id logs and does nothing.
  void runAnimationsForSequenceNamed(const std::string& name);
  void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
  void runAnimationsForSequenceIdTweenDuration(int id, float tween);
  // "" when no timeline runs.
  std::string getRunningSequenceName() const;
  // Stops the running timeline where it is, without a callback, and lets the callback's target go.
  void stopAnimations();

  // Makes ready what starting any timeline reads and writes, so that a first start costs no more than a later
  // one: for a layout read ahead of the moment it is shown.
  void prepareSequences();

  // Replaces the callback; a null target or selector clears it.
  void setAnimationCompletedCallback(Object* target, CallSelector callback);

  // Building, by the reader.
  void setRootNode(Node* root) { root_ = root; }
  int addSequence(std::string name, float length);
  void setAutoPlaySequenceId(int id) { autoPlay_ = id; }
  // A timeline to start when this one ends (itself for a loop).
  void setChainedSequenceId(int id, int next);
  // The node's current value is its base value: the value it takes back when a timeline that does not
  // animate the property starts. The track may be shared with the reader's parsed copy of the file, which
  // every read of it hands out.
  void addTrack(int sequenceId, Node* node, const TrackProperty& property, SharedTrack track);

 private:
  friend class TimelineDriver;

  // The running timeline's channels that still have something to write, in channel order: built when it
  // starts, each left out once its track has ended (or, without a track, once its base value is back), so
  // that a frame touches only what moves. Small, since a start and every frame walk the whole list: the
  // property is its channel's.
  struct Live {
    Node* node;
    // The key its last sample found; null: the channel takes its base value back.
    const TimelineTrack::Key* cursor;
    // The time from which it writes after the first frame: its first key's, so that before it the node
    // keeps the value written then.
    float from;
    float lastTime;
    uint32_t keyAt;  // the cursor's place among its track's keys, which start at `cursor - keyAt`
    uint16_t channel;
    TrackKind kind;
  };
  // Channels a layout may have: a live entry names its channel in 16 bits.
  static constexpr size_t kMostChannels = size_t(UINT16_MAX) + 1;
  // One animated property of one node.
  struct Channel {
    Ref<Node> held;  // null for the root, which is never held
    Node* node;
    const TrackProperty* property;
    TrackValue base;
  };
  struct Track {
    size_t channel;
    SharedTrack keys;
    // The first and last key's times, beside the track: every frame asks for them.
    float firstTime = 0, lastTime = 0;
  };
  struct Timeline {
    std::string name;
    float length = 0;
    int next = kNoSequence;
    std::vector<Track> tracks;
    // By channel, the index of its track plus one (0: no track), for the per-frame lookup.
    std::vector<size_t> trackOfChannel;
    // Every channel's live entry as the timeline starts, made at its first start and kept until a track is
    // added: a start copies it instead of reading each channel, its track and its keys again.
    std::vector<Live> starting;
  };

  const Track* findTrack(const Timeline& timeline, size_t channel) const;
  // The timeline's `starting`, made first where it is missing or out of date.
  const std::vector<Live>& startingOf(Timeline& timeline);
  void applyAt(float time);
  void start(int id, float tween);
  void finish(float overshoot);
  // Called by the driver each frame; false when it has nothing more to do.
  bool tick(TimelineDriver* driver, float dt);
  void driverGone(TimelineDriver* driver);
  bool holdsTarget() const { return callbackTarget_ != nullptr; }
  void ensureDriver();

  Node* root_ = nullptr;
  std::vector<Channel> channels_;
  std::vector<Timeline> timelines_;
  int autoPlay_ = kNoSequence;

  int running_ = kNoSequence;
  float runningLength_ = 0;  // the running timeline's, kept here for the frames
  float elapsed_ = 0;
  float tween_ = 0;
  bool firstTick_ = true;
  std::vector<TrackValue> tweenFrom_;
  // Writes the track's value at a time to the node, as its property's write would.
  void write(Live& live, float time) const;
  // The first write of a channel after its timeline started; false when it has nothing more to write.
  bool writeFirst(Live& live, float local) const;
  template <bool kFirst>
  void play(float local);
  std::vector<Live> live_;
  bool firstWrite_ = false;           // the live channels have not been written since the timeline started
  TimelineDriver* driver_ = nullptr;  // the action on the root while one is needed

  Ref<Object> callbackTarget_;      // a target other than the root
  Object* callbackRoot_ = nullptr;  // the root as target, not retained
  CallSelector callback_;
};

}  // namespace engine
