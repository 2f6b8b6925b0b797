#pragma once
#include <string>
#include <vector>

// An image page sent by the server: its pictures and the touch areas that
// open another page (by the key of the URL table).
class ImgPageInfo {
public:
    struct LinkInfo {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::string urlKey;
    };

    // Created on first use.
    static ImgPageInfo* shared();
    virtual ~ImgPageInfo() = default;

    // Replaces the pictures with the pieces of the text cut at ",".
    void parseImg(const std::string& text);
    // Replaces the areas: the text is cut at "|" into areas and each area at
    // ","; an area of exactly five parts (x, y, width, height as decimal
    // integers, then the key) is kept, any other is skipped.
    void parseLinkInfo(const std::string& text);

    const std::vector<std::string>& getImgList() const { return _imgList; }
    const std::vector<LinkInfo>& getLinkInfoList() const { return _linkInfoList; }
    void clear();

private:
    ImgPageInfo() = default;
    std::vector<std::string> _imgList;
    std::vector<LinkInfo> _linkInfoList;
};
