#pragma once
#include <string>

#include "scene/GameScene.h"

class SortInfoBase;

// An arms of the dictionary in a sorted list: its sort value, display order
// and id.
struct armDictSortStruct {
    int value = 0;
    int dispOrder = 0;
    int id = 0;
    // Ascending by value then display order, descending likewise; equal
    // entries by id, smaller first.
    static bool asc(const armDictSortStruct& a, const armDictSortStruct& b);
    static bool desc(const armDictSortStruct& a, const armDictSortStruct& b);
};

// The sort and filter dialog of the arms dictionary for the opener's scene
// id (the unit dictionary's is UnitDictSortScene beside its list): it keeps
// the chosen sort key, order and filter bits and stores them in
// UserArmsDictSortInfo on leaving.
// Least form: no buttons are drawn yet; leaving (back, or decide from a
// caller) stores the kept choice and pops.
class DictSortSceneBase : public GameScene {
public:
    void setParam(int firstLayer, int lastLayer, int sceneId);
    int getFirstLayer() const { return _firstLayer; }
    int getLastLayer() const { return _lastLayer; }
    int getTargetSceneID() const { return _sceneId; }

    void setSortKey(int key) { _sortKey = key; }
    void setOrder(int order) { _order = order; }
    void setFilterBit(int bit, bool hidden);
    int getSortKey() const { return _sortKey; }
    int getOrder() const { return _order; }
    // The kept choice into the store, saved for the scene id.
    void pushDecideButton();

    void initSubHeader() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

protected:
    DictSortSceneBase() = default;
    virtual SortInfoBase* store() const = 0;

private:
    int _firstLayer = 0;
    int _lastLayer = 0;
    int _sceneId = 0;
    int _sortKey = 0;
    int _order = 0;
    bool _left = false;
};

class ArmDictSortScene : public DictSortSceneBase {
public:
    ArmDictSortScene() { setName("ArmDictSortScene"); }

protected:
    SortInfoBase* store() const override;
};
