// The printouts of the statistics by reason in the real program on the demonstration base, an
// office user with the statistics rights logged in: views 6 and 10 shown with their buttons, two
// classes picked with the mouse, Ctrl+P answered by the printout's form, printed to the office
// printer and read back (margins too wide: the no-room message, the form open): every reason's label and both shares on one printed line as the view's
// getters give them, the period, the status block; Tout names and counts every class and leaves the
// view's rows as they were; the options kept under the printout's key; black and white looked at.
// Tout without the rates option, on a narrow page: the names of every class of the base, wrapped as
// the printout measures them, each line on its own printed row, all of them above the reasons' table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "FenetreDemoEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "dialogs/PeriodeAbsence.h"
#include "dialogs/EtatVieScolaire.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/ImpStatMotifAbsRet.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/SelectionsAbsences.h"

namespace tvl {
namespace imp_stat_motif_demo {

class ImpStatMotifDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriStatMotif};
    ::essai::GardeCrochet<uint8_t> modeAbsences_{SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation};
    test::ImprimantesEssai imprimantes_;

    void SetUp() override {
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ViderOptions();
    }
    void TearDown() override {
        ViderOptions();
        if (TFicheListeRessources* l = FicheListeClasses()) l->Selectionner({});
        FenetreSurDemo::TearDown();
    }
    static void ViderOptions() {
        for (const char* n : {"impStatAbsenceMotif", "impStatRetardMotif"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static std::string Texte() { return test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf()), "-"}); }
    static std::string LigneDe(const std::string& texte, const std::string& mot, size_t depuis = 0) {
        const size_t p = texte.find(mot, depuis);
        if (p == std::string::npos) return {};
        const size_t debut = texte.rfind('\n', p), fin = texte.find('\n', p);
        return texte.substr(debut == std::string::npos ? 0 : debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1);
    }

    void CliquerBouton(const char* nom) {
        QWidget* b = f->findChild<QWidget*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void ChoisirDeuxClasses(QListWidget* l) {
        ASSERT_GE(l->count(), 2);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(1)).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static std::vector<std::string> Rangees() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
            const LigneStatMotif& l = *LigneStatMotifALaPosition(p);
            v.push_back(LireLibelleMotifStatMotif(l) + "|" + StatMotifTexteColStatClasseTauxClasse(l) + "|" + StatMotifTexteColStatClasseTauxEtab(l));
        }
        return v;
    }

    struct Vu {
        bool Ouvert = false;
        ResultatPassage Passage;
    };
    // Ctrl+P answered: the radio and the options set with the mouse, the office printer.
    Vu Imprimer(const char* image, bool tout, bool noirEtBlanc, bool global = true) {
        Vu v;
        test::Repondeur<TFicheImpStatMotifAbsRet> script([&](TFicheImpStatMotifAbsRet* fi) {
            v.Ouvert = true;
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(tout ? p->RadioTout : p->RadioSelection, Qt::LeftButton, {}, QPoint(6, 6));
            p->Onglets->setCurrentWidget(p->OngletMiseEnPage);
            QApplication::processEvents();
            if (fi->CheckBoxAvecTauxGlobal->isChecked() != global)
                QTest::mouseClick(fi->CheckBoxAvecTauxGlobal, Qt::LeftButton, {}, QPoint(6, fi->CheckBoxAvecTauxGlobal->height() / 2));
            if (p->CheckNoirEtBlanc->isChecked() != noirEtBlanc)
                QTest::mouseClick(p->CheckNoirEtBlanc, Qt::LeftButton, {}, QPoint(6, p->CheckNoirEtBlanc->height() / 2));
            if (image) test::SauverImage(fi, image);
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            v.Passage = fi->DernierPassage;
            if (fi->isVisible()) fi->Close();
        });
        CtrlP();
        return v;
    }
    void PagePng(const std::string& nom) {
        const QString prefixe = QString::fromStdString(::essai::DossierArtefacts().toStdString() + "/" + nom);
        test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()), prefixe});
    }
};

TEST_F(ImpStatMotifDemo, AbsencesEtRetardsParMotifCommeLaVue) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse}, 1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    VieScolaire.DateDebut = LireCalendrier().PremierJour;
    VieScolaire.DateFin = VieScolaire.DateDebut + 34;
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParMotifAbs"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifAbs);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);

    // no class chosen: no statistics, no form
    messages.clear();
    EXPECT_FALSE(Imprimer(nullptr, false, false).Ouvert);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnImpStatAbsenceMotifAucuneRessource"));

    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxClasses(classes->Liste));
    ASSERT_GT(CompterLignesStatMotif(), 0u);
    const std::vector<std::string> avant = Rangees();
    const Vu couleur = Imprimer("imp-stat-motif-absences-fiche-bureau", false, false);
    ASSERT_TRUE(couleur.Ouvert);
    ASSERT_TRUE(couleur.Passage.Imprime);
    PagePng("imp-stat-motif-absences-page-couleur-bureau");
    const std::string t = Texte();
    std::string periode;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(periode);
    EXPECT_NE(t.find(U(periode)), std::string::npos) << periode;
    const size_t table = t.find(U(TraduireCle("EcnImpStatAbsenceMotifTauxAbsClassesCiDessus")));
    ASSERT_NE(table, std::string::npos) << t;
    for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
        const LigneStatMotif& l = *LigneStatMotifALaPosition(p);
        const std::string ligne = LigneDe(t, U(LireLibelleMotifStatMotif(l)), table);
        EXPECT_NE(ligne.find(U(StatMotifTexteColStatClasseTauxClasse(l))), std::string::npos) << ligne;
        EXPECT_NE(ligne.find(U(StatMotifTexteColStatClasseTauxEtab(l))), std::string::npos) << ligne;
        if (!LireCodeMotifStatMotif(l).empty()) {
            EXPECT_NE(ligne.find(U(LireCodeMotifStatMotif(l))), std::string::npos) << ligne;
        }
    }
    const std::string sante = LigneDe(t, U(TraduireCle("EcnAffStatMotifAbsRetSante")), table);
    EXPECT_NE(sante.find(U(StatMotifTexteTauxSanteClasses())), std::string::npos) << sante;
    EXPECT_NE(sante.find(U(StatMotifTexteTauxSanteEtab())), std::string::npos) << sante;
    for (uint32_t c : ClassesEcranStatMotif()) {
        std::string nom;
        LireNomClasse(c, nom);
        EXPECT_NE(t.find(U(nom)), std::string::npos) << nom;
    }
    EXPECT_EQ(Rangees(), avant);

    // margins that leave no room for two rows: the message, nothing printed, the form left open
    {
        messages.clear();
        std::remove(Pdf().c_str());
        bool ouverteApres = false;
        test::Repondeur<TFicheImpStatMotifAbsRet> script([&](TFicheImpStatMotifAbsRet* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            // in landscape, 9,99 cm above and below
            if (!p->BtnPaysage->isChecked()) QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
            const char* marges[] = {"999", "999"};
            for (size_t k : {size_t(0), size_t(1)}) {
                QLineEdit* e = p->EditsMarges[k];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, marges[k]);
                QTest::keyClick(e, Qt::Key_Return);
            }
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            ouverteApres = fi->isVisible();
            EXPECT_EQ(fi->DernierPassage.Lignes, 0u);
            if (fi->isVisible()) fi->Close();
        });
        CtrlP();
        EXPECT_TRUE(ouverteApres);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pdf())));
        EXPECT_EQ(Rangees(), avant);
        ViderOptions();
    }

    // Tout: every active class named, and the reasons those of every class; the view's rows back
    std::remove(Pdf().c_str());
    const Vu tout = Imprimer(nullptr, true, true);
    ASSERT_TRUE(tout.Passage.Imprime);
    PagePng("imp-stat-motif-absences-page-nb-tout-bureau");
    const std::string u = Texte();
    for (uint32_t c : ClassesParNom()) {
        std::string nom;
        LireNomClasse(c, nom);
        EXPECT_NE(u.find(U(nom)), std::string::npos) << nom;
    }
    const SourceImpStatMotif s = SourceEcranStatMotif(ClassesParNom());
    const size_t tableTout = u.find(U(TraduireCle("EcnImpStatAbsenceMotifTauxAbsClassesCiDessus")));
    ASSERT_NE(tableTout, std::string::npos);
    for (const MotifImpStatMotif& m : s.Motifs) {
        const std::string ligne = LigneDe(u, U(m.Libelle), tableTout);
        EXPECT_NE(ligne.find(U(m.TauxClasse)), std::string::npos) << ligne;
    }
    EXPECT_EQ(Rangees(), avant) << "the view shows what it showed";
    // the options kept under the printout's key
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impStatAbsenceMotif");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->LireBooleen("BAvecTauxGlobal", false));

    // lateness: view 10, names only when the option is off, no status block
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesRetards));
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParMotifRet"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifRet);
    if (CompterLignesStatMotif() == 0) GTEST_SKIP() << "no lateness in the demonstration base's first month";
    std::remove(Pdf().c_str());
    const Vu retards = Imprimer("imp-stat-motif-retards-fiche-bureau", false, false, false);
    ASSERT_TRUE(retards.Passage.Imprime);
    PagePng("imp-stat-motif-retards-page-bureau");
    const std::string r = Texte();
    EXPECT_NE(r.find(U(TraduireCle("EcnImpStatAbsenceMotifClassesConcernees"))), std::string::npos) << r;
    EXPECT_EQ(r.find(U(TraduireCle("EcnAffStatMotifAbsRetSante"))), std::string::npos);
    const size_t tr = r.find(U(TraduireCle("EcnImpStatRetardMotifTauxAbsClassesCiDessus")));
    ASSERT_NE(tr, std::string::npos) << r;
    for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
        const LigneStatMotif& l = *LigneStatMotifALaPosition(p);
        const std::string ligne = LigneDe(r, U(LireLibelleMotifStatMotif(l)), tr);
        EXPECT_NE(ligne.find(U(StatMotifTexteColStatClasseTauxClasse(l))), std::string::npos) << ligne;
    }
}

TEST_F(ImpStatMotifDemo, LesNomsDeToutesLesClassesSurLeursLignes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse}, 1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageStatistiquesAbsences));
    VieScolaire.DateDebut = LireCalendrier().PremierJour;
    VieScolaire.DateFin = VieScolaire.DateDebut + 34;
    SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = kComptageDJBrutes;
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnTauxParMotifAbs"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueTauxMotifAbs);
    ASSERT_NE(FicheListeClasses(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ChoisirDeuxClasses(FicheListeClasses()->Liste));
    const std::vector<std::string> avant = Rangees();
    ASSERT_FALSE(avant.empty());
    // named in record-number order
    std::vector<uint32_t> toutes = ClassesParNom();
    std::sort(toutes.begin(), toutes.end());
    std::vector<std::string> noms;
    for (uint32_t c : toutes) {
        std::string nom;
        LireNomClasse(c, nom);
        if (!nom.empty()) noms.push_back(U(nom));
    }
    ASSERT_GE(noms.size(), 5u);

    // Tout, the rates option off, the largest font and 75 mm typed in each side margin: the names
    // take several lines
    bool imprime = false;
    {
        test::Repondeur<TFicheImpStatMotifAbsRet> script([&](TFicheImpStatMotifAbsRet* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(6, 6));
            p->Onglets->setCurrentWidget(p->OngletMiseEnPage);
            QApplication::processEvents();
            if (fi->CheckBoxAvecTauxGlobal->isChecked())
                QTest::mouseClick(fi->CheckBoxAvecTauxGlobal, Qt::LeftButton, {}, QPoint(6, fi->CheckBoxAvecTauxGlobal->height() / 2));
            for (size_t k : {size_t(2), size_t(3)}) {
                QLineEdit* e = p->EditsMarges[k];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, "750");
                QTest::keyClick(e, Qt::Key_Return);
            }
            for (int i = 0; i < p->Onglets->count(); ++i)
                if (p->Onglets->widget(i)->isAncestorOf(p->ComboTaille)) p->Onglets->setCurrentIndex(i);
            QApplication::processEvents();
            if (p->ComboTaille->isVisible()) {
                p->ComboTaille->setFocus();
                QTest::keyClick(p->ComboTaille, Qt::Key_End);
            }
            test::SauverImage(fi, "imp-stat-motif-noms-fiche-bureau");
            QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
            imprime = fi->DernierPassage.Imprime;
            if (fi->isVisible()) fi->Close();
        });
        CtrlP();
    }
    ASSERT_TRUE(imprime) << EtatCtrlP << " " << essai_coquille::MessagesVus(messages);
    PagePng("imp-stat-motif-noms-page-bureau");
    const std::string t = Texte();
    // from the first name to the end of the last one's line, nothing but the names in their order,
    // on several lines; the reasons' table after them
    const size_t debut = t.find(noms.front());
    ASSERT_NE(debut, std::string::npos) << t;
    const size_t dernier = t.find(noms.back(), debut);
    ASSERT_NE(dernier, std::string::npos) << t;
    const size_t fin = std::min(t.find('\n', dernier), t.size());
    EXPECT_GE(test::LignesDesNoms(t.substr(debut, fin - debut), noms), 2u) << t;
    const std::string taux = U(TraduireCle("EcnImpStatAbsenceMotifTauxAbsClassesCiDessus")).substr(0, 4);
    EXPECT_NE(t.find(taux, fin), std::string::npos) << "the table after the names\n" << t;
    // the period too wide for the page: its start kept, shortened with "." at its end
    std::string periode;
    ASSERT_NE(FichePeriodeAbsence, nullptr);
    FichePeriodeAbsence->RecupererLibellePeriode(periode);
    const std::string ligne = LigneDe(t, U(periode.substr(0, 4)));
    ASSERT_FALSE(ligne.empty()) << periode << "\n" << t;
    EXPECT_EQ(ligne.back(), '.') << ligne;
    EXPECT_EQ(Rangees(), avant) << "the view shows what it showed";
}

} // namespace
} // namespace tvl
