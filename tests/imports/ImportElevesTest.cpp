// The pupils kind of the text import over a school base open on disk, the pass run as the assistant
// runs it: a pupil found by name, first name and birth date updated in place with his guardians,
// contacts and options; a new pupil created in a class the import makes (counted and listed); a
// pupil known by his national number under another birth date, and one known by his identity in his
// class, proposed in the correspondence screen (one accepted, one refused); an unreadable birth date
// skipping its line; a future exit date kept within the school year, an unreadable one reported; an
// empty class column proposing a leave in the update screen. The same file again changes nothing.
#include "imports/texte/ImportEleves.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "controls/Ecran.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ImportGroupesEleves.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "objectdb/Traduction.h"
#include "print/ImpressionEssai.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "foundation/ValeursNotes.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {
namespace {

// The order is the contract with the CSV texts below: the first name gets position 1 and the last
// position 17, so a line needs 16 semicolons to reach the second option. Moving a name here shifts
// the meaning of every line written for the default columns.
constexpr const char* kColonnesImportEleves[] = {
    "ColEleveNom",         "ColElevePrenom",     "ColEleveNaissance",   "ColEleveClasse",    "ColEleveGroupes",
    "ColEleveSexe",        "ColEleveNoNation",   "ColEleveDateSortie",  "ColEleveResp1Civil", "ColEleveResp1Nom",
    "ColEleveResp1Prenom", "ColEleveResp2Nom",   "ColEleveResp2Prenom", "ColEleveContact1Nom", "ColEleveContact1TelPerso",
    "ColEleveOption1",     "ColEleveOption2",
};

// Gives each test an open base with one class and four pupils whose birth dates the import lines
// match or miss on purpose. Passer runs a whole pass, and the report is then read from the state
// shared by EtatPasseImport().
class ImportElevesEssai : public SconetBaseOuverte {
protected:
    void SetUp() override {
        // The base has to be open first, since the calendar, class and pupils below are written
        // into it.
        SconetBaseOuverte::SetUp();
        // The list and the registered handlers outlive a test, so both are made only when absent.
        // The list's positions and separator are set again each time, because a test may have
        // changed them.
        if (!ListeDonneesImportExport()) InitialiserListeDonneesImportExport();
        ListeDonneesImportExport()->Reinitialiser();
        // This separates the groups inside one cell, so "A B" names two groups. It is independent
        // of the ";" that separates the columns, and one test replaces it with a comma.
        ListeDonneesImportExport()->SeparateurGroupe = ' ';
        if (!GestionnairesImport(kGenreImportEleves)) EnregistrerImportEleves();
        CalendrierBase c = LireCalendrier();
        // The year is taken around the current date, so the tests do not expire. The floor drops
        // the time of day and leaves a whole day, which the later equality on dates relies on.
        c.PremierJour = std::floor(TMethodesCalendrier::DebutAnneeScolaire(Maintenant()));
        // A 310-day year ends before today + 400 as long as today is not before its first day. The
        // future exit date of the main test counts on this.
        c.DernierJour = c.PremierJour + 310;
        EcrireCalendrier(c);
        premier_ = c.PremierJour;
        dernier_ = c.DernierJour;
        ASSERT_TRUE(CreerClasse("4A"));
        // The number is read straight after the creation, while the new record is still the
        // current one. The same holds for the pupils below, and another creation in between would
        // give the wrong number.
        classe_ = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerEleve("DURAND", "Paul", classe_, EncoderDate(2010, 1, 2)));
        durand_ = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerEleve("MARTIN", "Lea", classe_, EncoderDate(2010, 3, 3)));
        martin_ = NumeroCourant(UniteEleves());
        // The current record is copied, changed and written back, so the number must be added
        // before PETIT is created and becomes current. It lets a line find this pupil although its
        // birth date is 4 March and his is 3 March.
        Eleve m = EleveCourant();
        m.NumeroNational.Affecter("111111111111A");
        ASSERT_TRUE(ModifierEleve(m, false));
        ASSERT_TRUE(CreerEleve("PETIT", "Jean", classe_, EncoderDate(2010, 6, 6)));
        petit_ = NumeroCourant(UniteEleves());
        ASSERT_TRUE(CreerEleve("ROUX", "Tom", classe_, EncoderDate(2010, 2, 1)));
        roux_ = NumeroCourant(UniteEleves());
    }
    // Undoes what would leak into the next test through shared state: the import components, the
    // column list and the pass report. The base is closed last.
    void TearDown() override {
        // Passer attaches a component that lives on its own stack. A failed assertion there
        // returns before its last line detaches it, so the detaching is repeated here for every
        // kind.
        for (auto& d : ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
        ListeDonneesImportExport()->Reinitialiser();
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Lignes.clear();
        SconetBaseOuverte::TearDown();
    }

    // Runs the pass with the 17 default columns; a test with another column set calls the other
    // overload.
    void Passer(const std::string& contenu) { Passer(contenu, std::vector<const char*>(std::begin(kColonnesImportEleves), std::end(kColonnesImportEleves))); }
    // Writes the text to disk, places the columns in the order given, wires the kind's handlers
    // and runs the import to its end. A failed assertion in here leaves this method only, so
    // callers check the pass state afterwards. Running it twice in a test is allowed: positions
    // are reset and the file is overwritten.
    void Passer(const std::string& contenu, const std::vector<const char*>& colonnes) {
        const std::string chemin = dossier_.filePath("eleves.csv").toStdString();
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the import opens the file. Binary mode keeps the "\r\n" as written.
        std::ofstream(chemin, std::ios::binary) << contenu;
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(kGenreImportEleves);
        // Clears the positions of an earlier pass; otherwise a column absent from this call's list
        // could keep an old place.
        d.ReinitialiserPositionsDonnee(false);
        // Positions count from 1: with the default list the name is 1, the class 4 and the exit
        // date 8.
        int32_t position = 1;
        for (const char* nom : colonnes) {
            TChampImportExport* champ = d.ChampParNom(nom);
            ASSERT_NE(champ, nullptr) << nom;
            champ->SetPosition(kSensImport, 0, position++);
        }
        TVyxFichierImport c;
        // The component is attached before the columns are prepared, and stays so until the import
        // has returned.
        d.SetComposantImport(&c);
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, -1, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(chemin);
        c.SetSeparateur(";");
        c.Visualisation = false;
        const TGestionnairesImport* g = GestionnairesImport(kGenreImportEleves);
        ASSERT_NE(g, nullptr);
        // The start handler is wrapped so that the pass is begun first, then the two column flags
        // are set, then the kind's own start runs and can read them. The pointer g is captured by
        // value, so the handler does not depend on this method's variable.
        c.SurDebutImport = [g](TVyxFichierImport& i) {
            CommencerPasseImport(i, kGenreImportEleves);
            EtatPasseImport().AvecColonneGroupes = true;
            EtatPasseImport().AvecColonneClasse = true;
            g->SurDebutImport(i);
        };
        c.SurDebutDeLigne = g->SurDebutDeLigne;
        c.SurFinDeLigne = g->SurFinDeLigne;
        c.SurFinImport = g->SurFinImport;
        // The handlers run inside this call, including those that open screens. Whatever answers a
        // screen must therefore be created before Passer and still exist when it returns.
        c.Importer(0);
        // The component is destroyed on return, so the list must not keep its address.
        d.SetComposantImport(nullptr);
    }
    // Flattens the report to "line issue record : reason" texts, used as the message of a failed
    // expectation.
    std::vector<std::string> Issues() const {
        std::vector<std::string> v;
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            v.push_back(std::to_string(l.Ligne) + " " + std::to_string(int(l.Issue)) + " " + l.Enregistrement + " : " + l.Raison);
        return v;
    }
    // The issue of the report's line for that source line.
    int IssueDeLaLigne(int32_t ligne) const {
        // The first report line with that source number wins, and -1 means that the report holds
        // none. Source lines count from 1, as the expectations on the eight-line file show.
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            if (l.Ligne == ligne) return int(l.Issue);
        return -1;
    }
    // Gives an empty text when the line is not reported, so a search for a non-empty reason in it
    // fails as it should.
    std::string RaisonDeLaLigne(int32_t ligne) const {
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            if (l.Ligne == ligne) return l.Raison;
        return {};
    }

    // Holds the single "eleves.csv" that successive passes overwrite; the directory is deleted
    // with the fixture.
    QTemporaryDir dossier_;
    double premier_ = 0, dernier_ = 0;
    // Record numbers, kept because a pass moves the current record: a test goes back to its pupil
    // by number, even when his birth date has changed.
    uint32_t classe_ = 0, durand_ = 0, martin_ = 0, petit_ = 0, roux_ = 0;
};

// One case per line, and the expectations go by line number: 1 DURAND, 2 NOUVEAU, 3 MARTIN, 4
// PETIT, 5 BLANC, 6 SORTANT, 7 GARDE, 8 ROUX. Inserting a line shifts them. Dates are day first,
// so "9/14/2005" asks for a fourteenth month and cannot be read.
std::string FichierImportEleves(double sortieFuture) {
    const std::string futur = DateEnTexteCourt(sortieFuture);
    return "DURAND;Paul;02/01/2010;4A;G1;M;;;Mme;DURAND;Anne;DURAND;Marc;Mamie;01 02 03 04 05;Latin;Grec\r\n"
           "NOUVEAU;Ali;05/05/2010;5B;G1;M;;;;;;;;;;;\r\n"
           "MARTIN;Lea;04/03/2010;4A;;F;111111111111A;;;;;;;;;;\r\n"
           "PETIT;Jean;07/07/2010;4A;;M;;;;;;;;;;;\r\n"
           "BLANC;Eva;9/14/2005;4A;;F;;;;;;;;;;;\r\n"
           "SORTANT;Max;01/01/2010;4A;;M;;" + futur + ";;;;;;;;;\r\n"
           "GARDE;Ugo;01/01/2010;4A;;M;;45/45/2030;;;;;;;;;\r\n"
           "ROUX;Tom;01/02/2010;;;M;;;;;;;;;;;\r\n";
}

// The correspondence screen: the identity row accepted by default, the other refused by a click on
// its yes/no cell.
void ReglerCorrespondances(TFicheCorrespondanceEleve* f, const std::string& refuser, std::vector<std::string>& vues) {
    // Every row is recorded in "vues" as its cells joined by "|", and a row containing the text
    // "refuser" is switched to no. The others keep their default yes.
    for (int i = 0; i < f->Liste->rowCount(); ++i) {
        std::string ligne;
        for (int c = 0; c < f->Liste->columnCount(); ++c)
            if (f->Liste->item(i, c)) ligne += f->Liste->item(i, c)->text().toStdString() + "|";
        vues.push_back(ligne);
        if (ligne.find(refuser) == std::string::npos) continue;
        // The fifth column carries the yes/no mark, so a change in the screen's column order has
        // to be followed here.
        QTableWidgetItem* marque = f->Liste->item(i, 4);
        ASSERT_NE(marque, nullptr);
        // An item view receives its mouse events on the viewport, and visualItemRect is given in
        // the viewport's coordinates. Clicking the table widget itself would not reach the cell.
        QTest::mouseClick(f->Liste->viewport(), Qt::LeftButton, {}, f->Liste->visualItemRect(marque).center());
    }
    // The picture is taken before validation, while the screen still shows the choices made.
    test::SauverImage(f, "import-eleves-correspondance-superviseur");
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
}

TEST_F(ImportElevesEssai, CreeMetAJourProposeEtRienLaSecondeFois) {
    test::MessagesScriptes messages(vcl::mrYes);
    // Expectations are written as differences from these counts, so they do not depend on what the
    // opened base already contained.
    const uint32_t eleves = UniteEleves().Compter(), classes = UniteClasses().Compter();
    const double sortieFuture = std::floor(Maintenant()) + 400;
    const std::string fichier = FichierImportEleves(sortieFuture);
    std::vector<std::string> correspondances, miseAJour;
    int ecransCorrespondance = 0, ecransMiseAJour = 0;
    {
        // Both responders live in this block around the pass, since the screens open while Passer
        // is running. They also count the openings, which shows that each screen came once.
        test::Repondeur<TFicheCorrespondanceEleve> rc([&](TFicheCorrespondanceEleve* f) {
            ++ecransCorrespondance;
            ReglerCorrespondances(f, "PETIT", correspondances);
        });
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) {
            ++ecransMiseAJour;
            for (int i = 0; i < f->Liste->rowCount(); ++i) miseAJour.push_back(f->TexteLigne(i));
            // Selecting everything before validating accepts the leave proposed for ROUX. This is
            // why the second pass, with his class still empty in the file, has nothing left to
            // propose.
            QTest::mouseClick(f->BtnToutSelectionner, Qt::LeftButton);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        Passer(fichier);
    }
    const TEtatPasseImport& e = EtatPasseImport();
    ASSERT_FALSE(e.Abandonnee) << e.RaisonAbandon;
    EXPECT_EQ(ecransCorrespondance, 1);
    // The two rows are MARTIN, found by national number, and PETIT, found by his identity in the
    // class.
    ASSERT_EQ(correspondances.size(), 2u) << ::testing::PrintToString(correspondances);
    EXPECT_EQ(ecransMiseAJour, 1);
    std::string tout;
    for (const std::string& v : miseAJour) tout += v + "\n";
    // ROUX has an empty class cell, so he must appear among the proposed updates.
    EXPECT_NE(tout.find("ROUX"), std::string::npos) << tout;

    // created: NOUVEAU, SORTANT, GARDE and PETIT (refused proposal); MARTIN is the base's
    EXPECT_EQ(UniteEleves().Compter(), eleves + 4) << ::testing::PrintToString(Issues());
    // Only 5B is new; the other lines name 4A, made by the fixture, or no class.
    EXPECT_EQ(UniteClasses().Compter(), classes + 1);
    EXPECT_EQ(e.Compteurs.NbClasses, 1) << "the class the import made is counted";
    EXPECT_EQ(e.Bilan.ClassesCreees, 1);
    bool classeListee = false;
    for (const FaitEnCheminImport& f : e.Bilan.FaitsEnChemin) classeListee |= f.Genre == GenreFaitEnChemin::Classe && f.Nom == "5B";
    EXPECT_TRUE(classeListee);
    // Eight lines less BLANC's, which is skipped: four pupils created and three that were already
    // in the base. GARDE still counts, because an unreadable exit date does not reject the line.
    EXPECT_EQ(e.Compteurs.NbEleves, 7);
    ASSERT_FALSE(e.MessageFin.empty());
    EXPECT_EQ(e.MessageFin[0].Nombre, 7);
    EXPECT_EQ(e.MessageFin.size(), 13u);

    EXPECT_EQ(IssueDeLaLigne(1), int(IssueLigneImport::MiseAJour)) << ::testing::PrintToString(Issues());
    EXPECT_EQ(IssueDeLaLigne(2), int(IssueLigneImport::Creee));
    EXPECT_EQ(IssueDeLaLigne(3), int(IssueLigneImport::PropositionAcceptee));
    EXPECT_EQ(IssueDeLaLigne(4), int(IssueLigneImport::PropositionRefusee));
    EXPECT_EQ(IssueDeLaLigne(5), int(IssueLigneImport::Ecartee));
    EXPECT_EQ(RaisonDeLaLigne(5), TraduireCle("EcnImportTexteDateNaissanceIllisible"));
    EXPECT_EQ(IssueDeLaLigne(6), int(IssueLigneImport::Creee));
    EXPECT_NE(RaisonDeLaLigne(7).find(TraduireCle("EcnImportTexteDateSortieIllisible")), std::string::npos);

    // the known pupil: guardians, contact and options in rank order
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand_));
    // The pupil is copied by value, so his guardians' number stays at hand while other records
    // become current.
    const Eleve durand = EleveCourant();
    ASSERT_NE(durand.Responsables, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), durand.Responsables));
    // The file's column order decides the block: the first guardian's columns go to R[0], the
    // second's to R[1].
    EXPECT_EQ(ResponsablesCourant().R[0].Prenoms.Texte(), "Anne");
    EXPECT_EQ(ResponsablesCourant().R[1].Prenoms.Texte(), "Marc");
    // The phone search is not given a pupil, so DURAND is made the current one again before it.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand_));
    ASSERT_TRUE(ChercherTelephoneEleve(1));
    // The spaces of "01 02 03 04 05" are gone once stored.
    EXPECT_EQ(TelephoneCourant().Domicile.Texte(), "0102030405");
    EXPECT_EQ(EleveCompterOptions(1), 2u);
    // the national number's pupil took the file's birth date; the refused one is a new pupil
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), martin_));
    // The line's 04/03/2010 is 4 March, where the fixture had written 3 March: accepting the
    // proposal updated the known record.
    EXPECT_EQ(EleveCourant().DateNaissance, EncoderDate(2010, 3, 4));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), petit_));
    // Refusing the proposal leaves this record at 6 June, and the line's 7 July belongs to a
    // separate pupil of the same name.
    EXPECT_EQ(EleveCourant().DateNaissance, EncoderDate(2010, 6, 6));
    EXPECT_TRUE(ElevesTrouverParNomPrenomDate("PETIT", "Jean", EncoderDate(2010, 7, 7)));
    // a future exit date: the school year's last day
    ASSERT_TRUE(ElevesTrouverParNomPrenomDate("SORTANT", "Max", EncoderDate(2010, 1, 1)));
    // Today + 400 days lies beyond the school year, so the stored date is the year's last day and
    // not the one in the file.
    EXPECT_EQ(EleveCourant().DateSortie, dernier_);

    // the same file again: every line unchanged, nothing created, nothing journalled
    const uint32_t apres = UniteEleves().Compter(), responsables = UniteResponsables().Compter(),
                   telephones = UniteTelephones().Compter();
    int journalises = 0;
    // The guard puts the network hooks back when the test ends. It is declared after the counter
    // and so destroyed before it, which means that the hook never outlives the variable it refers
    // to.
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    ecransCorrespondance = ecransMiseAJour = 0;
    {
        // No screen is expected this time. The responders are kept so that an unwanted one is
        // closed and counted instead of waiting for a user.
        test::Repondeur<TFicheCorrespondanceEleve> rc([&](TFicheCorrespondanceEleve* f) {
            ++ecransCorrespondance;
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) {
            ++ecransMiseAJour;
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        Passer(fichier);
    }
    EXPECT_EQ(ecransCorrespondance, 0);
    EXPECT_EQ(ecransMiseAJour, 0);
    // Equal record counts would not reveal a record rewritten with the same content; the absence
    // of any signalled operation does.
    EXPECT_EQ(journalises, 0);
    EXPECT_EQ(UniteEleves().Compter(), apres);
    EXPECT_EQ(UniteResponsables().Compter(), responsables);
    EXPECT_EQ(UniteTelephones().Compter(), telephones);
    for (int32_t ligne : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(IssueDeLaLigne(ligne), int(IssueLigneImport::Inchangee)) << ligne << ::testing::PrintToString(Issues());
    EXPECT_EQ(EtatPasseImport().Compteurs.NbEleves, 0) << "the end message counts no pupil created or updated";
}

// A line with the identity of a pupil kept from an earlier year whose mark falls in this year: his
// revival cannot place him in the line's class, so his creation fails. The line is reported, nothing
// of it is written on any pupil (no guardians record, no phone; he goes back to the history), and
// the next line is applied.
TEST_F(ImportElevesEssai, CreationRefuseeNEcritRienEtLaSuiteContinue) {
    // A mark needs a whole chain: subject, teacher, service, assignment, then pupil. Each record
    // number is read right after its creation, before the next step.
    ASSERT_TRUE(CreerMatiere("ANGLAIS LV1", "AGL1", 0, 0, false));
    const uint32_t anglais = NumeroCourant(UniteMatieres());
    ASSERT_TRUE(CreerProfesseur("PROF", "Anglais"));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = anglais;
    s.Classe = classe_;
    s.Professeur = NumeroCourant(UniteProfesseurs());
    ASSERT_TRUE(ServicesCreer(s, nullptr, true));
    const uint32_t service = NumeroCourant(UniteServices());
    // The assignment is dated 20 days into the current school year, so the pupil's mark falls in
    // this year. That is the condition which makes his revival fail.
    ASSERT_TRUE(CreerDevoir(service, kNoteUn, false, premier_ + 20, false, false, "", kNoteVingt, false, {{service, 1, 0}}));
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs());
    ASSERT_TRUE(CreerEleve("ANCIEN", "Leo", classe_, EncoderDate(2010, 4, 4)));
    const uint32_t ancien = NumeroCourant(UniteEleves());
    ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), ancien, devoir, true));
    // The change to history is not given a pupil either, so ANCIEN must be current when it is
    // called.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), ancien));
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    // Counted after the preparation, so that ANCIEN is included and only the import's own
    // additions show.
    const uint32_t eleves = UniteEleves().Compter(), responsables = UniteResponsables().Compter(), telephones = UniteTelephones().Compter();
    // The first line carries a guardian and a contact on purpose: had anything been written before
    // the creation was refused, one of the counts below would move.
    Passer("ANCIEN;Leo;04/04/2010;4A;;M;;;Mme;ANCIEN;Rose;;;Voisin;01 02 03 04 05;;\r\n"
           "SUIVANT;Noe;05/05/2010;4A;;M;;;;;;;;;;;\r\n");
    ASSERT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
    EXPECT_EQ(IssueDeLaLigne(1), int(IssueLigneImport::Ecartee)) << ::testing::PrintToString(Issues());
    EXPECT_EQ(RaisonDeLaLigne(1), TraduireCle("EcnImportTexteCreationEleveRefusee"));
    EXPECT_EQ(IssueDeLaLigne(2), int(IssueLigneImport::Creee)) << ::testing::PrintToString(Issues());
    EXPECT_EQ(UniteEleves().Compter(), eleves + 1) << "only the next line's pupil";
    EXPECT_EQ(UniteResponsables().Compter(), responsables) << "the failed line's guardians written nowhere";
    EXPECT_EQ(UniteTelephones().Compter(), telephones) << "nor its contact";
    EXPECT_EQ(EtatPasseImport().Compteurs.NbEleves, 1);
    // Looked up by his old number, he must be in the history again and without guardians, as
    // before the pass.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), ancien));
    EXPECT_TRUE(EleveEstHistorique());
    EXPECT_EQ(EleveCourant().Responsables, 0u);
}

// The records a line names by text: found, or made once (counted, the place, country, training and
// regime listed); the internship supervisor takes the line's company. Again: nothing made, nothing
// journalled.
TEST_F(ImportElevesEssai, LesFichesNommeesSontTrouveesOuCreeesUneFois) {
    // Twelve columns in place of the default list; the order again matches the fields of the two
    // lines below.
    const std::vector<const char*> colonnes = {"ColEleveNom",       "ColElevePrenom",    "ColEleveNaissance", "ColEleveLieu",
                                               "ColEleveNation",    "ColEleveDernEtb",   "ColEleveFormation", "ColEleveQualite",
                                               "ColEleveStatut",    "ColEleveEntreprise", "ColEleveMDSNom",   "ColEleveMDSPrenom"};
    // The lines differ by pupil alone. The first has to make the records named, and the second
    // must find them by the same texts.
    const std::string fichier = "NOUVEAU;Ali;05/05/2010;Quimperle;Islandaise;College du Port;TROISIEME;Interne au foyer;Boursier de merite;Atelier Nord;LEBRUN;Anne\r\n"
                                "AUTRE;Ina;06/06/2010;Quimperle;Islandaise;College du Port;TROISIEME;Interne au foyer;Boursier de merite;Atelier Nord;LEBRUN;Anne\r\n";
    Passer(fichier, colonnes);
    const TEtatPasseImport& e = EtatPasseImport();
    ASSERT_FALSE(e.Abandonnee);
    const TCompteursImport& c = e.Compteurs;
    EXPECT_EQ(c.NbEleves, 2);
    // Two lines and one record of each sort: a count of 2 would mean that the second line had not
    // found what the first made.
    EXPECT_EQ(c.NbLieux, 1);
    EXPECT_EQ(c.NbPays, 1);
    EXPECT_EQ(c.NbEtablissements, 1);
    EXPECT_EQ(c.NbMef, 1);
    EXPECT_EQ(c.NbQualites, 1);
    EXPECT_EQ(c.NbRegimes, 1);
    EXPECT_EQ(c.NbStatuts, 1);
    std::vector<GenreFaitEnChemin> listes;
    for (const FaitEnCheminImport& f : e.Bilan.FaitsEnChemin) listes.push_back(f.Genre);
    // These four sorts must also be listed by name in the report, once each in spite of the two
    // lines.
    for (GenreFaitEnChemin g : {GenreFaitEnChemin::Lieu, GenreFaitEnChemin::Pays, GenreFaitEnChemin::Mef, GenreFaitEnChemin::Regime})
        EXPECT_EQ(std::count(listes.begin(), listes.end(), g), 1) << int(g);
    // The second line's pupil is the one examined, since his links come from records found and not
    // from records just made.
    ASSERT_TRUE(ElevesTrouverParNomPrenomDate("AUTRE", "Ina", EncoderDate(2010, 6, 6)));
    const Eleve ina = EleveCourant();
    EXPECT_NE(ina.LieuNaissance, 0u);
    EXPECT_NE(ina.Nationalite, 0u);
    EXPECT_NE(ina.DernierEtablissement, 0u);
    EXPECT_NE(ina.AnneeCourante.Mef, 0u);
    EXPECT_NE(ina.AnneeCourante.Regime, 0u);
    ASSERT_NE(ina.Entreprise, 0u);
    ASSERT_NE(ina.MaitreStage, 0u);
    // The link is tested from the supervisor's side: his company must be the very record the pupil
    // points to, and not a second one of the same name.
    EXPECT_EQ(EntrepriseDeMaitreDeStage(ina.MaitreStage), ina.Entreprise);
    EXPECT_EQ(UniteMaitresDeStage().Compter(), 1u);
    EXPECT_EQ(UniteEntreprises().Compter(), 1u);

    int journalises = 0;
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    Passer(fichier, colonnes);
    EXPECT_EQ(journalises, 0);
    // The report describes the latest pass alone, so nothing from the first one remains in this
    // list.
    EXPECT_EQ(EtatPasseImport().Bilan.FaitsEnChemin.size(), 0u);
    for (int32_t ligne : {1, 2}) EXPECT_EQ(IssueDeLaLigne(ligne), int(IssueLigneImport::Inchangee)) << ::testing::PrintToString(Issues());
}

// Only the second guardian's columns for a pupil without guardians fill the first block; "A B" with
// the space as separator gives a new pupil two groups.
TEST_F(ImportElevesEssai, SecondResponsableSeulEtDeuxGroupes) {
    test::MessagesScriptes messages(vcl::mrYes);
    {
        // Validates the update screen, if it opens, without selecting anything, so no proposed
        // change is accepted.
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
        // In the first line the five fields from the national number to the first guardian's first
        // name are empty, which puts DUPONT in field 12, the second guardian's name.
        Passer("ROUX;Tom;01/02/2010;4A;;M;;;;;;DUPONT;Marie;;;;\r\n"
               "NEUF;Max;03/03/2010;4A;A B;M;;;;;;;;;;;\r\n");
    }
    const TEtatPasseImport& e = EtatPasseImport();
    ASSERT_FALSE(e.Abandonnee);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), roux_));
    const uint32_t responsables = EleveCourant().Responsables;
    ASSERT_NE(responsables, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), responsables));
    EXPECT_EQ(ResponsablesCourant().R[0].Nom.Texte(), "DUPONT");
    EXPECT_EQ(ResponsablesCourant().R[0].Prenoms.Texte(), "Marie");
    // The second block stays empty: the guardian was moved to the first one, not copied into both.
    EXPECT_EQ(ResponsablesCourant().R[1].Nom.Longueur, 0);
    EXPECT_EQ(e.Compteurs.NbResponsables, 1);
    // A and B are two groups made, and the next count is NEUF's membership of each.
    EXPECT_EQ(e.Compteurs.NbGroupes, 2);
    EXPECT_EQ(e.Compteurs.NbGroupesEleve, 2);
}

// A first guardian given by his first name alone still holds the first block: the second guardian
// goes into the second one and overwrites nothing.
TEST_F(ImportElevesEssai, PremierResponsableSansNomGardeSonBloc) {
    test::MessagesScriptes messages(vcl::mrYes);
    {
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
        // "Anne" stands in field 11, the first guardian's first name, with the surname before it
        // empty. The birth date is the one in the base, so the pupil is known outright and no
        // correspondence screen has to be answered.
        Passer("PETIT;Jean;06/06/2010;4A;;M;;;;;Anne;DUPONT;Marie;;;;\r\n");
    }
    ASSERT_FALSE(EtatPasseImport().Abandonnee);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), petit_));
    const uint32_t responsables = EleveCourant().Responsables;
    ASSERT_NE(responsables, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), responsables));
    // The block counts as taken although its surname is empty, so a test on the surname alone
    // would let DUPONT overwrite Anne.
    EXPECT_EQ(ResponsablesCourant().R[0].Nom.Longueur, 0);
    EXPECT_EQ(ResponsablesCourant().R[0].Prenoms.Texte(), "Anne");
    EXPECT_EQ(ResponsablesCourant().R[1].Nom.Texte(), "DUPONT");
    EXPECT_EQ(ResponsablesCourant().R[1].Prenoms.Texte(), "Marie");
}

// Callback for the walk over a pupil's groups: "donnees" must point to a vector of strings. It
// returns false to let the walk go on, without which the second group would not be collected.
bool GroupeVersNomsImportEleves(void* donnees) {
    static_cast<std::vector<std::string>*>(donnees)->push_back(GroupeCourant().Nom.Texte());
    return false;
}

// A staged pupil's groups written "A, B" with the comma as separator: the proposal refused, the
// pupil created from it joins A and B, as the synchronisation found or made them.
TEST_F(ImportElevesEssai, GroupesDUnElevePropose) {
    test::MessagesScriptes messages(vcl::mrYes);
    // Must be set before the pass, which splits the cell with it. The fixture's set-up brings the
    // space back for the next test.
    ListeDonneesImportExport()->SeparateurGroupe = ',';
    std::vector<std::string> vues;
    {
        test::Repondeur<TFicheCorrespondanceEleve> rc([&](TFicheCorrespondanceEleve* f) { ReglerCorrespondances(f, "PETIT", vues); });
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
        // The birth date is a month off PETIT's 06/06/2010, so the line waits as a proposal. Its
        // groups must survive until the refusal turns it into a new pupil.
        Passer("PETIT;Jean;07/07/2010;4A;A, B;M;;;;;;;;;;;\r\n");
    }
    ASSERT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
    ASSERT_EQ(vues.size(), 1u) << ::testing::PrintToString(Issues());
    ASSERT_TRUE(ElevesTrouverParNomPrenomDate("PETIT", "Jean", EncoderDate(2010, 7, 7)));
    std::vector<std::string> groupes;
    const double aujourdhui = std::floor(Maintenant());
    // The period is reduced to the current day, so the groups returned are those the pupil belongs
    // to now.
    EleveParcourirGroupes(GroupeVersNomsImportEleves, &groupes, false, aujourdhui, aujourdhui);
    std::sort(groupes.begin(), groupes.end());
    // Sorted first because the order of the walk does not matter here. The names also show that
    // the space after the comma in "A, B" was dropped.
    EXPECT_EQ(groupes, (std::vector<std::string>{"A", "B"}));
}

// The screen of a first pass stays open; a second pass in the same session shows its own proposal.
TEST_F(ImportElevesEssai, SecondePasseProposeAussi) {
    test::MessagesScriptes messages(vcl::mrYes);
    std::vector<std::string> premiere, seconde;
    {
        // No row is expected to contain "-", so nothing is clicked and the default yes stands.
        test::Repondeur<TFicheCorrespondanceEleve> rc([&](TFicheCorrespondanceEleve* f) { ReglerCorrespondances(f, "-", premiere); });
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
        Passer("PETIT;Jean;07/07/2010;4A;;M;;;;;;;;;;;\r\n");
    }
    ASSERT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
    ASSERT_EQ(premiere.size(), 1u);
    EXPECT_EQ(IssueDeLaLigne(1), int(IssueLigneImport::PropositionAcceptee)) << ::testing::PrintToString(Issues());
    {
        test::Repondeur<TFicheCorrespondanceEleve> rc([&](TFicheCorrespondanceEleve* f) { ReglerCorrespondances(f, "-", seconde); });
        test::Repondeur<TFicheMAJClassePostImport> rm([&](TFicheMAJClassePostImport* f) { QTest::mouseClick(f->BtnValider, Qt::LeftButton); });
        // Another pupil than in the first pass, one day off his birth date of 1 February. A screen
        // still showing the old rows would display PETIT.
        Passer("ROUX;Tom;02/02/2010;4A;;M;;;;;;;;;;;\r\n");
    }
    ASSERT_FALSE(EtatPasseImport().Abandonnee) << EtatPasseImport().RaisonAbandon;
    // A separate vector receives this pass's rows; exactly one is expected, with no leftover from
    // the first pass.
    ASSERT_EQ(seconde.size(), 1u) << ::testing::PrintToString(Issues());
    EXPECT_NE(seconde[0].find("ROUX"), std::string::npos) << seconde[0];
    EXPECT_EQ(IssueDeLaLigne(1), int(IssueLigneImport::PropositionAcceptee)) << ::testing::PrintToString(Issues());
    // Besides testing that the record exists, this makes ROUX the current pupil for the next line.
    // The accepted proposal gave him the file's date, 2 February.
    ASSERT_TRUE(EnregistrementExiste(UniteEleves(), roux_));
    EXPECT_EQ(EleveCourant().DateNaissance, EncoderDate(2010, 2, 2));
}

// Tests the date rule on its own, without a base: it depends on nothing but its four arguments.
TEST(DateSortieLigneImport, FutureDansLAnneeIllisibleSignalee) {
    // "Today" is fixed at 1 January 2027, inside a year running from 1 September 2026 to 4 July
    // 2027, so past and future dates can both fall within the year.
    const double premier = EncoderDate(2026, 9, 1), dernier = EncoderDate(2027, 7, 4), aujourdhui = EncoderDate(2027, 1, 1);
    struct Cas {
        double Lue, Attendue;
    };
    // Here 0 and -1 come back unchanged. 1 December 2026 is past and 1 March 2027 is future but
    // within the year, so both are kept. 1 January 2030 is beyond the end and becomes 4 July 2027.
    for (const Cas& c : {Cas{0, 0}, {-1, -1}, {EncoderDate(2026, 12, 1), EncoderDate(2026, 12, 1)},
                         {EncoderDate(2027, 3, 1), EncoderDate(2027, 3, 1)}, {EncoderDate(2030, 1, 1), dernier}})
        EXPECT_EQ(DateSortieLigneImport(c.Lue, aujourdhui, premier, dernier), c.Attendue) << c.Lue;
}

} // namespace
} // namespace tvl
