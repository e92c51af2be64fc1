/*
 * Builds the shared services and the domains, fills one request table from them, and ties each
 * connection to a session. A message goes from its connection through the router to a domain
 * handler, which can store a changed player through `commit`. `sessions_` owns the sessions;
 * `byAccount_` only points into it.
 */
#include "Server/Game/Game.h"

#include "Server/Core/Log.h"

namespace server {

Game::Game(Database& database, const GameTables& gameTables, const ServerData& serverData,
           const Clock& serverClock, const GameOptions& gameOptions)
    : db(database),
      players(database),
      tables(gameTables),
      data(serverData),
      clock(serverClock),
      options(gameOptions),
      progress(gameTables, serverData),
      accounts(*this),
      rooms(*this),
      ladder(*this),
      tower(*this),
      items(*this),
      skills(*this),
      shop(*this),
      tasks(*this),
      mail(*this),
      ranks(*this),
      event(*this),
      notices(*this),
      invitations(*this) {
  // Registration waits for the constructor body because `router_` is declared after the domains
  // and does not exist yet while they are being built.
  accounts.routes(router_);
  rooms.routes(router_);
  ladder.routes(router_);
  tower.routes(router_);
  items.routes(router_);
  skills.routes(router_);
  shop.routes(router_);
  tasks.routes(router_);
  mail.routes(router_);
  ranks.routes(router_);
  event.routes(router_);
  notices.routes(router_);
  invitations.routes(router_);
}

void Game::accept(std::shared_ptr<Connection> connection) {
  auto session = std::make_unique<Session>(connection);
  Session* raw = session.get();
  sessions_[connection.get()] = std::move(session);
  // `raw` stays valid because the map owns the session until `closed` erases it.
  connection->start(
      [this, raw](Connection&, Oro::Game::Protocol::IProtoMessage& message) {
        router_.dispatch(*raw, message);
      },
      [this](Connection& closing) { closed(closing); });
}

void Game::closed(Connection& connection) {
  const auto found = sessions_.find(&connection);
  if (found == sessions_.end()) return;
  Session& session = *found->second;
  // The domains take their leave while the session still exists, since room seats and `byAccount_`
  // hold plain pointers to it.
  accounts.leave(session);
  sessions_.erase(found);
}

bool Game::commit(Session& session, const Player& next) {
  try {
    db.transaction([&] { players.save(next); });
  } catch (const std::exception& error) {
    logLine("saving player {} failed: {}", next.id, error.what());
    return false;
  }
  // Memory follows the database, so a failed save leaves the session with its old record.
  session.player = next;
  return true;
}

Session* Game::sessionOf(int64_t account) {
  const auto found = byAccount_.find(account);
  return found == byAccount_.end() ? nullptr : found->second;
}

void Game::bindAccount(Session& session) {
  if (!session.player) return;
  byAccount_[session.player->id] = &session;
}

void Game::unbindAccount(Session& session) {
  if (session.player) byAccount_.erase(session.player->id);
}

}  // namespace server
