#pragma once

class GameLayer;
class LayoutCacheList;

// The header strip (on the header layer) and the footer strip (on the footer
// layer) of the menu screens. Each kind has one process-wide status: -1 none
// shown, other values the kind shown; -2 passed to setStatus keeps the
// current kind.
// Least form: the status, the mask flag, the callback slots, the footer's button masks and the header's
// action-point kind; building the strips from their layouts, the player numbers
// and the slides come with the header and footer controllers.
class HFControllBase {
public:
    static constexpr int KEEP = -2;
    static constexpr int NONE = -1;

    HFControllBase(GameLayer* layer, LayoutCacheList* layoutCacheList, int& status);
    virtual ~HFControllBase() = default;

    // -2 keeps the kind; -1 means none; immediate is for the slides.
    void setStatus(int kind, bool immediate);
    int getStatus() const { return _status; }
    bool empty() const { return _status == NONE; }
    virtual void update() { ++_updates; }
    virtual void refresh() { ++_refreshes; }
    // The strip's masks (while a dialog covers it).
    void setMask(bool on) { _masked = on; }
    bool isMask() const { return _masked; }
    GameLayer* getLayer() const { return _layer; }
    LayoutCacheList* getLayoutCacheList() const { return _layoutCacheList; }
    int getUpdateCount() const { return _updates; }
    int getRefreshCount() const { return _refreshes; }

private:
    GameLayer* _layer;                  // one of the manager's layers
    LayoutCacheList* _layoutCacheList;  // the scene's; outlives this controller
    int& _status;
    bool _masked = false;
    int _updates = 0;
    int _refreshes = 0;
};
