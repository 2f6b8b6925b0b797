#pragma once

// Texts shared by the URL master table, the URL builder and the web view.

// Commands sent back by a page: "tv2call" + "://" + command.
inline constexpr char WEBVIEW_SCHEME[] = "tv2call";
inline constexpr char WEBVIEW_SCHEME_SEPARATOR[] = "://";
// Fix-ups of the "openbrowser" address, which pages may write without the colon.
inline constexpr char WEBVIEW_FIX_HTTP_NO_COLON[] = "=http//";
inline constexpr char WEBVIEW_FIX_HTTP[] = "http://";
inline constexpr char WEBVIEW_FIX_HTTPS_NO_COLON[] = "=https//";
inline constexpr char WEBVIEW_FIX_HTTPS[] = "https://";
// Optional second item of "movescene"; its value is not used.
inline constexpr char WEBVIEW_PARAM[] = "param";

// Query parameter names appended by the URL builder.
inline constexpr char URL_PARAM_FRIEND_ID[] = "friendID";
inline constexpr char URL_PARAM_PLATFORM[] = "Platform";
inline constexpr char URL_PARAM_CONTACT_ID[] = "contact_id";
inline constexpr char URL_PARAM_HANDLE_NAME[] = "handle_name";
inline constexpr char URL_PARAM_IDENTITY_ID[] = "identityID";
inline constexpr char URL_PARAM_MAIL[] = "mail";
inline constexpr char URL_PARAM_PASS[] = "pass";
inline constexpr char URL_PARAM_GACHA_ID[] = "gachaID";
inline constexpr char URL_PARAM_GACHA_DETAIL_ID[] = "gachaDetailID";
inline constexpr char URL_PARAM_MODEL[] = "model";
inline constexpr char URL_PARAM_DRAVO_ACCOUNT[] = "dravoaccount";

// Separators of the query text.
inline constexpr char URL_SEPARATOR_EQUAL[] = "=";
inline constexpr char URL_SEPARATOR_AND[] = "&";
inline constexpr char URL_SEPARATOR_TIME[] = "@";  // before the appended Unix time of encoded parameters
inline constexpr char URL_SEPARATOR_QUERY[] = "?";

// Commands after "tv2call://", compared by prefix in this order.
inline constexpr char WEBVIEW_COMMAND_OPEN_BROWSER[] = "openbrowser";
inline constexpr char WEBVIEW_COMMAND_MOVE_SCENE[] = "movescene";
inline constexpr char WEBVIEW_COMMAND_START_VQ1[] = "startvq1";
inline constexpr char WEBVIEW_COMMAND_CLOSE[] = "webviewclose";

// URL master open and encode types. The two "1"s have different roles.
inline constexpr char URL_OPEN_TYPE_WEBVIEW[] = "1";
inline constexpr char URL_OPEN_TYPE_BROWSER[] = "2";
inline constexpr char URL_ENCODE_TYPE_ENCODED[] = "1";

// Keys of the URL master table.
inline constexpr char URL_KEY_WEBVIEW_TITLE_TEAM_OF_SERVICE[] = "WEBVIEW_TITLE_TEAM_OF_SERVICE";
inline constexpr char URL_KEY_WEBVIEW_TITLE_SUPPORT[] = "WEBVIEW_TITLE_SUPPORT";
inline constexpr char URL_KEY_WEBVIEW_TITLE_INFORMATION[] = "WEBVIEW_TITLE_INFORMATION";
inline constexpr char URL_KEY_WEBVIEW_TITLE_HELP[] = "WEBVIEW_TITLE_HELP";
inline constexpr char URL_KEY_WEBVIEW_TITLE_CREDEIT[] = "WEBVIEW_TITLE_CREDEIT";
inline constexpr char URL_KEY_WEBVIEW_ARENA_RANKING[] = "WEBVIEW_ARENA_RANKING";
inline constexpr char URL_KEY_WEBVIEW_QH_RANKING[] = "WEBVIEW_QH_RANKING";
inline constexpr char URL_KEY_WEBVIEW_GACHA_LIST[] = "WEBVIEW_GACHA_LIST";
inline constexpr char URL_KEY_WEBVIEW_FRIEND_INVITE[] = "WEBVIEW_FRIEND_INVITE";
inline constexpr char URL_KEY_WEBVIEW_ACCOUNT_VQ1_LINK[] = "WEBVIEW_ACCOUNT_VQ1_LINK";
inline constexpr char URL_KEY_BROWSER_OFFICIAL_HP[] = "BROWSER_OFFICIAL_HP";
inline constexpr char URL_KEY_BROWSER_ACCOUNT_ENTRY[] = "BROWSER_ACCOUNT_ENTRY";
inline constexpr char URL_KEY_BROWSER_ACCOUNT_EXPLANATION[] = "BROWSER_ACCOUNT_EXPLANATION";
inline constexpr char URL_KEY_BROWSER_TRANSFER_INFO[] = "BROWSER_TRANSFER_INFO";
inline constexpr char URL_KEY_BROWSER_APPLI_DL_URL_IOS[] = "BROWSER_APPLI_DL_URL_IOS";
inline constexpr char URL_KEY_BROWSER_APPLI_DL_URL_ANDROID[] = "BROWSER_APPLI_DL_URL_ANDROID";
