/*
 * Plays generated messages against the real game over a loopback connection and checks that it
 * survives them and can still be left by its buttons. `run` loads the schema, pairs requests with
 * their answers and brings one game to the title screen, then forks a child for each block of
 * messages. The child's `playBlock` opens a screen, sends each message with `send`, and lets
 * `leave` look for a game that is stuck, while the parent waits in `awaitBlock`. Delivery is
 * noticed through the game's own log, which `onLog` watches. Random draws come from streams seeded
 * by the seed, a message or block number and a purpose, so a range can be played again.
 */
#include "Tests/Soak/MessageSoak.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <type_traits>

#include <arpa/inet.h>
#include <google/protobuf/message_lite.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BuyRequest.h"
#include "Classes/Network/DebugRequest.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/LoginRequest.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/LoadingScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/RandomMT.h"
#include "Classes/Widgets/CoverLayer.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Protocol/PlayProtoProvider.h"
#include "Tests/Classes/Network/ScriptedPeer.h"
#include "Tests/Soak/SeedMix.h"
#include "Tests/Support/Journey/OfflineGame.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace kz::test {

namespace {

using engine::test::GameDriver;
using Wall = std::chrono::steady_clock;

// The game reaches its peer here; the login chain's and the update's ports refuse at once.
constexpr const char* kLoopback = "127.0.0.1";
// Matched as a prefix of the game's info lines. If the game words that line differently, `deliver`
// sees no dispatch and each message counts as lost.
constexpr std::string_view kDispatchLine = "get Message:";
constexpr auto kDeliveryWait = std::chrono::seconds(5);
constexpr auto kConnectWait = std::chrono::seconds(5);
constexpr auto kPoll = std::chrono::microseconds(100);
// Frames after each message, after the block, and after a tap on a popup's button.
constexpr int kFramesPerMessage = 4;
// One second of game time here, half a second after a tap.
constexpr int kSettleFrames = GameDriver::kFramesPerSecond;
constexpr int kFramesAfterTap = GameDriver::kFramesPerSecond / 2;
// A screen opens within this; a battle's boards start within kBoardsWait, or the block plays on the battle
// screen as it stands.
constexpr float kScreenWait = 10;
constexpr float kBoardsWait = 5;
// Longer than the heartbeat's wait for its answer (16 s), after which every spinner of a request goes.
constexpr float kSpinnerWait = 20;
// Popups closed one after another at the end of a block.
constexpr int kPopupTaps = 6;
constexpr size_t kProblemsShown = 5;

// Passed to `mix` beside the seed and a number, so that message 3 and block 3, say, do not draw
// the same stream. Changing a value changes what a given seed plays.
enum Purpose : uint64_t { kMessageStream = 1, kBlockRandom = 2, kGameStreams = 3, kLeaveStream = 4 };
// A block's child ends with this status when it found something; any other failing status is a sanitizer's
// or a crash.
constexpr int kBlockFailed = 3;
// More than a block with every wait of `leave` takes.
constexpr auto kBlockWallLimit = std::chrono::minutes(3);
// Time between two looks at whether the child has ended.
constexpr auto kChildPoll = std::chrono::milliseconds(1);

// Every id that the factory builds for a received frame: the server's messages, the client reports that the
// server relays, and the aliases.
struct TableEntry {
  int id;
  // The message's C++ name, "::Oro::DiraduvER::Protocol::SCMsgLoginRsp"; empty for an alias.
  std::string_view message;
  // Also true for an alias, which keeps it out of the search for requests in `run`.
  bool fromServer;
  // False where the provider builds nothing for the id; such an entry is not sent, though it can
  // still be recognised as a request.
  bool built;
};
// The table file is included with both macros defined to write one row each, so a message added
// there joins the soak by itself. The sender is compared as text: only "server" sets `fromServer`.
constexpr TableEntry kTable[] = {
#define POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender, built) \
  {id, #message, std::string_view(#sender) == "server", built},
#define POMUPIKU_PROTOCOL_ALIAS(id, wrapper) {id, {}, true, true},
#include "Libs/Protocol/MessageTable.inc"
#undef POMUPIKU_PROTOCOL_MESSAGE
#undef POMUPIKU_PROTOCOL_ALIAS
};

// Cuts at the last dot or colon, since the table writes names the C++ way and protobuf with dots:
// "::a::b::Foo" and "a.b.Foo" both give "Foo". A name with neither is returned whole.
std::string shortName(std::string_view name) {
  const size_t dot = name.find_last_of(".:");
  return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

// A closed port of loopback: bound and kept, never listened on, so that connecting is refused.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, so the system picks a free one and `getsockname` reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  // The descriptor is held until here, so no other socket can be given the port while the game may
  // still try it.
  ~RefusingPort() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Made on first use and kept for the whole process, so every caller gets the same port.
RefusingPort& refusingPort() {
  static RefusingPort port;
  return port;
}

// A node that shows on the running screen, anywhere or below `under`, and takes touches where it is a button.
template <typename T>
T* shown(GameDriver& driver, engine::Node* under = nullptr) {
  // Gives the first node that passes, or null. A disabled control is passed over, because a tap on
  // it would not help the player leave.
  return driver.find<T>([under](T* node) {
    if (!node->isRunning() || !node->isVisibleInTree()) return false;
    if constexpr (std::is_base_of_v<engine::Control, T>) {
      if (!node->isEnabled()) return false;
    }
    engine::Node* up = node;
    while (under && up && up != under) up = up->getParent();
    // The climb ends at `under` when the node is below it, or is that node itself, and at null
    // otherwise.
    return up == under || !under;
  });
}

#if defined(__SANITIZE_ADDRESS__)
// Looked up by this name among the libraries already in the process.
constexpr const char* kUndefinedChecker = "libubsan.so.1";
MessageSoak::Options reported;
void tellMessage() {
  const int message = MessageSoak::currentMessage();
  // No message is playing before a block opens and after it ends, so there is nothing to name.
  if (message < 0) return;
  // The start of the message's block, but not before the first message asked for. If a block had
  // 50 messages, message 137 would give 100, or 120 when the run began at 120.
  const int first = std::max(message / MessageSoak::kBlock * MessageSoak::kBlock, reported.first);
  std::fprintf(stderr,
               "FAILED: sanitizer report at message %d of seed %llu; alone: %s; with its block before it: "
               "scripts/soak --messages %d --seed %llu --first %d\n",
               message, static_cast<unsigned long long>(reported.seed),
               MessageSoak::reproduction(reported.seed, message).c_str(), message - first + 1,
               static_cast<unsigned long long>(reported.seed), first);
}
#endif

// A spinner that exists but is off the stage or hidden does not count.
bool spinning() {
  LoadingWidget* spinner = LoadingWidget::current();
  return spinner && spinner->isRunning() && spinner->isVisibleInTree();
}

// Each row holds the words for the report, the scene's name, the game mode set before it opens,
// and whether the opponent is the robot. `open` compares the name with the running screen's, so
// the two must match exactly.
const MessageSoak::Context kLobby[] = {
    {"the main menu", "MainScene", kGameModeNone, false},
    {"the shop", "ShopScene", kGameModeNone, false},
    {"the skills", "SkillScene", kGameModeNone, false},
    {"the tasks", "TaskScene", kGameModeNone, false},
    {"the mail", "MailScene", kGameModeNone, false},
    {"the ranks", "RankScene", kGameModeNone, false},
    {"the events", "EventScene", kGameModeNone, false},
    {"the tower's floors", "PveScene", kGameModeNone, false},
    {"the equipment", "ItemEquipScene", kGameModePvp, false},
    {"the match-making", "MatchPlayerScene", kGameModePvp, false},
    {"the ladder", "LadderJoinInfoScene", kGameModeLadder, false},
    {"the settings", "SystemSetScene", kGameModeNone, false},
};
const MessageSoak::Context kBattles[] = {
    {"a battle against a player", "BattleScene", kGameModePvpBattle, false},
    {"a battle against the robot", "BattleScene", kGameModePvpBattle, true},
    {"a tower battle", "BattleScene", kGameModePve, false},
};

// Blocks take turns between the lobby and battle.
const MessageSoak::Context& contextOf(int block) {
  // Even blocks go through the lobby and odd ones through the battles, each list wrapping on its
  // own: block 6 is turn 3, the fourth lobby screen, and block 7 is turn 3 as well, which wraps to
  // the first battle.
  const int turn = block / 2;
  if (block % 2 == 0) return kLobby[size_t(turn) % std::size(kLobby)];
  return kBattles[size_t(turn) % std::size(kBattles)];
}

}  // namespace

// Static because the sanitizer's death callback is a plain function with no object to ask; -1
// means that no message is playing.
std::atomic<int> MessageSoak::current_{-1};

MessageSoak::MessageSoak(Options options) : options_(options) {
  engine::setLogToStderr(false);
  // The sink holds `this`, so the destructor must clear it before the object goes.
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) { onLog(level, line); });
}

MessageSoak::~MessageSoak() {
  KZNetwork::sharedKZNetwork()->closeServer();
  // The game goes before the peer it talks to, and the log sink last, so that lines logged while
  // shutting down still have somewhere to go.
  game_.reset();
  peer_.reset();
  engine::setLogSink(nullptr);
}

std::string MessageSoak::reproduction(uint64_t seed, int message) {
  return "scripts/soak --messages 1 --seed " + std::to_string(seed) + " --first " + std::to_string(message);
}

void MessageSoak::onLog(engine::LogLevel level, std::string_view line) {
  // `deliver` waits for this count to move.
  if (level == engine::LogLevel::kInfo && line.starts_with(kDispatchLine)) ++dispatched_;
  if (level != engine::LogLevel::kAssertion) return;
  std::lock_guard lock(logMutex_);
  // Kept rather than printed; `playBlock` adds them to the block's problems, and one is enough to
  // fail it.
  assertions_.push_back("message " + std::to_string(current_.load()) + ": " + std::string(line));
}

bool MessageSoak::connect() {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  network->closeServer();
  network->setHost(kLoopback);
  network->setPort(peer_->port());
  network->connectServer();
  // One deadline for both waits: the peer accepting, and then the game noticing that it is
  // connected.
  const auto until = Wall::now() + kConnectWait;
  while (!peer_->accept()) {
    if (Wall::now() > until) return false;
    std::this_thread::sleep_for(kPoll);
  }
  while (network->getState() != kNetworkConnected) {
    // The network is updated by hand, since no frames run while this loop waits.
    network->update(0);
    if (Wall::now() > until) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

bool MessageSoak::open(const Context& context, int block) {
  GameDriver& driver = *game_->driver;
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  // A block may find the connection missing or closed from either end, so both sides are asked
  // before it is kept.
  if (network->getState() != kNetworkConnected || !peer_->connected() || peer_->clientClosed()) {
    if (!connect()) return false;
  }
  // Both the engine's random numbers and the game's own streams are seeded anew, so a block does
  // not depend on how many draws came before it.
  engine::Random::seed(mix(options_.seed, block, kBlockRandom));
  uint32_t word = uint32_t(mix(options_.seed, block, kGameStreams));
  for (RandomSystem* system : {RandomSystem::sharedRandomSystem(), RandomSystem::sharedAIRandomSystem()}) {
    // The word runs on across both systems, so each stream has its own seed: a first word of 100
    // gives 100, 101, 102 and so on.
    for (auto& stream : system->randoms) stream->initSeed(word++);
  }
  BattleModle& battle = *ModleFactory::shardModleFactory()->modle<BattleModle>();
  // Set before the scene is shown, so that the battle finds its mode and opponent when it is
  // built.
  battle.gameMode = context.gameMode;
  battle.robotBattle = context.robot;
  // The robot's record comes before its battle, from the match-making.
  battle.robot = context.robot ? engine::Ref<UserProperty>::adopt(new UserProperty()) : nullptr;
  if (!SceneTable::shared().showScene(context.scene)) return false;
  const auto opened = [&] {
    // All three must hold: the scene may still be the one being left, or the loading screen, or
    // not yet running.
    auto* screen = dynamic_cast<ScreenScene*>(driver.runningScene());
    return screen && screen->getName() == context.scene && screen->isRunning();
  };
  if (!driver.runUntil(opened, kScreenWait)) return false;
  if (std::string_view(context.scene) == "BattleScene") {
    // The result is dropped on purpose: a battle whose boards do not start in time is still played
    // on, and only a scene that does not open fails the block.
    driver.runUntil(
        [&] {
          auto* scene = dynamic_cast<BattleScene*>(driver.runningScene());
          GameWorldLayer* board =
              scene && scene->getBattleMain() ? scene->getBattleMain()->getGameWorldLayer() : nullptr;
          return board && board->getState() == kGameWorldStateRunning;
        },
        kBoardsWait);
  }
  return true;
}

bool MessageSoak::deliver(int id, const std::string& body) {
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  // Read before the frame is written; read later, it could already include this message and the
  // loop would wait for another.
  const int before = dispatched_.load();
  // The length counts eight bytes more than the body: a body of 100 bytes is sent as 108, and the
  // largest, 4088, as 4096.
  peer_->write(ScriptedPeer::rawFrame(int32_t(body.size() + 8), id, body));
  const auto until = Wall::now() + kDeliveryWait;
  while (dispatched_.load() == before) {
    // Gives up when the game drops the connection or after five seconds; `send` then leaves the
    // message out of the tally.
    if (network->getState() != kNetworkConnected || Wall::now() > until) return false;
    network->update(0);
    if (dispatched_.load() == before) std::this_thread::sleep_for(kPoll);
  }
  return true;
}

void MessageSoak::answerRequests(std::mt19937_64& random) {
  while (std::optional<Frame> request = peer_->readFrame()) {
    // The search goes on after a match, so a request paired with several ids gets an answer under
    // each.
    for (const auto& [asked, answer] : answers_) {
      if (asked != request->id) continue;
      // Always found, because `run` takes the answer's id of every pair from `received_`; the
      // shape exists too, as `run` checked each one against the schema.
      const auto received = std::find_if(received_.begin(), received_.end(),
                                         [answer](const Received& entry) { return entry.id == answer; });
      const MessageSchema::Message* shape = schema_->message(received->typeName);
      const std::string body = bodies_->write(*shape, random);
      peer_->write(ScriptedPeer::rawFrame(int32_t(body.size() + 8), answer, body));
      ++tally_->answered;
    }
  }
}

void MessageSoak::runFrames(int frames, std::mt19937_64& random) {
  for (int frame = 0; frame < frames; ++frame) {
    game_->driver->step();
    // Requests are answered after each frame, so that one made by the last message gets its reply
    // while its handlers wait. The draws come from the caller's stream.
    if (peer_->connected()) answerRequests(random);
  }
}

void MessageSoak::send(int message) {
  // Seeded by the message's own number, not by its place in the run, so message 137 has the same
  // id and body whether the run starts at 0 or at 137. The order of draws matters: the id, then
  // the body, then any answers.
  std::mt19937_64 random(mix(options_.seed, message, kMessageStream));
  const Received& chosen = received_[random() % received_.size()];
  const std::string body = bodies_->write(*schema_->message(chosen.typeName), random);
  // The body must be one that the game's own parser takes, or the soak would test only the refusal.
  auto parsed = Oro::Game::Protocol::PlayProtoProvider().createMessageById(chosen.id);
  // Parsing also fails when a required field is missing. Such a message is not sent, so it both
  // fails the block and counts as lost.
  if (!parsed->getMessage()->ParseFromString(body)) {
    std::lock_guard lock(logMutex_);
    assertions_.push_back("message " + std::to_string(message) + ": the soak wrote a body of " +
                          chosen.typeName + " that does not parse");
    return;
  }
  // A game that closed its connection (on an error of the server's, say) is connected again.
  if (KZNetwork::sharedKZNetwork()->getState() != kNetworkConnected && !connect()) return;
  if (!deliver(chosen.id, body)) return;
  ++tally_->delivered;
  runFrames(kFramesPerMessage, random);
}

std::vector<std::string> MessageSoak::leave(std::mt19937_64& random) {
  GameDriver& driver = *game_->driver;
  std::vector<std::string> problems;
  runFrames(kSettleFrames, random);
  // Runs frames while the condition holds, up to the time given, and returns whether it still
  // holds: true means that the wait ran out. A condition already false costs no frame.
  const auto runWhile = [&](const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; frame < int(seconds * GameDriver::kFramesPerSecond) && condition(); ++frame) {
      runFrames(1, random);
    }
    return condition();
  };
  // Nothing below can be judged on a loading screen, so this problem ends the check.
  if (runWhile([&] { return dynamic_cast<LoadingScene*>(driver.runningScene()) != nullptr; }, kScreenWait)) {
    problems.push_back("the loading screen did not end");
    return problems;
  }
  // A lasting spinner does not end the check, since the popups and buttons can still be looked at.
  if (runWhile(spinning, kSpinnerWait)) problems.push_back("the wait spinner stayed");
  // Popups are closed by a button of theirs, one after another.
  for (int tap = 0; tap < kPopupTaps; ++tap) {
    // Asked for again on every turn, because the tap before may have closed the layer or opened
    // another.
    engine::Node* front = runningFrontLayer();
    engine::ControlButton* button = front ? shown<engine::ControlButton>(driver, front) : nullptr;
    if (!button) break;
    driver.tap(button);
    runFrames(kFramesAfterTap, random);
  }
  engine::Node* front = runningFrontLayer();
  // A cover with no button of its own blocks the screen behind it, so the player could not go on.
  if (front && shown<CoverLayer>(driver, front) && !shown<engine::ControlButton>(driver, front)) {
    problems.push_back("a popup with no button to leave it by");
  }
  // The loading screen is excused here, since closing a popup may have just started a change of
  // screen.
  if (!dynamic_cast<LoadingScene*>(driver.runningScene()) && !shown<engine::ControlButton>(driver)) {
    auto* screen = dynamic_cast<ScreenScene*>(driver.runningScene());
    problems.push_back("the screen " + std::string(screen ? screen->getName() : "?") +
                       " has no button left to leave it by");
  }
  return problems;
}

void MessageSoak::report(int block, int first, int last, const std::vector<std::string>& problems) {
  if (problems.empty()) {
    // Only a child gets here, for `awaitBlock` passes a problem each time it reports. The frame
    // count and start time used below were set by `playBlock` in that same child.
    auto* screen = dynamic_cast<ScreenScene*>(game_->driver->runningScene());
    std::printf(
        "block %d: %s, messages %d to %d, left on %s after %.1f s of game time (%.1f s of wall time)\n",
        block, contextOf(block).what, first, last, screen ? screen->getName().c_str() : "no screen",
        float(game_->driver->framesRun() - framesBefore_) / GameDriver::kFramesPerSecond,
        std::chrono::duration<double>(Wall::now() - blockBegan_).count());
    return;
  }
  std::printf("FAILED: block %d (%s), messages %d to %d of seed %llu\n", block, contextOf(block).what, first,
              last, static_cast<unsigned long long>(options_.seed));
  for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
    std::printf("  %s\n", problems[i].c_str());
  // With eight problems, five are listed and "and 3 more" follows.
  if (problems.size() > kProblemsShown) std::printf("  and %zu more\n", problems.size() - kProblemsShown);
  std::printf("  the block alone: scripts/soak --messages %d --seed %llu --first %d\n", last - first + 1,
              static_cast<unsigned long long>(options_.seed), first);
  std::fflush(stdout);
}

int MessageSoak::run() {
  const auto began = Wall::now();
#if defined(__SANITIZE_ADDRESS__)
  // Copied before the callback is set, because the callback can run at any moment after that and
  // prints the seed from it.
  reported = options_;
  __sanitizer_set_death_callback(tellMessage);
  // The undefined-behaviour checker is a library of its own with its own copy of the call.
  if (void* checker = ::dlopen(kUndefinedChecker, RTLD_NOW | RTLD_NOLOAD)) {
    using SetDeathCallback = void (*)(void (*)());
    // The library is asked for only if it is loaded already, so a build without it just skips
    // this.
    if (auto set = reinterpret_cast<SetDeathCallback>(::dlsym(checker, "__sanitizer_set_death_callback"))) {
      set(tellMessage);
    }
  }
#endif
  schema_ = MessageSchema::load(POMUPIKU_PROTOCOL_SCHEMA_SET);
  if (!schema_) {
    std::printf("FAILED: cannot read the protocol's schema %s\n", POMUPIKU_PROTOCOL_SCHEMA_SET);
    return 1;
  }
  bodies_ = std::make_unique<HostileBody>(*schema_);
  const Oro::Game::Protocol::PlayProtoProvider provider;
  for (const TableEntry& entry : kTable) {
    if (!entry.built) continue;
    const std::string typeName = provider.createMessageById(entry.id)->getMessage()->GetTypeName();
    // Checked for every id up front, so that `send` and `answerRequests` can use the shape without
    // testing for null.
    if (!schema_->message(typeName)) {
      std::printf("FAILED: the schema has no message %s (id %d)\n", typeName.c_str(), entry.id);
      return 1;
    }
    received_.push_back({entry.id, typeName});
  }
  // A request "CSMsgXReq" (or "XReq") is answered by "SCMsgXRsp" (or "XAck").
  for (const TableEntry& entry : kTable) {
    if (entry.fromServer) continue;
    std::string name = shortName(entry.message);
    if (!name.ends_with("Req")) continue;
    // "CSMsgLoginReq" loses "Req", turns into "SCMsgLogin", and is then looked for as
    // "SCMsgLoginRsp" or "SCMsgLoginAck".
    name.resize(name.size() - 3);
    if (name.starts_with("CS")) name.replace(0, 2, "SC");
    for (const Received& answer : received_) {
      const std::string candidate = shortName(answer.typeName);
      // Each id that builds the answer makes a pair of its own, aliases included.
      if (candidate == name + "Rsp" || candidate == name + "Ack") answers_.emplace_back(entry.id, answer.id);
    }
  }

  peer_ = std::make_unique<ScriptedPeer>();
  // The peer exists already, as its port is needed here, and the addresses are in place before the
  // game is made.
  NetworkSettings& settings = NetworkSettings::shared();
  settings.serverHost = settings.gameHost = kLoopback;
  settings.agentPort = settings.loginPort = refusingPort().port();
  settings.gamePort = peer_->port();
  settings.updateUrl = "http://" + std::string(kLoopback) + ":" + std::to_string(refusingPort().port());
  game_ = std::make_unique<OfflineGame>(false);
  if (!game_->reachTitle()) {
    std::printf("FAILED: the title screen was not reached\n");
    return 1;
  }
  // Every request object listens from the start, as after a login, so that a message finds the same
  // handlers whatever came before it.
  BattleRequest::getInstance();
  BuyRequest::getInstance();
  DebugRequest::getInstance();
  EventRequest::sharedEventRequest();
  HeartPackRequest::sharedHeartPackRequest();
  InviteRequest::getInstance();
  LoginRequest::sharedLoginRequest();
  TaskRequest::getInstance();
  UserRequest::sharedUserRequest();

  // Each block plays in a child of the process at the title screen, so that every block starts from the same
  // state and a failing one plays alike alone. The children add what they did to a shared tally.
  auto* tally = static_cast<Tally*>(
      ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (tally == MAP_FAILED) {
    std::printf("FAILED: no memory to share with the blocks\n");
    return 1;
  }
  *tally = {};
  // The counters need no lock, because one block ends before the next is forked. What a child
  // counted before it died stays counted.
  tally_ = tally;
  int failed = 0, blocks = 0;
  const int end = options_.first + options_.messages;
  for (int first = options_.first; first < end; ++blocks) {
    const int block = first / kBlock;
    // Blocks keep fixed borders whatever the first message is. If a block had 50 messages, 20
    // messages from 137 would play as 137 to 149 in block 2 and 150 to 156 in block 3.
    const int last = std::min(end, (block + 1) * kBlock) - 1;
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      const bool passed = playBlock(block, first, last);
      // `_exit` flushes nothing, so the report has to be written out here. It also skips the
      // destructors, leaving the shutdown of the game to the parent.
      std::fflush(nullptr);
      ::_exit(passed ? 0 : kBlockFailed);
    }
    if (!awaitBlock(child, block, first, last)) ++failed;
    first = last + 1;
  }
  const double wall = std::chrono::duration<double>(Wall::now() - began).count();
  std::printf(
      "soak: seed %llu, %d messages from %d under %zu ids in %d blocks, %d delivered, %d requests "
      "answered: %d blocks failed, in %.0f s\n",
      static_cast<unsigned long long>(options_.seed), options_.messages, options_.first, received_.size(),
      blocks, tally->delivered, tally->answered, failed, wall);
  // A message the game never took is one that tested nothing.
  const int lost = options_.messages - tally->delivered;
  if (lost > 0) std::printf("FAILED: %d messages were not delivered\n", lost);
  tally_ = nullptr;
  ::munmap(tally, sizeof(Tally));
  return failed == 0 && lost == 0 ? 0 : 1;
}

bool MessageSoak::playBlock(int block, int first, int last) {
  blockBegan_ = Wall::now();
  const Context& context = contextOf(block);
  framesBefore_ = game_->driver->framesRun();
  std::vector<std::string> problems;
  // Set before the screen opens, so that an assertion or a sanitizer report from the opening is
  // charged to the block's first message.
  current_ = first;
  if (!open(context, block)) {
    problems.push_back(std::string("could not open ") + context.what);
  } else {
    for (int message = first; message <= last; ++message) {
      current_ = message;
      send(message);
    }
    // A stream apart from that of the last message, whose draws depend on how many requests it had
    // to answer.
    std::mt19937_64 random(mix(options_.seed, last, kLeaveStream));
    problems = leave(random);
  }
  current_ = -1;
  {
    std::lock_guard lock(logMutex_);
    // Put first, so that they are among the few that `report` shows. Assertions from before the
    // fork were copied with the process and count against every block.
    problems.insert(problems.begin(), assertions_.begin(), assertions_.end());
  }
  report(block, first, last, problems);
  KZNetwork::sharedKZNetwork()->closeServer();
  return problems.empty();
}

bool MessageSoak::awaitBlock(pid_t child, int block, int first, int last) {
  const auto until = Wall::now() + kBlockWallLimit;
  int status = 0;
  // Zero means that the child is still running; looking without blocking leaves room for the time
  // limit.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Wall::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      // The killed child can no longer speak for itself, so the parent reports in its place, after
      // collecting it so that no zombie is left.
      report(block, first, last, {"the block did not end within its wall time"});
      return false;
    }
    std::this_thread::sleep_for(kChildPoll);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  // A failed block has reported itself; a sanitizer's report or a crash has not.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != kBlockFailed) {
    report(block, first, last,
           {WIFSIGNALED(status) ? "the game died of signal " + std::to_string(WTERMSIG(status))
                                : "the game stopped with status " + std::to_string(WEXITSTATUS(status))});
  }
  return false;
}

}  // namespace kz::test
