/*
 * Reads the "," lists in master record fields as numbers and points, and looks up a file's decoder
 * key in the settings. Two walks carry the list readers: one keeps empty entries, so each position
 * counts, the other skips them. With "5,,7" intList gives 5, 0, 7 while idList gives 5, 7.
 */
#include "master/MstTable.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"

std::string mstFileKeyFor(const std::string& fileId) {
    const std::string name = "game.master_key." + fileId;
    auto& settings = engine::Settings::shared();
    // An absent setting is logged and gives an empty key instead of stopping the caller.
    if (!settings.has(name)) {
        ENGINE_LOGE("master", "no decoder key setting for master file %s", fileId.c_str());
        return std::string();
    }
    return settings.get(name);
}

namespace mst_convert {

namespace {

// The entries of the kept-empty cut, as views of the text; visit may stop
// the walk by returning false.
template <class Visit>
void forEachEntry(const std::string& text, Visit visit) {
    text_lists::forEachPiece(text, ",", visit);
}

// The non-empty entries, as tokens cuts them.
template <class Visit>
void forEachToken(const std::string& text, Visit visit) {
    if (text == " ") return;  // no list, whatever it holds (CommonUtils::parseList)
    // An empty entry answers true without reaching visit, so the walk goes on past it.
    text_lists::forEachPiece(text, ",", [&](std::string_view entry) { return entry.empty() || visit(entry); });
}

}  // namespace

std::vector<std::string> pieces(const std::string& text) { return CommonUtils::split(text, ","); }

std::vector<int> intList(const std::string& text) {
    std::vector<int> values;
    forEachEntry(text, [&](std::string_view entry) {
        values.push_back(text_numbers::readInt(entry));
        return true;
    });
    return values;
}

bool point(const std::string& text, engine::Vec2* out) {
    int values[2];
    int n = 0;
    forEachEntry(text, [&](std::string_view entry) {
        values[n++] = text_numbers::readInt(entry);
        // Stopping at the second entry keeps n inside values: "3,4,5" ends after 4 and gives (3,
        // 4).
        return n < 2;
    });
    if (n < 2) return false;
    *out = engine::Vec2(static_cast<float>(values[0]), static_cast<float>(values[1]));
    return true;
}

std::vector<std::string> tokens(const std::string& text) { return CommonUtils::parseList(text, ","); }

std::vector<int> idList(const std::string& text) {
    std::vector<int> ids;
    forEachToken(text, [&](std::string_view entry) {
        ids.push_back(text_numbers::readInt(entry));
        return true;
    });
    return ids;
}

bool firstToken(const std::string& text, int* out) {
    bool found = false;
    forEachToken(text, [&](std::string_view entry) {
        *out = text_numbers::readInt(entry);
        // Set only inside the visit, so ",12,3" gives 12 and "," leaves found false.
        found = true;
        return false;
    });
    return found;
}

// Empty entries don't take a coordinate here: ",1.5,2" gives (1.5, 2), while point reads ",1,2" as
// (0, 1).
bool floatPoint(const std::string& text, engine::Vec2* out) {
    float values[2];
    int n = 0;
    forEachToken(text, [&](std::string_view entry) {
        values[n++] = text_numbers::readFloat(entry);
        return n < 2;
    });
    if (n < 2) return false;
    *out = engine::Vec2(values[0], values[1]);
    return true;
}

}  // namespace mst_convert
