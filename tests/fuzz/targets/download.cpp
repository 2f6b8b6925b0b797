// A downloaded file as the download queue stores it: the first line is the
// path the server list named, the rest the body. The name is checked before
// anything is written; a file that was written sits in the writable
// directory under the path's file name with exactly the bytes (through the
// file cipher when encoded), and the cipher's decode undoes its encode.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "lib/cri/CriFileInstaller.h"
#include "platform/FileUtils.h"
#include "lib/cri/AsyncFileLoad.h"
#include "common/CommonUtils.h"
#include "common/FileCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpGame(), true);
    (void)ready;
    const std::string input = tv2fuzz::text(data, size);
    const size_t newline = input.find('\n');
    const std::string path = input.substr(0, newline);
    const std::string body = newline == std::string::npos ? std::string() : input.substr(newline + 1);

    std::string crypt = body;
    FileCrypt::encode(crypt.data(), crypt.size());
    FileCrypt::decode(crypt.data(), crypt.size());
    if (crypt != body) __builtin_trap();

    const bool encode = !body.empty() && (body[0] & 1);
    std::string expected = body;
    if (encode) FileCrypt::encode(expected.data(), expected.size());
    engine::RefPtr<AsyncFileLoad> job(new AsyncFileLoad());
    job->release();
    job->setFilePath(path);
    const std::string name = CommonUtils::getFileName(path);
    if (job->writeFile(expected)) {
        if (!CommonUtils::isSafePath(name)) __builtin_trap();  // written under a refused name
        const std::string target = tv2fuzz::writableDir() + name;
        if (engine::FileUtils::getInstance()->getStringFromFile(target) != expected) __builtin_trap();
        engine::FileUtils::getInstance()->removeFile(target);
    }

    // The installer's local paths carry the downloaded name after "//".
    CriFileInstaller* installer = CriFileInstaller::shared();
    installer->addLoadFile(tv2fuzz::writableDir() + "/" + path, "http://127.0.0.1:1/" + path, "", 0, 0);
    const std::string listed = installer->getFileName(0);
    if (path.find("//") == std::string::npos && !listed.empty() && listed != path) __builtin_trap();
    installer->clear();
    return 0;
}
