#pragma once
// The last row of the mail table while the server holds more mails: its button asks for the next page,
// or says that the box is full at 20 mails. Read from "MailCell1.ccbi"; owned by the table view.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"

namespace kz {

class MailbuttonCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "MailbuttonCell";

  void buttonContinueCallBack(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;
};

class MailbuttonCellLoader : public engine::LoaderOf<MailbuttonCell, engine::TableViewCellLoader> {};

}  // namespace kz
