/*
 * Opens one port in the constructor and keeps a single accept pending on it, wrapping each new
 * socket in a Connection for the owner, who still has to call start on it.
 */
#include "Server/Net/Listener.h"

#include "Server/Core/Log.h"

namespace server {

// Provider and limits are kept by reference and must outlive the listener.
Listener::Listener(asio::io_context& context, const std::string& address, int port,
                   const Oro::Game::Protocol::IProtoProvider& provider, const ConnectionLimits& limits,
                   Accepted accepted)
    : acceptor_(context), provider_(provider), limits_(limits), accepted_(std::move(accepted)) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<unsigned short>(port));
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  port_ = acceptor_.local_endpoint().port();
  acceptNext();
}

void Listener::close() {
  asio::error_code ignored;
  acceptor_.close(ignored);
}

void Listener::acceptNext() {
  acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
    // The abort is tested first, so a cancelled accept returns without touching a member. Other
    // errors are logged and accepting goes on while the acceptor is open.
    if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (!error)
      accepted_(std::make_shared<Connection>(std::move(socket), provider_, limits_));
    else
      logLine("accepting a peer failed: {}", error.message());
    acceptNext();
  });
}

}  // namespace server
