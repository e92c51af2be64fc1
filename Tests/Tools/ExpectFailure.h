#pragma once

// The check that the tools' tests share: an action must fail with a message that says why.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tooltests {

// Runs action, which must throw an E whose message contains reason; context names the case in a failure.
template <typename E, typename Action>
void expectFailure(Action&& action, std::string_view reason, std::string_view context) {
  try {
    action();
    ADD_FAILURE() << context << " was accepted";
  } catch (const E& error) {
    EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos)
        << context << ": " << error.what();
  }
}

}  // namespace tooltests
