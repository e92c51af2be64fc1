/*
 * Runs one peer's socket as two independent loops of asio callbacks. Reading goes from readMore to
 * onRead to decodeFrames and back, with unfinished bytes kept at the front of input_. Writing
 * enters at queue, which tries the socket at once and leaves the rest to writeMore, one batch at a
 * time. Socket errors, broken frames, both timers and the send limit end in close, which clears
 * open_ so that the read and write callbacks stop. Each pending operation holds a shared_ptr, so
 * the object outlives it.
 */
#include "Server/Net/Connection.h"

#include <google/protobuf/message_lite.h>

#include "Server/Core/Log.h"
#include "Server/Net/Frame.h"

namespace server {

namespace {
// Enough for a few whole frames; the frame limit keeps any one of them below it.
constexpr size_t kInputCapacity = 3 * frame::kMaxSize;
constexpr size_t kReadChunk = 2048;
}  // namespace

// The provider is held by reference and must outlive the connection, while the limits are copied.
// The timers take their executor from socket_, which has to stay declared before them.
Connection::Connection(asio::ip::tcp::socket socket, const Oro::Game::Protocol::IProtoProvider& provider,
                       const ConnectionLimits& limits)
    : socket_(std::move(socket)),
      provider_(provider),
      limits_(limits),
      input_(kInputCapacity),
      frameTimer_(socket_.get_executor()),
      stallTimer_(socket_.get_executor()) {
  asio::error_code ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
  socket_.set_option(asio::socket_base::send_buffer_size(limits.socketSendBuffer), ignored);
  // Writes are tried at once (see queue), and must not block the thread when the peer's buffer is full.
  socket_.non_blocking(true, ignored);
}

Connection::~Connection() = default;

// Reading cannot begin in the constructor, because readMore calls shared_from_this, which needs an
// owning shared_ptr to exist.
void Connection::start(MessageHandler onMessage, CloseHandler onClose) {
  onMessage_ = std::move(onMessage);
  onClose_ = std::move(onClose);
  readMore();
}

std::string Connection::localAddress() const {
  asio::error_code error;
  const auto endpoint = socket_.local_endpoint(error);
  return error ? std::string() : endpoint.address().to_string();
}

void Connection::readMore() {
  if (!open_) return;
  // What decoding leaves behind is less than one frame, so at least 12288 - 4095 = 8193 bytes are
  // free and a read never gets an empty buffer.
  const size_t room = std::min(kReadChunk, input_.size() - inputUsed_);
  socket_.async_read_some(asio::buffer(input_.data() + inputUsed_, room),
                          [self = shared_from_this()](const asio::error_code& error, size_t count) {
                            self->onRead(error, count);
                          });
}

void Connection::onRead(const asio::error_code& error, size_t count) {
  if (!open_) return;
  if (error) {
    close();
    return;
  }
  inputUsed_ += count;
  if (!decodeFrames()) {
    close();
    return;
  }
  if (inputUsed_ > 0) {
    armFrameTimer();
  } else if (frameTimerArmed_) {
    frameTimer_.cancel();
    frameTimerArmed_ = false;
  }
  readMore();
}

bool Connection::decodeFrames() {
  size_t offset = 0;
  while (open_ && inputUsed_ - offset >= static_cast<size_t>(frame::kHeaderSize)) {
    const frame::Header header = frame::readHeader(input_.data() + offset);
    if (!header.valid()) {
      logLine("dropping a peer that sent a frame of length {}", header.length);
      return false;
    }
    if (inputUsed_ - offset < static_cast<size_t>(header.length)) break;
    // The body is parsed before the id is tested, so a body under an unknown id must parse as the
    // placeholder's message too.
    auto message = provider_.createMessageById(header.id);
    if (!message->getMessage()->ParseFromArray(input_.data() + offset + frame::kHeaderSize,
                                               header.bodySize())) {
      logLine("dropping a peer whose message {} does not parse", header.id);
      return false;
    }
    offset += header.length;
    // A frame that starts a new one resets the clock of the frame timeout.
    if (frameTimerArmed_) {
      frameTimer_.cancel();
      frameTimerArmed_ = false;
    }
    if (message->getId() != 0) onMessage_(*this, *message);
  }
  if (offset > 0) {
    // With 20 bytes held, a first frame of 12 and a second header announcing 30, the loop stops at
    // offset 12 and the remaining 8 bytes move to the front, where the next read continues them.
    std::copy(input_.begin() + offset, input_.begin() + inputUsed_, input_.begin());
    inputUsed_ -= offset;
  }
  return true;
}

void Connection::armFrameTimer() {
  // A timer already running is left alone, so a peer that sends single bytes cannot push the
  // deadline on; a completed frame can.
  if (frameTimerArmed_) return;
  frameTimerArmed_ = true;
  frameTimer_.expires_after(limits_.frameTimeout);
  frameTimer_.async_wait([self = shared_from_this()](const asio::error_code& error) {
    if (error || !self->frameTimerArmed_) return;
    logLine("dropping a peer that stopped in mid-frame");
    self->close();
  });
}

void Connection::send(int id, const google::protobuf::MessageLite& body) {
  // A missing field is only logged: encode serialises partially, so the frame still goes out.
  if (!body.IsInitialized()) logLine("message {} goes out with a required field missing", id);
  std::string framed = frame::encode(id, body);
  if (framed.empty()) {
    logLine("message {} is too large for a frame and is not sent", id);
    return;
  }
  queue(std::move(framed));
}

void Connection::sendRaw(int id, std::string_view body) {
  std::string framed = frame::encode(id, body);
  if (framed.empty()) return;
  queue(std::move(framed));
}

void Connection::queue(std::string framed) {
  if (!open_) return;
  // With nothing owed, the frame goes straight into the socket's buffer, which nearly always takes it whole:
  // no write operation, completion or stall timer for it. What the buffer does not take is owed as before.
  if (writing_.empty()) {
    // While writing_ is empty pending_ is empty too, so this direct write cannot overtake an
    // earlier frame. On would_block nothing was written and the whole frame is queued.
    asio::error_code error;
    const size_t written = socket_.write_some(asio::buffer(framed), error);
    if (error && error != asio::error::would_block) {
      close();
      return;
    }
    if (written == framed.size()) return;
    framed.erase(0, written);
  }
  pendingBytes_ += framed.size();
  pending_.push_back(std::move(framed));
  if (pendingBytes_ > limits_.sendLimit) {
    logLine("dropping a peer that does not read ({} bytes owed)", pendingBytes_);
    close();
    return;
  }
  if (writing_.empty()) writeMore();
}

void Connection::writeMore() {
  if (!open_ || pending_.empty()) return;
  // The buffers below point into the strings of writing_, so it must stay untouched until the
  // write completes; frames queued meanwhile collect in pending_. pendingBytes_ counts both.
  writing_.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
  std::vector<asio::const_buffer> buffers;
  buffers.reserve(writing_.size());
  for (const auto& framed : writing_) buffers.emplace_back(asio::buffer(framed));
  // One deadline covers the whole batch; partial progress does not extend it.
  stallTimer_.expires_after(limits_.writeStall);
  stallTimer_.async_wait([self = shared_from_this()](const asio::error_code& error) {
    if (error || self->writing_.empty()) return;
    logLine("dropping a peer whose reads have stalled");
    self->close();
  });
  asio::async_write(socket_, buffers, [self = shared_from_this()](const asio::error_code& error, size_t) {
    if (!self->open_) return;
    if (error) {
      self->close();
      return;
    }
    self->stallTimer_.cancel();
    for (const auto& framed : self->writing_) self->pendingBytes_ -= framed.size();
    self->writing_.clear();
    self->writeMore();
  });
}

void Connection::close() {
  if (!open_) return;
  open_ = false;
  asio::error_code ignored;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.close(ignored);
  frameTimer_.cancel();
  stallTimer_.cancel();
  pending_.clear();
  if (onClose_) {
    // Posted, not called, because close may be running inside onMessage_, which must not be
    // destroyed during its own call. Clearing both handlers also releases whatever they captured.
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      auto handler = std::move(self->onClose_);
      self->onClose_ = nullptr;
      self->onMessage_ = nullptr;
      handler(*self);
    });
  }
}

}  // namespace server
