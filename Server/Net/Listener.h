#pragma once

#include <functional>
#include <memory>
#include <string>

#include <asio.hpp>

#include "Server/Net/Connection.h"

namespace server {

// Accepts the peers of one port and hands each, as a started-to-be connection, to its owner.
class Listener {
 public:
  using Accepted = std::function<void(std::shared_ptr<Connection>)>;

  // Binds and listens at once; throws std::system_error when the port cannot be had.
  Listener(asio::io_context& context, const std::string& address, int port,
           const Oro::Game::Protocol::IProtoProvider& provider, const ConnectionLimits& limits,
           Accepted accepted);
  // The port really bound (the asked one, or the system's choice for 0).
  int port() const { return port_; }
  void close();

 private:
  void acceptNext();

  asio::ip::tcp::acceptor acceptor_;
  const Oro::Game::Protocol::IProtoProvider& provider_;
  const ConnectionLimits& limits_;
  Accepted accepted_;
  int port_ = 0;
};

}  // namespace server
