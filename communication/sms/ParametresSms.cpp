/*
 * Moves the SMS connection settings between the settings store and TypeParametresSms; a multiplier
 * absent or out of range reads as 0, which ParametresSmsComplets then refuses.
 */
#include "communication/sms/ParametresSms.h"

#include "platform/net/HttpPost.h"
#include "platform/windows/SettingsStore.h"

namespace tvl {

namespace {

constexpr const char* kCleParametresSms = "SMS";

// Out of 16 bits gives 0 instead of a cut value: 65537 reads as 0, where the cast alone would give
// 1.
uint16_t MotLu(const win::SettingsStore& s, const char* nom) {
    const int32_t v = s.ReadInteger(nom, 0);
    return v >= 0 && v <= 0xFFFF ? static_cast<uint16_t>(v) : 0;
}

} // namespace

void LireParametresSms(TypeParametresSms& p) {
    // Reset first, so that a missing key leaves the defaults and nothing of the caller's earlier
    // values.
    p = TypeParametresSms{};
    win::SettingsStore s;
    if (!s.OpenKey(kCleParametresSms, false)) return;
    p.Adresse = s.ReadString("Adresse");
    p.Client = s.ReadString("Client");
    p.Cle.Graine = MotLu(s, "Graine");
    p.Cle.Multiplicateur = MotLu(s, "Multiplicateur");
    p.Cle.Additif = MotLu(s, "Additif");
    p.FichierAutorites = s.ReadString("FichierAutorites");
}

bool EcrireParametresSms(const TypeParametresSms& p) {
    win::SettingsStore s;
    s.OpenKey(kCleParametresSms, true);
    s.WriteString("Adresse", p.Adresse);
    s.WriteString("Client", p.Client);
    s.WriteInteger("Graine", p.Cle.Graine);
    s.WriteInteger("Multiplicateur", p.Cle.Multiplicateur);
    s.WriteInteger("Additif", p.Cle.Additif);
    s.WriteString("FichierAutorites", p.FichierAutorites);
    return s.Flush();
}

bool ParametresSmsComplets(const TypeParametresSms& p) {
    return net::PostUrlAllowed(p.Adresse) && !p.Client.empty() && p.Cle.Multiplicateur != 0;
}

} // namespace tvl
