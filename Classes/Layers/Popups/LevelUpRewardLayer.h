#pragma once
// The level-up popup ("LevelUP.ccbi", loader name "LevelUpLayer") that the scene base puts over any screen
// when the player reaches a new level: the new level, the gold and energy it brings, sharing the news, and on
// OK the new level, experience and rewards written to the player record (only when no new login came in
// since it was shown), then bus type 123 for the end-of-battle dialog. Owned by the scene's front layer; its
// node fields are plain pointers into its own tree, the rewards are retained.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Core/Array.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class LabelProtocol;
}  // namespace engine

namespace kz {

class LevelUpRewardLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "LevelUpLayer";
  static constexpr const char* kLayout = "LevelUP.ccbi";
  static constexpr int kLevelHolder = 101;
  static constexpr int kPanel = 102;
  static constexpr int kLevelLabel = 301;
  static constexpr int kShareButton = 105;
  static constexpr int kOkButton = 203;
  static constexpr int kGoldIcon = 21;
  static constexpr int kEnergyIcon = 22;
  static constexpr int kGoldLabel = 201;
  static constexpr int kEnergyLabel = 202;
  static constexpr int kRewardEnergy = 6;
  static constexpr int kRewardGold = 200;
  static constexpr int kSoundJingle = 18;
  static constexpr int kMenuMusic = 4;

  void setExp(int exp) { exp_ = exp; }
  void setlevel(int level);
  // Reward records {"Type", "Value", "Number"}; may be null.
  void setreward(engine::Array* rewards);
  // The player record's count of login replies when the popup was shown.
  void setLoginStamp(int loginCount) { loginStamp_ = loginCount; }
  int getLoginStamp() const { return loginStamp_; }

  void loadUI() override;
  void onEnter() override;

  void buttonOKCallback(engine::Object* sender);
  void buttonshare(engine::Object* sender);
  void shareDone(CCMessage* message);
  void notInstall(CCMessage* message);

  int getLevel() const { return level_; }
  int getExp() const { return exp_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void shareAnswered();

  engine::Node* shareButton_ = nullptr;
  engine::Node* okButton_ = nullptr;
  int exp_ = 0;
  int level_ = 0;
  engine::Ref<engine::Array> rewards_;
  engine::LabelProtocol* levelLabel_ = nullptr;
  engine::Node* goldIcon_ = nullptr;
  engine::Node* energyIcon_ = nullptr;
  engine::Node* goldLabel_ = nullptr;
  engine::Node* energyLabel_ = nullptr;
  int loginStamp_ = 0;
};

class LevelUpRewardLayerLoader : public engine::LoaderOf<LevelUpRewardLayer, engine::LayerLoader> {};

}  // namespace kz
