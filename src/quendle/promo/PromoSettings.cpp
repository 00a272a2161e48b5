/*
 * Fills in the defaults first, then the address and app id, then the limits from the promo block.
 * Without an address it returns before the app id and limits are read, and QDPromoSystem downloads
 * nothing. Limit overwrites a default only with a number above zero, so an early return or a bad
 * entry still leaves usable limits.
 */
#include "quendle/promo/PromoSettings.h"

#include <string_view>

#include "engine/platform/BuildSettings.h"
#include "quendle/common/SettingKeys.h"
#include "yamble/utils/AppSettings.h"

namespace Quendle::Promo {

namespace {

// A whole number above zero at `key` inside the promo block; missing: the default, quietly.
template <class N>
void Limit(Engine::BuildSettings& settings, const nlohmann::json& block, std::string_view key,
           N& value) {
    // Drops the block's name, so "promo.appId" would become "appId". A key without a dot stays
    // whole, because npos + 1 wraps to 0.
    const std::string_view name = key.substr(key.find('.') + 1);
    const auto it = block.find(name);
    if (it == block.end()) return;
    if (it->is_number_integer() && it->template get<long long>() > 0) {
        value = N(it->template get<long long>());
        return;
    }
    // Zero, negative numbers, fractions and other types end here; value still holds the default,
    // which the message quotes.
    settings.Report(key, "expected a whole number above 0; taken as " + std::to_string(value));
}

}  // namespace

PromoSettings PromoSettings::Read(Engine::BuildSettings& settings) {
    namespace Keys = SettingKeys;
    PromoSettings out;
    out.catalogue.maxBodyBytes = 256u << 10;
    out.catalogue.totalTimeoutMs = out.pictures.totalTimeoutMs = 60000;
    out.pictures.maxBodyBytes = 2u << 20;
    if (const nlohmann::json* url = settings.Find(Keys::kPromoBaseUrl)) {
        if (url->is_string())
            out.baseUrl = url->get<std::string>();
        else
            settings.Report(Keys::kPromoBaseUrl, "expected a text");
    }
    if (out.baseUrl.empty()) return out;
    // DownloadData appends the app id straight to this, so the slash has to be there.
    if (out.baseUrl.back() != '/') out.baseUrl += '/';
    out.appId = Yamble::Core::AppSettings::PlatformText(Keys::kPromoAppId);
    const nlohmann::json* block = settings.Find("promo");
    if (!block || !block->is_object()) return out;
    for (Engine::HttpLimits* l : {&out.catalogue, &out.pictures}) {
        Limit(settings, *block, Keys::kPromoConnectTimeoutMs, l->connectTimeoutMs);
        Limit(settings, *block, Keys::kPromoLowSpeedBytesPerSecond, l->lowSpeedBytesPerSecond);
        Limit(settings, *block, Keys::kPromoLowSpeedTimeSeconds, l->lowSpeedTimeSeconds);
        Limit(settings, *block, Keys::kPromoTotalTimeoutMs, l->totalTimeoutMs);
    }
    Limit(settings, *block, Keys::kPromoCatalogueMaxBytes, out.catalogue.maxBodyBytes);
    Limit(settings, *block, Keys::kPromoPictureMaxBytes, out.pictures.maxBodyBytes);
    return out;
}

}  // namespace Quendle::Promo
