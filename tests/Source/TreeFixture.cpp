/*
 * Turns pack text into loaded packages and package roots, and frees those roots again. Root chains
 * Load, PackageOf and the pool's New, then records the result in roots_. DeleteRoot and TearDown
 * both work from that list, so a root is deleted once. Played goes through the engine's own
 * instance calls instead and adds nothing to roots_.
 */
#include "TreeFixture.h"

#include <algorithm>

#include "Core/Engine/Runtime/Package.h"
#include "VfxbWriter.h"

using namespace MIRNCore;

namespace effects_test {

void TreeFixture::TearDown() {
    for (PackageInstance* r : roots_) InstanceAllocator::Delete(r);
    roots_.clear();
    CoreFixture::TearDown();
}

void TreeFixture::StartCore() {
    EngineInitializeParameter r = Record();
    r.ObjectMaxCount = 16;
    StartCore(r);
}

void TreeFixture::StartCore(const EngineInitializeParameter& record) { ASSERT_TRUE(Start(record)); }

Object TreeFixture::Load(const std::string& pack) {
    // A unit pivot scale first (the format's default is 0); the given
    // chunks come later and win.
    std::string image =
        VfxbFromText("Guid tag MIRN Ver u32 0x01010101 Pack { PvSx f32 1 PvSy f32 1 PvSz f32 1 " + pack + " }");
    return CreateDataObject(&image[0], uint32_t(image.size()), nullptr);
}

const Interface::IPackage* TreeFixture::PackageOf(Object o) {
    const ObjectHolder* h = Engine::GetObjectHolder(o);
    return h != nullptr ? h->m_pPackage : nullptr;
}

PackageInstance* TreeFixture::Root(const std::string& pack, float life, eLifeControlType type) {
    const Interface::IPackage* p = PackageOf(Load(pack));
    // Without a package there is nothing to build from, so the caller gets null and has to check
    // it.
    if (p == nullptr) return nullptr;
    const InstanceCreateParameter parameter = {nullptr, 0.0f, 0.0f, 1.0f, life, type};
    PackageInstance* root = InstanceAllocator::New<PackageInstance>(p, parameter, nullptr, 1u);
    if (root != nullptr) roots_.push_back(root);
    return root;
}

void TreeFixture::DeleteRoot(PackageInstance* root) {
    // Taken off the list before the delete, or TearDown would delete the same root again.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
    InstanceAllocator::Delete(root);
}

Instance TreeFixture::Played(const std::string& pack, float firstStep) {
    const Instance h = CreateInstance(Load(pack), nullptr);
    Play(h, 1.0f, false);
    Frame(firstStep);
    return h;
}

}  // namespace effects_test
