/*
 * Checks the parts of CommonUtils that work on names, local files and link texts, and the small
 * DebugConfig store reader. The name, path, CSV and URL tests need no device and use plain TEST;
 * those that touch files, the shared user objects or the clock run on DeviceFixture. Link tests
 * set the shared user state first and then compare whole query strings, so the order of parameters
 * and their escaping are part of what is fixed. Encoded links are decoded again with the key from
 * the settings before they are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "ImageFixtures.h"
#include "base/Settings.h"
#include "player/LocalSaveData.h"
#include "player/UserDravoAccountInfo.h"
#include "player/UserInfo.h"
#include "common/CommonUtils.h"

namespace {

using Lines = std::vector<std::string>;

TEST(CommonUtilsNames, FileNameParts) {
    struct Case {
        const char* path;
        const char* name;
        const char* withoutExt;
        const char* ext;
        const char* parent;
        const char* trimmed;
    };
    // The functions split differently. The extension starts after the last dot of the whole path,
    // so "dir.v2/file" gives "v2/file", while the name without extension is taken from the file
    // name alone and stays "file". A backslash ends the parent path but does not split the file
    // name. Only the last suffix comes off: "b.tar.gz" becomes "b.tar".
    const Case cases[] = {
        {"a/b/c.png", "c.png", "c", "png", "a/b/", "c.png"},
        {"dir.v2/file", "file", "file", "v2/file", "dir.v2/", "file"},
        {"plain", "plain", "plain", "", "", "plain"},
        {"x\\y\\z.txt", "x\\y\\z.txt", "x\\y\\z", "txt", "x\\y\\", "x\\y\\z.txt"},
        {"a/b.tar.gz", "b.tar.gz", "b.tar", "gz", "a/", "b.tar.gz"},
        {"trail/", "", "", "", "trail/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(CommonUtils::getFileNameWithoutExt(c.path), c.withoutExt) << c.path;
        EXPECT_EQ(CommonUtils::getFileExtension(c.path), c.ext) << c.path;
        EXPECT_EQ(CommonUtils::getParentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(CommonUtils::trimFilePath(c.path), c.trimmed) << c.path;
    }
    // The first argument selects the layout: with 400 an Android/ folder goes between directory
    // and name, with 100 it does not. The two-string form below just joins its parts, so the
    // directory has to bring its own slash.
    EXPECT_EQ(CommonUtils::getResourcePath(400, "unit", "u.png"), "unit/Android/u.png");
    EXPECT_EQ(CommonUtils::getResourcePath(100, "unit", "u.png"), "unit/u.png");
    EXPECT_EQ(CommonUtils::getResourcePath("dir/", "n"), "dir/n");
}

TEST(CommonUtilsNames, TheOnePathCheck) {
    struct Case {
        const char* path;
        bool relative;  // accepted as a relative name
        bool absolute;  // accepted where absolute paths are allowed
    };
    // Two dots are refused only when they make up a whole path segment, with slash and backslash
    // both separating, so "dir/a..b.png" and "..hidden" pass. Allowing absolute paths admits a
    // leading slash, a leading backslash or a drive such as "C:x", but "/w/../etc" stays refused
    // either way.
    const Case cases[] = {
        {"a.png", true, true},          {"dir/a..b.png", true, true}, {"..hidden", true, true},
        {"", false, false},             {"..", false, false},         {"../x", false, false},
        {"a/../../x", false, false},    {"a\\..\\b", false, false},   {"a/..", false, false},
        {"/etc/passwd", false, true},   {"\\x", false, true},         {"C:x", false, true},
        {"/w/../etc", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::isSafePath(c.path), c.relative) << c.path;
        EXPECT_EQ(CommonUtils::isSafePath(c.path, true), c.absolute) << c.path;
    }
    // The length is given so that the NUL survives into the string. C file functions would stop at
    // "a", and the name checked would differ from the name opened.
    EXPECT_FALSE(CommonUtils::isSafePath(std::string("a\0b", 3)));
}

TEST(CommonUtilsCsv, LinesEndAtLineFeedsAndTheUnfinishedLastLineDrops) {
    const std::string text = "a,b\r\n\nc";
    // The buffer holds exactly the seven bytes with no terminator, so the reader has to go by the
    // length it is given.
    char* bytes = new char[text.size()];
    std::copy(text.begin(), text.end(), bytes);
    // The first line feed closes "a,b\r", keeping its carriage return; the second closes an empty
    // line, which is kept too; "c" has no line feed after it and is dropped.
    EXPECT_EQ(CommonUtils::getCsvList(bytes, static_cast<int64_t>(text.size())), (Lines{"a,b\r", ""}));
    EXPECT_TRUE(CommonUtils::getCsvList(nullptr, 0).empty());
}

class CommonUtilsFiles : public DeviceFixture {};

TEST_F(CommonUtilsFiles, LocalFilesEmptyOnesCountAsAbsentAndTheStoreFileStays) {
    EXPECT_EQ(CommonUtils::getLocalPath("n"), engine::FileUtils::getInstance()->getWritablePath() + "/n");
    ASSERT_TRUE(CommonUtils::saveFile("full.txt", "x"));
    // Writing an empty file succeeds, yet existsLocalFile then reports it absent. Callers cannot
    // use that function to tell an empty file from a missing one, and a size of 0 does not tell
    // them apart either.
    ASSERT_TRUE(CommonUtils::saveFile("empty.txt", ""));
    EXPECT_TRUE(CommonUtils::existsLocalFile("full.txt"));
    EXPECT_FALSE(CommonUtils::existsLocalFile("empty.txt"));
    EXPECT_FALSE(CommonUtils::existsLocalFile(""));
    EXPECT_EQ(CommonUtils::_getFileSize(CommonUtils::getLocalPath("full.txt")), 1);
    EXPECT_EQ(CommonUtils::_getFileSize(CommonUtils::getLocalPath("nothing")), 0);
    const std::string store = engine::Settings::shared().get("engine.userdefault_file");
    ASSERT_TRUE(CommonUtils::saveFile(store, "<keep/>"));
    // Neither this spelling nor the configured store name may remove the store file. The deletion
    // of full.txt afterwards shows that ordinary names do go.
    CommonUtils::deleteLocalFile("USERDEFAULT.XML");
    CommonUtils::deleteLocalFile(store);
    EXPECT_TRUE(CommonUtils::existsLocalFile(store));
    CommonUtils::deleteLocalFile("full.txt");
    EXPECT_FALSE(CommonUtils::existsLocalFile("full.txt"));
}

TEST_F(CommonUtilsFiles, DeleteByPartAndSuffix) {
    for (const char* name : {"Ver1_a.dat", "Ver2_a.dat", "Ver1_a.txt", "b.dat"}) ASSERT_TRUE(CommonUtils::saveFile(name, "1"));
    // Both conditions must hold: Ver1_a.txt contains the part but has another suffix, b.dat has
    // the suffix but not the part, and both stay.
    CommonUtils::deleteLocalFile("_a", ".dat");
    EXPECT_FALSE(CommonUtils::existsLocalFile("Ver1_a.dat"));
    EXPECT_FALSE(CommonUtils::existsLocalFile("Ver2_a.dat"));
    EXPECT_TRUE(CommonUtils::existsLocalFile("Ver1_a.txt"));
    EXPECT_TRUE(CommonUtils::existsLocalFile("b.dat"));
}

// A file beside the writable directory that no refused name may reach.
TEST_F(CommonUtilsFiles, NamesThatClimbOutAreRefusedByEveryLocalFileEntryPoint) {
    const std::string outside = dir() + "../tv2_outside_victim.txt";
    ASSERT_TRUE(tv2test::writeFile(outside, std::string("keep me")));
    const std::string climb = "../tv2_outside_victim.txt";
    EXPECT_FALSE(CommonUtils::existsLocalFile(climb));
    EXPECT_FALSE(CommonUtils::saveFile(climb, "overwritten"));
    // Deleting reports no result, so the refusal shows only in the victim's text, read back below.
    // That read also proves the refused save wrote nothing.
    CommonUtils::deleteLocalFile(climb);
    EXPECT_EQ(CommonUtils::getTextureForLocal(climb, false), nullptr);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(outside), "keep me");
    // Local file names follow the relative-only rule, so an absolute path is refused here as well.
    for (const char* bad : {"", "..", "/etc/passwd", "a/../../b"}) {
        EXPECT_FALSE(CommonUtils::saveFile(bad, "x")) << bad;
        EXPECT_FALSE(CommonUtils::existsLocalFile(bad)) << bad;
    }
    // The victim lies above the test's own directory and is therefore removed by hand.
    engine::FileUtils::getInstance()->removeFile(outside);
}

// ---------------------------------------------------------------- links

class LinkQuery : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // Encoded links end in the time in whole seconds, so 1700000000123 milliseconds appears
        // below as 1700000000. Without a fixed clock those texts could not be compared exactly.
        engine::Clock::setFixedTime(1700000000123);
        host().setDeviceModel("Pixel 7");
    }
    // Strips the leading "?" and decodes the rest. The query must not be empty, because substr(1)
    // would throw. A failed check here does not stop the test; the text returned is still compared
    // by the caller.
    static std::string decoded(const std::string& query) {
        std::string out;
        EXPECT_EQ(query.substr(0, 1), "?");
        EXPECT_TRUE(CommonUtils::decodeCStringForBase64(query.substr(1),
                                                        engine::Settings::shared().get("device.link_param_key"), out));
        return out;
    }
};

TEST_F(LinkQuery, PlainQueriesGiveTheExactTextsWithValuesPercentEncoded) {
    UserInfo::shared()->setFriendID("F12");
    UserInfo::shared()->setContactID("C&1");
    UserInfo::shared()->setHandleName("Mira & Co#1");
    // This saved name must not appear: with the ids set in UserInfo, handle_name is taken from
    // there.
    LocalSaveData::shared()->setHandleName("saved");
    const CommonUtils::LinkGachaIds gacha{31, 402};
    struct Case {
        std::vector<std::string> names;
        const CommonUtils::LinkGachaIds* gacha;
        const char* query;
    };
    // Each parameter brings its own "&", so a query starts with "?&"; no names at all give an
    // empty text without the "?". Blanks inside a name are removed, so " friend ID " works as
    // friendID. A name without a value, such as gachaID with no ids passed or the unknown "other",
    // stays with an empty value, whereas mail and pass are left out entirely.
    const std::vector<Case> cases = {
        {{}, nullptr, ""},
        {{"friendID", "model"}, nullptr, "?&friendID=F12&model=Pixel%207"},
        {{" friend ID ", "Platform"}, nullptr, "?&friendID=F12&Platform=2"},
        {{"handle_name", "contact_id"}, nullptr, "?&handle_name=Mira%20%26%20Co%231&contact_id=C%261"},
        {{"gachaID", "gachaDetailID"}, &gacha, "?&gachaID=31&gachaDetailID=402"},
        {{"gachaID", "other"}, nullptr, "?&gachaID=&other="},
        {{"mail", "pass"}, nullptr, "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::getUrlAddPrames(c.names, false, c.gacha), c.query) << (c.names.empty() ? "" : c.names[0]);
    }
    // The last argument chooses the form: "0" appends the readable query, "1" the encoded one.
    EXPECT_EQ(CommonUtils::getUrlStringWithAddParams("https://x.invalid/p", {"friendID"}, "0"),
              "https://x.invalid/p?&friendID=F12");
}

TEST_F(LinkQuery, TheSavedContactAndHandleNameFillInWithoutAnAccount) {
    LocalSaveData::shared()->setContactID("LC-9");
    LocalSaveData::shared()->setHandleName("Saved Name");
    // UserInfo has a handle name here but no contact id, and the saved values are used for both
    // parameters.
    UserInfo::shared()->setHandleName("unused");
    EXPECT_EQ(CommonUtils::getUrlAddPrames({"contact_id", "handle_name"}, false), "?&contact_id=LC-9&handle_name=Saved%20Name");
}

TEST_F(LinkQuery, NoPasswordEverAndTheAddressOnlyInAnEncodedLink) {
    UserDravoAccountInfo* account = UserDravoAccountInfo::shared();
    account->setMailAddress("me@example.invalid");
    account->setPassword("hunter2");
    EXPECT_EQ(CommonUtils::getUrlAddPrames({"mail", "pass", "identityID"}, false), "?");
    // The address's own @ is escaped as %40, so the one bare @ marks where the time begins. The
    // password is asked for and still missing, even in encoded form.
    EXPECT_EQ(decoded(CommonUtils::getUrlAddPrames({"mail", "pass", "identityID"}, true)),
              "&mail=me%40example.invalid@1700000000");
    // Once an identity id is set it takes the place of the address: the encoded link below asks
    // for mail too and carries only identityID.
    account->setIdentityID("ID-5");
    EXPECT_EQ(CommonUtils::getUrlAddPrames({"mail", "pass", "identityID"}, false), "?&identityID=ID-5");
    EXPECT_EQ(decoded(CommonUtils::getUrlStringWithAddParams("", {"identityID", "mail"}, "1")), "&identityID=ID-5@1700000000");
}

TEST_F(LinkQuery, FriendIdStrings) {
    std::string url = "https://x.invalid/invite?friend_id=";
    // The encoded id and time are added to a link that ends in "friend_id="; the second link below
    // has no such parameter and must come back unchanged.
    CommonUtils::addFriendIdString(url, "F12");
    const std::string prefix = "https://x.invalid/invite?friend_id=";
    ASSERT_EQ(url.compare(0, prefix.size(), prefix), 0);
    std::string out;
    ASSERT_TRUE(CommonUtils::decodeCStringForBase64(url.substr(prefix.size()),
                                                    engine::Settings::shared().get("device.link_param_key"), out));
    EXPECT_EQ(out, "F12@1700000000");
    std::string other = "https://x.invalid/invite";
    CommonUtils::addFriendIdString(other, "F12");
    EXPECT_EQ(other, "https://x.invalid/invite");
    std::string both = "u=";
    // This variant needs no friend_id in the text and appends to whatever it is given, so
    // substr(2) skips the "u=". The decoded parts are friend id, unique id and seconds, joined by
    // @.
    CommonUtils::addFriendIdAndUniqIdString(both, "F1", "U2");
    ASSERT_TRUE(CommonUtils::decodeCStringForBase64(both.substr(2), engine::Settings::shared().get("device.link_param_key"), out));
    EXPECT_EQ(out, "F1@U2@1700000000");
}

TEST(CommonUtilsUrl, EncodingAndTheResourceServer) {
    // Letters, digits and - . _ ~ stay as they are, and the rest is escaped byte by byte, so one
    // Japanese character becomes three escapes. A space turns into %20, not a plus sign.
    EXPECT_EQ(CommonUtils::urlEncode("aZ09-._~ &#=/\xE3\x81\x82"), "aZ09-._~%20%26%23%3D%2F%E3%81%82");
    EXPECT_EQ(CommonUtils::urlDecode("%20"), "");
    engine::ScopedSetting base("game.resource_url", "https://res.invalid/tv2");
    // The setting has no slash at its end and the function adds it, so paths can be joined
    // directly, as the next check does with the 400 layout.
    EXPECT_EQ(CommonUtils::getResourceUrl(), "https://res.invalid/tv2/");
    EXPECT_EQ(CommonUtils::getResourceUrl(400, "unit", "u.png"), "https://res.invalid/tv2/unit/Android/u.png");
}

}  // namespace

#include "platform/UserDefault.h"
#include "common/DebugConfig.h"

namespace {

class DebugConfigTest : public DeviceFixture {};

TEST_F(DebugConfigTest, ReadsTheStoreUnderItsPrefix) {
    engine::UserDefault::getInstance()->setStringForKey("dbg_server", "local");
    DebugConfig config;
    // Without a prefix the lookup misses the stored "dbg_server"; once the prefix is set, "server"
    // finds it. An absent key reads as empty text, so it cannot be told from an empty value.
    EXPECT_EQ(config.get("server"), "");
    config.setUserDefaultKeyPrefix("dbg_");
    EXPECT_EQ(config.get("server"), "local");
    EXPECT_EQ(config.get("absent"), "");
    config.saveToUserDefault({"server"});
    // Saving must leave the value readable under the prefixed key.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dbg_server"), "local");
}

}  // namespace
