#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Libs/Protocol/Message/CSMsgLoginReq.pb.h"
#include "Libs/Protocol/Message/SCMsgLoginRsp.pb.h"

namespace server {

class Connection;
class Game;
class Router;
struct Player;
struct Session;

// The account domain: the agent server (an account by device, or by name and password), the login server
// (a one-time token for the game server), and on the game server the login with its record and pushes, the
// heartbeat, the new player's name and pet, the client data, the developer request, and a player's leaving.
// Tokens are random, kept only as hashes, used once and short-lived; passwords are kept as salted slow
// hashes.
class Accounts {
 public:
  static constexpr int kAgentAccepted = 1;
  static constexpr int kAgentRefused = 0;
  static constexpr int kAgentWrongPassword = 2;

  explicit Accounts(Game& game);
  void routes(Router& router);
  void acceptAgent(std::shared_ptr<Connection> connection);
  void acceptLogin(std::shared_ptr<Connection> connection);
  // Takes the session out of every queue, room and game (a battle in progress is lost) and forgets it.
  void leave(Session& session);

  // The answer to a game login, with every required field, from the record as the client is to see it.
  Oro::DiraduvER::Protocol::SCMsgLoginRsp loginAnswer(const Player& player) const;

 private:
  void onLogin(Session& session, const Oro::DiraduvER::Protocol::CSMsgLoginReq& request);
  std::optional<int64_t> agentAccount(const std::string& uin, const std::string& password,
                                      const std::string& device, int& state);
  Player newPlayer(const std::string& device) const;
  std::string issueToken(int kind, int64_t account, int lifetime);
  std::optional<int64_t> takeToken(int kind, const std::string& token);
  void refuseLogin(Session& session, int code);

  Game& game_;
};

}  // namespace server
