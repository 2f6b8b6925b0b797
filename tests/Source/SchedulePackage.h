/*
 * Builds package source text by joining strings: item strings go into Timeline, then finished
 * timelines and unit bodies go into Package, which puts the schedule text unchanged at the end.
 * The counts are taken from the vectors' sizes, so they match the entries written after them. A
 * test that needs a count above its entries has to write that text by hand.
 */
#pragma once
// Package sources with timelines, units, binders and scheduler items, written
// as the text the package writer reads.
#include <string>
#include <vector>

namespace effects_test {

inline std::string Timeline(const std::string& length, const std::vector<std::string>& items,
                            const std::string& loop = "") {
    std::string s = "Tmln { Len u32 " + length + " " + loop + " TlIC u32 " + std::to_string(items.size());
    for (const std::string& i : items) s += " TmlI { " + i + " }";
    return s + " }";
}
inline std::string UnitItem(int unit, int start, int end, int lifeType = 0, const std::string& extra = "") {
    return "TgtI u32 " + std::to_string(unit) + " bEna u32 1 StFr u32 " + std::to_string(start) + " EdFr u32 " +
           std::to_string(end) + " LCT u32 " + std::to_string(lifeType) + " " + extra;
}
// The end frame is start + 1: ClipItem(2, ...) writes StFr 2 and EdFr 3.
inline std::string ClipItem(int start, const std::string& clip) {
    return "Type u32 1 bEna u32 1 StFr u32 " + std::to_string(start) + " EdFr u32 " + std::to_string(start + 1) +
           " Clip " + clip;
}
// Timelines arrive already wrapped by Timeline, while units are bare bodies that get their Unit {
// } here.
inline std::string Package(const std::vector<std::string>& timelines, const std::vector<std::string>& units,
                           const std::string& schedule) {
    std::string s = "TimC u32 " + std::to_string(timelines.size());
    for (const std::string& t : timelines) s += " " + t;
    s += " UniC u32 " + std::to_string(units.size());
    for (const std::string& u : units) s += " Unit { " + u + " }";
    return s + " " + schedule;
}

}  // namespace effects_test
