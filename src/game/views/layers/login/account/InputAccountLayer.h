#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace qm {

class EditBox;

/// The forms of the game's own accounts, around its origin: login, registration and password reset, one at a time. Only
/// a password's digest is sent or kept. After a refusal the form stays as it was.
class InputAccountLayer : public Node {
public:
    InputAccountLayer();

    void registSuccess();
    void forgetCallback();

private:
    void addLoginPanel();
    void addSwitches();
    void showRegistration();
    void showReset();
    Node& addPanel(std::string_view picture);
    void showOnly(const Handle<Node>& panel);
    /// A cancelling or lesser button on the left, and the main one on the right.
    void addButtons(Node& panel, std::string_view leftKey, std::function<void()> left, std::string_view rightKey,
                    std::function<void()> right);

    void logInByItself();
    void logInAsTyped();
    void logIn(const std::string& digest);
    void submitRegistration();
    void submitReset();

    Handle<Node> loginPanel_;
    Handle<EditBox> accountEditBox;
    Handle<EditBox> passwardEditBox;
    Handle<Node> newAccountLayer;
    Handle<EditBox> regaccountEditBox;
    Handle<EditBox> regpasswardEditBox;
    Handle<EditBox> regpasswardAgainEditBox;
    Handle<Node> forgetAccountLayer;
    Handle<EditBox> forgetAccountEditBox;
    /// The automatic login is under way, and the buttons wait for it.
    bool autoLogin = false;
};

} // namespace qm
