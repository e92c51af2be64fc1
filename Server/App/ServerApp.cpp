/*
 * Builds the server's parts in the order in which they need each other and runs the agent, login
 * and game listeners on one io_context. The game object is given the database, tables and data
 * made before it, and each listener passes its accepted connections into that object. The update
 * server is not given the io_context; the destructor stops it.
 */
#include "Server/App/ServerApp.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Server/Game/Game.h"
#include "Server/Http/UpdateServer.h"
#include "Server/Net/Listener.h"
#include "Server/Store/Database.h"
#include "Server/Tables/GameTables.h"
#include "Server/Tables/ServerData.h"

namespace server {

namespace {

std::unique_ptr<Listener> listen(asio::io_context& context, const std::string& address, int port,
                                 const char* role, const Oro::Game::Protocol::IProtoProvider& provider,
                                 const ConnectionLimits& limits, Listener::Accepted accepted) {
  try {
    return std::make_unique<Listener>(context, address, port, provider, limits, std::move(accepted));
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("the {} port {} on {} is in use or not ours ({})", role, port,
                                         address, error.code().message()));
  }
}

}  // namespace

ServerApp::ServerApp(const ServerOptions& options, const Clock& clock) : options_(options) {
  // Members are destroyed in reverse order of declaration, so the game, which is given references
  // to these three, goes before them.
  db_ = std::make_unique<Database>(options_.db);
  tables_ = std::make_unique<GameTables>(options_.resources / "Document" / "Datas");
  data_ = std::make_unique<ServerData>(options_.resources / "Server");
  GameOptions gameOptions;
  gameOptions.developer = options_.developer;
  gameOptions.storeKey = options_.storeKey.empty() ? kDefaultStoreKey : options_.storeKey;

  // The game port first: the login server names it in its tokens.
  game_ = std::make_unique<Game>(*db_, *tables_, *data_, clock, gameOptions);
  gameListener_ = listen(context_, options_.bind, options_.gamePort, "game", game_->provider, options_.limits,
                         [this](std::shared_ptr<Connection> peer) { game_->accept(std::move(peer)); });
  // The port is asked of the listener rather than the options, so that the one really bound is
  // named.
  game_->setGamePort(gameListener_->port());
  agent_ = listen(context_, options_.bind, options_.agentPort, "agent", game_->provider, options_.limits,
                  [this](std::shared_ptr<Connection> peer) { game_->accounts.acceptAgent(std::move(peer)); });
  login_ = listen(context_, options_.bind, options_.loginPort, "login", game_->provider, options_.limits,
                  [this](std::shared_ptr<Connection> peer) { game_->accounts.acceptLogin(std::move(peer)); });
  http_ = std::make_unique<UpdateServer>(options_.bind, options_.httpPort, options_.deploy);
}

ServerApp::~ServerApp() {
  if (http_) http_->stop();
}

int ServerApp::agentPort() const { return agent_->port(); }
int ServerApp::loginPort() const { return login_->port(); }
int ServerApp::gamePort() const { return gameListener_->port(); }
int ServerApp::httpPort() const { return http_->port(); }

std::string ServerApp::addresses() const {
  return fmt::format("agent {0}:{1} login {0}:{2} game {0}:{3} http {0}:{4}", options_.bind, agentPort(),
                     loginPort(), gamePort(), httpPort());
}

void ServerApp::stopOnSignals() {
  signals_ = std::make_unique<asio::signal_set>(context_, SIGTERM, SIGINT);
  signals_->async_wait([this](const asio::error_code& error, int) {
    // A cancelled wait also ends here, with an error set, and must not count as a signal.
    if (!error) stop();
  });
}

void ServerApp::run() { context_.run(); }

void ServerApp::stop() {
  // Posted rather than done at once, so that the listeners are closed on the thread inside run,
  // whichever thread called stop.
  asio::post(context_, [this] {
    agent_->close();
    login_->close();
    gameListener_->close();
    // Comes last, since run then returns without carrying out handlers that are still queued.
    context_.stop();
  });
}

}  // namespace server
