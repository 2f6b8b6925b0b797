#pragma once
#include <string>

#include "base/Types.h"
#include "core/Node.h"

class GameSprite;
class StringLabel;

// The rich-text label: a tagged text (TagString) shown as one block of run
// labels, each with a black shadow one unit lower and to the right. The block
// is placed by its top-left corner in UI space; its runs keep their offsets
// inside the box. Actions given to the block run on an invisible driver
// sprite whose position, opacity and scale the block follows every frame.
//
// Children: the run labels (each shadow directly before its run) and, while
// one exists, the driver. Base position, align, font size, box and line space
// must be set before the first changeString.
class StringLabelList : public engine::Node {
public:
    // The font whose runs sit lower by a eighth of the base font size.
    static constexpr const char* SHIFTED_FONT_NAME = "HiraKakuProN-W6";

    // Handed to the deferred release; the font is the user's active one.
    static StringLabelList* create();
    ~StringLabelList() override;

    // Rebuilds the block from the text in this list's font.
    void changeString(const std::string& text);
    // Adds a run label (after its shadow when shadows are on); a run of
    // exactly one space is dropped.
    void addObject(StringLabel* label);

    // Places every run at the block position plus its offsets; the list
    // node's own engine position is left alone.
    void setPosition(float x, float y) override;
    void setBasePosition(float x, float y) { setPosition(x, y); }
    void updatePosition() { setPosition(_baseX, _baseY); }

    void setZOrder(int z) override;
    void setZorder(int z) { setZOrder(z); }
    void setVisible(bool visible) override;
    void setIsVisible(bool visible) { setVisible(visible); }
    bool getIsVisible() const { return isVisible(); }
    void setOpacity(uint8_t opacity) override;
    void setOpacity(int opacity) { setOpacity(static_cast<uint8_t>(opacity & 0xFF)); }
    void enableOutline(const engine::Color4B& colour, int width);
    void setRotationChild(float angle);

    // Rebuilds when the value changes.
    void setShadowFlg(bool on);
    bool getShadowFlg() const { return _shadowFlg; }
    void setAutoKaigyouFlg(bool on) { _autoKaigyouFlg = on; }
    bool getAutoKaigyouFlg() const { return _autoKaigyouFlg; }
    void setLineSpace(float space) { _lineSpace = space; }

    // From the labels' stored UI y and content height.
    int getStringHeight() const;
    // The runs' widths added up (shadows not counted), truncated.
    int getStringWidth() const;
    engine::Rect getRect() const;
    // The number of runs.
    int getCountLines() const;
    // The i-th run's first label (its shadow when shadows are on), or null.
    engine::Node* getLineLabel(int i) const;
    const engine::RefVector<engine::Node>& getLabelList() const { return getChildren(); }
    bool empty() const { return getChildrenCount() == 0; }
    const std::string& getTagString() const { return _tagString; }
    const std::string& getString() const { return _string; }

    // Removes every child, last first; the driver's actions stop first.
    void removeLayer();

    // Runs the action on a new driver (an existing one is stopped and removed).
    void runStringAction(engine::Action* action);
    bool isRunningAction() const;
    void stopStringActions();
    void pauseAnime();
    // Resumes a driver paused by pauseAnime.
    void resumeAnime();
    GameSprite* getDriver() const { return _driver; }

    // Follows the driver, then gives every run the list's scale.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    const std::string& getFontName() const { return _fontName; }
    void setFontName(const std::string& name) { _fontName = name; }
    int getLayerID() const { return _layerId; }
    void setLayerID(int layer) { _layerId = layer; }
    float getBaseX() const { return _baseX; }
    float getBaseY() const { return _baseY; }
    const engine::Color3B& getBaseColor() const { return _baseColor; }
    void setBaseColor(const engine::Color3B& colour) { _baseColor = colour; }
    int getBaseAlign() const { return _baseAlign; }
    void setBaseAlign(int align) { _baseAlign = align; }
    int getBaseFontSize() const { return _baseFontSize; }
    void setBaseFontSize(int size) { _baseFontSize = size; }
    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    float getHeight() const { return _height; }
    void setHeight(float height) { _height = height; }
    float getLineSpace() const { return _lineSpace; }

protected:
    StringLabelList();

private:
    void followDriver();
    void removeDriver();
    // Every child but the driver.
    template <class F>
    void forEachLabel(F f) const;

    bool _autoKaigyouFlg = true;
    std::string _fontName;
    int _layerId = -1;
    std::string _tagString;
    float _baseX = 0;
    float _baseY = 0;
    engine::Color3B _baseColor{0, 0, 0};
    int _baseAlign = 1;
    int _baseFontSize = 20;
    float _width = 0;
    float _height = 0;
    float _lineSpace = 0;
    GameSprite* _driver = nullptr;  // a child while set
    bool _driverPaused = false;
    bool _shadowFlg = true;
    std::string _string;
};
