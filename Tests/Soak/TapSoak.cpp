#include "Tests/Soak/TapSoak.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <thread>
#include <typeinfo>

#include <cxxabi.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Classes/AppDelegate.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Scenes/MainScene.h"
#include "Classes/Scenes/StartScene.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Clock.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItem.h"
#include "Engine/Ui/TableViewCell.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Tests/Soak/SeedMix.h"
#include "Tests/Support/Driver/GameDriver.h"
#include "Tests/Support/Journey/GameProcess.h"
#include "Tests/Support/Journey/ServerProcess.h"

namespace kz::test {

using engine::test::GameDriver;

// The game process's part: the application, its driver and its Java part, in a home of its own beside the
// server's folder.
class TapGame {
 public:
  explicit TapGame(const std::filesystem::path& home) {
    GameDriver::Options options;
    options.home = home;
    driver = std::make_unique<GameDriver>(app, options);
    InterfaceAndroid::setJavaPart(std::make_unique<desktop::DesktopJavaPart>(home.string()));
  }
  ~TapGame() {
    driver.reset();
    InterfaceAndroid::setJavaPart(nullptr);
  }

  AppDelegate app;
  std::unique_ptr<GameDriver> driver;
};

namespace {

constexpr int kFramesPerSecond = GameDriver::kFramesPerSecond;
// Out of 1000 draws for each tap: a server kill, a server stall, a trip to the background; the rest is quiet.
constexpr int kKillDraws = 1;
constexpr int kStallDraws = 1;
constexpr int kBackgroundDraws = 2;
constexpr int kStirDraws = 1000;
// How long each lasts, in seconds of game time (which runs in real time meanwhile).
constexpr int kDownSecondsMin = 1, kDownSecondsMax = 4;
constexpr int kStallSecondsMin = 2, kStallSecondsMax = 5;
// In the background the game runs no frames; the clock moves on by this, the wall clock by a part of it.
constexpr int kAwaySecondsMin = 1, kAwaySecondsMax = 120;
constexpr auto kAwayWallMax = std::chrono::milliseconds(300);

// Out of 100 for each tap: a drawn button or menu item, a plain point, typing (or tapping a field), a key.
constexpr int kButtonShare = 72;
constexpr int kPointShare = 16;
constexpr int kTypeShare = 7;
constexpr int kShares = 100;
// Frames between one tap and the next: screens open, popups slide in, requests go out and come back.
constexpr int kGapFramesMin = 4, kGapFramesMax = 40;
// Frames run as fast as the machine allows up to this many times real time, while no request waits: fast
// enough for a soak of hours, slow enough that the server's answers still come within the game's waits.
constexpr double kFastPace = 60;
// Behind the wall clock by more than this, the pace starts again from now rather than catching up.
constexpr auto kMaxLag = std::chrono::milliseconds(200);

// The bounds. A spinner longer than the longest answer the game waits for (the login's 30 s) and a
// reconnection; taps away from the main menu and the title, for a player who taps at random: a whole battle
// and the screens around it take a few hundred.
constexpr int kSpinnerSeconds = 45;
constexpr int kTapsAwayFromHome = 2500;
// The problems printed at a failure; the log lines before it.
constexpr size_t kProblemsShown = 8;
constexpr size_t kTapsShownBefore = 30;
constexpr size_t kLogLinesShown = 60;
// A long soak says how far it has come every so many taps.
constexpr int kProgressTaps = 5000;

// What a player might type into a name or a code field, hostile ones among them.
constexpr std::array kTexts = {
    "もも",
    "りんご",
    "ぱいなっぷるのおうさま",
    "ＡＢＣ１２３",
    "🍓🍌🍇",
    "'; DROP TABLE players; --",
    "%s%s%s%n%x",
    "<b>&amp;</b>\"",
    "\\n\\t",
    "　",
    "0",
    "-1",
    "99999999999999999999",
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん",
};
constexpr std::array kKeys = {engine::TextKey::kReturn, engine::TextKey::kBackspace,
                              engine::TextKey::kEscape};

int between(std::mt19937_64& stream, int low, int high) {
  return low + int(stream() % uint64_t(high - low + 1));
}

std::string classOf(const engine::Node* node) {
  int status = 0;
  const char* raw = typeid(*node).name();
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : raw;
}

bool shown(const engine::Node* node) { return node && node->isRunning() && node->isVisibleInTree(); }

// A node that takes a tap and is drawn now: an enabled control, an enabled item of an enabled menu, a
// table's cell.
bool tappable(engine::Node* node) {
  if (!shown(node)) return false;
  if (auto* control = dynamic_cast<engine::Control*>(node)) return control->canTakeTouches();
  if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
    auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
    return item->isEnabled() && menu && menu->isEnabled();
  }
  return dynamic_cast<engine::TableViewCell*>(node) != nullptr;
}

engine::Point centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

bool onScreen(engine::Point point) {
  const engine::Size screen = engine::Director::getInstance()->getWinSize();
  return point.x >= 0 && point.y >= 0 && point.x < screen.width && point.y < screen.height;
}

// A string-table key shown where its text belongs: a word of joined capitalised parts ("UIShopBuyCancel",
// "SkillName3") or a layout's unreplaced "${...}".
bool looksLikeAKey(const std::string& text) {
  static const std::regex key("[A-Z][a-z]+[A-Z][A-Za-z]*[A-Za-z0-9_]*");
  return text.find("${") != std::string::npos || (text.size() >= 8 && std::regex_match(text, key));
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

std::atomic<int> TapSoak::current_{-1};

TapSoak::TapSoak(Options options) : options_(options) {
  engine::setLogToStderr(false);
  engine::setLogSink([this](engine::LogLevel level, std::string_view line) { onLog(level, line); });
}

TapSoak::~TapSoak() {
  game_.reset();
  server_.reset();
  engine::setLogSink(nullptr);
}

std::string TapSoak::reproduction(uint64_t seed, int tap) {
  return "scripts/soak --taps " + std::to_string(tap + 1) + " --seed " + std::to_string(seed) +
         " --first-tap " + std::to_string(std::max(0, tap - int(kTapsShownBefore)));
}

void TapSoak::onLog(engine::LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex_);
  recent_.emplace_back(line);
  if (recent_.size() > kLogLinesShown) recent_.pop_front();
  if (level == engine::LogLevel::kInfo) return;
  logged_.push_back((level == engine::LogLevel::kAssertion ? "logged assertion: " : "missing resource: ") +
                    std::string(line));
}

bool TapSoak::atHome() const {
  engine::Scene* scene = game_->driver->runningScene();
  if (dynamic_cast<StartScene*>(scene)) return true;
  return dynamic_cast<MainScene*>(scene) &&
         game_->driver->find<StartLayer>([](StartLayer* menu) { return shown(menu); });
}

std::string TapSoak::screenName() const {
  engine::Scene* scene = game_->driver->runningScene();
  return scene ? classOf(scene) : "no scene";
}

void TapSoak::noteScreens() {
  screens_.insert(screenName());
  game_->driver->find([this](engine::Node* node) {
    if (dynamic_cast<engine::Layer*>(node) && shown(node)) {
      std::string name = classOf(node);
      if (name.rfind("kz::", 0) == 0) layers_.insert(std::move(name));
    }
    return false;
  });
}

bool TapSoak::setUp() {
  folder_ = std::make_unique<Folder>();
  const std::filesystem::path& folder = folder_->path();
  seedPlayer(folder / "players.db", homeWithDevice(folder / "home", int(options_.seed % 100000) + 1));
  // A loopback address of this process's own, so that soaks side by side do not meet.
  server_ = std::make_unique<ServerProcess>(folder, "127.0.3." + std::to_string(1 + ::getpid() % 250));
  if (!server_->started()) {
    std::printf("FAILED: the server did not start:\n%s\n", server_->errors().c_str());
    return false;
  }
  server_->pointTheGameAt();
  game_ = std::make_unique<TapGame>(folder / "home");
  if (!game_->driver->launch()) {
    std::printf("FAILED: the game did not launch\n");
    return false;
  }
  nextFrameAt_ = Wall::now();
  return true;
}

void TapSoak::runFrames(int frames) {
  GameDriver& driver = *game_->driver;
  for (int frame = 0; frame < frames; ++frame) {
    const bool waiting = trouble_ != Trouble::kNone || spinnerShown_;
    const auto length = std::chrono::duration_cast<Wall::duration>(
        std::chrono::duration<double>(GameDriver::kFrame / (waiting ? 1 : kFastPace)));
    nextFrameAt_ += length;
    const auto now = Wall::now();
    if (now < nextFrameAt_) {
      std::this_thread::sleep_until(nextFrameAt_);
    } else if (now - nextFrameAt_ > kMaxLag) {
      nextFrameAt_ = now;
    }
    driver.step();
    const bool spinner = shown(LoadingWidget::current());
    if (spinner && !spinnerShown_) spinnerSince_ = driver.framesRun();
    spinnerShown_ = spinner;
    if (trouble_ != Trouble::kNone && driver.framesRun() >= troubleEndsAtFrame_) endTrouble();
  }
}

void TapSoak::endTrouble() {
  if (trouble_ == Trouble::kKilled && !server_->restart()) {
    std::lock_guard lock(logMutex_);
    logged_.push_back("the server did not start again; it wrote:\n" + server_->errors());
  }
  if (trouble_ == Trouble::kStalled) server_->resume();
  trouble_ = Trouble::kNone;
  // A spinner that went up while the server was away is timed from its return.
  spinnerSince_ = std::max(spinnerSince_, game_->driver->framesRun());
}

void TapSoak::stir(std::mt19937_64& stream) {
  const int draw = int(stream() % kStirDraws);
  const uint64_t now = game_->driver->framesRun();
  if (draw < kKillDraws) {
    if (trouble_ != Trouble::kNone) return;
    server_->kill();
    trouble_ = Trouble::kKilled;
    troubleEndsAtFrame_ =
        now + uint64_t(between(stream, kDownSecondsMin, kDownSecondsMax) * kFramesPerSecond);
    ++counts_.kills;
    lastAction_ += " [server killed]";
  } else if (draw < kKillDraws + kStallDraws) {
    if (trouble_ != Trouble::kNone) return;
    server_->stall();
    trouble_ = Trouble::kStalled;
    troubleEndsAtFrame_ =
        now + uint64_t(between(stream, kStallSecondsMin, kStallSecondsMax) * kFramesPerSecond);
    ++counts_.stalls;
    lastAction_ += " [server stalled]";
  } else if (draw < kKillDraws + kStallDraws + kBackgroundDraws) {
    goToTheBackground(stream);
  }
}

void TapSoak::goToTheBackground(std::mt19937_64& stream) {
  GameDriver& driver = *game_->driver;
  const int seconds = between(stream, kAwaySecondsMin, kAwaySecondsMax);
  driver.enterBackground();
  engine::Clock::advance(int64_t(seconds) * 1'000'000);
  std::this_thread::sleep_for(std::min<Wall::duration>(kAwayWallMax, std::chrono::seconds(seconds)));
  driver.enterForeground();
  nextFrameAt_ = Wall::now();
  ++counts_.backgrounds;
  lastAction_ += " [background " + std::to_string(seconds) + " s]";
}

void TapSoak::tapSomething(std::mt19937_64& stream) {
  GameDriver& driver = *game_->driver;
  std::vector<engine::Node*> targets;
  driver.find([&](engine::Node* node) {
    if (tappable(node) && onScreen(centreOf(node))) targets.push_back(node);
    return false;
  });
  if (targets.empty()) {
    lastAction_ = "nothing to tap";
    return;
  }
  engine::Node* target = targets[stream() % targets.size()];
  const engine::Point at = centreOf(target);
  lastAction_ = "tap " + classOf(target);
  if (auto* button = dynamic_cast<engine::ControlButton*>(target)) {
    const std::string title = button->getTitleForState(engine::Control::kStateNormal);
    if (!title.empty()) lastAction_ += " \"" + title + "\"";
  }
  lastAction_ += " at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
  ++counts_.buttonTaps;
  driver.tapAt(at);
}

void TapSoak::typeSomething(std::mt19937_64& stream) {
  GameDriver& driver = *game_->driver;
  if (!engine::TextInput::getActive()) {
    // A field to type into, if one is drawn.
    engine::EditBox* box = driver.find<engine::EditBox>([](engine::EditBox* box) { return tappable(box); });
    if (!box) {
      lastAction_ = "no field to type into";
      return;
    }
    lastAction_ = "tap the field";
    driver.tapAt(centreOf(box));
    if (!engine::TextInput::getActive()) return;
  }
  const char* text = kTexts[stream() % kTexts.size()];
  lastAction_ += std::string(lastAction_.empty() ? "" : ", ") + "type \"" + text + "\"";
  ++counts_.texts;
  driver.type(text);
}

void TapSoak::act(std::mt19937_64& stream, int tap) {
  GameDriver& driver = *game_->driver;
  lastAction_.clear();
  stir(stream);
  const std::string stirred = lastAction_;
  const int share = int(stream() % kShares);
  if (share < kButtonShare) {
    tapSomething(stream);
  } else if (share < kButtonShare + kPointShare) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Point at(float(stream() % uint64_t(screen.width)),
                           float(stream() % uint64_t(screen.height)));
    lastAction_ = "tap the point " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
    ++counts_.pointTaps;
    driver.tapAt(at);
  } else if (share < kButtonShare + kPointShare + kTypeShare) {
    lastAction_.clear();
    typeSomething(stream);
  } else {
    const engine::TextKey key = kKeys[stream() % kKeys.size()];
    engine::TextInputSink* sink = engine::TextInput::getActive();
    lastAction_ = std::string("key ") +
                  (key == engine::TextKey::kReturn      ? "Return"
                   : key == engine::TextKey::kBackspace ? "Backspace"
                                                        : "Escape") +
                  (sink ? "" : " (no field edits)");
    ++counts_.keys;
    if (sink) sink->keyPressed(key);
  }
  lastAction_ += stirred;
  if (tap >= options_.firstTap && options_.firstTap >= 0) {
    std::printf("tap %d on %s: %s\n", tap, screenName().c_str(), lastAction_.c_str());
  }
  runFrames(between(stream, kGapFramesMin, kGapFramesMax));
}

std::vector<std::string> TapSoak::check() {
  std::vector<std::string> problems;
  {
    std::lock_guard lock(logMutex_);
    problems.swap(logged_);
  }
  GameDriver& driver = *game_->driver;
  if (spinnerShown_ && trouble_ == Trouble::kNone &&
      driver.framesRun() - spinnerSince_ > uint64_t(kSpinnerSeconds * kFramesPerSecond)) {
    problems.push_back("the wait spinner has been up for more than " + std::to_string(kSpinnerSeconds) +
                       " s");
  }
  if (atHome()) {
    counts_.homecomings += tapsAwayFromHome_ > 0;
    tapsAwayFromHome_ = 0;
  } else if (++tapsAwayFromHome_ > kTapsAwayFromHome) {
    problems.push_back("no way back to the main menu or the title in " + std::to_string(kTapsAwayFromHome) +
                       " taps");
  }
  counts_.longestAway = std::max(counts_.longestAway, tapsAwayFromHome_);
  driver.find([&](engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    if (label && shown(node) && looksLikeAKey(label->getString())) {
      problems.push_back("a string key shown as text: \"" + label->getString() + "\" in " + classOf(node));
    }
    return false;
  });
  const std::string errors = server_->errors();
  if (errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos) {
    problems.push_back("the server's sanitizer reported:\n" + errors);
  }
  return problems;
}

int TapSoak::run() {
  const auto began = Wall::now();
  if (!setUp()) return 1;
  std::vector<std::string> problems;
  int tap = 0;
  for (; tap < options_.taps && problems.empty(); ++tap) {
    current_ = tap;
    std::mt19937_64 stream(mix(options_.seed, tap));
    act(stream, tap);
    ++counts_.taps;
    noteScreens();
    problems = check();
    if (counts_.taps % kProgressTaps == 0) {
      std::printf(
          "tap %d: %zu scenes, server killed %d and stalled %d times, %d backgrounds, %.0f s, %ld MB\n",
          counts_.taps, screens_.size(), counts_.kills, counts_.stalls, counts_.backgrounds,
          std::chrono::duration<double>(Wall::now() - began).count(), peakKilobytes() / 1024);
    }
  }
  current_ = -1;
  const double wall = std::chrono::duration<double>(Wall::now() - began).count();
  if (!problems.empty()) {
    const int failed = tap - 1;
    std::printf("FAILED: tap %d of seed %llu, on %s after \"%s\"; again: %s\n", failed,
                static_cast<unsigned long long>(options_.seed), screenName().c_str(), lastAction_.c_str(),
                reproduction(options_.seed, failed).c_str());
    for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
      std::printf("  %s\n", problems[i].c_str());
    if (problems.size() > kProblemsShown) std::printf("  and %zu more\n", problems.size() - kProblemsShown);
    std::lock_guard lock(logMutex_);
    std::printf("the game's last log lines:\n");
    for (const std::string& line : recent_) std::printf("  | %s\n", line.c_str());
  }
  std::printf(
      "taps: seed %llu, %d of %d taps (%d on buttons and items, %d on points, %d texts typed, %d keys), "
      "%zu scenes and %zu layers seen, %d returns home (at most %d taps away), server killed %d times and "
      "stalled %d times, %d trips to the background, %.0f s, %.1f frames a tap, peak resident %ld MB\n",
      static_cast<unsigned long long>(options_.seed), counts_.taps, options_.taps, counts_.buttonTaps,
      counts_.pointTaps, counts_.texts, counts_.keys, screens_.size(), layers_.size(), counts_.homecomings,
      counts_.longestAway, counts_.kills, counts_.stalls, counts_.backgrounds, wall,
      counts_.taps ? double(game_->driver->framesRun()) / counts_.taps : 0.0, peakKilobytes() / 1024);
  for (const auto& [title, names] : {std::pair{"scenes", &screens_}, std::pair{"layers", &layers_}}) {
    std::printf("%s seen:", title);
    for (const std::string& name : *names) std::printf(" %s", name.c_str());
    std::printf("\n");
  }
  return problems.empty() ? 0 : 1;
}

}  // namespace kz::test
