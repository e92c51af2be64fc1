/*
 * Drives the real game through its lobby for the journey tests and prepares or reads the server's
 * database around them. The database helpers each open the file for one call, so a test can set up
 * players before a start and check them after it. A LobbyGame is then taken through login() and
 * reachQuietMenu(), after which its taps, drags and dialog helpers act on whatever layer is shown.
 * Most helpers report failure by false or nullptr and leave the assertion to the test. Purchases
 * pass through a Java part that can cancel one on request.
 */
#include "Tests/Journeys/LobbyJourney.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/JavaCallbacks.h"
#include "Classes/JavaPart.h"
#include "Classes/Layers/Creation/CreationLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Notice/AnnouncementLayer.h"
#include "Classes/Layers/Popups/LoginPopLayer.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TableView.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Server/Store/Database.h"
#include "Server/Store/PlayerStore.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz::journey {

using engine::test::GameDriver;

namespace {

// The wall-clock moment each frame is given: the server answers within a few of them, and the stepped clock
// still runs well ahead of the wall clock.
constexpr auto kFrameBreath = std::chrono::milliseconds(2);
constexpr float kUnpaced = 0;
constexpr float kWallShareOfTimeout = 0.5f;
// The menu is quiet once no popup has come for this long.
constexpr float kQuietSeconds = 2.5f;
// Popups are looked for once every six frames, so the quiet time grows in steps of that length.
constexpr float kQuietStep = GameDriver::kFrame * 6;
constexpr int kEnergy = 5;
constexpr int kGold = 5000;
constexpr int kCrystal = 100;
constexpr int kInviteCodeLength = 8;
// Leaves out I, O, 0 and 1. The 32 characters left make each letter of a code worth five bits of
// the hash.
constexpr std::string_view kInviteAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// A screenshot's file in the journeys' picture folder; spaces in the name become dashes.
std::filesystem::path picturePath(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '-');
  return engine::test::pictureFolder("lobby-journeys") / (name + ".png");
}

}  // namespace

// Builds the player in memory only; writePlayer() stores it. The stock is fixed, so a journey
// starts from known numbers.
server::Player namedPlayer(const std::string& device, const std::string& name) {
  server::Player player = test::settledPlayer(device);
  player.name = name;
  player.power = kEnergy;
  player.gold = kGold;
  player.crystal = kCrystal;
  // An invitation code as the server gives every new player one: eight letters of its alphabet.
  size_t bits = std::hash<std::string>()(device);
  // The remainder picks a letter and the division drops the bits it used: a hash of 33 gives B,
  // then B, then six times A. The same device gets the same code within a run, and different
  // devices will nearly always differ.
  for (int letter = 0; letter < kInviteCodeLength; ++letter, bits /= kInviteAlphabet.size())
    player.inviteCode += kInviteAlphabet[bits % kInviteAlphabet.size()];
  return player;
}

void writePlayer(const std::filesystem::path& database, server::Player player) {
  server::Database db(database);
  server::PlayerStore store(db);
  store.create(player);
}

std::optional<server::Player> readPlayer(const std::filesystem::path& database, const std::string& device) {
  server::Database db(database);
  server::PlayerStore store(db);
  return store.byDevice(device);
}

// Settles a player the server itself created. Only the name, the client data and the day and login
// fields are taken from namedPlayer(); the account, stock and invitation code stay as the server
// made them. Throws if the device has no player, and returns the record as saved.
server::Player settleNewPlayer(const std::filesystem::path& database, const std::string& device,
                               const std::string& name) {
  server::Database db(database);
  server::PlayerStore store(db);
  std::optional<server::Player> made = store.byDevice(device);
  if (!made) throw std::runtime_error("no player of device " + device);
  server::Player settled = namedPlayer(device, name);
  made->name = settled.name;
  made->clientData = settled.clientData;
  made->day = settled.day;
  made->loginDay = settled.loginDay;
  made->loginStreak = settled.loginStreak;
  store.save(*made);
  return *made;
}

// Puts an unread mail straight into the table, dated at the start of the server's clock, and
// returns its row id.
int64_t addMail(const std::filesystem::path& database, int64_t account, const std::string& title,
                const std::string& content, const std::string& attachments) {
  server::Database db(database);
  db.prepare(
        "INSERT INTO mails (account, type, unread, sender_head, sender_name, title, content, sent, "
        "attachments, "
        "expires) VALUES (?1, 1, 1, 1, 'ServerMailSender', ?2, ?3, ?4, ?5, 0)")
      .bind(1, account)
      .bind(2, std::string_view(title))
      .bind(3, std::string_view(content))
      .bind(4, test::ServerProcess::kClockStart)
      .bind(5, std::string_view(attachments))
      .run();
  // SQLite keeps this id per connection, so it has to be asked on the same db, before another
  // insert.
  server::Statement& last = db.prepare("SELECT last_insert_rowid()");
  last.step();
  return last.integer(0);
}

// Mails marked as deleted keep their row but aren't counted. COUNT yields a row even for an
// account without mail, so the result is then 0.
int mailCount(const std::filesystem::path& database, int64_t account) {
  server::Database db(database);
  server::Statement& count = db.prepare("SELECT COUNT(*) FROM mails WHERE account = ?1 AND deleted = 0");
  count.bind(1, account);
  count.step();
  return int(count.integer(0));
}

// Moves the player back instead of the clock forward: stored days of 10 become 9, so a server
// still on day 10 sees yesterday's player. The login streak is left alone, so the next login can
// carry it on.
void moveToNextDay(const std::filesystem::path& database, const std::string& device) {
  server::Database db(database);
  server::PlayerStore store(db);
  std::optional<server::Player> player = store.byDevice(device);
  if (!player) throw std::runtime_error("no player of device " + device);
  --player->day;
  --player->loginDay;
  store.save(*player);
}

// The desktop's Java part, with the player's answer to the store's purchase sheet in front of its store.
class LobbyGame::StoreSheet : public JavaPart {
 public:
  static constexpr const char* kCancelled = "User canceled. (response: -1005:User cancelled)";

  explicit StoreSheet(const std::string& home) : desktop_(home) {}
  // Only a "buy" with backOut set is answered here, by posting the failure; every other call goes
  // on to the desktop part.
  bool callStatic(const JavaMethod& method, std::span<const JavaValue> arguments,
                  JavaValue* result) override {
    if (backOut && std::string_view(method.name) == "buy") {
      // One request cancels one purchase; the next "buy" reaches the desktop store again.
      backOut = false;
      JavaCallbacks::postBuyFail(kCancelled);
      return true;
    }
    return desktop_.callStatic(method, arguments, result);
  }

  bool backOut = false;

 private:
  desktop::DesktopJavaPart desktop_;
};

LobbyGame::LobbyGame(const LobbyServer& server, const std::filesystem::path& home, const std::string& name)
    : GameProcess(server, home,
                  {.speedUp = kUnpaced,
                   .breath = kFrameBreath,
                   .wallShareOfTimeout = kWallShareOfTimeout,
                   .serverClockStart = true,
                   .failurePicture = picturePath(name + "-failed")}) {
  auto store = std::make_unique<StoreSheet>(home.string());
  // The raw pointer is taken before the move, which hands ownership to InterfaceAndroid. It is
  // valid only as long as this part stays installed there.
  store_ = store.get();
  InterfaceAndroid::setJavaPart(std::move(store));
}

// Returns false without tapping if the node is null, not running or hidden. The centre is worked
// out once, so the second tap lands on the same spot and the node isn't touched again, even if the
// first tap removed it.
bool LobbyGame::pressTwice(engine::Node* node) {
  if (!node || !node->isRunning() || !node->isVisibleInTree()) return false;
  const engine::Size size = node->getContentSize();
  const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
  driver->tapAt(centre);
  driver->tapAt(centre);
  return true;
}

// Fails if the tap doesn't make the box the active text input, since the key presses go to that
// input and not to the box.
bool LobbyGame::replaceText(engine::EditBox* box, const std::string& text) {
  if (!driver->tap(box)) return false;
  engine::TextInputSink* sink = engine::TextInput::getActive();
  if (!sink) return false;
  const std::string held = box->getText();
  // One press a character: the bytes that do not continue one.
  const auto characters = std::count_if(held.begin(), held.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // A held さそう is nine bytes of UTF-8 but three characters, so three presses empty it.
  for (long press = 0; press < characters; ++press) sink->keyPressed(engine::TextKey::kBackspace);
  driver->step();
  return driver->type(text) && driver->pressReturn();
}

// For controls that can't be found by tag. Nothing checks that something lies at the point, so the
// caller has to wait for the effect.
void LobbyGame::tapAt(engine::Point point) {
  driver->tapAt(point);
  driver->step();
}

namespace {

// A row without a loaded cell counts as out of view. One point of slack absorbs rounding: in a
// view from 100 to 400, a row 80 high passes with its bottom between 99 and 321.
bool wholyInView(engine::TableView* table, engine::TableViewCell* cell) {
  if (!cell || !cell->isVisible()) return false;
  const engine::Point low = table->convertToWorldSpace(engine::Point(0, 0));
  const engine::Size view = table->getViewSize();
  const engine::Point bottom = cell->convertToWorldSpace(engine::Point(0, 0));
  const engine::Size size = table->getDataSource()->cellSizeForTable(table);
  constexpr float kSlack = 1;
  return bottom.x >= low.x - kSlack && bottom.y >= low.y - kSlack &&
         bottom.x + size.width <= low.x + view.width + kSlack &&
         bottom.y + size.height <= low.y + view.height + kSlack;
}

}  // namespace

// The index doesn't tell which way the row lies, so drags of one row are tried in one direction
// and then in the other. The check comes before each drag, so a row already in view moves nothing.
engine::TableViewCell* LobbyGame::rowInView(engine::TableView* table, unsigned index) {
  constexpr int kDragsEachWay = 12;
  constexpr float kDragSeconds = 0.3f;
  constexpr float kSettleSeconds = 0.6f;
  const engine::Size view = table->getViewSize();
  const engine::Point centre = table->convertToWorldSpace(engine::Point(view.width / 2, view.height / 2));
  const float step = table->getDataSource()->cellSizeForTable(table).height;
  for (const float way : {1.0f, -1.0f}) {
    for (int drag = 0; drag < kDragsEachWay; ++drag) {
      if (wholyInView(table, table->cellAtIndex(index))) return table->cellAtIndex(index);
      // The drag is centred on the view: with rows of 80 and a centre at 200 it runs from 160 to
      // 240, and from 240 to 160 the other way.
      const engine::Point from(centre.x, centre.y - way * step / 2);
      driver->drag(from, engine::Point(from.x, from.y + way * step), kDragSeconds);
      runFor(kSettleSeconds);
    }
  }
  // Covers the last drag, after which the loop makes no check of its own.
  return wholyInView(table, table->cellAtIndex(index)) ? table->cellAtIndex(index) : nullptr;
}

// The node's position is known here, so each round measures it afresh and picks the direction from
// that. A node longer than the view can't fit at both ends and gives false.
bool LobbyGame::bringIntoView(engine::ScrollView* view, engine::Node* node) {
  constexpr int kDrags = 12;
  constexpr float kDragSeconds = 0.3f;
  const bool across = view->getDirection() == engine::ScrollViewDirection::kHorizontal;
  // Positions along the scrolling direction.
  const auto along = [&](engine::Point point) { return across ? point.x : point.y; };
  const engine::Size size = view->getViewSize();
  const float length = across ? size.width : size.height;
  const engine::Point low = view->convertToWorldSpace({0, 0});
  const engine::Point middle = view->convertToWorldSpace({size.width / 2, size.height / 2});
  for (int drag = 0; drag <= kDrags; ++drag) {
    const engine::Size own = node->getContentSize();
    const float first = along(node->convertToWorldSpace({0, 0}));
    const float last = along(node->convertToWorldSpace({own.width, own.height}));
    if (first >= along(low) && last <= along(low) + length) return true;
    // Towards the middle: a node before the view is dragged forwards, one after it backwards.
    const float way = first < along(low) ? 1 : -1;
    // A third of the view at a time. In a view from 0 to 300, a node at 350 to 400 gets a drag
    // from 200 to 100, which brings it to 250 to 300 if the content follows the finger.
    const float step = way * length / 3;
    const engine::Point from =
        across ? engine::Point(middle.x - step / 2, middle.y) : engine::Point(middle.x, middle.y - step / 2);
    const engine::Point to =
        across ? engine::Point(from.x + step, from.y) : engine::Point(from.x, from.y + step);
    driver->drag(from, to, kDragSeconds);
    runFor(kOpening);
  }
  return false;
}

// Depth first, starting with the node itself, so the order of the children decides between several
// buttons.
engine::ControlButton* LobbyGame::firstButton(engine::Node* node) {
  if (!node) return nullptr;
  if (auto* button = dynamic_cast<engine::ControlButton*>(node)) return button;
  for (engine::Node* child : node->getChildren()) {
    if (engine::ControlButton* button = firstButton(child)) return button;
  }
  return nullptr;
}

Dialog* LobbyGame::dialog() const { return shown<Dialog>(); }

// Empty when no dialog is shown or it has no text label, so a test can put it in a failure message
// without asking first.
std::string LobbyGame::dialogText() const {
  Dialog* front = dialog();
  return front && front->getTextLabel() ? front->getTextLabel()->getString() : std::string();
}

// The dialog is looked up inside the callback, so no pointer is held while waiting; nullptr stands
// for a dialog that isn't there yet.
bool LobbyGame::answerDialog(bool sure) {
  return tapWhenShown([&]() -> engine::Node* {
    Dialog* front = dialog();
    if (!front) return nullptr;
    return sure ? static_cast<engine::Node*>(front->getSureButton()) : front->getCancelButton();
  });
}

// Stops as soon as the creation layer is there, which can be before its edit box exists.
bool LobbyGame::loginAsNewPlayer() {
  return login() && runUntil([&] { return shown<CreationLayer>() != nullptr; });
}

// Closes announcements and the daily reward as they come, until the menu has been quiet long
// enough. The time limit starts again after each popup closed, so it bounds the wait for the next
// event and not the whole way. False means that wait ran out or a close button couldn't be tapped.
bool LobbyGame::reachQuietMenu() {
  float quiet = 0;
  float waited = 0;
  while (quiet < kQuietSeconds || !shown<StartLayer>()) {
    if (waited > kScreenTimeout) return false;
    engine::Node* close = nullptr;
    if (auto* notices = shown<AnnouncementLayer>()) {
      close = notices->getChildByTag(AnnouncementLayer::kCloseControl);
    } else if (auto* day = shown<LoginPopLayer>()) {
      close = day->getChildByTag(LoginPopLayer::kOkButton);
    }
    if (!close) {
      runFor(kQuietStep);
      // The quiet counts from the menu on: its popups come after it.
      quiet = shown<StartLayer>() ? quiet + kQuietStep : 0;
      waited += kQuietStep;
      continue;
    }
    // The popup gets time to finish opening before its button is tapped.
    runFor(kOpening);
    if (!driver->tap(close)) return false;
    // Another popup may follow the one just closed, so both counts start over.
    quiet = 0;
    waited = 0;
  }
  return shown<StartLayer>() != nullptr;
}

void LobbyGame::picture(std::string name) { driver->saveScreenshot(picturePath(std::move(name))); }

// Has to be called before the purchase is pressed, and holds for one purchase only.
void LobbyGame::backOutOfNextPurchase() { store_->backOut = true; }

// A failed login or menu ends this before atMenu runs, so whatever atMenu would have written is
// absent. The game lives until atMenu returns, so the callback can read its models.
void freshLogin(const LobbyServer& server, const std::filesystem::path& home, const std::string& name,
                const std::function<void()>& atMenu) {
  LobbyGame game(server, home, name);
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  atMenu();
}

// Lets a test compare a dialog with the game's own text for a key instead of a copy of the
// wording.
std::string text(const std::string& key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }

}  // namespace kz::journey
