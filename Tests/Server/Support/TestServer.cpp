/*
 * Runs a ServerApp on a background thread over a private temporary folder, and walks scripted
 * clients through the login chain. A login passes from the agent port, which gives an auth token,
 * to the login port, which trades it for a session token, and on to the game port, which takes
 * that token. The helpers build on each other: a named player is a logged-in one with two more
 * requests sent. Answers are mostly read in strict order, so each helper has to consume what its
 * requests set off before the next one expects a reply.
 */
#include "Tests/Server/Support/TestServer.h"

#include <atomic>

#include <unistd.h>

#include "Libs/Protocol/Message/AgentAuthTokenAckEx.h"
#include "Libs/Protocol/Message/AgentAuthTokenReqEx.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskAcceptReqEx.h"
#include "Libs/Protocol/Message/CSMsgTaskRefreshReqEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAckEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReqEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskAcceptRspEx.h"
#include "Libs/Protocol/Message/SCMsgTaskInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgTaskRefreshRspEx.h"

namespace server::testing {

using namespace Oro::DiraduvER::Protocol;

namespace {
std::filesystem::path freshFolder() {
  // The process id keeps parallel test programs apart, and the counter keeps apart the servers
  // within one: process 4711 gets the endings 4711-0, 4711-1 and so on. Ids are reused by the
  // system, hence the removal of a leftover folder before creating it.
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("pomupiku-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}
}  // namespace

// Copies rather than links, so a test may change its tables without touching the shared ones.
// Overwriting lets it run again on the same folder.
std::filesystem::path makeResources(const std::filesystem::path& folder) {
  const auto resources = folder / "resources";
  std::filesystem::create_directories(resources / "Document");
  std::filesystem::copy(
      POMUPIKU_SERVER_FIXTURES "/Document", resources / "Document",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::create_directories(resources / "Server");
  std::filesystem::copy(
      POMUPIKU_SERVER_DATA, resources / "Server",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  return resources;
}

TestServer::TestServer(std::function<void(ServerOptions&)> tweak) : folder_(freshFolder()) {
  options_.db = folder_ / "players.db";
  options_.resources = makeResources(folder_);
  options_.bind = kAddress;
  options_.agentPort = options_.loginPort = options_.gamePort = options_.httpPort = 0;
  // The tweak runs after the defaults, so it can replace any of them, and before the start, so the
  // server is built with its changes.
  if (tweak) tweak(options_);
  start();
}

TestServer::~TestServer() {
  // The server must have ended before its database folder goes. The error code keeps a failed
  // removal from throwing out of the destructor.
  stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void TestServer::start() {
  app_ = std::make_unique<ServerApp>(options_, clock);
  thread_ = std::thread([this] { app_->run(); });
}

// The order matters: run() is told to return, the thread that uses the app is joined, and only
// then is the app destroyed. Without an app there is nothing to join, so a second call does
// nothing.
void TestServer::stop() {
  if (!app_) return;
  app_->stop();
  thread_.join();
  app_.reset();
}

// The options still hold port 0, so new ports are chosen, and the clock keeps its time. References
// from app() and clients connected earlier belong to the old server.
void TestServer::restart() {
  stop();
  start();
}

int LoggedIn::count(int id) const {
  int found = 0;
  for (const auto& frame : pushes) found += frame.id == id ? 1 : 0;
  return found;
}

std::string sessionToken(TestServer& server, const std::string& device, const std::string& uin,
                         const std::string& password, int* agentState) {
  ScriptClient agent(TestServer::kAddress, server.app().agentPort());
  AgentAuthTokenReq request;
  request.set_uin(uin);
  request.set_sessionid(password);
  request.set_deviceid(device);
  request.set_loginstate(1);
  agent.send<AgentAuthTokenReqEx>(request);
  const auto answer = agent.expect<AgentAuthTokenAckEx>();
  // Stored before the refusal check, so a caller testing a refused login gets the state along with
  // the empty token.
  if (agentState != nullptr) *agentState = answer.state();
  if (answer.state() != 1) return {};
  ScriptClient loginPort(TestServer::kAddress, server.app().loginPort());
  LoginByAuthTokenReq byToken;
  byToken.set_authtoken(answer.authtokenresult());
  byToken.set_clientversion("1.0.0");
  loginPort.send<LoginByAuthTokenReqEx>(byToken);
  return loginPort.expect<LoginByAuthTokenAckEx>().sessiontoken();
}

// The ports are asked for at each call, because a restart changes them.
LoggedIn login(TestServer& server, const std::string& device) {
  return login(TestServer::kAddress, server.app().agentPort(), server.app().loginPort(),
               server.app().gamePort(), device);
}

LoggedIn login(const std::string& address, int agentPort, int loginPort, int gamePort,
               const std::string& device) {
  LoggedIn result;
  ScriptClient agent(address, agentPort);
  AgentAuthTokenReq request;
  request.set_uin("");
  request.set_sessionid("");
  request.set_deviceid(device);
  request.set_loginstate(1);
  agent.send<AgentAuthTokenReqEx>(request);
  const auto agentAnswer = agent.expect<AgentAuthTokenAckEx>();
  // ASSERT_EQ needs a function returning void, so a refusal is recorded here and the chain carries
  // on.
  EXPECT_EQ(agentAnswer.state(), 1);
  agent.close();  // the client closes the agent connection itself

  result.login.connect(address, loginPort);
  LoginByAuthTokenReq byToken;
  byToken.set_authtoken(agentAnswer.authtokenresult());
  byToken.set_clientversion("1.0.0");
  result.login.send<LoginByAuthTokenReqEx>(byToken);
  const std::string token = result.login.expect<LoginByAuthTokenAckEx>().sessiontoken();

  result.game.connect(address, gamePort);
  CSMsgLoginReq gameLogin;
  gameLogin.set_authtoken(token);
  gameLogin.set_name("");
  gameLogin.set_downtype("jp");
  result.game.send<CSMsgLoginReqEx>(gameLogin);
  result.answer = result.game.expect<SCMsgLoginRspEx>();
  // Reads up to and including the task information, leaving the stream ready for strict expects.
  // If it never comes, the loop ends once 5 s pass without a frame.
  while (auto frame = result.game.next()) {
    result.pushes.push_back(*frame);
    if (frame->id == SCMsgTaskInfoNotEx::kId) break;
  }
  return result;
}

// The name's answer must be the next frame, while the pet request is sent without reading a reply.
// The `answer` in the result is still the one from login, from before the name was set.
LoggedIn newNamedPlayer(TestServer& server, const std::string& device, const std::string& name) {
  LoggedIn player = login(server, device);
  CSMsgSetNickNameReq nickname;
  nickname.set_nickname(name);
  player.game.send<CSMsgSetNickNameReqEx>(nickname);
  EXPECT_EQ(player.game.expect<SCMsgSetNickNameRspEx>().result(), 0);
  CSMsgChoosePetReq pet;
  pet.set_petid(2);
  player.game.send<CSMsgChoosePetReqEx>(pet);
  return player;
}

void acceptTasks(ScriptClient& game, const std::vector<int>& tasks) {
  CSMsgTaskRefreshReq refresh;
  refresh.set_refreshtype(0);
  game.send<CSMsgTaskRefreshReqEx>(refresh);
  // Waiting by id skips pushes that come in between. Each acceptance is confirmed before the next
  // is sent, so a failure names its own task.
  EXPECT_EQ(game.waitFor<SCMsgTaskRefreshRspEx>().result(), 0);
  for (int task : tasks) {
    CSMsgTaskAcceptReq accept;
    accept.set_taskid(task);
    game.send<CSMsgTaskAcceptReqEx>(accept);
    EXPECT_EQ(game.waitFor<SCMsgTaskAcceptRspEx>().result(), 0) << task;
  }
}

}  // namespace server::testing
