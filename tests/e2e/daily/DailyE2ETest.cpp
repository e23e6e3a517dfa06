// The puzzle of the day as a player meets it: the calendar button on the
// main menu, today's board opened from it and played under its mode's rules,
// the result overlay with Menu alone, and the streak the record keeps from
// one day to the next.
//
// The board of a day is the same on every run, so each day's way through is
// read once from a dump of its board and then played with the arrow keys.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HarnessDriver.h"
#include "PlayerRecord.h"

namespace {

using nlohmann::json;

constexpr int64_t kDaySeconds = 86400;
// 2027-01-01 12:00:00 UTC (the game runs with TZ=UTC), day number 20819.
constexpr int64_t kNoon = 1798804800;
constexpr int64_t kDay = 20819;
constexpr const char* kThroughTheTitle = "wait 2.2s\ntap 640 100\nwait 0.5s\n";
// The maker's work and the page turn to the board.
constexpr const char* kUntilTheBoard = "wait 8s\n";
// The boy's walk, the half second before the result, and its stars filling.
constexpr const char* kUntilTheStars = "wait 10s\n";

// The record's 20 lines every game reads, then the added ones: both timers'
// instants, the latest clock the game saw, no paid win waiting, and the streak.
std::string recordText(const e2e::Record& record, std::optional<std::pair<int, int64_t>> streak,
                       int64_t latestClock = kNoon) {
    std::string text = record.text();
    if (!streak) return text;
    for (int64_t line : {record.lifeTime, record.lifeAdTime, latestClock, int64_t(-1), int64_t(0), int64_t(0),
                         int64_t(streak->first), streak->second})
        text += "\n" + std::to_string(line);
    return text;
}

e2e::Record fullLives() {
    e2e::Record r;
    r.lifeTime = r.lifeAdTime = kNoon - 3600;
    return r;
}

struct DailyRun {
    e2e::GameRun run;
    json dump(const std::string& file) const { return e2e::readJson(run.dir / file); }
    std::string record() const { return e2e::readText(run.dir / "data" / e2e::kRecordFile); }
};

DailyRun play(const std::string& record, const std::string& script, int64_t clock = kNoon,
              const std::string& size = "1280x720") {
    const auto dir = e2e::freshFolder();
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / e2e::kRecordFile, std::ios::binary) << record;
    DailyRun r;
    r.run = e2e::runHeadless(
        dir, script,
        {"--size", size, "--clock", std::to_string(clock), "--seed", "3", "--log", "events.jsonl", "--no-render"});
    return r;
}

const json& startScreen(const json& dump) { return *e2e::findNode(dump["scene"], "start"); }

// "tap X Y" on the calendar button, found in a dump of the main menu at that size.
std::string tapCalendar(const std::string& size = "1280x720") {
    static std::map<std::string, std::string> bySize;
    if (!bySize.count(size)) {
        const DailyRun r = play(recordText(fullLives(), std::nullopt), std::string(kThroughTheTitle) + "dump m.json\n",
                                kNoon, size);
        const json menu = r.dump("m.json");
        const json* button = e2e::findNode(startScreen(menu), "daily");
        if (!button) ADD_FAILURE() << "no calendar button on the menu at " << size;
        bySize[size] = button ? "tap " + e2e::centreOf(*button) + "\n" : "";
    }
    return bySize[size];
}

// The arrow keys that walk the day's board from the boy to the girl.
std::string keysThroughTheDayOf(int64_t clock) {
    static std::map<int64_t, std::string> byDay;
    const int64_t day = clock / kDaySeconds;
    if (!byDay.count(day)) {
        const DailyRun r = play(recordText(fullLives(), std::nullopt),
                                std::string(kThroughTheTitle) + tapCalendar() + kUntilTheBoard + "dump b.json\n",
                                clock);
        const json dump = r.dump("b.json");
        const json* board = e2e::findNode(dump["scene"], "gaming");
        std::string keys;
        if (!board || !board->contains("state") || !(*board)["state"].contains("daily")) {
            ADD_FAILURE() << "no daily board opened for day " << day;
        } else {
            const json& route = (*board)["state"]["daily"]["solution"];
            for (size_t i = 1; i < route.size(); ++i) {
                const int rows = route[i][0].get<int>() - route[i - 1][0].get<int>();
                const int cols = route[i][1].get<int>() - route[i - 1][1].get<int>();
                keys += std::string("key ") +
                        (rows > 0   ? "down"
                         : rows < 0 ? "up"
                         : cols > 0 ? "right"
                                    : "left") +
                        "\n";
            }
        }
        byDay[day] = keys;
    }
    return byDay[day];
}

// From the main menu: today's board, won, its result dumped as FILE, and back to the menu.
std::string winTheDaily(int64_t clock, const std::string& file) {
    return tapCalendar() + kUntilTheBoard + keysThroughTheDayOf(clock) + kUntilTheStars + "dump " + file +
           "\nkey back\nwait 1s\n";
}

const json& resultOf(const json& dump) { return (*e2e::findNode(dump["scene"], "result"))["state"]; }
int streakShown(const json& dump) { return startScreen(dump)["state"]["streakShown"]; }
int streakLabel(const json& dump) {
    return std::stoi((*e2e::findNode(startScreen(dump), "dailyStreak"))["text"].get<std::string>());
}

// Which of the result's buttons a finger can find: those with a size.
std::vector<std::string> resultButtons(const json& dump) {
    std::vector<std::string> shown;
    for (const json& child : e2e::findNode(dump["scene"], "result")->at("children"))
        if (child["type"] == "ButtonX" && child.value("scaleX", 1.0) != 0) shown.push_back(child["frame"]);
    return shown;
}

TEST(PuzzleOfTheDay, AStreakGrowsDayByDayAndPaysTheStarsOfTheFirstWinOfADay) {
    // An older game's record: no streak yet.
    e2e::Record old = fullLives();
    old.moneyReal = 10;
    const DailyRun r = play(recordText(old, std::nullopt),
                            std::string(kThroughTheTitle) + "dump m0.json\n" + winTheDaily(kNoon, "r1.json") +
                                "dump m1.json\n" + winTheDaily(kNoon, "r2.json") + "clock +" +
                                std::to_string(kDaySeconds) + "\nwait 1\n" +
                                winTheDaily(kNoon + kDaySeconds, "r3.json") + "dump m3.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json m0 = r.dump("m0.json"), m1 = r.dump("m1.json"), m3 = r.dump("m3.json");
    EXPECT_EQ(streakShown(m0), 0) << "an old record reads as no streak";
    EXPECT_EQ(streakLabel(m0), 0);
    EXPECT_EQ(startScreen(m0)["state"]["today"], kDay);

    const json r1 = r.dump("r1.json"), r2 = r.dump("r2.json"), r3 = r.dump("r3.json");
    const int stars = resultOf(r1)["stars"];
    EXPECT_FALSE(resultOf(r1)["lost"]);
    EXPECT_EQ(resultOf(r1)["dailyDate"], "2027-01-01");
    EXPECT_EQ(resultOf(r1)["dailyStarsPaid"], stars) << "the first win of a day pays its stars";
    EXPECT_EQ(resultButtons(r1), std::vector<std::string>{"menu.png"}) << "no Next and no Retry";
    EXPECT_EQ(r1["database"]["streakDays"], 1);
    EXPECT_EQ(streakLabel(m1), 1);

    EXPECT_EQ(resultOf(r2)["dailyStarsPaid"], 0) << "a second win the same day pays nothing";
    EXPECT_EQ(r2["database"]["streakDays"], 1);
    EXPECT_EQ(r2["database"]["moneyReal"], 10 + stars);

    EXPECT_EQ(resultOf(r3)["dailyDate"], "2027-01-02");
    EXPECT_EQ(r3["database"]["streakDays"], 2) << "the day after the last won day adds one";
    EXPECT_EQ(r3["database"]["streakLastDay"], kDay + 1);
    EXPECT_EQ(streakShown(m3), 2);
    EXPECT_EQ(m3["database"]["life"], 5) << "no life spent";

    // The record keeps the older game's lines, the stars paid on line 7 (the
    // full set's life timer follows the clock, and the results count towards
    // the next ad), and the streak after them.
    e2e::Record expected = old;
    expected.moneyReal = 10 + 2 * stars;
    const auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> written = linesOf(r.record()), meant = linesOf(expected.text());
    ASSERT_EQ(written.size(), 28u);
    for (size_t line : {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(written[line], meant[line]) << "line " << line;
    EXPECT_NE(r.record().find("\n2\n" + std::to_string(kDay + 1)), std::string::npos) << r.record();
}

TEST(PuzzleOfTheDay, AMissedDayShowsZeroAndTheNextWinStartsAgainAtOne) {
    const int64_t later = kNoon + 3 * kDaySeconds;  // the last win was two days before yesterday
    const DailyRun r = play(
        recordText(fullLives(), std::pair{7, kDay}, later),
        std::string(kThroughTheTitle) + "dump m0.json\n" + winTheDaily(later, "r.json") + "dump m1.json\n", later);
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    EXPECT_EQ(streakLabel(r.dump("m0.json")), 0);
    EXPECT_EQ(r.dump("r.json")["database"]["streakDays"], 1);
    EXPECT_EQ(streakLabel(r.dump("m1.json")), 1);
}

TEST(PuzzleOfTheDay, TheMenuMakesTodaysPuzzleAheadSoTheButtonOpensItAtOnce) {
    // Ten seconds on the menu give the maker far more than a Friday board
    // needs; the button then opens the board within a few frames, where a
    // maker starting at the press takes dozens.
    const DailyRun r = play(recordText(fullLives(), std::nullopt),
                            std::string(kThroughTheTitle) + "wait 10s\n" + tapCalendar() + "wait 3\ndump d.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json dump = r.dump("d.json");
    const json* board = e2e::findNode(dump["scene"], "gaming");
    ASSERT_NE(board, nullptr) << "the board of the day is not on its way three frames after the press";
    EXPECT_EQ((*board)["state"]["daily"]["date"], "2027-01-01");
}

TEST(PuzzleOfTheDay, AClockSetBackWhileTheGameRunsStaysOnTheDayAlreadyWon) {
    {
        const DailyRun r = play(recordText(fullLives(), std::pair{3, kDay - 1}),
                                std::string(kThroughTheTitle) + winTheDaily(kNoon, "r1.json") + "clock -" +
                                    std::to_string(2 * kDaySeconds) + "\nwait 1\n" + winTheDaily(kNoon, "r2.json"));
        ASSERT_EQ(r.run.status, 0) << r.run.errors;
        EXPECT_EQ(r.dump("r1.json")["database"]["streakDays"], 4);
        EXPECT_EQ(resultOf(r.dump("r2.json"))["dailyDate"], "2027-01-01") << "still the day already won";
        EXPECT_EQ(resultOf(r.dump("r2.json"))["dailyStarsPaid"], 0);
        EXPECT_EQ(r.dump("r2.json")["database"]["streakDays"], 4);
    }
}

TEST(PuzzleOfTheDay, ADayBeforeTheLastWonDayChangesNothing) {
    // Set back while the game was closed, further than the record knows.
    {
        const DailyRun r = play(recordText(fullLives(), std::pair{3, kDay + 2}, kNoon - kDaySeconds),
                                std::string(kThroughTheTitle) + "dump m.json\n" + winTheDaily(kNoon, "r.json"));
        ASSERT_EQ(r.run.status, 0) << r.run.errors;
        EXPECT_EQ(streakLabel(r.dump("m.json")), 3);
        EXPECT_EQ(resultOf(r.dump("r.json"))["dailyStarsPaid"], 0);
        EXPECT_EQ(r.dump("r.json")["database"]["streakDays"], 3);
        EXPECT_EQ(r.dump("r.json")["database"]["streakLastDay"], kDay + 2);
    }
}

TEST(PuzzleOfTheDay, ItCostsNoLifeAndALossHasMenuAlone) {
    e2e::Record oneLife = fullLives();
    oneLife.life = 1;
    oneLife.lifeTime = kNoon;  // the next life is ten minutes away
    const DailyRun r = play(recordText(oneLife, std::nullopt),
                            std::string(kThroughTheTitle) + tapCalendar() + kUntilTheBoard +
                                "dump board.json\nkey p\nwait 1s\ndump pause.json\nkey back\nwait 2\n"
                                "key back\nwait 1.5s\ndump lost.json\nkey back\nwait 1s\ndump menu.json\n");
    ASSERT_EQ(r.run.status, 0) << r.run.errors;
    const json board = r.dump("board.json");
    const json& daily = (*e2e::findNode(board["scene"], "gaming"))["state"]["daily"];
    EXPECT_EQ(daily["date"], "2027-01-01");
    EXPECT_EQ(daily["day"], kDay);
    EXPECT_EQ(board["database"]["life"], 1) << "opening it is free";

    // The pause overlay has no Restart to pay a life for.
    int pauseButtons = 0;
    const json pause = r.dump("pause.json");
    for (const json& child : e2e::findNodeOfType(pause["scene"], "PauseScreen")->at("children"))
        pauseButtons += child["type"] == "ButtonX" && child.value("scaleX", 1.0) != 0;
    EXPECT_EQ(pauseButtons, 2) << "Resume and Exit";

    const json lost = r.dump("lost.json");
    EXPECT_TRUE(resultOf(lost)["lost"]);
    EXPECT_EQ(resultButtons(lost), std::vector<std::string>{"menu.png"});
    EXPECT_EQ(lost["database"]["life"], 1) << "a lost daily costs no life";
    EXPECT_EQ(lost["database"]["streakDays"], 0);
    EXPECT_EQ(e2e::runningScreen(r.dump("menu.json"))["type"], "StartScreen") << "Menu leads to the main menu";
}

struct Box {
    double x, y, w, h;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
Box boxOf(const json& node) {
    return {node["screenBox"][0], node["screenBox"][1], node["screenBox"][2], node["screenBox"][3]};
}

TEST(PuzzleOfTheDay, TheCalendarButtonFitsTheMenuAtEveryWindowShape) {
    // 20:9 and 21:9 held across, 16:9, 16:10, 4:3, upright 9:16 and 9:20, and a browser on a phone.
    const std::pair<int, int> sizes[] = {{2400, 1080}, {2520, 1080}, {1920, 1080}, {1280, 720}, {1280, 800},
                                         {1024, 768},  {720, 1280},  {1080, 2400}, {915, 412}};
    for (const auto& [width, height] : sizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const DailyRun r = play(recordText(fullLives(), std::pair{123, kDay}),
                                std::string(kThroughTheTitle) + "dump m.json\n", kNoon, size);
        ASSERT_EQ(r.run.status, 0) << size << ": " << r.run.errors;
        const json dump = r.dump("m.json");
        const json& menu = startScreen(dump);
        // The button with its badge and the streak on it.
        std::vector<Box> calendar;
        std::vector<std::pair<std::string, Box>> others;
        for (const json& child : menu["children"]) {
            const std::string name = child.value("name", ""), frame = child.value("frame", "");
            if (name == "daily" || name == "dailyStreak" || frame == "daily_badge.png")
                calendar.push_back(boxOf(child));
            else if (name != "background" && child["type"] != "ParticleSystem")
                others.emplace_back(name + " " + frame + " " + child.value("text", ""), boxOf(child));
        }
        ASSERT_EQ(calendar.size(), 3u) << size;
        EXPECT_EQ(streakLabel(dump), 123) << size;
        for (const Box& piece : calendar) {
            EXPECT_GE(piece.x, 0) << size;
            EXPECT_GE(piece.y, 0) << size;
            EXPECT_LE(piece.x + piece.w, width) << size;
            EXPECT_LE(piece.y + piece.h, height) << size;
            for (const auto& [what, box] : others) EXPECT_FALSE(piece.overlaps(box)) << size << ": over " << what;
        }
    }
}

}  // namespace
