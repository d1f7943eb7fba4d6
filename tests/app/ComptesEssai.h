#pragma once
// The accounts the screens' tests add to those of UtilisateursEssai.h: a user whose group lacks
// some rights, for the tests that watch a refusal, and a teacher of the open base with a password.
// Both then log in through the same windows as the others.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>
#include <iterator>
#include <string>

#include "UtilisateursEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "admin/MotDePasse.h"
#include "recordstore/Stockage.h"
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlProfesseur.h"

namespace essai {

struct GroupeRestreint {
    uint8_t Nature = tvl::ngModification;
    std::vector<tvl::Droit> Sans = {};
    // The weeks around today whose absences the group may see.
    int32_t SemainesAvant = 0, SemainesApres = 0;
};

// Adds the account (a code of three characters at most) to the profiles file, alone in a new group of that kind with every right but
// those listed. The users base in memory is left empty, as the login finds it.
inline ::testing::AssertionResult AjouterUtilisateurRestreint(CompteEssai compte, const GroupeRestreint& groupe) {
    using namespace tvl;
    if (std::strlen(compte.Login) > 3) return ::testing::AssertionFailure() << "a user's code has three characters: " << compte.Login;
    std::string octets;
    {
        std::ifstream lu(CheminFichierProfils, std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(lu), {});
    }
    if (octets.empty()) return ::testing::AssertionFailure() << "no profiles file at " << CheminFichierProfils;
    if (!LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr))
        return ::testing::AssertionFailure() << "profiles file unread";
    bool ok = CreerUtilisateur(compte.Login);
    const uint32_t ident = UtilisateurCourant().Ident;
    ok = ok && ChangerMotDePasseUtilisateur(TMotDePasse::Coder(compte.MotDePasse, {}), true);
    ok = ok && CreerGroupeUtilisateurs(std::string("Sans droits ") + compte.Login);
    TGroupeUtilisateurs g = GroupeUtilisateursCourant();
    g.Nature = groupe.Nature;
    TDroitsFonctionnels d;
    d.Droits.fill(1);
    for (Droit sans : groupe.Sans) d[sans] = 0;
    d.SemainesAvant = groupe.SemainesAvant;
    d.SemainesApres = groupe.SemainesApres;
    EnsembleDroits e;
    ConvertirDroitsEnEnsemble(d, e);
    static_assert(sizeof(g.Droits) == sizeof(e));
    std::memcpy(&g.Droits, e.data(), e.size());
    ok = ok && ModifierGroupeUtilisateursCourant(g);
    AffecterUtilisateurAuProfilUtilPourPrfSrv(ident, g.Ident, ChercherIdentProfilServeur(kProfilBidon));
    const std::string ecrit = EcrireBaseUtilisateursOctets();
    ViderBaseUtilisateurs();
    if (!ok) return ::testing::AssertionFailure() << "user " << compte.Login << " not created";
    std::ofstream(CheminFichierProfils, std::ios::binary | std::ios::trunc) << ecrit;
    return ::testing::AssertionSuccess();
}

// A teacher of the open base, whose password lets him log in by the teacher's entry; his record
// number.
inline uint32_t CreerProfesseurAvecMotDePasse(const std::string& nom, const std::string& prenom, const std::string& motDePasse) {
    using namespace tvl;
    EXPECT_TRUE(CreerProfesseur(nom, prenom)) << nom;
    EXPECT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(motDePasse, ""), false)) << nom;
    return StockageNumeroRecordCourant(UniteProfesseurs().Table());
}

// A teachers' profile of the base that lets its teachers enter the teacher mode (the first place of
// its teacher-mode block) and gives them there only the rights at those places, made the
// teacher's profile.
inline ::testing::AssertionResult DonnerProfilProfesseur(uint32_t professeur, const std::string& nom, const std::vector<int>& droits) {
    using namespace tvl;
    uint8_t horsLigne[kTailleBlocHorsLigne] = {}, enseignant[kTailleBlocProf] = {}, web[kTailleBlocProf] = {};
    enseignant[0] = 1;
    for (int d : droits) enseignant[d] = 1;
    if (!CreerAutorisationProfesseur(nom, horsLigne, enseignant, web)) return ::testing::AssertionFailure() << "profile " << nom;
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    TPositionSauvee position(UniteProfesseurs().Table());
    if (!StockageAllerAuRecord(UniteProfesseurs().Table(), professeur) || !ProfesseursAutorisations.ModifierAutorisationDuProfesseur(profil))
        return ::testing::AssertionFailure() << "profile " << nom << " not given to teacher " << professeur;
    return ::testing::AssertionSuccess();
}

} // namespace essai
