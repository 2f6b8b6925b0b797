#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/RecipeMst.h"
#include "scene/GameScene.h"

class LayoutCache;

// A recipe list of the factory: one row per recipe offered now with the
// product, its count, a "new" mark until seen and a shortage mask; a row
// opens its crafting window over the list. Entering reports the unseen
// recipes as seen; leaving hands the crafts done to the server. Rows are
// drawn two up and two down a frame over nodes cached under the recipe id.
class CreateListBaseScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 30500;
    static constexpr int LIST_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int ROW_TAG_BASE = 1000;
    static constexpr int REMOVE_FILTER_TAG = 3;
    static constexpr const char* REMOVE_FILTER_KEY = "recipeList";
    static constexpr const char* REMOVE_FILTER_NAME = "filterRemove";
    static constexpr int DETAIL_LAYER = 73;
    static constexpr int MASK_OPACITY = 180;
    static constexpr int SHORT_MASK_OPACITY = 127;
    static constexpr const char* LAYOUT_LIST = "layout/item/RecipeList.csv";
    static constexpr const char* LAYOUT_PARTS = "layout/item/RecipeListParts.csv";
    static constexpr const char* TEXT_FONT = "HiraKakuProN-W6";
    static constexpr const char* NUM_FONT = "font/common_num20_font.fnt";
    static constexpr const char* NUM_TEXTURE = "font/common_num20_font.png";
    static constexpr const char* MASK_IMAGE = "image/ui/common/status_frame/thum_mask.png";

    CreateListBaseScene();
    ~CreateListBaseScene() override;

    // --- scene
    void initialize() override;
    void initConnect() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    bool isCheckConnectResult() const override { return false; }

    // --- the kinds' slots, in this order
    virtual void createRecipeList() = 0;
    virtual void drawRecipeList(int start, int count);
    virtual void drawFrameImage(const LayoutCache* at, const std::string& key, float y, const RecipeMst* recipe,
                                int kind);
    virtual void drawThumbnail(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe) = 0;
    virtual void drawRecipeDescription(const LayoutCache* at, const engine::Vec2& offset,
                                       const RecipeMst* recipe) = 0;
    virtual bool getFilterFlg() { return false; }
    virtual void touchSortFilterBtn() {}
    virtual void touchRemoveFilterBtn() {}
    virtual void touchRecipe(int index) = 0;
    virtual void updateSortFilterBtn() {}

    void redraw();
    void setScrollBar();
    void drawItemMask(const LayoutCache* at, const RecipeMst* recipe, const std::string& key,
                      const engine::Vec2& position);
    void drawRecipeName(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe);
    void drawHaveCap(const LayoutCache* at, const engine::Vec2& offset);
    void drawHaveCount(const LayoutCache* at, const engine::Vec2& offset, const RecipeMst* recipe);
    // The filter-release button in the row's place below the last recipe,
    // shown and touchable (tag REMOVE_FILTER_TAG) while a filter is in use.
    void drawFilterRemoveBtn(const LayoutCache* at);

    // --- state, also for tests
    virtual int getProductKind() const = 0;
    const engine::RefVector<RecipeMst>& getRecipeList() const { return _recipes; }
    bool isDrawingComplete() const { return _drawn; }
    int getUpCursor() const { return _up; }
    int getDownCursor() const { return _down; }
    int getContentHeight() const { return _contentHeight; }
    static std::string countText(int count);

protected:
    void setRecipeList(const engine::RefVector<RecipeMst>& recipes) { _recipes = recipes; }
    static int functionType();
    void restartDrawing();

private:
    void drawNewIcon(const RecipeMst* recipe, int index);

    engine::RefVector<RecipeMst> _recipes;
    int _up = 0;
    int _down = 0;
    bool _drawn = false;
    bool _covered = false;
    int _contentHeight = 0;
};
