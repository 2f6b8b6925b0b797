#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "master/ExchangeShopItemMst.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"
#include "ui/ALayoutSystem.h"

class CEndTimerRemain;
class GameSprite;

// The trade list (30120): the trade goods (shop type 33) of the player's
// summoner on open schedules, in four category tabs. Each row shows what the
// good gives, its price in achievement points, the stock left and until when;
// sold-out goods stay, greyed, only on a resetting counter. Drawing a
// category reports its unseen goods as seen with the next batch. A row or
// icon tap opens the trade dialog; a long press on an icon opens the reward's
// own page. Each return rebuilds the category from the stores.
class DurivizAdminstrationTradeListScene : public GameScene, public ALayoutSystem::CContainer {
public:
    static constexpr int SCENE_ID = 30120;
    static constexpr int BACK_SCENE_ID = 30100;
    static constexpr int SHOP_TYPE = 33;
    static constexpr int BG_LAYER = 1;
    static constexpr int TAB_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int SCROLL_LAYER = 4;
    static constexpr int TOP_LAYER = 71;
    static constexpr int DETAIL_LAYER = 5;
    static constexpr int ARMS_USE_LAYER = 3;
    static constexpr int NEW_ICON_Z = 100;
    static constexpr int GREY_Z = 10;
    static constexpr int CATEGORY_COUNT = 4;
    static constexpr const char* LAYOUT = "layout/duriviz/DurivizAdminTradeList.csv";

    enum eCategory { CATEGORY_UNIT = 1, CATEGORY_SPHERE = 2, CATEGORY_ITEM = 3, CATEGORY_OTHER = 4 };
    // What is given, by common type.
    enum { TYPE_UNIT = 10, TYPE_ARMS = 11, TYPE_ITEM = 20, TYPE_SPHERE = 21, TYPE_MATERIAL = 22,
           TYPE_IMPORTANT = 23, TYPE_KEY = 50 };

    using IconBuilder = std::function<void(int targetId, const engine::Vec2& offset, const tExchangeShopItemMst&)>;

    DurivizAdminstrationTradeListScene();
    ~DurivizAdminstrationTradeListScene() override;

    // --- the rules, from the stores
    // Limit less traded; 0 when the good's counter has no counter row.
    static int restOf(const tExchangeShopItemMst& good);
    // A counter row with either value set resets.
    static bool isResettingCounter(int counterId);
    // Whether the good gets a row (its schedule, counter and stock).
    static bool isListed(const tExchangeShopItemMst& good);
    // The seconds the time text counts: a known schedule's end as received,
    // else a resetting counter's seconds to its reset, else 0.
    static long long timeSeconds(const tExchangeShopItemMst& good);
    // The count and text key of the time text; the key alone for no time.
    struct TimeParts {
        std::string count;
        const char* unitKey = nullptr;
    };
    static TimeParts timeParts(long long seconds);
    static std::string timeText(long long seconds);
    // The stock text: "rest" text, the rest and "pieces" text.
    static std::string restText(int rest);
    // "999+" above 999.
    static std::string countText(int count);
    // The possession count of a reward for the player's summoner.
    static int possessionOf(int commonType, int id);

    // --- building
    void buildDict();
    void buildTab();
    void buildLayout();
    void createChangeList(int category);
    void buildList(const ExchangeShopItemMstList::List& rows);
    void buildPosNum(int count, const engine::Vec2& offset);
    void buildItemPosNum(int id, int commonType, const engine::Vec2& offset);
    IconBuilder createUnitPanel();
    IconBuilder createWeaponPanel();
    IconBuilder createItemPanel();
    IconBuilder createSphiaPanel();
    IconBuilder createMaterialPanel();
    IconBuilder createImportantPanel();
    IconBuilder createKeyPanel();

    // A row's or icon's tap: the dialog while the schedule is open.
    void openDetail(const tExchangeShopItemMst& good);
    // An icon's long press: the reward's own page.
    void longPressIcon(const tExchangeShopItemMst& good);
    void tapIcon(const tExchangeShopItemMst& good);

    // --- scene
    void initialize() override;
    void initSubHeader() override;
    void onSceneVisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- what was built, also for tests
    struct Row {
        tExchangeShopItemMst good;
        engine::Vec2 offset;
        int rest = 0;
        std::string restText;
        std::string timeText;
        std::string countText;  // empty: no possession count
        bool greyed = false;
        bool hasIcon = false;
        SSAnime* newIcon = nullptr;
        CEndTimerRemain* timer = nullptr;
    };
    const std::vector<Row>& getRows() const { return _rows; }
    int getSelectedCategory() const { return _category; }
    const std::map<int, ExchangeShopItemMstList::List>& getDict() const { return _dict; }
    bool isNoItemShown() const { return _noItem; }
    int getListBuildCount() const { return _buildCount; }
    GameSprite* getTab(int category) const;

private:
    IconBuilder iconBuilder(int commonType, bool hasIcon);

    std::map<int, ExchangeShopItemMstList::List> _dict;
    struct Tab {
        GameSprite* frame = nullptr;
        GameSprite* selected = nullptr;
        GameSprite* other = nullptr;
    };
    Tab _tabs[CATEGORY_COUNT];
    std::map<int, IconBuilder> _builders;
    int _category = CATEGORY_UNIT;
    bool _built = false;
    bool _noItem = false;
    int _buildCount = 0;
    int _building = -1;
    std::vector<Row> _rows;
    NewIconList _newIcons;
};
