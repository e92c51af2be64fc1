#pragma once
// The login screen ("GameLogin.ccbi"): on its first showing in a process it brings the data files up to date
// behind a progress bar and runs the application's one-time set-up; then it offers the login, the offline
// game against the computer and the developer server settings. After the game login it waits for the notice
// list (at most 15 s) and enters the game: player creation for a player without a name, else the scene the
// login left pending with the scene director. Owned by the start scene's content layer; it retains its
// button panel (which it takes out of its tree during the update), the progress bar and the update driver
// while that runs.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Update/DownloadProcessDelegate.h"
#include "Engine/Layout/LayoutPictures.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class ControlButton;
class LabelProtocol;
class ProgressTimer;
}  // namespace engine

namespace kz {

class LoginGameLayer : public ScreenLayer, public DownloadProcessDelegate {
 public:
  static constexpr const char* kLoaderName = "LoginGameLayer";
  static constexpr const char* kLayout = "GameLogin.ccbi";
  static constexpr const char* kLoopAnimation = "loginLoop.ccbi";
  static constexpr int kButtonPanel = 11;
  static constexpr int kFreshDeviceChild = 12;
  static constexpr int kLoginButton = 102;
  static constexpr int kVersionLabel = 101;
  static constexpr int kAccountLabel = 103;
  static constexpr int kLoopHolder = 97;
  static constexpr int kLoopTag = 121;
  static constexpr int kProgressPanel = 20;
  static constexpr int kProgressLabel = 26;
  static constexpr int kProgressSprite = 22;
  static constexpr int kProgressLabelZ = 10;
  static constexpr int kAccountLength = 19;
  static constexpr float kNoticeTimeout = 15.0f;
  static constexpr const char* kFileListPattern = "/deploy/filelist_%d.xml";

  // The login screen read with its own loader, as the start scene shows it; null when the file is missing.
  static engine::Node* createFromLayout(engine::Object* owner);
  // Whether the one-time set-up has run in this process.
  static bool isSetUp();

  ~LoginGameLayer() override;
  void loadUI() override;
  void onEnter() override;
  void cleanupMessages() override;

  void buttonLoginCallBack(engine::Object* sender);
  void buttonLocalGameCallBack(engine::Object* sender);
  void buttonSettingCallBack(engine::Object* sender);
  void buttonEnterCallBack(engine::Object* sender);

  void onLoginSuccess(CCMessage* message);
  void onGetNoticeSuccess(CCMessage* message);
  void onGetNoticeTimeout(float dt);
  // Once the game server's connection is ready: sends the game login with the network object's token.
  // Nothing registers it today; the login chain sends the game login itself.
  void onNetworkConnectSuccess(CCMessage* message);
  void enterGame();
  void startGame();

  void update(float dt) override;
  void downloadConfigFile();
  void didDownloadUpdate(int done, int total) override;
  void didDownloadComplete() override;

  engine::Node* getButtonPanel() const { return buttonPanel_.get(); }
  engine::Node* getProgressPanel() const { return progressPanel_; }
  engine::ProgressTimer* getProgressBar() const { return progressBar_.get(); }
  engine::LabelProtocol* getProgressLabel() const { return progressLabel_; }
  engine::Object* getUpdateDriver() const { return updater_.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void removeNoticeRegistration();
  // The offline battle starts from this screen at once, without a loading screen: its pictures are decoded
  // here, in a frame of their own once the buttons show, and held while the screen is up.
  void decodeOfflineBattle(float);

  engine::Ref<engine::Node> buttonPanel_;
  engine::ControlButton* loginButton_ = nullptr;
  engine::LabelProtocol* versionLabel_ = nullptr;
  engine::Node* progressPanel_ = nullptr;
  engine::LabelProtocol* progressLabel_ = nullptr;
  engine::Ref<engine::ProgressTimer> progressBar_;
  engine::Ref<engine::Object> updater_;
  engine::layout::Pictures offlineBattlePictures_;
};

class LoginGameLayerLoader : public engine::LoaderOf<LoginGameLayer, engine::LayerLoader> {};

}  // namespace kz
