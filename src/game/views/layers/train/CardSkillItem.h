#pragma once

#include "platform/engine/Node.h"

#include <cstdint>
#include <functional>

namespace qm {

class CardInfo;
struct SkillRow;

/// The row of one of a hero's four skills, around its origin. Holding its icon shows what the skill does.
class CardSkillItem : public Node {
public:
    CardSkillItem(int position, std::function<void()> onRaised) : position_(position), onRaised_(std::move(onRaised)) {}

    void update_UI(const CardInfo& card);

private:
    void addIcon(const SkillRow& skill, int level);
    void addRaising(const CardInfo& card);
    void addText(const std::string& text, double size, Color color, Vec2 left);
    void raise(const CardInfo& card);

    int position_;
    std::function<void()> onRaised_;
    /// The row takes one press in each second of the clock.
    std::int64_t lastPress_ = 0;
};

} // namespace qm
