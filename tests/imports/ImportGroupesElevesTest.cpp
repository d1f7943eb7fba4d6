// The pupils' groups kind of the text import over a school base open on disk, the pass run as the
// assistant runs it (the kind's component, the catalogue's columns, the registered handlers): a
// known pupil's groups compared with his, the joins and leaves shown in the update screen and applied
// there, a group the base lacks created and listed; an unknown pupil, an unreadable birth date and a
// line without name reported, nothing created; the same file again changes nothing and opens no
// screen; a stopped reading applies nothing.
#include "imports/texte/ImportGroupesEleves.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "controls/Ecran.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "foundation/DateHeure.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "objectdb/Traduction.h"
#include "print/ImpressionEssai.h"
#include "foundation/Calendrier.h"
#include "tables/FichierBasePourTables.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

// Each test starts from class 4A, groups G1 to G3 and two pupils. DURAND belongs to G2 and G3 for
// the whole year, so a line giving him "G1 G2 G4" covers the four cases at once: G1 to join, G2
// kept, G3 to leave, G4 to create.
class ImportGroupesElevesEssai : public SconetBaseOuverte {
protected:
    void SetUp() override {
        SconetBaseOuverte::SetUp();
        // The catalogue and the handler registry outlive a single test, so they are made only when
        // absent. The catalogue is reset either way, to drop what an earlier test set in it.
        if (!ListeDonneesImportExport()) InitialiserListeDonneesImportExport();
        ListeDonneesImportExport()->Reinitialiser();
        // Groups inside one cell are cut on a space, while the cells themselves are cut on the ";"
        // given to the component in Passer.
        ListeDonneesImportExport()->SeparateurGroupe = ' ';
        if (!GestionnairesImport(kGenreImportGroupesEleves)) EnregistrerImportGroupesEleves();
        // the school year holding today
        CalendrierBase c = LireCalendrier();
        // The start is computed from today because the import dates its changes by the current
        // day. The floor drops any time of day, so the bounds are whole days.
        c.PremierJour = std::floor(TMethodesCalendrier::DebutAnneeScolaire(Maintenant()));
        c.DernierJour = c.PremierJour + 310;
        EcrireCalendrier(c);
        premier_ = c.PremierJour;
        dernier_ = c.DernierJour;
        ASSERT_TRUE(CreerClasse("4A"));
        // The number is read straight after the creation, while the new record is still the
        // current one. The same holds for the groups and for DURAND below.
        classe_ = NumeroCourant(UniteClasses());
        for (const char* g : {"G1", "G2", "G3"}) {
            ASSERT_TRUE(GroupesCreer(g));
            groupes_.push_back(NumeroCourant(UniteGroupes()));
        }
        ASSERT_TRUE(CreerEleve("DURAND", "Paul", classe_, EncoderDate(2010, 1, 2)));
        durand_ = NumeroCourant(UniteEleves());
        ASSERT_TRUE(GroupeAjouterEleve(durand_, groupes_[1], premier_, dernier_));
        ASSERT_TRUE(GroupeAjouterEleve(durand_, groupes_[2], premier_, dernier_));
        // 14 September 2005 is what "9/14/2005" means when read month first. The pupil therefore
        // exists, and his line can only be refused for the way its date is written.
        ASSERT_TRUE(CreerEleve("BLANC", "Eva", classe_, EncoderDate(2005, 9, 14)));
    }
    void TearDown() override {
        // Passer hands the catalogue the address of a local component and returns early when its
        // assertion fails, so the entries are cleared here whatever happened. The pass state
        // emptied below is shared too, and the next test would read these lines in it.
        for (auto& d : ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
        ListeDonneesImportExport()->Reinitialiser();
        EtatPasseImport().Bilan = {};
        EtatPasseImport().Lignes.clear();
        SconetBaseOuverte::TearDown();
    }

    // A real pass over that text, as the assistant runs it.
    void Passer(const std::string& contenu) {
        const std::string chemin = dossier_.filePath("groupes.csv").toStdString();
        // Binary mode keeps the "\r\n" endings as written on every platform. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before the
        // import reads it.
        std::ofstream(chemin, std::ios::binary) << contenu;
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(kGenreImportGroupesEleves);
        TVyxFichierImport c;
        d.SetComposantImport(&c);
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, -1, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(chemin);
        c.SetSeparateur(";");
        c.Visualisation = false;
        const TGestionnairesImport* g = GestionnairesImport(kGenreImportGroupesEleves);
        // A fatal assertion leaves only this helper. The calling test goes on and fails on its own
        // checks.
        ASSERT_NE(g, nullptr);
        // CommencerPasseImport opens the pass, then the flag for the groups column is set, then
        // the kind's own start handler runs and finds both in place. Setting the flag before the
        // opening would risk losing it.
        c.SurDebutImport = [g](TVyxFichierImport& i) {
            CommencerPasseImport(i, kGenreImportGroupesEleves);
            EtatPasseImport().AvecColonneGroupes = true;
            g->SurDebutImport(i);
        };
        c.SurDebutDeLigne = g->SurDebutDeLigne;
        c.SurFinDeLigne = g->SurFinDeLigne;
        // The error is raised just before the kind's end handler, when the lines have been read.
        // The handler alone then has to hold them back.
        c.SurFinImport = [g, this](TVyxFichierImport& i) {
            if (arreter_) i.Erreur = ieArreteParTraitement;
            g->SurFinImport(i);
        };
        c.Importer(0);
        d.SetComposantImport(nullptr);
    }
    std::vector<std::string> Issues() const {
        std::vector<std::string> v;
        for (const LigneTraiteeImport& l : EtatPasseImport().Bilan.Lignes)
            v.push_back(std::to_string(l.Ligne) + " " + std::to_string(int(l.Issue)) + " " + l.Enregistrement + " : " + l.Raison);
        return v;
    }
    // The same day is given as start and end, so the question is about that one day. The answer
    // stays false if the pupil cannot be reached.
    bool DansGroupe(uint32_t groupe, double jour) {
        bool dedans = false;
        SurEleve(durand_, [&] { dedans = EleveEstDansGroupe(groupe, jour, jour); });
        return dedans;
    }

    QTemporaryDir dossier_;
    double premier_ = 0, dernier_ = 0;
    uint32_t classe_ = 0, durand_ = 0;
    std::vector<uint32_t> groupes_;
    // Read when the pass ends, so a test sets it before calling Passer.
    bool arreter_ = false;
};

// One outcome for each line: a known pupil with a group to create, a pupil the base lacks, a birth
// date written month first, and an empty name.
constexpr const char* kFichierGroupes =
    "DURAND;Paul;02/01/2010;G1 G2 G4\r\n"
    "INCONNU;Zoe;01/01/2011;G1\r\n"
    "BLANC;Eva;9/14/2005;G1\r\n"
    ";Sans;01/01/2010;G1\r\n";

TEST_F(ImportGroupesElevesEssai, RejointEtQuitteParLEcranPuisRienLaSecondeFois) {
    test::MessagesScriptes messages(vcl::mrYes);
    // The counts are taken before the pass and compared as differences, so the test does not
    // depend on what the base already holds.
    const uint32_t eleves = UniteEleves().Compter(), nbGroupes = UniteGroupes().Compter();
    std::vector<std::string> vues;
    int ecrans = 0;
    {
        // The responder acts on the update screen while Passer is running. The row texts are
        // copied at that moment because the checks come after the pass has returned. Its block
        // ends with the pass, which leaves room for another responder later.
        test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
            ++ecrans;
            for (int i = 0; i < f->Liste->rowCount(); ++i) vues.push_back(f->TexteLigne(i));
            test::SauverImage(f, "import-groupes-eleves-maj-superviseur");
            QTest::mouseClick(f->BtnToutSelectionner, Qt::LeftButton);
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        Passer(kFichierGroupes);
    }
    const TEtatPasseImport& e = EtatPasseImport();
    EXPECT_FALSE(e.Abandonnee);
    EXPECT_EQ(ecrans, 1);
    std::string tout;
    for (const std::string& v : vues) tout += v + "\n";
    for (const char* g : {"G1", "G3", "G4"}) EXPECT_NE(tout.find(g), std::string::npos) << g << "\n" << tout;
    EXPECT_EQ(tout.find("G2"), std::string::npos) << "a group kept is not proposed\n" << tout;

    EXPECT_EQ(UniteEleves().Compter(), eleves) << "no pupil created from a groups line";
    EXPECT_EQ(UniteGroupes().Compter(), nbGroupes + 1);
    EXPECT_EQ(e.Compteurs.NbGroupes, 1);
    ASSERT_EQ(e.Bilan.FaitsEnChemin.size(), 1u);
    EXPECT_EQ(e.Bilan.FaitsEnChemin[0].Nom, "G4");
    EXPECT_EQ(e.Bilan.FaitsEnChemin[0].Ligne, 1);
    const std::vector<std::string> issues = Issues();
    ASSERT_EQ(issues.size(), 4u) << ::testing::PrintToString(issues);
    // rfind with position 0 looks only at the start of the text, so a result of 0 means "begins
    // with".
    EXPECT_EQ(issues[0].rfind("1 1 DURAND Paul (02/01/2010)", 0), 0u) << issues[0];
    EXPECT_NE(issues[1].find("2 5 INCONNU Zoe"), std::string::npos);
    EXPECT_NE(issues[1].find(TraduireCle("EcnImportTexteEleveInconnu")), std::string::npos);
    EXPECT_NE(issues[2].find("3 5 BLANC Eva"), std::string::npos);
    EXPECT_NE(issues[2].find(TraduireCle("EcnImportTexteDateNaissanceIllisible")), std::string::npos);
    EXPECT_NE(issues[3].find(TraduireCle("EcnImportTexteLigneSansNom")), std::string::npos);
    // the update list held proposals and nothing was created but a group: the message is shown
    ASSERT_EQ(e.MessageFin.size(), 3u);
    EXPECT_EQ(e.MessageFin[2].Nombre, 1);
    EXPECT_TRUE(e.AfficherMessageFin);

    // applied by the screen: G1 and G4 joined, G3 left, G2 kept
    const double fin = dernier_;
    // Each refused change becomes a failure carrying its pupil and reason, which tells more than a
    // wrong membership further down.
    for (const ChangementNonApplique& r : e.Bilan.ChangementsRefuses) ADD_FAILURE() << r.Eleve << " " << r.Changement << " " << r.Raison;
    EXPECT_TRUE(DansGroupe(groupes_[0], fin)) << tout;
    EXPECT_TRUE(DansGroupe(groupes_[1], fin));
    EXPECT_FALSE(DansGroupe(groupes_[2], fin));

    // the same file again: nothing to propose, no screen, nothing created, nothing journalled
    int journalises = 0;
    // The counter is declared before the guard and so destroyed after it. The hook's reference to
    // it stays valid for as long as the guard is alive.
    essai::GardeCrochet<OperationsReseauTables> reseau{ReseauTables};
    ReseauTables.Signaler = [&](uint8_t, int32_t, uint32_t) { ++journalises; };
    ecrans = 0;
    {
        // No screen is expected. Should one open, it is counted and closed here, and the test
        // fails on the count instead of waiting for a click.
        test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
            ++ecrans;
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        Passer(kFichierGroupes);
    }
    EXPECT_EQ(ecrans, 0);
    EXPECT_EQ(journalises, 0);
    EXPECT_EQ(UniteGroupes().Compter(), nbGroupes + 1);
    // DURAND is now in G1, G2 and G4, exactly what his line asks for, so its outcome goes from 1
    // (changed) to 2 (unchanged).
    EXPECT_EQ(Issues().at(0).rfind("1 2 DURAND Paul", 0), 0u) << Issues().at(0);
    EXPECT_TRUE(EtatPasseImport().AfficherMessageFin);
}

// A reading that stopped applies no line: no group created, no screen, the pass abandoned.
TEST_F(ImportGroupesElevesEssai, UneLectureArreteeNAppliqueRien) {
    arreter_ = true;
    const uint32_t nbGroupes = UniteGroupes().Compter();
    int ecrans = 0;
    {
        test::Repondeur<TFicheMAJClassePostImport> r([&](TFicheMAJClassePostImport* f) {
            ++ecrans;
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        Passer(kFichierGroupes);
    }
    EXPECT_TRUE(EtatPasseImport().Abandonnee);
    EXPECT_EQ(ecrans, 0);
    EXPECT_EQ(UniteGroupes().Compter(), nbGroupes);
    EXPECT_TRUE(EtatPasseImport().Bilan.Lignes.empty());
}

// Today's date is kept when it falls within the 365 days that begin on the first day, otherwise
// the first day is used. From 1 September 2026, day 364 (31 August 2027) is kept, while day 365 (1
// September 2027) and the eve of the start both fall back.
TEST(DateImportGroupesEleves, PremierJourQuandHorsDeLAnnee) {
    const double premier = EncoderDate(2026, 9, 1);
    struct Cas {
        double Aujourdhui, Attendu;
    };
    for (const Cas& c : {Cas{EncoderDate(2026, 12, 3), EncoderDate(2026, 12, 3)}, {EncoderDate(2026, 8, 31), premier},
                         {premier + 364, premier + 364}, {premier + 365, premier}})
        EXPECT_EQ(DateImportGroupesEleves(c.Aujourdhui, premier), c.Attendu);
    // Three results to tell apart: 0 for an empty cell, -1 for a text that is no date, otherwise
    // the date read day first. "31/02/2005" has the right shape but names no real day, so it gives
    // -1 as well.
    EXPECT_EQ(LireDateLigneImport(""), 0);
    EXPECT_EQ(LireDateLigneImport("9/14/2005"), -1);
    EXPECT_EQ(LireDateLigneImport("14/09/2005"), EncoderDate(2005, 9, 14));
    EXPECT_EQ(LireDateLigneImport("31/02/2005"), -1);
}

} // namespace
} // namespace tvl
