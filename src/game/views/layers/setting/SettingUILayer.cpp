/*
 * Lays out eight entry buttons in two rows and a pair of on and off buttons for both music and
 * effects. The constructor puts the rows at their starting places, and fun_enter later slides them
 * in. A released entry goes to choose, which opens the catalogue itself and leaves the other
 * actions to SettingLogic. The switches read their first state from AudioManager, and from then on
 * each press updates both the buttons and the audio.
 */
#include "game/views/layers/setting/SettingUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/SettingLogic.h"
#include "game/views/layers/setting/illustrations/IllustrationsUILayer.h"

namespace qm {
namespace {

struct Entry {
    std::string_view picture;
    SettingAction action;
};

// addEntries indexes kRows by the size of rows_, so the table needs a row for each handle in that
// array.
struct Row {
    /// Where it slides in from.
    Vec2 start;
    Entry entries[4];
};

// The first row comes in from the left and the second from the right. Their heights are final, as
// the slide changes x alone.
constexpr Row kRows[] = {
    {{-950, 450},
     {{"setting_ui/illustrations_n.png", SettingAction::Illustrations},
      {"setting_ui/raiders_n.png", SettingAction::raiders},
      {"setting_ui/bulletin_n.png", SettingAction::notice},
      {"setting_ui/registration_n.png", SettingAction::sign}}},
    {{960, 260},
     {{"setting_ui/notice_n.png", SettingAction::msgsetting},
      {"setting_ui/website_n.png", SettingAction::website},
      {"setting_ui/agreement_n.png", SettingAction::protocol},
      {"setting_ui/signout_n.png", SettingAction::logoff}}},
};

constexpr double kRowX = 10;
constexpr double kFirstEntryX = 130;
// Places the four entries of a row at 130, 356, 582 and 808 from the row's origin, which comes to
// rest at kRowX.
constexpr double kEntryStep = 226;
constexpr double kSlideSeconds = 1.5;
constexpr Vec2 kMusicPlace{292, 66};
constexpr Vec2 kEffectPlace{632, 66};
constexpr Vec2 kToOffButton{92, 0};

void switchMusic(bool on) {
    AudioManager& audio = AudioManager::fun_Instance();
    on ? audio.fun_openMusic() : audio.fun_closeMusic();
    playEffect(Effect::SwitchButton);
}

/// The click is heard either way.
void switchEffects(bool on) {
    AudioManager& audio = AudioManager::fun_Instance();
    // Effects are switched on before the click and off after it; in any other order the click
    // would fall into a time when effects are closed.
    if (on)
        audio.fun_openEffect();
    playEffect(Effect::SwitchButton);
    if (!on)
        audio.fun_closeEffect();
}

} // namespace

SettingUILayer::SettingUILayer() : BaseTitleBodyLayer(kScreen) {
    returnTo("Main", [this] { fun_CloseToMainUiLayer(); });
    ui::createSprite({.pic = "setting_ui/set_bg.jpg", .anchor = Anchor::bottomLeft, .parent = this});
    addEntries();
    const auto [music, effect] = AudioManager::fun_Instance().Audio;
    addSwitch(kMusicPlace, music, switchMusic);
    addSwitch(kEffectPlace, effect, switchEffects);
}

void SettingUILayer::addEntries() {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rows_[row] = addAt(kRows[row].start);
        Vec2 place(kFirstEntryX, 0);
        for (const auto& [picture, action] : kRows[row].entries) {
            // The normal and the selected picture are the same, so the zoom is what shows a press.
            ui::createButton(
                {.norPic = picture, .selPic = picture, .pressZoom = true, .pos = place, .parent = rows_[row].get()},
                onRelease([this, action] { choose(action); }));
            place.x += kEntryStep;
        }
    }
}

/// The button of the present state is the disabled one, and its disabled picture is the lit one.
void SettingUILayer::addSwitch(Vec2 place, bool isOn, const std::function<void(bool on)>& onSwitch) {
    Button& on = ui::createButton(
        {.norPic = "setting_ui/soundon_n.png", .disPic = "setting_ui/soundon.png", .pos = place, .parent = this});
    Button& off = ui::createButton({.norPic = "setting_ui/soundoff_n.png",
                                    .disPic = "setting_ui/soundoff_s.png",
                                    .pos = place + kToOffButton,
                                    .parent = this});
    // Captures both buttons by reference; they are children of this screen, as are the listeners'
    // owners. With `state` true, `on` is disabled and `off` enabled, so the press on offer is the
    // one that changes the state.
    const auto showState = [&on, &off](bool state) {
        on.setEnabled(!state);
        off.setEnabled(state);
    };
    for (const bool state : {true, false}) {
        (state ? on : off).setListener([showState, onSwitch, state](Node&, TouchPhase phase) {
            // Acts as soon as the touch begins and ignores the later phases, so one press switches
            // once.
            if (phase == TouchPhase::Began) {
                showState(state);
                onSwitch(state);
            }
        });
    }
    // Sets the buttons without calling onSwitch, so opening the screen neither plays the click nor
    // changes the audio.
    showState(isOn);
}

void SettingUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
    // Takes the height from where the row stands now, so the first row, for example, moves from
    // (-950, 450) to (10, 450).
    for (const Handle<Node>& row : rows_)
        row->run(act::easeElasticOut(act::moveTo(kSlideSeconds, {kRowX, row->position().y})));
}

void SettingUILayer::choose(SettingAction action) {
    playEffect(Effect::NormalCommit);
    // The catalogue becomes a child of this screen, so it lies over the settings and goes away
    // with them.
    if (action == SettingAction::Illustrations)
        add<IllustrationsUILayer>();
    else
        logic<SettingLogic>().fun_CreateUiLayer(action);
}

} // namespace qm
