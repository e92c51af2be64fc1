#pragma once
// What the lobby journeys share: the journeys' real server program on a loopback address of the test's own,
// players written into its database beforehand and read back afterwards, and one game process played by taps
// and typed text through the real application. A journey runs each game process in a forked child (one driver
// per process), so that a second start of the same home is a start of its own.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Geometry.h"
#include "Server/Store/Player.h"
#include "Tests/Support/Journey/GameProcess.h"
#include "Tests/Support/Journey/ServerProcess.h"

namespace engine {
class ControlButton;
class EditBox;
class Node;
class ScrollView;
class TableView;
class TableViewCell;
}  // namespace engine

namespace kz {

class Dialog;

namespace journey {

// The title of every lobby screen's back button.
inline constexpr const char* kBack = "もどる";

// The folder, the server and the device's home of every journey.
using test::Folder;
using LobbyServer = test::ServerProcess;
using test::homeWithDevice;

// A player written into the database before the server starts, with the tutorials behind it, the sounds on,
// today's login already counted and an invitation code: the game goes from the login to the main menu with
// nothing in between but the announcements.
server::Player namedPlayer(const std::string& device, const std::string& name);
void writePlayer(const std::filesystem::path& database, server::Player player);
// A player the server made at a first login (loginAsNewPlayer) is given the name and everything
// namedPlayer gives but the money and the mailbox the server gave it.
server::Player settleNewPlayer(const std::filesystem::path& database, const std::string& device,
                               const std::string& name);
// The stored record of a device, read while the server runs.
std::optional<server::Player> readPlayer(const std::filesystem::path& database, const std::string& device);
// The stored days of the player's counters and last login moved one back, so that the next login is the first
// of a new day. Only while the player is not logged in.
void moveToNextDay(const std::filesystem::path& database, const std::string& device);

// A mail put into the player's mailbox as the server keeps it; attachments as "type:param:count" triples
// joined by commas. Its id.
int64_t addMail(const std::filesystem::path& database, int64_t account, const std::string& title,
                const std::string& content, const std::string& attachments);
// The mails the player has not deleted.
int mailCount(const std::filesystem::path& database, int64_t account);

using test::passedInChild;
using test::readText;

// One game process against the server, with the taps a player makes in the lobby. Its frames run ahead of the
// wall clock, each given a moment of it so that the server's answers come; the game's clock starts at the
// server's present, as the server counts days in real time.
class LobbyGame : public test::GameProcess {
 public:
  // `name` names the screenshot that a failed journey leaves of its last frame.
  LobbyGame(const LobbyServer& server, const std::filesystem::path& home, const std::string& name);

  // Two taps on where the node is drawn, as a player's double press: the first may well take the node away.
  bool pressTwice(engine::Node* node);
  // The box tapped, its text taken back with the backspace key, the text typed and the return key pressed.
  bool replaceText(engine::EditBox* box, const std::string& text);
  // A tap on a point of the 640 x 960 design, where the layouts place their buttons.
  void tapAt(engine::Point point);
  // The table's cell of the index, dragged wholly into the table's view; null when no drag brings it there.
  engine::TableViewCell* rowInView(engine::TableView* table, unsigned index);
  // The scroll view dragged along its direction until the node lies wholly inside it.
  bool bringIntoView(engine::ScrollView* view, engine::Node* node);
  // The first button in the node's tree, in drawing order.
  static engine::ControlButton* firstButton(engine::Node* node);

  // The front dialog and its text; its answer by the sure (202) or the cancel (201) button.
  Dialog* dialog() const;
  std::string dialogText() const;
  bool answerDialog(bool sure = true);

  // A first login of a new device, which the server answers with a new player and its welcome mail; the
  // game stops at the player creation.
  bool loginAsNewPlayer();
  // The main menu with nothing over it: the popups that open by themselves (the daily reward, before the
  // menu or over it, and the announcements) are closed as they come.
  bool reachQuietMenu();

  // A screenshot in the journeys' picture folder; spaces in the name become dashes.
  void picture(std::string name);
  // The store's own purchase sheet, which the game never draws, is left with its cancel for the next
  // purchase: the store reports the cancellation instead of selling.
  void backOutOfNextPurchase();

 private:
  class StoreSheet;
  StoreSheet* store_ = nullptr;  // owned by the Java bridge
};

// A fresh login of the home's device to the quiet main menu, where `atMenu` reads what the client holds;
// `name` names the screenshot that a failed login leaves.
void freshLogin(const LobbyServer& server, const std::filesystem::path& home, const std::string& name,
                const std::function<void()>& atMenu);

// The text of a key of the game's string table, formatted with the arguments.
std::string text(const std::string& key);

}  // namespace journey
}  // namespace kz
