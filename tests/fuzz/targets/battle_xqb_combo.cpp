// A party combo's master rows as the choreography reads them: process rows
// ("P|priority|target type|target id|cmd id|param"), incidental entries
// ("I|id|param") and the combo's incidental list ("C|ids"), over three
// taking-part units 3001 to 3003. The engine parses them into scripts,
// copy units and animations, runs them frame by frame and exits; the
// scripts' commands always come from rows of the combo, in file order.
#include <string>
#include <vector>

#include "FuzzBattleUnit.h"
#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "master/XQBMst.h"

namespace {

// Set on the combo and on each process row, so the rows belong to the combo being played.
constexpr int kCombo = 1;
// Bounds the playing loop, so a combo that never reports its end still reaches exit and the
// clean-up.
constexpr int kFrameCap = 2000;

// Lines are taken in file order, and one whose first field is none of the three letters is
// skipped. Only "P" lines raise rows. "P|5|1|3002|7|x" gives priority 5, target type 1, target id
// "3002" kept as text, command 7 and param "x".
void readRows(const std::string& in, XQBMst* combo, size_t* rows) {
    for (const std::string& line : text_lists::splitKeepEmpty(in, "\n")) {
        const std::vector<std::string> f = text_lists::splitKeepEmpty(line, "|");
        // A short line is accepted: its absent fields read as empty text.
        auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
        if (field(0) == "P") {
            auto* row = new XQBProcessMst();
            row->setXqbID(kCombo);
            row->setPriority(text_numbers::readInt(field(1)));
            row->setTargetType(text_numbers::readInt(field(2)));
            row->setTargetID(field(3));
            row->setCmdID(text_numbers::readInt(field(4)));
            row->setProcessParam(field(5));
            XQBProcessMstList::shared()->addObject(row);
            ++*rows;
        } else if (field(0) == "I") {
            auto* record = new XQBIncidentalMst();
            record->setIncidentalID(text_numbers::readInt(field(1)));
            record->setIncidentalParam(field(2));
            XQBIncidentalMstList::shared()->addObject(record);
        } else if (field(0) == "C") {
            combo->setIncidentalInfo(field(1));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string in = tv2fuzz::text(data, size);
    {
        auto combo = engine::adoptRef(new XQBMst());
        combo->setXqbID(kCombo);
        size_t rows = 0;
        readRows(in, combo.get(), &rows);
        // Holds the references while units carries bare pointers to the same objects, so it has to
        // outlive the engine's use of them.
        std::vector<engine::RefPtr<tv2fuzz::FuzzBattleUnit>> held;
        std::vector<BattleUnit*> units;
        for (int i = 0; i < 3; ++i) {
            held.push_back(engine::adoptRef(new tv2fuzz::FuzzBattleUnit(1)));
            BattleUnit* unit = held.back().get();
            unit->setUnitID(3001 + i);
            unit->setHp(100);
            // The units stand in a row at x 400, 460 and 520.
            unit->setDefaultX(400 + 60 * i);
            unit->setDefaultY(500);
            unit->setPosition(400 + 60 * i, 500);
            units.push_back(unit);
        }
        BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
        const int index = list->getVacantIndexUniqe();
        // The list is shared between inputs; slot 0 is free again because each run ends by
        // emptying it.
        tv2fuzz::require(index == 0);
        // The input's length also picks a flag: 12 bytes pass 0, 13 pass 1.
        list->setReadyParam(index, size % 2, combo.get(), units, false);
        list->initEngine(index);
        // Summed over all scripts: three "P" lines allow at most three commands in total.
        size_t commands = 0;
        for (BattleXqbScript* script : list->getEngine(index)->getScripts()) commands += script->getCmdList().size();
        tv2fuzz::require(commands <= rows);
        list->setStartFlg(index, true);
        for (int frame = 0; frame < kFrameCap; ++frame) {
            list->process(index);
            if (list->isEndAll(index)) break;
        }
        // Runs after a normal end and after the frame cap alike; either way no units and no combo
        // may stay behind.
        list->exit(index);
        tv2fuzz::require(list->getEngine(index)->getXQBUnit().empty() && list->getProcXqbMst(index) == nullptr);
        list->removeAllObjects();
    }
    // These tables outlive the call, and rows left here would carry the next input's combo id
    // without being in its row count.
    XQBProcessMstList::shared()->removeAllObjects();
    XQBIncidentalMstList::shared()->removeAllObjects();
    EdgeAnimeList::shared()->removeAllAnime();
    tv2fuzz::drainPool();
    return 0;
}
