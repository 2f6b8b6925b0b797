// The battle item slots' part of a suspend record, as a resumed battle reads
// it (BattleEquipItemInfoList::loadCsv), then looked up and used as the
// battle does: what it kept writes out and reads back to the same text and
// the same number of slots, and no slot ever reports a negative count.
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "player/BattleEquipItemInfo.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    BattleEquipItemInfoList* slots = BattleEquipItemInfoList::shared();
    slots->loadCsv(tv2fuzz::text(data, size));
    const int count = slots->getCount();
    const std::string written = slots->getCsv();
    slots->loadCsv(written);
    if (slots->getCount() != count || slots->getCsv() != written) std::abort();
    for (int i = 0; i < count; ++i) {
        BattleEquipItemInfo* record = slots->getObject(i);
        if (!slots->exist(record->getItemID()) || !slots->getObjectWithDispOrder(record->getDispOrder())) std::abort();
        const int before = record->getItemNum();
        if (before < 0) std::abort();
        record->useItem();
        if (record->getItemNum() != (before > 0 ? before - 1 : 0)) std::abort();
        record->incItemNum(before);
        record->decItemNum(before);
        if (record->getItemNum() < 0) std::abort();
    }
    if (slots->getObject(count) != nullptr) std::abort();
    slots->removeAllObjects();
    tv2fuzz::drainPool();  // the list took the records autoreleased
    return 0;
}
