#include "foundation/Chronometre.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "foundation/Times.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TChronometre, TCustomTracable)

namespace {

int64_t TopsHorlogeStable() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

constexpr int64_t kFrequenceHorlogeStable =
    std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num;

std::unique_ptr<TChronometre> ChronometreDefaut;

} // namespace

TChronometre::TChronometre(const std::string& nom) : TChronometre(nom, kFrequenceHorlogeStable, TopsHorlogeStable) {}

TChronometre::TChronometre(const std::string& nom, int64_t frequence, Compteur compteur)
    : nom_(nom), frequence_(frequence), compteur_(std::move(compteur)) {
    // Le produit tops x facteur reste ainsi petit.
    while (frequence_ != 0 && frequence_ % 10 == 0 && facteur_ % 10 == 0) {
        frequence_ /= 10;
        facteur_ /= 10;
    }
}

void TChronometre::Demarrer() {
    if (demarre_) return;
    demarre_ = true;
    compteurDemarrage_ = compteur_();
}

void TChronometre::Arreter() {
    if (!demarre_) return;
    demarre_ = false;
    compteurArret_ = compteur_();
}

std::string TChronometre::FormaterDuree(int64_t tops) const {
    if (frequence_ == 0) return {};
    return FormaterNanosecondes(tops * facteur_ / frequence_);
}

std::string FormaterNanosecondes(int64_t nanosecondes) {
    static const char* const kUnites[] = {" ns", " \xB5s", " ms", " s"};
    const bool negatif = nanosecondes < 0;
    uint64_t entier = negatif ? 0 - static_cast<uint64_t>(nanosecondes) : static_cast<uint64_t>(nanosecondes);
    double fraction = 0;
    size_t unite = 0;
    while (entier >= 1000 && unite < 3) {
        fraction = (double(entier % 1000) + fraction) / 1000.0;
        entier /= 1000;
        ++unite;
    }
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, "%s%.3f", negatif ? "-" : "", double(entier) + fraction);
    std::string texte = tampon;
    for (char& c : texte)
        if (c == '.') c = SeparateurDecimal;
    return texte + kUnites[unite];
}

std::string TChronometre::TracerProprietes(TCustomTraceur* traceur) {
    if (!GetTraceActive()) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string t = TCustomTracable::TracerProprietes(traceur);
    t += traceur->TracerValeur("Name", nom_);
    t += traceur->TracerValeur("Started", demarre_ ? "True" : "False");
    t += traceur->TracerValeur("PerfCountOnStart", FormaterTexte("%d", {compteurDemarrage_}));
    t += traceur->TracerValeur("PerfCountOnStop", FormaterTexte("%d", {compteurArret_}));
    return t;
}

std::string TChronometre::TexteDeTrace() {
    const bool demarre = demarre_;
    Arreter();
    const std::string texte = FormaterTexte("Total = %s (%s)", {FormaterDuree(compteurArret_ - compteurDemarrage_), nom_});
    demarre_ = demarre;
    return texte;
}

TChronometre* ChronometreParDefaut() { return ChronometreDefaut.get(); }

void InitialiserChronometre() { ChronometreDefaut = std::make_unique<TChronometre>("D\xE9" "faut"); }

void FinaliserChronometre() { ChronometreDefaut.reset(); }

} // namespace tvl
