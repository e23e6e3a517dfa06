#pragma once
// The ad kit of a device: every call of the game goes on to the static methods
// of the kit's Java half, com.sugartrail.ads.AdKit, on the calling thread (the
// game's main thread). The Java half reports a closed ad through its native
// method, which calls notifyAdClosed. A Java exception thrown by a call is
// written to the log and cleared: the game never waits for the kit.
#include <jni.h>

#include <memory>

#include "ads/AdKit.h"

class JniAdKit : public AdKit {
public:
    // The Java half as found when the library was loaded; null when the host
    // has no such class (its calls would have nowhere to go).
    static std::unique_ptr<JniAdKit> find(JavaVM* vm, JNIEnv* env);
    ~JniAdKit() override;

    void showBanner(int position) override;
    void hideBanner(int position) override;
    void showFullScreenAd() override;
    void setScreenName(const std::string& name) override;

private:
    JniAdKit() = default;
    // The environment of the calling thread, attaching it when the JVM does not know it.
    JNIEnv* env() const;
    void finishCall(JNIEnv* env) const;

    JavaVM* vm = nullptr;
    jclass kitClass = nullptr;  // a global reference
    jmethodID showBannerMethod = nullptr;
    jmethodID hideBannerMethod = nullptr;
    jmethodID showFullScreenMethod = nullptr;
    jmethodID setScreenNameMethod = nullptr;
};
