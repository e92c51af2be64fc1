#pragma once
// The client's view of one server: owns the current connection, forwards outgoing messages while connected,
// drains every received message once a frame on the main thread, turns the connection's events into a state
// and bus messages (56 ready, 57 failure, 58 break) and calls the reply handlers registered by message id.
// The shared instance talks to the game server and lives as long as the process; the login chain makes a
// second one for the login server. Also offers the result checks of every reply handler and the reward lists.

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "Classes/Network/BoardWords.h"
#include "Classes/Network/Connection.h"
#include "Classes/Network/IClient.h"
#include "Classes/Network/MessageHandlerTable.h"
#include "Classes/Network/ResponseMessageParser.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Object.h"
#include "Libs/Protocol/PlayProtoProvider.h"

namespace Oro::DiraduvER::Protocol {
class RewardInfo;
}

namespace kz {

enum NetworkState : int {
  kNetworkIdle = 0,
  kNetworkConnected = 1,
  kNetworkBreak = 2,
  kNetworkFailure = 3,
};

// The packed board words (BoardWords) are reached as its statics too.
class KZNetwork : public engine::Object, public IClient, public BoardWords {
 public:
  // The game-server instance, made and initialised on first call.
  static KZNetwork* sharedKZNetwork();
  // A further instance (the login server's), initialised like the shared one; autoreleased.
  static KZNetwork* create();
  ~KZNetwork() override;

  bool init();

  // Makes a new connection to the host and port; the outcome comes later as bus 56 or 57. Does nothing while
  // a connection exists.
  void connectServer();
  // Destroys the connection (its queued messages with it) and goes idle. Handlers stay registered.
  void closeServer();
  // A request of a logged-in game found the game connection gone and none under way: it would never be
  // answered, and whoever waits for it (a spinner over the screen) would wait for good. Unless the error
  // system is already asking to log in again, or a login is already on its way back (its agent and login
  // servers' steps run with the game connection down), the loss is reported as a failed connect (bus 57),
  // for which it asks and the spinner goes. Only the shared instance reports.
  void reportRequestWithoutConnection();

  void setAuthToken(const std::string& token) { authToken_ = token; }
  const std::string& getAuthToken() const { return authToken_; }
  void setHost(const std::string& host) { host_ = host; }
  const std::string& getHost() const { return host_; }
  void setPort(int port) { port_ = port; }
  int getPort() const { return port_; }
  NetworkState getState() const { return state_; }
  bool isConnected() const { return connected_; }
  // How many connections this object has made: a message sent on one is lost with it.
  int getConnectionCount() const { return connections_; }
  const std::string& getDeviceId() const { return deviceId_; }

  // Drains the connection.
  void update(float dt) override;

  // Queued while connected; otherwise dropped with a log line.
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override;
  void registerMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target) override;
  void unregisterMessageAllForTarget(engine::Object* target) override;
  void dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) override;

  // A drain of the connection on a thread of its own, which nothing starts (the frame's update drains it):
  // `ThreadEnty` runs `run`, which takes messages for ever and pauses a second whenever none waits.
  static void ThreadEnty(KZNetwork* network);
  void run();
  static constexpr std::chrono::seconds kTikPause{1};
  // Unused: connects nothing, and gives the data back as it is.
  void connectLoginServer();
  static std::string sendData(const std::string& data);

  // 0: true and nothing else. Otherwise posts kMsgResponseError (59) with "ErrorId", "ExtTip" (when the text
  // is not empty) and "GotoScene" (a new login scene) and returns false.
  static bool checkResponseResultError(int code, const std::string& text = {});
  // 0: true. Otherwise posts kMsgResponseWarning (60) with "ErrorId" and "ExtTip" and returns false.
  static bool checkResponseResultWarning(int code, const std::string& text = {});
  // A new autoreleased array of reward dictionaries {"Type", "Value", "Number"}, one per element in order.
  static engine::Array* getRewards(
      const google::protobuf::RepeatedPtrField<Oro::DiraduvER::Protocol::RewardInfo>& rewards);

 private:
  KZNetwork();
  void handleMessage(Oro::Game::Protocol::IProtoMessage* message);
  // One pass of the threaded drain: the oldest received message, or a pause when none waits.
  void runOnce();
  void handleTik();

  Oro::Game::Protocol::PlayProtoProvider provider_;  // stateless; outlives every connection of this object
  std::unique_ptr<Oro::Game::Protocol::Connection> connection_;
  bool connected_ = false;
  int connections_ = 0;
  std::string authToken_;
  NetworkState state_ = kNetworkIdle;
  std::string host_;
  int port_;
  std::string deviceId_;
  MessageHandlerTable handlers_;
  engine::Ref<ResponseMessageParser> parser_;
};

}  // namespace kz
