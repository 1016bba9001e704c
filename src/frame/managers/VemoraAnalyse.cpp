#include "frame/managers/VemoraAnalyse.h"

#include "frame/managers/GameManager.h"
#include "platform/core/Value.h"
#include "platform/native/gm/GameDynamic.h"

namespace qm {
namespace {

enum class RecordTag { Account = 1, AccountInfo = 2, Purchase = 5, MissionBegin = 6, MissionEnd = 8 };

void record(RecordTag tag, Value fields) {
    gm::GameDynamic::fun_Instance().setVXAccountInfo(fields.set("tag", tag).dump());
}

} // namespace

void VemoraAnalyse::initAccount() const {
    record(RecordTag::Account, {{"accountId", settings().Account}});
}

void VemoraAnalyse::analyseAccountInfo(std::string_view nickname, int level) const {
    record(RecordTag::AccountInfo,
           {{"accountName", nickname}, {"level", level}, {"gameServer", settings().CurrentServer.name}});
}

void VemoraAnalyse::analyseAccountInfoLevel(int level) const {
    record(RecordTag::AccountInfo, {{"level", level}});
}

void VemoraAnalyse::purchase(std::string_view item, std::int64_t money) const {
    record(RecordTag::Purchase, {{"item", item}, {"money", money}});
}

void VemoraAnalyse::missionBegin(std::string_view missionId) const {
    record(RecordTag::MissionBegin, {{"missionId", missionId}});
}

void VemoraAnalyse::missionEnd(std::string_view missionId) const {
    record(RecordTag::MissionEnd, {{"missionId", missionId}});
}

} // namespace qm
