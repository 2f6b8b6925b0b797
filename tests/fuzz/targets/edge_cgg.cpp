// Frame-sprite parts sheets: the bytes split by the game's line splitter,
// read into a sheet, copied, re-blended, and every part of every group placed
// on one sprite with each flip, as the player places them.
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/cri/FilePath.h"
#include "ui/GameSprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::vector<std::string> lines = _drv::csv_to_lines(reinterpret_cast<const char*>(data), size);
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithArray(lines);
    EdgeAnimeCgg* copy = sheet->createCopy();
    copy->setBlendMode(1);
    GameSprite* sprite = GameSprite::create();
    sprite->retain();
    double sum = 0;
    for (int g = 0; g < sheet->getGroupCount(); ++g) {
        EdgeAnimeCggGroup* group = sheet->getGroup(g);
        sum += static_cast<double>(sheet->getSprites(EdgeTextureList(), g, 1, 2, g & 1, g & 2, 1, 1, 0).size());
        for (int p = 0; p < group->getPartCount(); ++p) {
            for (int flips = 0; flips < 4; ++flips) {
                group->getPart(p)->getSprite(sprite, 10, 20, flips & 1, flips & 2, 1.5f, -1, 90 * flips);
                sum += sprite->getPositionX() + sprite->getRotation() + group->getPart(p)->getAlpha();
            }
        }
    }
    sprite->release();
    copy->release();
    sheet->release();
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
