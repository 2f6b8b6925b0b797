/*
 * Keeps two cached buttons per group in step with whether a filter is in use. Each update creates
 * whichever half the scene's cache lacks, then sets visibility and touch on both, so it can be
 * repeated whenever the filter state changes. Hiding and lookup work on GROUP alone, so a pair
 * cached under another group is not reached by them.
 */
#include "scene/SortFilterButtons.h"

#include "scene/GameScene.h"
#include "ui/SpriteButton.h"

namespace {
constexpr const char* kPlain = "default";
constexpr const char* kUsed = "used";
}  // namespace

void SortFilterButtons::update(GameScene* scene, int layer, float x, float y, int plainTag, int usedTag,
                               bool filterUse) {
    update(scene, GROUP, layer, x, y, plainTag, usedTag, filterUse);
}

void SortFilterButtons::update(GameScene* scene, const std::string& group, int layer, float x, float y, int plainTag,
                               int usedTag, bool filterUse) {
    struct Look {
        const char* name;
        int tag;
        const char* normal;
        const char* label;
        bool shown;
    };
    const Look looks[] = {
        {kPlain, plainTag, "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png", !filterUse},
        {kUsed, usedTag, "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png", filterUse},
    };
    for (const Look& look : looks) {
        SpriteButton* button = scene->getCacheSpriteButton(group, look.name);
        // Layer, position and tag count only when the button is made; later calls change just
        // visibility and touch.
        if (!button) {
            button = SpriteButton::createWithSpriteFrameName(layer, x, y, look.tag, look.normal, look.label,
                                                             "btn_square_sub2.png", look.label);
            // A failed creation is not cached, so the next update tries again.
            if (!button) continue;
            scene->setCacheSpriteButton(group, look.name, button);
        }
        button->setIsVisible(look.shown);
        button->setIsEnable(look.shown);
    }
}

void SortFilterButtons::hide(GameScene* scene) {
    for (const char* name : {kPlain, kUsed}) {
        if (SpriteButton* button = scene->getCacheSpriteButton(GROUP, name)) {
            button->setIsVisible(false);
            button->setIsEnable(false);
        }
    }
}

SpriteButton* SortFilterButtons::get(const GameScene* scene, bool filterUse) {
    return scene->getCacheSpriteButton(GROUP, filterUse ? kUsed : kPlain);
}
