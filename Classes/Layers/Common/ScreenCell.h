#pragma once
// The base of a list row read from a cell layout: the row answers the reader through one binding table
// (members and selectors by name, filled once by `bind`) and takes its children in `loadUI` once the cell
// layout has been read. Owned by the table view that shows it; the binding table retains what it bound.

#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Ui/TableViewCell.h"

namespace kz {

class ScreenCell : public engine::TableViewCell,
                   public engine::MemberAssigner,
                   public engine::NodeLoadedListener,
                   public engine::SelectorResolver {
 public:
  bool init() { return true; }
  // Runs when the cell layout has been read.
  virtual void loadUI() {}

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  virtual void bind(ScreenBindings& /*bindings*/) {}

 private:
  const ScreenBindings& bindings();
  bool bound_ = false;
  ScreenBindings bindings_;
};

}  // namespace kz
