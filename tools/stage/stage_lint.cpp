/*
 * Reads one stage's timeline row in two ways. outlineRow counts what the row places into a
 * Markdown table row, and checkTimeline runs Lint over it to collect problem lines. Both use
 * recordMeaning to split a raw record kind into list, kind, sign value and gate. Lint walks the
 * records up to the first kind 0, checking time order and what each record means. It then follows
 * every placed kind through whatever that kind releases. Last, it checks the end of the list.
 */
#include "stage_lint.h"

#include "bosses/boss_releases.h"
#include "bosses/bosses.h"
#include "enemies/enemies.h"

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace zx {

namespace {

// The values the sign manager knows.
constexpr int32_t FIRST_SIGN_VALUE = 1;
constexpr int32_t LAST_SIGN_VALUE = 10;

// Records before the first of kind 0.
int32_t listLength(const TimelineRow& row) {
    // Bounded by TIMELINE_LENGTH, so a row with no kind 0 gives TIMELINE_LENGTH. checkEnd reports
    // that case.
    int32_t n = 0;
    while (n < TIMELINE_LENGTH && row[n].kind != 0) ++n;
    return n;
}

using Tally = std::map<int32_t, int32_t>;

// "1, 3×5, 4×6, 5"; "-" for none.
std::string kindList(const Tally& tally) {
    // The map iterates in ascending kind order; for example the tally {1:1, 3:5} gives "1, 3×5".
    if (tally.empty()) return "-";
    std::string out;
    for (const auto& [kind, count] : tally) {
        if (!out.empty()) out += ", ";
        out += std::to_string(kind);
        if (count > 1) out += "\u00d7" + std::to_string(count);
    }
    return out;
}

// Signs whose values run unbroken over three or more are written as the run, "1..8".
std::string signValues(const Tally& tally) {
    // Map keys are distinct, so a span equal to the count means no gaps. For example {1,2,3,4}
    // spans 4-1+1=4 over 4 entries and gives "1..4". For {1,2,4} the span of 4 is not 3, so it
    // falls back to "1, 2, 4".
    const bool run = tally.size() >= 3 &&
                     tally.rbegin()->first - tally.begin()->first + 1 == static_cast<int32_t>(tally.size());
    if (!run) return kindList(tally);
    return std::to_string(tally.begin()->first) + ".." + std::to_string(tally.rbegin()->first);
}

std::string describe(int32_t index, const TimelineRecord& r) {
    return "record " + std::to_string(index) + " (kind " + std::to_string(r.kind) + ", time " +
           std::to_string(r.time) + ")";
}

std::string listName(bool bossList) { return bossList ? "boss-list kind " : "enemy kind "; }

class Lint {
public:
    Lint(int32_t stage, const TimelineRow& row) : stage_(stage), row_(row), length_(listLength(row)) {}

    std::vector<std::string> run() {
        // Equal times pass. An out-of-order record does not update lastTime, so each later record
        // is still measured against the last record that was in order.
        int32_t lastTime = FIRST_TIME;
        for (int32_t i = 0; i < length_; ++i) {
            const TimelineRecord& r = row_[i];
            if (r.time < lastTime) {
                problem(describe(i, r) + ": time " + std::to_string(r.time) + " comes before " +
                        (i == 0 ? "the stage's first step (time " + std::to_string(FIRST_TIME) + ")"
                                : "the time " + std::to_string(lastTime) + " of the record above it") +
                        ", so it never comes due and every record after it is held back");
            } else {
                lastTime = r.time;
            }
            checkMeaning(i, r);
        }
        checkEnd();
        // Moves the collected problems out, so each Lint is run once; checkTimeline builds a fresh
        // one for every call.
        return std::move(problems_);
    }

private:
    void problem(std::string text) { problems_.push_back("stage " + std::to_string(stage_) + ": " + text); }

    void checkMeaning(int32_t i, const TimelineRecord& r) {
        const RecordMeaning m = recordMeaning(r.kind);
        switch (m.what) {
        case RecordMeaning::BOSS_LIST:
        case RecordMeaning::ENEMY_LIST:
            if (m.kind == 0) {
                problem(describe(i, r) + ": places kind 0, which creates nothing");
            } else {
                checkActs(describe(i, r), m.what == RecordMeaning::BOSS_LIST, m.kind, r.param);
            }
            break;
        case RecordMeaning::SIGN_VALUE:
            if (m.kind < FIRST_SIGN_VALUE || m.kind > LAST_SIGN_VALUE) {
                problem(describe(i, r) + ": sign value " + std::to_string(m.kind) + " is outside " +
                        std::to_string(FIRST_SIGN_VALUE) + ".." + std::to_string(LAST_SIGN_VALUE));
            }
            break;
        case RecordMeaning::APPROACH:
            break;
        case RecordMeaning::NOTHING:
            // A kind in the gate-encoded range beyond the last gate gets its own message. Any
            // other unknown kind gets the general message.
            if (r.kind > GATE_COUNT * GATE_1 && r.kind < SIGN) {
                problem(describe(i, r) + ": names gate " + std::to_string(r.kind / GATE_1) + "; the gates are 1 to " +
                        std::to_string(GATE_COUNT) + ", so it places nothing");
            } else {
                problem(describe(i, r) + ": no such record kind, it places nothing");
            }
            break;
        }
    }

    // The kind must act in this stage, and so must everything it releases (each kind reported once).
    void checkActs(const std::string& where, bool bossList, int32_t kind, int32_t param) {
        // Each (list, kind, param) is followed only once. This ends recursion when kinds release
        // each other in a cycle, and stops repeats.
        if (!followed_.insert({bossList, kind, param}).second) return;
        const bool acts = bossList ? bossActs(kind, stage_) : enemyActs(kind, stage_);
        // reported_ ignores param, so a kind that does nothing here is reported once however many
        // params place it.
        if (!acts && reported_.insert({bossList, kind}).second) {
            problem(where + ": " + listName(bossList) + std::to_string(kind) + " has no behaviour in stage " +
                    std::to_string(stage_) + " and would sit inert");
        }
        const std::vector<Released> released =
            bossList ? releasedByBoss(kind, stage_) : releasedBy(kind, stage_, param);
        for (const Released& r : released) {
            // Released kinds are checked with the param of the record that placed the chain.
            checkActs(where + ", released by " + listName(bossList) + std::to_string(kind), r.bossList, r.kind, param);
        }
    }

    void checkEnd() {
        if (length_ == TIMELINE_LENGTH) {
            problem("all " + std::to_string(TIMELINE_LENGTH) + " records are used and no record of kind 0 ends the list");
        }
        // Starts one past length_ because the record at length_ is the kind-0 terminator itself.
        // Every later record must be all zeros. When length_ is TIMELINE_LENGTH the loop does not
        // run.
        for (int32_t i = length_ + 1; i < TIMELINE_LENGTH; ++i) {
            const TimelineRecord& r = row_[i];
            if (r.kind != 0 || r.x != 0 || r.y != 0 || r.param != 0 || r.time != 0) {
                problem(describe(i, r) + ": after the kind 0 that ends the list at record " + std::to_string(length_) +
                        ", so it is never read");
            }
        }
        // An empty list stands for an unwritten stage and is not a problem.
        if (length_ == 0) return;
        for (int32_t i = 0; i + 1 < length_; ++i) {
            const RecordMeaning m = recordMeaning(row_[i].kind);
            if (m.what == RecordMeaning::BOSS_LIST && m.kind == BOSS_BODY) {
                problem(describe(i, row_[i]) + ": the boss comes before the end of the list; its record is the last");
            }
        }
        const TimelineRecord& last = row_[length_ - 1];
        // Compares the raw kind, so a gated boss record also fails here: only the ungated
        // BOSS_BODY kind ends the list.
        if (last.kind != BOSS_BODY) {
            problem(describe(length_ - 1, last) + ": the list ends without the boss; its record, kind " +
                    std::to_string(BOSS_BODY) + " and ungated, is the last");
        }
    }

    int32_t stage_;
    // A reference to the caller's row, which must outlive the Lint; checkTimeline uses it within
    // one expression.
    const TimelineRow& row_;
    int32_t length_;
    std::set<std::tuple<bool, int32_t, int32_t>> followed_;
    std::set<std::pair<bool, int32_t>> reported_;
    std::vector<std::string> problems_;
};

}  // namespace

std::string outlineRow(int32_t stage, const TimelineRow& row) {
    const int32_t length = listLength(row);
    Tally boss, enemy, signs;
    std::array<int32_t, GATE_COUNT> gated{};
    for (int32_t i = 0; i < length; ++i) {
        const RecordMeaning m = recordMeaning(row[i].kind);
        // m.gate counts from 1, with 0 meaning ungated. A gated record is also counted under its
        // list kind below.
        if (m.gate > 0) ++gated[m.gate - 1];
        if (m.what == RecordMeaning::BOSS_LIST && m.kind != 0) ++boss[m.kind];
        if (m.what == RecordMeaning::ENEMY_LIST && m.kind != 0) ++enemy[m.kind];
        if (m.what == RecordMeaning::SIGN_VALUE) ++signs[m.kind];
    }
    // Taken from the first and last records, not the minimum and maximum, so an out-of-order row
    // shows its listed ends.
    const std::string times =
        length == 0 ? "-" : std::to_string(row[0].time) + ".." + std::to_string(row[length - 1].time);
    std::string gates;
    for (int32_t g = 0; g < GATE_COUNT; ++g) gates += (g > 0 ? "/" : "") + std::to_string(gated[g]);
    return "| " + std::to_string(stage) + " | " + std::to_string(length) + " | " + times + " | " + kindList(boss) +
           " | " + kindList(enemy) + " | " + gates + " | " + signValues(signs) + " |";
}

std::vector<std::string> checkTimeline(int32_t stage, const TimelineRow& row) { return Lint(stage, row).run(); }

}  // namespace zx
