#pragma once

#include "frame/cfg/ServerEntry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Touch.h"

#include <cstdint>
#include <functional>

namespace qm {

class Label;

/// The start panel, around its origin: the account, the chosen server, the start button and the exit button.
class StartGameLayer : public Node {
public:
    /// `chooseServer` runs when the server is tapped.
    explicit StartGameLayer(std::function<void()> chooseServer);

    /// Shows the settings' `CurrentServer`, unless it is of the zone shown already.
    void refreshServer();

private:
    void addAccountLabel();
    void addServerButton(std::function<void()> chooseServer);
    void addStartButton();
    void addExitButton();
    /// A tap logs off. A long hold also clears the host's cache, as a way out for a broken installation.
    void exitTouched(TouchPhase phase);
    void forgetLogin();
    void showServer(const ServerEntry& server);

    /// The server shown.
    ServerEntry CurrentServer;
    Handle<Label> lblServerName;
    Handle<Label> lblStatus;
    /// When the touch on the exit button began.
    std::int64_t cureentTime = 0;
    bool isRestart = false;
};

} // namespace qm
