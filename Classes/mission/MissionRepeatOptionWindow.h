#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"
#include "ui/Slider.h"

class GameScene;
class GameSprite;
class RadioButtonGroup;
class Slider;
class SpriteSwitchButton;
class ToggleButton;
class ToggleFilterButton;

namespace engine {
class Touch;
}

// A list of option rows in a tab window on three numbered layers (the
// frame's and the two above it): captions, separators, an on/off switch,
// sliders, check boxes, radio groups, free buttons and rows of filter
// buttons. Each row is bound to a variable of its owner and writes it when
// the player changes the row. Positions are UI space; the window's own
// position (setPosition) is its top left.
class MissionRepeatOptionWindow : public engine::Node {
public:
    enum class Row { CAPTION, SEPARATOR, SWITCH, SLIDER, CHECK_BOX, RADIO_LINE, RADIO_END, BUTTON, FILTER };
    enum class FilterSize { SMALL, MIDDLE, LARGE };

    static constexpr int FIRST_ROW_Y = 28;
    static constexpr float EDGE = 14;
    static constexpr float INDENT = 70;
    static constexpr const char* FONT_NAME = "HiraKakuProN-W6";
    static constexpr const char* ALL_CHOICE_LABEL = "btn_short_label_all_choice.png";
    static constexpr const char* ALL_CLEAR_LABEL = "btn_short_label_all_clear.png";

    static engine::RefPtr<MissionRepeatOptionWindow> create();
    ~MissionRepeatOptionWindow() override;

    // Cleared, with its owner (whose layout cache gives the rows' entries)
    // and its frame layer; the rows stand on the two layers above.
    void initialize(GameScene* owner, int frameLayer);
    void clear();

    void setWidth(float width) { _width = width; }
    float getWidth() const { return _width; }
    void setTagIndex(int tag) { _nextTag = tag; }
    int getNextTag() const { return _nextTag; }
    void fixWindowHeight(int height) { _fixedHeight = static_cast<float>(height); }
    int getRowY() const { return _y; }
    // How far a row moves the next one down: the layout entry's height (or
    // the picture's, or a fixed step) and what comes after it.
    int advanceOf(Row row, float ownHeight = 0) const;

    // --- rows
    void addCaption(const std::string& image);
    void addSeparateLine();
    void addSwitchButton(bool* value);
    void addSlider(int* value, const std::string& label, int minimum, int maximum, int current,
                   const std::string& unitText);
    void addCheckBox(bool* value, const std::string& text);
    void addRadioButton(int* value, const std::vector<std::string>& texts, bool indented);
    void addButton(std::function<void()> callback, engine::Node* button, const engine::Vec2& offset);
    // A filter id missing from the map is added unset; each button is lit
    // while its id's flag is unset.
    void addFilter(std::map<int, bool>* flags, const std::vector<int>& ids, FilterSize size,
                   const std::string& labelImage, const std::vector<std::string>& iconImages, float iconScale);

    // The tab window's frame over the rows so far (showFixSize) or at the
    // fixed height.
    void show();
    void showFixSize();
    // Every filter button lit again from its flag.
    void updateFilter();
    // The label of the all-select button: "all choice" while any flag is set.
    void setAllSelectLabel(GameSprite* label) { _allSelectLabel = label; }
    void updateAllSelectButtonLabel(bool anySet);
    const std::string& getAllSelectLabelName() const { return _allSelectLabelName; }
    void setEnableRaioButton(bool enabled);

    // --- touches the owner forwards
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchLong(engine::Touch* touch);
    bool onTouchEnded(engine::Touch* touch);
    void onTouchEnded2(engine::Touch* touch);
    // The sliders take the values typed in their boxes, held to their range.
    void editBoxEditingDidEnd();

    // --- rows made, for the owner and tests
    struct FilterRow {
        engine::RefPtr<ToggleFilterButton> button;
        int id;
        std::map<int, bool>* flags;
    };
    const std::vector<FilterRow>& getFilters() const { return _filters; }
    const std::vector<std::pair<engine::RefPtr<ToggleButton>, bool*>>& getCheckBoxes() const { return _checkBoxes; }
    const std::vector<std::pair<engine::RefPtr<RadioButtonGroup>, int*>>& getRadioGroups() const {
        return _radioGroups;
    }
    const std::vector<std::pair<engine::RefPtr<Slider>, int*>>& getSliders() const { return _sliders; }
    int getContentLayer() const { return _contentLayer; }

private:
    MissionRepeatOptionWindow() = default;
    struct SwitchRow {
        SpriteSwitchButton* button;
        int tag;
        bool* value;
    };
    struct ButtonRow {
        engine::RefPtr<engine::Node> button;
        std::function<void()> callback;
    };
    float rowX() const { return getPosition().x; }
    float rowTop() const { return getPosition().y + static_cast<float>(_y); }
    float entryHeight(const char* name) const;
    void drawText(const std::string& text, float dy, float dx);
    void slidersTake(engine::Touch* touch, bool (Slider::*step)(engine::Touch*));
    bool flipFilterAt(engine::Touch* touch, bool skipLast);
    bool anyFlagSet() const;

    GameScene* _owner = nullptr;  // outlives the window
    int _frameLayer = 0;
    int _contentLayer = 0;
    int _thirdLayer = 0;
    float _width = 0;
    float _fixedHeight = -1;
    int _y = FIRST_ROW_Y;
    int _nextTag = 1;
    std::vector<std::pair<engine::RefPtr<Slider>, int*>> _sliders;
    std::vector<SwitchRow> _switches;
    std::vector<std::pair<engine::RefPtr<RadioButtonGroup>, int*>> _radioGroups;
    std::vector<std::pair<engine::RefPtr<ToggleButton>, bool*>> _checkBoxes;
    std::vector<ButtonRow> _buttons;
    std::vector<FilterRow> _filters;
    bool _dragging = false;
    int _lastDraggedTag = 0;
    GameSprite* _allSelectLabel = nullptr;  // the owner's button's
    std::string _allSelectLabelName = ALL_CHOICE_LABEL;
};
