#pragma once
#include <string>

class CScript;

// One message window of a script. Least form: types a text one byte per
// interval and reports completion; not yet the labels, balloons and events.
class CScriptMsgMng {
public:
    void setScript(CScript* script) { _script = script; }
    void reset() { _text.clear(); _shown = 0; _timer = 0.0f; _interval = 0.05f; }
    void setParams(int size, float interval, int lines) { _size = size; _interval = interval; _lines = lines; }
    void setText(const std::string& text) { _text = text; _shown = 0; _timer = 0.0f; }
    void showAll() { _shown = _text.size(); }
    bool isComplete() const { return _shown >= _text.size(); }
    void update(float dt) {
        if (isComplete()) return;
        _timer += dt;
        while (_timer >= _interval && !isComplete()) { _timer -= _interval; ++_shown; }
    }
private:
    CScript* _script = nullptr;
    std::string _text;
    size_t _shown = 0;
    float _timer = 0.0f;
    float _interval = 0.05f;
    int _size = 32;
    int _lines = 8;
};
