#include "master/MonsterMst.h"

#include "master/SkillMst.h"
#include "common/CommonUtils.h"

void MonsterMst::initData() {
    _monsterID = 0;
    _monsterName.clear();
    _monsterDispName.clear();
    _hp = _atk = _def = _mDef = _element = 0;
    _exp = _amount = 0;
    _imgThum.clear();
    _imgA.clear();
    _imgCgg.clear();
    _imgCgs.clear();
    _unitID = 0;
    _moveSpeed = 0;
    _actionMoveType = _skillMoveType = _backMoveType = 0;
    _description.clear();
    _effectFrame.clear();
    _damageFrame.clear();
    _aiID.clear();
    _afterImage = 0;
    _maxActCnt = _minActCnt = 0;
    _actRate = 0.0f;
    _monsterSkillSetID = 0;
    _skillLevel = 1;
    _badStateResists.clear();
    _maxZodDrop = _zodDropCnt = 0;
    _hpDispPos.clear();
    _hpDispPoint = engine::Vec2(0, 0);
    _buffIconDispPos.clear();
    _buffIconDispPoint = engine::Vec2(0, 0);
    _cursorDispPos.clear();
    _cursorDispPoint = engine::Vec2(0, 0);
    _moveOffset = "0,0";
    _debuffResist.clear();
    _damageResist.clear();
    _wait = 0;
    calcDamageType = 0;
    _passiveSkillInfo.clear();
    editStatus = 0;
    _effectProcessID = 0;
    _atkPartition.clear();
}

void MonsterMst::setHpDispPos(const std::string& v) {
    _hpDispPos = v;
    mst_convert::floatPoint(v, &_hpDispPoint);
}

void MonsterMst::setBuffIconDispPos(const std::string& v) {
    _buffIconDispPos = v;
    mst_convert::floatPoint(v, &_buffIconDispPoint);
}

void MonsterMst::setCursorDispPos(const std::string& v) {
    _cursorDispPos = v;
    mst_convert::floatPoint(v, &_cursorDispPoint);
}

engine::Vec2 MonsterMst::getMoveOffsetPoint() const {
    engine::Vec2 p(0, 0);
    mst_convert::floatPoint(_moveOffset, &p);
    return p;
}

int MonsterMst::getAtkPartitionPhysical() const { return mstTokenIntAt(getAtkPartition(), 0); }

int MonsterMst::getAtkPartitionMagic() const { return mstTokenIntAt(getAtkPartition(), 1); }

std::string MonsterMst::getImgCgsParam(int n) const {
    const std::vector<std::string> pieces = mst_convert::pieces(_imgCgs);
    if (n < 0 || static_cast<size_t>(n) >= pieces.size()) return std::string();
    return pieces[static_cast<size_t>(n)];
}

const MstKeyTable<MonsterMst>& MonsterMstList::keyTable() {
    static const MstKeyTable<MonsterMst> table{
        "F_MONSTER_MST",
        "L3DJusX0",
        {
            {"o49dYfpH", &MonsterMst::setMonsterID},
            {"Btf93Xs1", &MonsterMst::setMonsterName},
            {"3evIn0zZ", &MonsterMst::setMonsterDispName},
            {"e7DK0FQT", &MonsterMst::setHp},
            {"67CApcti", &MonsterMst::setAtk},
            {"q08xLEsy", &MonsterMst::setDef},
            {"Z8f2xpYg", &MonsterMst::setMDef},
            {"iNy0ZU5M", &MonsterMst::setElement},
            {"eyUo6a8c", &MonsterMst::setEffectFrame},
            {"6Aou5M9r", &MonsterMst::setDamageFrame},
            {"d96tuT2E", &MonsterMst::setExp},
            {"Rs7bCE3t", &MonsterMst::setAmount},
            {"M2cv6dum", &MonsterMst::setImgThum},
            {"2EF0d6ue", &MonsterMst::setImgA},
            {"QqfI9mM4", &MonsterMst::setImgCgg},
            {"0QxL2is7", &MonsterMst::setImgCgs},
            {"pn16CNah", &MonsterMst::setUnitID},
            {"qp37xTDh", &MonsterMst::setDescription},
            {"J2hPXGo5", &MonsterMst::setMoveSpeed},
            {"mv4o39Uz", &MonsterMst::setAttackMoveType},
            {"h2L1YI90", &MonsterMst::setBackMoveType},
            {"i74vGUFa", &MonsterMst::setAiID},
            {"wHyN2c0D", [](MonsterMst& r, const std::string& v) { r.setAtkPartition(v); }},
            {"y8cu5XYj", [](MonsterMst& r, const std::string& v) { r.setEffectProcessID(mst_convert::from<int>(v)); }},
            {"D4Y5bWK7", &MonsterMst::setAfterImage},
            {"oMGC3hW0", &MonsterMst::setMaxActCnt},
            {"m4EK7Gt6", &MonsterMst::setMinActCnt},
            {"6fwL59FT", mst_field::floatFromInt(&MonsterMst::setActRate)},
            {"KVZ8ag9n", &MonsterMst::setMonsterSkillSetID},
            {"XE7Yi5c3", &MonsterMst::setSkillMoveType},
            {"CEeqs63b", &MonsterMst::setBadStateResists},
            {"Najhr8m6", &MonsterMst::setMaxZodDrop},
            {"9FN0GAei", &MonsterMst::setZodDropCnt},
            {"3BpHN6VD", &MonsterMst::setHpDispPos},
            {"7cgsB48P", &MonsterMst::setBuffIconDispPos},
            {"Lkh6gYkT", &MonsterMst::setCursorDispPos},
            {"E19X6kmB", &MonsterMst::setPassiveSkillInfo},
            {"CYk84E3W", &MonsterMst::setMoveOffset},
            {"Y6bd4fXp", &MonsterMst::setDebuffResist},
            {"jm6JSK2D", &MonsterMst::setDamageResist},
            {"9pXSKmn1", &MonsterMst::setWait},
            {"Hu5E8VgS", [](MonsterMst& r, const std::string& v) { r.calcDamageType = mst_convert::from<int>(v); }},
            {"P_EDIT_STATUS", [](MonsterMst& r, const std::string& v) { r.editStatus = mst_convert::from<int>(v); }},
        },
        false,  // monsters of earlier missions stay reachable
    };
    return table;
}

void MonsterMstList::createDummy() {
    removeAllObjects();
    struct Dummy {
        int id;
        const char* name;
        int element;
    };
    const Dummy dummies[] = {{20352, "dummy1", 2}, {30551, "dummy2", 3}, {10352, "dummy3", 1}};
    for (const Dummy& d : dummies) {
        auto* m = new MonsterMst();
        m->setMonsterID(d.id);
        m->setMonsterName(d.name);
        m->setMonsterDispName(d.name);
        m->setElement(d.element);
        m->setHp(1000);
        m->setAtk(100);
        m->setDef(50);
        m->setMDef(50);
        m->setImgCgs("0,1,12");
        m->setMoveSpeed(3);
        m->setMaxActCnt(1);
        m->setMinActCnt(1);
        m->setActRate(100.0f);
        m->setMaxZodDrop(1000);
        m->setZodDropCnt(10);
        m->setAiID("1");
        m->setAtkPartition("100,0");
        addObject(d.id, m);
    }
}

std::vector<MonsterSkillSetMst::Entry> MonsterSkillSetMst::getSkillEntries() const {
    std::vector<Entry> out;
    for (const std::string& piece : mst_convert::tokens(_skillInfo)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        Entry e;
        e.skillID = mst_convert::from<int>(parts[0]);
        e.showName = parts.size() > 1 && mst_convert::from<int>(parts[1]) != 0;
        out.push_back(e);
    }
    return out;
}

const MstKeyTable<MonsterSkillSetMst>& MonsterSkillSetMstList::keyTable() {
    static const MstKeyTable<MonsterSkillSetMst> table{
        "F_MONSTER_SKILL_SET_MST",
        "4R9rMf80",
        {
            {"KVZ8ag9n", &MonsterSkillSetMst::setMonsterSkillSetID},
            {"5IyS4nBh", &MonsterSkillSetMst::setSkillInfo},
        },
    };
    return table;
}
