#pragma once

#include "frame/base/BaseLogic.h"

namespace qm {

class MainUILayer;
struct LoginRewardInfo;

/// Makes the home screen, and keeps the marks of its side buttons up to date.
class MainLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::MAIN;

    Handle<MainUILayer> mainui;

    MainLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    void fun_LootGiftBox() const;
    /// Asks for the activities, whose list also brings the sign-in record.
    void fun_SendLoginaward() const;
    /// Takes the mark off the sign-in button, and saves today as the day of the last sign-in.
    void removeLoginAwardTag();

private:
    void LoginAwardMainback(const LoginRewardInfo& notice);
};

} // namespace qm
