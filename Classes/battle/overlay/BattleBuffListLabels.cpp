// The pieces of the sheet's rows besides their texts: source labels, icon
// cells and the order of the merged buffs.
#include <algorithm>
#include <iterator>

#include "battle/BattleUnitBuffList.h"
#include "battle/overlay/BattleBuffListScene.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// One code to another.
struct CodeMap {
    int from;
    int to;
};

// Source label code to its cell of the strip; any code not here shows cell 0.
const CodeMap kLabelCells[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 3}, {10, 9}, {100, 8}};
constexpr int kNoLabel = 0;

// A passive type to its sources: 1 leader skill, 2 sphere, 3 extra skill,
// 4 arms skill; the combined types pair the leader skill with another.
const struct {
    int type;
    std::vector<int> sources;
} kPassiveSources[] = {{1, {1}}, {2, {2}}, {3, {3}}, {4, {4}}, {5, {1, 2}}, {6, {1, 3}}, {7, {1, 4}}};

// A passive row's source to its label code.
const CodeMap kPassiveLabels[] = {{1, 3}, {2, 8}, {3, 4}, {4, 9}};

// A buff row's source code to its label code: 0 to 5 are duplication kinds,
// 6 to 9 the own party's best passive sources, 100 another party's best.
const CodeMap kBuffLabels[] = {{0, 2}, {1, 7}, {2, 5}, {3, 6}, {5, 10}, {6, 3}, {7, 8}, {8, 4}, {9, 9}, {100, 100}};
constexpr int kDuplicationByPassive = 4;
constexpr int kDuplicationWithOtherSource = 5;
constexpr int kFirstPassiveSourceCode = 6;
constexpr int kOtherPartyCode = 100;

// Display order: duplication kinds, then within kind 4 the best passive
// type priorities; anything not listed comes after the listed ones.
constexpr int kDuplicationOrder[] = {1, 0, 3, 2, 5};
constexpr int kPriorityOrder[] = {1, 6, 7, 5, 3, 4, 2};

template <class T, size_t N>
int rankOf(const T (&order)[N], int v) {
    const auto at = std::find(std::begin(order), std::end(order), v);
    return static_cast<int>(at - std::begin(order));
}

const std::vector<int>* sourcesOf(int type) {
    for (const auto& p : kPassiveSources) {
        if (p.type == type) return &p.sources;
    }
    return nullptr;
}

template <size_t N>
void appendMapped(const CodeMap (&table)[N], int from, std::vector<int>& out) {
    for (const CodeMap& row : table) {
        if (row.from == from) out.push_back(row.to);
    }
}

// The labels in one place; several fade in and out in turn, each shown for
// LABEL_TURN seconds of every n turns.
std::vector<GameSprite*> placeLabels(const std::vector<int>& codes, int layer, float x, float y, int zOrder) {
    std::vector<GameSprite*> out;
    for (int code : codes) {
        GameSprite* label = BattleBuffListScene::createFromIcon(code);
        if (!label) continue;
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setScale(BattleBuffListScene::LABEL_SCALE);
        label->setPositionUI(x + BattleBuffListScene::LABEL_OFFSET_X, y);
        LayerManager::getInstance()->addChild(layer, zOrder, label);
        out.push_back(label);
    }
    const size_t n = out.size();
    if (n < 2) return out;
    const float turn = BattleBuffListScene::LABEL_TURN;
    const float fade = turn / 3;
    const float rest = turn * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        GameSprite* label = out[i];
        label->setOpacity(0);
        // The cycle starts after the first delay: it repeats without end, so
        // it cannot be a step of the delay's sequence.
        auto* start = engine::CallFunc::create([label, fade, rest] {
            label->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeIn::create(fade), engine::DelayTime::create(fade),
                                         engine::FadeOut::create(fade), engine::DelayTime::create(rest))));
        });
        label->runAction(engine::Sequence::create(engine::DelayTime::create(turn * static_cast<float>(i)), start));
    }
    return out;
}

}  // namespace

std::vector<int> BattleBuffListScene::getBuffLabelCodes(BattleUnitBuff* buff) {
    std::vector<int> codes;
    if (!buff) return codes;
    const int duplication = buff->getDuplication();
    if (buff->isBestPartyMyFlg()) {
        if (duplication == kDuplicationByPassive) {
            for (const std::string& entry : buff->getBestPassiveTypeList()) {
                if (const std::vector<int>* sources = sourcesOf(text_numbers::readInt(entry))) {
                    for (int s : *sources) codes.push_back(kFirstPassiveSourceCode + s - 1);
                }
            }
        } else if (duplication >= 0 && duplication <= kDuplicationWithOtherSource) {
            codes.push_back(duplication);
        }
    }
    if (buff->isBestPartyOtherFlg()) {
        codes.push_back(kOtherPartyCode);
        if (duplication == kDuplicationWithOtherSource) codes.push_back(kDuplicationWithOtherSource);
    }
    std::vector<int> labels;
    for (int code : codes) appendMapped(kBuffLabels, code, labels);
    return labels;
}

std::vector<int> BattleBuffListScene::getPassiveLabelCodes(int type) {
    std::vector<int> labels;
    if (const std::vector<int>* sources = sourcesOf(type)) {
        for (int s : *sources) appendMapped(kPassiveLabels, s, labels);
    }
    return labels;
}

std::vector<GameSprite*> BattleBuffListScene::createFromIconSpriteWithBuff(BattleUnitBuff* buff, int layer, float x,
                                                                         float y, int zOrder) {
    return placeLabels(getBuffLabelCodes(buff), layer, x, y, zOrder);
}

std::vector<GameSprite*> BattleBuffListScene::createFromIconSpriteWithPassive(int type, int layer, float x, float y,
                                                                            int zOrder) {
    return placeLabels(getPassiveLabelCodes(type), layer, x, y, zOrder);
}

int BattleBuffListScene::getLabelCell(int code) {
    if (code == kNoLabel) return -1;
    std::vector<int> cell;
    appendMapped(kLabelCells, code, cell);
    return cell.empty() ? 0 : cell.front();
}

GameSprite* BattleBuffListScene::createFromIcon(int code) {
    const int cell = getLabelCell(code);
    engine::Texture2D* strip = cell < 0 ? nullptr : CommonUtils::getTextureForResourceCpk(LABEL_SHEET);
    engine::Rect rect;
    // Cells run row by row, so a cell's row is its index over the columns.
    if (!strip || !BattleUtils::getIconCellRect(cell, strip->getContentSize().width, LABEL_WIDTH, LABEL_HEIGHT, rect))
        return nullptr;
    GameSprite* label = GameSprite::init(strip, rect);
    if (label) label->setVisible(true);
    return label;
}

GameSprite* BattleBuffListScene::createBuffIcon(int index) {
    engine::Texture2D* sheet = index < 0 ? nullptr : CommonUtils::getTextureForResourceCpk(BattleUnitBuffList::ICON_SHEET);
    engine::Rect rect;
    if (!sheet || !BattleUtils::getStateIconRect(index, sheet->getContentSize().width, rect)) return nullptr;
    GameSprite* icon = GameSprite::init(sheet, rect);
    if (icon) icon->setVisible(true);
    return icon;
}

GameSprite* BattleBuffListScene::createPassiveIcon(const SkillUtils::SkillDescInfo* line) {
    GameSprite* icon = line ? BattleUtils::createSkillIcon(line->iconId) : nullptr;
    if (icon) icon->setVisible(true);
    return icon;
}

std::vector<BattleUnitBuff*> BattleBuffListScene::sortBuffListAtDuplication(std::vector<BattleUnitBuff*> list) {
    constexpr int last = static_cast<int>(std::size(kDuplicationOrder)) + 1;
    auto group = [](const BattleUnitBuff* b) {
        return b->getDuplication() == kDuplicationByPassive ? last : rankOf(kDuplicationOrder, b->getDuplication());
    };
    auto priority = [](const BattleUnitBuff* b) {
        return b->getDuplication() == kDuplicationByPassive ? rankOf(kPriorityOrder, b->getBestPassiveTypePriority())
                                                            : 0;
    };
    std::stable_sort(list.begin(), list.end(), [&](const BattleUnitBuff* a, const BattleUnitBuff* b) {
        const int ga = group(a), gb = group(b);
        return ga != gb ? ga < gb : priority(a) < priority(b);
    });
    return list;
}
