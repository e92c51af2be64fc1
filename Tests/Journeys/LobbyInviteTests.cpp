// An invitation code between two players against the real server: one player reads its own code off its
// invitation popup; the other types a code nobody has, its own code, the first player's code (sending it
// twice) and that code once more. Each refusal gives its dialog and nothing else; the one reward comes once,
// and the server keeps, and a fresh login shows, exactly the totals the game computed.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Invite/InviteInfoLayer.h"
#include "Classes/Layers/Invite/InviteInputLayer.h"
#include "Classes/Layers/Invite/InviteRewardLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/EditBox.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.216";
constexpr const char* kHost = "さそう";
constexpr const char* kGuest = "さそわれる";
// The invitation button of the menu's layout, which carries no tag.
constexpr engine::Point kInviteButton{396, 70};
// Tags of controls inside the input popup's panel; control() looks them up there.
constexpr int kClose = 14;
constexpr int kMyCode = 15;
constexpr int kSend = 16;
// Has the length and the alphabet of the codes namedPlayer() makes, so it has the form of a real
// code.
constexpr const char* kNobodysCode = "ZZZZ2222";
// The invitation's reward in the shipped data.
constexpr int kRewardGold = 1000, kRewardCrystal = 20, kRewardEnergy = 5;

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

// What a journey compares before and after a step. The order energy, gold, crystal is shared by
// the brace initialisers, the stream operator and readTotals(); a change in one place has to be
// made in all of them.
struct Totals {
  int energy = 0, gold = 0, crystal = 0;
  bool operator==(const Totals&) const = default;
};
// Writes the line that readTotals() reads back, and lets a failed EXPECT_EQ print the three
// numbers.
std::ostream& operator<<(std::ostream& out, const Totals& totals) {
  return out << totals.energy << " " << totals.gold << " " << totals.crystal;
}
Totals shownTotals() { return {user()->energy, user()->gold, user()->crystal}; }
// A missing or empty file leaves all three at -1, so a journey that wrote nothing can't pass for a
// player who owns nothing.
Totals readTotals(const std::filesystem::path& file) {
  Totals totals{-1, -1, -1};
  std::ifstream(file) >> totals.energy >> totals.gold >> totals.crystal;
  return totals;
}
// Reads up to the first white space, which is enough for a code; without a file the result is
// empty, and the test asserts on that.
std::string readText(const std::filesystem::path& file) {
  std::string text;
  std::ifstream(file) >> text;
  return text;
}

// Expects the main menu in front. Returns nullptr if the popup or its code box doesn't come in
// time, so callers check the result before they use it.
InviteInputLayer* openInvitation(LobbyGame& game) {
  game.tapAt(kInviteButton);
  // The field comes with the end of the popup's opening.
  if (!game.runUntil(
          [&] { return game.shown<InviteInputLayer>() && game.shown<InviteInputLayer>()->getCodeBox(); }))
    return nullptr;
  game.runFor(LobbyGame::kOpening);
  return game.shown<InviteInputLayer>();
}

// The controls hang under the panel rather than directly under the popup, hence the path of two
// tags.
engine::Node* control(InviteInputLayer* popup, int tag) {
  return LobbyGame::child(popup, {InviteInputLayer::kPanel, tag});
}

// Leaves the host's code in a file, because the guest's journey runs separately and gets the code
// from the test.
void hostReadsItsCode(const journey::LobbyServer& server, const std::filesystem::path& home,
                      const std::filesystem::path& code) {
  LobbyGame game(server, home, "invite-host");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  InviteInputLayer* popup = openInvitation(game);
  ASSERT_NE(popup, nullptr);
  game.picture("invite-input");
  ASSERT_TRUE(game.driver->tap(control(popup, kMyCode)));
  // The popup can be there before its code is, so the wait is for a label with text, not just for
  // the layer.
  ASSERT_TRUE(game.runUntil([&] {
    InviteInfoLayer* info = game.shown<InviteInfoLayer>();
    return info && info->getCodeLabel() && !info->getCodeLabel()->getString().empty();
  }));
  game.runFor(LobbyGame::kOpening);
  game.picture("invite-own-code");
  InviteInfoLayer* info = game.shown<InviteInfoLayer>();
  // The temporary stream closes at the end of the statement, so the file is complete even if a
  // later assertion ends the journey.
  std::ofstream(code) << info->getCodeLabel()->getString();
  ASSERT_TRUE(
      game.driver->tap(LobbyGame::child(info, {InviteInfoLayer::kPanel, InviteInfoLayer::kCloseControl})));
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<InviteInfoLayer>(); }));
}

// Types the code and sends it; the answer is a dialog (refused) or the reward popup.
void sendCode(LobbyGame& game, const std::string& code, bool twice = false) {
  InviteInputLayer* popup = openInvitation(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(game.driver->tap(popup->getCodeBox()));
  ASSERT_TRUE(game.driver->type(code));
  game.driver->pressReturn();
  // With twice set, both taps go out in a row without waiting for an answer, which is what the
  // single-reward check needs.
  ASSERT_TRUE(twice ? game.pressTwice(control(popup, kSend)) : game.driver->tap(control(popup, kSend)));
}

// Starts at the menu with the popup closed and ends the same way, so refusals can follow one
// another. The totals are compared across the whole exchange.
void expectRefused(LobbyGame& game, const std::string& code, const char* reason, const std::string& picture) {
  // Puts the code into every failure message below, including those raised inside sendCode().
  SCOPED_TRACE(code);
  const Totals before = shownTotals();
  sendCode(game, code);
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; }));
  EXPECT_EQ(game.dialogText(), journey::text(reason));
  game.runFor(LobbyGame::kOpening);
  game.picture(picture);
  ASSERT_TRUE(game.answerDialog());
  ASSERT_TRUE(game.runUntil([&] { return !game.dialog() && !LoadingWidget::current(); }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.shown<InviteRewardLayer>(), nullptr);
  // Both outcomes are accepted here: a popup that stayed open after the refusal is closed by its
  // own button, one that has gone needs nothing. Either way the next openInvitation() starts from
  // the menu.
  if (InviteInputLayer* still = game.shown<InviteInputLayer>()) {
    ASSERT_TRUE(game.driver->tap(control(still, kClose)));
  }
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<InviteInputLayer>(); }));
  EXPECT_EQ(shownTotals(), before);
}

// The order matters: the last refusal, -20003, is expected only because the same code has just
// been rewarded. The first two must leave the totals alone before that reward is measured.
void guestSendsCodes(const journey::LobbyServer& server, const std::filesystem::path& home,
                     const std::string& code, const std::filesystem::path& shown) {
  LobbyGame game(server, home, "invite-guest");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  expectRefused(game, kNobodysCode, "-20001", "invite-unknown-code");

  // Its own code, read off its own popup.
  InviteInputLayer* popup = openInvitation(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(game.driver->tap(control(popup, kMyCode)));
  ASSERT_TRUE(game.runUntil([&] {
    InviteInfoLayer* info = game.shown<InviteInfoLayer>();
    return info && info->getCodeLabel() && !info->getCodeLabel()->getString().empty();
  }));
  InviteInfoLayer* info = game.shown<InviteInfoLayer>();
  const std::string own = info->getCodeLabel()->getString();
  ASSERT_TRUE(game.tapWhenShown([&] {
    return LobbyGame::child(info, {InviteInfoLayer::kPanel, InviteInfoLayer::kCloseControl});
  }));
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<InviteInfoLayer>(); }));
  // If the two codes were equal, the host's code would count as the guest's own and the reward
  // step would prove nothing.
  EXPECT_NE(own, code);
  expectRefused(game, own, "-20004", "invite-own-code-refused");

  // The host's code, sent with a double press: one reward.
  const Totals before = shownTotals();
  sendCode(game, code, true);
  ASSERT_TRUE(game.runUntil([&] { return game.shown<InviteRewardLayer>() != nullptr; })) << game.dialogText();
  game.runFor(LobbyGame::kOpening);
  game.picture("invite-reward");
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  ASSERT_TRUE(game.button("OK"));
  ASSERT_TRUE(game.driver->tap(game.button("OK")));
  ASSERT_TRUE(game.runUntil([&] { return !game.shown<InviteRewardLayer>(); }));
  game.runFor(LobbyGame::kOpening);
  // Asked again once the reward is closed, since an answer to the second press could show its
  // dialog later than the reward.
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  // A guest with 5 energy, 5000 gold and 100 crystals must now show 10, 6000 and 120; a reward
  // paid twice would show 15, 7000 and 140.
  EXPECT_EQ(shownTotals(), (Totals{before.energy + kRewardEnergy, before.gold + kRewardGold,
                                   before.crystal + kRewardCrystal}));

  expectRefused(game, code, "-20003", "invite-second-time");
  // Written after the final refusal, so the server is compared with the totals at the end of the
  // journey.
  std::ofstream(shown) << shownTotals();
}

// Both players are stored before the server starts. The journeys run one after another and hand
// their results to the test through files in the folder, as the guest needs the code the host
// wrote.
TEST(LobbyInvite, AnInvitationCodeRewardsOnceAndEveryRefusalLosesNothing) {
  journey::Folder folder;
  const std::filesystem::path host = folder.path() / "host";
  const std::filesystem::path guest = folder.path() / "guest";
  journey::writePlayer(folder.path() / "players.db",
                       journey::namedPlayer(journey::homeWithDevice(host, 1), kHost));
  const server::Player invited = journey::namedPlayer(journey::homeWithDevice(guest, 2), kGuest);
  journey::writePlayer(folder.path() / "players.db", invited);
  journey::LobbyServer server(folder.path(), kAddress);
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");

  ASSERT_TRUE(journey::passedInChild(logs / "invite-host.log",
                                     [&] { hostReadsItsCode(server, host, folder.path() / "code"); }));
  const std::string code = readText(folder.path() / "code");
  ASSERT_FALSE(code.empty());
  ASSERT_TRUE(journey::passedInChild(logs / "invite-guest.log", [&] {
    guestSendsCodes(server, guest, code, folder.path() / "guest-shown");
  }));
  const Totals computed = readTotals(folder.path() / "guest-shown");
  const auto stored = journey::readPlayer(server.database(), invited.device);
  ASSERT_TRUE(stored);
  // The server's power is the game's energy; its gold and crystals are narrowed to the int that
  // Totals holds.
  EXPECT_EQ(computed, (Totals{stored->power, int(stored->gold), int(stored->crystal)}));
  // A new login on the same home shows whether the totals outlive the session that computed them.
  ASSERT_TRUE(journey::passedInChild(logs / "invite-login.log", [&] {
    journey::freshLogin(server, guest, "invite-login",
                        [&] { std::ofstream(folder.path() / "login") << shownTotals(); });
  }));
  EXPECT_EQ(readTotals(folder.path() / "login"), computed);
}

}  // namespace
}  // namespace kz
