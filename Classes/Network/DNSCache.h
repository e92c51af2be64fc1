#pragma once
// The process-wide cache from server host names to dotted IPv4 addresses. Read once at start-up from
// "Document/Caches/dns.plist" in the writable directory (a dictionary of texts) when that file exists; it
// then grows in memory only and lives until the process ends. Main thread only.

#include <string>

namespace kz {

void loadDNSCache();
// The cached address of the host; otherwise the host itself when it is already a dotted address, else the
// first IPv4 address of the system's lookup (which blocks the calling thread while it runs), cached. Empty
// when the lookup fails.
std::string getDomainIp(const std::string& host);
// The cached address, or empty.
std::string getIpFromDNSCache(const std::string& host);
void saveIpToDNSCache(const std::string& address, const std::string& host);

}  // namespace kz
