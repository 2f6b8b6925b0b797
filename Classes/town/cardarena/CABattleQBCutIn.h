#pragma once

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"
#include "town/cardarena/GCAStateMachine.h"

class LayoutCache;
class LayoutCacheList;
class SSAnime;
class SkillMstList;
class StringLabel;
class UnitMstList;

// The slide of a unit's picture and its QB skill's name when a card plays
// with QB. The node's anchor is its top-left corner; the computer's one is
// mirrored.
class CABattleQBCutIn : public engine::Node {
public:
    static CABattleQBCutIn* create(LayoutCacheList* layouts, UnitMstList* units, SkillMstList* skills);
    ~CABattleQBCutIn() override;

    // Position in UI points.
    void Init(int layer, const engine::Vec2& position, const float& z, bool mirrored);
    // Does nothing unless idle with its layouts and lists, and the unit and
    // its QB skill are on record.
    void StartCutin(int unitId);
    bool IsInStateIdle() const;
    void OnUpdateEvent(float dt) { _machine->update(dt); }

    void ChangeState(GCABaseState<CABattleQBCutIn>* state) { _machine->ChangeState(state); }
    bool IsInState(const GCABaseState<CABattleQBCutIn>* state) const { return _machine->IsInState(state); }
    int GetUnitId() const { return _unitId; }
    bool IsMirrored() const { return _mirrored; }
    float GetLabelStartX() const { return _labelStartX; }
    engine::Node* GetPicture() const { return _picture.get(); }
    StringLabel* GetNameLabel() const { return _nameLabel.get(); }
    SSAnime* GetNamePlate() const { return _namePlate.get(); }
    bool IsLabelFinished() const { return _labelFinished; }
    bool IsPictureFinished() const { return _pictureFinished; }
    engine::Vec2 GetPositionUI() const;

    void onEnterStateIdle() { setVisible(false); }
    void onUpdateEventStateIdle(const float&) {}
    void onExitStateIdle() {}
    void onEnterStatePlaying();
    void onUpdateEventStatePlaying(const float& dt);
    void onExitStatePlaying() {}

private:
    CABattleQBCutIn(LayoutCacheList* layouts, UnitMstList* units, SkillMstList* skills);
    void clearChildren();

    engine::RefPtr<LayoutCache> _base;
    engine::RefPtr<LayoutCache> _plate;
    UnitMstList* _units;  // process-wide tables, not counted

    SkillMstList* _skills;
    engine::RefPtr<GCAStateMachine<CABattleQBCutIn>> _machine;
    engine::RefPtr<engine::Node> _picture;
    engine::RefPtr<StringLabel> _nameLabel;
    engine::RefPtr<SSAnime> _namePlate;
    engine::Vec2 _picturePlace;
    int _unitId = 0;
    bool _mirrored = false;
    float _labelStartX = 0.0f;
    bool _labelFinished = false;
    bool _pictureFinished = false;
};

GCA_STATE(CABattleQBCutInStateIdle, CABattleQBCutIn, Idle)
GCA_STATE(CABattleQBCutInStatePlaying, CABattleQBCutIn, Playing)
