#pragma once

#include <map>
#include <memory>
#include <string>

#include <asio.hpp>

#include "Server/Core/Clock.h"
#include "Server/Core/Random.h"
#include "Server/Domains/Accounts.h"
#include "Server/Domains/Event.h"
#include "Server/Domains/Invitations.h"
#include "Server/Domains/Items.h"
#include "Server/Domains/Ladder.h"
#include "Server/Domains/Mail.h"
#include "Server/Domains/Notices.h"
#include "Server/Domains/Ranks.h"
#include "Server/Domains/Rooms.h"
#include "Server/Domains/Shop.h"
#include "Server/Domains/Skills.h"
#include "Server/Domains/Tasks.h"
#include "Server/Domains/Tower.h"
#include "Server/Game/Progress.h"
#include "Server/Game/Router.h"
#include "Server/Game/Session.h"
#include "Server/Net/ClientProtoProvider.h"
#include "Server/Store/Database.h"
#include "Server/Store/PlayerStore.h"
#include "Server/Tables/GameTables.h"
#include "Server/Tables/ServerData.h"

namespace server {

struct GameOptions {
  // Honour the developer request (8000) that adds to a player's values.
  bool developer = false;
  // The key of the sandbox store's receipt signatures (docs/store-receipts.md).
  std::string storeKey;
  // The game server's port, named in the login server's session text.
  int gamePort = 0;
};

// The game server and what it shares with the agent and login servers: the sessions of the game port, the
// request table, the database and the data, and one object per domain of the game. Everything runs on the
// thread of its io_context.
class Game {
 public:
  Game(Database& db, const GameTables& tables, const ServerData& data, const Clock& clock,
       const GameOptions& options);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // A peer of the game port.
  void accept(std::shared_ptr<Connection> connection);
  // Saves the record and makes it the session's: false (and nothing changed) when the database refused.
  bool commit(Session& session, const Player& next);
  // The logged-in session of an account, if any.
  Session* sessionOf(int64_t account);
  void bindAccount(Session& session);
  void unbindAccount(Session& session);
  int64_t now() const { return clock.now(); }
  void setGamePort(int port) { options.gamePort = port; }

  Database& db;
  PlayerStore players;
  const GameTables& tables;
  const ServerData& data;
  const Clock& clock;
  GameOptions options;
  Random random;
  Progress progress;
  ClientProtoProvider provider;

  Accounts accounts;
  Rooms rooms;
  Ladder ladder;
  Tower tower;
  Items items;
  Skills skills;
  Shop shop;
  Tasks tasks;
  Mail mail;
  Ranks ranks;
  Event event;
  Notices notices;
  Invitations invitations;

 private:
  void closed(Connection& connection);

  Router router_;
  std::map<const Connection*, std::unique_ptr<Session>> sessions_;
  std::map<int64_t, Session*> byAccount_;
};

}  // namespace server
