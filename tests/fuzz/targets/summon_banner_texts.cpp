// The summon top's banner texts as the page detail table gives them: the
// position "x,y#polygon" (SummonPageDetailMst::setPos), its hit polygon
// placed at the banner (SummonBannerView::parseHitPolygon) and the hit test
// over points the input picks; the banner images text cut as the top cuts
// it; and a gacha detail's draw limit through the draw count rule. Every
// corner of a polygon is inside it; every whole point of a banner's
// rectangle is inside the rectangle an empty polygon gives; a draw count is
// never negative nor above what the points pay for.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "master/GachaMst.h"
#include "summon/GachaSliderView.h"
#include "summon/SummonBannerView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::vector<std::string> lines = CommonUtils::split(tv2fuzz::text(data, size), "\n");
    const auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };

    SummonPageDetailMst detail;
    detail.setPos(line(0));
    const float x = static_cast<float>(detail.getPosX());
    const float y = static_cast<float>(detail.getPosY()) + 256;
    const std::vector<engine::Vec2> polygon = SummonBannerView::parseHitPolygon(detail.getPosInfo(), x, y, 200, 100);
    if (polygon.size() >= 3) {
        for (const engine::Vec2& corner : polygon) tv2fuzz::require(SummonBannerView::isInsidePolygon(corner, polygon));
    }
    const std::vector<int> probe = CommonUtils::splitInt(line(3), ",");
    for (size_t i = 0; i + 1 < probe.size() && i < 64; i += 2) {
        const engine::Vec2 point(x + static_cast<float>(probe[i]), y + static_cast<float>(probe[i + 1]));
        SummonBannerView::isInsidePolygon(point, polygon);
        const std::vector<engine::Vec2> box = SummonBannerView::parseHitPolygon("", x, y, 200, 100);
        const bool within = probe[i] >= 0 && probe[i] <= 200 && probe[i + 1] >= 0 && probe[i + 1] <= 100;
        // Exact in single precision: positions and probes well inside 2^23.
        const bool exact = x > -4e6f && x < 4e6f && y > -4e6f && y < 4e6f;
        if (within && exact) {
            tv2fuzz::require(SummonBannerView::isInsidePolygon(point, box));
        }
    }

    detail.setImg(line(1));
    const std::vector<std::string> images = CommonUtils::split(detail.getImg(), ",");
    tv2fuzz::require(!images.empty());

    const int cost = text_numbers::readInt(line(2));
    for (long long balance : {0LL, 1LL, 99LL, 950LL, 2147483647LL}) {
        const int most = GachaSliderView::maxDrawCount(cost, balance, line(2));
        tv2fuzz::require(most >= 0);
        if (cost > 0) tv2fuzz::require(most <= balance / cost);
        if (cost <= 0) tv2fuzz::require(most == 0);
    }
    return 0;
}
