/*
 * Writes and reads the property list of a sheet. Writing builds the XML as text from small
 * helpers; reading goes through pugixml and looks values up by key. Rectangles and sizes travel as
 * brace strings, so rectText and sizeText must stay in step with the scan patterns on the reading
 * side.
 */
#include "SheetPlist.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace sheetpack {

namespace {

// For 10, 20, 64, 32 this gives "{{10,20},{64,32}}", the form parseRect takes apart.
std::string rectText(int x, int y, int w, int h) {
    std::ostringstream s;
    s << "{{" << x << ',' << y << "},{" << w << ',' << h << "}}";
    return s.str();
}

std::string sizeText(int w, int h) {
    std::ostringstream s;
    s << '{' << w << ',' << h << '}';
    return s.str();
}

// The value goes in as it is, so callers must pass names through escape first.
void key(std::ostringstream& out, const std::string& indent, const std::string& k,
         const std::string& value) {
    out << indent << "<key>" << k << "</key>\n" << indent << "<string>" << value << "</string>\n";
}

// Handles each input character once, so an ampersand it has just written is not escaped again.
// Quotes may stay, because the text is used only between tags and not in attributes.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// The value node that follows <key>name</key> inside a <dict>.
pugi::xml_node valueOf(const pugi::xml_node& dict, const char* name) {
    // Keys and values are plain siblings, paired only by position. A name that is not found gives
    // a null node, which pugixml lets callers chain on: its text and name are empty.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::string(k.child_value()) == name) return k.next_sibling();
    return {};
}

bool parseRect(const std::string& text, int& x, int& y, int& w, int& h) {
    // Blanks in the pattern match any white space or none, so spaced-out rectangles are read too.
    // All four numbers must be found.
    return std::sscanf(text.c_str(), " { { %d , %d } , { %d , %d } }", &x, &y, &w, &h) == 4;
}

}  // namespace

std::string writeSheetPlist(const SheetInfo& sheet) {
    // Sorts a copy, since the caller's sheet is const.
    std::vector<SheetFrame> frames = sheet.frames;
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\">\n"
        << "  <dict>\n"
        << "    <key>frames</key>\n"
        << "    <dict>\n";
    const std::string in = "        ";
    for (const SheetFrame& f : frames) {
        out << "      <key>" << escape(f.name) << "</key>\n      <dict>\n";
        key(out, in, "frame", rectText(f.x, f.y, f.width, f.height));
        // Zero offset, a source rectangle starting at 0,0 and a source size equal to the frame's
        // together say that the picture was not trimmed.
        key(out, in, "offset", "{0,0}");
        out << in << "<key>rotated</key>\n" << in << (f.rotated ? "<true/>" : "<false/>") << "\n";
        key(out, in, "sourceColorRect", rectText(0, 0, f.width, f.height));
        key(out, in, "sourceSize", sizeText(f.width, f.height));
        out << "      </dict>\n";
    }
    out << "    </dict>\n"
        << "    <key>metadata</key>\n"
        << "    <dict>\n"
        << "      <key>format</key>\n      <integer>2</integer>\n";
    key(out, "      ", "realTextureFileName", escape(sheet.textureFileName));
    key(out, "      ", "size", sizeText(sheet.width, sheet.height));
    key(out, "      ", "textureFileName", escape(sheet.textureFileName));
    out << "    </dict>\n"
        << "  </dict>\n"
        << "</plist>\n";
    return out.str();
}

bool readSheetPlist(const std::string& xml, SheetInfo& out, std::string& error) {
    // Starts from a blank sheet, so nothing from an earlier read remains. After a later failure it
    // may hold the frames read so far.
    out = SheetInfo{};
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return false;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const pugi::xml_node meta = valueOf(root, "metadata");
    if (!frames || !meta) {
        error = "no frames or metadata dictionary";
        return false;
    }
    // A missing texture name or size is no error here: they stay empty and 0. A frame without a
    // rectangle does fail the read.
    out.textureFileName = valueOf(meta, "textureFileName").child_value();
    std::sscanf(valueOf(meta, "size").child_value(), " { %d , %d }", &out.width, &out.height);
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        SheetFrame f;
        f.name = k.child_value();
        const pugi::xml_node dict = k.next_sibling();
        if (!parseRect(valueOf(dict, "frame").child_value(), f.x, f.y, f.width, f.height)) {
            error = "frame " + f.name + " has no rectangle";
            return false;
        }
        // The flag is the element itself, true or false, so its tag name is compared and not its
        // text. Without the key it reads as not rotated.
        f.rotated = std::string(valueOf(dict, "rotated").name()) == "true";
        out.frames.push_back(f);
    }
    return true;
}

}  // namespace sheetpack
