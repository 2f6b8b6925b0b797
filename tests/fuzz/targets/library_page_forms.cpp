// A party-combo record's activation condition and a unit's alternative-form
// record text as the downloaded tables carry them (first line the condition,
// the rest the form text), read by the library's unit page: its combo and
// form buttons drawn, the form switched to and back, and a swipe.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "item/UnitDescriptionScene.h"
#include "master/PassiveSkillMst.h"
#include "master/XQBMst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string input = tv2fuzz::text(data, size);
    const size_t cut = input.find('\n');
    const std::string condition = input.substr(0, cut);
    const std::string formText = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    for (int id : {10011, 10012}) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setAltSkillInfo(id == 10011 ? "501" : "");
        UnitMstList::shared()->addObject(unit);
    }
    auto* alt = new AltSkillMst();
    alt->setAltSkillID(501);
    alt->setAltType(1);
    alt->setAltSkillName(formText);
    AltSkillMstList::shared()->storeRecord(alt);
    auto* combo = new XQBMst();
    combo->setActivateCond(condition);
    XQBMstList::shared()->storeRecord(combo);

    const bool names = DescriptionBaseScene::xqbNamesEntry(condition, 10011);
    if (condition.find("10011") == std::string::npos) tv2fuzz::require(!names);
    {
        engine::RefVector<UnitMst> list;
        list.pushBack(UnitMstList::shared()->getObject(10011));
        list.pushBack(UnitMstList::shared()->getObject(10012));
        engine::RefPtr<UnitDescriptionScene> page(new UnitDescriptionScene());
        page->setParams(list, UnitMstList::shared()->getObject(10011));
        page->initialize();
        tv2fuzz::require(page->hasXqbButton() == names);
        for (int step = 0; step < 2; ++step) {
            page->tapFormButton();
            page->updateEvent();
            // The page never shows a unit the table lacks.
            tv2fuzz::require(page->getUnitMst() && UnitMstList::shared()->getObject(page->getUnitMst()->getUnitID()));
        }
        page->swipeChangeUnit(-100);
        tv2fuzz::require(page->getUnitMst() != nullptr);
    }
    XQBMstList::shared()->removeAllObjects();
    AltSkillMstList::shared()->removeAllObjects();
    UnitMstList::shared()->removeAllObjects();
    tv2fuzz::drainPool();
    return 0;
}
