// The administration records over record types, records and counters
// written here: which types show and in what order, the rows a title
// picture takes, the separators, the values (64-bit, none for counter -1,
// "0" for a missing counter) and the content height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitMenuFixture.h"
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/ArchiveMst.h"
#include "player/UserArchiveInfo.h"
#include "town/DurivizAdminstrationArchiveScene.h"
#include "town/TownScenes.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "archive/title_1.png";

class AdministrationRecordsTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("adminrecords.cpk", {{kTitle, tv2test::solidPNG(200, 24, tv2test::colors::kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("adminrecords.cpk");
        TextManager::shared()->addLines({"DURIVIZ_GAMECENTER_RECORD,Records"});
        registerTownScenes();
    }
    void TearDown() override {
        page.reset();
        ArchiveMstList::shared()->removeAllObjects();
        ArchiveTypeMstList::shared()->removeAllObjects();
        UserArchiveInfoList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    static void addArchive(int id, int type, int order, int counter) {
        auto* record = new ArchiveMst();
        record->setArchiveID(id);
        record->setArchiveTypeID(type);
        record->setDispOrder(order);
        record->setCounterID(counter);
        ArchiveMstList::shared()->addObject(id, record);
    }
    static void addType(int type, const std::string& picture) {
        auto* record = new ArchiveTypeMst();
        record->setArchiveTypeID(type);
        record->setImg(picture);
        ArchiveTypeMstList::shared()->addObject(type, record);
    }
    static void addValue(int counter, long long value) {
        auto* info = new UserArchiveInfo();
        info->setArchiveId(counter);
        info->setArchiveValue(value);
        UserArchiveInfoList::shared()->addObject(counter, info);
    }
    DurivizAdminstrationArchiveScene* open() {
        page = RefPtr<DurivizAdminstrationArchiveScene>(new DurivizAdminstrationArchiveScene());
        runScene(page.get());
        EXPECT_TRUE(stepUntil([&] { return page->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return page.get();
    }
    RefPtr<DurivizAdminstrationArchiveScene> page;
};

TEST_F(AdministrationRecordsTest, TypesOneTwoAndThreeShowTypeFiveNeverAndValuesReadWhole) {
    TV2_REQUIRE_GL();
    addType(5, kTitle);
    addType(2, "");
    addType(1, kTitle);
    addType(3, "archive/missing.png");
    addArchive(10, 1, 2, 700);
    addArchive(11, 1, 1, -1);
    addArchive(12, 2, 0, 701);
    addArchive(13, 5, 0, 702);
    addArchive(14, 3, 0, 703);
    addArchive(15, 9, 0, 704);  // a type no record type names
    addValue(700, 4294967296LL);
    addValue(702, 9);
    addValue(703, 12);
    EXPECT_EQ(DurivizAdminstrationArchiveScene::shownTypes(), (std::vector<int>{1, 2, 3}));
    DurivizAdminstrationArchiveScene* scene = open();
    // Type 1: its title (2 rows) and two records; type 2: no picture (1 row)
    // and one record; type 3: a missing picture (1 row) and one record.
    EXPECT_EQ(scene->getRows(), 2 + 2 + 1 + 1 + 1 + 1);
    EXPECT_EQ(scene->getContentHeight(), 8 * 30 + 15);
    EXPECT_EQ(scene->getTitles(), 1);
    // No line before type 2 (its picture text is empty), one before type 3.
    EXPECT_EQ(scene->getSeparators(), 1);
    EXPECT_EQ(scene->getValues(), (std::vector<std::string>{"", "4294967296", "0", "12"}));
}

}  // namespace
