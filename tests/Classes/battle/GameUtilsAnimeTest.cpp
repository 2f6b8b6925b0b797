// The figure builders of GameUtils over real files in a bound archive:
// pictures told apart by their widths, parts sheets by their group counts
// and sequences by their frame counts. The unit, pet and summoner figures
// with their slots and after-modes, the summoner's pages and the player's
// own look, the monster's texture and sheet chosen between its look and
// itself, the dead part, the scarecrow, the general animation's fall-back
// to the edge folder, and the sprite-animation monster's players.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../ui/ControlsFixture.h"
#include "ArmsRecords.h"
#include "GameWorld.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "base/Log.h"
#include "battle/BattleState.h"
#include "battle/FigureStandIn.h"
#include "battle/MonsterUnit.h"
#include "battle/PetUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/SSMonsterAnime.h"
#include "label/Label.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "master/ArmsMst.h"
#include "master/BattleGroupMst.h"
#include "master/MonsterMst.h"
#include "master/PetMst.h"
#include "master/UnitMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"
#include "texture/Texture2D.h"

using namespace engine;

namespace {

// The two scales differ on purpose: a figure that reports 1.25 took its scale from BattleState,
// one that reports 2.5 took it from UserState.
constexpr int kLayer = 9;
constexpr int kUnit = 10011;
constexpr int kPet = 7;
constexpr float kBattleScale = 1.25f;
constexpr float kUserScale = 2.5f;

// Widths of the pictures: a figure's pages are named by them.
constexpr int kUnitW = 16, kPetW = 24, kSummonerW = 32, kSummonerSubW = 40, kOwnW = 48, kLookW = 56, kPartW = 64,
              kScarecrowW = 72, kGeneralW = 80;

// Rows end in CRLF, the last one included; n of 0 gives empty text.
std::string lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\r\n";
    return text;
}
// A sheet with n identical rows loads as n groups, so sheet(3) is recognised later by
// getGroupCount() returning 3. The row's values are the same everywhere and do not tell sheets
// apart.
std::string sheet(int groups) { return lines(groups, "0,1,0,0,0,0,100,0,0,0,8,8,0"); }
// One row is one frame, so the frame count alone identifies which file an animation id was given.
std::string sequence(int frames) { return lines(frames, "0,0,0,2"); }
std::string seqName(int frames) { return "seq_" + std::to_string(frames) + ".csv"; }

// Slot s names the sequence of s + 1 frames; slot 1 names two more.
std::string slotParam(int slots) {
    // Commas part the slots and colons part the names inside one slot. slotParam(3) gives
    // "seq_1.csv,seq_2.csv:seq_10.csv:seq_11.csv,seq_3.csv".
    std::string text;
    for (int s = 0; s < slots; ++s) {
        if (s) text += ",";
        text += seqName(s + 1);
        // The two extra names turn up in the figures as ids 101 and 102, next to id 1 for the
        // slot's first name. Their 10 and 11 frames keep them apart from the slots 0 to 8 that the
        // tests look up.
        if (s == 1) text += ":" + seqName(10) + ":" + seqName(11);
    }
    return text;
}

// The pages keep the figure's own order, so comparing the result with a list also checks which
// picture comes first.
std::vector<int> pageWidths(const EdgeAnime* anime) {
    std::vector<int> widths;
    for (Texture2D* page : anime->getPages()) widths.push_back(page->getPixelsWide());
    return widths;
}

class GameUtilsAnime : public controlstest::ControlsFixture {
protected:
    // The base fixture may skip the test. A skip inside the called SetUp returns from that
    // function alone, so IsSkipped() has to be asked here before anything touches the layers or
    // the archive.
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        // Sprite-animation projects ask this loader for their pictures. It returns null for any
        // path, so the project in the archive needs no images beside it.
        ss::ResourceManager::setImageLoader([](const std::string&) { return nullptr; });
        std::vector<critest::Entry> entries;
        // The digits in the unit and partner names must match kUnit and kPet, because the figure
        // builders are given nothing but those ids. A change to either constant needs the same
        // change here.
        const std::pair<const char*, int> pictures[] = {
            {"unit_anime_10011.png", kUnitW},       {"partner_anime_7.png", kPetW},
            {"summoner_anime.png", kSummonerW},     {"summoner_anime_sub.png", kSummonerSubW},
            {"monster_own.png", kOwnW},             {"look.png", kLookW},
            {"part.png", kPartW},                   {"edge/unit_anime_00000.png", kScarecrowW},
            {"edge/general.png", kGeneralW}};
        for (const auto& [name, width] : pictures)
            entries.push_back({name, tv2test::solidPNG(width, 8, tv2test::colors::kWhite), "", ""});
        // slotParam() names sequences up to seq_11.csv, through the extra names of slot 1, so the
        // sequences must run at least that far. Sheets are asked for up to sheet_5.csv.
        for (int n = 1; n <= 6; ++n) entries.push_back({"sheet_" + std::to_string(n) + ".csv", sheet(n), "", ""});
        for (int n = 1; n <= 12; ++n) entries.push_back({seqName(n), sequence(n), "", ""});
        // These four names exist under edge/ and nowhere else in the archive, so a figure that
        // shows their counts must have read that folder.
        entries.push_back({"edge/unit_cgg_00000.csv", sheet(3), "", ""});
        entries.push_back({"edge/unit_idle_cgs_00000.csv", sequence(2), "", ""});
        entries.push_back({"edge/general_cgg.csv", sheet(4), "", ""});
        entries.push_back({"edge/edge_only.csv", sequence(5), "", ""});
        entries.push_back({"ss/monster.ssbp", ssbptest::write(ssbptest::twoAnimationEmblem()), "", ""});
        // A fatal assertion inside pack() would merely leave pack(). The wrapper turns it into a
        // stop of this SetUp, before a broken archive is bound.
        ASSERT_NO_FATAL_FAILURE(world.pack("figures.cpk", entries));
        // The call waits for the binding to finish, since the tests build figures straight
        // afterwards and expect the files to be readable.
        FileManager::shared()->bindCpkAndWait("figures.cpk");
        BattleState::shared()->setUnitScale(kBattleScale);
        UserState::shared()->setUnitScale(kUserScale);
    }
    // googletest runs TearDown after a skipped SetUp as well, so it must cope with a loader that
    // was not set. The loader belongs to the resource manager as a whole and would otherwise stay
    // in place for later tests.
    void TearDown() override {
        controlstest::ControlsFixture::TearDown();
        ss::ResourceManager::setImageLoader(nullptr);
    }
    // A unitId of 0 leaves the monster on the files named in its own row; another value makes it
    // wear that unit's picture, sheet and sequences. The id is both the list's key and the row's
    // own id.
    static MonsterMst* addMonster(int id, int unitId, const std::string& image, const std::string& sheetName,
                                  const std::string& param) {
        auto* m = new MonsterMst();
        m->setMonsterID(id);
        m->setUnitID(unitId);
        m->setImgA(image);
        m->setImgCgg(sheetName);
        m->setImgCgs(param);
        MonsterMstList::shared()->addObject(id, m);
        return m;
    }
    // Several rows may share one arms id and differ in sex and hair. The row is handed back after
    // it was added so that a test can still adjust it, as with a second picture or another sheet.
    static ArmsImageMst* addArmsImage(int armsId, int sex, int hair, const std::string& image) {
        auto* row = new ArmsImageMst();
        row->setArmsID(armsId);
        row->setSummonerSex(sex);
        row->setSummonerHair(hair);
        row->setAnimeImg(image);
        row->setImgCgg("sheet_3.csv");
        row->setImgCgsInfo(slotParam(9));
        ArmsImageMstList::shared()->addObject(row);
        return row;
    }
};

// The sequence of the id has that many frames and after-mode.
void expectSequence(const EdgeAnime* anime, int id, int frames, int afterMode) {
    const EdgeAnimeCgs* seq = anime->getCgs(id);
    // In a helper, ASSERT_NE returns to the caller without ending the test. It protects the two
    // reads below from a null sequence, and the test then goes on with its next id.
    ASSERT_NE(seq, nullptr) << "id " << id;
    EXPECT_EQ(seq->getFrameCount(), frames) << "id " << id;
    EXPECT_EQ(seq->getAfterMode(), afterMode) << "id " << id;
}

TEST_F(GameUtilsAnime, UnitPetAndSummonerFiguresRegisterTheirSlotsWithTheirAfterModes) {
    auto* unit = new UnitMst();
    unit->setUnitID(kUnit);
    unit->setImgCgg("sheet_1.csv");
    unit->setImgCgsInfo(slotParam(9));
    UnitMstList::shared()->addObject(unit);
    auto* pet = new PetMst();
    pet->setPetId(kPet);
    pet->setImgCgg("sheet_2.csv");
    pet->setImgCgsInfo(slotParam(9));
    PetMstList::shared()->addObject(kPet, pet);
    ArmsImageMst* look = addArmsImage(500, 0, 0, "summoner_anime.png");
    // With a second picture the figure has two pages and the second picture comes first, hence the
    // expected widths 40, 32 and not 32, 40.
    look->setAnimeImgSub("summoner_anime_sub.png");
    struct Case {
        const char* what;
        // The builder is stored as a function so that the figure is made inside the loop, under
        // the trace that names its kind.
        std::function<EdgeAnime*()> make;
        std::vector<int> pages;
        int groups;
    };
    const Case cases[] = {
        {"unit", [] { return GameUtils::getUnitAnime(kLayer, kUnit); }, {kUnitW}, 1},
        {"pet", [] { return GameUtils::getPetAnime(kLayer, kPet); }, {kPetW}, 2},
        {"summoner", [look] { return GameUtils::getSummonerAnime(kLayer, look); }, {kSummonerSubW, kSummonerW}, 3},
    };
    // Animation id, its slot's sequence (slot + 1 frames), its after-mode.
    const struct {
        // Ids 0 to 5 take slots 0 to 5 and ids 9 to 11 take slots 6 to 8. Id 9 therefore shows
        // slot 6, whose file is seq_7.csv with 7 frames. After-mode 1 belongs to ids 2, 3 and 4;
        // the other ids have 0.
        int id, frames, afterMode;
    } registered[] = {{0, 1, 0}, {1, 2, 0}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 6, 0},
                      {9, 7, 0}, {10, 8, 0}, {11, 9, 0}, {101, 10, 0}, {102, 11, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeAnime* anime = c.make();
        ASSERT_NE(anime, nullptr);
        EXPECT_EQ(pageWidths(anime), c.pages);
        EXPECT_EQ(anime->getCgg()->getGroupCount(), c.groups);
        for (const auto& r : registered) expectSequence(anime, r.id, r.frames, r.afterMode);
        // Ids 6 to 8 are served for monsters but not for these three kinds. Id 103 would need a
        // fourth name in slot 1, which holds three.
        for (int id : {6, 7, 8, 103}) EXPECT_FALSE(anime->existAnimeID(id)) << id;
        // A new figure is already set to its idle sequence at the first frame, without a call from
        // the test.
        EXPECT_EQ(anime->getActiveAnimeID(), 0);
        EXPECT_EQ(anime->getFrameIndex(), 0);
        EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), kBattleScale);
        EXPECT_FLOAT_EQ(anime->getAnimeScaleY(), kBattleScale);
    }
    // Without a master row the builder returns null, unlike a monster whose row exists but whose
    // files are missing: that one still gets a figure.
    EXPECT_EQ(GameUtils::getUnitAnime(kLayer, kUnit + 1), nullptr) << "no unit row";
    EXPECT_EQ(GameUtils::getPetAnime(kLayer, kPet + 1), nullptr) << "no pet row";
}

TEST_F(GameUtilsAnime, TheSummonersOwnLookFollowsThePlayersAppearanceOnlyForTheHerosArms) {
    tv2test::addArmsRow({100, 1});
    tv2test::addArmsRow({200, 2});
    // Arms 100 has a default look and one for sex 1 with hair 2. The player is set to 1 and 2
    // below, so width 56 proves the second row was picked and 32 would mean the default.
    addArmsImage(100, 0, 0, "summoner_anime.png");
    addArmsImage(100, 1, 2, "look.png");
    // Arms 200 belongs to another summoner and has just the 0, 0 row. It must still be found while
    // the player's appearance is 1 and 2.
    addArmsImage(200, 0, 0, "monster_own.png");
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    const struct {
        int arms;
        std::vector<int> pages;
    } cases[] = {{100, {kLookW}}, {200, {kOwnW}}};
    for (const auto& c : cases) {
        EdgeAnime* anime = GameUtils::getSummonerAnimeMy(kLayer, c.arms);
        ASSERT_NE(anime, nullptr) << c.arms;
        EXPECT_EQ(pageWidths(anime), c.pages) << c.arms;
        // Id 11 is fed by the last of the nine slots, so its presence shows that the whole slot
        // list was registered.
        EXPECT_TRUE(anime->existAnimeID(11)) << c.arms;
    }
    EXPECT_EQ(GameUtils::getSummonerAnimeMy(kLayer, 300), nullptr) << "no arms row, no image";
}

TEST_F(GameUtilsAnime, ASummonerByIdWearsTheArmsEquippedInThatDeckWhateverTheSign) {
    tv2test::addArmsRow({200, 2});
    tv2test::addArmsRow({201, 2});
    addArmsImage(200, 0, 0, "monster_own.png");
    addArmsImage(201, 0, 0, "look.png");
    tv2test::addUserArms("a200", 200, 1);
    tv2test::addUserArms("a201", 201, 1);
    // The arguments are deck, summoner and worn arms. Summoner 2 wears different arms in decks 1
    // and 3, and deck 2 is left without an entry for the null case at the end.
    tv2test::addSummonerEntry(1, 2, "a200");
    tv2test::addSummonerEntry(3, 2, "a201");
    // The first two cases differ in the sign alone and must agree; the last two differ in the deck
    // alone and must not.
    const struct {
        int summoner, deck;
        std::vector<int> pages;
    } cases[] = {{2, 1, {kOwnW}}, {-2, 1, {kOwnW}}, {-2, 3, {kLookW}}};
    for (const auto& c : cases) {
        EdgeAnime* anime = GameUtils::getSummonerAnime(kLayer, c.summoner, c.deck);
        ASSERT_NE(anime, nullptr) << c.summoner << " deck " << c.deck;
        EXPECT_EQ(pageWidths(anime), c.pages) << c.summoner << " deck " << c.deck;
    }
    EXPECT_EQ(GameUtils::getSummonerAnime(kLayer, -2, 2), nullptr) << "nothing worn in that deck";
}

TEST_F(GameUtilsAnime, AMonsterTakesItsLooksTextureAndSheetEachOnlyWhereTheLookHasThem) {
    // Monster 1 is the one being built; 2, 3 and 4 serve as its looks. Look 2 has both files, look
    // 3 lacks its picture and look 4 lacks its sheet. The looks have no sequences, so those the
    // figure plays must come from monster 1.
    addMonster(1, 0, "monster_own.png", "sheet_4.csv", slotParam(10));
    addMonster(2, 0, "look.png", "sheet_5.csv", "");
    addMonster(3, 0, "missing.png", "sheet_5.csv", "");
    addMonster(4, 0, "look.png", "none_cgg.csv", "");
    const struct {
        int look;
        // Picture and sheet are decided separately. Look 3 gives page 48 from monster 1 but 5
        // groups from its own sheet; look 4 gives page 56 of its own but monster 1's 4 groups.
        // Look 0 and the unknown look 99 change nothing.
        int page, groups;
    } cases[] = {{0, kOwnW, 4}, {2, kLookW, 5}, {3, kOwnW, 5}, {4, kLookW, 4}, {99, kOwnW, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        EdgeAnime* anime = GameUtils::createMonsterUnitAnime(kLayer, 1, 30, c.look);
        ASSERT_NE(anime, nullptr);
        EXPECT_EQ(pageWidths(anime), std::vector<int>{c.page});
        EXPECT_EQ(anime->getCgg()->getGroupCount(), c.groups);
        // Monster slots: ids 0 to 3 slots 0 to 3, ids 6 to 8 slots 4 to 6.
        for (auto [id, frames] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {6, 5}, {7, 6}, {8, 7}, {101, 10}})
            expectSequence(anime, id, frames, 0);
        // Ten slots are filled, yet these ids stay empty, since a monster's slot list maps to
        // other ids than a unit's. Its after-modes differ too: ids 2 and 3 have 0 where a unit's
        // have 1.
        for (int id : {4, 5, 9}) EXPECT_FALSE(anime->existAnimeID(id)) << id;
        // The name carries the id of the monster itself, not of the look it wears.
        EXPECT_EQ(anime->getName(), "monster_anime id=1");
        EXPECT_TRUE(anime->getIsFlipX());
        EXPECT_EQ(anime->getZorder(), 30);
        EXPECT_EQ(anime->getOpacity(), 255);
        EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), kBattleScale);
        EXPECT_EQ(anime->getActiveAnimeID(), 0);
    }
}

TEST_F(GameUtilsAnime, AMonsterWearingAUnitsLookTakesTheUnitsFilesAndALookLendsNoSequences) {
    auto* unit = new UnitMst();
    unit->setUnitID(kUnit);
    unit->setImgCgg("sheet_1.csv");
    unit->setImgCgsInfo(slotParam(9));
    UnitMstList::shared()->addObject(unit);
    addMonster(1, 0, "monster_own.png", "sheet_4.csv", slotParam(10));
    // This row names files of its own as well, so the checks show that a unit id takes precedence
    // over them.
    addMonster(7, kUnit, "monster_own.png", "sheet_4.csv", slotParam(10));
    EdgeAnime* borrowed = GameUtils::createMonsterUnitAnime(kLayer, 7, 0, 0);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(pageWidths(borrowed), std::vector<int>{kUnitW});
    // The files are the unit's but the after-modes stay a monster's: ids 2 and 3 are expected with
    // 0 below, where the unit's own figure has 1.
    EXPECT_EQ(borrowed->getCgg()->getGroupCount(), 1);
    // The unit's slots: ids 6 to 8 have none.
    for (auto [id, frames] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {101, 10}, {102, 11}})
        expectSequence(borrowed, id, frames, 0);
    for (int id : {6, 7, 8}) EXPECT_FALSE(borrowed->existAnimeID(id)) << id;

    // The look is itself a monster wearing a unit, and the choice is followed through: monster 1
    // gets the unit's picture and sheet. Ids 6 to 8 are checked because the unit's slots would
    // leave them empty, so finding them proves the sequences are still monster 1's.
    EdgeAnime* dressed = GameUtils::createMonsterUnitAnime(kLayer, 1, 0, 7);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(pageWidths(dressed), std::vector<int>{kUnitW});
    EXPECT_EQ(dressed->getCgg()->getGroupCount(), 1);
    for (auto [id, frames] : {std::pair{6, 5}, {7, 6}, {8, 7}}) expectSequence(dressed, id, frames, 0);
}

TEST_F(GameUtilsAnime, AMonsterPartIsAHiddenFigureOfOneIdleSequence) {
    // The row is in no master list and goes to the builder by pointer; the reference held here
    // keeps it alive through the test.
    auto parts = engine::adoptRef(new BattleMonsterGroupPartsMst());
    parts->setImgAnime("part.png");
    parts->setImgCgg("sheet_2.csv");
    parts->setImgCgs(seqName(3));
    // The third argument, 40, ends up in the figure's name and the second, 12, is its depth. In
    // createMonsterUnitAnime the id comes before the depth.
    EdgeAnime* anime = GameUtils::createMonsterUnitAnimeDead(kLayer, 12, 40, parts.get());
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(pageWidths(anime), std::vector<int>{kPartW});
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 2);
    expectSequence(anime, 0, 3, 0);
    EXPECT_FALSE(anime->existAnimeID(1));
    // The part is built invisible, so whoever uses it has to show it.
    EXPECT_FALSE(anime->getIsVisible());
    EXPECT_TRUE(anime->getIsFlipX());
    EXPECT_EQ(anime->getName(), "monster_anime id=40");
    EXPECT_EQ(anime->getZorder(), 12);
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), kBattleScale);
}

TEST_F(GameUtilsAnime, TheScarecrowStandsOnTheResourceFilesAtThePlayersUnitScale) {
    // No master row is set up here: the layer is the sole argument and the files are fixed ones
    // from the edge folder.
    EdgeAnime* anime = GameUtils::createScarecrowAnime(kLayer);
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(pageWidths(anime), std::vector<int>{kScarecrowW});
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 3);
    expectSequence(anime, 0, 2, 0);
    EXPECT_EQ(anime->getActiveAnimeID(), 0);
    EXPECT_TRUE(anime->getIsFlipX());
    // The scale is the player's 2.5; the other edge figures here take the battle's 1.25.
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), kUserScale);
}

TEST_F(GameUtilsAnime, AGeneralAnimationFallsBackToTheEdgeFolderFileByFile) {
    // seq_2.csv lies at the archive's root, while the picture, the sheet and edge_only.csv lie
    // under edge/. One call thus needs both places, which a choice made once for the whole figure
    // could not serve.
    EdgeAnime* anime = GameUtils::createAnime(kLayer, "general.png", "general_cgg.csv", {seqName(2), "edge_only.csv"});
    ASSERT_NE(anime, nullptr);
    EXPECT_EQ(pageWidths(anime), std::vector<int>{kGeneralW});
    EXPECT_EQ(anime->getCgg()->getGroupCount(), 4);
    // The listed sequences are numbered from 1 in their order, with after-mode 1. There is no id
    // 0, so the figure starts on id 1.
    expectSequence(anime, 1, 2, 1);
    expectSequence(anime, 2, 5, 1);
    EXPECT_FALSE(anime->existAnimeID(3));
    EXPECT_EQ(anime->getActiveAnimeID(), 1);
    EXPECT_EQ(anime->getZorder(), 10000);
    EXPECT_FLOAT_EQ(anime->getAnimeScaleX(), kBattleScale);
}

TEST_F(GameUtilsAnime, ASpriteAnimationMonsterHasOnePlayerPerNameLoopingFromIdTwo) {
    const ssbptest::Project project = ssbptest::twoAnimationEmblem();
    // The names are read from the project itself, so the slot text below stays valid if the
    // emblem's animations are renamed. Split at the commas, that text gives idle, move:idle, move,
    // idle, nothing, move, idle; the second name of slot 1 becomes id 101.
    const std::string idle = project.animations.at(0).name, move = project.animations.at(1).name;
    // Slots 0 to 6 serve ids 0, 1, 2, 3, 6, 7 and 8; slot 4 is empty.
    addMonster(5, 0, "ss/monster.ssbp", "", idle + "," + move + ":" + idle + "," + move + "," + idle + ",," + move +
                                                "," + idle);
    SSMonsterAnime* figure = GameUtils::createMonsterUnitSpriteStudio(kLayer, 5, 3);
    ASSERT_NE(figure, nullptr);
    const struct {
        int id;
        std::string name;
        // Ids 0, 1 and 101 do not loop; the listed ids 2, 3, 7 and 8 do.
        int loop;
    } players[] = {{0, idle, 0}, {1, move, 0}, {101, idle, 0}, {2, move, 1},
                   {3, idle, 1}, {7, move, 1}, {8, idle, 1}};
    for (const auto& p : players) {
        SSAnime* player = figure->getAnime(p.id);
        ASSERT_NE(player, nullptr) << p.id;
        EXPECT_EQ(player->getAnimeName(), p.name) << p.id;
        EXPECT_EQ(player->getLoop(), p.loop) << p.id;
        // The players hang directly on the layer, one node per id, and have no common parent node
        // for the figure.
        EXPECT_EQ(player->getParent(), layer(kLayer)) << p.id;
        EXPECT_EQ(player->getLocalZOrder(), 3) << p.id;
        EXPECT_GT(player->getScaleX(), 0) << "flip on is a new figure's own facing";
    }
    EXPECT_TRUE(figure->getIsFlipX());
    EXPECT_FALSE(figure->existAnimeID(6)) << "its slot is empty";
    EXPECT_EQ(figure->getActiveAnimeID(), 0);
    EXPECT_EQ(figure->getActiveAnime(), figure->getAnime(0));
    EXPECT_EQ(figure->getLayerID(), kLayer);

    // A missing project still gives a figure object, so callers cannot tell it by a null result
    // and have to ask existAnimeID().
    addMonster(6, 0, "ss/none.ssbp", "", idle + "," + move);
    SSMonsterAnime* none = GameUtils::createMonsterUnitSpriteStudio(kLayer, 6, 3);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->existAnimeID(0)) << "no project, no player";
    EXPECT_FALSE(none->existAnimeID(1));
}

// A fighter whose figure file is missing stands on the field as a drawn box
// beside its figure; the figure and its animations stay as they are.
class FigureStandIns : public GameUtilsAnime {
protected:
    static constexpr int kFigureLayer = 6;
    void SetUp() override {
        GameUtilsAnime::SetUp();
        if (IsSkipped()) return;
        // The names already logged outlive a test. Without this, a figure reported by an earlier
        // test would stay silent in the one that counts log lines.
        FigureStandIn::forgetLogged();
        UserState::shared()->setLastMissionID(4100);
        BattleState::shared()->setBattleOrder(1);
        addMonster(kDrawn, 0, "monster_own.png", "sheet_2.csv", slotParam(10));
        // The picture and the sheet are absent but the sequences are present, so the missing
        // figure still has its animations.
        addMonster(kMissing, 0, "missing.png", "missing_cgg.csv", slotParam(10));
    }
    // The shared figure list outlives the test, so it is emptied here together with the units that
    // this fixture made.
    void TearDown() override {
        EdgeAnimeList::shared()->removeAllAnime();
        _units.clear();
        BossMonsterInfo::shared()->clear();
        FigureStandIn::forgetLogged();
        GameUtilsAnime::TearDown();
    }
    MonsterUnit* monster(int id) {
        auto unit = engine::adoptRef(new MonsterUnit());
        // The id has to be set before initialize(), which builds the figure from that id's master
        // row.
        unit->setMonsterID(id);
        unit->initialize();
        // The stored reference keeps the unit alive after the local one is gone, so the returned
        // raw pointer stays valid until TearDown.
        _units.push_back(unit);
        return unit.get();
    }
    static constexpr int kDrawn = 21, kMissing = 22;
    std::vector<engine::RefPtr<MonsterUnit>> _units;
};

TEST_F(FigureStandIns, OnlyAFigureWithoutItsFileHasAVisibleStandInAtItsFeet) {
    MonsterUnit* drawn = monster(kDrawn);
    MonsterUnit* missing = monster(kMissing);
    ASSERT_NE(drawn->getAnime(), nullptr);
    ASSERT_NE(missing->getAnime(), nullptr) << "the figure stays, with no frames";
    EXPECT_EQ(drawn->getFigureStandIn(), nullptr);

    missing->setPosition(200, 500);
    engine::Node* box = missing->getFigureStandIn();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), layer(kFigureLayer));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_FLOAT_EQ(box->getContentSize().width, FigureStandIn::kWidth);
    EXPECT_FLOAT_EQ(box->getContentSize().height, FigureStandIn::kHeight);
    // Centred over the feet, standing up from them.
    const engine::Rect shown = box->getBoundingBox();
    // Positions are given in UI coordinates but the box is measured in its layer's, so the feet
    // are converted before comparing.
    const engine::Vec2 feet = Coord::UItoCCS(engine::Vec2(200, 500));
    EXPECT_FLOAT_EQ(shown.getMidX(), feet.x);
    EXPECT_FLOAT_EQ(shown.getMinY(), feet.y);

    missing->setPosition(120, 400);
    const engine::Vec2 moved = Coord::UItoCCS(engine::Vec2(120, 400));
    EXPECT_FLOAT_EQ(box->getBoundingBox().getMidX(), moved.x);
    EXPECT_FLOAT_EQ(box->getBoundingBox().getMinY(), moved.y);

    // It shows only while its figure would.
    missing->getAnime()->setIsVisible(false);
    // Setting an unchanged position is deliberate: the call makes the box take over what was just
    // changed on its figure. The steps below repeat it for the same reason.
    missing->setPosition(120, 400);
    EXPECT_FALSE(box->isVisible());
    missing->getAnime()->setIsVisible(true);
    missing->getAnime()->setOpacity(100);
    missing->setPosition(120, 400);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getOpacity(), 100);

    // A figure lifted to another layer takes its stand-in along, to the same place.
    missing->getAnime()->changeLayer(kFigureLayer + 33);
    missing->setPosition(120, 400);
    EXPECT_EQ(box->getParent(), layer(kFigureLayer + 33));
    EXPECT_FLOAT_EQ(box->getBoundingBox().getMidX(), moved.x);
    EXPECT_FLOAT_EQ(box->getBoundingBox().getMinY(), moved.y);
    missing->getAnime()->changeLayer(kFigureLayer);
    missing->setPosition(120, 400);
    EXPECT_EQ(box->getParent(), layer(kFigureLayer));

    // A new figure with its file takes the stand-in away.
    missing->setAnime(drawn->getAnime());
    // The unit now shares the drawn monster's figure, which has its file, so the box is let go and
    // also leaves its layer.
    EXPECT_EQ(missing->getFigureStandIn(), nullptr);
    EXPECT_EQ(box->getParent(), nullptr);
}

// The box carries the unit's name, taken again when the party renames its
// monsters after their figures are made ("ImpA", "ImpB").
TEST_F(FigureStandIns, AStandInCarriesItsUnitsNameAsThePartyGivesIt) {
    MonsterUnit* missing = monster(kMissing);
    missing->setPosition(200, 500);
    engine::Node* box = missing->getFigureStandIn();
    ASSERT_NE(box, nullptr);
    // The second name matters most: it shows that an existing label is rewritten and not filled
    // once when the box is made.
    for (const char* name : {"Imp", "ImpB"}) {
        SCOPED_TRACE(name);
        missing->setMonsterName(name);
        missing->setPosition(200, 500);
        auto* label = box->getChildByName<engine::Label>(FigureStandIn::kNameLabel);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), name);
        // Inside the box, below the thumbnail's place.
        const engine::Rect at = label->getBoundingBox();
        EXPECT_GE(at.getMinX(), 0);
        EXPECT_LE(at.getMaxX(), FigureStandIn::kWidth);
        EXPECT_GT(at.getMidY(), 0);
        // The thumbnail takes a square of side kWidth at the top of the box, so the label's middle
        // must lie in the remaining kHeight - kWidth at the bottom.
        EXPECT_LT(at.getMidY(), FigureStandIn::kHeight - FigureStandIn::kWidth);
    }
    missing->getAnime()->setOpacity(90);
    missing->setPosition(200, 500);
    EXPECT_EQ(box->getChildByName(FigureStandIn::kNameLabel)->getOpacity(), 90) << "it fades with its box";
}

TEST_F(FigureStandIns, AStandInTakesItsFiguresDepthFromTheSortAtOnce) {
    MonsterUnit* drawn = monster(kDrawn);
    MonsterUnit* missing = monster(kMissing);
    missing->setPosition(200, 500);
    drawn->setPosition(200, 440);
    engine::Node* box = missing->getFigureStandIn();
    ASSERT_NE(box, nullptr);
    // The sort sets depths while the units wait: no step or move follows.
    drawn->setZorder(1001);
    // The new depth must reach the box through setZorder() itself; a box that waited for the next
    // setPosition() would be drawn in the wrong order until then.
    missing->setZorder(1004);
    EXPECT_EQ(box->getLocalZOrder(), 1004);
    // The drawn figure has no sprites on the layer until it is stepped, and the comparison below
    // needs one.
    EdgeAnimeList::shared()->action(1.0f / 60);
    auto* figure = dynamic_cast<EdgeAnime*>(drawn->getAnime());
    ASSERT_NE(figure, nullptr);
    ASSERT_FALSE(figure->getShownSprites().empty());
    // This is a reference, not a copy, so the second comparison reads the children as they stand
    // after the depth changed. A later place in the list is drawn over an earlier one.
    const auto& children = layer(kFigureLayer)->getChildren();
    const auto at = [&children](const engine::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_LT(at(figure->getShownSprites().front()), at(box)) << "the stand-in in front stands over the figure behind";
    missing->setZorder(1000);
    EXPECT_EQ(box->getLocalZOrder(), 1000);
    EXPECT_GT(at(figure->getShownSprites().front()), at(box));
}

TEST_F(FigureStandIns, EachFigureWithoutAFileIsLoggedOnceByName) {
    // The capture has to begin before the monsters are made, because the message is written while
    // a figure is being built.
    engine::LogCapture log;
    monster(kDrawn);
    monster(kMissing);
    monster(kMissing);
    int lines = 0;
    for (const auto& line : log.lines()) {
        // Other messages may be logged during the set-up, so the count takes in just the lines
        // about a missing file.
        if (line.message.find("has no file") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(line.message.find("\"monster_anime id=22\""), std::string::npos) << line.message;
    }
    EXPECT_EQ(lines, 1) << log.joined();
}

// The player's side stands on the field as the enemies do: a unit's, a
// summoner's and a partner's figure with its files is stepped with the
// frame animations and draws its parts on the figure layer at its feet.
class PlayerFigures : public GameUtilsAnime {
protected:
    static constexpr int kFigureLayer = 6;
    static constexpr int kArms = 300, kSummoner = 2, kDeck = 1;
    void SetUp() override {
        GameUtilsAnime::SetUp();
        if (IsSkipped()) return;
        FigureStandIn::forgetLogged();
        // A test below expects exactly one figure in the shared list, so leftovers from elsewhere
        // have to go first.
        EdgeAnimeList::shared()->removeAllAnime();
        auto* unit = new UnitMst();
        unit->setUnitID(kUnit);
        unit->setImgCgg("sheet_1.csv");
        unit->setImgCgsInfo(slotParam(9));
        UnitMstList::shared()->addObject(unit);
        auto* pet = new PetMst();
        pet->setPetId(kPet);
        pet->setSummonerID(kSummoner);
        pet->setImgCgg("sheet_1.csv");
        pet->setImgCgsInfo(slotParam(9));
        PetMstList::shared()->addObject(kPet, pet);
        tv2test::ArmsRowValues arms{};
        arms.armsId = kArms;
        arms.summonerId = kSummoner;
        tv2test::addArmsRow(arms);
        // The helper gives three groups; one group is enough here and makes the summoner draw a
        // single part, like the unit and the partner.
        addArmsImage(kArms, 0, 0, "summoner_anime.png")->setImgCgg("sheet_1.csv");
        tv2test::addUserArms("a300", kArms, 1);
        // The deck number here and in setFunctionType() below must agree, and the arms key must be
        // the one just added, so that the summoner is found with these arms.
        tv2test::addSummonerEntry(kDeck, kSummoner, "a300");
        UserState::shared()->setFunctionType(kDeck);
    }
    void TearDown() override {
        EdgeAnimeList::shared()->removeAllAnime();
        _units.clear();
        FigureStandIn::forgetLogged();
        GameUtilsAnime::TearDown();
    }
    BattleUnit* unit() {
        auto made = engine::adoptRef(new PlayerUnit());
        made->setUnitID(kUnit);
        made->setHp(100);
        // The figure is built from the unit id, so that must be set first.
        made->initAnime();
        _units.emplace_back(made.get());
        return made.get();
    }
    SummonerUnit* summoner() {
        auto made = engine::adoptRef(new SummonerUnit());
        // The partner is created before initialize() runs on the summoner, and its figure is later
        // reached through getPetUnit().
        made->createPet(PetMstList::shared()->getObject(kPet), 3);
        auto record = engine::adoptRef(new UserUnitInfo());
        // The record names the summoner by its negated id, -2 for kSummoner 2, and carries the
        // arms id where a unit's record has its unit id.
        record->setUserUnitID("-2");
        record->setUnitID(kArms);
        record->setUnitLv(1);
        made->initialize(record.get(), true);
        _units.emplace_back(made.get());
        return made.get();
    }
    // The figure is searched for by address, without reading from it, so a figure that has been
    // replaced can be asked about too.
    static bool stepped(const BattleAnime* figure) {
        for (size_t i = 0; i < EdgeAnimeList::shared()->getCount(); ++i) {
            if (EdgeAnimeList::shared()->getAnime(static_cast<int>(i)) == figure) return true;
        }
        return false;
    }
    std::vector<engine::RefPtr<BattleUnit>> _units;
};

TEST_F(PlayerFigures, AFighterWithItsFilesIsSteppedAndDrawsItsPartsAtItsFeet) {
    struct Case {
        const char* what;
        // The partner case makes a summoner and returns its pet. The summoner stays in _units, so
        // the pet's owner lives on while the pet is examined.
        std::function<BattleUnit*()> make;
        int pageWidth;
    };
    const Case cases[] = {
        {"unit", [this] { return unit(); }, kUnitW},
        {"summoner", [this] { return summoner(); }, kSummonerW},
        {"partner", [this] { return summoner()->getPetUnit(); }, kPetW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleUnit* fighter = c.make();
        ASSERT_NE(fighter, nullptr);
        auto* figure = dynamic_cast<EdgeAnime*>(fighter->getAnime());
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(pageWidths(figure), std::vector<int>{c.pageWidth});
        EXPECT_EQ(fighter->getFigureStandIn(), nullptr) << "its files are there";
        EXPECT_TRUE(stepped(figure)) << "a figure nobody steps never draws";

        fighter->setPosition(200, 500);
        // Parts appear with the first step, not when the position is set, so the list of shown
        // sprites is read after it.
        EdgeAnimeList::shared()->action(1.0f / 60);
        EXPECT_TRUE(figure->getIsStart());
        const std::vector<GameSprite*>& parts = figure->getShownSprites();
        ASSERT_EQ(parts.size(), 1u) << "the idle frame's one part";
        GameSprite* part = parts.front();
        EXPECT_EQ(part->getParent(), layer(kFigureLayer));
        EXPECT_TRUE(part->isVisible());
        EXPECT_EQ(part->getOpacity(), 255);
        // The 8 x 8 part stands from the feet at the battle's scale.
        const engine::Vec2 at = part->getPositionUI();
        // The part's centre lies 4 units from the feet in both directions, scaled by 1.25: 4 *
        // 1.25 = 5, so it is expected at 205, 505.
        EXPECT_FLOAT_EQ(at.x, 200 + 4 * kBattleScale);
        EXPECT_FLOAT_EQ(at.y, 500 + 4 * kBattleScale);
        EXPECT_FLOAT_EQ(part->getScaleX(), kBattleScale);
    }
}

TEST_F(PlayerFigures, ANewFigureTakesThePlaceOfTheOldOneInTheSteppedList) {
    BattleUnit* fighter = unit();
    // Holding the old figure keeps it readable after the unit drops it. It also keeps its address
    // taken, so the new figure cannot land on the same one and the comparison of the two pointers
    // means something.
    engine::RefPtr<BattleAnime> old(fighter->getAnime());
    ASSERT_NE(old, nullptr);
    EdgeAnimeList::shared()->action(1.0f / 60);
    fighter->initAnime();
    BattleAnime* now = fighter->getAnime();
    ASSERT_NE(now, old.get());
    // The replaced figure is switched off by initAnime() and is gone from the list after this
    // step, so the list is examined afterwards.
    EdgeAnimeList::shared()->action(1.0f / 60);
    EXPECT_FALSE(stepped(old.get())) << "the switched-off figure left the list";
    EXPECT_FALSE(old->getIsVisible());
    EXPECT_TRUE(stepped(now));
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), 1u);
}

}  // namespace
