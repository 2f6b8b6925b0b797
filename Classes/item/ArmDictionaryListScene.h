#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "item/DictionaryListBaseScene.h"
#include "master/ArmsMst.h"
#include "player/SortInfoBase.h"

class ArmDescriptionScene;

// The arms dictionary (scene id 30700): the unit dictionary's five-column
// grid over every arms the master flags for the dictionary, with its
// dialog's filters and eight sorts. An arms whose bit is on in switch 51 is
// shown and opens its page, unless it is the heroine's while she is not yet
// open; every other entry is secret and takes no touch. 45 cells are drawn
// at opening (30 after a redraw), then 5 a frame; only the pictures of a
// window of 30 entries around the scroll position are visible.
class ArmDictionaryListScene : public DictionaryListBaseScene {
public:
    static constexpr int SCENE_ID = 30700;
    static constexpr int DICT_SWITCH_ID = 51;
    static constexpr int FIRST_DRAW = 45;
    static constexpr int REDRAW_FIRST = 30;
    static constexpr int SORT_TAG = 1001;
    static constexpr int SORT_USED_TAG = 1002;
    static constexpr int REMOVE_TAG = 101;
    static constexpr int BIT_HERO = 32;
    static constexpr int BIT_HEROINE = 33;
    static constexpr int BIT_OBTAINED = 34;
    static constexpr int BIT_NOT_OBTAINED = 35;
    static constexpr int HERO = 1;
    static constexpr int HEROINE = 2;

    ArmDictionaryListScene();
    ~ArmDictionaryListScene() override;

    // --- the list
    void createArmDictList();
    std::vector<ArmsMst*> filterArmList(const std::vector<ArmsMst*>& list) const;
    std::vector<ArmsMst*> sortArmList(const std::vector<ArmsMst*>& list) const;
    static int getSortArmValue(int sortState, const ArmsMst* arms);
    // Whether the filter map hides the arms; obtained is the switch bit alone.
    static bool isArmHidden(const ArmsMst* arms, const SortInfoBase::FilterState& filter, bool obtained);
    // The state text of switch 51, "" without one.
    static std::string getDictSwitchText();
    static bool isObtained(const ArmsMst* arms, const std::string& switchText);
    // Obtained, and not the heroine's while she is not open.
    static bool isShown(const ArmsMst* arms, const std::string& switchText, bool heroineOpen);
    static std::string getUnitCacheKey(int id) { return "unit" + std::to_string(id); }

    // --- drawing
    void drawArmDictionary(int start, int count) { drawEntries(start, count); }
    void redrawUnitList() { redrawList(0); }

    // --- touches
    // A shown entry's page over the whole list at use layer 5; null for a
    // secret one.
    ArmDescriptionScene* createArmPage(int index) const;
    void touchArmThum(int index);

    // --- the grid's row
    const Row& row() const override;
    SortInfoBase* store() const override;
    int getEntryCount() const override { return static_cast<int>(_entries.size()); }
    std::string getEntryKey(int index) const override;

    const engine::RefVector<ArmsMst>& getEntries() const { return _entries; }

protected:
    void buildList() override { createArmDictList(); }
    void drawEntry(int index, const engine::Vec2& at, const std::string& key) override;
    void touchEntry(int index) override { touchArmThum(index); }
    DictSortSceneBase* createDialog() const override;

private:
    engine::RefVector<ArmsMst> _entries;
};
