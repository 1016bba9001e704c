#include "frame/managers/NotifyCenter.h"

#include "frame/managers/NetHandleManager.h"
#include "platform/zq/InstructionControl.h"
#include "util/Log.h"

namespace qm {

void NotifyCenter::fun_Translation(AType kind, const zq::WireMessage& contain) const {
    if (kind == AType::NET)
        zq::InstructionControl::fun_Instance().send(contain);
    else if (kind != AType::NATIVE)
        cclog(this, "NotifyCenter:传递的类型无效");
    else if (BaseNetHandle* handler = NetHandleManager::fun_Instance().find(contain.model))
        handler->fun_Notify(contain);
    else
        cclog(this, "未找到模块指令[%s]", contain.model);
}

} // namespace qm
