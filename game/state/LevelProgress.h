#pragma once
// The player's progress through the levels of one game mode: "Level.txt" in
// the mode's map folder, one line per level: -1 locked, 0 open and never won,
// 1 to 3 the best rating in stars. The player's copy in the writable folder,
// written at the mode's first win, holds the player's levels; levels the game
// gained later, beyond the copy's last line, come from the shipped file.
#include <string>
#include <vector>

// mapFolder + "Level.txt", e.g. "Maps/arcade/Level.txt".
std::string progressFileName(const std::string& mapFolder);

// The progress lines of a mode: the player's copy, followed by the shipped
// file's lines beyond it (the level after a won last line opens); the shipped
// file alone before the first win; empty when neither exists. The number of
// lines, blank lines at the end left out, is the number of levels; the file
// reads the same after a save.
std::vector<std::string> readProgress(const std::string& mapFolder);

// The value of a level's line; a level past the last line reads as locked.
int levelValue(const std::vector<std::string>& progressLines, int level);
bool isLevelLocked(const std::vector<std::string>& progressLines, int level);
// The stars a level's button shows: its value held to 0..3.
int levelStars(const std::vector<std::string>& progressLines, int level);

// The first level that is open and never won, or -1 when there is none (the
// level selection then opens on its last page).
int firstOpenLevel(const std::vector<std::string>& progressLines);

// Records a win of the level with a rating of 1 to 3 stars: a better rating
// replaces the old one and pays the stars gained into the player's star
// balance; the level right after it opens if it was locked. Saves the
// player's copy, creating it and its folder on the first win. Returns the
// stars gained. A level outside the lines records nothing.
int recordWin(const std::string& mapFolder, std::vector<std::string>& progressLines, int level, int rating);

// At start: a win the record paid for whose progress never reached the disk
// (the game was ended between the two writes) is given its level now,
// without paying its stars again.
void finishPaidWin();
