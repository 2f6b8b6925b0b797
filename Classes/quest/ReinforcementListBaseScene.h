#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "player/ReinforcementInfo.h"
#include "scene/GameScene.h"

class LayoutCache;
class MissionMst;

// The base of the helper choice screens: the helpers the server offered for
// the mission, grouped, sorted and filtered by the player's settings, drawn
// as a scrolling list of plates; the choice (a helper, none, or one of the
// player's own units) is written to UserMissionInfo before the screen goes
// on. Only the rows in an 8-row window carry their texts, so a long list
// stays cheap to scroll. Derived screens set the sort/filter scene id and
// say where the choice leads.
class ReinforcementListBaseScene : public GameScene {
public:
    using ReinList = engine::RefVector<ReinforcementInfo>;

    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int LIST_LAYER = 2;
    static constexpr int SCROLL_LAYER = 3;
    static constexpr int BUTTON_LAYER = 4;
    static constexpr int PLATE_TAG_BASE = 100;
    static constexpr int THUMB_TAG_BASE = 200;
    static constexpr int SORT_TAG_DEFAULT = 1;
    static constexpr int SORT_TAG_USED = 2;
    static constexpr int VISIBLE_ROWS = 8;
    static constexpr int ROW_GAP = 10;
    static constexpr int TWO_PARTY_EDIT_SCENE_ID = 2612;
    static constexpr int MISSION_SELECT_SCENE_ID = 15300;
    static constexpr int OWN_UNIT_SCENE_ID = 13010;
    static constexpr int CONFIRM_OWN_UNIT = 300;
    static constexpr float SLIDE_OUT_SECONDS = 0.15f;
    static constexpr const char* SORT_GROUP = "reinforcement_sort_filter_btn";
    static constexpr const char* NAME_FONT = "HiraKakuProN-W6";
    static constexpr const char* NUM_FONT = "font/common_num32_font.fnt";
    static constexpr const char* NUM_TEXTURE = "font/common_num32_font.png";

    explicit ReinforcementListBaseScene(int partyIndex);

    // --- the list's operations, in their fixed order
    virtual void touchSortFilterBtn();
    virtual void touchRemoveFilterBtn();
    virtual void touchReinforcement(int index);
    virtual void touchLongReinforcement(int index);
    virtual void changeNextScene() = 0;
    virtual void changeBackScene();

    // --- rules, also for tests
    // "user" + user id + "_" + user unit id + "_" + unit id: one offer.
    static std::string getCacheKey(const ReinforcementInfo* helper);
    // Mini-game kinds 1 and 2 are played without a helper.
    static bool isMinigameWithoutReinforcement(const MissionMst* mission);
    // Drops the summoner offers the player's side cannot take (a table by
    // function type and the heroine's switches).
    static ReinList filterSummoners(const ReinList& list);
    // The friend points a helper earns: its friend type's best rule x 2, 0 without one.
    static int getFriendPointFor(const ReinforcementInfo* helper);
    // The helper's thumbnail (its unit, or for a summoner offer the arms'
    // picture) with its level; false when neither master table has the unit.
    static bool drawHelperThumbnail(UICacheOwner* scene, int layer, ReinforcementInfo* helper,
                                    const engine::Rect& at, int tag, const std::string& key);
    // The first and second sphere icons, or a summoner offer's arms icon.
    static void drawHelperSphereIcons(UICacheOwner* scene, int layer, ReinforcementInfo* helper,
                                      const LayoutCache* first, const LayoutCache* second, float dy,
                                      const std::string& key);
    static bool isSummonerOffer(const ReinforcementInfo* helper);

    bool checkReinforcementSelectSkip();
    // Stores the helper (when one) for the party and goes on: to the
    // two-party edit when it opened this screen, else changeNextScene.
    void InnerChangeNextScene(ReinforcementInfo* helper);
    void pushSortFilterScene(int listLayer, int layerBase);
    void onTouchNotReinforceBtn();
    void onTouchUnitChoiseBtn();
    void updateReinListUpdateConect();
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int id) override;

    bool getReinforcementVisibleFlg(int row) const;
    int getReinforcementDispIndex() const;

    void createReinforcementList();
    void drawReinforcementList();
    void updateReinforcementVisible(bool force);
    void redrawReinforcementList();
    void updateSortFilterBtn();
    // Nothing in this screen; a derived list may show one.
    virtual void updateRemoveFilterBtn() {}

    // --- scene
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneVisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    int getPartyIndex() const { return _partyIndex; }
    int getSortSceneID() const { return _sortSceneId; }
    int getFirstDrawnRow() const { return _firstRow; }
    int getEntryCount() const { return _entryCount; }
    bool isSkip() const { return _skip; }
    bool isRedrawOnReturn() const { return _redrawOnReturn; }
    const ReinList& getReinforcementList() const { return _list; }
    const std::vector<std::string>& getDrawnKeys() const { return _drawnKeys; }
    // The list index drawn at each row (repeated offers take no row).
    const std::vector<int>& getRowIndexes() const { return _rowIndexes; }
    // How many rows had their texts created (not re-attached) so far.
    int getTextRowsCreated() const { return _textRowsCreated; }
    bool isInitDone() const { return _initDone; }

protected:
    void setSortSceneID(int id) { _sortSceneId = id; }
    float rowPitch() const;

private:
    // Creates the row's texts, or puts the cached ones back on the list layer.
    void showRowTexts(int listIndex, int row);
    void hideRowTexts(const std::string& key);
    int plateIndexAt(const engine::Vec2& point, int tagBase);

    int _partyIndex;
    int _sortSceneId = 0;
    int _firstRow = -1;
    int _entryCount = 0;
    bool _skip = false;
    bool _redrawOnReturn = false;
    bool _initDone = false;
    ReinList _list;
    std::vector<std::string> _drawnKeys;
    std::vector<int> _rowIndexes;
    int _textRowsCreated = 0;
};
