#pragma once
// The rules of the data check, one function per group of tables. Each adds a finding for every row that
// breaks what the game's code relies on, and notes the string keys the rows name.

#include "Tests/Data/Checker/Context.h"

namespace datacheck {

void checkSchema(Context& context);      // every table's shape, keys and columns
void checkConfig(Context& context);      // the tuning record
void checkBoard(Context& context);       // fruits, wraps, fuse rules, items, effects, sounds
void checkSkills(Context& context);      // skills and skill books
void checkCampaign(Context& context);    // pets, talents, tower, computer opponents, robots
void checkProgress(Context& context);    // levels, energy, money settings, tasks, rewards, ladder
void checkLessons(Context& context);     // the board lessons
void checkMenuGuides(Context& context);  // the menu tutorials
void checkStrings(Context& context);     // the string table, last: it checks the keys the others noted

// A value of the tuning record as the game ends up with it: the file's, else the built-in one.
double configValue(const DataSet& data, std::string_view name);

}  // namespace datacheck
