/*
 * Reads the drop text into entries, merges equal items, pairs dropped unit ids with candidates and
 * works out cell positions and scrolling for a five-column grid. The functions keep no state
 * between calls; mergeDropItems takes the kind of list readDropEntries returns.
 */
#include "mission/MissionResultDrops.h"

#include <algorithm>
#include <climits>

#include "common/CommonUtils.h"

namespace mission_result {

namespace {

// A signed decimal of the drop text; false for anything else.
bool readNumber(const std::string& text, int& out) {
    // Ten characters are enough for INT_MAX and keep n far inside long long, so the range check
    // below can still turn away a value such as 9999999999.
    if (text.empty() || text.size() > 10) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    long long n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    if (text[0] == '-') n = -n;
    if (n > INT_MAX || n < INT_MIN) return false;
    out = static_cast<int>(n);
    return true;
}

}  // namespace

std::vector<DropEntry> readDropEntries(const std::string& text) {
    std::vector<DropEntry> entries;
    if (text.empty()) return entries;
    for (const std::string& piece : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        DropEntry e;
        // Parts after the third are ignored; a part that is no number drops its own entry and
        // leaves the others.
        if (parts.size() < 3 || !readNumber(parts[0], e.type) || !readNumber(parts[1], e.id) ||
            !readNumber(parts[2], e.count))
            continue;
        entries.push_back(e);
    }
    return entries;
}

std::vector<DropEntry> mergeDropItems(const std::vector<DropEntry>& entries) {
    std::vector<DropEntry> merged;
    for (const DropEntry& e : entries) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const DropEntry& m) { return m.type == e.type && m.id == e.id; });
        if (same == merged.end()) {
            merged.push_back(e);
            continue;
        }
        // Added in long long, so two large counts cannot overflow before the clamp.
        const long long sum = static_cast<long long>(same->count) + e.count;
        same->count = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    return merged;
}

std::vector<int> matchResultUnits(const std::vector<int>& droppedUnitIDs, const std::vector<int>& candidateUnitIDs) {
    std::vector<int> matches;
    std::vector<bool> taken(candidateUnitIDs.size(), false);
    for (int unitID : droppedUnitIDs) {
        int found = -1;
        for (size_t c = 0; c < candidateUnitIDs.size(); ++c) {
            // Dropped 5, 5, 7 against candidates 5, 7, 5 gives 0, 2, 1: taken keeps the second 5
            // off candidate 0.
            if (taken[c] || candidateUnitIDs[c] != unitID) continue;
            taken[c] = true;
            found = static_cast<int>(c);
            break;
        }
        matches.push_back(found);
    }
    return matches;
}

GridCell dropGridCell(int i, float x, float y, float w, float h) {
    GridCell cell;
    // Index 7 lands in column 2 of row 1.
    const int column = i % DROP_COLUMNS;
    const int row = i / DROP_COLUMNS;
    cell.x = x + column * (w + DROP_GAP_X);
    cell.y = y + row * (h + DROP_GAP_Y);
    return cell;
}

int dropGridRows(int count) { return count <= 0 ? 0 : (count + DROP_COLUMNS - 1) / DROP_COLUMNS; }

bool dropGridScrollsBefore(int index, int count) {
    // With 16 thumbnails this holds for indexes 10 and 15 only.
    return index > 9 && count > 10 && index < count && index % DROP_COLUMNS == 0;
}

float dropGridSkippedOffset(int count, float cellHeight) {
    if (count <= 10) return 0;
    // Twelve thumbnails make 3 rows, which gives half a row step; sixteen make 4 and give one and
    // a half.
    return (cellHeight + DROP_GAP_Y) * std::max(0.0f, dropGridRows(count) - 2.5f);
}

}  // namespace mission_result
