#pragma once
// The touches the host plays on the game's screens: one given by --tap, or a
// line of a --taps file. Header-only so the tests and the fuzz target can
// include it without linking the executable.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace host {

// A touch on a game screen at a 640-wide UI point (y down), frame frames
// after the entry of the screen it names.
struct HostTap {
    enum Kind { TAP, FLICK, LONG_PRESS, TWO_FINGERS, DRAG };
    Kind kind = TAP;
    // The scene id whose entry the frame counts from; 0: the --scene target,
    // counted from its entry on (also under a dialog it pushes).
    int sceneId = 0;
    float x = 0;
    float y = 0;
    int frame = 0;
    float dx = 0;        // a flick's or a drag's way from (x, y); a flick is lifted there a frame later
    float dy = 0;
    int holdFrames = 0;  // a long press: frames the finger stays down; a drag: frames its way is spread over
    float x2 = 0;        // two fingers: the second, put down and lifted with the first
    float y2 = 0;
    // A line ending in '*': played on every entry of its scene id; in '*K'
    // on its first K entries that last its frames; without either a touch
    // is played once, on the first entry that lasts its frames.
    bool everyEntry = false;
    int entries = 1;
};

// Whole-string decimal integer within [lo, hi]; a leading '-' only when lo is negative.
inline bool parseHostNumber(const std::string& text, long lo, long hi, int* out) {
    const size_t digits = lo < 0 && !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= digits || text.size() > 12) return false;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = static_cast<int>(v);
    return true;
}

// "A,B" of two numbers within their ranges.
inline bool parseHostPair(const std::string& text, long lo, long hiA, long hiB, float* a, float* b) {
    const size_t comma = text.find(',');
    int va = 0, vb = 0;
    if (comma == std::string::npos || !parseHostNumber(text.substr(0, comma), lo, hiA, &va) ||
        !parseHostNumber(text.substr(comma + 1), lo < 0 ? -hiB : 0, hiB, &vb))
        return false;
    *a = static_cast<float>(va);
    *b = static_cast<float>(vb);
    return true;
}

// "X,Y@N": a UI point of whole numbers and a frame from 1.
inline bool parseHostTap(const std::string& text, HostTap* out) {
    const size_t at = text.find('@');
    HostTap tap;
    if (at == std::string::npos || !parseHostPair(text.substr(0, at), 0, 640, 10000, &tap.x, &tap.y) ||
        !parseHostNumber(text.substr(at + 1), 1, 10000000, &tap.frame))
        return false;
    *out = tap;
    return true;
}

// One gesture: "[SCENE:]X,Y@N" a tap, "[SCENE:]X,Y>DX,DY@N" a flick,
// "[SCENE:]X,Y@N~FRAMES" a long press, "[SCENE:]X,Y>DX,DY@N~FRAMES" a drag
// whose way is spread over the frames, "[SCENE:]X1,Y1+X2,Y2@N" two fingers
// put down and lifted together; "SCENE:...*" any of them on every entry of
// SCENE, not once, and "SCENE:...*K" on its first K entries (K 2 to 1000).
// On a bad line, why says what was wrong.
inline bool parseHostGesture(const std::string& text, HostTap* out, std::string* why) {
    auto fail = [why](const std::string& message) {
        if (why) *why = message;
        return false;
    };
    HostTap tap;
    std::string rest = text;
    const size_t star = rest.rfind('*');
    bool starred = false;
    if (star != std::string::npos && star + 1 == rest.size()) {
        tap.everyEntry = true;
        starred = true;
        rest.pop_back();
    } else if (star != std::string::npos && rest.find('@') < star) {
        if (!parseHostNumber(rest.substr(star + 1), 2, 1000, &tap.entries))
            return fail("'*K' (on the first K entries) needs K from 2 to 1000 after '*'");
        starred = true;
        rest = rest.substr(0, star);
    }
    const size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        // -1: a screen without an id of its own, such as a presentation
        // pushed over a result step.
        if (!parseHostNumber(rest.substr(0, colon), -1, 99999999, &tap.sceneId) || tap.sceneId == 0)
            return fail("the scene id before ':' needs to be -1 or a whole number from 1 to 99999999");
        rest = rest.substr(colon + 1);
    } else if (starred) {
        return fail("'*' (on every entry) needs the scene id before ':'");
    }
    const size_t tilde = rest.find('~');
    if (tilde != std::string::npos) {
        if (!parseHostNumber(rest.substr(tilde + 1), 1, 100000, &tap.holdFrames))
            return fail("a long press or a drag needs its frames after '~' (1 to 100000)");
        tap.kind = HostTap::LONG_PRESS;
        rest = rest.substr(0, tilde);
    }
    const size_t at = rest.find('@');
    if (at == std::string::npos) return fail("no '@' and frame");
    if (!parseHostNumber(rest.substr(at + 1), 1, 10000000, &tap.frame))
        return fail("the frame after '@' needs to be a whole number from 1 to 10000000");
    std::string point = rest.substr(0, at);
    const size_t plus = point.find('+');
    if (plus != std::string::npos) {
        if (tap.kind == HostTap::LONG_PRESS || point.find('>') != std::string::npos)
            return fail("two fingers ('+') are a tap of both, not a flick, a drag or a long press");
        if (!parseHostPair(point.substr(plus + 1), 0, 640, 10000, &tap.x2, &tap.y2))
            return fail("the second finger needs to be X,Y after '+' (X 0..640, Y 0..10000)");
        tap.kind = HostTap::TWO_FINGERS;
        point = point.substr(0, plus);
    }
    const size_t arrow = point.find('>');
    if (arrow != std::string::npos) {
        if (!parseHostPair(point.substr(arrow + 1), -640, 640, 10000, &tap.dx, &tap.dy))
            return fail("a flick needs its way DX,DY after '>' (-640..640, -10000..10000)");
        tap.kind = tap.kind == HostTap::LONG_PRESS ? HostTap::DRAG : HostTap::FLICK;
        point = point.substr(0, arrow);
    }
    // A Y below 0 counts up from the screen's bottom edge.
    if (!parseHostPair(point, -640, 640, 10000, &tap.x, &tap.y) || tap.x < 0)
        return fail("the point needs to be X,Y (X 0..640, Y -10000..10000)");
    *out = tap;
    return true;
}

// The touch on a screen of that height: a point's Y below 0 (written
// "X,-N") is N above the bottom edge, where a control laid against the
// bottom stands on every design.
inline HostTap hostTapOnScreen(HostTap tap, float screenHeight) {
    if (tap.y < 0) tap.y += screenHeight;
    return tap;
}

// Where the finger of a touch is frames frames after it went down (from 1),
// and true when it is lifted there: a flick at its end a frame later, a
// drag along its way, a share each frame, lifted at its end, a long press
// in place after its frames.
inline bool hostTouchStep(const HostTap& tap, int frames, float* x, float* y) {
    *x = tap.x;
    *y = tap.y;
    switch (tap.kind) {
        case HostTap::FLICK:
            *x = tap.x + tap.dx;
            *y = tap.y + tap.dy;
            return true;
        case HostTap::DRAG: {
            const int total = tap.holdFrames > 0 ? tap.holdFrames : 1;
            const int done = frames < total ? frames : total;
            *x = tap.x + tap.dx * static_cast<float>(done) / static_cast<float>(total);
            *y = tap.y + tap.dy * static_cast<float>(done) / static_cast<float>(total);
            return frames >= total;
        }
        case HostTap::LONG_PRESS: return frames >= tap.holdFrames;
        default: return true;
    }
}

// The touches of a run and which of them were played: a touch of a scene id
// is played at its frame of that id's first entry lasting so long, and not
// again when the id is entered again, unless it is marked for every entry or
// for its first entries; a touch of the target (scene id 0) counts from the
// target's entry on.
class HostTapPlan {
public:
    HostTapPlan() = default;
    explicit HostTapPlan(std::vector<HostTap> taps) : _taps(std::move(taps)), _played(_taps.size(), 0) {}

    const std::vector<HostTap>& taps() const { return _taps; }
    bool empty() const { return _taps.empty(); }

    // The touches due now, marked played: those of sceneId at idFrame (the
    // frames since its entry, from 1), and with targetFrame above 0 those of
    // the target at it. skipped (when given) counts touches at their frame
    // held back because they were played on an earlier entry.
    std::vector<HostTap> due(int sceneId, int idFrame, int targetFrame, int* skipped = nullptr) {
        std::vector<HostTap> now;
        for (size_t i = 0; i < _taps.size(); ++i) {
            const HostTap& tap = _taps[i];
            const bool atFrame = tap.sceneId == 0 ? targetFrame > 0 && tap.frame == targetFrame
                                                  : tap.sceneId == sceneId && tap.frame == idFrame;
            if (!atFrame) continue;
            if (!playsAgain(i)) {
                if (skipped) ++*skipped;
                continue;
            }
            ++_played[i];
            now.push_back(tap);
        }
        return now;
    }

    // Every touch has been played: once, or on each of the first entries it
    // is marked for.
    bool allPlayed() const {
        for (size_t i = 0; i < _taps.size(); ++i)
            if (_played[i] < (_taps[i].everyEntry ? 1 : _taps[i].entries)) return false;
        return true;
    }
    // A touch is still to come on this entry of sceneId (at idFrame, the
    // frames since its entry) or of the target (at targetFrame, 0 before
    // its entry): its frame lies ahead, and it was not played yet or plays
    // on this entry too.
    bool dueLater(int sceneId, int idFrame, int targetFrame) const {
        for (size_t i = 0; i < _taps.size(); ++i) {
            const HostTap& tap = _taps[i];
            const bool ahead = tap.sceneId == 0 ? targetFrame > 0 && tap.frame > targetFrame
                                                : tap.sceneId == sceneId && tap.frame > idFrame;
            if (ahead && playsAgain(i)) return true;
        }
        return false;
    }

private:
    bool playsAgain(size_t i) const { return _taps[i].everyEntry || _played[i] < _taps[i].entries; }
    std::vector<HostTap> _taps;
    std::vector<int> _played;  // the entries each touch was played on
};

// A taps file's text: one gesture a line; blank lines and lines starting
// with '#' (after spaces) are skipped, spaces around a gesture ignored. A
// bad line fails the whole file with "FILE:LINE: ..." in why.
inline bool parseHostTapsText(const std::string& text, const std::string& fileName, std::vector<HostTap>* out,
                              std::string* why) {
    std::vector<HostTap> taps;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string gesture = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        HostTap tap;
        std::string reason;
        if (!parseHostGesture(gesture, &tap, &reason)) {
            if (why) *why = fileName + ":" + std::to_string(number) + ": " + reason + ", in '" + gesture + "'";
            return false;
        }
        taps.push_back(tap);
    }
    out->insert(out->end(), taps.begin(), taps.end());
    return true;
}

inline bool readHostTapsFile(const std::string& fileName, std::vector<HostTap>* out, std::string* why) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        if (why) *why = fileName + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseHostTapsText(text.str(), fileName, out, why);
}

}  // namespace host

