/*
 * Turns a project description into line-based text and supplies a small ready-made project.
 * write() puts cell maps and cells first, then each animation line followed by its own lines; a
 * part or key line does not name its animation, so only its position ties the two together.
 */
#include "SsbpWriter.h"

#include <sstream>

namespace ssbptest {

// Default stream formatting keeps six significant digits and drops trailing zeros, so 100.0f is
// stored as "100".
Animation& Animation::key(int partIndex, const std::string& attribute, int frame, float value) {
    std::ostringstream text;
    text << value;
    return key(partIndex, attribute, frame, text.str());
}

// Fields are separated by single spaces and never quoted, so names must not contain spaces.
std::string write(const Project& project) {
    std::ostringstream out;
    out << "TV2SS 1\n";
    for (const auto& m : project.cellMaps) out << "cellmap " << m.first << ' ' << m.second << '\n';
    for (const Cell& c : project.cells)
        out << "cell " << c.map << ' ' << c.name << ' ' << c.x << ' ' << c.y << ' ' << c.width << ' ' << c.height
            << ' ' << c.pivotX << ' ' << c.pivotY << '\n';
    for (const Animation& a : project.animations) {
        out << "anime " << a.name << ' ' << a.fps << ' ' << a.frames << '\n';
        for (const auto& l : a.labels) out << "label " << l.first << ' ' << l.second << '\n';
        for (const auto& u : a.userData) out << "user " << u.first << ' ' << u.second << '\n';
        for (const auto& p : a.parts) out << "part " << p.first << ' ' << p.second << '\n';
        for (const Key& k : a.keys)
            out << "key " << k.part << ' ' << k.attribute << ' ' << k.frame << ' ' << k.value << '\n';
    }
    return out.str();
}

Project twoAnimationEmblem() {
    Project p;
    p.cellMap("emblem", "emblem.png").cell("emblem", "a", 0, 0, 8, 8, 0, 0).cell("emblem", "b", 8, 0, 8, 8, 0, 0);
    // Each chain ends before the next anime() call, because growing the animations vector can
    // invalidate the reference returned earlier.
    p.anime("idle", 30, 10).part("body").key(0, "cell", 0, "emblem/a").key(0, "cell", 5, "emblem/b");
    p.anime("move", 30, 20)
        .label("loop", 10)
        .part("body")
        .key(0, "cell", 0, "emblem/b")
        .key(0, "x", 0, 0.0f)
        .key(0, "x", 10, 100.0f);
    return p;
}

}  // namespace ssbptest
