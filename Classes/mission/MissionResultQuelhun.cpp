/*
 * Holds the arithmetic of the result screens without touching any node. Texts are parsed into
 * doubles, with 0 standing in for unreadable input, and a Count then moves a shown value to its
 * target one call at a time. Two fixed tables give the pictures and controls of the run records
 * and of the score blocks.
 */
#include "mission/MissionResultQuelhun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

namespace quelhun {

// The first call takes start from 999 to 0, the second from 0 to 1, and from the third on it
// returns true. A finished count stays still.
bool Count::counting() {
    if (done) return false;
    if (start == NOT_STARTED) {
        start = 0;
        return false;
    }
    if (start == 0) {
        start = 1;
        return false;
    }
    return true;
}

// A target of 120 grows by 2 a call. Skip has no effect during the two waiting calls, and a target
// of 0 finishes on the third call.
bool Count::stepUp(bool skip) {
    if (!counting()) return done;
    if (skip) shown = target;
    else shown = std::min(target, shown + target / COUNT_FRAMES);
    // A sixtieth added sixty times may fall short by a rounding.
    if (target - shown <= std::abs(target) * 1e-9) finish();
    return done;
}

// The caller must first set shown to RANKING_START, as a new Count holds 0. With a target of 99
// each call takes off 99999900 / 120 = 833332.5.
bool Count::stepDown(bool skip) {
    if (!counting()) return done;
    if (skip) shown = target;
    else shown = std::max(target, shown - (RANKING_START - target) / COUNT_FRAMES * 0.5);
    if (shown - target <= std::abs(RANKING_START - target) * 1e-9) finish();
    return done;
}

// The order matters: entry k of the achievement text belongs to record k. The size must equal
// ACHIEVE_RECORDS, which callers use as their loop limit.
const std::vector<AchieveRecord>& achieveRecords() {
    static const std::vector<AchieveRecord> records{
        {"win_label", "c_label_orange26_combat_wins.png", "win_num", 6, 6},
        {"survive_label", "c_label_orange26_all_survival.png", "survive_num", 7, 7},
        {"rarity_label", "c_label_orange26_rarity.png", "rarity_num", 8, 8},
        {"spark_label", "c_label_orange26_cumulative_spark.png", "spark_num", 9, 10},
        {"overkill_label", "c_label_orange26_cumulative_overkill.png", "overkill_num", 9, 10},
        {"multikill_label", "c_label_orange26_cumulative_multikill.png", "multikill_num", 10, 10},
        {"weakness_label", "c_label_orange26_cumulative_weakness_attack.png", "weakness_num", 10, 10},
        {"damage_label", "c_label_orange26_maximum_damage.png", "damage_num", 10, 10},
    };
    return records;
}

namespace {

std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) return std::string();
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

// Digits with an optional sign; anything else, or out of range, is 0.
double integerOf(const std::string& text) {
    const std::string s = trimmed(text);
    // Eighteen characters always fit a signed 64-bit integer, so longer texts are turned away
    // before the conversion.
    if (s.empty() || s.size() > 18) return 0;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return 0;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return 0;
    return static_cast<double>(text_numbers::readInt64(s));
}

// A decimal number; 0 for a text that is not one or not finite.
double decimalOf(const std::string& text) {
    const std::string s = trimmed(text);
    if (s.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Trailing characters make the whole text 0, and so does a number too large for a double, such
    // as 1e400.
    if (!end || *end != '\0' || !std::isfinite(v)) return 0;
    return v;
}

}  // namespace

// The result has eight values whatever the text holds: "12,x,7" gives 12, 0, 7 and five zeros, and
// entries past the eighth are dropped.
std::vector<double> readAchievements(const std::string& text) {
    std::vector<double> values(ACHIEVE_RECORDS, 0);
    const std::vector<std::string> entries = CommonUtils::split(text, ",");
    for (size_t k = 0; k < entries.size() && k < values.size(); ++k) values[k] = integerOf(entries[k]);
    return values;
}

double readInteger(const std::string& text) { return integerOf(text); }

// "2:30.5" gives 2 * 60 + 30.5 = 150.5. Only the first colon splits, so in "1:2:3" the rest is
// unreadable and the result is 60.
double readTime(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return decimalOf(text);
    const double t = decimalOf(text.substr(0, colon)) * 60 + decimalOf(text.substr(colon + 1));
    return std::isfinite(t) ? t : 0;
}

std::string formatTime(double seconds) {
    // The limits also keep the cast to long long below in range; NaN, negative and huge values are
    // shown as 0.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e12) seconds = 0;
    const long long whole = static_cast<long long>(seconds);
    const double within = static_cast<double>(whole % 60) + (seconds - std::floor(seconds));
    char text[64];
    std::snprintf(text, sizeof text, "%lld:%05.2f", whole / 60, within);
    return text;
}

const ScoreBlock& scoreBlockFor(int kind) {
    static const ScoreBlock blocks[] = {
        {KIND_NORMAL, "c_label_orange26_totalscore.png", "c_label_orange26_bestscore.png", false},
        {KIND_TIME_ATTACK, "c_label_orange26_cleartime.png", "c_label_orange26_besttime.png", true},
        {KIND_SURVIVAL, "c_label_orange26_totalscore.png", "c_label_orange26_bestscore.png", false},
        {KIND_DAMAGE, "c_label_orange26_cumulative_damage.png", "c_label_orange26_high_cumulative_damage.png", false},
    };
    for (const ScoreBlock& b : blocks)
        if (b.kind == kind) return b;
    // Unknown kinds get the first entry, so KIND_NORMAL has to stay at the top of the table.
    return blocks[0];
}

}  // namespace quelhun
