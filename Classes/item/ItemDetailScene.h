#pragma once
#include <string>

#include "base/Ref.h"
#include "scene/GameScene.h"

class GameSprite;
class ItemBaseMst;
class ItemExplainMstBase;
class SpriteButton;
class StringLabelList;
class UserItemInfo;

// The detail pop-up of an item, a material or an important item (scene id
// 8500), over the layers after a base layer B: B + 2 dims the screen, B + 3
// holds the window, B + 4 and B + 5 an important item's full picture. A tap
// on the background closes the picture when it is shown, else the pop-up;
// back closes the pop-up at once.
class ItemDetailScene : public GameScene {
public:
    static constexpr int SCENE_ID = 8500;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int PICTURE_BUTTON_TAG = 1;
    // From this many bytes the effect text is drawn small.
    static constexpr size_t LONG_EFFECT_BYTES = 100;
    static constexpr int LONG_EFFECT_FONT_SIZE = 16;
    static constexpr float BACK_RECT_Y = 175;
    static constexpr float BACK_RECT_MARGIN = 287;
    static constexpr const char* LAYOUT = "layout/item/ItemDetail_640x1136.csv";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    enum SCENE_TYPE { TYPE_MASTER = 0, TYPE_USER = 1 };

    static ItemDetailScene* create() { return new ItemDetailScene(); }
    ItemDetailScene();
    ~ItemDetailScene() override;

    // The record of the stack's kind and id.
    void setParam(UserItemInfo* stack, int layer);
    void setParam(const ItemBaseMst* master, int layer);
    void setParam(const ItemBaseMst* master, int layer, SCENE_TYPE kind);

    // The control's size below 100 bytes of text, else 16.
    static int effectFontSize(const std::string& text, int controlSize);

    void drawItemDetail();
    void showImageBtn();
    void touchImageBtn();
    // The background's tap: the picture goes first, then the pop-up.
    void touchBackRect();

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

    // --- state, also for tests
    const ItemBaseMst* getMaster() const { return _master; }
    const ItemExplainMstBase* getExplain() const { return _explain; }
    int getBaseLayer() const { return _baseLayer; }
    int getWindowLayer() const { return _baseLayer + 3; }
    int getPictureLayer() const { return _baseLayer + 5; }
    SCENE_TYPE getSceneType() const { return _kind; }
    SpriteButton* getImageButton() const { return _imageButton.get(); }
    GameSprite* getPicture() const { return _picture.get(); }
    bool isPictureShown() const { return _picture != nullptr; }
    StringLabelList* getNameLabel() const { return _nameLabel.get(); }
    StringLabelList* getEffectLabel() const { return _effectLabel.get(); }
    StringLabelList* getDescLabel() const { return _descLabel.get(); }
    int getEffectFontSize() const { return _effectFontSize; }
    GameSprite* getBackRect() const { return _backRect.get(); }

private:
    void drawSeparator(const std::string& control);
    // The window, thumbnail, name and whatever explanation the item has.
    void drawWindow(int layer);
    void closePicture();

    const ItemBaseMst* _master = nullptr;             // lives with its table
    const ItemExplainMstBase* _explain = nullptr;     // lives with its table
    int _baseLayer = 73;
    SCENE_TYPE _kind = TYPE_MASTER;
    engine::RefPtr<SpriteButton> _imageButton;
    engine::RefPtr<GameSprite> _picture;
    engine::RefPtr<StringLabelList> _nameLabel;
    engine::RefPtr<StringLabelList> _effectLabel;
    engine::RefPtr<StringLabelList> _descLabel;
    engine::RefPtr<GameSprite> _backRect;
    int _effectFontSize = 0;
    bool _closing = false;
};
