#pragma once
#include "HostSceneApplication.h"

namespace host {

// The unit's dictionary page of the demo unit Rina (10011) on a bare screen,
// in a list of three (Rina, Rina+ and Rina++, the last not obtained): the
// sub-header with her number, name and stars, her series picture, the tab
// window with her story and the party-combo button (demo combos name her).
class UnitPageDemo {
public:
    static constexpr int UNITS[] = {10011, 10012, 10013};
    static constexpr const char* TABLES[] = {"unit_mst",        "unit_explain_mst", "skill_mst",
                                             "skill_level_mst", "effect_process_mst", "effect_group_mst",
                                             "effect_mst",      "bg_mst",           "alt_skill_mst",
                                             "xqb_mst",         "unit_disp_pos_mst"};
};

class UnitPageDemoApplication : public HostSceneApplication {
public:
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    bool _reported = false;
    bool _imageIntro = false;
    int _comment = -1;
    engine::Vec2 _offset{-1, -1};
};

}  // namespace host
