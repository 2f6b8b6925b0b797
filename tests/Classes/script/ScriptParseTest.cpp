/*
 * Checks how script text turns into commands and how their parameters are read back. makeCmdList()
 * puts names and values in place of placeholders, takes the entries between "*" and "#", looks up
 * each command's number and files records in the command list and the side lists; getParams()
 * later splits a record's text. Message events and switches go to stores of their own instead.
 * User, pet, layout, parameter and sound state are shared by the whole program, so tests set or
 * clear the parts they read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ArmsRecords.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "player/UserInfo.h"
#include "player/UserPetInfoList.h"
#include "common/ParamList.h"
#include "lib/cri/SoundUtils.h"
#include "script/LayoutMng.h"
#include "script/Script.h"
#include "script/TARef.h"

namespace {

// A script and the stores it reads hand their nodes and records to the
// frame's pool; each case ends the frame.
class ScriptText : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// The partner's nickname as the pet store gives it: summoner 1's pet; "" none.
void setPartnerNickname(const std::string& name) {
    // Emptied first, so the new pet is the only one and no nickname from an earlier call is found.
    UserPetInfoList::shared()->removeAllObjects();
    if (!name.empty()) tv2test::addUserPet(1, 1, 1, name);
    engine::AutoreleasePool::getInstance()->clear();  // the store took the pet autoreleased
}

std::vector<int> types(const CScript::CmdList& list) {
    std::vector<int> out;
    for (const auto& cmd : list) out.push_back(cmd->type);
    return out;
}

}  // namespace

TEST_F(ScriptText, CommandNamesNeedTheirCommaSoALongerNameWins) {
    // The comma is part of the name that is compared, which keeps "HCHR_TK10," from matching the
    // start of "HCHR_TK10_PYisMAN,". An unknown or unfinished name gives 0, the same number as
    // NULL.
    const struct { const char* text; int number; } cases[] = {
        {"HCHR_TK10_PYisMAN,param=a,", 59}, {"HCHR_TK10,param=a,", 58}, {"MSGWAIT,", 1},
        {"TEST_0000,", 149},  {"NULL,", 0}, {"MSGWAIT", 0}, {"GOTO_0000X,", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CScript::GetCmdNo(c.text), c.number) << c.text;
}

TEST_F(ScriptText, TheCommandEnumCarriesTheTablesNumbersAndNames) {
    const struct { ScriptCommand command; int number; const char* name; } cases[] = {
        {SCMD_NULL, 0, "NULL,"},           {SCMD_STOP, 2, "STOP,"},
        {SCMD_HCHR_TK_PYisMAN, 54, "HCHR_TK_PYisMAN,"}, {SCMD_LABEL_0000, 71, "LABEL_0000,"},
        {SCMD_EVT_BTL_PREBTL, 89, "EVT_BTL_PREBTL,"}, {SCMD_TEST_0000, 149, "TEST_0000,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.command), c.number) << c.name;
        EXPECT_STREQ(CScript::GetCmdName(c.command), c.name);
    }
    EXPECT_EQ(kScriptCommandCount, SCMD_TEST_0000 + 1);
    // Every name reads back as its own number.
    for (int no = 0; no < kScriptCommandCount; ++no) EXPECT_EQ(CScript::GetCmdNo(CScript::GetCmdName(no)), no);
}

TEST_F(ScriptText, EntriesBecomeRecordsAndSideLists) {
    CScript script;
    // The text before the first "*" is skipped, LOAD_0001 is not counted, NULL is counted but
    // leaves no record, and the last entry has no "#" and is dropped. That makes seven counted
    // entries and six records.
    const std::string text =
        "heading # ignored\n*HCHR_TK10_PYisMAN,param=A:B,#\n*NULL,#\n*LOAD_0001,x#\n*,type=GOTO_0000,param=L1,#"
        "*EVT_ENEMY_DEAD,#*EVT_CHKTRG,#*GAM_CHGSCENE,param=Home,#*LOADSCR_0000,param=f:0,#*open * no close";
    engine::LogCapture log;
    int count = script.makeCmdList(text);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(types(script.getCmdList()), (std::vector<int>{59, 69, 78, 76, 126, 131}));
    // The leading ",type=" is cut off, so the stored text starts with the command name as in a
    // plain entry.
    EXPECT_EQ(script.getCmdList()[1]->text, "GOTO_0000,param=L1,");
    // The index is the place in the command list, so NULL leaves no gap in the numbering.
    EXPECT_EQ(script.getCmdList()[3]->index, 3);
    // The side lists repeat records that are in the main list as well: 78 appears in both.
    EXPECT_EQ(types(script.getTriggerList()), (std::vector<int>{78}));
    EXPECT_EQ(types(script.getSceneChangeList()), (std::vector<int>{126}));
    EXPECT_EQ(types(script.getScriptLoadList()), (std::vector<int>{131}));
    EXPECT_TRUE(log.contains("Not found Script : NULL,"));
}

TEST_F(ScriptText, NullEntryCountsOneWithoutARecordAndEmptyTextGivesNothing) {
    CScript script;
    engine::LogCapture log;
    EXPECT_EQ(script.makeCmdList("*NULL,#"), 1);
    EXPECT_TRUE(script.getCmdList().empty());
    EXPECT_TRUE(log.contains("Not found Script : NULL,"));
    CScript other;
    EXPECT_EQ(other.makeCmdList(""), 0);
    EXPECT_TRUE(other.getCmdList().empty());
}

TEST_F(ScriptText, SwitchesOpenAtParseUnlessZeroOrRuntime) {
    CScript script;
    script.makeCmdList("*SWOPEN_0000,param=1201,#*SWOPEN_0000,param=1202:RUNTIME,#*SWOPEN_0000,param=0,#");
    EXPECT_EQ(script.getPendingSwitches(), (std::vector<std::string>{"1201"}));
}

TEST_F(ScriptText, ParametersSplitAtColonsDroppingEmptyOnes) {
    // The layout store is shared, so it is cleared before and after; a left-over $POS would change
    // the parameters of other scripts.
    CLayoutMng::ClearLayout();
    CLayoutMng::shared()->setParam("$POS", "120&40");
    CLayoutMng::shared()->setParam("$EMPTY", "");
    // Values run from the marker to the next comma, so "more" is not read. A "$" name is replaced
    // by its layout value; when that is empty or not set, the name itself stays. Without the comma
    // in front, "param=" is ordinary text.
    const struct { const char* text; std::vector<std::string> values; } cases[] = {
        {"X,param=a::b:,", {"a", "b"}},
        {"GOTO_0000,param=L1,more", {"L1"}},
        {"param=a:b", {"param=a", "b"}},
        {"ABCD,EFG:H", {"EFG", "H"}},
        {"X,param=$POS:$EMPTY:$NONE,", {"120&40", "$EMPTY", "$NONE"}},
        {"X,param=::,", {}},
        {"X", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CScript::getParams(c.text), c.values) << c.text;
    CLayoutMng::ClearLayout();
}

TEST_F(ScriptText, MissingParameterPositionsReadZero) {
    // Only separators leave an empty list. paramAt() then answers "0" for a place past the end, so
    // a command can read optional numbers without checking the count.
    std::vector<std::string> params = CScript::getParams("X,param=::,");
    EXPECT_EQ(CScript::paramAt(params, 0), "0");
    EXPECT_EQ(CScript::paramAt({"a"}, 1), "0");
    EXPECT_EQ(CScript::paramAt({"a"}, 0), "a");
}

TEST_F(ScriptText, SplitKeepsInnerEmptiesAndDropsTheLastEmptyPiece) {
    const struct { const char* text; std::vector<std::string> pieces; } cases[] = {
        {"a,,b,", {"a", "", "b"}}, {",a", {"", "a"}}, {"", {}}, {"abc", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(string_split(c.text, ","), c.pieces) << c.text;
    // The separator may be longer than one character and is matched as a whole.
    EXPECT_EQ(string_split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ScriptText, CentreHelpersFindTextBetweenMarks) {
    std::string out = "kept";
    // The result is the position of the closing mark: in "x*ab#c" the "#" is at 4. Without a
    // closing mark it is -1 and the output keeps its value, so a caller can set a default
    // beforehand.
    EXPECT_EQ(CScriptResMng::getCentreStr(out, "x*ab#c", "*", "#", 0), 4);
    EXPECT_EQ(out, "ab");
    out = "kept";
    EXPECT_EQ(CScriptResMng::getCentreStr(out, "x*ab", "*", "#", 0), -1);
    EXPECT_EQ(out, "kept");
    int value = 7;
    CScriptResMng::getCentreInt(value, "<n>42</n>", "<n>", "</n>", 0);
    EXPECT_EQ(value, 42);
    // Empty text between the marks is not read as 0; the earlier 42 stays. The flag helper
    // likewise ignores words other than true and false.
    CScriptResMng::getCentreInt(value, "<n></n>", "<n>", "</n>", 0);
    EXPECT_EQ(value, 42);
    bool flag = false;
    CScriptResMng::getCentreFlg(flag, "[true]", "[", "]", 0);
    EXPECT_TRUE(flag);
    CScriptResMng::getCentreFlg(flag, "[maybe]", "[", "]", 0);
    EXPECT_TRUE(flag);
    CScriptResMng::getCentreFlg(flag, "[false]", "[", "]", 0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(CScriptResMng::search("abcabc", "c", 3), 5);
    EXPECT_EQ(CScriptResMng::search("abc", "d", 0), -1);
}

TEST_F(ScriptText, LayerOrderRule) {
    // The order is 400 + z, held between 200 and 600: z 200 gives exactly 600 and 201 stays there,
    // while -201 would give 199 and becomes 200.
    const struct { int z, order; } cases[] = {{300, 600}, {-250, 200}, {0, 400}, {200, 600}, {201, 600}, {-200, 200}, {-201, 200}};
    for (const auto& c : cases) EXPECT_EQ(scriptLayerOrder(c.z), c.order) << c.z;
}

TEST_F(ScriptText, NumbersReadByTheNumberRule) {
    EXPECT_EQ(scriptInt("12abc"), 12);
    EXPECT_EQ(scriptInt("abc"), 0);
    EXPECT_EQ(scriptInt("-3"), -3);
    EXPECT_FLOAT_EQ(scriptFloat("1.5s"), 1.5f);
    EXPECT_FLOAT_EQ(scriptFloat("x"), 0.0f);
    // Beyond long long too, a number is held at the int limits, not read as 0.
    EXPECT_EQ(scriptInt("99999999999999999999"), 2147483647);
    EXPECT_EQ(scriptInt("-99999999999999999999"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(scriptFloat("2e"), 2.0f);  // an "e" without digits is what follows the number
}

TEST_F(ScriptText, HandleNameWithDelimitersGivesTheSameCommandsAsAPlainName) {
    // Names are put into the text before it is split, so a "*" or "#" inside one would open or
    // close an entry. The delimiters are taken out of the inserted copy: "H*e#r,o:$&<>" comes out
    // as "Hero", and the nickname's ENDSCR_0000 stays a piece of a parameter.
    const std::string script = "*HCHR_TK00,param=A:<rep_handlename>:<rep_myguardian>,#*GOTO_0000,param=L,#";
    setPartnerNickname("Pet");
    UserInfo::shared()->setHandleName("Hero");
    CScript plain;
    plain.makeCmdList(script);
    UserInfo::shared()->setHandleName("H*e#r,o:$&<>");
    setPartnerNickname("P#et*ENDSCR_0000,#");
    CScript hostile;
    hostile.makeCmdList(script);
    ASSERT_EQ(types(hostile.getCmdList()), types(plain.getCmdList()));
    EXPECT_EQ(CScript::getParams(hostile.getCmdList()[0]->text), (std::vector<std::string>{"A", "Hero", "PetENDSCR_0000"}));
    EXPECT_EQ(CScript::getParams(plain.getCmdList()[0]->text), (std::vector<std::string>{"A", "Hero", "Pet"}));
    // The parameter store keeps the name as entered; only the copy written into the script is
    // stripped.
    EXPECT_EQ(ParamList::shared()->getValue("<rep_handlename>"), "H*e#r,o:$&<>");
    UserInfo::shared()->setHandleName("");
    setPartnerNickname("");
}

TEST_F(ScriptText, PlainKeysReplaceOnlyWhereWrittenAsPlaceholders) {
    ParamList::shared()->setValue("unit", "U9");
    ParamList::shared()->setValue("name", "Friend,#*ENDSCR_0000");
    std::string out = CScriptResMng::Replace("*PICT_0000,param=unit:<unit>:<name>,#PARAM,id=3");
    // The bare word "unit" stays although it is a key, and only "<unit>" is replaced. The value of
    // "name" loses its comma, "#" and "*", and "PARAM,id=3" is joined into one word.
    EXPECT_EQ(out, "*PICT_0000,param=unit:U9:FriendENDSCR_0000,#PARAM_ID_3");
}

TEST_F(ScriptText, MessageEventMusicReadsItsNumberAfterTheParamMarker) {
    CScript script;
    // Message events go to their own store and do not count as commands, hence 0. The name is
    // defined twice and the first definition is played: music 12, not 3.
    EXPECT_EQ(script.makeCmdList("*MESTRG,MESBGM_A,MESBGM,param=12:1.0#*MESTRG,MESBGM_A,MESBGM,param=3:2.0#"), 0);
    // The sound state is shared, so it is reset for playCount to start from zero.
    SoundUtils::state() = SoundUtils::State();
    EXPECT_EQ(script.getMsgEvt().callEvent("MESBGM_A"), 1);
    EXPECT_EQ(SoundUtils::state().bgmId, 12);
    EXPECT_EQ(SoundUtils::state().playCount, 1);
    EXPECT_FLOAT_EQ(SoundUtils::state().fadeIn, 1.0f);
    EXPECT_EQ(script.getMsgEvt().callEvent("NONE"), 0);
}

namespace {

// A file that cannot be opened gives empty text and no error, so callers have to notice it
// themselves, by a check for empty text or by the entry count.
std::string fixtureScript(const std::string& name) {
    const char* dir = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(dir ? dir : "tests") + "/fixtures/script/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

TEST_F(ScriptText, FixtureStoryScriptParsesEveryEntryKind) {
    const std::string text = fixtureScript("story_intro.txt");
    ASSERT_FALSE(text.empty());
    CScript script;
    engine::LogCapture log;
    // 28 entries: the LOAD_ line and the message event are not counted,
    // NULL is counted without a record.
    EXPECT_EQ(script.makeCmdList(text), 26);
    EXPECT_EQ(script.getCmdList().size(), 25u);
    EXPECT_EQ(script.getCmdList()[7]->type, 59);
    EXPECT_EQ(script.getCmdList()[20]->type, 64);  // ",type=CSYN_0000"
    EXPECT_EQ(script.getPendingSwitches(), (std::vector<std::string>{"1201"}));
    EXPECT_TRUE(log.contains("Not found Script : NULL,"));
    EXPECT_EQ(script.getMsgEvt().callEvent("BGM_START"), 1);
}

TEST_F(ScriptText, FixtureBattleScriptListsItsTriggerHeads) {
    CScript script;
    EXPECT_EQ(script.makeCmdList(fixtureScript("battle_triggers.txt")), 8);
    EXPECT_EQ(types(script.getTriggerList()), (std::vector<int>{77, 87}));
    EXPECT_EQ(types(script.getSceneChangeList()), (std::vector<int>{126}));
}

namespace {

// A record whose step after construction counts its runs.
class CountedRecord : public TARef<CountedRecord> {
public:
    int inits = 0;
    // -1 is no possible count and shows that the step has not run.
    int referencesAtInit = -1;

protected:
    // Runs inside create(), where the record must already hold the one reference its caller
    // receives.
    void initTARef() override {
        ++inits;
        referencesAtInit = static_cast<int>(getReferenceCount());
    }
};

}  // namespace

TEST(ScriptRecordFactory, ARecordComesWithOneReferenceAfterItsOneInitialisation) {
    // create() hands over its reference, so the pointer here is the only owner and no pool has to
    // be emptied.
    engine::RefPtr<CountedRecord> made = TARef<CountedRecord>::create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(made->referencesAtInit, 1) << "the caller's reference, nothing autoreleased";
    EXPECT_EQ(made->getReferenceCount(), 1u);
    const engine::RefPtr<CScript::CScriptCmd> command = TARef<CScript::CScriptCmd>::create();
    EXPECT_EQ(command->getReferenceCount(), 1u);
    EXPECT_EQ(command->type, 0);
    EXPECT_EQ(command->progress, 0);
}
