package com.sugartrail.game;

/**
 * Loads the game's native library and runs it. A host makes one GameHost,
 * calls {@link #nativeInit()} once, then starts the game with its options and
 * runs frames; touches and the back key are handed over between frames.
 * Every method but the ad kit's report must be called on one thread, which
 * is the game's main thread.
 */
public final class GameHost {
    static {
        System.loadLibrary("sugartrail");
    }

    /** App-init: makes the game's application object. */
    public native void nativeInit();

    /**
     * Starts the game with the options of the desktop program's command line
     * (for example "--size", "1280x720", "--data-dir", dir). Returns 0 when it
     * launched, otherwise its exit status.
     */
    public static native int nativeStart(String[] args);

    /** Runs one frame of that many seconds; false once the game has ended. */
    public static native boolean nativeFrame(double seconds);

    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;

    /** A touch for the next frame, in window pixels with y upwards. */
    public static native void nativeTouch(int phase, float x, float y);

    /** The back key, for the next frame. */
    public static native void nativeBackKey();

    /** Ends the game; returns its exit status. */
    public static native int nativeFinish();
}
