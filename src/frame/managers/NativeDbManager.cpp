/*
 * Fills the static tables from the file of one version and hands them out read-only through
 * `staticData`. `fun_LoadData` comes first, then `fun_ParseData`, which works on the loaded rows.
 */
#include "frame/managers/NativeDbManager.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Log.h"

namespace qm {

std::filesystem::path NativeDbManager::filePath(int dbVer) {
    // Version 12 is "appassets/mp3/12.mp3" under the writable root.
    return Files::fun_Instance().writableRoot() / "appassets/mp3" / (std::to_string(dbVer) + ".mp3");
}

bool NativeDbManager::fun_LoadData(int dbVer) {
    cclog(this, "打开数据库，开始录入数据");
    const std::filesystem::path file = filePath(dbVer);
    cclog(this, "db path:%s", file.string());
    const auto failure = data.fun_LoadData(file, [this](std::string_view table) { cclog(this, "load %s", table); });
    // `failure` holds the reason, and is empty when every table was read.
    if (failure) {
        logLine("static data is incomplete: " + *failure);
    }
    cclog(this, "录入数据完毕，关闭数据库");
    return !failure;
}

void NativeDbManager::fun_ParseData() {
    cclog(this, "重新计算数据库部分数据（开始）");
    data.fun_ParseData();
    cclog(this, "重新计算数据库部分数据（结束）");
}

const UiTips& NativeDbManager::loadUiTips(const std::string& key) {
    // Another call for the same key overwrites its record in place. References given out earlier
    // stay valid, as a map doesn't move its elements.
    return UiTipMap[key] = {.name = zq::text("kit.tip.undefined"), .topTip = zq::text("kit.tip.undefined")};
}

const StaticData& staticData() {
    return NativeDbManager::fun_Instance().data;
}

} // namespace qm
