/*
 * Stages a combo mini game for a test and then plays it frame by frame. A test stores a combo
 * record and packs the animations, judge words and layout rows into one archive, then queues the
 * combo on the shared script engine list, and finally steps the game and sends it touches. The
 * record has to exist before the run is queued, because the run looks it up by its fixed id. The
 * script engine and sound lists are process-wide, so the teardown empties them before the base
 * fixture closes its world.
 */
#pragma once
// The party-combo games in play: their layouts (readable lines below), the
// animations they name with scripted lengths, a combo whose parameter text
// the game reads, and touches at UI points.
#include <string>
#include <utility>
#include <vector>

#include "MinigameFixture.h"
#include "battle/minigame/XQBActionBaseScene.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "core/Touch.h"
#include "lib/cri/SoundRequest.h"
#include "lib/cri/SoundRequestList.h"
#include "master/XQBMst.h"

namespace xqbgames {

// "x,y,width,height,id,name" in UI units on the 640 x 1136 canvas.
inline const std::vector<std::string> kSwordLayout = {
    "220,250,200,600,0,xqb_trigger_base", "0,150,640,900,0,sword_touch_rect",
    "130,300,40,40,0,arrow_left",         "470,300,40,40,0,arrow_right",
};

// The touch area spans y 250 to 950 and encloses the trigger base, while the time bar at y 120 to
// 160 lies above it.
inline const std::vector<std::string> kRushLayout = {
    "170,350,300,300,0,xqb_trigger_base", "0,250,640,700,0,rush_touch_rect",
    "60,120,520,40,0,time_bar",
};

// The judge line at y 400; notes run from y 10 to 600; the touch areas of
// tracks 1 and 2 overlap between x 310 and 330.
inline const std::vector<std::string> kRhythmLayout = {
    "120,300,400,400,0,xqb_trigger_base",
    "115,0,50,20,0,notes_start_pos_1",       "295,0,50,20,0,notes_start_pos_2",       "475,0,50,20,0,notes_start_pos_3",
    "115,590,50,20,0,notes_end_pos_1",       "295,590,50,20,0,notes_end_pos_2",       "475,590,50,20,0,notes_end_pos_3",
    "115,300,50,300,0,notes_bar_1",          "295,300,50,300,0,notes_bar_2",          "475,300,50,300,0,notes_bar_3",
    "90,380,100,40,0,xqb_origin_button_base_1", "270,380,100,40,0,xqb_origin_button_base_2",
    "450,380,100,40,0,xqb_origin_button_base_3",
    "0,300,330,400,0,chain_touch_rect_1",    "310,300,330,400,0,chain_touch_rect_2",  "420,300,220,400,0,chain_touch_rect_3",
};

inline const std::vector<std::string> kFlicLayout = {
    "300,500,20,100,0,decision_bar", "50,500,20,100,0,nots_bar_start", "570,500,20,100,0,nots_bar_end",
    "200,800,240,200,0,touch_began_pos", "0,200,300,60,0,start_telop",
};

// The last line gets its line break too, so {"a", "b"} becomes "a\nb\n" and an empty list gives an
// empty string.
inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The default id of combo() and the one runCombo() looks up; a record stored under another id is
// not the one that runs.
constexpr int kXqb = 9021;
constexpr int kShortFrames = 4;
constexpr int kGuideTextFrames = 20;

class XqbGamesFixture : public minigametest::MinigameFixture {
protected:
    void TearDown() override {
        if (!IsSkipped()) {
            BattleXqbScriptEngineList::shared()->removeAllObjects();
            SoundRequestList::shared()->removeAllObjects();
        }
        MinigameFixture::TearDown();
    }
    // The game's animations (each kShortFrames long, guide texts longer),
    // the judge words and the layout files.
    void packGame(const std::vector<std::string>& animes,
                  const std::vector<std::pair<std::string, std::vector<std::string>>>& layouts) {
        std::vector<critest::Entry> entries;
        ssbptest::Project action;
        action.cellMap("fx", "fx.png").cell("fx", "a", 0, 0, 8, 8);
        for (const std::string& anime : animes) {
            // A substring match, so the words may stand anywhere in the name to get 20 frames
            // instead of 4.
            const bool text = anime.find("guide_text") != std::string::npos;
            action.anime(anime, 60, text ? kGuideTextFrames : kShortFrames).part("body").key(0, "cell", 0, "fx/a");
        }
        entries.push_back({XQBActionBaseScene::PACKAGE, ssbptest::write(action), "", ""});
        ssbptest::Project words;
        words.cellMap("fx", "fx.png").cell("fx", "a", 0, 0, 8, 8);
        for (const char* anime : {"miss/anime", "hit/anime", "great/anime", "fantastic/anime"})
            words.anime(anime, 60, kShortFrames).part("body").key(0, "cell", 0, "fx/a");
        entries.push_back({XQBActionBaseScene::JUDGE_PACKAGE, ssbptest::write(words), "", ""});
        for (const auto& layout : layouts) entries.push_back({layout.first, joinLines(layout.second), "", ""});
        // A failed pack returns here, before the bind could wait on an archive that was not
        // written.
        ASSERT_NO_FATAL_FAILURE(world.pack("xqbgames.cpk", entries));
        FileManager::shared()->bindCpkAndWait("xqbgames.cpk");
    }
    // The list owns the record after this, so callers use the returned pointer without releasing
    // it.
    static XQBMst* combo(const std::string& text, int id = kXqb) {
        auto* c = new XQBMst();
        c->setXqbID(id);
        c->setXqbText(text);
        XQBMstList::shared()->addObject(c);  // takes over the reference
        return c;
    }
    // The player and the enemy carry the combo's value.
    std::vector<BattleUnit*> runCombo() {
        const std::vector<BattleUnit*> units = {battle->player(0), battle->enemy(0)};
        for (BattleUnit* unit : units) unit->setXqbSkillLevel(0);
        BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
        list->setReadyParam(0, 0, XQBMstList::shared()->getObject(kXqb), units, false);
        // The run index names slot 0, the slot filled by the line above, so the two calls keep
        // this order.
        list->setRunIndex(0);
        return units;
    }
    template <class Game, class Done>
    bool runUntil(Game* game, Done done, int cap = 900) {
        // The condition is tested before a frame is spent, and once more after the last one, so a
        // game that finishes exactly on frame 900 still counts.
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            frame(game);
        }
        return done();
    }
    template <class Game>
    static void touchAt(Game* game, float x, float y, int id = 0) {
        // Sends the beginning of a touch and no move or end; the touch is released on return
        // unless the game retains it.
        engine::RefPtr<engine::Touch> touch = engine::adoptRef(new engine::Touch());
        touch->setTouchInfo(id, engine::Vec2(x, y), engine::Vec2(x, y));
        game->onTouchBegan(touch.get(), nullptr);
    }
    static std::vector<int> battleSounds() {
        std::vector<int> out;
        for (const auto& r : SoundRequestList::shared()->getNowQueue()) out.push_back(r->getSoundID());
        return out;
    }
    static bool heard(int sound) {
        for (int s : battleSounds())
            if (s == sound) return true;
        return false;
    }
};

}  // namespace xqbgames
