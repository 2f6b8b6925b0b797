#pragma once
#include <vector>

#include "base/Ref.h"
#include "script/ButtonMng.h"

class CLogMsg;
class GameLayer;
namespace engine { class Node; }

// The story menu's backlog page: everything said so far (the interpreter's
// backlog record) in a scroll area between two shadows under its title
// plate, over a dim, with a close button the menu gives its action.
class CScriptBackLog {
public:
    static constexpr int kDimOpacity = 176;
    // The scroll area in UI units and the room below the record's entries.
    static constexpr float kViewTop = 150, kViewHeight = 800, kBottomMargin = 12;

    CScriptBackLog() = default;
    CScriptBackLog(const CScriptBackLog&) = delete;
    CScriptBackLog& operator=(const CScriptBackLog&) = delete;
    ~CScriptBackLog();

    // Builds the page on the frame layer, closed; the scroll and bar layers are cleared.
    void set(CLogMsg* record, int frameLayer, int scrollLayer, int barLayer, CButtonMng& buttons);
    void Open(bool open);
    bool isOpen() const { return _open != 0; }
    // Lays the scroll area out again for the record as it is now, newest entries in view.
    void setUpScroll();

    const CButtonMng::Button& getCloseButton() const { return _close; }
    // The dim, the title plate and the two shadows.
    const std::vector<engine::RefPtr<engine::Node>>& getNodes() const { return _nodes; }
    float getContentHeight() const { return _contentHeight; }

private:
    CLogMsg* _record = nullptr;
    CButtonMng* _buttons = nullptr;
    CButtonMng::Button _close;
    int _frameLayer = -1, _scrollLayer = -1, _barLayer = -1;
    GameLayer* _frameNode = nullptr;
    GameLayer* _scrollNode = nullptr;
    GameLayer* _barNode = nullptr;
    std::vector<engine::RefPtr<engine::Node>> _nodes;
    int _open = 0;
    float _contentHeight = 0;
};
