#include "Server/Tables/ServerData.h"

#include <stdexcept>

#include <pugixml.hpp>

namespace server {

namespace {

// Bounds that keep a page of five mails and the whole notice list inside one frame.
constexpr size_t kMaxMailTitle = 120;
constexpr size_t kMaxMailContent = 480;
constexpr size_t kMaxNoticeText = 300;
constexpr size_t kMaxNotices = 8;

const std::map<std::string, Tally> kTallyNames = {{"battles", Tally::Battles},
                                                  {"wins", Tally::Wins},
                                                  {"pvp-wins", Tally::PvpWins},
                                                  {"robot-wins", Tally::RobotWins},
                                                  {"tower-wins", Tally::TowerWins},
                                                  {"ladder-wins", Tally::LadderWins},
                                                  {"combos", Tally::Combos},
                                                  {"items", Tally::Items},
                                                  {"fevers", Tally::Fevers},
                                                  {"skills", Tally::Skills},
                                                  {"fruits", Tally::Fruits},
                                                  {"attacks", Tally::Attacks},
                                                  {"ladder-joins", Tally::LadderJoins},
                                                  {"skills-learned", Tally::SkillsLearned},
                                                  {"skill-levels", Tally::SkillLevelUps},
                                                  {"item-battles", Tally::ItemBattles},
                                                  {"tower-floor", Tally::TowerFloor},
                                                  {"level", Tally::Level}};

pugi::xml_node rootOf(pugi::xml_document& document, const std::filesystem::path& path, const char* root) {
  const pugi::xml_parse_result result = document.load_file(path.c_str());
  if (!result) throw std::runtime_error(path.string() + ": " + result.description());
  const pugi::xml_node node = document.child(root);
  if (!node) throw std::runtime_error(path.string() + ": no <" + std::string(root) + "> element");
  return node;
}

Tally tallyNamed(const std::filesystem::path& path, const std::string& name) {
  const auto found = kTallyNames.find(name);
  if (found == kTallyNames.end()) throw std::runtime_error(path.string() + ": unknown count '" + name + "'");
  return found->second;
}

std::string boundedText(const std::filesystem::path& path, const pugi::xml_node& node, const char* name,
                        size_t limit) {
  std::string text = node.attribute(name).as_string();
  if (text.size() > limit) {
    throw std::runtime_error(path.string() + ": " + name + " is longer than " + std::to_string(limit) +
                             " bytes");
  }
  return text;
}

uint32_t colour(const pugi::xml_node& node, const char* name) {
  return static_cast<uint32_t>(std::stoul(node.attribute(name).as_string("0xFFFFFF"), nullptr, 16));
}

}  // namespace

ServerData::ServerData(const std::filesystem::path& folder) {
  pugi::xml_document rules;
  const auto rulesPath = folder / "rules.xml";
  const pugi::xml_node rulesRoot = rootOf(rules, rulesPath, "rules");
  const pugi::xml_node start = rulesRoot.child("start");
  start_ = {start.attribute("gold").as_int(), start.attribute("crystal").as_int(),
            start.attribute("energy").as_int(5), start.attribute("score").as_int(),
            start.attribute("head").as_int(1)};
  for (const pugi::xml_node battle : rulesRoot.children("battle")) {
    battles_[{battle.attribute("mode").as_string(), battle.attribute("won").as_bool()}] = {
        battle.attribute("exp").as_int(), battle.attribute("gold").as_int(),
        battle.attribute("score").as_int()};
  }
  for (const pugi::xml_node reward : rulesRoot.child("levelup").children("reward")) {
    levelUp_.push_back({reward.attribute("type").as_int(), reward.attribute("value").as_int(),
                        reward.attribute("count").as_int()});
  }
  for (const pugi::xml_node robot : rulesRoot.child("robots").children("robot")) {
    robotNames_.emplace_back(robot.attribute("name").as_string());
  }
  if (robotNames_.empty()) throw std::runtime_error(rulesPath.string() + ": no robot names");
  const pugi::xml_node tasks = rulesRoot.child("tasks");
  defaultTally_ = tallyNamed(rulesPath, tasks.attribute("default").as_string("battles"));
  dailyOffered_ = tasks.attribute("offered").as_int(3);
  for (const pugi::xml_node task : tasks.children("task")) {
    const int id = task.attribute("id").as_int();
    const Tally tally = tallyNamed(rulesPath, task.attribute("counts").as_string());
    taskTallies_[id] = tally;
    const bool milestone = tally == Tally::TowerFloor || tally == Tally::Level;
    const int mark = task.attribute("at").as_int();
    if (milestone != (mark > 0))
      throw std::runtime_error(rulesPath.string() + ": task " + std::to_string(id) +
                               (milestone ? " needs a mark (at)" : " counts deeds and takes no mark (at)"));
    if (milestone) taskMarks_[id] = mark;
  }

  pugi::xml_document mail;
  const auto mailPath = folder / "mail.xml";
  const pugi::xml_node welcome = rootOf(mail, mailPath, "mails").child("welcome");
  welcome_.senderHead = welcome.attribute("sender-head").as_int(1);
  welcome_.mailType = welcome.attribute("type").as_int(1);
  welcome_.expireDays = welcome.attribute("expire-days").as_int();
  welcome_.senderName = boundedText(mailPath, welcome, "sender-name", kMaxMailTitle);
  welcome_.title = boundedText(mailPath, welcome, "title", kMaxMailTitle);
  welcome_.content = boundedText(mailPath, welcome, "content", kMaxMailContent);
  for (const pugi::xml_node attachment : welcome.children("attachment")) {
    welcome_.attachments.push_back({attachment.attribute("type").as_int(),
                                    attachment.attribute("param").as_int(),
                                    attachment.attribute("count").as_int()});
  }

  pugi::xml_document notices;
  const auto noticesPath = folder / "notices.xml";
  for (const pugi::xml_node notice : rootOf(notices, noticesPath, "notices").children("notice")) {
    Notice entry;
    entry.id = notice.attribute("id").as_int();
    entry.type = notice.attribute("type").as_int();
    entry.level = notice.attribute("level").as_int();
    entry.interval = notice.attribute("interval").as_int();
    entry.jump = notice.attribute("jump").as_int();
    entry.start = notice.attribute("start").as_llong();
    entry.end = notice.attribute("end").as_llong();
    entry.title = boundedText(noticesPath, notice, "title", kMaxNoticeText);
    entry.content = boundedText(noticesPath, notice, "content", kMaxNoticeText);
    entry.titleColor = colour(notice, "title-color");
    entry.contentColor = colour(notice, "content-color");
    notices_.push_back(entry);
  }
  if (notices_.size() > kMaxNotices) throw std::runtime_error(noticesPath.string() + ": more than 8 notices");

  pugi::xml_document event;
  const auto eventPath = folder / "event.xml";
  const pugi::xml_node eventNode = rootOf(event, eventPath, "event");
  event_.id = eventNode.attribute("id").as_int();
  event_.rewardType = eventNode.attribute("reward-type").as_int();
  event_.name = boundedText(eventPath, eventNode, "name", kMaxMailTitle);
  event_.desc = boundedText(eventPath, eventNode, "desc", kMaxMailContent);
  event_.start = eventNode.attribute("start").as_llong();
  event_.end = eventNode.attribute("end").as_llong();
  event_.counts = tallyNamed(eventPath, eventNode.attribute("counts").as_string("wins"));
  if (event_.counts == Tally::TowerFloor || event_.counts == Tally::Level)
    throw std::runtime_error(eventPath.string() + ": an event counts deeds, not a milestone");
  for (const pugi::xml_node reward : eventNode.children("reward")) {
    EventReward entry{reward.attribute("id").as_int(), reward.attribute("condition").as_int(),
                      reward.attribute("kind").as_int(), reward.attribute("value").as_int(),
                      reward.attribute("amount").as_int()};
    // The reward word packs the id in 8 bits and the condition in 16.
    if (entry.id < 0 || entry.id > 255 || entry.condition < 0 || entry.condition > 65535) {
      throw std::runtime_error(eventPath.string() + ": reward ids are 0-255 and conditions 0-65535");
    }
    event_.rewards.push_back(entry);
  }

  pugi::xml_document shop;
  const auto shopPath = folder / "shop.xml";
  const pugi::xml_node shopRoot = rootOf(shop, shopPath, "shop");
  const std::pair<const char*, int> lists[] = {
      {"gold", kShopGold}, {"crystal", kShopCrystal}, {"energy", kShopEnergy}};
  for (const auto& [name, type] : lists) {
    auto& items = shops_[type];
    for (const pugi::xml_node item : shopRoot.children(name)) {
      items.push_back({item.attribute("id").as_int(), item.attribute("number").as_int(),
                       item.attribute("cost").as_double(), item.attribute("pid").as_string(),
                       item.attribute("name").as_string()});
    }
  }
  // The store's price list is indexed by a crystal item's id less one, and it holds 100 prices.
  const auto& crystals = shops_[kShopCrystal];
  for (size_t i = 0; i < crystals.size(); ++i) {
    if (crystals[i].id != static_cast<int>(i) + 1 || crystals[i].id > 100) {
      throw std::runtime_error(shopPath.string() + ": crystal items carry the ids 1, 2, 3... in list order");
    }
  }
}

ServerData::BattleRewards ServerData::battle(const std::string& mode, bool won) const {
  const auto found = battles_.find({mode, won});
  return found == battles_.end() ? BattleRewards{} : found->second;
}

int ServerData::taskMark(int taskId) const {
  const auto found = taskMarks_.find(taskId);
  return found == taskMarks_.end() ? 0 : found->second;
}

Tally ServerData::taskTally(int taskId) const {
  const auto found = taskTallies_.find(taskId);
  return found == taskTallies_.end() ? defaultTally_ : found->second;
}

const std::vector<ServerData::ShopItem>& ServerData::shop(int type) const {
  static const std::vector<ShopItem> kNone;
  const auto found = shops_.find(type);
  return found == shops_.end() ? kNone : found->second;
}

}  // namespace server
