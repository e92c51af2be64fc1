#pragma once
// The request object of the player's account on the game server: the game login that ends the login chain
// and fills the player record, the pushes that keep the record current (level, score, ranks, pet, daily
// login), the new player's nickname and pet, the client data, the skills and items, and the lists that the
// lobby shows (rankings, mail, notices, the shop). The replies write the models and are announced on the bus.
//
// A singleton made on first use (BaseRequest::getRequest) and kept for the process; its handlers sit on its
// client and stay there across reconnections, so every later login reply is handled again. The sources split
// by concern: UserRequest.cpp (login and record), UserRequestSkills.cpp (skills and items) and
// UserRequestLists.cpp (rankings, mail, notices, shop).

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Network/BaseRequest.h"
#include "Engine/Core/Array.h"
#include "Libs/Protocol/IProtoMessage.h"

namespace kz {

class UserRequest : public BaseRequest {
 public:
  static UserRequest* sharedUserRequest();
  void registerMessage() override;

  // The game login with the game server's token; the push registration id travels in `Name`.
  void sendLogin(const std::string& authToken);
  void sendSetNickName(const std::string& name);
  void sendSelectPet(int petId);
  void sendUpdateClientData(const std::vector<int>& clientData);
  void sendLoginByAuthtoken(const std::string& token);

  // Skills and items. Dictionaries "ItemSlotIndex" and "ItemId" (boxed integers).
  void sendCarryItems(engine::Array* slots);
  void sendSkillSellected(int first, int second, int third);
  void LearnsSkill(int skillId);
  // With autoUseJewel 1, missing books and gold are paid with crystal.
  void UpdateSkill(int skillId, int autoUseJewel);
  void GetSkillBook(int bookId, int count);

  // Lists of the lobby.
  void sendGetToplist(int page);
  void sendOtherToplist(int page, int rankType);
  // `from`: the number of mails already held.
  void sendMailListget(int from);
  void sendMailRead(uint64_t mailId);
  void sendMailDelete(uint64_t mailId);
  void sendGetMailAttachment(uint64_t mailId);
  void sendGetNotice();

  // Replies: login and the player record.
  void onLoginRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onRankUpdateRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onOtherRankUpdateRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onGetDailyLoginRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onGetSection(Oro::Game::Protocol::IProtoMessage* message);
  void onGetPlayerMessageUpdate(Oro::Game::Protocol::IProtoMessage* message);
  void onPlayerLeveLup(Oro::Game::Protocol::IProtoMessage* message);
  void onPetInfoNot(Oro::Game::Protocol::IProtoMessage* message);
  void onSetNickNameRsp(Oro::Game::Protocol::IProtoMessage* message);

  // Replies: skills and items.
  void onLoginSkillRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onLearnSkillRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onCarrySkillRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onUpdateSkillRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onUserItemNot(Oro::Game::Protocol::IProtoMessage* message);
  void onCarryItemRsp(Oro::Game::Protocol::IProtoMessage* message);

  // Replies: lists.
  void onGetTopListRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onOtherGetTopListRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onShopItemNot(Oro::Game::Protocol::IProtoMessage* message);
  void onGetNoticeRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onShowNoticeNot(Oro::Game::Protocol::IProtoMessage* message);
  void onMailListRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onDeleteMailNot(Oro::Game::Protocol::IProtoMessage* message);
  void onNewMailNot(Oro::Game::Protocol::IProtoMessage* message);
  void onGetMailAttachmentsRsp(Oro::Game::Protocol::IProtoMessage* message);
  void onGetNewMailNum(Oro::Game::Protocol::IProtoMessage* message);
};

}  // namespace kz
