#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/CDebGroupButton.h"
#include "devtools/GameSceneSimple.h"
#include "script/BaseEventScene.h"

// The second script list: entries and attribute buttons read from
// "_script_list.csv" in the bound archives. The attribute masks are worked
// out per entry; the selected attributes hide no entry.
class CDebScriptListScene2 : public GameSceneSimple {
public:
    static constexpr const char* LIST_FILE = "_script_list.csv";
    static constexpr int BUTTON_LAYER = 2;
    static constexpr int LIST_LAYER = 3;
    static constexpr int BAR_LAYER = 4;

    // Process-wide: the selected attributes (bit i for attribute i) and
    // the combination mode (nonzero OR, 0 AND).
    static uint64_t m_trgAtb;
    static int64_t m_bTrgAtbOR;

    struct CBtn {
        std::string label;
        int index = 0;
        uint8_t state = 1;  // 0 selected, 1 not
        std::shared_ptr<CDebGroupButton2::CBtnInfo> info;
    };
    struct CItem {
        std::vector<std::string> fields;  // "#SCR", label, script file, attributes...
        uint64_t mask = 0;
    };
    // What the list file defines, in file order.
    struct ListFile {
        std::vector<std::string> attributes;
        std::vector<std::vector<std::string>> entries;
    };
    // The file's text split into records and fields ("END" appended first,
    // "\r\n" removed, "//" starting a comment record).
    static ListFile parseListFile(const std::string& text);
    // Attribute index by label (the first 64 labels; a repeated label keeps
    // its last index), and an entry's mask of the known labels it names.
    static std::map<std::string, int> attributeMap(const std::vector<std::string>& labels);
    static uint64_t attributeMask(const std::vector<std::string>& fields, const std::map<std::string, int>& map);

    void initialize() override;
    void onInitializeParams(InitializeParams& params) const override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void loadListFile();
    void setBtn(const std::vector<std::string>& fields);
    void setUpBtn();
    void initList();

    const std::vector<std::shared_ptr<CBtn>>& getAttributeButtons() const { return _btns; }
    const std::map<std::string, int>& getAttributeMap() const { return _atbMap; }
    const std::vector<std::shared_ptr<CItem>>& getItems() const { return _items; }
    const CDebGroupButton2& getButtons() const { return _buttons; }
    std::shared_ptr<CDebGroupButton2::CBtnInfo> getModeButton() const { return _modeButton; }
    std::shared_ptr<CDebGroupButton2::CBtnInfo> getTransitionButton() const { return _transitionButton; }
    float getYCursor() const { return _y; }
    const BaseEventScene::CParam& getLastParam() const { return _lastParam; }

    void startItem(const CItem& item);

protected:
    void onVisible(bool again) override;

private:
    std::vector<std::string> _atbLabels;
    std::vector<std::shared_ptr<CBtn>> _btns;
    std::map<std::string, int> _atbMap;
    std::vector<std::shared_ptr<CItem>> _items;
    float _y = 0;
    CDebGroupButton2 _buttons;
    std::shared_ptr<CDebGroupButton2::CBtnInfo> _modeButton;
    std::shared_ptr<CDebGroupButton2::CBtnInfo> _transitionButton;
    BaseEventScene::CParam _lastParam;
};

CDebScriptListScene2* createCDebScriptListScene2();
