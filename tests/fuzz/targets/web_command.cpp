// A link a page in the web view hands the game ("tv2call://<command>"):
// the first line is the address of the page shown, the rest the link. The
// web view scene judges the page by its host and runs the command as the
// view's callback would (browser addresses, screen changes, the sibling app,
// closing the view); the host read from any address is lower case and free
// of the authority's other parts.
#include <string>

#include "FuzzSupport.h"
#include "GameFuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "common/CommonUtils.h"
#include "scene/WebViewScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        tv2fuzz::setUpGame();
        // One page host counts, so commands run as well as get refused.
        engine::Settings::shared().set("game.web_command_hosts", "tv2-game.test");
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find('\n');
    const std::string page = text.substr(0, cut);
    const std::string link = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    for (const std::string& address : {page, link}) {
        const std::string host = CommonUtils::getUrlHost(address);
        tv2fuzz::require(host.find_first_of("/?#@\\") == std::string::npos);
        for (char c : host) tv2fuzz::require(c < 'A' || c > 'Z');
    }
    {
        engine::RefPtr<WebViewScene> scene(new WebViewScene());
        scene->setUrl(page, WebviewBaseScene::URL_TYPE_ADDRESS);
        scene->handleLink(page, link);
        std::string command = link;
        WebviewBaseScene::replaceHttp(command);
        tv2fuzz::require(command.size() <= link.size());
    }
    tv2fuzz::drainPool();
    return 0;
}
