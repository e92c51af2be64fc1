/*
 * Gathers timings and memory readings and prints them as aligned lines, counting the bounds that
 * were missed. Samples only stores values as they come and sorts a copy when asked, so a summary
 * costs nothing while frames are being timed.
 */
#include "Tests/Bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace kz::bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kNameWidth = 44;

}  // namespace

double ThreadClock::now() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double Samples::percentile(double fraction) const {
  if (values_.empty()) return 0;
  std::vector<double> sorted = values_;
  std::sort(sorted.begin(), sorted.end());
  // Of 150 readings, 0.99 gives 148.5, rounded up to the 149th smallest. The clamp keeps a
  // fraction of 0 on the first reading.
  const auto rank = size_t(std::ceil(fraction * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double Samples::sum() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }

void Figures::check(const std::string& name, double value, Bound kind, double bound,
                    const std::string& unit) {
  // A value equal to its bound meets it.
  const bool met = kind == Bound::kAtMost ? value <= bound : value >= bound;
  if (!met) ++missed_;
  std::printf("  %-*s %10.3f %-4s (bound: %s %g %s)  %s\n", kNameWidth, name.c_str(), value, unit.c_str(),
              kind == Bound::kAtMost ? "at most" : "at least", bound, unit.c_str(), met ? "met" : "MISSED");
  // Flushed line by line, so figures already printed survive if the process dies later.
  std::fflush(stdout);
}

void Figures::note(const std::string& name, const std::string& text) {
  std::printf("  %-*s %s\n", kNameWidth, name.c_str(), text.c_str());
  std::fflush(stdout);
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return double(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The second number in statm is the resident set in pages, hence the page size.
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (kKilobytesPerMegabyte * kKilobytesPerMegabyte);
}

}  // namespace kz::bench
