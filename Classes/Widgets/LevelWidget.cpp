/*
 * Finds the badge's label by tag once the layout has loaded, so setLevel() does nothing before
 * that, or when child 101 is missing or is no label.
 */
#include "Classes/Widgets/LevelWidget.h"

#include <string>

#include "Engine/Render/LabelProtocol.h"

namespace kz {

void LevelWidget::setLevel(int level) {
  if (label_) label_->setString(std::to_string(level));
}

void LevelWidget::loadUI() { label_ = dynamic_cast<engine::LabelProtocol*>(getChildByTag(kLevelLabel)); }

bool LevelWidget::onAssignMember(engine::Object*, const std::string&, engine::Node*) { return false; }

engine::ObjectSelector LevelWidget::onResolveControlSelector(engine::Object*, const std::string&) {
  return nullptr;
}

void LevelWidget::onNodeLoaded(engine::Node*, engine::NodeLoader*) { loadUI(); }

}  // namespace kz
