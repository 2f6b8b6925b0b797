// Script layout files: every row through the tables' reader as the layout
// load hands a file's text (CLayoutMng::AddRows into the shared tables,
// emptied first as an interpreter's first init empties them), then every
// table used as the commands use it: character parts looked up, a composed
// sprite made from every character layout with its parts swapped in, an animation
// built from every frame-sprite layout (its files are missing here), every
// party row placed as a story's battle units, a window
// made in a balloon for every form of every window layout, the position rows
// read, and every "$" parameter read back through a script parameter.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/EdgeAnime.h"
#include "script/CharLayout.h"
#include "script/CombSprite.h"
#include "script/LayoutMng.h"
#include "script/MesRect.h"
#include "script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    CLayoutMng::ClearLayout();
    g_CLayoutMng.AddRows(std::string(reinterpret_cast<const char*>(data), size));
    double sum = 0;
    for (const auto& [name, layout] : g_CLayoutMng.getCharLayouts()) {
        for (const auto& [region, parts] : layout->getRegions()) {
            for (const auto& part : parts) {
                tv2fuzz::require(layout->GetPart(region, part->partName) == part);
                sum += part->x + part->y + part->rect.size.width + part->thumbRect.size.height;
            }
        }
        sum += layout->getOrigin().x + static_cast<double>(layout->getOffsets().size() + layout->getTypes().size());
        // The composed sprite a character entry makes, its fade lines from
        // the layout's first type; every region shows its default part.
        CCharLayout::COpt options;
        if (!layout->getTypes().empty()) {
            options.on = true;
            options.fadeStart = engine::clampToInt(layout->getTypes().begin()->second.b);
            options.fadeEnd = engine::clampToInt(layout->getTypes().begin()->second.a);
        }
        CombSprite* comb = CCharLayout::makeCombSprite(layout, options);
        tv2fuzz::require(comb != nullptr && comb->getChildrenCount() == 0);
        for (const auto& [region, parts] : layout->getRegions()) {
            CombSprite::CRegion* made = comb->getRegion(region);
            tv2fuzz::require(made != nullptr && comb->chgParts(region, made->defaultName, 1.0f, 0.5f));
        }
        comb->setMask(100);
        comb->update(0.25f);
        comb->update(0.5f);
        sum += comb->getWidth() + comb->getHeight() + comb->getChildrenCount();
    }
    for (const auto& [name, layout] : g_CLayoutMng.getEdgeLayouts()) {
        EdgeAnime* anime = layout->mkEdgeAnime(-1, 400);
        tv2fuzz::require(anime && !anime->getIsVisible());
        for (const auto& [label, anm] : layout->getAnms()) {
            tv2fuzz::require(layout->getAnmID(label) == anm.id && anime->existAnimeID(anm.id));
        }
        for (int step = 0; step < 4; ++step) anime->action();
        sum += anime->getSize().width + g_CLayoutMng.getPlayerPos(name).size() + g_CLayoutMng.getEnemyPos(name).size();
    }
    {
        // The party rows placed as a story places its battle units.
        CScript script;
        script.getResMng().setGroupsBound(true);  // the tables stay as the input made them
        script.init(46, nullptr);
        auto place = [&](const std::string& players, const std::string& enemies) {
            script.CScriptUnitENTRY(players, enemies);
            for (const CScriptUnitMng::Map* units : {&script.getUnitMng().getPlayers(), &script.getUnitMng().getOthers()}) {
                tv2fuzz::require(units->size() <= static_cast<size_t>(CScript::kPartySlots));
                for (const auto& [slot, unit] : *units) {
                    tv2fuzz::require(slot >= 0 && slot < CScript::kPartySlots && unit->getAnime() != nullptr);
                    sum += unit->getAnime()->getPositionUI().x;
                }
            }
            script.CScriptUnitDELETE();
        };
        for (const auto& [key, row] : g_CLayoutMng.getPlayerPositions()) place("PYPOS$" + key, "0");
        for (const auto& [key, row] : g_CLayoutMng.getEnemyPositions()) place("0", "ENPOS$" + key);
    }
    for (const auto& [name, layout] : g_CLayoutMng.getWindowLayouts()) {
        CMesRect03 balloon;
        for (const auto& [formName, form] : layout->getForms()) {
            balloon.create_window(name + "/" + formName, layout.get(), &form);
            tv2fuzz::require(balloon.current() != nullptr);
            for (const CScrWindowLayout::CTail& tail : form.tails)
                tv2fuzz::require(tail.index == -1 || (tail.index >= 0 && tail.side >= 0 && tail.side <= 3));
            balloon.setVisible(true);
            balloon.ReSize(form.size.width, form.size.height);
            balloon.SetFpos(form.tails[0].side, form.tails[0].flip, form.tails[0].offset);
            sum += balloon.GetTextRect().size.width;
        }
        sum += layout->getTextArea().width + layout->getTextColor().r + layout->getShadowColor().b +
               static_cast<double>(layout->getWindowImages().size() + layout->getTailImages().size());
    }
    for (const auto& [name, value] : g_CLayoutMng.getParams()) {
        const std::vector<std::string> values = CScript::getParams("X,param=" + name + ":0,");
        sum += static_cast<double>(values.size() + value.size());
    }
    CLayoutMng::ClearLayout();
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
