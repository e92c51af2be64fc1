#pragma once
// What the program was started with: the servers' host and the address of the hot update's file list, which
// the network client reads, and the store page that share texts end with. Empty means the defaults (for the
// store page, the "URL" of the AppConfig table). Set by main() before launch; one instance
// for the process, main thread only.

#include <string>

namespace kz {

struct LaunchOptions {
  static LaunchOptions& shared();

  std::string host;
  std::string updateUrl;
  std::string storePage;

  // The address that share texts end with: the store page, else the AppConfig table's "URL"; may be empty.
  std::string shareAddress() const;
};

}  // namespace kz
