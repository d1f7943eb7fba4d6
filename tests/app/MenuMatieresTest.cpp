// The edit menu's commands of the subjects list in the main window, driven with the mouse: greyed
// while no subject is selected, enabled once a row is clicked; the reference subject chosen through
// the menu lands in the base.
#include "Artefacts.h"
#include <gtest/gtest.h>
#include "UtilisateursEssai.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeMatieres.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// Builds the full path of an image to keep: the artefacts folder, a slash, then nom as given, so
// nom must carry its own extension.
std::string ArtefactMenuMatieres(const std::string& nom) {
    essai::DossierArtefacts();
    return essai::DossierArtefacts().toStdString() + "/" + nom;
}

class MenuMatieres : public ::testing::Test {
public:
    // The guards cover process-wide globals. GoogleTest builds a fixture's members before SetUp
    // and destroys them after TearDown, so they are in place before SetUp replaces the message
    // hook and are still there while TearDown closes the base.
    essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    essai::GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TEtatUtilisateur> etat_{EtatUtilisateur};
    // the user the test logs in
    ::essai::ConnexionEssai connexion_;
    // Borrowed from EcranPrincipal(): TearDown frees the window through LibererFenetrePrincipale,
    // so a test must not delete it.
    TEcranPrincipal* f = nullptr;

    void SetUp() override {
        // Answers messages without a user: No whenever the buttons include mbNon, otherwise OK.
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbNon) ? vcl::mrNo : vcl::mrOk);
        };
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        f->SetBounds(0, 0, 1024, 700);
        f->show();
        TournerJusquAOisivete();
        // the supervisor, in modification
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        EtatUtilisateur.Verrouille = false;
    }
    // Also runs when the login assertion in SetUp fails, hence the test on BaseChargee. The
    // resource view is deselected while the base and the window still exist.
    void TearDown() override {
        DeselectionnerVueRessource();
        if (BaseChargee()) FermerBaseApresConfirmation();
        LibererFenetrePrincipale();
        LibererFichesOuvertes();
    }
    // Opens the menu by clicking its title in the bar and leaves it open for the caller. A missing
    // menu gives a non-fatal failure and nullptr, so callers assert the result before using it.
    static QMenu* OuvrirEdition() {
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QMenu* m = FicheMenus()->Menu("MenuEdition");
        EXPECT_NE(m, nullptr);
        if (!m) return nullptr;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(m->isVisible());
        return m;
    }
    // Returning true stops the walk, here at the first subject with that code and a non-zero
    // MetaMatiere. Zero therefore means either an unknown code or no reference subject.
    static uint32_t MetaDe(const std::string& code) {
        uint32_t meta = 0;
        UniteMatieres().Parcourir(1, [&] {
            if (MatiereCourante().Code.Texte() == code) meta = MatiereCourante().MetaMatiere;
            return meta != 0;
        });
        return meta;
    }
};

TEST_F(MenuMatieres, AffecterUneMatiereDEquivalenceParLeMenu) {
    CreerBaseVide();
    TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerMatiere("Physique", "PHYS", 0, 0xFFFF, false));
    ASSERT_TRUE(CreerMatiere("Chimie", "CHIM", 0, 0xFFFF, false));
    MatieresExtraireTout();
    SelectionnerVueRessource(kVueRessourceMatieres, f->Hote, 0);
    TournerJusquAOisivete();
    TFicheListeMatieres* liste = FicheListeMatieres();
    ASSERT_NE(liste, nullptr);
    QAction* affecter = FicheMenus()->Action("CmdAffecterMetaMatiereMatieres");
    QAction* couleur = FicheMenus()->Action("CmdCouleurMetaMatieresMatieres");
    ASSERT_NE(affecter, nullptr);
    ASSERT_NE(couleur, nullptr);

    // nothing selected: both shown, greyed
    QMenu* m = OuvrirEdition();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(affecter->isVisible());
    EXPECT_FALSE(affecter->isEnabled());
    EXPECT_FALSE(couleur->isEnabled());
    // Closes the popup so that the next OuvrirEdition opens it afresh.
    QTest::keyClick(m, Qt::Key_Escape);

    // the PHYS row clicked
    int row = -1;
    for (size_t i = 0; i < liste->Lignes.size(); ++i) {
        // Lignes holds record numbers, so the record must be made current before its code is read.
        // The grid counts its fixed rows too: with one fixed row, index 1 is grid row 2.
        StockageAllerAuRecord(UniteMatieres().Table(), liste->Lignes[i].Matiere);
        if (MatiereCourante().Code.Texte() == "PHYS") row = int(i) + liste->ListeMatieres->Liste->FixedRows();
    }
    ASSERT_GE(row, 0);
    vcl::TRect r;
    liste->ListeMatieres->RectangleCellule(0, row, r);
    QTest::mouseClick(liste->ListeMatieres->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
    TournerJusquAOisivete();
    m = OuvrirEdition();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(affecter->isEnabled());
    EXPECT_TRUE(couleur->isEnabled()) << "the program's colour dialog is there";
    {
        // The popup is a window of its own, absent from the grab of f, so it is painted over at
        // its mapped screen position.
        QPixmap image = f->grab();
        QPainter p(&image);
        p.drawPixmap(f->mapFromGlobal(m->pos()), m->grab());
        p.end();
        EXPECT_TRUE(image.save(QString::fromStdString(ArtefactMenuMatieres("menu-edition-matieres.png"))));
    }

    // the chemistry's reference subject chosen in the chooser
    const uint32_t cible = MetaDe("CHIM");
    ASSERT_NE(cible, 0u);
    // The two must differ at the start, or the final comparison would pass without the command
    // doing anything.
    ASSERT_NE(MetaDe("PHYS"), cible);
    bool choisi = false;
    // Set up before the click that opens the chooser. A failed assertion inside leaves only the
    // lambda, so choisi stays false and is checked afterwards.
    test::Repondeur<TFicheSelection> choix([&](TFicheSelection* s) {
        const int p = PositionElementSelection(cible);
        ASSERT_GT(p, 0);
        auto* l = s->ListeSelection;
        vcl::TRect c;
        // Positions start at 1, hence the minus one: with one fixed row, position 1 is grid row 1.
        l->RectangleCellule(0, p + l->Liste->FixedRows() - 1, c);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint(c.Left + 40, (c.Top + c.Bottom) / 2));
        QTest::mouseClick(s->BoutonValider, Qt::LeftButton);
        choisi = true;
    });
    // Clicks the entry in the menu still open from the second OuvrirEdition.
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(affecter).center());
    TournerJusquAOisivete();
    EXPECT_TRUE(choisi);
    EXPECT_EQ(MetaDe("PHYS"), cible);
}

} // namespace
} // namespace tvl
