// The speech and skill logs: text forms, lookups and reading back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "player/MissionLogInfo.h"

namespace {

// The helpers work on the two shared logs, so a test sees what it added itself and has to empty a
// log before counting afresh.
class MissionLogs : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        // Objects still waiting in the pool are released before the base teardown runs, not after
        // it.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    static MissionSerifLogInfoList* serifs() { return MissionSerifLogInfoList::shared(); }
    static MissionSkillLogInfoList* skills() { return MissionSkillLogInfoList::shared(); }

    // The arguments stand in the order of the written fields, so addSerif(1, 2, "A", "B", 3, "P")
    // becomes 1:2:A:B:3:P. The new entry is handed to the list and not deleted here.
    static void addSerif(int wave, int turn, const std::string& name, const std::string& message, int entry,
                         const std::string& path) {
        auto* e = new MissionSerifLogInfo();
        e->setDispWave(wave);
        e->setDispTurn(turn);
        e->setName(name);
        e->setMessage(message);
        e->setLogEntryNo(entry);
        e->setThumPath(path);
        serifs()->addObject(e);
    }
    // Only three fields are set; the other six keep the values a new entry starts with.
    static void addSkill(int wave, int turn, int skillId) {
        auto* e = new MissionSkillLogInfo();
        e->setDispWave(wave);
        e->setDispTurn(turn);
        e->setSkillID(skillId);
        skills()->addObject(e);
    }
};

TEST_F(MissionLogs, EntriesAreWrittenFieldByFieldAndEmptyLogsAsNone) {
    EXPECT_EQ(serifs()->getCsv(), "none");
    EXPECT_EQ(skills()->getCsv(), "none");
    // The word for an empty log has to read back as no entries, not as one entry with a single
    // field.
    serifs()->loadCsv("none");
    EXPECT_EQ(serifs()->getCount(), 0);
    addSerif(1, 2, "A", "B", 3, "P");
    EXPECT_EQ(serifs()->getCsv(), "1:2:A:B:3:P");
    skills()->addObject(new MissionSkillLogInfo());
    // In an untouched entry the fourth and sixth fields, monster index and user unit index, start
    // at -1, while the others write 0.
    EXPECT_EQ(skills()->getCsv(), "0:0:0:-1:0:-1:0:0:0");
    auto* full = new MissionSkillLogInfo();
    full->setDispWave(2);
    full->setDispTurn(5);
    full->setMonsterID(1001);
    full->setMonsterIndex(3);
    full->setUserUnitID("77");
    full->setUserUnitIndex(1);
    full->setSkillID(400);
    full->setMonsterElement(4);
    full->setLogEntryNo(9);
    skills()->addObject(full);
    // The values all differ, so two swapped fields would show. A comma joins the entries and a
    // colon the fields.
    EXPECT_EQ(skills()->getCsv(), "0:0:0:-1:0:-1:0:0:0,2:5:1001:3:77:1:400:4:9");
}

TEST_F(MissionLogs, SeparatorsInsideTextsComeBackAndReadingTwiceDoesNotDouble) {
    // The text "%2C" already looks like an escaped comma, so the percent sign needs escaping too,
    // or the text would come back as a comma.
    const std::vector<std::string> texts = {"a,b:c@d", "100%", "%2C", "plain", "", "\xe5\x8b\x87\xe8\x80\x85"};
    for (const std::string& text : texts) {
        serifs()->removeAllObjects();
        addSerif(1, 2, text, text, 3, text);
        // This plain entry follows the difficult one; a separator leaking out of the first text
        // would shift its wave 2 or entry number 4.
        addSerif(2, 1, "n", "m", 4, "p");
        const std::string csv = serifs()->getCsv();
        serifs()->loadCsv(csv);
        // loadCsv replaces the list. If it appended, the two entries added above and two loads of
        // two would make six.
        serifs()->loadCsv(csv);
        ASSERT_EQ(serifs()->getCount(), 2) << text;
        EXPECT_EQ(serifs()->getObject(0)->getName(), text);
        EXPECT_EQ(serifs()->getObject(0)->getMessage(), text);
        EXPECT_EQ(serifs()->getObject(0)->getThumPath(), text);
        EXPECT_EQ(serifs()->getObject(1)->getDispWave(), 2);
        EXPECT_EQ(serifs()->getObject(1)->getLogEntryNo(), 4);
    }
    // A text written before the escape reads as it did.
    serifs()->loadCsv("1:1:Hero:50% off:1:face.png");
    ASSERT_EQ(serifs()->getCount(), 1);
    // A space and an "o" follow the percent sign, which are not two hex digits, so the sign is
    // kept as plain text.
    EXPECT_EQ(serifs()->getObject(0)->getMessage(), "50% off");

    addSkill(1, 1, 5);
    addSkill(2, 3, 6);
    const std::string csv = skills()->getCsv();
    skills()->loadCsv(csv);
    skills()->loadCsv(csv);
    ASSERT_EQ(skills()->getCount(), 2);
    EXPECT_EQ(skills()->getCsv(), csv);

    // The skill log's user unit id is escaped the same way.
    for (const std::string& text : texts) {
        skills()->removeAllObjects();
        addSkill(1, 2, 7);
        skills()->getObject(0)->setUserUnitID(text);
        addSkill(3, 4, 8);
        const std::string written = skills()->getCsv();
        skills()->loadCsv(written);
        ASSERT_EQ(skills()->getCount(), 2) << text;
        EXPECT_EQ(skills()->getObject(0)->getUserUnitID(), text);
        // The skill id stands two fields after the user unit id, so an empty or badly escaped id
        // that upset the split would change this 7.
        EXPECT_EQ(skills()->getObject(0)->getSkillID(), 7) << text;
        EXPECT_EQ(skills()->getObject(1)->getDispWave(), 3) << text;
        EXPECT_EQ(skills()->getObject(1)->getSkillID(), 8) << text;
    }
}

TEST_F(MissionLogs, LookupsByWaveAndTurnKeepTheOrderAdded) {
    EXPECT_EQ(skills()->getLastTurnNum(), 0);
    EXPECT_EQ(skills()->getLastWaveNum(), 0);
    addSkill(2, 3, 10);
    addSkill(2, 1, 11);
    addSkill(1, 1, 12);
    addSkill(2, 1, 13);
    // The highest turn counts, not the latest entry's: skill 13 was added last, with turn 1.
    EXPECT_EQ(skills()->getLastTurnNum(), 3);
    EXPECT_EQ(skills()->getLastWaveNum(), 2);
    // Wave and turn must both match: turn 3 occurs in wave 2 alone, so wave 1 with turn 3 gives an
    // empty list.
    struct Case {
        int wave, turn;
        std::vector<int> skills;
    } cases[] = {{2, 1, {11, 13}}, {1, 1, {12}}, {1, 3, {}}};
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const auto& e : skills()->getListWithWaveAndTurn(c.wave, c.turn)) got.push_back(e->getSkillID());
        EXPECT_EQ(got, c.skills) << c.wave << "/" << c.turn;
    }
    std::vector<int> turnOne;
    for (const auto& e : skills()->getListWithTurn(1)) turnOne.push_back(e->getSkillID());
    // Without a wave the entries of both waves mix in the order added: 11 and 13 are of wave 2, 12
    // of wave 1.
    EXPECT_EQ(turnOne, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(skills()->getList().size(), 4u);
    addSerif(1, 3, "a", "b", 1, "c");
    addSerif(1, 1, "a", "b", 2, "c");
    addSerif(1, 2, "a", "b", 3, "c");
    EXPECT_EQ(serifs()->getLastTurnNum(), 3);
    EXPECT_EQ(MissionSkillLogInfoList::codeReriteNtoS("a\nb\n"), "a<xxx>b<xxx>");
    EXPECT_EQ(MissionSkillLogInfoList::codeReriteStoN("a<xxx>b<xxx>"), "a\nb\n");
    // The speech log's function of the same name returns the text unchanged, line break included;
    // only the skill log swaps in the marker.
    EXPECT_EQ(MissionSerifLogInfoList::codeReriteNtoS("a\nb"), "a\nb");
}

}  // namespace
