#pragma once
// Reading and writing the game's text files. The player's own files live in
// the engine's writable folder; readers fall back to the shipped asset of the
// same name. Writes replace a file crash-safely: a crash at any moment leaves
// the old file or the new one, never a torn or empty one.
#include <string>
#include <vector>

// The writable folder + name.
std::string getFilePath(const std::string& name);

// Replaces the file name in the writable folder with text, unchanged (no line
// feed added), creating the folders of name when missing. False when the file
// could not be written; the old file is then left as it was.
bool write(const std::string& name, const std::string& text);
// The lines joined with a single line feed between them and none after the last.
bool write(const std::string& name, const std::vector<std::string>& lines);

// The lines of the player's copy of name, or of the shipped asset when there is
// no player's copy; each line loses its trailing blanks, tabs, CRs and LFs.
// A line feed ends a line: a file ending in one has no extra empty last line.
// Empty when the file exists in neither place.
void readAllLine(const std::string& name, std::vector<std::string>& lines);

// Line n (from 0) of the file found as readAllLine finds it, untrimmed; empty
// when the file has fewer than n + 1 lines.
std::string readOneLine(const std::string& name, int n);

// Full asset paths of prefix + k + "." + extension for k = 0, 1, 2, ... up to
// the first k whose file is missing.
std::vector<std::string> getFiles(const std::string& prefix, const std::string& extension);
