// Tagged texts from the server and other players: TagString::parse with
// parameter values that hold tags, their own tag among them, and the box
// width the first byte picks; then the same text through StringLabelList.
// Parsing must end, every run must get a label, every run's line must be
// below the line count, and a text without tags must be shown whole.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "common/ParamList.h"
#include "common/Screen.h"
#include "ui/ColorString.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TagString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        Screen::setWindowSize(640, 1136);
        ParamList::shared()->setValue("name", "<color=255:0:0>Rem</color>");
        ParamList::shared()->setValue("loop", "a<param=loop>");
        ParamList::shared()->setValue("ping", "<param=pong>");
        ParamList::shared()->setValue("pong", "<br><param=ping>");
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    // Texts are short; each character is measured once per parse.
    const std::string text(reinterpret_cast<const char*>(data) + 1, std::min<size_t>(size - 1, 512));
    const float width = static_cast<float>(data[0] % 8) * 40.0f;

    TagString* tags = TagString::create();
    tags->setTagStr(text);
    tags->setWidth(width);
    tags->setHeight(200);
    tags->setBaseAlign(data[0] % 11);
    tags->setBaseFontSize(16);
    tags->setAutoKaigyouFlg(data[0] & 0x80);
    const engine::RefVector<StringLabel> labels = tags->parse();
    tv2fuzz::require(labels.size() == tags->getRuns().size());
    for (const ColorString* run : tags->getRuns()) tv2fuzz::require(run->getLine() < tags->getLineCount());
    if (text.find('<') == std::string::npos) {
        // Without tags every byte is shown, malformed ones too, in order (the
        // breaks may put a space under a combining mark that starts a line;
        // with automatic breaks a line feed, "\r\n" too, is a break, not text).
        const bool autoBreaks = (data[0] & 0x80) != 0;
        const auto spaceless = [autoBreaks](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            if (autoBreaks) {
                for (size_t at; (at = s.find("\r\n")) != std::string::npos;) s.erase(at, 1);
                s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
            }
            return s;
        };
        std::string shown;
        for (const ColorString* run : tags->getRuns()) shown += run->getStr();
        tv2fuzz::require(spaceless(shown) == spaceless(text));
    }

    StringLabelList* list = StringLabelList::create();
    list->retain();
    list->setBasePosition(10, 20);
    list->setBaseAlign(data[0] % 11);
    list->setBaseFontSize(16);
    list->setWidth(width);
    list->setHeight(200);
    list->setAutoKaigyouFlg(data[0] & 0x80);
    list->changeString(text);
    tv2fuzz::require(list->getCountLines() <= static_cast<int>(labels.size()));
    (void)list->getRect();
    (void)list->getStringHeight();
    list->release();
    tv2fuzz::drainPool();
    // No purge of the font atlases: the game never purges them, so the
    // atlas cache's own bound is what keeps a long run's memory in check.
    return 0;
}
