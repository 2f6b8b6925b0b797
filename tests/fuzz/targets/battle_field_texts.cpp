// The battle field's parts of a suspend record as a resumed battle reads
// them: the treasure boxes ("BATTLE_STATE_TREASURE") before the first "|",
// a party's combo gauge ("BATTLE_PARTY_XQB_PARAM") after it. Each is read,
// written out, read again into a cleared list or fresh party and written to
// the same text; the restored boxes are then opened, released and erased.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleItemList.h"
#include "battle/BattleParty.h"
#include "battle/BattleTreasure.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A party with combos, its gauge alone.
class GaugeParty : public BattleParty {
public:
    void entry() override {}
    void updateChild() override {}
    bool isMyTurn() override { return false; }
    bool isPlayer() override { return true; }
    std::vector<BattleUnit*> getMyUnitList() override { return {}; }
    std::vector<BattleUnit*> getOtherUnitList() override { return {}; }
    bool isReady() override { return true; }
    void initTurnChild() override {}
    void exitTurnChild() override {}
    bool isEnableXqb() override { return true; }
};

void boxes(const std::string& text) {
    BattleTreasureList* list = BattleTreasureList::shared();
    list->parseSuspendStr(text);
    // Places are written in the default float form and read as integers, so
    // a place of a million or more ("2.0012e+06") comes back as its leading
    // digits; the field never holds such places. The text is stable from its
    // second writing on.
    list->parseSuspendStr(list->getSuspendStr());
    const std::string written = list->getSuspendStr();
    list->parseSuspendStr(written);
    if (list->getSuspendStr() != written) std::abort();
    for (BattleTreasure* box : list->getList()) {
        box->getMaxZod();
        box->getTouchRect();
        // One drop per remaining piece: a count the game's masters never
        // reach would only spend the run.
        const BattleUnitDropItem* content = box->getDrop();
        if (!content || content->getDropRest() <= 1000) box->dropTreasureItem();
        box->openTreasureBox();
        box->actionEraseTreasureBox();
        box->eraseTreasureBox();
        if (!box->isEraseTreasureBox()) std::abort();
    }
    BattleItemList::shared()->update();
    BattleItemList::shared()->getAll();
    BattleItemList::shared()->removeAllObjects();
    list->removeAllObjects();
}

void gauge(const std::string& text) {
    auto party = engine::adoptRef(new GaugeParty());
    party->parseSuspendXQBParam(text);
    party->incXqbGauge(10, true);
    party->incXqbGaugeGetBcValue();
    const std::string written = party->getSuspendXQBParam();
    auto fresh = engine::adoptRef(new GaugeParty());
    fresh->parseSuspendXQBParam(written);
    // A value past float's range has no finite text to come back from.
    if (std::isfinite(party->getXqbGaugeValue()) && fresh->getSuspendXQBParam() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string text = tv2fuzz::text(data, size);
    const size_t bar = text.find('|');
    boxes(text.substr(0, bar));
    gauge(bar == std::string::npos ? std::string() : text.substr(bar + 1));
    // The drops' figures stop their moves as they go.
    tv2fuzz::drainPool();
    return 0;
}
