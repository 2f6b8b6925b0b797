// Bitmap-font glyph tables (".fnt" text from the archives): FontInfoList::
// readContent, every record looked up by its letter, and a label built and
// laid out from the table in every anchor. Every record is stored under a
// one-byte letter; the label has one glyph per character it found.
#include <string>

#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "ui/BitmapLabelEx.h"
#include "ui/FontInfo.h"
#include "common/StringComparator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), Screen::setWindowSize(640, 1136), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* table = new FontInfoList();
    table->retain();
    table->readContent(text);
    size_t found = 0;
    for (int c = 0; c < 256; ++c) {
        const FontInfo* info = table->getFontInfo(std::string(1, static_cast<char>(c)));
        if (!info) continue;
        ++found;
        tv2fuzz::require(info->letter.size() == 1);
    }
    tv2fuzz::require(found == table->size());

    // The table under a name of its own, kept by the cache as the game keeps
    // every table (no file: cached empty the first time, then read again in
    // place), and a label over it with the text itself as its characters
    // (capped: labels are short).
    const std::string name = "fuzz.fnt";
    FontInfoList* cached = FontInfoCache::shared()->get(name);
    cached->readContent(text);
    const std::string caption = text.substr(0, 64);
    size_t expected = 0;
    for (const std::string& ch : StringComparator::comparate(caption)) expected += table->getFontInfo(ch) ? 1 : 0;
    for (const engine::Vec2 anchor : {engine::Vec2(0, 1), engine::Vec2(0.5f, 0.5f), engine::Vec2(1, 0)}) {
        BitmapLabelEx* label =
            BitmapLabelEx::createV3(static_cast<engine::Node*>(nullptr), 10, 20, caption, 1.5f, name, "", anchor, false);
        tv2fuzz::require(label->getGlyphSprites().size() == expected);
        (void)label->getLabelSize(true);
        (void)label->getLabelWidth();
    }
    table->release();
    tv2fuzz::drainPool();
    return 0;
}
