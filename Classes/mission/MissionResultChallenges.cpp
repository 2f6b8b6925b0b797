/*
 * Turns comma-separated challenge numbers into per-challenge states and prepares the texts shown
 * for them, without keeping any state. Numbers in the texts count from 1 and the arrays from 0;
 * listedIndexes makes the change for both readers. readBeforeChallenges comes first, as its result
 * sets the size for readChallengeStates.
 */
#include "mission/MissionResultChallenges.h"

#include <algorithm>
#include <climits>

#include "common/CommonUtils.h"

namespace mission_result {

int readChallengeNumber(const std::string& part) {
    // Nine digits, at most 999999999, fit an int, while ten could overflow. The 0 returned for a
    // rejected part is no valid challenge number, so listedIndexes drops it.
    if (part.empty() || part.size() > 9) return 0;
    int n = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

// The listed numbers that name one of count challenges, as 0-based indexes.
std::vector<int> listedIndexes(const std::string& text, int count) {
    std::vector<int> indexes;
    if (text.empty() || count <= 0) return indexes;
    for (const std::string& part : CommonUtils::split(text, ",")) {
        const int n = readChallengeNumber(part);
        // With count 3, "3,x,1,3" leaves 2, 0, 2 here and 0, 2 after the lines below.
        if (n >= 1 && n <= count) indexes.push_back(n - 1);
    }
    // unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

}  // namespace

std::vector<int> readBeforeChallenges(const std::string& beforeState, int count) {
    // A negative count gives an empty array instead of a huge size.
    std::vector<int> before(static_cast<size_t>(std::max(0, count)), 0);
    for (int j : listedIndexes(beforeState, count)) before[static_cast<size_t>(j)] = 1;
    return before;
}

std::vector<int> readChallengeStates(const std::string& clearState, const std::vector<int>& before) {
    std::vector<int> state(before.size(), CHALLENGE_OPEN);
    for (size_t j = 0; j < before.size(); ++j)
        if (before[j] == 1) state[j] = CHALLENGE_CLEARED_BEFORE;
    // Runs second so that it overrides: before {1, 1, 0} with "2,3" gives {1, 2, 2}.
    for (int j : listedIndexes(clearState, static_cast<int>(before.size())))
        state[static_cast<size_t>(j)] = CHALLENGE_CLEARED;
    return state;
}

std::string readChallengeComment(const std::string& comments, int j) {
    if (j < 0 || comments.empty()) return std::string();
    const std::vector<std::string> parts = CommonUtils::split(comments, ",");
    return static_cast<size_t>(j) < parts.size() ? parts[static_cast<size_t>(j)] : std::string();
}

std::string challengeText(const std::string& text, bool revealed, const std::string& questionMark) {
    // An empty replacement keeps the part itself.
    return CommonUtils::replaceString(text, revealed ? std::string() : questionMark, "<", ">");
}

std::string maskedName(const std::string& text, const std::string& questionMark) {
    std::string masked;
    const int n = CommonUtils::getStringLength(text);
    // One mark per character as getStringLength counts them, not per byte of text.
    for (int i = 0; i < n; ++i) masked += questionMark;
    return masked;
}

bool isNewlyCleared(const std::vector<int>& before, const std::vector<int>& state, int j) {
    if (j < 0 || static_cast<size_t>(j) >= before.size() || static_cast<size_t>(j) >= state.size()) return false;
    // The state alone is not enough, since a challenge cleared before and listed again also reads
    // CHALLENGE_CLEARED.
    return before[static_cast<size_t>(j)] != 1 && state[static_cast<size_t>(j)] == CHALLENGE_CLEARED;
}

bool allClearedBefore(const std::vector<int>& before) {
    // True for an empty array, so a mission without challenges counts as all cleared; allCleared
    // does the same.
    return std::all_of(before.begin(), before.end(), [](int b) { return b == 1; });
}

bool allCleared(const std::vector<int>& state) {
    // Cleared before or now both count.
    return std::all_of(state.begin(), state.end(), [](int s) { return s != CHALLENGE_OPEN; });
}

}  // namespace mission_result
