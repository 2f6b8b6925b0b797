#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/MstRecord.h"

class ArmsMst;
class FollowerReinforcementInfo;
class FriendReinforcementInfo;
class NpcUnitInfo;
class PetSkillMst;
class ReinforcementInfo;
class UnitMst;
class UserArmsInfo;
class UserUnitInfo;

// Every field the unit screens show and sort, copied in order. Getters copy
// lists out; the list positions and names are the screens' own.
#define TV2_UNIT_STATUS_FIELDS(X)                               \
    X(KEEP, int, Flags, "")                                     \
    X(KEEP, std::string, UserUnitID, "")                        \
    X(KEEP, int, UnitID, "")                                    \
    X(KEEP, int, Lv, "")                                        \
    X(KEEP, int, Exp, "")                                       \
    X(KEEP, int, UnitTypeID, "")                                \
    X(KEEP, int, MaxHp, "")                                     \
    X(KEEP, int, Atk, "")                                       \
    X(KEEP, int, Def, "")                                       \
    X(KEEP, int, Mdef, "")                                      \
    X(KEEP, int, QbSkillLv, "")                                 \
    X(KEEP, int, SqbSkillLv, "")                                \
    X(KEEP, int, QbExp, "")                                     \
    X(KEEP, int, Favorite, "")                                  \
    X(KEEP, int, UnitImgType, "")                               \
    X(KEEP, bool, DispExpFlg, "")                               \
    X(KEEP, bool, FavChangeFlag, "")                            \
    X(KEEP, int, SummonerSex, "")                               \
    X(KEEP, int, SummonerHair, "")                              \
    X(KEEP, std::string, UserArmsID, "")                        \
    X(KEEP, int, FunctionType, "")                              \
    X(KEEP, std::string, OwnerUserID, "")                       \
    X(KEEP, std::string, FriendID, "")                          \
    X(KEEP, int, FriendType, "")                                \
    X(KEEP, int, LastLoginDate, "")                             \
    X(KEEP, int, BaseHp, "")                                    \
    X(KEEP, int, BaseAtk, "")                                   \
    X(KEEP, int, BaseDef, "")                                   \
    X(KEEP, int, BaseMDef, "")                                  \
    X(KEEP, int, AddHp, "")                                     \
    X(KEEP, int, AddAtk, "")                                    \
    X(KEEP, int, AddDef, "")                                    \
    X(KEEP, int, AddMDef, "")                                   \
    X(KEEP, int, StatusPoint, "")                               \
    X(KEEP, int, MaxStatusPoint, "")                            \
    X(KEEP, int, Element, "")                                   \
    X(KEEP, std::string, Name, "")                              \
    X(KEEP, int, ReceiveDate, "")                               \
    X(KEEP, bool, ObtainFlg, "")                                \
    X(KEEP, int, Cost, "")                                      \
    X(KEEP, std::vector<int>, PassiveSkillArray, "")            \
    X(KEEP, int, SphereCnt, "")                                 \
    X(KEEP, std::vector<int>, EquipItemIDArray, "")             \
    X(KEEP, int, MaxLv, "")                                     \
    X(KEEP, int, Rare, "")                                      \
    X(KEEP, int, DispOrder, "")                                 \
    X(KEEP, int, Index, "")                                     \
    X(KEEP, int, AddHpStP, "")                                  \
    X(KEEP, int, AddAtkStP, "")                                 \
    X(KEEP, int, AddDefStP, "")                                 \
    X(KEEP, int, AddMDefStP, "")                                \
    X(KEEP, int, AltSkillID, "")                                \
    X(KEEP, std::vector<int>, EquipArmsSkillList, "")           \
    X(KEEP, std::vector<int>, MasterArmsSkillList, "")          \
    X(KEEP, std::vector<int>, MasterableArmsSkillList, "")      \
    X(KEEP, bool, OwnListEntry, "")

// The flat status record of one unit, built from any kind of unit record
// and copied, not observed: updateStatus() copies again after the source
// changed. Bit 0 of the flags: not one of the player's own units.
// The constructors, setParam and updateStatus read the rules' helpers and
// are defined on that floor (rules/UnitStatusInfoFill.cpp); every caller
// sits there or above. A fill whose unit or arms row is missing leaves
// rarity, element, maximum level, display order and the dictionary flag 0.
class UnitStatusInfo : public engine::Ref {
    TV2_MST_FIELDS(UnitStatusInfo, TV2_UNIT_STATUS_FIELDS)
public:
    enum Flag { kNotOwn = 1 << 0 };

    // An own unit for the function type; shows experience and its favourite.
    UnitStatusInfo(UserUnitInfo* unit, int functionType);
    // A unit or arms row at the level, QB and SQB at level 1.
    UnitStatusInfo(const UnitMst* unitRow, int level);
    UnitStatusInfo(const ArmsMst* armsRow, int level);
    // One of the player's arms for the function type: its arms skills as
    // equipment and the partner pet's skills.
    UnitStatusInfo(UserArmsInfo* arms, int functionType);
    UnitStatusInfo(ReinforcementInfo* helper);
    UnitStatusInfo(FriendReinforcementInfo* helper);
    UnitStatusInfo(FollowerReinforcementInfo* helper);
    UnitStatusInfo(NpcUnitInfo* npc);

    void initParam();
    void setParam(UserUnitInfo* unit, int functionType);
    void setParam(ReinforcementInfo* helper);
    void setParam(FriendReinforcementInfo* helper);
    // Like a friend's, without friend id, kind and last login, and with the
    // four status point fields left 0.
    void setParam(FollowerReinforcementInfo* helper);
    void setParam(NpcUnitInfo* npc);
    // Copies again from the store's unit or arms of the same id; nothing
    // when it is gone or the record has no user unit id.
    void updateStatus();

    bool isSummoner() const;
    bool isReinforcement() const { return !getOwnListEntry(); }
    // 0 outside the list (a negative index too).
    int getEquipItemID(int index) const;
    int getEquipItemID2() const { return getEquipItemID(1); }
    bool isMasterArmsSkill(int id) const;
    bool isMasterableArmsSkill(int id) const;
    // Emptied, then the "," pieces of a non-empty text as decimal integers.
    void createEquipArmsSkillList(const std::string& text);
    void createMasterArmsSkillList(const std::string& text);
    void createMasterableArmsSkillList(const std::string& text);
    void createEquipArmsSkillList(const std::vector<int>& list) { setEquipArmsSkillList(list); }
    // The partner pet's skill rows ("PetSkil", spelled so by the screens).
    void setPetSkilList(const engine::RefVector<PetSkillMst>& list);
    engine::RefVector<PetSkillMst> getPetSkilList() const;

protected:
    ~UnitStatusInfo() override;

private:
    // The helpers' shared fill; follower leaves the friend and point fields.
    template <class Helper>
    void setHelperParam(Helper* helper, bool follower);
    // Rarity, element, maximum level, display order and the dictionary bit
    // from the unit row; nothing without one.
    void copyUnitRow(bool needsSwitchText);

    engine::RefVector<PetSkillMst> _petSkillList;
};
