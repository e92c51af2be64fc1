#pragma once
// The thread that loaded the engine runs the game, and makes and lets go of nearly every object and block.
// What only that thread touches needs no locked instruction, and a locked instruction waits for every store
// before it: in a busy frame those are first writes to memory that went cold between frames.

namespace engine {

namespace detail {
// Set as the engine's statics are set up; null before.
extern const void* const gameThread;
}  // namespace detail

// The running thread's own pointer, unique among the threads alive, read without a call.
inline const void* thisThread() { return __builtin_thread_pointer(); }

// False on every thread before the engine's statics are set up.
inline bool onGameThread() { return thisThread() == detail::gameThread; }

}  // namespace engine
