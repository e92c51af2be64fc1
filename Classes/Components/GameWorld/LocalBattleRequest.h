#pragma once
// The battle server's stand-in when the opponent is the computer's hidden board (tower floors, the offline
// game, robot opponents). It posts on the bus, at once and with the same payloads, what the network client
// would post for a server notification, so that the player's board and the mirror board cannot tell the
// computer from another player; and it carries the player's attacks and skills to the computer's board and
// the end of the game on either board. A stateless singleton, made on first use and never freed.

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace kz {

class LocalBattleRequest : public engine::Object {
 public:
  static LocalBattleRequest* getInstance();
  bool init() { return true; }

  // The end of the game: 116 when the player's board ends (the computer wins), 73 when the computer's does.
  void sendGameEnd();
  void sendAIGameEnd();

  // The mirror of the computer's board (bus types 81 to 91).
  void sendAddEntity(int entityId, int column, int row, int category, int functionalId = 0);
  // One dictionary per board piece of the list (`kz::GameEntity`).
  void sendAddEntities(engine::Array* entities);
  void sendRemoveEntity(int column, int row);
  void sendRemoveEntities(engine::Array* positions);
  void sendUpdateEntityPosition(const engine::Point& from, const engine::Point& to);
  // Pairs of the list, element 2k to element 2k + 1; an odd last element is dropped.
  void sendUpdateEntitiesPosition(engine::Array* points);
  void sendPackEntity(int wrapId, int innerId, int column, int row, int category, int functionalId = 0);
  void sendPackEntities(int wrapId, engine::Array* inners);
  void sendUnPackEntity(int wrapId, int innerId, int column, int row, int category, int functionalId = 0);
  void sendUnPackEntities(int wrapId, engine::Array* inners);
  void sendUnPackEntities(engine::Array* inners);
  void sendUpSoil(engine::Array* row);

  // Attacks: the player's to the computer's board (117), the computer's to the player's (114).
  void sendBattleAttack(int entityId, int count, bool critical);
  void sendAIBattleAttack(int entityId, int count, bool critical);
  // Attack fruits dropped onto the computer's board, shown on the mirror (82): one dictionary per point.
  void sendBattleAttackResult(int entityId, engine::Array* points, int category, int functionalId = 0);
  void sendAIBattleAttackResult(int entityId, engine::Array* points, int category, int functionalId = 0);
  // The same from the drop's own result list of {"entityId", "column", "row"}.
  void sendAIBattleAttackResult(engine::Array* results, int category, int functionalId);

  // Skills: the computer's to the player's board (77), the player's to the computer's (119). A skill that
  // acts only on its user's own board ("Target" 2) is not sent.
  void sendAISkillAttack(int skillId, int = 0, int = 0);
  void sendSkillAttackAI(int skillId, int = 0, int = 0);

  // An entity dictionary: "entityId", "column", "row", "functionalId", "category".
  static engine::Dictionary* entityDictionary(int entityId, int column, int row, int category,
                                              int functionalId);

 private:
  LocalBattleRequest() = default;
  static engine::Dictionary* attack(int entityId, int count, bool critical);
  static engine::Dictionary* wrapping(int wrapId, engine::Array* inners);
  static engine::Array* innerList(int innerId, int column, int row, int category, int functionalId);
  engine::Array* pointResults(int entityId, engine::Array* points, int category, int functionalId);
  void sendSkill(unsigned type, int skillId);
  void post(unsigned type, engine::Object* sender, engine::Object* data);
};

}  // namespace kz
