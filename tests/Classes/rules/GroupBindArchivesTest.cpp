// Resource groups bound over real archives in the writable directory: every
// present archive bound and readable once the call returns, a missing or
// empty one skipped and turning the answer false, lasting binds, unbinding
// what the group lists whoever bound it, names that climb out, and an empty
// resource table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "lib/cri/CriFileLoader.h"
#include "lib/cri/FileManager.h"
#include "master/ResourceMst.h"
#include <picojson.h>
#include "rules/GameUtils.h"

namespace {

class GroupBindArchives : public critest::CriWorldFixture {
protected:
    // One table line: the resource, its local file name and its bind group.
    static void addResource(int id, const std::string& fileName, const std::string& group) {
        picojson::object line;
        line["02eYbcSD"] = picojson::value(std::to_string(id));
        line["wKo1k2SA"] = picojson::value(fileName);
        line["WRU8I5ck"] = picojson::value(group);
        ResourceMstList::shared()->parseObject(line);
    }
    // An archive in the writable directory holding one text file.
    static void writeArchive(const std::string& fileName, const std::string& entry) {
        cri::CpkWriter writer;
        writer.add(entry, "text of " + entry, "", "");
        ASSERT_TRUE(writer.write(CommonUtils::getLocalPath(fileName)));
    }
    static CriUtilFileLoader* loader() { return FileManager::loader(); }
    static bool bound(const std::string& fileName) {
        return loader()->isBoundGroup(CommonUtils::getLocalPath(fileName));
    }
    // Three archives of "unit"; the second written only when asked, or empty.
    void unitGroup(bool second, bool secondEmpty = false) {
        addResource(1, "u1.cpk", "unit");
        addResource(2, "u2.cpk", "unit");
        addResource(3, "u3.cpk", "unit");
        addResource(4, "e1.cpk", "event");
        ASSERT_NO_FATAL_FAILURE(writeArchive("u1.cpk", "u/one.txt"));
        if (second && !secondEmpty) ASSERT_NO_FATAL_FAILURE(writeArchive("u2.cpk", "u/two.txt"));
        if (secondEmpty) ASSERT_TRUE(CommonUtils::saveFile("u2.cpk", ""));
        ASSERT_NO_FATAL_FAILURE(writeArchive("u3.cpk", "u/three.txt"));
        ASSERT_NO_FATAL_FAILURE(writeArchive("e1.cpk", "e/one.txt"));
    }
};

TEST_F(GroupBindArchives, AGroupWithItsArchivesPresentBindsThemAllAndTheyReadAtOnce) {
    ASSERT_NO_FATAL_FAILURE(unitGroup(true));
    EXPECT_TRUE(GameUtils::groupBindCpk("unit"));
    EXPECT_EQ(loader()->getGroupBindCount(), 3);
    for (const char* name : {"u1.cpk", "u2.cpk", "u3.cpk"}) EXPECT_TRUE(bound(name)) << name;
    EXPECT_FALSE(bound("e1.cpk")) << "another group's archive";
    // Returned only after the binds finished: the files read straight away.
    EXPECT_EQ(FileManager::shared()->loadStringFromCpk("u/two.txt"), "text of u/two.txt");
    EXPECT_EQ(FileManager::shared()->loadStringFromCpk("u/three.txt"), "text of u/three.txt");
}

TEST_F(GroupBindArchives, AMissingOrEmptySecondArchiveIsSkippedAndTurnsTheAnswerFalse) {
    for (bool empty : {false, true}) {
        ResourceMstList::shared()->clear();
        FileManager::shared()->releaseLoader();
        CommonUtils::deleteLocalFile("u2.cpk");
        ASSERT_NO_FATAL_FAILURE(unitGroup(false, empty));
        EXPECT_FALSE(GameUtils::groupBindCpk("unit")) << empty;
        EXPECT_TRUE(bound("u1.cpk")) << empty;
        EXPECT_FALSE(bound("u2.cpk")) << empty;
        EXPECT_TRUE(bound("u3.cpk")) << empty;
        EXPECT_EQ(FileManager::shared()->loadStringFromCpk("u/three.txt"), "text of u/three.txt");
    }
}

TEST_F(GroupBindArchives, LastingBindsStayWhenTheGroupsGo) {
    ASSERT_NO_FATAL_FAILURE(unitGroup(true));
    EXPECT_TRUE(GameUtils::lastingGroupBindCpk("event"));
    EXPECT_EQ(loader()->getLastingBinds().count(CommonUtils::getLocalPath("e1.cpk")), 1u);
    EXPECT_TRUE(GameUtils::groupBindCpkAsync("unit", false));
    GameUtils::groupBindWait();
    FileManager::shared()->unbindAllGroups();
    EXPECT_EQ(loader()->getGroupBindCount(), 0);
    EXPECT_EQ(FileManager::shared()->loadStringFromCpk("e/one.txt"), "text of e/one.txt");
}

TEST_F(GroupBindArchives, UnbindingAGroupNeverBoundStillUnbindsEachPresentArchive) {
    ASSERT_NO_FATAL_FAILURE(unitGroup(false));
    // Bound one by one, not through the group.
    for (const char* name : {"u1.cpk", "u3.cpk", "e1.cpk"})
        FileManager::shared()->bindGroupCpkAsync(CommonUtils::getLocalPath(name));
    FileManager::shared()->bindWait();
    ASSERT_EQ(loader()->getGroupBindCount(), 3);
    GameUtils::groupUnbindCpk("unit");
    EXPECT_FALSE(bound("u1.cpk"));
    EXPECT_FALSE(bound("u3.cpk"));
    EXPECT_TRUE(bound("e1.cpk"));
    EXPECT_TRUE(FileManager::shared()->loadStringFromCpk("u/one.txt").empty());
    GameUtils::groupUnbindCpk("unit");
    GameUtils::groupUnbindCpk("no such group");
    EXPECT_EQ(loader()->getGroupBindCount(), 1);
}

TEST_F(GroupBindArchives, NamesThatClimbOutAndEmptyGroupsAndTables) {
    ASSERT_NO_FATAL_FAILURE(writeArchive("u1.cpk", "u/one.txt"));
    addResource(1, "u1.cpk", "ui");
    addResource(2, "../u1.cpk", "ui");
    addResource(3, "/etc/u1.cpk", "ui");
    EXPECT_FALSE(GameUtils::groupBindCpk("ui"));
    EXPECT_EQ(loader()->getGroupBindCount(), 1);
    EXPECT_TRUE(GameUtils::groupBindCpk("no such group")) << "an empty list binds nothing and answers true";
    ResourceMstList::shared()->clear();
    FileManager::shared()->releaseLoader();
    EXPECT_FALSE(GameUtils::groupBindCpk("ui"));
    EXPECT_FALSE(GameUtils::lastingGroupBindCpk("ui"));
    EXPECT_EQ(loader()->getGroupBindCount(), 0);
    EXPECT_TRUE(loader()->getLastingBinds().empty());
}

}  // namespace
