// Script message text from scenario files and player names: the markup laid
// out by a text manager in a rectangle the first bytes pick, revealed over
// frames and then at once. The layout must end, every boundary must lie in
// its run's text, and every label must hold well-formed UTF-8 of whole
// characters.
#include <algorithm>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "label/TextUtils.h"
#include "script/MesRect.h"
#include "script/TagMessage.h"
#include "ui/StringLabel.h"

namespace {

bool wellFormed(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = engine::text::utf8CharLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void check(const CTagMesMng& mng) {
    for (size_t m = 0; m < mng.getMessageCount(); ++m) {
        const CTagMessege* message = mng.getMessage(static_cast<int>(m));
        int total = 0;
        for (const auto& run : message->getRuns()) {
            total += run->getCharCount();
            const auto& bounds = run->getBoundaries();
            tv2fuzz::require(run->getCharCount() == 0 || bounds.size() == size_t(run->getCharCount()) + 1);
            for (int32_t b : bounds) tv2fuzz::require(b >= 0 && size_t(b) <= run->getText().size());
            tv2fuzz::require(wellFormed(run->getText()));
            for (const auto& label : run->getLabels()) tv2fuzz::require(wellFormed(label->getString()));
        }
        tv2fuzz::require(total == message->getTotalCount());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        Screen::setWindowSize(640, 1136);
        return true;
    }();
    (void)ready;
    if (size < 4) return 0;
    const int x = data[0] % 64 - 16;
    const int width = data[1] * 3 - 64;  // negative and empty widths too
    const uint32_t options = data[2] & 0x3;
    const bool hold = data[2] & 0x4;
    const int fontSize = 8 + data[3] % 64;
    // Texts are short; every run makes its labels once.
    const std::string text(reinterpret_cast<const char*>(data) + 4, std::min<size_t>(size - 4, 1024));

    CTagMesMng mng;
    mng.init();
    mng.setMesRect(std::make_shared<CMesRect>(x, 10, width, 400, 9));
    mng.setParams(fontSize, 0.05f, 8);
    mng.style().options = options;
    mng.setHold(hold);
    // Two messages: the second starts in the style the first ends with.
    const size_t half = text.size() / 2;
    mng.add(text.substr(0, half));
    mng.add(text.substr(half));
    check(mng);
    for (int frame = 0; frame < 8; ++frame) {
        mng.update(frame == 4 ? 1.0f : 1.0f / 60.0f);
        mng.disp(0);
    }
    check(mng);
    mng.setAdvance();
    mng.update(1.0f / 60.0f);
    mng.disp(1);
    check(mng);
    mng.Release(-1);
    tv2fuzz::drainPool();
    return 0;
}
