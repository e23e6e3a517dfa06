/*
 * Lays every turn and mirror image of one board over the other and keeps the lowest count of
 * differing tile codes.
 */
#include "puzzle/BoardLikeness.h"

#include <algorithm>
#include <utility>

int boardDistance(const LevelGrid& a, const LevelGrid& b) {
    int best = INT_MAX;
    for (int variant = 0; variant < 8; ++variant) {
        const bool turn = (variant & 4) != 0;
        const int rows = turn ? b.cols() : b.rows();
        const int cols = turn ? b.rows() : b.cols();
        if (rows != a.rows() || cols != a.cols()) continue;
        int differ = 0;
        // Stops early once this image cannot beat the best.
        for (int r = 0; r < rows && differ < best; ++r) {
            for (int c = 0; c < cols; ++c) {
                // With b 3 x 4, variant 5 compares a's {0, 0} with b's {2, 0}.
                int sr = turn ? c : r;
                int sc = turn ? r : c;
                if (variant & 1) sr = b.rows() - 1 - sr;
                if (variant & 2) sc = b.cols() - 1 - sc;
                differ += a.code({r, c}) != b.code({sr, sc}) ? 1 : 0;
            }
        }
        best = std::min(best, differ);
    }
    return best;
}
