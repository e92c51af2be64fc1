/*
 * Records the thread that runs the static set-up, for `onGameThread()` to compare with.
 */
#include "Engine/Core/GameThread.h"

namespace engine::detail {

const void* const gameThread = thisThread();

}  // namespace engine::detail
