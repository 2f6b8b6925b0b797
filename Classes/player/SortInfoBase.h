#pragma once
#include <map>
#include <string>

#include "base/Ref.h"
#include "player/LocalSaveData.h"

// The sort and filter choice of one list screen: the sort screen's open tab,
// the sort key, the order and the filter values switched on. It is stored
// per screen (scene id) as one short text, so that a list opens again with
// what the player chose last. Subclasses differ only in where the text is
// stored (and in their button-to-filter tables). Main thread only.
class SortInfoBase : public engine::Ref {
public:
    using FilterState = std::map<int, bool>;

    bool getSelectTab() const { return _selectTab; }
    void setSelectTab(bool v) { _selectTab = v; }
    int getSortState() const { return _sortState; }
    void setSortState(int v) { _sortState = v; }
    int getOrderFlg() const { return _orderFlg; }
    void setOrderFlg(int v) { _orderFlg = v; }

    // True when at least one filter value is switched on.
    bool isFilterUse() const;
    const FilterState& getFilterState() const { return _filterState; }
    // An id never set reads false (and is not added).
    bool getFilterState(int id) const;
    void setFilterState(int id, bool flag) { _filterState[id] = flag; }
    // The sort screens edit a copy and hand it back on confirm.
    void setFilterState(const FilterState& state) { _filterState = state; }

    // The stored text: "sort_order:<order>,sort_state:<key>," then
    // "<id>:1," or "<id>:0," per filter id in ascending order.
    std::string createSaveDataString() const;
    static std::string createConfigParam(const std::string& key, const std::string& value) {
        return LocalSaveData::groupPair(key, value);
    }
    // Saves the current choice for the screen.
    void setFlgWithSceneID(int sceneId);
    // Resets to order 0, sort key 0 and no filters, then reads the screen's
    // stored text (pieces that are not one pair, and keys that are neither
    // the two names nor all digits, are skipped; the first entry of an id wins).
    void getFlgWithSceneID(int sceneId);
    // Every piece of exactly one ":" goes to the handler as key and value.
    static void parseSaveDataString(const std::string& text, const LocalSaveData::PairHandler& handler) {
        LocalSaveData::forEachGroupPair(text, handler);
    }
    // Every filter off (the ids stay), then saved.
    void selectAllFilter(int sceneId);
    // The sort key, then selectAllFilter; the order keeps its value.
    void setDefaultSortFilter(int sceneId, int sortState);
    void setDefaultSortFilter(int sceneId) { setDefaultSortFilter(sceneId, 0); }

    virtual void saveSortFilterFlg(const std::string& text, int sceneId) = 0;
    // "" when nothing is stored.
    virtual std::string loadSortFilterFlg(int sceneId) = 0;

    // A button position of the sort screen as a filter id: positions 0 to
    // count - 1 give first + position, any other position (negative ones
    // too) the catch-all id.
    static int filterBit(int position, int first, int count, int catchAll) {
        return position >= 0 && position < count ? first + position : catchAll;
    }

protected:
    SortInfoBase() = default;

private:
    void readPair(const std::string& key, const std::string& value);

    bool _selectTab = false;
    int _sortState = 0;
    int _orderFlg = 0;
    FilterState _filterState;
};

// A sort setting stored through LocalSaveData under a prefix and the scene
// id, for some prefixes followed by "_" and a tab number.
class StoredSortInfo : public SortInfoBase {
public:
    void saveSortFilterFlg(const std::string& text, int sceneId) override;
    std::string loadSortFilterFlg(int sceneId) override;

protected:
    enum class Tab { None, Numbered };
    StoredSortInfo(const char* prefix, Tab tab) : _prefix(prefix), _tab(tab) {}
    // The tab number of the key (0 unless a subclass sets it).
    int _tabNo = 0;

private:
    const char* _prefix;
    Tab _tab;
};

// The singleton of one sort setting class: created on first use, never freed.
template <class Self, class Base = StoredSortInfo>
class SortInfoSingleton : public Base {
public:
    static Self* shared() {
        static Self* instance = new Self();
        return instance;
    }

protected:
    using Base::Base;
};
