// The rows of the transcript appraisals of one service over the averages' small school: one row per
// pupil, or per pupil and sub-service when the template details them, in name or figure order with
// the sub-service rows under their main row; the header's figures, the texts beside the appraisal,
// the right to change a row and the masking.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAffAppreciationReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

// Each row: pupil (or "  " and the sub-subject), marks, average, first appraisal line.
std::string ArlDump(TableauAppreciationsReleve& t) {
    std::string s;
    for (int32_t r = 0; AllerLigneAppreciationReleve(t, r); ++r) {
        const LigneAppreciationReleve& l = t.Lignes[size_t(r)];
        s += (l.EstServicePrincipal ? LireNomEleveAppreciationReleve(t) : "  " + LireSousMatiereAppreciationReleve(t)) + " | " +
             LireNotesAppreciationReleve(t) + " | " + LireMoyenneAppreciationReleve(t) + " | " + LireLigneAppreciationReleve(t, 0) +
             "\n";
    }
    return s;
}

class AppreciationsReleveEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        maquette = MaquetteReleveStandard();
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, maquette));
        // the secretary, who may enter the services' appraisals
        ASSERT_TRUE(connexion_.Connecter(essai::kSecretaire));
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    void Detailler(bool oui) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), maquette));
        MaquetteReleveModifierAfficherAppreciationParSousService(oui);
    }

    essai::ConnexionNotes connexion_;
    uint32_t maquette = 0;
    TableauAppreciationsReleve tableau;
};

// French in T1: A, B and C (D joins in T2); the marked tests and those with an ordinary mark (B
// was absent at F4, C at F2); the class's figures in the header; the appraisal on one line
// without the page's wrapping, no line at all for a pupil without one.
TEST_F(AppreciationsReleveEcole, OneRowPerPupil) {
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, kGenreReleve, 1, "Des progrès."));
    ASSERT_TRUE(CreerAppreciation(B, classe, FR, 1, 1, "Une appréciation du bulletin."));
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), FR, 1, true);
    EXPECT_EQ(ArlDump(tableau),
              "A | 4/4 | 13,83 | \n"
              "B | 3/4 | 11,60 | Des progrès.\n"
              "C | 1/2 | 15,00 | \n");
    EXPECT_EQ(LireMoyenneGeneraleAppreciationReleve(tableau), "13,48");
    EXPECT_EQ(LireMoyenneBasseAppreciationReleve(tableau), "11,60");
    EXPECT_EQ(LireMoyenneHauteAppreciationReleve(tableau), "15,00");
    EXPECT_EQ(tableau.Entete.Professeur, p1);
    EXPECT_EQ(tableau.Entete.Matiere, francais);
    for (const LigneAppreciationReleve& l : tableau.Lignes) EXPECT_EQ(l.NombreLignes, 1);
    // By average, highest first.
    tableau.ColonneTri = "ColMoyenneEleve";
    TrierLignesAppreciationReleve(tableau);
    ASSERT_TRUE(AllerLigneAppreciationReleve(tableau, 0));
    EXPECT_EQ(LireNomEleveAppreciationReleve(tableau).substr(0, 1), "C");
    ASSERT_TRUE(ChercherLigneAppreciationReleve(tableau, tableau.Lignes[2].PositionEleve, FR));
    EXPECT_EQ(LireNomEleveAppreciationReleve(tableau).substr(0, 1), "B");
    EXPECT_FALSE(ChercherLigneAppreciationReleve(tableau, tableau.Lignes[2].PositionEleve, MA));
}

// Maths detailed by sub-service: per pupil the main row, then Ecrit and Oral in label order, in
// every sort; only the sub-service rows may be changed. Undetailed, one row per pupil, changeable.
TEST_F(AppreciationsReleveEcole, RowsPerSubServiceStayUnderTheirMainRow) {
    Detailler(true);
    // maths takes its appraisals per sub-service: its sub-services' rows are the secretary's to write
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    Service maths = ServiceCourant();
    maths.SaisieAppreciationSousServices = 1;
    ASSERT_TRUE(ModifierService(maths));
    for (const char* colonne : {"ColNomEleve", "ColMoyenneEleve", "ColNbDevoirs", "ColNomClasse", "ColAffichageAppreciation"}) {
        SCOPED_TRACE(colonne);
        tableau.ColonneTri = colonne;
        ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), MA, 1, true);
        const auto& lignes = tableau.Lignes;
        ASSERT_EQ(lignes.size(), 9u);
        for (size_t i = 0; i < lignes.size(); i += 3) {
            EXPECT_TRUE(lignes[i].EstServicePrincipal);
            EXPECT_TRUE(lignes[i].DetailParSousService);
            EXPECT_EQ(lignes[i].Modifiable, 0) << "its sub-services take the appraisals";
            EXPECT_EQ(lignes[i + 1].Service, MAE);
            EXPECT_EQ(lignes[i + 2].Service, MAO);
            EXPECT_EQ(lignes[i + 1].Modifiable, 1);
            EXPECT_EQ(lignes[i + 1].PositionEleve, lignes[i].PositionEleve);
            EXPECT_EQ(lignes[i + 2].PositionEleve, lignes[i].PositionEleve);
        }
    }
    tableau.ColonneTri = "ColNomEleve";
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), MA, 1, true);
    ASSERT_TRUE(AllerLigneAppreciationReleve(tableau, 1));
    EXPECT_EQ(LireSousMatiereAppreciationReleve(tableau), "Ecrit");
    EXPECT_EQ(LireMoyenneAppreciationReleve(tableau), "13,00");
    Detailler(false);
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), MA, 1, true);
    ASSERT_EQ(tableau.Lignes.size(), 3u);
    EXPECT_EQ(tableau.Lignes[0].Modifiable, 1);
    EXPECT_EQ(tableau.Lignes[0].DetailParSousService, 0);
    // Without the right, nothing is changeable.
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBSaisieAppProf}));
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), MA, 1, true);
    EXPECT_EQ(tableau.Lignes[0].Modifiable, 0);
}

// The optional Latin of the group: an average of at most 10.00 between parentheses; the group's
// figures in the header.
TEST_F(AppreciationsReleveEcole, OptionalAverageAndGroup) {
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), LAT, 1, true);
    EXPECT_EQ(ArlDump(tableau),
              "A | 1/1 | 15,00 | \n"
              "B | 1/1 | (09,00) | \n");
    EXPECT_EQ(LireMoyenneGeneraleAppreciationReleve(tableau), "12,00");
    tableau.Lignes[0].Moyenne = kNoteDix;
    ASSERT_TRUE(AllerLigneAppreciationReleve(tableau, 0));
    EXPECT_EQ(LireMoyenneAppreciationReleve(tableau), "(10,00)");
    tableau.Lignes[0].Moyenne = kNoteDix + 1;
    EXPECT_EQ(LireMoyenneAppreciationReleve(tableau), "10,01");
}

// With the page's wrapping: the lines of the first characters the report-card layout shows (210
// with two appraisal columns), the stored text unchanged; at least the minimum of lines.
TEST_F(AppreciationsReleveEcole, WrappedLinesOfTheShownLength) {
    const std::string longue(255, 'x');
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, longue));
    TDonneesBulletin bulletin;
    bulletin.ColonnesAppreciation = 2;
    size_t recu = 0;
    essai::GardeCrochet<decltype(NotesDonnees.EnvelopperAppreciationReleve)> page{NotesDonnees.EnvelopperAppreciationReleve};
    tableau.Decoupage = DecoupageAppreciationReleve::ColonneDeLaPage;
    NotesDonnees.EnvelopperAppreciationReleve = [&recu](const std::string& texte) {
        recu = texte.size();
        std::vector<std::string> lignes;
        for (size_t i = 0; i < texte.size(); i += 100) lignes.push_back(texte.substr(i, 100));
        return lignes;
    };
    {
        essai::GardeCrochet<decltype(NotesDonnees.LongueurAppreciationBulletin)> carte{NotesDonnees.LongueurAppreciationBulletin};
        NotesDonnees.LongueurAppreciationBulletin = [&bulletin] { return LongueurMaxAppreciation(bulletin); };
        ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), FR, 1, true);
    }
    ASSERT_TRUE(AllerLigneAppreciationReleve(tableau, 0));
    EXPECT_EQ(recu, 210u);
    EXPECT_EQ(tableau.Lignes[0].NombreLignes, 3);
    EXPECT_EQ(LireLigneAppreciationReleve(tableau, 2), std::string(10, 'x'));
    EXPECT_EQ(LireAppreciationReleve(tableau).size(), 210u + 2);
    EXPECT_EQ(CompterLignesAppreciationReleve(tableau, 5, 1), 5);
    EXPECT_EQ(recu, 255u) << "without a layout the whole stored text";
    ASSERT_TRUE(AppreciationTrouver(FR, A, kGenreReleve, classe, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte().size(), 255u);
    EXPECT_EQ(tableau.Lignes[1].NombreLignes, 1) << "B has none";
}

// P2, not head teacher and without the right to see the others' appraisals, reads P1's French
// appraisal as stars, his own Latin one in clear.
TEST_F(AppreciationsReleveEcole, MaskedFromAnotherTeacher) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bien."));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, kGenreReleve, 1, "Latin solide."));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), FR, 1, true);
    AllerLigneAppreciationReleve(tableau, 0);
    const std::string francais = LireLigneAppreciationReleve(tableau, 0), entier = LireAppreciationReleve(tableau);
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), LAT, 1, true);
    AllerLigneAppreciationReleve(tableau, 0);
    const std::string latin = LireLigneAppreciationReleve(tableau, 0);
    EXPECT_EQ(francais, "*****");
    EXPECT_EQ(entier, "*****");
    EXPECT_EQ(latin, "Latin solide.");
}

// A class without pupil over the period: no row and no class average.
TEST_F(AppreciationsReleveEcole, ClassWithoutPupils) {
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t vide = NumeroCourant(UniteClasses());
    const uint32_t service = NouveauService(francais, vide, 0, p1);
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), service, 1, true);
    EXPECT_TRUE(tableau.Lignes.empty());
    EXPECT_EQ(LireMoyenneGeneraleAppreciationReleve(tableau), "");
    EXPECT_EQ(LireNomEleveAppreciationReleve(tableau), "");
    EXPECT_FALSE(AllerLigneAppreciationReleve(tableau, 0));
}

// The same service in the classes view and in the groups view: the groups view lists the pupils of
// the service as the classes view does (the group's own for the Latin), with the sub-service rows
// under their main row when detailed, and a sub-service only its own rows. A group's service
// without class files its rows under each pupil's class.
TEST_F(AppreciationsReleveEcole, ClassesViewAndGroupsView) {
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, kGenreReleve, 1, "Latiniste."));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const uint32_t latinGroupe = NouveauService(ServiceCourant().Matiere, 0, groupe, p2);
    ASSERT_TRUE(CreerAppreciation(B, classe, latinGroupe, kGenreReleve, 1, "Du groupe."));
    // Each row: pupil, sub-subject of a sub-service, class, appraisal.
    const auto lignes = [this] {
        std::string s;
        for (int32_t r = 0; AllerLigneAppreciationReleve(tableau, r); ++r) {
            s += LireNomEleveAppreciationReleve(tableau);
            if (!tableau.Lignes[size_t(r)].EstServicePrincipal) s += " " + LireSousMatiereAppreciationReleve(tableau);
            s += " " + LireNomClasseAppreciationReleve(tableau) + " " + LireAppreciationReleve(tableau) + "\n";
        }
        return s;
    };
    const std::string troisEleves = "A 3A \nB 3A \nC 3A \n", ecrit = "A Ecrit 3A \nB Ecrit 3A \nC Ecrit 3A \n";
    const std::string mathsDetaillees =
        "A 3A \nA Ecrit 3A \nA Oral 3A \nB 3A \nB Ecrit 3A \nB Oral 3A \nC 3A \nC Ecrit 3A \nC Oral 3A \n";
    struct Cas {
        const char* nom;
        uint32_t service;
        bool detail;
        std::string attendu;
    };
    const Cas cas[] = {
        {"French", FR, false, troisEleves},
        {"Latin of the class and the group", LAT, false, "A 3A Latiniste.\nB 3A \n"},
        {"Maths", MA, false, troisEleves},
        {"Maths by sub-service", MA, true, mathsDetaillees},
        {"Ecrit alone", MAE, true, ecrit},
        {"Ecrit alone, undetailed", MAE, false, ecrit},
        {"Latin of the group only", latinGroupe, false, "A 3A \nB 3A Du groupe.\n"},
    };
    for (const Cas& k : cas)
        for (bool parGroupes : {false, true}) {
            SCOPED_TRACE(std::string(k.nom) + (parGroupes ? ", groups view" : ", classes view"));
            Detailler(k.detail);
            ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), k.service, 1, true,
                                               parGroupes);
            EXPECT_EQ(lignes(), k.attendu);
            for (const LigneAppreciationReleve& l : tableau.Lignes) EXPECT_EQ(l.Classe, classe);
        }
    // A main service whose parent is the group's Latin adds its rows in the groups view only, each
    // pupil's under his row of the group's Latin.
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), latinGroupe));
    const uint32_t identGroupe = ServiceCourant().Ident;
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
    const uint32_t partie = NouveauService(ServiceCourant().Matiere, classe, groupe, p1);
    Service r = ServiceCourant();
    r.Pere = identGroupe;
    ASSERT_TRUE(ServiceModifier(r));
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), latinGroupe, 1, true, false);
    EXPECT_EQ(lignes(), "A 3A \nB 3A Du groupe.\n");
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), latinGroupe, 1, true, true);
    EXPECT_EQ(lignes(), "A 3A \nA 3A \nB 3A Du groupe.\nB 3A \n");
    std::vector<uint32_t> services;
    for (const LigneAppreciationReleve& l : tableau.Lignes) services.push_back(l.Service);
    EXPECT_EQ(services, (std::vector<uint32_t>{latinGroupe, partie, latinGroupe, partie}));
    // The group's figures head the Latin of the group in both views.
    ConstruireLignesAppreciationReleve(tableau, ContexteCalculAffiche(), LAT, 1, true, true);
    EXPECT_EQ(LireMoyenneGeneraleAppreciationReleve(tableau), "12,00");
    ASSERT_TRUE(AllerLigneAppreciationReleve(tableau, 1));
    EXPECT_EQ(LireMoyenneAppreciationReleve(tableau), "(09,00)");
    EXPECT_EQ(LireNotesAppreciationReleve(tableau), "1/1");
}

} // namespace
