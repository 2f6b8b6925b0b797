/*
 * Checks the stores that hold a player's unit equipment, dictionary entries, favourites and
 * spheres, and how a deck row splits its text fields. Most tests reach a store through shared(),
 * so those that count entries empty it first or rely on the fixture for a clean start. Records are
 * reference counted: a test creates one, hands it to a store, and then either releases its own
 * reference or leaves it to the store. The dictionary tests also go through saved text, so their
 * fixture opens a storage directory and resets the key-value store around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "HostStorageDir.h"
#include "base/AutoreleasePool.h"
#include "master/MissionDeckMst.h"
#include "master/UnitMst.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/UnitFavoriteList.h"
#include "player/UserFavoriteInfoList.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitDictionary.h"
#include "player/UserUnitEquipInfo.h"

namespace {

// The record comes back with the reference of its creation. The caller either releases it, as the
// first test does, or passes it to addObjectInfo, after which the tests release nothing.
UserUnitEquipInfo* equip(int functionType, const std::string& userUnitID, const std::string& text) {
    auto* record = new UserUnitEquipInfo();
    record->setFunctionType(functionType);
    record->setUserUnitID(userUnitID);
    record->setEquipInfo(text);
    return record;
}

std::vector<std::string> slots(const UserUnitEquipInfo& record) { return record.getSphereIDList(); }

class UnitEquipStores : public tv2test::GameTestFixture {};

TEST_F(UnitEquipStores, EquipmentTextTakesNoSlotForAnEmptyPiece) {
    auto* record = equip(1, "7", "501,,503");
    EXPECT_EQ(slots(*record), (std::vector<std::string>{"501", "503"}));
    // The text is kept exactly as it was given, empty piece included; only the parsed list drops
    // it.
    EXPECT_EQ(record->getSphereInfo(), "501,,503");
    // Indexes count the kept ids, not the pieces of the text: "501,,503" puts 501 at 0 and 503 at
    // 1. Index 2 is therefore already past the end and answers "", as a negative index does.
    EXPECT_EQ(record->getEquipID(1), "503");
    EXPECT_EQ(record->getEquipID(2), "");
    EXPECT_EQ(record->getEquipID(-1), "");
    // Setting a new text replaces the parsed list, so the two earlier ids must not linger.
    record->setEquipInfo("");
    EXPECT_TRUE(slots(*record).empty());
    record->release();
}

TEST_F(UnitEquipStores, ChangeEquipIDAppendsOverwritesOrRemoves) {
    struct Case {
        const char* id;
        int index;
        std::vector<std::string> after;
    };
    // Each case starts from "501,503", so 0 and 1 are the indexes inside the list. A negative
    // index counts as outside it: 777 at -1 is appended, just as it is at 2.
    const Case cases[] = {
        {"0", 1, {"501"}},                  // "0" inside the list takes the slot off
        {"", 0, {"503"}},                   // so does ""
        {"", 5, {"501", "503"}},            // nothing to take off past the end
        {"0", 5, {"501", "503", "0"}},      // past the end even "0" is appended
        {"777", 2, {"501", "503", "777"}},  // appended at the end, not at the index
        {"777", 0, {"777", "503"}},         // a real id overwrites
        {"777", -1, {"501", "503", "777"}},
    };
    for (const Case& c : cases) {
        // changeEquipID alters the record, so each case gets a fresh one and cannot inherit the
        // result of the case before.
        UserUnitEquipInfo record;
        record.setEquipInfo("501,503");
        record.changeEquipID(c.id, c.index);
        EXPECT_EQ(slots(record), c.after) << '"' << c.id << "\" at " << c.index;
    }
    UserUnitEquipInfo record;
    record.setEquipInfo("501,503");
    record.removeEquipAll();
    EXPECT_TRUE(slots(record).empty());
    EXPECT_EQ(record.getSphereInfo(), "501,503");  // the reported text stays
}

// Records are told apart by function type and user unit id together. Unit "7" therefore has one
// record under type 1 and another under type 2, and four additions leave three records.
TEST_F(UnitEquipStores, EquipmentIsKeptPerFunctionTypeAndUnit) {
    UserUnitEquipInfoList* list = UserUnitEquipInfoList::shared();
    list->removeAllObjects();
    list->addObjectInfo(equip(1, "7", "501"));
    list->addObjectInfo(equip(2, "7", "601,602"));
    list->addObjectInfo(equip(1, "7", "502"));  // replaces the first
    list->addObjectInfo(equip(1, "8", ""));
    // References still waiting in the pool are dropped before the checks, so whatever is looked up
    // below has to be held by the list itself.
    engine::AutoreleasePool::getInstance()->clear();

    // Units "7" and "8" both count under type 1, although the record of "8" has an empty equipment
    // text.
    EXPECT_EQ(list->getCount(1), 2);
    EXPECT_EQ(list->getCount(2), 1);
    EXPECT_EQ(list->getCount(3), 0);
    EXPECT_TRUE(list->existList());
    EXPECT_FALSE(list->existList(3));
    ASSERT_NE(list->getObjectWithUserUnitID("7"), nullptr);
    // Without a function type the lookup answers the type 1 record: 502 from the replacement, not
    // 601 from type 2.
    EXPECT_EQ(list->getObjectWithUserUnitID("7")->getEquipID(0), "502");
    EXPECT_EQ(list->getObjectWithUserUnitID("7", 2)->getEquipID(1), "602");
    EXPECT_FALSE(list->existUserUnitID("9"));
    EXPECT_FALSE(list->existUserUnitID("7", 3));

    engine::RefMap<std::string, UserUnitEquipInfo> copy = list->getListFuncType(2);
    list->removeAllObjects();
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.at("7")->getEquipID(0), "601");  // the copy keeps its records alive
    EXPECT_TRUE(list->getListFuncType(1).empty());
}

// The caller owns the returned entry's first reference and must release it once the lists have
// taken theirs.
UserUnitDictionary* entry(int unitID, int flag, int variant) {
    auto* e = new UserUnitDictionary();
    e->setUnitID(unitID);
    e->setImgTypeFlg(flag);
    e->setUnitImgType(variant);
    return e;
}

// The dictionary over a fresh key-value store.
class UnitDictionary : public tv2test::GameTestFixture {
protected:
    // The storage is opened before the key-value store is reset and marked ready. If opening
    // fails, the assertion leaves SetUp at once and those two steps are not reached.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2dict"));
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
    }
    // Undoes SetUp in reverse: the key-value store is reset while its directory is still open, and
    // the base fixture goes last.
    void TearDown() override {
        engine::UserDefault::resetForTests();
        _storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    static void reset() {
        UserUnitDictionaryList::shared()->reset();
        UserUnitDictionaryReferenceList::shared()->removeAllObjects();
        UnitMstList::shared()->removeAllObjects();
    }
    // Adds an entry to the list only, keeping no reference.
    static void add(int unitID, int flag, int variant) {
        // The release drops the reference of creation, which leaves the entry to the list. When
        // the list already holds the unit it does not take the new entry, and the same release
        // then ends it.
        UserUnitDictionary* e = entry(unitID, flag, variant);
        UserUnitDictionaryList::shared()->addObject(e);
        e->release();
    }
    static UserUnitDictionaryList* dict() { return UserUnitDictionaryList::shared(); }

private:
    tv2test::HostStorageDir _storage;
};

TEST_F(UnitDictionary, SaveWritesOnlyChosenVariantsAndOnlyWhenChanged) {
    add(10011, 1, 0);
    add(10030, 0, 0);
    dict()->unitImgTypeSave();  // nothing changed yet
    EXPECT_EQ(LocalSaveData::shared()->loadUnitImgType(), "");

    // unitImgTypeSet does three things for a known unit: it stores the variant, raises the entry's
    // cache-clear flag and marks the list dirty.
    dict()->unitImgTypeSet(10011, 2);
    dict()->unitImgTypeSet(10030, 3);  // no choosable variant: not saved
    dict()->unitImgTypeSet(99999, 4);  // no entry: nothing
    EXPECT_TRUE(dict()->getObjectWithUnitID(10011)->getUnitCacheClear());
    EXPECT_TRUE(dict()->isDirty());
    dict()->unitImgTypeSave();
    EXPECT_EQ(LocalSaveData::shared()->loadUnitImgType(), "10011:2");
    EXPECT_FALSE(dict()->isDirty());

    // Adding an entry that already carries variant 5 does not make the list dirty; only
    // unitImgTypeSet does that.
    add(10012, 1, 5);
    dict()->unitImgTypeSave();  // not dirty: the text stays
    EXPECT_EQ(LocalSaveData::shared()->loadUnitImgType(), "10011:2");
    // The entry already has variant 5, yet setting the same value marks the list dirty. The save
    // then writes both pairs as unit:variant, joined by "@".
    dict()->unitImgTypeSet(10012, 5);
    dict()->unitImgTypeSave();
    EXPECT_EQ(LocalSaveData::shared()->loadUnitImgType(), "10011:2@10012:5");

    // The cache-clear flag outlives the saves and stays up until it is turned off here for the
    // list's entries.
    dict()->unitCacheClearOff();
    EXPECT_FALSE(dict()->getObjectWithUnitID(10011)->getUnitCacheClear());
}

// A variant of 0 is not written, so the save has to replace the old text even when no pair is
// left. Were the write skipped for an empty result, "10011:2" would stay and the next load would
// bring variant 2 back.
TEST_F(UnitDictionary, AVariantSetBackToZeroStaysZeroAfterARestart) {
    add(10011, 1, 0);
    dict()->unitImgTypeSet(10011, 2);
    dict()->unitImgTypeSave();
    ASSERT_EQ(LocalSaveData::shared()->loadUnitImgType(), "10011:2");
    dict()->unitImgTypeSet(10011, 0);
    dict()->unitImgTypeSave();
    EXPECT_EQ(LocalSaveData::shared()->loadUnitImgType(), "");

    // The next start reads what was saved.
    dict()->reset();
    add(10011, 1, 0);
    dict()->unitImgTypeLoad();
    EXPECT_EQ(dict()->getObjectWithUnitID(10011)->getUnitImgType(), 0);
}

TEST_F(UnitDictionary, LoadReadsTheSavedVariantsOnce) {
    // Good pairs stand among an empty piece, a word without a colon, a three-part piece and a unit
    // without an entry. The bad pieces must not stop the reading, since 10012:4 comes last.
    LocalSaveData::shared()->saveUnitImgType("10011:2@@bad@10030:3:1@77:9@10012:4");
    add(10011, 1, 0);
    add(10012, 0, 0);
    add(10030, 1, 0);
    EXPECT_TRUE(dict()->isLoadPending());
    dict()->unitImgTypeLoad();
    EXPECT_FALSE(dict()->isLoadPending());
    EXPECT_EQ(dict()->getObjectWithUnitID(10011)->getUnitImgType(), 2);
    EXPECT_EQ(dict()->getObjectWithUnitID(10030)->getUnitImgType(), 0);  // three parts: skipped
    EXPECT_EQ(dict()->getObjectWithUnitID(10012)->getUnitImgType(), 0);  // stored 4, no choosable variant
    // The getter hides the loaded variant while the flag is 0 but does not discard it: the same
    // entry answers 0 before this line and 4 after it.
    dict()->getObjectWithUnitID(10012)->setImgTypeFlg(1);
    EXPECT_EQ(dict()->getObjectWithUnitID(10012)->getUnitImgType(), 4);

    LocalSaveData::shared()->saveUnitImgType("10011:7");
    dict()->unitImgTypeLoad();  // only the first call reads
    EXPECT_EQ(dict()->getObjectWithUnitID(10011)->getUnitImgType(), 2);
}

TEST_F(UnitDictionary, QueriesAnswerNullOutsideTheListAndOneEntryPerUnit) {
    EXPECT_EQ(dict()->getObject(0), nullptr);
    EXPECT_FALSE(dict()->isUnitImgType(10011));
    add(10011, 1, 0);
    add(10011, 0, 0);  // a second entry of the unit is not taken
    add(10030, 0, 0);
    EXPECT_EQ(dict()->getCount(), 2);
    EXPECT_TRUE(dict()->isUnitImgType(10011));
    EXPECT_FALSE(dict()->isUnitImgType(10030));
    // The refused duplicate leaves no gap, so 10030 sits at index 1 directly after 10011.
    EXPECT_EQ(dict()->getObject(1)->getUnitID(), 10030);
    EXPECT_EQ(dict()->getObject(2), nullptr);
    EXPECT_EQ(dict()->getObject(-1), nullptr);

    auto* fire = new UnitMst();
    fire->setUnitID(10011);
    fire->setElement(1);
    UnitMstList::shared()->addObject(fire);
    // The element is read from the unit's master row, so an entry without such a row counts for no
    // element.
    EXPECT_EQ(dict()->getCountElement(1), 1);  // 10030 has no unit row
    EXPECT_EQ(dict()->getCountElement(2), 0);

    engine::RefVector<UserUnitDictionary> copy = dict()->get();
    dict()->removeAllObjects();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.at(0)->getUnitID(), 10011);
}

TEST_F(UnitDictionary, TheReferenceListKeepsItsEntriesWhenTheListIsEmptied) {
    UserUnitDictionary* e = entry(10011, 1, 2);
    dict()->addObject(e);
    UserUnitDictionaryReferenceList::shared()->addObject(e);
    // Both lists hold the same entry. After this release only they keep it alive, and after the
    // dictionary is emptied only the reference list does.
    e->release();
    dict()->removeAllObjects();  // the reference list's entry must outlive this
    UserUnitDictionaryReferenceList* refs = UserUnitDictionaryReferenceList::shared();
    ASSERT_EQ(refs->getCount(), 1);
    EXPECT_EQ(refs->getObject(0)->getUnitImgType(), 2);
    EXPECT_TRUE(refs->existUnitID(10011));
    EXPECT_EQ(refs->getObject(1), nullptr);
    EXPECT_EQ(refs->getObjectWithUnitID(1), nullptr);
}

TEST_F(UnitEquipStores, DictionaryEntryArithmetic) {
    UserUnitDictionary e;
    e.setUserID("12");
    // User ids are text, so "34" is joined on to give "1234", while the unit id is a number and 10
    // plus 5 gives 15.
    e.incUserID("34");
    e.setUnitID(10);
    e.incUnitID(5);
    EXPECT_EQ(e.getUserID(), "1234");
    EXPECT_EQ(e.getUnitID(), 15);
}

UnitFavoriteObj* favourite(const std::string& id, int flag) {
    auto* f = new UnitFavoriteObj();
    f->setUserUnitID(id);
    f->setFavorit(flag);
    return f;
}

TEST_F(UnitEquipStores, UnitFavouritesByUserUnitID) {
    UnitFavoriteList* list = UnitFavoriteList::shared();
    list->removeAllObjects();
    // Each record is released right after it is offered. The two accepted ones live on in the
    // list; the one with an empty id is refused and ends here.
    for (UnitFavoriteObj* f : {favourite("7", 1), favourite("8", 0), favourite("", 1)}) {
        list->addObject(f);
        f->release();
    }
    // A null record is ignored and does not change the count.
    list->addObject(nullptr);
    EXPECT_EQ(list->getCount(), 2);  // no record without an id
    EXPECT_TRUE(list->checkFavorite("7"));
    EXPECT_FALSE(list->checkFavorite("8"));
    EXPECT_FALSE(list->checkFavorite(""));
    EXPECT_TRUE(list->exist("8"));
    EXPECT_FALSE(list->exist(""));
    // Removing the empty id does nothing. Removing "7" then moves "8" up to index 0.
    list->remove("");
    list->remove("7");
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->getObject(0)->getUserUnitID(), "8");
    EXPECT_EQ(list->getObject(1), nullptr);
}

TEST_F(UnitEquipStores, FavouriteFlagsPerKind) {
    UserFavoriteInfoList* list = UserFavoriteInfoList::shared();
    list->removeAllObjects();
    // The first argument is the kind: 10 is read back through the unit query, 11 through arms and
    // 21 through spheres. The same id under another kind is a separate entry, which is why unit
    // "5" answers 0 below.
    list->setFavorite(10, "20", 1);
    list->setFavorite(10, "100", 0);
    list->setFavorite(11, "5", 3);
    list->setFavorite(21, "9", 0);
    list->setFavorite(12, "1", 1);  // not a kind: nothing
    EXPECT_EQ(list->isFavoriteUnit("20"), 1);
    EXPECT_EQ(list->isFavoriteUnit("100"), 0);
    EXPECT_EQ(list->isFavoriteUnit("5"), 0);
    // The stored flag comes back as it is, 3 here, and is not reduced to 1.
    EXPECT_EQ(list->isFavoriteArms("5"), 3);
    EXPECT_FALSE(list->isFavoriteSphere("9"));
    EXPECT_EQ(list->getKeys(10), (std::vector<std::string>{"100", "20"}));  // text order, 0 kept
    EXPECT_TRUE(list->getKeys(12).empty());
    list->removeAllObjects();
    EXPECT_TRUE(list->getKeys(10).empty());
}

TEST_F(UnitEquipStores, SphereLookupsByUserSphereID) {
    UserSphereInfoList* list = UserSphereInfoList::shared();
    list->removeAllObjects();
    auto* sphere = new UserSphereInfo();
    sphere->setUserSphereId("s1");
    sphere->setSphereId(301);
    list->addObject("s1", sphere);
    EXPECT_EQ(list->getSphereIDFromUserSphereID("s1"), 301);
    // An unknown user sphere id answers 0, not an error.
    EXPECT_EQ(list->getSphereIDFromUserSphereID("s2"), 0);
}

TEST_F(UnitEquipStores, DeckRowSkillListsAndLevels) {
    MissionDeckMst row;
    // The two texts treat an empty piece differently. Skills skip it, so "11,,12" gives 11 and 12,
    // while spheres keep its place as 0, so "5,,6" gives 5, 0, 6 and an empty text gives a single
    // 0.
    row.setSkillInfo("11,,12");
    EXPECT_EQ(row.getQbSkillID(), 11);
    EXPECT_EQ(row.getSqbSkillID(), 12);
    EXPECT_EQ(row.getSkillID(2), 0);
    row.setSphereInfo("");
    EXPECT_EQ(row.getSphereIDs(), (std::vector<int>{0}));
    row.setSphereInfo("5,,6");
    EXPECT_EQ(row.getSphereIDs(), (std::vector<int>{5, 0, 6}));
    // One stored level covers both skills: the first ten levels belong to the first skill and the
    // rest to the second, so 11 splits into 10 and 1.
    const int levels[][3] = {{10, 10, 0}, {11, 10, 1}, {0, 0, 0}};
    for (const auto& l : levels) {
        row.setSkillLv(l[0]);
        EXPECT_EQ(row.getQbLv(), l[1]) << l[0];
        EXPECT_EQ(row.getSqbLv(), l[2]) << l[0];
    }
    // A fresh row has the leader's role until another role is set.
    EXPECT_TRUE(row.IsRoleLeader());
    row.setRole(1);
    EXPECT_FALSE(row.IsRoleLeader());
}

}  // namespace
