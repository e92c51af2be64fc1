#pragma once
// One TCP connection to one server, with a worker thread of its own for its whole life. The worker connects,
// waits for readiness, receives and decodes frames, and encodes and writes queued messages; the owner, on the
// main thread, only appends to the locked send queue and takes decoded messages and the connection's events
// (ConnectionEvents.h) from the locked received queue. Per `Initialize` the owner sees either one failure
// event, or one ready event followed by the received messages and at most one break event.
//
// Owned by one owner (a network object, or the account-login client); destroying it stops the worker, closes
// the socket and deletes every queued message. No call of the owner waits for the network: connects are
// non-blocking and every wait of the worker can be cut short by the owner.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Classes/Network/MessageBlock.h"
#include "Libs/Protocol/IProtoMessage.h"
#include "Libs/Protocol/IProtoProvider.h"

namespace Oro::Game::Protocol {

// What the worker does on each turn of its loop.
enum ConnectionState : int {
  kConnectionIdle = 0,     // waits for Initialize
  kConnectionConnect = 1,  // makes one connect attempt
  kConnectionDetect = 2,   // waits for the pending connect to finish
  kConnectionIO = 3,       // one pass of waiting, receiving and sending
  kConnectionBreak = 4,    // dead until the next Initialize
};

class Connection {
 public:
  static constexpr int kReceiveBlockBytes = 12288;
  static constexpr int kReceiveChunkBytes = 512;

  // The provider turns received ids into messages; it must outlive the connection. The worker starts at once
  // and idles until Initialize.
  explicit Connection(const IProtoProvider& provider);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Connects anew to a dotted IPv4 address (no name lookup). A connection that is still up is shut down
  // first, quietly: it posts no break. False only after Shutdown, when there is no worker any more.
  bool Initialize(const std::string& address, int port);
  // Queues a message in any state; messages queued before the connection is up are written once it is. One
  // message is written per pass of the worker, and a queued one may wait for the pass's 100 ms.
  void SendMessage(std::unique_ptr<IProtoMessage> message);
  // The oldest received message or event, or null.
  std::unique_ptr<IProtoMessage> GetMessage();
  // Stops the worker, closes the socket and deletes both queues. Final.
  void Shutdown();

  ConnectionState getState() const { return static_cast<ConnectionState>(state_.load()); }

 private:
  static void ThreadEnty(Connection* connection);
  void ThreadProc();
  void DoIdle();
  void DoConnect();
  void DoDetect();
  void DoIO();
  void DoRecv();
  void DoSend();
  // Waits until the socket can take more bytes; false when the owner stops or re-initialises meanwhile.
  bool waitWritable();
  // The connection is dead: state 4, and a break event unless the owner is closing it.
  void breakWith(int code);

  void PostReadyMessage();
  void PostFailMessage();
  void PostBreakMessage(int code);
  // A break without a code (0, as a close by the server reports it); the worker's breaks all carry theirs.
  void PostBreakMessage() { PostBreakMessage(0); }
  void post(std::unique_ptr<IProtoMessage> event);

  void ShutSocket();
  void ShutThread();
  // Cuts the worker's current wait short.
  void wake();
  void drainWake();

  const IProtoProvider& provider_;
  std::atomic<int> state_{kConnectionIdle};
  std::atomic<bool> stop_{false};
  // Set while the owner closes or re-initialises: the worker leaves its state quietly.
  std::atomic<bool> closing_{false};
  // Made and used by the worker; closed by the owner only while the worker is idle, broken or gone.
  std::atomic<int> socket_{-1};
  // Written by the owner only before the state becomes kConnectionConnect.
  std::string mRemoteAddr;
  int mRemotePort = 0;
  MessageBlock receiveBlock_{kReceiveBlockBytes};  // worker only
  int wakeFd_ = -1;
  std::mutex receivedLock_;
  std::mutex sendLock_;
  std::deque<std::unique_ptr<IProtoMessage>> received_;   // guarded by receivedLock_
  std::deque<std::unique_ptr<IProtoMessage>> sendQueue_;  // guarded by sendLock_
  std::thread worker_;
};

}  // namespace Oro::Game::Protocol
