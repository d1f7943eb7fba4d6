// The rows of the report-card appraisals of one service over the averages' small school: the
// columns and titles the templates give, one row per pupil (per pupil and sub-service when the
// appraisals are entered per sub-service), the class figures, the appraisals cut to the template's
// length and wrapped, the sort orders, the masking from another teacher, the groups view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "marks/bulletins/TvlAffBulletinClient.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;
namespace bc = tvl::bulletinclient;

namespace {

// Each row: the pupil's initial (or two blanks and the sub-subject), marks, average, appraisal A.
std::string AsbDump() {
    std::string s;
    for (int32_t r = 0; bc::AllerLigneBulletinClient(r); ++r) {
        const LigneBulletinClient& l = *bc::LigneBulletinClientCourante();
        s += (l.Principal ? bc::LireNomEleveLigne().substr(0, 1) : "  " + bc::LireSousMatiereLigne()) + " | " +
             bc::LireNombreNotesLigne() + " | " + bc::LireMoyenneLigne() + " | " + bc::LireAppreciationLigne(1) + "\n";
    }
    return s;
}

class AppreciationsServiceEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_EQ(RecupererBulletinPeriodeDeClasse(classe, 1), 1u);
        Maquette(1, [](Bulletin& b) {
            b.NombreRubriquesProfesseurs = 1;
            b.Professeurs[0].Affichee = 1;
            b.Professeurs[0].Libelle.Affecter("Appréciations");
            b.Evolution = b.MoyennesPeriodesPrecedentes = b.MoyenneAnnuelle = 0;
        });
        // the secretary, who may enter the services' appraisals
        ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
        ContexteBulletinClientCourant = &contexte;
    }
    void TearDown() override {
        ContexteBulletinClientCourant = nullptr;
        EcoleDesMoyennes::TearDown();
    }
    template <class F>
    void Maquette(uint32_t numero, F changer) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), numero));
        Bulletin b = BulletinCourant();
        changer(b);
        ASSERT_TRUE(BulletinModifier(b));
    }
    // Maths shows its sub-services and takes its appraisals per sub-service.
    void MathsParSousService() {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
        Service s = ServiceCourant();
        s.AfficherSousServices = s.SaisieAppreciationSousServices = 1;
        ASSERT_TRUE(ModifierService(s));
    }

    essai::ConnexionNotes connexion_;
    ContexteBulletinClient contexte;
};

// The columns by period and template: the reminders and the evolution only after the first period
// of the scheme, the second reminder in the third trimester only, the annual average in the last;
// the titles of the one template; the count of fixed columns.
TEST_F(AppreciationsServiceEcole, ColumnsAndTitlesFollowTheTemplateAndPeriod) {
    struct Cas {
        uint32_t periode;
        int blocs;
        uint16_t attendu;
        int32_t fixes;
    } const cas[] = {
        {1, 1, kColBcNomEleve | kColBcNombreNotes | kColBcMoyenne | kColBcAppreciationA, 3},
        {2, 2, kColBcNomEleve | kColBcNombreNotes | kColBcEvolution | kColBcRappel1 | kColBcMoyenne | 0x300, 5},
        {3, 3, 0x7FF & ~kColBcClasse, 7},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.periode);
        Maquette(RecupererBulletinPeriodeDeClasse(classe, c.periode), [&](Bulletin& b) {
            b.NombreRubriquesProfesseurs = c.blocs;
            for (int i = 0; i < 3; ++i) {
                b.Professeurs[i].Affichee = 1;
                b.Professeurs[i].Libelle.Affecter("Bloc " + std::to_string(i + 1));
            }
            b.Evolution = b.MoyennesPeriodesPrecedentes = b.MoyenneAnnuelle = 1;
        });
        bc::ConstruireLignesBulletinClient(FR, c.periode, false);
        EXPECT_EQ(contexte.Colonnes, c.attendu);
        EXPECT_EQ(bc::NombreColonnesFixes, c.fixes);
        EXPECT_EQ(contexte.NombreGenres, c.blocs);
        EXPECT_EQ(contexte.NombreAppreciationsActives, c.blocs);
        EXPECT_EQ(bc::LireTitreAppreciation(1), "Bloc 1");
    }
    // The third trimester's reminders and annual average of A in French (worked out in MoyennesTest).
    ASSERT_TRUE(bc::LignesBulletinClientTrouver(A, FR));
    EXPECT_EQ(bc::LireRappelMoyenneLigne(1), "13,83");
    EXPECT_FALSE(bc::LireRappelMoyenneLigne(2).empty());
    EXPECT_FALSE(bc::LireMoyenneAnnuelleLigne().empty());
}

// French in T1: a row per pupil present (D joins in T2) with its counts, average and appraisal;
// the class's figures; the class appraisal (kind 9) kept for the printout; a class without pupil
// gives no row and no class average.
TEST_F(AppreciationsServiceEcole, OneRowPerPupilWithTheClassFigures) {
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, 1, "Des progrès."));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, "Relevé, pas bulletin."));
    ASSERT_TRUE(CreerAppreciation(0, classe, FR, kGenreClasse, 1, "Classe agréable."));
    bc::ConstruireLignesBulletinClient(FR, 1, false);
    bc::CalculerLignesAppreciations(false);
    EXPECT_EQ(AsbDump(),
              "A | 4/4 | 13,83 | \n"
              "B | 3/4 | 11,60 | Des progrès.\n"
              "C | 1/2 | 15,00 | \n");
    EXPECT_EQ(bc::LireMoyenneClasse(), "13,48");
    EXPECT_EQ(bc::LireMoyennePlusBasse(), "11,60");
    EXPECT_EQ(bc::LireMoyennePlusHaute(), "15,00");
    EXPECT_EQ(contexte.Professeur, p1);
    EXPECT_EQ(contexte.Matiere, francais);
    EXPECT_EQ(bc::LireLigneAppreciationGenerale(0), "Classe agréable.");
    EXPECT_EQ(bc::LireLigneAppreciationGenerale(1), "");
    for (const LigneBulletinClient& l : contexte.Lignes) EXPECT_EQ(l.Modifiable, 1);
    // Without the right, no row may be entered.
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieAppProf}));
    bc::ConstruireLignesBulletinClient(FR, 1, false);
    for (const LigneBulletinClient& l : contexte.Lignes) EXPECT_EQ(l.Modifiable, 0);

    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t vide = NumeroCourant(UniteClasses());
    CreerRelationsPeriodeClassePourClasse(vide);
    const uint32_t service = NouveauService(francais, vide, 0, p1);
    bc::ConstruireLignesBulletinClient(service, 1, false);
    EXPECT_TRUE(contexte.Lignes.empty());
    EXPECT_EQ(bc::LireMoyenneClasse(), "");
}

// Maths entered per sub-service: per pupil its own row, then Ecrit and Oral, kept together in every
// sort order; every row may be entered. Sorting on an appraisal column gives the name order.
TEST_F(AppreciationsServiceEcole, SubServiceRowsFollowTheirPupil) {
    MathsParSousService();
    for (const char* colonne : {"ColNomEleve", "ColMoyenneEleve", "ColNbDevoirs", "ColNomClasse", "ColEvolution",
                                "ColAffichageAppreciation1", "Inconnue"}) {
        SCOPED_TRACE(colonne);
        contexte.ColonneTri = colonne;
        bc::ConstruireLignesBulletinClient(MA, 1, false);
        const auto& lignes = contexte.Lignes;
        ASSERT_EQ(lignes.size(), 9u);
        for (size_t i = 0; i < lignes.size(); i += 3) {
            EXPECT_EQ(lignes[i].Service, MA);
            EXPECT_EQ(lignes[i].SaisieParSousService, 1);
            EXPECT_EQ(lignes[i + 1].Service, MAE);
            EXPECT_EQ(lignes[i + 2].Service, MAO);
            EXPECT_EQ(lignes[i + 1].EleveRecord, lignes[i].EleveRecord);
            EXPECT_EQ(lignes[i + 2].EleveRecord, lignes[i].EleveRecord);
            for (size_t k = i; k < i + 3; ++k) EXPECT_EQ(lignes[k].Modifiable, 1);
        }
    }
    contexte.ColonneTri = "ColAffichageAppreciation2";
    bc::CalculerClesTriBulletinClient();
    EXPECT_EQ(contexte.Lignes[0].EleveRecord, A);
    EXPECT_EQ(contexte.Lignes[6].EleveRecord, C);
    // By average, highest first.
    contexte.ColonneTri = "ColMoyenneEleve";
    bc::CalculerClesTriBulletinClient();
    EXPECT_GE(contexte.Lignes[0].Moyenne, contexte.Lignes[3].Moyenne);
    EXPECT_GE(contexte.Lignes[3].Moyenne, contexte.Lignes[6].Moyenne);
    EXPECT_NE(contexte.Lignes[0].Moyenne, contexte.Lignes[6].Moyenne);
    ASSERT_TRUE(bc::AllerLigneBulletinClient(1));
    EXPECT_EQ(bc::LireSousMatiereLigne(), "Ecrit");
}

// The appraisal cut to the template's length (180 characters with three blocks, counted in
// characters), wrapped by the owner at the width of its column or, for the printout, at the
// share of the available width; the stored text unchanged.
TEST_F(AppreciationsServiceEcole, AppraisalCutToTheTemplateAndWrapped) {
    Maquette(1, [](Bulletin& b) {
        b.NombreRubriquesProfesseurs = 3;
        for (auto& p : b.Professeurs) p.Affichee = 1;
    });
    // 190 characters in 250 bytes.
    std::string longue;
    for (int i = 0; i < 60; ++i) longue += "é";
    longue += std::string(130, 'x');
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 3, 1, longue));
    std::vector<int> largeurs;
    contexte.LargeurColonne = [](int genre) { return 100 + genre; };
    contexte.Envelopper = [&largeurs](const std::string& texte, int largeur) {
        largeurs.push_back(largeur);
        std::vector<std::string> lignes;
        for (size_t i = 0; i < texte.size(); i += 100) lignes.push_back(texte.substr(i, 100));
        return lignes;
    };
    bc::ConstruireLignesBulletinClient(FR, 1, false);
    bc::CalculerLignesAppreciations(false);
    ASSERT_TRUE(bc::LignesBulletinClientTrouver(A, FR));
    EXPECT_EQ(bc::LongueurMaxAppreciationLigne(), 180);
    EXPECT_EQ(bc::LireAppreciationLigne(3).size(), 240u + 2) << "180 characters, lines joined by blanks";
    EXPECT_EQ(bc::LireLigneAppreciation(3, 2), std::string(40, 'x'));
    EXPECT_EQ(bc::NombreLignesAppreciation(3), 3);
    EXPECT_EQ(bc::LigneBulletinClientCourante()->Lignes, 3);
    EXPECT_EQ(bc::NombreLignesAppreciation(1), 0);
    ASSERT_EQ(largeurs.size(), 1u);
    EXPECT_EQ(largeurs[0], 103);
    // The printout's widths: width class 1 (no window) gives 300 over three blocks.
    largeurs.clear();
    bc::CalculerLignesAppreciations(true);
    ASSERT_EQ(largeurs.size(), 1u);
    EXPECT_EQ(largeurs[0], 100);
    EXPECT_EQ(bc::CalculerLignesAppreciationsLigne(6, 1, false), 6);
    ASSERT_TRUE(AppreciationTrouver(FR, A, 3, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), longue) << "the stored text is not cut";
}

// P2, not head teacher and without the right to see the others' appraisals, reads P1's French
// appraisal as one star per character, his own Latin one in clear; as head teacher, in clear.
TEST_F(AppreciationsServiceEcole, MaskedFromAnotherTeacher) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Très bien."));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, 1, 1, "Latin solide."));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    bc::ConstruireLignesBulletinClient(FR, 1, true);
    ASSERT_TRUE(bc::LignesBulletinClientTrouver(A, FR));
    EXPECT_EQ(bc::LireLigneAppreciation(1, 0), "**********");
    EXPECT_EQ(bc::LireAppreciationLigne(1), "**********");
    bc::ConstruireLignesBulletinClient(LAT, 1, true);
    ASSERT_TRUE(bc::LignesBulletinClientTrouver(A, LAT));
    EXPECT_EQ(bc::LireAppreciationLigne(1), "Latin solide.");
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    Classe k = ClasseCourante();
    k.ProfPrincipal = p2;
    ASSERT_TRUE(ModifierClasse(k, false));
    bc::ConstruireLignesBulletinClient(FR, 1, true);
    ASSERT_TRUE(bc::LignesBulletinClientTrouver(A, FR));
    EXPECT_EQ(bc::LireAppreciationLigne(1), "Très bien.");
}

// The groups view of the group's Latin: the class column; a pupil of another class whose template
// differs leaves the titles empty and takes the columns of both templates.
TEST_F(AppreciationsServiceEcole, GroupsViewOverTwoTemplates) {
    contexte.VueGroupes = true;
    bc::ConstruireLignesBulletinClient(LAT, 1, false);
    bc::CalculerLignesAppreciations(false);
    EXPECT_TRUE(contexte.Colonnes & kColBcClasse);
    EXPECT_EQ(AsbDump(),
              "A | 1/1 | 15,00 | \n"
              "B | 1/1 | (09,00) | \n");
    EXPECT_EQ(bc::LireTitreAppreciation(1), "Appréciations");

    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    CreerRelationsPeriodeClassePourClasse(autre);
    ASSERT_TRUE(BulletinsCreer("Deux blocs"));
    const uint32_t maquette = NumeroCourant(UniteBulletins());
    Maquette(maquette, [](Bulletin& b) {
        b.NombreRubriquesProfesseurs = 2;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = 1;
    });
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(autre, 1));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(maquette));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("E");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(autre, E, 45900, 46200));
    ASSERT_TRUE(GroupeAjouterEleve(E, groupe, 45900, 46200));
    bc::ConstruireLignesBulletinClient(LAT, 1, false);
    EXPECT_EQ(bc::LireTitreAppreciation(1), "");
    EXPECT_EQ(contexte.NombreGenres, 2);
    EXPECT_EQ(contexte.NombreAppreciationsActives, 2);
    EXPECT_TRUE(contexte.Colonnes & (kColBcAppreciationA << 1));
}

// The groups view walks a service's sub-services alone: their rows have no row of the parent to
// take a figure from, and sort by the pupil's name (then the sub-subject) whatever the column.
TEST_F(AppreciationsServiceEcole, SubServiceRowsWithoutTheirParentSortByName) {
    MathsParSousService();
    contexte.VueGroupes = true;
    for (const char* colonne : {"ColMoyenneEleve", "ColNbDevoirs", "ColNomEleve"}) {
        SCOPED_TRACE(colonne);
        contexte.ColonneTri = colonne;
        bc::ConstruireLignesBulletinClient(MA, 1, false);
        EXPECT_EQ(AsbDump(),
                  "  Ecrit | 2/2 | 13,00 | \n"
                  "  Oral | 1/1 | 14,00 | \n"
                  "  Ecrit | 1/2 | 12,00 | \n"
                  "  Oral | 1/1 | 08,00 | \n"
                  "  Ecrit | 2/2 | 13,00 | \n"
                  "  Oral |  |  | \n");
        for (size_t i = 0; i < contexte.Lignes.size(); ++i) EXPECT_EQ(contexte.Lignes[i].EleveRecord, (std::vector<uint32_t>{A, A, B, B, C, C}[i]));
    }
}

} // namespace
