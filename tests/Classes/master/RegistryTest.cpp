/*
 * Tests the registry of master table loaders from end to end: the fixed registration table, the
 * start-up call that fills the registry from it, the walk that loads the registered tables, and
 * the version numbers and load counts that the walk leaves behind. The cases work on shared
 * singletons, so what one step files in DataMstManager or VersionInfoList is seen by the next. The
 * usual order is to register the loaders, put files in place, adjust versions, then load. Small
 * loaders that only log replace real tables where just the walking order and the result codes
 * matter.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/LibraryMst.h"
#include "master/NoticeMst.h"
#include "master/TownMst.h"
#include "master/TrophyMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/MstVersionStore.h"
#include "master/SystemMst.h"
#include "common/SaveUtils.h"

namespace {

// A loader that only notes when it is asked to load.
class NoteLoader : public MstDataLoader {
public:
    // The log is borrowed, not owned, so the vector must outlive the loader. Several loaders share
    // one log, and that is how a test sees the order in which they ran.
    NoteLoader(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
    std::string getMstName() const override { return _name; }
    std::string getMstFileName() const override { return "Note0000"; }
    // The name is logged before the result is returned, so a loader that reports failure still
    // appears in the log. That lets a test tell "ran and failed" from "was not reached".
    int loadMst() override {
        _log->push_back(_name);
        return result;
    }
    // Zero counts as a successful load; a test sets another value to make this loader fail on
    // purpose.
    int result = 0;

private:
    std::string _name;
    std::vector<std::string>* _log;
};

class MasterRegistry : public MasterFixture {};

// Seven is the two characters of "F_", the four of "_MST" and at least one between them: "F_A_MST"
// passes, "F__MST" has six and fails. Testing the size first also keeps name.size() - 4 from
// wrapping round on a very short name.
bool isMasterName(const std::string& name) {
    if (name.size() < 7 || name.compare(0, 2, "F_") != 0 || name.compare(name.size() - 4, 4, "_MST") != 0) return false;
    for (char c : name) {
        // The casts are needed because isupper and isdigit are undefined for negative values,
        // which a plain char can hold.
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    }
    return true;
}

TEST_F(MasterRegistry, TheRegistrationTableNamesEveryTableOnceWithItsKey) {
    const auto& table = DataMstManager::registrationTable();
    // A fatal check, so the test ends here rather than calling front() and back() on an empty
    // table.
    ASSERT_EQ(table.size(), 123u);
    EXPECT_STREQ(table.front().mstName, "F_RESOURCE_MST");
    EXPECT_STREQ(table.back().mstName, "F_TROPHY_GRADE_MST");
    std::set<std::string> names;
    std::set<std::string> fileIds;
    int built = 0;
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.mstName);
        EXPECT_TRUE(isMasterName(entry.mstName));
        // insert() reports false in its second member when the value was already there, so a
        // repeated name fails at the entry that repeats it. The file names below are checked the
        // same way.
        EXPECT_TRUE(names.insert(entry.mstName).second);
        // The entry holds a function that is called two lines below, so a null one has to end the
        // test here.
        ASSERT_NE(entry.loader, nullptr) << "every table of the registry names its list";
        ++built;
        MstDataLoader* loader = entry.loader();
        EXPECT_EQ(loader->getMstName(), entry.mstName);
        EXPECT_EQ(loader->getMstFileName().size(), 8u);
        EXPECT_TRUE(fileIds.insert(loader->getMstFileName()).second);
        EXPECT_EQ(loader->getMstFileKey().size(), 8u);  // its row in the settings table
    }
    EXPECT_EQ(built, 123);
}

// The master name a fixture source stands for: "unit_lv_status_p_mst.src.jsonl"
// is "F_UNIT_LV_STATUS_P_MST".
std::string masterNameOfSource(const std::string& path) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, so a bare file name is
    // taken whole.
    std::string stem = path.substr(path.find_last_of('/') + 1);
    // Cutting at the first dot drops ".src" and ".jsonl" together; cutting at the last one would
    // leave ".src" in the name.
    stem = stem.substr(0, stem.find('.'));
    std::string name = "F_";
    for (char c : stem) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Every built table names the file its fixture source names, has a key, is
// registered by the start-up under its name and loads its fixture alone.
TEST_F(MasterRegistry, EveryBuiltTableNamesItsFileHasAKeyIsRegisteredAndLoadsItsFixture) {
    // Keyed by the name derived from the file name, so a fixture file whose name does not follow
    // its table is not found in the loop below and the table is listed as lacking a fixture.
    std::map<std::string, std::pair<std::string, mstfixture::Source>> sources;  // name -> (file name, source)
    for (const std::string& path : mstfixture::listSources(mstfixture::fixtureDir("full"))) {
        mstfixture::Source s;
        std::string error;
        ASSERT_TRUE(mstfixture::readSource(path, &s, &error)) << error;
        sources[masterNameOfSource(path)] = {path.substr(path.find_last_of('/') + 1), s};
    }
    // Looking up each name before the start-up call proves that the registry begins empty, so the
    // hits further down can only come from entryMstDataLoader().
    for (const auto& entry : DataMstManager::registrationTable()) {
        EXPECT_EQ(DataMstManager::shared()->findMstDataLoader(entry.mstName), nullptr) << "before the start-up";
    }
    DataMstManager::shared()->entryMstDataLoader();
    std::vector<std::string> withoutFixture;
    for (const auto& entry : DataMstManager::registrationTable()) {
        if (!entry.loader) continue;
        SCOPED_TRACE(entry.mstName);
        MstDataLoader* loader = entry.loader();
        // This compares pointers: the registry must hold the very object that the entry's function
        // returns, not another loader with the same name.
        EXPECT_EQ(DataMstManager::shared()->findMstDataLoader(entry.mstName), loader);
        EXPECT_EQ(loader->getMstFileKey().size(), 8u);
        const auto it = sources.find(entry.mstName);
        // Tables without a fixture are collected instead of failing on the spot, so a single
        // failure at the end lists them all.
        if (it == sources.end()) {
            withoutFixture.push_back(entry.mstName);
            continue;
        }
        // The outer second is the map's value, a pair of file name and parsed source; the inner
        // second is that source.
        EXPECT_EQ(loader->getMstFileName(), it->second.second.fileId);
        EXPECT_EQ(loadFromSource(loader, it->second.first), 0);
    }
    EXPECT_EQ(withoutFixture, std::vector<std::string>{}) << "built tables without a fixture source";
}

TEST_F(MasterRegistry, EntryRegistersTheBuiltTablesAtVersionZero) {
    DataMstManager* registry = DataMstManager::shared();
    // Two leftovers are planted before the start-up: a version of 12 for a real table and a loader
    // under a name the registration table lacks. The start-up has to set the first back to 0 and
    // drop the second, so it must replace the old contents and not merely add to them.
    VersionInfoList::shared()->addObject("F_DEFINE_MST", "n7WUbhv2", 12);
    registry->registerMstDataLoader("F_STALE_MST", TestItemMstList::shared());
    registry->entryMstDataLoader();

    std::vector<std::string> expected;
    for (const auto& entry : DataMstManager::registrationTable()) {
        if (entry.loader) expected.push_back(entry.mstName);
    }
    // The registration table has its own order, starting with F_RESOURCE_MST, while the registry
    // returns its names sorted.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(registry->getRegisteredNames(), expected);
    // Equal counts also show that the planted F_DEFINE_MST record was replaced and not doubled.
    EXPECT_EQ(VersionInfoList::shared()->getCount(), static_cast<int>(expected.size()));
    for (const auto& name : expected) EXPECT_EQ(VersionInfoList::shared()->getVersion(name), 0) << name;
    EXPECT_EQ(registry->findMstDataLoader("F_DEFINE_MST"), DefineMstList::shared());
    EXPECT_EQ(VersionInfoList::shared()->getObject("F_DEFINE_MST")->getFileName(), "n7WUbhv2");
    EXPECT_FALSE(registry->existsMstDataLoaderMap("F_STALE_MST"));
    EXPECT_EQ(expected.size(), 123u) << "every table of the registration table";
    EXPECT_EQ(registry->getRegisteredNames().size(), expected.size());  // the lookups inserted nothing
}

TEST_F(MasterRegistry, LoadMstsWalksInNameOrderAndGoesOnAfterAFailure) {
    std::vector<std::string> log;
    NoteLoader unit("F_UNIT_MST", &log), ai("F_AI_MST", &log), cond("F_ACTIVATE_COND_MST", &log);
    DataMstManager* registry = DataMstManager::shared();
    // Registered as unit, ai, cond but expected back as cond, ai, unit: the walk follows the
    // names, not the order of registration.
    for (NoteLoader* l : {&unit, &ai, &cond}) registry->registerMstDataLoader(l);
    EXPECT_TRUE(registry->loadMsts());
    EXPECT_EQ(log, (std::vector<std::string>{"F_ACTIVATE_COND_MST", "F_AI_MST", "F_UNIT_MST"}));

    log.clear();
    // F_AI_MST is second of the three, so a log of three names proves that F_UNIT_MST still ran
    // after the failure, although the run as a whole returns false.
    ai.result = 2;
    EXPECT_FALSE(registry->loadMsts());
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MasterRegistry, LoadMstsOverTheFullFixtureSet) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    EXPECT_TRUE(DataMstManager::shared()->loadMsts());
    EXPECT_EQ(DataMstManager::shared()->getLoadedTableCount(), 123);
    // The names walk in byte order.
    const std::vector<std::string> names = DataMstManager::shared()->getRegisteredNames();
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("F_ACTIVATE_COND_MST"), at("F_AI_MST"));
    EXPECT_LT(at("F_AI_MST"), at("F_UNIT_MST"));
    // This 200 comes from the definition table, while the 99 below is the top row of the team
    // level table. They are separate data and need not agree.
    EXPECT_EQ(DefineMstList::shared()->getMaxTeamLv(), 200);
    EXPECT_EQ(DefineMstList::shared()->getInitialSelectUnit().size(), 3u);
    // The system tables answer from the same set.
    ASSERT_NE(TeamLvMstList::shared()->getMaxTeamLvMst(), nullptr);
    EXPECT_EQ(TeamLvMstList::shared()->getMaxTeamLvMst()->getLv(), 99);
    ASSERT_NE(TitleMstList::shared()->getObjectAtIndex(5), nullptr);
    // 5 finds a title and 0 finds none, so the argument cannot be a zero-based position despite
    // the method's name.
    EXPECT_EQ(TitleMstList::shared()->getObjectAtIndex(0), nullptr);
    EXPECT_EQ(FirstDescMstList::shared()->createListBySceneIDSortedPriority(30).front()->getFirstDescId(), "home_b");
    ASSERT_NE(GeneralEventMstList::shared()->searchHomeBgEvent(), nullptr);
    EXPECT_EQ(GeneralEventMstList::shared()->searchHomeBgEvent()->getEventId(), 2);
    ASSERT_NE(IconMstList::shared()->getObject(12), nullptr);
    ASSERT_NE(UrlMstList::shared()->getOfficialHp(), nullptr);
    EXPECT_EQ(UrlMstList::shared()->getHelp(), nullptr);
    // The unit tables with them.
    EXPECT_EQ(UnitMstList::shared()->getCount(), 5);
    EXPECT_EQ(UnitGrowMstList::shared()->getCount(), 5);
    EXPECT_EQ(UnitExpMstList::shared()->getCount(), 5);
    EXPECT_EQ(UnitLvStatusPointMstList::shared()->getCount(), 4);
    EXPECT_EQ(UnitBattleCntStatusPointMstList::shared()->getCount(), 3);
    EXPECT_EQ(UnitClassUpMstList::shared()->getCount(), 3);
    EXPECT_EQ(UnitTypeMstList::shared()->getCount(), 2);
    EXPECT_EQ(UnitDispPosMstList::shared()->getCount(), 4);
    EXPECT_EQ(UnitExplainMstList::shared()->getCount(), 5);
    EXPECT_EQ(UnitOtherImgMstList::shared()->getCount(), 2);
    EXPECT_EQ(UnitLvStatusPointMstList::shared()->getStatusPointMax(10011, 1), 8);  // across two tables
    // The skill tables too.
    EXPECT_EQ(SkillMstList::shared()->getCount(), 3);
    EXPECT_EQ(SkillLevelMstList::shared()->getMaxLevel(10011), 2);
    EXPECT_EQ(ArmsSkillMstList::shared()->getObject(501)->getPassiveSkillIDList().size(), 3u);
    EXPECT_NE(PassiveSkillGroupMstList::shared()->getObject(40), nullptr);
    // And the town, library, guide and notice icon tables.
    EXPECT_EQ(TownMstList::shared()->getCount(), 2);
    EXPECT_EQ(TownFacilityMstList::shared()->getCount(), 8);
    EXPECT_EQ(StoryMstList::shared()->getCount(), 3);
    EXPECT_EQ(LibraryScenarioMstList::shared()->getCount(), 3);
    EXPECT_EQ(NaviCharaMstList::shared()->getCount(), 3);
    EXPECT_EQ(NoticeImgMstList::shared()->getCount(), 4);
    // And the records page's trophy tables.
    EXPECT_EQ(TrophyGroupMstList::shared()->getCount(), 2);
    EXPECT_EQ(TrophyMstList::shared()->getList(1).size(), 2u);
    EXPECT_EQ(TrophyGradeMstList::shared()->getList(201).size(), 3u);
    SkillMstList::shared()->removeAllObjects();  // these tables are not emptied by a load
    SkillLevelMstList::shared()->removeAllObjects();
}

TEST_F(MasterRegistry, OneBadFileFailsTheRunAndIsDeleted) {
    DataMstManager::shared()->entryMstDataLoader();
    // This makes 124 registered loaders, one more than the registration table holds, so 123 loaded
    // tables means that just the added one failed.
    DataMstManager::shared()->registerMstDataLoader(TestItemMstList::shared());
    installFullSet();
    VersionInfoList::shared()->setParentMstVersion(41);
    writeRaw("TstItm01.dat", "!not a line of this table\n");
    EXPECT_FALSE(DataMstManager::shared()->loadMsts());
    // With the damaged file gone, a later load would find it missing instead of meeting the same
    // bad content again.
    EXPECT_FALSE(exists("TstItm01.dat"));
    EXPECT_EQ(DefineMstList::shared()->getMaxTeamLv(), 200);  // the others still load
    EXPECT_EQ(DataMstManager::shared()->getLoadedTableCount(), 123) << "every table but the bad one";
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 41);  // a bad file keeps it
    EXPECT_FALSE(DataMstManager::shared()->isNeedMstFileDownload("F_DEFINE_MST"));
    EXPECT_TRUE(DataMstManager::shared()->isNeedMstFileDownload("F_TEST_ITEM_MST") == false);  // version 0
}

TEST_F(MasterRegistry, AMissingFileResetsAndSavesTheParentVersion) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    // The version is part of what selects the local file, so raising it after the files are
    // installed makes the loader look for one that is not there.
    VersionInfoList::shared()->getObject("F_DEFINE_MST")->setVersion(99);  // no such file
    VersionInfoList::shared()->setParentMstVersion(41);
    SaveUtils::saveUserDefaults(mst_version_store::kParentMstVersionKey, "41");
    EXPECT_FALSE(DataMstManager::shared()->loadMsts());
    EXPECT_EQ(DataMstManager::shared()->getLoadedTableCount(), 122);
    // Unlike bad content, which keeps the parent version at 41, a missing file sets it to 0, both
    // in memory and in the saved defaults.
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 0);
    EXPECT_EQ(SaveUtils::loadUserDefaults(mst_version_store::kParentMstVersionKey), "0");

    // While the download failed, the reset is not stored.
    VersionInfoList::shared()->setParentMstVersion(41);
    // The first run stored "0", so the saved value is put back to "41"; otherwise an untouched
    // value could not be told from a reset one.
    SaveUtils::saveUserDefaults(mst_version_store::kParentMstVersionKey, "41");
    DownloadMstFileList::shared()->setDownloadSuccessFlg(false);
    EXPECT_FALSE(DataMstManager::shared()->loadMsts());
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 0);
    EXPECT_EQ(SaveUtils::loadUserDefaults(mst_version_store::kParentMstVersionKey), "41");
}

TEST_F(MasterRegistry, TheReaderIsReleasedWhateverTheResult) {
    VersionInfoList::shared();  // made on first use; not part of the count
    const long before = engine::Ref::liveObjectCount();
    DataMstManager* registry = DataMstManager::shared();
    // The new parser is handed over and not released here, so loadMstData has to release it.
    // Result 1 is the case with no file on disk; result 2 below is a file that cannot be decoded.
    EXPECT_EQ(registry->loadMstData("F_TEST_ITEM_MST", "TstItm01", TestItemMstList::kKey,
                                    TestItemMstList::shared()->createParser(), false),
              1);
    writeRaw("TstItm01.dat", "!undecodable\n");
    EXPECT_EQ(registry->loadMstData("F_TEST_ITEM_MST", "TstItm01", TestItemMstList::kKey,
                                    TestItemMstList::shared()->createParser(), false),
              2);
    // Autoreleased objects stay alive until their pool is cleared, so counting before this would
    // report them as leaks.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

}  // namespace
