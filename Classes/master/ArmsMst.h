#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/ItemMst.h"
#include "master/MstShapes.h"

// The summoner's weapons: the arms themselves, their growth curves,
// experience per level, evolution recipes, descriptions, images, image
// placements and type names.

#define TV2_ARMS_FIELDS(X)                                  \
    X(VAL, int, ArmsID, "j2PWmRC1")                         \
    X(ITEM, std::string, Name, "cfJd5x9m")                  \
    X(VAL, int, SummonerID, "73BLWpUu")                     \
    X(ITEM, int, Rare, "7ofj5xa1")                          \
    X(VAL, int, Cost, "gvT2ds0Q")                           \
    X(VAL, int, SeriesID, "9PsmH7tz")                       \
    X(ROW, std::string, Role, "qSYh7B9M")                   \
    X(VAL, int, Kind, "xP9oi5Z2")                           \
    X(VAL, int, MaxLv, "EI1DF8Yt")                          \
    X(VAL, int, ExpPatternID, "5UvTp7q1")                   \
    X(VAL, int, GrowType, "pA9ZoWa2")                       \
    TV2_MST_STAT_RANGE_FIELDS(X)                            \
    X(VAL, std::string, ExtraText1, "imQJdg64")             \
    X(VAL, std::string, BadStateResistText, "CEeqs63b")     \
    X(VAL, int, Element, "iNy0ZU5M")                        \
    X(VAL, int, EffectProcessID, "y8cu5XYj")                \
    X(VAL, std::string, AtkPartitionText, "wHyN2c0D")       \
    X(VAL, int, MoveSpeed, "J2hPXGo5")                      \
    X(VAL, int, ActionMoveType, "mv4o39Uz")                 \
    X(VAL, int, BackMoveTypeValue, "h2L1YI90")              \
    X(VAL, int, SkillMoveType, "XE7Yi5c3")                  \
    X(PARSED, MstTextPoint, MoveOffset, "jFX0a7qe")         \
    X(VAL, int, AfterImage, "D4Y5bWK7")                     \
    X(VAL, int, AiID, "i74vGUFa")                           \
    X(VAL, std::string, SkillInfo, "5IyS4nBh")              \
    X(VAL, std::string, ExtraText2, "HGW91FEP")             \
    X(VAL, std::string, ArmsSkillInfo, "f91oUy7C")          \
    X(PARSED, MstIdList, AltSkillInfo, "A8HkfX6M")          \
    X(VAL, int, AltPoint, "fUKbaT28")                       \
    X(PARSED, MstIdList, LeaderSkillInfo, "fwGrMm39")       \
    X(ITEM, int, DispOrder, "XuJL4pc5")                     \
    X(VAL, std::string, ExtraText3, "QwN4hqJ2")             \
    TV2_MST_CGS_PICTURE_FIELDS(X)                           \
    X(VAL, std::string, ExtraText4, "SxGs7Dz9")             \
    X(VAL, int, ExtraValue1, "Gd4NS7H6")                    \
    X(VAL, int, ExtraValue2, "eKtE6k0n")                    \
    X(VAL, int, ExtraValue3, "idfCDG70")                    \
    X(ITEM, int, CautionType, "y4jAZ9nI")                   \
    X(VAL, int, DictionaryFlag, "S4ezp6uK")                 \
    X(VAL, int, DictionarySwitchID, "Do31Eex7")             \
    X(VAL, std::string, Description, "qp37xTDh")            \
    X(VAL, std::string, ExtraText5, "kJ3PQNU2")             \
    X(VAL, std::string, ExtraText6, "VS7df4oH")             \
    X(VAL, int, SkillSlotNum, "HMt6u09X")                   \
    X(VAL, int, NeedSwitchInfo, "43sXhoyB")                 \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

#define TV2_ARMS_EXPLAIN_FIELDS(X)                      \
    X(VAL, int, ArmsID, "j2PWmRC1")                     \
    X(VAL, std::string, Description, "KU6tcDu4")        \
    X(VAL, std::string, ExplainShort, "3pBmwuD0")       \
    X(VAL, std::string, ExtraText1, "gb0qGa1W")         \
    X(VAL, std::string, ExtraText2, "0pMem1xg")         \
    X(VAL, std::string, CommentGettable, "kCU58MEg")

#define TV2_ARMS_CLASS_UP_FIELDS(X)                 \
    X(VAL, int, ArmsID, "j2PWmRC1")                 \
    X(VAL, int, ClassUpArmsID, "4ReW3a7M")          \
    X(VAL, std::string, CostInfo, "yU4pg2ie")       \
    X(ROW, std::string, ElemInfo, "39bk8u0y")       \
    X(VAL, int, NeedSwitchInfo, "43sXhoyB")         \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

#define TV2_ARMS_IMAGE_FIELDS(X)                        \
    X(VAL, int, ArmsImgID, "D34vc8Q7")                  \
    X(VAL, std::string, ExtraText1, "w7sCfiL1")         \
    X(VAL, int, ArmsID, "j2PWmRC1")                     \
    X(VAL, int, SummonerSex, "QkXo3AI5")                \
    X(VAL, int, SummonerHair, "4Nf5Ukm7")               \
    X(VAL, std::string, FullImg1, "zKXSM4vh")           \
    X(VAL, std::string, FullImg2, "wHWHChDV")           \
    X(VAL, std::string, ExtraText2, "YGVldhVW")         \
    X(VAL, std::string, ImgThum, "M2cv6dum")            \
    X(VAL, std::string, AnimeImg, "WpFjS0PA")           \
    X(VAL, std::string, AnimeImgSub, "NgRIeeJc")        \
    TV2_MST_CGS_PICTURE_FIELDS(X)                       \
    TV2_MST_IMG_PLACEMENT_FIELDS(X)                     \
    X(PARSED, MstTextPoint, HpDispPos, "3BpHN6VD")      \
    X(PARSED, MstTextPoint, CursorDispPos, "Lkh6gYkT")  \
    TV2_MST_FACE_FOOT_FIELDS(X)

#define TV2_ARMS_TYPE_FIELDS(X)          \
    X(VAL, int, ArmsTypeID, "EYqkh05p")  \
    TV2_MST_TYPE_TEXT_FIELDS(X)

#define TV2_ARMS_IMG_DISP_POS_FIELDS(X)  \
    X(VIRT, int, ArmsImgID, "D34vc8Q7")  \
    TV2_MST_SCENE_PLACEMENT_FIELDS(X)

// One arms item: an owned thing (item type 11) and the summoner's combat body.
class ArmsMst : public engine::Ref, public ItemBaseMst {
    TV2_MST_FIELDS(ArmsMst, TV2_ARMS_FIELDS)
    // --- the item interface ---
    int getItemID() const override { return m_ArmsID; }
    int getItemType() const override { return ITEM_TYPE_ARMS; }
    // Arms have no short name: one shared empty text.
    const std::string& getAbbrName() const override;
    int getIconID() const override { return 0; }

    // Appends one role per "," piece ("" appends 0).
    void setRole(const std::string& text);
    const std::vector<int>& getRoleList() const { return _roleList; }
    int getAtkParititionPhysical() const;
    int getAtkParititionMagic() const;
    // The move offset's first two values as floats (fewer leave the point).
    const engine::Vec2& getMoveOffsetPoint() const { return m_MoveOffset.point(); }
    // Skill info: entry 0 the QB skill, entry 1 the SQB skill (empty pieces kept).
    int getQbSkillID() const;
    int getSqbSkillID() const;
    // Arms skill info is "level:arms skill id:value" entries joined by ",":
    // the level of the first entry of the skill; entries with fewer than
    // three parts are passed over; 0 when none matches.
    int getMasterableSkillLv(int armsSkillID) const;
    // The entries of the arms skill info that have three parts or more, in
    // text order: from which level the skill can be learned, and the skill.
    struct ArmsSkillEntry {
        int lv = 0;
        int armsSkillID = 0;
    };
    std::vector<ArmsSkillEntry> getArmsSkillEntries() const;
    int getAltSkillID(int n) const { return m_AltSkillInfo.at(n); }
    std::vector<int> getAltSkillArray() const { return m_AltSkillInfo.ids(); }
    int getLeaderSkillID(int n) const { return m_LeaderSkillInfo.at(n); }

    // "chara_frame_<element>.png" for elements 1 to 5, "chara_frame_6.png" otherwise.
    std::string getSpriteFrameName() const;

private:
    std::vector<int> _roleList;
};

// "F_ARMS_MST": arms by id.
TV2_MST_MAP_LIST(ArmsMstList, int, ArmsMst, getArmsID, "F_ARMS_MST", "o67FTH9L");

// The texts of one arms item.
class ArmsExplainMst : public engine::Ref {
    TV2_MST_FIELDS(ArmsExplainMst, TV2_ARMS_EXPLAIN_FIELDS)
};

TV2_MST_MAP_LIST(ArmsExplainMstList, int, ArmsExplainMst, getArmsID, "F_ARMS_EXPLAIN_MST", "Kx8z9RyS");

// One evolution recipe: what the arms become and the materials. The cost
// info is integers joined by ",", read as pairs (kind, amount).
class ArmsClassUpMst : public engine::Ref, public MstRecipeMaterials {
    TV2_MST_FIELDS(ArmsClassUpMst, TV2_ARMS_CLASS_UP_FIELDS)
    // Appends the "type:id:num" entries of the text; an entry with fewer
    // than three parts (the one empty piece of "" too) is passed over.
    void setElemInfo(const std::string& text) { _elems.append(text); }
};

// "F_ARMS_CLASS_UP_MST": recipes in file order.
class ArmsClassUpMstList : public MstVectorTable<ArmsClassUpMstList, ArmsClassUpMst> {
    TV2_MST_TABLE(ArmsClassUpMstList, "F_ARMS_CLASS_UP_MST", "wS3u0ryP")
    using GenericCCVector<ArmsClassUpMst>::getObject;  // by position
    // Every recipe of the arms, in file order.
    engine::RefVector<ArmsClassUpMst> getObjectList(int armsID) const;
    // The first recipe with both values, or null.
    ArmsClassUpMst* getObject(int armsID, int classUpArmsID) const;
    // The first recipe that results in the arms, or null.
    ArmsClassUpMst* getObjectAtClassUpArmsID(int classUpArmsID) const;
};

using ArmsClassUpMstResponse = ArmsClassUpMstList::Reader;

// One point of an arms growth curve.
class ArmsGrowMst : public MstGrowPoint {};

// "F_ARMS_GROW_MST": growth points under "maxLv_growType_lv".
class ArmsGrowMstList : public MstGrowPointTable<ArmsGrowMstList, ArmsGrowMst> {
    TV2_MST_TABLE(ArmsGrowMstList, "F_ARMS_GROW_MST", "7vAb3nIo")
    // An arms' base status at a level by its row's curve: the level-1 value
    // plus the point's percent of the way to the maximum-level value, in
    // integers truncated toward zero. Unlike a unit's, the level is not held
    // at the maximum; no point counts as 0 %. 0 without a row; a result past
    // the int range is held at its edge. (SummonerUnitUtils::getArmsBaseHp
    // and the others are these.)
    static int getBaseHp(const ArmsMst* row, int level);
    static int getBaseAtk(const ArmsMst* row, int level);
    static int getBaseDef(const ArmsMst* row, int level);
    static int getBaseMdef(const ArmsMst* row, int level);
};

using ArmsGrowMstResponse = ArmsGrowMstList::Reader;

// The experience of one level of an experience pattern.
class ArmsExpMst : public MstExpLevel {};

class ArmsExpMstList : public MstExpLevelTable<ArmsExpMstList, ArmsExpMst> {
    TV2_MST_TABLE(ArmsExpMstList, "F_ARMS_EXP_MST", "N40Qek5z")
};

using ArmsExpMstResponse = ArmsExpMstList::Reader;

// One image set of a summoner wearing one arms item (the summoner's sex and
// hair name the hero's appearance it is for, summoner 1 only). Picture
// positions: x and y by the integer rule from two values or more (fewer
// leave them); the scaled ones take a third value in percent and stay at
// 1.0 without one.
class ArmsImageMst : public engine::Ref, public MstImgPlacements, public MstFaceFootPlacements {
    TV2_MST_FIELDS(ArmsImageMst, TV2_ARMS_IMAGE_FIELDS)
    // The animation's textures: the further one first when it is set.
    std::vector<std::string> getAnimeImgList() const;
    // Piece n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const { return mstPieceOf(m_ImgCgsInfo, n); }
    // Battle offsets: the texts' first two values as floats (fewer leave the point).
    const engine::Vec2& getHpDispPoint() const { return m_HpDispPos.point(); }
    const engine::Vec2& getCursorDispPoint() const { return m_CursorDispPos.point(); }
};

// "F_ARMS_IMG_MST": image sets in file order.
class ArmsImageMstList : public MstVectorTable<ArmsImageMstList, ArmsImageMst> {
    TV2_MST_TABLE(ArmsImageMstList, "F_ARMS_IMG_MST", "z7Ywj9rx")
    // The player's own appearance (sex, hair).
    using Appearance = std::pair<int, int>;

    using GenericCCVector<ArmsImageMst>::getObject;  // by position
    // The first set of the arms; for the hero's arms (summoner 1) only a set
    // of that sex and hair. Sets of arms missing from the arms table are
    // passed over. Null when none.
    ArmsImageMst* getObject(int armsID, int sex, int hair) const;
    // For summoner 1 by the player's appearance, for others by (0, 0).
    ArmsImageMst* getObjectByArmsID(int summonerID, int armsID) const;
    // The set of the arms the player's summoner (sign dropped) wears for the
    // function type; null without that summoner or its arms. Defined with
    // the player's stores (player/ArmsImageMstListWorn.cpp).
    ArmsImageMst* getObject(int summonerID, int functionType) const;

    // Installed by the player's stores at launch; (0, 0) until then.
    static void setAppearanceSource(std::function<Appearance()> source);
    static Appearance playerAppearance();
};

using ArmsImageMstResponse = ArmsImageMstList::Reader;

// An arms type and its five texts; kept, read by nothing after loading.
class ArmsTypeMst : public engine::Ref {
    TV2_MST_FIELDS(ArmsTypeMst, TV2_ARMS_TYPE_FIELDS)
};

TV2_MST_VECTOR_LIST(ArmsTypeMstList, ArmsTypeMst, "F_ARMS_TYPE_MST", "Zxb8TPG7");

// The placement of one image set on one kind of screen.
class ArmsImgDispPosMst : public engine::Ref, public MstScenePlacement {
    TV2_MST_FIELDS(ArmsImgDispPosMst, TV2_ARMS_IMG_DISP_POS_FIELDS)
};

// "F_ARMS_IMG_DISP_POS_MST" (and the reply group "GZKyR74A", which replaces
// the whole table): placements in file order.
class ArmsImgDispPosMstList : public MstVectorTable<ArmsImgDispPosMstList, ArmsImgDispPosMst> {
    TV2_MST_TABLE(ArmsImgDispPosMstList, "F_ARMS_IMG_DISP_POS_MST", "K98WsFzZ")
    using GenericCCVector<ArmsImgDispPosMst>::getObject;  // by position
    // The first placement with both values, or null.
    ArmsImgDispPosMst* getObject(int armsImgID, int sceneType) const;
};

using ArmsImgDispPosMstResponse = ArmsImgDispPosMstList::Reader;
