#pragma once
// The base of a list row read from its own cell layout: like a screen layer, the row answers the reader
// through one binding table (members and selectors by name, filled once by `bind`) and takes its children
// by tag in `loadUI` once its layout has been read. Owned by the table view that shows it; the binding
// table retains the members it bound.

#include <optional>
#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Ui/TableViewCell.h"

namespace kz {

class ScreenCell : public engine::TableViewCell,
                   public engine::MemberAssigner,
                   public engine::SelectorResolver,
                   public engine::NodeLoadedListener {
 public:
  bool init() override { return true; }
  // A new row of class Cell read from its cell layout ("ccb/UI/" + file, translated) with the loader under
  // its name, in a library that also knows the level badge; null when the file gives no such row. Rows
  // are built anew each time, never taken from the table's recycled cells.
  template <typename Cell, typename Loader>
  static Cell* read(const char* loaderName, const char* file, engine::Object* owner) {
    engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
    library->registerNodeLoader<Loader>(loaderName);
    return dynamic_cast<Cell*>(AnimationHelper::getCCBINodeWithLoaderLibrary(library, file, owner));
  }
  // Runs when the layout has been read.
  virtual void loadUI() {}

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  engine::ObjectSelector onResolveMenuItemSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  virtual void bind(ScreenBindings& /*bindings*/) {}

 private:
  const ScreenBindings& bindings();
  std::optional<ScreenBindings> bindings_;
};

}  // namespace kz
