// The staff accounts and groups the product adds to the users base: the rights of each group by its
// name, what a load creates (the staff accounts only in an empty users table, the workspace account
// always, the groups only in an empty groups table), their assignment to the placeholder profile,
// and the removal of the users no assignment names, which spares them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "admin/DroitsFonctionnels.h"
#include "admin/users/ComptesIntegres.h"
#include "controls/Ecran.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

using namespace tvl;

namespace {

std::string NomGroupeComptesIntegres(const char* cle) { return TraduireCle(cle); }

TDroitsFonctionnels DroitsDuNomComptesIntegres(const std::string& nom) {
    EnsembleDroits e{};
    DroitsGroupeIntegre(nom, e);
    TDroitsFonctionnels d;
    ConvertirEnsembleEnDroits(e, d);
    return d;
}

// Loads the bytes as a start-up does (nothing read when empty) and says whether it took.
bool ChargerComptesIntegres(const std::string& octets) {
    return LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr);
}

std::string GroupeDeComptesIntegres(const std::string& code) {
    TPositionSauvee pu(BaseUtilisateurs.Utilisateurs), pg(BaseUtilisateurs.Groupes);
    if (!ChercherUtilisateurParCode(code)) return {};
    return ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, ChercherIdentProfilServeur(kProfilBidon))
               ? GroupeUtilisateursCourant().Nom.Texte()
               : std::string();
}

// The users base and the accounts' module as the start-up leaves them, in that order (the base's
// start switches the removal of orphans off, the accounts' on).
class ComptesIntegres : public ::testing::Test {
protected:
    static void Demarrer() {
        InitialiserBaseUtilisateurs();
        InitialiserComptesIntegres();
    }
    void SetUp() override { Demarrer(); }
    void TearDown() override { Demarrer(); }
};

// A few rights each group must hold or lack; a name outside the five holds none.
TEST(DroitsGroupeIntegre, TableDesDroitsParGroupe) {
    struct Cas {
        std::string nom;
        std::vector<Droit> donnes, refuses;
    };
    const std::vector<Cas> cas = {
        {NomGroupeComptesIntegres("ComptesIntegresGroupeSurveillants"),
         {Droit::SBSaisieAbsence, Droit::SBAccesAbsences, Droit::SBVisualisationStat},
         {Droit::SBAccesFicheEleve, Droit::SBSaisieDeNotes, Droit::SBAccesCahierDeTexte}},
        {NomGroupeComptesIntegres("ComptesIntegresGroupeConseiller"),
         {Droit::SBModifSimulation, Droit::SBSaisieOrientation, Droit::SBAccesOrientation, Droit::SBAccesStatOrientation,
          Droit::SBAccesBulletin, Droit::SBAccesFicheBrevet},
         {Droit::SBSaisieAbsence, Droit::SBImpBull, Droit::SBAccesCahierDeTexte, Droit::SBAccesPhotoEleve,
          Droit::SBModifProfilProfesseur}},
        {NomGroupeComptesIntegres("ComptesIntegresGroupeEncadrement"),
         {Droit::SBAutoriserPublipostage, Droit::SBAccesFicheEleve, Droit::SBAccesBilanAnnuel, Droit::SBAccesAbsences},
         {Droit::SBAutoriserSMS, Droit::SBSaisieOrientation, Droit::SBAccesOrientation, Droit::SBModifSimulation}},
        {NomGroupeComptesIntegres("ComptesIntegresGroupeDivers"), {Droit::SBSaisieAbsence, Droit::SaisieAbsencesSeule},
         {Droit::SBAccesAbsences, Droit::SBAccesFicheEleve}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TDroitsFonctionnels d = DroitsDuNomComptesIntegres(c.nom);
        for (Droit x : c.donnes) EXPECT_EQ(d[x], 1) << int(x);
        for (Droit x : c.refuses) EXPECT_EQ(d[x], 0) << int(x);
    }
    // the CPE holds every right but exactly these (positions 2, 3, 4, 8, 9, 22, 24, 29, 41, 80)
    const std::set<Droit> sauf = {Droit::SBAccesCahierDeTexte,     Droit::SBSaisieCahierDeTexte,   Droit::SBAccesRecapCahierDeTexte,
                                  Droit::SBAccesAbsenceProfesseur, Droit::SBAccesEmploiDuTempsProfesseur,
                                  Droit::SBModifProfilProfesseur,  Droit::SBSaisieDeNotes,         Droit::SBModifParametrageBulletin,
                                  Droit::SBSuspensionImport,       Droit::SBAccesSuiviPluriannuel};
    for (const std::string& nom : {NomGroupeComptesIntegres("ComptesIntegresGroupeCPE"), std::string("cpe")}) {
        SCOPED_TRACE(nom);
        const TDroitsFonctionnels d = DroitsDuNomComptesIntegres(nom);
        for (int i = 0; i < kNombreDroits; ++i) EXPECT_EQ(d.Droits[size_t(i)], sauf.count(Droit(i)) ? 0 : 1) << i;
    }
    for (const std::string& nom : {std::string("Secretariat"), std::string(), NomGroupeComptesIntegres("GroupeUtilisateursAdministration")}) {
        SCOPED_TRACE(nom);
        EnsembleDroits e{};
        DroitsGroupeIntegre(nom, e);
        TDroitsFonctionnels d;
        ConvertirEnsembleEnDroits(e, d);
        for (int i = 0; i < kNombreDroits; ++i) EXPECT_EQ(d.Droits[size_t(i)], 0) << i;
    }
}

TEST_F(ComptesIntegres, UnePremiereLectureCreeLesComptesEtLesGroupes) {
    ASSERT_TRUE(ChargerComptesIntegres({}));
    struct Compte {
        const char* code;
        const char* cle;
    };
    for (const Compte& c : {Compte{"CE", "ComptesIntegresGroupeCPE"}, Compte{"SU", "ComptesIntegresGroupeSurveillants"},
                            Compte{"CO", "ComptesIntegresGroupeConseiller"}}) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(ChercherUtilisateurParCode(c.code));
        EXPECT_EQ(UtilisateurCourant().Nom.Texte(), NomGroupeComptesIntegres(c.cle));
        EXPECT_TRUE(EstCompteIntegre());
        EXPECT_FALSE(EstUtilisateurPredefini());
        // no password: the login refuses it until an administrator gives one
        EXPECT_TRUE(EstMotDePasseParDefaut(TMotDePasse::Codage, UtilisateurCourant().MotDePasse.Texte()));
        EXPECT_EQ(GroupeDeComptesIntegres(c.code), NomGroupeComptesIntegres(c.cle));
    }
    ASSERT_TRUE(ChercherUtilisateurParCode(kCodeEnt));
    EXPECT_TRUE(EstUtilisateurPredefini()) << "the workspace account counts as built in";
    EXPECT_TRUE(EstCompteIntegre());
    struct Groupe {
        const char* cle;
        uint8_t nature;
    };
    for (const Groupe& g : {Groupe{"ComptesIntegresGroupeCPE", ngModification}, Groupe{"ComptesIntegresGroupeSurveillants", ngModification},
                            Groupe{"ComptesIntegresGroupeConseiller", ngModification},
                            Groupe{"ComptesIntegresGroupeEncadrement", ngModification}, Groupe{"ComptesIntegresGroupeDivers", ngSaisieAbsences}}) {
        SCOPED_TRACE(g.cle);
        ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres(g.cle)));
        EXPECT_EQ(GroupeUtilisateursCourant().Nature, g.nature);
        EnsembleDroits attendus{};
        DroitsGroupeIntegre(NomGroupeComptesIntegres(g.cle), attendus);
        EXPECT_EQ(std::memcmp(GroupeUtilisateursCourant().Droits, attendus.data(), 32), 0);
    }
    // the users a code alone does not make built in
    for (const char* code : {"SPR", "INV"}) {
        ASSERT_TRUE(ChercherUtilisateurParCode(code));
        EXPECT_TRUE(EstCompteIntegre());
    }
    ASSERT_TRUE(CreerUtilisateur("VS"));
    EXPECT_FALSE(EstCompteIntegre());
}

// The base's initial password, when it has one, is the staff accounts' password.
TEST_F(ComptesIntegres, LeMotDePasseInitialDeLaBaseVaAuxComptesDuPersonnel) {
    DefinirMotDePasseInitialBaseUtilisateurs(TMotDePasse::Coder("DEBUT", {}));
    ASSERT_TRUE(ChargerComptesIntegres({}));
    DefinirMotDePasseInitialBaseUtilisateurs({});
    for (const char* code : {"CE", "SU", "CO"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(ChercherUtilisateurParCode(code));
        EXPECT_TRUE(VerifierMotDePasse("DEBUT", UtilisateurCourant().MotDePasse.Texte()));
        EXPECT_FALSE(VerifierMotDePasse("", UtilisateurCourant().MotDePasse.Texte()));
    }
}

// Read again (a restart), the accounts are kept as they are; a staff account or a group the
// administrator deleted does not come back, the workspace account always does; a user no
// assignment names is deleted.
TEST_F(ComptesIntegres, UneRelectureNeRecreeQueLeCompteENT) {
    ASSERT_TRUE(ChargerComptesIntegres({}));
    ASSERT_TRUE(ChercherUtilisateurParCode("CE"));
    ASSERT_TRUE(ChangerMotDePasseForce(TMotDePasse::Coder("VIE", {})));
    ASSERT_TRUE(ChercherUtilisateurParCode("SU"));
    ASSERT_TRUE(SupprimerUtilisateurCourant());
    ASSERT_TRUE(ChercherUtilisateurParCode(kCodeEnt));
    ASSERT_TRUE(SupprimerUtilisateurCourant());
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres("ComptesIntegresGroupeDivers")));
    ASSERT_TRUE(SupprimerGroupeUtilisateursCourant());
    // an administrator's change of a staff group's rights stays
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres("ComptesIntegresGroupeSurveillants")));
    TDroitsFonctionnels d;
    ConvertirEnsembleEnDroits(EnsembleDe(GroupeUtilisateursCourant().Droits), d);
    d[Droit::SBAccesFicheEleve] = 1;
    EnregistrerDroitsGroupeCourant(d);
    // a user without assignment, as another program may leave one
    ASSERT_TRUE(CreerUtilisateur("XY"));
    const uint32_t groupes = NombreGroupesUtilisateurs();
    const std::string octets = EcrireBaseUtilisateursOctets();

    ASSERT_TRUE(ChargerComptesIntegres(octets));
    EXPECT_FALSE(ChercherUtilisateurParCode("XY")) << "no assignment names it";
    EXPECT_FALSE(ChercherUtilisateurParCode("SU"));
    EXPECT_TRUE(ChercherUtilisateurParCode(kCodeEnt));
    ASSERT_TRUE(ChercherUtilisateurParCode("CE"));
    EXPECT_TRUE(VerifierMotDePasse("VIE", UtilisateurCourant().MotDePasse.Texte()));
    EXPECT_EQ(GroupeDeComptesIntegres("CE"), NomGroupeComptesIntegres("ComptesIntegresGroupeCPE"));
    EXPECT_TRUE(ChercherUtilisateurParCode("CO"));
    EXPECT_EQ(NombreGroupesUtilisateurs(), groupes);
    EXPECT_FALSE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres("ComptesIntegresGroupeDivers")));
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres("ComptesIntegresGroupeSurveillants")));
    LireDroitsGroupeCourant(d);
    EXPECT_EQ(d[Droit::SBAccesFicheEleve], 1);

    // and once more: nothing changes
    const std::string encore = EcrireBaseUtilisateursOctets();
    ASSERT_TRUE(ChargerComptesIntegres(encore));
    EXPECT_EQ(EcrireBaseUtilisateursOctets(), encore);
}

// A profiles file written before the staff accounts existed, read at a start-up (which writes it
// back at once): its assigned user stays, the user of a group deleted back then, which nothing
// names, is gone from memory and from the file, and the file gains the workspace account only.
TEST_F(ComptesIntegres, UnAncienFichierPerdSesSeulsUtilisateursSansAffectation) {
    DefinirSuppressionUtilisateursOrphelins(false); // the program before the change
    ASSERT_TRUE(ChargerComptesIntegres({}));
    for (const char* code : {"CE", "SU", "CO", kCodeEnt}) {
        ASSERT_TRUE(ChercherUtilisateurParCode(code));
        ASSERT_TRUE(SupprimerUtilisateurCourant());
    }
    for (const char* nom : {"Vie scolaire", "Ancien"}) {
        ASSERT_TRUE(CreerGroupeUtilisateurs(nom));
        const uint32_t groupe = GroupeUtilisateursCourant().Ident;
        ASSERT_TRUE(CreerUtilisateur(nom[0] == 'V' ? "VS" : "AN"));
        ASSERT_TRUE(AffecterUtilisateurAuProfilUtilPourPrfSrv(UtilisateurCourant().Ident, groupe, ChercherIdentProfilServeur(kProfilBidon)));
    }
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom("Ancien"));
    ASSERT_TRUE(SupprimerGroupeUtilisateursCourant());
    ASSERT_TRUE(ChercherUtilisateurParCode("AN")) << "kept, unassigned, by the program before the change";

    const std::string ancien = EcrireBaseUtilisateursOctets();
    Demarrer(); // a new start of the program, removal of orphans on
    QTemporaryDir dossier;
    const std::string avant = CheminFichierProfils;
    CheminFichierProfils = dossier.path().toStdString() + "/Tvl2007.Profils";
    {
        std::ofstream f(CheminFichierProfils, std::ios::binary);
        f << ancien;
    }
    ASSERT_TRUE(ChargerFichierProfils(nullptr, false));
    FermerFichierProfils();
    const auto codes = [] {
        std::set<std::string> c;
        ParcourirUtilisateurs([&] { return c.insert(UtilisateurCourant().Code.Texte()), false; });
        return c;
    };
    const std::set<std::string> attendus = {"SPR", "INV", kCodeEnt, "VS"};
    EXPECT_EQ(codes(), attendus) << "in memory";
    EXPECT_EQ(GroupeDeComptesIntegres("VS"), "Vie scolaire");
    std::ifstream f(CheminFichierProfils, std::ios::binary);
    const std::string disque{std::istreambuf_iterator<char>(f), {}};
    DefinirSuppressionUtilisateursOrphelins(false); // the file as it stands
    ASSERT_TRUE(ChargerComptesIntegres(disque));
    EXPECT_EQ(codes(), attendus) << "on disk";
    CheminFichierProfils = avant;
}

// Deleting the group of a staff account deletes the account with its last assignment.
TEST_F(ComptesIntegres, SansSonGroupeLeCompteDuPersonnelDisparait) {
    ASSERT_TRUE(ChargerComptesIntegres({}));
    ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeComptesIntegres("ComptesIntegresGroupeConseiller")));
    ASSERT_TRUE(SupprimerGroupeUtilisateursCourant());
    EXPECT_FALSE(ChercherUtilisateurParCode("CO"));
    EXPECT_TRUE(ChercherUtilisateurParCode("CE"));
}

} // namespace
