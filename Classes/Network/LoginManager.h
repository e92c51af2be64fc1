#pragma once
// The account login on the agent server: one connection of its own, made with the manager on the first
// `getInstance` of a login and torn down with it when the answer comes, when the connection fails or breaks,
// or when no answer has come 30 s after the request. Takes one message a frame. The answer goes out on the
// bus: 154 with the platform token, 155 with the refusing state, 57 when the server could not be reached or
// did not answer. A singleton while it lives; its teardown clears it, so the next login makes a new one.

#include <map>
#include <memory>
#include <string>

#include <sys/time.h>

#include "Classes/Network/Connection.h"
#include "Engine/Core/Object.h"
#include "Libs/Protocol/PlayProtoProvider.h"

class LoginManager : public engine::Object {
 public:
  static constexpr int kAgentAuthReqId = 6;
  static constexpr int kAgentAuthAckId = 5;
  static constexpr int kAnswerSeconds = 30;

  static LoginManager* getInstance();
  // Whether a manager lives now.
  static bool hasInstance() { return m_cyInsance != nullptr; }

  void connect(const std::string& address, int port);
  // The same to the manager's own server address and port, which nothing sets: nothing calls this form.
  void connect() { connect(serverAddress_, serverPort_); }
  // Queues the agent request (written once the connection is up) and gives it 30 s to be answered.
  void login(const std::string& name, const std::string& password, const std::string& deviceId,
             int loginState);
  void update(float dt) override;

  // Posters that nothing calls: 155 without a payload, kMsgPlatformNotRegistered and kMsgLeavePlatform, each
  // from the bus's global object.
  void AnswerLoginFail();
  void AnswerLoginNotRegister();
  void OnLeavePlatform();

 private:
  LoginManager();
  ~LoginManager() override;
  // Unscheduled, released and forgotten; its connection goes with it.
  void tearDown();
  // The agent's answer: 154 with the token when accepted, else 155 with the state.
  void answer(Oro::Game::Protocol::IProtoMessage* message);
  void postConnectionFailure();

  static LoginManager* m_cyInsance;

  std::map<int, timeval> deadlines_;
  Oro::Game::Protocol::PlayProtoProvider provider_;
  std::unique_ptr<Oro::Game::Protocol::Connection> connection_;
  std::string serverAddress_;
  int serverPort_ = 0;
};
