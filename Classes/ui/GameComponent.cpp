/*
 * Keeps a process-wide registry of attached components, by node and as a whole, and drives a
 * component's start and update steps. Attaching a basic_component enters it in both sets and notes
 * the owner; detaching takes it out, and the destructor does so for one still registered. On top
 * of that, GameComponent turns init and update into onInit, onStart and onUpdate calls and finds
 * the layer its owner sits in.
 */
#include "ui/GameComponent.h"

#include "ui/GameLayer.h"
#include "ui/SceneSwitchFlags.h"

namespace ccsutil {
namespace component {

// ---------------------------------------------------------------- registry

component_impl::component_set& component_impl::all() {
    // Allocated once and never deleted, so a component destroyed during static destruction can
    // still reach the registry.
    static component_set* set = new component_set();
    return *set;
}

std::unordered_map<const engine::Node*, component_impl::component_set>& component_impl::byNode() {
    static auto* map = new std::unordered_map<const engine::Node*, component_set>();
    return *map;
}

void component_impl::register_component(basic_component* component) {
    if (!component || !component->getOwner()) return;
    const engine::Node* owner = component->getOwner();
    auto it = byNode().find(owner);
    if (it == byNode().end()) {
        component_set set;
        set.max_load_factor(1.0f);
        set.reserve(10);
        it = byNode().emplace(owner, std::move(set)).first;
    }
    it->second.insert(component);
    all().insert(component);
    component->_registeredOwner = owner;
}

void component_impl::unregister_component(basic_component* component) {
    if (!component) return;
    auto it = byNode().find(component->getOwner());
    if (it == byNode().end()) return;
    all().erase(component);
    it->second.erase(component);
    if (it->second.empty()) byNode().erase(it);
    component->_registeredOwner = nullptr;
}

// The result refers to the live set: attaching or detaching components while iterating over it can
// invalidate the iterator.
const component_impl::component_set& component_impl::get_components(const engine::Node* node) {
    static const component_set empty;
    if (!node) return all();
    auto it = byNode().find(node);
    return it == byNode().end() ? empty : it->second;
}

void component_impl::forget(basic_component* component) {
    all().erase(component);
    // The remembered owner serves only as a map key and is never dereferenced, so this works while
    // the node is being destroyed.
    auto it = byNode().find(component->_registeredOwner);
    if (it == byNode().end()) return;
    it->second.erase(component);
    if (it->second.empty()) byNode().erase(it);
}

// ---------------------------------------------------------------- basic_component

void basic_component::onAdd() {
    engine::Component::onAdd();
    component_impl::register_component(this);
}

void basic_component::onRemove() {
    component_impl::unregister_component(this);
    engine::Component::onRemove();
}

basic_component::~basic_component() {
    if (_registeredOwner) component_impl::forget(this);
}

}  // namespace component
}  // namespace ccsutil

// ---------------------------------------------------------------- GameComponent

bool GameComponent::init() {
    if (!basic_component::init()) return false;
    // The name is in place before onInit runs.
    setName(getTypeName());
    return onInit();
}

void GameComponent::update(float dt) {
    if (!_started) {
        // isStarted() is still false inside onStart; the first onUpdate follows in the same call.
        onStart();
        _started = true;
    }
    onUpdate(dt);
}

GameLayer* GameComponent::getOwnerLayer() const {
    for (engine::Node* node = getOwner(); node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<GameLayer*>(node)) return layer;
    }
    return nullptr;
}

bool GameComponent::isActive() const {
    GameLayer* layer = getOwnerLayer();
    return layer && layer->isActive();
}

bool GameComponent::isInStateSlideOfLayer() const {
    GameLayer* layer = getOwnerLayer();
    return layer && layer->IsInStateSlide();
}

bool GameComponent::IsSceneSwitching() { return SceneSwitchFlags::isSwitching4TouchComponent(); }
