// The checking of what is missing in the report cards, over the averages' small school with known
// gaps (pupil A lacks one appraisal, B nothing, C and D everything), read back as one line of text
// per row; the walk by level with its interruption and resumption; the connected teacher's filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "EcoleVerificationBulletin.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

using namespace tvl;

namespace {

// One pair as a character: M missing, - applies and entered, . does not apply.
char VbFlag(const PaireVerification& p) { return EstManquant(p) ? 'M' : p.SansObjet ? '.' : '-'; }

// The current row: responsible | class | pupil | subject | subject A B C, council A B C, guidance
// 1 to 4, CPE | marks.
std::string VbLigne() {
    const LigneVerificationBulletin& l = VerificationCourante();
    std::string f;
    for (const auto& p : l.AppreciationsProf) f += VbFlag(p);
    f += ' ';
    for (const auto& p : l.AppreciationsGenerales) f += VbFlag(p);
    f += ' ';
    for (const auto& p : l.Orientations) f += VbFlag(p);
    f += ' ';
    f += VbFlag(l.CPE);
    return LireResponsableVerification() + " | " + LireClasseVerification() + " | " + LireEleveVerification() + " | " +
           LireMatiereVerification() + " | " + f + " | " + LireNotesVerification();
}

// Field n (from 0) of a row's text.
std::string VbChamp(const std::string& ligne, int n) {
    size_t debut = 0;
    for (int i = 0; i < n; ++i) debut = ligne.find(" | ", debut) + 3;
    return ligne.substr(debut, ligne.find(" | ", debut) - debut);
}

// Every row in the order of the sort column given.
std::vector<std::string> VbLignes(int rang) {
    CalculerClesTriVerification(rang);
    std::vector<std::string> lignes;
    TTableStockage* t = VerificationsBulletin();
    if (!t) return lignes;
    for (bool ok = StockageAllerAuPremier(t, kIndexVerificationTri); ok; ok = StockageAllerAuSuivant(t, kIndexVerificationTri))
        lignes.push_back(VbLigne());
    return lignes;
}

using VerificationBulletinEcole = essai::EcoleVerificationBulletin;

TEST_F(VerificationBulletinEcole, ClasseAvecLacunesConnues) {
    ASSERT_TRUE(VerifierBulletins(0, PositionClasse(classe), 0));
    EXPECT_TRUE(VerificationTerminee);
    // By pupil: A and C and D in name order, the principal and school life first (no teacher),
    // then the teachers. C has no mark in the optional and bonus French tests and in the oral; D
    // joined in the second trimester and has no test of the first. Without teacher connected, the
    // head teacher's rows carry the council's block as not his to enter.
    const std::vector<std::string> attendu = {
        "PREMIER | 3A | A | Francais | -M. ... .... . | -",
        "Direction | 3A | C |  | ... M.. .... . | -",
        "Vie scolaire | 3A | C |  | ... ... .... M | -",
        "PREMIER | 3A | C | Francais | MM. ... .... . | 2/4",
        "PREMIER | 3A | C | Maths | MM. ... .... . | 1/3",
        "SECOND (prof. principal) | 3A | C |  | --. ... .... . | -",
        "Direction | 3A | D |  | ... M.. .... . | -",
        "Vie scolaire | 3A | D |  | ... ... .... M | -",
        "PREMIER | 3A | D | Francais | MM. ... .... . | -",
        "PREMIER | 3A | D | Maths | MM. ... .... . | -",
        "SECOND (prof. principal) | 3A | D |  | --. ... .... . | -",
    };
    EXPECT_EQ(VbLignes(RangColonneVerification("ColVerifEleve")), attendu);
}

// On a flag column: the rows where the item is missing first, then those where it applies and was
// entered, last those where it does not apply.
TEST_F(VerificationBulletinEcole, TriSurUneColonneDeDrapeau) {
    ASSERT_TRUE(VerifierBulletins(0, PositionClasse(classe), 0));
    const std::vector<std::string> lignes = VbLignes(RangColonneVerification("ColVerifAppreciationProfA"));
    ASSERT_EQ(lignes.size(), 11u);
    std::string ordre;
    for (const std::string& l : lignes) ordre += VbChamp(l, 4)[0];
    EXPECT_EQ(ordre, "MMMM---....");
    EXPECT_EQ(RangColonneVerification("inconnue"), 0);
}

// In teacher mode the council's blocks are his when his profile lets him enter them; a teacher who
// is head teacher of no class finds no class over every level.
TEST_F(VerificationBulletinEcole, ProfesseurConnecteSansClassePrincipale) {
    essai::ConnexionNotes connexion;
    // P1, the base's first teacher, is the generic one
    ASSERT_EQ(p1, 1u);
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p1));
    ASSERT_TRUE(connexion.ConnecterProfesseurGenerique());
    ASSERT_TRUE(VerifierBulletins(0, 0, 0));
    EXPECT_EQ(VerificationsNombre(), 0u);
    // chosen alone, the class is checked whoever is connected
    ASSERT_TRUE(VerifierBulletins(0, PositionClasse(classe), 0));
    EXPECT_GT(VerificationsNombre(), 0u);
}

// The walk over one teacher's services: only his rows, for the pupils of the period.
TEST_F(VerificationBulletinEcole, ServicesDUnProfesseur) {
    const uint32_t prof = StockagePositionDuRecord(UniteProfesseurs().Table(), p1, 2);
    ASSERT_TRUE(VerifierBulletins(0, 0, prof));
    const std::vector<std::string> attendu = {
        "PREMIER | 3A | A | Francais | -M. ... .... . | -",
        "PREMIER | 3A | C | Francais | MM. ... .... . | 2/4",
        "PREMIER | 3A | C | Maths | MM. ... .... . | 1/3",
    };
    EXPECT_EQ(VbLignes(RangColonneVerification("ColVerifEleve")), attendu);
}

// A level of six classes (the fixture's and five more with one pupil each, none entered) and one
// class of the level on semesters: the walk by level skips it, the class alone is checked.
class VerificationBulletinNiveau : public VerificationBulletinEcole {
protected:
    // the walk's progress put back to its default, whatever recorder the test left there
    essai::GardeCrochet<SuiviVerificationBulletin> gardeSuivi{SuiviVerification};
    void SetUp() override {
        VerificationBulletinEcole::SetUp();
        if (HasFatalFailure()) return;
        // every base has the unnamed class, first in name order, which the walks of a level skip
        ClassesCreerParDefaut();
        ASSERT_TRUE(NiveauxCreer("NIVX", true));
        niveau = NumeroCourant(UniteNiveaux());
        classes = {classe};
        for (const char* nom : {"3B", "3C", "3D", "3E", "3F", "3S"}) {
            ASSERT_TRUE(CreerClasse(nom));
            const uint32_t k = NumeroCourant(UniteClasses());
            ASSERT_TRUE(ModifierGenreNotationClasseParHandle(k, std::string(nom) == "3S" ? 2 : 1));
            CreerRelationsPeriodeClassePourClasse(k);
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(std::string("E") + nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            ASSERT_TRUE(CreerRelationClasseEleve(k, NumeroCourant(UniteEleves()), 45900, 46200));
            classes.push_back(k);
        }
        for (uint32_t k : classes) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), k));
            ASSERT_TRUE(ModifierNiveauClasse(niveau)) << k;
        }
        positionNiveau = StockagePositionDuRecord(UniteNiveaux().Table(), niveau, 2);
    }
    // The classes of the rows, each once, in the classes' name order.
    std::vector<std::string> ClassesDesLignes() {
        std::vector<std::string> noms;
        for (const std::string& l : VbLignes(RangColonneVerification("ColVerifClasse"))) {
            const std::string nom = VbChamp(l, 1);
            if (noms.empty() || noms.back() != nom) noms.push_back(nom);
        }
        return noms;
    }
    uint32_t niveau = 0, positionNiveau = 0;
    std::vector<uint32_t> classes;
};

TEST_F(VerificationBulletinNiveau, InterruptionPendantLaCinquiemeClassePuisReprise) {
    std::vector<uint32_t> positions;
    uint32_t total = 0;
    SuiviVerification.Demarrer = [&](uint32_t n) { total = n; };
    SuiviVerification.Avancer = [&](uint32_t p) { positions.push_back(p); };
    SuiviVerification.Interrompu = [&] { return positions.size() == 5; };
    EXPECT_FALSE(VerifierBulletins(positionNiveau, 0, 0));
    EXPECT_FALSE(VerificationTerminee);
    EXPECT_EQ(total, 6u) << "the class on semesters is not walked from its level";
    EXPECT_EQ(positions, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(RepriseClasseVerification, 4u);
    EXPECT_EQ(ClassesDesLignes(), (std::vector<std::string>{"3A", "3B", "3C", "3D", "3E"}));

    positions.clear();
    SuiviVerification.Interrompu = [] { return false; };
    EXPECT_TRUE(VerifierBulletins(positionNiveau, 0, 0));
    EXPECT_TRUE(VerificationTerminee);
    EXPECT_EQ(positions, (std::vector<uint32_t>{4, 5, 6})) << "resumed at the class before the interrupted one";
    EXPECT_EQ(ClassesDesLignes(), (std::vector<std::string>{"3D", "3E", "3F"}));

    // interrupted on the first class: the resume position stays 1
    RepriseClasseVerification = 1;
    positions.clear();
    SuiviVerification.Interrompu = [] { return true; };
    EXPECT_FALSE(VerifierBulletins(positionNiveau, 0, 0));
    EXPECT_EQ(RepriseClasseVerification, 1u);
}

TEST_F(VerificationBulletinNiveau, ClasseDUnAutreRythme) {
    RepriseClasseVerification = 1;
    ASSERT_TRUE(VerifierBulletins(positionNiveau, 0, 0));
    const std::vector<std::string> niveauEntier = ClassesDesLignes();
    EXPECT_EQ(std::count(niveauEntier.begin(), niveauEntier.end(), "3S"), 0);
    ASSERT_TRUE(VerifierBulletins(0, PositionClasse(classes.back()), 0));
    EXPECT_EQ(ClassesDesLignes(), (std::vector<std::string>{"3S"}));
}

} // namespace
