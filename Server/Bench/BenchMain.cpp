// pomupiku-bench --address A --agent-port N --login-port N --game-port N [--battles 100,500,2000] [--rate 10]
//                [--seconds 10]
// For each count of battles in turn: logs in two players per battle, matches and starts every battle, then
// has every player send `rate` board messages a second for `seconds`, and reports how long the server took to
// relay them to the opponent, beside its bound. The players are spread over client threads, each waiting
// on its own share of the sockets through epoll, so that what is measured is the server and not one client
// thread's walk over thousands of sockets. Bounded: each phase has a deadline, and a lost or late message
// fails the run.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/epoll.h>
#include <unistd.h>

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
// One client thread waits on this many battles' sockets: epoll keeps that cheap, and fewer threads leave the
// processors to the server.
constexpr int kBattlesPerThread = 500;
// A relayed move is on the opponent's mirror within a few milliseconds, well inside one frame.
constexpr double kRelayBoundMs = 5;
constexpr double kPercentile = 0.99;
constexpr int kNameWidth = 44;

struct Options {
  std::string address = "127.0.0.1";
  int agentPort = 11101, loginPort = 11102, gamePort = 8005;
  std::vector<int> battles = {100, 500, 2000};
  int rate = 10, seconds = 10;
};

std::unique_ptr<BenchClient> loggedIn(const Options& options, const std::string& device) {
  BenchClient agent(options.address, options.agentPort);
  AgentAuthTokenReq request;
  request.set_uin("");
  request.set_sessionid("");
  request.set_deviceid(device);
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

// Runs `work(thread, first, last)` on each thread's share of the players, whole battles each, and rethrows
// the first failure once all have finished.
template <typename Work>
void onThreads(int players, int threads, Work work) {
  std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
  std::vector<std::thread> running;
  const int battles = players / 2;
  for (int t = 0; t < threads; ++t) {
    const int first = 2 * (battles * t / threads), last = 2 * (battles * (t + 1) / threads);
    running.emplace_back([&, t, first, last] {
      try {
        work(t, first, last);
      } catch (...) {
        failures[static_cast<size_t>(t)] = std::current_exception();
      }
    });
  }
  for (std::thread& thread : running) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

// An epoll instance, closed with its owner.
struct Watcher {
  Watcher() : fd(::epoll_create1(EPOLL_CLOEXEC)) {
    if (fd < 0) throw std::runtime_error("no epoll instance");
  }
  ~Watcher() { ::close(fd); }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  int fd;
};

// One client thread's players [first, last) during the battles: every player sends `rate` moves a second,
// spread evenly; each move carries its sender and number, and its send time is kept until the opponent's
// copy arrives.
std::vector<double> relayMoves(const Options& options, std::vector<std::unique_ptr<BenchClient>>& clients,
                               int first, int last, Clock::time_point begin) {
  const int players = static_cast<int>(clients.size()), mine = last - first;
  const int perPlayer = options.rate * options.seconds;
  const auto expected = static_cast<size_t>(mine) * static_cast<size_t>(perPlayer);
  std::vector<std::vector<Clock::time_point>> sentAt(static_cast<size_t>(mine),
                                                     std::vector<Clock::time_point>(perPlayer));
  std::vector<double> relayMs;
  relayMs.reserve(expected);
  // Level-triggered readiness of this thread's sockets alone: a wait costs what is ready, not a walk over
  // every socket.
  const Watcher watcher;
  const int ready = watcher.fd;
  for (int k = 0; k < mine; ++k) {
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.u32 = static_cast<uint32_t>(k);
    if (::epoll_ctl(ready, EPOLL_CTL_ADD, clients[first + k]->fd(), &watch) != 0)
      throw std::runtime_error("cannot watch a bench connection");
  }
  std::vector<epoll_event> events(static_cast<size_t>(mine));
  const auto interval = std::chrono::microseconds(1'000'000 / options.rate);
  const auto deadline = begin + std::chrono::seconds(options.seconds) + kStepWait;
  int sent = 0;
  while (relayMs.size() < expected) {
    const auto now = Clock::now();
    if (now > deadline) throw std::runtime_error("relayed moves are missing at the deadline");
    // Player i's move n is due at begin + n * interval, offset by i to spread all the players over the
    // interval.
    while (sent < mine * perPlayer) {
      const int n = sent / mine, i = first + sent % mine;
      const auto due = begin + n * interval + interval * i / players;
      if (due > now) break;
      CSMsgUpdateElementsReq move;
      move.add_position(i);
      move.add_position(n);
      sentAt[i - first][n] = Clock::now();
      clients[i]->send(kMove, move);
      ++sent;
    }
    const int count = ::epoll_wait(ready, events.data(), static_cast<int>(events.size()), 1);
    for (int e = 0; e < count; ++e) {
      const int i = first + static_cast<int>(events[e].data.u32);
      // One read a wake: what is left is reported ready again.
      clients[i]->readAvailable();
      while (auto frame = clients[i]->nextBuffered()) {
        if (frame->id != kMoveRelayed) continue;
        SCMsgUpdateElementsNot relayed;
        relayed.ParseFromString(frame->body);
        const int from = relayed.position(0), n = relayed.position(1);
        if ((from ^ 1) != i || n < 0 || n >= perPlayer)
          throw std::runtime_error("a move reached the wrong board");
        relayMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sentAt[from - first][n]).count());
      }
    }
  }
  return relayMs;
}

// A figure with its bound, as the game's benchmark prints them; true when met.
bool check(const std::string& name, double value, double atMost, const char* unit) {
  const bool met = value <= atMost;
  std::printf("  %-*s %10.3f %-4s (bound: at most %g %s)  %s\n", kNameWidth, name.c_str(), value, unit,
              atMost, unit, met ? "met" : "MISSED");
  std::fflush(stdout);
  return met;
}

// One round: `battles` battles at once. Returns whether its figure met its bound.
bool runRound(const Options& options, int battles, int round) {
  const int players = battles * 2;
  const int threads = std::clamp((battles + kBattlesPerThread - 1) / kBattlesPerThread, 1,
                                 std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  std::vector<std::unique_ptr<BenchClient>> clients(static_cast<size_t>(players));
  const auto setUp = Clock::now();
  onThreads(players, threads, [&](int, int first, int last) {
    for (int i = first; i < last; ++i) {
      clients[i] = loggedIn(options, fmt::format("bench-{}-{}-{}", ::getpid(), round, i));
    }
  });
  // Each pair queues alone, so that player 2k meets player 2k + 1.
  for (int i = 0; i < players; i += 2) {
    for (int k : {i, i + 1}) clients[k]->send(kWaitMatch, CSMsgWaitMatchReq());
    for (int k : {i, i + 1}) expect(*clients[k], kMatchFound, "match");
  }
  for (auto& client : clients) client->send(kReady, CSMsgReadyReq());
  for (auto& client : clients) expect(*client, kStart, "battle start");
  fmt::print("{} battles: {} players logged in and their battles started in {:.1f} s; {} client thread(s)\n",
             battles, players, std::chrono::duration<double>(Clock::now() - setUp).count(), threads);

  std::vector<std::vector<double>> shares(static_cast<size_t>(threads));
  const auto begin = Clock::now();
  onThreads(players, threads, [&](int thread, int first, int last) {
    shares[static_cast<size_t>(thread)] = relayMoves(options, clients, first, last, begin);
  });
  std::vector<double> relayMs;
  for (const auto& share : shares) relayMs.insert(relayMs.end(), share.begin(), share.end());
  for (int i = 0; i < players; i += 2) clients[i + 1]->send(kLost, CSMsgGameOverLostReq());
  for (auto& client : clients) expect(*client, kVerdict, "verdict");

  std::sort(relayMs.begin(), relayMs.end());
  const auto at = [&](double share) { return relayMs[static_cast<size_t>(share * (relayMs.size() - 1))]; };
  const bool met = check(fmt::format("relay time at {} battles, 99th percentile", battles), at(kPercentile),
                         kRelayBoundMs, "ms");
  std::printf("  %-*s %zu moves relayed at %d a second per player for %d s; median %.3f ms, max %.3f ms\n",
              kNameWidth, "", relayMs.size(), options.rate, options.seconds, at(0.5), relayMs.back());
  std::fflush(stdout);
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Load test of the stand-in servers: battles at once on loopback, relay time measured");
  Options options;
  cli.add_option("--address", options.address);
  cli.add_option("--agent-port", options.agentPort);
  cli.add_option("--login-port", options.loginPort);
  cli.add_option("--game-port", options.gamePort);
  cli.add_option("--battles", options.battles, "Battles at once, one round for each count")
      ->delimiter(',')
      ->check(CLI::Range(1, 5000));
  cli.add_option("--rate", options.rate, "Board messages a second per player")->check(CLI::Range(1, 100));
  cli.add_option("--seconds", options.seconds)->check(CLI::Range(1, 600));
  CLI11_PARSE(cli, argc, argv);

  try {
    int missed = 0;
    for (size_t round = 0; round < options.battles.size(); ++round) {
      if (!runRound(options, options.battles[round], static_cast<int>(round))) ++missed;
    }
    fmt::print("relay: {} figure(s) missed their bound\n", missed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pomupiku-bench: {}\n", error.what());
    return 1;
  }
  return 0;
}
