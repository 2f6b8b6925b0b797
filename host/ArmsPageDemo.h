#pragma once
#include "HostSceneApplication.h"

namespace host {

// The arms' dictionary page of the demo's Hero Sword (101) on a bare screen,
// in a list of three: the player's summoner (the hero, look 1 of hair 2)
// holding it on the stage, the sub-header, the tab window with its story and
// only the story tab.
class ArmsPageDemo {
public:
    static constexpr int ARMS[] = {101, 102, 104};
    static constexpr const char* TABLES[] = {"arms_mst",        "arms_explain_mst",      "arms_img_mst",
                                             "skill_mst",       "skill_level_mst",       "effect_process_mst",
                                             "effect_group_mst", "effect_mst",           "bg_mst",
                                             "xqb_mst",         "arms_img_disp_pos_mst", "summoner_mst"};
};

class ArmsPageDemoApplication : public HostSceneApplication {
public:
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    bool _reported = false;
};

}  // namespace host
