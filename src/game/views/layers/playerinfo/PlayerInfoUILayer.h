#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "rules/NetModule.h"

#include <string>

namespace qm {

class Button;
class ChangeNameLayer;
class HeadBookLayer;
class HeadSprite;
class Label;
struct HomeInfo;

/// The player's own profile: the portrait, the nickname, the level and experience, the card level limit, the VIP level,
/// the company and the signature. The player changes the portrait from a book of his cards, the name in a popup with
/// suggested names, and the signature in place; the signature is sent as the screen is left.
class PlayerInfoUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "PlayerInfo", .nullIfCurrent = true};

    PlayerInfoUILayer();

    /// For the rename popup, which has checked the name.
    void fun_btn_commit_Name(const std::string& name);
    void fun_btn_commit_Sign(const std::string& sign);
    void update_HomePlayerBack(const HomeInfo& home);
    void update_HomeNickNameBack();
    void update_HomeHeadBack(int image);
    /// The next suggested name, into the rename popup.
    void changeName();

private:
    void fun_enter(int tag) override;
    void fun_exit(int tag) override;

    void addPortrait();
    void addName();
    void addLevel();
    void addCompany();
    void addSignature();
    Label& addLine(std::string_view key, double y);
    void openHeadBook();
    void openRename();
    void chooseCompany();
    void companyLeft(const NetModule::company::CompanyOutReply& left);

    /// The signature when the screen was built, and the one that waits to be sent.
    std::string oldSign;
    std::string newSign;
    Handle<HeadSprite> head_;
    Handle<Label> name_;
    Handle<Label> company_;
    Handle<Button> companyButton_;
    Handle<Label> sign_;
    Handle<ChangeNameLayer> changeNameLayer;
    Handle<HeadBookLayer> headBookLayer;
};

} // namespace qm
