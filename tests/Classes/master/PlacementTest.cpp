#include <gtest/gtest.h>

#include "master/MstPlacement.h"

namespace {

struct ScaleCase {
    const char* text;
    float expected;
};

// A third value that reads no usable size must not draw the picture at 0.
const ScaleCase kScaleCases[] = {
    {"10,20,150", 1.5f},
    {"10,20,50.5", 0.505f},
    {"10,20", 1.0f},
    {"10,20,abc", 1.0f},
    {"10,20,0", 1.0f},
    {"10,20,-0", 1.0f},
    {"10,20,0.0", 1.0f},
    {"10,20,1e39", 1.0f},  // beyond float: reads no number
    {"10,20,nan", 1.0f},
    {"10,20,inf", 1.0f},
    {"10,20,-100", -1.0f},  // kept: a mirrored picture is still drawn
};

TEST(MasterPlacement, AFaceOrFootScaleThatReadsNoSizeIsOne) {
    for (const auto& c : kScaleCases) {
        MstDispStatus status;
        status.setText(c.text);
        EXPECT_FLOAT_EQ(status.getScale(), c.expected) << c.text;
        EXPECT_FLOAT_EQ(status.getPos().x, 10.0f) << c.text;
        EXPECT_FLOAT_EQ(status.getPos().y, 20.0f) << c.text;
    }
}

TEST(MasterPlacement, AnImageScaleThatReadsNoSizeIsOne) {
    for (const auto& c : kScaleCases) {
        MstImgPos pos;
        pos.setText(c.text, true);
        EXPECT_FLOAT_EQ(pos.getScale(), c.expected) << c.text;
        EXPECT_FLOAT_EQ(pos.getPos().x, 10.0f) << c.text;
        EXPECT_FLOAT_EQ(pos.getPos().y, 20.0f) << c.text;
    }
    // An unusable scale on a later text leaves the one read before.
    MstImgPos pos;
    pos.setText("1,2,200", true);
    pos.setText("3,4,abc", true);
    EXPECT_FLOAT_EQ(pos.getScale(), 2.0f);
    EXPECT_FLOAT_EQ(pos.getPos().x, 3.0f);
}

}  // namespace
