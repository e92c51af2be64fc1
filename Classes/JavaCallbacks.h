#pragma once
// What the application's Java part tells the core: the effects of its six callbacks (the exported native
// functions of Platform/Jni, and the desktop stand-in's answers). The effects run on the main thread; the
// `post` forms hand them over from any thread, to run on a later frame (MainThreadTasks).

#include <string>

namespace kz {

class JavaCallbacks {
 public:
  JavaCallbacks() = delete;

  // Ends the engine's director.
  static void quitGame();
  // Keeps the store's price of shop item index + 1.
  static void setPrice(int index, const std::string& price);
  // A store purchase went through: the purchase data and the signature go to the game server, whose answer
  // comes back as bus type 149.
  static void buySuccess(const std::string& purchaseData, const std::string& signature);
  // A store purchase failed or was cancelled: the text is kept by the bridge and bus type 149 says false.
  static void buyFail(const std::string& message);
  // The store has no billing service: bus type 64.
  static void notSupportBilling();
  // The share app's answer: installed, bus type 62; missing, the share is over and bus type 63.
  static void isInstall(bool installed);

  static void postQuitGame();
  static void postSetPrice(int index, std::string price);
  static void postBuySuccess(std::string purchaseData, std::string signature);
  static void postBuyFail(std::string message);
  static void postNotSupportBilling();
  static void postIsInstall(bool installed);
};

}  // namespace kz
