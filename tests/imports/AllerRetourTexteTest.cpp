// A round trip through text files: the subjects, teachers, classes, groups, services and staff of a
// school base exported, the records then changed in the base, the files imported back as the
// import assistant runs them: the base gives the same export again, every line found (none
// created), and a second import of the same files journals nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <fstream>

#include "BaseCasEleves.h"
#include "GardeCrochet.h"
#include "imports/exports/ParcoursExport.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ImportEntreprises.h"
#include "imports/texte/ImportMatieresProfesseursClasses.h"
#include "imports/texte/ImportPersonnels.h"
#include "imports/texte/ImportServices.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlInfosProfesseur.h"

namespace tvl {
namespace {

// Exports go through the fixture's own list export_, imports through the list shared by the whole
// process, so the column positions of one direction do not disturb the other. A test hands
// Exporter and Importer the same kind and the same field names, and the order of the names is the
// column layout both ways.
class AllerRetourTexte : public BaseCasEleves {
protected:
    TListeDonneesImportExportTVL export_;
    TVyxFichierExport composant_;

    void SetUp() override {
        BaseCasEleves::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        DeclarerDonnees(export_);
        export_.ValeursParDefaut();
        DeclarerTraitementsExport(export_);
        // The shared list and the handler sets are global and may remain from an earlier test of
        // the same run, so each is made only when it is missing; the list is then reset to drop
        // what that test left in it.
        if (!ListeDonneesImportExport()) InitialiserListeDonneesImportExport();
        ListeDonneesImportExport()->Reinitialiser();
        if (!GestionnairesImport(kGenreImportProfesseurs)) EnregistrerImportMatieresProfesseursClasses();
        if (!GestionnairesImport(kGenreImportServices)) EnregistrerImportServices();
        if (!GestionnairesImport(kGenreImportPersonnels)) EnregistrerImportPersonnels();
        if (!GestionnairesImport(kGenreImportEntreprises)) EnregistrerImportEntreprises();
        ElevesExtraireTout(true);
        for (uint32_t c : ClassesParNom()) ModifierExtraiteClasseParHandle(c, true);
        // The walker gets false through the comma operator whatever the setter returned, so one
        // refused record does not bear on the walk.
        ParcourirNumeros(UniteMatieres().Table(), [] { return ModifierExtraiteMatiereParHandle(StockageNumeroRecordCourant(UniteMatieres().Table()), true), false; });
        GroupesParcourir([](void*) { return GroupeMettreExtrait(true), false; }, nullptr);
    }
    void TearDown() override {
        if (ListeDonneesImportExport()) {
            // Importer's component is a local variable and its early return skips the detaching,
            // so the global list must let go of such pointers before the next test uses it.
            for (auto& d : ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
            ListeDonneesImportExport()->Reinitialiser();
        }
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Lignes.clear();
        TGestionnaireTypesInterlocuteur::Finaliser();
        BaseCasEleves::TearDown();
    }
    std::string Chemin(const std::string& nom) const { return dossierBase_.path().toStdString() + "/" + nom; }

    // Writes the chosen fields of one kind to a file and returns the file's bytes, so two exports
    // can be compared as strings. A file that cannot be opened gives "<absent>", which differs
    // from the empty string of an empty export.
    std::string Exporter(int32_t genre, const std::vector<std::string>& champs, const std::string& fichier) {
        TDonneeImportExport* donnee = export_.DonneeParIdent(genre);
        EXPECT_NE(donnee, nullptr);
        if (!donnee) return {};
        // export_ serves many calls, so the positions of an earlier call are put back to 0 before
        // the named fields get 1, 2, 3... in the order given.
        donnee->ParcourirChamps([](TChampImportExport& c) { return c.SetPosition(kSensExport, 0, 0), false; });
        int32_t p = 0;
        for (const std::string& nom : champs) {
            TChampImportExport* c = donnee->ChampParNom(nom);
            EXPECT_NE(c, nullptr) << nom;
            if (c) c->SetPosition(kSensExport, 0, ++p);
        }
        // The component is attached just while the columns are prepared, then detached, so the
        // list keeps no pointer to it between calls.
        donnee->SetComposantExport(&composant_);
        export_.PreparerColonnes(*donnee, kSensExport, -1, 0, nullptr);
        donnee->SetComposantExport(nullptr);
        BrancherParcoursExport(composant_, genre);
        composant_.Destination = 0;
        composant_.TypeFichier = 0;
        composant_.SetSeparateur(";");
        composant_.SetAvecEntete(false);
        composant_.SetNomFichier(fichier);
        composant_.Exporter(0, 0);
        EXPECT_EQ(composant_.Erreur, ieTermine);
        QFile f(QString::fromStdString(fichier));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<absent>");
    }

    // A real pass of the kind over the file, the fields at columns 1, 2... in order; the number of
    // changes journalled.
    int Importer(int32_t genre, const std::vector<std::string>& champs, const std::string& fichier) {
        int journalises = 0;
        // The counting lambda refers to a local variable, so it must not stay in the global hook
        // after the return. The guard is declared after the counter and is therefore destroyed
        // before it.
        essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
        ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(genre);
        d.ReinitialiserPositionsDonnee(false);
        for (size_t i = 0; i < champs.size(); ++i) {
            TChampImportExport* champ = d.ChampParNom(champs[i]);
            EXPECT_NE(champ, nullptr) << champs[i];
            if (champ) champ->SetPosition(kSensImport, 0, int32_t(i + 1));
        }
        TVyxFichierImport c;
        d.SetComposantImport(&c);
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, -1, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(fichier);
        c.SetSeparateur(";");
        c.Visualisation = false;
        const TGestionnairesImport* g = GestionnairesImport(genre);
        EXPECT_NE(g, nullptr);
        // -1 cannot be mistaken for a quiet import, as the test expects 0.
        if (!g) return -1;
        // The common pass state is opened before the kind's own start handler runs, so the handler
        // finds a pass already begun for this kind.
        c.SurDebutImport = [g, genre](TVyxFichierImport& i) {
            CommencerPasseImport(i, genre);
            g->SurDebutImport(i);
        };
        c.SurDebutDeLigne = g->SurDebutDeLigne;
        c.SurFinDeLigne = g->SurFinDeLigne;
        c.SurFinImport = g->SurFinImport;
        c.Importer(0);
        d.SetComposantImport(nullptr);
        EXPECT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            EXPECT_NE(l.Issue, IssueLigneImport::Creee) << "line " << l.Ligne << " " << l.Enregistrement << " : " << l.Raison;
        return journalises;
    }
};

// Nom serves twice: as the file name before ".txt" and as the trace shown when a check fails.
struct GenreAllerRetour {
    const char* Nom;
    int32_t Genre;
    std::vector<std::string> Champs;
};

TEST_F(AllerRetourTexte, ExportThenImportGivesTheSameRecords) {
    ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
    ASSERT_TRUE(ModifierExtraitAgentCourant(true));
    ASSERT_TRUE(ModifierEmailInfosAgent("paul@essai.invalid"));
    ASSERT_TRUE(ModifierVilleInfosAgent(CasAnsi("LYON; Rhône")));
    const uint32_t durand = NumeroCourant(UniteAgents());
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("PROF", "Anglais"));
    const auto lues = LireEnregistrement<InfosProfesseur>(ProfesseurCourant().InfosProfesseur);
    ASSERT_TRUE(lues);
    // A full copy is kept, so the later change alters just the town and the address and writes the
    // other fields back as they were.
    InfosProfesseur infos = *lues;
    infos.Ville.Affecter(CasAnsi("Saint-\"Lô\""));
    infos.Emails[0].Adresse.Affecter("prof@essai.invalid");
    ASSERT_TRUE(SurEnregistrement(UniteInfosProfesseurs(), ProfesseurCourant().InfosProfesseur, [&] { ModifierInfosProfesseur(infos); }));

    // The checks below reach into this list by index: premiers[1] is the teachers' file and
    // premiers[5] the staff's, so a kind inserted before them shifts both. Services come after the
    // subjects, groups and teachers that their columns name.
    const std::vector<GenreAllerRetour> genres = {
        {"subjects", kGenreExportMatieres, {"ColMatiereCode", "ColMatiereLibelle", "ColMatiereLibelleLong"}},
        {"teachers", kGenreExportProfesseurs, {"ColProfNom", "ColProfPrenom", "ColProfEMail", "ColProfVille"}},
        {"classes", kGenreExportClasses, {"ColClasseNom", "ColClasseNiveau"}},
        {"groups", kGenreExportGroupes, {"ColGroupeNom", "ColGroupeClasse"}},
        {"services", kGenreExportServices,
         {"ColServiceMatiere", "ColServiceEleve", "ColServiceGroupe", "ColServiceProfesseur", "ColServiceFacultatif",
          "ColServiceCoefficientGeneral"}},
        {"staff", kGenreExportPersonnels, {"ColPersonnelNom", "ColPersonnelPrenoms", "ColPersonnelEmail", "ColPersonnelVille"}},
    };
    std::vector<std::string> premiers;
    for (const GenreAllerRetour& g : genres) premiers.push_back(Exporter(g.Genre, g.Champs, Chemin(std::string(g.Nom) + ".txt")));
    // The town Saint-"Lô" holds quotes, so the field is wrapped in quotes and each inner one
    // doubled: "Saint-""Lô""". The text sought stops before the ô, which keeps the check free of
    // its encoding. The staff town is quoted for another reason, its semicolon being the
    // separator.
    EXPECT_NE(premiers[1].find("\"Saint-\"\"L"), std::string::npos) << premiers[1];
    EXPECT_NE(premiers[5].find("\"LYON; Rh"), std::string::npos) << premiers[5];

    // the base changed after the export: the files bring the values back
    ASSERT_TRUE(SurEnregistrement(UniteAgents(), durand, [] { ModifierVilleInfosAgent("AILLEURS"); }));
    infos.Ville.Affecter("Ailleurs");
    infos.Emails[0].Adresse.Affecter("");
    // ProfesseurCourant reads the cursor, which the exports may have moved, so the teacher is
    // looked up again first.
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("PROF", "Anglais"));
    ASSERT_TRUE(SurEnregistrement(UniteInfosProfesseurs(), ProfesseurCourant().InfosProfesseur, [&] { ModifierInfosProfesseur(infos); }));

    for (size_t k = 0; k < genres.size(); ++k) {
        SCOPED_TRACE(genres[k].Nom);
        Importer(genres[k].Genre, genres[k].Champs, Chemin(std::string(genres[k].Nom) + ".txt"));
    }
    for (size_t k = 0; k < genres.size(); ++k) {
        SCOPED_TRACE(genres[k].Nom);
        // The new export goes to a second name, as the first file is still needed as input on the
        // next line. Comparing whole files also catches a change in an exported field that was not
        // altered on purpose, or in the order of the records.
        EXPECT_EQ(Exporter(genres[k].Genre, genres[k].Champs, Chemin(std::string(genres[k].Nom) + "2.txt")), premiers[k]);
        EXPECT_EQ(Importer(genres[k].Genre, genres[k].Champs, Chemin(std::string(genres[k].Nom) + ".txt")), 0) << "nothing journalled";
    }
}

} // namespace
} // namespace tvl
