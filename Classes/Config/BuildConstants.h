#pragma once
// Values fixed when the game is built.

namespace kz {

// The version of the data files: names the folder of hot-updated files ("Configs/<version>/") and the
// update server's file list.
inline constexpr int kResourceVersion = 1;

}  // namespace kz
