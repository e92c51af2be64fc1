#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Libs/Protocol/Message/SCMsgLoginRsp.pb.h"
#include "Server/App/ServerApp.h"
#include "Server/Core/Clock.h"
#include "Tests/Server/Support/ScriptClient.h"

namespace server::testing {

// The servers running in this process on their own thread, on ports of the system's choice, with a
// database and resources (the fixture tables of Tests/Server/Data and the servers' own data) in a fresh
// folder, and a clock that moves only when told.
class TestServer {
 public:
  static constexpr int64_t kStart = 1'700'000'000;
  static constexpr const char* kAddress = "127.0.0.1";

  explicit TestServer(std::function<void(ServerOptions&)> tweak = nullptr);
  ~TestServer();

  // Stops the servers and starts them again on the same database (the ports change).
  void restart();
  ServerApp& app() { return *app_; }
  const std::filesystem::path& folder() const { return folder_; }
  ServerOptions& options() { return options_; }

  ManualClock clock{kStart};

 private:
  void start();
  void stop();

  std::filesystem::path folder_;
  ServerOptions options_;
  std::unique_ptr<ServerApp> app_;
  std::thread thread_;
};

// The resource folder for a server: the fixture tables and the servers' own data files.
std::filesystem::path makeResources(const std::filesystem::path& folder);

// A player who went through the whole login chain: the game login's answer, the pushes up to the task
// information (1106, the last), and the open game and login connections.
struct LoggedIn {
  Oro::DiraduvER::Protocol::SCMsgLoginRsp answer;
  std::vector<ScriptClient::Frame> pushes;
  ScriptClient game;
  ScriptClient login;
  // The first push with this id, parsed.
  template <typename Wrapper>
  typename Wrapper::Message push() const {
    for (const auto& frame : pushes) {
      if (frame.id == Wrapper::kId) return parsed<typename Wrapper::Message>(frame);
    }
    ADD_FAILURE() << "no push " << Wrapper::kId;
    return {};
  }
  int count(int id) const;
};

// The game server's token from the agent and login servers, for a device (and an account name).
std::string sessionToken(TestServer& server, const std::string& device, const std::string& uin = "",
                         const std::string& password = "", int* agentState = nullptr);
LoggedIn login(TestServer& server, const std::string& device);
// The same against servers that listen elsewhere (the program run as a child).
LoggedIn login(const std::string& address, int agentPort, int loginPort, int gamePort,
               const std::string& device);
// Logs in and names the player, choosing the pet too.
LoggedIn newNamedPlayer(TestServer& server, const std::string& device, const std::string& name);
// Opens the task screen (the free refresh) and accepts the given tasks, each answered with 0.
void acceptTasks(ScriptClient& game, const std::vector<int>& tasks);

}  // namespace server::testing
