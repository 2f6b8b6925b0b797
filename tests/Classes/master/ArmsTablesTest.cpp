/*
 * Loads the arms tables from source files and checks their parsed fields, their lookups and what
 * they give for missing or malformed values. The image sets and the initial grants depend on the
 * arms table, so their tests load it first, or leave it out on purpose to show the difference. The
 * image lookup also asks an installable source for the player's appearance, which is shared state
 * that the fixture resets. A last test covers the arms that the hero and the heroine start with.
 */
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/ArmsMst.h"

namespace {

// The eight arms tables, each loaded from its readable fixture source.
class MasterArmsTables : public MasterFixture {
protected:
    // The appearance source belongs to the class and not to a test, so one left installed would
    // change the image lookups of later tests.
    void TearDown() override {
        ArmsImageMstList::setAppearanceSource(nullptr);
        MasterFixture::TearDown();
    }
    void loadArms() { ASSERT_EQ(loadFromSource(ArmsMstList::shared(), "arms_mst.src.jsonl"), 0); }
    // A missing id is reported once and then answered with an empty record, so the checks that
    // follow fail by their values and do not go through a null pointer.
    static const ArmsMst& arms(int id) {
        const ArmsMst* a = ArmsMstList::shared()->getObject(id);
        EXPECT_NE(a, nullptr) << id;
        // Static, because the function returns a reference that must stay good after the call.
        static const ArmsMst kNone;
        return a ? *a : kNone;
    }
    // No set becomes 0, so a miss can be compared in the same way as a hit. The sets looked up in
    // these tests have the ids 1 to 3.
    static int imageOf(const ArmsImageMst* set) { return set ? set->getArmsImgID() : 0; }
};

TEST_F(MasterArmsTables, ArmsAreItemsOfType11WithoutShortNameNorIcon) {
    loadArms();
    // Read through the base type on purpose: code that knows only items must get the values of the
    // arms.
    const ItemBaseMst& item = arms(101);
    EXPECT_EQ(item.getItemID(), 101);
    EXPECT_EQ(item.getItemType(), 11);
    EXPECT_EQ(item.getName(), "Hero Sword");
    EXPECT_EQ(item.getAbbrName(), "");
    // The addresses are compared, not the texts. Both arms return one shared empty string, so the
    // reference does not belong to a single record.
    EXPECT_EQ(&item.getAbbrName(), &arms(102).getAbbrName());
    EXPECT_EQ(item.getIconID(), 0);
    EXPECT_EQ(item.getRare(), 3);
    EXPECT_EQ(item.getCautionType(), 2);
    EXPECT_EQ(item.getDispOrder(), 4);
}

TEST_F(MasterArmsTables, ArmsFieldsAndLookups) {
    loadArms();
    const ArmsMst& sword = arms(101);
    EXPECT_EQ(sword.getSummonerID(), 1);
    EXPECT_EQ(sword.getCost(), 20);
    EXPECT_EQ(sword.getRoleList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(sword.getMaxLv(), 80);
    EXPECT_EQ(sword.getHpMax(), 900);
    EXPECT_EQ(sword.getMdefMin(), 20);
    EXPECT_EQ(sword.getAtkParititionPhysical(), 60);
    EXPECT_EQ(sword.getAtkParititionMagic(), 40);
    EXPECT_EQ(sword.getMoveOffsetPoint().x, 12);
    EXPECT_EQ(sword.getMoveOffsetPoint().y, -4);
    EXPECT_EQ(sword.getQbSkillID(), 5);
    EXPECT_EQ(sword.getSqbSkillID(), 8);
    EXPECT_EQ(sword.getAltSkillArray(), (std::vector<int>{40, 41}));
    EXPECT_EQ(sword.getAltSkillID(1), 41);
    // Positions start at 0, so with two skills 1 is the last, and a position past the end gives 0
    // instead of failing.
    EXPECT_EQ(sword.getAltSkillID(2), 0);
    EXPECT_EQ(sword.getLeaderSkillID(0), 90);
    EXPECT_EQ(sword.getAltPoint(), 3);
    EXPECT_EQ(sword.getDictionarySwitchID(), 55);
    EXPECT_EQ(sword.getSkillSlotNum(), 3);
    EXPECT_EQ(sword.getDescription(), "A plain sword");
    // Skill 700 is listed twice: the first level; the broken entry is passed over.
    EXPECT_EQ(sword.getMasterableSkillLv(700), 10);
    EXPECT_EQ(sword.getMasterableSkillLv(701), 20);
    // 0 is the answer for a skill that is not listed.
    EXPECT_EQ(sword.getMasterableSkillLv(702), 0);

    const ArmsMst& staff = arms(102);
    EXPECT_EQ(staff.getQbSkillID(), 5);
    EXPECT_EQ(staff.getSqbSkillID(), 0);
    // The id 0 is not taken for a match on arms that list no such skill, and gives 0 like other
    // unknown ones.
    EXPECT_EQ(staff.getMasterableSkillLv(0), 0);
    EXPECT_TRUE(staff.getAltSkillArray().empty());
    EXPECT_EQ(staff.getMoveOffsetPoint().x, 0);  // one value leaves the point
    EXPECT_EQ(staff.getRoleList(), (std::vector<int>{0}));  // no roles: one 0
    EXPECT_EQ(arms(103).getQbSkillID(), 0);

    struct Frame {
        int id;
        const char* name;
    };
    for (const Frame& f : {Frame{101, "chara_frame_3.png"}, Frame{102, "chara_frame_6.png"},
                           Frame{103, "chara_frame_6.png"}}) {
        EXPECT_EQ(arms(f.id).getSpriteFrameName(), f.name) << f.id;
    }
}

TEST_F(MasterArmsTables, GrowthPointsByKeyTheLaterRowWins) {
    ASSERT_EQ(loadFromSource(ArmsGrowMstList::shared(), "arms_grow_mst.src.jsonl"), 0);
    const ArmsGrowMstList* list = ArmsGrowMstList::shared();
    // The three numbers are joined with underscores in the order of the arguments, so (80, 2, 45)
    // and (80, 45, 2) are different keys.
    EXPECT_EQ(ArmsGrowMstList::getKey(80, 2, 45), "80_2_45");
    EXPECT_EQ(list->getCount(), 3);
    ASSERT_NE(list->getObjectWithKey(80, 2, 45), nullptr);
    // Two rows share this key. The later one replaced the earlier, which is why the count above is
    // three records and the rate is 55.
    EXPECT_EQ(list->getObjectWithKey(80, 2, 45)->getGrowRate(), 55);
    EXPECT_EQ(list->getObjectWithKey(80, 2, 44), nullptr);  // not interpolated
    EXPECT_EQ(list->getObjectWithKey(80, 2, 81), nullptr);
}

TEST_F(MasterArmsTables, ExperienceByPatternAndLevelFirstRowInFileOrder) {
    ASSERT_EQ(loadFromSource(ArmsExpMstList::shared(), "arms_exp_mst.src.jsonl"), 0);
    const ArmsExpMstList* list = ArmsExpMstList::shared();
    ASSERT_NE(list->getObject(1, 2), nullptr);
    EXPECT_EQ(list->getObject(1, 2)->getNeedExp(), 120);
    // Level 2 exists in both patterns, with 120 and with 300, so the level alone does not name a
    // row.
    EXPECT_EQ(list->getObject(2, 2)->getNeedExp(), 300);
    EXPECT_EQ(list->getObject(2, 1), nullptr);
}

TEST_F(MasterArmsTables, ClassUpRecipesAndTheirMaterials) {
    ASSERT_EQ(loadFromSource(ArmsClassUpMstList::shared(), "arms_class_up_mst.src.jsonl"), 0);
    const ArmsClassUpMstList* list = ArmsClassUpMstList::shared();
    const auto recipes = list->getObjectList(101);
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes.at(0)->getClassUpArmsID(), 111);
    EXPECT_EQ(recipes.at(1)->getClassUpArmsID(), 112);
    EXPECT_TRUE(list->getObjectList(5).empty());
    // The arms and the result are both needed here, since 101 has two recipes. The pair 102 and
    // 111 below gives null although recipe 111 exists, because it starts from other arms.
    const ArmsClassUpMst* first = list->getObject(101, 111);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCostInfo(), "20,5,30,1500");
    // The piece "22:2" has two parts: passed over.
    ASSERT_EQ(first->getElemListSize(), 2);
    EXPECT_EQ(first->getElemType(1), 21);
    EXPECT_EQ(first->getElemID(1), 4);
    EXPECT_EQ(first->getElemNum(0), 3);
    // The list has the positions 0 and 1, so 2 and -1 lie just outside at either end. The answer
    // there is -1, which stays distinct from a stored 0.
    EXPECT_EQ(first->getElemType(2), -1);
    EXPECT_EQ(first->getElemNum(-1), -1);
    // The one empty piece of an empty text is no material.
    EXPECT_EQ(list->getObject(101, 112)->getElemListSize(), 0);
    EXPECT_EQ(list->getObject(102, 111), nullptr);
    // Compared as pointers: the search by result finds the same record, not an equal copy.
    EXPECT_EQ(list->getObjectAtClassUpArmsID(112), list->getObject(101, 112));
    EXPECT_EQ(list->getObjectAtClassUpArmsID(1), nullptr);
    // The reader appends: a second call adds its entries.
    ArmsClassUpMst recipe;
    recipe.setElemInfo("22:1:1");
    recipe.setElemInfo("23:2:2");
    EXPECT_EQ(recipe.getElemListSize(), 2);
}

TEST_F(MasterArmsTables, ImageSetsOfTheHeroFollowTheAppearance) {
    // Needed before the lookups below. Whether the appearance matters depends on the summoner of
    // the arms, and a set whose arms cannot be found gives nothing.
    loadArms();
    ASSERT_EQ(loadFromSource(ArmsImageMstList::shared(), "arms_img_mst.src.jsonl"), 0);
    const ArmsImageMstList* list = ArmsImageMstList::shared();
    // Summoner 1: only the set of that sex and hair.
    EXPECT_EQ(imageOf(list->getObject(101, 1, 2)), 1);
    EXPECT_EQ(imageOf(list->getObject(101, 2, 1)), 2);
    EXPECT_EQ(imageOf(list->getObject(101, 1, 1)), 0);
    EXPECT_EQ(imageOf(list->getObject(101, 0, 0)), 0);
    // Another summoner: the first set whatever the appearance.
    EXPECT_EQ(imageOf(list->getObject(102, 0, 0)), 3);
    EXPECT_EQ(imageOf(list->getObject(102, 2, 2)), 3);
    // A set of arms missing from the arms table is passed over.
    EXPECT_EQ(imageOf(list->getObject(999, 0, 0)), 0);

    // By the player's appearance: none installed is (0, 0).
    EXPECT_EQ(imageOf(list->getObjectByArmsID(1, 101)), 0);
    // The source is asked when a lookup runs. The same call that gave no set one line earlier now
    // gives set 2, just as (2, 1) did when passed directly.
    ArmsImageMstList::setAppearanceSource([] { return ArmsImageMstList::Appearance{2, 1}; });
    EXPECT_EQ(imageOf(list->getObjectByArmsID(1, 101)), 2);
    // Summoner 2 gets the set 3 with this source installed too, so the appearance counts for
    // summoner 1 alone.
    EXPECT_EQ(imageOf(list->getObjectByArmsID(2, 102)), 3);
}

TEST_F(MasterArmsTables, ImagePositionsScalesAndPlacements) {
    ASSERT_EQ(loadFromSource(ArmsImageMstList::shared(), "arms_img_mst.src.jsonl"), 0);
    // This overload takes a position in the table. It works without the arms table, which this
    // test does not load.
    const ArmsImageMst* set = ArmsImageMstList::shared()->getObject(0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getBaseImgPos().x, 10);
    EXPECT_EQ(set->getBaseImgPos().y, 20);
    EXPECT_EQ(set->getHomeImgPos().y, 40);
    EXPECT_FLOAT_EQ(set->getHomeImgScale(), 1.5f);
    // Only x and y: the scale stays 1.0.
    EXPECT_EQ(set->getDetailImgPos().x, 5);
    // A missing or empty scale becomes 1.0 and not 0, so a picture without one keeps its natural
    // size.
    EXPECT_FLOAT_EQ(set->getDetailImgScale(), 1.0f);
    EXPECT_FLOAT_EQ(set->getSummonImgScale(), 1.0f);  // empty third piece
    EXPECT_EQ(set->getConfirmImgPos().x, 0);          // one value leaves (0, 0)
    EXPECT_FLOAT_EQ(set->getConfirmImgScale(), 1.0f);
    EXPECT_FLOAT_EQ(set->getCutInImgScale(), 1.0f);
    EXPECT_EQ(set->getHpDispPoint().x, -12);
    EXPECT_EQ(set->getCursorDispPoint().x, 0);
    EXPECT_TRUE(set->isLoadFaceDispStatus());
    EXPECT_EQ(set->getFaceDispPos().y, 22);
    EXPECT_FLOAT_EQ(set->getFaceDispScale(), 0.8f);
    EXPECT_FLOAT_EQ(set->getFootDispScale(), 1.0f);
    EXPECT_EQ(set->getImgCgsParam(0), "4");
    EXPECT_EQ(set->getImgCgsParam(1), "");
    EXPECT_EQ(set->getImgCgsParam(2), "9");
    // The third piece is the last, and a position after it gives an empty text. The empty second
    // piece gives the same, so the result does not tell an empty piece from a missing one.
    EXPECT_EQ(set->getImgCgsParam(3), "");
    EXPECT_EQ(set->getAnimeImgList(), (std::vector<std::string>{"hero_m2_sub.png", "hero_m2_anime.png"}));
    const ArmsImageMst* plain = ArmsImageMstList::shared()->getObject(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isLoadFaceDispStatus());
    EXPECT_EQ(plain->getAnimeImgList(), (std::vector<std::string>{"hero_f1_anime.png"}));

    ASSERT_EQ(loadFromSource(ArmsImgDispPosMstList::shared(), "arms_img_disp_pos_mst.src.jsonl"), 0);
    const ArmsImgDispPosMstList* placements = ArmsImgDispPosMstList::shared();
    const ArmsImgDispPosMst* p = placements->getObject(1, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDispPos().y, -20);
    EXPECT_FLOAT_EQ(p->getDispScale(), 1.5f);
    // The scale falls back to 1.0 for placements as well. Both ids must match: (2, 2) finds
    // nothing though (1, 2) exists.
    EXPECT_FLOAT_EQ(placements->getObject(1, 3)->getDispScale(), 1.0f);
    EXPECT_EQ(placements->getObject(2, 2), nullptr);
}

TEST_F(MasterArmsTables, DescriptionsAndTypes) {
    ASSERT_EQ(loadFromSource(ArmsExplainMstList::shared(), "arms_explain_mst.src.jsonl"), 0);
    const ArmsExplainMst* text = ArmsExplainMstList::shared()->getObject(101);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getDescription(), "The hero's first sword");
    EXPECT_EQ(text->getCommentGettable(), "From the start");
    EXPECT_EQ(ArmsExplainMstList::shared()->getObject(102), nullptr);
    ASSERT_EQ(loadFromSource(ArmsTypeMstList::shared(), "arms_type_mst.src.jsonl"), 0);
    ASSERT_EQ(ArmsTypeMstList::shared()->getCount(), 1);
    EXPECT_EQ(ArmsTypeMstList::shared()->getObject(0)->getTypeText5(), "d");
}

}  // namespace

#include "master/InitialMst.h"

namespace {

// The same five grants are asked twice, first without and then with the arms table. The answer
// must change, which shows that it is worked out at each call and not stored at loading.
TEST_F(MasterArmsTables, InitialArmsOfTheHeroAndTheHeroine) {
    InitialMstList* initial = InitialMstList::shared();
    // Emptied first, so that the count of 5 below speaks of the rows of this source alone.
    initial->removeAllObjects();
    ASSERT_EQ(loadFromSource(initial, "initial_mst.src.jsonl"), 0);
    // Without arms every grant is passed over.
    EXPECT_EQ(initial->getSummonerHeroInitialArmsID(), 0);
    loadArms();
    // Grant 2 names missing arms; grant 1 is no arms grant.
    EXPECT_EQ(initial->getSummonerHeroInitialArmsID(), 103);
    // The heroine's grant is told apart from the hero's: the same table gives 102 here and 103
    // above.
    EXPECT_EQ(initial->getSummonerHeroineInitialArmsID(), 102);
    // Grants that were passed over in the search still stay in the table and count.
    EXPECT_EQ(initial->getCount(), 5);
    EXPECT_EQ(initial->getObject(0)->getValue(), 3);
    // The list is shared, so it is emptied again to leave no grants for a later test.
    initial->removeAllObjects();
}

}  // namespace
