#pragma once
// The account logins that reached a scripted agent server, as "name/password": none when nothing connects
// within a second, else the first request that arrives within five.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Network/LoginManager.h"
#include "Libs/Protocol/Message/AgentAuthTokenReq.pb.h"
#include "Tests/Classes/Network/ScriptedPeer.h"

namespace kz::test {

inline std::vector<std::string> agentLogins(ScriptedPeer& agent, const std::function<void()>& step) {
  constexpr int kConnectMillis = 1000;
  constexpr int kRequestMillis = 5000;
  std::vector<std::string> logins;
  if (!waitUntil([&] { return agent.accept(); }, step, kConnectMillis)) return logins;
  waitUntil(
      [&] {
        std::optional<Frame> frame = agent.readFrame();
        Oro::DiraduvER::Protocol::AgentAuthTokenReq body;
        if (frame && frame->id == LoginManager::kAgentAuthReqId && frame->parse(body))
          logins.push_back(body.uin() + "/" + body.sessionid());
        return frame.has_value();
      },
      step, kRequestMillis);
  return logins;
}

}  // namespace kz::test
