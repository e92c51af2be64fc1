#pragma once
// The types of the messages on the bus. Posters and handlers must agree on the numbers; the gaps carry no
// message. Payload and addressing are documented where each message is posted.

enum MessageType : unsigned {
  // Move an entity to a board cell, animated.
  kMsgMoveToCell = 2,
  // Move an entity to a cell over a given distance (the board rising under soil).
  kMsgMoveToCellWithDistance = 3,
  // Move the next entity to its waiting position above the board.
  kMsgMoveToPrepare = 4,
  // An entity reached its waiting position.
  kMsgMoveToPrepareComplete = 5,
  // Move an entity from the waiting position into the board.
  kMsgMoveToGameWorld = 6,
  // An entity finished moving into the board.
  kMsgMoveToGameWorldComplete = 7,
  // An entity finished a move to a cell; also posted when a tile leaves the scene with a move pending.
  kMsgMoveToCellComplete = 8,
  // Place an entity on a cell at once.
  kMsgMoveInstantToCell = 9,
  // A tile finished its disappear (clear) animation.
  kMsgTileDisappeared = 10,
  // Start the appear animation of a tile created by an attack.
  kMsgTileAppear = 11,
  // A tile created by an attack finished appearing.
  kMsgTileAppeared = 12,
  // Start the disappear animation of a cleared group's tiles.
  kMsgTileDisappear = 13,
  // Start the disappear animation of a tile moving toward a point.
  kMsgTileDisappearTo = 14,
  // Run the special function of a tile (its functional component).
  kMsgRunSpecial = 15,
  // Start the active (shake) animation of a group.
  kMsgTileActive = 16,
  // Stop the active animation.
  kMsgTileStopActive = 17,
  // A wrap lets its inner entity go.
  kMsgWrapReleaseInner = 18,
  // A wrap takes back its inner entity.
  kMsgWrapRetainInner = 19,
  // A wrap disappears (transfer effect follows).
  kMsgWrapDisappear = 20,
  // A touch on the board is passed to a skill tile.
  kMsgSkillTileTouch = 21,
  // A fruit exploded (transfer effect follows).
  kMsgFruitExplode = 22,
  // A wrap exploded (transfer effect follows).
  kMsgWrapExplode = 23,
  // An entity's node is being cleaned up; a pending move ends at once.
  kMsgEntityCleanup = 24,
  // A cleared group finished disappearing.
  kMsgActiveGroupDisappearComplete = 25,
  // Change the visual effect shown on a tile.
  kMsgChangeEffect = 27,
  // Add an effect to a tile.
  kMsgAddEffect = 29,
  // Remove one effect from a tile.
  kMsgRemoveEffect = 30,
  // Remove all effects from a tile.
  kMsgClearEffect = 31,
  // A functional's effect reached a tile, which reacts.
  kMsgAnswerFunctionalEffect = 32,
  // Play a board-wide effect animation.
  kMsgPlayGlobalEffect = 33,
  // A board-wide effect animation finished.
  kMsgPlayGlobalEffectComplete = 34,
  // No board-wide effect is playing any more.
  kMsgGlobalEffectEmpty = 35,
  // Play the special effect of a functional tile.
  kMsgPlaySpecialEffect = 36,
  // A special effect finished.
  kMsgPlaySpecialEffectComplete = 37,
  // The fruit-dish bars shrank back to zero; the layer explodes its targets.
  kMsgThunderEffectComplete = 38,
  // The crush effect finished.
  kMsgCrushFinish = 39,
  // Execute a functional (special tile, item or skill effect) at a cell.
  kMsgExecFunction = 40,
  // Change the functional carried by a tile.
  kMsgChangeFunction = 41,
  // Change the skill of a skill tile.
  kMsgChangeSkillFunction = 42,
  // An item or skill effect finished on the board.
  kMsgUseItemComplete = 43,
  // A lasting skill effect started.
  kMsgSkillEffectStart = 44,
  // A lasting skill effect ended.
  kMsgSkillEffectFinish = 45,
  // Remove the effect of the skill in use.
  kMsgRemoveSkillEffect = 46,
  // A skill tile or skill functional fires its skill.
  kMsgUseSkill = 48,
  // Show the cool-down of a skill.
  kMsgShowSkillCD = 49,
  // Show the effect of a new skill tile.
  kMsgShowCreateSkillEffect = 50,
  // Trigger a skill (player or computer opponent).
  kMsgTriggerSkill = 51,
  // Start the fire state of a tile.
  kMsgFireIgnition = 52,
  // Turn a tile black by a time bomb.
  kMsgTimeBombBlack = 53,
  // End a continuing skill.
  kMsgCleanupSkillContinue = 54,
  // The network client connected (login server or game server).
  kMsgConnectionReady = 56,
  // A connection attempt failed (game connection, or the account-login connection).
  kMsgConnectionFailure = 57,
  // An established connection broke.
  kMsgConnectionBreak = 58,
  // A server reply carried an error result.
  kMsgResponseError = 59,
  // A server reply carried a warning result.
  kMsgResponseWarning = 60,
  // The heartbeat went unanswered, or the application came back to the foreground while logged in: the
  // connection counts as lost and a silent re-login follows.
  kMsgHeartbeatTimeout = 61,
  // The share app finished sharing.
  kMsgShareDone = 62,
  // The share app is not installed.
  kMsgShareAppMissing = 63,
  // The store's billing service is not available.
  kMsgBillingNotSupported = 64,
  // The login server granted a session token and named the game server.
  kMsgAuthTokenReady = 65,
  // The game login succeeded and the player's data is loaded.
  kMsgLoggedIn = 67,
  // Answer to setting the nickname.
  kMsgNicknameSetResult = 153,
  // The account (agent) server accepted the account.
  kMsgPlatformLoginSuccess = 154,
  // The account login failed.
  kMsgPlatformLoginFailure = 155,
  // A connection or login attempt starts (show the connecting indicator).
  kMsgConnectStart = 156,
  // The account is not registered.
  kMsgPlatformNotRegistered = 157,
  // The player left the account platform.
  kMsgLeavePlatform = 158,
  // Show the connecting indicator (second trigger).
  kMsgConnectLoadingStart = 164,
  // The server found an opponent.
  kMsgMatchFound = 68,
  // The opponent is ready; the battle can be shown.
  kMsgBattleReady = 69,
  // Matching restarts (the opponent left the room, or the server asks to match again).
  kMsgMatchAgain = 70,
  // The server answered a match cancel.
  kMsgMatchCancelled = 71,
  // The battle starts (the random seeds have arrived).
  kMsgBattleStart = 72,
  // A battle ended (player, tower floor, race or local).
  kMsgBattleEnd = 73,
  // A cleared group produced an attack on the opponent.
  kMsgBattleAttack = 75,
  // The opponent attacked this board (from the server).
  kMsgOppBattleAttack = 76,
  // The opponent used a skill on this board.
  kMsgOppBattleSkillAttack = 77,
  // This player used a skill.
  kMsgSelfSkillUse = 78,
  // Decrease this board's attack progress (magnet).
  kMsgProgressDecrease = 92,
  // A race (ladder) battle ended; the battle model records it.
  kMsgRaceBattleEnd = 93,
  // Play a named animation on a pet.
  kMsgPetAnimation = 96,
  // The extra pet attack animation finished.
  kMsgPetAttackExtAnimationComplete = 98,
  // The black (time bomb) state of a tile ended.
  kMsgTimeBombBlackEnd = 102,
  // The fire state of a tile ended.
  kMsgFireIgnitionEnd = 103,
  // Merge animation of this player's barriers.
  kMsgBarrierSelfAnimationMerge = 105,
  // Merge animation of the rival's barriers.
  kMsgBarrierRivalAnimationMerge = 106,
  // This player's barrier exploded.
  kMsgBarrierExplode = 107,
  // The rival's barrier exploded.
  kMsgRivalBarrierExplode = 108,
  // The rival's barrier takes an attack.
  kMsgBarrierRivalAcceptAttack = 109,
  // The game on this board ended; running board-wide effects stop.
  kMsgGameEnd = 110,
  // The player touched a target for an item or a targeted skill.
  kMsgChooseTarget = 111,
  // The board enters target-choosing mode.
  kMsgInChooseMode = 112,
  // The server noted a skill selection.
  kMsgBattleSkillSelect = 113,
  // The computer opponent attacks this board.
  kMsgAIBattleAttack = 114,
  // A battle against the computer ended.
  kMsgAIBattleEnd = 116,
  // This player attacks the computer's board.
  kMsgAIOppBattleAttack = 117,
  // Decrease the computer board's attack progress.
  kMsgAIProgressDecrease = 118,
  // This player used a skill on the computer's board.
  kMsgAIOppBattleSkillAttack = 119,
  // The opponent's board gained one entity.
  kMsgOppAddEntity = 81,
  // The opponent's board gained entities.
  kMsgOppAddEntities = 82,
  // Entities left the opponent's board.
  kMsgOppRemoveEntities = 83,
  // Entities moved on the opponent's board.
  kMsgOppUpdateEntities = 84,
  // The opponent's board wrapped entities (server form).
  kMsgOppPackEntities = 85,
  // Wrapped entities (local form).
  kMsgOppPackEntitiesLocal = 86,
  // The opponent's board unwrapped entities (server form).
  kMsgOppUnPackEntities = 87,
  // Unwrapped entities (local form).
  kMsgOppUnPackEntitiesLocal = 88,
  // The opponent created a special (skill or functional) entity.
  kMsgOppCreateSpecialEntity = 89,
  // Soil rose on the opponent's board (server form).
  kMsgOppUpSoil = 90,
  // Soil rose (local form).
  kMsgOppUpSoilLocal = 91,
  // Answer to carrying (equipping) a skill.
  kMsgCarrySkillResult = 94,
  // Answer to a skill upgrade.
  kMsgUpdateSkillResult = 95,
  // A dialog was closed; its owner gets the answer.
  kMsgDialogResult = 101,
  // The player's gold, crystals, energy, experience or skills changed.
  kMsgUserInfoChanged = 120,
  // The player reached a new level.
  kMsgPlayerLevelUp = 121,
  // The battle result dialog closed; show a level-up that waited for it.
  kMsgGameOverLevelUp = 122,
  // The level-up reward dialog closed.
  kMsgLevelUpRewardClosed = 123,
  // The player chose to go to a newly unlocked game mode.
  kMsgUnlockGameModeGoto = 124,
  // Answer to learning (unlocking) a skill.
  kMsgLearnSkillResult = 125,
  // The unlock dialog closed.
  kMsgUnlockDialogResult = 126,
  // The skill payment dialog closed.
  kMsgSkillPayDialogResult = 127,
  // The notice list arrived (kept by the notice model).
  kMsgNoticeListReady = 128,
  // The server pushed a notice to show.
  kMsgShowNotice = 129,
  // The server deleted mail.
  kMsgMailDeleted = 130,
  // The mail list arrived.
  kMsgMailListReady = 131,
  // New mail arrived.
  kMsgNewMail = 132,
  // Answer to taking mail attachments.
  kMsgMailAttachmentsResult = 133,
  // Answer to accepting a task.
  kMsgTaskAccepted = 134,
  // Answer to cancelling a task.
  kMsgTaskCancelled = 135,
  // Answer to taking a task reward.
  kMsgTaskReward = 136,
  // The task list was refreshed.
  kMsgTaskListRefreshed = 137,
  // The server sent task information.
  kMsgTaskInfo = 138,
  // The server updated a task.
  kMsgTaskUpdated = 139,
  // A ranking page arrived.
  kMsgTopListReady = 140,
  // The rank screen asks for one of its pages.
  kMsgRankPageSelected = 141,
  // Answer to the daily login bonus request.
  kMsgDailyLoginResult = 142,
  // Start the daily login bonus request.
  kMsgStartDailyLogin = 143,
  // The event list arrived.
  kMsgEventDataReady = 144,
  // Answer to taking an event reward.
  kMsgEventRewardResult = 145,
  // Answer to buying energy.
  kMsgBuyEnergyResult = 146,
  // Answer to exchanging crystals for gold.
  kMsgChangeCrystalToMoneyResult = 147,
  // Answer to unlocking an item.
  kMsgUnlockItemResult = 148,
  // Result of a store purchase of crystals (server answer or store failure).
  kMsgBuyCrystalResult = 149,
  // Show the skill (or item) unlocked splash.
  kMsgPlayUnlockSkillSplash = 150,
  // Show the tower floor unlocked splash.
  kMsgPlayUnlockPveSplash = 151,
  // Show the game mode unlocked splash.
  kMsgPlayUnlockGameModeSplash = 152,
  // Answer to entering an invitation code.
  kMsgInviteCodeRewards = 165,
};
