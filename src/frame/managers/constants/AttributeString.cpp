#include "frame/managers/constants/AttributeString.h"

#include "platform/zq/LanguageProperties.h"
#include "util/Numbered.h"

namespace qm {

const std::string& AttributeString(Attribute attribute) {
    static constexpr Numbered<const char*, kAttributeCount> kKeys{{
        "attribute_li_liang",
        "attribute_zhi_li",
        "attribute_min_jie",
        "attribute_zui_da_sheng_ming",
        "attribute_wu_li_gong_ji_li",
        "attribute_zhan_shu_qiang_du",
        "attribute_wu_li_hu_jia",
        "attribute_zhan_shu_kang_xing",
        "attribute_wu_li_bao_ji",
        "attribute_zhan_shu_bao_ji",
        "attribute_sheng_ming_hui_fu",
        "attribute_neng_liang_hui_fu",
        "attribute_shan_bi",
        "attribute_hu_jia_chuan_tou",
        "attribute_mo_kang_chuan_tou",
        "attribute_xi_xue_deng_ji",
        "attribute_zhi_liao_xiao_guo_ji_neng_xiao_guo_ti_sheng",
        "attribute_neng_liang_xiao_hao_jiang_di",
    }};
    return zq::text(kKeys[static_cast<int>(attribute)]);
}

} // namespace qm
