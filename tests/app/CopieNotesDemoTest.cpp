// The edit menu's copy of the marks grid in the real main window on the demonstration base, with
// the rights of an administrator made on the users screen: the grid's text read back from Qt's
// clipboard, and the clipboard left alone while the grid shows no service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/RegistreCoquille.h"
#include "marks/saisie/CopieTableauNotes.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "platform/vcl/Graphics.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kAdministrateurCopie{"AD", "ADMIN"};

class CopieNotesDemo : public essai_demo::FenetreSurDemo {
protected:
    void OuvrirAdministrateur(int largeur, int hauteur) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurCopie, "Administrateur"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurCopie, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    // "Copier le tableau de notes" chosen in the edit menu with the mouse.
    static void CopierParLeMenu() {
        QMenu* m = FicheMenus()->Menu("MenuEdition");
        ASSERT_NE(m, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        QAction* a = FicheMenus()->Action("CmdCopierPressePapier");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible());
        ASSERT_TRUE(a->isEnabled());
        EXPECT_EQ(a->text(), QString("Copier le tableau de notes"));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

void CdCliquerLigne(TVyxSortedStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, ligne, r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

TEST_F(CopieNotesDemo, LaGrilleDesNotesVaAuPressePapier) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(1300, 860));
    SelectionnerOnglet(kOngletNotes, 2, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageNote, nullptr);
    QClipboard* pp = QApplication::clipboard();
    const QString avant = "texte d'avant";
    pp->setText(avant);
    // no service shown: nothing to copy, the clipboard keeps its text
    ASSERT_NO_FATAL_FAILURE(CopierParLeMenu());
    EXPECT_EQ(pp->text(), avant);

    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
    essai_coquille::TournerJusquAOisivete();
    TVyxSortedStringList* services = FicheListeServicesSelection->ListeServicesSelection;
    for (int k = services->Liste->FixedRows(); k < services->Liste->RowCount() && FicheAffichageNote->Grille.Colonnes.empty(); ++k)
        CdCliquerLigne(services, k);
    const GrilleNotes& g = FicheAffichageNote->Grille;
    ASSERT_FALSE(g.Colonnes.empty()) << "a service with tests";
    ASSERT_FALSE(g.Lignes.empty());
    test::SauverImage(f, "copie-notes-demo-grille-administrateur");
    ASSERT_NO_FATAL_FAILURE(CopierParLeMenu());
    const std::string copie = vcl::QStringToAnsi(pp->text());
    ASSERT_NE(pp->text(), avant);
    // the lines: titles, subjects, coefficients, one per pupil, each ended by CR LF
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = copie.find("\r\n", debut)) != std::string::npos; debut = fin + 2) lignes.push_back(copie.substr(debut, fin - debut));
    EXPECT_EQ(debut, copie.size()) << "the text ends with a line end";
    EXPECT_EQ(copie.find('\r', 0) , copie.find("\r\n"));
    ASSERT_EQ(lignes.size(), 3 + g.Lignes.size());
    EXPECT_EQ(lignes[0].rfind("\tMoyenne\tMoyenne brute\t", 0), 0u) << lignes[0];
    const LigneEleveGrille& premier = g.Lignes[g.Ordre.empty() ? 0 : g.Ordre[0]];
    EXPECT_EQ(lignes[3].rfind(premier.Nom + "\t" + NoteEnTexte(premier.MoyenneNette, false, false) + "\t", 0), 0u) << lignes[3];
    for (const std::string& l : lignes) EXPECT_EQ(std::count(l.begin(), l.end(), '\n'), 0);
    // the whole text is the grid's
    std::array<bool, 3> periodes{};
    for (size_t p = 0; p < 3; ++p) periodes[p] = FicheAffichageNote->ColonnesPeriodes[p];
    const std::optional<std::string> attendu = TexteTableauNotes(g, periodes, false);
    ASSERT_TRUE(attendu.has_value());
    EXPECT_EQ(copie, *attendu);
}

} // namespace
} // namespace tvl
