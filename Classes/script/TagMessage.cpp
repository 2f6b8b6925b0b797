/*
 * Turns script text with tags in angle brackets into positioned label runs and reveals them
 * character by character. Adding a message lays it out at once: the text is cut into runs, each
 * run inherits the lasting style of the one before, and a finished line is shifted to its anchor.
 * In each frame update comes before disp: update leaves the number of characters due in _visible,
 * and disp walks the runs up to it. A cue tag stops that walk, and the wait or speed it sets
 * steers the following updates. The style at the end of one message starts the next.
 */
#include "script/TagMessage.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "common/TextNumbers.h"
#include "core/Node.h"
#include "label/TextUtils.h"
#include "script/MesRect.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

using engine::Color3B;

namespace {

// The labels' parent when the style names none.
constexpr int kFallbackLayer = LayerManager::LAYER_WORK_FIRST;
// The parent of a manager's default rectangle.
constexpr int kDefaultRectLayer = 9;
// Three bytes stand in for one bad input byte, so offsets into a run's text can differ from
// offsets into the source text.
constexpr const char* kReplacementChar = "\xEF\xBF\xBD";

// ---------------------------------------------------------------- the tag table

using TagHandler = void (*)(std::string_view rest, const std::string& whole, CMTag::INFO& style);

// The -1 for any other character is what ends the reading in hexPair.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two hexadecimal digits at pos; reading stops at the first other
// character, as a hexadecimal conversion does.
uint8_t hexPair(std::string_view text, size_t pos) {
    // "80" gives 128, a lone "f" gives 15, and a position past the end gives 0.
    int value = 0;
    for (size_t i = pos; i < pos + 2 && i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0) break;
        value = value * 16 + d;
    }
    return static_cast<uint8_t>(value);
}

int heldFontSize(int size) { return std::clamp(size, -CMTag::kMaxFontSize, CMTag::kMaxFontSize); }

void setBits(CMTag::INFO& style, uint32_t bits) { style.flags |= bits; }

// Handlers get the text after the name and also the whole tag. Names match as prefixes, so a new
// name that begins another entry's name has to stand after that longer one. The lambdas capture
// nothing, which is what lets them convert to plain function pointers.
const struct {
    const char* name;
    TagHandler apply;
} kTags[] = {
    {"br", [](std::string_view, const std::string&, CMTag::INFO& s) { setBits(s, CMTag::kLineBreak); }},
    {"size=", [](std::string_view rest, const std::string&, CMTag::INFO& s) {
         s.fontSize = heldFontSize(text_numbers::readInt(rest));
     }},
    {"/size", [](std::string_view, const std::string&, CMTag::INFO& s) { s.fontSize = CMTag::kDefaultFontSize; }},
    {"anchor=left", [](std::string_view, const std::string&, CMTag::INFO& s) {
         // Left has no bit of its own: it is the absence of the other two, so both are cleared.
         s.flags &= ~static_cast<uint32_t>(CMTag::kAnchorCenter | CMTag::kAnchorRight);
     }},
    {"anchor=center", [](std::string_view, const std::string&, CMTag::INFO& s) { setBits(s, CMTag::kAnchorCenter); }},
    {"anchor=right", [](std::string_view, const std::string&, CMTag::INFO& s) { setBits(s, CMTag::kAnchorRight); }},
    {"color=", [](std::string_view rest, const std::string&, CMTag::INFO& s) {
         // Red, green and blue in that order: "ff8000" gives 255, 128, 0. A short value such as
         // "ff80" leaves blue at 0.
         s.color = Color3B(hexPair(rest, 0), hexPair(rest, 2), hexPair(rest, 4));
     }},
    {"/color", [](std::string_view, const std::string&, CMTag::INFO& s) { s.color = Color3B(255, 255, 255); }},
    {"wait=", [](std::string_view rest, const std::string&, CMTag::INFO& s) {
         setBits(s, CMTag::kWaitCue);
         // The tag counts tenths of a second: 50 becomes 5 seconds.
         s.wait = text_numbers::readFloat(rest) * 100.0f / 1000.0f;
     }},
    {"speed=", [](std::string_view rest, const std::string&, CMTag::INFO& s) {
         setBits(s, CMTag::kSpeedCue);
         // The tag counts hundredths of a second per character: 5 becomes 0.05, the same pace as
         // kDefaultSpeed.
         s.speed = text_numbers::readFloat(rest) / 100.0f;
         // 0 would read as "no speed given" at the cue: the fastest speed instead.
         if (s.speed == 0.0f) s.speed = 1e-10f;
     }},
    {"/speed", [](std::string_view, const std::string&, CMTag::INFO& s) {
         // Going back to the default pace is a cue as well, so it takes effect when the reveal
         // gets to this place and not during layout.
         setBits(s, CMTag::kSpeedCue);
         s.speed = CMTag::kDefaultSpeed;
     }},
    {"shadow", [](std::string_view, const std::string&, CMTag::INFO& s) { setBits(s, CMTag::kShadow); }},
    {"/shadow", [](std::string_view, const std::string&, CMTag::INFO& s) {
         s.flags &= ~static_cast<uint32_t>(CMTag::kShadow);
     }},
    {"MESBGM", [](std::string_view, const std::string& whole, CMTag::INFO& s) {
         setBits(s, CMTag::kEventCue);
         // The name stays in the stored text, so the event handler can tell the kinds of event tag
         // apart.
         s.eventText = whole;
     }},
    {"MESSE", [](std::string_view, const std::string& whole, CMTag::INFO& s) {
         setBits(s, CMTag::kEventCue);
         s.eventText = whole;
     }},
};

// Positions, widths and counts stick at the 32-bit limits instead of wrapping round. The addition
// is done in 64 bits before the check, so b itself has to stay clear of the 64-bit limits.
int32_t saturatedSum(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// Kana, CJK and the other scripts written without spaces may break before
// any character; words of other scripts only at a space.
bool unspacedAt(std::string_view text, size_t pos) {
    // Lengths 0 and 1 are an ill-formed byte and a plain ASCII character; neither is an unspaced
    // script, and neither needs decoding.
    const size_t n = engine::text::utf8CharLength(text, pos);
    if (n < 2) return false;
    const std::u32string cp = engine::text::utf8ToUtf32(std::string(text.substr(pos, n)));
    return !cp.empty() && engine::text::isUnspacedScript(cp[0]);
}

}  // namespace

int CMTag::GetInfoFromTag(const std::string& tag, INFO& style) {
    for (const auto& entry : kTags) {
        const std::string_view name(entry.name);
        // A tag shorter than the name compares unequal, so the substr below never starts past the
        // tag's end. For "size=24" the handler gets "24".
        if (tag.compare(0, name.size(), name) != 0) continue;
        entry.apply(std::string_view(tag).substr(name.size()), tag, style);
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- runs

size_t CTagString::measureChar(std::string_view text, size_t pos, int fontSize, int* width) {
    // char may be signed; without the cast, bytes from 0x80 up would be negative and pass for
    // ASCII.
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
        *width = fontSize / 2;
        return 1;
    }
    *width = fontSize;
    const size_t n = engine::text::utf8CharLength(text, pos);
    // Callers step by this length, so an ill-formed byte must still count as 1 or their loops
    // would not move on.
    return n == 0 ? 1 : n;
}

// Tags are not recognised here: a "<" is measured like any other letter. At size 32, two letters
// and one kana give 16 + 16 + 32 = 64.
int CTagString::measureText(std::string_view text, int fontSize) {
    int64_t total = 0;
    for (size_t i = 0; i < text.size();) {
        int w = 0;
        i += measureChar(text, i, fontSize, &w);
        total += w;
    }
    return saturatedSum(0, total);
}

size_t CTagString::set(std::string_view text, int x, int y, const CMTag::INFO& style, int maxWidth) {
    // A tag changes only this copy; the message reads it back through getStyle to hand it to the
    // next run.
    _style = style;
    size_t tagLength = 0;
    if (!text.empty() && text[0] == '<') {
        const size_t close = text.find('>', 1);
        // "<>" and a "<" no ">" closes are text: a run must consume a byte.
        if (close != std::string_view::npos && close > 1) {
            // The result is ignored on purpose of the layout: an unknown tag is consumed like a
            // known one and does not appear as text.
            CMTag::GetInfoFromTag(std::string(text.substr(1, close - 1)), _style);
            tagLength = close + 1;
        }
    }
    _text.clear();
    _x = x;
    _y = y;
    _opacity = 255;
    _count = 0;
    _shown = 0;
    _width = 0;
    _cueReported = false;
    _bounds.clear();
    // A tag run keeps no characters and an empty _bounds, which getShownText has to allow for.
    if (tagLength > 0) return tagLength;

    _bounds.push_back(0);
    const bool noLimit = maxWidth <= 0 || (_style.options & CMTag::kNoWrap) != 0;
    size_t pos = 0;
    int64_t width = 0;
    // The run's last place a line may break (a space, or after an unspaced
    // character): a full line breaks there and the word after it moves down whole.
    struct { size_t pos, text; int count; int64_t width; } word{};
    bool wordBreak = false;
    // A "<" at the very start has already been found not to be a tag, so it is taken as a
    // character. A later one ends the run, and the next run decides what it is.
    while (pos < text.size() && (pos == 0 || text[pos] != '<')) {
        int w = 0;
        const size_t n = measureChar(text, pos, _style.fontSize, &w);
        // Example with 100 units of room at size 32 and the text "Hello you": "Hello " takes 96,
        // and "y" would make 112. The run goes back to the space, keeps "Hello" with width 80 and
        // returns 6, so "you" opens the next line.
        if (!noLimit && width + w > maxWidth) {
            _style.flags |= CMTag::kWrapped;
            if (text[pos] == ' ') {
                ++pos;  // the space at the edge is the break itself
            } else if (wordBreak && !unspacedAt(text, pos)) {
                // Text, count, bounds and width must go back together, since _bounds holds one
                // entry more than _count. Without an earlier break in this run, the line is cut
                // right before the character that does not fit.
                pos = word.pos;
                _text.resize(word.text);
                _count = word.count;
                _bounds.resize(static_cast<size_t>(_count) + 1);
                width = word.width;
            }
            break;
        }
        // Only whole, well-formed characters reach the labels.
        const bool wellFormed = n > 1 || static_cast<unsigned char>(text[pos]) < 0x80;
        if (wellFormed) _text.append(text.substr(pos, n));
        else _text.append(kReplacementChar);
        const bool space = text[pos] == ' ';
        const bool unspaced = !space && unspacedAt(text, pos);
        // A line that breaks at this space ends before it.
        if (space) word = {pos + n, _text.size() - n, _count, width};
        width += w;
        pos += n;
        ++_count;
        // The offset is into _text, not the source, so a cut at any entry leaves whole UTF-8
        // characters.
        _bounds.push_back(static_cast<int32_t>(_text.size()));
        // A line may also break after an unspaced character.
        if (unspaced) word = {pos, _text.size(), _count, width};
        if (space || unspaced) wordBreak = true;
    }
    _width = saturatedSum(0, width);
    return pos;
}

// For one letter, one three-byte kana and one letter the bounds are 0, 1, 4, 5, so a count of 2
// returns the first 4 bytes.
std::string CTagString::getShownText(int count) const {
    if (count < 0 || count > _count) count = _count;
    return _text.substr(0, static_cast<size_t>(_bounds.empty() ? 0 : _bounds[static_cast<size_t>(count)]));
}

// The layer lookup may give null too; show then updates the labels without attaching them.
engine::Node* CTagString::labelParent() const {
    if (!_style.parents.empty() && _style.parents.front()) return _style.parents.front().get();
    return LayerManager::getInstance()->get(kFallbackLayer);
}

namespace {
// Shadow label offsets from the main label, UI units (y down).
constexpr int kShadowOffsets[3][2] = {{0, 1}, {1, 0}, {1, 1}};
}  // namespace

// The main label has to be entry 0, because placeLabels takes the shadow offsets by index minus
// one. The single space is a placeholder until show sets the text. If a shadow cannot be made, the
// labels made so far are kept.
void CTagString::makeLabels() {
    const int size = _style.fontSize;
    StringLabel* main = StringLabel::init(" ", _style.color, size);
    if (!main) return;
    main->setOpacity(_opacity);
    _labels.emplace_back(main);
    if (!(_style.flags & CMTag::kShadow)) return;
    for (size_t i = 0; i < std::size(kShadowOffsets); ++i) {
        StringLabel* shadow = StringLabel::init(" ", _style.shadowColor, size);
        if (!shadow) return;
        shadow->setOpacity(_opacity);
        _labels.emplace_back(shadow);
    }
}

void CTagString::placeLabels() {
    const float x = float(_x + _baseX);
    const float y = float(_y + _baseY);
    for (size_t i = 0; i < _labels.size(); ++i) {
        const int* offset = i == 0 ? nullptr : kShadowOffsets[i - 1];
        const float dx = offset ? float(offset[0]) : 0.0f;
        const float dy = offset ? float(offset[1]) : 0.0f;
        // Layout counts y downwards and the nodes count it upwards, hence the minus. A run at (40,
        // 50) with the shadow offset (1, 1) lands at (41, -51).
        _labels[i]->setPosition(engine::Vec2(x + dx, -(y + dy)));
    }
}

int CTagString::show(int count, int baseX, int baseY, uint32_t stopMask) {
    // The cue comes before any other work and is reported once; the flag lets the next call pass
    // this run, so a walk can get beyond it.
    if (!_cueReported && (_style.flags & stopMask) != 0) {
        _cueReported = true;
        return 2;
    }
    if (_count == 0) return 0;
    // This stands before the unchanged-count return below, so labels follow a moved base even when
    // no new character is due.
    if (baseX != _baseX || baseY != _baseY) {
        _baseX = baseX;
        _baseY = baseY;
        placeLabels();
    }
    if (_labels.empty()) {
        makeLabels();
        placeLabels();
    }
    if (count < 0 || count > _count) count = _count;
    // Skips resetting the text and re-attaching the labels on frames that reveal nothing new in
    // this run.
    if (count == _shown) return 1;
    const std::string shown = getShownText(count);
    for (auto& label : _labels) label->setString(shown);
    _shown = count;
    engine::Node* parent = labelParent();
    // Last to first: the main label, attached last, lies over its shadows.
    for (size_t i = _labels.size(); i-- > 0;) {
        StringLabel* label = _labels[i].get();
        // Labels that are already attached are taken off first, so that the loop's order decides
        // which one lies on top.
        if (label->getParent()) label->removeFromParentAndCleanup(false);
        if (parent) parent->addChild(label, _style.zOrder);
        label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    }
    placeLabels();
    return 1;
}

// The labels stay in _labels for reuse. With the count back at 0, a later show attaches them
// again, and with the cue flag cleared the run's cue is reported again.
void CTagString::RemoveText() {
    for (auto& label : _labels)
        if (label->getParent()) label->removeFromParentAndCleanup(false);
    _shown = 0;
    _cueReported = false;
}

// ---------------------------------------------------------------- messages

CMTag::INFO CTagMessege::set(engine::Node* parent, std::string_view text, const CMTag::INFO* style, int lineGap,
                             const engine::Rect& rect) {
    // Layout moves a pen: each pass of the loop makes one run at (penX, lineY), and a break or
    // wrap closes the line and moves the pen down. Lines are aligned only when closed, since the
    // shift depends on their full width.
    _lineGap = lineGap;
    _rect = rect;
    _runs.clear();
    _total = 0;
    _shown = 0;
    _widest = 0;
    _height = 0;
    _stopped = false;
    CMTag::INFO result = style ? *style : CMTag::INFO();
    // Parents from an earlier message's style are dropped; a null parent leaves the list empty,
    // and the labels then go to the fallback layer.
    result.parents.clear();
    if (parent) result.parents.emplace_back(parent);

    const int left = engine::clampToInt(rect.origin.x);
    const int top = engine::clampToInt(rect.origin.y);
    const int rectWidth = engine::clampToInt(rect.size.width);
    int penX = left;
    int lineY = top;
    int64_t lineWidth = 0;
    int lineHeight = 0;
    size_t lineStart = 0;
    bool unlimitedNext = false;
    size_t pos = 0;
    while (pos < text.size()) {
        auto run = TARef<CTagString>::create();
        // A 0 handed to the run means no limit, which is how unlimitedNext lets a character
        // through that would otherwise never fit.
        const int64_t room = unlimitedNext ? 0 : std::max<int64_t>(int64_t(rectWidth) - lineWidth, 0);
        const bool forcedWrap = unlimitedNext;
        const size_t used = run->set(text.substr(pos), penX, lineY, result, room == 0 ? 0 : int(room));
        unlimitedNext = false;
        // A run without a limit does not mark itself wrapped, so the mark is set here to close its
        // line.
        if (forcedWrap) run->style().flags |= CMTag::kWrapped;
        pos += used;
        _total = saturatedSum(_total, run->getCharCount());
        // Tag runs count too, which gives a line holding nothing but a line break its height.
        lineHeight = std::max(lineHeight, run->getStyle().fontSize);
        // This is how a tag acts on the text after it: its changed style becomes the start of the
        // next run.
        result = run->getStyle();
        _runs.push_back(run);
        const uint32_t flags = run->getStyle().flags;
        if (flags & (CMTag::kLineBreak | CMTag::kWrapped)) {
            finishLine(lineStart, _runs.size(), saturatedSum(0, lineWidth + run->getWidth()), lineHeight);
            lineStart = _runs.size();
            lineY = saturatedSum(lineY, int64_t(lineHeight) + lineGap);
            penX = left;
            // A character wider than the whole rectangle, or one that did
            // not fit in an empty line, takes the next line by itself.
            const bool startedEmpty = lineWidth == 0 && used == 0;
            // A run that consumed nothing on an empty line would meet the same character and the
            // same room again, and the loop would never end. With 20 units of room and a 32-unit
            // kana, the first pass uses 0 bytes and the next one takes it without a limit.
            if ((flags & CMTag::kWrapped) && (run->getStyle().fontSize > rectWidth || startedEmpty))
                unlimitedNext = true;
            lineWidth = 0;
        } else {
            penX = saturatedSum(penX, run->getWidth());
            lineWidth += run->getWidth();
        }
        // Break, wrap and cue bits belong to one run; carried over, they would end a line or stop
        // the reveal again at the next run.
        result.flags &= CMTag::kLastingBits;
        result.eventText.clear();
    }
    // Closes a last line that no break ended, and for an empty text records a line of width and
    // height 0.
    if (lineStart < _runs.size() || _runs.empty()) {
        finishLine(lineStart, _runs.size(), saturatedSum(0, lineWidth), lineHeight);
    }
    result.width = _widest;
    // The gaps are counted here but not in _height: two lines of 32 with a gap of 8 give 72 here
    // and 64 there.
    result.height = saturatedSum(lineY - top, lineHeight);
    return result;
}

void CTagMessege::finishLine(size_t firstRun, size_t endRun, int width, int height) {
    _widest = std::max(_widest, width);
    _height = saturatedSum(_height, height);
    if (endRun == 0 || firstRun >= endRun) return;
    // The last run's style decides for the whole line, so an anchor tag in the middle of a line
    // also moves the text before it.
    const CMTag::INFO& last = _runs[endRun - 1]->getStyle();
    const int64_t room = int64_t(engine::clampToInt(_rect.size.width)) - width;
    int shift = 0;
    // A line of 400 in a rectangle of 600 moves by 100 when centred and by 200 when
    // right-anchored. A line wider than the rectangle has negative room and moves left.
    if (last.flags & CMTag::kAnchorCenter) shift = saturatedSum(0, room / 2);
    else if (last.flags & CMTag::kAnchorRight) shift = saturatedSum(0, room);
    for (size_t i = firstRun; i < endRun; ++i) {
        CTagString* run = _runs[i].get();
        const int size = run->getStyle().fontSize;
        // Smaller text is centred in the line's height: size 32 in a line of 48 moves down by 8.
        run->moveBy(shift, size < height ? (height - size) / 2 : 0);
    }
}

void CTagMessege::RemoveText() {
    for (auto& run : _runs) run->RemoveText();
    _shown = 0;
    _stopped = false;
}

// ---------------------------------------------------------------- the manager

int CTagMesMng::CEvtMng::callEvent(const std::string&) { return 1; }

CTagMesMng::CTagMesMng() = default;

// Labels are children of other nodes, so they have to be detached before the queue drops them.
CTagMesMng::~CTagMesMng() { clearQueue(); }

void CTagMesMng::clearQueue() {
    for (auto& message : _queue) message->RemoveText();
    _queue.clear();
    _index = 0;
    _finished = true;
}

void CTagMesMng::setParams(int fontSize, float speed, int lineGap) {
    clearQueue();
    if (_rect) _rect->setClrString();
    _style = CMTag::INFO();
    _style.fontSize = fontSize;
    _style.speed = speed;
    _lineGap = lineGap;
}

void CTagMesMng::init() {
    clearQueue();
    _speedNow = CMTag::kDefaultSpeed;
    _advance = 0;
    _pageComplete = 0;
    _index = 0;
    _timer = 0;
    _wait = 0;
    // A rectangle set before init is kept.
    if (!_rect) _rect = std::make_shared<CMesRect>(0, 0, 10000, 10000, kDefaultRectLayer);
    setParams(CMTag::kDefaultFontSize, CMTag::kDefaultSpeed, 8);
}

// Null does not remove a rectangle; it only makes sure that there is one.
void CTagMesMng::setMesRect(std::shared_ptr<CMesRectIF> rect) {
    if (rect) _rect = std::move(rect);
    else if (!_rect) _rect = std::make_shared<CMesRect>(0, 0, 0, 0, kDefaultRectLayer);
}

CTagMessege* CTagMesMng::add(const std::string& text) {
    if (!_rect) setMesRect(nullptr);
    auto message = engine::adoptRef(new CTagMessege());
    const engine::Rect rect = _rect->GetTextRect();
    engine::Node* parent = _rect->GetTextNode();
    // The style goes in and comes back changed, so a colour or size left open in one message
    // carries on in the next. The rectangle is read once here; changing it later does not move
    // this message.
    _style = message->set(parent, text, &_style, _lineGap, rect);
    _queue.push_back(message);
    _finished = false;
    // The queue owns the message, so the pointer holds only until the message is released or the
    // queue is cleared.
    return message.get();
}

CTagMessege* CTagMesMng::getMessage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _queue.size()) return nullptr;
    return _queue[static_cast<size_t>(index)].get();
}

int CTagMesMng::disp(int mode) {
    if (_queue.empty()) return 0;
    if (_index < 0 || static_cast<size_t>(_index) >= _queue.size()) _index = 0;
    CTagMessege* message = _queue[static_cast<size_t>(_index)].get();
    if ((mode & 1) || (_style.options & CMTag::kShowAll)) _visible = -1;
    const auto& runs = message->getRuns();
    bool complete = false;
    for (;;) {
        message->setStopped(false);
        // A message without runs has nothing to walk and counts as complete at once.
        complete = runs.empty();
        if (!complete && _visible != 0) {
            const int target = _visible < 0 ? message->getTotalCount() : _visible;
            int sum = 0;
            for (size_t i = 0; i < runs.size(); ++i) {
                CTagString* run = runs[i].get();
                // With runs of 5, 0 and 4 characters and a target of 7, the runs get 5, 0 and 2.
                const int give = std::max(0, std::min(run->getCharCount(), target - sum));
                if (run->show(give, message->getBaseX(), message->getBaseY(), kStopMask) == 2) {
                    message->setStopped(true);
                    message->setCueStyle(run->getStyle());
                    break;
                }
                sum += give;
                // Only the last run can complete the message; a trailing tag run does so with 0 of
                // 0 characters, once its cue has been reported.
                if (i + 1 == runs.size()) complete = run->getShownCount() == run->getCharCount();
                // Cues behind text that is not due yet must not fire. In "abc<wait=5>def" a target
                // of 3 stops here; a target of 4 goes on, meets the cue and stops before "d". Once
                // all characters are out, the walk continues so that trailing cues are met.
                if (sum >= target && sum < message->getTotalCount()) break;
            }
            // update adds to this number, so after a cue the reveal resumes from the characters in
            // front of it.
            message->setShownCount(sum);
        }
        if (message->isStopped()) {
            const CMTag::INFO& cue = message->getCueStyle();
            if (cue.flags & CMTag::kWaitCue) _wait = cue.wait;
            if (cue.flags & CMTag::kSpeedCue) {
                // Time gathered at the old speed must not be turned into characters at the new
                // one.
                _timer = 0;
                _speedNow = cue.speed == 0.0f ? CMTag::kDefaultSpeed : cue.speed;
            }
            // message and runs are still read after this call, so a handler has to leave the
            // current message in the queue.
            if (cue.flags & CMTag::kEventCue) _evt->callEvent(cue.eventText);
        }
        // Showing everything meets every cue in order, each once; a walk
        // that met no cue has shown all there is.
        if (_visible != -1 || complete || !message->isStopped()) break;
    }
    if (complete) {
        _pageComplete = 1;
        // The rectangle is told once, when the last message is complete; add clears the flag, so a
        // further message brings a further notice.
        if (!_finished && static_cast<size_t>(_index) + 1 == _queue.size()) {
            _finished = true;
            if (_rect) _rect->setStringDispFinish();
        }
    }
    return _index;
}

// Hides labels but keeps the messages queued, so they can be revealed again from the start. An
// index outside the queue hides nothing.
void CTagMesMng::Remove(int index) {
    if (index < 0) {
        for (auto& message : _queue) message->RemoveText();
    } else if (CTagMessege* message = getMessage(index)) {
        message->RemoveText();
    }
    if (_queue.empty()) {
        _finished = true;
        if (_rect) _rect->setClrString();
    }
}

void CTagMesMng::Release(int index) {
    if (index < 0) {
        clearQueue();
        if (_rect) _rect->setClrString();
        return;
    }
    if (CTagMessege* message = getMessage(index)) {
        message->RemoveText();
        _queue.erase(_queue.begin() + index);
        // Keeps _index on the same message when an earlier one goes: index 2 becomes 1 after
        // releasing 0. Releasing the current last message steps back by one. update indexes the
        // queue without a check and relies on this.
        if (_index > index || static_cast<size_t>(_index) >= _queue.size()) _index = _index > 0 ? _index - 1 : 0;
    }
}

void CTagMesMng::update(float dt) {
    // A return during a wait leaves 0 here, which makes disp skip its walk; the text already shown
    // stays as it is.
    _visible = 0;
    if (_queue.empty()) return;
    if (_wait > 0) {
        _wait = std::max(0.0f, _wait - dt);
        // The timer stands still during a wait, and an advance requested meanwhile is kept for
        // afterwards.
        return;
    }
    // Without hold, _advance is set again at the end of each full update, so a complete page gives
    // way by itself. With hold, one setAdvance call allows one step.
    if (_pageComplete && _advance) {
        _pageComplete = 0;
        if (static_cast<size_t>(_index) + 1 < _queue.size()) {
            _queue[static_cast<size_t>(_index)]->RemoveText();
            ++_index;
        }
    }
    if (!_pageComplete) _timer += dt;
    const CTagMessege* message = _queue[static_cast<size_t>(_index)].get();
    if (_timer >= _speedNow) {
        if (_speedNow > 0) {
            // At 0.05 seconds per character, a timer of 0.12 gives 2 characters and keeps about
            // 0.02 for the next frame.
            const float steps = _timer / _speedNow;
            const int n = engine::clampToInt(steps);
            _timer = std::max(0.0f, _timer - float(n) * _speedNow);
            // A tiny speed leaves a remainder the float cannot take apart.
            if (_timer >= _speedNow) _timer = 0;
            // This may exceed the message's total; disp gives each run no more than it has.
            _visible = saturatedSum(message->getShownCount(), n);
        } else {
            // A negative speed tag ends up here and shows the whole message at once.
            _visible = -1;
        }
    } else {
        // Nothing new is due, but the same count lets disp walk again, so labels follow a changed
        // base.
        _visible = message->getShownCount();
    }
    _advance = _hold ? 0 : 1;
}
