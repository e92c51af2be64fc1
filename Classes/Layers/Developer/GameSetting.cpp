/*
 * Lets a developer pick the address and port that the shared network object uses. Loading the
 * screen reads the saved pairs first, then builds the two fields and the table that lists those
 * pairs. A touched row or a preset only writes into the fields; the network object changes on OK
 * alone. The list in memory grows only when the file was written, so the two stay in step. Both OK
 * and Return end in the login scene. The two free functions also serve the other developer screen.
 */
#include "Classes/Layers/Developer/GameSetting.h"

#include <charconv>

#include "Classes/Layers/Developer/ServerDataTableViewCell.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/NetworkSettings.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Render/Scale9Sprite.h"

namespace kz {

namespace {
// The field's nine-part background keeps this much of each edge of its picture.
constexpr float kFieldEdge = 20;
constexpr float kFieldFontSize = 28;
constexpr engine::Color3B kFieldTextColor{90, 52, 24};
}  // namespace

// std::from_chars skips no spaces and reports an error on overflow, so "8005abc" gives 8005, while
// "abc", " 8005" and "99999999999" give 0. A minus sign is accepted: "-5" gives -5.
int leadingNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end != text.data() ? number : 0;
}

// The size is read once, here, so the place must already have its content size. The place takes
// the box as a child; callers that use it later keep a reference of their own.
engine::EditBox* addDeveloperField(engine::Node* place) {
  if (!place) return nullptr;
  auto* background = engine::Scale9Sprite::create(GameSetting::kFieldPicture,
                                                  {kFieldEdge, kFieldEdge, kFieldEdge, kFieldEdge});
  engine::EditBox* box = engine::EditBox::create(place->getContentSize(), background);
  if (!box) return nullptr;
  box->setAnchorPoint({0, 0});
  box->setPosition({0, 0});
  box->setFontSize(kFieldFontSize);
  box->setFontColor(kFieldTextColor);
  place->addChild(box);
  return box;
}

void GameSetting::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallBack", &GameSetting::buttonReturnCallBack)
      .button("buttonOKCallBack", &GameSetting::buttonOkCallBack)
      .button("buttonLocalCallback", &GameSetting::buttonLocalCallBack)
      .button("buttonRemoteCallback", &GameSetting::buttonRemoteCallBack);
}

void GameSetting::loadUI() {
  // The history must be filled before reloadData() below, because the table takes its row count
  // and its rows from it.
  loadHistoryData();
  hostBox_ = addDeveloperField(getChildByTag(kHostPlace));
  portBox_ = addDeveloperField(getChildByTag(kPortPlace));
  engine::Node* place = getChildByTag(kHistoryPlace);
  // Without a place for the table the screen still works with its two fields.
  if (!place) return;
  tableView_ = KZTableView::create(this, place->getContentSize());
  if (!tableView_) return;
  tableView_->setDirection(engine::ScrollViewDirection::kVertical);
  tableView_->setPosition({0, 0});
  // The delegate and direction are set before the reload, so that the first rows are laid out with
  // both in place.
  tableView_->setDelegate(this);
  tableView_->reloadData();
  place->addChild(tableView_);
}

// Entries are appended to what is already held, so a second call would list each saved pair twice.
void GameSetting::loadHistoryData() {
  for (ServerEntry& entry : ServerHistory::load()) history_.push_back(std::move(entry));
}

// Both parts are compared as text: ports "8005" and "08005" count as different pairs.
bool GameSetting::isInHistory(const ServerEntry& entry) const {
  for (const ServerEntry& held : history_) {
    if (held == entry) return true;
  }
  return false;
}

void GameSetting::saveToHistory(const ServerEntry& entry) {
  // A pair that could not be written is left out of the list too, so the list never shows a pair
  // that would be gone at the next start.
  if (ServerHistory::save(entry)) history_.push_back(entry);
}

void GameSetting::goLoginScene() { SceneTable::shared().showScene("StartScene"); }

unsigned GameSetting::numberOfCellsInTableView(engine::TableView*) {
  return static_cast<unsigned>(history_.size());
}

engine::TableViewCell* GameSetting::tableCellAtIndex(engine::TableView*, unsigned idx) {
  if (idx >= history_.size()) return nullptr;
  const ServerEntry& entry = history_[idx];
  // A recycled row is filled again: it would otherwise show, and on a touch hand over, another row's pair.
  if (auto* recycled =
          dynamic_cast<ServerDataTableViewCell*>(tableView_ ? tableView_->getCachedCell() : nullptr)) {
    recycled->updateContent(entry.server, entry.port);
    return recycled;
  }
  return ServerDataTableViewCell::create(entry.server, entry.port);
}

// The row carries its own pair, so no index into the history is needed. Cells of another type are
// ignored.
void GameSetting::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  auto* row = dynamic_cast<ServerDataTableViewCell*>(cell);
  if (!row) return;
  if (hostBox_) hostBox_->setText(row->getServer());
  if (portBox_) portBox_->setText(row->getPort());
}

// A preset replaces whatever was typed, and like a touched row it takes effect only with OK.
void GameSetting::buttonRemoteCallBack(engine::Object*) {
  playSound();
  if (hostBox_) hostBox_->setText(NetworkSettings::shared().serverHost);
  if (portBox_) portBox_->setText(kRemotePort);
}

void GameSetting::buttonLocalCallBack(engine::Object*) {
  playSound();
  if (hostBox_) hostBox_->setText(NetworkSettings::shared().gameHost);
  if (portBox_) portBox_->setText(kLocalPort);
}

// Each part is applied on its own: with an empty address and port "8005" only the port changes and
// the network object keeps its host. Such a half pair is not saved, nor is one already in the
// history. The texts are copied into the entry before the scene is changed.
void GameSetting::buttonOkCallBack(engine::Object*) {
  playSound();
  const ServerEntry entry{hostBox_ ? hostBox_->getText() : "", portBox_ ? portBox_->getText() : ""};
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  if (!entry.server.empty()) network->setHost(entry.server);
  if (!entry.port.empty()) network->setPort(leadingNumber(entry.port));
  if (!entry.server.empty() && !entry.port.empty() && !isInHistory(entry)) saveToHistory(entry);
  goLoginScene();
}

// Leaves without reading the fields, so the network object keeps its host and port.
void GameSetting::buttonReturnCallBack(engine::Object*) {
  playSound();
  goLoginScene();
}

}  // namespace kz
