#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "label/Label.h"
#include "script/ButtonMng.h"

class GameLayer;
namespace engine { class Node; }

// The story menu's summary page: a panel with a title and a scrollable text
// that sums up the story so far, over a dim, with a close button the menu
// gives its action. A text naming an archive ".csv" file shows that file.
class CScriptSummary {
public:
    static constexpr int kDimOpacity = 160;
    static constexpr float kViewHeight = 410;

    CScriptSummary() = default;
    CScriptSummary(const CScriptSummary&) = delete;
    CScriptSummary& operator=(const CScriptSummary&) = delete;
    ~CScriptSummary();

    // Builds the page on the frame layer, closed, and lays the text out.
    void initSummary(int frameLayer, int scrollLayer, int barLayer, CButtonMng& buttons);
    void Open(bool open);
    bool isOpen() const { return _open != 0; }
    // The text laid out in the label and the scroll area set for its height.
    void setForm();
    void setUpScroll();

    const std::string& getText() const { return _text; }
    void setText(const std::string& text) { _text = text; }
    bool isBuilt() const { return !_panel.empty(); }
    // The text as shown: a named file's content, "<br>" turned into line feeds.
    static std::string shownText(const std::string& text);

    const CButtonMng::Button& getCloseButton() const { return _close; }
    engine::Node* getPanel() const { return _panel.empty() ? nullptr : _panel.front().get(); }
    engine::Node* getDim() const { return _dim.empty() ? nullptr : _dim.front().get(); }
    engine::Label* getLabel() const { return _label.get(); }
    int getContentHeight() const { return _contentHeight; }

private:
    int _open = 0;
    std::vector<engine::RefPtr<engine::Node>> _panel;
    std::vector<engine::RefPtr<engine::Node>> _dim;
    CButtonMng* _buttons = nullptr;
    CButtonMng::Button _close;
    GameLayer* _frameNode = nullptr;
    GameLayer* _scrollNode = nullptr;
    GameLayer* _barNode = nullptr;
    int _frameLayer = -1, _scrollLayer = -1, _barLayer = -1;
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Node> _holder;
    std::string _text;
    int _contentHeight = 1000;
};
