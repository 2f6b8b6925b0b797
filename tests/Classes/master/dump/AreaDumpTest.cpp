#include <string>
#include <vector>

#include "../MasterFixture.h"
#include "../MasterDump.h"
#include "master/AreaMst.h"
#include "master/GimmickMst.h"

namespace mstdump {

inline std::string show(const engine::Vec2& p) { return "(" + show(p.x) + "," + show(p.y) + ")"; }
inline std::string show(const AreaMst::AreaMstArrowInfo& a) {
    return std::to_string(a.from) + ":" + std::to_string(a.value) + "@" + std::to_string(a.to);
}

}  // namespace mstdump

// After the element forms above: the list form finds them when it is defined.
#include "DumpLists.h"

namespace {

#define AREA_DUMP(X) TV2_AREA_FIELDS(X) X(KEEP, _, Arrows, "")

class AreaDump : public MasterFixture {};

// The area, area mask and gimmick tables of the full fixture set read as
// their kept dump, each area with its walks up the tree and its image names.
TEST_F(AreaDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    const AreaMstList* areas = AreaMstList::shared();
    const auto line = [areas](const AreaMst& r) {
        const AreaMst* root = areas->getRootArea(r.getAreaID());
        const AreaMst* dungeon = areas->GetDungeonAreaMst(r.getAreaID());
        std::string names;
        for (auto make : {&AreaMst::MakeDimentionTopBGImageName, &AreaMst::MakeDimentionTopBGSSPackName,
                          &AreaMst::MakeWorldVisionImageName, &AreaMst::MakeWorldLabelImageName,
                          &AreaMst::MakeBannerImageNameOfDimentionQuest,
                          &AreaMst::MakeBannerLabelImageNameOfDimentionStoryQuest,
                          &AreaMst::MakeWindowTitleImageNameOfStoryQuestCondition, &AreaMst::MakeKeyImageNameOfKeyQuest}) {
            std::string name = "-";
            (r.*make)(name);
            names += (names.empty() ? "" : ",") + name;
        }
        return TV2_MST_DUMP_LINE(AREA_DUMP)(r) + " root=" + mstdump::show(root ? root->getAreaID() : -1) +
               " world=" + mstdump::show(areas->GetWorldIDByAreaID(r.getAreaID())) +
               " dungeonArea=" + mstdump::show(dungeon ? dungeon->getAreaID() : -1) +
               " bgm=" + mstdump::show(areas->GetBGMIDOfWorld(r.getAreaID())) + " names=" + names;
    };
    std::string dump = mstdump::table<AreaMstList>(line);
    dump += mstdump::table<AreaMaskMstList>(TV2_MST_DUMP_LINE(TV2_AREA_MASK_FIELDS));
    dump += mstdump::table<GimmickMstList>(TV2_MST_DUMP_LINE(TV2_GIMMICK_FIELDS));
    engine::RefPtr<AreaMst> fresh = engine::adoptRef(new AreaMst());
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(AREA_DUMP)(*fresh) + "\n";
    mstdump::expectKept("area", dump);
}

}  // namespace
