/*
 * Forwards each request to Java as a `BridgeCall`, a constant that holds the method's class, name
 * and signature together with its missing line. The requests go through `call`, which asks the
 * installed Java part and turns an absent part or method into false; requests for a text take the
 * extra step of `callForText`. The installed part is kept outside the singleton, so it can be set
 * before the instance exists. `buy` alone posts an answer of its own when its method is missing.
 */
#include "Classes/InterfaceAndroid.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Classes/JavaCallbacks.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"

namespace {

using kz::JavaMethod;
using kz::JavaValue;

// One static Java method and what is logged when it is missing (null: nothing).
struct BridgeCall {
  JavaMethod method;
  const char* missing;
};

constexpr const char* kActivity = InterfaceAndroid::kActivityClass;
constexpr const char* kString = "()Ljava/lang/String;";

// The missing line is a text of its own and need not repeat the Java name: this one logs
// getMacAddress while the method looked up is getDeviceID.
constexpr BridgeCall kGetDeviceId{{kActivity, "getDeviceID", kString}, "jni:此函数不存在 getMacAddress"};
constexpr BridgeCall kBuy{{kActivity, "buy", "(Ljava/lang/String;Ljava/lang/String;)V"},
                          "jni:此函数不存在 buy"};
constexpr BridgeCall kQueryPrice{{kActivity, "queryPrice", "(I)V"}, "jni:此函数不存在"};
constexpr BridgeCall kShare{{kActivity, "share", "(Ljava/lang/String;)V"}, "jni 函数不存在 share"};
constexpr BridgeCall kGoTwitter{{kActivity, "goTwitter", "()V"}, "jni 函数不存在 goTwitter"};
constexpr BridgeCall kTrackPayment{{kActivity, "trackPayment", "(Ljava/lang/String;F)V"},
                                   "jni:此函数不存在  trackPayment"};
constexpr BridgeCall kTrackEvent{{kActivity, "trackEvent", "(I)V"}, "jni:此函数不存在  trackEvent"};
// The method is looked up by exactly this spelling, so the name can change only together with the
// Java method.
constexpr BridgeCall kFlurryEvent{
    {kActivity, "flurryEvnet", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V"},
    "jni 函数不存在 flurryEvnet"};
constexpr BridgeCall kSetAdVisible{{kActivity, "setAdVisible", "(Z)V"}, "jni 函数不存在 setAdVisible"};
constexpr BridgeCall kSetFullAdVisible{{kActivity, "setFullAdVisible", "(Z)V"}, nullptr};
constexpr BridgeCall kGetGcmRegid{{InterfaceAndroid::kPushClass, "getGcmRegid", kString},
                                  "jni 函数不存在 getGcmRegid"};
constexpr BridgeCall kShowNewApp{{kActivity, "showNewApp", "()V"}, "jni 函数不存在 showNewApp"};
constexpr BridgeCall kSetUserId{{kActivity, "setuserid", "(Ljava/lang/String;)V"},
                                "jni 函数不存在 setMeTapsUserId"};
constexpr BridgeCall kConsumeOrder{{kActivity, "consumeOrder", "(Ljava/lang/String;)V"},
                                   "jni 函数不存在 consumeOrder"};
constexpr BridgeCall kRestoreOrder{{kActivity, "restoreOrder", "()V"}, "jni 函数不存在 restoreOrder"};

// Made on first use, so a platform that installs its part early does not depend on the order of
// static initialisation, and never destroyed at exit.
std::unique_ptr<kz::JavaPart>& installedPart() {
  static auto* part = new std::unique_ptr<kz::JavaPart>();
  return *part;
}

// Calls the method; false, with its missing line logged, when there is no such method.
bool call(const BridgeCall& bridge, std::vector<JavaValue> arguments = {}, JavaValue* result = nullptr) {
  kz::JavaPart* part = installedPart().get();
  // No installed part counts the same as a missing method, and the test order keeps a null part
  // from being called.
  if (!part || !part->callStatic(bridge.method, arguments, result)) {
    if (bridge.missing) engine::log("%s", bridge.missing);
    return false;
  }
  engine::log("jni: %s called", bridge.method.name);
  return true;
}

// None stands for a missing method as well as for a null answer, which leaves the result as
// monostate. An empty text is still a value, so a caller that cares must test for both.
std::optional<std::string> callForText(const BridgeCall& bridge) {
  JavaValue result;
  if (!call(bridge, {}, &result)) return std::nullopt;
  if (auto* text = std::get_if<std::string>(&result)) return std::move(*text);
  return std::nullopt;
}

// A number key becomes its decimal text, so 7 is sent as "7".
std::string keyText(const engine::Dictionary::Key& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return *text;
  return std::to_string(std::get<intptr_t>(key));
}

}  // namespace

InterfaceAndroid* InterfaceAndroid::getInstance() {
  static InterfaceAndroid* bridge = [] {
    auto* made = new InterfaceAndroid();
    made->init();
    return made;
  }();
  return bridge;
}

// Installing a second part destroys the first one.
void InterfaceAndroid::setJavaPart(std::unique_ptr<kz::JavaPart> part) { installedPart() = std::move(part); }

bool InterfaceAndroid::init() {
  Node::init();
  purchaseInProgress_ = false;
  return true;
}

std::optional<std::string> InterfaceAndroid::getMacAddress() { return callForText(kGetDeviceId); }

void InterfaceAndroid::buy(const std::string& productId, const std::string& price) {
  // Set before the call, so whatever runs during it already sees a purchase in progress. This
  // method does not lower the flag again.
  purchaseInProgress_ = true;
  // The `post` form is used so that `buy` has returned before the answer is sent out.
  if (!call(kBuy, {productId, price})) kz::JavaCallbacks::postNotSupportBilling();
}

void InterfaceAndroid::queryPrice(int index) { call(kQueryPrice, {index}); }

void InterfaceAndroid::share(const std::string& text) { call(kShare, {text}); }

void InterfaceAndroid::goTwitter() { call(kGoTwitter); }

void InterfaceAndroid::trackPayment(const std::string& itemId, float amount) {
  call(kTrackPayment, {itemId, amount});
}

void InterfaceAndroid::trackEvent(int event) { call(kTrackEvent, {event}); }

// Null data sends two empty arrays. Each entry adds to both lists, even without a text value,
// because the arrays are matched by index: "a" with the text "1" and 7 with a number give the keys
// "a", "7" and the values "1", "".
void InterfaceAndroid::flurryEvent(const std::string& name, const engine::Dictionary* data) {
  std::vector<std::string> keys, values;
  if (data) {
    for (const auto& entry : data->entries()) {
      keys.push_back(keyText(entry.key));
      const auto* text = dynamic_cast<const engine::String*>(entry.value);
      values.push_back(text ? text->getValue() : std::string());
    }
  }
  call(kFlurryEvent, {name, std::move(keys), std::move(values)});
}

void InterfaceAndroid::setAdVisible(bool visible) { call(kSetAdVisible, {visible}); }

void InterfaceAndroid::setFullAdVisible(bool visible) { call(kSetFullAdVisible, {visible}); }

std::optional<std::string> InterfaceAndroid::getGcmRegid() {
  std::optional<std::string> id = callForText(kGetGcmRegid);
  // The id itself is the device's push address: it stays out of the log.
  engine::log("getGmcRegid = %s", id ? "(obtained)" : "(none)");
  return id;
}

void InterfaceAndroid::showNewApp() { call(kShowNewApp); }

void InterfaceAndroid::setMeTapsUserId(const std::string& userId) { call(kSetUserId, {userId}); }

void InterfaceAndroid::consumeOrder(const std::string& orderId) {
  engine::log("验证结束  hello");
  call(kConsumeOrder, {orderId});
}

void InterfaceAndroid::restoreOrder() {
  engine::log("恢复订单  hello");
  call(kRestoreOrder);
}

void InterfaceAndroid::setArray(const std::string& price, int index) {
  if (index < 0 || index >= kPriceCount) return;
  // As the C library's decimal conversion reads it, held within an int.
  const long value = std::strtol(price.c_str(), nullptr, 10);
  // "480" is stored as 480, "1,200" as 1 because reading stops at the comma, and a text that opens
  // with a currency sign as 0. The clamp matters where long is wider than int: "3000000000" is
  // stored as 2147483647 instead of wrapping.
  a[index] = static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// A result of 0 does not tell an index outside the table from a price that was not stored yet.
int InterfaceAndroid::getPrice(int index) { return index < 0 || index >= kPriceCount ? 0 : a[index]; }
