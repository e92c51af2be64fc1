#pragma once
// The desktop program's stand-in for the application's Java part, answering the same static methods: the
// device id kept in the home folder, the sandbox store, sharing to the clipboard, and analytics, adverts and
// the maker's pages that only log. Nothing leaves the machine; every answer reaches the game on the main
// thread on a later frame, as the Java part's would. Installed in the Java bridge by main().

#include <string>

#include "Classes/JavaPart.h"
#include "Platform/Desktop/SandboxStore.h"

namespace kz::desktop {

class DesktopJavaPart : public JavaPart {
 public:
  // The home folder must exist.
  explicit DesktopJavaPart(const std::string& home);

  bool callStatic(const JavaMethod& method, std::span<const JavaValue> arguments, JavaValue* result) override;

  const std::string& deviceId() const { return deviceId_; }
  const SandboxStore& store() const { return store_; }

 private:
  using Arguments = std::span<const JavaValue>;
  struct Entry;
  static const Entry kMethods[];

  void getDeviceId(Arguments, JavaValue* result);
  void getGcmRegid(Arguments, JavaValue* result);
  void buy(Arguments arguments, JavaValue*);
  void queryPrice(Arguments arguments, JavaValue*);
  void consumeOrder(Arguments arguments, JavaValue*);
  void restoreOrder(Arguments, JavaValue*);
  void share(Arguments arguments, JavaValue*);
  void flurryEvent(Arguments arguments, JavaValue*);
  // The calls that only say in the log what they would have done.
  void note(const JavaMethod& method, Arguments arguments);

  std::string deviceId_;
  SandboxStore store_;
};

}  // namespace kz::desktop
