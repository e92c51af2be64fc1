#pragma once
// One row of the developers' server history: "address:port" in one line. Made in code; owned by the
// history table, which may hand it back for another row, so it can be filled again.

#include <string>

#include "Engine/Ui/TableViewCell.h"

namespace engine {
class LabelTTF;
}  // namespace engine

namespace kz {

class ServerDataTableViewCell : public engine::TableViewCell {
 public:
  static constexpr const char* kFont = "Helvetica";
  static constexpr float kFontSize = 24;

  static ServerDataTableViewCell* create(const std::string& server, const std::string& port);
  bool init() override;
  void updateContent(const std::string& server, const std::string& port);

  const std::string& getServer() const { return server_; }
  const std::string& getPort() const { return port_; }
  engine::LabelTTF* getLabel() const { return label_; }

 private:
  engine::LabelTTF* label_ = nullptr;
  std::string server_;
  std::string port_;
};

}  // namespace kz
