#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Server/Store/Database.h"
#include "Server/Store/Player.h"

namespace server {

// The players' table: finds, creates and saves whole records, and answers the rankings. Lists inside a record
// are kept as short texts of numbers.
class PlayerStore {
 public:
  // The ranking lists, by the value they sort on.
  enum class Ranking { Strength, Score, Wins };
  struct RankRow {
    int64_t id = 0;
    std::string name;
    int level = 0, head = 0;
    double value = 0, score = 0;
  };
  static constexpr uint32_t kUnranked = 0xFFFFFFFF;

  explicit PlayerStore(Database& db);

  std::optional<Player> byId(int64_t id);
  std::optional<Player> byDevice(const std::string& device);
  std::optional<Player> byUin(const std::string& uin);
  std::optional<int64_t> idOfInviteCode(const std::string& code);
  bool nameTaken(const std::string& name);
  // Inserts a new record and gives it its id.
  void create(Player& player);
  void save(const Player& player);

  // The player's place (from 0) among named players, or kUnranked for a player without a name.
  uint32_t rankOf(const Player& player, Ranking ranking);
  std::vector<RankRow> page(Ranking ranking, int page, int rows);

 private:
  std::optional<Player> findOne(const std::string& where, const std::string& key);
  std::optional<Player> findOne(const std::string& where, int64_t key);
  Database& db_;
};

}  // namespace server
