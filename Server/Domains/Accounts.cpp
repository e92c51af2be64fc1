/*
 * Takes a client through three logins and then serves its account requests. The agent step finds
 * or creates the account and issues a short-lived token; the login step swaps that for a session
 * token packed with the game server's address; the game step spends the second token, brings the
 * player up to date and binds the session. Tokens are kept as hashes in the tokens table and are
 * deleted when presented. Later requests change a copy of the session's player and hand it to
 * game_.commit.
 */
#include "Server/Domains/Accounts.h"

#include <fmt/format.h>

#include "Libs/Protocol/Message/AgentAuthTokenAckEx.h"
#include "Libs/Protocol/Message/AgentAuthTokenReqEx.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgDebugValAddReqEx.h"
#include "Libs/Protocol/Message/CSMsgHeatBeatReqEx.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateClientDataReqEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAckEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReqEx.h"
#include "Libs/Protocol/Message/SCMsgDailyLoginRewardNotEx.h"
#include "Libs/Protocol/Message/SCMsgHeatBeatRspEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgPetInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Server/Core/Crypto.h"
#include "Server/Core/Log.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {

// The kind is stored with each token, so that an agent token cannot open a game session, nor a
// session token pass the login server.
constexpr int kAgentToken = 1;
constexpr int kSessionToken = 2;
constexpr int kTokenLifetimeSeconds = 300;
constexpr size_t kTokenBytes = 24;
constexpr size_t kMaxClientData = 64;
constexpr size_t kMaxNameCharacters = 10;
// Applies beside the character limit: ten three-byte characters take 30 bytes and fit, while ten
// four-byte ones take 40 and do not.
constexpr size_t kMaxNameBytes = 36;
constexpr size_t kMaxAccountField = 64;

constexpr int kNameTaken = -11002;     // ErrorCode_HasBeenUsed
constexpr int kNameInvalid = -11003;   // ErrorCode_NickNameInvalid
constexpr int kNameLength = -11005;    // ErrorCode_NickNameLenFailed
constexpr int kNameSymbol = -11006;    // ErrorCode_NickNameHasDisableSymbol
constexpr int kAlreadyNamed = -11001;  // ErrorCode_AleardyHasNickName
constexpr int kBadToken = -9005;       // ErrorCode_ValidateAuthTokenFailed
constexpr int kUnknownError = -1;

// The developer request's kinds.
enum DebugKind { kDebugEnergy = 1, kDebugTowerGames, kDebugGold, kDebugCrystal, kDebugExp, kDebugLadder };

// Counts the characters of valid UTF-8 text; -1 when it is not valid.
int utf8Characters(const std::string& text) {
  int characters = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell the length: 0xE3 >> 4 is 0xE, so three bytes. A continuation
    // byte in the lead's place matches no case and gives 0.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // Checked before the continuation bytes are read, so that a sequence cut off at the end of the
    // text is not read past it.
    if (length == 0 || i + length > text.size()) return -1;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return -1;
    }
    i += length;
    ++characters;
  }
  return characters;
}

// The symbols a name may not hold: controls, and those that the game's texts and logs treat specially.
bool hasBannedSymbol(const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '%' || c == '|' || c == '<' || c == '>' || c == '&' ||
        c == '\\') {
      return true;
    }
  }
  return false;
}

// Keeps empty parts, so positions stay fixed: "a||b" gives "a", "" and "b". Empty text gives one
// empty part, never an empty list.
std::vector<std::string> splitBars(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

}  // namespace

Accounts::Accounts(Game& game) : game_(game) {
  game_.db.execute(
      "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, account INTEGER NOT "
      "NULL, "
      "expires INTEGER NOT NULL)");
}

// Apart from the login, the handlers that touch session.player dereference it unchecked and so
// need a logged-in session. They change a copy and commit it whole, leaving the session's own
// player alone until then.
void Accounts::routes(Router& router) {
  router.open<CSMsgLoginReqEx>(
      [this](Session& session, const CSMsgLoginReq& request) { onLogin(session, request); });
  router.on<CSMsgHeatBeatReqEx>([](Session& session, const CSMsgHeatBeatReq&) {
    session.send<SCMsgHeatBeatRspEx>(SCMsgHeatBeatRsp());
  });
  router.on<CSMsgUpdateClientDataReqEx>([this](Session& session, const CSMsgUpdateClientDataReq& request) {
    // A list that is too long is dropped without an answer and the old values stay. An accepted
    // one replaces the whole list, so the client must send all its values each time.
    if (static_cast<size_t>(request.clientdata_size()) > kMaxClientData) return;
    Player next = *session.player;
    next.clientData.assign(request.clientdata().begin(), request.clientdata().end());
    game_.commit(session, next);
  });
  router.on<CSMsgSetNickNameReqEx, SCMsgSetNickNameRspEx>(
      [this](Session& session, const CSMsgSetNickNameReq& request) {
        const std::string& name = request.nickname();
        const int characters = utf8Characters(name);
        int result = 0;
        // The first failing test decides the code. Validity comes before length because an invalid
        // name has a count of -1, which the cast to size_t would turn into a huge number. The
        // search for a taken name comes last, once the cheaper tests have passed.
        if (session.player->named())
          result = kAlreadyNamed;
        else if (characters < 0)
          result = kNameInvalid;
        else if (characters == 0 || static_cast<size_t>(characters) > kMaxNameCharacters ||
                 name.size() > kMaxNameBytes)
          result = kNameLength;
        else if (hasBannedSymbol(name))
          result = kNameSymbol;
        else if (game_.players.nameTaken(name))
          result = kNameTaken;
        SCMsgSetNickNameRsp answer;
        if (result == 0) {
          Player next = *session.player;
          next.name = name;
          // The name counts as set only once it is committed; otherwise the answer carries an
          // error code and an empty name.
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        answer.set_result(result);
        answer.set_nickname(result == 0 ? name : std::string());
        session.send<SCMsgSetNickNameRspEx>(answer);
      },
      [](SCMsgSetNickNameRsp& answer, int code) {
        answer.set_result(code);
        answer.set_nickname("");
      });
  router.on<CSMsgChoosePetReqEx>([this](Session& session, const CSMsgChoosePetReq& request) {
    if (!game_.tables.hasPet(request.petid())) return;
    Player next = *session.player;
    next.pet = request.petid();
    // The chosen pet's id serves as the head too, as it does for a new player.
    next.head = request.petid();
    game_.commit(session, next);
  });
  router.on<CSMsgDebugValAddReqEx>([this](Session& session, const CSMsgDebugValAddReq& request) {
    if (!game_.options.developer) {
      logLine("ignoring a developer request without the developer switch");
      return;
    }
    Player next = *session.player;
    // The value is added, not set, so a negative one takes away. An unknown kind returns before
    // the commit.
    const int value = request.val();
    switch (request.type()) {
      case kDebugEnergy:
        next.power += value;
        break;
      case kDebugTowerGames:
        next.pveFree += value;
        break;
      case kDebugGold:
        next.gold += value;
        break;
      case kDebugCrystal:
        next.crystal += value;
        break;
      case kDebugExp:
        next.exp += value;
        break;
      case kDebugLadder:
        next.raceCount += value;
        break;
      default:
        return;
    }
    game_.commit(session, next);
  });
}

// --- The agent server
// -----------------------------------------------------------------------------------------

void Accounts::acceptAgent(std::shared_ptr<Connection> connection) {
  // The handler keeps a bare pointer to this object, which must therefore outlive the connection.
  // Each request gets one answer, with an empty token unless an account was found or made.
  connection->start(
      [this](Connection& peer, Oro::Game::Protocol::IProtoMessage& message) {
        if (message.getId() != AgentAuthTokenReqEx::kId) return;
        const auto& request = static_cast<const AgentAuthTokenReq&>(*message.getMessage());
        int state = kAgentRefused;
        AgentAuthTokenAck answer;
        answer.set_authtokenresult("");
        try {
          if (const auto account =
                  agentAccount(request.uin(), request.sessionid(), request.deviceid(), state)) {
            answer.set_authtokenresult(issueToken(kAgentToken, *account, kTokenLifetimeSeconds));
          }
        } catch (const std::exception& error) {
          logLine("the agent login failed: {}", error.what());
          // state may already say accepted when issuing the token throws, so it is set back;
          // otherwise the client would be told of success with no token.
          state = kAgentRefused;
        }
        answer.set_state(state);
        peer.send(AgentAuthTokenAckEx::kId, answer);
      },
      nullptr);
}

// An empty uin logs in by device alone; any other uin needs its password. An unknown uin or device
// is no error but creates an account, with the given password as its own. The outcome goes into
// state, and an id is returned only with kAgentAccepted.
std::optional<int64_t> Accounts::agentAccount(const std::string& uin, const std::string& password,
                                              const std::string& device, int& state) {
  state = kAgentRefused;
  // The device is required even with a uin, since a new account records it.
  if (device.empty() || device.size() > kMaxAccountField || uin.size() > kMaxAccountField)
    return std::nullopt;
  std::optional<Player> player = uin.empty() ? game_.players.byDevice(device) : game_.players.byUin(uin);
  if (player) {
    if (!uin.empty() && !crypto::verifyPassword(password, player->passwordHash)) {
      state = kAgentWrongPassword;
      return std::nullopt;
    }
    state = kAgentAccepted;
    return player->id;
  }
  Player created = newPlayer(device);
  if (!uin.empty()) {
    created.uin = uin;
    created.passwordHash = crypto::hashPassword(password);
  }
  // One transaction, so that an account is not stored without its welcome mail. The mail needs
  // created.id and therefore follows create.
  game_.db.transaction([&] {
    game_.players.create(created);
    game_.mail.sendWelcome(created.id);
  });
  state = kAgentAccepted;
  return created.id;
}

// Only fills in the record from the start data and the tables; the caller stores it. Fields not
// set here keep the defaults of Player.
Player Accounts::newPlayer(const std::string& device) const {
  const ServerData::Start& start = game_.data.start();
  const int64_t now = game_.now();
  Player player;
  player.device = device;
  player.gold = start.gold;
  player.crystal = start.crystal;
  player.power = start.energy;
  player.score = start.score;
  player.head = start.head;
  player.pet = start.head;
  // The daily allowances below are given for this day, in Japan's time zone.
  player.day = dayOf(now);
  player.raceCount = game_.tables.race().countLimit;
  player.pveFree = game_.tables.pve().freeGames;
  player.inviteCode = game_.invitations.newCode();
  player.created = now;
  return player;
}

// Returns the only plain copy of the token, 48 hexadecimal digits from 24 bytes; the table gets
// its hash.
std::string Accounts::issueToken(int kind, int64_t account, int lifetime) {
  const std::string token = Random::secretHex(kTokenBytes);
  game_.db.transaction([&] {
    // Expired rows are swept whenever a token is issued, so they do not pile up. A token issued at
    // second 1000 for 300 seconds is still accepted at 1300 and can be swept from 1301.
    game_.db.prepare("DELETE FROM tokens WHERE expires < ?1").bind(1, game_.now()).run();
    game_.db.prepare("INSERT INTO tokens (hash, kind, account, expires) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, std::string_view(crypto::sha256Hex(token)))
        .bind(2, static_cast<int64_t>(kind))
        .bind(3, account)
        .bind(4, game_.now() + lifetime)
        .run();
  });
  return token;
}

// Looks the token up by hash and deletes it in the same transaction, so that it cannot be used
// twice. The result is empty for a token that is unknown, expired or of another kind.
std::optional<int64_t> Accounts::takeToken(int kind, const std::string& token) {
  if (token.empty()) return std::nullopt;
  const std::string hash = crypto::sha256Hex(token);
  std::optional<int64_t> account;
  game_.db.transaction([&] {
    Statement& find =
        game_.db.prepare("SELECT account FROM tokens WHERE hash = ?1 AND kind = ?2 AND expires >= ?3");
    find.bind(1, std::string_view(hash)).bind(2, static_cast<int64_t>(kind)).bind(3, game_.now());
    if (find.step()) account = find.integer(0);
    // Ends the read before the same table is changed, and leaves the prepared statement ready for
    // its next use.
    find.reset();
    // Deletes by hash alone, so a token presented as the wrong kind is spent as well.
    game_.db.prepare("DELETE FROM tokens WHERE hash = ?1").bind(1, std::string_view(hash)).run();
  });
  return account;
}

// --- The login server
// -----------------------------------------------------------------------------------------

void Accounts::acceptLogin(std::shared_ptr<Connection> connection) {
  // The client closes this connection itself; closing it here would show the player a lost connection.
  connection->start(
      [this](Connection& peer, Oro::Game::Protocol::IProtoMessage& message) {
        if (message.getId() != LoginByAuthTokenReqEx::kId) return;
        const auto& request = static_cast<const LoginByAuthTokenReq&>(*message.getMessage());
        LoginByAuthTokenAck answer;
        // The game server's address with a session token for it, or nothing for a refused token.
        const std::optional<std::string> session = [&]() -> std::optional<std::string> {
          try {
            // The agent token is spent here, before the session token exists. If issuing that one
            // fails, the client has to begin again at the agent server.
            const std::optional<int64_t> account = takeToken(kAgentToken, request.authtoken());
            if (!account) return std::nullopt;
            const std::string secret = issueToken(kSessionToken, *account, kTokenLifetimeSeconds);
            return fmt::format("{}|{}|{}|{}", *account, secret, peer.localAddress(), game_.options.gamePort);
          } catch (const std::exception& error) {
            logLine("the login by token failed: {}", error.what());
            return std::nullopt;
          }
        }();
        answer.set_result(session ? 0 : kBadToken);
        answer.set_sessiontoken(session.value_or(""));
        peer.send(LoginByAuthTokenAckEx::kId, answer);
      },
      nullptr);
}

// --- The game login
// -------------------------------------------------------------------------------------------

SCMsgLoginRsp Accounts::loginAnswer(const Player& player) const {
  // One reading of the clock serves both countdowns in the answer, so they refer to the same
  // second.
  const int64_t now = game_.now();
  SCMsgLoginRsp answer;
  answer.set_resultcode(0);
  // Despite its name, this field carries the seconds from freeGameSecondsLeft and no token.
  answer.set_sessiontoken(game_.progress.freeGameSecondsLeft(player, now));
  answer.set_name(player.name);
  answer.set_headid(player.head);
  answer.set_socialid(static_cast<uint64_t>(player.id));
  // The order matters, as the entries have no names: gold first, then crystal. Negative balances
  // are sent as 0, because the cast to uint64_t would turn -1 into 18446744073709551615.
  answer.add_money(static_cast<uint64_t>(std::max<int64_t>(0, player.gold)));
  answer.add_money(static_cast<uint64_t>(std::max<int64_t>(0, player.crystal)));
  answer.set_score(player.score);
  answer.set_power(player.power);
  answer.set_dayusepowercount(player.dayUsePower);
  answer.set_reserverestorepowertime(static_cast<int32_t>(game_.progress.energySecondsLeft(player, now)));
  answer.set_racelevel(player.raceLevel);
  answer.set_racecount(player.raceCount);
  answer.set_exp(static_cast<uint32_t>(player.exp));
  answer.set_level(static_cast<uint32_t>(std::max(1, player.level)));
  answer.set_pvefreegamecount(player.pveFree);
  answer.set_pvepaygamecount(player.pvePaid);
  answer.set_pveunlockfloor(std::max(1, player.pveUnlock));
  answer.set_pvecurchallengefloor(player.pveContinue);
  answer.set_pvelastchallengefloor(std::max(1, player.pveLast));
  answer.set_rank(game_.players.rankOf(player, PlayerStore::Ranking::Strength));
  answer.set_pvpcontinuewincount(player.streak);
  answer.set_fightstrength(player.fightStrength());
  for (int value : player.clientData) answer.add_clientdata(value);
  return answer;
}

// Sends the full login answer built from a default Player, so that the other fields are filled as
// usual, and replaces the result code 0 with the error.
void Accounts::refuseLogin(Session& session, int code) {
  Player empty;
  SCMsgLoginRsp answer = loginAnswer(empty);
  answer.set_resultcode(code);
  session.send<SCMsgLoginRspEx>(answer);
}

void Accounts::onLogin(Session& session, const CSMsgLoginReq& request) {
  // A second login on the same session is ignored without an answer, and its token is not spent.
  if (session.loggedIn()) return;
  const std::vector<std::string> parts = splitBars(request.authtoken());
  std::optional<int64_t> account;
  if (parts.size() == 4) {
    account = takeToken(kSessionToken, parts[1]);
    // The id in front must match the account that the token was issued for. Only the first two
    // parts are used; the address and port were for the client. A mismatch still spends the token.
    if (account && std::to_string(*account) != parts[0]) account.reset();
  }
  std::optional<Player> stored = account ? game_.players.byId(*account) : std::nullopt;
  if (!stored) {
    refuseLogin(session, kBadToken);
    return;
  }
  // A new login replaces the account's old session, whose battle (if any) is lost.
  if (Session* old = game_.sessionOf(stored->id); old != nullptr && old != &session) {
    // leave comes first because it needs old->player to find and undo the binding. With the player
    // cleared, a later leave on the old session cannot touch the new one's binding.
    leave(*old);
    old->player.reset();
    old->connection->close();
    // Read again, since leaving a battle may have changed the stored player; the earlier copy
    // would write old values back.
    stored = game_.players.byId(*account);
  }

  const int64_t now = game_.now();
  // Two copies part ways here: shown has the upkeep only and is what the login answer reports,
  // while next also gets today's reward and is what is saved.
  Player shown = *stored;
  game_.progress.upkeep(shown, now);
  Player next = shown;
  std::optional<SCMsgDailyLoginRewardNot> daily;
  const int64_t today = dayOf(now);
  if (next.loginDay != today) {
    constexpr int kDaysInSeries = 7;
    // The series runs from 1 to 7 and starts over: after a login yesterday, 6 becomes 6 % 7 + 1 =
    // 7, and 7 becomes 7 % 7 + 1 = 1. A missed day gives 1.
    next.loginStreak = next.loginDay == today - 1 ? next.loginStreak % kDaysInSeries + 1 : 1;
    next.loginDay = today;
    std::vector<Reward> rewards;
    // Without a table row for this day the list stays empty; the login day and streak are saved
    // all the same, and the notice goes out with no rewards.
    if (const auto* row = game_.tables.dailyLogin(next.loginStreak)) rewards = game_.progress.rewardsOf(*row);
    game_.progress.credit(next, rewards);
    daily.emplace();
    daily->set_continuelogincount(next.loginStreak);
    addRewards(daily->mutable_rewards(), rewards);
  }
  if (!game_.commit(session, next)) {
    refuseLogin(session, kUnknownError);
    return;
  }
  // Follows the commit, so a login that could not be saved leaves the session unbound.
  game_.bindAccount(session);

  // The totals leave out today's login reward, which the client adds on top of them.
  session.send<SCMsgLoginRspEx>(loginAnswer(shown));
  game_.skills.push(session);
  game_.items.push(session);
  // The current pet is sent both as the one entry of the list and as the current choice.
  SCMsgPetInfoNot pets;
  pets.add_petid(next.pet);
  pets.set_curpetid(next.pet);
  session.send<SCMsgPetInfoNotEx>(pets);
  game_.shop.push(session);
  game_.mail.pushCounts(session);
  game_.ranks.push(session);
  game_.invitations.push(session);
  if (daily) session.send<SCMsgDailyLoginRewardNotEx>(*daily);
  // Last, and always: it picks the scene after the loading screen.
  game_.tasks.pushInfo(session);
}

// Also serves sessions that never logged in, as the player is tested before use. Room and tower
// are left while the account is still bound.
void Accounts::leave(Session& session) {
  game_.rooms.leave(session);
  game_.tower.leave(session);
  // The binding is removed only if it still points to this session; otherwise an old session
  // leaving late would unbind the one that replaced it.
  if (session.player && game_.sessionOf(session.player->id) == &session) game_.unbindAccount(session);
}

}  // namespace server
