#pragma once
#include <functional>
#include <memory>

#include "ui/BaseView.h"

class BitmapLabelEx;
class CEditBox;
class GameSprite;

// The pager of a list: first, previous, next and last arrows, "/" and the
// page count, and a number box for the page. Its parts are its own children;
// the view stands at engine (x, -y), so the parts' UI places move by (x, y).
// A touch that changes the page plays the OK sound; every change of page
// (a touch, the box, or update) reaches onPageChanged with the new index.
class PageControlView : public BaseView {
public:
    struct Setting {
        int unused = 0;
        int x = 0;
        int y = 0;
        int page = 0;
        int countPerPage = 0;
        int totalCount = 0;
        std::function<void(int)> onPageChanged;
    };
    enum Arrow { FIRST = 0, PREVIOUS, NEXT, LAST, ARROW_COUNT };

    static const engine::Color3B ARROW_OFF;
    static const engine::Color3B ARROW_ON;

    static PageControlView* create(const Setting& setting);
    ~PageControlView() override;

    // Clamps page to 0 .. pages - 1, tints the arrows, shows page + 1 in the
    // box and, when the page changed, tells the callback.
    void update(int page);
    using BaseView::update;
    // The page count follows (at least 1); page and arrows wait for update.
    void changeTotalContentCount(int count);

    int getTotalPages() const { return _totalPages; }
    int getCurrentPage() const { return _currentPage; }
    GameSprite* getArrow(Arrow arrow) const { return _arrows[arrow]; }
    GameSprite* getTouchArea(Arrow arrow) const { return _areas[arrow]; }
    BitmapLabelEx* getTotalLabel() const { return _total; }
    CEditBox* getPageBox() const { return _box.get(); }
    // What a tap on an arrow's area does: the page it names, with the OK
    // sound when that changes the page.
    void pressArrow(Arrow arrow);
    // The box's text read as a page number (1 first).
    void takeBoxPage();

private:
    PageControlView() = default;
    bool init(const Setting& setting);
    void createView();

    int _totalPages = 1;
    int _currentPage = 0;
    int _countPerPage = 0;
    std::function<void(int)> _onPageChanged;
    GameSprite* _arrows[ARROW_COUNT] = {};
    GameSprite* _areas[ARROW_COUNT] = {};
    BitmapLabelEx* _total = nullptr;
    std::unique_ptr<CEditBox> _box;
};
