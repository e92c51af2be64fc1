#pragma once
// Where the servers are, as the network client reads them on the main thread. Made on first use from what the
// program was started with (LaunchOptions: `--host`, `--update-url`); what was not given keeps the default of
// a server on this machine.

#include <string>

namespace kz {

struct NetworkSettings {
  static NetworkSettings& shared();

  // The host name of the agent and login servers (`--host`), and their ports.
  std::string serverHost = "127.0.0.1";
  int agentPort = 11101;
  int loginPort = 11102;
  // The game server before a login names it (dotted IPv4): what the shared network object starts with.
  std::string gameHost = "127.0.0.1";
  int gamePort = 8005;
  // The update server's base address (`--update-url`); the file list lies under "/deploy/".
  std::string updateUrl = "http://127.0.0.1:8080";
};

}  // namespace kz
