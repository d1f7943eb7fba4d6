#pragma once
// The results tab of the real program on the demonstration base, for its pages' tests: an
// administrator made on the users screen and logged in through the login window, the pages shown,
// a page's tab clicked, teachers picked in the teachers list; the tab's remembered page and views
// come back for the tests after.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OngletsEssai.h"
#include "admin/MotDePasse.h"
#include "controls/EtatFenetre.h"
#include "people/ListeProfesseurs.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/FicheResultats.h"

namespace tvl::essai_demo {

class OngletResultatsSurDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<int> vueClasse_{VueClasseMemorisee};
    // a teacher's opening asks the password at the next openings of the process: the program's own
    // state comes back for the tests after
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    // That administrator typed on the users screen, logged in through the login window with that
    // command line (its access mode among it); then the window.
    void OuvrirAdministrateur(const ::essai::CompteEssai& compte, const char* nom, const std::vector<std::string>& ligne = {}) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{compte, nom}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [ligne] { return ConnecterEtChoisirModeAcces(ligne); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // "Classes|Groupes|..." : the captions of the pages shown, in order.
    static std::string PagesVues() { return ::essai::OngletsVus(OngletsResultats()); }
    // The page's tab clicked with the mouse, the loop run until idle.
    static void CliquerPage(int page) {
        QTabWidget* o = OngletsResultats();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
};

// The teachers list's first row clicked, then its row `nombre` - 1 shift-clicked (with 0, the last
// row shown).
inline void ChoisirPremiersProfesseurs(int nombre) {
    TFicheListeProfesseurs* l = FicheListeProfesseurs();
    ASSERT_TRUE(l);
    TVyxStringList* liste = l->ListeProfesseurs->Liste;
    ASSERT_GT(liste->RowCount(), liste->FixedRows() + 1);
    auto clic = [&](int row, Qt::KeyboardModifiers m) {
        vcl::TRect r;
        liste->RectangleCellule(0, row, r);
        QTest::mouseClick(liste->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    };
    clic(liste->FixedRows(), {});
    const int derniere = nombre > 0 ? liste->FixedRows() + nombre - 1
                                    : std::min(liste->RowCount() - 1, liste->FixedRows() + liste->VisibleRowCount() - 1);
    clic(derniere, Qt::ShiftModifier);
}

} // namespace tvl::essai_demo
