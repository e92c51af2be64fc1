#pragma once
// The heartbeat of a logged-in game connection: a heartbeat request 10 s after the last answer, and bus 61
// (kMsgHeartbeatTimeout) when an answer has not come 16 s after the request, which the error system treats
// as a lost connection. A break of any connection stops it, and so does closing the game connection. A
// request singleton on the shared network object.

#include "Classes/Network/BaseRequest.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class HeartPackRequest : public BaseRequest {
 public:
  static constexpr int kHeartBeatRspId = 1131;
  static constexpr float kSendSeconds = 10;
  static constexpr float kAnswerSeconds = 16;

  static HeartPackRequest* sharedHeartPackRequest() { return getRequest<HeartPackRequest>(); }

  void registerMessage() override;
  void cleanupMessage() override;

  // Waits 10 s, then sends; starting twice keeps one send timer.
  void start();
  // Both timers off.
  void stop();
  void sendHeartPack();

  bool isWaitingToSend();
  bool isWaitingForAnswer();

  void onHeartPackUpdate(float dt);
  void onHeartPackTimeoutUpdate(float dt);
  void onReceiveHeartPack(Oro::Game::Protocol::IProtoMessage* message);
  void onNetworkBreak(CCMessage* message);

 private:
  friend class BaseRequest;
  HeartPackRequest() = default;

  void startHeartPackSchedule();
  void stopHeartPackSchedule();
  void startCheckHeartPackTimeoutSchedule();
  void stopCheckHeartPackTimeoutSchedule();
};

}  // namespace kz
