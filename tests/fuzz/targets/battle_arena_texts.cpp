// The arena opponent's texts from the server: a deck unit's hit-drop text,
// the battle record's drop information and a storm deck number, each read
// as the rival party reads them while it builds the opponent. Every drop
// read is a real entry, and only a four-number drop information naming a
// rival's place gives that one rival its sure drop.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/RivalParty.h"
#include "battle/RivalUnit.h"
#include "player/NpcUnitInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"

#include <cstdlib>

namespace {

constexpr int kRivals = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);

    UserArenaBattleInfoList::shared()->clear();
    UserArenaBattleInfo battle;
    battle.battleCnt = 1;
    battle.dropInfo.convert(text);
    battle.dropInfoText = text;
    UserArenaBattleInfoList::shared()->pushback(battle);

    std::vector<engine::RefPtr<NpcUnitInfo>> held;
    std::vector<NpcUnitInfo*> infos;
    for (int i = 0; i < kRivals; ++i) {
        UserArenaBattleUnitInfo record;
        record.battleCnt = 1;
        record.position = i;
        record.unitText = text;
        held.push_back(engine::adoptRef(new NpcUnitInfo()));
        held.back()->parse(&record);
        infos.push_back(held.back().get());
    }
    auto party = engine::adoptRef(new RivalParty());
    party->entry(infos);
    party->entryStorm(text);
    party->initialize();
    int sure = 0;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        if (static_cast<size_t>(unit->getDropItemCnt()) > text.size() / 3 + 1) std::abort();
        if (unit->getOnDeadDropItemList().size() > 1) std::abort();
        sure += static_cast<int>(unit->getOnDeadDropItemList().size());
    }
    if (sure > 1 || (sure == 1 && !battle.dropInfo.valid)) std::abort();
    UserArenaBattleInfoList::shared()->clear();
    tv2fuzz::drainPool();
    return 0;
}
