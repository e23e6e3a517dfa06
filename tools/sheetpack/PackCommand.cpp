/*
 * Turns a list of pictures into one encrypted sheet and its property list. The arguments are
 * checked and the cipher key is set first, then the pictures are loaded and RectPacker gives each
 * one a place. Sheet drawing, frame list and places all share the input index, so their order must
 * not change between steps. Each failure goes through fail and ends the run with status 1.
 */
#include "PackCommand.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "FileUtil.h"
#include "Image.h"
#include "RectPacker.h"
#include "SheetPlist.h"
#include "engine/TextureCipher.h"

namespace sheetpack {

namespace {
constexpr int kMaxSheetSide = 4096;
// Transparent pixels beyond the frame's edge given its neighbours' colour.
constexpr int kBleedPasses = 4;
// Then, over the whole sheet, the gaps between frames: the game draws the
// sheet as it is, with straight alpha and smooth scaling, which reaches one
// texel beyond a frame's edge.
constexpr int kSheetBleedPasses = 2;

int fail(const std::string& message) {
    std::fprintf(stderr, "sheetpack pack: %s\n", message.c_str());
    return 1;
}
}  // namespace

int runPack(const std::vector<std::string>& args) {
    std::string keyText, plistPath;
    int border = 3, extrude = 2;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // An option given last, with no value after it, matches none of these branches and is
        // reported as unknown.
        if (a == "--key" && hasValue) keyText = args[++i];
        else if (a == "--out" && hasValue) plistPath = args[++i];
        else if (a == "--border" && hasValue) border = std::atoi(args[++i].c_str());
        else if (a == "--extrude" && hasValue) extrude = std::atoi(args[++i].c_str());
        else if (a.rfind("--", 0) == 0) return fail("unknown option " + a);
        else inputs.push_back(a);
    }
    std::string keyProblem;
    if (!useCipherKey(keyText, keyProblem)) return fail(keyProblem);
    if (plistPath.size() < 7 || plistPath.substr(plistPath.size() - 6) != ".plist")
        return fail("--out must name a .plist file");
    // Extruded pixels must stay inside the picture's own border. With the defaults, neighbours are
    // at least 6 pixels apart and each extrudes 2, which leaves 2 clear.
    if (extrude > border) return fail("--extrude must not exceed --border");

    std::vector<Image> images(inputs.size());
    std::vector<PackSize> sizes;
    std::set<std::string> names;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::string error;
        if (!Image::load(inputs[i], images[i], error)) return fail(error);
        // The base name becomes the frame's key in the property list, so it must be unique even
        // when the folders differ.
        if (!names.insert(baseName(inputs[i])).second)
            return fail("two pictures are named " + baseName(inputs[i]));
        // Done before the blit, so the copied edge pixels already carry these colours.
        images[i].bleedColours(kBleedPasses);
        sizes.push_back({images[i].width(), images[i].height()});
    }

    RectPacker packer(border);
    if (!packer.pack(sizes, kMaxSheetSide)) return fail("the pictures do not fit on one sheet");

    Image sheet(packer.sheetWidth(), packer.sheetHeight());
    SheetInfo info;
    // For "art/ui.plist" the stem is "ui", and dir below becomes "art/".
    const std::string stem = baseName(plistPath.substr(0, plistPath.size() - 6));
    info.textureFileName = stem + ".png";
    info.width = sheet.width();
    info.height = sheet.height();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PackPlace& p = packer.places()[i];
        sheet.blitExtruded(images[i], p.x, p.y, extrude);
        info.frames.push_back({baseName(inputs[i]), p.x, p.y, images[i].width(),
                               images[i].height(), false});
    }

    sheet.bleedColours(kSheetBleedPasses);
    const std::string picture = sheet.packPicture();
    if (picture.empty()) return fail("cannot compress the sheet");
    const std::string dir = plistPath.substr(0, plistPath.size() - stem.size() - 6);
    // The sheet goes first: if it cannot be written, the property list is left alone.
    if (!writeIfChanged(dir + info.textureFileName, engine::encryptTexture(picture)))
        return fail("cannot write " + dir + info.textureFileName);
    if (!writeIfChanged(plistPath, writeSheetPlist(info))) return fail("cannot write " + plistPath);
    std::printf("sheetpack: %zu frames on a %dx%d sheet\n", images.size(), sheet.width(),
                sheet.height());
    return 0;
}

}  // namespace sheetpack
