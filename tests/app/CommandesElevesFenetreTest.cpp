// The pupils' menu commands in the real main window that go through the shared selection dialog:
// pupils clicked in the pupils list, the command chosen in the pupils' menu, a row of the dialog
// clicked and Valider; the base checked afterwards. A cancelled dialog changes nothing.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "controls/Ecran.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheSelection.h"
#include "people/FicheDonnees.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {
namespace {

class CommandesElevesFenetre : public essai_coquille::FenetreEssai {
public:
    uint32_t classeA = 0, classeB = 0, acme = 0, durand = 0;
    std::vector<uint32_t> eleves;
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        // the supervisor, who administers the pupils' files
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        OuvrirFenetre(1280, 760);
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const char* nom : {"BERNARD", "DUBOIS", "MARTIN"}) {
            ASSERT_TRUE(CreerEleve(nom, "Eva", classeA, 39000));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        for (const char* nom : {"ZOLA", "ACME"}) {
            ASSERT_TRUE(CreerEntreprise(nom));
            acme = StockageNumeroRecordCourant(UniteEntreprises().Table());
        }
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("DURAND");
        ASSERT_TRUE(CreerResponsables(r));
        durand = StockageNumeroRecordCourant(UniteResponsables().Table());
        SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(VueRessourceCourante, kVueRessourceEleves);
        ASSERT_NE(FicheListeEleves(), nullptr);
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    }

    static TVyxStringList* Liste() { return FicheListeEleves()->ListeEleves->Liste; }
    // The pupils list's row of a pupil (rows sorted by name), clicked, with Ctrl to add it.
    static void CliquerEleve(int rang, Qt::KeyboardModifiers m = {}) {
        vcl::TRect r;
        Liste()->RectangleCellule(0, Liste()->FixedRows() + rang, r);
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The command chosen in the pupils' menu with the mouse.
    void Commande(const char* id) {
        QMenu* m = OuvrirMenu(kMenuEleves);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action(id);
        ASSERT_NE(a, nullptr) << id;
        ASSERT_TRUE(a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The selection dialog's answer: the row of that element clicked, then Valider; the rows seen.
    struct Choix {
        explicit Choix(uint32_t e, bool v = true) : element(e), valider(v) {}
        uint32_t element;
        bool valider;
        std::vector<uint32_t> vus;
        int ouvertures = 0;
        test::Repondeur<TFicheSelection> script{[this](TFicheSelection* d) {
            d->setProperty("tvlRepondu", false);
            ++ouvertures;
            TVyxStringList* l = d->ListeSelection->Liste;
            int ligne = -1;
            for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
                vus.push_back(LigneSel().Element);
                if (LigneSel().Element == element && ligne < 0) ligne = p - 1 + l->FixedRows();
            }
            if (!valider || ligne < 0) return QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
            vcl::TRect r;
            l->RectangleCellule(0, ligne, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }};
    };
};

TEST_F(CommandesElevesFenetre, ClasseDesElevesChoisisDansLaFenetreDeSelection) {
    CliquerEleve(0);
    CliquerEleve(1, Qt::ControlModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection().size(), 2u);
    {
        Choix choix{classeB};
        Commande("CmdModifierClasseElevesSelectionnes");
        EXPECT_EQ(choix.ouvertures, 1);
        EXPECT_NE(std::find(choix.vus.begin(), choix.vus.end(), classeA), choix.vus.end()) << "the classes are offered";
    }
    double d = 0, f = 0;
    AnneeScolaireEleves(d, f);
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[0], d, f), classeB) << "BERNARD";
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[1], d, f), classeB) << "DUBOIS";
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[2], d, f), classeA) << "MARTIN was not selected";

    // Cancelled: nothing moves.
    {
        Choix choix{classeA, false};
        Commande("CmdModifierClasseElevesSelectionnes");
        EXPECT_EQ(choix.ouvertures, 1);
    }
    EXPECT_EQ(LireClasseEleveEntreDates(eleves[0], d, f), classeB);
}

TEST_F(CommandesElevesFenetre, EntrepriseEtResponsablesDesElevesChoisis) {
    CliquerEleve(2);
    {
        Choix choix{acme};
        Commande("CmdModifierEntrepriseElevesSelectionnes");
        EXPECT_EQ(choix.ouvertures, 1);
        EXPECT_EQ(choix.vus.size(), 2u) << "both firms, by name";
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[2]));
    EXPECT_EQ(EleveCourant().Entreprise, acme) << "MARTIN";
    {
        Choix choix{durand};
        Commande("CmdAffecterResponsables");
        EXPECT_EQ(choix.ouvertures, 1);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[2]));
    EXPECT_EQ(EleveCourant().Responsables, durand);
    // The "none" row, first, takes the guardians away.
    {
        Choix choix{0};
        Commande("CmdAffecterResponsables");
        ASSERT_FALSE(choix.vus.empty());
        EXPECT_EQ(choix.vus.front(), 0u);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[2]));
    EXPECT_EQ(EleveCourant().Responsables, 0u);
}

// Without any firm in the base there is nothing to choose: the command stays greyed instead of
// opening an empty list; the first firm entered brings it back.
TEST_F(CommandesElevesFenetre, SansEntrepriseLaCommandeEstGrisee) {
    CliquerEleve(0);
    SupprimerEntreprisesNonUtilisees();
    ASSERT_EQ(UniteEntreprises().Compter(), 0u);
    essai_coquille::TournerJusquAOisivete();
    QAction* a = FicheMenus()->Action("CmdModifierEntrepriseElevesSelectionnes");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(a->isEnabled());
    ASSERT_TRUE(CreerEntreprise("ACME"));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(a->isEnabled());
}

} // namespace
} // namespace tvl
