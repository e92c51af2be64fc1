#pragma once
// Where the servers are: what the deployment gives the game, filled by the platform's main before launch from
// its options (`--host`, `--update-url`) and read by the network client on the main thread. The defaults are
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
