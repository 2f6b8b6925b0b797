/*
 * Puts monster records back to their defaults, reads numbers out of their packed text fields on
 * request, and can fill the table with fixed test monsters. The texts stay stored as they arrived,
 * and the getters here parse them again on each call.
 */
#include "master/MonsterMst.h"

#include "master/SkillMst.h"
#include "common/CommonUtils.h"

// A field of the list back to its value-initialised state; a ROW row keeps
// no member of its own.
#define TV2_MONSTER_CLEAR_(kind, T, N, K) TV2_MONSTER_CLEAR_##kind(N)
#define TV2_MONSTER_CLEAR_MEMBER_(N) m_##N = decltype(m_##N){};
#define TV2_MONSTER_CLEAR_VAL TV2_MONSTER_CLEAR_MEMBER_
#define TV2_MONSTER_CLEAR_VIRT TV2_MONSTER_CLEAR_MEMBER_
#define TV2_MONSTER_CLEAR_KEEP TV2_MONSTER_CLEAR_MEMBER_
#define TV2_MONSTER_CLEAR_INT_AS_FLOAT TV2_MONSTER_CLEAR_MEMBER_
#define TV2_MONSTER_CLEAR_PARSED TV2_MONSTER_CLEAR_MEMBER_
#define TV2_MONSTER_CLEAR_ROW(N)

void MonsterMst::initData() {
    // The macro picks a clearing rule by the field's kind. ROW expands to nothing, so
    // calcDamageType and editStatus are reset by hand below; the skill level and move offset must
    // follow this sweep, which would otherwise overwrite them with 0 and "".
    TV2_MONSTER_FIELDS(TV2_MONSTER_CLEAR_)
    m_SkillLevel = 1;
    m_MoveOffset = "0,0";
    calcDamageType = 0;
    editStatus = 0;
}

engine::Vec2 MonsterMst::getMoveOffsetPoint() const {
    engine::Vec2 p(0, 0);
    mst_convert::floatPoint(m_MoveOffset, &p);
    return p;
}

int MonsterMst::getAtkPartitionPhysical() const { return mstTokenIntAt(getAtkPartition(), 0); }

int MonsterMst::getAtkPartitionMagic() const { return mstTokenIntAt(getAtkPartition(), 1); }

void MonsterMstList::createDummy() {
    // Emptied first, so the result holds just the three rows below.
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
    // For example, "101:1,205" gives {101, true} and {205, false}: an entry without a flag hides
    // the name, as does a flag of 0.
    for (const std::string& piece : mst_convert::tokens(m_SkillInfo)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        Entry e;
        e.skillID = mst_convert::from<int>(parts[0]);
        e.showName = parts.size() > 1 && mst_convert::from<int>(parts[1]) != 0;
        out.push_back(e);
    }
    return out;
}

