/*
 * Calls static Java methods from native code. The constructor stores the application's class
 * loader if the activity's class can be found; callStatic then gets the thread's environment,
 * finds the class, looks up the method, converts the arguments and turns the answer back into
 * UTF-8. Failing to reach the method gives false, while an exception thrown by the method is
 * logged and cleared. Failed lookups clear their exception as well, because most JNI calls must
 * not be made while one is pending.
 */
#include "Platform/Jni/JniJavaPart.h"

#include <string>
#include <string_view>
#include <vector>

#include "Classes/InterfaceAndroid.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Utf8.h"

namespace kz {

namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogateEnd = 0xE000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr std::string_view kReturnsVoid = ")V";

// Clears a pending Java exception, describing it in the log; true when there was one.
bool clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

std::u16string toUtf16(const std::string& text) {
  const std::string clean = engine::utf8::sanitise(text);
  std::u16string units;
  for (size_t offset = 0; offset < clean.size();) {
    const char32_t point = engine::utf8::next(clean, offset);
    if (point < kFirstSupplementary) {
      units.push_back(static_cast<char16_t>(point));
    } else {
      // Splits the 20 bits above 0x10000 into two halves of 10. U+1F600 leaves 0xF600: the upper
      // bits 0x3D give D83D and the lower bits 0x200 give DE00.
      const char32_t above = point - kFirstSupplementary;
      units.push_back(static_cast<char16_t>(kHighSurrogate + (above >> kSurrogateBits)));
      units.push_back(static_cast<char16_t>(kLowSurrogate + (above & kSurrogateMask)));
    }
  }
  return units;
}

std::string fromUtf16(const jchar* units, jsize count) {
  std::string text;
  for (jsize i = 0; i < count; ++i) {
    char32_t point = units[i];
    const bool high = point >= kHighSurrogate && point < kLowSurrogate;
    const bool lowNext = i + 1 < count && units[i + 1] >= kLowSurrogate && units[i + 1] < kSurrogateEnd;
    // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i takes the
    // second unit, so that the loop does not meet it again as a lone half.
    if (high && lowNext) {
      point =
          kFirstSupplementary + ((point - kHighSurrogate) << kSurrogateBits) + (units[++i] - kLowSurrogate);
    } else if (point >= kHighSurrogate && point < kSurrogateEnd) {
      point = engine::utf8::kReplacement;  // a lone half of a pair
    }
    engine::utf8::append(text, point);
  }
  return text;
}

// The local references made for one call's arguments, deleted when the call is over.
class LocalReferences {
 public:
  explicit LocalReferences(JNIEnv* env) : env_(env) {}
  ~LocalReferences() {
    for (jobject reference : references_) env_->DeleteLocalRef(reference);
  }
  template <typename T>
  T keep(T reference) {
    references_.push_back(reference);
    return reference;
  }

 private:
  JNIEnv* env_;
  std::vector<jobject> references_;
};

jvalue toJava(JNIEnv* env, const JavaValue& value, LocalReferences& locals) {
  // Zeroed first, so that a value of none of the types below is passed as 0 or null.
  jvalue java{};
  if (const auto* flag = std::get_if<bool>(&value)) {
    java.z = *flag ? JNI_TRUE : JNI_FALSE;
  } else if (const auto* number = std::get_if<int>(&value)) {
    java.i = *number;
  } else if (const auto* real = std::get_if<float>(&value)) {
    java.f = *real;
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    java.l = locals.keep(newJavaString(env, *text));
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    jclass stringClass = locals.keep(env->FindClass("java/lang/String"));
    jobjectArray array =
        locals.keep(env->NewObjectArray(static_cast<jsize>(texts->size()), stringClass, nullptr));
    for (size_t i = 0; i < texts->size(); ++i) {
      jstring element = newJavaString(env, (*texts)[i]);
      env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
      // The array now refers to the string itself. Deleting the local reference in each pass keeps
      // a long list from filling the local reference table.
      env->DeleteLocalRef(element);
    }
    java.l = array;
  }
  return java;
}

}  // namespace

jstring newJavaString(JNIEnv* env, const std::string& text) {
  const std::u16string units = toUtf16(text);
  // NewStringUTF would expect Java's modified UTF-8, which encodes characters above U+FFFF
  // differently; NewString takes the UTF-16 units as they are.
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize count = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (!units) return {};
  std::string converted = fromUtf16(units, count);
  env->ReleaseStringChars(text, units);
  return converted;
}

JniJavaPart::JniJavaPart(JavaVM* vm) : vm_(vm) {
  JNIEnv* env = environment();
  if (!env) return;
  jclass activity = env->FindClass(InterfaceAndroid::kActivityClass);
  if (!activity) {
    env->ExceptionClear();
    return;
  }
  jclass classClass = env->GetObjectClass(activity);
  jmethodID getClassLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = getClassLoader ? env->CallObjectMethod(activity, getClassLoader) : nullptr;
  if (loader && !clearException(env)) {
    jclass loaderClass = env->GetObjectClass(loader);
    loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // A local reference would end with the native call, so a global one is kept. classLoader_ is
    // set only once loadClass_ is known, because findClass tests the first and then uses both.
    if (loadClass_) classLoader_ = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loaderClass);
  }
  // When the loader is null, the && above stops before clearException, so an exception from a
  // failed lookup is cleared here.
  env->ExceptionClear();
  if (loader) env->DeleteLocalRef(loader);
  env->DeleteLocalRef(classClass);
  env->DeleteLocalRef(activity);
}

JniJavaPart::~JniJavaPart() {
  JNIEnv* env = environment();
  if (env && classLoader_) env->DeleteGlobalRef(classLoader_);
}

JNIEnv* JniJavaPart::environment() const {
  // A thread attached here is detached when it ends; the machine cannot finish while it holds one.
  struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
      if (vm) vm->DetachCurrentThread();
    }
  };
  thread_local Attachment attachment;
  void* env = nullptr;
  if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
    if (vm_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
      engine::log("jni: cannot attach the thread to the Java virtual machine");
      return nullptr;
    }
    // Set only when this function attached the thread, so a thread that Java started is not
    // detached by it.
    attachment.vm = vm_;
  }
  return static_cast<JNIEnv*>(env);
}

jclass JniJavaPart::findClass(JNIEnv* env, const char* classPath) const {
  // Without a kept loader the machine's own lookup is the fallback; it takes the path with
  // slashes.
  if (!classLoader_) {
    jclass found = env->FindClass(classPath);
    if (!found) env->ExceptionClear();
    return found;
  }
  std::string dotted(classPath);
  // loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
  // "java.lang.String".
  for (char& c : dotted) c = c == '/' ? '.' : c;
  jstring name = newJavaString(env, dotted);
  auto found = static_cast<jclass>(env->CallObjectMethod(classLoader_, loadClass_, name));
  env->DeleteLocalRef(name);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return nullptr;
  }
  return found;
}

bool JniJavaPart::callStatic(const JavaMethod& method, std::span<const JavaValue> arguments,
                             JavaValue* result) {
  JNIEnv* env = environment();
  if (!env) return false;
  jclass owner = findClass(env, method.classPath);
  if (!owner) return false;
  LocalReferences locals(env);
  // Handed over before the method lookup, so that the class reference is deleted on the failing
  // return too.
  locals.keep(owner);
  jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
  if (!id) {
    env->ExceptionClear();
    return false;
  }
  std::vector<jvalue> values;
  for (const JavaValue& argument : arguments) values.push_back(toJava(env, argument, locals));
  // The end of the signature picks the call. "(I)V" runs as void and leaves result untouched; any
  // other is called for an object whose answer is read as a jstring, so such a method must return
  // a String or null.
  if (std::string_view(method.signature).ends_with(kReturnsVoid)) {
    env->CallStaticVoidMethodA(owner, id, values.data());
    clearException(env);
    // True says that the method was called, even if it threw; false stands for a missing
    // environment, class or method.
    return true;
  }
  auto answer = static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, values.data()));
  // After an exception the returned value means nothing, so it is dropped unread and the result
  // becomes a default JavaValue.
  if (clearException(env)) answer = nullptr;
  if (result) *result = answer ? JavaValue(fromJavaString(env, answer)) : JavaValue();
  if (answer) env->DeleteLocalRef(answer);
  return true;
}

}  // namespace kz
