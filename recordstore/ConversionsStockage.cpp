#include "recordstore/ConversionsStockage.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/Codage.h"
#include "platform/windows/Collation.h"
#include "recordstore/FichierBasePourDonnees.h"

namespace tvl {

namespace {

std::string_view Champ(const void* p, uint32_t longueurMax) {
    const auto* c = static_cast<const unsigned char*>(p);
    return std::string_view(reinterpret_cast<const char*>(c + 1), std::min<uint32_t>(c[0], longueurMax));
}

std::unique_ptr<TTableauIndices> Convertir(const TTableauIndices* liste, TTableStockage* table,
                                           bool (*conversion)(uint32_t&, TTableStockage*)) {
    auto resultat = std::make_unique<TTableauIndices>(16);
    if (!liste || !table) return resultat;
    for (int32_t i = 1; i <= liste->NombreElements(); ++i) {
        uint32_t valeur = liste->GetElement(i);
        if (conversion(valeur, table)) resultat->AjouterEnFin(valeur);
    }
    return resultat;
}

std::unique_ptr<TTableauIndices> TableauDe(const TypeTableauIndices& ensemble) {
    auto liste = std::make_unique<TTableauIndices>(16);
    if (ensemble.Valeurs)
        for (uint32_t i = 1; i <= ensemble.Nombre; ++i) liste->Ajouter(ensemble[i]);
    return liste;
}

} // namespace

std::unique_ptr<TTableauIndices> ConvertirNumerosEnIdents(const TTableauIndices* liste, TTableStockage* table) {
    return Convertir(liste, table, ConvertirPointeurEnIdent);
}

std::unique_ptr<TTableauIndices> ConvertirIdentsEnNumeros(const TTableauIndices* liste, TTableStockage* table) {
    return Convertir(liste, table, ConvertirIdentEnPointeur);
}

void AppelerAvecTableauIndices(const std::function<void(TTableauIndices&)>& procedure,
                               const TypeTableauIndices& ensemble) {
    procedure(*TableauDe(ensemble));
}

void AppelerAvecTableauIndicesEtDonnee(const std::function<void(TTableauIndices&, uint32_t)>& procedure,
                                       const TypeTableauIndices& ensemble, uint32_t donnee) {
    procedure(*TableauDe(ensemble), donnee);
}

namespace {
// The passwords decoded while a TDecodagesMotsDePasse lasts, and how many of them are nested.
thread_local std::unordered_map<std::string, std::string>* motsDePasseDecodes = nullptr;
thread_local int decodagesOuverts = 0;
} // namespace

TDecodagesMotsDePasse::TDecodagesMotsDePasse() {
    if (decodagesOuverts++ == 0) motsDePasseDecodes = new std::unordered_map<std::string, std::string>();
}

TDecodagesMotsDePasse::~TDecodagesMotsDePasse() {
    if (--decodagesOuverts > 0) return;
    // the texts do not outlive the work that needed them
    for (auto& [code, clair] : *motsDePasseDecodes) std::fill(clair.begin(), clair.end(), '\0');
    delete motsDePasseDecodes;
    motsDePasseDecodes = nullptr;
}

int32_t ComparerCodesCourts(const void* a, const void* b, uint32_t) {
    const std::string_view ca = Champ(a, 16), cb = Champ(b, 16);
    if (!motsDePasseDecodes || ca.empty() || cb.empty()) return TCustomCodage::ComparerCodes(ca, cb);
    const auto decode = [](std::string_view code) -> const std::string& {
        auto it = motsDePasseDecodes->find(std::string(code));
        if (it == motsDePasseDecodes->end()) it = motsDePasseDecodes->emplace(std::string(code), TCustomCodage::Decoder(code)).first;
        return it->second;
    };
    // The order of TCustomCodage::ComparerCodes; the map's texts stay where they are as it grows.
    const std::string& da = decode(ca);
    return win::CompareCase1252(da, decode(cb));
}

namespace {
// The logins' indexes compare decoded texts: every insert at load and every search decodes about
// twenty codes. Each code decodes once; logins only, never the passwords' short codes.
struct HachageTexte {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
};
const std::string& LoginDecode(std::string_view code) {
    // Looked up by the field's bytes as they stand: no string made for a code already decoded.
    thread_local std::unordered_map<std::string, std::string, HachageTexte, std::equal_to<>> decodes;
    if (auto it = decodes.find(code); it != decodes.end()) return it->second;
    if (decodes.size() >= 200000) decodes.clear();
    return decodes.emplace(std::string(code), TCustomCodage::Decoder(code)).first->second;
}
} // namespace

std::string TexteCodeLogin(std::string_view code) { return LoginDecode(code); }

int32_t ComparerCodesLongs(const void* a, const void* b, uint32_t) {
    const std::string_view ca = Champ(a, 36), cb = Champ(b, 36);
    // The order of TCustomCodage::ComparerCodes, from the decoded texts kept.
    if (ca.empty() && cb.empty()) return 0;
    if (ca.empty()) return -1;
    if (cb.empty()) return 1;
    const std::string da = LoginDecode(ca);  // a copy: the second call may empty the cache
    return win::CompareCase1252(da, LoginDecode(cb));
}

bool ConvertirPointeurEnIdentParDefaut(uint32_t& valeur, TTableStockage* table) {
    if (valeur == 0) return true;
    if (!table || StockageTailleRecord(table) < 8) {
        valeur = 0;
        return false;
    }
    const uint32_t avant = StockageNumeroRecordCourant(table);
    bool trouve = false;
    if (StockageAllerAuRecord(table, valeur)) {
        std::memcpy(&valeur, reinterpret_cast<const unsigned char*>(table) + 4, 4);
        trouve = true;
    } else {
        valeur = 0;
    }
    StockageAllerAuRecord(table, avant);
    return trouve;
}

bool ConvertirIdentEnPointeurParDefaut(uint32_t& valeur, TTableStockage* table) {
    if (valeur == 0) return true;
    if (!table || StockageTailleRecord(table) < 8 || StockageNombreIndex(table) < 2) {
        valeur = 0;
        return false;
    }
    const uint32_t avant = StockageNumeroRecordCourant(table);
    auto* tampon = reinterpret_cast<unsigned char*>(table);
    std::memset(tampon, 0, StockageTailleRecord(table));
    std::memcpy(tampon + 4, &valeur, 4);
    StockageChercherCle(table, 1);
    const bool trouve = StockageStatut == 1;
    valeur = trouve ? StockageNumeroRecordCourant(table) : 0;
    StockageAllerAuRecord(table, avant);
    return trouve;
}

bool ConvertirPointeurEnIdent(uint32_t& valeur, TTableStockage* table) {
    return FichierBaseDonnees.ConvertirPointeurEnIdent(valeur, table);
}

bool ConvertirIdentEnPointeur(uint32_t& valeur, TTableStockage* table) {
    return FichierBaseDonnees.ConvertirIdentEnPointeur(valeur, table);
}

} // namespace tvl
