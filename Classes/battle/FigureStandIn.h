#pragma once
#include <string>

#include "base/Ref.h"
#include "core/Node.h"

class BattleAnime;

// What stands on the field for a figure whose picture file is missing: the
// unit's thumbnail, or a box in its side's colour with a dark inner frame,
// with the unit's name below.
// It only draws: the figure keeps its animations (which end as a figure
// without frames ends them), and the stand-in follows its place, visibility
// and opacity on the figure's layer.
class FigureStandIn {
public:
    static constexpr float kWidth = 48;
    static constexpr float kHeight = 64;
    // The name's label among the box's children.
    static constexpr const char* kNameLabel = "name";

    FigureStandIn() = default;
    ~FigureStandIn() { drop(); }
    FigureStandIn(const FigureStandIn&) = delete;
    FigureStandIn& operator=(const FigureStandIn&) = delete;

    // A frame-sprite figure with no picture page, no parts or no idle frames
    // lacks a file to draw from.
    static bool lacksFile(const BattleAnime* figure);

    // Stands in for the figure when it lacks its file (logged once per
    // figure name, with the unit's name), else takes any stand-in away.
    // thumbnail: the unit's thumbnail file, tried first; enemy picks the box colour.
    void dress(BattleAnime* figure, const std::string& unitName, const std::string& thumbnail, bool enemy);
    // Follows the figure: (x, y) is where the figure's feet stand (UI).
    void follow(const BattleAnime* figure, float x, float y);
    // The unit's name on the box, kept in step with the unit (a party names
    // its monsters after they have their figures).
    void showName(const std::string& unitName);
    void drop();

    engine::Node* getNode() const { return _node.get(); }
    // Lets a test see the line of a figure again.
    static void forgetLogged();

private:
    engine::RefPtr<engine::Node> _node;
    std::string _name;
};
