// The correspondence screen of the pupils an import proposes, used with the mouse and the keyboard
// as the administrator running the import does: one proposal accepted, one refused, the base then
// holding the merged pupil and the new one; the screen closes by its validation only.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QTest>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

// Prepares a base with two pupils and a matching with two proposals, each tied to a stored pupil
// by the national number. The first is the same child under a corrected name, the second another
// child with the same number. The tests on texts use the same preparation but build the window
// themselves.
class CorrespondanceEleve : public ::testing::Test {
protected:
    essai::ConnexionEssai connexion;
    // These guards are members, so they are destroyed after TearDown has run, and whatever the
    // preparation or a test puts in the hooks is undone last.
    essai::GardeCrochet<TEvenementsEnregistrements> gardeEvenements{EvenementsEnregistrements};
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
    essai::GardeCrochet<ResultatsPourDonnees> gardeResultats{ResultatsDonnees};
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    uint32_t classe = 0, durand = 0, martin = 0;

    void SetUp() override {
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        essai::PreparerBase();
        // The tables are defined after the base is prepared and before the first record is
        // created, since the class and the pupils below are written into them.
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve(), &UniteResponsables(), &UniteRelationsMatiereEleve(),
                               &UniteMatieres(), &UniteOrientationsEleve(), &UniteTelephones()})
            u->DefinirTable();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = 45900;
        // 45900 + 364 = 46264, a year of 365 days with both ends counted. The date 45910 at which
        // the test reads the class falls inside it.
        c.DernierJour = 45900 + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        // The numbers "111" and "222" are the ones the proposals carry below; the names and birth
        // dates are what may differ.
        durand = Creer("DURAND", "Paul", 40000, "111");
        martin = Creer("MARTIN", "Luc", 40100, "222");
        // The matching must exist before anything is proposed. Each proposal is then followed at
        // once by its image, the record holding the imported values.
        ASSERT_TRUE(CreerCorrespondancesEleves());
        // DURAND comes back as DURANT (a typing error corrected), MARTIN as another child.
        ASSERT_TRUE(ProposerEleveParNumero("DURANT", "Paul", 0, "111", 40000));
        ASSERT_TRUE(AjouterImageEleve(Image("DURANT", "Paul", 40000), 0));
        // Same number as Luc MARTIN, but another first name and a birth date of 40500 against
        // 40100. The accented name is converted here because the tables hold ANSI text, while
        // Image converts its own arguments. Its image carries the class, which the new pupil is
        // expected to have at the end.
        ASSERT_TRUE(ProposerEleveParNumero("MARTIN", vcl::QStringToAnsi(QStringLiteral("Léa")), 0, "222", 40500));
        ASSERT_TRUE(AjouterImageEleve(Image("MARTIN", "Léa", 40500), classe));
    }
    // The windows go first, then the matching and the import data they work on, and the base last.
    // The first test has already released its windows when this runs, so these calls must bear
    // being repeated.
    void TearDown() override {
        LibererFichesOuvertes();
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
        VieScolaireDonnees = {};
        essai::RendreBase();
    }
    // CreerEleve does not take the national number, so it is written afterwards through a copy of
    // the current record. The checks are EXPECT because the ASSERT forms of Google Test need a
    // function that returns void. The result is the record number, read while the new pupil is
    // still current.
    uint32_t Creer(const std::string& nom, const std::string& prenom, double naissance, const std::string& national) {
        EXPECT_TRUE(CreerEleve(nom, prenom, classe, naissance));
        Eleve e = EleveCourant();
        e.NumeroNational.Affecter(national);
        EXPECT_TRUE(ModifierEleve(e, false));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Makes a pupil record in memory without storing it. The names arrive as UTF-8 and are turned
    // into ANSI through QString, so a plain accented literal can be passed.
    static Eleve Image(const std::string& nom, const std::string& prenom, double naissance) {
        Eleve e{};
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(vcl::QStringToAnsi(QString::fromUtf8(nom.c_str())));
        e.Prenom.Affecter(vcl::QStringToAnsi(QString::fromUtf8(prenom.c_str())));
        e.DateNaissance = naissance;
        return e;
    }
};

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
// table itself. The cell must hold an item.
void CliquerCellule(QTableWidget* t, int ligne, int colonne) {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(ligne, colonne)).center());
}

TEST_F(CorrespondanceEleve, AccepterUnRefuserUnEtValider) {
    int vues = 0;
    std::string titre, bouton, gauche, droite, marqueAvant, marqueApres;
    bool rouge = false, ouverteApresEchap = false, ouverteApresFermeture = false;
    test::Repondeur<TFicheCorrespondanceEleve> r([&](TFicheCorrespondanceEleve* f) {
        ++vues;
        titre = vcl::QStringToAnsi(f->windowTitle());
        bouton = f->BtnValider->Caption();
        QTableWidget* t = f->Liste;
        ASSERT_EQ(t->rowCount(), 2);
        // In index order: DURANT before MARTIN.
        gauche = vcl::QStringToAnsi(t->item(0, 1)->text());
        // Column 1 holds the imported name and column 5 that of the pupil found in the base;
        // column 4 carries the mark, 1 for accepted and 0 for refused, in its user data.
        droite = vcl::QStringToAnsi(t->item(0, 5)->text());
        rouge = t->item(0, 1)->foreground().color() == Qt::red && t->item(0, 2)->foreground().color() != Qt::red;
        // Keyboard: Space on the first row refuses it, Space again accepts it back.
        t->setFocus();
        // Space acts on the current row, so the cell is chosen before the key is sent.
        t->setCurrentCell(0, 1);
        QTest::keyClick(t, Qt::Key_Space);
        marqueAvant = std::to_string(t->item(0, 4)->data(Qt::UserRole).toInt());
        QTest::keyClick(t, Qt::Key_Space);
        // Mouse: the mark of the second row refuses it.
        CliquerCellule(t, 1, TFicheCorrespondanceEleve::kColonneOuiNon);
        // The two marks are joined into one string: "10" means the first row accepted again and
        // the second refused.
        marqueApres = std::to_string(t->item(0, 4)->data(Qt::UserRole).toInt()) +
                      std::to_string(t->item(1, 4)->data(Qt::UserRole).toInt());
        // Escape and close() are both tried before the validation, and the visibility is noted
        // after each, since the window is gone once the button has been clicked.
        QTest::keyClick(t, Qt::Key_Escape);
        ouverteApresEchap = f->isVisible();
        f->close();
        ouverteApresFermeture = f->isVisible();
        f->grab().save(essai::DossierArtefacts() + "/correspondance-eleve-superviseur.png");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    // Counted after SetUp, so DURAND and MARTIN are already in. The accepted proposal reuses a
    // record and the refused one creates a pupil, hence avant + 1 for two proposals.
    const uint32_t avant = ElevesCompter();
    // Opens the screen, waits for its validation and then applies the choices to the base, so the
    // captured texts and the outcome can both be checked below.
    const BilanCorrespondanceEleves bilan = MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::Sconet);
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(bilan.Resultat, 1);
    EXPECT_EQ(titre, TraduireCle("EcnCorrespondanceEleveTitreMAJ"));
    EXPECT_EQ(bouton, TraduireCle("EcnCorrespondanceEleveTerminerImport"));
    // A key without a text could come back as itself, and the comparison above would still hold;
    // this one makes sure a real text was found.
    EXPECT_NE(bouton, "EcnCorrespondanceEleveTerminerImport") << "the key has its text";
    EXPECT_EQ(gauche, "DURANT");
    EXPECT_EQ(droite, "DURAND");
    EXPECT_TRUE(rouge) << "the differing name in red, the equal first name not";
    EXPECT_EQ(marqueAvant, "0");
    EXPECT_EQ(marqueApres, "10");
    EXPECT_TRUE(ouverteApresEchap) << "only the validation closes it";
    EXPECT_TRUE(ouverteApresFermeture);

    // Asserted before indexing. The outcomes follow the order of the rows, DURANT then MARTIN.
    ASSERT_EQ(bilan.Issues.size(), 2u);
    EXPECT_TRUE(bilan.Issues[0].Acceptee);
    // For an accepted proposal EleveRetenu is the existing record, and for a refused one the
    // record just created.
    EXPECT_EQ(bilan.Issues[0].EleveRetenu, durand);
    EXPECT_FALSE(bilan.Issues[1].Acceptee);
    EXPECT_TRUE(bilan.Signalements.empty());
    EXPECT_EQ(ElevesCompter(), avant + 1);
    // EleveCourant reads the current record, so the table is moved to the wanted pupil before each
    // reading. The accepted pupil keeps his record number but takes the imported spelling.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), durand));
    EXPECT_EQ(EleveCourant().Nom.Texte(), "DURANT");
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), martin));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), "Luc") << "the refused pupil keeps his own";
    const uint32_t lea = bilan.Issues[1].EleveRetenu;
    ASSERT_NE(lea, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), lea));
    EXPECT_EQ(EleveCourant().Prenom.Texte(), vcl::QStringToAnsi(QStringLiteral("Léa")));
    // Ten days into the school year, the new pupil is in the class that her image carried.
    EXPECT_EQ(LireClasseEleveALaDate(lea, 45910), classe);
    // Called here and not left to TearDown, because the release of the matching and of the import
    // data along with the window is itself being checked.
    LibererFichesOuvertes();
    EXPECT_EQ(CorrespondancesEleves, nullptr) << "the screen's end frees the matching";
    EXPECT_FALSE(DonneesImportElevesExistent());
}

} // namespace

namespace {

// During an import of the older administrative database, the texts follow its running choice flags;
// outside one (no import running) its flags count as empty and the update's texts show.
TEST_F(CorrespondanceEleve, TextesDeLImportDeLAncienneBaseSelonSesOptions) {
    struct Cas {
        bool enCours, nouveaux, miseAJour;
        const char *titre, *label1, *label3;
    };
    // The last case sets both flags but leaves the import not running: it expects the update's
    // texts of the third case and not the combined ones of the first, which shows that the flags
    // are ignored.
    const Cas cas[] = {
        {true, true, true, "EcnCorrespondanceEleveTitreImportEtMAJ", "EcnCorrespondanceEleveLabelElevesImportEtMAJEleveGEP1",
         "EcnCorrespondanceEleveLabelImportEtMAJEleve3VYX3"},
        {true, true, false, "EcnCorrespondanceEleveTitreImport", "EcnCorrespondanceEleveLabelImportEleve1",
         "EcnCorrespondanceEleveLabelImportEleve3"},
        {true, false, true, "EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveLabelEleves1", "EcnCorrespondanceEleveLabelEleves3"},
        {false, true, true, "EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveLabelEleves1", "EcnCorrespondanceEleveLabelEleves3"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        ImportGEPPourCorrespondances gep;
        // The choices are filled in before the window is built, because its constructor picks the
        // texts from them.
        gep.NouveauxEleves = c.nouveaux;
        gep.MiseAJourEleves = c.miseAJour;
        // Declared after gep and before the window, and destroyed in the reverse order: the window
        // goes first, then the pointer is put back, then gep ends. The global thus never points to
        // a dead object.
        essai::GardeCrochet<ImportGEPPourCorrespondances*> garde{ImportGEPEnCours};
        ImportGEPEnCours = c.enCours ? &gep : nullptr;
        // The texts are read straight after construction, so the window is neither shown nor
        // answered.
        TFicheCorrespondanceEleve f(ModeCorrespondanceEleves::Gep);
        EXPECT_EQ(vcl::QStringToAnsi(f.windowTitle()), TraduireCle(c.titre));
        // The panel's title and the identity label depend on the mode alone and are the same in
        // the four cases.
        EXPECT_EQ(f.PanelTitre->Caption(), TraduireCle("EcnCorrespondanceEleveTitreGEP"));
        EXPECT_EQ(f.LabelIdentite->Caption(), TraduireCle("EcnCorrespondanceEleveIdentiteGEP"));
        EXPECT_EQ(f.Label1->Caption(), TraduireCle(c.label1));
        EXPECT_EQ(f.Label3->Caption(), TraduireCle(c.label3));
        EXPECT_NE(f.Label1->Caption(), c.label1) << "the key has its text";
    }
}

// The timetable product's import: its running choice flags choose the texts, and when it is not
// running they count as empty.
TEST_F(CorrespondanceEleve, TextesDeLImportDEmploiDuTempsSelonSesChoix) {
    // Like the table of the previous test, with Label4 added, whose text also changes with the
    // choices in this mode.
    struct Cas {
        bool enCours, nouveaux, miseAJour;
        const char *titre, *label1, *label3, *label4;
    };
    // The first two cases share the text of Label1, so the title, Label3 and Label4 are what tell
    // an import with update from a plain import. The last case again has both flags set with no
    // import running and expects the update's texts.
    const Cas cas[] = {
        {true, true, true, "EcnCorrespondanceEleveTitreImportEtMAJ", "EcnCorrespondanceEleveLabelImportEleve1VYX",
         "EcnCorrespondanceEleveLabelImportEtMAJEleve3VYX", "EcnCorrespondanceEleveLabelImportEleveMAJEleve4VYX"},
        {true, true, false, "EcnCorrespondanceEleveTitreImport", "EcnCorrespondanceEleveLabelImportEleve1VYX",
         "EcnCorrespondanceEleveLabelImportEleve3VYX", "EcnCorrespondanceEleveLabelImportEleve4VYX"},
        {true, false, true, "EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveLabelEleves1VYX",
         "EcnCorrespondanceEleveLabelEleves3VYX", "EcnCorrespondanceEleveLabelEleves4VYX"},
        {false, true, true, "EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveLabelEleves1VYX",
         "EcnCorrespondanceEleveLabelEleves3VYX", "EcnCorrespondanceEleveLabelEleves4VYX"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        ImportVyxPourCorrespondances vyx;
        vyx.NouveauxEleves = c.nouveaux;
        vyx.MiseAJourEleves = c.miseAJour;
        // Same order of lifetimes as for the other import: the pointer is put back before vyx
        // ends, and after the window that may read it is gone.
        essai::GardeCrochet<ImportVyxPourCorrespondances*> garde{ImportVyxEnCours};
        ImportVyxEnCours = c.enCours ? &vyx : nullptr;
        TFicheCorrespondanceEleve f(ModeCorrespondanceEleves::EmploiDuTemps);
        EXPECT_EQ(vcl::QStringToAnsi(f.windowTitle()), TraduireCle(c.titre));
        EXPECT_EQ(f.PanelTitre->Caption(), TraduireCle("EcnCorrespondanceEleveTitreVYX"));
        EXPECT_EQ(f.LabelIdentite->Caption(), TraduireCle("EcnCorrespondanceEleveIdentiteVYX"));
        EXPECT_EQ(f.Label1->Caption(), TraduireCle(c.label1));
        EXPECT_EQ(f.Label3->Caption(), TraduireCle(c.label3));
        EXPECT_EQ(f.Label4->Caption(), TraduireCle(c.label4));
        EXPECT_NE(f.Label1->Caption(), c.label1) << "the key has its text";
        // Label4 gets this check as well as Label1, because a key without a text would pass the
        // comparison with TraduireCle.
        EXPECT_NE(f.Label4->Caption(), c.label4) << "the key has its text";
    }
}

} // namespace
