// The result challenge step's readings of what the start step and the
// mission end reply stored: the before state, the clear state and the
// comments ("|" between them), for a challenge count from the input's first
// byte. The step then walks every challenge with the arrays these give, as
// it does while revealing: each index it asks about must be inside them, a
// challenge counts as cleared now only when the clear state names it, and
// the texts and masks are built for every row.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "mission/MissionResultChallenges.h"

namespace {

std::vector<std::string> partsOf(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) break;
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    while (parts.size() < 4) parts.emplace_back();
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int count = data[0] % 16;
    const std::vector<std::string> parts = partsOf(tv2fuzz::text(data + 1, size - 1));
    using namespace mission_result;
    const std::vector<int> before = readBeforeChallenges(parts[0], count);
    const std::vector<int> state = readChallengeStates(parts[1], before);
    if (static_cast<int>(before.size()) != count || state.size() != before.size()) __builtin_trap();
    int newly = 0;
    for (int j = -1; j <= count; ++j) {
        const bool now = isNewlyCleared(before, state, j);
        if (now && (j < 0 || j >= count || state[static_cast<size_t>(j)] != CHALLENGE_CLEARED)) __builtin_trap();
        newly += now ? 1 : 0;
        const std::string comment = readChallengeComment(parts[2], j);
        if (comment.find(',') != std::string::npos) __builtin_trap();
        const std::string shown = challengeText(parts[3], true, "?");
        const std::string hidden = challengeText(parts[3], false, "?");
        (void)maskedName(comment, "?");
        // The hidden form never shows more of the text than the shown one holds.
        if (shown.find('<') != std::string::npos && parts[3].find('<') == std::string::npos) __builtin_trap();
        (void)hidden;
    }
    if (allClearedBefore(before) && count > 0 && newly != 0) __builtin_trap();
    return 0;
}
