#pragma once
// The application's Java part as the core reaches it: static methods found by class path, name and JNI
// signature, called with texts, numbers, flags and text arrays. The Java virtual machine provides one form
// (Platform/Jni), the desktop program a stand-in (Platform/Desktop). The platform installs one in the Java
// bridge before launch; `InterfaceAndroid` owns it from then on. Main thread only.

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kz {

// One argument or result: null, a boolean, an int, a float, a text (UTF-8) or an array of texts.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>>;

struct JavaMethod {
  const char* classPath;  // "jp/vellomarine/pomupiku/ZorvikJP"
  const char* name;
  const char* signature;  // "(Ljava/lang/String;)V"
};

class JavaPart {
 public:
  virtual ~JavaPart() = default;
  // Calls the static method with the arguments in the order of its signature. False when the class or the
  // method with that signature does not exist, and then nothing was called. A method that returns a text
  // leaves it in `result` (null stays monostate); `result` may be null for void methods.
  virtual bool callStatic(const JavaMethod& method, std::span<const JavaValue> arguments,
                          JavaValue* result) = 0;
};

}  // namespace kz
