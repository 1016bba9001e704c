#pragma once

#include "game/data/company/CompanyMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class CompanyLogic;
class Label;
class ScrollListLayer;
class Sprite;

/// A member as a row of the list: head, rank, name, contribution, last seen, level and power.
class CompanyMemberListScrollItem : public Node {
public:
    explicit CompanyMemberListScrollItem(const PlayerCompany& member);

    /// Shows the member's rank as it is now.
    void fun_refresh(const PlayerCompany& member);

private:
    Handle<Sprite> badge_;
    Handle<Label> rank_;
};

/// The members, in the order of `PlayerCompanysIndex`, on the zoom list "team" with a sort bar and a staff counter.
/// Selecting a row asks for its member's detail.
class CompanyMemberListLayer : public Node {
public:
    CompanyMemberListLayer(CompanyLogic& logic, std::function<void()> onSort);

    /// The rows anew from the records.
    void update_UI();
    /// Redraws the rows as they are, such as a rank that changed.
    void refreshRows();

private:
    CompanyLogic& logic_;
    Handle<ScrollListLayer> list_;
};

} // namespace qm
