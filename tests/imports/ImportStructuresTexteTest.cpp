// The subjects, teachers, classes and groups kinds of the text import over a school base open on
// disk, each pass run as the assistant runs it (the kind's component, the catalogue's columns, the
// registered handlers): only the columns the file holds write (a teacher's e-mail without its column
// stays, a placed empty column clears it), the web password stored coded and never reported, an
// unreadable council date reported while the line's other fields apply, lines without their key
// field reported; the same file twice changes nothing and journals nothing.
#include "imports/texte/ImportMatieresProfesseursClasses.h"
#include "imports/texte/ImportEntreprises.h"
#include "imports/texte/ImportPersonnels.h"
#include "imports/texte/ImportServices.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "foundation/Codage.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

// The class of that name made current (an exact match).
bool ClasseNommeeImportEssai(const std::string& nom) { return ClassesPositionnerSurNom(nom) && ClasseCourante().Nom.Texte() == nom; }

// Every test feeds a text to Passer, then checks the tables, the report lines given by Issues and
// the counters of EtatPasseImport. That pass state is shared and rewritten by the next pass, so
// whatever a test needs from it must be checked or copied before Passer runs again.
class ImportStructuresTexteEssai : public SconetBaseOuverte {
protected:
    void SetUp() override {
        SconetBaseOuverte::SetUp();
        // the subjects' long label is changed through an order, carried out here
        essai::InstallerInterlocuteurLocal();
        if (!ListeDonneesImportExport()) InitialiserListeDonneesImportExport();
        ListeDonneesImportExport()->Reinitialiser();
        // The registry outlives a test, hence the lookups. One kind stands for its whole family:
        // the teachers kind also answers for subjects, classes and groups, the staff kind for
        // inspectors, the companies kind for supervisors.
        if (!GestionnairesImport(kGenreImportProfesseurs)) EnregistrerImportMatieresProfesseursClasses();
        if (!GestionnairesImport(kGenreImportServices)) EnregistrerImportServices();
        if (!GestionnairesImport(kGenreImportPersonnels)) EnregistrerImportPersonnels();
        if (!GestionnairesImport(kGenreImportEntreprises)) EnregistrerImportEntreprises();
    }
    void TearDown() override {
        // The component given to the catalogue is local to Passer, which can return early on a
        // failed assertion, so the links are cut here in every case. The base is closed last,
        // after the shared state, the order handler and the preview are gone.
        for (auto& d : ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
        ListeDonneesImportExport()->Reinitialiser();
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Lignes.clear();
        TGestionnaireTypesInterlocuteur::Finaliser();
        LibererApercu();
        SconetBaseOuverte::TearDown();
    }

    // A real pass (or a preview) of that kind over that text, the named fields placed at columns 1, 2... in order.
    void Passer(int32_t genre, const std::vector<std::string>& champs, const std::string& contenu, bool apercu = false) {
        const std::string chemin = dossier_.filePath("structures.csv").toStdString();
        // Each call rewrites the same file from empty, so a second pass reads nothing of the first
        // text. Binary mode keeps the line endings as given, and the temporary stream closes the
        // file before the import opens it.
        std::ofstream(chemin, std::ios::binary) << contenu;
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(genre);
        // Positions left by an earlier pass are dropped first. Without this, a column missing from
        // the new list would still count as placed, and the tests on partial files would write
        // fields they expect untouched.
        d.ReinitialiserPositionsDonnee(false);
        for (size_t i = 0; i < champs.size(); ++i) {
            // A misspelt field name stops here with the name in the message, where it would
            // otherwise go unnoticed as a column not placed.
            TChampImportExport* champ = d.ChampParNom(champs[i]);
            ASSERT_NE(champ, nullptr) << champs[i];
            // Columns count from 1: the first name of the list, at index 0, takes column 1. The
            // order of the list must therefore follow the order of the cells in the text.
            champ->SetPosition(kSensImport, 0, int32_t(i + 1));
        }
        TVyxFichierImport c;
        d.SetComposantImport(&c);
        // The columns are prepared only once the positions are set, since this step also deals
        // with the columns left unplaced.
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, -1, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(chemin);
        c.SetSeparateur(";");
        c.Visualisation = apercu;
        // The preview is created before the reading that fills it. It is freed in TearDown and not
        // here, so that a test can still look at its cells after the pass.
        if (apercu) CreerApercu();
        const TGestionnairesImport* g = GestionnairesImport(genre);
        ASSERT_NE(g, nullptr);
        // The pass is opened for this kind before the kind's own start handler runs, so that
        // handler works on the state of this pass and not on that of the previous one.
        c.SurDebutImport = [g, genre](TVyxFichierImport& i) {
            CommencerPasseImport(i, genre);
            g->SurDebutImport(i);
        };
        c.SurDebutDeLigne = g->SurDebutDeLigne;
        c.SurFinDeLigne = g->SurFinDeLigne;
        c.SurFinImport = g->SurFinImport;
        c.Importer(0);
        d.SetComposantImport(nullptr);
        // An abandoned pass is a fatal failure that shows its reason. Being raised in a helper, it
        // ends only Passer, so a direct caller carries on to its own checks.
        ASSERT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
    }
    // Each line's outcome: "line issue record : reason".
    std::vector<std::string> Issues() const {
        // The outcome is printed as its number in the enumeration. In the expectations below, 0
        // goes with a record made, 1 with a record found and changed, 2 with a record left as it
        // was.
        std::vector<std::string> v;
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            v.push_back(std::to_string(l.Ligne) + " " + std::to_string(int(l.Issue)) + " " + l.Enregistrement + " : " + l.Raison);
        return v;
    }
    // The same pass again journals nothing and reports every line unchanged (or skipped as before).
    void DeuxiemeFoisRien(int32_t genre, const std::vector<std::string>& champs, const std::string& contenu) {
        // The base must already hold the result of the same text, so the first pass has to come
        // before this call. Any table change signalled during the repeat is counted through the
        // hook, which catches a write even when it stores the same value again.
        int journalises = 0;
        essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
        ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
        Passer(genre, champs, contenu);
        EXPECT_EQ(journalises, 0);
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            EXPECT_TRUE(l.Issue == IssueLigneImport::Inchangee || l.Issue == IssueLigneImport::Ecartee) << l.Ligne << " " << l.Enregistrement;
        // The first entry of the end message counts what the pass did for its main kind, so a
        // repeat must leave it at zero. With at(), an empty list throws instead of being read out
        // of bounds.
        EXPECT_EQ(EtatPasseImport().MessageFin.at(0).Nombre, 0);
    }
    // The lookup also makes the teacher current, which matters to code that reads
    // ProfesseurCourant afterwards. His details sit in a record of their own, reached through the
    // number he holds. What comes back is a copy, so it has to be read again after another pass.
    std::optional<InfosProfesseur> Infos(const std::string& nom, const std::string& prenom) {
        if (!ProfesseursTrouverParNomPrenom(nom, prenom)) return std::nullopt;
        return LireEnregistrement<InfosProfesseur>(ProfesseurCourant().InfosProfesseur);
    }

    QTemporaryDir dossier_;
};

// The order is also the column order: the name is column 2 and the password column 6, the numbers
// the preview test uses to find its cells.
const std::vector<std::string> kChampsProfesseursComplets = {"ColProfCiv", "ColProfNom", "ColProfPrenom", "ColProfEMail",
                                                              "ColProfVille", "ColProfMotDePasseInternet"};

TEST_F(ImportStructuresTexteEssai, ProfesseursSeulesLesColonnesPlaceesEcrivent) {
    // Three cases for the password: a text to store, the row of stars an export writes in its
    // place, and a line refused because the name is missing.
    Passer(kGenreImportProfesseurs, kChampsProfesseursComplets,
           "M.;DURAND;Paul;paul.durand@ecole.fr;Lyon;secret1\r\n"
           "Mme;MARTIN;Lea;lea@ecole.fr;Nancy;*****\r\n"
           ";;Sans;x@y.fr;Metz;abc\r\n");
    std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 3u) << ::testing::PrintToString(issues);
    EXPECT_EQ(issues[0].rfind("1 0 DURAND Paul", 0), 0u) << issues[0];
    EXPECT_NE(issues[2].find(TraduireCle("EcnImportTexteLigneSansNomProfesseur")), std::string::npos) << issues[2];
    for (const std::string& i : issues) EXPECT_EQ(i.find("secret1"), std::string::npos) << "no password in the report: " << i;
    auto durand = Infos("DURAND", "Paul");
    ASSERT_TRUE(durand);
    EXPECT_EQ(durand->Emails[0].Adresse.Texte(), "paul.durand@ecole.fr");
    // The lowest bit of the flags goes with the address: set when one is imported, and cleared
    // further down when the address is emptied.
    EXPECT_EQ(durand->Emails[0].Drapeaux & 1, 1);
    EXPECT_EQ(durand->Ville.Texte(), "Lyon");
    // coded, in capitals, never stored in clear
    EXPECT_NE(durand->MotDePasse.Texte(), "SECRET1");
    // "secret1" is put in capitals before it is coded, so decoding gives "SECRET1" and not the
    // text as typed.
    EXPECT_EQ(TCustomCodage::Decoder(durand->MotDePasse.Texte()), "SECRET1");
    EXPECT_EQ(durand->MasquerMotDePasse, 0);
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("DURAND", "Paul"));
    ASSERT_NE(ProfesseurCourant().Civilite, 0u);
    ASSERT_TRUE(CivilitesTrouverParLibelle("M."));
    // the masked text of an export keeps the password the teacher had and only masks it
    auto martin = Infos("MARTIN", "Lea");
    ASSERT_TRUE(martin);
    EXPECT_EQ(martin->MasquerMotDePasse, 1);
    EXPECT_NE(TCustomCodage::Decoder(martin->MotDePasse.Texte()), "*****");

    // a file with the names and the town only: the e-mails and passwords stay as they are
    Passer(kGenreImportProfesseurs, {"ColProfNom", "ColProfPrenom", "ColProfVille"}, "DURAND;Paul;Dijon\r\n");
    // Read again because the earlier value is a copy made before this pass. Only the town had a
    // column, so it alone may differ.
    durand = Infos("DURAND", "Paul");
    EXPECT_EQ(durand->Emails[0].Adresse.Texte(), "paul.durand@ecole.fr");
    EXPECT_EQ(TCustomCodage::Decoder(durand->MotDePasse.Texte()), "SECRET1");
    EXPECT_EQ(durand->Ville.Texte(), "Dijon");
    EXPECT_EQ(EtatPasseImport().Compteurs.NbProfesseurs, 1) << "found and changed";
    // a placed empty column clears its field and the e-mail flag
    Passer(kGenreImportProfesseurs, {"ColProfNom", "ColProfPrenom", "ColProfEMail"}, "DURAND;Paul;\r\n");
    durand = Infos("DURAND", "Paul");
    EXPECT_EQ(durand->Emails[0].Adresse.Texte(), "");
    EXPECT_EQ(durand->Emails[0].Drapeaux & 1, 0);
    // The town had no column in this last file, so it keeps the value of the pass before, unlike
    // the e-mail, whose column was there with an empty cell.
    EXPECT_EQ(durand->Ville.Texte(), "Dijon");
}

TEST_F(ImportStructuresTexteEssai, ProfesseursLeMemeFichierDeuxFoisNeChangeRien) {
    // The second line carries the stars on purpose: on the repeat the teacher is already masked,
    // and the stars must not be taken for a new password.
    const std::string fichier = "M.;DURAND;Paul;paul.durand@ecole.fr;Lyon;secret1\r\nMme;MARTIN;Lea;lea@ecole.fr;Nancy;*****\r\n";
    Passer(kGenreImportProfesseurs, kChampsProfesseursComplets, fichier);
    // Counted after the first pass, so only what the repeat adds would show. The titles are
    // counted too, because "M." and "Mme" must be found again and not made twice.
    const uint32_t professeurs = UniteProfesseurs().Compter(), civilites = UniteCivilites().Compter();
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportProfesseurs, kChampsProfesseursComplets, fichier));
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    EXPECT_EQ(UniteCivilites().Compter(), civilites);
}

// A web password longer than the 12 characters its code holds: cut when the line is read, never in
// the report, and the same file again finds it equal and changes nothing.
TEST_F(ImportStructuresTexteEssai, ProfesseursMotDePasseTropLongCoupe) {
    const std::vector<std::string> champs = {"ColProfNom", "ColProfPrenom", "ColProfMotDePasseInternet"};
    // Sixteen letters, of which the first twelve are kept: "abcdefghijklmnop" is stored as
    // "ABCDEFGHIJKL". If the comparison used the uncut text, the repeat would see a difference
    // each time and write again.
    const std::string fichier = "DURAND;Paul;abcdefghijklmnop\r\n";
    Passer(kGenreImportProfesseurs, champs, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 1u);
    // The search is for the first twelve letters, in both cases. It would find the cut password as
    // well as the whole one.
    EXPECT_EQ(issues[0].find("ABCDEFGHIJKL"), std::string::npos) << issues[0];
    EXPECT_EQ(issues[0].find("abcdefghijkl"), std::string::npos) << issues[0];
    const auto durand = Infos("DURAND", "Paul");
    ASSERT_TRUE(durand);
    EXPECT_EQ(TCustomCodage::Decoder(durand->MotDePasse.Texte()), "ABCDEFGHIJKL");
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportProfesseurs, champs, fichier));
}

TEST_F(ImportStructuresTexteEssai, MatieresTrouveesParLibelleEtReferences) {
    const std::vector<std::string> champs = {"ColMatiereCode", "ColMatiereLibelle", "ColMatiereLibelleLong", "ColMatiereEquivalence"};
    // The first two lines differ only by the case of the label, and the third has a code but no
    // label. The label is the key, so a code alone is not enough to make a subject.
    const std::string fichier = "PHY;Physique;Physique et chimie;SCIENCES\r\n"
                                "PHY;physique;Physique et chimie;SCIENCES\r\n"
                                "XX;;Sans libellé;\r\n";
    Passer(kGenreImportMatieres, champs, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 3u) << ::testing::PrintToString(issues);
    EXPECT_EQ(issues[0].rfind("1 0 PHYSIQUE", 0), 0u) << issues[0];
    EXPECT_EQ(issues[1].rfind("2 2 PHYSIQUE", 0), 0u) << "the same subject in small letters: " << issues[1];
    EXPECT_NE(issues[2].find(TraduireCle("EcnImportTexteLigneSansLibelleMatiere")), std::string::npos);
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("PHYSIQUE", "PHY"));
    EXPECT_EQ(MatiereCourante().LibelleLong.Texte(), "Physique et chimie");
    ASSERT_NE(MatiereCourante().MetaMatiere, 0u);
    // Both valid lines name SCIENCES, yet one reference subject is counted: the first line makes
    // it and the second finds it.
    EXPECT_EQ(EtatPasseImport().Compteurs.NbMetaMatieres, 1);
    const uint32_t matieres = UniteMatieres().Compter();
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportMatieres, champs, fichier));
    EXPECT_EQ(UniteMatieres().Compter(), matieres);
    // without the reference column the reference subject stays
    Passer(kGenreImportMatieres, {"ColMatiereCode", "ColMatiereLibelle"}, "PHY;Physique\r\n");
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("PHYSIQUE", "PHY"));
    EXPECT_NE(MatiereCourante().MetaMatiere, 0u);
}

TEST_F(ImportStructuresTexteEssai, ClassesNotationProfesseursPrincipauxEtDateDeConseil) {
    const std::vector<std::string> champs = {"ColClasseNom", "ColClasseNiveau", "ColClasseNotation", "ColClasseProfPrincipal",
                                             "ColClasseDateConseil"};
    // The main teacher's cell holds title, surname and first name together, and the import splits
    // it: "M. Durand Paul" gives "M.", "Durand" and "Paul". On the second line, "semestrielle" is
    // refused for its small first letter alone, since notation names are compared with their case,
    // and 32/13/2026 has neither a valid day nor a valid month.
    const std::string fichier = "3A;3EME;Semestrielle;M. Durand Paul;\r\n"
                                "3B;3EME;semestrielle;;32/13/2026\r\n"
                                ";3EME;;;\r\n";
    Passer(kGenreImportClasses, champs, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 3u) << ::testing::PrintToString(issues);
    ASSERT_TRUE(ClasseNommeeImportEssai("3A"));
    EXPECT_EQ(ClasseCourante().GenreNotation, 2);
    // The class's link is kept in a local before the teacher is looked up. It is a record number,
    // so it is compared with the number of the teacher the lookup makes current.
    const uint32_t principal = ClasseCourante().ProfPrincipal;
    ASSERT_NE(principal, 0u);
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteProfesseurs().Table()), principal);
    EXPECT_EQ(LireCiviliteProfesseurCourant(), "M.");
    ASSERT_TRUE(ClasseNommeeImportEssai("3B"));
    EXPECT_NE(ClasseCourante().GenreNotation, 0) << "an unknown notation text changes nothing";
    EXPECT_NE(ClasseCourante().Niveau, 0u) << "the line's other fields apply";
    // the unknown notation and the unreadable date are said on the class's line
    EXPECT_NE(issues[1].find(TraduireCle("EcnImportTexteNotationInconnue")), std::string::npos) << issues[1];
    EXPECT_NE(issues[1].find(TraduireCle("EcnImportTexteDateConseilIllisible")), std::string::npos) << issues[1];
    EXPECT_NE(issues[2].find(TraduireCle("EcnImportTexteLigneSansNomClasse")), std::string::npos);
    // Taken after the first pass, these totals would rise if the repeat failed to find the classes
    // by name or the main teacher by the parts of his cell.
    const uint32_t classes = UniteClasses().Compter(), profs = UniteProfesseurs().Compter();
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportClasses, champs, fichier));
    EXPECT_EQ(UniteClasses().Compter(), classes);
    EXPECT_EQ(UniteProfesseurs().Compter(), profs);
}

// The report-card template a class line names, found whatever its case or made once, is set on
// the class's link of the period whose averages are shown, and on no other; over the whole year no
// period is meant: nothing is set and the line says so. The same file again changes nothing.
TEST_F(ImportStructuresTexteEssai, ClassesModeleDeBulletinDeLaPeriodeAffichee) {
    // The period on display is global state shared with the other tests, so it is held by a guard
    // while this test changes it.
    essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    const std::vector<std::string> champs = {"ColClasseNom", "ColClasseNotation", "ColClasseBulletin"};
    // The template is written in two different cases for 3A and 3B, and left out for 3C, whose
    // line must neither set one nor complain.
    const std::string fichier = "3A;Trimestrielle;Modele Brevet\r\n3B;Trimestrielle;MODELE BREVET\r\n3C;Trimestrielle;\r\n";
    const uint32_t modeles = UniteBulletins().Compter();
    AffichagePeriodes.Selection.Periode = 0;
    Passer(kGenreImportClasses, champs, fichier);
    // The template is made even though it cannot be attached yet. It therefore already exists when
    // the second pass runs, and the count must not move again.
    EXPECT_EQ(UniteBulletins().Compter(), modeles + 1) << "made by the first line, found by the second";
    ASSERT_TRUE(BulletinsTrouverParNom("modele brevet"));
    const uint32_t modele = NumeroCourant(UniteBulletins());
    std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 3u) << ::testing::PrintToString(issues);
    EXPECT_NE(issues[0].find(TraduireCle("EcnImportTexteBulletinNonTraite")), std::string::npos) << issues[0];
    EXPECT_NE(issues[1].find(TraduireCle("EcnImportTexteBulletinNonTraite")), std::string::npos) << issues[1];
    EXPECT_EQ(issues[2].find(TraduireCle("EcnImportTexteBulletinNonTraite")), std::string::npos) << "no template named: " << issues[2];
    uint32_t classes[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The sum of 'A' and i is an int and needs the cast to be appended as a character. It
        // gives 3A, 3B and 3C, in the order of the file's lines.
        ASSERT_TRUE(ClasseNommeeImportEssai(std::string("3") + char('A' + i)));
        classes[i] = NumeroCourant(UniteClasses());
    }
    const uint32_t trimestre1 = PeriodeDuRangStandard(1, 1), trimestre2 = PeriodeDuRangStandard(2, 1);
    // A zero here would spoil the second half: selecting it as the period would mean the whole
    // year again, and the same case would be run twice.
    ASSERT_NE(trimestre1, 0u);
    for (const uint32_t c : classes) EXPECT_NE(RecupererBulletinPeriodeDeClasse(c, trimestre1), modele);

    // The file is the same and only the period on display differs, so whatever changes from here
    // on comes from that choice. It stays selected for the repeat at the end, which would
    // otherwise bring the remarks back.
    AffichagePeriodes.Selection.Periode = trimestre1;
    Passer(kGenreImportClasses, champs, fichier);
    issues = Issues();
    ASSERT_EQ(issues.size(), 3u);
    for (const std::string& i : issues) EXPECT_EQ(i.find(TraduireCle("EcnImportTexteBulletinNonTraite")), std::string::npos) << i;
    EXPECT_EQ(UniteBulletins().Compter(), modeles + 1);
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(classes[0], trimestre1), modele);
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(classes[1], trimestre1), modele);
    EXPECT_NE(RecupererBulletinPeriodeDeClasse(classes[2], trimestre1), modele) << "a class without template keeps its own";
    EXPECT_NE(RecupererBulletinPeriodeDeClasse(classes[0], trimestre2), modele) << "the other periods keep theirs";
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportClasses, champs, fichier));
}

TEST_F(ImportStructuresTexteEssai, GroupesEtLeursClasses) {
    const std::vector<std::string> champs = {"ColGroupeNom", "ColGroupeClasse", "ColGroupeNotation"};
    // One cell can name several classes, cut on "/": "3A/3B" makes two classes and two links to
    // LATIN. The second line has a class but no group name, and since the line is skipped as a
    // whole, 3C must not be made either.
    const std::string fichier = "LATIN;3A/3B;Trimestrielle\r\n;3C;\r\n";
    Passer(kGenreImportGroupes, champs, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 2u) << ::testing::PrintToString(issues);
    EXPECT_EQ(issues[0].rfind("1 0 LATIN", 0), 0u) << issues[0];
    EXPECT_EQ(EtatPasseImport().Compteurs.NbRelationsGroupeClasse, 2);
    EXPECT_EQ(EtatPasseImport().Compteurs.NbClasses, 2);
    ASSERT_TRUE(GroupesTrouverParNom("LATIN"));
    EXPECT_EQ(GroupeCourant().GenrePeriodes, 1);
    EXPECT_FALSE(ClasseNommeeImportEssai("3C")) << "a skipped line makes nothing";
    const uint32_t relations = UniteRelationsGroupeClasse().Compter();
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportGroupes, champs, fichier));
    EXPECT_EQ(UniteRelationsGroupeClasse().Compter(), relations);
    // The counters belong to the latest pass only, so the two links counted by the first one do
    // not show here.
    EXPECT_EQ(EtatPasseImport().Compteurs.NbRelationsGroupeClasse, 0);
}

// The record number of the subject, class, group or teacher of that name.
uint32_t NumeroMatiereEssai(const std::string& libelle) {
    // The lookup wants a code as well as a label. Subjects made from a service line have no code
    // cell, and are found with the first 16 characters of their label: "MATHS" is thus its own
    // code. The result is 0 when nothing matches, and a match leaves that subject current.
    return MatieresChercherParLibelleEtCode(libelle, libelle.substr(0, 16)) ? NumeroCourant(UniteMatieres()) : 0;
}
uint32_t NumeroProfesseurEssai(const std::string& nom, const std::string& prenom) {
    return ProfesseursTrouverParNomPrenom(nom, prenom) ? NumeroCourant(UniteProfesseurs()) : 0;
}

// The third column, despite its name, receives the class in the files below.
const std::vector<std::string> kChampsServices = {"ColServiceMatiere", "ColServiceSousMatiere", "ColServiceEleve", "ColServiceGroupe",
                                                  "ColServiceProfesseur", "ColServiceFacultatif", "ColServiceCoefficientGeneral"};

TEST_F(ImportStructuresTexteEssai, ServicesDeClasseDeGroupeEtSousServices) {
    const uint32_t coefficients = UniteCoefficientsGeneraux().Compter();
    // The lines give, in turn, a service for a whole class, one for a group of that class, one
    // with a sub-subject for a second group, and one with neither class nor group, which is
    // refused as incomplete.
    const std::string fichier = "MATHS;;3A;;M. Durand Paul;OUI;2\r\n"
                                "PHYSIQUE;;3A;G1;Mme Martin Lea;oui;\r\n"
                                "SVT;TP;3A;G2;Mme Martin Lea;;3\r\n"
                                "ANGLAIS;;;;M. Durand Paul;;\r\n";
    Passer(kGenreImportServices, kChampsServices, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 4u) << ::testing::PrintToString(issues);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(issues[size_t(i)].rfind(std::to_string(i + 1) + " 0 ", 0), 0u) << issues[size_t(i)];
    EXPECT_NE(issues[3].find(TraduireCle("EcnImportTexteLigneServiceIncomplete")), std::string::npos) << issues[3];
    // All the numbers are gathered first, as each lookup moves the current record of its table.
    // The services are then searched by subject, class, group and teacher, where a class of 0 asks
    // for the group's own service and a group of 0 for the class's.
    const uint32_t maths = NumeroMatiereEssai("MATHS"), physique = NumeroMatiereEssai("PHYSIQUE"), svt = NumeroMatiereEssai("SVT");
    const uint32_t durand = NumeroProfesseurEssai("Durand", "Paul"), martin = NumeroProfesseurEssai("Martin", "Lea");
    ASSERT_TRUE(maths && physique && svt && durand && martin);
    ASSERT_TRUE(ClasseNommeeImportEssai("3A"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    ASSERT_TRUE(GroupesTrouverParNom("G1"));
    const uint32_t g1 = NumeroCourant(UniteGroupes());
    // the class's service, optional only for the capitals OUI
    ASSERT_TRUE(ServicesTrouver(true, maths, classe, 0, durand));
    EXPECT_EQ(ServiceCourant().Facultatif, 1);
    // the group's service, and the class within the group attached to it
    ASSERT_TRUE(ServicesTrouver(true, physique, 0, g1, martin));
    // Kept before the next search makes another service current. The attachment stores this
    // identifier.
    const uint32_t a = ServiceCourant().Ident;
    EXPECT_EQ(ServiceCourant().Facultatif, 0);
    ASSERT_TRUE(ServicesTrouver(true, physique, classe, g1, martin));
    EXPECT_EQ(ServiceCourant().Rattachement, a);
    // the sub-subject's services under the group's main service and the class's within the group
    ASSERT_TRUE(GroupesTrouverParNom("G2"));
    const uint32_t g2 = NumeroCourant(UniteGroupes());
    ASSERT_TRUE(ServicesTrouver(true, svt, 0, g2, martin));
    // The order inside the braces counts, and the language guarantees it from left to right: the
    // group's service is read while still current, then the search moves to the class's service
    // within the group. If that search fails, the 0 put in its place makes the comparison below
    // fail.
    const uint32_t peres[2] = {ServiceCourant().Ident, ServicesTrouver(true, svt, classe, g2, martin) ? ServiceCourant().Ident : 0};
    std::vector<uint32_t> vus;
    // Returning false goes on to the next record and returning true stops the walk. Here the whole
    // table is wanted, to collect the parent of every sub-service of G2.
    ParcourirNumeros(UniteServices().Table(), [&] {
        if (ServiceCourant().Principal == 0 && ServiceCourant().Groupe == g2) vus.push_back(ServiceCourant().Pere);
        return false;
    });
    // Both lists are sorted because the order in which the table yields its records says nothing
    // about which sub-service was made first.
    std::sort(vus.begin(), vus.end());
    std::vector<uint32_t> attendus{peres[0], peres[1]};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(vus, attendus);
    // a coefficient for MATHS/3A only: the empty one makes none, the sub-subject's line none
    EXPECT_EQ(UniteCoefficientsGeneraux().Compter(), coefficients + 1);
    // Two links, 3A with G1 and 3A with G2: a service line that names a class and a group also
    // ties them together.
    EXPECT_EQ(EtatPasseImport().Compteurs.NbRelationsGroupeClasse, 2);

    const uint32_t services = UniteServices().Compter();
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportServices, kChampsServices, fichier));
    EXPECT_EQ(UniteServices().Compter(), services);
    EXPECT_EQ(UniteCoefficientsGeneraux().Compter(), coefficients + 1);
}

// The optional flag follows the line on every service the line names, the sub-services too: only
// the capitals OUI set it, another text clears it.
TEST_F(ImportStructuresTexteEssai, ServicesFacultatifsJusquAuxSousServices) {
    // Each service of G2 becomes one number, the tens telling a main service and the units an
    // optional one: 11 is main and optional, 10 main only, 1 an optional sub-service, 0 a plain
    // one. Sorting makes the list comparable whatever the table order. A missing group gives an
    // empty list, which no expectation accepts.
    auto facultatifs = [] {
        std::vector<int> v;
        const uint32_t g2 = GroupesTrouverParNom("G2") ? NumeroCourant(UniteGroupes()) : 0;
        if (!g2) return v;
        ParcourirNumeros(UniteServices().Table(), [&] {
            if (ServiceCourant().Groupe == g2) v.push_back(ServiceCourant().Principal * 10 + ServiceCourant().Facultatif);
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    };
    Passer(kGenreImportServices, kChampsServices, "SVT;TP;3A;G2;Mme Martin Lea;OUI;\r\n");
    // two sub-services then two main services (the group's, the class's within the group), all optional
    EXPECT_EQ(facultatifs(), (std::vector<int>{1, 1, 11, 11}));
    Passer(kGenreImportServices, kChampsServices, "SVT;TP;3A;G2;Mme Martin Lea;oui;\r\n");
    // The same four services with only the units changed: 11 becomes 10 and 1 becomes 0. The list
    // keeping its length also shows that nothing was made a second time.
    EXPECT_EQ(facultatifs(), (std::vector<int>{0, 0, 10, 10}));
    EXPECT_EQ(EtatPasseImport().Compteurs.NbServices, 4) << "each service found and changed";
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportServices, kChampsServices, "SVT;TP;3A;G2;Mme Martin Lea;oui;\r\n"));
}

TEST_F(ImportStructuresTexteEssai, PersonnelsSeulesLesColonnesPlaceesEcrivent) {
    const std::vector<std::string> champs = {"ColPersonnelFonction", "ColPersonnelNom", "ColPersonnelPrenoms", "ColPersonnelAdresse1",
                                             "ColPersonnelVille", "ColPersonnelEmail", "ColPersonnelAutoSanction"};
    // The right to punish is granted here by "oui" in small letters, unlike the optional flag of
    // services, which wants capitals, and "N" refuses it. The second line also has a column for
    // the address and the e-mail but leaves both empty.
    const std::string fichier = "Secrétariat;BLANC;Eva;1 rue Haute;Lyon;eva@ecole.fr;oui\r\n"
                                "Secrétariat;NOIR;Jo;;Metz;;N\r\n"
                                "Secrétariat;;Sans;;;;\r\n";
    Passer(kGenreImportPersonnels, champs, fichier);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 3u) << ::testing::PrintToString(issues);
    EXPECT_NE(issues[2].find(TraduireCle("EcnImportTexteLigneSansNomPersonnel")), std::string::npos);
    EXPECT_EQ(EtatPasseImport().Compteurs.NbFonctions, 1) << "the function made once, then reused";
    // Agents are matched by surname alone, enough because the surnames in this test are distinct.
    // The walk stops as soon as the details have been read, and an empty result means no such
    // agent.
    auto infos = [](const std::string& nom) {
        std::optional<InfosAgent> i;
        ParcourirNumeros(UniteAgents().Table(), [&] {
            if (AgentCourant().Nom.Texte() == nom) i = LireEnregistrement<InfosAgent>(AgentCourant().InfosAgent);
            return i.has_value();
        });
        return i;
    };
    auto sanction = [](const std::string& nom) {
        // The start value -1 stands for an agent not found, so that it cannot be mistaken for 0,
        // an agent without the right.
        int s = -1;
        ParcourirNumeros(UniteAgents().Table(), [&] {
            if (AgentCourant().Nom.Texte() == nom) s = AgentCourant().AutorisationSanction;
            return s >= 0;
        });
        return s;
    };
    ASSERT_TRUE(infos("BLANC"));
    EXPECT_EQ(infos("BLANC")->Adresse[0].Texte(), "1 rue Haute");
    EXPECT_EQ(infos("BLANC")->Email.Texte(), "eva@ecole.fr");
    EXPECT_EQ(infos("BLANC")->EmailAutorise, 1);
    EXPECT_EQ(sanction("BLANC"), 1);
    EXPECT_EQ(sanction("NOIR"), 0);
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportPersonnels, champs, fichier));

    // without the address and e-mail columns they stay; an empty sanction column leaves the right
    Passer(kGenreImportPersonnels, {"ColPersonnelNom", "ColPersonnelPrenoms", "ColPersonnelVille", "ColPersonnelAutoSanction"},
           "BLANC;Eva;Dijon;\r\n");
    // This pass gave no function either: surname and first name were enough to find the agent
    // again, and the unplaced columns left his record alone.
    EXPECT_EQ(infos("BLANC")->Adresse[0].Texte(), "1 rue Haute");
    EXPECT_EQ(infos("BLANC")->Email.Texte(), "eva@ecole.fr");
    EXPECT_EQ(infos("BLANC")->Ville.Texte(), "Dijon");
    EXPECT_EQ(sanction("BLANC"), 1);
    EXPECT_EQ(EtatPasseImport().Compteurs.NbAgents, 1);
}

TEST_F(ImportStructuresTexteEssai, InspecteursPrennentLaFonctionDesInspecteurs) {
    // The base may already have this function, so it is made only if missing. It is looked up by
    // its translated label, the same text that is used to create it.
    if (!FonctionsTrouverParNom(TraduireCle("TvlFonctionIPR"))) {
        ASSERT_TRUE(CreerFonction(TraduireCle("TvlFonctionIPR"), true));
    }
    const uint32_t ipr = RecupererFonctionIPR();
    ASSERT_NE(ipr, 0u);
    Passer(kGenreImportPersonnels, {"ColPersonnelFonction", "ColPersonnelNom", "ColPersonnelPrenoms"}, "Secrétariat;ROUX;Ana\r\n");
    // The inspectors file has no function column. The agent just given the function "Secrétariat"
    // is found again by his names, and the kind itself brings the new function.
    Passer(kGenreImportInspecteurs, {"ColInspecteurNom", "ColInspecteurPrenoms", "ColInspecteurEmail"}, "ROUX;Ana;ana@rectorat.fr\r\n");
    uint32_t fonction = 0;
    ParcourirNumeros(UniteAgents().Table(), [&] {
        if (AgentCourant().Nom.Texte() == "ROUX") fonction = AgentCourant().Fonction;
        return fonction != 0;
    });
    // The walk stops at the first ROUX with a function. A second agent made beside him would leave
    // the older one with his first function, and this check would fail.
    EXPECT_EQ(fonction, ipr);
    EXPECT_EQ(EtatPasseImport().Compteurs.NbAgents, 1);
}

TEST_F(ImportStructuresTexteEssai, EntreprisesCreeesEtMisesAJourSeparees) {
    const std::vector<std::string> champs = {"ColMaitreDeStageRaisonEntrep", "ColMaitreDeStageAdres1Entrep", "ColMaitreDeStageAdres3Entrep",
                                             "ColMaitreDeStageCPostalEntrep", "ColMaitreDeStageVilleEntrep"};
    // The first two lines share name and street and differ by postcode and town, which is enough
    // to make two companies. The third has an address but no name and is refused.
    Passer(kGenreImportEntreprises, champs, "Garage Martin;1 rue Basse;;69000;Lyon\r\nGarage Martin;1 rue Basse;;21000;Dijon\r\n;x;;;\r\n");
    EXPECT_EQ(EtatPasseImport().Compteurs.NbEntreprises, 2) << "another postcode gives another company";
    EXPECT_NE(Issues().at(2).find(TraduireCle("EcnImportTexteLigneSansNomEntreprise")), std::string::npos);
    // found without accents or case, and rewritten: counted apart from the created
    Passer(kGenreImportEntreprises, champs, "GARAGE MARTÍN;1 rue Basse;Bâtiment B;69000;Lyon\r\nGarage Neuf;;;;\r\n");
    // The first line meets the Lyon company by its postcode despite the capitals and the accent,
    // and adds a third address line, hence outcome 1. "Garage Neuf" matches nothing and is made,
    // hence outcome 0.
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].rfind("1 1 ", 0), 0u) << issues[0];
    EXPECT_EQ(issues[1].rfind("2 0 ", 0), 0u) << issues[1];
    // This refers to the shared pass state and is not a copy, so it is used up before the repeat
    // at the end starts another pass.
    const auto& fin = EtatPasseImport().MessageFin;
    ASSERT_EQ(fin.size(), 2u);
    EXPECT_EQ(fin[0].Nombre, 1) << "found and rewritten";
    EXPECT_EQ(fin[1].Nombre, 1) << "created beside it";
    // one company rewritten and one made: two in the message, neither counted twice
    std::vector<TripletMessageFinImport> triplets;
    for (const TCompteFinImport& t : fin) triplets.push_back({t.Nombre, t.CodeSingulier, t.CodePluriel});
    const std::string message = ConstruireMessageFinImport(triplets);
    // The message puts each count at the start of its own line, the lines being parted by "\r\n".
    // Looking for any '2' in the text is a blunt way to prove that the two companies were not
    // added up or counted twice.
    EXPECT_EQ(message.rfind("1 ", 0), 0u) << message;
    EXPECT_NE(message.find("\r\n1 "), std::string::npos) << message;
    EXPECT_EQ(message.find('2'), std::string::npos) << message;
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportEntreprises, champs, "GARAGE MARTÍN;1 rue Basse;Bâtiment B;69000;Lyon\r\n"));
}

TEST_F(ImportStructuresTexteEssai, MaitresDeStageTelephoneEtEntreprise) {
    const std::vector<std::string> champs = {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageTelFixe",
                                             "ColMaitreDeStageRaisonEntrep", "ColMaitreDeStageEMail"};
    ASSERT_TRUE(CreerEntreprise("Garage Martin"));
    const uint32_t garage = NumeroCourant(UniteEntreprises());
    // Counted after the garage is created, so a rise of one can only come from "Boulangerie Roux".
    // The garage is found by its name alone, as the file has no postcode column.
    const uint32_t entreprises = UniteEntreprises().Compter();
    // The phone number mixes spaces, a dash and a dot. All are dropped when it is stored, and "01
    // 23-45.67 89" becomes "0123456789".
    const std::string fichier = "DUPUIS;Marc;01 23-45.67 89;Garage Martin;marc@garage.fr\r\nLEROY;Luc;;Boulangerie Roux;\r\n";
    Passer(kGenreImportMaitresDeStage, champs, fichier);
    EXPECT_EQ(UniteEntreprises().Compter(), entreprises + 1);
    bool vu = false;
    // The checks inside the walk are the non-fatal kind because a fatal one cannot be used in a
    // function that returns a value. The flag proves that they ran: without it, a missing DUPUIS
    // would let the test pass unseen.
    ParcourirNumeros(UniteMaitresDeStage().Table(), [&] {
        const MaitreDeStage& m = MaitreDeStageCourant();
        if (m.Nom.Texte() != "DUPUIS") return false;
        vu = true;
        EXPECT_EQ(m.TelFixe.Texte(), "0123456789");
        EXPECT_EQ(m.Entreprise, garage);
        EXPECT_EQ(m.Email.Texte(), "marc@garage.fr");
        // The mark for receiving e-mails is expected together with an address. LEROY's cell is
        // empty, and nothing is checked for him.
        EXPECT_EQ(m.DestinataireEmail, 1);
        return true;
    });
    EXPECT_TRUE(vu);
    ASSERT_NO_FATAL_FAILURE(DeuxiemeFoisRien(kGenreImportMaitresDeStage, champs, fichier));
    EXPECT_EQ(UniteEntreprises().Compter(), entreprises + 1);
}

// A supervisor line that gives the company's postcode goes through the five-field comparison: a
// company of that name at another postcode is a new one, counted once in the end message.
TEST_F(ImportStructuresTexteEssai, MaitresDeStageEntrepriseAvecCodePostalCompteeUneFois) {
    // This company has no postcode, so the 21000 of the lines below does not match it even though
    // the names are equal.
    ASSERT_TRUE(CreerEntreprise("Garage Martin"));
    const uint32_t entreprises = UniteEntreprises().Compter();
    const std::vector<std::string> champs = {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageRaisonEntrep",
                                             "ColMaitreDeStageCPostalEntrep"};
    Passer(kGenreImportMaitresDeStage, champs, "DUPUIS;Marc;Garage Martin;21000\r\nLEROY;Luc;Garage Martin;21000\r\n");
    EXPECT_EQ(UniteEntreprises().Compter(), entreprises + 1) << "the second line finds the company the first made";
    EXPECT_EQ(EtatPasseImport().Compteurs.NbEntreprises, 1);
    const auto& fin = EtatPasseImport().MessageFin;
    ASSERT_EQ(fin.size(), 3u);
    EXPECT_EQ(fin[2].Nombre, 1) << "the company made on the way";
    std::vector<uint32_t> sesEntreprises;
    // The walk goes through the whole table, as both supervisors are needed. Equal company numbers
    // show that the second line reused the company made by the first, and that neither man was
    // tied to the older one without a postcode.
    ParcourirNumeros(UniteMaitresDeStage().Table(), [&] {
        const std::string nom = MaitreDeStageCourant().Nom.Texte();
        if (nom == "DUPUIS" || nom == "LEROY") sesEntreprises.push_back(MaitreDeStageCourant().Entreprise);
        return false;
    });
    ASSERT_EQ(sesEntreprises.size(), 2u);
    EXPECT_EQ(sesEntreprises[0], sesEntreprises[1]);
    EXPECT_EQ(LireEnregistrement<Entreprise>(sesEntreprises[0])->CodePostal.Texte(), "21000");
    ASSERT_NO_FATAL_FAILURE(
            DeuxiemeFoisRien(kGenreImportMaitresDeStage, champs, "DUPUIS;Marc;Garage Martin;21000\r\nLEROY;Luc;Garage Martin;21000\r\n"));
    EXPECT_EQ(UniteEntreprises().Compter(), entreprises + 1);
}

// The pupil placed with a supervisor: by name, first name and national number when the base holds
// his names in capitals equal to the line's; another spelling places nobody and is said. The
// pupils of a supervisor who existed follow him to the company the line names.
TEST_F(ImportStructuresTexteEssai, MaitresDeStageEleveParNumeroNationalEtEntrepriseSuivie) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    // The names are stored in capitals because the line's "Petit" and "Lou" are compared in
    // capitals with what the base holds.
    ASSERT_TRUE(CreerEleve("PETIT", "LOU", classe, EncoderDate(2010, 3, 4)));
    const uint32_t lou = NumeroCourant(UniteEleves());
    // This acts on the current pupil, so it has to follow his creation with no other pupil lookup
    // in between.
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, std::string("123456789AB")));
    const std::vector<std::string> champs = {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageRaisonEntrep",
                                             "ColMaitreDeStageNomEleve", "ColMaitreDeStagePrenomEleve", "ColMaitreDeStageNoNatEleve"};
    // Both lines carry the right national number and only the surname differs. "Petyt" must
    // therefore be refused on the name, which shows that the number alone does not identify a
    // pupil.
    Passer(kGenreImportMaitresDeStage, champs, "DUPUIS;Marc;Garage Martin;Petit;Lou;123456789AB\r\nLEROY;Luc;;Petyt;Lou;123456789AB\r\n");
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_NE(issues[1].find(TraduireCle("EcnImportTexteEleveNonIdentifie")), std::string::npos) << issues[1];
    // The record is read again at each call because the passes change it. A copy kept from before
    // the second pass would still show the old company.
    auto eleve = [&] { return *LireEnregistrement<Eleve>(lou); };
    const uint32_t garage = eleve().Entreprise;
    ASSERT_NE(garage, 0u);
    ASSERT_NE(eleve().MaitreStage, 0u);
    // The supervisor's number is kept so that the last check reads the same man after his move.
    // That check ties the pupil's company to his, where a mere difference from the garage could be
    // any other company.
    const uint32_t dupuis = eleve().MaitreStage;
    EXPECT_EQ(LireEnregistrement<MaitreDeStage>(dupuis)->Nom.Texte(), "DUPUIS");
    // the supervisor moves to another company: his pupil follows
    Passer(kGenreImportMaitresDeStage, {"ColMaitreDeStageNom", "ColMaitreDeStagePrenom", "ColMaitreDeStageRaisonEntrep"},
           "DUPUIS;Marc;Boulangerie Roux\r\n");
    EXPECT_NE(eleve().Entreprise, garage);
    EXPECT_EQ(eleve().Entreprise, LireEnregistrement<MaitreDeStage>(dupuis)->Entreprise);
}

// A preview reads the file and changes nothing: no teacher, no line reported, the password's cell
// never in clear.
TEST_F(ImportStructuresTexteEssai, UnApercuNeChangeRienEtMasqueLeMotDePasse) {
    const uint32_t professeurs = UniteProfesseurs().Compter();
    // The hook counts table changes of any kind, which covers what a count of teachers would miss,
    // such as a title or a town written during the preview.
    int journalises = 0;
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    Passer(kGenreImportProfesseurs, kChampsProfesseursComplets, "M.;DURAND;Paul;paul.durand@ecole.fr;Lyon;secret1\r\n", true);
    EXPECT_EQ(UniteProfesseurs().Compter(), professeurs);
    EXPECT_EQ(journalises, 0);
    EXPECT_TRUE(EtatPasseImport().Bilan.Lignes.empty());
    ASSERT_NE(ApercuImport(), nullptr);
    // Rows and columns both count from 1, so this is the first line's name. Finding it proves that
    // the preview was really filled, without which the check on the password would mean nothing.
    const TCelluleApercu* nom = ApercuImport()->Cellule(1, 2);
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->Valeur, "DURAND");
    const TCelluleApercu* motDePasse = ApercuImport()->Cellule(1, 6);
    ASSERT_NE(motDePasse, nullptr);
    // Only the absence of the typed text is required. What the cell shows in its place is left
    // open.
    EXPECT_EQ(motDePasse->Valeur.find("secret1"), std::string::npos) << motDePasse->Valeur;
}

} // namespace
} // namespace tvl
