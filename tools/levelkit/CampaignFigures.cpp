/*
 * Condenses the measured levels of one mode into growth, outlier and fairness figures, and finds
 * how near the two most alike boards are. modeFigures walks the reports once, collecting guesses
 * and decision times by level number and grouping the levels by board size. The series then go
 * through rankCorrelation against their own positions, so the reports must arrive in play order.
 */
#include "CampaignFigures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "puzzle/BoardLikeness.h"

namespace {

constexpr int warmUpSide = 4;

// Ranks start at 1 and a run of equal values shares the mean of its places: {5, 2, 5} gives {2.5,
// 1, 2.5}. The result is in the order of the input.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&values](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double shared = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (size_t k = i; k <= j; ++k) rank[order[k]] = shared;
        i = j + 1;
    }
    return rank;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> positions(size_t count) {
    std::vector<double> at(count);
    std::iota(at.begin(), at.end(), 0.0);
    return at;
}

}  // namespace

// Correlates the ranks rather than the values, so only order counts: {0, 1, 2} against {10, 30,
// 20} has ranks 1, 2, 3 and 1, 3, 2 and gives 1 / sqrt(2 * 2) = 0.5. Series of unequal length or
// with fewer than two values give 0.
double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.size() < 2) return 0;
    const std::vector<double> ra = ranks(a);
    const std::vector<double> rb = ranks(b);
    const double meanA = std::accumulate(ra.begin(), ra.end(), 0.0) / static_cast<double>(ra.size());
    const double meanB = std::accumulate(rb.begin(), rb.end(), 0.0) / static_cast<double>(rb.size());
    double both = 0, onlyA = 0, onlyB = 0;
    for (size_t i = 0; i < ra.size(); ++i) {
        both += (ra[i] - meanA) * (rb[i] - meanB);
        onlyA += (ra[i] - meanA) * (ra[i] - meanA);
        onlyB += (rb[i] - meanB) * (rb[i] - meanB);
    }
    // A constant series has no spread, and dividing by it would give NaN.
    if (onlyA == 0 || onlyB == 0) return 0;
    return both / std::sqrt(onlyA * onlyB);
}

ModeFigures modeFigures(const std::vector<LevelReport>& levels) {
    ModeFigures figures;
    figures.levels = static_cast<int>(levels.size());
    if (levels.empty()) return figures;
    std::vector<double> guesses;
    std::vector<double> decisionTimes;
    std::map<std::pair<int, int>, std::vector<size_t>> sizes;
    for (size_t n = 0; n < levels.size(); ++n) {
        const LevelReport& level = levels[n];
        guesses.push_back(static_cast<double>(level.difficulty.guesses));
        decisionTimes.push_back(level.difficulty.secondsPerDecision);
        figures.largestSide = std::max({figures.largestSide, level.rows, level.cols});
        figures.highestGrade = std::max(figures.highestGrade, level.difficulty.grade);
        if (level.difficulty.guesses == 0) ++figures.noChoice;
        if (std::max(level.rows, level.cols) <= warmUpSide) ++figures.warmUps;
        int& unsettled = static_cast<int>(n) <= trapFairUntil ? figures.unsettledEarly : figures.unsettledLate;
        unsettled = std::max(unsettled, level.difficulty.unsettledChoices);
        // Rows and columns stay in order, so 4 x 5 and 5 x 4 are separate sizes. Indices are added
        // ascending, which keeps each group in play order for the correlation below.
        sizes[{level.rows, level.cols}].push_back(n);
    }
    figures.guessRho = rankCorrelation(positions(guesses.size()), guesses);
    figures.decisionTimeRho = rankCorrelation(positions(decisionTimes.size()), decisionTimes);

    figures.fewestPerSize = INT_MAX;
    for (const auto& [size, members] : sizes) {
        std::vector<double> sizeGuesses;
        for (size_t n : members) sizeGuesses.push_back(guesses[n]);
        const double middle = median(sizeGuesses);
        for (double g : sizeGuesses) {
            // Above 1 means a level passes twice its size's median: guesses 4, 6 and 15 have
            // median 6, and 15 / 12 = 1.25. With a median of 0, a level with guesses counts as
            // infinitely far out.
            figures.highestToSizeMedian = std::max(figures.highestToSizeMedian, middle > 0 ? g / (2 * middle) : (g > 0 ? INFINITY : 0));
        }
        // Warm-up sizes count towards the outlier figure above but not towards the two below. A
        // larger size with a single level correlates as 0, which pulls weakestSizeRho down to at
        // most 0.
        if (std::max(size.first, size.second) <= warmUpSide) continue;
        figures.fewestPerSize = std::min(figures.fewestPerSize, static_cast<int>(members.size()));
        figures.weakestSizeRho =
            std::min(figures.weakestSizeRho, rankCorrelation(positions(sizeGuesses.size()), sizeGuesses));
    }
    if (figures.fewestPerSize == INT_MAX) figures.fewestPerSize = 0;

    // The hardest tenth: the levels whose guesses reach the mode's 90th percentile.
    std::vector<double> sorted = guesses;
    std::sort(sorted.begin(), sorted.end());
    // With 20 levels this is index 17, so at least three levels reach it, and ties can add more.
    // Below 10 levels it is simply the maximum.
    const double hardTenth = sorted[sorted.size() - 1 - sorted.size() / 10];
    // The sizes are unsigned, so subtracting 5 from a shorter run would wrap round.
    for (size_t n = levels.size() >= 5 ? levels.size() - 5 : 0; n < levels.size(); ++n) {
        if (guesses[n] >= hardTenth) ++figures.lastFiveInHardestTenth;
    }
    return figures;
}

int closestBoards(const std::vector<LevelGrid>& boards) {
    int closest = INT_MAX;
    for (size_t i = 0; i < boards.size(); ++i) {
        for (size_t j = i + 1; j < boards.size(); ++j) closest = std::min(closest, boardDistance(boards[i], boards[j]));
    }
    return closest;
}
