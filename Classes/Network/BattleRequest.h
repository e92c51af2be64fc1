#pragma once
// The request object of battles through the game server: against another player, against the robot that
// stands in when match-making finds nobody, on the tower floors and in the ladder. It sends match-making,
// readiness, every move of the player's board and the battle's end; its handlers, registered on the shared
// network object, take the match, the opponent's details and moves, the start seeds and the results into the
// battle and player models and announce them on the bus, where the match-making screen, the boards and the
// end dialogs wait for them.
//
// A singleton made on first use (BaseRequest::getRequest) and kept for the process; its handlers stay
// registered across reconnections. The sources split by concern: BattleRequest.cpp (match and flow),
// BattleRequestBoard.cpp (the board's moves, both ways) and BattleRequestResults.cpp (tower and ladder).

#include "Classes/Network/BaseRequest.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class GameEntity;

class BattleRequest : public BaseRequest {
 public:
  // The opponent's board, whose cells the relayed moves must name.
  static constexpr int kBoardColumns = 7;
  static constexpr int kBoardRows = 8;

  static BattleRequest* getInstance();
  // On the shared network object, whatever the client.
  void registerMessage() override;

  // Match-making and the battle's course (no answers beyond those handled below).
  void sendMatchPlayer();
  void sendMatchPlayerCancel();
  void sendLadderRaceMatchPlayer();
  void sendLadderRaceMatchPlayerCancel();
  void sendBattlePrepare();
  // This player's board is full: the player lost.
  void sendGameEnd();
  void sendGetPvpRobotInfo();
  void sendPvpRobotStart();
  void sendPvpRobotEnd(bool won);

  // The player's board moves. Dictionaries hold boxed integers; absent keys read as the operation says.
  void sendAddEntity(int entityId, int column, int row, int category, int functionalId, int addKind,
                     int value);
  // Board entities (GameEntity), each its own category, id, cell and functional id.
  void sendAddEntities(engine::Array* entities, int addType);
  // Dictionaries "entityId", "column", "row".
  void sendBattleAttackResult(engine::Array* entities, int category, int functionalId, int addType);
  // One element per point value, all with the entity id.
  void sendBattleAttackResult(int entityId, engine::Array* points, int category, int functionalId,
                              int addType);
  void sendBattleAttackResult(int entityId, engine::Array* points, int category, int addType);
  // Point values; x and y truncated.
  void sendRemoveEntities(engine::Array* points, int delType);
  void sendRemoveEntity(int x, int y);
  // Integer point values taken in pairs (from, to); an incomplete pair is left out.
  void sendUpdateEntitiesPosition(engine::Array* points);
  void sendUpdateEntityPosition(IntPoint from, IntPoint to);
  // Dictionaries "innerId", "column", "row", "functionalId", "category".
  void sendPackEntities(int wrapEntityId, engine::Array* entities);
  void sendPackEntity(int wrapEntityId, int entityId, int column, int row, int category, int functionalId);
  void sendPackEntity(int wrapEntityId, int entityId, int column, int row, int category);
  // Wrap entities (GameEntity): one element per wrap from the piece it holds, at the wrap's cell; a wrap
  // that holds nothing is left out.
  void sendPackEntitiesWithTiles(int wrapEntityId, engine::Array* wraps);
  // The same dictionaries with "funcationalId".
  void sendUnPackEntities(engine::Array* entities);
  void sendUnPackEntities(int unused, engine::Array* entities);
  void sendUnPackEntity(int unused, int entityId, int column, int row, int category, int functionalId);
  void sendUnPackEntity(int unused, int entityId, int column, int row, int category);
  // Dictionaries "soilId", "column", "row" (absent: the previous one's), "innerId", "category",
  // "functionalId".
  void sendUpSoil(engine::Array* soils);
  void sendBattleAttack(int entityId, int count, int flag);
  void sendSkillAttack(int skillId, int unusedA, int unusedB);
  void sendcreateSKill(int groupEntityId, int skillId);
  void sendUseItem(int itemId, int column, int row);
  void sendComboCount(int count);
  void sendFeverEnd();
  // Active groups (point values; boxed integers for the merge).
  void sendActiveStart(int groupId, engine::Array* points);
  void sendActiveUpdate(int groupId, engine::Array* points);
  void sendActiveEnd(int groupId);
  void sendActiveMerge(engine::Array* groupIds);

  // Tower battles.
  void sendPlayPveStart(int floor);
  void sendPveBattleEnd(bool won);

  // Replies: match and flow.
  void onBattleMatchSuccess(Oro::Game::Protocol::IProtoMessage* message);
  void changeRivalPlayerMessage(Oro::Game::Protocol::IProtoMessage* message);
  void changeRivalPlayerRankMessage(Oro::Game::Protocol::IProtoMessage* message);
  void onLeaveRoom(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleMatchAgain(Oro::Game::Protocol::IProtoMessage* message);
  void onCancelMatch(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleReady(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleStart(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleEnd(Oro::Game::Protocol::IProtoMessage* message);
  void onAskPvpRobotInfo(Oro::Game::Protocol::IProtoMessage* message);

  // Replies: the opponent's moves, for the mirror board and the player's own board.
  void onOppAddEntity(Oro::Game::Protocol::IProtoMessage* message);
  void onOppAddEntities(Oro::Game::Protocol::IProtoMessage* message);
  void onOppAddFruit(Oro::Game::Protocol::IProtoMessage* message);
  void onOppRemoveEntities(Oro::Game::Protocol::IProtoMessage* message);
  void onOppRemoveFruit(Oro::Game::Protocol::IProtoMessage* message);
  void onOppUpdateEntitiesPosition(Oro::Game::Protocol::IProtoMessage* message);
  void onOppUpdateFruit(Oro::Game::Protocol::IProtoMessage* message);
  void onOppPackEntities(Oro::Game::Protocol::IProtoMessage* message);
  void onOppUnPackEntities(Oro::Game::Protocol::IProtoMessage* message);
  void onOppUpSoil(Oro::Game::Protocol::IProtoMessage* message);
  void onOppCreareSpecialEntity(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleAttack(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleSkillAttack(Oro::Game::Protocol::IProtoMessage* message);
  // Registered for no id. The first two do nothing; the third posts kMsgBattleSkillSelect when field 1 of
  // the message is not 0.
  void onOppRemoveEntity(Oro::Game::Protocol::IProtoMessage* message);
  void onOppUpdateEntityPosition(Oro::Game::Protocol::IProtoMessage* message);
  void onBattleSkillSellect(Oro::Game::Protocol::IProtoMessage* message);

  // Replies: the ends of tower and ladder battles.
  void onPveBattleEnd(Oro::Game::Protocol::IProtoMessage* message);
  void onRaceBattleEnd(Oro::Game::Protocol::IProtoMessage* message);

  // The result of a battle as kMsgBattleEnd carries it: {"IsWinner", "Rewards"}.
  static engine::Dictionary* battleResult(bool won, engine::Array* rewards);

  // Whether a relayed cell lies on the opponent's board.
  static bool isBoardCell(int column, int row) {
    return column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows;
  }
};

}  // namespace kz
