#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "script/TagMessage.h"
#include "script/WNode.h"

namespace engine { class Sprite; }

// The choice dialog of a story script: a fixed title, the question and one
// framed button per answer. A tap on an answer flashes its frame and then
// records its index; the choice command reads it.
class CScriptDlg : public WNode {
public:
    static constexpr float kWidth = 580;
    static constexpr float kContentHeight = 300;
    static constexpr float kFlashTime = 0.25f;

    // The empty dialog; logs "error create CScriptDlg" without its text node.
    static CScriptDlg* create() { return TAutoRelease<CScriptDlg, WNode>::create(); }
    void setup() override;
    // The title and the question, shown at once.
    void SetInfo(const std::string& question);
    // One answer button under the content built so far.
    void AddItem(int index, const std::string& text);
    // A touch inside the frame flashes the highlight, then selects the index.
    void SetCallBack(int index, engine::Sprite* frame, engine::Sprite* highlight);

    int getSelected() const { return _selected; }
    int32_t getHeight() const { return _height; }
    engine::Node* getTextNode() const { return _text.get(); }
    CTagMesMng& getMessage() { return _mng; }
    size_t getItemCount() const { return _frames.size(); }
    engine::Sprite* getFrame(size_t i) const { return i < _frames.size() ? _frames[i].get() : nullptr; }
    engine::Sprite* getHighlight(size_t i) const { return i < _highlights.size() ? _highlights[i].get() : nullptr; }

private:
    int32_t _selected = -1;
    engine::RefPtr<engine::Node> _text;
    CTagMesMng _mng;
    bool _rectGiven = false;
    int32_t _height = 0;
    std::vector<engine::RefPtr<engine::Sprite>> _frames;
    std::vector<engine::RefPtr<engine::Sprite>> _highlights;
};
