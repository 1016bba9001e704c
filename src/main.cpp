#include "game/App.h"
#include "platform/host/Desktop.h"

int main(int argc, char** argv) {
    return qm::runOnDesktop(argc, argv, {qm::appRun, qm::netReceiveHandle, qm::c2Script});
}
