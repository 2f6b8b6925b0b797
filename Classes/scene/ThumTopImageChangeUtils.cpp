/*
 * Lets several badges on one thumbnail take turns by giving each an endless action of the same
 * total length, shifted by its place in the list. Sprites first leave the scene's own flashing
 * lists, then get their actions, and the list is stored under the thumbnail's key.
 */
#include "scene/ThumTopImageChangeUtils.h"

#include "core/ActionInterval.h"
#include "core/Node.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"

using namespace engine;

// The object is autoreleased, so a caller who wants to keep it must hold it, as the RefVector
// does.
FlashImg* FlashImg::create(Node* sprite, bool wasFlashing) {
    auto* img = new FlashImg();
    img->_sprite = sprite;
    img->_removed = wasFlashing;
    img->autorelease();
    return img;
}

float ThumTopImageChangeUtils::getPeriod() {
    return 2 * GameUtils::getAnimeFlashFadeTime() + GameUtils::getAnimeFlashWaitTime();
}

void ThumTopImageChangeUtils::addChangeFlashAnime(GameScene* scene, const std::string& key,
                                                  const std::vector<Node*>& sprites, FlashTable& table) {
    if (table.count(key)) return;
    RefVector<FlashImg> list;
    for (Node* sprite : sprites) {
        if (!sprite) continue;
        bool listed = false;
        // Out of the simple flashing, or a scene restart would flash it
        // over its turn.
        if (scene) {
            // The erase stands left of the ||, so it runs even when listed is already true.
            if (RefVector<Node>* stop = scene->getAnimeStopList()) listed = stop->eraseObject(sprite) || listed;
            if (RefVector<Node>* flash = scene->getAnimeFlashList()) listed = flash->eraseObject(sprite) || listed;
        }
        list.pushBack(FlashImg::create(sprite, listed));
    }
    setAnimeFlashing(list);
    table[key] = list;
}

void ThumTopImageChangeUtils::setAnimeFlashing(const RefVector<FlashImg>& list) {
    const float fade = GameUtils::getAnimeFlashFadeTime();
    const float wait = GameUtils::getAnimeFlashWaitTime();
    const float period = getPeriod();
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < n; ++k) {
        Node* sprite = list.at(static_cast<size_t>(k))->getSprite();
        if (!sprite) continue;
        // Ends the earlier turn, which would otherwise fade the sprite alongside the new one.
        sprite->stopAllActions();
        const float rest = static_cast<float>(n - 1) * period;
        Sequence* turn = nullptr;
        if (k == 0) {
            sprite->setOpacity(255);
            turn = Sequence::create(DelayTime::create(wait), FadeOut::create(fade), DelayTime::create(rest),
                                    FadeIn::create(fade));
        } else {
            sprite->setOpacity(0);
            // Badge k waits until the one before has faded out. With fade 0.5, wait 2 and three
            // badges, the period is 3 and rest is 6; badges 1 and 2 start at 2.5 and 5.5. Badge 2
            // ends at 8.5, just as badge 0 fades in again, and all cycles last 9.
            const float d = wait + fade + static_cast<float>(k - 1) * period;
            turn = Sequence::create(DelayTime::create(d), FadeIn::create(fade), DelayTime::create(wait),
                                    FadeOut::create(fade), DelayTime::create(rest - d));
        }
        RepeatForever* repeat = RepeatForever::create(turn);
        repeat->setTag(ACTION_TAG);
        sprite->runAction(repeat);
    }
}
