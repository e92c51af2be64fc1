#pragma once
// What the tables decide about play that several rules need: the fruit kinds in play at a level, and the
// families of skills.

#include <map>
#include <vector>

#include "Tests/Data/Checker/DataSet.h"

namespace datacheck {

// Every fruit id, ordered as the game deals them out: by "UnlockLevel", then by id.
std::vector<long> fruitOrder(const DataSet& data);
// The fruit kinds a battle at that level uses: the first "FruitCountLimit" of the largest
// LevelFruitStoreLimit threshold not above the level.
std::vector<long> fruitsInPlay(const DataSet& data, long level);
// The largest "FruitCountLimit".
long largestKindCount(const DataSet& data);
// Skill rows by "GroupId", each family by "Level".
std::map<long, std::map<long, Row>> skillFamilies(const DataSet& data);

}  // namespace datacheck
