#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "base/Ref.h"
#include "core/Actions.h"
#include "core/Node.h"

namespace tv2test {

// A node driven by an action manager of the test's own, stepped by hand at
// 1/60 s. Steps are numbered from 1: the first update after the action was
// added is step 1 and already advances the action by one frame.
class ActionFixture : public EngineTestFixture {
protected:
    void SetUp() override {
        EngineTestFixture::SetUp();
        manager = engine::ActionManager::create();
        node = engine::Node::create();
        node->setActionManager(manager.get());  // so cleanup reaches our manager
    }
    void TearDown() override {
        if (manager) manager->removeAllActions();
        node.reset();
        manager.reset();
        EngineTestFixture::TearDown();
    }

    engine::Action* run(engine::Action* action, engine::Node* target = nullptr) {
        manager->addAction(action, target ? target : node.get(), false);
        return action;
    }
    void steps(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++step;
            manager->update(dt);
        }
    }
    // Steps until the node has no running action; returns how many it took
    // (or limit + 1 when it never finished).
    int stepsUntilDone(engine::Action* action, int limit = 10000) {
        run(action);
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (manager->getNumberOfRunningActionsInTarget(node.get()) == 0) return i;
        }
        return limit + 1;
    }
    // A CallFunc that records "name@step".
    engine::CallFunc* mark(const std::string& name) {
        return engine::CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(step)); });
    }

    engine::RefPtr<engine::ActionManager> manager;
    engine::RefPtr<engine::Node> node;
    int step = 0;
    std::vector<std::string> log;
};

}  // namespace tv2test
