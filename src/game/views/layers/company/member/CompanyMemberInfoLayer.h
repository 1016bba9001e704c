#pragma once

#include "game/data/company/CompanyMainInfo.h"
#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class Button;
class CardSpriteDetial;
class CompanyLogic;
class Label;
class Sprite;

/// The selected member: the leader card, rank and rights, contribution, signature and VIP level, with the buttons to
/// invite the member as a friend, to chat, and for the president to manage the member.
class CompanyMemberInfoLayer : public Node {
public:
    CompanyMemberInfoLayer(CompanyLogic& logic, std::function<void(int id)> onManage);

    void update_UI(const CompanyController::Member& member);
    /// The member shown; null while the placeholders show.
    const CompanyController::Member& member() const { return member_; }

private:
    void placeButtons();

    CompanyLogic& logic_;
    CompanyController::Member member_;
    Handle<CardSpriteDetial> card_;
    Handle<Label> name_;
    Handle<Label> rank_;
    Handle<Label> contribution_;
    Handle<Label> rights_;
    Handle<Label> sign_;
    Handle<Sprite> vip_;
    Handle<Button> friend_;
    Handle<Button> chat_;
    Handle<Button> manage_;
};

} // namespace qm
