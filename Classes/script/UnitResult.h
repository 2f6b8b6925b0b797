#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

class ArmsMst;
class CTex9Window;
class StringLabelList;
class UnitMst;
class UserArmsInfo;
class UserSummonerInfo;
class UserUnitInfo;

// The panel of a newly obtained unit: its illustration, a centred row of its
// element icon and name, and its comment in a speech balloon (none when the
// unit has no comment of that kind). Points are relative to the panel's top
// left, the panel first standing at UI (0, 0).
class CUnitResult : public GameNode {
public:
    using Callback = std::function<void()>;

    // Null when the panel cannot be made. The callback is kept for the
    // caller's sake and never called.
    static CUnitResult* create(const UserUnitInfo* unit, int commentKind, const Callback& callback);

    bool init() override;
    // A displacement of the top-left corner: UI (0, 0) leaves the parts
    // where they were drawn.
    void setPositionUI(const engine::Vec2& point) override;
    using GameNode::setPositionUI;
    virtual int getElement();
    virtual std::string getName();
    // Kind 0 and 1: the explanation's fifth and sixth texts; else empty.
    virtual std::string getComment(int kind);
    virtual engine::Node* getIllustView(const engine::Vec2& point);

    CTex9Window* getBalloon() const { return _balloon; }
    StringLabelList* getCommentLabel() const { return _comment; }
    const UnitMst* getUnitMst() const { return _unitMst; }

protected:
    CUnitResult() = default;
    void drawRelustUnit(int commentKind, const Callback& callback);

private:
    CTex9Window* _balloon = nullptr;     // a child of the panel
    StringLabelList* _comment = nullptr;  // a child of the panel
    const UnitMst* _unitMst = nullptr;    // not owned: the master table holds it
};

// The same panel for a summoner's arms: the summoner wearing them, and never
// a balloon.
class CArmsResult : public CUnitResult {
public:
    static CArmsResult* create(UserSummonerInfo* summoner, UserArmsInfo* arms, int commentKind,
                               const Callback& callback);

    int getElement() override;
    std::string getName() override;
    std::string getComment(int) override { return ""; }
    engine::Node* getIllustView(const engine::Vec2& point) override;

private:
    CArmsResult() = default;

    const ArmsMst* _armsMst = nullptr;  // not owned
    engine::RefPtr<UserSummonerInfo> _summoner;
    engine::RefPtr<UserArmsInfo> _arms;
};
