/*
 * Turns the reports of a board into lines of text that tests can compare. Most send methods format
 * their arguments with the helpers below and pass the line to server, which keeps it only at the
 * server end; tell writes at either end, into `told` when that is set. The link only borrows both
 * vectors, so they must outlive it. FollowingBattleLink picks its end afresh for each report.
 */
#include "Tests/Classes/Board/RecordingBattleLink.h"

#include "Classes/Components/GameWorld/BattleLinkChoice.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"

namespace kz::test {

namespace {

// Tries each known cell type in turn; a null or an object of another type fails every cast and
// becomes "?".
std::string cellText(engine::Object* object) {
  if (auto* point = dynamic_cast<CCPointValue*>(object)) {
    return "(" + std::to_string(static_cast<int>(point->getValue().x)) + "," +
           std::to_string(static_cast<int>(point->getValue().y)) + ")";
  }
  if (auto* cell = dynamic_cast<CCIntPointValue*>(object)) {
    return "(" + std::to_string(cell->getValue().x) + "," + std::to_string(cell->getValue().y) + ")";
  }
  // The text starts as "{", so a size above 1 means an entry is already there and a space is due,
  // giving "{a=1 b=2}". Keys must be strings, since std::get throws on another alternative; a
  // value that is not an Integer prints as "?".
  if (auto* unwrap = dynamic_cast<engine::Dictionary*>(object)) {
    std::string text = "{";
    for (const auto& entry : unwrap->entries()) {
      auto* number = dynamic_cast<engine::Integer*>(entry.value);
      text += (text.size() > 1 ? " " : "") + std::get<std::string>(entry.key) + "=" +
              (number ? std::to_string(number->getValue()) : "?");
    }
    return text + "}";
  }
  return "?";
}

std::string numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

// Attack results as " entityId@column,row" each.
std::string resultText(engine::Array* results) {
  std::string text;
  if (!results) return text;
  for (engine::Object* each : *results) {
    DictionaryUtil result(dynamic_cast<engine::Dictionary*>(each));
    text += " " + std::to_string(result.getInt("entityId")) + "@" + std::to_string(result.getInt("column")) +
            "," + std::to_string(result.getInt("row"));
  }
  return text;
}

}  // namespace

// Each cell brings its own leading space, so callers end their prefix without one: "1:" becomes
// "1: (0,0) (1,0)". A null list reads the same as an empty one.
std::string RecordingBattleLink::listText(engine::Array* list) {
  std::string text;
  if (!list) return text;
  for (engine::Object* object : *list) text += " " + cellText(object);
  return text;
}

void RecordingBattleLink::server(const std::string& line) {
  if (end_ == End::kServer) reports_.push_back("server." + line);
}

// Both branches are lvalues of the same vector type, so the line is pushed into the chosen vector
// itself and not into a copy.
void RecordingBattleLink::tell(const std::string& line) {
  (told ? *told : reports_).push_back("link." + line);
}

void RecordingBattleLink::sendAddEntity(int entityId, int column, int row, int category, int functionalId,
                                        int kind, int value) {
  server("sendAddEntity " + numbers({entityId, column, row, category, functionalId, kind, value}));
}

void RecordingBattleLink::sendRemoveEntities(engine::Array* cells, int kind) {
  server("sendRemoveEntities " + std::to_string(kind) + ":" + listText(cells));
}

void RecordingBattleLink::sendUpdateEntitiesPosition(engine::Array* moves) {
  server("sendUpdateEntitiesPosition" + listText(moves));
}

void RecordingBattleLink::sendUnPackEntities(engine::Array* unwraps) {
  server("sendUnPackEntities" + listText(unwraps));
}

void RecordingBattleLink::sendPackEntities(int wrapId, engine::Array* inners) {
  // tell does not filter by end, so without this check a relay end would write the line and
  // replace lastPacked too.
  if (end_ != End::kServer) return;
  // The Ref keeps the array alive after the report, so a test can still inspect the inners; a null
  // report clears it.
  lastPacked = inners;
  tell("sendPackEntities " + std::to_string(wrapId) + ": " + std::to_string(inners ? inners->count() : 0));
}

void RecordingBattleLink::sendcreateSKill(int groupEntityId, int skillId) {
  server("sendcreateSKill " + numbers({groupEntityId, skillId}));
}

void RecordingBattleLink::sendBattleAttack(int entityId, int count, bool critical) {
  // The bool widens to int in the list, so entity 1, count 2 and no critical give "1,2,0".
  const std::string values = numbers({entityId, count, critical});
  if (end_ == End::kServer) {
    reports_.push_back("server.sendBattleAttack " + values);
  } else {
    reports_.push_back("local.sendBattleAttack " + values);
  }
}

void RecordingBattleLink::sendBattleAttackResult(engine::Array* results, int category, int functionalId,
                                                 int kind) {
  server("sendBattleAttackResult " + std::to_string(category) + " " + std::to_string(functionalId) + " " +
         std::to_string(kind) + ":" + resultText(results));
}

void RecordingBattleLink::sendSkillAttack(int skillId, int column, int row) {
  tell(std::string(end_ == End::kServer ? "sendSkillAttack " : "sendSkillAttackAI ") +
       std::to_string(skillId) + " " + std::to_string(column) + "," + std::to_string(row));
}

void RecordingBattleLink::sendComboCount(int chain) { server("sendComboCount " + std::to_string(chain)); }

void RecordingBattleLink::sendFeverEnd() { server("sendFeverEnd"); }

// The choice is made on every call and never stored, so a change to the battle model takes effect
// with the next report. The model is dereferenced unchecked and must exist before the first one.
BattleLink& FollowingBattleLink::now() {
  return chooseBattleLink(*ModleFactory::shardModleFactory()->modle<BattleModle>(), server_, robot_, relay_);
}

}  // namespace kz::test
