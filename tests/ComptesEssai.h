#pragma once
// The accounts the tests log in and the profiles file that holds them, and the login below the
// windows for a program that links none: the same routines the login windows end in, once the
// password is checked. UtilisateursEssai.h answers the windows themselves.
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/Codage.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFile.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/personnes/TvlProfesseur.h"

namespace essai {

struct CompteEssai {
    const char* Login;
    const char* MotDePasse;
};
inline constexpr CompteEssai kSuperviseur{"SPR", "CHEF"};
inline constexpr CompteEssai kSecretaire{"SEC", "ECOLE"};
inline constexpr CompteEssai kConsultation{"LEC", "LIRE"};

// A user of a group of his own: the group's kind, and what changes its rights, run while the new
// group is the current one (a new group holds every right its kind allows).
struct GroupeEssai {
    CompteEssai Compte;
    const char* Groupe;
    uint8_t Nature = tvl::ngModification;
    std::function<void()> Droits = {};
};

// Adds that user, alone in a new group of his own, to the users base in memory.
inline bool AjouterCompteEssai(const GroupeEssai& e) {
    using namespace tvl;
    bool ok = CreerUtilisateur(e.Compte.Login);
    const uint32_t ident = UtilisateurCourant().Ident;
    ok = ChangerMotDePasseUtilisateur(TMotDePasse::Coder(e.Compte.MotDePasse, {}), true) && ok;
    ok = CreerGroupeUtilisateurs(e.Groupe) && ok;
    TGroupeUtilisateurs g = GroupeUtilisateursCourant();
    g.Nature = e.Nature;
    ModifierGroupeUtilisateursCourant(g);
    if (e.Droits) e.Droits();
    AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, g.Ident, ChercherIdentProfilServeur(kProfilBidon));
    return ok;
}

// The profiles file's bytes: the built-ins, SEC in "Secretariat" (modification, every right), LEC in
// "Lecture" (consultation), then the groups given. The users base in memory is left empty.
inline std::string ProfilsEssai(const std::vector<GroupeEssai>& autres = {}) {
    using namespace tvl;
    LireBaseUtilisateursOctets(nullptr, 0, nullptr);
    ChercherUtilisateurParCode(kCodeSuperviseur);
    ChangerMotDePasseUtilisateur(TMotDePasse::Coder(kSuperviseur.MotDePasse, {}), true);
    std::vector<GroupeEssai> groupes{{kSecretaire, "Secretariat", ngModification}, {kConsultation, "Lecture", ngConsultation}};
    groupes.insert(groupes.end(), autres.begin(), autres.end());
    for (const GroupeEssai& e : groupes) AjouterCompteEssai(e);
    const std::string octets = EcrireBaseUtilisateursOctets();
    ViderBaseUtilisateurs();
    return octets;
}

// Writes a profiles file of the tests' accounts for one test, logs users in below the windows, and
// puts back what was there before when it goes.
class ConnexionDonnees {
public:
    explicit ConnexionDonnees(const std::vector<GroupeEssai>& autres = {}) {
        dossier_.emplace(QDir::tempPath() + "/tavelin-profils-XXXXXX");
        tvl::CheminFichierProfils = dossier_->path().toStdString() + "/Tvl2007.Profils";
        std::ofstream(tvl::CheminFichierProfils, std::ios::binary | std::ios::trunc) << ProfilsEssai(autres);
    }
    // The profiles file another process wrote (a station's parent test): read there, left as it is.
    struct FichierExistant {
        std::string chemin;
    };
    explicit ConnexionDonnees(const FichierExistant& f) { tvl::CheminFichierProfils = f.chemin; }
    ~ConnexionDonnees() {
        tvl::FermerFichierProfils();
        tvl::ViderBaseUtilisateurs();
    }
    ConnexionDonnees(const ConnexionDonnees&) = delete;
    ConnexionDonnees& operator=(const ConnexionDonnees&) = delete;

    // What the start-up login does once the login window has checked the password: the profiles
    // file read, that user connected, the access mode lowered by his group.
    bool ConnecterSansFenetre(CompteEssai compte) {
        if (!Relire()) return false;
        {
            tvl::TVerrouBaseUtilisateurs verrou;
            if (!tvl::ChercherUtilisateurParLogin(compte.Login) ||
                !tvl::VerifierMotDePasse(compte.MotDePasse, tvl::UtilisateurCourant().MotDePasse.Texte()))
                return false;
        }
        tvl::ConnecterUtilisateur(tvl::UtilisateurCourant().Code.Texte());
        return tvl::CodeUtilisateurCourant == compte.Login;
    }
    // What the teacher's entry does once his password is checked: the guest connected, then that
    // teacher of the open base (a record number). 0: nobody in teacher mode, the mode left.
    bool ConnecterProfesseurSansFenetre(uint32_t numero) {
        if (numero == 0) {
            QuitterModeEnseignant();
            return true;
        }
        if (!Relire()) return false;
        tvl::ConnecterUtilisateur(tvl::kCodeInvite);
        return tvl::ConnecterProfesseur(numero);
    }
    // One more user and group in this test's profiles file, for the logins after it; false when the
    // code is taken (codes have three characters: a longer one is cut and would not log in).
    bool AjouterGroupe(const GroupeEssai& e) {
        if (std::strlen(e.Compte.Login) > 3) return false;
        tvl::FermerFichierProfils();
        std::string octets;
        {
            std::ifstream lu(tvl::CheminFichierProfils, std::ios::binary);
            octets.assign(std::istreambuf_iterator<char>(lu), {});
        }
        if (!tvl::LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr)) return false;
        const bool ok = !tvl::ChercherUtilisateurParCode(e.Compte.Login) && AjouterCompteEssai(e);
        const std::string ecrit = tvl::EcrireBaseUtilisateursOctets();
        tvl::ViderBaseUtilisateurs();
        if (ok) std::ofstream(tvl::CheminFichierProfils, std::ios::binary | std::ios::trunc) << ecrit;
        return ok;
    }
    // Leaves teacher mode, as the program does when it closes a base.
    void QuitterModeEnseignant() { tvl::ReinitialiserProfesseurConnecte(); }

protected:
    // A new login, as at start-up: no teacher, the base open for modification.
    bool Relire() {
        tvl::FermerFichierProfils();
        tvl::ReinitialiserProfesseurConnecte();
        tvl::IdentProfesseurConnecte = 0; // seam: the login fixture leaves the state of a new process
        tvl::ModeAcces = tvl::kAccesModification; // seam: the login fixture leaves the state of a new process
        return tvl::ChargerFichierProfils(nullptr, false);
    }

private:
    std::optional<QTemporaryDir> dossier_;
    GardeCrochet<std::string> chemin_{tvl::CheminFichierProfils};
    GardeCrochet<std::string> code_{tvl::CodeUtilisateurCourant}, connecte_{tvl::G_CodeUtilisateurConnecte};
    GardeCrochet<uint8_t> mode_{tvl::ModeAcces};
    GardeCrochet<uint32_t> professeur_{tvl::ProfesseurConnecte}, identProfesseur_{tvl::IdentProfesseurConnecte};
    GardeCrochet<bool> principal_{tvl::ProfesseurConnecteEstProfPrincipal};
};

// The order that makes a station process log in that user of this test's profiles file
// (tests/stations/ConnexionEssai.h answers it there).
inline std::string OrdreConnexionStation(const CompteEssai& compte) {
    return "connecter " + tvl::CheminFichierProfils + " " + compte.Login + " " + compte.MotDePasse;
}

} // namespace essai
