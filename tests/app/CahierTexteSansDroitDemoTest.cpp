// The notebook control printout for an office user made on the users screen, in a group whose
// notebook box is unticked, logged in through the login window: the classes' notebook display has no
// button, and wherever the teachers' and groups' notebook displays can still be reached, Ctrl+P opens
// no control printout.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/AccesDroits.h"
#include "admin/MotDePasse.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "print/PagesDessineesEssai.h"
#include "printouts/lists/EcnImpCahierTexte.h"

namespace tvl::essai_demo {
namespace {
namespace cahier_sans_droit_demo {

constexpr ::essai::CompteEssai kBureauSansCahier{"BC", "BUREAU"};

class CahierSansDroitDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

};

TEST_F(CahierSansDroitDemo, NiBoutonNiImpressionDuControle) {
    test::ImprimantesEssai imprimantes;
    using essai_comptes::DroitDecoche;
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
        profils, {{kBureauSansCahier, "Bureau sans cahier", "Bureau",
                   {{"GBCahierDeTexte", "SBAccesCahierDeTexte", Droit::SBAccesCahierDeTexte}}, {}}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kBureauSansCahier, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_FALSE(droits::AutoriseAccesCahierDeTexte());
    ASSERT_TRUE(droits::AutoriseImpressions()) << "the office user prints the other lists";

    ASSERT_TRUE(AtteindrePageDonnees(kPageClasses));
    ASSERT_NE(FicheDonneeClasse(), nullptr);
    QWidget* boutonClasses = FicheDonneeClasse()->Boutons[5];
    EXPECT_TRUE(!boutonClasses || !boutonClasses->isVisible()) << "the classes' notebook button is hidden";
    test::SauverImage(f, "cahier-sans-droit-classes-bureau");

    // each notebook display still shown, clicked, then Ctrl+P
    const std::vector<std::pair<int, std::function<QWidget*()>>> affichages = {
        {kPageClasses, [] { return FicheDonneeClasse() ? (QWidget*)FicheDonneeClasse()->Boutons[5] : nullptr; }},
        {kPageProfesseurs, [] { return FicheDonneeProfesseur() ? (QWidget*)FicheDonneeProfesseur()->Boutons[kPageCahierTexteProfesseurs] : nullptr; }},
        {kPageGroupes, [] { return FicheDonneeGroupe() ? (QWidget*)FicheDonneeGroupe()->Boutons[kVueCahierTexteGroupe] : nullptr; }},
    };
    for (const auto& [page, bouton] : affichages) {
        SCOPED_TRACE(page);
        if (!AtteindrePageDonnees(page)) continue;
        QWidget* b = bouton();
        if (b && b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            essai_coquille::TournerJusquAOisivete();
        }
        int formes = 0;
        {
            // the display's other printout may open: it is closed, only the control's is counted
            test::Repondeur<QWidget> repondeur([&](QWidget* w) {
                if (dynamic_cast<TFicheImpCahierTexte*>(w)) ++formes;
                if (auto* fo = dynamic_cast<vcl::TForm*>(w))
                    fo->SetModalResult(vcl::mrCancel);
                else
                    w->close();
            });
            CtrlP();
        }
        EXPECT_EQ(formes, 0) << "Ctrl+P does not open the control printout; " << EtatCtrlP;
        messages.clear();
    }
}

} // namespace cahier_sans_droit_demo
} // namespace
} // namespace tvl::essai_demo
