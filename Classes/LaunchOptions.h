#pragma once
// What the program was started with that the network client reads: the servers' host and the address of the
// hot update's file list. Empty means the client's own defaults. Set by main() before launch; one instance
// for the process, main thread only.

#include <string>

namespace kz {

struct LaunchOptions {
  static LaunchOptions& shared() {
    static auto* options = new LaunchOptions();
    return *options;
  }

  std::string host;
  std::string updateUrl;
};

}  // namespace kz
