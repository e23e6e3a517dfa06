/*
 * Builds a shell command around the game binary, runs it to its end in a test's folder and turns
 * the files left there into values to check. The run functions all end in runCommand, which saves
 * what a replay needs, then starts the game and collects its exit status and stderr. The folder
 * must exist first, which freshFolder sees to; headlessArgs writes the script into it before the
 * command is built. The JSON and PNG readers go through readText, so a missing file reaches them
 * as empty text.
 */
#include "HarnessDriver.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// Between single quotes the shell takes every character as it is except the quote itself, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What a failed run needs to be run again by hand: the data folder as the run
// found it (data-before/) and replay.sh, which puts it back and runs the same
// command. The run folder stays after a failure (see RunFolders).
void keepForReplay(const std::filesystem::path& dir, const std::string& gameCommand) {
    std::error_code ec;
    // Without an overwrite option the copy below fails on files that already exist, so the copy
    // from an earlier run in this folder has to go first.
    std::filesystem::remove_all(dir / "data-before", ec);
    std::string restore;
    if (std::filesystem::is_directory(dir / "data", ec)) {
        std::filesystem::copy(dir / "data", dir / "data-before", std::filesystem::copy_options::recursive, ec);
        restore = "rm -rf data && cp -r data-before data\n";
    }
    std::ofstream(dir / "replay.sh", std::ios::binary)
        << "#!/bin/sh\n# The test's run again, from the data folder it started with.\nset -e\ncd \"$(dirname \"$0\")\"\n"
        << restore << gameCommand << "\n";
}

GameRun runCommand(const std::filesystem::path& dir, const std::vector<std::string>& args,
                   const RunSetup& setup = {}, const std::vector<std::string>& launcher = {}) {
    GameRun run;
    run.dir = dir;
    std::string game = "env TZ=UTC";
    for (const auto& variable : setup.environment) game += " " + shellQuote(variable);
    for (const auto& word : launcher) game += " " + shellQuote(word);
    for (const auto& word : setup.launcher) game += " " + shellQuote(word);
    std::string command = "cd " + shellQuote(dir.string()) + " && " + game;
    // The time limit goes into `command` only, not into `game`, so replay.sh runs without it.
    if (setup.killAfterSeconds > 0) command += " timeout -s KILL " + std::to_string(setup.killAfterSeconds);
    std::string program = " " + shellQuote(SUGARTRAIL_BINARY);
    for (const auto& arg : args) program += " " + shellQuote(arg);
    // Must come before the run, because the game may change the data folder.
    keepForReplay(dir, game + program);
    command += program + " </dev/null >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    // WEXITSTATUS means something only after a normal exit; any other end, or a failed system()
    // call, gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = readText(dir / "stderr.txt");
    rusage children{};
    if (getrusage(RUSAGE_CHILDREN, &children) == 0) run.peakResidentKb = children.ru_maxrss;
    return run;
}

// The runs' folders go away with the test process when every test passed;
// after a failure they stay for a look at the dumps and screenshots.
struct RunFolders {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("sugartrail-e2e-" + std::to_string(getpid()));
    ~RunFolders() {
        std::error_code ec;
        // Runs at process exit, after the last test, because the one RunFolders is a static local
        // of runFoldersRoot.
        if (testing::UnitTest::GetInstance()->Passed()) std::filesystem::remove_all(root, ec);
    }
};

const std::filesystem::path& runFoldersRoot() {
    static RunFolders folders;
    return folders.root;
}

}  // namespace

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::filesystem::path freshFolder(const std::string& purpose) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "run";
    if (!purpose.empty()) name += "." + purpose;
    // Parameterised tests have slashes in their names, which would make nested folders:
    // Mistakes/HarnessRefuses becomes Mistakes_HarnessRefuses.
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir = runFoldersRoot() / name;
    // A second call with the same purpose in one test returns the same path and wipes what the
    // first run left.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> headlessArgs(const std::filesystem::path& dir, const std::string& script,
                                      const std::vector<std::string>& extraArgs) {
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the game starts.
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(),
                                     "--script", (dir / "script.txt").string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return args;
}

GameRun runHeadless(const std::filesystem::path& dir, const std::string& script,
                    const std::vector<std::string>& extraArgs) {
    return runCommand(dir, headlessArgs(dir, script, extraArgs));
}

GameRun runWithArgs(const std::filesystem::path& dir, const std::vector<std::string>& args) {
    return runCommand(dir, args);
}

GameRun runWithSetup(const std::filesystem::path& dir, const std::vector<std::string>& args, const RunSetup& setup) {
    return runCommand(dir, args, setup);
}

GameRun runInWindow(const std::filesystem::path& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment) {
    // The inner env is needed because xvfb-run expects a command, not NAME=value words; -a lets it
    // pick a free display number.
    std::vector<std::string> launcher = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "env"};
    launcher.insert(launcher.end(), environment.begin(), environment.end());
    return runCommand(dir, args, {}, launcher);
}

nlohmann::json readJson(const std::filesystem::path& file) {
    // Empty text is not valid JSON, so a missing file throws here, while readJsonLines returns an
    // empty list for it.
    return nlohmann::json::parse(readText(file));
}

std::vector<nlohmann::json> readJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(readText(file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::string loggedText(const std::vector<nlohmann::json>& events) {
    std::string said;
    for (const auto& e : events)
        if (e.value("event", "") == "log") said += e.value("text", "") + "\n";
    return said;
}

std::string loggedText(const std::filesystem::path& eventLog) { return loggedText(readJsonLines(eventLog)); }

std::pair<int, int> pngSize(const std::filesystem::path& file) {
    const std::string bytes = readText(file);
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    // The size test comes first and keeps the later reads in range: width is at bytes 16 to 19,
    // height at 20 to 23.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto be32 = [&](std::size_t at) {
        // Big-endian; the casts stop bytes above 127 from turning negative. 00 00 05 00 gives 5 *
        // 256 = 1280.
        return int((uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) |
                   uint8_t(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace e2e
