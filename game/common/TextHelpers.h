#pragma once
// Text helpers shared by the screens, the game modes, the player record and the
// level tools: number to text, splitting, trimming, clock strings and cutting a
// whole text file into lines. All are pure functions.
#include <string>
#include <vector>

// The decimal text of the value ("%d").
std::string integer2string(int value);

// The decimal text made exactly `width` characters long: shorter texts get
// leading zeros (5, 2 gives "05"), longer ones keep their first `width`
// characters (123, 2 gives "12").
std::string integer2string(int value, int width);

// The non-empty pieces of the text between separators: "1\t\t2" gives "1", "2";
// an empty text gives no piece.
std::vector<std::string> Split(const std::string& text, char separator);

// Remove leading, trailing or both kinds of whitespace (the C library's test).
std::string ltrim(std::string text);
std::string rtrim(std::string text);
std::string trim(std::string text);

// "mm:ss", both parts two digits; 59 minutes or more shows "59:59".
std::string getTimeString(int minutes, int seconds);
std::string getTimeString(int totalSeconds);

// A whole text file cut into lines at "\n", each line without its trailing
// spaces, tabs, carriage returns and line feeds. A final "\n" ends the last line
// instead of starting an empty one, so a file saved by an editor that adds a
// newline at the end reads like the same file without it; an empty text has no
// lines. This is how every text file of the game is read.
//
// Files from other editors and damaged disks read as meant: a byte-order mark
// at the start is skipped, a NUL byte counts as a blank, and a text with
// carriage returns but no line feed at all (old editors' line ends) is cut at
// the carriage returns.
std::vector<std::string> splitLines(const std::string& text);

// The same lines as splitLines, each kept exactly as it stands in the text
// (apart from the byte-order mark and NULs above).
std::vector<std::string> splitLinesUntrimmed(const std::string& text);

// The lines joined with a single line feed between them and none after the
// last: the text a file of these lines is saved as.
std::string joinLines(const std::vector<std::string>& lines);
