#include "Tests/Data/Checker/NamedTexts.h"

namespace datacheck {

const std::vector<NamedText>& namedTexts() {
  static const std::vector<NamedText> texts = {
      // dialogs and the error system
      {"UIErrorTipTile", ""},
      {"UIWarningTile", ""},
      {"UIErrorNetworkBreakTip", ""},
      {"error", ""},
      // login and player creation
      {"UICreateNoNickName", ""},
      {"UIUserLoginAccountEmpty", ""},
      {"UIUserLoginAccountOrPasswordError", ""},
      // main menu: the floor and the level that unlock a mode
      {"UIUnlockPvpModle", "dd"},
      {"UIUnlockLadderModle", "dd"},
      {"UIEventNotStart", ""},
      // shop
      {"UIMoneyLessTip", ""},
      {"UINotEnoughCrystal", ""},
      {"UIShopBuySuccess", ""},
      {"UIShopBuyFail", ""},
      {"UIShopBuyCancel", ""},
      {"UIShopItemExt", "d"},
      // skills
      {"UISkillLevelLayerErrorTip1", ""},
      {"UISkillLevelLayerCurrentLabel", "d"},
      {"UISkillLevelLayerNextLabel", "d"},
      {"SkillBookTip1", ""},
      {"SkillBookTip2", ""},
      {"SkillBookTip3", ""},
      {"ulct", ""},
      // tasks (taken today, the daily limit), mail
      {"UITaskLayerDayTaskLabel", "dd"},
      {"MailFullTip", ""},
      {"MailDeleteTip1", ""},
      {"time1", "d"},
      // events: the end date as text, the points a reward needs
      {"UIEventGameEndTimeLabel", "s"},
      {"UIEventRewardGetConditionLabel", "d"},
      // ranking titles
      {"zhsl", ""},
      {"ppff", ""},
      {"sscc", ""},
      // sharing: the player's name, then the floor or the streak
      {"Sina", ""},
      {"Tencent", ""},
      {"WeiboTips1", "sd"},
      {"WeiboTips2", "sd"},
      {"WeiboTips3", "s"},
      // end of battle
      {"FloorTip1", "d"},
      {"UILaderReportWin1", ""},
      {"UILaderReportWin2", ""},
      {"gxydgj", ""},
      {"gxydyj", ""},
      {"UISharePvpText", "ds"},
      {"UISharePveText", ""},
      // items: the unlocking level
      {"UIItemEquipUnlockDesc", "d"},
      {"UIItemUnloadAnimationTile", ""},
      // unlock splashes
      {"UIPveUnlockFloorLabel", "d"},
      {"UIUnlockLadderTitle", ""},
      {"UIUnlockLadderContent", ""},
      // tower: the player's level and the floor's limit; the crystal price
      {"UIPveFloorDetailBattleLevelLess", "dd"},
      {"UIPveFloorDetailPayCrystalBattle", "d"},
      {"UIPveFloorDetailBattleNo", ""},
      // ladder: the next opening hour; the join cost
      {"ttts", "d"},
      {"jxbs", ""},
      {"zlyc", ""},
      {"UILadderNoJoinTimes", ""},
      {"UILadderNotEnoughMoney", ""},
      {"UILadderTipTitle", ""},
      {"UILadderJoinAgain", "d"},
      // the first board lesson's two endings
      {"GuideBaseTipWin", ""},
      {"GuideBaseTipFail", ""},
  };
  return texts;
}

const std::vector<std::string_view>& serverTexts() {
  static const std::vector<std::string_view> texts = {
      "MailWelcomeTitle", "MailWelcomeContent", "MailCompensationTitle", "MailCompensationContent",
      "EventName1", "EventDesc1",
      // the stand-in server's own data files (Server/Data/mail.xml, notices.xml, event.xml)
      "ServerMailSender", "ServerMailWelcomeTitle", "ServerMailWelcomeContent", "ServerEventName",
      "ServerEventDesc"};
  return texts;
}

}  // namespace datacheck
