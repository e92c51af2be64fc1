#pragma once
// The calls from the core into the application's Java part: the device id, store purchases and prices,
// sharing, analytics, adverts, push registration and the maker's other apps. Every call is a static Java
// method reached through the installed Java part (JavaPart.h); a missing method is logged and skipped, so the
// game runs on without that feature. Also the purchase state that the shop and the connection spinner share,
// and the price table that the store fills.
//
// A singleton, made on first use and kept for the whole process; it owns the installed Java part. Main
// thread only, except `setJavaPart`, which the platform calls before launch.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Classes/JavaPart.h"
#include "Engine/Scene/Node.h"

namespace engine {
class Dictionary;
}

class InterfaceAndroid : public engine::Node {
 public:
  // Shop item n has its store price at index n - 1.
  static constexpr int kPriceCount = 100;
  static constexpr const char* kActivityClass = "jp/vellomarine/pomupiku/ZorvikJP";
  static constexpr const char* kPushClass = "jp/vellomarine/pomupiku/GcmHelper";

  static InterfaceAndroid* getInstance();
  // Null leaves every method missing.
  static void setJavaPart(std::unique_ptr<kz::JavaPart> part);

  // The device id; none when the method is missing or gives null.
  std::optional<std::string> getMacAddress();
  // Sets purchase in progress, then asks the store to buy. Without the store's method the purchase can have
  // no answer, so billing is reported as not supported (bus type 64) on a later frame.
  void buy(const std::string& productId, const std::string& price);
  void queryPrice(int index);
  // The answer comes later as bus type 62 (shared) or 63 (share app missing).
  void share(const std::string& text);
  void goTwitter();
  void trackPayment(const std::string& itemId, float amount);
  void trackEvent(int event);
  // The event name, the dictionary's keys and their text values (the empty text for any other kind) as two
  // parallel arrays in key order.
  void flurryEvent(const std::string& name, const engine::Dictionary* data);
  void setAdVisible(bool visible);
  void setFullAdVisible(bool visible);
  // The push registration id; none when the method is missing or gives null.
  std::optional<std::string> getGcmRegid();
  void showNewApp();
  // The player's user id for the advertising network.
  void setMeTapsUserId(const std::string& userId);
  // Finishes a store order after the game server credited it.
  void consumeOrder(const std::string& orderId);
  // Asks the store to deliver unfinished purchases again.
  void restoreOrder();

  // The price table: the text's leading decimal digits (0 without any); an index outside the table is
  // ignored when storing and reads as 0.
  static void setArray(const std::string& price, int index);
  static int getPrice(int index);

  bool isPurchaseInProgress() const { return purchaseInProgress_; }
  void setPurchaseInProgress(bool inProgress) { purchaseInProgress_ = inProgress; }
  // The store's text with the last failed purchase, compared by the shop with the cancellation text.
  const std::string& getLastPurchaseFailure() const { return lastPurchaseFailure_; }
  void setLastPurchaseFailure(std::string failure) { lastPurchaseFailure_ = std::move(failure); }

 private:
  InterfaceAndroid() = default;
  bool init() override;

  bool purchaseInProgress_ = false;
  std::string lastPurchaseFailure_;
  // The price table, written by the store through `setArray`.
  static inline std::array<int, kPriceCount> a{};
};
