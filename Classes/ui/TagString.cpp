#include "ui/TagString.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "common/ParamList.h"
#include "ui/ColorString.h"
#include "common/StringComparator.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "ui/StringLabel.h"
#include "label/TextUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "TagString";
constexpr const char* kParamOpen = "<param=";
// U+3001, U+3002, U+300D, U+FF09, U+201D.
const char* const kNoBreak[] = {"\xE3\x80\x81", "\xE3\x80\x82", "\xE3\x80\x8D", "\xEF\xBC\x89", "\xE2\x80\x9D"};
constexpr const char* kFullWidthOne = "\xEF\xBC\x91";

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The low 8 bits of the integer the text starts with (256 gives 0, -1 gives
// 255); a number beyond int is held at its limit first.
uint8_t lowByte(const std::string& text) { return static_cast<uint8_t>(text_numbers::readInt(text) & 0xFF); }

float labelWidth(const std::string& text, int fontSize) {
    StringLabel* label = StringLabel::init(text, Color3B(0, 0, 0), fontSize);
    return label ? label->getContentSize().width : 0;
}

// A "<" opens a tag only when a ">" closes it before the next "<".
bool closesBeforeNextOpen(const std::vector<std::string>& units, size_t open) {
    for (size_t i = open + 1; i < units.size(); ++i) {
        if (units[i] == ">") return true;
        if (units[i] == "<") return false;
    }
    return false;
}

}  // namespace

TagString* TagString::create() {
    auto* tags = new TagString();
    tags->autorelease();
    return tags;
}

bool TagString::checkInsertCode(const std::string& character) {
    return std::find(std::begin(kNoBreak), std::end(kNoBreak), character) != std::end(kNoBreak);
}

RefVector<StringLabel> TagString::parse() {
    replaceParams();
    if (_autoKaigyouFlg) insertAutoBreaks();
    splitRuns();
    return place();
}

// ---------------------------------------------------------------- phase 1: parameters

void TagString::replaceParams() { _tagStr = fillParams(_tagStr); }

std::string TagString::fillParams(const std::string& source) {
    std::string text = source;
    ParamList* params = ParamList::shared();
    int replacements = 0;
    size_t from = 0;
    for (;;) {
        const size_t open = text.find(kParamOpen, from);
        if (open == std::string::npos) return text;
        const size_t keyStart = open + std::char_traits<char>::length(kParamOpen);
        const size_t close = text.find('>', keyStart);
        if (close == std::string::npos) return text;
        const std::string value = params->getValue(text.substr(keyStart, close - keyStart));
        if (value.empty()) {
            from = close + 1;
            continue;
        }
        if (replacements == kMaxParamReplacements) {
            ENGINE_LOGW(kTag, "more than %d parameter replacements in one text: the rest stay as tags",
                        kMaxParamReplacements);
            return text;
        }
        ++replacements;
        text.replace(open, close + 1 - open, value);
        // Values may hold parameter tags of their own.
        from = 0;
    }
}

// ---------------------------------------------------------------- phase 2: automatic breaks

namespace {

// Kana, CJK and the other scripts written without spaces break before any
// character; words of other scripts only at the spaces between them.
bool unspaced(const std::string& c) {
    const std::u32string cp = text::utf8ToUtf32(c);
    return !cp.empty() && text::isUnspacedScript(cp[0]);
}

}  // namespace

void TagString::insertAutoBreaks() {
    const float fullWidth = labelWidth(kFullWidthOne, _baseFontSize);
    std::map<std::string, float> narrowWidths;
    // Every byte goes on: the run labels draw a malformed one as a mark.
    const std::vector<std::string> chars = StringComparator::comparateAll(_tagStr);
    std::string out;
    bool inTag = false;
    float lineWidth = 0;
    // The line's last place in out where it may break (a space, or the end of
    // an unspaced character), and the width of the word after it.
    size_t lastBreak = std::string::npos;
    bool breakIsSpace = false;
    float wordWidth = 0;
    const auto newLine = [&](float width) {
        lineWidth = width;
        lastBreak = std::string::npos;
        wordWidth = 0;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        if (c == ">") {
            out += c;
            inTag = false;
            continue;
        }
        // A lone "<" is plain text: measured, and no tag follows it.
        const bool plain = !inTag && (c != "<" || !closesBeforeNextOpen(chars, i));
        // A real line feed is a line of its own, as "<br>" makes one: left in a
        // run it would draw the run's lines over the next line's.
        if (plain && c == "\r" && i + 1 < chars.size() && chars[i + 1] == "\n") continue;
        if (plain && c == "\n") {
            out += "<br>";
            newLine(0);
            continue;
        }
        if (plain) {
            float w = fullWidth;
            if (c.size() == 1) {
                auto it = narrowWidths.find(c);
                if (it == narrowWidths.end()) it = narrowWidths.emplace(c, labelWidth(c, _baseFontSize)).first;
                w = it->second;
            }
            lineWidth += w;
            const bool cjk = unspaced(c);
            if (_width <= 0 || lineWidth <= _width) {
                out += c;
            } else if (checkInsertCode(c)) {
                out += c;  // the closing mark stays on the full line
            } else if (c == " ") {
                out += "<br>";  // the space that ends a full line is the break
                newLine(0);
                continue;
            } else if (!cjk && lastBreak != std::string::npos) {
                // The word moves down whole; a space before it becomes the break.
                out.replace(lastBreak, breakIsSpace ? 1 : 0, "<br>");
                out += c;
                newLine(wordWidth + w);
                wordWidth = lineWidth;
                continue;
            } else {
                out += "<br>";
                out += c;
                newLine(w);
            }
            if (c == " " || cjk) {
                lastBreak = c == " " ? out.size() - 1 : out.size();
                breakIsSpace = c == " ";
                wordWidth = 0;
            } else {
                wordWidth += w;
            }
        } else {
            // A "<br>" already breaks the line.
            if (c == "b" && i + 1 < chars.size() && chars[i + 1] == "r") newLine(0);
            out += c;
        }
        if (c == "<" && !plain) inTag = true;
    }
    _tagStr = out;
}

// ---------------------------------------------------------------- phase 3: runs

void TagString::splitRuns() {
    _runs.clear();
    _labels.clear();
    Color3B colour = _baseColor;
    int size = _baseFontSize;
    int line = 0;
    int align = 0;
    bool brSeen = false;
    size_t pos = 0;
    const auto addRun = [&](const std::string& text) {
        auto* run = new ColorString(text, colour, size, line, align);
        _runs.pushBack(run);
        if (run->getStrLabel()) _labels.pushBack(run->getStrLabel());
    };
    for (;;) {
        const size_t open = _tagStr.find('<', pos);
        if (open == std::string::npos) break;
        if (open > pos || brSeen) addRun(_tagStr.substr(pos, open - pos));  // empty lines keep their height
        const size_t close = _tagStr.find('>', open + 1);
        if (close == std::string::npos) {
            pos = open;  // a lone "<" is plain text
            break;
        }
        const size_t next = _tagStr.find('<', open + 1);
        if (next < close) {
            addRun(_tagStr.substr(open, next - open));  // so is one another "<" follows
            pos = next;
            continue;
        }
        const std::string tag = _tagStr.substr(open + 1, close - open - 1);
        pos = close + 1;
        // A parameter tag left unfilled is dropped whatever its key spells.
        if (tag.compare(0, 6, "param=") == 0) continue;
        if (contains(tag, "left")) align = 1;
        if (contains(tag, "center")) align = 2;
        if (contains(tag, "right")) align = 3;
        if (contains(tag, "br")) {
            ++line;
            brSeen = true;
        }
        if (contains(tag, "color=")) {
            // Three numbers joined by ":" after the tag's first six characters.
            const std::string numbers = tag.size() > 6 ? tag.substr(6) : std::string();
            const std::vector<std::string> parts = text_lists::splitKeepEmpty(numbers, ":");
            if (parts.size() >= 3) colour = Color3B(lowByte(parts[0]), lowByte(parts[1]), lowByte(parts[2]));
        }
        if (contains(tag, "size=")) size = text_numbers::readInt(tag.size() > 5 ? tag.substr(5) : std::string());
        if (contains(tag, "/color")) colour = _baseColor;
        if (contains(tag, "/center") || contains(tag, "/right")) align = 1;
        if (contains(tag, "/size")) size = _baseFontSize;
    }
    if (pos < _tagStr.size()) addRun(_tagStr.substr(pos));
}

// ---------------------------------------------------------------- queries

float TagString::runWidth(const ColorString* run) const {
    return run->getStrLabel() ? run->getStrLabel()->getContentSize().width : 0;
}

int TagString::getLineCount() const {
    int last = 0;
    for (const ColorString* run : _runs) last = std::max(last, run->getLine());
    return last + 1;
}

float TagString::getStringLineHeight(int line) const {
    int size = 0;
    for (const ColorString* run : _runs) {
        if (run->getLine() == line) size = std::max(size, run->getFontSize());
    }
    return static_cast<float>(size) + _lineSpace;
}

float TagString::getStringLineWidth(int line) const {
    float width = 0;
    for (const ColorString* run : _runs) {
        if (run->getLine() == line) width += runWidth(run);
    }
    return width;
}

float TagString::getStringHeight() const {
    float height = 0;
    for (int line = 0; line < getLineCount(); ++line) height += getStringLineHeight(line);
    return height;
}

float TagString::getStringWidth() const {
    float width = 0;
    for (int line = 0; line < getLineCount(); ++line) width = std::max(width, getStringLineWidth(line));
    return width;
}

std::vector<ColorString*> TagString::getStringList(int line) const {
    std::vector<ColorString*> runs;
    for (ColorString* run : _runs) {
        if (run->getLine() == line) runs.push_back(run);
    }
    return runs;
}

// ---------------------------------------------------------------- phase 4: placement

RefVector<StringLabel> TagString::place() const {
    // One walk over the runs gathers each line's height, width and runs, in
    // the order and with the sums the line queries give: placing stays
    // linear in the text where asking the queries line by line was not.
    struct Line {
        int size = 0;
        float width = 0;
        std::vector<ColorString*> runs;
    };
    std::vector<Line> lines(static_cast<size_t>(getLineCount()));
    for (ColorString* run : _runs) {
        if (run->getLine() < 0) continue;  // no line of the walk below holds it
        Line& line = lines[static_cast<size_t>(run->getLine())];
        line.size = std::max(line.size, run->getFontSize());
        line.width += runWidth(run);
        line.runs.push_back(run);
    }
    const auto lineHeight = [this](const Line& line) { return static_cast<float>(line.size) + _lineSpace; };
    float sw = 0;
    float sh = 0;
    for (const Line& line : lines) {
        sw = std::max(sw, line.width);
        sh += lineHeight(line);
    }

    const int column = _baseAlign >= 1 && _baseAlign <= 9 ? (_baseAlign - 1) % 3 : 0;
    const int row = _baseAlign >= 1 && _baseAlign <= 9 ? (_baseAlign - 1) / 3 : 0;
    const float bx = column == 0 ? 0 : column == 1 ? (_width - sw) / 2 : _width - sw;
    const float by = row == 0 ? 0 : row == 1 ? (_height - sh) / 2 : _height - sh;
    RefVector<StringLabel> labels;
    labels.reserve(_runs.size());
    float y = by;
    for (const Line& line : lines) {
        y += lineHeight(line);
        const std::vector<ColorString*>& runs = line.runs;
        float x = bx;
        if (!runs.empty()) {
            const float lw = line.width;
            // The empty run a "<br>" keeps for the height carries the alignment
            // from before the tags that follow it: the first run with text decides.
            const auto text = std::find_if(runs.begin(), runs.end(),
                                           [](const ColorString* run) { return !run->getStr().empty(); });
            switch ((text != runs.end() ? *text : runs.front())->getAlign()) {
                case 1: x = 0; break;
                case 2: x = (_width - lw) / 2; break;
                case 3: x = _width - lw; break;
                default: break;
            }
        }
        for (ColorString* run : runs) {
            StringLabel* label = run->getStrLabel();
            if (!label) continue;
            label->setAlign(7);
            label->setOffsetX(x);
            label->setOffsetY(y);
            labels.pushBack(label);
            x += runWidth(run);
        }
    }
    return labels;
}

std::string TagString::escapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "<>";
    }
    return out;
}
