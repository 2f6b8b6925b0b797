#pragma once
// Clips: timeline items that act on the playing effect instead of showing
// something. Each constructor carries out its action at once and disables
// the clip, which its timeline then deletes in the same set-up pass; only
// the fading kill that ends the package keeps counting down.
#include <cstdint>

#include "Core/Engine/Instance/BaseInstance.h"
#include "Core/Engine/Interface/IRecords.h"

namespace MIRNCore {

class KillMassParticleEmissionClipInstance final : public BaseInstance {
public:
    KillMassParticleEmissionClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                         const ClipParameter& clip);
    int GetType() const override { return 5; }
};

class RandomTriggerKickClipInstance final : public BaseInstance {
public:
    RandomTriggerKickClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                  const ClipParameter& clip);
    int GetType() const override { return 5; }
};

class UnlockLoopPointClipInstance final : public BaseInstance {
public:
    UnlockLoopPointClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                                const ClipParameter& clip);
    int GetType() const override { return 5; }
};

class KillAndFadeoutClipInstance final : public BaseInstance {
public:
    KillAndFadeoutClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                               const ClipParameter& clip);
    void OnSetupUpdate() override;
    int GetType() const override { return 5; }

    float m_RemainingFrames;  // the countdown of mode 9
};

class EventCallbackClipInstance final : public BaseInstance {
public:
    EventCallbackClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                              const ClipParameter& clip);
    int GetType() const override { return 5; }
};

class SkipToFrameClipInstance final : public BaseInstance {
public:
    SkipToFrameClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter,
                            const ClipParameter& clip);
    int GetType() const override { return 5; }
};

class ExitClipInstance final : public BaseInstance {
public:
    ExitClipInstance(PackageInstance* package, const InstanceCreateParameter& parameter, const ClipParameter& clip);
    int GetType() const override { return 5; }
};

// The clip instance of the record's tag, one block; null for another tag
// or an empty pool. Not linked.
BaseInstance* CreateClip(PackageInstance* package, const InstanceCreateParameter& parameter,
                         const ClipParameter& clip);

}  // namespace MIRNCore
