#pragma once
// The choice of where the player's board reports, made once per battle by the battle screen from the battle
// model: against the computer (the tower, the offline game and the lessons, which play without the network)
// to the relay; against the robot to the robot's mix; against another player to the server.

namespace kz {

class BattleLink;
class BattleModle;

BattleLink& chooseBattleLink(const BattleModle& battle, BattleLink& server, BattleLink& robot,
                             BattleLink& relay);

}  // namespace kz
