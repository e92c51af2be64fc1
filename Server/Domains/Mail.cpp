/*
 * Keeps the players' mails in a database table and serves the list, the read and deleted marks and
 * the taking of attachments. Attachments are stored as text and turned back into rewards when a
 * mail is listed or claimed. Deleting only sets a flag, and counts and lists leave out deleted and
 * expired rows. Claiming credits a copy of the player and stores it in one transaction with the
 * taken mark, and only then replaces the session's player.
 */
#include "Server/Domains/Mail.h"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Libs/Protocol/Message/CSMsgDeleteMailReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetMailAttachmentsReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadMailReqEx.h"
#include "Libs/Protocol/Message/SCMsgDeleteMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Server/Core/Log.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kExpired = -14001;
constexpr int kNoAttachments = -14002;
constexpr int kNotYours = -14003;
constexpr int kUnknownError = -1;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMaxDeleted = 20;

// Attachments are kept as "type:param:count" triples.
std::string joinAttachments(const std::vector<Reward>& attachments) {
  // Two attachments {2, 1, 500} and {3, 4, 1} become "2:1:500,3:4:1", and none give an empty text.
  // splitAttachments() reads this form back, so the two must change together.
  std::vector<std::string> triples;
  for (const Reward& a : attachments) triples.push_back(fmt::format("{}:{}:{}", a.type, a.value, a.count));
  return fmt::format("{}", fmt::join(triples, ","));
}

std::vector<Reward> splitAttachments(const std::string& text) {
  std::vector<Reward> attachments;
  std::istringstream stream(text);
  for (std::string triple; std::getline(stream, triple, ',');) {
    Reward a;
    // A piece that does not yield three numbers is skipped and the others are kept:
    // "2:1:500,x,3:4:1" gives two attachments.
    if (std::sscanf(triple.c_str(), "%d:%d:%d", &a.type, &a.value, &a.count) == 3) attachments.push_back(a);
  }
  return attachments;
}

// What an attachment gives, in the protocol's reward form, as the client credits its copy of it.
Reward rewardOf(const Reward& attachment) {
  // Experience moves from the count to the value, so a count of 50 becomes {kRewardExp, 50, 1}.
  // Money and books already have the right form.
  switch (attachment.type) {
    case Progress::kRewardExp:
      return {Progress::kRewardExp, attachment.count, 1};
    case Progress::kRewardMoney:
    case Progress::kRewardBook:
      return attachment;
    default:
      return {attachment.type, 1, attachment.count};
  }
}

// An expiry of 0 means the mail never expires, and the second of expiry itself still counts as
// valid. The count and list queries repeat this test in SQL, so a change here has to be made there
// too.
bool visible(int64_t expires, int64_t now) { return expires == 0 || expires >= now; }
}  // namespace

Mail::Mail(Game& game) : game_(game) {
  // A table that already exists is left as it is, so editing this column list does not change an
  // existing database.
  game_.db.execute(
      "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, "
      "type INTEGER NOT NULL, unread INTEGER NOT NULL, sender_head INTEGER NOT NULL, sender_name TEXT NOT "
      "NULL, "
      "title TEXT NOT NULL, content TEXT NOT NULL, sent INTEGER NOT NULL, attachments TEXT NOT NULL, "
      "expires INTEGER NOT NULL, taken INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0)");
  game_.db.execute("CREATE INDEX IF NOT EXISTS mails_account ON mails (account, deleted)");
}

void Mail::sendWelcome(int64_t account) {
  const ServerData::Mail& welcome = game_.data.welcomeMail();
  const int64_t now = game_.now();
  // The text is copied into the row, so later changes to the welcome mail do not reach mails
  // already sent. An expireDays of 7 stores now plus 604800 seconds; 0 or less stores 0, for no
  // expiry. The joined attachments are a temporary that lives to the end of this chained
  // statement, so run() has to stay part of it.
  game_.db
      .prepare(
          "INSERT INTO mails (account, type, unread, sender_head, sender_name, title, content, sent, "
          "attachments, "
          "expires) VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
      .bind(1, account)
      .bind(2, static_cast<int64_t>(welcome.mailType))
      .bind(3, static_cast<int64_t>(welcome.senderHead))
      .bind(4, std::string_view(welcome.senderName))
      .bind(5, std::string_view(welcome.title))
      .bind(6, std::string_view(welcome.content))
      .bind(7, now)
      .bind(8, std::string_view(joinAttachments(welcome.attachments)))
      .bind(9, welcome.expireDays > 0 ? now + static_cast<int64_t>(welcome.expireDays) * kSecondsPerDay : 0)
      .run();
}

void Mail::pushCounts(Session& session) {
  // The unread flag is 0 or 1, so its sum is the number of unread mails. Without any rows the sum
  // is null, which COALESCE turns into 0.
  Statement& count = game_.db.prepare(
      "SELECT COUNT(*), COALESCE(SUM(unread), 0) FROM mails WHERE account = ?1 AND deleted = 0 AND "
      "(expires = 0 OR expires >= ?2)");
  count.bind(1, session.player->id).bind(2, game_.now());
  count.step();
  SCMsgMailInfoNot notice;
  notice.set_mailcount(static_cast<int32_t>(count.integer(0)));
  notice.set_newmailcount(static_cast<int32_t>(count.integer(1)));
  // Reset only once both columns are read, as their values belong to the current row.
  count.reset();
  session.send<SCMsgMailInfoNotEx>(notice);
}

void Mail::routes(Router& router) {
  router.on<CSMsgMailListReqEx, SCMsgMailListRspEx>(
      [this](Session& session, const CSMsgMailListReq& request) {
        SCMsgMailListRsp answer;
        answer.set_from(request.from());
        // The requested start is echoed as it came, but the offset is not allowed below 0. It
        // counts the mails that pass the filter, so a start of 20 skips the 20 oldest of those.
        Statement& page = game_.db.prepare(
            "SELECT id, type, unread, sender_head, sender_name, title, content, sent, attachments, expires, "
            "taken "
            "FROM mails WHERE account = ?1 AND deleted = 0 AND (expires = 0 OR expires >= ?2) ORDER BY id "
            "ASC "
            "LIMIT ?3 OFFSET ?4");
        page.bind(1, session.player->id)
            .bind(2, game_.now())
            .bind(3, static_cast<int64_t>(kPageSize))
            .bind(4, static_cast<int64_t>(std::max(0, request.from())));
        // The oldest first: the client puts each mail of a page in front of those it holds.
        while (page.step()) {
          // The column numbers below follow the order of the SELECT list; a column added in the
          // middle shifts them.
          MailInfo* mail = answer.add_mails();
          mail->set_id(static_cast<uint64_t>(page.integer(0)));
          mail->set_mailtype(static_cast<int32_t>(page.integer(1)));
          mail->set_isnewmail(static_cast<int32_t>(page.integer(2)));
          mail->set_senderhead(page.integer(3));
          mail->set_sendername(page.text(4));
          mail->set_title(page.text(5));
          mail->set_content(page.text(6));
          mail->set_sendtime(static_cast<int32_t>(page.integer(7)));
          // Once taken, the attachments stay in the row but are no longer listed.
          if (page.integer(10) == 0) {
            for (const Reward& a : splitAttachments(page.text(8))) {
              MailAttachment* attachment = mail->add_atts();
              attachment->set_type(a.type);
              attachment->set_param(a.value);
              attachment->set_count(a.count);
            }
          }
          mail->set_expiretime(static_cast<int32_t>(page.integer(9)));
        }
        page.reset();
        session.send<SCMsgMailListRspEx>(answer);
      },
      [](SCMsgMailListRsp& answer, int) { answer.set_from(0); });

  router.on<CSMsgReadMailReqEx>([this](Session& session, const CSMsgReadMailReq& request) {
    // The account in the condition keeps a request from touching another player's mail. An unknown
    // id changes nothing, and no answer is sent.
    game_.db.prepare("UPDATE mails SET unread = 0 WHERE id = ?1 AND account = ?2")
        .bind(1, static_cast<int64_t>(request.mailid()))
        .bind(2, session.player->id)
        .run();
  });

  router.on<CSMsgDeleteMailReqEx>([this](Session& session, const CSMsgDeleteMailReq& request) {
    int handled = 0;
    for (uint64_t id : request.mailid()) {
      // Ids past the limit are dropped without a notice: of 25 ids, the first 20 are handled.
      if (++handled > kMaxDeleted) break;
      Statement& remove =
          game_.db.prepare("UPDATE mails SET deleted = 1 WHERE id = ?1 AND account = ?2 AND deleted = 0");
      remove.bind(1, static_cast<int64_t>(id)).bind(2, session.player->id).run();
      // Sent for each handled id, whether or not a row was changed, so repeating a deletion is
      // confirmed again.
      SCMsgDeleteMailNot notice;
      notice.set_mailid(id);
      session.send<SCMsgDeleteMailNotEx>(notice);
    }
  });

  router.on<CSMsgGetMailAttachmentsReqEx, SCMsgGetMailAttachmentsRspEx>(
      [this](Session& session, const CSMsgGetMailAttachmentsReq& request) {
        const auto id = static_cast<int64_t>(request.mailid());
        // Looked up by id alone, with the owner compared below; a missing mail and another
        // player's mail both end as kNotYours.
        Statement& find =
            game_.db.prepare("SELECT account, attachments, expires, taken, deleted FROM mails WHERE id = ?1");
        find.bind(1, id);
        // Also the outcome when no branch below applies: a valid mail whose attachments were
        // already taken, or which had none.
        int result = kNoAttachments;
        std::vector<Reward> rewards;
        if (find.step()) {
          const std::vector<Reward> attachments = splitAttachments(find.text(1));
          // Ownership is tested first, so the state of another player's mail is not revealed by
          // the result.
          if (find.integer(0) != session.player->id)
            result = kNotYours;
          else if (find.integer(4) != 0)
            result = kNoAttachments;
          else if (!visible(find.integer(2), game_.now()))
            result = kExpired;
          else if (find.integer(3) == 0 && !attachments.empty())
            result = 0;
          for (const Reward& a : attachments) rewards.push_back(rewardOf(a));
        } else {
          result = kNotYours;
        }
        // Ends the read before the transaction below writes to the same table; everything needed
        // from the row has been copied by now.
        find.reset();
        std::optional<SCMsgLevelUpNot> levelUp;
        std::vector<int> reached;
        if (result == 0) {
          Player next = *session.player;
          game_.progress.credit(next, rewards);
          levelUp = game_.progress.levelUp(next);
          reached = game_.progress.reached(next);
          try {
            // The taken mark and the credited player are stored together, so that a mail is not
            // used up without its reward, nor paid twice. Taking the attachments also marks the
            // mail as read.
            game_.db.transaction([&] {
              game_.db.prepare("UPDATE mails SET taken = 1, unread = 0 WHERE id = ?1").bind(1, id).run();
              game_.players.save(next);
            });
            // Reached only if the transaction did not throw; after a failure the session keeps its
            // old player and the client gets kUnknownError.
            session.player = next;
          } catch (const std::exception& error) {
            logLine("crediting a mail's attachments failed: {}", error.what());
            result = kUnknownError;
          }
        }
        SCMsgGetMailAttachmentsRsp answer;
        answer.set_result(result);
        answer.set_mailid(request.mailid());
        if (result == 0) addRewards(answer.mutable_atts(), rewards);
        session.send<SCMsgGetMailAttachmentsRspEx>(answer);
        // Sent after the answer, and only for a stored claim, so that the client does not hear of
        // progress that was not kept.
        if (result == 0) game_.tasks.pushUpdates(session, reached);
        if (result == 0 && levelUp) session.send<SCMsgLevelUpNotEx>(*levelUp);
      },
      [](SCMsgGetMailAttachmentsRsp& answer, int code) {
        answer.set_result(code);
        answer.set_mailid(0);
      });
}

}  // namespace server
