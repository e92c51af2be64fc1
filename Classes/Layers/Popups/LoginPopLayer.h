#pragma once
// The daily-login popup ("LoginPopwin.ccbi"): seven day cells with their rewards, the passed days marked,
// and OK leading to the main menu. It only shows the rewards (the login reply applied them). Owned by the
// daily-login scene itself; its fields are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Layers/Popups/LoginPopCell.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class LoginPopLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "LoginPopLayer";
  static constexpr const char* kLayout = "LoginPopwin.ccbi";
  static constexpr int kOkButton = 301;
  static constexpr int kHidden = 302;
  // Hung above today's cell; the layout places it over day 1's cell, which gives its lift.
  static constexpr int kToday = 303;
  static constexpr int kFirstCell = 201;
  static constexpr int kFirstMark = 601;
  static constexpr int kFirstOtherMark = 501;
  static constexpr int kMarkedDays = 6;
  // The day when the popup has closed: the menu does not lead back here until the next login notice.
  static constexpr int kClosedDay = -1;

  // The popup read with its own and its cells' loaders (the owner given to the read), added to the parent
  // at the popup's z order and tag; null when the layout could not be read.
  static engine::Node* showIn(engine::Node* parent);

  void UIload();
  void loadUI() override { UIload(); }
  void onEnter() override;
  void onExit() override;
  void TodoShow(int day);
  void buttonOKCallback(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::Node* marks_[kMarkedDays] = {};
  engine::Node* otherMarks_[kMarkedDays] = {};
  LoginPopCell* cells_[LoginPopCell::kLastDay] = {};
  engine::Node* today_ = nullptr;
  engine::Point todayLift_;
};

class LoginPopLayerLoader : public engine::LoaderOf<LoginPopLayer, engine::LayerLoader> {};

}  // namespace kz
