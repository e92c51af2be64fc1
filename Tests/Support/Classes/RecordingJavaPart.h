#pragma once
// A Java part for tests: it has the methods it is told to have, answers text getters with set texts, and
// records every call with its arguments. Header-only.

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/JavaPart.h"

namespace kz::test {

struct JavaCallRecord {
  std::string classPath, name, signature;
  std::vector<JavaValue> arguments;
};

class RecordingJavaPart : public JavaPart {
 public:
  // What the part has and says, shared with the test after the bridge took the part.
  struct State {
    std::set<std::string> present;  // method names
    std::map<std::string, JavaValue> results;
    std::vector<JavaCallRecord> calls;
  };

  explicit RecordingJavaPart(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool callStatic(const JavaMethod& method, std::span<const JavaValue> arguments,
                  JavaValue* result) override {
    if (!state_->present.count(method.name)) return false;
    state_->calls.push_back(
        {method.classPath, method.name, method.signature, {arguments.begin(), arguments.end()}});
    if (result) {
      const auto answer = state_->results.find(method.name);
      *result = answer == state_->results.end() ? JavaValue() : answer->second;
    }
    return true;
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace kz::test
