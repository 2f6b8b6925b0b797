#pragma once
#include <string>

// The server message of the last reply: what to tell the player and which
// system action (command) follows when the notice is closed.
class MessageState {
public:
    static MessageState* shared();

    int getType() const { return _type; }
    void setType(int v) { _type = v; }
    int getCmd() const { return _cmd; }
    void setCmd(int v) { _cmd = v; }
    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& v) { _title = v; }
    const std::string& getMessage() const { return _message; }
    void setMessage(const std::string& v) { _message = v; }
    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& v) { _url = v; }
    bool getUserDataDeleteFlg() const { return _userDataDeleteFlg; }
    void setUserDataDeleteFlg(bool v) { _userDataDeleteFlg = v; }

    // Title, message and URL emptied, command 0; type and delete flag kept.
    void clear();
    // A command or a text is pending.
    bool exist() const { return _cmd != 0 || !_message.empty(); }

    // Reserved notice ids the scene framework opens for server commands.
    static constexpr int NOTICE_NONE = 0;
    // Closing retries whatever reports an error (connector, loader, installer).
    static constexpr int NOTICE_RETRY = -10000;
    static constexpr int NOTICE_NOTHING = -9999;
    static constexpr int NOTICE_BACK = -9998;
    static constexpr int NOTICE_TITLE = -9997;
    static constexpr int NOTICE_QUIT = -9996;
    static constexpr int NOTICE_WEB_VIEW = -9995;
    static constexpr int NOTICE_BROWSER = -9994;
    static constexpr int NOTICE_INITIALIZE = -9993;
    static constexpr int NOTICE_DELETE_ACCOUNT_QUIT = -9992;
    static constexpr int NOTICE_DELETE_ACCOUNT_QUIT2 = -9991;
    static constexpr int NOTICE_CLOSE_ONLY = -9990;
    static constexpr int NOTICE_HTTP_RETRY = -9988;

    // The notice id for a command; 0 for 1 and 11 (nothing is shown) and for
    // unknown commands.
    static int noticeIdForCommand(int cmd);
    // Commands 9 and 13 ask to delete the stored account when closed.
    static bool commandDeletesUserData(int cmd) { return cmd == 9 || cmd == 13; }
    // Commands 1 and 11 mean "send the same request again".
    static bool commandRetries(int cmd) { return cmd == 1 || cmd == 11; }

private:
    MessageState() = default;

    int _type = 0;
    int _cmd = 0;
    std::string _title;
    std::string _message;
    std::string _url;
    bool _userDataDeleteFlg = false;
};
