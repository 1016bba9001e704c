#pragma once

namespace qm {

/// How many unread messages of each kind the mailbox holds.
struct MessageMainInfo {
    int friendMsgNew = 0;
    int revengeMsgNew = 0;
    int systemMsgNew = 0;

    bool hasMsg() const { return friendMsgNew > 0 || revengeMsgNew > 0 || systemMsgNew > 0; }

    void fields(auto& field) {
        field("friendMsgNew", friendMsgNew)("revengeMsgNew", revengeMsgNew)("systemMsgNew", systemMsgNew);
    }
};

} // namespace qm
