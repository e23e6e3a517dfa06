#pragma once
// What a parsed command line asks of a run, shared by the desktop program and
// the JVM host: asset folders (the build's own by default) and the data folder
// as absolute paths, the level to open at launch, the harness's "adclosed"
// command and the player record in dumps.
#include <string>

#include "app/CommandLine.h"
#include "engine/Runner.h"

// Fills in commandLine.run and returns it. `defaultAssets` stands in when no
// --assets was given; a folder that does not exist is warned about on stderr.
engine::RunOptions& prepareLaunch(CommandLine& commandLine, const std::string& defaultAssets);
