#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace engine { class Label; class Node; }

// The backlog: what was said, in order, each line laid out as a framed
// entry under one base node; the newest entry stands lowest.
class CLogMsg {
public:
    // A face picture: a texture path and a rectangle (x of -1: the whole texture).
    struct CThumTex {
        std::string path;
        engine::Rect rect{-1, 0, 0, 0};
    };
    class CLogDate {
    public:
        std::string name;
        std::string text;
        engine::Size size{0, 5};  // the height is the entry's
        std::vector<engine::RefPtr<engine::Node>> nodes;  // the entry's node, one
        std::string thumbName;
        std::string iconPath;

        engine::Node* getNode() const { return nodes.empty() ? nullptr : nodes.front().get(); }
        // A backlog label of the text at (65, y + 20) in the entry; x is not used.
        engine::Label* addString(const std::string& text, float x, float y);
    };

    CLogMsg();
    ~CLogMsg();
    // Appends an entry: the name, the text without its tags, the face
    // picture of thumb and the icon (archive path, else the sprite caches).
    void add(const std::string& name, const std::string& text, const CThumTex* thumb, const std::string& iconPath);
    // A label of the backlog's face and size, dark, left-aligned, 448 wide.
    static engine::Label* createLabel();
    // The entry's frame on the node at (x, -y); the height is not used.
    static void setWindow(engine::Node* node, float height, float x, float y);
    // Releases every entry.
    void clear();
    const std::vector<std::shared_ptr<CLogDate>>& getEntries() const { return _entries; }
    engine::Node* getBaseNode() const { return _base.empty() ? nullptr : _base.front().get(); }
    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    float getHeight() const { return _height; }

private:
    std::vector<std::shared_ptr<CLogDate>> _entries;
    float _width = 0;
    float _height = 0;
    std::vector<engine::RefPtr<engine::Node>> _base;
};
