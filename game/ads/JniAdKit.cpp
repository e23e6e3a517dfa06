/*
 * Forwards the kit's operations to static methods of a Java class through JNI. The class and its
 * method ids are looked up once, in find, which gives null if any is missing, so a kit handed out
 * has every id it calls. Each operation then gets the current thread's JNIEnv, makes its call and
 * clears any Java exception before returning to the game.
 */
#include "ads/JniAdKit.h"

#include "engine/Utils.h"

namespace {

constexpr const char* kKitClass = "com/sugartrail/ads/AdKit";

}  // namespace

std::unique_ptr<JniAdKit> JniAdKit::find(JavaVM* vm, JNIEnv* env) {
    jclass found = env->FindClass(kKitClass);
    if (!found) {
        env->ExceptionClear();
        engine::debugLog("ads", std::string("no ad kit: the class ") + kKitClass + " is missing");
        return nullptr;
    }
    std::unique_ptr<JniAdKit> kit(new JniAdKit());
    kit->vm = vm;
    // FindClass gives a local reference, good only for this thread and native call; the global one
    // keeps the class and its method ids usable later.
    kit->kitClass = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    kit->showBannerMethod = env->GetStaticMethodID(kit->kitClass, "showBanner", "(I)V");
    kit->hideBannerMethod = env->GetStaticMethodID(kit->kitClass, "hideBanner", "(I)V");
    kit->showFullScreenMethod = env->GetStaticMethodID(kit->kitClass, "showFullScreenAd", "()V");
    kit->setScreenNameMethod = env->GetStaticMethodID(kit->kitClass, "setScreenName", "(Ljava/lang/String;)V");
    if (!kit->showBannerMethod || !kit->hideBannerMethod || !kit->showFullScreenMethod ||
        !kit->setScreenNameMethod) {
        env->ExceptionClear();
        engine::debugLog("ads", std::string("no ad kit: ") + kKitClass + " lacks one of its four methods");
        return nullptr;  // the destructor lets go of the class
    }
    return kit;
}

JniAdKit::~JniAdKit() {
    if (!kitClass) return;
    if (JNIEnv* e = env()) e->DeleteGlobalRef(kitClass);
}

JNIEnv* JniAdKit::env() const {
    JNIEnv* e = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for on each call, and a thread unknown to the
    // VM is attached first.
    if (vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
    return nullptr;
}

void JniAdKit::finishCall(JNIEnv* e) const {
    // Most JNI calls are not allowed while an exception is pending, so it is logged and cleared
    // here.
    if (!e->ExceptionCheck()) return;
    e->ExceptionDescribe();
    e->ExceptionClear();
}

void JniAdKit::showBanner(int position) {
    if (JNIEnv* e = env()) {
        e->CallStaticVoidMethod(kitClass, showBannerMethod, jint(position));
        finishCall(e);
    }
}

void JniAdKit::hideBanner(int position) {
    if (JNIEnv* e = env()) {
        e->CallStaticVoidMethod(kitClass, hideBannerMethod, jint(position));
        finishCall(e);
    }
}

void JniAdKit::showFullScreenAd() {
    if (JNIEnv* e = env()) {
        e->CallStaticVoidMethod(kitClass, showFullScreenMethod);
        finishCall(e);
    }
}

void JniAdKit::setScreenName(const std::string& name) {
    JNIEnv* e = env();
    if (!e) return;
    jstring text = e->NewStringUTF(name.c_str());
    if (!text) {
        e->ExceptionClear();
        return;
    }
    e->CallStaticVoidMethod(kitClass, setScreenNameMethod, text);
    finishCall(e);
    // Without a return to Java to free it, a local reference would stay for each name set.
    e->DeleteLocalRef(text);
}
