#pragma once
#include <functional>
#include <string>

#include "ui/GameNodeBase.h"

class CenterPlacementNode;
class GameSprite;
class UICacheOwner;

// A page selector: left and right arrows and a row of numbered page buttons
// (at most nine, then a "..." one), placed by the screen's layout entries
// "arrow_left", "arrow_right" and "select_paging_button". The buttons show a
// window of pages that follows the current one; the current button is drawn
// in the normal colour, the others masked. Every page chosen lies in 0 to
// page count - 1.
class CPagerNode : public GameNode {
public:
    using PageCallback = std::function<void(int)>;

    // Null when there are no items per page.
    static CPagerNode* create(UICacheOwner* scene, int itemCount, int perPage);
    bool Initialize(UICacheOwner* scene, int itemCount, int perPage);

    void setCurrentPage(int page) { Update(page); }
    // Moves the window of buttons to show the page, colours and numbers the
    // buttons, and tells the callback.
    void Update(int page);
    void setPageCallback(PageCallback callback) { _callback = std::move(callback); }

    int getPageCount() const { return _pageCount; }
    int getCurrentPage() const { return _current; }
    int getFirstPage() const { return _first; }
    int getShownButtons() const { return _shown; }
    GameSprite* getLeftArrow() const { return _left; }
    GameSprite* getRightArrow() const { return _right; }
    // The spacer (tag 0), then the buttons by tag 1, 2, ...
    CenterPlacementNode* getButtonRow() const { return _row; }
    // The text on the button of that tag, "" without one.
    std::string getButtonText(int tag) const;

protected:
    CPagerNode() = default;

private:
    engine::Vec2 layoutPoint(const std::string& name) const;
    int lastPage() const { return _pageCount > 0 ? _pageCount - 1 : 0; }
    GameSprite* addButton(const std::string& text, std::function<void()> tap);

    UICacheOwner* _scene = nullptr;  // not owned
    GameSprite* _left = nullptr;     // children
    GameSprite* _right = nullptr;
    CenterPlacementNode* _row = nullptr;
    PageCallback _callback;
    int _itemCount = 0;
    int _perPage = 0;
    int _pageCount = 0;
    int _current = 0;
    int _first = 0;
    int _shown = 9;
    std::string _labelName = "label";
};
