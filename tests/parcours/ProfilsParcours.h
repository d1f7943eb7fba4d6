#pragma once
// The users of the walk, in the profiles file the program starts with: the supervisor (CHEF) and
// the secretary MM (ECOLE) of the shell's tests, a teacher ENS (CRAIE) whose group may enter marks
// and appraisals and print the report cards but not see the staff or the teachers' files, a
// consultation user CON (LECTURE), and RES (RESTE), whose group may see the staff and the teachers'
// files but neither the marks nor the report cards' printing. The guest, whom the teacher's entry
// logs in, is in the teachers' group that the users base gives it, which ENS joins: a teacher reads
// the rights of that group, his profile the rest. A single station's file holds the supervisor and
// the guest alone, with that group: the program then starts on the entry window, the head's entry
// or a teacher's.
#include <initializer_list>
#include <utility>
#include <string>

#include "admin/DroitsFonctionnels.h"
#include "admin/MotDePasse.h"
#include "objectdb/Traduction.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai_parcours {

// The user (none: the group alone), in that group (made when missing) with every right but those;
// the group's Ident.
inline uint32_t AjouterUtilisateur(const char* code, const char* groupe, tvl::NatureGroupe nature,
                                   std::initializer_list<tvl::Droit> sans) {
    using namespace tvl;
    if (code) CreerUtilisateur(code);
    const uint32_t ident = code ? UtilisateurCourant().Ident : 0;
    if (!ChercherGroupeUtilisateursParNom(groupe)) CreerGroupeUtilisateurs(groupe);
    TGroupeUtilisateurs g = GroupeUtilisateursCourant();
    g.Nature = nature;
    ModifierGroupeUtilisateursCourant(g);
    TDroitsFonctionnels d;
    d.Droits.fill(1);
    for (Droit droit : sans) d[droit] = 0;
    EnregistrerDroitsGroupeCourant(d);
    if (code) AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, GroupeUtilisateursCourant().Ident, ChercherIdentProfilServeur(kProfilBidon));
    return GroupeUtilisateursCourant().Ident;
}

inline std::string ProfilsDuParcours(bool posteSeul = false) {
    using namespace tvl;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder("CHEF", {}), true);
    if (!posteSeul)
        AjouterUtilisateur("MM", "Secr\xE9tariat", ngModification,
                           {Droit::SBAccesListePersonnel, Droit::SBModifListePersonnel, Droit::SBAccesFicheProfesseur,
                            Droit::SBModifFicheProfesseur});
    const std::string professeurs = TraduireCle("GroupeUtilisateursProfesseurs");
    AjouterUtilisateur(posteSeul ? nullptr : "ENS", professeurs.c_str(), ngModification,
                       {Droit::SBAccesListePersonnel, Droit::SBModifListePersonnel, Droit::SBAccesFicheProfesseur,
                        Droit::SBModifFicheProfesseur, Droit::SBModifFicheEleve, Droit::SBModifParametrageBulletin});
    if (!posteSeul) {
        AjouterUtilisateur("CON", "Consultation", ngConsultation, {});
        AjouterUtilisateur("RES", "Restreint", ngModification, {Droit::SBAccesNoteResultat, Droit::SBImpBull});
    }
    for (const auto& [code, motDePasse] :
         {std::pair{"MM", "ECOLE"}, std::pair{"ENS", "CRAIE"}, std::pair{"CON", "LECTURE"}, std::pair{"RES", "RESTE"}})
        if (ChercherUtilisateurParCode(code)) ChangerMotDePasseUtilisateur(TMotDePasse::Coder(motDePasse, {}), true);
    const std::string octets = EcrireBaseUtilisateursOctets();
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    return octets;
}

} // namespace essai_parcours
