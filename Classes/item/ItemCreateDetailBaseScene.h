#pragma once
#include <deque>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/ItemCreateInfo.h"
#include "rules/ItemUtils.h"
#include "scene/GameScene.h"

class BitmapLabelEx;
class GameSprite;
class ItemBaseMst;
class LayoutCache;
class RecipeMst;
class SSAnime;
class SpriteButton;
class StringLabelList;

// The crafting window a recipe list pushes over itself: the product, the
// materials of one craft with what is needed and held, Zod or a count
// slider, a create and a return button. Touching a craftable material
// switches to its recipe; return walks back through the recipes followed.
// Six layers from the base layer B: B mask, window and captions; B + 1
// buttons, product and Zod; B + 2 material rows; B + 4 and B + 5 slider.
class ItemCreateDetailBaseScene : public GameScene {
public:
    static constexpr int CREATE_TAG = 1;
    static constexpr int RETURN_TAG = 2;
    static constexpr int SLIDER_TAG = 6;
    static constexpr int MINUS_TAG = 7;
    static constexpr int PLUS_TAG = 8;
    static constexpr int MATERIAL_TAG_BASE = 11;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int HIGHLIGHT_OPACITY = 127;
    static constexpr int SCROLL_FROM = 5;
    static constexpr int ROW_GAP = 6;
    static constexpr int COUNT_CAP = 999;
    static constexpr int ZOD_KIND = 30;
    static constexpr int SPHERE_KIND = 21;
    static constexpr int ELEMENT_KIND = 22;
    static constexpr int EQUIP_CONFIRM_ID = 0;
    static constexpr const char* LAYOUT_DETAIL = "layout/item/RecipeDetail.csv";
    static constexpr const char* LAYOUT_PARTS = "layout/item/RecipeListParts.csv";
    static constexpr const char* LAYOUT_MATE_FRAME = "layout/item/RecipeMateFrame.csv";
    static constexpr const char* NUM20_FONT = "font/common_num20_font_mono.fnt";
    static constexpr const char* NUM20_TEXTURE = "font/common_num20_font.png";
    static constexpr const char* NUM16_FONT = "font/common_num16_font_mono.fnt";
    static constexpr const char* NUM16_TEXTURE = "font/common_num16_font.png";
    static constexpr const char* ANIME_PACKAGE = "spritestudio/common/common.ssbp";
    static constexpr const char* CREATE_KEY = "create_btn";

    ItemCreateDetailBaseScene();
    ~ItemCreateDetailBaseScene() override;

    void setParam(int recipeId, int baseLayer, int backSceneId);
    void drawRecipeDetail();
    void drawRecipeName(const LayoutCache* at, float dy);
    void drawMaterialThumbnail(float x, float y, float width, float height, const ItemBaseMst* master,
                               bool shortOf);
    void drawHaveZod(float dy);
    bool checkEquipSphere();

    // --- scene
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void updateEvent() override;
    void initConnect() override {}
    void loadFiles() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return true; }
    bool checkConnectResult() override;
    void noticeOK(int id) override;
    void confirmAnswerNo(int id) override;

    // --- the kinds' slots, in this order
    virtual void drawWindowTitle(const LayoutCache* at, float dy) = 0;
    virtual void drawThumbnail(const LayoutCache* at, float dy, int productId) = 0;
    virtual void drawRecipeHaveCount(const LayoutCache* at, float dy);
    virtual void drawRecipeDescription(const LayoutCache* at, float dy) = 0;
    virtual void drawMaterialCaption(const LayoutCache* at, float dy);
    virtual void drawSliderArea(float dy, const engine::RefVector<ItemCreateCostInfo>& costs);
    virtual SpriteButton* drawCreateButton(const LayoutCache* at, float dy) = 0;
    virtual std::string createRecipeHaveCountSring();
    virtual void updateMaterials(const std::string& key);
    virtual void updateZod() {}
    virtual void updateRecipeHaveCount(const std::string& key);
    virtual bool canCreateItemConectStart() = 0;
    virtual void startCreateItem() = 0;
    virtual void createMaterialInfo(int recipeId);
    virtual void createCostInfo(int) {}
    virtual bool isSlider() const { return false; }
    virtual void changeOtherRecipe(const ItemUtils::RecipeMaterial* material);

    // --- the create button's flow (also what a touch on it runs)
    void touchCreateButton();
    // A touch that ended on neither button.
    void touchElsewhere() { _queueOnLeave = true; }
    void touchMaterialRow(int row);

    // --- state, also for tests
    RecipeMst* getRecipe() const { return _recipe.get(); }
    int getBaseLayer() const { return _baseLayer; }
    int getMaterialLayer() const { return _baseLayer + 2; }
    int getBackSceneId() const { return _backSceneId; }
    const engine::RefVector<ItemUtils::RecipeMaterial>& getMaterials() const { return _materials; }
    const engine::RefVector<ItemCreateCostInfo>& getCosts() const { return _costs; }
    int getPossession() const { return _possession; }
    int getCraftedCount() const { return _craftedCount; }
    size_t getHistorySize() const { return _history.size(); }
    SpriteButton* getCreateButton() const { return _createButton.get(); }
    bool isQueueOnLeave() const { return _queueOnLeave; }
    // The Zod one craft takes: every cost entry's amount, as the crafting check counts it.
    int getNeedZod() const;
    const std::vector<engine::RefPtr<GameSprite>>& getHighlights() const { return _highlights; }
    std::string getRecipeKey() const;
    BitmapLabelEx* getNeededLabel(int row) const;
    BitmapLabelEx* getOwnedLabel(int materialId) const;
    BitmapLabelEx* getPossessionLabel() const;
    GameSprite* getGrayout(int materialId) const;
    StringLabelList* getHaveZodLabel() const { return _haveZodText.get(); }
    StringLabelList* getNeedZodLabel() const { return _needZodText.get(); }
    int getScrollContentHeight() const { return _scrollContent; }
    // "999+" from 1000 on.
    static std::string countText(int count);

protected:
    // The product's kind, id and the function type the counts are read for.
    int productKind() const;
    int productId() const;
    static int functionType();
    float topShift() const { return _topShift; }
    float bottomShift() const { return _bottomShift; }
    // Plays the crafting animation centred on the product's thumbnail.
    void playCraftAnime(const std::string& name, float extraDy, int se);
    // Runs the craft, arms the queue on leave when asked (the create
    // button's last step).
    void createNow(bool queueOnLeave);
    // A notice or confirmation over the window: not a leaving.
    void showNotice(const std::string& key) { showNoticeText(getText(key)); }
    void showNoticeText(const std::string& text);
    void askConfirm(int id, const std::string& key);
    void setConnectWaiting(bool on) { _replyAwaited = on; }
    bool isReplyAwaited() const { return _replyAwaited; }

    int _possession = 0;
    int _craftedCount = 0;
    engine::RefPtr<SpriteButton> _createButton;

private:
    void drawMaterialRow(int row, const ItemUtils::RecipeMaterial* material, float dy);
    void drawMaterialScroll(float dy);
    void closeWindow();
    void restoreBelow();

    engine::RefPtr<RecipeMst> _recipe;
    int _baseLayer = 73;
    int _backSceneId = 0;
    engine::RefVector<ItemUtils::RecipeMaterial> _materials;
    engine::RefVector<ItemCreateCostInfo> _costs;
    std::deque<engine::RefPtr<RecipeMst>> _history;
    std::vector<engine::RefPtr<GameSprite>> _highlights;
    engine::RefPtr<SSAnime> _effect;
    engine::RefPtr<GameSprite> _haveZodLabel;
    engine::RefPtr<GameSprite> _haveZodIcon;
    engine::RefPtr<StringLabelList> _haveZodText;
    engine::RefPtr<StringLabelList> _needZodText;
    float _topShift = 0;
    float _bottomShift = 0;
    int _scrollContent = 0;
    bool _queueOnLeave = false;
    bool _overlay = false;
    bool _closing = false;
    bool _replyAwaited = false;
};
