/*
 * Answers host-to-address questions from one in-memory map, with a blocking system lookup as the
 * last resort. Stored entries and lookup results share that map, so an address loaded from the
 * file wins over a fresh lookup. Nothing here expires or removes an entry.
 */
#include "Classes/Network/DNSCache.h"

#include <map>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"

namespace kz {

namespace {

constexpr const char* kCacheFile = "Document/Caches/dns.plist";

// A function-local static is built on first use, so the map exists before any caller touches it.
std::map<std::string, std::string>& cache() {
  static std::map<std::string, std::string> addresses;
  return addresses;
}

bool isDottedAddress(const std::string& host) {
  in_addr parsed{};
  return ::inet_pton(AF_INET, host.c_str(), &parsed) == 1;
}

std::string lookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
  char text[INET_ADDRSTRLEN] = {};
  // The cast holds because the hints ask for AF_INET alone, so the list carries IPv4 addresses
  // only.
  const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  // The address points into the list, so its text is written before the list is freed.
  const bool written = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
  ::freeaddrinfo(found);
  return written ? text : std::string();
}

}  // namespace

void loadDNSCache() {
  const std::string path = engine::FileUtils::shared().getWritablePath() + kCacheFile;
  if (!engine::FileUtils::shared().isFileExist(path)) return;
  engine::Dictionary* stored = engine::PropertyList::dictionaryFromFile(path);
  if (!stored) return;
  for (const auto& entry : stored->entries()) {
    const auto* host = std::get_if<std::string>(&entry.key);
    const auto* address = dynamic_cast<const engine::String*>(entry.value);
    // An entry whose key or value is not a text is skipped; a loaded one replaces what the map
    // held.
    if (host && address) cache()[*host] = address->getValue();
  }
}

std::string getDomainIp(const std::string& host) {
  if (std::string cached = getIpFromDNSCache(host); !cached.empty()) return cached;
  if (isDottedAddress(host)) return host;
  std::string address = lookUp(host);
  // A failed lookup is not stored, so the next call for this host tries the system again.
  if (!address.empty()) saveIpToDNSCache(address, host);
  return address;
}

std::string getIpFromDNSCache(const std::string& host) {
  const auto found = cache().find(host);
  return found == cache().end() ? std::string() : found->second;
}

void saveIpToDNSCache(const std::string& address, const std::string& host) { cache()[host] = address; }

}  // namespace kz
