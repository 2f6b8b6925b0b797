#pragma once
#include "base/Types.h"
#include "common/TextNumbers.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
class Texture2D;
class Touch;
}

// Small static operations every part of the game uses. The rules are exact
// (zero fill, full-width digits, split pieces, random ranges, the y flip)
// because screens and stored formats rely on them.
//
// Declared here for every floor; defined by area where what they use lives:
// - common/ (pure, over the engine and the Java bridge): paths and local
//   files, text, numbers, time, screen size and the y flip, device calls
//   (CommonUtilsFile, ...Text, ...Number, ...Time, ...Screen, ...Device).
// - lib/cri/CommonUtilsFiles.cpp: what reads the bound archives, the texture
//   loader or the master registry (existsFile, textures, getCsvList of a
//   path, loadCsvLines, deleteCache).
// - ui/CommonUtilsLayers.cpp: the forms that name a numbered layer by id.
// - player/CommonUtilsUrl.cpp, player/CommonUtilsPlayer.cpp: server URLs and
//   link parameters, isDrawStatusBar, getUniqID (they read the stores).
// A function of a higher area is only called from that floor or above.
class CommonUtils {
public:
    CommonUtils() = delete;

    // --- files (CommonUtilsFile.cpp; archive ones in lib/cri) ---------------
    // The one check of a name or path from outside (server lists, master
    // data) before it is used to write, bind, read or delete: false for an
    // empty text, a NUL byte or a ".." component (at "/" or "\\"); an absolute
    // path ("/", "\\" or a drive letter first) passes only with allowAbsolute.
    static bool isSafePath(const std::string& path, bool allowAbsolute = false);
    // A file name of outside origin that names no directory: not empty, no
    // "/", "\\" or "..", no NUL.
    static bool isBareName(const std::string& name);
    // The writable directory; with a name, that directory + "/" + name.
    static std::string getLocalPath();
    static std::string getLocalPath(const std::string& name);
    // Resource names need no prefix: the engine finds them in the app's
    // resource directory. dir + name; dir + "/" + ("Android/" for type 400) + name.
    static std::string getResourcePath(const std::string& name) { return name; }
    static std::string getResourcePath(const std::string& dir, const std::string& name) { return dir + name; }
    static std::string getResourcePath(int type, const std::string& dir, const std::string& name);
    static constexpr int kResourceTypePerPlatform = 400;
    // A local file exists and is not empty; false for a refused name.
    static bool existsLocalFile(const std::string& name);
    // The path is in the bound archives.
    static bool existsFile(const std::string& path);
    // The whole file getLocalPath(name); false when refused or not written.
    static bool saveFile(const std::string& name, const std::string& content);
    // Never the key-value store's own file (any letter case) nor a refused name.
    static void deleteLocalFile(const std::string& name);
    // Every local file whose name contains part and ends with suffix, in
    // alphabetical order.
    static void deleteLocalFile(const std::string& part, const std::string& suffix);
    // The downloaded data, so that the next start fetches it all again: every
    // local master file of a registered table (any version) and every local
    // file the resource table lists (read from its file first when not in
    // memory). The key-value and account stores stay. The files removed.
    static int deleteCache();
    static bool existsNonEmptyFile(const std::string& absolutePath);
    static bool removeFileAtPath(const std::string& absolutePath);
    // 0 when the file cannot be opened.
    static long long _getFileSize(const std::string& absolutePath);
    static std::string getFileName(const std::string& path);
    static std::string getFileNameWithoutExt(const std::string& path);
    static std::string getFileExtension(const std::string& path);
    static std::string getParentPath(const std::string& path);
    static std::string trimFilePath(const std::string& path);

    // --- textures -------------------------------------------------------------
    static engine::Texture2D* getTextureForResource(const std::string& path);
    static engine::Texture2D* getTextureForCpk(const std::string& path);
    static engine::Texture2D* getTextureForResourceCpk(const std::string& path) { return getTextureForCpk(path); }
    static engine::Texture2D* getTextureForLocal(const std::string& name, bool scrambled);
    static engine::Texture2D* getTextureForLocalCpk(const std::string& path) { return getTextureForCpk(path); }

    // --- CSV lines ------------------------------------------------------------
    static std::vector<std::string> getCsvList(const std::string& path);
    static std::vector<std::string> getCsvListForResource(const std::string& path) { return getCsvList(path); }
    static std::vector<std::string> getCsvListForLocal(const std::string& path) { return getCsvList(path); }
    // Takes the new[] buffer and frees it: every piece ending with a line
    // feed, without it; carriage returns stay; text after the last one drops.
    static std::vector<std::string> getCsvList(char* bytes, int64_t length);
    // The whole file of a FilePath text (scheme or archive path), split into
    // lines without line feeds and trailing carriage returns.
    static std::vector<std::string> loadCsvLines(const std::string& filePath);

    // --- server URLs and link parameters (player/CommonUtilsUrl.cpp) --------
    // The resource server's base URL (scheme a setting), ending with "/".
    static std::string getResourceUrl();
    static std::string getResourceUrl(int type, const std::string& dir, const std::string& name);
    // Percent-encoding by libcurl: all but letters, digits and "-._~".
    static std::string urlEncode(const std::string& text);
    static std::string urlDecode(const std::string&) { return ""; }
    // The summon record's ids a summon page link carries.
    struct LinkGachaIds {
        int gachaId = 0;
        int gachaDetailId = 0;
    };
    // "?&name=value..." (values percent-encoded), or with encode "?" and the
    // encoded text of the parameters + "@" + the Unix time. The password is
    // never sent; the mail address only in an encoded link.
    static std::string getUrlAddPrames(const std::vector<std::string>& names, bool encode,
                                       const LinkGachaIds* gacha = nullptr);
    // url + the query of its parameter names; encodeType "1" encodes.
    static std::string getUrlStringWithAddParams(const std::string& url, const std::vector<std::string>& names,
                                                 const std::string& encodeType,
                                                 const LinkGachaIds* gacha = nullptr);
    static void addFriendIdString(std::string& url, const std::string& friendId);
    static void addFriendIdAndUniqIdString(std::string& url, const std::string& friendId, const std::string& uniqId);

    // --- text (UTF-8 byte strings) -----------------------------------------
    // Hex digits from start to end, most significant first, modulo 2^32.
    // Other characters are skipped.
    static uint32_t hexToUIInt(const char* text);
    // Zero-filled to at least width characters; the fill goes before a minus
    // sign (-5 in width 3 is "0-5").
    static std::string stringFormat(long long value, int width);
    // ASCII digits to full-width digits; every other byte unchanged.
    static std::string stringToZenkaku(const std::string& text);
    // Replaces every occurrence left to right, never rescanning inserted
    // text. An empty search text changes nothing.
    static std::string strReplace(const std::string& text, const std::string& from, const std::string& to);
    // Masks each part enclosed in open/close with one replacement per
    // character (the part itself when replacement is empty).
    static std::string replaceString(const std::string& text, const std::string& replacement,
                                     const std::string& open, const std::string& close);
    // Pieces between whole occurrences of delimiter, empty ones included; the
    // empty text gives one empty piece. An empty delimiter gives the whole text.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    static void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& list);
    // Splits at any one of the delimiter characters; every piece (empty ones
    // too, and the one after the last delimiter) read by the integer rule.
    static std::vector<int> splitInt(const std::string& text, const std::string& delimiters);
    static void splitInt(const std::string& text, const std::string& delimiters, std::vector<int>& list);
    // Non-empty runs of non-delimiter characters. "", " " and "," give nothing.
    static std::vector<std::string> parseList(const std::string& text, const std::string& delimiters);
    static std::vector<int> parseIntList(const std::string& text, const std::string& delimiters);
    // Display units of the text (StringComparator): a combining character
    // counts with the one before it.
    static int getStringLength(const std::string& text);
    // fontSize per multi-byte unit, fontSize / 3 * 2 per one-byte unit; the
    // sum truncated.
    static int getStringWidth(const std::string& text, int fontSize);
    // "<length1>" -> maxLength, "<length2>" -> maxLength + 1, in full-width digits.
    static std::string getNameTrimingNoticeMessage(const std::string& message, int maxLength);
    // Flag i of a hex text: bit 3 - i % 4 of digit i / 4; false past the end.
    static bool getSwitchInfoBitFlag(const std::string& bitText, int index);
    // "a=1&b=2" -> {a: 1, b: 2}; a later key overwrites an earlier one.
    static std::map<std::string, std::string> getQueryMap(const std::string& query);
    // The game's one integer rule (common/TextNumbers.h): leading blanks and a
    // sign allowed; 0 when the text does not begin with a number; clamped to int.
    static int toInt(const std::string& text) { return text_numbers::readInt(text); }

    // --- numbers and random -------------------------------------------------
    static float calcPercent(float value, float percent);
    static float getPercent(float whole, float part);
    // Between the smaller and the larger bound, both included.
    static int getRandom(int a, int b);
    static int getRandomForInt(int a, int b);
    // Between the bounds in steps of 0.001.
    static float getRandomForFloat(float a, float b);
    // True when a draw from 1.000 to 100.000 is at most percent.
    static bool judgePercent(float percent);
    static int getDistance(float x1, float y1, float x2, float y2);
    // Whole degrees 0..359 of the vector from `to` towards `from`, plus 180.
    static float getAngleBetweenTwoPoint(const engine::Vec2& from, const engine::Vec2& to);

    // --- time ---------------------------------------------------------------
    static long long getNowUnixTime();
    // Local year, month (1-12) and day (1-31).
    static std::vector<int> getNowYMD();
    // Unix time of a local "%Y-%m-%d %H:%M:%S" text (missing fields zero, no
    // daylight saving); -1 for the empty text.
    static long long convertToTime(const std::string& text);

    // --- screen and coordinates ---------------------------------------------
    static constexpr int kGameCanvasWidth = 640;
    static int getScreenWidth();
    static int getScreenHeight();
    static int getGameCanvasWidth() { return kGameCanvasWidth; }
    static int getGameCanvasHeight() { return getScreenHeight(); }
    static int getScreenStartX();
    static int getScreenStartY();
    // The device shows our own status bar: the aspect type the launch stored
    // in the session state is odd.
    static bool isDrawStatusBar();
    // UI space (top-left origin, y down) to engine space and back: (x, H - y)
    // with H the layer's content height, or the window height when the layer
    // is null or has no height. A layer id names a layer of the layer
    // manager; an id it does not have counts as no layer.
    static engine::Vec2 convertPosition(engine::Node* layer, float x, float y);
    static engine::Vec2 convertPosition(int layerId, float x, float y);
    static engine::Vec2 convertPosition(const engine::Vec2& point);
    static engine::Vec2 convertPosition(float x, float y);
    static engine::Vec2 convertUIPosition(engine::Node* layer, float x, float y);
    static engine::Vec2 convertUIPosition(int layerId, float x, float y);
    static engine::Vec2 convertUIPosition(const engine::Vec2& point);
    static engine::Vec2 convertUIPosition(float x, float y);
    // Both in UI space.
    static bool containsPoint(const engine::Rect& rect, const engine::Vec2& point);
    // The touch (engine space) inside node's bounding box moved by the
    // layer's position; false for a null node. The tag forms test the
    // layer's child with that tag (false when it has none).
    static bool isTouchTag(engine::Touch* touch, engine::Node* layer, engine::Node* node);
    static bool isTouchTag(engine::Touch* touch, engine::Node* layer, int tag);
    static bool isTouchTag(engine::Touch* touch, int layerId, engine::Node* node);
    static bool isTouchTag(engine::Touch* touch, int layerId, int tag);

    // --- device (over the Java bridge; a missing method gives the default) --
    // The Java device id + "_" + target OS, encoded with the Android id as
    // key; "" when the Java side gives no id.
    static std::string getDeviceID();
    static std::string getDeviceName();
    // "ver." + the app's version name.
    static std::string getProjectVersion();
    // Milliseconds since 1970; 0 without the bridge.
    static double getNowUnixTimeMill();
    static std::string encodeCStringForBase64(const std::string& text, const std::string& key);
    // The same text written over a buffer the caller keeps.
    static void encodeCStringForBase64(const std::string& text, const std::string& key, std::string& out);
    // Clears out first; false (out empty) without the bridge or when the text
    // does not decode.
    static bool decodeCStringForBase64(const std::string& text, const std::string& key, std::string& out);
    static void copyClipBoard(const std::string& text);
    // Starts another app by package name or URL scheme; false when it could not.
    static bool sharedApplication(const std::string& target);
    // Runs the exit preparation (the sound and file layer's reset), then
    // asks the Java side to end the app.
    static void appExit();
    static void setAppExitPreparation(std::function<void()> preparation);
    // true lets the screen dim and sleep; false keeps it on.
    static void setSleepEnable(bool enable);
    static void leaveBreadcrumb(const std::string& text);
    // http and https URLs open as given, a text without a scheme is taken
    // relative to the game server's base URL, any other scheme is refused.
    // False when nothing was opened.
    static bool openUrl(const std::string& url);
    // The scheme of an address in lower case, "" when it names none (then
    // openUrl takes it relative to the game server).
    static std::string getUrlScheme(const std::string& url);
    // The host of an address with a "//" authority (after any user part,
    // without the port) in lower case; "" when it names none.
    static std::string getUrlHost(const std::string& url);
    // The game server's base URL, ending with "/".
    static std::string getPhpUrl();
    // The push token held by the session state; "" until one arrived.
    static std::string getUniqID();
    static int getTargetOs() { return 2; }
    // Neither does anything on this platform: crash-report lines go through the bridge.
    static void setSmartBeatUserID(const std::string&) {}
    static void outputLogCat(const std::string&) {}
    // "tv2_ss_" + YYYYMMDDhhmmss + microseconds + ".png".
    static std::string getScreenshotFileName(const std::tm& local, long microseconds);
    // Draws the running scene into an off-screen target of the window's size
    // and, when the renderer has written its PNG to the writable directory,
    // has the Java side copy it to the gallery. Returns the file's absolute
    // path, or "" when there is no scene or no GL context to draw with.
    // `done` hears once whether the image was written and copied (false at
    // once when nothing could be drawn).
    static std::string saveScreenshot(std::function<void(bool saved)> done = nullptr);
};
