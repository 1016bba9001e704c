#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace qm {

class CardInfo;
struct SkillRow;

/// A popup that shows a card before and after a change, over the dimmed screen.
class CardChangeLayer : public Layer {
protected:
    CardChangeLayer(std::string_view title, const CardInfo& before, const CardInfo& after);

    /// Adds the next line from the top, and gives it. Its origin is the arrow.
    Node& addRow(const std::string& before, const std::string& after, Color afterColor);

    /// Takes every touch.
    TouchListener& touches;

private:
    int rows_ = 0;
};

/// After a star-up. A touch removes it.
class CardUpStarLayer : public CardChangeLayer {
public:
    CardUpStarLayer(const CardInfo& before, const CardInfo& after);

private:
    void addGrowth(std::string_view nameKey, double before, double after, double gain);
};

/// After an advancement. A tap calls `onClose` and removes it.
class CardUpTypeLayer : public CardChangeLayer {
public:
    CardUpTypeLayer(const CardInfo& before, const CardInfo& after, std::function<void()> onClose);

private:
    void addNewSkill(const SkillRow& skill);
};

} // namespace qm
