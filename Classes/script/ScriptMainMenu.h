#pragma once
#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "script/ButtonMng.h"

namespace engine { class Node; }

// A black fill of the screen's size at the opacity on the layer at z, for a
// menu page to lay over the stage: at UI ((640 - screen width) / 2, 0) so a
// wider screen is covered equally on both sides. Null without the layer.
GameSprite* addMenuDim(int layer, int z, int opacity);

// The story menu's main page: a dim over the stage, a panel with a title,
// five items (backlog, beginning, summary, skip, close) and the caption
// above the skip item. The menu manager gives the items their actions.
class CScriptMainMenu {
public:
    enum Item { kBackLog, kBeginning, kSummary, kSkip, kClose, kItemCount };
    static constexpr int kDimOpacity = 160;

    CScriptMainMenu() = default;
    CScriptMainMenu(const CScriptMainMenu&) = delete;
    CScriptMainMenu& operator=(const CScriptMainMenu&) = delete;
    ~CScriptMainMenu();

    // Builds the page on the layer, closed; the items are registered with the manager.
    void initMenu(int layer, CButtonMng& buttons);
    void Open(bool open);
    bool isOpen() const { return _open != 0; }

    engine::Node* getPanel() const { return _panel.empty() ? nullptr : _panel.front().get(); }
    engine::Node* getDim() const { return _dim.empty() ? nullptr : _dim.front().get(); }
    const CButtonMng::Button& getItem(Item item) const { return _items[item]; }
    engine::Node* getTitle() const { return _title.get(); }
    engine::Node* getCaption() const { return _caption.get(); }

private:
    int _open = 0;
    std::vector<engine::RefPtr<engine::Node>> _panel;
    std::vector<engine::RefPtr<engine::Node>> _dim;
    CButtonMng* _buttons = nullptr;
    CButtonMng::Button _items[kItemCount];
    engine::RefPtr<engine::Node> _title;
    engine::RefPtr<engine::Node> _caption;
};
