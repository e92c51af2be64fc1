/*
 * Maps a Player to one row of the players table and back. A single list of Column entries drives
 * everything: the constructor makes the schema from it, create and save make their SQL and bind
 * their values from it, and readPlayer loads a row with it, so these all walk the list in the same
 * order. The strength column stands outside the list, because it is computed from the record at
 * each write and serves only the ranking. The lookups, rankOf and page use cached statements and
 * reset them once their rows are read.
 */
#include "Server/Store/PlayerStore.h"

#include <functional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace server {

namespace {

// Lists are kept as numbers separated by ","; the pairs of a map or a slot as "a:b".
template <typename Number>
std::string joinList(const std::vector<Number>& values) {
  // The values 3, 5 and 8 become "3,5,8", and an empty list becomes an empty text, which splitList
  // turns back into an empty list.
  return fmt::format("{}", fmt::join(values, ","));
}

// The inverse of joinList. Empty pieces are skipped, so "3,,5" gives 3 and 5, while a piece that
// does not start with a number makes std::stoll throw.
template <typename Number>
std::vector<Number> splitList(const std::string& text) {
  std::vector<Number> values;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, ',');) {
    if (!piece.empty()) values.push_back(static_cast<Number>(std::stoll(piece)));
  }
  return values;
}

// Splits at commas and then at colons: "4:2,7:1" gives {4, 2} and {7, 1}. The length of a tuple is
// not checked here, so each caller tests it before indexing.
std::vector<std::vector<int64_t>> splitTuples(const std::string& text) {
  std::vector<std::vector<int64_t>> tuples;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, ',');) {
    if (piece.empty()) continue;
    std::vector<int64_t> tuple;
    std::istringstream parts(piece);
    for (std::string part; std::getline(parts, part, ':');) tuple.push_back(std::stoll(part));
    tuples.push_back(tuple);
  }
  return tuples;
}

// One column of the table: its SQL name and type, and the two functions that move its value. Both
// must use the same text form, since read has to understand what bind stored. The index given to
// bind is a parameter number counted from 1, the one given to read a result column counted from 0.
struct Column {
  const char* name;
  const char* type;
  std::function<void(Statement&, int, const Player&)> bind;
  std::function<void(Player&, const Statement&, int)> read;
};

// Makes the column of a numeric member, REAL for a floating-point type and INTEGER for the others.
// The member pointer is captured by value, so one template serves every such field.
template <typename Number>
Column number(const char* name, Number Player::*member) {
  return {name, std::is_floating_point_v<Number> ? "REAL NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0",
          [member](Statement& s, int i, const Player& p) {
            // The casts pick the overload: a plain int converts equally well to int64_t and to
            // double, so bind(i, int) would be ambiguous and not compile.
            if constexpr (std::is_floating_point_v<Number>)
              s.bind(i, static_cast<double>(p.*member));
            else
              s.bind(i, static_cast<int64_t>(p.*member));
          },
          [member](Player& p, const Statement& s, int i) {
            if constexpr (std::is_floating_point_v<Number>)
              p.*member = s.real(i);
            else
              p.*member = static_cast<Number>(s.integer(i));
          }};
}

// A text that must stay unique when set (account name, nickname, invitation code): empty is kept as NULL.
Column uniqueText(const char* name, std::string Player::*member) {
  // UNIQUE lets any number of rows hold NULL but only one hold an empty text, so without the NULL
  // a second player with no nickname could not be stored. Statement::text turns the NULL back into
  // an empty string on reading.
  return {name, "TEXT UNIQUE",
          [member](Statement& s, int i, const Player& p) {
            if ((p.*member).empty())
              s.bindNull(i);
            else
              s.bind(i, std::string_view(p.*member));
          },
          [member](Player& p, const Statement& s, int i) { p.*member = s.text(i); }};
}

// Unlike uniqueText this keeps an empty text as it is and allows duplicates, so several rows may
// share one device.
Column text(const char* name, std::string Player::*member) {
  return {name, "TEXT NOT NULL DEFAULT ''",
          [member](Statement& s, int i, const Player& p) { s.bind(i, std::string_view(p.*member)); },
          [member](Player& p, const Statement& s, int i) { p.*member = s.text(i); }};
}

template <typename Number>
Column list(const char* name, std::vector<Number> Player::*member) {
  return {
      name, "TEXT NOT NULL DEFAULT ''",
      [member](Statement& s, int i, const Player& p) { s.bind(i, std::string_view(joinList(p.*member))); },
      [member](Player& p, const Statement& s, int i) { p.*member = splitList<Number>(s.text(i)); }};
}

// The map is written in key order: book 2 with count 1 and book 5 with count 3 give "2:1,5:3". On
// reading, a piece that does not have exactly two parts is skipped.
Column books() {
  return {"books", "TEXT NOT NULL DEFAULT ''",
          [](Statement& s, int i, const Player& p) {
            std::vector<std::string> pairs;
            for (const auto& [book, count] : p.books) pairs.push_back(fmt::format("{}:{}", book, count));
            s.bind(i, std::string_view(fmt::format("{}", fmt::join(pairs, ","))));
          },
          [](Player& p, const Statement& s, int i) {
            p.books.clear();
            for (const auto& pair : splitTuples(s.text(i))) {
              if (pair.size() == 2) p.books[static_cast<int>(pair[0])] = static_cast<int>(pair[1]);
            }
          }};
}

// Slots are stored by position, so an unused one is written as well: item 7 with 2 uses in the
// middle slot gives "0:0,7:2,0:0". Leaving out the empty ones would shift the rest on reading.
Column slots() {
  return {"slots", "TEXT NOT NULL DEFAULT ''",
          [](Statement& s, int i, const Player& p) {
            std::vector<std::string> pairs;
            for (const auto& slot : p.slots) pairs.push_back(fmt::format("{}:{}", slot.item, slot.uses));
            s.bind(i, std::string_view(fmt::format("{}", fmt::join(pairs, ","))));
          },
          [](Player& p, const Statement& s, int i) {
            const auto pairs = splitTuples(s.text(i));
            // Bounded by both sizes, so a shorter text leaves the remaining slots at their
            // defaults and surplus pairs are ignored.
            for (size_t slot = 0; slot < p.slots.size() && slot < pairs.size(); ++slot) {
              if (pairs[slot].size() == 2) {
                p.slots[slot] = {static_cast<int>(pairs[slot][0]), static_cast<int>(pairs[slot][1])};
              }
            }
          }};
}

// A task is stored as id, progress and done flag: task 12 with progress 3, finished, gives
// "12:3:1". Any third number other than 0 reads back as done.
Column tasks() {
  return {"tasks", "TEXT NOT NULL DEFAULT ''",
          [](Statement& s, int i, const Player& p) {
            std::vector<std::string> triples;
            for (const auto& task : p.tasks) {
              triples.push_back(fmt::format("{}:{}:{}", task.id, task.progress, task.done ? 1 : 0));
            }
            s.bind(i, std::string_view(fmt::format("{}", fmt::join(triples, ","))));
          },
          [](Player& p, const Statement& s, int i) {
            p.tasks.clear();
            for (const auto& triple : splitTuples(s.text(i))) {
              if (triple.size() == 3) {
                p.tasks.push_back({static_cast<int>(triple[0]), static_cast<int>(triple[1]), triple[2] != 0});
              }
            }
          }};
}

// Every column of the players' table but the id, in one table: the schema, the insert, the update and the
// load are all made from it.
const std::vector<Column>& columns() {
  // Built once, at the first call. The order of the entries may change freely, because the
  // statements name their columns and number them from this same list. The names are another
  // matter: CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a renamed or added
  // entry does not reach a database file that already has the table.
  static const std::vector<Column> kColumns = {text("device", &Player::device),
                                               uniqueText("uin", &Player::uin),
                                               text("password", &Player::passwordHash),
                                               uniqueText("name", &Player::name),
                                               number("head", &Player::head),
                                               number("pet", &Player::pet),
                                               number("level", &Player::level),
                                               number("exp", &Player::exp),
                                               number("gold", &Player::gold),
                                               number("crystal", &Player::crystal),
                                               number("score", &Player::score),
                                               number("power", &Player::power),
                                               number("power_next_at", &Player::powerNextAt),
                                               number("day_use_power", &Player::dayUsePower),
                                               number("day", &Player::day),
                                               number("race_count", &Player::raceCount),
                                               number("race_level", &Player::raceLevel),
                                               list("race_bracket", &Player::raceBracket),
                                               number("pve_free", &Player::pveFree),
                                               number("pve_restore_at", &Player::pveRestoreAt),
                                               number("pve_paid", &Player::pvePaid),
                                               number("pve_unlock", &Player::pveUnlock),
                                               number("pve_continue", &Player::pveContinue),
                                               number("pve_last", &Player::pveLast),
                                               number("pve_cleared", &Player::pveCleared),
                                               number("streak", &Player::streak),
                                               number("wins", &Player::wins),
                                               number("battles", &Player::battles),
                                               list("client_data", &Player::clientData),
                                               list("skills", &Player::skills),
                                               list("carry", &Player::carry),
                                               books(),
                                               slots(),
                                               list("unlocked_items", &Player::unlockedItems),
                                               tasks(),
                                               list("offered", &Player::offered),
                                               number("task_refresh_at", &Player::taskRefreshAt),
                                               number("daily_taken", &Player::dailyTaken),
                                               list("guide_done", &Player::guideDone),
                                               number("login_day", &Player::loginDay),
                                               number("login_streak", &Player::loginStreak),
                                               uniqueText("invite_code", &Player::inviteCode),
                                               number("invite_used", &Player::inviteUsed),
                                               number("event_id", &Player::eventId),
                                               number("event_points", &Player::eventPoints),
                                               list("event_claimed", &Player::eventClaimed),
                                               number("created", &Player::created)};
  return kColumns;
}

// Gives "id, device, uin, ..." with the id first; readPlayer relies on exactly this order.
std::string selectList() {
  std::string names = "id";
  for (const Column& column : columns()) names += fmt::format(", {}", column.name);
  return names;
}

// Expects a statement that stands on a row selected with selectList. Result column 0 is the id, so
// the list's columns start at 1. The strength is not loaded, since fightStrength can compute it
// from the record.
Player readPlayer(const Statement& statement) {
  Player player;
  player.id = statement.integer(0);
  int index = 1;
  for (const Column& column : columns()) column.read(player, statement, index++);
  return player;
}

// The result is pasted into the SQL text, where a column name cannot be a bound parameter, so it
// is one of three fixed names. The last return covers a value outside the enum.
const char* rankColumn(PlayerStore::Ranking ranking) {
  switch (ranking) {
    case PlayerStore::Ranking::Strength:
      return "strength";
    case PlayerStore::Ranking::Score:
      return "score";
    case PlayerStore::Ranking::Wins:
      return "wins";
  }
  return "strength";
}

}  // namespace

// Level 5 with 12 entries in skills gives 5 * 100 + 12 * 10 = 620. The result is also stored in
// the strength column, so after a change of the weights a row keeps its old value until it is next
// saved.
double Player::fightStrength() const {
  constexpr double kPerLevel = 100;
  constexpr double kPerSkill = 10;
  return level * kPerLevel + static_cast<double>(skills.size()) * kPerSkill;
}

// Creates the table and its indexes if they are not there yet, so it can run at every start. The
// three ranking columns are indexed for the comparisons in rankOf and the sorting in page, and
// device for byDevice.
PlayerStore::PlayerStore(Database& db) : db_(db) {
  std::string schema = "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT";
  for (const Column& column : columns()) schema += fmt::format(", {} {}", column.name, column.type);
  schema += ", strength REAL NOT NULL DEFAULT 0)";
  db_.execute(schema.c_str());
  db_.execute("CREATE INDEX IF NOT EXISTS players_device ON players (device)");
  db_.execute("CREATE INDEX IF NOT EXISTS players_strength ON players (strength)");
  db_.execute("CREATE INDEX IF NOT EXISTS players_score ON players (score)");
  db_.execute("CREATE INDEX IF NOT EXISTS players_wins ON players (wins)");
}

// The where text goes into the SQL as it stands and must end in a column name, because " = ?1" is
// appended to it. It has to come from the code and not from a request; only the key is bound as a
// value.
std::optional<Player> PlayerStore::findOne(const std::string& where, const std::string& key) {
  Statement& statement =
      db_.prepare(fmt::format("SELECT {} FROM players WHERE {} = ?1", selectList(), where));
  statement.bind(1, std::string_view(key));
  std::optional<Player> found;
  if (statement.step()) found = readPlayer(statement);
  // Only the first row is read, which leaves the SELECT unfinished. The reset ends it, so that it
  // does not hold its read of the database open.
  statement.reset();
  return found;
}

// Binds the key as an integer, otherwise the same as the text version.
std::optional<Player> PlayerStore::findOne(const std::string& where, int64_t key) {
  Statement& statement =
      db_.prepare(fmt::format("SELECT {} FROM players WHERE {} = ?1", selectList(), where));
  statement.bind(1, key);
  std::optional<Player> found;
  if (statement.step()) found = readPlayer(statement);
  statement.reset();
  return found;
}

std::optional<Player> PlayerStore::byId(int64_t id) { return findOne("id", id); }

// The condition becomes "uin IS NULL AND device = ?1", so a row that has a uin is not found here
// even when its device matches.
std::optional<Player> PlayerStore::byDevice(const std::string& device) {
  // A device that also holds a named account (login with a name) keeps its own device account apart.
  return findOne("uin IS NULL AND device", device);
}

std::optional<Player> PlayerStore::byUin(const std::string& uin) { return findOne("uin", uin); }

// Fetches the id alone, without loading a whole player; an unknown code gives an empty optional.
std::optional<int64_t> PlayerStore::idOfInviteCode(const std::string& code) {
  Statement& statement = db_.prepare("SELECT id FROM players WHERE invite_code = ?1");
  statement.bind(1, std::string_view(code));
  std::optional<int64_t> id;
  if (statement.step()) id = statement.integer(0);
  statement.reset();
  return id;
}

// Players without a name are stored with NULL, which equals no bound text. The UNIQUE constraint
// on the column still decides at the write: a name taken in the meantime makes create or save
// throw.
bool PlayerStore::nameTaken(const std::string& name) {
  Statement& statement = db_.prepare("SELECT 1 FROM players WHERE name = ?1");
  statement.bind(1, std::string_view(name));
  const bool taken = statement.step();
  statement.reset();
  return taken;
}

// Inserts the record and sets player.id from the new row. If the insert fails, for instance on a
// duplicate uin or name, run throws and the id stays unchanged.
void PlayerStore::create(Player& player) {
  std::string names, values;
  int index = 1;
  for (const Column& column : columns()) {
    names += fmt::format("{}{}", index == 1 ? "" : ", ", column.name);
    values += fmt::format("{}?{}", index == 1 ? "" : ", ", index);
    ++index;
  }
  // After the loop, index is the first free number and goes to the strength. With three columns
  // the values would be "?1, ?2, ?3, ?4", the last being the strength.
  Statement& statement =
      db_.prepare(fmt::format("INSERT INTO players ({}, strength) VALUES ({}, ?{})", names, values, index));
  index = 1;
  for (const Column& column : columns()) column.bind(statement, index++, player);
  statement.bind(index, player.fightStrength());
  statement.run();
  // Read straight after the insert, because the next insert on this connection replaces the value.
  player.id = db_.lastInsertId();
}

// Writes every column, changed or not, so the record passed in must be complete. An id without a
// row updates nothing and raises no error.
void PlayerStore::save(const Player& player) {
  std::string assignments;
  int index = 1;
  for (const Column& column : columns()) {
    assignments += fmt::format("{}{} = ?{}", index == 1 ? "" : ", ", column.name, index);
    ++index;
  }
  // The strength takes the number after the columns and the id the one after that: ?4 and ?5 if
  // there were three columns. The text is the same at each call, so the cached statement is
  // reused.
  Statement& statement = db_.prepare(
      fmt::format("UPDATE players SET {}, strength = ?{} WHERE id = ?{}", assignments, index, index + 1));
  index = 1;
  for (const Column& column : columns()) column.bind(statement, index++, player);
  statement.bind(index, player.fightStrength());
  statement.bind(index + 1, player.id);
  statement.run();
}

// Counts the named players who stand ahead, so the first place is 0. With scores of 50, 40 and 40
// for ids 1, 2 and 3, player 3 gets 2: one higher score, and one equal score with a smaller id.
// The tie rule must match the ORDER BY in page, or a rank would not point at the player's row
// there.
uint32_t PlayerStore::rankOf(const Player& player, Ranking ranking) {
  if (!player.named()) return kUnranked;
  const char* column = rankColumn(ranking);
  Statement& statement = db_.prepare(fmt::format(
      "SELECT COUNT(*) FROM players WHERE name IS NOT NULL AND ({0} > ?1 OR ({0} = ?1 AND id < ?2))",
      column));
  // The value comes from the record passed in, while the other players' values come from their
  // stored rows. The wins become a double here too, as the branches share one type.
  const double value = ranking == Ranking::Strength ? player.fightStrength()
                       : ranking == Ranking::Score  ? player.score
                                                    : player.wins;
  statement.bind(1, value).bind(2, player.id);
  // The result needs no test, since COUNT(*) yields one row even when nothing matches.
  statement.step();
  const auto rank = static_cast<uint32_t>(statement.integer(0));
  statement.reset();
  return rank;
}

// Pages are counted from 0, and one past the end gives an empty list. The id as second sort key
// fixes the order of equal values, so that no player appears on two pages or on none while the
// table stays unchanged.
std::vector<PlayerStore::RankRow> PlayerStore::page(Ranking ranking, int page, int rows) {
  Statement& statement =
      db_.prepare(fmt::format("SELECT id, name, level, head, {0}, score FROM players WHERE name IS NOT NULL "
                              "ORDER BY {0} DESC, id ASC "
                              "LIMIT ?1 OFFSET ?2",
                              rankColumn(ranking)));
  // Page 2 with 10 rows starts at offset 20. The cast comes before the multiplication, so a large
  // page number does not overflow int.
  statement.bind(1, static_cast<int64_t>(rows)).bind(2, static_cast<int64_t>(page) * rows);
  std::vector<RankRow> result;
  while (statement.step()) {
    // The reads follow the SELECT by position: column 4 is the value ranked by and column 5 the
    // score, which are the same when ranking by score.
    result.push_back({statement.integer(0), statement.text(1), static_cast<int>(statement.integer(2)),
                      static_cast<int>(statement.integer(3)), statement.real(4), statement.real(5)});
  }
  statement.reset();
  return result;
}

}  // namespace server
