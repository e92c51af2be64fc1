#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <asio.hpp>

#include "Server/Core/Clock.h"
#include "Server/Net/Connection.h"

namespace server {

class Database;
class Game;
class GameTables;
class Listener;
class ServerData;
class UpdateServer;

struct ServerOptions {
  std::filesystem::path db = "pomupiku-server.db";
  // The resource folder: the game's tables under "Document/Datas/", the servers' own data under "Server/".
  std::filesystem::path resources;
  std::filesystem::path deploy;
  std::string bind = "127.0.0.1";
  int agentPort = 11101;
  int loginPort = 11102;
  int gamePort = 8005;
  int httpPort = 8080;
  bool developer = false;
  std::string storeKey;
  ConnectionLimits limits;
};

// The whole stand-in: the players' database, the data, the agent, login and game listeners on one
// io_context, and the hot update. Constructing it binds every port (throwing std::runtime_error with a line
// that names a port in use); `run` serves until `stop`, which any thread may call.
class ServerApp {
 public:
  // The store key that the sandbox receipts are signed with unless POMUPIKU_STORE_KEY says otherwise.
  static constexpr const char* kDefaultStoreKey = "pomupiku-sandbox-store";

  ServerApp(const ServerOptions& options, const Clock& clock);
  ~ServerApp();

  // "agent 127.0.0.1:11101 login ... game ... http ...": the ports really bound.
  std::string addresses() const;
  int agentPort() const;
  int loginPort() const;
  int gamePort() const;
  int httpPort() const;
  // From now on SIGTERM and SIGINT stop the servers (call it before announcing that they listen).
  void stopOnSignals();
  // Serves until stop().
  void run();
  void stop();

 private:
  ServerOptions options_;
  // One thread runs it: the hint spares the scheduler the hand-offs between threads.
  asio::io_context context_{1};
  std::unique_ptr<Database> db_;
  std::unique_ptr<GameTables> tables_;
  std::unique_ptr<ServerData> data_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Listener> agent_, login_, gameListener_;
  std::unique_ptr<UpdateServer> http_;
  std::unique_ptr<asio::signal_set> signals_;
};

}  // namespace server
