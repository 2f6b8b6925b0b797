/*
 * Keeps named reset functions in one list and runs them in list order. Names are found by a linear
 * search, and add uses it to keep each name unique.
 */
#include "common/ResetRegistry.h"

#include <algorithm>
#include <utility>

namespace {

struct Entry {
    std::string name;
    ResetRegistry::Reset reset;
};

std::vector<Entry>& entries() {
    // Built on first use, so add works even during static initialization.
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry>::iterator find(const std::string& name) {
    return std::find_if(entries().begin(), entries().end(), [&](const Entry& e) { return e.name == name; });
}

}  // namespace

void ResetRegistry::add(const std::string& name, Reset reset) {
    auto it = find(name);
    if (it != entries().end()) {
        // The entry keeps its place: adding A, B, then A again still runs A before B.
        it->reset = std::move(reset);
    } else {
        entries().push_back({name, std::move(reset)});
    }
}

void ResetRegistry::remove(const std::string& name) {
    auto it = find(name);
    if (it != entries().end()) entries().erase(it);
}

bool ResetRegistry::contains(const std::string& name) { return find(name) != entries().end(); }

std::vector<std::string> ResetRegistry::names() {
    std::vector<std::string> out;
    for (const Entry& e : entries()) out.push_back(e.name);
    return out;
}

void ResetRegistry::resetAll() {
    // A copy: a reset may add or remove names, which must not move the walk.
    const std::vector<Entry> list = entries();
    // A reset removed during the walk still runs; one added waits for the next call.
    for (const Entry& e : list) {
        // Calling an empty std::function would throw.
        if (e.reset) e.reset();
    }
}
