#pragma once
// The one-time set-up that the login screen runs once the data files are up to date: the shader programs,
// the configuration and the tuning record, the host-name cache, the systems' bus registrations, the first
// start's stored settings, every model, and the local random streams, in that order. A singleton made on
// first use and never freed.

#include "Engine/Core/Object.h"

namespace kz {

class Initializer : public engine::Object {
 public:
  static constexpr int kServerPortA = 8001;
  static constexpr int kServerPortB = 8005;

  static Initializer* sharedInitializer();
  ~Initializer() override;

  // Once per process; the login screen skips the hot update and this when it is done.
  void setup();
  bool isSetupDone() const { return setupDone_; }

  // The steps of `setup`.
  // The configuration: the hot update's copy first, else the packaged file; then the tuning record.
  void loadConfig();
  // Localisation is set up at launch; nothing is left to do here.
  void initLocalize() {}
  // The error system's, the unlock splash player's and the connection spinner's bus registrations.
  void setupSystem();
  // On the first start only: "Create" = true and "MyName" = "" in the stored settings.
  void setMessage();
  // Undoes `setupSystem`.
  void cleanupSystem();

  // 8001 or 8005, each half the time; nothing calls it.
  int ForServerTest() const;

 private:
  Initializer() = default;

  bool setupDone_ = false;
};

}  // namespace kz
