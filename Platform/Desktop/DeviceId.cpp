/*
 * Turns the id file into a checked id, or makes a fresh one when that fails. load strips line ends
 * from the file's text and hands it to isValid; a missing file and a refused text both lead to the
 * same drawing and writing steps. The id is returned whether or not the write succeeded.
 */
#include "Platform/Desktop/DeviceId.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Files/FileUtils.h"

namespace kz::desktop {

namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

std::string path(const std::string& home) {
  return home + (home.ends_with('/') ? "" : "/") + DeviceId::kFileName;
}

}  // namespace

std::string randomText(std::string_view alphabet, size_t length) {
  std::string text;
  while (text.size() < length) text.push_back(alphabet[engine::Random::lrand48() % alphabet.size()]);
  return text;
}

bool DeviceId::isValid(const std::string& id) {
  // An uppercase digit is refused too, since kDigits holds lowercase letters alone.
  return id.size() == kLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return kDigits.find(c) != std::string_view::npos; });
}

std::string DeviceId::load(const std::string& home) {
  const engine::FileUtils& files = engine::FileUtils::shared();
  const std::string file = path(home);
  if (files.isFileExist(file)) {
    std::string kept = files.getStringFromFile(file);
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r')) kept.pop_back();
    if (isValid(kept)) return kept;
    engine::log("desktop: %s holds no device id; this home becomes a new player", file.c_str());
  }
  const std::string id = randomText(kDigits, kLength);
  // The newline added here is one that load strips again before it checks the length.
  if (!files.writeFileAtomically(file, id + "\n")) {
    engine::log("desktop: the device id could not be kept in %s; it lasts for this run", file.c_str());
  }
  return id;
}

}  // namespace kz::desktop
