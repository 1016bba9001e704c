#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace qm {

struct SystemOpenRow;

/// The path of a system's logo.
std::string systemLogo(const SystemOpenRow& system);

/// The page that announces the system which opens at the player's level, laid out around the node's position. A tap on
/// its icon runs `beforeJump` and opens the system; a dimmed page also closes at a touch beside it.
class TaskResultSysOpenLayer : public Node {
public:
    explicit TaskResultSysOpenLayer(bool dimmed = false, std::function<void()> beforeJump = {});

    void fun_close();

private:
    void show_filter();
    void addBanner();
    void addEmblem(const SystemOpenRow& system);
    void jump(int systemId);

    std::function<void()> beforeJump_;
};

} // namespace qm
