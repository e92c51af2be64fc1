#pragma once
// The developers' server setting ("GameSetting.ccbi"): fields for the game server's address and port, two
// presets, and the pairs entered before (a touched row fills the fields). OK hands a non-empty address and
// port to the shared network object, keeps a new pair in the history and returns to the login screen. The
// next login chain replaces the game server it names. Owned by the setting scene's content layer; it
// retains its two fields and its table.

#include <string>
#include <vector>

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Layers/Developer/ServerHistory.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/EditBox.h"

namespace kz {

class GameSetting : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "GameSetting";
  static constexpr const char* kFieldPicture = "Picture/PNG/UI/editorbg/orange_edit.png";
  static constexpr const char* kRemotePort = "10101";
  static constexpr const char* kLocalPort = "8005";
  static constexpr int kHostPlace = 1;
  static constexpr int kPortPlace = 2;
  static constexpr int kHistoryPlace = 3;
  static constexpr float kRowWidth = 340;
  static constexpr float kRowHeight = 40;

  void loadUI() override;
  void loadHistoryData();
  bool isInHistory(const ServerEntry& entry) const;
  void saveToHistory(const ServerEntry& entry);
  void goLoginScene();

  void buttonReturnCallBack(engine::Object* sender);
  void buttonOkCallBack(engine::Object* sender);
  void buttonLocalCallBack(engine::Object* sender);
  void buttonRemoteCallBack(engine::Object* sender);

  engine::EditBox* getHostBox() const { return hostBox_.get(); }
  engine::EditBox* getPortBox() const { return portBox_.get(); }
  KZTableView* getTableView() const { return tableView_.get(); }
  const std::vector<ServerEntry>& getHistory() const { return history_; }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 protected:
  void bind(ScreenBindings& bindings) override;
  engine::Size rowSize() const override { return {kRowWidth, kRowHeight}; }

 private:
  engine::Ref<engine::EditBox> hostBox_;
  engine::Ref<engine::EditBox> portBox_;
  engine::Ref<KZTableView> tableView_;
  std::vector<ServerEntry> history_;
};

class GameSettingLoader : public engine::LoaderOf<GameSetting, engine::LayerLoader> {};

// The number the text begins with (its leading digits); 0 when it begins with none or the number is too
// large for an int.
int leadingNumber(const std::string& text);

// A field the size of its place, on the developers' orange-edged background, anchored at its lower-left
// corner and added to the place; null without a place.
engine::EditBox* addDeveloperField(engine::Node* place);

}  // namespace kz
