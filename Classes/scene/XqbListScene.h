#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "scene/GameScene.h"

class GameSprite;
class XqbListExt;

// The base of the XQB catalogue lists: four layers from its use layer L
// (base L, list L + 1, controls L + 2, top L + 3); a screen it pushes gets
// L + 4. A subclass chooses the combos (createInfoList) and answers which
// member thumbnails are enabled; initialize draws the list as one row per
// combo on the list layer: its name, then a thumbnail of each unit and arms
// it names, dimmed when the answer is no. A tap on a member opens its
// page (an unregistered unit: how to get it); a tap on a row opens the
// combo's preview, or says the combo is not complete yet. The rows are
// drawn by the row drawer installed from above (the party-combo rows with
// their explanations, scrolling); without one, by plain rows of names and
// thumbnails, scrolling inside the list's clip down to the footer's top.
class XqbListScene : public GameScene {
public:
    static constexpr int BACK_SCENE_ID = 30420;
    static constexpr int LAYER_COUNT = 4;
    static constexpr float ROW_TOP = 260;
    static constexpr float ROW_PITCH = 150;
    // The plain rows' gap under the top of the list's scroll area.
    static constexpr float ROW_GAP = 12;

    explicit XqbListScene(int sceneId);
    ~XqbListScene() override;

    // --- what a subclass decides
    // The library's combos (catalogue flag not 0) with at least one member
    // registered in the player's dictionaries, in table order.
    virtual void createInfoList();
    virtual bool isUnitThumEnable(const std::string& name, const UnitMst* unit) const;
    virtual bool isArmsThumEnable(const std::string& name, const ArmsMst* arms) const;
    virtual bool isXqbAnime() const { return true; }
    virtual bool isDescDispXqbBtn() const { return true; }
    // A new extension record for the rows' drawing; null for none.
    virtual XqbListExt* getXqbListExt() const { return nullptr; }

    // The rows of the info list on the list layer, members tagged, recorded
    // and the unregistered dimmed; the values are not used.
    virtual void drawInfoList(int first, int count);

    void initialize() override;
    const std::vector<engine::RefPtr<XQBMst>>& getInfoList() const { return _infoList; }
    // A thumbnail of a row as drawn: the combo's row, the member's kind (10 a
    // unit, 11 an arms), its id and whether it was drawn enabled.
    struct Member {
        int row;
        int kind;
        int id;
        bool enabled;
        int tag;            // getUnitTouchTag(row, member index)
        engine::Rect area;  // the thumbnail, in UI points
    };
    const std::vector<Member>& getMembers() const { return _members; }
    static constexpr int UNIT_KIND = 10;
    static constexpr int ARMS_KIND = 11;

    // The dictionaries' registration bit texts (switches 50 and 51); empty
    // without the record.
    static constexpr long long UNIT_SWITCH = 50;
    static constexpr long long ARMS_SWITCH = 51;
    static std::string getUnitBits();
    static std::string getArmsBits();
    // The condition's members as kind and id; an entry without ":" is skipped.
    static std::vector<std::pair<int, int>> conditionMembers(const XQBMst* combo);

    // What the row drawer gives back per row: its touch area (UI points on
    // the list layer) and the member thumbnails under kind digits + id.
    struct DrawnRow {
        engine::Rect area;
        int height = 0;
        std::map<std::string, GameSprite*> thums;
    };
    using RowDrawer = std::function<std::vector<DrawnRow>(XqbListScene* scene, const std::vector<XQBMst*>& combos,
                                                          int listLayer, int controlLayer, XqbListExt* ext)>;
    static void setRowDrawer(RowDrawer drawer);
    // A list rectangle cut at the footer's top when the footer covers its end.
    static engine::Rect aboveFooter(engine::Rect rect);

    static constexpr int MEMBER_TAG_BASE = 10000;
    static constexpr int ROW_TOUCH_BASE = 100000;
    static int getUnitTouchTag(int row, int member) { return MEMBER_TAG_BASE + row * 10 + member; }
    // A row is complete when every member is registered (a row without any).
    bool isRowComplete(int row) const;

    // The pages a list pushes, installed by the floors that hold them. A
    // missing maker or a null page pushes nothing.
    using UnitPageMaker = std::function<GameScene*(const engine::RefVector<UnitMst>& members, UnitMst* touched,
                                                   int baseLayer, bool xqbButton)>;
    using ArmsPageMaker =
        std::function<GameScene*(const engine::RefVector<ArmsMst>& members, ArmsMst* touched, int baseLayer)>;
    // Null when the dialog cannot be set up for the unit.
    using HowToGetMaker = std::function<GameScene*(GameScene* opener, int baseLayer, UnitMst* unit)>;
    using PreviewMaker = std::function<GameScene*(XQBMst* combo, int baseLayer)>;
    static void setUnitPageMaker(UnitPageMaker maker);
    static void setArmsPageMaker(ArmsPageMaker maker);
    static void setHowToGetMaker(HowToGetMaker maker);
    static void setPreviewMaker(PreviewMaker maker);

    // What a touch at a UI point did, first hit wins: members, then rows.
    enum class Touched { Nothing, UnitPage, HowToGet, ArmsPage, Preview, Uncompleted };
    Touched touchAt(const engine::Vec2& point);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Whether member thumbnails take taps; the per-unit and per-arms lists' do not.
    void setThumbTouchable(bool on) { _thumbTouchable = on; }
    bool isThumbTouchable() const { return _thumbTouchable; }
    // Slide the work layer and sub-header in when next visible.
    bool isSlideIn() const { return _slideIn; }

    // The all-combos list's filter and sort. A combo's member count is the
    // number of entries of its condition.
    static int memberCount(const XQBMst* combo);
    // Filter bit getBitMember(i) on drops the combos of i + 2 members.
    static std::vector<engine::RefPtr<XQBMst>> filterXQBList(const std::vector<engine::RefPtr<XQBMst>>& combos,
                                                             const std::map<int, bool>& filter);
    // Key 0 the library number, 1 the member count, else 0 for all; order 0
    // ascending, 1 descending, any other leaves the order; ties by combo id
    // ascending.
    static void sortXQBList(std::vector<engine::RefPtr<XQBMst>>& combos, int key, int order);

    virtual void setUseLayer(int layer);
    int getUseLayer() const { return _baseLayer; }
    int getTopLayer() const { return _baseLayer + LAYER_COUNT - 1; }
    int getListLayer() const { return _baseLayer + 1; }
    int getControlLayer() const { return _baseLayer + 2; }

    bool isCheckConnectResult() const override { return false; }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    // A list pushed over a page pops itself.
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

protected:
    // The previous list released and the first layer emptied.
    void resetInfoList();
    void addInfo(XQBMst* combo);
    void setInfoList(std::vector<engine::RefPtr<XQBMst>> list) { _infoList = std::move(list); }
    // Whether the rows go to the installed row drawer; a list that keeps the
    // plain rows answers no.
    virtual bool isRowDrawerUsed() const { return true; }
    void setSlideIn(bool on) { _slideIn = on; }
    // The sheets the rows are drawn from; a screen pushed over the list may
    // have dropped them.
    void loadListSheets();
    // The plain rows, without a row drawer.
    void drawPlainRows();
    void recordMembers(int row, const std::map<std::string, GameSprite*>& thums);
    // The per-record lists' sub-header: its plate, "No." and the library
    // number, the name, a star per rarity step and the element icon, then the
    // back button. The places come from the page layout the lists load.
    void drawRecordSubHeader(int number, const std::string& name, int rarity, int element);
    // The page layout and quest sheet the record sub-header is drawn from.
    void loadRecordHeaderFiles();

private:
    int _baseLayer = 2;
    bool _thumbTouchable = true;
    bool _slideIn = true;
    std::vector<engine::RefPtr<XQBMst>> _infoList;
    std::vector<Member> _members;
    std::vector<engine::Rect> _rowAreas;
    engine::Rect _touchClip;  // the plain rows' frame, UI points; empty without one
};

// The combos that name one unit (scene id 30602), pushed over a unit's
// page; it pops itself on back.
class XqbUnitListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30602;
    XqbUnitListScene();
    void setParam(UnitMst* unit) { _unit = unit; }
    void initialize() override;
    // Every combo naming the unit, catalogue flag and registration aside.
    void createInfoList() override;
    void initSubHeader() override;
    UnitMst* getUnit() const { return _unit.get(); }

private:
    engine::RefPtr<UnitMst> _unit;
};

// The combos that name one arms (scene id 30603), pushed over its page; it
// pops itself on back.
class XqbArmsListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 30603;
    XqbArmsListScene();
    void setParam(ArmsMst* arms) { _arms = arms; }
    void initialize() override;
    void createInfoList() override;
    void initSubHeader() override;
    ArmsMst* getArms() const { return _arms.get(); }

private:
    engine::RefPtr<ArmsMst> _arms;
};
