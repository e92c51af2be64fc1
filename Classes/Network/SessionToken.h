#pragma once
// The login server's session text: "account|...|host|port". Both the login chain and the older login reply
// handler read it.

#include <string>
#include <vector>

namespace kz {

inline constexpr size_t kSessionAccountPart = 0;
inline constexpr size_t kSessionHostPart = 2;
inline constexpr size_t kSessionPortPart = 3;
// Fewer parts than this name no game server.
inline constexpr size_t kSessionParts = 4;

// The parts between successive "|"; the last runs to the end.
inline std::vector<std::string> splitSessionToken(const std::string& token) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar = token.find('|'); bar != std::string::npos; bar = token.find('|', start)) {
    parts.push_back(token.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(token.substr(start));
  return parts;
}

}  // namespace kz
