// The command line as the hosts hand it in: the JVM host passes the strings
// of its Java array (the input cut at NUL bytes), the browser page its size
// and the level of its address. Whatever arrives is taken or refused whole:
// what is taken is always within the game's limits.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "engine/Director.h"

namespace {

bool withinLimits(const CommandLine& line) {
    const engine::RunOptions& run = line.run;
    if (run.width.has_value() != run.height.has_value()) return false;
    if (run.width && (*run.width < 1 || *run.width > 16384 || *run.height < 1 || *run.height > 16384)) return false;
    if (run.fps < 1 || run.fps > 1000) return false;
    if (run.clockEpoch && !(*run.clockEpoch >= 0 && *run.clockEpoch <= engine::kLatestWallClock)) return false;
    if (run.windowFrames < 0) return false;
    if (line.open) {
        const std::string& mode = line.open->mode;
        if (mode != "arcade" && mode != "time" && mode != "dark" && mode != "trap") return false;
        if (line.open->level < 0) return false;
    }
    if (line.open && line.openGuide) return false;
    return line.ads == "house" || line.ads == "none";
}

void check(const std::vector<std::string>& args) {
    CommandLine line;
    std::string error;
    const bool taken = parseCommandLine(args, line, error);
    if (taken && !withinLimits(line)) std::abort();
    if (!taken && error.empty()) std::abort();  // a refusal always says why
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    if (bytes.empty()) return 0;
    if (bytes[0] % 2 == 0) {
        // The JVM host: the strings of the array.
        std::vector<std::string> args;
        std::size_t start = 1;
        while (start <= bytes.size()) {
            const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
            args.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        check(args);
    } else {
        // The page: two sizes (possibly odd ones: a page of no size, a huge
        // one) and the level from its address.
        auto number = [&](std::size_t at) {
            int value = 0;
            for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
            return value;
        };
        const std::string level = bytes.size() > 9 ? bytes.substr(9) : std::string();
        check(pageArguments(number(1), number(5), level));
    }
    return 0;
}
