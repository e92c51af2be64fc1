/*
 * Reads the notice's layout, puts it on the running scene and plays its default timeline, whose
 * completion callback removes it again. The label is already found when the reader returns,
 * because onNodeLoaded() runs during the read, so the text can be set straight away.
 */
#include "Classes/Widgets/MoneyTip.h"

#include <string>

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace kz {

void MoneyTip::showMoneyTip(const std::string& text, engine::Point position) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  // The class must be registered before the read, or the cast below would find no MoneyTip.
  library->registerNodeLoader<MoneyTipLoader>("MoneyTip");
  engine::LayoutReader* reader = AnimationHelper::createAnimationReader("", library);
  std::string path = AnimationHelper::kUIFolder;
  path += kLayout;
  auto* tip = dynamic_cast<MoneyTip*>(reader->readNodeGraphFromFile(path));
  if (!tip) return;
  scene->addChild(tip, kZOrder);
  if (tip->label_) tip->label_->setString(text);
  tip->setPosition(position);
  engine::AnimationManager* manager = reader->getAnimationManager();
  manager->runAnimationsForSequenceNamed(AnimationHelper::kDefaultTimeline);
  manager->setAnimationCompletedCallback(tip, &MoneyTip::onAnimationBack);
}

void MoneyTip::UILoad() {
  label_ = dynamic_cast<engine::LabelProtocol*>(getChildByTag(kTextLabel));
  second_ = getChildByTag(kSecondNode);
}

void MoneyTip::onAnimationBack() { removeFromParentAndCleanup(true); }

// Claims each member name without storing the node, since UILoad() finds the children by tag.
bool MoneyTip::onAssignMember(engine::Object*, const std::string&, engine::Node*) { return true; }

engine::ObjectSelector MoneyTip::onResolveControlSelector(engine::Object*, const std::string&) {
  return nullptr;
}

void MoneyTip::onNodeLoaded(engine::Node*, engine::NodeLoader*) { UILoad(); }

}  // namespace kz
