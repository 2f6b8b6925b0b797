#pragma once
#include <string>

#include "base/Ref.h"
#include "ui/BaseView.h"

class ExplainWithIconView;
class PetPassiveSkillMst;
class SkillMst;
class SkillPerIconView;
class StringLabelList;

// One entry of the partner's skill lists: the name, a separator line and the
// description with its icons; as tall as the description plus 50.
class PetSkillView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "PetSkillCacheKey";
    ~PetSkillView() override;
    bool init(int layer, float x, float y, const std::string& name, const std::string& description);
    virtual void createView();
    float getViewHeight() const { return _height; }
    const std::string& getName() const { return _name; }
    const std::string& getDescription() const { return _description; }
    ExplainWithIconView* getExplainView() const { return _explain.get(); }

protected:
    PetSkillView() = default;

    int _layer = 0;
    float _x = 0, _y = 0;
    std::string _name, _description;
    float _height = 0;
    engine::RefPtr<ExplainWithIconView> _explain;
    engine::RefVector<engine::Node> _nodes;  // on the layer
};

// A partner skill, with the percentage icons of its skill.
class PetAltView : public PetSkillView {
public:
    static PetAltView* create(int layer, float x, float y, const SkillMst* skill, int requiredLevel);
    void createView() override;
    int getRequiredLevel() const { return _requiredLevel; }
    SkillPerIconView* getPerIconView() const { return _perIcons.get(); }

private:
    PetAltView() = default;
    const SkillMst* _skill = nullptr;  // the master table holds it
    int _requiredLevel = 0;
    engine::RefPtr<SkillPerIconView> _perIcons;
};

// A passive skill of the partner's affinity level.
class PetPassiveSkillView : public PetSkillView {
public:
    static PetPassiveSkillView* create(int layer, float x, float y, const PetPassiveSkillMst* skill);

private:
    PetPassiveSkillView() = default;
    const PetPassiveSkillMst* _skill = nullptr;  // the master table holds it
};
