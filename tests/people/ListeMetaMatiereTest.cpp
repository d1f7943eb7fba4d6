// La liste latérale des matières d'équivalence comme les écrans des résultats s'en servent : posée
// dans un panneau, toutes les matières d'équivalence dans l'ordre de leurs noms, choisies à la
// souris (seule la première est gardée) ; en saisie des fiches du brevet, les disciplines d'examen
// des classes choisies (les matières de l'examen de leurs élèves, hors les compétences hors total et
// facultatives), que le professeur connecté ne voit que pour ses classes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "people/ListeMetaMatiere.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/EssaiTables.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {
namespace {

// Drives the side list with real mouse clicks in a visible window, then compares its rows and the
// chosen subject with the records in the base. The fixture builds a new base for each test and a
// host widget in which the tests anchor the list. Its helpers translate between names, record
// numbers and grid rows, and they move the current record of the subject table as they go. The
// list form, the screen hooks, the selection and the connected teacher are shared by the whole
// program, so the teardown gives them back after each test.
class ListeMetaMatiere : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    // Read by the hook each time it is called, so a test sets it before anchoring the list.
    bool historique = false;
    int rafraichissements = 0;

    void SetUp() override {
        ReinitialiserProfesseurConnecte();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        // Created out of alphabetical order, so a list left in creation order fails the sort
        // check.
        for (const char* nom : {"ZOOLOGIE", "ALLEMAND", "MUSIQUE"}) ASSERT_TRUE(MetaMatieresCreer(nom, std::string("Libelle ") + nom, 1));
        // Both hooks capture the fixture, so they must be dropped before it is destroyed; the
        // teardown does this by resetting the whole structure.
        ResultatsEcrans.HistoriqueOuvert = [this] { return historique; };
        ResultatsEcrans.ActualiserAffichageNoteHistorique = [this] { ++rafraichissements; };
        fenetre.SetBounds(0, 0, 300, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 300, 500);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        // Activation is asynchronous. A fatal failure here skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        // The list goes first, while the base and the hooks are still in place. A test may already
        // have removed it, so this call must accept having nothing to remove.
        RetirerListeMetaMatieres();
        LibererFichesOuvertes();
        ReinitialiserProfesseurConnecte();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        ResultatsEcrans = {};
        SelectionRessources.Reinitialiser();
    }
    static uint32_t Meta(const std::string& nom) {
        // An ASSERT cannot be used in a function that returns a value. An unknown name is
        // therefore reported, and the function still returns the number of whatever record is
        // current.
        EXPECT_TRUE(MetaMatieresTrouverParNom(nom)) << nom;
        return StockageNumeroRecordCourant(UniteMetaMatieres().Table());
    }
    static std::vector<std::string> Noms() {
        std::vector<std::string> r;
        // The rows hold record numbers in display order. Each one is made current to read its
        // name, which leaves the table on the last row shown. The form must exist, so callers
        // check it first.
        for (uint32_t m : FicheListeMetaMatiere()->Lignes) {
            StockageAllerAuRecord(UniteMetaMatieres().Table(), m);
            r.push_back(MetaMatiereCourante().Nom.Texte());
        }
        return r;
    }
    static void Cliquer(uint32_t meta, bool ajouter = false) {
        auto* f = FicheListeMetaMatiere();
        // Converts a position among the subjects into a grid row: with one title row, position 0
        // becomes row 1.
        const int row = f->LigneDe(meta) + f->ListeMetaMatiere->Liste->FixedRows();
        vcl::TRect r;
        f->ListeMetaMatiere->RectangleCellule(0, row, r);
        // Control adds the row to the selection instead of replacing it. The click lands 10 pixels
        // from the left edge at mid-height, so y is 30 for a cell running from 20 to 40.
        QTest::mouseClick(f->ListeMetaMatiere->Liste->Client(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(r.Left + 10, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
};

TEST_F(ListeMetaMatiere, HistoriqueToutesParNomEtPremiereChoisieSeule) {
    historique = true;
    AfficherListeMetaMatieres(hote, false);
    auto* f = FicheListeMetaMatiere();
    ASSERT_NE(f, nullptr);
    const std::vector<std::string> noms = Noms();
    // An empty or one-row list would pass the sort check without proving anything.
    ASSERT_GE(noms.size(), 3u);
    EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end()));
    EXPECT_EQ(f->ListeMetaMatiere->Liste->FixedRows(), 1);
    EXPECT_FALSE(f->PanelTitreMetaMatiere->isVisible());

    // un second ancrage ne fait rien
    AfficherListeMetaMatieres(hote, true);
    EXPECT_EQ(FicheListeMetaMatiere(), f);
    // The second call asked for true, so false shows that the mode of the first anchoring is kept.
    EXPECT_FALSE(f->ModeFicheBrevet);

    // Taken after anchoring, so that only refreshes caused by the clicks count.
    const int avant = rafraichissements;
    Cliquer(Meta("MUSIQUE"));
    // Clicked second but listed before MUSIQUE, so keeping the first row clicked would fail the
    // check below.
    Cliquer(Meta("ALLEMAND"), true);
    EXPECT_EQ(f->ListeMetaMatiere->NombreLignesSelectionnees(), 2);
    // seule la première ligne choisie, dans l'ordre de la liste, est gardée
    EXPECT_EQ(MetaMatiereChoisie(), Meta("ALLEMAND"));
    EXPECT_GT(rafraichissements, avant);
    test::SauverImage(&fenetre, "ListeMetaMatiere");

    RetirerListeMetaMatieres();
    EXPECT_FALSE(ListeMetaMatieresAncree());
    EXPECT_EQ(FicheListeMetaMatiere(), nullptr);
}

TEST_F(ListeMetaMatiere, DisciplinesDuBrevetSelonLeProfesseurConnecte) {
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // l'examen de l'élève de la classe : la musique et la zoologie, l'allemand hors total et facultatif
    ASSERT_TRUE(CreerExamenScolaire("ESSAI", "E", "SERIE D'ESSAI", ""));
    const uint32_t examen = StockageNumeroRecordCourant(UniteExamensScolaires().Table());
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Meta("MUSIQUE"), examen, 1, "101", 256, false, false));
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Meta("ZOOLOGIE"), examen, 2, "102", 256, false, false));
    ASSERT_TRUE(CreerRelationExamenMetaMatiere(Meta("ALLEMAND"), examen, 3, "103", 256, true, true));
    ASSERT_TRUE(CreerEleve("DURAND", "Lea", classe, 39000));
    // Acts on the pupil just created. This exam is the link through which the class gets its
    // subjects.
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
    // Checks the table routine alone, order included, before the screen and the connected teacher
    // come into play.
    EXPECT_EQ(MetaMatieresExamensClasse(classe), (std::vector<uint32_t>{Meta("MUSIQUE"), Meta("ZOOLOGIE")}));
    SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    const uint32_t prof = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    // Applies to the current teacher, so it must come before the next one is created. The cases
    // below type the password in small letters although it is encoded from capitals.
    ASSERT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder("ANNETTE", ""), false));
    // un autre professeur enseigne la musique dans la classe, par un service de sa matière
    ASSERT_TRUE(CreerProfesseur("Roux", "Tom"));
    const uint32_t musicien = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder("TOMTOM", ""), false));
    ASSERT_TRUE(CreerMatiere("EDUCATION MUSICALE", "EDMUS", Meta("MUSIQUE"), 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    s.Classe = classe;
    s.Professeur = musicien;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));

    struct Cas {
        const char* nom;
        const char* login; // le professeur connecté par l'entrée enseignant, sinon la secrétaire
        const char* motDePasse;
        bool principal;
        std::vector<std::string> attendus;
    } cas[] = {
        {"sans professeur connecte", nullptr, nullptr, false, {"MUSIQUE", "ZOOLOGIE"}},
        {"professeur d'aucune discipline de la classe", "martin", "annette", false, {}},
        {"professeur principal de la classe", "martin", "annette", true, {"MUSIQUE", "ZOOLOGIE"}},
        {"professeur de musique dans la classe", "roux", "tomtom", false, {"MUSIQUE"}},
    };
    ::essai::ConnexionEssai connexion;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.login) {
            ASSERT_TRUE(connexion.ConnecterProfesseur(c.login, c.motDePasse));
        } else {
            ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        }
        // The main teacher is written to the current class, so the class is made current again
        // after the login.
        StockageAllerAuRecord(UniteClasses().Table(), classe);
        // Written in every case: 0 clears the teacher set by the case before, otherwise Martin
        // would still be main teacher in the last one. It comes before anchoring so that the list
        // is built from it.
        ASSERT_TRUE(ModifierProfPrincipalClasse(c.principal ? prof : 0));
        AfficherListeMetaMatieres(hote, true);
        ASSERT_NE(FicheListeMetaMatiere(), nullptr);
        EXPECT_TRUE(FicheListeMetaMatiere()->ModeFicheBrevet);
        EXPECT_EQ(Noms(), c.attendus);
        // the discipline clicked is the one chosen, the first row's too
        if (!FicheListeMetaMatiere()->Lignes.empty()) {
            const uint32_t premiere = FicheListeMetaMatiere()->Lignes.front();
            Cliquer(premiere);
            EXPECT_EQ(MetaMatiereChoisie(), premiere);
        }
        // Anchoring again does nothing while a list is in place, so without this the next case
        // would read the rows of this one.
        RetirerListeMetaMatieres();
    }
}

} // namespace
} // namespace tvl
