#pragma once
// What the game benchmark reports: real-time readings, their percentiles, and each figure printed on one
// line beside its bound, marked "met" or "MISSED". Every part of the benchmark prints through one of these.

#include <chrono>
#include <string>
#include <vector>

namespace kz::bench {

// Real time, for measuring: the game itself runs on the driver's stepped clock.
class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

// The calling thread's processor time: what a step cost, whatever else the machine was running meanwhile.
class ThreadClock {
 public:
  ThreadClock() : start_(now()) {}
  double milliseconds() const { return now() - start_; }

 private:
  static double now();
  double start_;
};

// Readings of one kind (milliseconds, say), summarised.
class Samples {
 public:
  void add(double value) { values_.push_back(value); }
  size_t size() const { return values_.size(); }
  // The value that `fraction` of the readings do not exceed (nearest rank); 0 without readings.
  double percentile(double fraction) const;
  double median() const { return percentile(0.5); }
  double max() const { return percentile(1.0); }
  double sum() const;

 private:
  std::vector<double> values_;
};

enum class Bound { kAtMost, kAtLeast };

class Figures {
 public:
  // A figure with its bound: "name  value unit  (bound: < 0.5 ms)  met".
  void check(const std::string& name, double value, Bound kind, double bound, const std::string& unit);
  // A reading shown for context, with no bound of its own.
  void note(const std::string& name, const std::string& text);
  int missed() const { return missed_; }

 private:
  int missed_ = 0;
};

// The process's peak resident set in megabytes.
double peakResidentMegabytes();
// The process's resident set now, in megabytes.
double residentMegabytes();

}  // namespace kz::bench
