/*
 * Reads the text form of an animation project and works out where its parts stand on a frame.
 * readProject cuts the bytes into lines and feeds them to a Reader, which checks each statement
 * and fills one ProjectData; bad input throws Fail, which becomes a null result and a message with
 * a line number. Statements build on earlier ones: a cell needs its cell map, while label, part,
 * key and user belong to the latest anime. finish sorts keys and user data by frame, and evaluate
 * relies on sorted keys and on parents standing before their children.
 */
#include "SpriteStudio/ProjectData.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ss {

namespace {

// Reader::line packs animation, part, attribute and frame of a key into one number. If these
// limits grow, frames must stay below 2^20 and parts below 2^16, or two keys could share a number.
constexpr int kMaxFrames = 65536;
constexpr size_t kMaxParts = 1024;
// Cell indexes are stored as float key values, which hold whole numbers of this size exactly.
constexpr size_t kMaxCells = 4096;
constexpr size_t kMaxAnimations = 256;
constexpr size_t kMaxLine = 1 << 20;

// Thrown by the helpers and the Reader and caught in readProject, which adds the line number.
struct Fail {
    std::string reason;
};

// With limit 3, "user 12 hello big world" gives "user", "12" and "hello big world". Limit 0 splits
// at each space, so a doubled or trailing space yields an empty field, which then counts against
// the number of fields a statement takes.
std::vector<std::string> splitFields(const std::string& line, size_t limit) {
    // limit > 0: the last field takes the rest of the line.
    std::vector<std::string> fields;
    size_t at = 0;
    while (at <= line.size()) {
        if (limit && fields.size() + 1 == limit) {
            fields.push_back(line.substr(at));
            break;
        }
        const size_t space = line.find(' ', at);
        if (space == std::string::npos) {
            fields.push_back(line.substr(at));
            break;
        }
        fields.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    return fields;
}

float readFloat(const std::string& text) {
    if (text.empty()) throw Fail{"empty number"};
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12px" is refused. strtod also accepts "inf" and "nan",
    // hence the test for a finite value.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v) || std::fabs(v) > 1e9)
        throw Fail{"not a number: " + text};
    return float(v);
}

// Both bounds are included. A range with hi below lo refuses all numbers, which callers use when
// there is nothing to choose from.
int readInt(const std::string& text, long lo, long hi) {
    if (text.empty()) throw Fail{"empty number"};
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size() || errno == ERANGE || v < lo || v > hi)
        throw Fail{"not a whole number in " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + text};
    return int(v);
}

// Relative names only: the image folder is the project's, nothing climbs out.
bool isPlainRelative(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    // A colon would allow a drive letter or a URL scheme.
    if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t at = 0;
    while (at <= name.size()) {
        size_t end = name.find_first_of("/\\", at);
        if (end == std::string::npos) end = name.size();
        // Compares whole path components, so "a/../b.png" is refused but "a..b.png" passes. Both
        // kinds of slash separate components.
        if (name.compare(at, end - at, "..") == 0 && end - at == 2) return false;
        at = end + 1;
    }
    return true;
}

Attribute readAttribute(const std::string& name) {
    // The position in this list is cast to Attribute, so the names must stay in the order of the
    // enum and number Attribute::Count.
    static const char* const kNames[] = {"x", "y", "sx", "sy", "rot", "alpha", "cell", "hide"};
    for (int i = 0; i < int(Attribute::Count); ++i)
        if (name == kNames[i]) return Attribute(i);
    throw Fail{"unknown attribute: " + name};
}

// Needs keys sorted by frame, with no frame twice. With value 0 at frame 10 and 100 at frame 20,
// frame 15 gives 50, or 0 when stepwise. Outside the keys the nearest value holds, except before
// the first stepwise key.
float valueAt(const std::vector<Key>& keys, int frame, float fallback, bool stepwise) {
    if (keys.empty()) return fallback;
    // A stepwise key starts holding on its frame; before it the part has the default.
    if (stepwise && frame < keys.front().frame) return fallback;
    if (frame <= keys.front().frame) return keys.front().value;
    if (frame >= keys.back().frame) return keys.back().value;
    // Finds the first key after the frame. The returns above rule out both ends of the list, so
    // next and the key before it exist, and their frames differ, which keeps the division below
    // from dividing by zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Key& k) { return f < k.frame; });
    auto prev = next - 1;
    if (stepwise) return prev->value;
    const float t = float(frame - prev->frame) / float(next->frame - prev->frame);
    return prev->value + (next->value - prev->value) * t;
}

// Takes the lines in file order through line(), then one call of finish(). After a Fail the
// project is only partly filled and must be dropped.
class Reader {
public:
    ProjectData project;

    void line(const std::string& text) {
        // Blank lines and comments may also stand before the version mark; the first other line
        // must be exactly the mark.
        if (text.empty() || text[0] == '#') return;
        if (!_marked) {
            if (text != kVersionMark) throw Fail{"not a TV2SS 1 file"};
            _marked = true;
            return;
        }
        const std::string word = text.substr(0, text.find(' '));
        // Handled before the general split, because its text may contain spaces.
        if (word == "user") {
            userLine(splitFields(text, 3));
            return;
        }
        const std::vector<std::string> f = splitFields(text, 0);
        if (word == "cellmap") {
            need(f, 3);
            if (!isPlainRelative(f[2])) throw Fail{"image name leaves the image folder: " + f[2]};
            // The index is the size before the push below, so this must run first. emplace refuses
            // a name already present, which reveals the duplicate.
            if (!_mapIndex.emplace(f[1], int(project.cellMaps.size())).second) throw Fail{"cell map twice: " + f[1]};
            project.cellMaps.push_back({f[1], f[2]});
        } else if (word == "cell") {
            need(f, 9);
            if (project.cells.size() >= kMaxCells) throw Fail{"too many cells"};
            Cell c;
            c.map = findMap(f[1]);
            if (c.map < 0) throw Fail{"cell of an unknown map: " + f[1]};
            c.name = f[2];
            c.x = readFloat(f[3]);
            c.y = readFloat(f[4]);
            c.width = readFloat(f[5]);
            c.height = readFloat(f[6]);
            c.pivotX = readFloat(f[7]);
            c.pivotY = readFloat(f[8]);
            if (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0) throw Fail{"negative cell rectangle"};
            if (findCell(f[1] + "/" + f[2]) >= 0) throw Fail{"cell twice: " + f[2]};
            _cellIndex.emplace(cellKey(c.map, c.name), int(project.cells.size()));
            project.cells.push_back(c);
        } else if (word == "anime") {
            need(f, 4);
            if (project.animations.size() >= kMaxAnimations) throw Fail{"too many animations"};
            if (project.findAnimation(f[1])) throw Fail{"animation twice: " + f[1]};
            Animation a;
            a.name = f[1];
            a.fps = readInt(f[2], 1, 1000);
            // At least one frame, so frameCount - 1 is a valid last frame wherever it is used as a
            // bound.
            a.frameCount = readInt(f[3], 1, kMaxFrames);
            project.animations.push_back(std::move(a));
        } else if (word == "label") {
            need(f, 3);
            Animation& a = current();
            // A label given again moves to the later frame.
            a.labels[f[1]] = readInt(f[2], 0, a.frameCount - 1);
        } else if (word == "part") {
            need(f, 3);
            Animation& a = current();
            if (a.parts.size() >= kMaxParts) throw Fail{"too many parts"};
            Part p;
            p.name = f[1];
            // A parent must be an earlier part, or -1 for none: the fourth part may name 0 to 2.
            // This rules out cycles and lets evaluate finish in one pass.
            p.parent = readInt(f[2], -1, long(a.parts.size()) - 1);
            a.parts.push_back(std::move(p));
        } else if (word == "key") {
            need(f, 5);
            Animation& a = current();
            // Before the first part the range is 0..-1, so a key there is refused.
            const int partIndex = readInt(f[1], 0, long(a.parts.size()) - 1);
            Part& p = a.parts.at(size_t(partIndex));
            const Attribute attr = readAttribute(f[2]);
            Key k;
            k.frame = readInt(f[3], 0, a.frameCount - 1);
            if (attr == Attribute::Cell) {
                // Both "-" and an unknown cell come out as -1; the next line tells them apart by
                // the text.
                k.value = f[4] == "-" ? -1.0f : float(findCell(f[4]));
                if (k.value < -0.5f && f[4] != "-") throw Fail{"key of an unknown cell: " + f[4]};
            } else if (attr == Attribute::Hide) {
                k.value = float(readInt(f[4], 0, 1));
            } else {
                k.value = readFloat(f[4]);
            }
            // Appended here and sorted once at the end: inserting in place
            // moved every later key for each key written out of order.
            const uint64_t id = (uint64_t(project.animations.size() - 1) << 40) | (uint64_t(partIndex) << 24) |
                                (uint64_t(attr) << 20) | uint64_t(k.frame);
            // The frame fills the bits below 20, the attribute starts at bit 20, the part at 24
            // and the animation at 40. Within the limits above the fields can't overlap, so an
            // equal id means the same attribute of the same part on the same frame.
            if (!_keyFrames.insert(id).second) throw Fail{"two keys on one frame"};
            p.keys[int(attr)].push_back(k);
        } else {
            throw Fail{"unknown statement: " + word};
        }
    }

    void finish() {
        // Reached without a mark when the input is empty or holds only blank lines and comments.
        if (!_marked) throw Fail{"not a TV2SS 1 file"};
        const auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
        for (Animation& a : project.animations) {
            // Stable: user data of one frame keeps the file's order.
            if (!std::is_sorted(a.userData.begin(), a.userData.end(), byFrame))
                std::stable_sort(a.userData.begin(), a.userData.end(), byFrame);
            // Keys need no stable sort, as a list never has two on one frame.
            for (Part& p : a.parts)
                for (std::vector<Key>& keys : p.keys)
                    if (!std::is_sorted(keys.begin(), keys.end(), byFrame)) std::sort(keys.begin(), keys.end(), byFrame);
        }
    }

private:
    // n includes the statement word: need(f, 9) stands for "cell" and eight fields, and the
    // message says 8.
    static void need(const std::vector<std::string>& f, size_t n) {
        if (f.size() != n) throw Fail{"statement " + f[0] + " takes " + std::to_string(n - 1) + " fields"};
    }
    void userLine(const std::vector<std::string>& f) {
        // "user 3 " with a trailing space has an empty text and passes; "user 3" has only two
        // fields and fails.
        if (f.size() != 3) throw Fail{"statement user takes a frame and a text"};
        Animation& a = current();
        a.userData.push_back(UserData{readInt(f[1], 0, a.frameCount - 1), f[2]});
    }
    // The reference holds until the next anime statement, which may move the vector's elements.
    Animation& current() {
        if (project.animations.empty()) throw Fail{"statement before the first anime"};
        return project.animations.back();
    }
    // Names are looked up by hash: a scan per line made a long file quadratic.
    int findMap(const std::string& name) const {
        auto it = _mapIndex.find(name);
        return it == _mapIndex.end() ? -1 : it->second;
    }
    // Uses the map's number, so cells of the same name in two maps stay apart, as "0/head" and
    // "1/head".
    static std::string cellKey(int map, const std::string& cell) { return std::to_string(map) + '/' + cell; }
    int findCell(const std::string& mapAndCell) const {
        // Splits at the first slash, so a cell name may contain slashes itself: "m/a/b" is cell
        // "a/b" of map "m".
        const size_t slash = mapAndCell.find('/');
        if (slash == std::string::npos) return -1;
        const int map = findMap(mapAndCell.substr(0, slash));
        if (map < 0) return -1;
        auto it = _cellIndex.find(cellKey(map, mapAndCell.substr(slash + 1)));
        return it == _cellIndex.end() ? -1 : it->second;
    }

    bool _marked = false;
    std::unordered_map<std::string, int> _mapIndex;
    std::unordered_map<std::string, int> _cellIndex;  // "<map index>/<cell>"
    std::unordered_set<uint64_t> _keyFrames;          // animation, part, attribute and frame of each key
};

}  // namespace

// The pointer leads into the animations vector and holds only while the project lives and that
// vector isn't changed.
const Animation* ProjectData::findAnimation(const std::string& name) const {
    for (const Animation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Goes through the parts in file order, so a parent's entry in out is final, with its own
// ancestors applied, before a child reads it.
std::vector<PartValues> ProjectData::evaluate(const Animation& animation, int frame) const {
    std::vector<PartValues> out(animation.parts.size());
    for (size_t i = 0; i < animation.parts.size(); ++i) {
        const Part& part = animation.parts[i];
        auto value = [&](Attribute a, float fallback) {
            return valueAt(part.keys[int(a)], frame, fallback, a == Attribute::Cell || a == Attribute::Hide);
        };
        PartValues v;
        v.x = value(Attribute::X, 0);
        v.y = value(Attribute::Y, 0);
        v.scaleX = value(Attribute::ScaleX, 1);
        v.scaleY = value(Attribute::ScaleY, 1);
        v.rotation = value(Attribute::Rotation, 0);
        // Alpha keys may hold any number the reader accepts, so the result is brought into 0..1
        // before parents multiply into it.
        v.alpha = std::clamp(value(Attribute::Alpha, 1), 0.0f, 1.0f);
        v.cell = int(std::lround(value(Attribute::Cell, -1)));
        v.hide = value(Attribute::Hide, 0) > 0.5f;
        if (part.parent >= 0) {
            const PartValues& p = out[size_t(part.parent)];
            // Clockwise degrees in a y-up space.
            const float r = -p.rotation * 3.14159265358979f / 180.0f;
            // The offset is scaled first, then turned. A child at (10, 0) under a parent at (100,
            // 0) with scale 2 and rotation 90 has lx 20 and ends at (100, -20), straight below the
            // parent.
            const float lx = v.x * p.scaleX, ly = v.y * p.scaleY;
            v.x = p.x + lx * std::cos(r) - ly * std::sin(r);
            v.y = p.y + lx * std::sin(r) + ly * std::cos(r);
            v.rotation += p.rotation;
            v.scaleX *= p.scaleX;
            v.scaleY *= p.scaleY;
            // Hide isn't handed down: the child of a hidden part keeps its own flag.
            v.alpha *= p.alpha;
        }
        out[i] = v;
    }
    return out;
}

// error may be null and is written only on failure.
std::unique_ptr<ProjectData> readProject(const char* bytes, size_t size, std::string* error) {
    Reader reader;
    size_t lineNo = 0;
    try {
        // Null with size 0 passes here and fails in finish for lack of the version mark.
        if (!bytes && size) throw Fail{"no bytes"};
        size_t at = 0;
        while (at < size) {
            const char* nl = static_cast<const char*>(memchr(bytes + at, '\n', size - at));
            size_t end = nl ? size_t(nl - bytes) : size;
            // Counted before the checks, so a message names the line at fault, starting from 1. A
            // failure in finish carries the number of the last line.
            ++lineNo;
            if (end - at > kMaxLine) throw Fail{"line too long"};
            std::string text(bytes + at, end - at);
            // Accepts lines ending in CR LF by dropping one CR.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (text.find('\0') != std::string::npos) throw Fail{"NUL in a line"};
            reader.line(text);
            // Without a final newline, end equals size, so this steps past it and ends the loop.
            at = end + 1;
        }
        reader.finish();
    } catch (const Fail& f) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + f.reason;
        return nullptr;
    }
    return std::make_unique<ProjectData>(std::move(reader.project));
}

}  // namespace ss
