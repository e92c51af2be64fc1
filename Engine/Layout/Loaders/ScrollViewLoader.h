#pragma once
// Loader of scroll views ("ScrollView"): a layer's properties and viewSize, direction ("horizontal",
// "vertical", "both"), bounceable; "size" is the size of what scrolls, and child nodes scroll with it.
// Loader of table cells ("TableViewCell"): a node's properties; game cells derive their loader from it.

#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/TableViewCell.h"

namespace engine {

class ScrollViewLoader : public LayerLoader {
 public:
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                          LayoutReader* reader) override;
};

class TableViewCellLoader : public LoaderOf<TableViewCell, NodeLoader> {};

}  // namespace engine
