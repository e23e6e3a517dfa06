package com.sugartrail.ads;

/**
 * The Java half of the game's ad and analytics kit. The game's native code
 * calls the four static methods below on its main thread and never waits for
 * them; they go on to the {@link Service} the application set, which shows the
 * ads. Without a service every call does nothing, and a screen waiting for a
 * full-screen ad gives up by itself after a while.
 *
 * When the player closes a full-screen ad, the service calls
 * {@link #nativeAdClosed()}, from any thread: the game takes the report over
 * on its own main thread at its next frame.
 */
public final class AdKit {
    /** Whatever shows the ads and counts the screens. */
    public interface Service {
        void showBanner(int position);
        void hideBanner(int position);
        void showFullScreenAd();
        void setScreenName(String name);
    }

    private static volatile Service service;

    private AdKit() {}

    /** The service the game's calls go to from now on; null for none. */
    public static void setService(Service newService) {
        service = newService;
    }

    /** The player closed a full-screen ad. */
    public static native void nativeAdClosed();

    // Called by the game's native code.

    static void showBanner(int position) {
        Service s = service;
        if (s != null) s.showBanner(position);
    }

    static void hideBanner(int position) {
        Service s = service;
        if (s != null) s.hideBanner(position);
    }

    static void showFullScreenAd() {
        Service s = service;
        if (s != null) s.showFullScreenAd();
    }

    static void setScreenName(String name) {
        Service s = service;
        if (s != null) s.setScreenName(name);
    }
}
