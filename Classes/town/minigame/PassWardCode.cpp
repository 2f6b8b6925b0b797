/*
 * Turns a puzzle's parameter text into checked settings, and holds the slots a player fills until
 * they can be compared with the accepted codes. The reading stops at the first field that fails,
 * so settings are handed over complete or not at all. An entry needs reset() with a positive
 * length first: until then enter() and erase() do nothing and match() finds no code.
 */
#include "town/minigame/PassWardCode.h"


#include "scene/MiniGameBaseScene.h"
#include "common/TextNumbers.h"

namespace {

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one empty piece; field
// positions therefore stay fixed.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

bool readInt(const std::string& text, long lo, long hi, int* out) {
    int v = 0;
    if (!text_numbers::readWholeInt(text, &v) || v < lo || v > hi) return false;
    *out = v;
    return true;
}

}  // namespace

bool PassWardParams::read(const std::string& text, PassWardParams* out) {
    const std::vector<std::string> fields = split(text, ',');
    // The give-up values are the sixth field, which every puzzle needs.
    if (fields.size() < 6) return false;
    PassWardParams p;
    p.instruction = fields[0];
    if (!readInt(fields[1], 1, BUTTONS, &p.length)) return false;
    for (const std::string& code : split(fields[2], '@')) {
        std::vector<int> numbers;
        for (const std::string& part : split(code, ':')) {
            int button = 0;
            if (!readInt(part, 0, BUTTONS - 1, &button)) return false;
            numbers.push_back(button);
        }
        // A code longer than L is accepted; match() compares its first L numbers and ignores the
        // rest.
        if (static_cast<int>(numbers.size()) < p.length) return false;
        p.codes.push_back(std::move(numbers));
    }
    p.clearValues = MiniGameBaseScene::parseValues(fields[3]);
    p.timeUpValues = MiniGameBaseScene::parseValues(fields[4]);
    p.giveUpValues = MiniGameBaseScene::parseValues(fields[5]);
    // A matched code's index is also its index in clearValues, so that list must not be the
    // shorter one.
    if (p.clearValues.size() < p.codes.size() || fields[5].empty()) return false;
    if (out) *out = std::move(p);
    return true;
}

void PassWardEntry::reset(int length) {
    _length = length > 0 ? length : 0;
    clear();
}

void PassWardEntry::clear() {
    _entry.clear();
    _current = 0;
}

void PassWardEntry::setCurrent(int slot) {
    if (slot >= 0 && slot < _length) _current = slot;
}

int PassWardEntry::at(int slot) const {
    const auto it = _entry.find(slot);
    return it == _entry.end() ? -1 : it->second;
}

void PassWardEntry::enter(int button) {
    if (_length == 0) return;
    // On the last slot the cursor stays put, so a further press replaces that slot's button.
    _entry[_current] = button;
    if (_current < _length - 1) ++_current;
}

std::vector<int> PassWardEntry::erase() {
    std::vector<int> cleared;
    if (_length == 0) return cleared;
    _entry.erase(_current);
    cleared.push_back(_current);
    // With L 4 and two buttons entered, the cursor is on empty slot 2: slots 2 and 1 are cleared
    // and the cursor ends on 1.
    if (_current > 0 && _current <= _length - 1) {
        --_current;
        _entry.erase(_current);
        cleared.push_back(_current);
    }
    return cleared;
}

int PassWardEntry::match(const std::vector<std::vector<int>>& codes) const {
    if (!isFull()) return -1;
    for (size_t n = 0; n < codes.size(); ++n) {
        const std::vector<int>& code = codes[n];
        if (static_cast<int>(code.size()) < _length) continue;
        bool same = true;
        for (int i = 0; i < _length && same; ++i) same = at(i) == code[static_cast<size_t>(i)];
        if (same) return static_cast<int>(n);
    }
    return -1;
}

void PassWardEntry::buttonPlace(int gridX, int gridY, int button, int length, int* x, int* y) {
    // With L 4, button 6 falls in column 2 of row 1, so 250 right and 117 down; a length of 0
    // counts as one column to avoid dividing by zero.
    const int columns = length > 0 ? length : 1;
    *x = gridX + static_cast<int>((button % columns) * COLUMN_STEP);
    *y = gridY + static_cast<int>((button / columns) * ROW_STEP);
}
