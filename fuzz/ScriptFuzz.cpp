// The headless script reader, with the game's one extra command.
#include "FuzzSupport.h"
#include "harness/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const engine::ScriptParseContext context{60, true, {"adclosed"}};
    std::vector<engine::ScriptCommand> commands;
    std::string error;
    engine::parseScript(fuzz::bytesOf(data, size), context, commands, error);
    return 0;
}
