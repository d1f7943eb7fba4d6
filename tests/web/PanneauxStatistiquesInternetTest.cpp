// The usage panels as the statistics screen drives them through the web folder's port, on a base
// without pupils, accounts or usage records: the summary is empty and the page is still built, with
// each month's no-connection text; shown twice the page is built once; taken away and shown again,
// the former form with its page and stores is freed before the new one is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>

#include "controls/LiensCoquille.h"
#include "controls/WebPourEcrans.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/web/DefautsPublication.h"
#include "web/DessinStatistiques.h"
#include "web/PanneauxStatistiquesInternet.h"

using namespace tvl;

namespace {

// The host panel outlives each form shown into it, so the teardown takes the panels out and frees
// the forms before it destroys the host.
class PanneauxStatistiquesInternet : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        OptionsPublicationDefinirTable();
        hote_ = std::make_unique<TVyxPanel>();
        hote_->resize(1000, 700);
        hote_->show();
    }
    void TearDown() override {
        // Both panels are hidden whichever of them the test showed. Hiding only sets a form aside,
        // so the call after these frees what still waits, while the host exists.
        WebEcrans.MasquerStatistiquesEleves();
        WebEcrans.MasquerStatistiquesResponsables();
        LibererFichesOuvertes();
        hote_.reset();
        // Lets the events still queued run before the base is given back.
        QApplication::processEvents();
        essai::RendreBase();
    }
    std::unique_ptr<TVyxPanel> hote_;
};

TEST_F(PanneauxStatistiquesInternet, SansUtilisateurLeResumeEstVideEtLaPageConstruite) {
    for (const bool parents : {false, true}) {
        // The same checks serve both panels; each pass hides its panel again, so the second starts
        // from a host without any.
        if (parents) WebEcrans.AfficherStatistiquesResponsables(hote_.get());
        else WebEcrans.AfficherStatistiquesEleves(hote_.get());
        // The two accessors return different classes, so one branch is cast to the common base to
        // give the conditional a single type.
        TFicheStatistiqueInternet* f = parents ? static_cast<TFicheStatistiqueInternet*>(FicheAffichageRespStatistique())
                                               : FicheAffichageStatistiquesEleve();
        ASSERT_NE(f, nullptr) << parents;
        EXPECT_EQ(f->PanelAffichage->parentWidget(), hote_.get());
        EXPECT_EQ(f->LabelNombreConnexionSurSite->Caption(), "") << parents;
        EXPECT_EQ(f->PanelTitre->Caption(), TraduireCle(parents ? "EcnAffRespStatistique" : "EcnAffEleveStatistique"));
        EXPECT_TRUE(f->PanelTitre->isHidden());
        ASSERT_NE(f->Document, nullptr);
        TObjetGraphique& d = *f->Document;
        EXPECT_EQ(ObjetGraphique(), &d);
        TObjetComposeHistogramme* annee = d.Histogrammes().Emplacements[1];
        TObjetComposeHistogramme* jours = d.Histogrammes().Emplacements[2];
        // Stops here if a slot is empty, because the checks below dereference the first two.
        ASSERT_TRUE(annee && jours && d.GraphesBarres().Emplacements[1] && d.ZonesTexte().Emplacements[2]);
        EXPECT_EQ(annee->Barres().size(), 12u);
        // Without usage records the twelve bars still exist, but with height 0 and no graduation
        // beside them.
        EXPECT_EQ(annee->NombreGraduations(), 0);
        for (auto* b : annee->Barres()) EXPECT_EQ(b->Height(), 0);
        // Looks for the message inside the caption, which may hold more text around it.
        EXPECT_NE(jours->PanelGraphe->Caption().find(TraduireCle("TvlStatsFreqMessageHisto")), std::string::npos);
        if (parents) WebEcrans.MasquerStatistiquesResponsables();
        else WebEcrans.MasquerStatistiquesEleves();
        // Both accessors must be null on both passes: the hidden form is no longer the current one
        // even though it may not be freed yet.
        EXPECT_EQ(FicheAffichageRespStatistique(), nullptr);
        EXPECT_EQ(FicheAffichageStatistiquesEleve(), nullptr);
    }
}

TEST_F(PanneauxStatistiquesInternet, MontreDeuxFoisPuisDeNouveauApresRetrait) {
    WebEcrans.AfficherStatistiquesEleves(hote_.get());
    TFicheAffichageStatistiquesEleve* f = FicheAffichageStatistiquesEleve();
    ASSERT_NE(f, nullptr);
    TObjetGraphique* d = ObjetGraphique();
    // A second showing without hiding in between must keep the same form and the same page.
    WebEcrans.AfficherStatistiquesEleves(hote_.get());
    EXPECT_EQ(FicheAffichageStatistiquesEleve(), f);
    EXPECT_EQ(ObjetGraphique(), d) << "built once";

    // placed in the host: left and top 5, within the host
    WebEcrans.DisposerStatistiquesEleves();
    EXPECT_EQ(f->PanelAffichage->Left(), 5);
    EXPECT_EQ(f->PanelAffichage->Top(), 5);
    EXPECT_LE(f->PanelAffichage->Left() + f->PanelAffichage->Width(), hote_->width());
    const int32_t largeur = d->LargeurDernierRedimensionnement();
    EXPECT_GT(largeur, 0);
    EXPECT_LT(largeur, f->PanelStatistique->Width()) << "the scroll bars' room is left";

    // A QPointer turns null when its object is destroyed, so the later checks can see the freeing
    // without touching dead memory, which the raw pointers could not do.
    QPointer<TFicheAffichageStatistiquesEleve> ancienne = f;
    QPointer<TObjetHistogramme> stores = ObjetHistogramme();
    QPointer<TObjetComposeGraphique> defilement = d->Defilement();
    WebEcrans.MasquerStatistiquesEleves();
    ASSERT_TRUE(ancienne) << "waiting among the forms to free";
    // The panel has gone back from the host to its own form, so it is destroyed with that form.
    EXPECT_EQ(ancienne->PanelAffichage->parentWidget(), ancienne.data());
    WebEcrans.AfficherStatistiquesEleves(hote_.get());
    EXPECT_FALSE(ancienne);
    EXPECT_FALSE(stores);
    EXPECT_FALSE(defilement);
    ASSERT_NE(FicheAffichageStatistiquesEleve(), nullptr);
    // Compares with the new form's own page, not with the old address, which a new allocation may
    // reuse.
    EXPECT_EQ(ObjetGraphique(), FicheAffichageStatistiquesEleve()->Document.get());
}

} // namespace
