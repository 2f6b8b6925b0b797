#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/ItemMst.h"
#include "master/MstPlacement.h"
#include "master/MstMaterials.h"
#include "master/MstTable.h"

// The summoner's weapons: the arms themselves, their growth curves,
// experience per level, evolution recipes, descriptions, images, image
// placements and type names.

// One arms item: an owned thing (item type 11) and the summoner's combat body.
class ArmsMst : public engine::Ref, public ItemBaseMst {
public:
    // --- the item interface ---
    int getItemID() const override { return _armsID; }
    int getItemType() const override { return ITEM_TYPE_ARMS; }
    const std::string& getName() const override { return _name; }
    // Arms have no short name: one shared empty text.
    const std::string& getAbbrName() const override;
    int getCautionType() const override { return _cautionType; }
    int getRare() const override { return _rare; }
    int getDispOrder() const override { return _dispOrder; }
    int getIconID() const override { return 0; }

    int getArmsID() const { return _armsID; }
    void setArmsID(int v) { _armsID = v; }
    void setName(const std::string& v) { _name = v; }
    int getSummonerID() const { return _summonerID; }
    void setSummonerID(int v) { _summonerID = v; }
    void setRare(int v) { _rare = v; }
    // The arms-skill cost capacity.
    int getCost() const { return _cost; }
    void setCost(int v) { _cost = v; }
    int getSeriesID() const { return _seriesID; }
    void setSeriesID(int v) { _seriesID = v; }
    // Appends one role per "," piece ("" appends 0).
    void setRole(const std::string& text);
    const std::vector<int>& getRoleList() const { return _roleList; }
    int getKind() const { return _kind; }
    void setKind(int v) { _kind = v; }
    int getMaxLv() const { return _maxLv; }
    void setMaxLv(int v) { _maxLv = v; }
    int getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(int v) { _expPatternID = v; }
    int getGrowType() const { return _growType; }
    void setGrowType(int v) { _growType = v; }
    int getHpMin() const { return _hpMin; }
    void setHpMin(int v) { _hpMin = v; }
    int getHpMax() const { return _hpMax; }
    void setHpMax(int v) { _hpMax = v; }
    int getAtkMin() const { return _atkMin; }
    void setAtkMin(int v) { _atkMin = v; }
    int getAtkMax() const { return _atkMax; }
    void setAtkMax(int v) { _atkMax = v; }
    int getDefMin() const { return _defMin; }
    void setDefMin(int v) { _defMin = v; }
    int getDefMax() const { return _defMax; }
    void setDefMax(int v) { _defMax = v; }
    int getMdefMin() const { return _mdefMin; }
    void setMdefMin(int v) { _mdefMin = v; }
    int getMdefMax() const { return _mdefMax; }
    void setMdefMax(int v) { _mdefMax = v; }
    const std::string& getExtraText1() const { return _extraText1; }
    void setExtraText1(const std::string& v) { _extraText1 = v; }
    const std::string& getBadStateResistText() const { return _badStateResistText; }
    void setBadStateResistText(const std::string& v) { _badStateResistText = v; }
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    int getEffectProcessID() const { return _effectProcessID; }
    void setEffectProcessID(int v) { _effectProcessID = v; }
    const std::string& getAtkPartitionText() const { return _atkPartitionText; }
    void setAtkPartitionText(const std::string& v) { _atkPartitionText = v; }
    int getAtkParititionPhysical() const;
    int getAtkParititionMagic() const;
    int getMoveSpeed() const { return _moveSpeed; }
    void setMoveSpeed(int v) { _moveSpeed = v; }
    int getActionMoveType() const { return _actionMoveType; }
    void setActionMoveType(int v) { _actionMoveType = v; }
    int getBackMoveTypeValue() const { return _backMoveTypeValue; }
    void setBackMoveTypeValue(int v) { _backMoveTypeValue = v; }
    int getSkillMoveType() const { return _skillMoveType; }
    void setSkillMoveType(int v) { _skillMoveType = v; }
    // The text kept; its first two values as floats (fewer leave the point).
    const std::string& getMoveOffset() const { return _moveOffset; }
    void setMoveOffset(const std::string& v);
    const engine::Vec2& getMoveOffsetPoint() const { return _moveOffsetPoint; }
    int getAfterImage() const { return _afterImage; }
    void setAfterImage(int v) { _afterImage = v; }
    int getAiID() const { return _aiID; }
    void setAiID(int v) { _aiID = v; }
    // Entry 0 the QB skill, entry 1 the SQB skill (empty pieces kept).
    const std::string& getSkillInfo() const { return _skillInfo; }
    void setSkillInfo(const std::string& v) { _skillInfo = v; }
    int getQbSkillID() const;
    int getSqbSkillID() const;
    const std::string& getExtraText2() const { return _extraText2; }
    void setExtraText2(const std::string& v) { _extraText2 = v; }
    // "level:arms skill id:value" entries joined by ",".
    const std::string& getArmsSkillInfo() const { return _armsSkillInfo; }
    void setArmsSkillInfo(const std::string& v) { _armsSkillInfo = v; }
    // The level of the first entry of the skill; entries with fewer than
    // three parts are passed over; 0 when none matches.
    int getMasterableSkillLv(int armsSkillID) const;
    const std::string& getAltSkillInfo() const { return _altSkillInfo; }
    void setAltSkillInfo(const std::string& v);
    int getAltSkillID(int n) const;
    std::vector<int> getAltSkillArray() const { return _altSkillIDList; }
    int getAltPoint() const { return _altPoint; }
    void setAltPoint(int v) { _altPoint = v; }
    const std::string& getLeaderSkillInfo() const { return _leaderSkillInfo; }
    void setLeaderSkillInfo(const std::string& v);
    int getLeaderSkillID(int n) const;
    void setDispOrder(int v) { _dispOrder = v; }
    const std::string& getExtraText3() const { return _extraText3; }
    void setExtraText3(const std::string& v) { _extraText3 = v; }
    const std::string& getImgCgg() const { return _imgCgg; }
    void setImgCgg(const std::string& v) { _imgCgg = v; }
    const std::string& getImgCgsInfo() const { return _imgCgsInfo; }
    void setImgCgsInfo(const std::string& v) { _imgCgsInfo = v; }
    const std::string& getExtraText4() const { return _extraText4; }
    void setExtraText4(const std::string& v) { _extraText4 = v; }
    int getExtraValue1() const { return _extraValue[0]; }
    void setExtraValue1(int v) { _extraValue[0] = v; }
    int getExtraValue2() const { return _extraValue[1]; }
    void setExtraValue2(int v) { _extraValue[1] = v; }
    int getExtraValue3() const { return _extraValue[2]; }
    void setExtraValue3(int v) { _extraValue[2] = v; }
    void setCautionType(int v) { _cautionType = v; }
    int getDictionaryFlag() const { return _dictionaryFlag; }
    void setDictionaryFlag(int v) { _dictionaryFlag = v; }
    int getDictionarySwitchID() const { return _dictionarySwitchID; }
    void setDictionarySwitchID(int v) { _dictionarySwitchID = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    const std::string& getExtraText5() const { return _extraText5; }
    void setExtraText5(const std::string& v) { _extraText5 = v; }
    const std::string& getExtraText6() const { return _extraText6; }
    void setExtraText6(const std::string& v) { _extraText6 = v; }
    int getSkillSlotNum() const { return _skillSlotNum; }
    void setSkillSlotNum(int v) { _skillSlotNum = v; }
    int getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(int v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

    // "chara_frame_<element>.png" for elements 1 to 5, "chara_frame_6.png" otherwise.
    std::string getSpriteFrameName() const;

private:
    int _armsID = 0;
    std::string _name;
    int _summonerID = 0;
    int _rare = 0;
    int _cost = 0;
    int _seriesID = 0;
    std::vector<int> _roleList;
    int _kind = 0;
    int _maxLv = 0;
    int _expPatternID = 0;
    int _growType = 0;
    int _hpMin = 0;
    int _hpMax = 0;
    int _atkMin = 0;
    int _atkMax = 0;
    int _defMin = 0;
    int _defMax = 0;
    int _mdefMin = 0;
    int _mdefMax = 0;
    std::string _extraText1;
    std::string _badStateResistText;
    int _element = 0;
    int _effectProcessID = 0;
    std::string _atkPartitionText;
    int _moveSpeed = 0;
    int _actionMoveType = 0;
    int _backMoveTypeValue = 0;
    int _skillMoveType = 0;
    std::string _moveOffset;
    engine::Vec2 _moveOffsetPoint{0, 0};
    int _afterImage = 0;
    int _aiID = 0;
    std::string _skillInfo;
    std::string _extraText2;
    std::string _armsSkillInfo;
    std::string _altSkillInfo;
    std::vector<int> _altSkillIDList;
    int _altPoint = 0;
    std::string _leaderSkillInfo;
    std::vector<int> _leaderSkillIDList;
    int _dispOrder = 0;
    std::string _extraText3;
    std::string _imgCgg;
    std::string _imgCgsInfo;
    std::string _extraText4;
    int _extraValue[3] = {0, 0, 0};
    int _cautionType = 0;
    int _dictionaryFlag = 0;
    int _dictionarySwitchID = 0;
    std::string _description;
    std::string _extraText5;
    std::string _extraText6;
    int _skillSlotNum = 0;
    int _needSwitchInfo = 0;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_ARMS_MST": arms by id.
class ArmsMstList : public MstMapTable<ArmsMstList, int, ArmsMst> {
public:
    static const MstKeyTable<ArmsMst>& keyTable();
    static int recordKey(const ArmsMst& r) { return r.getArmsID(); }

private:
    friend TableBase;
    ArmsMstList() = default;
};

using ArmsMstResponse = ArmsMstList::Reader;

// The texts of one arms item.
class ArmsExplainMst : public engine::Ref {
public:
    int getArmsID() const { return _armsID; }
    void setArmsID(int v) { _armsID = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    const std::string& getExplainShort() const { return _explainShort; }
    void setExplainShort(const std::string& v) { _explainShort = v; }
    const std::string& getExtraText1() const { return _extraText1; }
    void setExtraText1(const std::string& v) { _extraText1 = v; }
    const std::string& getExtraText2() const { return _extraText2; }
    void setExtraText2(const std::string& v) { _extraText2 = v; }
    const std::string& getCommentGettable() const { return _commentGettable; }
    void setCommentGettable(const std::string& v) { _commentGettable = v; }

private:
    int _armsID = 0;
    std::string _description;
    std::string _explainShort;
    std::string _extraText1;
    std::string _extraText2;
    std::string _commentGettable;
};

class ArmsExplainMstList : public MstMapTable<ArmsExplainMstList, int, ArmsExplainMst> {
public:
    static const MstKeyTable<ArmsExplainMst>& keyTable();
    static int recordKey(const ArmsExplainMst& r) { return r.getArmsID(); }

private:
    friend TableBase;
    ArmsExplainMstList() = default;
};

using ArmsExplainMstResponse = ArmsExplainMstList::Reader;

// One evolution recipe: what the arms become and the materials.
class ArmsClassUpMst : public engine::Ref {
public:
    int getArmsID() const { return _armsID; }
    void setArmsID(int v) { _armsID = v; }
    int getClassUpArmsID() const { return _classUpArmsID; }
    void setClassUpArmsID(int v) { _classUpArmsID = v; }
    // Integers joined by ",", read as pairs (kind, amount).
    const std::string& getCostInfo() const { return _costInfo; }
    void setCostInfo(const std::string& v) { _costInfo = v; }
    // Appends the "type:id:num" entries of the text; an entry with fewer
    // than three parts (the one empty piece of "" too) is passed over.
    void setElemInfo(const std::string& text);
    int getElemListSize() const { return _elems.size(); }
    // -1 outside 0 .. size - 1.
    int getElemType(int i) const { return _elems.getType(i); }
    int getElemID(int i) const { return _elems.getID(i); }
    int getElemNum(int i) const { return _elems.getNum(i); }
    int getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(int v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _armsID = 0;
    int _classUpArmsID = 0;
    std::string _costInfo;
    MstMaterialList _elems;
    int _needSwitchInfo = 0;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_ARMS_CLASS_UP_MST": recipes in file order.
class ArmsClassUpMstList : public MstVectorTable<ArmsClassUpMstList, ArmsClassUpMst> {
public:
    static const MstKeyTable<ArmsClassUpMst>& keyTable();
    using GenericCCVector<ArmsClassUpMst>::getObject;  // by position
    // Every recipe of the arms, in file order.
    engine::RefVector<ArmsClassUpMst> getObjectList(int armsID) const;
    // The first recipe with both values, or null.
    ArmsClassUpMst* getObject(int armsID, int classUpArmsID) const;
    // The first recipe that results in the arms, or null.
    ArmsClassUpMst* getObjectAtClassUpArmsID(int classUpArmsID) const;

private:
    friend TableBase;
    ArmsClassUpMstList() = default;
};

using ArmsClassUpMstResponse = ArmsClassUpMstList::Reader;

// One point of an arms growth curve.
class ArmsGrowMst : public engine::Ref {
public:
    int getMaxLv() const { return _maxLv; }
    void setMaxLv(int v) { _maxLv = v; }
    int getGrowType() const { return _growType; }
    void setGrowType(int v) { _growType = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getGrowRate() const { return _growRate; }
    void setGrowRate(int v) { _growRate = v; }

private:
    int _maxLv = 0;
    int _growType = 0;
    int _lv = 0;
    int _growRate = 0;
};

// "F_ARMS_GROW_MST": growth points under "maxLv_growType_lv".
class ArmsGrowMstList : public MstMapTable<ArmsGrowMstList, std::string, ArmsGrowMst> {
public:
    static const MstKeyTable<ArmsGrowMst>& keyTable();
    static std::string getKey(int maxLv, int growType, int lv);
    static std::string recordKey(const ArmsGrowMst& r) { return getKey(r.getMaxLv(), r.getGrowType(), r.getLv()); }
    // Takes over the caller's reference; a point under the same key is released.
    void addObjectWithKey(ArmsGrowMst* record) { storeRecord(record); }
    ArmsGrowMst* getObjectWithKey(int maxLv, int growType, int lv) const {
        return getObject(getKey(maxLv, growType, lv));
    }

private:
    friend TableBase;
    ArmsGrowMstList() = default;
};

using ArmsGrowMstResponse = ArmsGrowMstList::Reader;

// The experience of one level of an experience pattern.
class ArmsExpMst : public engine::Ref {
public:
    int getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(int v) { _expPatternID = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getNeedExp() const { return _needExp; }
    void setNeedExp(int v) { _needExp = v; }

private:
    int _expPatternID = 0;
    int _lv = 0;
    int _needExp = 0;
};

class ArmsExpMstList : public MstVectorTable<ArmsExpMstList, ArmsExpMst> {
public:
    static const MstKeyTable<ArmsExpMst>& keyTable();
    using GenericCCVector<ArmsExpMst>::getObject;  // by position
    // The first row with both values, or null.
    ArmsExpMst* getObject(int expPatternID, int lv) const;

private:
    friend TableBase;
    ArmsExpMstList() = default;
};

using ArmsExpMstResponse = ArmsExpMstList::Reader;

// One image set of a summoner wearing one arms item.
class ArmsImageMst : public engine::Ref {
public:
    int getArmsImgID() const { return _armsImgID; }
    void setArmsImgID(int v) { _armsImgID = v; }
    const std::string& getExtraText1() const { return _extraText1; }
    void setExtraText1(const std::string& v) { _extraText1 = v; }
    int getArmsID() const { return _armsID; }
    void setArmsID(int v) { _armsID = v; }
    // The hero's appearance the set is for (summoner 1 only).
    int getSummonerSex() const { return _summonerSex; }
    void setSummonerSex(int v) { _summonerSex = v; }
    int getSummonerHair() const { return _summonerHair; }
    void setSummonerHair(int v) { _summonerHair = v; }
    const std::string& getFullImg1() const { return _fullImg1; }
    void setFullImg1(const std::string& v) { _fullImg1 = v; }
    const std::string& getFullImg2() const { return _fullImg2; }
    void setFullImg2(const std::string& v) { _fullImg2 = v; }
    const std::string& getExtraText2() const { return _extraText2; }
    void setExtraText2(const std::string& v) { _extraText2 = v; }
    const std::string& getImgThum() const { return _imgThum; }
    void setImgThum(const std::string& v) { _imgThum = v; }
    const std::string& getAnimeImg() const { return _animeImg; }
    void setAnimeImg(const std::string& v) { _animeImg = v; }
    const std::string& getAnimeImgSub() const { return _animeImgSub; }
    void setAnimeImgSub(const std::string& v) { _animeImgSub = v; }
    // The animation's textures: the further one first when it is set.
    std::vector<std::string> getAnimeImgList() const;
    const std::string& getImgCgg() const { return _imgCgg; }
    void setImgCgg(const std::string& v) { _imgCgg = v; }
    const std::string& getImgCgsInfo() const { return _imgCgsInfo; }
    void setImgCgsInfo(const std::string& v) { _imgCgsInfo = v; }
    // Piece n of the frame-sequence text (empty pieces kept); "" when absent.
    std::string getImgCgsParam(int n) const;

    // Picture positions: x and y by the integer rule from two values or more
    // (fewer leave them); the scaled ones take a third value in percent and
    // stay at 1.0 without one.
    void setBaseImgPos(const std::string& v) { _baseImgPos.setText(v, false); }
    const engine::Vec2& getBaseImgPos() const { return _baseImgPos.getPos(); }
    void setHomeImgPos(const std::string& v) { _homeImgPos.setText(v, true); }
    const engine::Vec2& getHomeImgPos() const { return _homeImgPos.getPos(); }
    float getHomeImgScale() const { return _homeImgPos.getScale(); }
    void setDetailImgPos(const std::string& v) { _detailImgPos.setText(v, true); }
    const engine::Vec2& getDetailImgPos() const { return _detailImgPos.getPos(); }
    float getDetailImgScale() const { return _detailImgPos.getScale(); }
    void setConfirmImgPos(const std::string& v) { _confirmImgPos.setText(v, true); }
    const engine::Vec2& getConfirmImgPos() const { return _confirmImgPos.getPos(); }
    float getConfirmImgScale() const { return _confirmImgPos.getScale(); }
    void setSummonImgPos(const std::string& v) { _summonImgPos.setText(v, true); }
    const engine::Vec2& getSummonImgPos() const { return _summonImgPos.getPos(); }
    float getSummonImgScale() const { return _summonImgPos.getScale(); }
    void setCutInImgPos(const std::string& v) { _cutInImgPos.setText(v, true); }
    const engine::Vec2& getCutInImgPos() const { return _cutInImgPos.getPos(); }
    float getCutInImgScale() const { return _cutInImgPos.getScale(); }

    // Battle offsets: the text kept, its first two values as floats (fewer
    // leave the point).
    const std::string& getHpDispPos() const { return _hpDispPos; }
    void setHpDispPos(const std::string& v);
    const engine::Vec2& getHpDispPoint() const { return _hpDispPoint; }
    const std::string& getCursorDispPos() const { return _cursorDispPos; }
    void setCursorDispPos(const std::string& v);
    const engine::Vec2& getCursorDispPoint() const { return _cursorDispPoint; }

    void setFaceDispStatus(const std::string& v) { _faceDispStatus.setText(v); }
    const std::vector<std::string>& getFaceDispStatus() const { return _faceDispStatus.getValues(); }
    bool isLoadFaceDispStatus() const { return _faceDispStatus.isLoaded(); }
    engine::Vec2 getFaceDispPos() const { return _faceDispStatus.getPos(); }
    float getFaceDispScale() const { return _faceDispStatus.getScale(); }
    void setFootDispStatus(const std::string& v) { _footDispStatus.setText(v); }
    const std::vector<std::string>& getFootDispStatus() const { return _footDispStatus.getValues(); }
    engine::Vec2 getFootDispPos() const { return _footDispStatus.getPos(); }
    float getFootDispScale() const { return _footDispStatus.getScale(); }

private:
    int _armsImgID = 0;
    std::string _extraText1;
    int _armsID = 0;
    int _summonerSex = 0;
    int _summonerHair = 0;
    std::string _fullImg1;
    std::string _fullImg2;
    std::string _extraText2;
    std::string _imgThum;
    std::string _animeImg;
    std::string _animeImgSub;
    std::string _imgCgg;
    std::string _imgCgsInfo;
    MstImgPos _baseImgPos;
    MstImgPos _homeImgPos;
    MstImgPos _detailImgPos;
    MstImgPos _confirmImgPos;
    MstImgPos _summonImgPos;
    MstImgPos _cutInImgPos;
    std::string _hpDispPos;
    engine::Vec2 _hpDispPoint{0, 0};
    std::string _cursorDispPos;
    engine::Vec2 _cursorDispPoint{0, 0};
    MstDispStatus _faceDispStatus;
    MstDispStatus _footDispStatus;
};

// "F_ARMS_IMG_MST": image sets in file order.
class ArmsImageMstList : public MstVectorTable<ArmsImageMstList, ArmsImageMst> {
public:
    // The player's own appearance (sex, hair).
    using Appearance = std::pair<int, int>;

    static const MstKeyTable<ArmsImageMst>& keyTable();
    using GenericCCVector<ArmsImageMst>::getObject;  // by position
    // The first set of the arms; for the hero's arms (summoner 1) only a set
    // of that sex and hair. Sets of arms missing from the arms table are
    // passed over. Null when none.
    ArmsImageMst* getObject(int armsID, int sex, int hair) const;
    // For summoner 1 by the player's appearance, for others by (0, 0).
    ArmsImageMst* getObjectByArmsID(int summonerID, int armsID) const;

    // Installed by the player's stores at launch; (0, 0) until then.
    static void setAppearanceSource(std::function<Appearance()> source);
    static Appearance playerAppearance();

private:
    friend TableBase;
    ArmsImageMstList() = default;
};

using ArmsImageMstResponse = ArmsImageMstList::Reader;

// An arms type and its five texts; kept, read by nothing after loading.
class ArmsTypeMst : public engine::Ref {
public:
    int getArmsTypeID() const { return _armsTypeID; }
    void setArmsTypeID(int v) { _armsTypeID = v; }
    const std::string& getTypeText1() const { return _typeText[0]; }
    void setTypeText1(const std::string& v) { _typeText[0] = v; }
    const std::string& getTypeText2() const { return _typeText[1]; }
    void setTypeText2(const std::string& v) { _typeText[1] = v; }
    const std::string& getTypeText3() const { return _typeText[2]; }
    void setTypeText3(const std::string& v) { _typeText[2] = v; }
    const std::string& getTypeText4() const { return _typeText[3]; }
    void setTypeText4(const std::string& v) { _typeText[3] = v; }
    const std::string& getTypeText5() const { return _typeText[4]; }
    void setTypeText5(const std::string& v) { _typeText[4] = v; }

private:
    int _armsTypeID = 0;
    std::string _typeText[5];
};

class ArmsTypeMstList : public MstVectorTable<ArmsTypeMstList, ArmsTypeMst> {
public:
    static const MstKeyTable<ArmsTypeMst>& keyTable();

private:
    friend TableBase;
    ArmsTypeMstList() = default;
};

using ArmsTypeMstResponse = ArmsTypeMstList::Reader;

// The placement of one image set on one kind of screen.
class ArmsImgDispPosMst : public engine::Ref {
public:
    virtual int getArmsImgID() const { return _armsImgID; }
    virtual void setArmsImgID(int v) { _armsImgID = v; }
    virtual int getSceneType() const { return _sceneType; }
    virtual void setSceneType(int v) { _sceneType = v; }

    // "x,y,scale in percent", kept as its non-empty pieces.
    void setDispStatus(const std::string& v) { _dispStatus.setText(v); }
    const std::vector<std::string>& getDispStatus() const { return _dispStatus.getValues(); }
    engine::Vec2 getDispPos() const { return _dispStatus.getPos(); }
    float getDispScale() const { return _dispStatus.getScale(); }

private:
    int _armsImgID = 0;
    int _sceneType = 0;
    MstDispStatus _dispStatus;
};

// "F_ARMS_IMG_DISP_POS_MST" (and the reply group "GZKyR74A", which replaces
// the whole table): placements in file order.
class ArmsImgDispPosMstList : public MstVectorTable<ArmsImgDispPosMstList, ArmsImgDispPosMst> {
public:
    static const MstKeyTable<ArmsImgDispPosMst>& keyTable();
    using GenericCCVector<ArmsImgDispPosMst>::getObject;  // by position
    // The first placement with both values, or null.
    ArmsImgDispPosMst* getObject(int armsImgID, int sceneType) const;

private:
    friend TableBase;
    ArmsImgDispPosMstList() = default;
};

using ArmsImgDispPosMstResponse = ArmsImgDispPosMstList::Reader;
