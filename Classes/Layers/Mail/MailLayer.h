#pragma once
// The mail screen ("Mail.ccbi"): the list of the player's mails (at most 20 shown), the new-mail badge and
// the "n/20" count, kept current by the mail replies and pushes (bus 130 to 133). Leaving it empties the
// mail model, so every visit starts from the list the main menu asked for. It also holds the bus
// registration of a row's delete question, so that the question's answer never outlives the screen.
//
// Owned by the mail scene's background layer; its fields are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class LabelProtocol;
}  // namespace engine

namespace kz {

class MailListLayer;

class MailLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "MailLayer";
  static constexpr int kFrame = 101;
  static constexpr int kBadge = 200;
  static constexpr int kBadgeLabel = 201;
  static constexpr int kList = 1;
  static constexpr int kCountLabel = 401;
  static constexpr int kShownMails = 20;

  // The mail screen of the running scene, or null: rows reach their screen this way, never through
  // their parents, which a refresh of the list takes away.
  static MailLayer* running();

  bool registerMessages() override;
  void registerMessage() { registerMessages(); }
  void loadUI() override;
  void onEnter() override;
  void onExit() override;

  void changeNewMailNum();
  void changeAllMailShow();
  // Bus 130, 131, 132, and the rows after they changed the model (no message).
  void onGetMailList(CCMessage* message);
  // Bus 133.
  void onGetMailAtts(CCMessage* message);
  // Asks the server for more mails, unless an earlier ask is still unanswered.
  void askForMoreMails();

  void buttonReturnCallBack(engine::Object* sender);

  MailListLayer* getListLayer() const { return list_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Node* badge_ = nullptr;
  engine::LabelProtocol* badgeLabel_ = nullptr;
  MailListLayer* list_ = nullptr;
  engine::LabelProtocol* countLabel_ = nullptr;
  bool listAsked_ = false;
};

class MailLayerLoader : public engine::LoaderOf<MailLayer, engine::LayerLoader> {};

}  // namespace kz
