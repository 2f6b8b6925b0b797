/*
 * Follows message text from its characters to the screen: measuring, reading tags, laying lines
 * out as runs, then the timed reveal with its event calls. The measure, tag and layout tests work
 * on a bare CTagString, CMTag or CTagMessege that is laid out with no manager. The showing and
 * reveal tests add() text to the fixture's manager, then either call disp(1), which shows
 * everything at once, or step frame() and watch the shown count. Events reach the recorder that
 * SetUp hands to the manager. Queue, layers and pool outlive a single call, so TearDown clears
 * them in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "label/TextUtils.h"
#include "player/UserFontSetting.h"
#include "script/MesRect.h"
#include "script/TagMessage.h"
#include "ui/StringLabel.h"

namespace {

// One frame at 60 per second. At the default 0.05 s per character, a new letter is due every third
// frame, which the frame limits in the reveal tests build on.
constexpr float kFrame = 1.0f / 60.0f;

// Steps through the text by the length utf8CharLength reports. A length of 0 means no whole
// character starts at i; returning there also keeps the loop from standing still. Empty text
// counts as well formed.
bool wellFormed(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = engine::text::utf8CharLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Records the event texts in the order the manager hands them over.
struct RecordingEvents : CTagMesMng::CEvtMng {
    std::vector<std::string> calls;
    // Returns 1, the same answer the script's own event manager gives for an event it knows.
    int callEvent(const std::string& text) override {
        calls.push_back(text);
        return 1;
    }
};

struct ScriptMessageText : tv2test::GameTestFixture {
    CTagMesMng mng;
    RecordingEvents events;
    // The layers are opened before the manager starts, and the recorder is set after init(). The
    // manager gets a plain pointer to a fixture member, so the recorder must stay in place while
    // messages are shown.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        if (!director()->getOpenGLView()) useView(640, 1136);
        tv2test::GameWorld::openLayers();
        mng.init();
        mng.setEvtMng(&events);
    }
    // Release(-1) empties the whole queue while the layers are still open. The pool is cleared
    // after the layers close and before the base fixture shuts down, so autoreleased objects do
    // not reach the next test.
    void TearDown() override {
        mng.Release(-1);
        tv2test::GameWorld::closeLayers();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // Needed where a test looks at a label's place or parent node. The reveal tests further down
    // do not call it and run on a manager without a rectangle of their own.
    void useRect(int x, int y, int width, int height) {
        mng.setMesRect(std::make_shared<CMesRect>(x, y, width, height, 9));
    }
    // One game frame: update() adds the time first, then disp(0) shows what has become due, so
    // shown() read after this call already reflects the frame's time.
    void frame(float dt = kFrame) {
        mng.update(dt);
        mng.disp(0);
    }
    // The characters the current message shows.
    int shown() const { return mng.getMessage(mng.getIndex())->getShownCount(); }
    // A message laid out with the manager's style in its rectangle.
    static std::vector<CTagString*> textRuns(const CTagMessege* message) {
        // Runs without characters are left out, so index 0 is the first visible piece of text. The
        // pointers are borrowed from the message and are valid only as long as it keeps its runs.
        std::vector<CTagString*> runs;
        for (const auto& run : message->getRuns())
            if (run->getCharCount() > 0) runs.push_back(run.get());
        return runs;
    }
};

}  // namespace

// ---------------------------------------------------------------- the measure

TEST_F(ScriptMessageText, CharactersMeasureHalfTheSizeForLettersAndTheWholeSizeOtherwise) {
    // Width is counted per character: six letters give 6 x 16 = 96 and six kana 6 x 32 = 192. What
    // matters is being a single-byte letter or not, so é takes the full 32. The mixed case adds up
    // as 16 + 32 + 16 = 64.
    const struct { const char* text; int size; int width; int chars; } cases[] = {
        {"abcdef", 32, 96, 6},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B", 32, 192, 6},
        {"\xC3\xA9", 32, 32, 1},              // é, two bytes
        {"\xF0\x9F\x98\x80", 32, 32, 1},      // an emoji, four bytes
        {"a", 26, 13, 1},
        {"a\xF0\x9F\x98\x80" "b", 32, 64, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CTagString::measureText(c.text, c.size), c.width);
        CTagString run;
        // With no tag in the text, set() reports every byte as used. The same run is then set
        // again with the case's size, so the second call has to replace the first text; if it
        // added to it, the character count would double.
        EXPECT_EQ(run.set(c.text, 0, 0, CMTag::INFO(), 0), std::string(c.text).size());
        CMTag::INFO style;
        style.fontSize = c.size;
        run.set(c.text, 0, 0, style, 0);
        EXPECT_EQ(run.getWidth(), c.width);
        EXPECT_EQ(run.getCharCount(), c.chars);
    }
}

// A four-byte character is one character, and a sequence the text cuts off
// gives no boundary past the text: the labels get whole characters only.
TEST_F(ScriptMessageText, FourByteAndCutOffSequencesGiveOnlyWholeCharactersAndNoBoundaryPastTheText) {
    // Boundaries are byte offsets into the run's own text. In the first case x ends at 1, the
    // emoji at 1 + 4 = 5 and y at 6. U+FFFD takes three bytes, so two stray bytes after "ab" give
    // 2, 5 and 8.
    const struct { std::string text; std::vector<int32_t> bounds; } cases[] = {
        {"x\xF0\x9F\x98\x80y", {0, 1, 5, 6}},
        // Cut off: each stray byte is one character drawn as U+FFFD.
        {"ab\xF0\x9F", {0, 1, 2, 5, 8}},
        {"ab\xE3\x81", {0, 1, 2, 5, 8}},
        {"\xC3", {0, 3}},
        {"\x80z", {0, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CTagString run;
        // The result counts bytes of the source, not of the stored text: "ab" with two stray bytes
        // returns 4 although the run then holds 8 bytes. The layout moves on by this number.
        EXPECT_EQ(run.set(c.text, 0, 0, CMTag::INFO(), 0), c.text.size());
        EXPECT_EQ(run.getBoundaries(), c.bounds);
        for (int32_t b : run.getBoundaries()) EXPECT_LE(static_cast<size_t>(b), run.getText().size());
        // Includes both ends, 0 characters and the full count, since a reveal passes through every
        // one of these prefixes.
        for (int n = 0; n <= run.getCharCount(); ++n) EXPECT_TRUE(wellFormed(run.getShownText(n))) << n;
    }
    // What a label draws for the emoji after its first two characters.
    CTagString run;
    run.set("x\xF0\x9F\x98\x80y", 0, 0, CMTag::INFO(), 0);
    ASSERT_EQ(run.show(2, 0, 0, CTagString::kNoMask), 1);
    ASSERT_FALSE(run.getLabels().empty());
    EXPECT_EQ(run.getLabels()[0]->getString(), "x\xF0\x9F\x98\x80");
    // This run belongs to no message or manager, so the test takes down the labels that show()
    // made.
    run.RemoveText();
}

// ---------------------------------------------------------------- the tags

TEST_F(ScriptMessageText, TagsChangeTheStyleByTheFirstEntryTheyBeginWith) {
    // Starting from a centred style tells apart tags that add a flag from those that clear one.
    // "anchor=left" brings the flags to 0, while "anchor=right" is expected to leave the centre
    // bit set beside its own. The table also fixes the units: wait=10 is 1.0 s (tenths), speed=10
    // is 0.1 s per character (hundredths), and speed=0 becomes a tiny 1e-10 instead of 0. "brush"
    // acts as "br" because only the beginning is compared.
    CMTag::INFO base;
    base.flags = CMTag::kAnchorCenter;
    const struct {
        const char* tag;
        uint32_t flags;
        int size;
        float wait;
        float speed;
        engine::Color3B color;
        const char* event;
    } cases[] = {
        {"br", CMTag::kAnchorCenter | CMTag::kLineBreak, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"brush", CMTag::kAnchorCenter | CMTag::kLineBreak, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"size=48", CMTag::kAnchorCenter, 48, 0, 0.05f, {255, 255, 255}, ""},
        {"/size", CMTag::kAnchorCenter, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"anchor=left", 0, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"anchor=right", CMTag::kAnchorCenter | CMTag::kAnchorRight, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"color=ff8001", CMTag::kAnchorCenter, 32, 0, 0.05f, {255, 128, 1}, ""},
        {"/color", CMTag::kAnchorCenter, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"wait=10", CMTag::kAnchorCenter | CMTag::kWaitCue, 32, 1.0f, 0.05f, {255, 255, 255}, ""},
        {"speed=10", CMTag::kAnchorCenter | CMTag::kSpeedCue, 32, 0, 0.1f, {255, 255, 255}, ""},
        {"speed=0", CMTag::kAnchorCenter | CMTag::kSpeedCue, 32, 0, 1e-10f, {255, 255, 255}, ""},
        {"/speed", CMTag::kAnchorCenter | CMTag::kSpeedCue, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"shadow", CMTag::kAnchorCenter | CMTag::kShadow, 32, 0, 0.05f, {255, 255, 255}, ""},
        {"MESBGM_A", CMTag::kAnchorCenter | CMTag::kEventCue, 32, 0, 0.05f, {255, 255, 255}, "MESBGM_A"},
        {"MESSE_2", CMTag::kAnchorCenter | CMTag::kEventCue, 32, 0, 0.05f, {255, 255, 255}, "MESSE_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // A fresh copy for each tag, because GetInfoFromTag changes the style it is given and
        // flags would otherwise pile up from case to case.
        CMTag::INFO style = base;
        EXPECT_EQ(CMTag::GetInfoFromTag(c.tag, style), 1);
        EXPECT_EQ(style.flags, c.flags);
        EXPECT_EQ(style.fontSize, c.size);
        EXPECT_FLOAT_EQ(style.wait, c.wait);
        EXPECT_FLOAT_EQ(style.speed, c.speed);
        EXPECT_EQ(style.color, c.color);
        EXPECT_EQ(style.eventText, c.event);
    }
    // A closing tag takes away its own bit and leaves the anchor. An unknown tag returns 0 and
    // leaves the flags as they were.
    CMTag::INFO style = base;
    style.flags |= CMTag::kShadow;
    EXPECT_EQ(CMTag::GetInfoFromTag("/shadow", style), 1);
    EXPECT_EQ(style.flags, CMTag::kAnchorCenter);
    EXPECT_EQ(CMTag::GetInfoFromTag("nothing", style), 0);
    EXPECT_EQ(style.flags, CMTag::kAnchorCenter);
}

// "<>" and a "<" that no ">" closes are text, so every run consumes a byte
// and the layout ends with every byte shown.
TEST_F(ScriptMessageText, UnclosedAndEmptyTagsAreShownAsText) {
    // In "<<br>" the first "<" opens a tag that runs to the first ">", so its name is "<br". No
    // entry begins that way, and the tag is swallowed without showing anything.
    const struct { const char* text; const char* shown; } cases[] = {
        {"<", "<"}, {"<>", "<>"}, {"a<b", "a<b"}, {"<>x<br>y", "<>xy"}, {"<<br>", ""}, {"x<size=40", "x<size=40"},
    };
    // One run first: with no byte consumed, the message layout would never end.
    const struct { const char* text; size_t used; const char* run; } runs[] = {
        {"<", 1, "<"}, {"<>", 2, "<>"}, {"<>x<br>", 3, "<>x"}, {"<abc", 4, "<abc"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.text);
        CTagString run;
        // ASSERT and not EXPECT: a wrong count has to leave the test here, before the loop below
        // lays out whole messages with the same texts.
        ASSERT_EQ(run.set(r.text, 0, 0, CMTag::INFO(), 0), r.used);
        EXPECT_EQ(run.getText(), r.run);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto message = engine::adoptRef(new CTagMessege());
        CMTag::INFO style;
        message->set(nullptr, c.text, &style, 8, engine::Rect(0, 0, 640, 400));
        std::string shown;
        for (const auto& run : message->getRuns()) shown += run->getText();
        EXPECT_EQ(shown, c.shown);
        // Each run uses at least one byte, so there can be no more runs than bytes.
        EXPECT_LE(message->getRuns().size(), std::string(c.text).size());
    }
}

// ---------------------------------------------------------------- the layout

TEST_F(ScriptMessageText, ALargerSizeSetsTheLineHeightForTheRestOfTheMessage) {
    auto message = engine::adoptRef(new CTagMessege());
    CMTag::INFO style;
    // set() returns the style as it stands at the end of the text, with the measured width and
    // height of the whole message in it.
    const CMTag::INFO end =
        message->set(nullptr, "<size=48>abc<br></size>abcde<br>x", &style, 8, engine::Rect(0, 0, 640, 1000));
    const auto runs = textRuns(message.get());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]->getY(), 0);
    // Line 2 comes 48 + 8 lower; its size-32 letters move down by 8.
    EXPECT_EQ(runs[1]->getY(), 48 + 8 + 8);
    EXPECT_EQ(runs[2]->getY(), 2 * (48 + 8) + 8);
    EXPECT_EQ(runs[1]->getX(), 0);
    EXPECT_EQ(end.fontSize, 32);
    // The widest line counts, not the last: "abc" at size 48 is 3 x 24 = 72, "abcde" at 32 is 80
    // and "x" is 16.
    EXPECT_EQ(end.width, 5 * 16);
    EXPECT_EQ(end.height, 2 * (48 + 8) + 48);
    // Only lasting bits may be handed on. A line break left in the returned style would be carried
    // into the next message.
    EXPECT_EQ(end.flags & ~CMTag::kLastingBits, 0u);
}

TEST_F(ScriptMessageText, AnchorsShiftTheLineInsideTheRectangle) {
    // "ab" is 32 wide in a rectangle of 100, so 68 are free: half of it, 34, for the centre and
    // all of it for the right, each added to the left edge 10. The last case shows that a later
    // left anchor undoes the centre.
    const struct { const char* text; int x; } cases[] = {
        {"<anchor=center>ab", 10 + 34}, {"<anchor=right>ab", 10 + 68}, {"ab", 10}, {"<anchor=center><anchor=left>ab", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto message = engine::adoptRef(new CTagMessege());
        CMTag::INFO style;
        message->set(nullptr, c.text, &style, 8, engine::Rect(10, 0, 100, 100));
        const auto runs = textRuns(message.get());
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0]->getX(), c.x);
    }
}

TEST_F(ScriptMessageText, WithoutTheNoWrapOptionALineBreaksBeforeTheFirstLetterThatDoesNotFit) {
    // The same ten letters, 160 wide, are laid out in 100 with and without wrapping. With kNoWrap
    // the run passes the edge and getWidestLine() reports the real 160.
    for (uint32_t options : {0u, static_cast<uint32_t>(CMTag::kNoWrap)}) {
        SCOPED_TRACE(options);
        auto message = engine::adoptRef(new CTagMessege());
        CMTag::INFO style;
        style.options = options;
        message->set(nullptr, "abcdefghij", &style, 8, engine::Rect(20, 5, 100, 400));
        const auto runs = textRuns(message.get());
        if (options == 0) {
            ASSERT_EQ(runs.size(), 2u);
            EXPECT_EQ(runs[0]->getText(), "abcdef");  // 6 x 16 = 96 fits in 100
            EXPECT_EQ(runs[1]->getText(), "ghij");
            EXPECT_EQ(runs[1]->getX(), 20);
            EXPECT_EQ(runs[1]->getY(), 5 + 32 + 8);
        } else {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0]->getWidth(), 160);
            EXPECT_EQ(message->getWidestLine(), 160);
        }
    }
    // Characters wider than the rectangle: the run after the wrap has no
    // limit, so the layout still goes on and ends.
    auto message = engine::adoptRef(new CTagMessege());
    CMTag::INFO style;
    // Even the first kana, 32 wide, does not fit in 20. The layout wraps once, leaving the first
    // line empty, and then puts both characters on the second line at y 40.
    message->set(nullptr, "\xE3\x81\x82\xE3\x81\x84", &style, 8, engine::Rect(0, 0, 20, 400));
    const auto runs = textRuns(message.get());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->getCharCount(), 2);
    EXPECT_EQ(runs[0]->getY(), 32 + 8);
}

// Letters measure 16 and kana 32 in the default size 32.
TEST_F(ScriptMessageText, SpacedWordsWrapWholeAndUnspacedTextBreaksBeforeAnyCharacter) {
    const std::string a = "\xE3\x81\x82", i = "\xE3\x81\x84", u = "\xE3\x81\x86";
    // "The forest" is 10 x 16 = 160 and just fits, so equal width still counts as fitting. "go "
    // and one kana fill 48 + 32 = 80, and the line may break before the next kana without a space.
    // In the third last pattern of mixing, two kana and "ab" would need 96, so the word "ab" moves
    // down whole.
    const struct {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"The forest paths turn back", 160, {"The forest", "paths turn", "back"}},  // the spaces at the edge break
        {"turns together", 128, {"turns", "together"}},
        {"one two six", 120, {"one two", "six"}},
        {"abcdefghij", 100, {"abcdef", "ghij"}},  // a word wider than the line still breaks
        {"go " + a + i + u, 80, {"go " + a, i + u}},
        {a + a + "ab", 80, {a + a, "ab"}},
        {"The <color=255:0:0>forest</color> paths", 176, {"The forest", "paths"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto message = engine::adoptRef(new CTagMessege());
        CMTag::INFO style;
        message->set(nullptr, c.text, &style, 8, engine::Rect(0, 0, static_cast<float>(c.width), 400));
        std::vector<std::string> lines;
        // No run stands at -1, so the first one opens a line. Runs at the same y are joined, which
        // puts a line back together that colour tags have split into several runs.
        int lineY = -1;
        for (const CTagString* run : textRuns(message.get())) {
            if (run->getY() != lineY) lines.emplace_back();
            lineY = run->getY();
            lines.back() += run->getText();
            EXPECT_LE(run->getX() + run->getWidth(), c.width) << run->getText();
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// ---------------------------------------------------------------- showing

TEST_F(ScriptMessageText, LettersBetweenColourTagsAreDrawnInThatColour) {
    useRect(0, 0, 640, 400);
    CTagMessege* message = mng.add("<color=ff0000>abc</color>de");
    // Shows the full text at once, with no time passed, so the labels exist straight away.
    mng.disp(1);
    const auto runs = textRuns(message);
    ASSERT_EQ(runs.size(), 2u);
    // Checked first, since a label without a parent would otherwise equal a missing text node and
    // pass.
    ASSERT_NE(mng.getMesRect()->GetTextNode(), nullptr);
    const struct { size_t run; const char* text; engine::Color3B colour; } expected[] = {
        {0, "abc", {255, 0, 0}}, {1, "de", {255, 255, 255}}};
    for (const auto& e : expected) {
        ASSERT_FALSE(runs[e.run]->getLabels().empty());
        const StringLabel* label = runs[e.run]->getLabels()[0].get();
        EXPECT_EQ(label->getString(), e.text);
        EXPECT_EQ(label->getColor(), e.colour);
        EXPECT_EQ(label->getParent(), mng.getMesRect()->GetTextNode());
    }
    EXPECT_TRUE(mng.isFinish());
}

TEST_F(ScriptMessageText, ShadowLabelsLieUnderTheMainLabelOneUnitOff) {
    useRect(0, 0, 640, 400);
    CTagMessege* message = mng.add("<shadow>ab");
    mng.disp(1);
    const auto runs = textRuns(message);
    ASSERT_EQ(runs.size(), 1u);
    const auto& labels = runs[0]->getLabels();
    ASSERT_EQ(labels.size(), 4u);
    const engine::Vec2 main = labels[0]->getPosition();
    // The three black copies lie below, to the right, and below right of the main label, which is
    // labels[0].
    const float offsets[3][2] = {{0, -1}, {1, 0}, {1, -1}};
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(labels[i]->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_FLOAT_EQ(labels[i]->getPosition().x - main.x, offsets[i - 1][0]);
        EXPECT_FLOAT_EQ(labels[i]->getPosition().y - main.y, offsets[i - 1][1]);
        EXPECT_EQ(labels[i]->getString(), "ab");
    }
    // Added last, the main label draws above.
    ASSERT_NE(labels[0]->getParent(), nullptr);
    const auto& children = labels[0]->getParent()->getChildren();
    EXPECT_EQ(children.back(), labels[0].get());
}

TEST_F(ScriptMessageText, LabelsTakeTheFontActiveWhenTheyAreMade) {
    useRect(0, 0, 640, 400);
    CTagMessege* message = mng.add("ab");
    {
        // The message was added before this scope, so the font name can only come from disp(1),
        // where the labels are made. When the scope ends the default returns, yet the finished
        // label keeps its font.
        UserFontSetting::CSetting font("HiraKakuProN-W6");
        EXPECT_EQ(UserFontSetting::shared()->getFontName(), "HiraKakuProN-W6");
        mng.disp(1);
    }
    EXPECT_EQ(UserFontSetting::shared()->getFontName(), UserFontSetting::shared()->getDefaultFontName());
    EXPECT_EQ(textRuns(message)[0]->getLabels()[0]->getSystemFontName(), "HiraKakuProN-W6");
}

// ---------------------------------------------------------------- the reveal

TEST_F(ScriptMessageText, OneCharacterAppearsEveryTwentiethOfASecond) {
    mng.add("abcdefghij");
    std::vector<int> appearedAt;  // frame of each new character
    // Ten characters need about 0.5 s or 30 frames; the limit of 60 only stops a reveal that
    // hangs. Two letters appearing in one frame are both recorded with that frame.
    for (int f = 1; f <= 60 && appearedAt.size() < 10; ++f) {
        const int before = shown();
        frame();
        for (int i = before; i < shown(); ++i) appearedAt.push_back(f);
    }
    ASSERT_EQ(appearedAt.size(), 10u);
    for (size_t i = 0; i < appearedAt.size(); ++i) {
        const float t = appearedAt[i] * kFrame;
        EXPECT_NEAR(t, 0.05f * float(i + 1), kFrame + 1e-4f) << i;
    }
    EXPECT_TRUE(mng.isFinish());
}

TEST_F(ScriptMessageText, AWaitTagHoldsTheRevealForItsTime) {
    mng.add("abcde<wait=10>fghij");
    int fiveAt = -1, sixAt = -1;
    for (int f = 1; f <= 200 && sixAt < 0; ++f) {
        frame();
        if (fiveAt < 0 && shown() == 5) fiveAt = f;
        if (sixAt < 0 && shown() >= 6) sixAt = f;
        // For the 60 frames after the fifth letter, the 1.0 s of wait=10, no further letter may
        // appear.
        EXPECT_LE(shown(), fiveAt < 0 || f - fiveAt < 60 ? 5 : 10);
    }
    ASSERT_GT(fiveAt, 0);
    ASSERT_GT(sixAt, 0);
    const float held = (sixAt - fiveAt) * kFrame;
    EXPECT_GE(held, 1.0f);
    // The cue is met when the sixth character is due, and the sixth comes a
    // character's time after the pause.
    EXPECT_LE(held, 1.0f + 2 * 0.05f + 2 * kFrame);
}

TEST_F(ScriptMessageText, SpeedZeroShowsTheRestInOneFrameUntilTheSpeedTagEnds) {
    mng.add("ab<speed=0>cdefghij</speed>klm");
    std::vector<int> counts;
    for (int f = 0; f < 120 && !mng.isFinish(); ++f) {
        frame();
        counts.push_back(shown());
    }
    ASSERT_TRUE(mng.isFinish());
    // c to j come in one frame after b.
    size_t jump = 0;
    // Looks for the frame that goes from at most three letters to all ten of "abcdefghij". Index 0
    // is free to mean "not found", as the search starts at 1.
    for (size_t i = 1; i < counts.size(); ++i)
        if (counts[i - 1] <= 3 && counts[i] == 10) jump = i;
    ASSERT_GT(jump, 0u);
    // k, l, m at 0.05 s each again.
    const float rest = (counts.size() - 1 - jump) * kFrame;
    EXPECT_NEAR(rest, 3 * 0.05f, 2 * kFrame);
    EXPECT_FLOAT_EQ(mng.getSpeed(), 0.05f);
}

TEST_F(ScriptMessageText, AnEventAtTheEndFiresOnceAfterTheLastLetterThenTheMessageIsComplete) {
    CTagMessege* message = mng.add("abc<MESBGM_A>");
    for (int f = 0; f < 60; ++f) {
        // Read before the frame, so that the frame in which the event fires can be recognised: if
        // the last letter was still missing then, it must have appeared together with the call.
        // The loop runs far past that point to catch a second call.
        const int before = message->getShownCount();
        frame();
        if (events.calls.empty()) {
            EXPECT_FALSE(mng.isFinish());
        } else if (before < 3) {
            EXPECT_EQ(message->getShownCount(), 3);  // the frame it fired in
        }
    }
    EXPECT_EQ(events.calls, std::vector<std::string>{"MESBGM_A"});
    EXPECT_TRUE(mng.isPageComplete());
    EXPECT_TRUE(mng.isFinish());
}

TEST_F(ScriptMessageText, ShowingAtOnceCallsEveryEventOnceInTextOrder) {
    mng.add("a<MESSE_1>b<wait=5><MESBGM_2>c<speed=20><MESSE_3>");
    // One frame is far shorter than the pauses in the text, so the events behind them can only
    // have come from disp(1). The cues still leave their values in the manager: wait=5 gives 0.5
    // and speed=20 gives 0.2.
    mng.update(kFrame);
    mng.disp(1);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"MESSE_1", "MESBGM_2", "MESSE_3"}));
    EXPECT_TRUE(mng.isFinish());
    EXPECT_FLOAT_EQ(mng.getWait(), 0.5f);
    EXPECT_FLOAT_EQ(mng.getSpeed(), 0.2f);
    mng.disp(1);
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_EQ(events.calls.size(), 3u);
}

TEST_F(ScriptMessageText, QueuedMessagesFollowOneAnotherAndAHeldOneWaitsForATap) {
    for (bool hold : {false, true}) {
        SCOPED_TRACE(hold);
        mng.init();
        mng.setHold(hold);
        mng.add("ab");
        mng.add("<color=00ff00>cd");
        mng.add("ef");
        EXPECT_EQ(mng.getStyle().color, engine::Color3B(0, 255, 0));  // carried to the next message
        // Three messages of two letters need about 6 x 0.05 = 0.3 s, so 30 frames or 0.5 s are
        // enough for the whole queue unless the first one is held.
        for (int f = 0; f < 30; ++f) frame();
        EXPECT_EQ(mng.getIndex(), hold ? 0 : 2);
        EXPECT_EQ(mng.isFinish(), !hold);
        if (hold) {
            // Stands for the tap. It releases one message only: the second is shown and then held
            // in its turn, so the index stops at 1.
            mng.setAdvance();
            for (int f = 0; f < 10; ++f) frame();
            EXPECT_EQ(mng.getIndex(), 1);
            EXPECT_EQ(mng.getMessage(0)->getShownCount(), 0);  // its labels are gone
            EXPECT_EQ(textRuns(mng.getMessage(1))[0]->getLabels()[0]->getColor(), engine::Color3B(0, 255, 0));
        }
    }
    // Called while a message is still held. An empty manager counts as finished, and disp() has
    // nothing to show.
    mng.Release(-1);
    EXPECT_TRUE(mng.isFinish());
    EXPECT_EQ(mng.getMessageCount(), 0u);
    EXPECT_EQ(mng.disp(0), 0);
}
