#pragma once

#include <cstdint>

namespace server {

class Game;
class Router;
struct Session;

// The mail domain: the mailbox kept in the database, paged oldest first, read and deleted mails, and
// attachments credited exactly once. A new player's welcome mail comes from mail.xml.
class Mail {
 public:
  static constexpr int kPageSize = 5;

  explicit Mail(Game& game);
  void routes(Router& router);
  // Puts the welcome mail into a new account's mailbox (inside the caller's transaction).
  void sendWelcome(int64_t account);
  // The unread and total counts.
  void pushCounts(Session& session);

 private:
  Game& game_;
};

}  // namespace server
