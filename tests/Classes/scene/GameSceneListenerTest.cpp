// A screen's custom-event listeners: heard while it lives, and safe to let go
// of when the dispatcher has already dropped them (as it does at shutdown).
#include <gtest/gtest.h>

#include <string>

#include "../scenekernel/KernelFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "scene/GameScene.h"

namespace {

using GameSceneListenerTest = kerneltest::KernelFixture;

TEST_F(GameSceneListenerTest, ADestroyedScreenOutlivesListenersTheDispatcherDropped) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    int heard = 0;
    {
        engine::RefPtr<GameScene> scene(new GameScene());
        scene->addCustomEventListener("SCREEN_PROBE", [&heard](engine::EventCustom*) { ++heard; });
        dispatcher->dispatchCustomEvent("SCREEN_PROBE");
        EXPECT_EQ(heard, 1);
        dispatcher->removeCustomEventListeners("SCREEN_PROBE");
        engine::AutoreleasePool::getInstance()->clear();
        dispatcher->dispatchCustomEvent("SCREEN_PROBE");
        EXPECT_EQ(heard, 1);
    }  // the screen goes with a listener the dispatcher no longer holds
    dispatcher->dispatchCustomEvent("SCREEN_PROBE");
    EXPECT_EQ(heard, 1);
}

}  // namespace
