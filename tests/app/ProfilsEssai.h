#pragma once
// The profiles file the processes of the tests start with.
#include <string>

#include "admin/DroitsFonctionnels.h"
#include "foundation/Codage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai_coquille {

// A profiles file where the supervisor has a password and MM belongs to a modification group
// without the staff and teacher-file rights.
inline std::string ProfilsSuperviseurEtSecretaire(const char* motDePasseSuperviseur = "CHEF") {
    using namespace tvl;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    if (*motDePasseSuperviseur) ChangerMotDePasseUtilisateur(TMotDePasse::Coder(motDePasseSuperviseur, {}), true);
    CreerUtilisateur("MM");
    const uint32_t mm = UtilisateurCourant().Ident;
    ChercherUtilisateurParCode("MM");
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder("ECOLE", {}), true);
    CreerGroupeUtilisateurs("Secr\xE9tariat");
    TDroitsFonctionnels d;
    d.Droits.fill(1);
    for (Droit sans : {Droit::SBAccesListePersonnel, Droit::SBModifListePersonnel, Droit::SBAccesFicheProfesseur,
                       Droit::SBModifFicheProfesseur})
        d[sans] = 0;
    d.SemainesAvant = d.SemainesApres = 0;
    EnregistrerDroitsGroupeCourant(d);
    AffecterUtilisateurAuProfilUtilPourPrfSrv(mm, GroupeUtilisateursCourant().Ident, ChercherIdentProfilServeur(kProfilBidon));
    const std::string octets = EcrireBaseUtilisateursOctets();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return octets;
}

} // namespace essai_coquille
