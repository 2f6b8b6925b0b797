/*
 * Declares the illustration adjuster and its two forms, one for units and one for arms. The base
 * owns the anchor, both offsets, the held flags and the label, and calls the forms through two
 * hooks: createView when the view has to be rebuilt, updatePos when only the offset changes. A
 * form is given its id with setParams before the scene is initialised.
 */
#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "rules/SummonerIllustView.h"
#include "rules/UnitIllustView.h"
#include "scene/GameScene.h"

class ArmsMst;
class StringLabelList;
class SummonerIllustView;
class UnitIllustSettings;
class UnitIllustView;
class UnitMst;

// Places an illustration the way the game does and lets a developer nudge
// its face or feet offset onto a cross-hair with four arrows (held: faster
// and faster); the offset is shown, nothing is kept.
class DebugIllustAdjustScene : public GameScene {
public:
    enum Anchor { ANCHOR_FACE = 0, ANCHOR_FEET = 1 };
    enum Tag { TAG_BACK = 10000, TAG_UP = 10001, TAG_DOWN = 10002, TAG_LEFT = 10003, TAG_RIGHT = 10004,
               TAG_ANCHOR = 10005 };
    static constexpr int VIEW_LAYER = 11;
    static constexpr int GUIDE_LAYER = 12;
    static constexpr int BUTTON_LAYER = 13;
    // The largest move per updateEvent call, reached once the hold count is 90.
    static constexpr int MAX_STEP = 10;

    static engine::Vec2 defaultPosition(int anchor);
    // "x=<x> y=<y>", each written as a default-formatted stream writes a float.
    static std::string positionText(const engine::Vec2& offset);

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initConnect() override { setUseConnectScene(false); }
    // No sprite sheets are loaded here; a button whose frame is not in the cache is drawn as a
    // grey box.
    void loadFiles() override {}
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    // Left empty, so sliding the finger off an arrow does not end the hold.
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void updateEvent() override;

    int getAnchor() const { return _anchor; }
    // Returns a reference to the stored offset, so the handlers copy it before changing it.
    const engine::Vec2& getActivePos() const { return _anchor == ANCHOR_FEET ? _feetPos : _facePos; }
    void setActivePos(const engine::Vec2& offset);
    StringLabelList* getPositionLabel() const { return _positionLabel; }
    int getHoldCount() const { return _holdCount; }
    // False for tags that are not arrows.
    bool isHeld(int tag) const;

protected:
    // Replaces the current view. It runs on initialize and again on each anchor switch, so the old
    // view has to be removed first.
    virtual void createView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) = 0;
    virtual void updatePos(const engine::Vec2& offset) = 0;

private:
    void setIllust();
    void drawDispAnchor();
    void drawAdjustPos();
    void clearHeld();

    int _anchor = ANCHOR_FACE;
    // Separate offsets, so adjusting one anchor leaves the other alone.
    engine::Vec2 _feetPos;
    engine::Vec2 _facePos;
    StringLabelList* _positionLabel = nullptr;
    bool _up = false, _down = false, _left = false, _right = false;
    // Counts arrows held per updateEvent call, not time; it sets the step size.
    int _holdCount = 0;
};

class DebugUnitIllustAdjustScene : public DebugIllustAdjustScene {
public:
    ~DebugUnitIllustAdjustScene() override;
    void setParams(int unitId);
    UnitIllustView* getView() const { return _view.get(); }
    int getUnitId() const { return _unitId; }

protected:
    void createView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) override;
    void updatePos(const engine::Vec2& offset) override;

private:
    // A reference of its own, which keeps the view valid after its layer is cleared.
    engine::RefPtr<UnitIllustView> _view;
    engine::RefPtr<UnitMst> _unit;
    int _unitId = 0;
};

class DebugArmsIllustAdjustScene : public DebugIllustAdjustScene {
public:
    ~DebugArmsIllustAdjustScene() override;
    void setParams(int armsId);
    SummonerIllustView* getView() const { return _view.get(); }
    int getArmsId() const { return _armsId; }

protected:
    void createView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) override;
    void updatePos(const engine::Vec2& offset) override;

private:
    engine::RefPtr<SummonerIllustView> _view;
    engine::RefPtr<ArmsMst> _arms;
    int _armsId = 0;
};
