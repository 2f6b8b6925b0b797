#pragma once
// A tree node for the tests: it writes "<name>.<event>" for every event the
// tree sends it into a log (when it has one), and keeps counts and a sum of
// random draws of its own, so trees updated on worker threads can be
// compared without a shared log.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Engine/Instance/PackageInstance.h"

namespace effects_test {

class RecordingNode : public MIRNCore::BaseInstance {
public:
    RecordingNode(MIRNCore::PackageInstance* package, const MIRNCore::InstanceCreateParameter& parameter,
                  std::vector<std::string>* log, const char* name, const void* unit = nullptr);
    ~RecordingNode() override;

    bool IsEqual(const void* unit) const override { return unit != nullptr && unit == m_pUnit; }
    void OnFadeoutAndKill() override { Write("OnFadeoutAndKill"); }
    void OnCreate() override { Write("OnCreate"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnSetupUpdate() override;
    void OnUpdate() override;
    void OnUpdatePost() override { ++m_UpdatePostCount; }
    void OnDraw() override { ++m_DrawCount; }
    void OnUnlockLoopPoint() override { Write("OnUnlockLoopPoint"); }
    void OnKickTriggerEvent(int trigger) override { Write("OnKickTriggerEvent(" + std::to_string(trigger) + ")"); }
    void OnMoveToLoopPointBegin(float begin) override;
    void OnKillMassParticleEmission() override { Write("OnKillMassParticleEmission"); }
    int GetType() const override { return 4; }

    // The parameter for a child of parent: no loop, Rate 1.
    static MIRNCore::InstanceCreateParameter Parameter(MIRNCore::BaseInstance* parent, float length,
                                                       MIRNCore::eLifeControlType type);
    // Built in the pool and pushed under parent; null when the pool is empty.
    static RecordingNode* Under(MIRNCore::BaseInstance* parent, const MIRNCore::InstanceCreateParameter& parameter,
                                std::vector<std::string>* log, const char* name, const void* unit = nullptr);

    std::vector<std::string>* m_pLog;
    const char* m_Name;
    const void* m_pUnit;
    uint32_t m_SetupCount = 0, m_UpdateCount = 0, m_UpdatePostCount = 0, m_DrawCount = 0;
    uint64_t m_RandomSum = 0;  // draws of the package's generator in OnUpdate
    float m_LastSetupFrame = -1.0f;
    // Where this node writes whether its package still had its draw lists
    // when the node went; null: nowhere.
    bool* m_pSawDrawListsAtDestruction = nullptr;

private:
    void Write(const std::string& event);
};

}  // namespace effects_test
