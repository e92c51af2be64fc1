#pragma once
// The desktop's device id: 32 random hexadecimal characters made on the first start and kept in the home
// folder, so that a home stays one player across starts and two homes are two players. The id is also the
// key of the stored login data, which takes keys of 16, 24 or 32 bytes.

#include <string>
#include <string_view>

namespace kz::desktop {

// Characters drawn from the alphabet with the engine's unseeded generator.
std::string randomText(std::string_view alphabet, size_t length);

class DeviceId {
 public:
  static constexpr size_t kLength = 32;
  static constexpr const char* kFileName = "device-id";

  // The id kept in the home folder (which must exist); a new one when there is none or the file does not
  // hold one, written there. An id that cannot be written lasts for this run only, and that is logged.
  static std::string load(const std::string& home);
  static bool isValid(const std::string& id);
};

}  // namespace kz::desktop
