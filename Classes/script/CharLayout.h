#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"
#include "script/CombSprite.h"

// A story character's layout: its parts grouped into named regions, the
// origin, named offsets and named types, as the character rows of the
// layout tables give them, and the composed sprite built from it.
class CCharLayout {
public:
    // A composed sprite that keeps the layout it was made from.
    class CCharLayoutCombSprite : public CombSprite {
    public:
        const std::shared_ptr<CCharLayout>& getLayout() const { return _layout; }
        void setLayout(std::shared_ptr<CCharLayout> layout) { _layout = std::move(layout); }

    private:
        std::shared_ptr<CCharLayout> _layout;
    };
    // With `on`, every part fades out downwards between the two rows.
    struct COpt {
        bool on = false;
        int32_t fadeStart = 0;
        int32_t fadeEnd = 0;
    };

    // One character row, its columns in order. A rectangle width of -1
    // means the whole texture; no thumbnail: an empty path, a zero rectangle.
    struct CCharPART {
        std::string layoutName;
        std::string regionName;
        std::string partName;
        std::string texturePath;
        float x = 0;
        float y = 0;
        engine::Rect rect;
        std::string thumbPath;
        engine::Rect thumbRect;
    };
    using CRegion = std::vector<std::shared_ptr<CCharPART>>;
    struct _POS {
        float x = 0;
        float y = 0;
    };
    // A scale and a fade line.
    struct _TYPE {
        float a = 0;
        float b = 0;
    };

    // Files a row by its region name: "origin", "offset" and "type" set
    // those; any other appends a part unless the region has one of that name.
    void Add(const std::shared_ptr<CCharPART>& part);
    // Replaces an earlier type of the name.
    void setType(const std::string& name, float a, float b);
    // The first part of that name in the region, or null.
    std::shared_ptr<CCharPART> GetPart(const std::string& region, const std::string& part) const;

    // Every part of every region made from its texture (none shown yet: the
    // caller picks one per region with chgParts); autoreleased, set up, at
    // opacity 0, anchored top-left. Null without a layout.
    static CCharLayoutCombSprite* makeCombSprite(const std::shared_ptr<CCharLayout>& layout, const COpt& options);

    const std::map<std::string, CRegion>& getRegions() const { return _regions; }
    const std::map<std::string, _POS>& getOffsets() const { return _offsets; }
    const std::map<std::string, _TYPE>& getTypes() const { return _types; }
    const _POS& getOrigin() const { return _origin; }

private:
    std::map<std::string, CRegion> _regions;
    std::map<std::string, _POS> _offsets;
    std::map<std::string, _TYPE> _types;
    _POS _origin;
};
