/*
 * Builds the settings once, on the first call, by laying the non-empty launch options over the
 * defaults; launch options changed later have no effect.
 */
#include "Classes/Network/NetworkSettings.h"

#include "Classes/LaunchOptions.h"

namespace kz {

NetworkSettings& NetworkSettings::shared() {
  static NetworkSettings settings = [] {
    NetworkSettings made;
    const LaunchOptions& launch = LaunchOptions::shared();
    if (!launch.host.empty()) made.serverHost = launch.host;
    if (!launch.updateUrl.empty()) made.updateUrl = launch.updateUrl;
    return made;
  }();
  return settings;
}

}  // namespace kz
