// The exemptions list printed to the office printer (a PDF) over the recap rows of the fixture
// timetable, the supervisor logged in: the heading and the class column by what the recap lists
// (one class, one group, every group, every class), the column widths, the selected rows against
// all of them, the titles that start every page of a long list, the empty list, and the page left
// without room for a row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "schoollife/exemption/ImpListeDispense.h"
#include "schoollife/exemption/LignesDispense.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlDispense.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
constexpr const char* kPeriodeEssai = "Du 01/09/2026 au 30/09/2026";

class ImpListeDispenseEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages, titres;
    ResultatPassage passage;
    uint32_t aliceMaths = 0, claraFrancais = 0, brunoLatin = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string& titre, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            titres.push_back(titre);
            return int(vcl::mrOk);
        };
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        aliceMaths = Exemption(e.alice, e.maths, Q::Jour(7), Q::Jour(18), "genou");
        claraFrancais = Exemption(e.clara, e.francais, Q::Jour(14), Q::Jour(25), "");
        brunoLatin = Exemption(e.bruno, e.matiereLatin, Q::Jour(1), Q::Jour(30), "dos");
    }
    void TearDown() override {
        LignesDispenseLiberer();
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impListeDispence")) p->Vider();
    }
    static uint32_t Exemption(uint32_t eleve, uint32_t matiere, double debut, double fin, const char* commentaire) {
        EXPECT_TRUE(DispenseCreer(eleve, matiere, commentaire, debut, fin));
        return StockageNumeroRecordCourant(UniteDispenses().Table());
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(mot) != std::string::npos; }
    static SourceImpListeDispense Source(bool groupes, bool toutes, const char* nom, std::vector<uint32_t> selection = {}) {
        return {groupes, toutes, nom, std::move(selection), kPeriodeEssai};
    }
    // The recap's rows of those classes (groups) over September.
    static void Recap(bool groupes, const std::vector<uint32_t>& ressources) {
        LignesDispenseConstruireRecap(groupes, ressources, Q::Jour(1), Q::Jour(30));
    }

    // The form opened as the print command opens it; `choisir` then acts on it before Imprimer is
    // clicked. False when no form was shown.
    bool Imprimer(const SourceImpListeDispense& source, const std::function<void(TFicheImpListeDispense&)>& choisir = {}) {
        bool ouvert = false;
        passage = {};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpListeDispense*>(w); f && f->isVisible()) {
                    ouvert = true;
                    if (choisir) choisir(*f);
                                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    passage = f->DernierPassage;
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(OuvrirFicheImpression<TFicheImpListeDispense>(source));
        return ouvert;
    }
    static void Cliquer(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2)); }
    static std::function<void(TFicheImpListeDispense&)> Tout() {
        return [](TFicheImpListeDispense& f) { Cliquer(f.QRVCLImprimante1->RadioTout); };
    }
    static std::function<void(TFicheImpListeDispense&)> Selection() {
        return [](TFicheImpListeDispense& f) { Cliquer(f.QRVCLImprimante1->RadioSelection); };
    }
    // The centre of the first word of page 1 that reads so, in points; -1 when absent.
    static double Centre(const std::string& mot) {
        for (const test::MotPdf& m : test::MotsPdf(Pdf()))
            if (m.page == 1 && m.texte == mot) return (m.xMin + m.xMax) / 2;
        return -1;
    }
};

// What the recap lists gives the heading and the class column: a class chosen prints no class
// column, its comment taking the width; a group chosen keeps it. A long heading runs on up to the
// period. The widths fill the printable
// width exactly (A4, the panel's 1 cm side margins: 190 mm from 10 mm).
TEST_F(ImpListeDispenseEssai, EnteteEtColonneClasseSelonLeRecap) {
    struct Cas {
        const char* Nom;
        bool Groupes, Toutes;
        const char* Choisi;
        std::vector<uint32_t> Ressources;
        std::string Entete;
        bool Classe;
        std::vector<const char*> Eleves;
    };
    // a group whose name is wider than the first two columns
    const char* kAtelier = "ATELIER THEATRE DU MERCREDI APRES-MIDI";
    ASSERT_TRUE(GroupesCreer(kAtelier));
    const uint32_t atelier = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(GroupeAjouterEleve(e.clara, atelier, Q::Jour(1), Q::Jour(4, 7)));
    const std::vector<Cas> cas = {
        {"one class", false, false, "6A", {e.sixieme}, "6A", false, {"ALICE", "CLARA"}},
        {"one group with a long name", true, false, kAtelier, {atelier}, kAtelier, true, {"CLARA"}},
        {"one group", true, false, "LATIN", {e.latin}, "LATIN", true, {"ALICE", "BRUNO"}},
        {"every group", true, true, "", {e.latin, e.g1}, TraduireCle("EcnImpListeDispenseDispensesToutesLesGroupes"), true, {"ALICE", "BRUNO"}},
        {"every class", false, true, "", {e.sixieme, e.cinquieme}, TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses"), true,
         {"ALICE", "BRUNO", "CLARA"}},
    };
    const double pointsParMm = 595.28 / 210, gauche = 10 * pointsParMm, W = 190 * pointsParMm;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::remove(Pdf().c_str());
        Recap(c.Groupes, c.Ressources);
        ASSERT_TRUE(Imprimer(Source(c.Groupes, c.Toutes, c.Choisi), Tout()));
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string p = test::PageImprimee(1);
        EXPECT_TRUE(Contient(p, U(c.Entete))) << p;
        EXPECT_TRUE(Contient(p, U(TraduireCle("TvlConstPeriode") + " : " + kPeriodeEssai))) << p;
        for (const char* eleve : c.Eleves) EXPECT_TRUE(Contient(p, eleve)) << eleve;
        EXPECT_EQ(Contient(p, U(TraduireCle("EcnAffListeRecapDispenseClasse"))), c.Classe) << p;
        // the comment's title in the middle of its column, the hours' in the last 8 %
        const double commentaire = c.Classe ? 0.68 + 0.24 / 2 : 0.58 + 0.34 / 2;
        EXPECT_NEAR(Centre(U(TraduireCle("EcnAffListeRecapDispenseCommentaire"))), gauche + commentaire * W, 3);
        EXPECT_NEAR(Centre(U(TraduireCle("EcnAffListeRecapDispenseHeures"))), gauche + 0.96 * W, 3);
        const std::array<double, 6> l = LargeursImpListeDispense(1900.3, c.Classe);
        EXPECT_EQ(std::accumulate(l.begin(), l.end(), 0.0), 1900.3);
        EXPECT_EQ(l[1] == 0, !c.Classe);
    }
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/liste-dispenses-classes-superviseur")});
}

// The selected rows alone, in selection order, under "selected exemptions" while every class is
// listed and under no heading for one class; Tout prints every row whatever is selected. Without
// a selection, Selection cannot be ticked.
TEST_F(ImpListeDispenseEssai, LignesSelectionneesOuToutes) {
    struct Cas {
        const char* Nom;
        bool Toutes;
        std::vector<uint32_t> Ressources, Selection;
        bool ParSelection;
        std::string Entete;  // empty: neither of the headings of the whole list
        std::vector<const char*> Imprimes, Absents;
    };
    const std::string selection = TraduireCle("EcnImpListeDispenseDispensesSelectionnees");
    // the rows in subject order: CLARA's French, BRUNO's Latin, ALICE's maths (6A: CLARA, ALICE)
    const std::vector<Cas> cas = {
        {"two rows of every class", true, {e.sixieme, e.cinquieme}, {1, 3}, true, selection, {"CLARA", "ALICE"}, {"BRUNO"}},
        {"a row of one class", false, {e.sixieme}, {2}, true, "", {"ALICE"}, {"CLARA"}},
        {"Tout over a selection", true, {e.sixieme, e.cinquieme}, {1}, false, TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses"),
         {"ALICE", "BRUNO", "CLARA"}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::remove(Pdf().c_str());
        Recap(false, c.Ressources);
        ASSERT_TRUE(Imprimer(Source(false, c.Toutes, c.Toutes ? "" : "6A", c.Selection), c.ParSelection ? Selection() : Tout()));
        ASSERT_EQ(test::PagesImprimees(), 1);
        const std::string p = test::PageImprimee(1);
        for (const char* nom : c.Imprimes) EXPECT_TRUE(Contient(p, nom)) << nom << "\n" << p;
        for (const char* nom : c.Absents) EXPECT_FALSE(Contient(p, nom)) << nom << "\n" << p;
        EXPECT_EQ(passage.Lignes, 4 + (c.ParSelection ? c.Selection.size() : LignesDispenseNombre()));
        if (!c.Entete.empty()) {
            EXPECT_TRUE(Contient(p, U(c.Entete))) << p;
        }
        for (const std::string& autre : {selection, TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses")})
            if (autre != c.Entete) {
                EXPECT_FALSE(Contient(p, U(autre))) << p;
            }
        if (c.Selection.size() == 2) {
            EXPECT_LT(p.find("CLARA"), p.find("ALICE")) << "the list's order";
        }
    }

    // no row selected: Selection disabled and off, Tout ticked
    Recap(false, {e.sixieme, e.cinquieme});
    bool desactivee = false, tout = false;
    ASSERT_TRUE(Imprimer(Source(false, true, ""), [&](TFicheImpListeDispense& f) {
        desactivee = !f.QRVCLImprimante1->RadioSelection->isEnabled() && !f.QRVCLImprimante1->RadioSelection->isChecked();
        tout = f.QRVCLImprimante1->RadioTout->isChecked();
    }));
    EXPECT_TRUE(desactivee);
    EXPECT_TRUE(tout);
    EXPECT_EQ(passage.Lignes, 4 + 3u);
}

// An empty list, or a class without exemption, prints nothing: the report's own message, no file.
TEST_F(ImpListeDispenseEssai, ListeVideNImprimeRien) {
    Recap(false, {});
    ASSERT_EQ(LignesDispenseNombre(), 0u);
    ASSERT_TRUE(Imprimer(Source(false, true, ""), Tout()));
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(passage.Pages, 0);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// A list longer than a page: every page after the first starts with the heading marked as
// continued, a blank line, the column titles and a blank line, the rows going on in order.
TEST_F(ImpListeDispenseEssai, LesPagesSuivantesCommencentParLesTitres) {
    // ALICE's Latin, one exemption a weekday from September to December: more rows than a page holds
    for (double jour = Q::Jour(1); jour <= Q::Jour(31, 12); ++jour)
        if (CalculerIndiceJourDate(jour) < 5) Exemption(e.alice, e.matiereLatin, jour, jour, "");
    LignesDispenseConstruireRecap(false, {e.sixieme}, Q::Jour(1), Q::Jour(31, 12));
    const uint32_t lignes = LignesDispenseNombre();
    ASSERT_GT(lignes, 80u);

    // the lines, seven a page
    const std::string suite = TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses") + " " + TraduireCle("EcnImpListeDispenseSuite");
    {
        TFicheImpListeDispense f(Source(false, true, ""));
        f.QRVCLImprimante1->CocherRessourceTout(true);
        f.Lignes().Creer();
        f.ConstruireLignes(7);
        const uint32_t n = f.Lignes().Nombre();
        EXPECT_EQ(n, 4 + lignes + 4 * ((lignes - 1) / 3));
        uint32_t rang = 0;
        for (uint32_t i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(f.Lignes().Lire(i));
            const LigneImpListeDispense& l = f.Lignes().Courante();
            const uint32_t dansPage = (i - 1) % 7;
            const char* genres[] = {"TITRE", "", "TITRECOL1", ""};
            if (dansPage < 4) {
                EXPECT_EQ(l.Genre.Texte(), genres[dansPage]);
                if (dansPage == 0) {
                    EXPECT_EQ(l.Eleve.Texte(), i == 1 ? TraduireCle("EcnImpListeDispenseDispensesToutesLesClasses") : suite);
                }
                if (dansPage == 2) {
                    EXPECT_EQ(l.Heures.Texte(), TraduireCle("EcnAffListeRecapDispenseHeures"));
                }
                continue;
            }
            ++rang;
            EXPECT_EQ(l.Genre.Texte(), "LIGNE");
            const std::optional<LigneDispense> attendue = LigneDispenseALaPosition(rang);
            ASSERT_TRUE(attendue);
            EXPECT_EQ(l.Dates.Texte(), attendue->Dates.substr(0, 50));
            EXPECT_EQ(l.Eleve.Texte(), attendue->NomEleve);
        }
        EXPECT_EQ(rang, lignes);
    }

    // printed: page 2 starts with the continued heading, then the titles
    ASSERT_TRUE(Imprimer(Source(false, true, ""), Tout()));
    const uint32_t P = passage.LignesParPage;
    ASSERT_GT(P, 5u);
    ASSERT_EQ(test::PagesImprimees(), int((passage.Lignes + P - 1) / P));
    ASSERT_GE(test::PagesImprimees(), 2) << "the fixture's list fits one page: add rows";
    const std::string p1 = test::PageImprimee(1), p2 = test::PageImprimee(2);
    EXPECT_FALSE(Contient(p1, U(suite))) << p1;
    ASSERT_TRUE(Contient(p2, U(suite))) << p2;
    const size_t titres = p2.find(U(TraduireCle("EcnAffListeRecapDispenseCommentaire")));
    EXPECT_LT(p2.find(U(suite)), titres);
    EXPECT_LT(titres, p2.find("ALICE"));
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "2", "-l", "2", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/liste-dispenses-page2-superviseur")});
}

// Landscape with margins that leave no room for a row, or room for the titles only (which would
// start every page and leave the rows without them): the refusal, nothing filled, no file; the
// orientation kept for the next opening, which prints.
TEST_F(ImpListeDispenseEssai, SansPlacePourUneLigne) {
    Recap(false, {e.sixieme, e.cinquieme});
    struct Cas {
        const char* Quoi;
        const char* MargeBas;  // the panel's "9,99" cm, the top one at 9,99
        uint32_t LignesMin, LignesMax;
    };
    const Cas cas[] = {{"the titles only", "780", 1, 4}, {"no line at all", "999", 0, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        messages.clear();
        titres.clear();
        std::remove(Pdf().c_str());
        ASSERT_TRUE(Imprimer(Source(false, true, ""), [&](TFicheImpListeDispense& f) {
            TQRVCLImprimante* p = f.QRVCLImprimante1;
            if (!p->BtnPaysage->isChecked()) QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
            const char* marges[] = {"999", c.MargeBas};
            for (size_t k : {size_t(0), size_t(1)}) {
                QLineEdit* e = p->EditsMarges[k];
                QTest::mouseClick(e, Qt::LeftButton);
                QTest::keyClick(e, Qt::Key_Home);
                QTest::keyClicks(e, marges[k]);
                QTest::keyClick(e, Qt::Key_Return);
            }
        }));
        EXPECT_GE(passage.LignesParPage, c.LignesMin);
        ASSERT_LE(passage.LignesParPage, c.LignesMax) << "the margins leave more room than the case needs";
        EXPECT_EQ(passage.Lignes, 0u);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
        EXPECT_EQ(titres, std::vector<std::string>{TraduireCle("TvlRepImpressionImpressionImpossible")});
        EXPECT_EQ(test::PagesImprimees(), 0);
    }

    // opened again: the page stays in landscape and the margins come back as left; put back to
    // what leaves room, the list prints
    bool paysage = false;
    std::string margesRevenues[2];
    ASSERT_TRUE(Imprimer(Source(false, true, ""), [&](TFicheImpListeDispense& f) {
        TQRVCLImprimante* p = f.QRVCLImprimante1;
        paysage = p->BtnPaysage->isChecked();
        const char* marges[] = {"100", "200"};
        for (size_t k : {size_t(0), size_t(1)}) {
            QLineEdit* e = p->EditsMarges[k];
            margesRevenues[k] = e->displayText().toStdString();
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, marges[k]);
            QTest::keyClick(e, Qt::Key_Return);
        }
    }));
    EXPECT_TRUE(paysage) << "the settings saved under the printout's key";
    EXPECT_EQ(margesRevenues[0], "9,99");
    EXPECT_EQ(margesRevenues[1], "9,99");
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_TRUE(Contient(info, "842 x 595 pts")) << info;
}

} // namespace
