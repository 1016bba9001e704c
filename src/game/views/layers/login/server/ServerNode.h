#pragma once

#include "frame/cfg/ServerEntry.h"
#include "platform/engine/Node.h"

namespace qm {

class Label;

/// One row of the server list. A tap makes its server the chosen one.
class ServerNode : public Node {
public:
    static constexpr Size kSize{490, 55};

    explicit ServerNode(const ServerEntry& server);

    /// Gives a label the text and colour of a status.
    static void showStatus(Label& label, ServerStatus status);
};

} // namespace qm
