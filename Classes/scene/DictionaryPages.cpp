/*
 * Keeps one replaceable callback in a function-local static, which starts empty, and runs it on
 * request.
 */
#include "scene/DictionaryPages.h"

#include <utility>

namespace {
std::function<void()>& resetter() {
    static std::function<void()> r;
    return r;
}
}  // namespace

void DictionaryPages::setReset(std::function<void()> reset) { resetter() = std::move(reset); }

void DictionaryPages::reset() {
    if (resetter()) resetter()();
}
