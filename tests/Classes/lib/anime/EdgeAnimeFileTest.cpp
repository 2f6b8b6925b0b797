// Parts sheets and frame sequences: the line splitter, the column rules,
// malformed lines, placement of a part, deep copies, and the files read
// from an archive with the sequence loader of the rules.
#include <gtest/gtest.h>

#include <cstring>

#include "../cri/CriWorld.h"
#include "AnimeFixtures.h"
#include "GameWorld.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FilePath.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "common/Screen.h"
#include "ui/GameSprite.h"

namespace {

using Lines = std::vector<std::string>;

// The splitter drops a run of CR before a line feed, as "a\r\r\r\nb" gives two lines. A line feed
// closes a line, and what follows the last one counts only if something other than CR is left:
// "a\n\r\r" is one line. An empty line inside the text stays, which matters because a parts sheet
// numbers its groups by line.
TEST(EdgeCsvToLines, CarriageReturnRunsGoAndOnlyAFinalLineBreakAddsNoLine) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\r\r\nb", {"a", "b"}},
        {"a\n\r\r", {"a"}},
        {"\n", {""}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(_drv::csv_to_lines(c.bytes.data(), c.bytes.size()), c.lines) << c.bytes;
    // With kZeroTerminated in place of a size the text ends at its zero byte, and the rules for
    // line ends are the same.
    EXPECT_EQ(_drv::csv_to_lines("x\ny\r\n", _drv::kZeroTerminated), (Lines{"x", "y"})) << "up to the zero";
}

class EdgeAnimeFileTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        Screen::setWindowSize(0, 0);
    }
};

// After the group's first column and its part count, each part takes eleven values: x, y, flip
// code, blend, opacity, rotation, image x, y, width, height and page. The flip code works as two
// bits, 1 for x and 2 for y, so 3 sets both. Empty columns are passed over, as the leading commas
// of the third case show. Text that is no number reads as 0, and opacity and rotation lose their
// fraction: 12.5 gives 12 and 45.9 gives 45.
TEST_F(EdgeAnimeFileTest, ASheetLineGivesItsPartsColumnByColumn) {
    struct Case {
        const char* line;
        float posX, posY;
        bool flipX, flipY;
        int blend, opacity;
        float rotate, imgX, imgY, imgW, imgH;
        int page;
    };
    const Case cases[] = {
        {"0,1,10,20,1,0,100,0,0,0,32,48,0", 10, 20, true, false, 0, 100, 0, 0, 0, 32, 48, 0},
        {"0,,1,10,20,0,0,50,0,0,0,8,8,0", 10, 20, false, false, 0, 50, 0, 0, 0, 8, 8, 0},
        {",,0,1,1.5,-2,2,1,80,90,4,6,10,12,3", 1.5f, -2, false, true, 1, 80, 90, 4, 6, 10, 12, 3},
        {"0,1, 3,x,3,0,12.5,45.9,0,0,1,1,0", 3, 0, true, true, 0, 12, 45, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // A sheet made directly belongs to the test, which releases it at the end of the round;
        // sheets handed to EdgeAnime::init in the tests below are not released by the caller.
        EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithArray({c.line});
        ASSERT_EQ(sheet->getGroupCount(), 1) << c.line;
        ASSERT_EQ(sheet->getGroup(0)->getPartCount(), 1) << c.line;
        const EdgeAnimeCggPart* p = sheet->getGroup(0)->getPart(0);
        EXPECT_EQ(p->getPosX(), c.posX) << c.line;
        EXPECT_EQ(p->getPosY(), c.posY) << c.line;
        EXPECT_EQ(p->getIsFlipX(), c.flipX) << c.line;
        EXPECT_EQ(p->getIsFlipY(), c.flipY) << c.line;
        EXPECT_EQ(p->getBlendMode(), c.blend) << c.line;
        EXPECT_EQ(sheet->isBlend(), c.blend == 1) << c.line;
        EXPECT_EQ(p->getOpacity(), c.opacity) << c.line;
        EXPECT_EQ(p->getRotate(), c.rotate) << c.line;
        EXPECT_EQ(p->getImgX(), c.imgX) << c.line;
        EXPECT_EQ(p->getImgY(), c.imgY) << c.line;
        EXPECT_EQ(p->getImgW(), c.imgW) << c.line;
        EXPECT_EQ(p->getImgH(), c.imgH) << c.line;
        EXPECT_EQ(p->getPageIdx(), c.page) << c.line;
        EXPECT_TRUE(p->isAnchorForLeftTop());
        sheet->release();
    }
}

// A group's index is the position of its line, because frames refer to groups by number. A bad
// line must therefore still take up a place, or all later groups would shift. Parts are kept only
// when all their values are there.
TEST_F(EdgeAnimeFileTest, MalformedLinesKeepTheGroupIndexAndThePartsReadWhole) {
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithArray(animetest::sourceLines("box_cgg.csv"));
    ASSERT_EQ(sheet->getGroupCount(), 5);
    EXPECT_EQ(sheet->getGroup(1)->getPartCount(), 2) << "the double comma is one separator";
    EXPECT_EQ(sheet->getGroup(3)->getPart(1)->getPageIdx(), 5);
    EXPECT_EQ(sheet->getGroup(4)->getPartCount(), 1) << "three announced, the second cut short";
    EXPECT_TRUE(sheet->isBlend()) << "group 2 is additive";
    sheet->release();

    // The last line starts with 0 and yet becomes group 3, so the first column does not choose the
    // index. It announces one part but brings only three of the eleven values, which leaves the
    // group empty.
    EdgeAnimeCgg* gaps = EdgeAnimeCgg::cggWithArray({"0,1,0,0,0,0,100,0,0,0,8,8,0", "", "1,-3,7", "0,1,1,1,1"});
    ASSERT_EQ(gaps->getGroupCount(), 4) << "every line is a group";
    EXPECT_EQ(gaps->getGroup(1)->getPartCount(), 0);
    EXPECT_EQ(gaps->getGroup(2)->getPartCount(), 0) << "a negative count reads nothing";
    EXPECT_EQ(gaps->getGroup(3)->getPartCount(), 0);
    EXPECT_FALSE(gaps->hasGroup(4));
    EXPECT_FALSE(gaps->hasGroup(-1));
    // Asking for the sprites of group 9 gives an empty list, so a caller may pass a group number
    // that the sheet does not hold.
    EXPECT_TRUE(gaps->getSprites(EdgeTextureList(), 9, 0, 0, false, false, 1, 1, 0).empty());
    gaps->release();
}

// A frame line holds the group to show, an x and y offset and the delay in steps; the fifth column
// of the last line is ignored. Unlike a sheet, a sequence drops empty lines, so the third line
// here becomes frame 1.
TEST_F(EdgeAnimeFileTest, AFrameLineAndTheSequenceBounds) {
    EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray({"3,-4.5,2,6", "", "1,0,0,2,99"});
    ASSERT_EQ(seq->getFrameCount(), 2) << "an empty line names no frame";
    const EdgeAnimeCgsFrame* f = seq->getCgsFrame(0);
    EXPECT_EQ(f->getCggIndex(), 3);
    EXPECT_EQ(f->getPosX(), -4.5f);
    EXPECT_EQ(f->getPosY(), 2.0f);
    EXPECT_EQ(f->getDelay(), 6);
    EXPECT_EQ(seq->getCgsFrame(1)->getDelay(), 2);
    // An index at or past the count, or below zero, gives null, so callers have to check before
    // they use a frame.
    EXPECT_EQ(seq->getCgsFrame(2), nullptr);
    EXPECT_EQ(seq->getCgsFrame(-1), nullptr);
    EXPECT_EQ(seq->getFileName(), "");
    seq->release();
}

// The sprite is anchored at its middle, so half the image size is added to the part's corner
// before scaling: plain gives x = 100 + (10 + 16) * 2 = 152. A flip mirrors the part about the
// origin and not about itself, so x becomes -10 - 32 + 16 = -26 and lands on 48. At 90 degrees
// width and height swap roles. At 45 degrees no half size is added, which leaves the middle at
// (120, 220). The sprite's rotation has the sheet's sign reversed, and a flip in x reverses it
// again.
TEST_F(EdgeAnimeFileTest, PlacingAPartFollowsFlipsRotationAndOpacity) {
    struct Case {
        const char* name;
        float posX, posY, imgW, imgH, rotate;
        int opacity;
        bool flipX, flipY;
        float expectX, expectY, expectRotation;
        int alpha;
    };
    // Origin (100, 200), scale 2 in x, 1 in y.
    const Case cases[] = {
        {"plain", 10, 20, 32, 48, 0, 100, false, false, 100 + (10 + 16) * 2, 200 + 20 + 24, 0, 255},
        {"opacity 50", 0, 0, 8, 8, 0, 50, false, false, 100 + 4 * 2, 204, 0, 100},
        {"opacity 99", 0, 0, 8, 8, 0, 99, false, false, 108, 204, 0, 198},
        // Sheet values past the range: the doubling overflowed int.
        {"opacity 1111111111", 0, 0, 8, 8, 0, 1111111111, false, false, 108, 204, 0, 255},
        {"opacity -5", 0, 0, 8, 8, 0, -5, false, false, 108, 204, 0, 0},
        {"flip x", 10, 20, 32, 48, 0, 100, true, false, 100 + (-10 - 32 + 16) * 2, 244, 0, 255},
        {"flip y", 10, 20, 32, 48, 0, 100, false, true, 152, 200 + (-20 - 48 + 24), 0, 255},
        // r -> -90: ox = -PosX - ImgW - (ImgH - ImgW) = -PosX - ImgH, then + ImgH / 2.
        {"rotate 90 flip x", 10, 20, 32, 48, 90, 100, true, false, 100 + (-10 - 48 + 24) * 2, 200 + 20 + 16, 90, 255},
        {"rotate 90", 10, 20, 32, 48, 90, 100, false, false, 100 + (10 + 24) * 2, 200 + 20 + 16, -90, 255},
        {"rotate 45", 10, 20, 32, 48, 45, 100, false, false, 120, 220, -45, 255},
    };
    for (const Case& c : cases) {
        EdgeAnimeCggPart* part = EdgeAnimeCggPart::create();
        part->setPosX(c.posX);
        part->setPosY(c.posY);
        part->setImgW(c.imgW);
        part->setImgH(c.imgH);
        part->setRotate(c.rotate);
        part->setOpacity(c.opacity);
        GameSprite* sprite = GameSprite::create();
        ASSERT_EQ(part->getSprite(sprite, 100, 200, c.flipX, c.flipY, 2, 1, 0), sprite);
        EXPECT_EQ(sprite->getPositionUI(), engine::Vec2(c.expectX, c.expectY)) << c.name;
        EXPECT_EQ(sprite->getRotation(), c.expectRotation) << c.name;
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << c.name;
        EXPECT_EQ(sprite->isFlippedX(), c.flipX) << c.name;
        EXPECT_EQ(sprite->isFlippedY(), c.flipY) << c.name;
        // Alpha is twice the opacity up to 99, which gives 198, but 100 gives 255 and not 200.
        // Negative values end at 0 and huge ones at 255.
        EXPECT_EQ(part->getAlpha(), c.alpha) << c.name;
        EXPECT_EQ(sprite->getBaseOpacity(), c.alpha) << c.name;
        EXPECT_EQ(sprite->getScaleX(), 2.0f) << c.name;
        part->release();
    }
}

// Groups, parts and frames of a copy are new objects with equal values, so an animation can change
// its copy without touching the source it came from.
TEST_F(EdgeAnimeFileTest, CopiesAreDeepAndLeaveTheSpriteBehind) {
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithArray(animetest::sourceLines("box_cgg.csv"));
    EdgeAnimeCgg* copy = sheet->createCopy();
    ASSERT_EQ(copy->getGroupCount(), sheet->getGroupCount());
    EXPECT_TRUE(copy->isBlend());
    EXPECT_NE(copy->getGroup(1), sheet->getGroup(1));
    EXPECT_NE(copy->getGroup(1)->getPart(1), sheet->getGroup(1)->getPart(1));
    EXPECT_EQ(copy->getGroup(1)->getPart(1)->getOpacity(), 50);
    EXPECT_EQ(copy->getGroup(1)->getPart(1)->getPosX(), 8.0f);
    // The blend mode is changed on the copy alone; a part shared by both sheets would show the
    // change in the source as well.
    copy->setBlendMode(1);
    EXPECT_EQ(sheet->getGroup(0)->getPart(0)->getBlendMode(), 0) << "the original is untouched";
    EXPECT_EQ(copy->getGroup(0)->getPart(0)->getBlendMode(), 1);
    EXPECT_EQ(copy->getGroup(0)->getPart(0)->getSpriteObject(), nullptr);
    sheet->release();
    copy->release();

    EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(animetest::sourceLines("box_wait_cgs.csv"));
    // These four settings do not come from the lines of the file, so the copy has to carry them
    // over besides the frames.
    seq->setAfterMode(4);
    seq->setAfterParam(2);
    seq->setNextCgsID(7);
    seq->setFileName("box_wait_cgs.csv");
    EdgeAnimeCgs* seqCopy = seq->createCopy();
    EXPECT_EQ(seqCopy->getFrameCount(), 3);
    EXPECT_NE(seqCopy->getCgsFrame(2), seq->getCgsFrame(2));
    EXPECT_EQ(seqCopy->getCgsFrame(2)->getDelay(), 3);
    EXPECT_EQ(seqCopy->getAfterMode(), 4);
    EXPECT_EQ(seqCopy->getAfterParam(), 2);
    EXPECT_EQ(seqCopy->getNextCgsID(), 7);
    EXPECT_EQ(seqCopy->getFileName(), "box_wait_cgs.csv");
    seq->release();
    seqCopy->release();
}

// Adds an archive with a sheet, two sequences and a page to the fixture. The archive must be
// packed before it is bound, and binding waits until it is done, so the tests can read from it at
// once. The world is closed before the base fixture is torn down.
class EdgeAnimeArchiveTest : public EdgeAnimeFileTest {
protected:
    void SetUp() override {
        EdgeAnimeFileTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(world.open());
        // The entry whose name starts with "../" is really in the archive, so a test that finds it
        // refused knows that the name was the reason and not an absent file.
        world.pack("edge.cpk", {{"edge/box_cgg.csv", animetest::sourceCrlf("box_cgg.csv"), "", ""},
                                {"edge/box_wait_cgs.csv", animetest::sourceCrlf("box_wait_cgs.csv"), "", ""},
                                {"edge/box_open_cgs.csv", animetest::sourceCrlf("box_open_cgs.csv"), "", ""},
                                {"edge/box.png", animetest::pagePNG(), "", ""},
                                {"../box_wait_cgs.csv", animetest::sourceCrlf("box_wait_cgs.csv"), "", ""}});
        FileManager::shared()->bindCpkAndWait("edge.cpk");
    }
    void TearDown() override {
        world.close();
        EdgeAnimeFileTest::TearDown();
    }
    critest::CriWorld world;
};

// A file that cannot be found gives an object without groups or frames, never null, so loading
// fails quietly and callers must look at the count. A sequence keeps its file name without the
// directory, even when nothing was read.
TEST_F(EdgeAnimeArchiveTest, FilesFromTheArchiveAndAMissingOne) {
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithFile(FilePath("edge/box_cgg.csv"));
    EXPECT_EQ(sheet->getGroupCount(), 5) << "CR LF lines";
    sheet->release();
    EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithFile("edge/box_wait_cgs.csv");
    EXPECT_EQ(seq->getFrameCount(), 3);
    EXPECT_EQ(seq->getFileName(), "box_wait_cgs.csv");
    seq->release();
    EdgeAnimeCgs* none = EdgeAnimeCgs::cgsWithFile("none_cgs.csv");
    EXPECT_EQ(none->getFrameCount(), 0);
    EXPECT_EQ(none->getFileName(), "none_cgs.csv");
    none->release();
    EdgeAnimeCgg* empty = EdgeAnimeCgg::cggWithFile(FilePath("edge/none_cgg.csv"));
    EXPECT_EQ(empty->getGroupCount(), 0);
    empty->release();
}

// Names are separated by colons. The first takes the id passed in, here 5, and the others take
// free ids from 101 on, so three names give 5, 101 and 102. Loading stops at the first empty,
// absent or refused name: good names behind it are not added, and if the first one fails nothing
// is. The result is the number of sequences added.
TEST_F(EdgeAnimeArchiveTest, SequenceNamesTakeTheirIdThenTheFreeOnesFrom101) {
    struct Case {
        const char* names;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"edge/box_wait_cgs.csv:edge/box_open_cgs.csv:edge/box_wait_cgs.csv", {5, 101, 102}},
        {"edge/box_wait_cgs.csv::edge/box_open_cgs.csv", {5}},
        {"edge/box_wait_cgs.csv:edge/none_cgs.csv:edge/box_open_cgs.csv", {5}},
        {"edge/none_cgs.csv:edge/box_open_cgs.csv", {}},
        // Joined to the player's directory: a name climbing out of it is refused
        // even where an archive holds it.
        {"../box_wait_cgs.csv", {}},
        {"edge/box_wait_cgs.csv:../box_wait_cgs.csv", {5}},
    };
    for (const Case& c : cases) {
        EdgeAnime* anime = EdgeAnime::create();
        // Neither textures nor groups are needed, as only the ids and the state of the sequences
        // are checked.
        anime->init(0, std::vector<engine::Texture2D*>{}, EdgeAnimeCgg::cggWithArray({}), false);
        EXPECT_EQ(GameUtils::addEdgeAnimeCgs(anime, c.names, 5, 4), static_cast<int>(c.ids.size())) << c.names;
        for (int id : c.ids) EXPECT_TRUE(anime->existAnimeID(id)) << c.names << " id " << id;
        // Three names use ids up to 102, so 103 has to be free; where nothing was added, not even
        // the first id may exist.
        EXPECT_FALSE(anime->existAnimeID(c.ids.empty() ? 5 : 103)) << c.names;
        if (!c.ids.empty()) {
            EXPECT_EQ(anime->getActiveAnimeID(), 5) << "the first added is active";
            EXPECT_FALSE(anime->isLoop()) << "after mode 4";
        }
    }
}

// Commas separate the slots of the unit's sequence info and colons the names within one slot. The
// parameter is put behind the first comma, which makes it slot 1, and its first sequence gets that
// number as its id. An empty slot adds nothing, although slot 0 is filled.
TEST_F(EdgeAnimeArchiveTest, AUnitsSlotParameterGivesItsIdThenTheFreeOnes) {
    struct Case {
        const char* param;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"edge/box_wait_cgs.csv:edge/box_open_cgs.csv:edge/box_wait_cgs.csv", {1, 101, 102}},
        {"edge/box_wait_cgs.csv:edge/none_cgs.csv:edge/box_open_cgs.csv", {1}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        auto* unit = new UnitMst();
        unit->setUnitID(10011);
        unit->setImgCgsInfo(std::string("edge/box_wait_cgs.csv,") + c.param);
        UnitMstList::shared()->addObject(unit);
        EdgeAnime* anime = EdgeAnime::create();
        anime->init(0, std::vector<engine::Texture2D*>{}, EdgeAnimeCgg::cggWithArray({}), false);
        EXPECT_EQ(GameUtils::addEdgeAnimeCgs(anime, 10011, 1, 0), static_cast<int>(c.ids.size()));
        for (int id : c.ids) EXPECT_TRUE(anime->existAnimeID(id)) << id;
        EXPECT_FALSE(anime->existAnimeID(c.ids.empty() ? 1 : 103));
        // The unit list is shared and each round adds the same unit id, so it is emptied before
        // the next round.
        UnitMstList::shared()->removeAllObjects();
    }
}

// Covers where a monster's picture, sheet and sequences come from: a unit whose look it wears,
// another monster passed as the look, or its own data.
TEST_F(EdgeAnimeArchiveTest, AMonsterWearingAUnitsLookHasNoSequencesWhereTheUnitKeepsNone) {
    auto* unit = new UnitMst();
    unit->setUnitID(300);
    unit->setImgCgg("edge/box_cgg.csv");
    // Nine names fill slots 0 to 8. Ids 6 to 8 are therefore absent below by the monster's rule
    // and not for want of a name in the unit.
    unit->setImgCgsInfo("edge/box_wait_cgs.csv,edge/box_open_cgs.csv,edge/box_open_cgs.csv,"
                        "edge/box_open_cgs.csv,edge/box_open_cgs.csv,edge/box_open_cgs.csv,"
                        "edge/box_open_cgs.csv,edge/box_open_cgs.csv,edge/box_open_cgs.csv");
    UnitMstList::shared()->addObject(unit);
    // Monster 1 wears unit 300, monster 2 has a sheet but no loadable picture, and monster 3 has a
    // picture but no loadable sheet. The first tuple is spelled out because the type of the list
    // is deduced from it.
    for (auto [id, unitId, image, sheet] : {std::tuple{1, 300, "", ""}, {2, 0, "edge/missing.png", "edge/box_cgg.csv"},
                                            {3, 0, "edge/box.png", "edge/none_cgg.csv"}}) {
        auto* m = new MonsterMst();
        m->setMonsterID(id);
        m->setUnitID(unitId);
        m->setImgA(image);
        m->setImgCgg(sheet);
        m->setImgCgs("edge/box_wait_cgs.csv");
        MonsterMstList::shared()->addObject(id, m);
    }
    EdgeAnime* borrowed = GameUtils::createMonsterUnitAnime(0, 1, 4, 0);
    ASSERT_NE(borrowed, nullptr);
    for (int id : {0, 1, 2, 3}) EXPECT_TRUE(borrowed->existAnimeID(id)) << id;
    for (int id : {6, 7, 8}) EXPECT_FALSE(borrowed->existAnimeID(id)) << id;
    EXPECT_EQ(borrowed->getName(), "monster_anime id=1");
    // Look 2 has no texture: monster 3 keeps its own with the look's parts sheet.
    EdgeAnime* mixed = GameUtils::createMonsterUnitAnime(0, 3, 4, 2);
    ASSERT_NE(mixed, nullptr);
    // Five groups can only come from the sheet of monster 2, as monster 3's own file is absent and
    // gives none.
    EXPECT_EQ(mixed->getCgg()->getGroupCount(), 5);
    EXPECT_TRUE(mixed->existAnimeID(0));
    // The same call with look 0 uses monster 3 alone, which shows that the five groups above came
    // from the look.
    EdgeAnime* plain = GameUtils::createMonsterUnitAnime(0, 3, 4, 0);
    EXPECT_EQ(plain->getCgg()->getGroupCount(), 0) << "its own, empty sheet";
}

// Sequences passed as a list are numbered 1, 2, 3 without the jump to 101 that colon-separated
// names make. A file named twice gets two ids, and the first sequence is the active one.
TEST_F(EdgeAnimeArchiveTest, AGeneralAnimationNumbersItsSequencesFromOne) {
    EdgeAnime* anime = GameUtils::createAnime(
        0, "edge/box.png", "edge/box_cgg.csv", {"edge/box_wait_cgs.csv", "edge/box_open_cgs.csv", "edge/box_wait_cgs.csv"});
    for (int id : {1, 2, 3}) EXPECT_TRUE(anime->existAnimeID(id)) << id;
    EXPECT_FALSE(anime->existAnimeID(4));
    EXPECT_EQ(anime->getActiveAnimeID(), 1);
}

}  // namespace
