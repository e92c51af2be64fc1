// The mailbox against the real server: the welcome mail that the server gives a new player and mails put
// into the mailbox, over two of the server's pages. Mails are read, their presents taken (one pressed
// twice), and deleted (one with its present still in it, asked first); a title with a percent sign shows as
// it stands. The server keeps, and a fresh login shows, exactly the money the mail screen credited.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Mail/MailContentLayer.h"
#include "Classes/Layers/Mail/MailLayer.h"
#include "Classes/Layers/Mail/MailListLayer.h"
#include "Classes/Layers/Mail/MailViewCell.h"
#include "Classes/Layers/Mail/MailbuttonCell.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/KZTableView.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.213";
constexpr const char* kName = "ゆうびん";
constexpr int kMailButton = 408;
constexpr int kOpenButton = 301;
constexpr int kDeleteButton = 302;
// The same number as the delete button without a clash: each tag is looked up among the children
// of its own parent, the delete button in a list row and the close button in the popup's
// attachment group.
constexpr int kCloseButton = 302;
constexpr int kServerPage = 5;
// The welcome mail's presents in the shipped mail data.
constexpr int kWelcomeGold = 1000;
constexpr int kWelcomeCrystal = 20;
constexpr int kLateCrystal = 5;
// This gold is deleted along with its mail and must never reach the player, so the last gold check
// adds only the welcome mail's amount.
constexpr int kKeptGold = 500;
// The %s and %n would be read as conversions if the title were ever used as a printf format, so
// the label must match it character for character.
constexpr const char* kPercentTitle = "100%の おまけ %s%n";

// Ids and total are filled in by the test before it forks, so the child that plays the game has
// them in its own copy of memory. The count covers every mail in the mailbox, also those whose ids
// are not kept.
struct Mails {
  int64_t welcome = 0, percent = 0, kept = 0, plain = 0, late = 0;
  int count = 0;
};

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }
MailModle* mails() { return ModleFactory::shardModleFactory()->modle<MailModle>(); }

// A null node or one that is no label gives an empty string, so a missing label fails the text
// comparison instead of crashing the child.
std::string labelText(engine::Node* node) {
  auto* label = dynamic_cast<engine::LabelProtocol*>(node);
  return label ? label->getString() : std::string();
}

// Null until the mail screen and its list exist, which lets a wait poll it from frame to frame.
engine::TableView* mailTable() {
  MailLayer* screen = MailLayer::running();
  return screen && screen->getListLayer() ? screen->getListLayer()->getTableView() : nullptr;
}

// The row of the mail, brought into view.
MailViewCell* mailRow(LobbyGame& game, int64_t id) {
  engine::TableView* table = mailTable();
  if (!table) return nullptr;
  const unsigned rows = table->getDataSource()->numberOfCellsInTableView(table);
  // Rows are searched by mail id because an index shifts when a mail is deleted. Each index is
  // dragged into view to get its cell; a row of another kind, such as the one that loads more,
  // fails the cast and is passed over.
  for (unsigned index = 0; index < rows; ++index) {
    auto* row = dynamic_cast<MailViewCell*>(game.rowInView(table, index));
    if (row && int64_t(row->getMailId()) == id) return row;
  }
  return nullptr;
}

// Null when the row, the tap or the popup fails to come. The popup is looked up again after its
// opening frames, so the caller gets the one that is shown then.
MailContentLayer* openMail(LobbyGame& game, int64_t id) {
  MailViewCell* row = mailRow(game, id);
  if (!row || !game.driver->tap(row->getChildByTag(kOpenButton))) return nullptr;
  if (!game.runUntil([&] { return game.shown<MailContentLayer>() != nullptr; })) return nullptr;
  game.runFor(LobbyGame::kOpening);
  return game.shown<MailContentLayer>();
}

// Returns void because the ASSERT macros leave the function without a value. The popup closing is
// the sign that the taking went through; a dialog still up after that fails the test with its
// text.
void takePresents(LobbyGame& game, MailContentLayer* popup, bool twice) {
  engine::Node* take =
      LobbyGame::child(popup, {MailContentLayer::kAttachmentGroup, MailContentLayer::kTakeButton});
  ASSERT_TRUE(twice ? game.pressTwice(take) : game.driver->tap(take));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<MailContentLayer>() == nullptr; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
}

// Runs in the forked child, whose memory the parent does not see, so the final money goes back
// through the file `shown`.
void readMails(const journey::LobbyServer& server, const std::filesystem::path& home, const Mails& seeded,
               const std::filesystem::path& shown) {
  LobbyGame game(server, home, "mail");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  // Later checks are relative to these balances, since the player keeps whatever money the server
  // gave at the first login.
  const int gold = user()->gold, crystal = user()->crystal;
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<StartLayer>()->getButton(kMailButton); }));
  ASSERT_TRUE(game.runUntil([&] { return mailTable() && mails()->getMailSize() == kServerPage; }));
  game.runFor(LobbyGame::kOpening);
  game.picture("mail-first-page");

  // The last row asks for the server's next page, which completes the list.
  engine::TableView* table = mailTable();
  const unsigned more = table->getDataSource()->numberOfCellsInTableView(table) - 1;
  auto* moreRow = dynamic_cast<MailbuttonCell*>(game.rowInView(table, more));
  ASSERT_NE(moreRow, nullptr);
  ASSERT_TRUE(game.driver->tap(LobbyGame::firstButton(moreRow)));
  ASSERT_TRUE(
      game.runUntil([&] { return mails()->isAllLoaded() && int(mails()->getMailSize()) == seeded.count; }));
  game.runFor(LobbyGame::kOpening);
  // One row for each mail: the row that asked for more is gone once everything is loaded.
  EXPECT_EQ(table->getDataSource()->numberOfCellsInTableView(table), unsigned(seeded.count));
  game.picture("mail-all-pages");

  // The welcome mail: its texts from the string table, its presents taken with a double press.
  MailContentLayer* popup = openMail(game, seeded.welcome);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(labelText(popup->getChildByTag(MailContentLayer::kTitleLabel)),
            journey::text("ServerMailWelcomeTitle"));
  EXPECT_EQ(labelText(popup->getChildByTag(MailContentLayer::kContentLabel)),
            journey::text("ServerMailWelcomeContent"));
  game.picture("mail-welcome");
  takePresents(game, popup, true);
  // The double press must credit once: 1000 more gold, not 2000, and 20 more crystals, not 40.
  EXPECT_EQ(user()->gold, gold + kWelcomeGold);
  EXPECT_EQ(user()->crystal, crystal + kWelcomeCrystal);

  // A text that is no key shows as it stands, percent signs and all.
  popup = openMail(game, seeded.percent);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(labelText(popup->getChildByTag(MailContentLayer::kTitleLabel)), kPercentTitle);
  game.picture("mail-percent");
  ASSERT_TRUE(game.driver->tap(
      LobbyGame::child(popup, {MailContentLayer::kNoAttachmentGroup, MailContentLayer::kOkButton})));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<MailContentLayer>() == nullptr; }));

  // The mail from the second page, opened, closed, opened again and its present taken.
  popup = openMail(game, seeded.late);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(game.driver->tap(LobbyGame::child(popup, {MailContentLayer::kAttachmentGroup, kCloseButton})));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<MailContentLayer>() == nullptr; }));
  // Opening and closing a mail credits nothing; only the take button does.
  EXPECT_EQ(user()->crystal, crystal + kWelcomeCrystal);
  popup = openMail(game, seeded.late);
  ASSERT_NE(popup, nullptr);
  takePresents(game, popup, false);
  EXPECT_EQ(user()->crystal, crystal + kWelcomeCrystal + kLateCrystal);

  // A mail with its present still in it is deleted only when the question is answered yes.
  MailViewCell* row = mailRow(game, seeded.kept);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(game.driver->tap(row->getChildByTag(kDeleteButton)));
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; }));
  EXPECT_EQ(game.dialogText(), journey::text("MailDeleteTip1"));
  game.runFor(LobbyGame::kOpening);
  game.picture("mail-delete-question");
  ASSERT_TRUE(game.answerDialog(false));
  game.runFor(LobbyGame::kOpening);
  ASSERT_NE(mailRow(game, seeded.kept), nullptr);
  // The row is fetched afresh rather than kept from before the dialog, as the table has been
  // searched and dragged since.
  row = mailRow(game, seeded.kept);
  ASSERT_TRUE(game.driver->tap(row->getChildByTag(kDeleteButton)));
  ASSERT_TRUE(game.answerDialog(true));
  ASSERT_TRUE(game.runUntil([&] { return int(mails()->getMailSize()) == seeded.count - 1; }));
  // A mail without presents goes at once.
  row = mailRow(game, seeded.plain);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(game.driver->tap(row->getChildByTag(kDeleteButton)));
  ASSERT_TRUE(game.runUntil([&] { return int(mails()->getMailSize()) == seeded.count - 2; }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  // The search goes through every remaining row, so null shows that the mail has left the table as
  // well as the model.
  EXPECT_EQ(mailRow(game, seeded.kept), nullptr);
  EXPECT_EQ(mailRow(game, seeded.plain), nullptr);
  EXPECT_EQ(user()->gold, gold + kWelcomeGold);
  game.picture("mail-after");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the child ends.
  std::ofstream(shown) << user()->gold << " " << user()->crystal;
}

// The parent keeps the server running and prepares the mailbox, while three forked children play
// in turn: a first login that creates the player, the mail journey, and a fresh login. The order
// matters, since the player's id exists only after the first child, and the mails must be stored
// before the second one loads the list. The money is then compared in three places: what the mail
// screen showed, what the server stored and what the new login received.
TEST(LobbyMail, MailsAreReadTakenAndDeletedAcrossPagesAndTheMoneyStays) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  const std::string device = journey::homeWithDevice(home, 1);
  journey::LobbyServer server(folder.path(), kAddress);
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");
  ASSERT_TRUE(journey::passedInChild(logs / "mail-new.log", [&] {
    LobbyGame game(server, home, "mail-new");
    ASSERT_TRUE(game.loginAsNewPlayer());
  }));
  const server::Player player = journey::settleNewPlayer(server.database(), device, kName);
  Mails seeded;
  ASSERT_EQ(journey::mailCount(server.database(), player.id), 1) << "no welcome mail";
  // The database is new and holds exactly one mail, as just asserted, so the welcome mail has the
  // first id.
  seeded.welcome = 1;
  seeded.percent = journey::addMail(server.database(), player.id, kPercentTitle, "%s %n 100%", "");
  // The triple reads type 2, param 0, count 500, which is gold; param 1 in the late mail below is
  // crystals.
  seeded.kept = journey::addMail(server.database(), player.id, "まだ あけてない", "ゴールド",
                                 "2:0:" + std::to_string(kKeptGold));
  seeded.plain = journey::addMail(server.database(), player.id, "こんにちは", "よんでね", "");
  // These two only add to the number of mails: one welcome mail and six added make seven, more
  // than a page of five.
  journey::addMail(server.database(), player.id, "またね", "またあそぼう", "");
  journey::addMail(server.database(), player.id, "ありがとう", "ひとやすみ", "");
  seeded.late = journey::addMail(server.database(), player.id, "おそい おてがみ", "クリスタル",
                                 "2:1:" + std::to_string(kLateCrystal));
  seeded.count = journey::mailCount(server.database(), player.id);
  ASSERT_GT(seeded.count, kServerPage);

  ASSERT_TRUE(journey::passedInChild(logs / "mail.log",
                                     [&] { readMails(server, home, seeded, folder.path() / "mail"); }));
  const auto stored = journey::readPlayer(server.database(), device);
  ASSERT_TRUE(stored);
  EXPECT_EQ(journey::readText(folder.path() / "mail"),
            std::to_string(stored->gold) + " " + std::to_string(stored->crystal));
  // Only the two deleted mails are gone, leaving five of seven; taking the presents does not
  // remove a mail.
  EXPECT_EQ(journey::mailCount(server.database(), player.id), seeded.count - 2);
  ASSERT_TRUE(journey::passedInChild(logs / "mail-login.log", [&] {
    journey::freshLogin(server, home, "mail-login", [&] {
      std::ofstream(folder.path() / "login") << user()->gold << " " << user()->crystal;
    });
  }));
  EXPECT_EQ(journey::readText(folder.path() / "login"), journey::readText(folder.path() / "mail"));
}

}  // namespace
}  // namespace kz
