/*
 * Passes a press on the page row, with its stored direction, to the running ranking screen,
 * staying referenced because the list may change meanwhile.
 */
#include "Classes/Layers/Rank/ButtonViewCell.h"

#include "Classes/Layers/Rank/RankLayer.h"

namespace kz {

void ButtonViewCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonContinueCallBack", &ButtonViewCell::buttonContinueCallBack);
}

void ButtonViewCell::buttonContinueCallBack(engine::Object*) {
  const engine::Ref<ButtonViewCell> keep(this);
  if (RankLayer* screen = RankLayer::running()) screen->GetMessageBybutton(next_);
}

}  // namespace kz
