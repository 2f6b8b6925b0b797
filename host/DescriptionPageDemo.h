#pragma once
#include "HostSceneApplication.h"

namespace host {

// The library's description page over the demo unit Rina (10011) on a bare
// screen, in dictionary mode: her battle figure on the stage, the story tab
// of the window with her story, the motion, full-image and animation
// buttons. Her QB Flame Lance and her attack's effect process come from the
// demo masters; Rina+ (10012) is the second entry of the page's list, both
// obtained. --taps plays on it (demo/taps/page-effect.txt: effect mode, the
// normal attack, then the QB with its cut-in).
class DescriptionPageDemo {
public:
    static constexpr int UNIT = 10011;
    static constexpr int NEXT_UNIT = 10012;
    // The master tables the page reads, by their demo source names.
    static constexpr const char* TABLES[] = {"unit_mst",         "unit_explain_mst",   "skill_mst",
                                             "skill_level_mst",  "effect_process_mst", "effect_group_mst",
                                             "effect_mst",       "bg_mst"};
};

class DescriptionPageDemoApplication : public HostSceneApplication {
public:
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    bool _reported = false;
    int _mode = -1;
    int _state = -1;
    bool _cutIn = false;
};

}  // namespace host
