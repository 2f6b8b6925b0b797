// The suspended battle over the harness fight: the record texts, the three
// stored groups with their read-back, and a resume into a fresh battle.
#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "base/Settings.h"
#include "battle/BattleState.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/SuspendRecords.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "common/TextLists.h"
#include "master/MissionDeckMst.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"

using namespace battleharness;

namespace {

// The fixture works on shared objects: the suspend store, the message log and the script record. A
// test may swap the store for a failing one or leave texts behind, so teardown resets all three
// before the device itself goes.
class BattleSuspendRecords : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        SuspendScriptInfo::shared()->ClrLoadData();
        SuspendScriptInfo::shared()->ClrSuspendData();
        DeviceFixture::TearDown();
    }
    static SuspendManager* suspend() { return SuspendManager::shared(); }
    static std::string key(const char* setting) { return engine::Settings::shared().get(setting); }
    // The stored group's text before encoding.
    static std::string storedText(const char* name, const char* keySetting) {
        std::string text;
        // A failed decode is reported but does not stop the test, so the caller then goes on with
        // whatever text holds.
        EXPECT_TRUE(CommonUtils::decodeCStringForBase64(SaveUtils::loadUserDefaults(name), key(keySetting), text));
        return text;
    }
    // The unit counts matter: the line total, the loops over units and the indexes into the saved
    // states all rely on three players and two enemies.
    static FightScript threeOnTwo() {
        FightScript script;
        script.players = {UnitSetup{}, UnitSetup{}, UnitSetup{}};
        script.enemies = {UnitSetup{}, UnitSetup{}};
        return script;
    }
    static void addSerif(const std::string& name, const std::string& message) {
        auto* e = new MissionSerifLogInfo();
        e->setName(name);
        e->setMessage(message);
        // The image path is derived from the name, so a restore can be checked from the name and
        // message pairs alone.
        e->setThumPath("face/" + name + ".png");
        MissionSerifLogInfoList::shared()->addObject(e);
    }
};

TEST_F(BattleSuspendRecords, EveryStoredLineIsAnObjectOfQuotedValuesAndTheVersionIs100) {
    HarnessWorld world(threeOnTwo());
    world.step();  // the wave start's request
    ASSERT_EQ(world.host()->writes, 1);
    const std::pair<const char*, const char*> groups[] = {
        {SuspendManager::kMission, SuspendManager::kMissionKeySetting},
        {SuspendManager::kMissionReady, SuspendManager::kMissionReadyKeySetting},
        {SuspendManager::kMissionMonster, SuspendManager::kMissionMonsterKeySetting},
    };
    int versions = 0, lines = 0;
    for (const auto& [name, keySetting] : groups) {
        const std::string text = storedText(name, keySetting);
        // A group's text has two levels: "@" parts its records and a newline parts the lines
        // within a record, one line per unit where a record covers several.
        for (const std::string& record : text_lists::splitKeepEmpty(text, "@")) {
            if (record.empty()) continue;
            for (const std::string& line : text_lists::splitKeepEmpty(record, "\n")) {
                ++lines;
                // The JSON parser skips leading white space, so the first character is checked on
                // its own to pin the exact text.
                ASSERT_EQ(line.front(), '{') << name << ": " << line;
                picojson::value value;
                // picojson reports errors as a string, so an empty result means the line parsed.
                ASSERT_TRUE(picojson::parse(value, line).empty()) << line;
                ASSERT_TRUE(value.is<picojson::object>());
                for (const auto& [k, v] : value.get<picojson::object>()) {
                    // Numbers are stored as quoted text too; an unquoted 100 would fail here
                    // although it is valid JSON.
                    EXPECT_TRUE(v.is<std::string>()) << k << " in " << line;
                    if (k == "VERSION") {
                        EXPECT_EQ(v.get<std::string>(), "100");
                        ++versions;
                    }
                }
            }
        }
    }
    EXPECT_EQ(versions, 2) << "the mission and monster groups end on their version";
    // Party list, party, three units, ext info and version; ready, info and
    // script; enemy list, two monsters, manager and version.
    EXPECT_EQ(lines, 7 + 3 + 5);
}

TEST_F(BattleSuspendRecords, AMonsterGroupWithoutEnemiesKeepsItsEmptyPartsAndStillRestoresTheRest) {
    HarnessWorld world(threeOnTwo());
    // With no enemy party list there is nothing to write for the list and the monsters, but their
    // places in the group must remain.
    world.manager()->setEnemyPartyList(nullptr);
    BattleState::shared()->setTutorialMode(4);  // the manager's common text then starts "1"
    const SuspendManager::Group group = suspend()->getMissionMonsterList();
    const std::string text = SuspendManager::suspendStr(group);
    // Two empty parts in front of the manager's line give "@@". Dropping them would move the
    // manager's line to the first place, where the restore would hand it to the wrong record.
    EXPECT_EQ(text.substr(0, 2), "@@") << text;
    ASSERT_TRUE(suspend()->suspend(group, key(SuspendManager::kMissionMonsterKeySetting),
                                   SuspendManager::kMissionMonster));
    // The mode, the start event mark and the version are all moved away from what was saved. The
    // checks after the restore can then pass only on values read from the stored text.
    BattleState::shared()->setTutorialMode(0);
    world.manager()->setRestartStartEventGo(false);
    SuspendVersionInfo::shared()->setVersion(0);
    EXPECT_TRUE(suspend()->restartMissionMonster());
    EXPECT_TRUE(world.manager()->isRestartStartEventGo()) << "the manager line reached its record";
    EXPECT_EQ(SuspendVersionInfo::shared()->getVersion(), 100);
}

TEST_F(BattleSuspendRecords, AScriptAddedUnitNeedsFiveItems) {
    HarnessWorld world(threeOnTwo());
    // Party 1 of the player list is a player party; deck 3 has five records.
    auto* party = new PlayerParty();
    world.manager()->getPlayerPartyList()->addBattleParty(party);
    // Positions 0 to 4 of deck 3 hold units 100 to 104, so a unit's id tells which record it was
    // made from.
    for (int i = 0; i < 5; ++i) {
        auto* row = new MissionDeckMst();
        row->setDeckID(3);
        row->setPositionNo(i);
        row->setUnitID(100 + i);
        MissionDeckMstList::shared()->addObject(row);
    }
    struct Case {
        const char* addUnit;
        int added;
    } cases[] = {{"1,2,3", 0}, {"1,2,3,4,1", 1}, {"", 0}, {"1,2,3,5,1", 0}, {"6,2,3,4,1", 0}};
    for (const Case& c : cases) {
        const int before = party->getCount();
        // The line's own party number 0 and positions 1 disagree with the add text on purpose: the
        // unit still lands in party 1 at position 2, so for such a unit the add text decides.
        const std::string line = std::string("{\"BATTLE_PLAYER_ADD_UNIT\":\"") + c.addUnit +
                                 "\",\"BATTLE_UNIT_PARTY_NUM\":\"0\",\"BATTLE_UNIT_PARTY_BASE_POS\":\"1\","
                                 "\"BATTLE_UNIT_PARTY_POS\":\"1\"}";
        SuspendBattlePlayerUnit::shared()->parse(line, std::string());
        ASSERT_EQ(party->getCount() - before, c.added) << c.addUnit;
        if (c.added) {
            // The text addNpcUnit wrote: party 1, position 2, deck 3, its fifth
            // record; made again without a panel.
            const BattleUnit* unit = party->getBattleUnit(party->getCount() - 1);
            EXPECT_EQ(unit->getPartyPosition(), 2);
            EXPECT_EQ(unit->getUnitID(), 104);
            EXPECT_EQ(unit->getScriptAddUnitInfo(), "1,2,3,4,0");
        }
    }
    // What a script-added unit writes is what the resume reads.
    PlayerUnit* scripted = PlayerPartyList::addNpcUnit(1, 3, 3, 2, true);
    ASSERT_NE(scripted, nullptr);
    // The count before the parse is also the index of the unit the parse appends.
    const int before = party->getCount();
    SuspendBattlePlayerUnit::shared()->parse(
        "{\"BATTLE_PLAYER_ADD_UNIT\":\"" + scripted->getScriptAddUnitInfo() + "\",\"BATTLE_UNIT_PARTY_NUM\":\"1\"}",
        std::string());
    ASSERT_EQ(party->getCount(), before + 1);
    const BattleUnit* again = party->getBattleUnit(before);
    EXPECT_EQ(again->getPartyPosition(), 3);
    EXPECT_EQ(again->getUnitID(), 102);
}

TEST_F(BattleSuspendRecords, OneReadBackThatDiffersFailsTheWholeSave) {
    HarnessWorld world(threeOnTwo());
    EXPECT_TRUE(suspend()->suspendMission());
    for (const char* bad : {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster}) {
        const std::string badName = bad;
        // This store saves properly but adds an "x" when one chosen group is read back. The save
        // compares what it wrote with what it reads, so a mismatch in any one of the three groups
        // has to fail it as a whole.
        suspend()->setStore({[](const std::string& name, const std::string& text) {
                                 SaveUtils::saveUserDefaults(name, text);
                             },
                             [badName](const std::string& name) {
                                 const std::string text = SaveUtils::loadUserDefaults(name);
                                 return name == badName ? text + "x" : text;
                             }});
        EXPECT_FALSE(suspend()->suspendMission()) << bad;
    }
    // The same battle saves again once the normal store is back, so the failures above came from
    // the read-back and not from the battle's state.
    suspend()->resetStore();
    EXPECT_TRUE(suspend()->suspendMission());
    // The harness host reports the failure, so the manager tries again.
    suspend()->setStore({[](const std::string&, const std::string&) {}, [](const std::string&) { return "none"; }});
    world.step();
    EXPECT_EQ(world.host()->attempts, 1);
    EXPECT_EQ(world.host()->writes, 0);
    EXPECT_TRUE(world.manager()->isSuspendPending());
}

TEST_F(BattleSuspendRecords, SeparatorsQuotesAndBackslashesComeBackThroughSaveAndRestore) {
    HarnessWorld world(threeOnTwo());
    // The texts hold the characters the format itself uses: "@" between records, the newline
    // between lines, and quotes and backslashes inside JSON strings. The literal "%40" must come
    // back as typed and not turn into "@", so "%" needs escaping as well; "50%" ends on a bare
    // one.
    const std::vector<std::pair<std::string, std::string>> serifs = {
        {"A", "a,b:c@d"}, {"say \"hi\"", "back\\slash %40 50%"}, {"line\nbreak", "plain"}};
    for (const auto& [name, message] : serifs) addSerif(name, message);
    const std::string script = "trigger@1,\"off\"\\2";
    SuspendScriptInfo::shared()->SetSuspendData(script);
    ASSERT_TRUE(suspend()->suspendMission());
    EXPECT_EQ(SuspendScriptInfo::shared()->GetSuspendData(), "") << "the save takes the script text";
    MissionSerifLogInfoList::shared()->removeAllObjects();
    // An entry that was never saved shows whether the restore replaces the list: appending would
    // give four entries instead of three.
    addSerif("stale", "entry");
    ASSERT_TRUE(suspend()->restartMissionReady());
    ASSERT_EQ(MissionSerifLogInfoList::shared()->getCount(), static_cast<int>(serifs.size()));
    for (size_t i = 0; i < serifs.size(); ++i) {
        const MissionSerifLogInfo* e = MissionSerifLogInfoList::shared()->getObject(static_cast<int>(i));
        EXPECT_EQ(e->getName(), serifs[i].first);
        EXPECT_EQ(e->getMessage(), serifs[i].second);
        EXPECT_EQ(e->getThumPath(), "face/" + serifs[i].first + ".png");
    }
    EXPECT_EQ(SuspendScriptInfo::shared()->GetLoadData(), script);
    // A record text without "%" or "@" is stored as it is.
    const std::string plain = SuspendBattleReady::shared()->create();
    ASSERT_EQ(plain.find_first_of("%@"), std::string::npos);
    const std::string ready = storedText(SuspendManager::kMissionReady, SuspendManager::kMissionReadyKeySetting);
    // The ready record comes first in its group, so the stored text must begin with its plain text
    // and the separator. Comparing one character more than the record's length takes in that "@".
    EXPECT_EQ(ready.compare(0, plain.size() + 1, plain + "@"), 0) << ready;
}

// Every record written over a kept buffer that held a longer text (an
// earlier turn's) is the text create() gives: nothing of the old one stays.
TEST_F(BattleSuspendRecords, ARecordWrittenOverAKeptBufferIsItsFreshText) {
    HarnessWorld world(threeOnTwo());
    const std::string stale(4096, 'x');
    int records = 0;
    for (const SuspendManager::Group& group :
         {suspend()->getMissionGroupList(), suspend()->getMissionReadyGroupList(), suspend()->getMissionMonsterList()}) {
        // Each record writes its text twice, once over the stale buffer and once fresh. Leftover x
        // characters, or an append instead of an overwrite, would make the two differ.
        for (SuspendBase* record : group) {
            // The script record hands its text over once; give it one each time.
            SuspendScriptInfo::shared()->SetSuspendData("{\"step\":3}");
            std::string kept = stale;
            record->createTo(kept);
            SuspendScriptInfo::shared()->SetSuspendData("{\"step\":3}");
            const std::string fresh = record->create();
            // Two empty texts would count as equal, so an empty one is refused first.
            EXPECT_FALSE(fresh.empty()) << "record " << records;
            EXPECT_EQ(kept, fresh) << "record " << records;
            ++records;
        }
    }
    // Five records in the mission group, three in the ready group and four in the monster group.
    // The units of one side share a record, so three players do not raise the count.
    EXPECT_EQ(records, 12);
}

TEST_F(BattleSuspendRecords, AGroupOfAnotherVersionRestoresNothing) {
    // Version 100 is the control: it goes through the same replace, encode and store steps and
    // must restore, so the refusal of 99 and 0 is down to the number alone.
    for (int version : {100, 99, 0}) {
        HarnessWorld world(threeOnTwo());
        ASSERT_TRUE(suspend()->suspendMission());
        std::string text = storedText(SuspendManager::kMission, SuspendManager::kMissionKeySetting);
        const std::string current = "\"VERSION\":\"100\"";
        const size_t at = text.find(current);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, current.size(), "\"VERSION\":\"" + std::to_string(version) + "\"");
        // The edited text goes straight to the storage under the group's own key, past the suspend
        // manager, which would write its current version.
        SaveUtils::saveUserDefaults(SuspendManager::kMission,
                                    CommonUtils::encodeCStringForBase64(text, key(SuspendManager::kMissionKeySetting)));
        const int before = world.player(0)->getSuspendTextsRead();
        EXPECT_EQ(suspend()->restartMission(), version == 100) << version;
        // The unit counts the suspend texts handed to it. An unchanged count shows that a refused
        // group never reached the units, which the return value alone would not tell.
        EXPECT_EQ(world.player(0)->getSuspendTextsRead() > before, version == 100) << version;
    }
}

TEST_F(BattleSuspendRecords, AReadyGroupWithAPartThatIsNoRecordRestoresNothing) {
    HarnessWorld world(threeOnTwo());
    addSerif("saved", "line");
    SuspendScriptInfo::shared()->SetSuspendData("trigger-1");
    ASSERT_TRUE(suspend()->suspendMission());
    const std::string stored = storedText(SuspendManager::kMissionReady, SuspendManager::kMissionReadyKeySetting);
    const std::vector<std::string> parts = text_lists::splitKeepEmpty(stored, "@");
    ASSERT_EQ(parts.size(), 3u) << stored;
    // Stores an edited group in the encoding the restore expects, so that it fails on its content
    // and not on the decoding.
    const auto store = [this](const std::string& text) {
        SaveUtils::saveUserDefaults(SuspendManager::kMissionReady,
                                    CommonUtils::encodeCStringForBase64(text, key(SuspendManager::kMissionReadyKeySetting)));
    };
    // Puts both targets of a restore into a known state. The script text is empty and the log
    // holds one stale entry, so a change or an early clearing of either can be seen.
    const auto reset = [] {
        SuspendScriptInfo::shared()->ClrLoadData();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        addSerif("stale", "entry");
    };
    // The bad parts fail in different ways: plain text, an object cut short, an array and a number
    // that are valid JSON but no objects, and a good line followed by a bad one. The last one
    // shows that a part is checked beyond its first line.
    for (const char* bad : {"not a record", "{\"BATTLE_STATE_READY\":", "[1,2]", "42", "{}\nnope"}) {
        // The bad part takes each place in turn. When it comes last, the two good parts before it
        // must still not be applied, so the whole group has to be checked before the first record
        // is read.
        for (size_t at = 0; at < parts.size(); ++at) {
            SCOPED_TRACE(std::string(bad) + " as part " + std::to_string(at));
            std::vector<std::string> changed = parts;
            changed[at] = bad;
            store(changed[0] + "@" + changed[1] + "@" + changed[2]);
            reset();
            EXPECT_FALSE(suspend()->restartMissionReady());
            EXPECT_EQ(SuspendScriptInfo::shared()->GetLoadData(), "");
            ASSERT_EQ(MissionSerifLogInfoList::shared()->getCount(), 1);
            EXPECT_EQ(MissionSerifLogInfoList::shared()->getObject(0)->getName(), "stale");
        }
    }
    // The group as written still restores.
    store(stored);
    reset();
    ASSERT_TRUE(suspend()->restartMissionReady());
    EXPECT_EQ(SuspendScriptInfo::shared()->GetLoadData(), "trigger-1");
    ASSERT_EQ(MissionSerifLogInfoList::shared()->getCount(), 1);
    EXPECT_EQ(MissionSerifLogInfoList::shared()->getObject(0)->getName(), "saved");
}

TEST_F(BattleSuspendRecords, AHarnessBattleResumesItsStatesFromTheStoredGroups) {
    FightScript script = threeOnTwo();
    // Each unit's buffs and bad states, players then enemies.
    auto states = [](const HarnessWorld& world) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(world.player(i)->getSuspendBuffStr() + "|" + world.player(i)->getSuspendBadStateStr());
        for (int i = 0; i < 2; ++i) out.push_back(world.enemy(i)->getSuspendBuffStr() + "|" + world.enemy(i)->getSuspendBadStateStr());
        return out;
    };
    std::vector<std::string> saved;
    {
        HarnessWorld world(script);
        applyHook(world, StateHook{1, 1, 0, false, 3, 2, "20"});
        applyHook(world, StateHook{1, 2, 1, true, BattleUnitBadStateList::POISON, 3, "10:100"});
        // The states are taken before the step that writes them, and the resumed battle is
        // compared with this copy.
        saved = states(world);
        world.step();
        ASSERT_EQ(world.host()->writes, 1);
    }
    // Index 0 is the first player and 4 the second enemy. If the hooks had given them nothing, the
    // comparison after the resume would prove nothing.
    ASSERT_NE(saved[0], "|");
    ASSERT_NE(saved[4], "|");
    HarnessWorld fresh(script);
    // The fresh battle must start out different, so that the match after the resume comes from the
    // store and not from the script both share.
    EXPECT_NE(states(fresh), saved);
    ASSERT_TRUE(fresh.resumeFromStore());
    EXPECT_EQ(states(fresh), saved);
    // Neither of these units is among the two checked for states above, yet their texts are read
    // too.
    EXPECT_GT(fresh.player(2)->getSuspendTextsRead(), 0) << "every unit got its texts";
    EXPECT_GT(fresh.enemy(0)->getSuspendTextsRead(), 0);
}

}  // namespace
