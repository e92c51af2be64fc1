#pragma once
// Saves the last drawn frame as a PNG, at the pixel size it was shown (the letterbox without its bars).

#include <string>

namespace engine {

// False, with a log line, when nothing was drawn yet or the file cannot be written.
bool captureScreen(const std::string& path);

}  // namespace engine
