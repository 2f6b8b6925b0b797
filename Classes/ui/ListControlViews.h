#pragma once
#include <string>

#include "ui/BaseView.h"

class GameSprite;
class SpriteButton;

// The small controls of the list screens. Each clears its whole layer when
// it goes, so each expects a layer of its own; none has per-frame work.

// The loupe that opens the name search: "VIEW_MSG_SEARCH_NAME_TOUCH" with
// "0" on a tap, and only while the loupe is shown.
class SearchIconView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SearchIconView";

    static SearchIconView* create(int layer);
    ~SearchIconView() override;

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    bool isTouchEventEnable() override { return _visible; }
    void update(float) override {}
    void setViewVisible(bool visible);
    void updateView() { createView(); }
    GameSprite* getIcon();

private:
    SearchIconView() = default;
    bool init(int layer);
    void createView();

    int _layer = 0;
    bool _visible = true;
};

// The sort and filter button: the plain look, or the red one while the unit
// list's filter is in use. It reads the filter only when asked to.
class SortFilterButtonView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SortFilterButtonView";

    static SortFilterButtonView* create(int layer);
    ~SortFilterButtonView() override;

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float) override {}
    // The red button when the filter is in use, else the plain one; the
    // other hidden and disabled.
    void updateView();
    // Shown: as updateView. Hidden: both buttons hidden and disabled.
    void setViewVisible(bool visible);
    SpriteButton* getPlainButton() const { return _plain; }
    SpriteButton* getFilterUseButton() const { return _filterUse; }
    void press();

private:
    SortFilterButtonView() = default;
    bool init(int layer);
    static void show(SpriteButton* button, bool on);

    int _layer = 0;
    SpriteButton* _plain = nullptr;  // on the layer
    SpriteButton* _filterUse = nullptr;
};

// The reset button of a list's sub-header: "VIEW_MSG_SEARCH_NAME_RESET".
class SubHeaderResetButtonView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SubHeaderResetButtonView";

    static SubHeaderResetButtonView* create(int layer);
    ~SubHeaderResetButtonView() override;

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    void update(float) override {}
    void setViewPosition(float x, float y);
    void setViewVisible(bool visible);
    SpriteButton* getButton() const { return _button; }

private:
    SubHeaderResetButtonView() = default;
    bool init(int layer);

    int _layer = 0;
    SpriteButton* _button = nullptr;  // on the layer
};
