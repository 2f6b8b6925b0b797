// Frame sequences: the bytes split by the game's line splitter, read into a
// sequence, copied, and played by the frame-sprite player over a sheet of a
// few empty groups in every after mode (no layer, no texture).
#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FilePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(), true);
    (void)ready;
    const std::vector<std::string> lines = _drv::csv_to_lines(reinterpret_cast<const char*>(data), size);
    EdgeAnimeCgs* seq = EdgeAnimeCgs::cgsWithArray(lines);
    double sum = seq->getFrameCount();
    for (int mode = 0; mode < 5; ++mode) {
        EdgeAnime* anime = EdgeAnime::create();
        anime->init(-1, std::vector<engine::Texture2D*>{}, EdgeAnimeCgg::cggWithArray({"0,1,0,0,0,0,100,0,0,0,8,8,0", ""}),
                    false);
        EdgeAnimeCgs* copy = seq->createCopy();
        copy->setAfterParam(2);
        copy->setNextCgsID(1);
        anime->addCgs(1, copy, mode);
        for (int step = 0; step < 64; ++step) anime->action();
        sum += anime->getFrameIndex() + anime->getSize().width;
    }
    seq->release();
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
