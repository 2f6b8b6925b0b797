#pragma once
#include <array>

#include "script/TagMessage.h"

// The interpreter's eleven text managers. Index 0 is not taken by speech;
// 1 to 10 serve the speech balloons.
class CScriptMsgMng {
public:
    static constexpr int kCount = 11;

    CTagMesMng& operator[](int index) { return _managers[static_cast<size_t>(index)]; }
    const CTagMesMng& operator[](int index) const { return _managers[static_cast<size_t>(index)]; }
    CTagMesMng* begin() { return _managers.data(); }
    CTagMesMng* end() { return _managers.data() + _managers.size(); }
    const CTagMesMng* begin() const { return _managers.data(); }
    const CTagMesMng* end() const { return _managers.data() + _managers.size(); }

    // Every manager has shown all its text (or holds none).
    bool isFinishDisp() const {
        for (const auto& mng : _managers)
            if (!mng.isFinish()) return false;
        return true;
    }

private:
    std::array<CTagMesMng, kCount> _managers;
};
