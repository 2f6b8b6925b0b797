#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/MstShapes.h"

// The summoner's partner pet: the pets, their affinity levels, the food that
// raises affinity, their skills by level, the passive effects of affinity
// levels and their class-ups.

#define TV2_PET_FIELDS(X)                                   \
    X(VAL, int, PetId, "76neXh9Z")                          \
    X(VAL, std::string, Name, "N81Tibre")                   \
    X(VAL, int, SummonerID, "73BLWpUu")                     \
    X(VAL, int, Rare, "7ofj5xa1")                           \
    X(VAL, int, SeriesID, "9PsmH7tz")                       \
    X(VAL, int, Kind, "xP9oi5Z2")                           \
    X(VAL, int, Element, "iNy0ZU5M")                        \
    X(VAL, int, AffinityType, "eTdNZ0i3")                   \
    X(VAL, int, EffectProcessId, "y8cu5XYj")                \
    X(VAL, int, MoveSpeed, "J2hPXGo5")                      \
    X(VAL, int, ActionMoveType, "mv4o39Uz")                 \
    X(VAL, int, BackMoveType, "h2L1YI90")                   \
    X(VAL, int, SkillMoveType, "XE7Yi5c3")                  \
    X(VAL, int, RideMoveType, "P_MOVE_TYPE_RIDE")           \
    X(ROW, std::string, MoveOffset, "jFX0a7qe")             \
    X(VAL, int, AfterImage, "D4Y5bWK7")                     \
    X(VAL, std::string, SkillInfo, "5IyS4nBh")              \
    X(VAL, int, DispOrder, "XuJL4pc5")                      \
    X(VAL, std::string, ExtraText, "QwN4hqJ2")              \
    TV2_MST_CGS_PICTURE_FIELDS(X)                           \
    TV2_MST_IMG_PLACEMENT_FIELDS(X)                         \
    X(PARSED, MstTextPoint, HpDispPos, "3BpHN6VD")          \
    X(VAL, std::string, Description, "qp37xTDh")            \
    X(KEEP, std::string, Pair1, "")                         \
    X(KEEP, std::string, Pair2, "")                         \
    X(ROW, std::string, Pair, "Wbku3Qz4")                   \
    X(VAL, int, NeedSwitchInfo, "43sXhoyB")                 \
    TV2_MST_SWITCH_TEXT_FIELDS(X)                           \
    TV2_MST_FACE_FOOT_FIELDS(X)                             \
    X(VIRT, int, MaxLv, "EI1DF8Yt")

// The two texts of the file are not read into these: the game fills them.
#define TV2_PET_AFFINITY_FIELDS(X)                      \
    X(VAL, int, SummonerID, "73BLWpUu")                 \
    X(VAL, int, Lv, "D9wXQI2V")                         \
    X(VAL, int, NeedAffinity, "6Twsmqk2")               \
    X(VAL, int, AtkRate, "s6ZXxcm8")                    \
    X(KEEP, std::string, RandomAtkParam, "")            \
    X(KEEP, std::string, PicUpParam, "")                \
    X(VAL, std::string, LevelDesc, "pb5dRMj0")          \
    X(VIRT, std::string, PassiveSkillInfo, "E19X6kmB")

#define TV2_PET_FEED_FIELDS(X)          \
    X(VAL, int, PetId, "76neXh9Z")      \
    X(VAL, int, ItemId, "1k7moxTZ")     \
    X(VAL, int, Affinity, "FIcEV1x2")

#define TV2_PET_SKILL_FIELDS(X)                         \
    X(VAL, int, SkillId, "9eK46Rfy")                    \
    X(VAL, int, PetId, "76neXh9Z")                      \
    X(VAL, int, Lv, "D9wXQI2V")                         \
    X(VAL, std::string, Name, "s35idar9")               \
    X(VAL, int, ExtraValue1, "xe35zPFm")                \
    X(VAL, int, XqbId, "2Smu5Mtq")                      \
    X(VAL, std::string, ImgCgsInfo, "0QxL2is7")         \
    X(VAL, std::string, Description, "qp37xTDh")        \
    X(VAL, int, IconId, "TMc8k5uF")                     \
    X(VAL, int, Passive, "X4mIT5Lc")                    \
    X(VAL, std::string, UniquePointInfo, "yU4pg2ie")

#define TV2_PET_PASSIVE_SKILL_FIELDS(X)                     \
    X(VIRT, int, PassiveSkillID, "c5yLq1fS")                \
    X(VIRT, std::string, SkillName, "s35idar9")             \
    X(VIRT, std::string, RandomAttackInfo, "5uL4cVA2")      \
    X(VIRT, std::string, PickupItemInfo, "6MoGu9FS")        \
    X(VIRT, int, BcDropUp, "6PKCr8N2")                      \
    X(VIRT, int, HcDropUp, "a4k0mvUD")                      \
    X(VIRT, std::string, Explain, "qp37xTDh")

#define TV2_PET_CLASS_UP_FIELDS(X)                      \
    X(VAL, int, PetId, "76neXh9Z")                      \
    X(VAL, int, ClassUpPetId, "P_CLASS_UP_PET_ID")

// One pet. Picture positions: x and y by the integer rule from two values or
// more (fewer leave them); the scaled ones take a third value in percent and
// stay at 1.0 without one.
class PetMst : public engine::Ref, public MstImgPlacements, public MstFaceFootPlacements {
    TV2_MST_FIELDS(PetMst, TV2_PET_FIELDS)
    // The move offset's first two non-empty values as floats; fewer leave it.
    void setMoveOffset(const std::string& v) { _moveOffset.set(v); }
    const engine::Vec2& getMoveOffset() const { return _moveOffset.point(); }
    const std::string& getMoveOffsetText() const { return _moveOffset.text(); }
    // The hit-point bar's offset, read the same way.
    const engine::Vec2& getHpDispPoint() const { return m_HpDispPos.point(); }
    // Two "," pieces or more (empty ones kept) fill both texts; fewer leave them.
    void setPair(const std::string& text);
    // Entry n of the frame-sequence text's non-empty entries; "" when absent.
    std::string getImgCgsParam(int n) const;

private:
    MstTextPoint _moveOffset;
};

// "F_PET_MST": pets by id.
TV2_MST_MAP_LIST(PetMstList, int, PetMst, getPetId, "F_PET_MST", "aIbhQ24A");

// One affinity level of a summoner's pet.
class PetAffinityMst : public engine::Ref {
    TV2_MST_FIELDS(PetAffinityMst, TV2_PET_AFFINITY_FIELDS)
    // Entry n of the "," text (empty entries kept) by the integer rule; 0
    // outside it.
    int getRandomAtkParamAtIndex(int n) const;
    int getPicUpParamAtIndex(int n) const;
};

// "F_PET_AFFINITY_MST": levels in file order.
class PetAffinityMstList : public MstVectorTable<PetAffinityMstList, PetAffinityMst> {
    TV2_MST_TABLE(PetAffinityMstList, "F_PET_AFFINITY_MST", "ZNgLaH89")
    using GenericCCVector<PetAffinityMst>::getObject;  // by position
    // The first row of the summoner and level, or null.
    PetAffinityMst* getObject(int summonerID, int lv) const;
    // The summoner's highest level; 0 without rows.
    int getMaxLv(int summonerID) const;
    // The points levels 1 to lv need together: each level's first row counts
    // once, a missing level adds nothing; held to int's range.
    int getNeedTotalAffinity(int summonerID, int lv) const;
};

using PetAffinityMstResponse = PetAffinityMstList::Reader;

// What one feeding of an item gives a pet.
class PetFeedMst : public engine::Ref {
    TV2_MST_FIELDS(PetFeedMst, TV2_PET_FEED_FIELDS)
};

// "F_PET_FEED_MST": foods in file order.
class PetFeedMstList : public MstVectorTable<PetFeedMstList, PetFeedMst> {
    TV2_MST_TABLE(PetFeedMstList, "F_PET_FEED_MST", "z80eARCw")
    // The pet's rows in file order.
    engine::RefVector<PetFeedMst> collectIdFood(int petId) const;
    // The first row of the pet and item, or null.
    PetFeedMst* get(int petId, int itemId) const;
};

using PetFeedMstResponse = PetFeedMstList::Reader;

// One level of a pet skill: the row applies from that pet level on.
class PetSkillMst : public engine::Ref {
    TV2_MST_FIELDS(PetSkillMst, TV2_PET_SKILL_FIELDS)
    // The second "," piece by the integer rule; 0 with fewer pieces.
    int getUniquePoint() const;
    bool isPassive() const { return m_Passive != 0; }
};

// "F_PET_SKILL_MST": skill levels in file order, several rows per skill.
// The forms that read the player's pets are defined with the pet store
// (player/PetSkillMstListPets.cpp), where their callers sit.
class PetSkillMstList : public MstVectorTable<PetSkillMstList, PetSkillMst> {
    TV2_MST_TABLE(PetSkillMstList, "F_PET_SKILL_MST", "WQ1b9zht")
    // The first row of the skill (and level), or null.
    PetSkillMst* findAlt(int skillId) const;
    PetSkillMst* findAlt(int skillId, int lv) const;
    // The first row of the pet and level, or null.
    PetSkillMst* get(int petId, int lv) const;
    // The pet's rows in file order; with limit only those up to level lv.
    engine::RefVector<PetSkillMst> collectList(int petId, int lv, bool limit) const;
    // The same at the level of the player's pet of that id; with limit and
    // no such pet, none.
    engine::RefVector<PetSkillMst> collectList(int petId, bool limit) const;
    // The pet's passive rows in file order; with limit only those up to the
    // level of the player's pet of that id (none without such a pet).
    engine::RefVector<PetSkillMst> collectPassiveList(int petId, bool limit) const;
    // Of collectPassiveList, each skill's row of the highest level (the
    // earlier row on equal levels), by ascending skill id.
    engine::RefVector<PetSkillMst> collectCurrentPassiveList(int petId, bool limit) const;

    // Each skill's row of the highest level among rows (the earlier row on
    // equal levels), by ascending skill id.
    static engine::RefVector<PetSkillMst> highestLevelPerSkill(const engine::RefVector<PetSkillMst>& rows);
};

using PetSkillMstResponse = PetSkillMstList::Reader;

// The passive effect an affinity level grants.
class PetPassiveSkillMst : public engine::Ref {
    TV2_MST_FIELDS(PetPassiveSkillMst, TV2_PET_PASSIVE_SKILL_FIELDS)
    // Entry n of the "," text (empty entries kept) by the integer rule; 0
    // outside it.
    int getRandomAtkParamAtIndex(int n) const;
    int getPicUpParamAtIndex(int n) const;
    float getPetBcDropUp() const { return static_cast<float>(getBcDropUp()); }
    float getPetHcDropUp() const { return static_cast<float>(getHcDropUp()); }
};

// "F_PET_PASSIVE_SKILL_MST": passive effects by id.
TV2_MST_MAP_LIST(PetPassiveSkillMstList, int, PetPassiveSkillMst, getPassiveSkillID, "F_PET_PASSIVE_SKILL_MST",
                 "S5Ebg9sU");

// What a pet becomes by a class-up; kept, read by nothing after loading.
class PetClassUpMst : public engine::Ref {
    TV2_MST_FIELDS(PetClassUpMst, TV2_PET_CLASS_UP_FIELDS)
};

TV2_MST_MAP_LIST(PetClassUpMstList, int, PetClassUpMst, getPetId, "F_PET_CLASS_UP_MST", "h6v7cg1X");
