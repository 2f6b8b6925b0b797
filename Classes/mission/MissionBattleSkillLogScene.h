#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

// The in-battle log (14005): every skill an enemy announced and every line
// the mission script spoke, merged by entry number, grouped by wave and
// turn, filtered to all, speech only or skills only.
class BitmapLabelEx;

class MissionBattleSkillLogScene : public GameScene {
public:
    static constexpr int SCENE_ID = 14005;
    enum Filter { FILTER_ALL = 0, FILTER_SERIF = 1, FILTER_SKILL = 2 };
    enum Kind { KIND_SKILL = 0, KIND_SKILL_SPECIAL = 1, KIND_SERIF = 2 };
    static constexpr int TAG_FILTER_ALL = 3;
    static constexpr int TAG_FILTER_SERIF = 4;
    static constexpr int TAG_FILTER_SKILL = 5;
    static constexpr float SERIF_ROW_ADVANCE = 102;
    static constexpr float SKILL_ROW_ADVANCE = 88;
    static constexpr float CONTENT_TAIL = 15;

    class BattleDispLog : public engine::Ref {
    public:
        int entryNo = 0;
        int wave = 0;
        int turn = 0;
        std::string name;
        std::string message;
        std::string thumPath;
        int element = 0;
        int kind = KIND_SKILL;

        static bool comparePredicate(const BattleDispLog* a, const BattleDispLog* b) { return a->entryNo < b->entryNo; }
    };
    using DispList = std::vector<engine::RefPtr<BattleDispLog>>;

    // Both logs as display entries in entry-number order.
    static DispList buildDispList();
    // The name with the letter of its index: "A" for 0 to "Z" for 25; no
    // letter outside that range.
    static std::string nameWithIndex(const std::string& name, int monsterIndex);
    static std::string elementFrameName(int element);
    static bool isHidden(int filter, int kind);
    static int nextFilter(int filter) { return (filter + 1) % 3; }
    // A speech picture path from script data: no parent steps, not absolute.
    static bool isSafeThumPath(const std::string& path);
    // The sprite cache group of one enemy thumbnail.
    static std::string getLogThumCacheKey(const BattleDispLog& e);

    // One drawn piece of the list and where it starts.
    struct PlanRow {
        enum Type { SEPARATOR, TURN_HEADER, ENTRY } type;
        int wave, turn;
        float offset;
        const BattleDispLog* entry;  // ENTRY only
    };
    struct Plan {
        std::vector<PlanRow> rows;
        float contentHeight = 0;
    };
    // separatorHeight: the "wave_line" control's height + 2; turnHeight: the
    // height of that turn's number as drawn.
    static Plan planRows(const DispList& list, int filter, float separatorHeight,
                         const std::function<float(int turn)>& turnHeight);
    static Plan planRows(const DispList& list, int filter, float separatorHeight, float turnHeight) {
        return planRows(list, filter, separatorHeight, [turnHeight](int) { return turnHeight; });
    }
    static constexpr int TURN_FONT = 4;  // the standard 24-point number font

    MissionBattleSkillLogScene();

    void setParam(int baseLayer, float x, float y, bool embedded);
    void setParam(int baseLayer) { setParam(baseLayer, 57, 175, false); }
    int getBaseLayer() const { return _baseLayer; }
    int getMaskLayer() const { return _baseLayer + 1; }
    int getListLayer() const { return _baseLayer + 2; }
    int getScrollBarLayer() const { return _baseLayer + 3; }
    int getLabelLayer() const { return _baseLayer + 4; }
    bool isEmbedded() const { return _embedded; }
    engine::Vec2 getPosition() const { return _position; }
    int getFilter() const { return _filter; }
    const DispList& getDispList() const { return _list; }
    bool isFilterButtonShown() const { return _filterButtonShown; }
    const Plan& getPlan() const { return _plan; }

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    static constexpr int SUB_HEADER_LAYER = 57;
    static constexpr float SUB_HEADER_Y = 45;
    void initialize() override;
    void initSubHeader() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // A tap on the filter button: the next filter, the list again.
    void stepFilter();

private:
    void drawLogInfo();
    void drawRow(const PlanRow& row);
    // The turn's number in the number font at a UI point; null without the font.
    BitmapLabelEx* drawTurnNumber(int turn, float x, float y);
    void drawEnemyThumnail(const BattleDispLog& e, int layer, int z, float x, float y, float width, float height);

    DispList _list;
    Plan _plan;
    int _baseLayer = 2;
    engine::Vec2 _position{57, 175};
    bool _embedded = false;
    int _filter = FILTER_ALL;
    bool _filterButtonShown = false;
    bool _shownOnce = false;
};
