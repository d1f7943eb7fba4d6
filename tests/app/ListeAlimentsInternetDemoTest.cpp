// The dish lists of the real program, reached as a user reaches them on the demonstration base: the
// Internet tab, its menus page, a meal's dialog, the panel of a kind. The user is made on the users
// screen with the menus right alone. Dishes created in the list's edit mode and ticked become the
// meal's on the dialog's Valider and are there after the base is saved and opened again; a dialog
// cancelled drops every tick of every kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "MenusCantineDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/web/SaisieRepasCantine.h"
#include "tables/web/SelectionAlimentsInternet.h"
#include "tables/web/TvlCantine.h"
#include "web/ListeAlimentsInternet.h"
#include "web/MenusInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace liste_aliments_demo {

constexpr ::essai::CompteEssai kGestionPlats{"GP", "PLATS"};

using essai_comptes::DroitDecoche;
// Each entry names a group box, a check box in it and the matching right. These three cover news
// access, news entry and the diary, which the account must not have.
const DroitDecoche kDecocheAccesActualitesPlats{"GBInternet", "SBAccesActualites", Droit::SBAccesActualites};
const DroitDecoche kDecocheSaisieActualitesPlats{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
const DroitDecoche kDecocheAgendaPlats{"GBInternet", "SBSaisieAgenda", Droit::SBSaisieAgenda};

// The three rights listed first are unticked on the users screen and menus entry is the one
// expected to remain. The test therefore shows that this right alone is enough to create dishes
// and fill in a meal.
const essai_comptes::CompteALEcran kCompteGestionPlats{kGestionPlats, "Gestion des plats", "Plats seuls",
                                                       {kDecocheAccesActualitesPlats, kDecocheSaisieActualitesPlats, kDecocheAgendaPlats},
                                                       {Droit::SBSaisieMenus}};

// The helpers below reach the list through the global dialog pointer without testing it, so they
// may be called only while a dish list is open, in practice inside the callback given to
// DansListePlats.
TVyxStringList* ListePlatsDemo() { return FicheListeSelectionInternetAliment->ListeSelection->Liste; }

// Converts a position in Lignes to a grid row by adding the fixed rows: with one fixed row, the
// entry at index 0 is on row 1. A name not in the list gives -1. Look the row up again for each
// click, since adding a dish can move the others.
int RangeePlatDemo(const std::string& nom) {
    const auto& lignes = FicheListeSelectionInternetAliment->Lignes;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Nom.Texte() == nom) return int(i) + ListePlatsDemo()->FixedRows();
    return -1;
}

// False means either unticked or not in the list, so a test expecting false has to establish
// separately that the dish is there.
bool PlatCocheDemo(const std::string& nom) {
    for (const auto& l : FicheListeSelectionInternetAliment->Lignes)
        if (l.Nom.Texte() == nom) return l.Etat == kAlimentChoisi;
    return false;
}

// Clicks the middle of the cell through the list's client widget, whose coordinates
// RectangleCellule uses. The row must exist: the -1 of RangeePlatDemo is not filtered here.
void CliquerListePlatsDemo(int col, int row) {
    vcl::TRect r;
    ListePlatsDemo()->RectangleCellule(col, row, r);
    QTest::mouseClick(ListePlatsDemo()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

// The check comes first because a simulated click on a hidden or disabled button would achieve
// nothing. A failed ASSERT leaves only this helper; the calling callback carries on.
void CliquerBoutonPlatsDemo(QWidget* w) {
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

class ListeAlimentsInternetDemo : public PageMenusDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    ::essai::GardeCrochet<PeriodeMensuelleRetenue> periode_{PeriodeRetenue()};

    // GoogleTest runs this even after a fatal failure in the test body, so the list is finalised
    // on that path too, and before the base class takes its own part down.
    void TearDown() override {
        FinaliserListeAlimentsInternet();
        PageMenusDemoEssai::TearDown();
    }

    // Confirms that the login produced the intended user: not an administrator, in modification
    // mode, and allowed to enter menus. Without these checks a later success could come from wider
    // rights.
    void OuvrirGestionnairePlats() {
        ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet(kCompteGestionPlats, {}, 1400, 900));
        ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
        ASSERT_TRUE(ModeAccesEnModification());
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieMenusHorsModeEnseignant());
    }
    void OuvrirPageMenusPlats() {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageInternet(kPageNetMenus));
        // The displayed page is numbered one above the constant used to open it.
        ASSERT_EQ(PageNetAffichee(), kPageNetMenus + 1);
        ASSERT_NE(Grille(), nullptr);
    }
    // The dish list a panel of the dialog opens, answered once by `repondre`; its result.
    static int DansListePlats(TVyxPanel* panneau, const std::function<void(TFicheListeSelectionInternetAliment*)>& repondre) {
        // Counts how often the responder ran, so a click that opens no list is reported instead of
        // silently skipping the checks inside the callback.
        int vus = 0;
        test::Repondeur<TFicheListeSelectionInternetAliment> r([&](TFicheListeSelectionInternetAliment* l) {
            ++vus;
            // Lets the list finish its pending events before the callback starts clicking on it.
            QApplication::processEvents();
            repondre(l);
        });
        // The responder has to be in place before this click, which opens the list. It stays alive
        // until the method returns.
        QTest::mouseClick(panneau, Qt::LeftButton, {}, panneau->rect().center());
        QApplication::processEvents();
        // EXPECT is used because the method returns a value, and GoogleTest's ASSERT macros
        // compile only in functions returning void.
        EXPECT_EQ(vus, 1);
        return vus;
    }
    // Picks a month from the calendar's first day plus 40, then searches from the 8th for weekday
    // number 3 that is not a holiday. A calendar starting on 1 September gives 11 October, so the
    // search starts on 8 October. The year and month are set before the search: the first
    // candidate falls between the 8th and the 14th, and skipping two holidays still ends by the
    // 28th.
    static double JourDeTestPlats(int& annee, int& mois) {
        const double premier = LireCalendrier().PremierJour;
        int32_t a, m, j;
        DecoderDate(premier + 40, a, m, j);
        annee = a;
        mois = m;
        double d = EncoderDate(a, m, 8);
        while (JourIsoTableauMensuel(d) != 3 || EstJourFerie(d)) d += 1;
        return d;
    }
    // Returns the first meal entered on that date, or 0 when there is none. Only the date is
    // compared; exact equality of doubles works because both are whole days.
    static uint32_t RepasDuMidi(double jour) {
        for (const RepasSaisi& x : RepasParDate())
            if (x.Date == jour) return x.Numero;
        return 0;
    }
};

TEST_F(ListeAlimentsInternetDemo, PlatsCreesCochesPuisRelus) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnairePlats());
    ASSERT_NO_FATAL_FAILURE(OuvrirPageMenusPlats());
    int annee, mois;
    const double jour = JourDeTestPlats(annee, mois);
    ASSERT_NO_FATAL_FAILURE(AllerAuMois(annee, mois));
    // The day must start empty, so that a nonzero number after Valider proves the dialog created
    // the meal.
    ASSERT_EQ(RepasDuMidi(jour), 0u);

    const int vus = DansDialogueRepas([&] { DoubleCliquerCellule(jour); }, [&](TFicheAffInternetSaisieRepas* d) {
        // the cheeses: a new one typed in the edit mode, then ticked
        DansListePlats(d->EditFromage, [&](TFicheListeSelectionInternetAliment* l) {
            EXPECT_EQ(l->windowTitle(), win::ToQString(TraduireCle("EcnLstSelectionInternetAlimentFromage")));
            CliquerBoutonPlatsDemo(l->BtnModifier);
            ASSERT_TRUE(l->ModeEdition);
            // Cell (0, 0) is the creation row, and the result 1 means one in-place entry was
            // answered. The dishes are typed with Tomme first, so the Bleu-first captions checked
            // later cannot merely reflect typing order.
            EXPECT_EQ(::essai::RepondreSaisies({"Tomme de Savoie"}, [] { CliquerListePlatsDemo(0, 0); }), 1);
            EXPECT_EQ(::essai::RepondreSaisies({"Bleu d'Auvergne"}, [] { CliquerListePlatsDemo(0, 0); }), 1);
            // Proves the dish is listed, which the unticked check further down could not tell by
            // itself.
            ASSERT_GE(RangeePlatDemo("Tomme de Savoie"), 1);
            test::SauverImage(l, "liste-aliments-demo-edition-gestionnaire-plats");
            // In edit mode this button returns to the ticking view; the list itself stays open.
            CliquerBoutonPlatsDemo(l->BtnQuitter);
            EXPECT_FALSE(PlatCocheDemo("Tomme de Savoie")) << "a new dish comes unticked";
            // One dish is ticked through column 1 and the other through column 0, as a click in
            // either column must toggle the tick.
            CliquerListePlatsDemo(1, RangeePlatDemo("Tomme de Savoie"));
            CliquerListePlatsDemo(0, RangeePlatDemo("Bleu d'Auvergne"));
            EXPECT_TRUE(PlatCocheDemo("Tomme de Savoie") && PlatCocheDemo("Bleu d'Auvergne"));
            test::SauverImage(l, "liste-aliments-demo-coches-gestionnaire-plats");
            CliquerBoutonPlatsDemo(l->BtnValider);
        });
        // A caption just written from the list joins names with "/ ", while the stored meal and
        // the reopened dialog use " / ".
        EXPECT_EQ(d->EditFromage->Caption(), "Bleu d'Auvergne/ Tomme de Savoie");
        // a main dish created and ticked, then the list cancelled: the panel stays as it was
        DansListePlats(d->EditPlatPrincipal, [&](TFicheListeSelectionInternetAliment* l) {
            CliquerBoutonPlatsDemo(l->BtnModifier);
            ::essai::RepondreSaisies({"Poulet basquaise"}, [] { CliquerListePlatsDemo(0, 0); });
            CliquerBoutonPlatsDemo(l->BtnQuitter);
            CliquerListePlatsDemo(1, RangeePlatDemo("Poulet basquaise"));
            CliquerBoutonPlatsDemo(l->BtnAnnuler);
        });
        EXPECT_EQ(d->EditPlatPrincipal->Caption(), "");
        EXPECT_TRUE(d->ButtonValider->isEnabled()) << "a dish is enough";
        test::SauverImage(d, "liste-aliments-demo-dialogue-gestionnaire-plats");
        QTest::mouseClick(d->ButtonValider, Qt::LeftButton);
    });
    ASSERT_EQ(vus, 1);
    uint32_t repas = RepasDuMidi(jour);
    ASSERT_NE(repas, 0u);
    // Only the ticked cheeses reach the meal; the main dish ticked in the cancelled list must not.
    EXPECT_EQ(PlatsDuRepas(repas, kPlatFromage), "Bleu d'Auvergne / Tomme de Savoie");
    EXPECT_EQ(PlatsDuRepas(repas, kPlatPrincipal), "");
    EXPECT_FALSE(TableAlimentsInternetExiste());

    // The meal opened again: the cheese list shows its ticks; one unticked, then the dialog
    // cancelled: nothing changes.
    ASSERT_EQ(DansDialogueRepas([&] { DoubleCliquerCellule(jour); },
                                     [&](TFicheAffInternetSaisieRepas* d) {
                                         EXPECT_EQ(d->EditFromage->Caption(), "Bleu d'Auvergne / Tomme de Savoie");
                                         DansListePlats(d->EditFromage, [&](TFicheListeSelectionInternetAliment* l) {
                                             EXPECT_TRUE(PlatCocheDemo("Tomme de Savoie") && PlatCocheDemo("Bleu d'Auvergne"));
                                             // Valider on the list changes just the dialog's
                                             // panel, as the shorter caption shows. The meal keeps
                                             // both cheeses because the dialog is then cancelled.
                                             CliquerListePlatsDemo(1, RangeePlatDemo("Tomme de Savoie"));
                                             CliquerBoutonPlatsDemo(l->BtnValider);
                                         });
                                         EXPECT_EQ(d->EditFromage->Caption(), "Bleu d'Auvergne");
                                         QTest::mouseClick(d->ButtonAnnuler, Qt::LeftButton);
                                     }),
              1);
    EXPECT_EQ(PlatsDuRepas(repas, kPlatFromage), "Bleu d'Auvergne / Tomme de Savoie");
    EXPECT_FALSE(TableAlimentsInternetExiste());

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    // The number is looked up again by date rather than assumed unchanged after reopening.
    repas = RepasDuMidi(jour);
    ASSERT_NE(repas, 0u);
    EXPECT_EQ(PlatsDuRepas(repas, kPlatFromage), "Bleu d'Auvergne / Tomme de Savoie");
    // The search also makes the dish found the current one, which AlimentCourant reads next, so it
    // must come first. The kind expected is that of the panel whose list created the dish.
    ASSERT_TRUE(AlimentsTrouverParNom("Poulet basquaise")) << "a dish created in a list cancelled stays a dish";
    EXPECT_EQ(AlimentCourant().Plat, kPlatPrincipal);
}

} // namespace liste_aliments_demo
} // namespace
} // namespace tvl::essai_demo
