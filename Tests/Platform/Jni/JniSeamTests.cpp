// The Java seam against a real Java virtual machine: the core's library is loaded by Java as the application
// loads it, the bridge's calls reach the Java methods by their exact names and signatures (from any thread),
// texts cross in both directions whole, and Java's calls into the six exports have their effects on the main
// thread on a later frame.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Platform/Jni/JniJavaPart.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Classes/PurchaseRecord.h"
#include "Tests/Support/Engine/EngineTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The virtual machine uses faults on purpose (null checks, safepoints) and keeps its memory to the end.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}
#endif

namespace kz {
namespace {

constexpr const char* kActivity = "jp/vellomarine/pomupiku/ZorvikJP";

// What the virtual machine printed: a Java exception that the core describes, and, with the interface checks
// on, a warning for every misuse of the interface.
std::string vmOutput;
jint JNICALL collectVmOutput(FILE* /*stream*/, const char* format, va_list arguments) {
  char line[1024];
  const int written = std::vsnprintf(line, sizeof line, format, arguments);
  vmOutput += line;
  return written;
}

class JniSeamTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThreadTasks::shared()->start();
    std::string classPath = std::string("-Djava.class.path=") + POMUPIKU_TEST_JAR;
    vmOutput.clear();
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collectVmOutput)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    // The application's Java part loads the core; its load hook installs the bridge's Java part.
    callStaticVoid(kActivity, "loadCore", "(Ljava/lang/String;)V", newJavaString(env, POMUPIKU_CORE_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
  }
  void TearDown() override {
    EXPECT_EQ(vmOutput.find("WARNING in native method"), std::string::npos) << vmOutput;
    EXPECT_EQ(vmOutput.find("FATAL ERROR in native method"), std::string::npos) << vmOutput;
    InterfaceAndroid::setJavaPart(nullptr);
    vm->DestroyJavaVM();
    EngineTest::TearDown();
  }

  template <typename... Args>
  void callStaticVoid(const char* classPath, const char* name, const char* signature, Args... args) {
    jclass owner = env->FindClass(classPath);
    ASSERT_NE(owner, nullptr) << classPath;
    jmethodID method = env->GetStaticMethodID(owner, name, signature);
    ASSERT_NE(method, nullptr) << name;
    env->CallStaticVoidMethod(owner, method, args...);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(owner);
  }
  // What the Java methods were called with since the last look, one call a line.
  std::string javaCalls() {
    jclass owner = env->FindClass(kActivity);
    jmethodID take = env->GetStaticMethodID(owner, "takeCalls", "()Ljava/lang/String;");
    auto calls = static_cast<jstring>(env->CallStaticObjectMethod(owner, take));
    EXPECT_FALSE(env->ExceptionCheck());
    std::string text = fromJavaString(env, calls);
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(owner);
    return text;
  }
  InterfaceAndroid& bridge() { return *InterfaceAndroid::getInstance(); }

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
};

TEST_F(JniSeamTest, TheBridgeReachesEveryJavaMethod) {
  EXPECT_EQ(bridge().getMacAddress(), "device-ラ🍎");
  EXPECT_EQ(bridge().getGcmRegid(), std::nullopt);  // Java answered null
  bridge().buy("vovuva2", "360");
  bridge().queryPrice(4);
  bridge().share("いっしょにあそぼう🍓");
  bridge().trackPayment("vovuva2", 2.5f);
  auto* data = engine::Dictionary::create();
  data->setObject(engine::String::create("ちゃちゃ"), "uid");
  data->setObject(engine::String::create("3"), "floor");
  bridge().flurryEvent("finishgame", data);
  bridge().setAdVisible(true);
  bridge().setFullAdVisible(false);
  bridge().showNewApp();
  bridge().setMeTapsUserId("ちゃちゃ");
  bridge().consumeOrder("GPA.1");
  bridge().restoreOrder();
  EXPECT_EQ(javaCalls(),
            "buy vovuva2 360\nqueryPrice 4\nshare いっしょにあそぼう🍓\ntrackPayment vovuva2 2.5\n"
            "flurryEvnet finishgame uid=ちゃちゃ floor=3\nsetAdVisible true\nsetFullAdVisible false\n"
            "showNewApp\nsetuserid ちゃちゃ\nconsumeOrder GPA.1\nrestoreOrder\n");
}

TEST_F(JniSeamTest, AMissingOrFailingJavaMethodIsSkipped) {
  test::LogLines log;
  bridge().trackEvent(3);  // not in the activity
  EXPECT_TRUE(log.has("jni:此函数不存在  trackEvent"));
  bridge().goTwitter();  // throws in Java
  bridge().showNewApp();
  EXPECT_EQ(javaCalls(), "goTwitter\nshowNewApp\n");
}

TEST_F(JniSeamTest, ThreadsThatJavaDidNotStartFindTheApplicationsClasses) {
  JniJavaPart part(vm);
  std::string id;
  std::thread([&] {
    JavaValue result;
    if (part.callStatic({kActivity, "getDeviceID", "()Ljava/lang/String;"}, {}, &result)) {
      id = std::get<std::string>(result);
    }
  }).join();
  EXPECT_EQ(id, "device-ラ🍎");
}

TEST_F(JniSeamTest, JavasCallbacksTakeEffectOnALaterFrame) {
  test::PurchaseRecord purchases;
  std::vector<unsigned> posted;
  struct Listener : engine::Object {
    std::vector<unsigned>* posted;
    void heard(CCMessage* message) { posted->push_back(message->getType()); }
  };
  auto listener = engine::Ref<Listener>::adopt(new Listener());
  listener->posted = &posted;
  for (unsigned type : {kMsgBillingNotSupported, kMsgShareAppMissing}) {
    CCMessageManager::defaultManager()->registerReceiver(listener, type, nullptr, &Listener::heard, listener);
  }
  gShareState = true;

  callStaticVoid("jp/vellomarine/pomupiku/GoogleBilling", "answerAll", "()V");
  EXPECT_TRUE(purchases.seen().empty());
  EXPECT_EQ(InterfaceAndroid::getPrice(2), 0);
  step(2);
  EXPECT_EQ(InterfaceAndroid::getPrice(2), 360);
  EXPECT_EQ(purchases.seen(), (std::vector<std::string>{"{\"orderId\":\"GPA.1\"}|c2lnbmF0dXJl", "failed"}));
  EXPECT_EQ(bridge().getLastPurchaseFailure(), "User canceled. (response: -1005:User cancelled)");
  EXPECT_EQ(posted, (std::vector<unsigned>{kMsgBillingNotSupported, kMsgShareAppMissing}));
  EXPECT_FALSE(gShareState);

  callStaticVoid("jp/vellomarine/pomupiku/GoogleBilling", "quit", "()V");
  step(2);
  EXPECT_TRUE(director().isEnding());
  CCMessageManager::defaultManager()->removeReceiver(listener);
}

}  // namespace
}  // namespace kz
