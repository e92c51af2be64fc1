/*
 * Derives facts about play from the Fruit, LevelFruitStoreLimit and Skill tables, working them out
 * again on each call. fruitsInPlay cuts down the list that fruitOrder sorts.
 */
#include "Tests/Data/Checker/Play.h"

#include <algorithm>

namespace datacheck {

std::vector<long> fruitOrder(const DataSet& data) {
  std::vector<std::pair<long, long>> fruits;
  for (const Row& fruit : data.rows("Fruit")) fruits.emplace_back(fruit.integer("UnlockLevel"), fruit.id());
  std::sort(fruits.begin(), fruits.end());
  std::vector<long> order;
  for (const auto& [level, id] : fruits) order.push_back(id);
  return order;
}

std::vector<long> fruitsInPlay(const DataSet& data, long level) {
  long kinds = 0;
  long threshold = -1;
  for (const Row& limit : data.rows("LevelFruitStoreLimit")) {
    // The rows may come in any order: with thresholds 1, 5 and 10, level 7 takes the limit of 5. A
    // level below every threshold leaves kinds at 0 and gives no fruits.
    if (limit.id() <= level && limit.id() > threshold) {
      threshold = limit.id();
      kinds = limit.integer("FruitCountLimit");
    }
  }
  std::vector<long> order = fruitOrder(data);
  order.resize(std::clamp<size_t>(kinds, 0, order.size()));
  return order;
}

long largestKindCount(const DataSet& data) {
  long largest = 0;
  for (const Row& limit : data.rows("LevelFruitStoreLimit"))
    largest = std::max(largest, limit.integer("FruitCountLimit"));
  return largest;
}

std::map<long, std::map<long, Row>> skillFamilies(const DataSet& data) {
  std::map<long, std::map<long, Row>> families;
  for (const Row& skill : data.rows("Skill"))
    families[skill.integer("GroupId")].emplace(skill.integer("Level"), skill);
  return families;
}

}  // namespace datacheck
