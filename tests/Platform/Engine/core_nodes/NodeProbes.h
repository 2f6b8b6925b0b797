#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Scene.h"
#include "render/Renderer.h"

namespace tv2test {

// Shared journal the probe nodes write to, so tests can read call order.
using Journal = std::vector<std::string>;
// Set when a probe dies. Shared, because a probe may die after the test body
// (in the fixture's reset) when a local flag would be gone.
using DeathFlag = std::shared_ptr<bool>;
inline DeathFlag deathFlag() { return std::make_shared<bool>(false); }

// Reports the stage callbacks and the destruction of a Node or Scene.
template <class Base>
class Probe : public Base {
public:
    void onEnter() override {
        log("enter:");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log("finish:");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        log("exitstart:");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        log("exit:");
        Base::onExit();
    }
    void cleanup() override {
        log("cleanup:");
        Base::cleanup();
    }

protected:
    Probe(const std::string& name, std::shared_ptr<Journal> journal, DeathFlag destroyed)
        : _journal(std::move(journal)), _destroyed(std::move(destroyed)) {
        this->setName(name);
    }
    ~Probe() override {
        if (_destroyed) *_destroyed = true;
    }
    void log(const char* what) {
        if (_journal) _journal->push_back(what + this->getName());
    }

    std::shared_ptr<Journal> _journal;
    DeathFlag _destroyed;
};

// A node that reports its life: destruction, stage callbacks and drawing.
class ProbeNode : public Probe<engine::Node> {
public:
    static ProbeNode* create(const std::string& name, std::shared_ptr<Journal> journal = nullptr,
                             DeathFlag destroyed = nullptr) {
        auto* n = new ProbeNode(name, std::move(journal), std::move(destroyed));
        n->autorelease();
        return n;
    }

    void draw(engine::Renderer*, const engine::Mat4&, uint32_t) override { log("draw:"); }
    void update(float) override { ++updates; }

    int updates = 0;

protected:
    using Probe::Probe;
};

// The same for scenes.
class ProbeScene : public Probe<engine::Scene> {
public:
    static ProbeScene* create(const std::string& name, std::shared_ptr<Journal> journal,
                              DeathFlag destroyed = nullptr) {
        auto* s = new ProbeScene(name, std::move(journal), std::move(destroyed));
        s->init();
        s->autorelease();
        return s;
    }

protected:
    using Probe::Probe;
};

inline std::vector<std::string> childNames(const engine::Node* parent) {
    std::vector<std::string> names;
    for (engine::Node* c : parent->getChildren()) names.push_back(c->getName());
    return names;
}

}  // namespace tv2test
