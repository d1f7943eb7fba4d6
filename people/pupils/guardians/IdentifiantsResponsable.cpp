#include "people/pupils/guardians/IdentifiantsResponsable.h"

#include "foundation/Codage.h"
#include "people/pupils/EcnEleve.h"
#include "platform/windows/Collation.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {

const BlocResponsable& BlocIdentifiantsResponsable(uint32_t rang) { return ResponsablesCourant().R[rang == 2 ? 1 : 0]; }

std::string RognerIdentifiantsResponsable(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

} // namespace

std::string MotDePasseAfficheOngletResponsable(uint32_t rang, bool voir) {
    if (!voir || BlocIdentifiantsResponsable(rang).MotDePasseMasque) return kMotDePasseCacheOnglet;
    std::string t;
    LireMotDePasseResponsable(rang, t);
    return t;
}

std::string LoginAfficheOngletResponsable(uint32_t rang, bool voir) {
    if (!voir) return rang == 1 ? "**" : "";
    if (rang == 2 && BlocIdentifiantsResponsable(2).Nom.Longueur == 0) return {};
    std::string t;
    LireLoginResponsable(rang, t);
    return t;
}

std::string MotDePasseAfficheListeResponsable(uint32_t rang) {
    // en clair pour qui peut modifier les fiches des élèves, comme sur la fiche
    const bool voir = !ModeEnseignant() && (EstAdministrateurEnModification() || AutoriseModifFicheEleve());
    if (!voir || BlocIdentifiantsResponsable(rang).MotDePasseMasque) return kMotDePasseCacheListe;
    std::string t;
    LireMotDePasseResponsable(rang, t);
    return t;
}

std::string LoginAfficheListeResponsable(uint32_t rang) {
    std::string t;
    if (!ModeEnseignant()) LireLoginResponsable(rang, t);
    return t;
}

std::string LoginENTAfficheListeResponsable(uint32_t rang) {
    std::string t;
    if (!ModeEnseignant()) LireLoginENTResponsable(rang, t);
    return t;
}

std::string NormaliserIdentifiantSaisi(const std::string& saisi) { return win::UpperCase1252(RognerIdentifiantsResponsable(saisi)); }

IssueIdentifiant EnregistrerMotDePasseSaisiResponsable(uint32_t rang, const std::string& saisi, const std::string& initial,
                                                      bool proposition, bool toujours) {
    const std::string rogne = RognerIdentifiantsResponsable(saisi);
    if (rogne.size() < kMinimumMotDePasseResponsable) return IssueIdentifiant::TropCourt;
    const std::string mot = win::UpperCase1252(rogne).substr(0, kLongueurMotDePasseResponsable);
    if (!toujours && !proposition && mot == initial) return IssueIdentifiant::Inchange;
    const std::string code = TMotDePasse::Coder(mot, "").substr(0, 16);
    return ModifierMotDePasseResponsable(rang, code, false) ? IssueIdentifiant::Enregistre : IssueIdentifiant::Refuse;
}

IssueIdentifiant EnregistrerLoginSaisiResponsable(uint32_t rang, const std::string& saisi) {
    const std::string login = NormaliserIdentifiantSaisi(saisi);
    if (login.size() < kMinimumLoginResponsable) return IssueIdentifiant::TropCourt;
    return ModifierLoginResponsable(login.substr(0, kLongueurLoginResponsable), rang) ? IssueIdentifiant::Enregistre
                                                                                      : IssueIdentifiant::Refuse;
}

std::string ProposerMotDePasseResponsable() { return GenererMotDePasseResponsable(); }

std::string ProposerLoginResponsable() { return TCustomCodage::Decoder(GenererLoginAleatoireResponsable()); }

std::string GenererLoginResponsable(const std::string& nom, const std::string& prenoms) {
    return ConstruireLoginResponsable(nom, prenoms);
}

} // namespace tvl
