#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "ui/BaseView.h"

class BitmapLabelEx;
class CProgressBar;
class PetMst;
class UserPetInfo;

// The partner's small animated figure (0 idle, 4 joy, 5 after joy).
class PetDotView : public CommonDotView {
public:
    static PetDotView* create(int layer, const engine::Rect& rect, const PetMst* pet, float scale, bool flipX);
    bool init(int layer, const engine::Rect& rect, const PetMst* pet, float scale, bool flipX);

protected:
    PetDotView() = default;
};

// What the partner's status panel shows.
class ViewPetStatusInfo : public engine::Ref {
public:
    static ViewPetStatusInfo* create();
    // The nickname (the pet's own name when empty), level and max level, and
    // the affinity gathered in the level against what the level needs (0 at
    // the top level).
    static ViewPetStatusInfo* create(const UserPetInfo* pet);

    const std::string& getName() const { return _name; }
    void setName(const std::string& v) { _name = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getMaxLv() const { return _maxLv; }
    void setMaxLv(int v) { _maxLv = v; }
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    int getNextExp() const { return _nextExp; }
    void setNextExp(int v) { _nextExp = v; }

private:
    ViewPetStatusInfo() = default;
    std::string _name;
    int _lv = 0;
    int _maxLv = 0;
    int _exp = 0;
    int _nextExp = 0;
};

// The partner's compact panel (156 x 96): name, level/max level, affinity
// still needed and a gauge. Its nodes leave the layer with the view.
class PetStatusView : public BaseView {
public:
    static constexpr const char* BACKGROUND = "partner_status_bg.png";
    static constexpr const char* MAX_TEXT = "----";
    static PetStatusView* create(int layer, const engine::Vec2& position, ViewPetStatusInfo* info);
    ~PetStatusView() override;

    // Kind 1 num14, kind 2 num16; align 2 right-aligns at the point.
    BitmapLabelEx* addNumLabel(const std::string& text, float dx, float dy, const engine::Color3B& colour, int align,
                               int fontKind);
    // Full at the top level, else the level's share, 0 to 100.
    static float gaugePercent(const ViewPetStatusInfo* info);

    engine::RefVector<engine::Node> getNodeList() const { return _nodes; }
    BitmapLabelEx* getLevelLabel() const { return _level; }
    BitmapLabelEx* getMaxLabel() const { return _max; }
    BitmapLabelEx* getNextLabel() const { return _next; }
    CProgressBar* getGauge() const { return _gauge; }
    ViewPetStatusInfo* getInfo() const { return _info.get(); }

private:
    PetStatusView() = default;
    void createView();
    engine::Node* place(engine::Node* node, float dx, float dy);

    int _layer = 0;
    engine::Vec2 _position;
    engine::RefPtr<ViewPetStatusInfo> _info;
    engine::RefVector<engine::Node> _nodes;
    BitmapLabelEx* _level = nullptr;  // in _nodes
    BitmapLabelEx* _max = nullptr;    // in _nodes
    BitmapLabelEx* _next = nullptr;   // in _nodes
    CProgressBar* _gauge = nullptr;   // in _nodes
};
