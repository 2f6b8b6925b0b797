#pragma once
#include "HostSceneApplication.h"

namespace host {

// Runs one screen of the summoner views over the demo data: the hero's
// illustration placed by its face point, by its foot point and mirrored, a
// two-file illustration, the hero's and the heroine's figures on their
// circles, the row choosing between the two summoners, one row of each arms
// skill row kind (learning, choice, learnable) and a strip of skill icons.
class SummonerViewsDemoApplication : public HostSceneApplication {
public:
    // The masters read from the demo's tables.
    static constexpr const char* TABLES[] = {"arms_mst", "arms_img_mst", "arms_img_disp_pos_mst", "arms_skill_mst",
                                             "summoner_mst"};

protected:
    GameScene* makeScene() override;
};

}  // namespace host
