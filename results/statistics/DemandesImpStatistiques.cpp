/*
 * Stands between the statistics screens and their printouts: one replaceable reader is held for
 * each kind of request. A reader is called anew at each Lire call, so the printout gets the
 * screen's state at that moment and no copy is kept here.
 */
#include "results/statistics/DemandesImpStatistiques.h"

#include <utility>

namespace tvl {

namespace {

TLecteurDemandeImpProfilClasse& LecteurDemandeProfilImp() {
    static TLecteurDemandeImpProfilClasse l;
    return l;
}
TLecteurDemandeImpStatPunition& LecteurDemandePunitionImp() {
    static TLecteurDemandeImpStatPunition l;
    return l;
}
TLecteurDemandeImpStatEtablissement& LecteurDemandeEtablissementImp() {
    static TLecteurDemandeImpStatEtablissement l;
    return l;
}

} // namespace

void InscrireDemandeImpProfilClasse(TLecteurDemandeImpProfilClasse lecteur) { LecteurDemandeProfilImp() = std::move(lecteur); }
void InscrireDemandeImpStatPunition(TLecteurDemandeImpStatPunition lecteur) { LecteurDemandePunitionImp() = std::move(lecteur); }
void InscrireDemandeImpStatEtablissement(TLecteurDemandeImpStatEtablissement lecteur) {
    LecteurDemandeEtablissementImp() = std::move(lecteur);
}

DemandeImpProfilClasse LireDemandeImpProfilClasse() {
    // An empty std::function tests false; the default request then comes back with Affiche false,
    // which spares the caller a null case.
    return LecteurDemandeProfilImp() ? LecteurDemandeProfilImp()() : DemandeImpProfilClasse{};
}
DemandeImpStatPunition LireDemandeImpStatPunition() {
    return LecteurDemandePunitionImp() ? LecteurDemandePunitionImp()() : DemandeImpStatPunition{};
}
DemandeImpStatEtablissement LireDemandeImpStatEtablissement() {
    return LecteurDemandeEtablissementImp() ? LecteurDemandeEtablissementImp()() : DemandeImpStatEtablissement{};
}

} // namespace tvl
