#pragma once
// The share-message popup: a choice of share services, then a panel with the chosen service's name, the
// composed message and its send and cancel buttons. The layout may leave out the message field; the text
// is then composed for nothing and sending sends none. Owned by whatever shows it; its nodes are plain
// pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"

namespace engine {
class ControlButton;
class LabelProtocol;
}  // namespace engine

namespace kz {

class ShareMessageLayer : public ScreenLayer {
 public:
  static constexpr int kContainer = 101;
  static constexpr int kPanel = 102;
  static constexpr int kServiceName = 401;
  static constexpr int kPanelExtra = 404;
  static constexpr int kReturnHolder = 204;
  static constexpr int kReturnButton = 301;
  static constexpr int kFirstService = 201;
  static constexpr int kServiceCount = 3;
  static constexpr int kActions = 402;
  static constexpr int kSend = 501;
  static constexpr int kCancel = 502;
  enum Service { kSina = 1, kQQ = 2, kWeixin = 3 };
  enum Type { kTowerFloor = 1, kWinStreak = 2, kPlain = 3 };

  void loadUI() override;
  // Composes the share text of the type into the message field, when there is one.
  void setType(int type);
  // Shows the popup over the running scene.
  void AnswerShare();

  void buttonReturnCallback(engine::Object* sender);
  void buttonSinaCallback(engine::Object* sender);
  void buttonQQCallback(engine::Object* sender);
  void buttonWeixinCallback(engine::Object* sender);
  void buttonCancelCallBack(engine::Object* sender);
  void buttonSendCallBack(engine::Object* sender);

  int getService() const { return service_; }
  std::string getMessage() const;
  // The text that `setType` composes.
  static std::string composeText(int type);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void start(int service);
  void enableChoice(bool on);

  engine::LabelProtocol* textField_ = nullptr;
  engine::Node* serviceName_ = nullptr;
  engine::Node* panelExtra_ = nullptr;
  int service_ = 0;
  engine::Node* panel_ = nullptr;
  engine::ControlButton* return_ = nullptr;
  engine::ControlButton* services_[kServiceCount] = {};
  engine::ControlButton* cancel_ = nullptr;
  engine::ControlButton* send_ = nullptr;
  int type_ = 0;
};

}  // namespace kz
