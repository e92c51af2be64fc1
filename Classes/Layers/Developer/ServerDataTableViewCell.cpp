/*
 * Shows a saved pair as one line of text and keeps both parts separately, so that a touched row
 * can hand them over without splitting the text again.
 */
#include "Classes/Layers/Developer/ServerDataTableViewCell.h"

#include "Engine/Render/LabelTTF.h"

namespace kz {

namespace {
constexpr engine::Color3B kTextColor{0, 22, 255};
}  // namespace

ServerDataTableViewCell* ServerDataTableViewCell::create(const std::string& server, const std::string& port) {
  auto* cell = engine::createAutoreleased<ServerDataTableViewCell>();
  if (cell) cell->updateContent(server, port);
  return cell;
}

bool ServerDataTableViewCell::init() {
  // The label is a plain pointer kept alive by being a child of this cell; without it init()
  // fails.
  label_ = engine::LabelTTF::create("", kFont, kFontSize);
  if (!label_) return false;
  label_->setAnchorPoint({0, 0});
  label_->setColor(kTextColor);
  addChild(label_);
  return true;
}

// Replaces the pair and the text together, so a reused row never mixes two pairs.
void ServerDataTableViewCell::updateContent(const std::string& server, const std::string& port) {
  server_ = server;
  port_ = port;
  if (label_) label_->setString(server + ":" + port);
}

}  // namespace kz
