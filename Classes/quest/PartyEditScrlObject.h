#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/ScrlObject.h"

class CWindowController;
class GameScene;

// One page of the party editor's deck pager: the nodes of one deck that move
// with the page, each at its offset from the page's left edge, and the
// deck's leader-skill window, small or opened to the length of its text.
class PartyEditScrlObject : public ScrlObject {
public:
    static constexpr const char* SMALL_WINDOW = "unit_skill_small_window";
    static constexpr const char* LARGE_WINDOW = "unit_skill_large_window";

    // Handed to the pager's addObject, which takes it over.
    static PartyEditScrlObject* create() { return new PartyEditScrlObject(); }
    ~PartyEditScrlObject() override;
    PartyEditScrlObject(const PartyEditScrlObject&) = delete;
    PartyEditScrlObject& operator=(const PartyEditScrlObject&) = delete;

    void setDeckNum(int deck) { _deckNum = deck; }
    int getDeckNum() const { return _deckNum; }
    void initParam(int partyLayer, int skillLayer, int scrollLayer);
    int getLayerID() const { return _partyLayer; }
    int getSkillLayerID() const { return _skillLayer; }
    int getScrollLayerID() const { return _scrollLayer; }

    // --- the nodes that move with the page (the scene's layers own them)
    // A node that follows the window also moves up and down with its top.
    void addObjectPosList(engine::Node* node, const engine::Vec2& offset, bool followsWindow = false);
    // Its place now, less the page's offset, becomes its offset.
    void addObjectAtItsPlace(engine::Node* node, bool followsWindow = false);
    static engine::Vec2 uiPositionOf(const engine::Node* node);
    void removeObj(const engine::Node* node);
    void clearObjList() { _moving.clear(); }
    size_t getObjCount() const { return _moving.size(); }
    bool holds(const engine::Node* node) const;

    // --- the leader-skill window
    // A new window from the scene's "skill_window_base", "clip_layer" and
    // "scroll_layer", at its small size, with its bar from "scroll_bar".
    void createWindow(GameScene* scene);
    CWindowController* getWindow() const { return _window.get(); }
    float getWindowMaxHeight(GameScene* scene) const;
    // Opens a small window to its text's height (at most the large
    // rectangle), or closes an open one, over the frames.
    void startWindowAnime(GameScene* scene, int frames);
    bool isWindowSmall() const { return _windowSmall; }
    bool isWindowAnim() const;
    void updateWindow();

    // --- the pager's calls
    void updatePosition(float x, float y) override;
    void setVisible(bool visible) override;
    void addObject(int, float, float) override {}

private:
    PartyEditScrlObject();

    struct Moving {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 offset;
        bool followsWindow = false;
    };
    void place(const Moving& m) const;

    int _deckNum = 0;
    int _partyLayer = 0;
    int _skillLayer = -1;
    int _scrollLayer = 0;
    std::vector<Moving> _moving;
    engine::RefPtr<CWindowController> _window;
    engine::Size _smallSize;
    bool _windowSmall = true;
    float _pageX = 0;
    float _windowShift = 0;
};
