// The print panel's settings a user changes are found again at the next opening, for the
// printouts of the school life and of the notebook that load them: each opened as its print
// command opens it over the fixture timetable, the supervisor logged in, the settings changed with
// the mouse and the keyboard, the form closed with its button, then opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/ImpCahierDeTexteSaisie.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "marks/ConnexionNotes.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/exemption/ImpListeDispense.h"
#include "schoollife/followup/ImpSuivisNonRegles.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/rollcall/FeuilleAppel.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

// What the panel shows of the settings the test changes.
struct ReglagesVusImpression {
    bool NoirEtBlanc = false, NumeroPage = false, Date = false;
    std::string Taille;
    bool PropreOption = false; // the form's own option box, when it has one
    bool operator==(const ReglagesVusImpression&) const = default;
};
void PrintTo(const ReglagesVusImpression& r, std::ostream* os) {
    *os << "{noir et blanc " << r.NoirEtBlanc << ", n° de page " << r.NumeroPage << ", date " << r.Date << ", taille "
        << r.Taille << ", option " << r.PropreOption << "}";
}

class ReglagesImpressionRetrouves : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<ParametresBase> parametres_{ParametresBaseCourante()};
    essai::GardeCrochet<EtatSaisieCahier> etatCahier_{EtatCahier()};
    essai::GardeCrochet<OptionsRecapCahierDeTexte> optionsRecap_{OptionsRecapCDT};
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> periodeRecap_{PeriodeRecapCDT};
    essai::GardeCrochet<CibleRecapCahierDeTexte> cibleRecap_{CibleRecapCDT};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;

    static constexpr const char* kOptions[] = {"impListeDispence",           "impListeSuivisParEleve",
                                               "impListeSuivisNonRegles",    "impAbsencesFeuilleAppel",
                                               "impCahierDeTexteSaisieParProf", "impCahierDeTexteRecapitulatif"};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ParametresBase& p = ParametresBaseCourante();
        p.PremierJour = quinzaine.calendrier.PremierJour;
        p.DernierJour = quinzaine.calendrier.DernierJour;
        p.JoursOuvres = quinzaine.grille.JoursOuvres;
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        // a notebook entry for the entry's printout (Tuesday maths, week 3) and the recap (weeks 3 to 5)
        ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
        ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Le triangle rectangle")));
        EtatCahier().CoursSelectionneCahier = EtatCahier().CoursAfficheParProfesseur = e.mardi;
        EtatCahier().DateAfficheeCahier = Q::Jour(15);
        OptionsRecapCDT = {};
        OptionsRecapCDT.UniquementRemplis = false;
        PeriodeRecapCDT.Semaines = {};
        for (int32_t w = 3; w <= 5; ++w) PeriodeRecapCDT.Semaines.Ajouter(w);
        DonnerDatesRecap();
        CibleRecapCDT = {false, e.sixieme};
    }
    void TearDown() override {
        LibererTableRecapCahierDeTexte();
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        for (const char* n : kOptions)
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }

    static void Cocher(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

    // The printout opened by `ouvrir`; while it shows, `agir` acts on its panel and reads it, then
    // the panel's "Fermer" button is clicked. False when no form was shown or it stayed open.
    static bool Ouvrir(const std::function<bool()>& ouvrir, const std::function<void(vcl::TForm&, TQRVCLImprimante&)>& agir) {
        bool vu = false, ferme = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = dynamic_cast<vcl::TForm*>(w);
                TQRVCLImprimante* p = f && f->isVisible() ? f->findChild<TQRVCLImprimante*>() : nullptr;
                if (!p) continue;
                vu = true;
                agir(*f, *p);
                QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
                // a modal form ends its loop after the click
                ferme = !f->isVisible() || f->ModalResult() != vcl::mrNone;
                if (!ferme) f->Close();
                return;
            }
        });
        EXPECT_TRUE(ouvrir());
        EXPECT_TRUE(vu) << "no printout shown";
        EXPECT_TRUE(ferme) << "its Fermer button left it open";
        return vu && ferme;
    }
    static ReglagesVusImpression Lire(vcl::TForm& f, TQRVCLImprimante& p, const char* option) {
        QCheckBox* propre = option ? f.findChild<QCheckBox*>(option) : nullptr;
        return {p.CheckNoirEtBlanc->isChecked(), p.CheckNumeroPage->isChecked(), p.CheckDate->isChecked(),
                p.ComboTaille->currentText().toStdString(), propre && propre->isChecked()};
    }
};

// Black and white ticked, the page number and the date unticked, the next font size chosen from
// the keyboard and the form's own option box turned over: all of it shows again at the next
// opening, and the first opening showed the panel's defaults.
TEST_F(ReglagesImpressionRetrouves, LesReglagesChangesReviennentALOuvertureSuivante) {
    const SourceImpListeDispense dispenses{false, true, "", {}, "Septembre"};
    SourceImpSuivisParEleve parEleve;
    parEleve.Extraction = {e.alice, e.bruno};
    parEleve.Periode = {Q::Jour(1), Q::Jour(30)};
    SourceImpSuivisNonRegles nonRegles;
    nonRegles.Classes = {e.sixieme};
    nonRegles.Periode = {Q::Jour(1), Q::Jour(30)};
    struct Cas {
        const char* Nom; // also the picture's
        std::function<bool()> Ouvrir;
        const char* Option; // the form's own option box
    } cas[] = {
        {"dispenses", [&] { return OuvrirFicheImpression<TFicheImpListeDispense>(dispenses); }, nullptr},
        {"suivis-par-eleve", [&] { return OuvrirFicheImpression<TFicheImpSuivisParEleve>(parEleve); }, "UnTableauParEleve"},
        {"suivis-non-regles", [&] { return OuvrirFicheImpression<TFicheImpSuivisNonRegles>(nonRegles); }, "ToutDeployer"},
        {"feuilles-d-appel", [] { return OuvrirFicheImpression<TFicheImpAbsenceFeuilleAppel>(false); }, "CheckBoxParGroupe"},
        {"cahier-de-textes-saisi", [] { return OuvrirFicheImpression<TFicheImpCdTSaisie>(DemandeImpCdTSaisieDeLEcran(false)); }, "CheckBoxAvecUrlCdT"},
        {"recapitulatif-du-cahier", [] { return OuvrirFicheImpression<TFicheImpCdTRecapitulatif>(DemandeImpCdTRecapitulatifDesEcrans()); }, "CheckBoxAvecPiecesJointes"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ReglagesVusImpression premiere, changes, seconde;
        ASSERT_TRUE(Ouvrir(c.Ouvrir, [&](vcl::TForm& f, TQRVCLImprimante& p) {
            premiere = Lire(f, p, c.Option);
            Cocher(p.CheckNoirEtBlanc);
            Cocher(p.CheckNumeroPage);
            Cocher(p.CheckDate);
            p.ComboTaille->setFocus();
            QTest::keyClick(p.ComboTaille, Qt::Key_Down);
            if (c.Option) Cocher(f.findChild<QCheckBox*>(c.Option));
            changes = Lire(f, p, c.Option);
        }));
        EXPECT_EQ(premiere.NoirEtBlanc, false);
        EXPECT_EQ(premiere.NumeroPage, true);
        EXPECT_EQ(premiere.Date, true);
        EXPECT_NE(changes.Taille, premiere.Taille) << "the size did not move";
        EXPECT_EQ(changes, (ReglagesVusImpression{true, false, false, changes.Taille, c.Option && !premiere.PropreOption}));
        ASSERT_TRUE(Ouvrir(c.Ouvrir, [&](vcl::TForm& f, TQRVCLImprimante& p) {
            seconde = Lire(f, p, c.Option);
            test::SauverImage(&f, std::string("reglages-retrouves-") + c.Nom + "-superviseur");
        }));
        EXPECT_EQ(seconde, changes);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
