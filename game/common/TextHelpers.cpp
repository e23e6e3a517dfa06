/*
 * Builds number and clock text, and cuts text into pieces or lines. The clock strings rest on the
 * fixed-width integer2string, and trim is ltrim over rtrim. splitLinesUntrimmed finds the line
 * ends for both line readers, and splitLines then strips what trails on each line.
 */
#include "common/TextHelpers.h"

#include <algorithm>
#include <cctype>

#include "engine/Utils.h"

std::string integer2string(int value) {
    return engine::format("%d", value);
}

std::string integer2string(int value, int width) {
    const std::string text = integer2string(value);
    std::string built;
    for (int k = 0; k < width; ++k) {
        if (k < static_cast<int>(text.size())) {
            built += text[static_cast<size_t>(k)];
        } else {
            // Once the digits run out, zeros go in front one at a time: 5 at width 3 grows as "5",
            // "05", "005".
            built.insert(built.begin(), '0');
        }
    }
    return built;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c != separator) {
            piece += c;
            continue;
        }
        // Empty pieces are dropped, so a piece's index does not tell which column it stood in.
        if (!piece.empty()) pieces.push_back(piece);
        piece.clear();
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

namespace {

bool isBlank(char c) {
    // The cast is needed because isspace is undefined for negative values, which bytes above 127
    // become where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string ltrim(std::string text) {
    size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    return text.substr(first);
}

std::string rtrim(std::string text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    text.resize(end);
    return text;
}

std::string trim(std::string text) {
    return ltrim(rtrim(std::move(text)));
}

std::string getTimeString(int minutes, int seconds) {
    // Checked before formatting, because a width of 2 would cut 100 minutes down to "10".
    if (minutes >= 59) return "59:59";
    return integer2string(minutes, 2) + ":" + integer2string(seconds, 2);
}

std::string getTimeString(int totalSeconds) {
    // 125 seconds split into 2 and 5 and give "02:05".
    return getTimeString(totalSeconds / 60, totalSeconds % 60);
}

std::vector<std::string> splitLinesUntrimmed(const std::string& text) {
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    const size_t first = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    const bool hasNul = text.find('\0', first) != std::string::npos;
    // Only a text without any line feed is taken as cut by carriage returns:
    // in every other text a CR is the first half of a CRLF or stray.
    const char lineEnd = text.find('\n', first) == std::string::npos && text.find('\r', first) != std::string::npos
                             ? '\r'
                             : '\n';
    std::vector<std::string> lines;
    size_t start = first;
    while (start < text.size()) {
        size_t end = text.find(lineEnd, start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        if (hasNul) std::replace(lines.back().begin(), lines.back().end(), '\0', ' ');
        // Steps over the line end. "a\n\nb\n" gives "a", "" and "b": after the last line feed,
        // start equals the text's size and the loop stops without adding an empty line.
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines = splitLinesUntrimmed(text);
    for (std::string& line : lines) {
        // A line of blanks alone finds nothing to keep and becomes empty, but it stays in the
        // list, so the later lines keep their numbers.
        const size_t kept = line.find_last_not_of(" \n\r\t");
        line.resize(kept == std::string::npos ? 0 : kept + 1);
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty last line does not survive a round trip: "a" and "" join to "a\n", which
        // splitLines reads as one line.
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}
