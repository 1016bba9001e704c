#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <vector>

namespace qm {

class NewerUILayer;
struct NewerRow;

/// Leads a new player through the tutorial. Screens offer it their steps at fixed points, and it shows the current one.
/// Once the tutorial is finished every call does nothing, so callers need not ask first.
class NewerManager : public Singleton<NewerManager> {
public:
    using Steps = std::vector<int>;

    /// The current step, or 0.
    int indexId = 0;
    /// No group was pending at login.
    bool finished = true;
    /// The opening dialogue has been seen in this run.
    bool over_OpenTalk = false;

    /// Starts from the progress that the game login delivered.
    void fun_init();
    void fun_initUi(NewerUILayer& overlay);

    /// Shows the current step if it is among the candidates, and otherwise closes the overlay. Between two groups, the
    /// first candidate that starts a pending group opens it, if its condition holds.
    void show_newer(const Steps& candidates);
    /// Ends the current step if it is among these, and otherwise closes the overlay.
    void show_newerEnd(const Steps& ids);
    /// A reply has been delivered: a step that was waiting for the server moves on.
    void net_callback();
    void close_newer();
    /// Shows or hides the overlay without changing the step.
    void visible_newer(bool visible);

private:
    bool enterGroup(const Steps& candidates);
    const NewerRow* currentAmong(const Steps& ids) const;
    void update_netNewer(const NewerRow& ended);

    Handle<NewerUILayer> overlay_;
    /// The row shown last.
    const NewerRow* currentNewerData = nullptr;
};

/// The two heroes whom the tutorial presents. Both come with the role; which is which depends on the player's gender.
struct TutorialHeroes {
    /// The prize of the scripted spin.
    int recruited;
    int partner;
};

TutorialHeroes tutorialHeroes();

inline NewerManager& tutorial() {
    return NewerManager::fun_Instance();
}

} // namespace qm
