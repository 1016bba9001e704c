#include "game/logic/TaskLogic.h"

#include "game/data/battle/PVECombatMainInfo.h"
#include "game/data/task/TaskMainInfo.h"
#include "game/logic/MenuLogic.h"
#include "game/views/layers/task/SelectHelperUILayer.h"
#include "managers/LogicSystemManager.h"

#include <string_view>
#include <utility>
#include <vector>

namespace qm {
namespace {

struct ScreenMaker {
    std::string_view name;
    BaseLayer* (*open)(const ViewRequest&);
    /// Whether it asks for its list when it is first shown.
    bool inits = false;
};

template <class Screen>
BaseLayer* open(const ViewRequest& view) {
    return notifierCreate<Screen>(view.parent);
}

const std::vector<ScreenMaker> kScreens{
    {"SelectHelper", open<SelectHelperUILayer>},
};

} // namespace

TaskLogic::TaskLogic() {
    using namespace NetModule;
    fun_RegNotifyCallback(task::mainlist_back, {this, &TaskLogic::MainListCallback});
    fun_RegNotifyCallback(task::reset_back);
    fun_RegNotifyCallback(combat::sweep_back);

    fun_RegNotifyCallback(combat::helper_back, {this, &TaskLogic::SelectHelperCallback});
    fun_RegNotifyCallback(combat::ready_back, {this, &TaskLogic::CombatReadyCallback});
    fun_RegNotifyCallback(task::activity_back);
    fun_RegNotifyCallback(task::day_back);
    fun_RegNotifyCallback(task::finish_back, {this, &TaskLogic::TaskFinishCallback});
    fun_RegNotifyCallback(task::stutas_back, {this, &TaskLogic::TaskStutasCallback});
}

BaseLayer* TaskLogic::fun_CreateView(const ViewRequest& view) {
    for (const ScreenMaker& maker : kScreens) {
        if (!view.is(maker.name))
            continue;
        BaseLayer* screen = keep(layer, maker.open(view));
        if (screen && maker.inits)
            screen->fun_execInited();
        return screen;
    }
    return nullptr;
}

void TaskLogic::fun_MainListSend(std::function<void()> callback) {
    mainListCallback_ = std::move(callback);
    fun_Request(NetModule::task::mainlist);
}

SentRequest TaskLogic::fun_ActivitySend() {
    return fun_Request(NetModule::task::activity);
}

SentRequest TaskLogic::fun_TaskDay() {
    return fun_Request(NetModule::task::day);
}

SentRequest TaskLogic::fun_TaskFinish(int taskId, std::function<void()> callback) {
    taskFinishRback = std::move(callback);
    return fun_Request(NetModule::task::finish, {{"taskId", taskId}});
}

SentRequest TaskLogic::fun_ResetNumSend(int sectionId) {
    return fun_Request(NetModule::task::reset, {{"sectionId", sectionId}});
}

SentRequest TaskLogic::fun_SelectHelperSend() {
    return fun_Request(NetModule::combat::helper);
}

SentRequest TaskLogic::fun_CombatReadySend(const CombatReadyRequest& request) {
    return fun_Request(NetModule::combat::ready, Value(request));
}

SentRequest TaskLogic::fun_SweepSend(int sectionId, int num) {
    return fun_Request(NetModule::combat::sweep, {{"sectionId", sectionId}, {"num", num}});
}

void TaskLogic::MainListCallback() {
    if (const auto callback = std::exchange(mainListCallback_, {}))
        callback();
}

void TaskLogic::SelectHelperCallback() {
    forward(&SelectHelperUILayer::fun_selectHelperCallback);
}

void TaskLogic::CombatReadyCallback() {
    forward(&SelectHelperUILayer::fun_combatReadyCallback);
}

void TaskLogic::TaskFinishCallback() {
    // A copy, since the callback may claim again.
    if (const auto callback = taskFinishRback)
        callback();
}

void TaskLogic::TaskStutasCallback(const TaskGoalInfo& task) {
    if (task.status == TaskStatus::Claimable) {
        taskMainInfo().taskStutas = true;
        logic<MenuLogic>().ref_TransIcon();
    }
    taskMainInfo().update_taskInfoById(task);
}

} // namespace qm
