#pragma once
#include <memory>
#include <string>

#include "scene/GameScene.h"

class CEditBox;

// A dialog with a caption, one text field and OK / back buttons, pushed to
// rename a party deck, an item deck or saved repeat options. The derived
// dialog gives the caption, the maximum length, the first text and what OK
// and back do; it pops itself when done. Its five layers are base + 1 to
// base + 5 (mask, window, field, fourth, last), set by setLayer(base).
class PartyNameEditBaseScene : public GameScene {
public:
    static constexpr const char* LAYOUT = "layout/party/PartyNameEdit.csv";
    static constexpr const char* FIELD_FONT = "HiraKakuProN-W6";

    PartyNameEditBaseScene();
    ~PartyNameEditBaseScene() override;

    void setLayer(int base);
    int getMaskLayer() const { return _maskLayer; }
    int getWindowLayer() const { return _windowLayer; }
    int getFieldLayer() const { return _fieldLayer; }
    int getLastLayer() const { return _lastLayer; }

    virtual int getMaxLength() = 0;
    virtual std::string getDefaultText() = 0;
    virtual std::string getCaptionText() = 0;
    virtual void onTouchedOkButton(const std::string& text) = 0;
    virtual void onTouchedCancelButton(const std::string& text) = 0;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    bool touchBackPressed() override;
    void updateEvent() override {}
    void setLayoutControl(LayoutControl* control) override;
    bool isCheckConnectResult() const override { return false; }

    CEditBox* getTextField() const { return _field.get(); }
    // What the two buttons do when pressed.
    void pressOk();
    void pressBack();

private:
    int _maskLayer = 0, _windowLayer = 0, _fieldLayer = 0, _fourthLayer = 0, _lastLayer = 0;
    std::unique_ptr<CEditBox> _field;
    bool _visibleOnce = false;
};
