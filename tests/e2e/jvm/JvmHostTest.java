import com.sugartrail.ads.AdKit;
import com.sugartrail.game.GameHost;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/**
 * The game in a real JVM, as a device's host runs it: the library is loaded by
 * the host class, app-init makes the application object, frames run on this
 * thread (the game's main thread), and the player goes past the logo and the
 * title to the main menu, whose add-life button asks for a full-screen ad: the
 * call reaches the kit's Java half on that thread. The ad-closed report from a
 * second thread is taken on the main thread at the next frame, never on the
 * calling thread: only then does the player record gain its life. A second
 * start in the same process, on another player's folder, starts from that
 * player's record alone; frame times that are no times are refused, and so
 * is a frame from another thread.
 *
 * Arguments: the asset folder and an empty work folder. Run with TZ=UTC.
 */
public final class JvmHostTest {
    private static final double FRAME = 1.0 / 60.0;
    private static final int W = 1280, H = 720;
    // The main menu's add-life button, beside the lives at the top left of a 1280 x 720 window.
    private static final float ADD_LIFE_X = 220, ADD_LIFE_Y = 677;
    private static int frames = 0;

    /** What the kit's Java half was asked, and on which thread. */
    private static final List<String> kitCalls = new CopyOnWriteArrayList<>();

    public static void main(String[] args) throws Exception {
        Path assets = Path.of(args[0]);
        Path work = Path.of(args[1]);
        Path data = work.resolve("data");
        Files.createDirectories(data);
        Path record = data.resolve("database.txt");
        Path log = work.resolve("events.jsonl");
        // Three lives, the last ad life an hour ago: the add-life button may show an ad.
        long now = System.currentTimeMillis() / 1000;
        Files.writeString(record, recordText(3, now, now - 3600, 0));

        Thread gameThread = Thread.currentThread();
        AdKit.setService(new AdKit.Service() {
            public void showBanner(int position) { note("banner-show " + position); }
            public void hideBanner(int position) { note("banner-hide " + position); }
            public void showFullScreenAd() { note("fullscreen"); }
            public void setScreenName(String name) { note("screen-name " + name); }
            private void note(String call) {
                kitCalls.add(call + (Thread.currentThread() == gameThread ? " on the game thread" : " elsewhere"));
            }
        });

        new GameHost().nativeInit();
        int started = GameHost.nativeStart(new String[] {
            "--size", W + "x" + H, "--assets", assets.toString(), "--data-dir", data.toString(),
            "--log", log.toString()});
        check(started == 0, "the game starts (status " + started + ")");

        // Past the logo; a tap on the title opens the main menu.
        runSeconds(2.2);
        tap(W / 2f, H / 2f);
        runSeconds(0.5);
        check(kitCalls.contains("screen-name Main menu on the game thread"),
              "the main menu told the kit its screen name on the game thread: " + kitCalls);
        check(kitCalls.contains("banner-show 0 on the game thread"), "the main menu shows its banner: " + kitCalls);

        tap(ADD_LIFE_X, ADD_LIFE_Y);
        check(kitCalls.contains("fullscreen on the game thread"), "add-life asks for an ad: " + kitCalls);
        check(lives(record) == 3, "no life before the ad closes: lives " + lives(record));

        // The kit's report comes from a thread of its own.
        Thread kitThread = new Thread(AdKit::nativeAdClosed, "ad kit");
        kitThread.start();
        kitThread.join();
        check(logLine(log, "\"action\": \"closed\"") == null, "nothing is taken on the kit's thread");
        check(lives(record) == 3, "the record is not touched on the kit's thread: lives " + lives(record));

        runFrames(1);
        String closed = logLine(log, "\"action\": \"closed\"");
        check(closed != null && closed.contains("\"frame\": " + frames + ","),
              "the next frame on the game thread takes the report (frame " + frames + "): " + closed);
        check(lives(record) == 4, "the closed ad gave the life at that frame: lives " + lives(record));

        runFrames(5);
        int status = GameHost.nativeFinish();
        check(status == 0, "the game finishes with status 0 (" + status + ")");

        // Another player's folder: 13 stars and a damaged count of lives that
        // the game mends and writes back at once.
        Path data2 = work.resolve("data2");
        Files.createDirectories(data2);
        Path record2 = data2.resolve("database.txt");
        Files.writeString(record2, recordText(9, now, now - 3600, 0, 13));
        String firstRecord = Files.readString(record);
        started = GameHost.nativeStart(new String[] {
            "--size", W + "x" + H, "--assets", assets.toString(), "--data-dir", data2.toString(),
            "--log", work.resolve("events2.jsonl").toString()});
        check(started == 0, "the game starts again (status " + started + ")");
        runFrames(3);
        List<String> second = Files.readAllLines(record2, StandardCharsets.UTF_8);
        check(second.get(0).equals("5") && second.get(7).equals("13"),
              "the second player's own record, mended: " + second);
        check(Files.readString(record).equals(firstRecord), "the first player's record is untouched");

        for (double bad : new double[] {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, -1.0})
            check(GameHost.nativeFrame(bad), "a frame of " + bad + " s is refused and the game goes on");
        boolean[] otherThreadRan = {true};
        Thread other = new Thread(() -> otherThreadRan[0] = GameHost.nativeFrame(FRAME), "not the game's");
        other.start();
        other.join();
        check(!otherThreadRan[0], "a frame from another thread is refused");
        runFrames(3);
        status = GameHost.nativeFinish();
        check(status == 0, "the second game finishes with status 0 (" + status + ")");

        System.out.println("jvm host: all passed");
    }

    private static void runFrames(int n) {
        for (int i = 0; i < n; ++i) {
            check(GameHost.nativeFrame(FRAME), "frame " + (frames + 1) + " runs");
            ++frames;
        }
    }

    private static void runSeconds(double seconds) {
        runFrames((int) Math.round(seconds / FRAME));
    }

    private static void tap(float x, float y) {
        GameHost.nativeTouch(GameHost.TOUCH_DOWN, x, y);
        runFrames(1);
        GameHost.nativeTouch(GameHost.TOUCH_UP, x, y);
        runFrames(1);
    }

    /** The player record's 20 lines: lives, their timer, stars, the ad life's time, sound, play count. */
    private static String recordText(int lives, long lifeTime, long adTime, int playCount) {
        return recordText(lives, lifeTime, adTime, playCount, 0);
    }

    private static String recordText(int lives, long lifeTime, long adTime, int playCount, int stars) {
        return lives + "\n" + instant(lifeTime) + stars + "\n0\n" + instant(adTime) + "1\n100\n1\n100\n" + playCount;
    }

    /** Seconds, minutes, hours, day of month, month from 0, years since 1900, one a line. */
    private static String instant(long epochSeconds) {
        ZonedDateTime t = ZonedDateTime.ofInstant(java.time.Instant.ofEpochSecond(epochSeconds), ZoneOffset.UTC);
        return t.getSecond() + "\n" + t.getMinute() + "\n" + t.getHour() + "\n" + t.getDayOfMonth() + "\n" +
               (t.getMonthValue() - 1) + "\n" + (t.getYear() - 1900) + "\n";
    }

    private static int lives(Path record) throws IOException {
        return Integer.parseInt(Files.readAllLines(record, StandardCharsets.UTF_8).get(0).trim());
    }

    private static String logLine(Path log, String fragment) throws IOException {
        for (String line : Files.readAllLines(log, StandardCharsets.UTF_8))
            if (line.contains(fragment)) return line;
        return null;
    }

    /** The first failed check ends the program: the checks after it build on it. */
    private static void check(boolean ok, String what) {
        if (ok) return;
        System.out.println("FAILED: " + what);
        System.exit(1);
    }
}
