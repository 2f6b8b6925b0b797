#pragma once
#include <functional>

#include "script/Script.h"

// The battle-story fade: darkens the top of the screen over 0.25 s, runs its
// unit operation while dark, and clears it again over 0.25 s.
class CWorkBTLSTORY_Fade : public CScriptWorker {
public:
    static constexpr float kHalf = 0.25f;
    static constexpr const char* kEntryName = "CWorkBTLSTORY_Fade";

    explicit CWorkBTLSTORY_Fade(CScript* script) : _script(script) {}
    void setOperation(std::function<void()> operation) { _operation = std::move(operation); }
    // 1 once the field has cleared again.
    int update(float dt) override;
    int getState() const { return _state; }

private:
    // A new mask under the entry name, fading in (from clear) or out.
    void layMask(bool fadeIn);

    CScript* _script;
    float _timer = 0.0f;
    std::function<void()> _operation;
    int _state = 0;
};
