/*
 * Fills the group and user lists of an account screen and shows one user's account in them.
 * AfficherCompteUtilisateurAgent finds the user, then the group, and calls the two fill functions
 * before selecting the matching entries. All of them walk the shared tables of BaseUtilisateurs,
 * whose current record changes with each search, so values are copied out before the next call.
 */
#include "dialogs/ComptesAgents.h"

#include <QComboBox>

#include "foundation/Codage.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

namespace {

QString Q_ComptesAgents(const std::string& s) { return vcl::AnsiToQString(s); }

// findText gives -1 for an absent text, which leaves the list with no selection.
void ChoisirComptesAgents(QComboBox* combo, const std::string& texte) { combo->setCurrentIndex(combo->findText(Q_ComptesAgents(texte))); }

} // namespace

void RemplirComboGroupesUtilisateurs(QComboBox* combo, uint8_t genre) {
    if (!combo) return;
    combo->clear();
    combo->setCurrentIndex(-1);
    if (!BaseUtilisateurs.Groupes) return;
    TPositionSauvee position(BaseUtilisateurs.Groupes);
    GroupesUtilisateursParcourir([&] {
        if (GroupeUtilisateursCourant().Nature == genre) combo->addItem(Q_ComptesAgents(GroupeUtilisateursCourant().Nom.Texte()));
        return false;
    });
    // Qt selects the first item added to an empty, non-editable list; this removes that selection.
    combo->setCurrentIndex(-1);
}

void RemplirComboUtilisateursDuGroupe(QComboBox* combo, const std::string& nomGroupe) {
    if (!combo) return;
    combo->clear();
    if (!BaseUtilisateurs.Utilisateurs || !BaseUtilisateurs.Groupes) return;
    TPositionSauvee groupes(BaseUtilisateurs.Groupes), utilisateurs(BaseUtilisateurs.Utilisateurs);
    if (!ChercherGroupeUtilisateursParNom(nomGroupe)) return;
    // Kept now, because the search inside the loop moves the group table to each user's own group.
    const uint32_t groupe = GroupeUtilisateursCourant().Ident;
    const uint32_t profil = ChercherIdentProfilServeur(kProfilBidon);
    ParcourirUtilisateurs([&] {
        const TUtilisateur u = UtilisateurCourant();
        const std::string code = u.Code.Texte();
        // The guest and ENT accounts are never offered.
        if (code == kCodeInvite || code == kCodeEnt) return false;
        if (ChercherGroupeDeUtilisateur(u.Ident, profil) && GroupeUtilisateursCourant().Ident == groupe) combo->addItem(Q_ComptesAgents(code));
        return false;
    });
}

void AfficherCompteUtilisateurAgent(uint32_t utilisateur, QComboBox* utilisateurs, QComboBox* groupes,
                                    std::string& motDePasse, uint8_t& genreGroupe) {
    // Without a user, lists and password are emptied but genreGroupe keeps the caller's value.
    if (utilisateur == 0 || !BaseUtilisateurs.Utilisateurs || !BaseUtilisateurs.Groupes) {
        for (QComboBox* c : {utilisateurs, groupes})
            if (c) {
                c->clear();
                c->setCurrentIndex(-1);
            }
        motDePasse.clear();
        return;
    }
    TPositionSauvee pu(BaseUtilisateurs.Utilisateurs), pg(BaseUtilisateurs.Groupes);
    if (!StockageAllerAuRecord(BaseUtilisateurs.Utilisateurs, utilisateur)) return;
    const TUtilisateur u = UtilisateurCourant();
    if (AllerAuGroupeUtilisateurPourProfil(ChercherIdentProfilServeur(kProfilBidon))) {
        const TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        // Filling clears a list, so both are filled before anything is selected.
        RemplirComboGroupesUtilisateurs(groupes, g.Nature);
        RemplirComboUtilisateursDuGroupe(utilisateurs, g.Nom.Texte());
        if (utilisateurs) ChoisirComptesAgents(utilisateurs, u.Code.Texte());
        if (groupes) ChoisirComptesAgents(groupes, g.Nom.Texte());
        genreGroupe = g.Nature;
    }
    const std::string code = u.MotDePasse.Texte();
    if (!EstMotDePasseParDefaut(TMotDePasse::Codage, code))
        // un mot de passe de connexion n'est jamais montré, même à un administrateur : il en pose un nouveau
        motDePasse = "*****";
}

} // namespace tvl
