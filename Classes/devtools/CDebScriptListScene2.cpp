/*
 * Reads a list file from the CPK archive and builds three groups of buttons from it: attribute
 * toggles, two mode switches and a scrolling list of scripts. initialize() runs these stages in a
 * fixed order, since each one uses the labels, the attribute map or the running height _y left by
 * the one before. The chosen attributes and the or/and mode are static, so they survive a new
 * scene. Starting an entry builds on CDebScriptListScene::baseParam() and obeys that class's
 * transition switch.
 */
#include "devtools/CDebScriptListScene2.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/CDebScriptListScene.h"
#include "lib/cri/FileManager.h"
#include "rules/GameUtils.h"
#include "ui/LayerScrollCreater.h"
#include "ui/StringLabel.h"

// Bit n stands for the n-th attribute label in the file, so reordering the labels there changes
// what a kept selection means.
uint64_t CDebScriptListScene2::m_trgAtb = 0;
// Nonzero means "or", zero means "and".
int64_t CDebScriptListScene2::m_bTrgAtbOR = 1;

namespace {

const engine::Color3B kBlue(0, 0, 255);
constexpr float kScrollBottom = 986;
constexpr float kEntryStep = 70;

// The search goes on behind the inserted text. Without that step, replacing "//" by "#//" would
// find its own result again and never end. The searched text must not be empty, as an empty one
// matches everywhere.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// Empty fields are kept, so "a,,b" gives three parts and an empty text gives one. The result is
// therefore never empty, and callers may use front() unchecked.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(at, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

StringLabel* whiteLabel(const std::string& text, int fontSize) {
    return StringLabel::init(text, COLOR_WHITE, fontSize);
}

std::string readListFile(bool* exists) {
    FileManager* files = FileManager::shared();
    *exists = files->existsInCpk(CDebScriptListScene2::LIST_FILE);
    return *exists ? files->loadStringFromCpk(CDebScriptListScene2::LIST_FILE) : std::string();
}

}  // namespace

CDebScriptListScene2* createCDebScriptListScene2() { return new CDebScriptListScene2(); }

// Records are divided by '#', not by lines: "#ATB,A,B\r\n//note\r\n#SCR,Intro,x.txt,B" becomes
// "#ATB,A,B#//note#SCR,Intro,x.txt,BEND" before the split. A comment turns into a record of its
// own that matches neither tag, and it runs up to the next '#'.
CDebScriptListScene2::ListFile CDebScriptListScene2::parseListFile(const std::string& text) {
    // The marker joins whatever follows the last '#'. A file that closes with '#' thus ends in a
    // record "#END", which is ignored.
    std::string all = text + "END";
    all = replaceAll(all, "\r\n", "");
    all = replaceAll(all, "//", "#//");
    ListFile out;
    for (const std::string& record : split(all, '#')) {
        // split() removed the '#', so it is put back for the tag comparison.
        const std::vector<std::string> fields = split("#" + record, ',');
        if (fields.front() == "#ATB") {
            // Several #ATB records add up, in file order.
            out.attributes.insert(out.attributes.end(), fields.begin() + 1, fields.end());
        } else if (fields.front() == "#SCR" && fields.size() >= 3) {
            // The size check guarantees the button text in field 1 and the script file in field 2,
            // which initList() and startItem() read without checking. Attributes start at field 3
            // and may be absent.
            out.entries.push_back(fields);
        }
    }
    return out;
}

std::map<std::string, int> CDebScriptListScene2::attributeMap(const std::vector<std::string>& labels) {
    std::map<std::string, int> map;
    // Stops at 64 labels because each index becomes a bit of a 64-bit mask. For a repeated label
    // the later index wins.
    for (size_t i = 0; i < labels.size() && i < 64; ++i) map[labels[i]] = static_cast<int>(i);
    return map;
}

// With labels A, B and C, an entry listing A and C sets bits 0 and 2, giving 5. Names missing from
// the map are ignored, and an entry without attributes gets 0.
uint64_t CDebScriptListScene2::attributeMask(const std::vector<std::string>& fields,
                                             const std::map<std::string, int>& map) {
    uint64_t mask = 0;
    for (size_t f = 3; f < fields.size(); ++f) {
        auto found = map.find(fields[f]);
        if (found != map.end()) mask |= uint64_t(1) << found->second;
    }
    return mask;
}

void CDebScriptListScene2::onInitializeParams(InitializeParams& params) const {
    params.headerType = 0;
    params.footerType = 0;
}

void CDebScriptListScene2::onVisible(bool again) {
    if (again) setLayerVisible(0, 4, true);
}

void CDebScriptListScene2::initialize() {
    for (const char* group : {"unit", "event", "area", "dungeon", "effectMW", "effectSS"})
        GameUtils::groupBindCpk(group);
    if (CDebScriptListScene::setDefaultPosition()) loadSpriteFrame("quest.plist", "quest.png");
    clearWorkLayer();
    loadListFile();
    setUpBtn();
    initList();
}

void CDebScriptListScene2::loadListFile() {
    // Cleared before the existence check, so without a list file the scene shows just the two mode
    // switches and an empty list.
    _atbLabels.clear();
    _items.clear();
    bool exists = false;
    const std::string text = readListFile(&exists);
    if (!exists) return;
    const ListFile file = parseListFile(text);
    _atbLabels = file.attributes;
    for (const std::vector<std::string>& fields : file.entries) setBtn(fields);
}

void CDebScriptListScene2::setBtn(const std::vector<std::string>& fields) {
    auto item = std::make_shared<CItem>();
    item->fields = fields;
    _items.push_back(item);
}

void CDebScriptListScene2::setUpBtn() {
    _y = 0;
    _atbMap.clear();
    _btns.clear();
    for (size_t n = 0; n < _atbLabels.size() && n < 64; ++n) {
        const int i = static_cast<int>(n);
        auto btn = std::make_shared<CBtn>();
        btn->label = _atbLabels[n];
        btn->index = i;
        // Four buttons to a row: index 5 lands in column 1 of row 1, at x = 200, y = 260.
        const engine::Rect rect(50.0f + 150.0f * static_cast<float>(i % 4), 200.0f + 60.0f * static_cast<float>(i / 4),
                                120, 42);
        // Always one row below the current button, so after the loop the mode switches start under
        // the last row. Without labels _y stays 0.
        _y = 260.0f + 60.0f * static_cast<float>(i / 4);
        _atbMap[btn->label] = i;
        // The widening to 64 bits must come before the shift, as shifting a plain int this far is
        // undefined for the higher indexes.
        const uint64_t bit = uint64_t(1) << i;
        btn->info = _buttons.setDebButton(BUTTON_LAYER, whiteLabel(btn->label, 22), rect,
                                          // Weak: the button holds its record, which holds this.
                                          [weak = std::weak_ptr<CBtn>(btn), bit](
                                              CDebGroupButton2&, const std::shared_ptr<CDebGroupButton2::CBtnInfo>& info) {
                                              std::shared_ptr<CBtn> btn = weak.lock();
                                              if (!btn) return;
                                              // The state reads in reverse: 1 is off (blue), 0 is
                                              // on (yellow). State, colour and mask bit must
                                              // change together.
                                              if (btn->state == 1) {
                                                  btn->state = 0;
                                                  info->setColor(COLOR_YELLOW);
                                                  m_trgAtb |= bit;
                                              } else {
                                                  btn->state = 1;
                                                  info->setColor(kBlue);
                                                  m_trgAtb &= ~bit;
                                              }
                                          });
        // A new button takes its look from the kept mask, so an earlier selection shows again when
        // the scene is rebuilt.
        if (m_trgAtb & bit) {
            btn->state = 0;
            btn->info->setColor(COLOR_YELLOW);
        } else {
            btn->state = 1;
            btn->info->setColor(kBlue);
        }
        // This list holds the owning pointer; without it the weak pointer in the callback would
        // expire and presses would do nothing.
        _btns.push_back(btn);
    }
}

void CDebScriptListScene2::initList() {
    using Info = std::shared_ptr<CDebGroupButton2::CBtnInfo>;
    // The callback captures nothing, since the mode is static and the button's record arrives as
    // an argument.
    _modeButton = _buttons.setDebButton(BUTTON_LAYER, whiteLabel(m_bTrgAtbOR ? "or" : "and", 22),
                                        engine::Rect(20, _y, 120, 42), [](CDebGroupButton2&, const Info& info) {
                                            m_bTrgAtbOR = m_bTrgAtbOR ? 0 : 1;
                                            info->chgLabel(m_bTrgAtbOR ? "or" : "and");
                                        });
    _modeButton->setColor(COLOR_YELLOW);
    // Each setup of this list switches back to replacing, which keeps the mode in step with the
    // label text given below. This also resets the choice made in the first list.
    CDebScriptListScene::m_sceneTransition = 1;
    _transitionButton = _buttons.setDebButton(BUTTON_LAYER, whiteLabel("遷移:可", 22),
                                              engine::Rect(20, _y + 60, 120, 42),
                                              [](CDebGroupButton2&, const Info& info) {
                                                  if (CDebScriptListScene::m_sceneTransition == 1) {
                                                      CDebScriptListScene::m_sceneTransition = 0;
                                                      info->chgLabel("遷移:不");
                                                  } else {
                                                      CDebScriptListScene::m_sceneTransition = 1;
                                                      info->chgLabel("遷移:可");
                                                  }
                                              });
    _transitionButton->setColor(COLOR_YELLOW);

    // Skips the two switches, which are 60 apart. With five attributes _y goes from 320 to 440,
    // leaving a scroll area 546 high down to 986.
    _y += 120;
    CSetVScrollLayer scroll;
    scroll.area = engine::Rect(20, _y, 600, kScrollBottom - _y);
    scroll.layerId = LIST_LAYER;
    scroll.scrollBarLayerId = BAR_LAYER;
    scroll.contentHeight = static_cast<float>(_items.size()) * kEntryStep;
    scroll.setup();

    for (size_t b = 0; b < _items.size(); ++b) {
        std::shared_ptr<CItem> item = _items[b];
        // Depends on _atbMap from setUpBtn(); computed earlier, the mask would be 0.
        item->mask = attributeMask(item->fields, _atbMap);
        const engine::Rect rect(20, _y + 10 + kEntryStep * static_cast<float>(b), 400, 60);
        _buttons.setDebButton(LIST_LAYER, whiteLabel(item->fields[1], 32), rect,
                              [this, item](CDebGroupButton2&, const Info&) { startItem(*item); });
    }
}

void CDebScriptListScene2::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    _buttons.onTouchEnded(touch);
}

// Field 2 serves both as the script file and as the displayed text; the entry's label in field 1
// is not passed on.
void CDebScriptListScene2::startItem(const CItem& item) {
    BaseEventScene::CParam block = CDebScriptListScene::baseParam();
    block.scriptFile = item.fields[2];
    block.text = item.fields[2];
    block.summary = "あらすじ";
    bool exists = false;
    // The list file is read again on each start, and its whole text replaces the placeholder
    // summary, with line ends reduced to \n.
    const std::string text = readListFile(&exists);
    if (exists) block.summary = replaceAll(text, "\r\n", "\n");
    if (CDebScriptListScene::m_sceneTransition == 1) {
        // Only the replacing mode needs a scene to follow the script. When pushed, this list
        // remains below and popAtEnd returns to it.
        block.sceneList.emplace_back(createCDebScriptListScene2());
        _lastParam = block;
        changeScene(new DebBaseEventScene(block));
        return;
    }
    block.popAtEnd = true;
    _lastParam = block;
    pushScene(new DebBaseEventScene(block), true, false);
}
