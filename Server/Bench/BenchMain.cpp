// pomupiku-bench --address A --agent-port N --login-port N --game-port N [--battles 500] [--rate 10]
//                [--seconds 10]
// Logs in two players per battle, matches and starts every battle, then has every player send `rate` board
// messages a second for `seconds`, and reports how long the server took to relay them to the opponent.
// Bounded: each phase has a deadline, and a lost or late message fails the run.

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <poll.h>

#include "Libs/Protocol/Message/AgentAuthTokenAck.pb.h"
#include "Libs/Protocol/Message/AgentAuthTokenReq.pb.h"
#include "Libs/Protocol/Message/CSMsgGameOverLostReq.pb.h"
#include "Libs/Protocol/Message/CSMsgLoginReq.pb.h"
#include "Libs/Protocol/Message/CSMsgReadyReq.pb.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReq.pb.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReq.pb.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAck.pb.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReq.pb.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNot.pb.h"
#include "Server/Bench/BenchClient.h"

namespace {

using namespace Oro::DiraduvER::Protocol;
using server::bench::BenchClient;
using Clock = std::chrono::steady_clock;

constexpr int kAgentRequest = 6, kAgentAnswer = 5, kLoginRequest = 2001, kLoginAnswer = 2002;
constexpr int kGameLogin = 1001, kTaskInfo = 1106, kWaitMatch = 1003, kMatchFound = 1005, kReady = 1006;
constexpr int kStart = 1008, kMove = 1044, kMoveRelayed = 1048, kLost = 1016, kVerdict = 1009;
constexpr std::chrono::seconds kStepWait{20};

struct Options {
  std::string address = "127.0.0.1";
  int agentPort = 11101, loginPort = 11102, gamePort = 8005;
  int battles = 500, rate = 10, seconds = 10;
};

std::unique_ptr<BenchClient> loggedIn(const Options& options, int index) {
  BenchClient agent(options.address, options.agentPort);
  AgentAuthTokenReq request;
  request.set_uin("");
  request.set_sessionid("");
  request.set_deviceid(fmt::format("bench-{}-{}", ::getpid(), index));
  request.set_loginstate(1);
  agent.send(kAgentRequest, request);
  AgentAuthTokenAck agentAnswer;
  const auto agentFrame = agent.waitFor(kAgentAnswer, kStepWait);
  if (!agentFrame || !agentAnswer.ParseFromString(agentFrame->body))
    throw std::runtime_error("no agent answer");
  BenchClient login(options.address, options.loginPort);
  LoginByAuthTokenReq byToken;
  byToken.set_authtoken(agentAnswer.authtokenresult());
  login.send(kLoginRequest, byToken);
  LoginByAuthTokenAck token;
  const auto tokenFrame = login.waitFor(kLoginAnswer, kStepWait);
  if (!tokenFrame || !token.ParseFromString(tokenFrame->body)) throw std::runtime_error("no login answer");
  auto game = std::make_unique<BenchClient>(options.address, options.gamePort);
  CSMsgLoginReq gameLogin;
  gameLogin.set_authtoken(token.sessiontoken());
  gameLogin.set_name("");
  game->send(kGameLogin, gameLogin);
  if (!game->waitFor(kTaskInfo, kStepWait)) throw std::runtime_error("no game login");
  return game;
}

void expect(BenchClient& client, int id, const char* what) {
  if (!client.waitFor(id, kStepWait))
    throw std::runtime_error(fmt::format("no {} (message {}) came", what, id));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Load test of the stand-in servers: battles at once on loopback, relay time measured");
  Options options;
  cli.add_option("--address", options.address);
  cli.add_option("--agent-port", options.agentPort);
  cli.add_option("--login-port", options.loginPort);
  cli.add_option("--game-port", options.gamePort);
  cli.add_option("--battles", options.battles)->check(CLI::Range(1, 5000));
  cli.add_option("--rate", options.rate, "Board messages a second per player")->check(CLI::Range(1, 100));
  cli.add_option("--seconds", options.seconds)->check(CLI::Range(1, 600));
  CLI11_PARSE(cli, argc, argv);

  try {
    const int players = options.battles * 2;
    std::vector<std::unique_ptr<BenchClient>> clients;
    const auto setUp = Clock::now();
    for (int i = 0; i < players; ++i) clients.push_back(loggedIn(options, i));
    // Each pair queues alone, so that player 2k meets player 2k + 1.
    for (int i = 0; i < players; i += 2) {
      for (int k : {i, i + 1}) clients[k]->send(kWaitMatch, CSMsgWaitMatchReq());
      for (int k : {i, i + 1}) expect(*clients[k], kMatchFound, "match");
    }
    for (auto& client : clients) client->send(kReady, CSMsgReadyReq());
    for (auto& client : clients) expect(*client, kStart, "battle start");
    fmt::print("{} players logged in and {} battles started in {:.1f} s\n", players, options.battles,
               std::chrono::duration<double>(Clock::now() - setUp).count());

    // Every player sends `rate` moves a second, spread evenly; each move carries its sender and number,
    // and its send time is kept until the opponent's copy arrives.
    const int perPlayer = options.rate * options.seconds;
    std::vector<std::vector<Clock::time_point>> sentAt(players, std::vector<Clock::time_point>(perPlayer));
    std::vector<double> relayMs;
    relayMs.reserve(static_cast<size_t>(players) * perPlayer);
    std::vector<pollfd> pollers(players);
    for (int i = 0; i < players; ++i) pollers[i] = {clients[i]->fd(), POLLIN, 0};
    const auto begin = Clock::now();
    const auto interval = std::chrono::microseconds(1'000'000 / options.rate);
    const auto deadline = begin + std::chrono::seconds(options.seconds) + kStepWait;
    int sent = 0;
    while (relayMs.size() < static_cast<size_t>(players) * perPlayer) {
      const auto now = Clock::now();
      if (now > deadline) throw std::runtime_error("relayed moves are missing at the deadline");
      // Player i's move n is due at begin + n * interval, offset by i to spread the players over the
      // interval.
      while (sent < players * perPlayer) {
        const int n = sent / players, i = sent % players;
        const auto due = begin + n * interval + interval * i / players;
        if (due > now) break;
        CSMsgUpdateElementsReq move;
        move.add_position(i);
        move.add_position(n);
        sentAt[i][n] = Clock::now();
        clients[i]->send(kMove, move);
        ++sent;
      }
      if (::poll(pollers.data(), pollers.size(), 1) <= 0) continue;
      for (int i = 0; i < players; ++i) {
        if ((pollers[i].revents & POLLIN) == 0) continue;
        while (clients[i]->readAvailable()) {
        }
        while (auto frame = clients[i]->nextBuffered()) {
          if (frame->id != kMoveRelayed) continue;
          SCMsgUpdateElementsNot relayed;
          relayed.ParseFromString(frame->body);
          const int from = relayed.position(0), n = relayed.position(1);
          if ((from ^ 1) != i) throw std::runtime_error("a move reached the wrong board");
          relayMs.push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - sentAt[from][n]).count());
        }
      }
    }
    for (int i = 0; i < players; i += 2) clients[i + 1]->send(kLost, CSMsgGameOverLostReq());
    for (auto& client : clients) expect(*client, kVerdict, "verdict");

    std::sort(relayMs.begin(), relayMs.end());
    const auto at = [&](double share) { return relayMs[static_cast<size_t>(share * (relayMs.size() - 1))]; };
    fmt::print("{} battles, {} moves relayed at {} a second per player for {} s\n", options.battles,
               relayMs.size(), options.rate, options.seconds);
    fmt::print("relay time: median {:.3f} ms, 99th percentile {:.3f} ms, max {:.3f} ms\n", at(0.5), at(0.99),
               relayMs.back());
  } catch (const std::exception& error) {
    fmt::print(stderr, "pomupiku-bench: {}\n", error.what());
    return 1;
  }
  return 0;
}
