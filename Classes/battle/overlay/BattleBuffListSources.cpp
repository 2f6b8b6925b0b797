// Where a player unit's passive rows come from: one table of sources, each
// with its entries, passive kind, disabled test and text and the flag that
// says the leader skill's part of a combined passive is off; then the four
// rules that colour a passive row and choose its second text.
#include <algorithm>

#include "battle/BattleParty.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitPassive.h"
#include "battle/SummonerUnit.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"

namespace {

using Source = BattleBuffListScene::Source;

// Ids for existUnitBuff. Each one switches off a whole kind of source through the predicates
// below, not a single passive.
constexpr int kLeaderSkillSealBuff = 72;
constexpr int kSphereSealBuff = 10012;
constexpr int kExtraSkillSealBuff = 10013;

// Either cause is enough: the bad state or the seal buff on the unit whose sheet is shown.
bool leaderSkillsOff(BattleUnit* u) { return u->isBadStateLSInvalid() || u->existUnitBuff(kLeaderSkillSealBuff); }
bool extraSkillsOff(BattleUnit* u) { return u->existUnitBuff(kExtraSkillSealBuff); }
bool spheresOff(BattleUnit* u) { return u->existUnitBuff(kSphereSealBuff); }
bool never(BattleUnit*) { return false; }
// In lookOfPassive the extra-skill half never decides anything, because a source with
// extraSkillsOff is already disabled and returns earlier. What remains is the bad state, which
// greys combined rows. The sphere variant below works the same way.
bool leaderOrExtraOff(BattleUnit* u) { return u->isBadStateLSInvalid() || extraSkillsOff(u); }
bool leaderOrSpheresOff(BattleUnit* u) { return u->isBadStateLSInvalid() || spheresOff(u); }

// The shown passive of one of the types whose proc is one of the skills'
// processes: its type, else 0.
int matchedType(BattleUnit* unit, const std::vector<int>& passiveIds, int plain, int combined) {
    // The order of the shown passives decides, not plain before combined: if a type 6 passive
    // comes before a type 3 one and both match, the result is 6. Matching goes by process id, so a
    // different skill with the same process also counts.
    for (BattlePassiveParam* shown : unit->getPassiveDisp()->getPassives()) {
        const int type = shown->getPassiveType();
        if (type != plain && type != combined) continue;
        for (int id : passiveIds) {
            const PassiveSkillMst* skill = PassiveSkillMstList::shared()->getObject(id);
            if (skill && skill->getProcessID() == shown->getProcID()) return type;
        }
    }
    // 0 means no match, and callers differ on it: extraSkills drops the group, while spheres and
    // armsSkills fall back to their plain type.
    return 0;
}

// The owner only supplies the skill. Whether it is disabled is tested later in collectSources on
// the unit being shown, which may be another unit. A null owner or an unknown leader skill adds
// nothing.
void addLeaderSkill(BattleUnit* owner, std::vector<Source>& out) {
    const LeaderSkillMst* leader = owner ? LeaderSkillMstList::shared()->getObject(owner->getLeaderSkillID()) : nullptr;
    if (!leader) return;
    Source s;
    s.type = 1;
    s.entries = SkillUtils::getLeaderSkillInfoListForBattle(leader);
    s.passiveIds = leader->getPassiveSkillIDList();
    out.push_back(std::move(s));
}

struct Context {
    BattleUnit* unit;
    BattleParty* party;
    bool friendHelper;
};

void partyLeader(const Context& c, std::vector<Source>& out) {
    addLeaderSkill(c.party ? c.party->getLeaderUnit() : nullptr, out);
}

void friendLeader(const Context& c, std::vector<Source>& out) {
    // Without the friendHelper flag the reinforcement's leader skill is left out, even when the
    // party has such a unit.
    if (c.friendHelper && c.party) addLeaderSkill(c.party->getReinforcementUnit(), out);
}

bool isSummoner(BattleUnit* unit) { return dynamic_cast<SummonerUnit*>(unit) != nullptr || unit->isSummonerFlg(); }

void extraSkills(const Context& c, std::vector<Source>& out) {
    // A unit set up without its record still has its id.
    const UnitMst* record = c.unit->getUnitMst() ? c.unit->getUnitMst() : UnitMstList::shared()->getObject(c.unit->getUnitID());
    // Summoners stop here and everyone else stops in armsSkills, so a unit never gets both kinds
    // of source.
    if (!record || isSummoner(c.unit)) return;
    const std::vector<int> groups = record->getPassiveSkillGroupArray();
    // The state word reads the first group the table knows, for every group.
    std::vector<int> stateIds;
    // The group chosen here need not give a row itself: with groups A and B both known and only B
    // matched below, B's row still takes its state word from A's passives.
    for (int id : groups) {
        if (const PassiveSkillGroupMst* group = PassiveSkillGroupMstList::shared()->getObject(id)) {
            stateIds = group->getPassiveSkillList();
            break;
        }
    }
    for (int id : groups) {
        const PassiveSkillGroupMst* group = PassiveSkillGroupMstList::shared()->getObject(id);
        const int type = group ? matchedType(c.unit, group->getPassiveSkillList(), 3, 6) : 0;
        if (type == 0) continue;
        Source s;
        s.type = type;
        s.entries = SkillUtils::getPassiveGroupProcessDescListForBattle(id);
        s.passiveIds = stateIds;
        out.push_back(std::move(s));
    }
}

void spheres(const Context& c, std::vector<Source>& out) {
    for (int id : c.unit->getEquipItemIDList()) {
        const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(id);
        if (!sphere) continue;
        Source s;
        const int type = matchedType(c.unit, sphere->getPassiveSkillIDList(), 2, 5);
        // An equipped sphere with no matching shown passive still gets its row, as plain type 2.
        s.type = type != 0 ? type : 2;
        s.entries = SkillUtils::getSphereSkillInfoListForBattle(sphere);
        s.passiveIds = sphere->getPassiveSkillIDList();
        out.push_back(std::move(s));
    }
}

void armsSkills(const Context& c, std::vector<Source>& out) {
    if (!isSummoner(c.unit)) return;
    for (int id : c.unit->getArmsSkillIDList()) {
        const ArmsSkillMst* arms = ArmsSkillMstList::shared()->getObject(id);
        if (!arms) continue;
        Source s;
        const int type = matchedType(c.unit, arms->getPassiveSkillIDList(), 4, 7);
        s.type = type != 0 ? type : 4;
        s.entries = SkillUtils::getArmsSkillInfoListForBattle(arms);
        s.passiveIds = arms->getPassiveSkillIDList();
        out.push_back(std::move(s));
    }
}

// The sources in the order a section walks them.
const struct SourceRow {
    // Only appends, filling type, entries and passiveIds; collectSources sets the remaining fields
    // from the other columns.
    void (*gather)(const Context&, std::vector<Source>&);
    int passiveKind;
    bool (*disabled)(BattleUnit*);
    const char* disabledKey;  // with "INVALID_STATE"; null: no text
    bool (*leaderSkillFlag)(BattleUnit*);
} kSources[] = {
    {partyLeader, 1, leaderSkillsOff, "LS", leaderSkillsOff},
    {friendLeader, 1, leaderSkillsOff, "LS", leaderSkillsOff},
    {extraSkills, 3, extraSkillsOff, "EXS", leaderOrExtraOff},
    {spheres, 2, spheresOff, "SPHERE", leaderOrSpheresOff},
    {armsSkills, 4, never, nullptr, leaderSkillsOff},
};

// Each combined type is its plain type plus 3, as in the matchedType calls: 2 and 5, 3 and 6, 4
// and 7.
bool isCombinedType(int type) { return type == 5 || type == 6 || type == 7; }

}  // namespace

std::vector<Source> BattleBuffListScene::collectSources(BattleUnit* unit, BattleParty* party, bool friendHelper) {
    std::vector<Source> out;
    if (!unit) return out;
    const Context context{unit, party, friendHelper};
    for (const SourceRow& row : kSources) {
        // Marks where this row's sources begin, so earlier ones keep their values. With one leader
        // source and then two spheres, the sphere row starts at 1 and stamps entries 1 and 2.
        const size_t first = out.size();
        row.gather(context, out);
        for (size_t i = first; i < out.size(); ++i) {
            Source& s = out[i];
            s.passiveKind = row.passiveKind;
            s.disabled = row.disabled(unit);
            s.disabledText = row.disabledKey ? getText(row.disabledKey) + getText("INVALID_STATE") : "";
            s.leaderSkillFlag = row.leaderSkillFlag(unit);
        }
    }
    return out;
}

BattleBuffListScene::PassiveLook BattleBuffListScene::lookOfPassive(BattleUnit* unit, const Source& source,
                                                                    int rowType) {
    // Must come first: a disabled source shows its own text whatever the leader skill flag or row
    // type says.
    if (source.disabled) return {GREY, source.disabledText, GREY};
    if (!source.leaderSkillFlag) {
        // Unconditional entries keep the first word; a conditional one says
        // whether its condition holds now.
        std::string state = getText("PERMANENCE");
        // Leaves state untouched when no passive is conditional, so the default word has to be set
        // before this call.
        getActivePassiveText(state, unit, source.passiveIds, source.passiveKind);
        // Compares displayed words, so the texts of PERMANENCE and PASSIVE_NO_ACTIVE must differ,
        // or unconditional rows would turn grey.
        const bool inactive = state == getText("PASSIVE_NO_ACTIVE");
        return {inactive ? GREY : WHITE, state, inactive ? GREY : WHITE};
    }
    // Leader skill sources never get here, as their disabled test and flag are the same. For a
    // sphere under the bad state but not sealed, a type 5 row turns grey with the leader skill
    // text, while a type 2 row stays white with no second text.
    if (isCombinedType(rowType)) return {GREY, getText("LS") + getText("INVALID_STATE"), GREY};
    return {WHITE, "", WHITE};
}
