// The servers' places come from the program's options, or stay on this machine.

#include <gtest/gtest.h>

#include "Classes/LaunchOptions.h"
#include "Classes/Network/NetworkSettings.h"

namespace kz::test {
namespace {

TEST(NetworkSettingsTest, TheOptionsGivenReplaceTheDefaults) {
  LaunchOptions::shared().host = "servers.example";
  const NetworkSettings& settings = NetworkSettings::shared();
  EXPECT_EQ(settings.serverHost, "servers.example");
  EXPECT_EQ(settings.updateUrl, "http://127.0.0.1:8080") << "not given: the local server's";
  EXPECT_EQ(settings.agentPort, 11101);
  EXPECT_EQ(settings.loginPort, 11102);
}

}  // namespace
}  // namespace kz::test
