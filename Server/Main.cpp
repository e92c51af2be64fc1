// pomupiku-server [--db FILE] [--bind ADDR] [--game-port N] [--http-port N] [--deploy DIR] [--developer]
//                 [--agent-port N] [--login-port N] [--resources DIR] [--clock-offset SECONDS]
// The stand-in servers in one process. Prints one line with its addresses once it listens; SIGTERM ends it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Server/App/ServerApp.h"

namespace {

// The built resources lie beside the program, as the game's do.
std::filesystem::path besideProgram() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("Resources") : program.parent_path() / "Resources";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("The stand-in agent, login, game and update servers of Pomupiku");
  server::ServerOptions options;
  options.resources = besideProgram();
  cli.add_option("--db", options.db, "The players' database file")->capture_default_str();
  cli.add_option("--bind", options.bind, "The address every port listens on")->capture_default_str();
  cli.add_option("--game-port", options.gamePort, "The game server's port")->capture_default_str();
  cli.add_option("--http-port", options.httpPort, "The hot update's HTTP port")->capture_default_str();
  cli.add_option("--agent-port", options.agentPort, "The agent server's port")->capture_default_str();
  cli.add_option("--login-port", options.loginPort, "The login server's port")->capture_default_str();
  cli.add_option("--deploy", options.deploy, "The folder of data files that the hot update serves");
  cli.add_option("--resources", options.resources, "The resource folder with the data tables")
      ->capture_default_str();
  cli.add_flag("--developer", options.developer,
               "Honour the developer request that adds to a player's values");
  int64_t clockOffset = 0;
  cli.add_option("--clock-offset", clockOffset,
                 "For tests: seconds added to the wall clock wherever the servers read the time (days, "
                 "restore timers, token lifetimes)")
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  if (const char* key = std::getenv("POMUPIKU_STORE_KEY"); key != nullptr && *key != '\0')
    options.storeKey = key;

  try {
    server::SystemClock clock(clockOffset);
    server::ServerApp app(options, clock);
    app.stopOnSignals();
    std::cout << "pomupiku-server listening: " << app.addresses() << std::endl;
    app.run();
  } catch (const std::exception& error) {
    std::cerr << "pomupiku-server: " << error.what() << std::endl;
    return 1;
  }
  return 0;
}
