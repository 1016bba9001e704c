#pragma once

#include "platform/engine/Node.h"

#include <string>
#include <string_view>

namespace qm {

struct OldUserInfo;
struct SystemOpenRow;

/// Whether the exchange, and with it the campaign's resource sections, has opened since then.
bool opensExchange(const OldUserInfo& old);

/// The page that tells what the player's new level has brought, laid out around the node's position. A dimmed one
/// closes at the first tap, and then announces the system that has opened, if any; otherwise its owner removes it.
class TaskResultLevelupLayer : public Node {
public:
    explicit TaskResultLevelupLayer(const OldUserInfo& old, bool dimmed = false);

private:
    void show_filter();
    void fun_close();
    void addTitle();
    /// Adds the next thing to rise into view.
    Node& addRising(Vec2 place);
    Node& addRow();
    void addValueRow(std::string_view textKey, int before, int after);
    void addBoxes();
    Node& addBox(double x, std::string_view titleKey);
    void addRemarkBox(double x, const std::string& remarks);
    void addNextSystemBox(double x, const std::string& pitch);

    const SystemOpenRow* systemOpenData_;
    int rows_ = 0;
    double delayTime_ = 0.3;
};

} // namespace qm
