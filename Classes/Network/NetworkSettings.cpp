#include "Classes/Network/NetworkSettings.h"

namespace kz {

NetworkSettings& NetworkSettings::shared() {
  static NetworkSettings settings;
  return settings;
}

}  // namespace kz
