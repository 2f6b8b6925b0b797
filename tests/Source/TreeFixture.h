#pragma once
// The core started over the test areas, with packages loaded from text and
// package roots built directly in the instance pool (for the tree's own
// tests) or played through the engine's frame update.
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Core/Engine/EngineApi.h"
#include "Core/Engine/EngineInstance.h"
#include "RecordingNode.h"

namespace effects_test {

class TreeFixture : public CoreFixture {
protected:
    void TearDown() override;

    // Starts the core with the record (Record() when none is given).
    void StartCore();
    void StartCore(const MIRNCore::EngineInitializeParameter& record);
    // A package loaded from the inside of its "Pack { }" chunk, with a unit
    // pivot scale unless the chunks say otherwise.
    MIRNCore::Object Load(const std::string& pack = "");
    const MIRNCore::Interface::IPackage* PackageOf(MIRNCore::Object o);
    // A root of its own (not an engine instance): no loop, Rate 1, the life
    // and type given; deleted at tear-down when still there.
    MIRNCore::PackageInstance* Root(const std::string& pack = "", float life = 1000.0f,
                                    MIRNCore::eLifeControlType type = MIRNCore::eLifeControlType_Endless);
    void DeleteRoot(MIRNCore::PackageInstance* root);

    static void Frame(float frames = 1.0f) {
        MIRNCore::Update(MIRNCore::EngineUpdateParameter{frames, nullptr});
    }
    static MIRNCore::InstanceHolder& Entry(MIRNCore::Instance i) {
        return MIRNCore::Engine::m_pWorkData->instanceTable[i.m_SlotIndex];
    }
    // An instance of the package played and taken through one update.
    MIRNCore::Instance Played(const std::string& pack, float firstStep = 1.0f);

    std::vector<std::string> log_;
    std::vector<MIRNCore::PackageInstance*> roots_;
};

}  // namespace effects_test
