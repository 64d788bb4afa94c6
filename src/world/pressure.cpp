/*
 * Maps pressure to a level 1..10 and turns an enemy's base fire period into the period it actually
 * uses. The six variants differ only in their difficulty divisors and their per-stage factor
 * tables. All of them run the same scaling in firePeriod, which reads the difficulty, stageNumber
 * and pressure globals.
 */
#include "world/pressure.h"

#include "world/game_values.h"

namespace zx {

namespace {

// Indexed by level 1..10. Entry 0 is never read, because pressureLevel never returns 0.
constexpr int32_t pressureDivisor[11] = {0, 64, 65, 67, 68, 70, 71, 73, 74, 76, 77};

// Stage factors in 24ths, by stage 1..6; 24 leaves the period as it is.
using StageFactors = int32_t[7];
constexpr StageFactors easyFactorsA = {24, 44, 40, 36, 32, 28, 24};
constexpr StageFactors otherFactorsA = {24, 33, 30, 24, 24, 24, 24};
constexpr StageFactors easyFactorsB = {24, 48, 46, 42, 38, 34, 30};
constexpr StageFactors otherFactorsB = {24, 33, 33, 33, 24, 24, 24};
constexpr StageFactors factorsC = {24, 33, 30, 24, 24, 24, 24};
constexpr StageFactors noFactors = {24, 24, 24, 24, 24, 24, 24};

struct FirePeriodVariant {
    int32_t k[4];  // by difficulty: the period is multiplied by 12 / k
    const int32_t* easyFactors;
    const int32_t* otherFactors;
};

constexpr FirePeriodVariant variantA = {{3, 8, 16, 23}, easyFactorsA, otherFactorsA};
constexpr FirePeriodVariant variantB = {{4, 8, 16, 23}, easyFactorsB, otherFactorsB};
constexpr FirePeriodVariant variantC = {{4, 8, 16, 23}, factorsC, factorsC};
constexpr FirePeriodVariant variantD = {{8, 12, 16, 20}, noFactors, noFactors};
constexpr FirePeriodVariant variantE = {{3, 8, 13, 18}, easyFactorsA, otherFactorsA};
constexpr FirePeriodVariant variantF = {{3, 8, 11, 14}, easyFactorsA, otherFactorsA};

int32_t firePeriod(const FirePeriodVariant& v, int32_t base) {
    // Clamped, so any difficulty value indexes k within its four entries.
    int32_t d = difficulty < EASY ? EASY : difficulty > SUPER_HARD ? SUPER_HARD : difficulty;
    // A stage outside 1..6 uses entry 0, which is 24 in every table and so leaves the period
    // unchanged.
    int32_t s = stageNumber < 1 || stageNumber > 6 ? 0 : stageNumber;
    // Higher levels divide by more and shorten the period: base 64 gives 64 * 72 / 64 = 72 at
    // level 1 and 64 * 72 / 77 = 59 at level 10.
    int32_t p = base * 72 / pressureDivisor[pressureLevel()];
    // Continuing at level 1 with variantA: NORMAL gives 72 * 12 / 8 = 108, and SUPER_HARD gives 72
    // * 12 / 23 = 37.
    p = p * 12 / v.k[d];
    const int32_t* factors = d == EASY ? v.easyFactors : v.otherFactors;
    // NORMAL in stage 1 uses otherFactorsA: 108 * 33 / 24 = 148. Each step truncates, so the order
    // of the multiplications and divisions matters.
    p = p * factors[s] / 24;
    // The period never falls below 3 frames.
    return p < 3 ? 3 : p;
}

}  // namespace

int32_t pressureLevel() {
    // Pressure 0..19 gives level 1 and 180 or more gives 10; anything outside is clamped to 1..10.
    int32_t level = pressure / 20 + 1;
    return level > 10 ? 10 : level < 1 ? 1 : level;
}

int32_t firePeriodA(int32_t base) { return firePeriod(variantA, base); }
int32_t firePeriodB(int32_t base) { return firePeriod(variantB, base); }
int32_t firePeriodC(int32_t base) { return firePeriod(variantC, base); }
int32_t firePeriodD(int32_t base) { return firePeriod(variantD, base); }
int32_t firePeriodE(int32_t base) { return firePeriod(variantE, base); }
int32_t firePeriodF(int32_t base) { return firePeriod(variantF, base); }

}  // namespace zx
