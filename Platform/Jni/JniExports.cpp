// The native functions that the application's Java part calls, and the library's load hook. Java may call
// them on any of its threads, so each hands its work to the engine's main thread (JavaCallbacks).

#include <memory>

#include <jni.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/JavaCallbacks.h"
#include "Platform/Jni/JniJavaPart.h"

using kz::JavaCallbacks;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  InterfaceAndroid::setJavaPart(std::make_unique<kz::JniJavaPart>(vm));
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_ZorvikJP_quitGame(JNIEnv*, jclass) {
  JavaCallbacks::postQuitGame();
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_GoogleBilling_setPrice(JNIEnv* env, jclass, jint index,
                                                                           jstring price) {
  JavaCallbacks::postSetPrice(index, kz::fromJavaString(env, price));
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_GoogleBilling_buySuccess(JNIEnv* env, jclass,
                                                                             jstring purchaseData,
                                                                             jstring signature) {
  JavaCallbacks::postBuySuccess(kz::fromJavaString(env, purchaseData), kz::fromJavaString(env, signature));
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_GoogleBilling_buyFail(JNIEnv* env, jclass,
                                                                          jstring message) {
  JavaCallbacks::postBuyFail(kz::fromJavaString(env, message));
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_GoogleBilling_notSupportBilling(JNIEnv*, jclass) {
  JavaCallbacks::postNotSupportBilling();
}

JNIEXPORT void JNICALL Java_jp_vellomarine_pomupiku_LineShareHelper_isInstall(JNIEnv*, jclass,
                                                                              jboolean installed) {
  JavaCallbacks::postIsInstall(installed == JNI_TRUE);
}

}  // extern "C"
