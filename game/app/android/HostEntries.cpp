// What a JVM host needs to run the game: start it with a command line, run one
// frame, hand over a touch or the back key, and finish. The thread that calls
// these is the game's main thread; only the ad kit's report may come from
// another (see NativeEntries.cpp).
#include <jni.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"
#include "engine/HostedRun.h"
#include "engine/Log.h"

#ifndef SUGARTRAIL_DEFAULT_ASSETS
#define SUGARTRAIL_DEFAULT_ASSETS "assets"
#endif

namespace {

engine::HostedRun& hostedRun() {
    static engine::HostedRun run;
    return run;
}

std::vector<std::string> stringsOf(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto* item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        const char* chars = item ? env->GetStringUTFChars(item, nullptr) : nullptr;
        out.emplace_back(chars ? chars : "");
        if (chars) env->ReleaseStringUTFChars(item, chars);
        if (item) env->DeleteLocalRef(item);
    }
    return out;
}

}  // namespace

// The same options as the desktop program's command line (--size gives the
// device's screen). The ad kit is the Java half's, whatever --ads says.
// Returns 0 when the game launched, otherwise the exit status.
extern "C" JNIEXPORT jint JNICALL Java_com_sugartrail_game_GameHost_nativeStart(JNIEnv* env, jclass,
                                                                                  jobjectArray args) {
    CommandLine commandLine;
    std::string error;
    if (!parseCommandLine(stringsOf(env, args), commandLine, error)) {
        engine::logFormat(engine::LogCategory::Harness, "sugartrail: %s", error.c_str());
        return engine::kRunBadInput;
    }
    return hostedRun().start(prepareLaunch(commandLine, SUGARTRAIL_DEFAULT_ASSETS));
}

// One frame of that many seconds; false once the game has ended.
extern "C" JNIEXPORT jboolean JNICALL Java_com_sugartrail_game_GameHost_nativeFrame(JNIEnv*, jclass,
                                                                                      jdouble seconds) {
    return hostedRun().frame(seconds) ? JNI_TRUE : JNI_FALSE;
}

// A touch for the next frame: phase 0 down, 1 move, 2 up; window pixels with y up.
extern "C" JNIEXPORT void JNICALL Java_com_sugartrail_game_GameHost_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                                 jfloat x, jfloat y) {
    if (phase < 0 || phase > 2) return;
    hostedRun().touch(static_cast<engine::TouchPhase>(phase), x, y);
}

extern "C" JNIEXPORT void JNICALL Java_com_sugartrail_game_GameHost_nativeBackKey(JNIEnv*, jclass) {
    hostedRun().backKey();
}

// Ends the run; returns its exit status.
extern "C" JNIEXPORT jint JNICALL Java_com_sugartrail_game_GameHost_nativeFinish(JNIEnv*, jclass) {
    return hostedRun().finish();
}
