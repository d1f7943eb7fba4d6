// The main data screens' lists on the demonstration base, shown by the supervisor at the smallest
// window the program is used in, 1024 x 700, and at a large one, 1600 x 1000: no cell of the pupils,
// teachers, guardians and staff lists, nor of the school-life lists, shows its text cut by its
// column. Each sheet of the data, school-life and discipline tabs is opened, two levels down, and
// each display a data page or the recaps host switches to with its buttons, a pupil chosen; a
// picture of each goes to build/test-artifacts/cellules-entieres-<size>-<place>.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "CellulesCoupees.h"
#include "ConnexionDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "people/FicheDonnees.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

struct Taille {
    int Largeur, Hauteur;
};

class CellulesEntieres : public essai_demo::FenetreConnectee, public ::testing::WithParamInterface<Taille> {
public:
    std::vector<std::string> fautes;
    std::set<std::string> vues;  // one report per cut text and list

    void Verifier(const std::string& ou) {
        QString nom = QString::fromStdString(ou).toLower();
        nom.replace(QRegularExpression("[^a-z0-9\u00e0-\u00ff]+"), "-");
        f->grab().save(::essai::DossierArtefacts() + "/cellules-entieres-" + nom + ".png");
        for (const essai_textes::CelluleCoupee& c : essai_textes::CellulesCoupees(f)) {
            if (!vues.insert(c.Liste + "|" + c.Texte).second) continue;
            fautes.push_back(ou + ": \"" + c.Texte + "\" (" + c.Liste + ") needs " + std::to_string(c.Besoin) + " px, has " +
                             std::to_string(c.Place));
        }
    }
    // The displays a data page switches between with its buttons ("BtnAfficher..."), each in turn.
    void ParcourirAffichages(QWidget* page, const std::string& ou, int profondeur) {
        std::vector<QPointer<QAbstractButton>> boutons;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith("BtnAfficher") && b->isVisible() && b->isEnabled()) boutons.push_back(b);
        for (const QPointer<QAbstractButton>& b : boutons) {
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            const std::string ici = ou + " / " + b->objectName().toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
            Verifier(ici);
            ParcourirFeuillets(page, ici, profondeur + 1);
        }
    }
    // The recaps and statistics host switches its views with buttons of its own: each in turn, so
    // that no view is left to the one a test before chose last.
    void ParcourirVuesHote(const std::string& ou) {
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        std::vector<QPointer<QWidget>> boutons;
        for (TVyxSpeedButton* b : hote->Boutons())
            if (b->isVisible()) boutons.push_back(b);
        for (const QPointer<QWidget>& b : boutons) {
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            essai_coquille::TournerJusquAOisivete();
            Verifier(ou + " / " + b->objectName().toStdString());
        }
    }
    // Each sheet of the page controls under the widget (those not inside another one under it),
    // clicked in turn, and those of each sheet, two levels down.
    void ParcourirFeuillets(QWidget* racine, const std::string& ou, int profondeur) {
        if (profondeur > 2 || !racine) return;
        std::vector<QPointer<QTabWidget>> classeurs;
        for (QTabWidget* t : racine->findChildren<QTabWidget*>()) {
            if (!t->isVisible()) continue;
            bool dansUnAutre = false;
            for (QWidget* p = t->parentWidget(); p && p != racine; p = p->parentWidget())
                if (qobject_cast<QTabWidget*>(p)) dansUnAutre = true;
            if (!dansUnAutre) classeurs.push_back(t);
        }
        for (const QPointer<QTabWidget>& t : classeurs)
            for (int i = 0; t && i < t->count(); ++i) {
                if (!t->isVisible() || !t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                essai_coquille::TournerJusquAOisivete();
                if (!t || t->currentIndex() != i) continue;
                const std::string ici = ou + " / " + t->tabText(i).toStdString();
                Verifier(ici);
                ParcourirVuesHote(ici);
                ParcourirFeuillets(t->currentWidget(), ici, profondeur + 1);
                ParcourirAffichages(t->currentWidget(), ici, profondeur + 1);
            }
    }
};

TEST_P(CellulesEntieres, ListesDesDonneesEtDeLaVieScolaire) {
    const Taille t = GetParam();
    ASSERT_NO_FATAL_FAILURE(Connecter("SPR", "CHEF", t.Largeur, t.Hauteur));
    // a pupil chosen: his file and his school-life lists show
    TTableStockage* eleves = UniteEleves().Table();
    ASSERT_TRUE(StockageAllerAuPremier(eleves, 0));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{StockageNumeroRecordCourant(eleves)});
    int ouverts = 0;
    for (const int onglet : {kOngletDonnees, 6, 7}) {
        SelectionnerOnglet(onglet, 0, true);
        essai_coquille::TournerJusquAOisivete();
        if (OngletCourant != onglet) continue;
        ++ouverts;
        const std::string ou = std::to_string(t.Largeur) + "x" + std::to_string(t.Hauteur) + " tab " + std::to_string(onglet);
        Verifier(ou);
        ParcourirFeuillets(f, ou, 0);
    }
    EXPECT_EQ(ouverts, 3);
    for (const std::string& faute : fautes) ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(Tailles, CellulesEntieres, ::testing::Values(Taille{1024, 700}, Taille{1600, 1000}),
                         [](const ::testing::TestParamInfo<Taille>& i) {
                             return std::to_string(i.param.Largeur) + "x" + std::to_string(i.param.Hauteur);
                         });

} // namespace
} // namespace tvl
