// The chooser's judgment of an import plan, without its window: a table of plans and what the
// bottom labels and the button show; the former module's plan found whatever the case of its file
// names; the import file list read as a plan, a group's chosen mark written back to the list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

#include "imports/PlanImport.h"
#include "imports/PlanModuleAbsences.h"
#include "objectdb/Traduction.h"
#include "tables/ElementsImport.h"

namespace tvl {
namespace {

// Builds a heading from name and presence pairs. Each component is made with an empty description
// and marked as a file, so a component that is itself a heading has to be pushed by hand. Requise
// follows from the mandatory list: a heading with only optional files, or none, is not required.
// Fields not set here keep the defaults of RubriquePlan, which later tests rely on for the folded
// state.
RubriquePlan RubriquePI(const char* nom, bool choisie, std::vector<std::pair<const char*, bool>> obligatoires,
                        std::vector<std::pair<const char*, bool>> optionnels = {}) {
    RubriquePlan r;
    r.Nom = nom;
    r.Choisie = choisie;
    for (const auto& [n, p] : obligatoires) r.Obligatoires.push_back({n, "", p, true});
    for (const auto& [n, p] : optionnels) r.Optionnels.push_back({n, "", p, true});
    r.Requise = !r.Obligatoires.empty();
    return r;
}

// One row of the table: the plan and the two arguments given to the judgment, then the expected
// state of the labels and the button. Rows are filled by position, so a field added or moved here
// shifts the meaning of the values in the rows below.
struct CasPI {
    const char* Nom;
    std::vector<RubriquePlan> Rubriques;
    // Set by hand, not counted from the components; it has to agree with the files marked present
    // in the row, such as 2 when one mandatory and one optional file are there.
    uint32_t Trouves;
    uint8_t Mode, Choix;
    bool Partielle;
    const char* ClePartielle; // "" keeps the label's text
    bool Trouvee;
    const char* CleTrouvee;
    bool Bouton;
};

// In each row exactly one of the two labels is expected. The button does not follow the labels: a
// partial plan with one file found still enables it in mode 5, while in mode 7 a missing
// TVL_CONSTANTE.DBF disables it even though another file was found.
TEST(PlanImport, JugementDuPlan) {
    const char* certains = "EcnBaseGEP1CertainsFichiersSontManquants";
    // Only ticked headings weigh on completeness. With Constantes ticked and present, a missing
    // Cours makes the plan partial when ticked and leaves it complete when unticked. The text
    // about all data being recovered is expected only where nothing at all is missing; a missing
    // optional file or an unticked heading leaves that key empty.
    const CasPI cas[] = {
        {"empty plan, nothing chosen", {}, 0, 5, 0, true, "EcnBaseGEP1CochezDonneesAImporter", false, "", false},
        {"empty plan, data chosen", {}, 0, 5, 0x02, true, certains, false, "", false},
        {"no file found", {RubriquePI("Cours", true, {{"VYX_COURS.DBF", false}})}, 0, 5, 0x01, true, certains, false, "", false},
        {"module without files keeps its text", {RubriquePI("Constantes", true, {{"TVL_CONSTANTE.DBF", false}})}, 0, 7, 0, true, "",
         false, "", false},
        {"everything there",
         {RubriquePI("Constantes", true, {{"VYX_CONSTANTE.DBF", true}}, {{"VYX_PERIODE.DBF", true}})},
         2, 5, 0x01, false, "", true, "EcnBaseGEP1RecuperationToutesDonnees", true},
        {"an optional file missing: complete, its text kept",
         {RubriquePI("Constantes", true, {{"VYX_CONSTANTE.DBF", true}}, {{"VYX_PERIODE.DBF", false}})},
         1, 5, 0x01, false, "", true, "", true},
        {"a mandatory file missing: partial, still enabled",
         {RubriquePI("Constantes", true, {{"VYX_CONSTANTE.DBF", true}}), RubriquePI("Cours", true, {{"VYX_COURS.DBF", false}})},
         1, 5, 0x01, true, certains, false, "", true},
        {"the missing heading unticked: complete",
         {RubriquePI("Constantes", true, {{"VYX_CONSTANTE.DBF", true}}), RubriquePI("Cours", false, {{"VYX_COURS.DBF", false}})},
         1, 5, 0x01, false, "", true, "", true},
        {"every heading unticked",
         {RubriquePI("Constantes", false, {{"VYX_CONSTANTE.DBF", true}})}, 1, 5, 0x01, true, "EcnBaseGEP1AucuneDonneeSelectionnee",
         false, "", false},
        {"the module's constants missing",
         {RubriquePI("Constantes", true, {{"TVL_CONSTANTE.DBF", false}}), RubriquePI("Absence", true, {{"TVL_ABSENCE.DBF", true}})},
         1, 7, 0, true, "EcnBaseGEP1DonneeEssentielleManque", false, "", false},
        {"another module file missing: enabled, text kept",
         {RubriquePI("Constantes", true, {{"TVL_CONSTANTE.DBF", true}}), RubriquePI("Absence", true, {{"TVL_ABSENCE.DBF", false}})},
         1, 7, 0, true, "", false, "", true},
        {"a file of that name in another mode is no essential one",
         {RubriquePI("Constantes", true, {{"TVL_CONSTANTE.DBF", false}}), RubriquePI("Cours", true, {{"VYX_COURS.DBF", true}})},
         1, 5, 0x01, true, certains, false, "", true},
    };
    for (const CasPI& c : cas) {
        // The checks below are shared by all rows, so the row's name is what tells which one
        // failed.
        SCOPED_TRACE(c.Nom);
        PlanImport p;
        p.Rubriques = c.Rubriques;
        p.FichiersTrouves = c.Trouves;
        const EtatChoixSource e = JugerPlanImport(p, c.Mode, c.Choix);
        EXPECT_EQ(e.PartielleVisible, c.Partielle);
        EXPECT_EQ(e.ClePartielle, c.ClePartielle);
        EXPECT_EQ(e.TrouveeVisible, c.Trouvee);
        EXPECT_EQ(e.CleTrouvee, c.CleTrouvee);
        EXPECT_EQ(e.BoutonActif, c.Bouton);
    }
}

// An unchosen heading's files, mandatory or optional, go to the import as left out; a file that a
// chosen heading also uses does not; a heading as a component is no file.
TEST(PlanImport, FichiersDesRubriquesNonChoisies) {
    PlanImport plan;
    // ABS belongs only to the unticked Absence, so it is left out. MOTIF is also listed by the
    // ticked Retard, which keeps it in the import even though it is marked missing there. SUIVIS
    // is reported although it was not found: presence plays no part.
    plan.Rubriques = {RubriquePI("Absence", false, {{"ABS", true}}, {{"MOTIF", true}}),
                      RubriquePI("Retard", true, {{"RET", true}}, {{"MOTIF", false}}),
                      RubriquePI("Suivis", false, {{"SUIVIS", false}})};
    // The last value marks this component as not a file. Were it taken for one, its name would
    // appear in the result, since Suivis is unticked.
    plan.Rubriques[2].Optionnels.push_back({"Retard", "", true, false});
    EXPECT_EQ(FichiersNonChoisis(plan), (std::set<std::string>{"ABS", "SUIVIS"}));
    for (RubriquePlan& r : plan.Rubriques) r.Choisie = true;
    EXPECT_TRUE(FichiersNonChoisis(plan).empty());
}

TEST(PlanImport, HauteurDesLignes) {
    // Three mandatory against five optional components, so the two lists have different lengths.
    // Folded, the heading is 20 high whatever it holds; only Depliee changes between the two
    // measures.
    RubriquePlan r = RubriquePI("Cours", true, {{"A", true}, {"B", true}, {"C", true}}, {{"D", true}, {"E", true}, {"F", true}, {"G", true}, {"H", true}});
    EXPECT_EQ(HauteurRubriquePlan(r), 20);
    r.Depliee = true;
    EXPECT_EQ(HauteurRubriquePlan(r), 100);
    EXPECT_EQ(HauteurRubriquePlan(RubriquePI("Vide", true, {})), 20);
}

// A copy made elsewhere may have lowered the names: the plan and the import find them alike.
TEST(PlanImport, ModuleTrouveQuelleQueSoitLaCasse) {
    QTemporaryDir d;
    // The files stay empty, so presence alone is tested. Four are created but three are expected
    // in the count, because autre.dbf belongs to no heading.
    for (const char* nom : {"tvl_constante.dbf", "Tvl_Absence.DBF", "TVL_MOTIFABS.DBF", "autre.dbf"}) {
        QFile f(d.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(d.filePath("TVL_RETARD.DBF")); // a folder is no file
    const PlanImport p = PreparerPlanModuleAbsences(d.path().toStdString());
    // An assertion that stops the test, because the lines below index into the headings.
    ASSERT_EQ(p.Rubriques.size(), 8u);
    EXPECT_EQ(p.FichiersTrouves, 3u);
    EXPECT_TRUE(p.Rubriques[0].Obligatoires[0].Present);
    EXPECT_TRUE(p.Rubriques[4].Obligatoires[0].Present);
    EXPECT_TRUE(p.Rubriques[4].Optionnels[0].Present);
    EXPECT_FALSE(p.Rubriques[5].Obligatoires[0].Present);
    for (const RubriquePlan& r : p.Rubriques) EXPECT_EQ(r.Categorie, 6);
    // The path returned carries the name as it is written on disk, not as it was asked for, so it
    // can be opened on a case-sensitive file system.
    EXPECT_EQ(FichierDuDossier(d.path().toStdString(), "TVL_CONSTANTE.DBF"), d.filePath("tvl_constante.dbf").toStdString());
    EXPECT_EQ(FichierDuDossier(d.path().toStdString(), "TVL_RETARD.DBF"), "");
    EXPECT_EQ(FichierDuDossier("", "TVL_CONSTANTE.DBF"), "");
}

// The list of groups and files as the chooser reads it: groups in creation order, a group as the
// strong component of another, weak components apart, a missing strong file making both groups
// incomplete; the chosen mark written back to the list's row.
TEST(PlanImport, ListeDesFichiersLueCommePlan) {
    QTemporaryDir d;
    // B.DBF is declared below but not created here, which makes it the missing strong file.
    for (const char* nom : {"A.DBF", "C.DBF"}) {
        QFile f(d.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The folder and the two tables are shared state: LirePlanElementsImport takes no argument and
    // reads what was set up here.
    DefinirDossierImport(d.path().toStdString(), 5);
    CreerTablesImport();
    // The first argument tells a file (true) from a group (false); the fifth comes back as the
    // heading's Categorie, 4 for Second.
    ASSERT_TRUE(AjouterElementImport(false, "Premier", "", nullptr, 0, nullptr));
    ASSERT_TRUE(AjouterElementImport(false, "Second", "", nullptr, 4, nullptr));
    ASSERT_TRUE(AjouterElementImport(true, "A.DBF", "les a", nullptr, 0, nullptr));
    ASSERT_TRUE(AjouterElementImport(true, "B.DBF", "", nullptr, 0, nullptr));
    ASSERT_TRUE(AjouterElementImport(true, "C.DBF", "", nullptr, 4, nullptr));
    ASSERT_TRUE(AjouterElementImport(false, "Troisieme", "", nullptr, 4, nullptr));
    // Here the first argument is the strength of the link: true puts the component among the
    // mandatory ones, false among the optional ones. Elements are added before the links that name
    // them.
    ASSERT_TRUE(AjouterLienImport(true, "Premier", "A.DBF", 0));
    ASSERT_TRUE(AjouterLienImport(true, "Premier", "B.DBF", 0));
    ASSERT_TRUE(AjouterLienImport(false, "Second", "C.DBF", 4));
    ASSERT_TRUE(AjouterLienImport(true, "Troisieme", "Second", 4));
    PlanImport p = LirePlanElementsImport();
    ASSERT_EQ(p.Rubriques.size(), 3u);
    // A.DBF and C.DBF; the group Second, though present as a component, is not counted as a file.
    EXPECT_EQ(p.FichiersTrouves, 2u);
    EXPECT_EQ(p.Rubriques[0].Nom, "Premier");
    EXPECT_EQ(p.Rubriques[1].Nom, "Second");
    EXPECT_EQ(p.Rubriques[2].Nom, "Troisieme");
    EXPECT_EQ(p.Rubriques[1].Categorie, 4);
    ASSERT_EQ(p.Rubriques[0].Obligatoires.size(), 2u);
    EXPECT_EQ(p.Rubriques[0].Obligatoires[0].Description, "les a");
    EXPECT_TRUE(p.Rubriques[0].Obligatoires[0].Present);
    EXPECT_FALSE(p.Rubriques[0].Obligatoires[1].Present);
    EXPECT_TRUE(p.Rubriques[0].Incomplete());
    EXPECT_TRUE(p.Rubriques[1].Obligatoires.empty());
    ASSERT_EQ(p.Rubriques[1].Optionnels.size(), 1u);
    // Second has no mandatory component of its own; the flag comes from Troisieme, which links to
    // it strongly.
    EXPECT_TRUE(p.Rubriques[1].LienObligatoire()) << "the strong component of another group";
    ASSERT_EQ(p.Rubriques[2].Obligatoires.size(), 1u);
    EXPECT_FALSE(p.Rubriques[2].Obligatoires[0].Fichier);
    EXPECT_TRUE(p.Rubriques[2].Obligatoires[0].Present) << "a group whose weak file is there is not missing";
    for (const RubriquePlan& r : p.Rubriques) EXPECT_TRUE(r.Choisie);

    // Element ties a heading to its row in the list. The plan is a copy taken at reading time, so
    // it must be read again to see the new mark.
    ChoisirElementImport(p.Rubriques[1].Element, false);
    p = LirePlanElementsImport();
    EXPECT_FALSE(p.Rubriques[1].Choisie);
    EXPECT_TRUE(p.Rubriques[0].Choisie);
    ChoisirElementImport(p.Rubriques[1].Element, true);
    EXPECT_TRUE(LirePlanElementsImport().Rubriques[1].Choisie);
    // Both tables are released so that their contents do not carry over to another test; reading
    // afterwards must give an empty plan, not fail.
    LibererTableImport(TableElementsImport);
    LibererTableImport(TableLiensImport);
    EXPECT_TRUE(LirePlanElementsImport().Vide());
}

} // namespace
} // namespace tvl
