/*
 * Answers the game's static Java calls on the desktop. `callStatic` looks a call up in a fixed
 * table, then runs the entry's handler or just logs the call. Handlers read text through `textAt`
 * and `textsAt`, which turn a missing or wrongly typed argument into an empty value. Purchase
 * calls go on to the store, shared text to the clipboard and analytics to the log. Only the device
 * id is written to the result; a share answers through `JavaCallbacks`.
 */
#include "Platform/Desktop/DesktopJavaPart.h"

#include <cstring>

#include "Classes/InterfaceAndroid.h"
#include "Classes/JavaCallbacks.h"
#include "Engine/Core/Log.h"
#include "Platform/Desktop/ClipboardShare.h"
#include "Platform/Desktop/DeviceId.h"

namespace kz::desktop {

namespace {

constexpr const char* kActivity = InterfaceAndroid::kActivityClass;
constexpr const char* kPush = InterfaceAndroid::kPushClass;

std::string textAt(std::span<const JavaValue> arguments, size_t index) {
  const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
  return text ? *text : std::string();
}

// Returns a reference, so the fallback is a static that outlives the call; a found list belongs to
// the caller's arguments and lasts no longer than they do.
const std::vector<std::string>& textsAt(std::span<const JavaValue> arguments, size_t index) {
  static const std::vector<std::string> none;
  const auto* texts =
      index < arguments.size() ? std::get_if<std::vector<std::string>>(&arguments[index]) : nullptr;
  return texts ? *texts : none;
}

// A list shows only its size: three strings give `[3 texts]`. A value that is none of the tested
// types prints as null.
std::string describe(const JavaValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* real = std::get_if<float>(&value)) return std::to_string(*real);
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    return "[" + std::to_string(texts->size()) + " texts]";
  }
  return "null";
}

}  // namespace

// The methods the stand-in answers; a null handler only logs the call.
struct DesktopJavaPart::Entry {
  const char* classPath;
  const char* name;
  const char* signature;
  void (DesktopJavaPart::*handler)(Arguments, JavaValue*);
};

// These strings are compared exactly with the caller's, so changing a name or signature here
// leaves that call unmatched.
const DesktopJavaPart::Entry DesktopJavaPart::kMethods[] = {
    {kActivity, "getDeviceID", "()Ljava/lang/String;", &DesktopJavaPart::getDeviceId},
    {kPush, "getGcmRegid", "()Ljava/lang/String;", &DesktopJavaPart::getGcmRegid},
    {kActivity, "buy", "(Ljava/lang/String;Ljava/lang/String;)V", &DesktopJavaPart::buy},
    {kActivity, "queryPrice", "(I)V", &DesktopJavaPart::queryPrice},
    {kActivity, "consumeOrder", "(Ljava/lang/String;)V", &DesktopJavaPart::consumeOrder},
    {kActivity, "restoreOrder", "()V", &DesktopJavaPart::restoreOrder},
    {kActivity, "share", "(Ljava/lang/String;)V", &DesktopJavaPart::share},
    {kActivity, "flurryEvnet", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
     &DesktopJavaPart::flurryEvent},
    {kActivity, "goTwitter", "()V", nullptr},
    {kActivity, "showNewApp", "()V", nullptr},
    {kActivity, "trackPayment", "(Ljava/lang/String;F)V", nullptr},
    {kActivity, "trackEvent", "(I)V", nullptr},
    {kActivity, "setAdVisible", "(Z)V", nullptr},
    {kActivity, "setFullAdVisible", "(Z)V", nullptr},
    {kActivity, "setuserid", "(Ljava/lang/String;)V", nullptr},
};

// The device id is loaded once, so each `getDeviceID` call gives the same text while this object
// lives.
DesktopJavaPart::DesktopJavaPart(const std::string& home) : deviceId_(DeviceId::load(home)), store_(home) {}

// True means the method is listed, even if it was only logged; false means no entry matched and
// `result` is untouched.
bool DesktopJavaPart::callStatic(const JavaMethod& method, Arguments arguments, JavaValue* result) {
  for (const Entry& entry : kMethods) {
    if (std::strcmp(entry.classPath, method.classPath) != 0 || std::strcmp(entry.name, method.name) != 0 ||
        std::strcmp(entry.signature, method.signature) != 0) {
      continue;
    }
    // Reset before the handler runs, so a method that writes no result leaves a default value, not
    // the caller's old one.
    if (result) *result = JavaValue();
    if (entry.handler) {
      (this->*entry.handler)(arguments, result);
    } else {
      note(method, arguments);
    }
    return true;
  }
  return false;
}

void DesktopJavaPart::getDeviceId(Arguments, JavaValue* result) {
  if (result) *result = deviceId_;
}

// No push service on the desktop.
void DesktopJavaPart::getGcmRegid(Arguments, JavaValue*) {}

void DesktopJavaPart::buy(Arguments arguments, JavaValue*) {
  store_.buy(textAt(arguments, 0), textAt(arguments, 1));
}

void DesktopJavaPart::queryPrice(Arguments arguments, JavaValue*) {
  const auto* index = arguments.empty() ? nullptr : std::get_if<int>(&arguments[0]);
  // A missing or non-int argument drops the query instead of asking for index 0.
  if (index) store_.queryPrice(*index);
}

void DesktopJavaPart::consumeOrder(Arguments arguments, JavaValue*) {
  store_.consumeOrder(textAt(arguments, 0));
}

void DesktopJavaPart::restoreOrder(Arguments, JavaValue*) { store_.restoreOrder(); }

void DesktopJavaPart::share(Arguments arguments, JavaValue*) {
  // A failed copy reaches the game as false through the install callback.
  JavaCallbacks::postIsInstall(copyToClipboard(textAt(arguments, 0)));
}

void DesktopJavaPart::flurryEvent(Arguments arguments, JavaValue*) {
  std::string line = "desktop analytics: " + textAt(arguments, 0);
  const auto& keys = textsAt(arguments, 1);
  const auto& values = textsAt(arguments, 2);
  // Keys and values pair by position: keys a, b with the single value 1 add ` a=1 b=`, and surplus
  // values are ignored.
  for (size_t i = 0; i < keys.size(); ++i) line += " " + keys[i] + "=" + (i < values.size() ? values[i] : "");
  engine::log("%s", line.c_str());
}

void DesktopJavaPart::note(const JavaMethod& method, Arguments arguments) {
  std::string line = std::string("desktop: ") + method.name + "(";
  // For `trackPayment` with "x" and 2.5 the log reads `desktop: trackPayment("x", 2.500000)
  // (logged only)`; the closing parenthesis comes from the format string below.
  for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + describe(arguments[i]);
  engine::log("%s) (logged only)", line.c_str());
}

}  // namespace kz::desktop
