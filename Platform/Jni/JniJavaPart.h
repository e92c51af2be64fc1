#pragma once
// The application's Java part reached through the Java virtual machine that loaded the library: static
// methods looked up by class path, name and signature, texts passed as Java strings (converted through
// UTF-16, so any character survives) and every local reference deleted after the call. Made when the
// virtual machine loads the library and owned by the Java bridge from then on.

#include <jni.h>

#include "Classes/JavaPart.h"

namespace kz {

class JniJavaPart : public JavaPart {
 public:
  // Keeps the class loader of the activity's class when it can be found now: threads that the virtual
  // machine did not start find the application's classes only through it.
  explicit JniJavaPart(JavaVM* vm);
  ~JniJavaPart() override;

  bool callStatic(const JavaMethod& method, std::span<const JavaValue> arguments, JavaValue* result) override;

 private:
  // The calling thread's environment, attaching the thread when it is not yet known to the machine.
  JNIEnv* environment() const;
  // A local reference to the class, or null (with the machine's exception cleared).
  jclass findClass(JNIEnv* env, const char* classPath) const;

  JavaVM* vm_;
  jobject classLoader_ = nullptr;  // a global reference
  jmethodID loadClass_ = nullptr;
};

// Texts across the seam: UTF-8 on our side, UTF-16 Java strings on the other.
jstring newJavaString(JNIEnv* env, const std::string& text);
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace kz
