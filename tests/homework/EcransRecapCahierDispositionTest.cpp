// The layout the three recap screens share, over the fixture timetable as the supervisor: docked in
// hosts of several widths and resized while docked, each lays its docked panel over the host, its
// classes list at the left under the title, the weeks and the gap, and its content panel beside it
// out to the docked panel's right edge; the notebook recap's subject picker shares the left column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <string>
#include <utility>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "marks/ConnexionNotes.h"
#include "people/ListesRessources.h"
#include "tables/EssaiCours.h"

namespace tvl {
namespace {

// Checks the geometry that three recap screens share by driving them all through one table of
// function pointers. For each table row, the test sizes a host widget, docks the screen in it,
// reads the form back and compares the panels' rectangles with values computed from the host's
// current size. It does so on a fresh docking at each width, then on a single docking whose host
// changes size. The fixture prepares the period, the selected class and the login these screens
// are opened with, and undocks them all at the end.
struct EcranRecapEssai {
    const char* Nom;
    void (*Afficher)(QWidget* hote);
    void (*Retirer)();
    TFicheEcranRecapCdT* (*Fiche)();
};

// The lambdas without captures convert to plain function pointers. Those in the last column also
// bring each form's own pointer type to the common base, since a function returning another
// pointer type would not convert to Fiche's type.
const EcranRecapEssai kEcransRecap[] = {
    {"workload", [](QWidget* h) { AfficherChargeDeTravail(h, 0); }, RetirerChargeDeTravail, []() -> TFicheEcranRecapCdT* { return FicheChargeDeTravailDesClasses(); }},
    {"work given", [](QWidget* h) { AfficherRecapTravailDonne(h, 0); }, RetirerRecapTravailDonne,
     []() -> TFicheEcranRecapCdT* { return FicheRecapitulatifCahierTexte(); }},
    {"notebook recap", [](QWidget* h) { AfficherRecapCahierDeTexte(h); }, RetirerRecapCahierDeTexte,
     []() -> TFicheEcranRecapCdT* { return FicheRecapitulatifCahierDeTexte(); }},
};

class DispositionEcransRecap : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // As members, the guards are built before SetUp overwrites these globals and destroyed after
    // TearDown has run.
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    essai::GardeCrochet<OptionsRecapCahierDeTexte> gardeOptions{OptionsRecapCDT};
    essai::GardeCrochet<CibleTravailDonne> gardeCibleTravail{CibleTravailDonneCDT};
    essai::GardeCrochet<CibleRecapCahierDeTexte> gardeCibleRecap{CibleRecapCDT};
    essai::GardeCrochet<uint32_t> gardeClasse{ClasseChargeDeTravail};
    QWidget fenetre;
    // Owned by fenetre as its Qt parent, so it is never deleted here.
    QWidget* hote = nullptr;

    // The base SetUp runs first because the rest reads quinzaine and e. The login comes last, and
    // its failure skips the test body, though TearDown still runs.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        OptionsRecapCDT = {};
        LongSetVider(MatieresSelectionneesRecap);
        PeriodeRecapCDT = {};
        PeriodeRecapCDT.Semaines.Ajouter(2);
        CibleTravailDonneCDT = {};
        SelectionRessources[kVueRessourceClasses].Remplacer(e.sixieme);
        fenetre.resize(1700, 800);
        hote = new QWidget(&fenetre);
        fenetre.show();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    }
    void TearDown() override {
        // Undocks every screen, since a failed ASSERT leaves the test body before its own Retirer;
        // hote still exists at this point.
        for (const EcranRecapEssai& ecran : kEcransRecap) ecran.Retirer();
        SelectionRessources.Reinitialiser();
        LongSetVider(MatieresSelectionneesRecap);
        EssaiEmploiDuTemps::TearDown();
    }
    void Hote(int largeur, int hauteur) {
        hote->setGeometry(0, 0, largeur, hauteur);
        // Lets pending resize and layout events run before anything is measured.
        QApplication::processEvents();
    }
    // The shared layout of the docked form in the host as it is now.
    void VerifierDisposition(const TFicheEcranRecapCdT& f) {
        SCOPED_TRACE(std::to_string(hote->width()) + "x" + std::to_string(hote->height()));
        const QRect fond = static_cast<QWidget*>(f.Fond)->geometry();
        // A 1280x760 host gives a docked panel of 1265x740.
        EXPECT_EQ(fond, QRect(0, 0, hote->width() - 15, hote->height() - 20));
        const int haut = f.PanelTitre->height() + f.PanelSemaines->height() + f.PanelEcart->height();
        const QRect gauche = static_cast<QWidget*>(f.PanelListeClasse)->geometry();
        const QRect contenu = static_cast<QWidget*>(f.Contenu)->geometry();
        EXPECT_EQ(gauche.left(), 0);
        EXPECT_GE(gauche.width(), 120);
        EXPECT_EQ(gauche.top(), haut) << "the lists start below the title, the weeks and the gap";
        EXPECT_EQ(contenu.top(), gauche.top());
        // QRect::right() is left + width - 1, so + 3 leaves two free pixels: a list 120 wide ends
        // at 119 and the content starts at 122.
        EXPECT_EQ(contenu.left(), gauche.right() + 3) << "the content panel beside the classes list";
        EXPECT_EQ(contenu.right(), fond.width() - 1) << "out to the docked panel's right edge";
        // Ten pixels stay free below: with a panel 740 high, the last content row is 729.
        EXPECT_EQ(contenu.bottom(), fond.height() - 11);
        // The cast gives null for the other two screens, which then take the else branch, as does
        // a notebook recap with its picker hidden: the classes list alone must fill the column.
        const auto* recap = dynamic_cast<const TFicheRecapitulatifCahierDeTexte*>(&f);
        if (recap && recap->ListeMatieresVisible) {
            const QRect matieres = static_cast<QWidget*>(recap->PanelListeMatiere)->geometry();
            EXPECT_EQ(matieres.top(), gauche.bottom() + 1) << "the subject picker under the classes list";
            EXPECT_EQ(matieres.width(), gauche.width());
            EXPECT_EQ(matieres.bottom(), contenu.bottom());
        } else {
            EXPECT_EQ(gauche.bottom(), contenu.bottom());
        }
    }
};

// Docked in a host of each width, then the host resized while docked: the layout follows it.
TEST_F(DispositionEcransRecap, LesPanneauxSuiventLHote) {
    for (const EcranRecapEssai& ecran : kEcransRecap) {
        SCOPED_TRACE(ecran.Nom);
        for (const int largeur : {640, 1000, 1280, 1680}) {
            Hote(largeur, 760);
            ecran.Afficher(hote);
            QApplication::processEvents();
            const TFicheEcranRecapCdT* f = ecran.Fiche();
            ASSERT_NE(f, nullptr);
            VerifierDisposition(*f);
            // Undocked before the next width, so that each pass tests a new docking and not a
            // resize.
            ecran.Retirer();
        }
        Hote(1280, 760);
        ecran.Afficher(hote);
        QApplication::processEvents();
        ASSERT_NE(ecran.Fiche(), nullptr);
        // No Retirer between these sizes: both shrinking and growing must move the panels of the
        // form already docked. At 900x600 the panel becomes 885x580.
        for (const auto& [largeur, hauteur] : {std::pair{900, 600}, std::pair{1680, 780}, std::pair{700, 700}}) {
            Hote(largeur, hauteur);
            VerifierDisposition(*ecran.Fiche());
        }
        ecran.Retirer();
        // Once undocked, the accessor must return null and not the former form.
        EXPECT_EQ(ecran.Fiche(), nullptr);
    }
}

} // namespace
} // namespace tvl
