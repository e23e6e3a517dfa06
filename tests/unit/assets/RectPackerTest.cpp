// The sheet packer: pictures never overlap, keep their border free for edge
// extrusion, stay inside the largest side, and the sheet has no row or column
// that no picture uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "RectPacker.h"

namespace {

using sheetpack::PackSize;
using sheetpack::RectPacker;

// Checks every pair: the pictures grown by their border must not intersect;
// and some picture's border reaches the sheet's right and bottom edges.
void expectValidLayout(const RectPacker& packer, const std::vector<PackSize>& sizes, int border, int maxSide) {
    ASSERT_EQ(packer.places().size(), sizes.size());
    EXPECT_LE(packer.sheetWidth(), maxSide);
    EXPECT_LE(packer.sheetHeight(), maxSide);
    int right = 0, bottom = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto& a = packer.places()[i];
        right = std::max(right, a.x + sizes[i].width + border);
        bottom = std::max(bottom, a.y + sizes[i].height + border);
        EXPECT_GE(a.x - border, 0) << i;
        EXPECT_GE(a.y - border, 0) << i;
        EXPECT_LE(a.x + sizes[i].width + border, packer.sheetWidth()) << i;
        EXPECT_LE(a.y + sizes[i].height + border, packer.sheetHeight()) << i;
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            const auto& b = packer.places()[j];
            const bool apart = a.x + sizes[i].width + 2 * border <= b.x ||
                               b.x + sizes[j].width + 2 * border <= a.x ||
                               a.y + sizes[i].height + 2 * border <= b.y ||
                               b.y + sizes[j].height + 2 * border <= a.y;
            EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " are too close";
        }
    }
    EXPECT_EQ(packer.sheetWidth(), right) << "columns that no picture uses";
    EXPECT_EQ(packer.sheetHeight(), bottom) << "rows that no picture uses";
}

long long borderedArea(const std::vector<PackSize>& sizes, int border) {
    long long area = 0;
    for (const PackSize& s : sizes) area += (long long)(s.width + 2 * border) * (s.height + 2 * border);
    return area;
}

TEST(RectPacker, MixedSizesPackWithoutOverlap) {
    std::mt19937 rnd(42);
    std::vector<PackSize> sizes;
    for (int i = 0; i < 120; ++i)
        sizes.push_back({int(rnd() % 200) + 1, int(rnd() % 150) + 1});
    sizes.push_back({1280, 720});  // the background
    sizes.push_back({24, 720});    // a long rope
    RectPacker packer(3);
    ASSERT_TRUE(packer.pack(sizes, 4096));
    expectValidLayout(packer, sizes, 3, 4096);
    // The sheet is what the game's memory and start-up pay for: little of it is left empty.
    EXPECT_LT(double(packer.sheetWidth()) * packer.sheetHeight(), 1.15 * double(borderedArea(sizes, 3)));
}

TEST(RectPacker, EqualSquaresFillASmallSheet) {
    const std::vector<PackSize> sizes(16, PackSize{30, 30});
    RectPacker packer(1);  // 32 x 32 cells: exactly four by four in 128 x 128
    ASSERT_TRUE(packer.pack(sizes, 1024));
    expectValidLayout(packer, sizes, 1, 1024);
    EXPECT_EQ(packer.sheetWidth() * packer.sheetHeight(), 128 * 128);
}

TEST(RectPacker, RefusesWhatCannotFit) {
    RectPacker packer(2);
    EXPECT_FALSE(packer.pack({{1000, 10}}, 512));  // wider than the largest sheet
    EXPECT_FALSE(packer.pack(std::vector<PackSize>(5, PackSize{250, 250}), 512));
    EXPECT_TRUE(packer.pack(std::vector<PackSize>(4, PackSize{250, 250}), 512));
}

}  // namespace
