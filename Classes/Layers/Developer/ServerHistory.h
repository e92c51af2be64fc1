#pragma once
// The pairs of game server address and port that the developers' setting screen was given before, kept in
// "Document/.servers" under the writable folder as XML: a root element, then one "item" per pair in the
// order added, each holding the address and then the port. Reading goes by position, whatever the
// elements are called. Plain functions over the file; the screen keeps its own copy of the list.

#include <string>
#include <vector>

namespace kz {

struct ServerEntry {
  std::string server;
  std::string port;
  bool operator==(const ServerEntry&) const = default;
};

class ServerHistory {
 public:
  ServerHistory() = delete;
  static constexpr const char* kFile = "Document/.servers";

  static std::string path();
  // Every pair of the file; none when there is no file or it cannot be read.
  static std::vector<ServerEntry> load();
  // Appends the pair to the file, making the file (and its folder) when there is none.
  static bool save(const ServerEntry& entry);
};

}  // namespace kz
