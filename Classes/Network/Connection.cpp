/*
 * Runs one TCP connection on a worker thread that steps through connecting, detecting, exchanging
 * data and idling. Callers queue outgoing messages with SendMessage and collect incoming ones with
 * GetMessage; each queue has its own lock. Ready, failure and break events travel in the same
 * queue as decoded messages, so they are collected in the order they arose. An eventfd wakes the
 * worker early, and stop_ and closing_ tell it to let go.
 */
#include "Classes/Network/Connection.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include <arpa/inet.h>
#include <google/protobuf/message_lite.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Classes/Network/ConnectionEvents.h"
#include "Classes/Network/ProtoHelper.h"
#include "Engine/Core/Log.h"

namespace Oro::Game::Protocol {

namespace {

// The worker's waits run on the real clock: they pace socket calls, not the game.
using WorkerClock = std::chrono::steady_clock;
// Upper limit of one poll, so stop_, closing_ and the state are looked at again even if no wake-up
// comes.
constexpr int kWaitMillis = 100;
constexpr auto kDetectTimeout = std::chrono::seconds(3);
constexpr auto kInitializeStep = std::chrono::milliseconds(10);
// The break code of a broken frame, an exception condition or a failed wait.
constexpr int kBrokenFrameCode = -1;

// The wait for one poll: 100 with 3000 ms left, 40 with 40 ms left, and zero or less once the
// deadline is reached, which ends the loop in DoDetect.
int remainingMillis(WorkerClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - WorkerClock::now());
  return static_cast<int>(std::min<int64_t>(left.count(), kWaitMillis));
}

}  // namespace

Connection::Connection(const IProtoProvider& provider)
    : provider_(provider), wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  // Started in the body, when the members are set up. If eventfd failed, wakeFd_ is -1, which poll
  // ignores, and the waits end by their time limit.
  worker_ = std::thread(&Connection::ThreadEnty, this);
}

Connection::~Connection() {
  Shutdown();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Makes the worker drop the current connection, then hands it the new address. It blocks until the
// worker is idle or broken, so it must not run on the worker itself. Neither queue is cleared:
// messages not yet sent go out on the new connection.
bool Connection::Initialize(const std::string& address, int port) {
  engine::log("Initialize");
  if (!worker_.joinable()) return false;
  closing_ = true;
  // Shutting the socket down (not closing it) ends any wait of the worker on it, and its number stays ours
  // until the worker has let go.
  if (const int fd = socket_; fd >= 0) ::shutdown(fd, SHUT_RDWR);
  for (int state = state_; state != kConnectionIdle && state != kConnectionBreak; state = state_) {
    wake();
    std::this_thread::sleep_for(kInitializeStep);
  }
  ShutSocket();
  // Lowered before the state is set, or the worker would turn the new connect straight back to
  // idle. The state comes last because the worker reads the address as soon as it sees
  // kConnectionConnect.
  closing_ = false;
  mRemoteAddr = address;
  mRemotePort = port;
  state_ = kConnectionConnect;
  wake();
  return true;
}

// May be called before the connection is up; the message then waits for DoIO. A null message is
// ignored.
void Connection::SendMessage(std::unique_ptr<IProtoMessage> message) {
  if (!message) return;
  {
    std::lock_guard lock(sendLock_);
    sendQueue_.push_back(std::move(message));
  }
  wake();
}

std::unique_ptr<IProtoMessage> Connection::GetMessage() {
  std::lock_guard lock(receivedLock_);
  if (received_.empty()) return nullptr;
  auto message = std::move(received_.front());
  received_.pop_front();
  return message;
}

// Joins the worker before closing the socket and emptying the queues, so nothing is added
// afterwards. The object cannot be started again: Initialize returns false once the thread is
// gone. A second call, as from the destructor, finds nothing left to do.
void Connection::Shutdown() {
  closing_ = true;
  ShutThread();
  ShutSocket();
  {
    std::lock_guard lock(sendLock_);
    sendQueue_.clear();
  }
  std::lock_guard lock(receivedLock_);
  received_.clear();
}

void Connection::ThreadEnty(Connection* connection) { connection->ThreadProc(); }

void Connection::ThreadProc() {
  engine::log("ThreadProc");
  while (!stop_) {
    // Read once, so the closing tests and the switch judge the same value.
    const int state = state_;
    if (closing_ && (state == kConnectionConnect || state == kConnectionDetect)) {
      state_ = kConnectionIdle;
      continue;
    }
    if (closing_ && state == kConnectionIO) {
      state_ = kConnectionBreak;
      continue;
    }
    switch (state) {
      case kConnectionConnect:
        DoConnect();
        break;
      case kConnectionDetect:
        DoDetect();
        break;
      case kConnectionIO:
        DoIO();
        break;
      default:
        DoIdle();
        break;
    }
  }
}

void Connection::DoIdle() {
  pollfd wait{wakeFd_, POLLIN, 0};
  if (::poll(&wait, 1, kWaitMillis) > 0) drainWake();
}

void Connection::DoConnect() {
  // A new stream starts empty: a half frame of the last socket must not be read as this one's start.
  receiveBlock_.reset();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    engine::log("failure. %d, msg=%s", errno, std::strerror(errno));
    PostFailMessage();
    state_ = kConnectionIdle;
    return;
  }
  socket_ = fd;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(mRemotePort));
  engine::log("mRemoteAddr = %s mRemotePort = %d", mRemoteAddr.c_str(), mRemotePort);
  // Accepts only a numeric IPv4 address; host names are not resolved. On failure the socket stays
  // in socket_ until ShutSocket runs in the next Initialize or in Shutdown.
  if (::inet_pton(AF_INET, mRemoteAddr.c_str(), &address.sin_addr) != 1) {
    PostFailMessage();
    state_ = kConnectionIdle;
    return;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    state_ = kConnectionIO;
    PostReadyMessage();
  } else if (errno == EINPROGRESS) {
    // The usual outcome on a non-blocking socket: the attempt is still running, and DoDetect waits
    // for its end.
    state_ = kConnectionDetect;
  } else {
    PostFailMessage();
    state_ = kConnectionIdle;
  }
}

void Connection::DoDetect() {
  const auto deadline = WorkerClock::now() + kDetectTimeout;
  for (int millis = remainingMillis(deadline); millis > 0 && !stop_ && !closing_;
       millis = remainingMillis(deadline)) {
    pollfd waits[] = {{socket_, POLLOUT, 0}, {wakeFd_, POLLIN, 0}};
    const int ready = ::poll(waits, 2, millis);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    if (waits[1].revents) drainWake();
    if (!waits[0].revents) continue;
    // Writable means only that the attempt has ended; SO_ERROR tells how, and 0 means connected.
    int pending = 0;
    socklen_t length = sizeof pending;
    if ((waits[0].revents & POLLOUT) && ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 &&
        pending == 0) {
      state_ = kConnectionIO;
      PostReadyMessage();
      return;
    }
    break;
  }
  // An attempt given up on request is not reported as a failure.
  if (!closing_ && !stop_) PostFailMessage();
  state_ = kConnectionIdle;
}

void Connection::DoIO() {
  bool sending = false;
  {
    std::lock_guard lock(sendLock_);
    sending = !sendQueue_.empty();
  }
  // POLLOUT is asked for only with something to send: an idle socket is nearly always writable,
  // and poll would return at once on every pass. A message queued during the wait wakes the
  // worker, and the next pass includes it.
  const auto socketEvents = static_cast<short>(POLLIN | POLLPRI | (sending ? POLLOUT : 0));
  pollfd waits[] = {{socket_, socketEvents, 0}, {wakeFd_, POLLIN, 0}};
  const int ready = ::poll(waits, 2, kWaitMillis);
  if (ready == 0) return;
  if (ready < 0) {
    if (errno != EINTR) breakWith(kBrokenFrameCode);
    return;
  }
  if (waits[1].revents) drainWake();
  const short events = waits[0].revents;
  if (events & (POLLPRI | POLLNVAL)) {
    breakWith(kBrokenFrameCode);
    return;
  }
  // An error or a hang-up shows as readable: the receive reports it with its own code.
  if (events & (POLLIN | POLLERR | POLLHUP)) DoRecv();
  // The pass ends at the first break.
  if (state_ == kConnectionIO && (events & POLLOUT)) DoSend();
}

// Reads one chunk and posts every complete frame in the block. If two and a half frames have
// arrived, two are posted and the rest stays in receiveBlock_ for the next read.
void Connection::DoRecv() {
  char buffer[kReceiveChunkBytes] = {};
  const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
  if (received < 0) {
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) breakWith(errno);
    return;
  }
  // Zero bytes mean the peer closed its side in order, which is announced as code 0.
  if (received == 0) {
    breakWith(0);
    return;
  }
  if (receiveBlock_.cpyData(buffer, static_cast<int>(received)) == 0) {
    breakWith(kBrokenFrameCode);
    return;
  }
  while (true) {
    std::unique_ptr<IProtoMessage> message;
    const int result = ProtoHelper::decodeMessage(receiveBlock_, message, provider_);
    if (result == ProtoHelper::kNeedMore) return;
    if (result < 0) {
      engine::log("undecodable frame: %d", result);
      breakWith(kBrokenFrameCode);
      return;
    }
    post(std::move(message));
    receiveBlock_.crunch();
  }
}

// Sends one message per pass and finishes its frame before returning, so frames never mix. The
// message has already left the queue, so one cut off by a break or a close is not sent again.
void Connection::DoSend() {
  std::unique_ptr<IProtoMessage> message;
  {
    std::lock_guard lock(sendLock_);
    if (sendQueue_.empty()) return;
    message = std::move(sendQueue_.front());
    sendQueue_.pop_front();
  }
  MessageBlock block(ProtoHelper::kMaxFrameBytes);
  // A message that cannot be encoded is dropped alone; no byte of it was written, so the stream
  // stays in step.
  if (ProtoHelper::encodeMessage(block, *message) != 0) {
    const auto* body = message->getMessage();
    engine::log("message %d dropped: a body of %zu bytes does not fit a frame", message->getId(),
                body ? body->ByteSizeLong() : size_t{0});
    return;
  }
  const char* bytes = block.rdPtr();
  size_t left = static_cast<size_t>(block.getLength());
  while (left > 0) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // by default ends the process. A send may also take only part: of 1000 bytes 600 may go, and
    // the loop carries on with the other 400.
    const ssize_t sent = ::send(socket_, bytes, left, MSG_NOSIGNAL);
    if (sent > 0) {
      bytes += sent;
      left -= static_cast<size_t>(sent);
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitWritable()) return;
    } else {
      breakWith(sent < 0 ? errno : kBrokenFrameCode);
      return;
    }
  }
}

// Returns false only when the worker is to stop or close; an error on the socket counts as
// writable and shows up in the next send.
bool Connection::waitWritable() {
  while (!stop_ && !closing_) {
    pollfd waits[] = {{socket_, POLLOUT, 0}, {wakeFd_, POLLIN, 0}};
    const int ready = ::poll(waits, 2, kWaitMillis);
    if (ready < 0 && errno != EINTR) return true;  // the next send reports the error
    if (ready <= 0) continue;
    if (waits[1].revents) drainWake();
    if (waits[0].revents) return true;
  }
  return false;
}

// A break that comes while the connection is being closed on purpose is not announced.
void Connection::breakWith(int code) {
  state_ = kConnectionBreak;
  if (!closing_) PostBreakMessage(code);
}

void Connection::PostReadyMessage() { post(std::make_unique<CCMSGConnectionReady>()); }

void Connection::PostFailMessage() { post(std::make_unique<CCMSGConnectionFailure>()); }

void Connection::PostBreakMessage(int code) { post(std::make_unique<CCMSGConnectionBreak>(code)); }

void Connection::post(std::unique_ptr<IProtoMessage> event) {
  std::lock_guard lock(receivedLock_);
  received_.push_back(std::move(event));
}

void Connection::ShutSocket() {
  // Taking the number out and leaving -1 in one step means each descriptor is closed once, however
  // often this is called.
  const int fd = socket_.exchange(-1);
  if (fd >= 0) ::close(fd);
}

void Connection::ShutThread() {
  if (!worker_.joinable()) return;
  stop_ = true;
  // Ends a running poll at once, so the join need not wait for its time limit.
  wake();
  worker_.join();
  stop_ = false;
}

void Connection::wake() {
  const uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

// Reading resets the eventfd counter, so five wake-ups are cleared by one read. Left unread, it
// would keep ending each poll immediately.
void Connection::drainWake() {
  uint64_t count = 0;
  [[maybe_unused]] const auto taken = ::read(wakeFd_, &count, sizeof count);
}

}  // namespace Oro::Game::Protocol
