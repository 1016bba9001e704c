/*
 * Starts the game on the desktop, giving the host the game's three entry functions and the
 * window's icon and title.
 */
#include "game/App.h"
#include "platform/host/Desktop.h"

int main(int argc, char** argv) {
    return qm::runOnDesktop(argc, argv,
                            {.appRun = qm::appRun,
                             .netReceiveHandle = qm::netReceiveHandle,
                             .c2Script = qm::c2Script,
                             .icon = "login/icon.png",
                             .title = "逐浪商途"});
}
