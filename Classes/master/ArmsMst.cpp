#include "master/ArmsMst.h"

#include "common/CommonUtils.h"

namespace {

int entryOf(const std::vector<int>& list, int n) {
    if (n < 0 || static_cast<size_t>(n) >= list.size()) return 0;
    return list[static_cast<size_t>(n)];
}

// The non-empty pieces of a "," text by the integer rule.
std::vector<int> idsOf(const std::string& text) {
    std::vector<int> ids;
    for (const std::string& piece : mst_convert::tokens(text)) ids.push_back(mst_convert::from<int>(piece));
    return ids;
}

// The first record in file order that the test accepts, or null.
template <class List, class Test>
typename List::Record* firstOf(const List& list, Test test) {
    for (typename List::Record* record : list) {
        if (test(*record)) return record;
    }
    return nullptr;
}

std::function<ArmsImageMstList::Appearance()>& appearanceSource() {
    static std::function<ArmsImageMstList::Appearance()> source;
    return source;
}

}  // namespace

// --- arms --------------------------------------------------------------------

const std::string& ArmsMst::getAbbrName() const {
    static const std::string kNone;
    return kNone;
}

void ArmsMst::setRole(const std::string& text) {
    for (int role : mst_convert::intList(text)) _roleList.push_back(role);
}

int ArmsMst::getAtkParititionPhysical() const { return entryOf(idsOf(_atkPartitionText), 0); }

int ArmsMst::getAtkParititionMagic() const { return entryOf(idsOf(_atkPartitionText), 1); }

void ArmsMst::setMoveOffset(const std::string& v) {
    _moveOffset = v;
    mst_convert::floatPoint(v, &_moveOffsetPoint);
}

int ArmsMst::getQbSkillID() const { return entryOf(mst_convert::intList(_skillInfo), 0); }

int ArmsMst::getSqbSkillID() const { return entryOf(mst_convert::intList(_skillInfo), 1); }

int ArmsMst::getMasterableSkillLv(int armsSkillID) const {
    for (const std::string& entry : mst_convert::pieces(_armsSkillInfo)) {
        const std::vector<std::string> parts = CommonUtils::split(entry, ":");
        if (parts.size() < 3) continue;
        if (mst_convert::from<int>(parts[1]) == armsSkillID) return mst_convert::from<int>(parts[0]);
    }
    return 0;
}

void ArmsMst::setAltSkillInfo(const std::string& v) {
    _altSkillInfo = v;
    _altSkillIDList = idsOf(v);
}

int ArmsMst::getAltSkillID(int n) const { return entryOf(_altSkillIDList, n); }

void ArmsMst::setLeaderSkillInfo(const std::string& v) {
    _leaderSkillInfo = v;
    _leaderSkillIDList = idsOf(v);
}

int ArmsMst::getLeaderSkillID(int n) const { return entryOf(_leaderSkillIDList, n); }

std::string ArmsMst::getSpriteFrameName() const {
    if (_element >= 1 && _element <= 5) return "chara_frame_" + std::to_string(_element) + ".png";
    return "chara_frame_6.png";
}

const MstKeyTable<ArmsMst>& ArmsMstList::keyTable() {
    static const MstKeyTable<ArmsMst> table{
        "F_ARMS_MST",
        "o67FTH9L",
        {
            {"j2PWmRC1", &ArmsMst::setArmsID},
            {"cfJd5x9m", &ArmsMst::setName},
            {"73BLWpUu", &ArmsMst::setSummonerID},
            {"7ofj5xa1", &ArmsMst::setRare},
            {"gvT2ds0Q", &ArmsMst::setCost},
            {"9PsmH7tz", &ArmsMst::setSeriesID},
            {"qSYh7B9M", &ArmsMst::setRole},
            {"xP9oi5Z2", &ArmsMst::setKind},
            {"EI1DF8Yt", &ArmsMst::setMaxLv},
            {"5UvTp7q1", &ArmsMst::setExpPatternID},
            {"pA9ZoWa2", &ArmsMst::setGrowType},
            {"UZ1Bj7w2", &ArmsMst::setHpMin},
            {"3WMz78t6", &ArmsMst::setHpMax},
            {"i9Tn7kYr", &ArmsMst::setAtkMin},
            {"omuyP54D", &ArmsMst::setAtkMax},
            {"q78KoWsg", &ArmsMst::setDefMin},
            {"32INDST4", &ArmsMst::setDefMax},
            {"XS8xR5g0", &ArmsMst::setMdefMin},
            {"uu64BmPq", &ArmsMst::setMdefMax},
            {"imQJdg64", &ArmsMst::setExtraText1},
            {"CEeqs63b", &ArmsMst::setBadStateResistText},
            {"iNy0ZU5M", &ArmsMst::setElement},
            {"y8cu5XYj", &ArmsMst::setEffectProcessID},
            {"wHyN2c0D", &ArmsMst::setAtkPartitionText},
            {"J2hPXGo5", &ArmsMst::setMoveSpeed},
            {"mv4o39Uz", &ArmsMst::setActionMoveType},
            {"h2L1YI90", &ArmsMst::setBackMoveTypeValue},
            {"XE7Yi5c3", &ArmsMst::setSkillMoveType},
            {"jFX0a7qe", &ArmsMst::setMoveOffset},
            {"D4Y5bWK7", &ArmsMst::setAfterImage},
            {"i74vGUFa", &ArmsMst::setAiID},
            {"5IyS4nBh", &ArmsMst::setSkillInfo},
            {"HGW91FEP", &ArmsMst::setExtraText2},
            {"f91oUy7C", &ArmsMst::setArmsSkillInfo},
            {"A8HkfX6M", &ArmsMst::setAltSkillInfo},
            {"fUKbaT28", &ArmsMst::setAltPoint},
            {"fwGrMm39", &ArmsMst::setLeaderSkillInfo},
            {"XuJL4pc5", &ArmsMst::setDispOrder},
            {"QwN4hqJ2", &ArmsMst::setExtraText3},
            {"QqfI9mM4", &ArmsMst::setImgCgg},
            {"0QxL2is7", &ArmsMst::setImgCgsInfo},
            {"SxGs7Dz9", &ArmsMst::setExtraText4},
            {"Gd4NS7H6", &ArmsMst::setExtraValue1},
            {"eKtE6k0n", &ArmsMst::setExtraValue2},
            {"idfCDG70", &ArmsMst::setExtraValue3},
            {"y4jAZ9nI", &ArmsMst::setCautionType},
            {"S4ezp6uK", &ArmsMst::setDictionaryFlag},
            {"Do31Eex7", &ArmsMst::setDictionarySwitchID},
            {"qp37xTDh", &ArmsMst::setDescription},
            {"kJ3PQNU2", &ArmsMst::setExtraText5},
            {"VS7df4oH", &ArmsMst::setExtraText6},
            {"HMt6u09X", &ArmsMst::setSkillSlotNum},
            {"43sXhoyB", &ArmsMst::setNeedSwitchInfo},
            {"75AdZYih", &ArmsMst::setHideSwitchInfo},
            {"V2k0ygRY", &ArmsMst::setOpenSwitchInfo},
        },
    };
    return table;
}

// --- descriptions ------------------------------------------------------------

const MstKeyTable<ArmsExplainMst>& ArmsExplainMstList::keyTable() {
    static const MstKeyTable<ArmsExplainMst> table{
        "F_ARMS_EXPLAIN_MST",
        "Kx8z9RyS",
        {
            {"j2PWmRC1", &ArmsExplainMst::setArmsID},
            {"KU6tcDu4", &ArmsExplainMst::setDescription},
            {"3pBmwuD0", &ArmsExplainMst::setExplainShort},
            {"gb0qGa1W", &ArmsExplainMst::setExtraText1},
            {"0pMem1xg", &ArmsExplainMst::setExtraText2},
            {"kCU58MEg", &ArmsExplainMst::setCommentGettable},
        },
    };
    return table;
}

// --- evolution recipes -------------------------------------------------------

void ArmsClassUpMst::setElemInfo(const std::string& text) { _elems.append(text); }

const MstKeyTable<ArmsClassUpMst>& ArmsClassUpMstList::keyTable() {
    static const MstKeyTable<ArmsClassUpMst> table{
        "F_ARMS_CLASS_UP_MST",
        "wS3u0ryP",
        {
            {"j2PWmRC1", &ArmsClassUpMst::setArmsID},
            {"4ReW3a7M", &ArmsClassUpMst::setClassUpArmsID},
            {"yU4pg2ie", &ArmsClassUpMst::setCostInfo},
            {"39bk8u0y", &ArmsClassUpMst::setElemInfo},
            {"43sXhoyB", &ArmsClassUpMst::setNeedSwitchInfo},
            {"75AdZYih", &ArmsClassUpMst::setHideSwitchInfo},
            {"V2k0ygRY", &ArmsClassUpMst::setOpenSwitchInfo},
        },
    };
    return table;
}

engine::RefVector<ArmsClassUpMst> ArmsClassUpMstList::getObjectList(int armsID) const {
    engine::RefVector<ArmsClassUpMst> out;
    for (ArmsClassUpMst* r : *this) {
        if (r->getArmsID() == armsID) out.pushBack(r);
    }
    return out;
}

ArmsClassUpMst* ArmsClassUpMstList::getObject(int armsID, int classUpArmsID) const {
    return firstOf(*this, [&](const ArmsClassUpMst& r) {
        return r.getArmsID() == armsID && r.getClassUpArmsID() == classUpArmsID;
    });
}

ArmsClassUpMst* ArmsClassUpMstList::getObjectAtClassUpArmsID(int classUpArmsID) const {
    return firstOf(*this, [&](const ArmsClassUpMst& r) { return r.getClassUpArmsID() == classUpArmsID; });
}

// --- growth and experience ---------------------------------------------------

const MstKeyTable<ArmsGrowMst>& ArmsGrowMstList::keyTable() {
    static const MstKeyTable<ArmsGrowMst> table{
        "F_ARMS_GROW_MST",
        "7vAb3nIo",
        {
            {"EI1DF8Yt", &ArmsGrowMst::setMaxLv},
            {"pA9ZoWa2", &ArmsGrowMst::setGrowType},
            {"D9wXQI2V", &ArmsGrowMst::setLv},
            {"4vwSGh50", &ArmsGrowMst::setGrowRate},
        },
    };
    return table;
}

std::string ArmsGrowMstList::getKey(int maxLv, int growType, int lv) {
    return std::to_string(maxLv) + "_" + std::to_string(growType) + "_" + std::to_string(lv);
}

const MstKeyTable<ArmsExpMst>& ArmsExpMstList::keyTable() {
    static const MstKeyTable<ArmsExpMst> table{
        "F_ARMS_EXP_MST",
        "N40Qek5z",
        {
            {"5UvTp7q1", &ArmsExpMst::setExpPatternID},
            {"D9wXQI2V", &ArmsExpMst::setLv},
            {"grKTq15A", &ArmsExpMst::setNeedExp},
        },
    };
    return table;
}

ArmsExpMst* ArmsExpMstList::getObject(int expPatternID, int lv) const {
    return firstOf(*this, [&](const ArmsExpMst& r) { return r.getExpPatternID() == expPatternID && r.getLv() == lv; });
}

// --- images ------------------------------------------------------------------

std::vector<std::string> ArmsImageMst::getAnimeImgList() const {
    std::vector<std::string> out;
    if (!_animeImgSub.empty()) out.push_back(_animeImgSub);
    out.push_back(_animeImg);
    return out;
}

std::string ArmsImageMst::getImgCgsParam(int n) const {
    const std::vector<std::string> pieces = mst_convert::pieces(_imgCgsInfo);
    if (n < 0 || static_cast<size_t>(n) >= pieces.size()) return "";
    return pieces[static_cast<size_t>(n)];
}

void ArmsImageMst::setHpDispPos(const std::string& v) {
    _hpDispPos = v;
    mst_convert::floatPoint(v, &_hpDispPoint);
}

void ArmsImageMst::setCursorDispPos(const std::string& v) {
    _cursorDispPos = v;
    mst_convert::floatPoint(v, &_cursorDispPoint);
}

const MstKeyTable<ArmsImageMst>& ArmsImageMstList::keyTable() {
    static const MstKeyTable<ArmsImageMst> table{
        "F_ARMS_IMG_MST",
        "z7Ywj9rx",
        {
            {"D34vc8Q7", &ArmsImageMst::setArmsImgID},
            {"w7sCfiL1", &ArmsImageMst::setExtraText1},
            {"j2PWmRC1", &ArmsImageMst::setArmsID},
            {"QkXo3AI5", &ArmsImageMst::setSummonerSex},
            {"4Nf5Ukm7", &ArmsImageMst::setSummonerHair},
            {"zKXSM4vh", &ArmsImageMst::setFullImg1},
            {"wHWHChDV", &ArmsImageMst::setFullImg2},
            {"YGVldhVW", &ArmsImageMst::setExtraText2},
            {"M2cv6dum", &ArmsImageMst::setImgThum},
            {"WpFjS0PA", &ArmsImageMst::setAnimeImg},
            {"NgRIeeJc", &ArmsImageMst::setAnimeImgSub},
            {"QqfI9mM4", &ArmsImageMst::setImgCgg},
            {"0QxL2is7", &ArmsImageMst::setImgCgsInfo},
            {"Rc6Y7ANx", &ArmsImageMst::setBaseImgPos},
            {"1W9CxaFK", &ArmsImageMst::setHomeImgPos},
            {"6z54rgb3", &ArmsImageMst::setDetailImgPos},
            {"MYK1fq6c", &ArmsImageMst::setConfirmImgPos},
            {"KC3Jk8Br", &ArmsImageMst::setSummonImgPos},
            {"7hLR6pDN", &ArmsImageMst::setCutInImgPos},
            {"3BpHN6VD", &ArmsImageMst::setHpDispPos},
            {"Lkh6gYkT", &ArmsImageMst::setCursorDispPos},
            {"v29WxbPd", &ArmsImageMst::setFaceDispStatus},
            {"pxt0BQ8I", &ArmsImageMst::setFootDispStatus},
        },
    };
    return table;
}

ArmsImageMst* ArmsImageMstList::getObject(int armsID, int sex, int hair) const {
    for (ArmsImageMst* set : *this) {
        if (set->getArmsID() != armsID) continue;
        const ArmsMst* arms = ArmsMstList::shared()->getObject(armsID);
        if (!arms) continue;
        if (arms->getSummonerID() == 1 && (set->getSummonerSex() != sex || set->getSummonerHair() != hair)) continue;
        return set;
    }
    return nullptr;
}

ArmsImageMst* ArmsImageMstList::getObjectByArmsID(int summonerID, int armsID) const {
    if (summonerID != 1) return getObject(armsID, 0, 0);
    const Appearance look = playerAppearance();
    return getObject(armsID, look.first, look.second);
}

void ArmsImageMstList::setAppearanceSource(std::function<Appearance()> source) {
    appearanceSource() = std::move(source);
}

ArmsImageMstList::Appearance ArmsImageMstList::playerAppearance() {
    return appearanceSource() ? appearanceSource()() : Appearance{0, 0};
}

// --- types and placements ----------------------------------------------------

const MstKeyTable<ArmsTypeMst>& ArmsTypeMstList::keyTable() {
    static const MstKeyTable<ArmsTypeMst> table{
        "F_ARMS_TYPE_MST",
        "Zxb8TPG7",
        {
            {"EYqkh05p", &ArmsTypeMst::setArmsTypeID},
            {"TIB6KkX3", &ArmsTypeMst::setTypeText1},
            {"76IHLVsz", &ArmsTypeMst::setTypeText2},
            {"2M4mQZgk", &ArmsTypeMst::setTypeText3},
            {"Sj9zR38K", &ArmsTypeMst::setTypeText4},
            {"V24ItzPn", &ArmsTypeMst::setTypeText5},
        },
    };
    return table;
}

const MstKeyTable<ArmsImgDispPosMst>& ArmsImgDispPosMstList::keyTable() {
    static const MstKeyTable<ArmsImgDispPosMst> table{
        "F_ARMS_IMG_DISP_POS_MST",
        "K98WsFzZ",
        {
            {"D34vc8Q7", &ArmsImgDispPosMst::setArmsImgID},
            {"aSJp1i9m", &ArmsImgDispPosMst::setSceneType},
            {"0I4MtuDa", &ArmsImgDispPosMst::setDispStatus},
        },
    };
    return table;
}

ArmsImgDispPosMst* ArmsImgDispPosMstList::getObject(int armsImgID, int sceneType) const {
    return firstOf(*this, [&](const ArmsImgDispPosMst& r) {
        return r.getArmsImgID() == armsImgID && r.getSceneType() == sceneType;
    });
}
