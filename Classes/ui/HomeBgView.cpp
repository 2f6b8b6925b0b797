#include "ui/HomeBgView.h"

#include "ui/LayerManager.h"

HomeBgView* HomeBgView::create(int layer, int bgId) {
    auto* view = new HomeBgView(layer, bgId);
    view->init();
    view->autorelease();
    return view;
}

int HomeBgView::SetupBGToLayer(int bgId, int layer) {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* target = layers->get(layer);
    if (!target) return 0;
    const std::string name = LAYER_NAME_PREFIX + std::to_string(bgId);
    if (target->getName() == name) return 0;
    layers->clear(layer, true);
    HomeBgView* view = create(layer, bgId);
    target->setSlideEnabled(false);
    target->addChild(view);
    target->setName(name);
    return 1;
}
