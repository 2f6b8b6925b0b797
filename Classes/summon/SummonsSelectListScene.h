#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

#include "master/GachaMst.h"

// The unit shop list of one summon page detail (4220).
// Least form: keeps the page detail it is given; not yet the unit rows,
// prices, control bars, the paged list and its sort and search.
class SummonsSelectListScene : public GameScene {
public:
    static constexpr int SCENE_ID = 4220;
    static constexpr int TOP_LAYER = 71;

    static SummonsSelectListScene* create() { return new SummonsSelectListScene(); }
    SummonsSelectListScene();

    void setParams(SummonPageDetailMst* detail) { _detail = detail; }
    SummonPageDetailMst* getPageDetail() const { return _detail.get(); }

private:
    engine::RefPtr<SummonPageDetailMst> _detail;
};
