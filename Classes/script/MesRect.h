#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "script/LayoutMng.h"
#include "script/WNode.h"

namespace engine { class Node; }

// Where a script's text goes: a rectangle in UI units and the parent node of
// its letters, with the window drawn behind it. Held by shared pointer; the
// base answers every operation with nothing.
class CMesRectIF {
public:
    virtual ~CMesRectIF();
    // The result is the window's visibility where there is one.
    virtual bool setVisible(bool visible);
    virtual void setPosition(float x, float y);
    virtual void setSize(float width, float height);
    virtual void ReSize(float width, float height);
    virtual void SetFpos(int side, int flip, int offset);
    virtual void setLayer(int layer, int z);
    virtual void setLayer(engine::Node* node, int z);
    virtual void SetOpenAnm(int kind, int a, int b, float seconds);
    virtual void clr();
    virtual void ChangeGRP(const std::string& name);
    virtual engine::Node* GetBaseNode();
    // Called when the text is fully shown, and when it is cleared.
    virtual void setStringDispFinish();
    virtual void setClrString();
    // The letters' parent becomes exactly node.
    virtual void SetTextNode(engine::Node* node);
    virtual engine::Node* GetTextNode();
    virtual engine::Rect GetTextRect();

protected:
    std::vector<engine::RefPtr<engine::Node>> _textNodes;  // at most one
    int32_t _value = 0;
};

// A bare rectangle on a numbered layer.
class CMesRect : public CMesRectIF {
public:
    CMesRect(int x, int y, int width, int height, int layer)
        : _x(x), _y(y), _width(width), _height(height), _layer(layer) {}
    ~CMesRect() override;
    void setPosition(float x, float y) override;
    void setSize(float width, float height) override;
    void ReSize(float width, float height) override;
    // The text node given, else the layer itself.
    engine::Node* GetTextNode() override;
    engine::Rect GetTextRect() override;
    int getLayer() const { return _layer; }

private:
    int32_t _x, _y, _width, _height;
    int32_t _layer;
};

// A balloon whose window can change shape: named windows, one of them current.
class CMesRect03 : public CMesRectIF {
public:
    ~CMesRect03() override;
    // Hides every window, then shows or hides the current one.
    bool setVisible(bool visible) override;
    void setPosition(float x, float y) override;
    void ReSize(float width, float height) override;
    void SetFpos(int side, int flip, int offset) override;
    void setLayer(int layer, int z) override;
    void setLayer(engine::Node* node, int z) override;
    void SetOpenAnm(int kind, int a, int b, float seconds) override;
    // Every window leaves the stage and the map; the current name stays.
    void clr() override;
    // A speech balloon of that name becomes current.
    void ChangeGRP(const std::string& name) override;
    engine::Node* GetBaseNode() override { return current(); }
    engine::Node* GetTextNode() override { return current(); }
    // The current window's, moved right and narrowed by the inset width.
    engine::Rect GetTextRect() override;
    // A window of the layout's kind becomes current; nothing when the name
    // is current already, whatever the layout.
    virtual void create_window(const std::string& name, const CScrWindowLayout* layout,
                               const CScrWindowLayout::CForm* form);

    // Stores a window under a name (replacing one there) and makes the name current.
    void setWindow(const std::string& name, CFukiDashiIf* window);
    CFukiDashiIf* getWindow(const std::string& name) const;
    CFukiDashiIf* current() const { return getWindow(_current); }
    const std::string& getCurrentName() const { return _current; }
    size_t getWindowCount() const { return _windows.size(); }
    bool isOpen() const { return _open; }
    void setInset(const engine::Size& inset) { _inset = inset; }
    const engine::Size& getInset() const { return _inset; }

private:
    std::map<std::string, engine::RefPtr<CFukiDashiIf>> _windows;
    std::string _current;
    bool _open = false;
    engine::Size _inset;
};
