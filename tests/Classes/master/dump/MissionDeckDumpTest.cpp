#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/MissionDeckMst.h"

namespace {

class MissionDeckDump : public MasterFixture {};

struct DeckRow {
    int deck, position, role, skillLv;
    const char *name, *skills, *altSkills, *leaderSkills, *spheres;
};

// Deck frames are filled by code (no loader yet): frames set through every
// setter read as the kept dump, with the lists parsed from their texts.
TEST_F(MissionDeckDump, FramesFilledByCodeReadAsTheirKeptDump) {
    const DeckRow rows[] = {
        {1, 1, 0, 7, "Guest", "5,8", "40,,41", "90", "3,,4"},
        {1, 5, 0, 13, "Friend leader", "", "", "", ""},
        {2, 2, 1, 10, "", ",12", "x", " ", ","},
    };
    int n = 0;
    for (const DeckRow& row : rows) {
        auto* frame = new MissionDeckMst();
        frame->setDeckID(row.deck);
        frame->setPositionNo(row.position);
        frame->setRole(row.role);
        frame->setSkillLv(row.skillLv);
        frame->setName(row.name);
        frame->setSkillInfo(row.skills);
        frame->setAltSkillInfo(row.altSkills);
        frame->setLeaderSkillInfo(row.leaderSkills);
        frame->setSphereInfo(row.spheres);
        frame->setConditionType(++n);
        frame->setUnitID(100 + n);
        frame->setUnitLv(10 * n);
        frame->setBaseHpText("hp" + std::to_string(n));
        frame->setBaseAtkText("atk");
        frame->setBaseDefText("def");
        frame->setBaseMDefText("mdef");
        frame->setAltPoint(n);
        frame->setPassiveSkillInfo("p" + std::to_string(n));
        frame->setGuestText("g");
        frame->setAddHpStP(n);
        frame->setAddAtkStP(2 * n);
        frame->setAddDefStP(3 * n);
        frame->setAddMDefStP(4 * n);
        MissionDeckMstList::shared()->addObject(frame);
    }
    const auto line = [](const MissionDeckMst& r) {
        return TV2_MST_DUMP_LINE(TV2_MISSION_DECK_FIELDS)(r) + " leader=" + mstdump::show(r.IsRoleLeader()) +
               " qb=" + mstdump::show(r.getQbSkillID()) + " sqb=" + mstdump::show(r.getSqbSkillID()) +
               " skill2=" + mstdump::show(r.getSkillID(2)) + " alt=" + mstdump::show(r.getAltSkillArray()) +
               " alt1=" + mstdump::show(r.getAltSkillID(1)) + " leader0=" + mstdump::show(r.getLeaderSkillID(0));
    };
    engine::RefPtr<MissionDeckMst> fresh = engine::adoptRef(new MissionDeckMst());
    std::string dump = mstdump::records("mission deck frames", *MissionDeckMstList::shared(), line);
    dump += "[fresh]\n" + line(*fresh) + "\n";
    mstdump::expectKept("mission_deck", dump);
}

}  // namespace
