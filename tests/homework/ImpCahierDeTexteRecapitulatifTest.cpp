// The notebook recap's printout over the fixture timetable (6A, weeks 3 to 5 from Monday 14
// September 2026), the supervisor logged in: for a table of page sizes a date heading never starts
// on one of a page's last three rows and a page it pushes on starts with the continued header; one
// subject a page starts each subject on a page of its own, named in its title, its last page filled
// with blank rows; fewer than six rows a page refuses before any row; the printout in PDF read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/FicheRecapitulatifCahierDeTexte.h"
#include "homework/ImpCahierDeTexteRecapitulatif.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

class ImpRecapCahier : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<OptionsRecapCahierDeTexte> gardeOptions{OptionsRecapCDT};
    essai::GardeCrochet<PeriodeRecapCahierDeTexte> gardePeriode{PeriodeRecapCDT};
    essai::GardeCrochet<CibleRecapCahierDeTexte> gardeCible{CibleRecapCDT};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;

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
        if (TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impCahierDeTexteRecapitulatif")) o->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        OptionsRecapCDT = {};
        OptionsRecapCDT.UniquementRemplis = false;
        // every Tuesday and Thursday maths and Monday French of weeks 3 to 5, a few with an entry
        Entree(e.mardi, 3, "Pythagore", "Le triangle rectangle\tet ses c\xF4t\xE9s");
        const uint32_t thales = Entree(e.jeudi, 5, "Thal\xE8s", "Deux droites parall\xE8les");
        EXPECT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, thales, Q::Jour(6, 10)));
        DocumentJoint d{};
        d.Nature = kNatureDocumentFichier;
        d.Libelle.Affecter("figure.pdf");
        d.Adresse.Affecter("/nulle-part/figure.pdf");
        d.Professeur = e.dupont;
        EXPECT_TRUE(AjouterDocumentJoint(d, 0, thales, true, 0));
        PeriodeRecapCDT.Semaines = {};
        for (int32_t w = 3; w <= 5; ++w) PeriodeRecapCDT.Semaines.Ajouter(w);
        DonnerDatesRecap();
        CibleRecapCDT = {false, e.sixieme};
    }
    void TearDown() override {
        LibererTableRecapCahierDeTexte();
        EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Entree(uint32_t cours, int32_t semaine, const std::string& titre, const std::string& contenu) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({semaine})));
        const uint32_t n = CahierDeTexteNumeroCourant();
        EXPECT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine(contenu)));
        return n;
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& t) { return win::ToQString(t).toStdString(); }
    struct Rangee {
        int Genre;
        std::string Texte;
    };
    static std::vector<Rangee> Rangees(TFicheImpCdTRecapitulatif& f, uint32_t parPage, const std::vector<uint32_t>& matieres) {
        f.Lignes().Creer();
        f.ConstruireLignes(parPage, matieres);
        std::vector<Rangee> v;
        for (uint32_t i = 1; f.Lignes().Lire(i); ++i) {
            const LigneImpRecapCdT& l = f.Lignes().Courante();
            v.push_back({l.Genre, l.Texte1.Texte() + "|" + l.Texte2.Texte() + "|" + l.Texte3.Texte()});
        }
        f.Lignes().Liberer();
        return v;
    }
};

// A table of page sizes: a day heading, its blank row and the first row under it on one page (so
// never on a page's last two rows), every page after the first opening on the continued title, and
// nothing lost: the same days whatever the size. Six rows a page leave the header and two rows: the
// heading takes them rather than a page of its own.
TEST_F(ImpRecapCahier, TitresDeJourJamaisEnBasDePage) {
    TFicheImpCdTRecapitulatif f(DemandeImpCdTRecapitulatifDesEcrans());
    ASSERT_EQ(f.Erreur, "");
    const std::string titre = TraduireCle("EcnAffCahierTexteTitrePourClasse") + " 6A";
    size_t jours = 0;
    for (uint32_t R : {6u, 7u, 9u, 12u, 20u, 200u}) {
        SCOPED_TRACE(R);
        const std::vector<Rangee> r = Rangees(f, R, f.MatieresAImprimer(false));
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].Genre, kImpRecapCdTTitre);
        EXPECT_EQ(r[0].Texte, titre + "||");
        size_t n = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i].Genre == kImpRecapCdTJour) {
                ++n;
                if (R > 6) EXPECT_LE(i % R, R - 3) << "row " << i;
                else EXPECT_EQ(i % R, 4u) << "row " << i;
            }
            if (i % R == 0 && i > 0 && i + 1 < r.size()) {
                EXPECT_EQ(r[i].Genre, kImpRecapCdTTitre) << "page " << i / R + 1;
                EXPECT_EQ(r[i].Texte, titre + " (" + TraduireCle("EcnImpCdTRecapitulatifSuite") + ")||");
            }
        }
        if (jours == 0) jours = n;
        EXPECT_EQ(n, jours) << "a day lost or doubled";
    }
    EXPECT_GE(jours, 6u) << "the fixture's weeks give Mondays, Tuesdays and Thursdays";
}

// An entry with an empty content prints no content row, as an empty edit box has no line; nor does
// a work without text: its course row is followed by the blank row that ends it.
TEST_F(ImpRecapCahier, UnContenuVideNImprimeAucuneLigne) {
    const uint32_t vide = Entree(e.mardi, 5, "Vide", "");
    EXPECT_TRUE(CreerTravailAFaire("", kTravailAFaire, vide, Q::Jour(6, 10)));
    TFicheImpCdTRecapitulatif f(DemandeImpCdTRecapitulatifDesEcrans());
    ASSERT_EQ(f.Erreur, "");
    const std::vector<Rangee> r = Rangees(f, 200, f.MatieresAImprimer(false));
    size_t i = 0;
    while (i < r.size() && !(r[i].Genre == kImpRecapCdTCours && r[i].Texte.find("Vide") != std::string::npos)) ++i;
    ASSERT_LT(i + 1, r.size());
    EXPECT_EQ(r[i + 1].Genre, kImpRecapCdTBlanc) << r[i + 1].Texte;
}

// One subject a page: each subject begins a page, its title names it, and its last page is filled.
TEST_F(ImpRecapCahier, UneMatiereParPage) {
    TFicheImpCdTRecapitulatif f(DemandeImpCdTRecapitulatifDesEcrans());
    f.CheckBoxUnePageParMatiere->setChecked(true);
    const uint32_t R = 12;
    const std::vector<Rangee> r = Rangees(f, R, {e.francais, e.maths});
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.size() % R, 0u) << "the last page filled with blank rows";
    EXPECT_EQ(r.back().Genre, kImpRecapCdTBlanc);
    const std::string base = TraduireCle("EcnAffCahierTexteTitrePourClasse") + " 6A " + TraduireCle("EcnImpCdTRecapitulatifEn") + " ";
    std::vector<std::string> premiers;
    for (size_t i = 0; i < r.size(); i += R)
        if (r[i].Texte.find(" (") == std::string::npos) premiers.push_back(r[i].Texte);
    EXPECT_EQ(premiers, (std::vector<std::string>{base + "FRANCAIS||", base + "MATHS||"}));
    // no subject before the times of a row: the title names it
    for (const Rangee& x : r)
        if (x.Genre == kImpRecapCdTCours) {
            EXPECT_EQ(x.Texte.find("MATHS - "), std::string::npos) << x.Texte;
        }
}

// Fewer than six rows a page: the message, no row built, nothing printed.
TEST_F(ImpRecapCahier, MoinsDeSixLignesParPageRefuse) {
    bool ouvert = false;
    ResultatPassage passage;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatif*>(w); f && f->isVisible()) {
                ouvert = true;
                f->QRVCLReport1.CoeffHauteurLigne = 12;
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                passage = f->DernierPassage;
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTRecapitulatif>(DemandeImpCdTRecapitulatifDesEcrans()));
    ASSERT_TRUE(ouvert);
    EXPECT_GT(passage.LignesParPage, 0u);
    EXPECT_LT(passage.LignesParPage, 6u);
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// Nothing to print: no class chosen.
TEST_F(ImpRecapCahier, RienAImprimer) {
    CibleRecapCDT = {false, 0};
    EXPECT_EQ(TFicheImpCdTRecapitulatif(DemandeImpCdTRecapitulatifDesEcrans()).Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

// The printout reads its request, never the recap screen: with the screen on no class and no subject
// chosen, the request's class, chosen subjects and period label are what it prints; a request
// without class prints nothing.
TEST_F(ImpRecapCahier, LaDemandeSeuleDitQuoiImprimer) {
    CibleRecapCDT = {};
    DemandeImpRecapCdT d;
    d.Numero = e.sixieme;
    d.Matieres = {e.maths};
    d.Periode = "Semaines 3 \xE0 5";
    TFicheImpCdTRecapitulatif f(d);
    ASSERT_EQ(f.Erreur, "");
    EXPECT_EQ(f.MatieresAImprimer(true), d.Matieres);
    const std::vector<Rangee> r = Rangees(f, 200, f.MatieresAImprimer(true));
    ASSERT_GT(r.size(), 4u);
    EXPECT_EQ(r[0].Texte, TraduireCle("EcnAffCahierTexteTitrePourClasse") + " 6A||");
    EXPECT_EQ(r[2].Genre, kImpRecapCdTPeriode);
    EXPECT_EQ(r[2].Texte, d.Periode + "||");
    bool thales = false;
    for (const Rangee& x : r) thales = thales || x.Texte.find("Thal\xE8s") != std::string::npos;
    EXPECT_TRUE(thales) << "the Thursday maths entry";
    d.Numero = 0;
    EXPECT_EQ(TFicheImpCdTRecapitulatif(d).Erreur, TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
}

// Printed to the office printer: A4, the class's title, a day heading, the entry with its time, its
// content, its file and its work, and an occurrence without entry with the not-filled text.
TEST_F(ImpRecapCahier, ImprimeEnPdf) {
    bool ouvert = false;
    std::string tout;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpCdTRecapitulatif*>(w); f && f->isVisible()) {
                ouvert = true;
                f->CheckBoxAvecPiecesJointes->setChecked(true);
                tout = f->QRVCLImprimante1->RadioTout->text().toStdString();
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    ASSERT_TRUE(OuvrirFicheImpression<TFicheImpCdTRecapitulatif>(DemandeImpCdTRecapitulatifDesEcrans()));
    ASSERT_TRUE(ouvert);
    // every subject of the period: MATHS, FRANCAIS and LATIN
    EXPECT_NE(tout.find(U(TraduireCle("EcnImpCdTRecapitulatifToutesLesMatieres"))), std::string::npos) << tout;
    EXPECT_NE(tout.find("3"), std::string::npos) << tout;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_GE(test::PagesImprimees(), 1);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_NE(info.find("595 x 842 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Tavelin - " + U(TraduireCle("EcnImpCdTRecapitulatifTitreDocument"))), std::string::npos) << info;
    std::string t;
    for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
    for (const std::string& mot : {U(TraduireCle("EcnAffCahierTexteTitrePourClasse") + " 6A"), std::string("Mardi 15 septembre"),
                                   std::string("09h00"), std::string("MATHS : Pythagore"), U("Le triangle rectangle et ses c\xF4t\xE9s"),
                                   U("MATHS : Thal\xE8s"), std::string("figure.pdf"), std::string("Exercice 4"),
                                   U(TraduireCle("EcnImpCdTRecapitulatifPourLe") + " 6 octobre :"),
                                   U(TraduireCle("TvlAffRecapitulatifCahierDeTexteCahierNonRempli"))})
        EXPECT_NE(t.find(mot), std::string::npos) << mot << "\n" << t;
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-recap-cahier-superviseur")});
}

} // namespace
} // namespace tvl
