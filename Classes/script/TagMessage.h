#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "script/TARef.h"

namespace engine { class Node; }
class CMesRectIF;
class StringLabel;

// The markup of script text: tags in angle brackets change one style record.
class CMTag {
public:
    enum Option : uint32_t {
        kNoWrap = 0x1,   // lines end only at a line-break tag
        kShowAll = 0x2,  // the whole text at once
    };
    enum Flag : uint32_t {
        kShadow = 0x2,
        kAnchorCenter = 0x8,
        kAnchorRight = 0x10,
        // One-shot bits, above the low 16: they describe exactly one run.
        kLineBreak = 0x10000,
        kWaitCue = 0x20000,
        kSpeedCue = 0x40000,
        kWrapped = 0x10000000,
        kEventCue = 0x20000000,
    };
    static constexpr uint32_t kLastingBits = 0xFFFF;
    static constexpr int kDefaultFontSize = 32;
    static constexpr float kDefaultSpeed = 0.05f;
    // A "size=" past this would ask the labels for a glyph texture of any
    // size the text names; the measure and the labels use the held value.
    static constexpr int kMaxFontSize = 512;

    struct INFO {
        uint32_t options = 0;
        uint32_t flags = 0;
        int32_t zOrder = 0;
        int32_t fontSize = kDefaultFontSize;
        float speed = kDefaultSpeed;  // seconds per character
        float wait = 0;               // seconds; read only with the wait cue
        engine::Color3B color{255, 255, 255};
        engine::Color3B shadowColor{0, 0, 0};
        int32_t width = 0;   // layout result: the widest line
        int32_t height = 0;  // layout result: the total height
        std::vector<engine::RefPtr<engine::Node>> parents;  // the first takes the labels
        std::string eventText;
    };

    // The tag table tried in order on a tag's inner text (a prefix match,
    // the first match wins): 1 and style changed, or 0 and style as it was.
    static int GetInfoFromTag(const std::string& tag, INFO& style);
};

// One run of one style: a tag alone, or characters up to the next tag, the
// end of the line or the end of the text.
class CTagString : public TARef<CTagString> {
public:
    static constexpr uint32_t kNoMask = 0;

    // Byte length of the character at text[pos] and its width at a font
    // size: letters half the size, every other character the whole size.
    // A byte that starts no well-formed character is one character of its
    // own, drawn as U+FFFD.
    static size_t measureChar(std::string_view text, size_t pos, int fontSize, int* width);
    // The width of a whole text of characters at a font size.
    static int measureText(std::string_view text, int fontSize);

    // Lays one run out from the start of text at (x, y); maxWidth is the
    // room left in the line (0 or less: no limit). The bytes consumed: at
    // least one unless the first character does not fit (then the run is
    // marked wrapped).
    size_t set(std::string_view text, int x, int y, const CMTag::INFO& style, int maxWidth);
    // Shows the first count characters (negative or past the run: all):
    // 2 for a cue the mask selects not reported yet (nothing shown), 0 for a
    // run without characters, else 1.
    int show(int count, int baseX, int baseY, uint32_t stopMask);
    void RemoveText();

    // The run's characters as the labels get them: whole, well-formed
    // characters only.
    const std::string& getText() const { return _text; }
    std::string getShownText(int count) const;
    int getCharCount() const { return _count; }
    int getShownCount() const { return _shown; }
    int getX() const { return _x; }
    int getY() const { return _y; }
    void moveBy(int dx, int dy) { _x += dx; _y += dy; }
    int getWidth() const { return _width; }
    const CMTag::INFO& getStyle() const { return _style; }
    CMTag::INFO& style() { return _style; }
    // Byte offsets into getText(): 0, then the end of each character.
    const std::vector<int32_t>& getBoundaries() const { return _bounds; }
    const std::vector<engine::RefPtr<StringLabel>>& getLabels() const { return _labels; }

private:
    void makeLabels();
    void placeLabels();
    engine::Node* labelParent() const;

    std::string _text;
    int32_t _count = 0;
    int32_t _x = 0;
    int32_t _y = 0;
    int32_t _shown = 0;
    int32_t _width = 0;
    uint8_t _opacity = 255;
    CMTag::INFO _style;
    std::vector<engine::RefPtr<StringLabel>> _labels;  // main label, then up to three shadows
    std::vector<int32_t> _bounds;
    bool _cueReported = false;
    int32_t _baseX = 0;
    int32_t _baseY = 0;
};

// One laid-out message: its runs in a rectangle, lines finished with their
// anchors.
class CTagMessege : public engine::Ref {
public:
    // Lays the whole text out in rect with labels under parent; the style
    // at the end of the text, its width and height the widest line and the
    // total height.
    CMTag::INFO set(engine::Node* parent, std::string_view text, const CMTag::INFO* style, int lineGap,
                    const engine::Rect& rect);
    void RemoveText();

    const std::vector<engine::RefPtr<CTagString>>& getRuns() const { return _runs; }
    int getTotalCount() const { return _total; }
    int getRunCount() const { return static_cast<int>(_runs.size()); }
    int getShownCount() const { return _shown; }
    void setShownCount(int count) { _shown = count; }
    int getWidestLine() const { return _widest; }
    int getTotalHeight() const { return _height; }
    bool isStopped() const { return _stopped; }
    void setStopped(bool stopped) { _stopped = stopped; }
    const CMTag::INFO& getCueStyle() const { return _cueStyle; }
    void setCueStyle(const CMTag::INFO& style) { _cueStyle = style; }
    int getBaseX() const { return _baseX; }
    int getBaseY() const { return _baseY; }
    void setBase(int x, int y) { _baseX = x; _baseY = y; }

private:
    void finishLine(size_t firstRun, size_t endRun, int width, int height);

    int32_t _total = 0;
    int32_t _shown = 0;
    std::vector<engine::RefPtr<CTagString>> _runs;
    engine::Rect _rect;
    int32_t _widest = 0;
    int32_t _height = 0;
    int32_t _lineGap = 0;
    bool _stopped = false;
    CMTag::INFO _cueStyle;
    int32_t _baseX = 0;
    int32_t _baseY = 0;
};

// A queue of messages shown one after another in one text area, letter by
// letter, stopping at wait, speed and event cues.
class CTagMesMng {
public:
    // The event tags' handler; the manager's own does nothing.
    class CEvtMng {
    public:
        virtual ~CEvtMng() = default;
        virtual int callEvent(const std::string& text);
    };
    // The wait, speed and event cues.
    static constexpr uint32_t kStopMask = 0xeffe0000u;

    CTagMesMng();
    ~CTagMesMng();
    CTagMesMng(const CTagMesMng&) = delete;
    CTagMesMng& operator=(const CTagMesMng&) = delete;

    void setParams(int fontSize, float speed, int lineGap);
    void init();
    void setMesRect(std::shared_ptr<CMesRectIF> rect);
    const std::shared_ptr<CMesRectIF>& getMesRect() const { return _rect; }
    // Null puts the manager's own handler back.
    void setEvtMng(CEvtMng* handler) { _evt = handler ? handler : &_ownEvt; }
    CTagMessege* add(const std::string& text);
    // Reveals the current message up to this frame's count; mode bit 0
    // shows everything. The current index (0 for an empty queue).
    int disp(int mode);
    void Remove(int index);
    void Release(int index);
    // The per-frame step before disp: the wait, the advance to a next
    // message, the reveal timer.
    void update(float dt);

    bool isFinish() const { return _finished; }
    bool isPageComplete() const { return _pageComplete != 0; }
    void setAdvance() { _advance = 1; }
    void setHold(bool hold) { _hold = hold; }
    bool isHold() const { return _hold; }
    int getIndex() const { return _index; }
    size_t getMessageCount() const { return _queue.size(); }
    CTagMessege* getMessage(int index) const;
    const CMTag::INFO& getStyle() const { return _style; }
    CMTag::INFO& style() { return _style; }
    float getSpeed() const { return _speedNow; }
    float getWait() const { return _wait; }
    // Nothing is typed until the seconds have passed (a balloon opening first).
    void setWait(float seconds) { _wait = seconds > 0 ? seconds : 0; }
    int getVisibleCount() const { return _visible; }
    int getLineGap() const { return _lineGap; }

private:
    void clearQueue();

    std::shared_ptr<CMesRectIF> _rect;
    CEvtMng _ownEvt;
    CEvtMng* _evt = &_ownEvt;
    std::vector<engine::RefPtr<CTagMessege>> _queue;
    CMTag::INFO _style;
    int32_t _lineGap = 8;
    bool _finished = true;
    int32_t _advance = 0;
    int32_t _pageComplete = 0;
    int32_t _index = 0;
    float _timer = 0;
    float _speedNow = CMTag::kDefaultSpeed;
    float _wait = 0;
    int32_t _visible = 0;
    bool _hold = false;
};
