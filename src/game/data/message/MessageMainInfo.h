#pragma once

namespace qm {

/// How many unread messages of each kind the mailbox holds.
struct MessageMainInfo {
    int friendMsgNew = 0;
    int revengeMsgNew = 0;
    int systemMsgNew = 0;
    /// The system messages held, and whether their list must be fetched again.
    int systemMsgNum = 0;
    bool needRefreshSysmsg = false;

    /// A new system message, which a won ladder fight files on the server.
    void addSystemMessage() {
        ++systemMsgNum;
        ++systemMsgNew;
        needRefreshSysmsg = true;
    }

    bool hasMsg() const { return friendMsgNew > 0 || revengeMsgNew > 0 || systemMsgNew > 0; }

    void fields(auto& field) {
        field("friendMsgNew", friendMsgNew)("revengeMsgNew", revengeMsgNew)("systemMsgNew", systemMsgNew);
    }
};

} // namespace qm
