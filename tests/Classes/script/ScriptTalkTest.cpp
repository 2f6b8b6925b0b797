// The talk commands on a running screen's stage over the characters of
// tests/fixtures/script/characters and the balloon layout of
// tests/fixtures/script/talk: focus, balloons and their reuse, measured
// forms, end of talk, the hold, the ten managers, face pictures and the
// backlog entries a talk adds.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ImageFixtures.h"
#include "ScriptFixtures.h"
#include "ScriptStageFixture.h"
#include "base/Log.h"
#include "label/Label.h"
#include "nodes/Sprite.h"
#include "scene/MiniGameBaseScene.h"
#include "script/GmHCHR.h"
#include "script/Script.h"

namespace {

// The two numbers in Z$10&60 come back below as the hero's depth out of focus (10) and in focus
// (60). The mage gives no such pair, so the tests expect 0 when it stands back and
// kDefaultFrontDepth when it has the focus.
const char* const kHero = "*HCHR_ENT00,param=hero:Hero:N$hero:P$320&600:0:Z$10&60:0:0,#";
const char* const kMage = "*HCHR_ENT00,param=mage:Mage:N$mage:P$100&500:0:0:0:0,#";

std::string talk(const std::string& params, const std::string& text) {
    return "*HCHR_TK00,param=" + params + ",msg=" + text + ",#";
}

class ScriptTalk : public scripttest::ScriptStageFixture {
protected:
    const char* archiveName() const override { return "talk"; }
    std::vector<critest::Entry> archive() override {
        std::vector<critest::Entry> entries = scripttest::archiveEntries({});
        entries.push_back({"lot_window.csv", scripttest::fixture("script/talk", "lot_window.csv"), "", ""});
        for (const char* table : {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_paramtbl.csv"})
            entries.push_back({table, scripttest::fixture("script/characters", table), "", ""});
        entries.push_back({"chara/hero_body.png", tv2test::solidPNG(200, 500, engine::Color4B(255, 0, 0, 255)), "", ""});
        entries.push_back({"chara/hero_face.png", tv2test::solidPNG(128, 64, engine::Color4B(0, 255, 0, 255)), "", ""});
        entries.push_back({"chara/mage_body.png", tv2test::solidPNG(200, 300, engine::Color4B(0, 0, 255, 255)), "", ""});
        return entries;
    }
    // Time passes in frames of kScriptFrame and not in one long step. The small tolerance keeps a
    // sum that ends a rounding error short of s from adding one more frame.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kScriptFrame) script->ExcCmd(kScriptFrame);
    }
    void tap() {
        script->SetTouch();
        script->ExcCmd(kScriptFrame);
    }
    CGmHCHR* character(const std::string& name) const { return script->getCharacter(name); }
    // Null means either that no character has this name or that its talk holds no balloon. The
    // pointer is borrowed from the talk, so fetch it again after a step that may close the
    // balloon.
    CMesRect03* balloon(const std::string& name) const {
        CGmHCHR* c = character(name);
        return c ? c->getTalk().balloon.get() : nullptr;
    }
    CTagMesMng* manager(const std::string& name) const {
        CGmHCHR* c = character(name);
        return c ? c->getTalk().mng : nullptr;
    }
    int brightness(const std::string& name) const { return character(name)->getCombSprite()->getBrightness(); }
    int busyManagers() const {
        int busy = 0;
        for (int i = 0; i < CScript::kMessageManagerCount; ++i)
            if (script->getMsgMng(i).getMessageCount() > 0) ++busy;
        return busy;
    }
    // The index is on the same scale as getProgramCounter(), so the two can be compared. The first
    // match wins, so the text must be one that no earlier command contains; -1 means none matched.
    int commandIndex(const std::string& text) const {
        const auto& list = script->getCmdList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(ScriptTalk, TheSpeakerComesIntoFocusAndItsBalloonOpensBeforeTheText) {
    run(std::string(kHero) + kMage + talk("mage:L$win_a&F1:0:0:0:0:0", "first") +
        talk("hero:L$win_a&F1:0:0:0:0:0", "Hello there") + "*LABEL_0000,param=end,#");
    // The mage's talk has 0 in its wait field, so it holds the script until it is shown and
    // tapped. One second leaves time for that; the tap then brings the hero's talk within the same
    // frame, and the checks that follow catch its balloon still opening.
    seconds(1.0f);
    tap();
    ASSERT_TRUE(balloon("hero"));
    EXPECT_FALSE(balloon("mage")) << "the dimmed speaker's balloon closes";
    CFukiDashiIf* window = balloon("hero")->current();
    ASSERT_TRUE(window);
    EXPECT_GT(window->getNumberOfRunningActions(), 0u) << "opening";
    EXPECT_EQ(character("hero")->getLocalZOrder(), scriptLayerOrder(60));
    EXPECT_EQ(character("mage")->getLocalZOrder(), scriptLayerOrder(0));
    CTagMesMng* mng = manager("hero");
    ASSERT_TRUE(mng);
    EXPECT_EQ(mng->getStyle().fontSize, 24);
    EXPECT_EQ(mng->getStyle().color, engine::Color3B(10, 20, 30));
    EXPECT_TRUE(mng->getStyle().flags & CMTag::kShadow);

    // A quarter of a second is enough for the opening to end and the brightness to settle, but not
    // for a first letter. Another 0.2 seconds brings the text, which shows that it starts after
    // the balloon and not with it.
    seconds(0.25f);
    EXPECT_EQ(window->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(window->getPositionUI(), engine::Vec2(40, 700));
    EXPECT_EQ(brightness("hero"), 255);
    EXPECT_EQ(brightness("mage"), 100);
    CTagMessege* message = mng->getMessage(0);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getShownCount(), 0) << "the text waits for the balloon";
    const engine::Rect r = balloon("hero")->GetTextRect();
    // The text block is centred: half of the room left over on each axis, cut to a whole number. A
    // rectangle 301 wide around text 200 wide gives 50, not 50.5.
    EXPECT_EQ(message->getBaseX(), static_cast<int>((r.size.width - mng->getStyle().width) * 0.5f));
    EXPECT_EQ(message->getBaseY(), static_cast<int>((r.size.height - mng->getStyle().height) * 0.5f));
    seconds(0.2f);
    EXPECT_GT(message->getShownCount(), 0);

    const int at = commandIndex("hero:L$win_a");
    seconds(3.0f);
    EXPECT_EQ(script->getProgramCounter(), at) << "held until read";
    tap();
    script->ExcCmd(kScriptFrame);
    EXPECT_GT(script->getProgramCounter(), at);
}

TEST_F(ScriptTalk, TheFeedArrowSitsAtTheBalloonsFarCornerEvenBeyondIntsRange) {
    for (const char* form : {"H1", "F1"}) {
        SCOPED_TRACE(form);
        run(std::string(kHero) + talk(std::string("hero:L$win_a&") + form + ":nowait:0:0:0:0", "wide") +
            "*LABEL_0000,param=end,#");
        seconds(0.5f);
        ASSERT_TRUE(balloon("hero"));
        CUIFeedArrow2* arrow = script->getFeedArrow();
        ASSERT_TRUE(arrow);
        const engine::Rect r = balloon("hero")->GetTextRect();
        if (std::string(form) == "F1") {
            // The arrow is placed from whole numbers: a rectangle of 300 by 100 gives x = 290 + 4
            // = 294 and y = -110 - 8 = -118. Y is negative because the height counts downwards and
            // node positions upwards.
            EXPECT_EQ(arrow->getPosition(), engine::Vec2(static_cast<float>(static_cast<int>(r.size.width - 10) + 4),
                                                         static_cast<float>(-static_cast<int>(r.size.height + 10) - 8)));
        } else {
            // With a narrower form the two checks below would say nothing about the limit. Casting
            // a float beyond the int range is undefined in C++, so the size has to be limited
            // before it becomes an int.
            ASSERT_GT(r.size.width, 2.0e9f);
            // Held at the limit, not wrapped round to the far side.
            EXPECT_GT(arrow->getPosition().x, 2.0e9f);
            EXPECT_LT(arrow->getPosition().y, -2.0e9f);
        }
        script->init(kStage, nullptr);
    }
}

TEST_F(ScriptTalk, ADashReusesTheOpenBalloonWithoutOpeningItAgain) {
    run(std::string(kHero) + talk("hero:L$win_a&F1:once:0:0:0:0", "one") +
        talk("hero:-:once:0:0:0:0", "two") + "*LABEL_0000,param=end,#");
    seconds(0.5f);
    tap();
    script->ExcCmd(kScriptFrame);
    // The first talk opened this balloon, so a running action here would mean that the dash had
    // opened it again. With no opening to wait for, the wait is 0, and lastForm keeps the form
    // that was named and not the dash.
    CFukiDashiIf* window = balloon("hero")->current();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(manager("hero")->getWait(), 0.0f) << "the text starts at once";
    EXPECT_EQ(character("hero")->getTalk().lastForm, "L$win_a&F1");
}

TEST_F(ScriptTalk, AMeasuredFormTakesTheLongestLineRaisedToEven) {
    // Each row holds the text, the form expected and the place of that form. Seven letters are
    // raised to 8 and eight stay 8; in the third row the break splits the text into 3 and 9
    // letters, and the 9 becomes 10.
    const std::vector<std::tuple<std::string, std::string, engine::Vec2>> cases = {
        {"abcdefg", "M$win_a&M8", {60, 720}},
        {"abcdefgh", "M$win_a&M8", {60, 720}},
        {"abc<br>abcdefghi", "M$win_a&M10", {80, 740}},
    };
    for (const auto& [text, form, where] : cases) {
        run(std::string(kHero) + talk("hero:M$win_a&M:nowait:0:0:0:0", text));
        seconds(0.3f);
        ASSERT_TRUE(balloon("hero")) << text;
        EXPECT_EQ(character("hero")->getTalk().lastForm, form) << text;
        EXPECT_EQ(balloon("hero")->current()->getPositionUI(), where) << text;
        script->init(kStage, nullptr);
    }
}

TEST_F(ScriptTalk, EndTalkClosesTheChosenBalloonsAndSkipmaskLeavesTheFocus) {
    for (const bool skip : {false, true}) {
        // focusoff keeps the hero from taking the focus, so the mage still has it when HCHR_TK01
        // runs. ALL$hero closes the mage's balloon and spares the hero's. With 0 the focus is
        // dropped as well: the mage goes back to depth 0 and the hero is lit at 255. With skipmask
        // both stay as they were, the mage in front and the hero dimmed to 100.
        run(std::string(kHero) + kMage + talk("mage:L$win_a&F1:nowait:0:0:0:0", "m") +
            talk("hero:L$win_a&F1:nowait:0:focusoff:0:0", "h") + "*HCHR_TK01,param=ALL$hero:" +
            (skip ? "skipmask" : "0") + ",#*LABEL_0000,param=end,#");
        seconds(0.5f);
        EXPECT_TRUE(balloon("hero"));
        EXPECT_FALSE(balloon("mage"));
        EXPECT_EQ(character("mage")->getLocalZOrder(), scriptLayerOrder(skip ? CGmHCHR::kDefaultFrontDepth : 0)) << skip;
        EXPECT_EQ(character("hero")->getLocalZOrder(), scriptLayerOrder(10)) << skip;
        EXPECT_EQ(brightness("hero"), skip ? 100 : 255) << skip;
        script->init(kStage, nullptr);
    }
}

TEST_F(ScriptTalk, ANowaitTalkThenMsynHoldsUntilShownAndTapped) {
    run(std::string(kHero) + talk("hero:L$win_a&F1:nowait:0:0:0:0", "a longer line") + "*MSYN_0000,#*LABEL_0000,param=end,#");
    const int msyn = commandIndex("MSYN_0000");
    // One frame is enough to get past the talk, because nowait does not hold it; the MSYN command
    // holds instead. Three seconds show the whole line, yet the counter moves only after the tap.
    script->ExcCmd(kScriptFrame);
    EXPECT_EQ(script->getProgramCounter(), msyn);
    seconds(3.0f);
    EXPECT_EQ(script->getProgramCounter(), msyn);
    tap();
    script->ExcCmd(kScriptFrame);
    EXPECT_GT(script->getProgramCounter(), msyn);
}

TEST_F(ScriptTalk, AnEleventhBalloonFindsNoManagerAndTheScriptGoesOn) {
    std::string text;
    // Eleven speakers, free0 to free10, meet ten managers. nowait lets the talks follow one
    // another without a tap, so the first ten still hold theirs when free10 asks. No HCHR_ENT00
    // registers these speakers: FMSG_0000 makes them, with the display name taken from name$N.
    for (int i = 0; i < 11; ++i)
        text += "*FMSG_0000,param=free" + std::to_string(i) + ":L$win_a&F1:nowait:0:0:0:0:name$N,msg=x,#";
    engine::LogCapture log;
    run(text + "*LABEL_0000,param=end,#");
    EXPECT_TRUE(log.contains("over MesMng!!"));
    EXPECT_EQ(busyManagers(), 10);
    EXPECT_TRUE(balloon("free9") && balloon("free9")->isOpen());
    EXPECT_FALSE(balloon("free10") && balloon("free10")->isOpen());
    EXPECT_EQ(character("free3")->getDispName(), "N");
    EXPECT_TRUE(script->isEnd());
}

TEST_F(ScriptTalk, AFacePictureOnceGivenShowsInEveryLaterBalloon) {
    // The picture is named in the first talk only. HCHR_TK01 ends that talk in between, so the
    // face seen in the second balloon must have been kept with the character.
    run(std::string(kHero) + talk("hero$chara/hero_face.png:L$win_a&F1:nowait:0:0:0:0", "one") +
        "*HCHR_TK01,param=hero:0,#" + talk("hero:L$win_a&F1:nowait:0:0:0:0", "two") + "*LABEL_0000,param=end,#");
    seconds(0.3f);
    engine::Sprite* thumb = character("hero")->getTalk().getThumbnail();
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->getParent(), balloon("hero")->GetBaseNode());
    EXPECT_FLOAT_EQ(thumb->getScaleX() * thumb->getContentSize().width, 100.0f);
    const engine::Rect r = balloon("hero")->GetTextRect();
    // The face stands 102 left of the text and 10 above its top. The sign of y is turned because
    // the rectangle counts downwards and node positions count upwards.
    EXPECT_EQ(thumb->getPosition(), engine::Vec2(r.origin.x - 102, -(r.origin.y - 10)));
}

TEST_F(ScriptTalk, EachTalkAddsABacklogEntryWithThePlainTextAndTheFace) {
    run(std::string(kHero) + talk("hero:L$win_a&F1:nowait:0:0:0:0", "one<br>two") + "*LABEL_0000,param=end,#");
    const auto& entries = script->getResMng().getLogMsg().getEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->name, "Hero");
    EXPECT_EQ(entries[0]->text, "one\ntwo");
    EXPECT_EQ(entries[0]->thumbName, "chara/hero_thumb.png");
}

// A form the layout lacks, and an open balloon without a manager: no text.
TEST_F(ScriptTalk, ATalkThatCannotShowTextEndsAtOnce) {
    engine::LogCapture log;
    // A 0 in the wait field would hold a talk until it is read. That the script reaches its end
    // without a tap shows that a talk with no text to show does not hold it.
    run(std::string(kHero) + talk("hero:L$win_a&nosuch:0:0:0:0:0", "lost") + "*LABEL_0000,param=end,#");
    EXPECT_TRUE(log.contains("not found fukidasi"));
    EXPECT_TRUE(script->isEnd());
    EXPECT_EQ(busyManagers(), 0);

    script->init(kStage, nullptr);
    // The short WAIT leaves a gap after the first talk in which the test can take the manager
    // away, before the dash asks for the balloon that is still open.
    run(std::string(kHero) + talk("hero:L$win_a&F1:nowait:0:0:0:0", "one") + "*WAIT_0000,param=0.1,#" +
        talk("hero:-:0:0:0:0:0", "two") + "*LABEL_0000,param=end,#");
    CGmHCHR::CFukidasiInfo& info = character("hero")->getTalk();
    ASSERT_TRUE(info.balloon && info.balloon->isOpen());
    info.mngIndex = -1;
    info.mng = nullptr;
    seconds(0.3f);
    EXPECT_TRUE(log.contains("Msg Res not enough"));
    EXPECT_TRUE(script->isEnd());
}

// Fewer parameters than a talk reads: every missing one counts as "0".
TEST_F(ScriptTalk, ShortParameterListsReadAsNotGiven) {
    for (const char* command : {"*HCHR_TK00,param=hero,msg=a,#", "*HCHR_TK10,param=hero,msg=a,#",
                                "*FMSG_0000,param=solo,msg=a,#", "*FMSG_1000,param=hero:M:win_a,msg=abc,#",
                                "*HCHR_TK01,#", "*HCHR_TK00,msg=a,#"}) {
        run(std::string(kHero) + command + "*LABEL_0000,param=end,#");
        seconds(0.5f);
        tap();
        script->ExcCmd(kScriptFrame);
        EXPECT_TRUE(script->isEnd()) << command;
        script->init(kStage, nullptr);
    }
}

}  // namespace

namespace {

engine::Label* labelSaying(engine::Node* node, const std::string& text) {
    for (engine::Node* child : node->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            if (label->getString() == text) return label;
    return nullptr;
}

// The face is told apart by its position, so a picture that moves away from (-25, 16) is not
// found. The checks that use this therefore fix its place too.
engine::Sprite* faceOf(engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            if (child->getPosition() == engine::Vec2(-25, 16)) return sprite;
    return nullptr;
}

TEST_F(ScriptTalk, EveryBacklogEntryPushesTheEarlierOnesUpByItsHeight) {
    CLogMsg& log = script->getResMng().getLogMsg();
    log.setWidth(12);
    // The first face cuts 64 by 32 out of the 128 by 64 picture. In the second, x = -1 stands for
    // the whole picture. Both end up 160 wide, scaled by 2.5 and by 1.25.
    CLogMsg::CThumTex part{"chara/hero_face.png", engine::Rect(0, 0, 64, 32)};
    CLogMsg::CThumTex whole{"chara/hero_face.png", engine::Rect(-1, 0, 0, 0)};
    log.add("A", "one<br>two", &part, "");
    log.add("B", "", &whole, "");
    log.add("C", "three", nullptr, "");
    const auto& entries = log.getEntries();
    ASSERT_EQ(entries.size(), 3u);
    // 5, a name line, a text line and 5 more; a name alone.
    const float withText = 5 + 48 + 48 + 5, nameOnly = 5 + 48;
    EXPECT_EQ(entries[0]->size.height, withText);
    EXPECT_EQ(entries[1]->size.height, nameOnly);
    EXPECT_EQ(entries[2]->getNode()->getPosition(), engine::Vec2(12, withText));
    EXPECT_EQ(entries[1]->getNode()->getPosition(), engine::Vec2(12, nameOnly + withText));
    EXPECT_EQ(entries[0]->getNode()->getPosition(), engine::Vec2(12, withText + nameOnly + withText));
    EXPECT_EQ(log.getHeight(), withText + nameOnly + withText);
    for (const auto& entry : entries) EXPECT_EQ(entry->getNode()->getParent(), log.getBaseNode());

    engine::Label* name = labelSaying(entries[0]->getNode(), "A");
    engine::Label* text = labelSaying(entries[0]->getNode(), "one\ntwo");
    ASSERT_TRUE(name && text);
    EXPECT_EQ(name->getColor(), engine::Color3B(92, 108, 108));
    EXPECT_EQ(text->getColor(), engine::Color3B(25, 25, 25));
    EXPECT_EQ(name->getPosition(), engine::Vec2(65, 16));
    EXPECT_EQ(text->getPosition(), engine::Vec2(65, -13));
    engine::Sprite* cut = faceOf(entries[0]->getNode());
    engine::Sprite* full = faceOf(entries[1]->getNode());
    ASSERT_TRUE(cut && full);
    EXPECT_FLOAT_EQ(cut->getContentSize().height * cut->getScaleY(), 80.0f);
    EXPECT_FLOAT_EQ(cut->getContentSize().width * cut->getScaleX(), 160.0f);
    EXPECT_FLOAT_EQ(full->getContentSize().width * full->getScaleX(), 160.0f);
    EXPECT_EQ(faceOf(entries[2]->getNode()), nullptr);
}

}  // namespace

namespace {

// The talk and choice seed: every talk form runs, tapped through, and the
// script comes to rest at its first choice with its two answers.
TEST_F(ScriptTalk, TheTalkSeedPlaysUpToItsFirstChoice) {
    const std::string text = scripttest::fixture("script", "talk_choice.txt");
    ASSERT_FALSE(text.empty());
    g_CLayoutMng.AddRows(text);
    script->makeCmdList(text);
    // This is twenty seconds of script time with a touch in each frame. The touches read the talks
    // that hold, but they must not answer the choice, so the counter still stands on it after the
    // loop.
    for (int frame = 0; frame < 200; ++frame) {
        script->SetTouch();
        script->ExcCmd(0.1f);
    }
    EXPECT_EQ(script->getProgramCounter(), commandIndex("msg=Which?"));
    EXPECT_TRUE(script->isChoiceOpen());
    EXPECT_EQ(character("voice")->getDispName(), "Voice");
}

}  // namespace

namespace {

// A script's end lets go of its speakers, their balloons and the backlog's
// framed entries; all of it is freed by the one drain that follows, as a
// run that ends right after it gets no later one.
TEST_F(ScriptTalk, EverythingATalkMadeIsFreedByTheDrainAfterTheScriptEnds) {
    const std::vector<std::string> scripts = {
        std::string(kHero) + talk("hero:L$win_a&F1:nowait:0:0:0:0", "one") + "*LABEL_0000,param=end,#",
        "*FMSG_0000,param=voice:L$win_a&F1:nowait:0:0:0:0:name$Voice,msg=from nowhere,#*LABEL_0000,param=end,#",
    };
    engine::AutoreleasePool* pool = engine::AutoreleasePool::getInstance();
    // The order matters: the script ends first, then comes one drain and no more. A second clear()
    // in here would hide an object that is only put into the pool while the first one runs.
    auto playAndEnd = [&](const std::string& text) {
        script->init(kStage, nullptr);
        run(text);
        seconds(0.5f);
        tap();
        script->term();
        pool->clear();
    };
    for (const std::string& text : scripts) {
        playAndEnd(text);  // the caches fill on the first run
        pool->clear();
        const long before = engine::Ref::liveObjectCount();
        playAndEnd(text);
        EXPECT_EQ(pool->size(), 0u) << text;
        EXPECT_EQ(engine::Ref::liveObjectCount(), before) << text;
        ASSERT_FALSE(script->getResMng().getLogMsg().getEntries().size()) << text;
    }
}

// A mini-game stands over the stage, which shows round its board: the talk
// before it closes as the game starts, and the talk after it opens again.
TEST_F(ScriptTalk, AMiniGameClosesTheTalkBeforeItAndTheNextTalkOpensAgain) {
    // The maker is static and its lambda refers to locals of this test. The destructor takes it
    // away on any way out, including a failed ASSERT, which returns early.
    struct NoMaker {
        ~NoMaker() { MiniGameBaseScene::setMaker(nullptr); }
    } noMaker;
    int played = 0;
    MiniGameBaseScene::CResult* outcome = nullptr;
    // The game plays on until the test ends it.
    MiniGameBaseScene::setMaker([&](int, int, MiniGameBaseScene::CResult* result) {
        ++played;
        outcome = result;
        return true;
    });
    run(std::string(kHero) + talk("hero:L$win_a&F1:0:0:0:0:0", "The mural is in pieces.") +
        "*CALL_MGAME00,param=11,#*RESULT_0000,param=won:2:1,#*LABEL_0000,param=won,#" +
        talk("hero:L$win_a&F1:nowait:0:0:0:0", "It is whole.") + "*LABEL_0000,param=end,#");
    seconds(3.0f);
    ASSERT_TRUE(balloon("hero"));
    EXPECT_EQ(played, 0) << "held until the talk is read";
    // The test does not fix how many frames lie between the reading and the start of the game, so
    // it taps, ten times at most, until the maker is called.
    for (int i = 0; i < 10 && played == 0; ++i) tap();
    ASSERT_EQ(played, 1);
    EXPECT_FALSE(balloon("hero")) << "the balloon stays open under the game";
    seconds(0.5f);
    EXPECT_FALSE(balloon("hero")) << "a balloon opens while the game plays";
    // The 2 and 1 stored next match won:2:1 in RESULT_0000, so the script goes on at the label won
    // and plays the second talk.
    ASSERT_NE(outcome, nullptr);
    *outcome = {2, 1};
    seconds(0.5f);
    ASSERT_TRUE(balloon("hero"));
    EXPECT_TRUE(balloon("hero")->GetBaseNode()->isVisible());
}

}  // namespace
