/*
 * Collects problems in the order they are added, prints them line by line and searches them by
 * substring.
 */
#include "Tests/Data/Checker/Findings.h"

namespace datacheck {

void Findings::add(std::string place, std::string problem) {
  findings_.push_back({std::move(place), std::move(problem)});
}

std::string Findings::text() const {
  std::string text;
  for (const Finding& finding : findings_) text += finding.place + ": " + finding.problem + "\n";
  return text;
}

// Both texts must occur in the same finding; "Guide" also matches the place "GuideTips 1".
bool Findings::has(std::string_view place, std::string_view problem) const {
  for (const Finding& finding : findings_) {
    if (finding.place.find(place) != std::string::npos && finding.problem.find(problem) != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace datacheck
