#pragma once
// Fails the running test on every logged assertion or missing resource that the test does not expect.
// A test expects one with an `ExpectLogged` in scope; it fails if no such line came while it lived.

#include <string>

namespace engine::test {

class ExpectLogged {
 public:
  // `pattern` is searched for (as a regular expression) in assertion and missing-resource lines.
  explicit ExpectLogged(std::string pattern);
  ~ExpectLogged();
  ExpectLogged(const ExpectLogged&) = delete;
  ExpectLogged& operator=(const ExpectLogged&) = delete;

  // The matching lines so far.
  int count() const;

 private:
  std::string pattern_;
};

// Installs the guard; done once for every test program that includes this header.
bool installLogGuard();
inline const bool kLogGuardInstalled = installLogGuard();

}  // namespace engine::test
