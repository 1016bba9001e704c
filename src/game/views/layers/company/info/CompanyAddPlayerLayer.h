#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

class Button;
class CompanyLogic;
struct PlayerCompany;

/// An applicant as a card: head, name, VIP level, level and power. A tap selects it, or no longer.
class CompanyAddPlayerItem : public Node {
public:
    static constexpr Size kSize{120, 170};

    CompanyAddPlayerItem(const PlayerCompany& applicant, std::function<void(CompanyAddPlayerItem&)> onToggle);

    int memberId() const { return memberId_; }
    bool isSelected() const { return selected_; }

private:
    void addPower(int combat);

    int memberId_;
    bool selected_ = false;
    Handle<Node> selection_;
};

/// The applicants of the last list, eight at the most, in a book over a mask whose first touch closes it. The player
/// takes on or turns down any selection of them with one request; the answer is told by toasts, and the cards stay as
/// they are until the list is fetched again.
class CompanyAddPlayerLayer : public Layer {
public:
    explicit CompanyAddPlayerLayer(CompanyLogic& logic);

private:
    void selectionChanged();
    void answer(int type);

    CompanyLogic& logic_;
    std::vector<Handle<CompanyAddPlayerItem>> cards_;
    Handle<Button> ignore_;
    Handle<Button> agree_;
};

} // namespace qm
