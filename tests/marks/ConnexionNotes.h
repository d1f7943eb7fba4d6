#pragma once
// The logins of the marks tests, with the program's own rights: the users of the tests' profiles
// file, a teacher of the open base named by his record, and a user whose modification group lacks
// some rights. Everything the logins set is put back when the guard goes.
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {

// The user whose group lacks the rights ConnecterSans is given.
inline constexpr CompteEssai kRestreint{"RES", "RESTE"};

// One row's user in a table of who may do what: an account of the profiles file; that account in a
// modification group of its own lacking those rights; or the teacher of that record of the open base.
struct UtilisateurNotes {
    CompteEssai Compte{};
    std::vector<tvl::Droit> Sans{};
    uint32_t Professeur = 0;
};
inline UtilisateurNotes Compte(CompteEssai c) { return {c}; }
inline UtilisateurNotes CompteSans(CompteEssai c, std::vector<tvl::Droit> sans) { return {c, std::move(sans)}; }
inline UtilisateurNotes Enseignant(uint32_t professeur) { return {{}, {}, professeur}; }

class ConnexionNotes {
public:
    bool Connecter(CompteEssai compte) { return connexion_.Connecter(compte); }

    // The teacher of that record of the open base, by his name at the teacher's entry; the
    // establishment's password opens every teacher's entry. His profile must allow the teacher's
    // entry (DonnerProfil).
    bool ConnecterProfesseur(uint32_t numero) {
        std::string nom;
        {
            tvl::TPositionSauvee position(tvl::UniteProfesseurs().Table());
            if (!tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), numero)) return false;
            nom = tvl::ProfesseurCourant().Nom.Texte();
        }
        return connexion_.ConnecterProfesseur(nom.c_str(), kSuperviseur.MotDePasse) && tvl::ProfesseurConnecte == numero;
    }

    // The base's generic teacher, its first record. The teacher's window looks names up past the
    // first record, so his name is never found there (it would refuse and wait): he logs in below it,
    // as when the base opened names him and only his password is asked.
    bool ConnecterProfesseurGenerique() { return connexion_.ConnecterProfesseurSansFenetre(1) && tvl::ProfesseurConnecte == 1; }

    // Gives the teacher of that record one of the two profiles a new base creates, created first when
    // the base has none; both allow the teacher's entry.
    static bool DonnerProfil(uint32_t numero, const char* libelle = "Profil 2") {
        using namespace tvl;
        TTableStockage* t = UniteAutorisationsProf().Table();
        if (!t) return false;
        if (StockageNombreRecords(t) == 0) CreerAutorisationsProfParDefaut();
        uint32_t profil = 0;
        for (bool ok = StockageAllerAuPremier(t, 0); ok && profil == 0; ok = StockageAllerAuSuivant(t, 0))
            if (AutorisationProfCourante().Libelle.Texte() == libelle) profil = StockageNumeroRecordCourant(t);
        TPositionSauvee position(UniteProfesseurs().Table());
        return profil != 0 && StockageAllerAuRecord(UniteProfesseurs().Table(), numero) && ModifierAutorisationProfesseur(profil);
    }

    // The guest, whom the teacher's entry logs in, put in a modification group with every right but
    // those (with a user of its own, "ENS"), added to the profiles file: the rights a teacher reads from the
    // user's group, marks entry among them, are then given, and his profile decides the rest.
    bool DonnerGroupeAuxEnseignants(std::initializer_list<tvl::Droit> sans = {}) {
        return GroupeDeLInvite({{"ENS", "ENSEIGNE"}, "Enseignants", tvl::ngModification, SansDroits(sans)});
    }

    // The guest moved to a consultation group (with a user of its own, "ENL"): the teacher's entry
    // then lowers the access mode to consultation, as the login of any user of such a group does.
    bool MettreEnseignantsEnConsultation() {
        return GroupeDeLInvite({{"ENL", "LECTURE"}, "Enseignants lecteurs", tvl::ngConsultation});
    }

    // kRestreint, in a modification group with every right but those, added to the profiles file.
    bool ConnecterSans(std::initializer_list<tvl::Droit> sans) {
        return connexion_.AjouterGroupe({kRestreint, "Restreint", tvl::ngModification, SansDroits(sans)}) &&
               connexion_.Connecter(kRestreint);
    }

    // That user, in a modification group of his own with every right but those, added to the
    // profiles file: for a test that needs more than one restricted user.
    bool ConnecterSans(CompteEssai compte, std::initializer_list<tvl::Droit> sans) {
        return ConnecterSans(compte, std::vector<tvl::Droit>(sans));
    }
    bool ConnecterSans(CompteEssai compte, const std::vector<tvl::Droit>& sans) {
        return connexion_.AjouterGroupe({compte, compte.Login, tvl::ngModification, SansDroits(sans)}) && connexion_.Connecter(compte);
    }

    // A row's user of a table of rights (a restricted account's group is added once per test).
    bool Connecter(const UtilisateurNotes& u) {
        if (u.Professeur) return ConnecterProfesseur(u.Professeur);
        return u.Sans.empty() ? Connecter(u.Compte) : ConnecterSans(u.Compte, u.Sans);
    }

private:
    // That group added to the profiles file, the guest moved into it.
    bool GroupeDeLInvite(GroupeEssai e) {
        std::function<void()> droits = e.Droits;
        e.Droits = [droits] {
            using namespace tvl;
            if (droits) droits();
            const uint32_t groupe = GroupeUtilisateursCourant().Ident;
            TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
            if (ChercherUtilisateurParCode(kCodeInvite))
                AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, groupe, ChercherIdentProfilServeur(kProfilBidon));
        };
        return connexion_.AjouterGroupe(e);
    }

    DroitsDuProgramme droits_;
    ConnexionEssai connexion_;
};

} // namespace essai
