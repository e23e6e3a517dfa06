// The library's own entry points, under the JNI names of our Java classes:
// loading the library, the app-init entry of the host class and the ad-closed
// method of the ad kit's Java half.
#include <jni.h>

#include <memory>

#include "ads/AdKit.h"
#include "ads/JniAdKit.h"
#include "app/AppDelegate.h"
#include "engine/HostedRun.h"
#include "engine/Utils.h"

// When the JVM loads the library: the game's ad calls go to the kit's Java
// half from now on. The class is looked up here, where the JVM finds the
// classes of whoever loaded the library; from the game's own thread it may not.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (std::unique_ptr<JniAdKit> kit = JniAdKit::find(vm, env)) installAdKit(std::move(kit));
    return JNI_VERSION_1_6;
}

// App-init: one line of the debug log tagged "main" naming this entry, then
// the application object, which the engine keeps for the life of the process.
// Called again (the host's activity made anew), it keeps the first one: a
// running game holds on to it.
extern "C" JNIEXPORT void JNICALL Java_com_sugartrail_game_GameHost_nativeInit(JNIEnv*, jobject) {
    engine::debugLog("main", __func__);
    if (!engine::HostedRun::application()) engine::HostedRun::adoptApplication(std::make_unique<AppDelegate>());
}

// The kit's Java half: the player closed a full-screen ad. Any thread may
// call it; the report reaches the game on its main thread at the next frame.
extern "C" JNIEXPORT void JNICALL Java_com_sugartrail_ads_AdKit_nativeAdClosed(JNIEnv*, jclass) {
    notifyAdClosed();
}
