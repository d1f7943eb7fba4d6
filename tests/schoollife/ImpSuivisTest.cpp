// The two follow-up printouts over the follow-up fixture (ALICE: A1 with a call and a visit, A2 with
// an SMS, settled R1; BRUNO: the meal M1, settled B1; CLARA: C1 with a call), the supervisor logged
// in and the views docked: their rows against rows written by hand, with and without "Tout
// déployer", one table per pupil or one table; the titles that start every page and an item kept
// with its actions for a table of page sizes; both printed to the office printer (a PDF read back
// with pdfinfo and pdftotext) over more items than a page holds; the print command reaching them
// only while their view is shown; nothing to print; the batch's constructor printing one pupil
// without a word, not even the large-printout question.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/EnteteBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/SuivisEssai.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/ImpSuivisNonRegles.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/ListeSuivisParEleve.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class ImpSuivisEssai : public essai::EssaiEmploiDuTemps, protected essai::FaitsSuivisEssai {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    essai::GardeCrochet<EtatLignesSuivis> etat_{EtatSuivis};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    essai::GardeCrochet<uint32_t> classeMemorisee_{ClasseMemoriseeComboBox};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TProcAttente> patience_{ProcPatienterPendantProcedure};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    test::ImprimantesEssai imprimantes_;
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> messages;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        ProcPatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
        ASSERT_NO_FATAL_FAILURE(CreerFaitsSuivis(e));
        for (uint32_t c : {e.sixieme, e.cinquieme}) ASSERT_TRUE(ModifierExtraiteClasseParHandle(c, true));
        ClasseMemoriseeComboBox = 0;
        OngletCourant = 6;
        VieScolaire.DateDebut = Q::Jour(7);
        VieScolaire.DateFin = Q::Jour(11);
        VieScolaire.GenreEvenement = 0;
        ElevesCourants().clear();
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        RetirerSuivisNonRegles();
        RetirerSuivisParEleve();
        DefinirVueSuiviCourante(kVueSuiviAucune);
        hote.reset();
        LibererLignesSuivis();
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        for (const char* n : {"impListeSuivisNonRegles", "impListeSuivisParEleve"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(n)) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(mot) != std::string::npos; }

    QWidget* Hote() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1250, 640);
            hote->show();
        }
        return hote.get();
    }
    TFicheListeSuivisNonRegles* OuvrirNonRegles() {
        RetirerSuivisParEleve();
        AfficherSuivisNonRegles(Hote());
        QApplication::processEvents();
        return FicheListeSuivisNonRegles();
    }
    TFicheListeSuivisParEleve* OuvrirParEleve(const std::vector<uint32_t>& eleves) {
        RetirerSuivisNonRegles();
        ElevesCourants() = eleves;
        AfficherSuivisParEleve(Hote());
        QApplication::processEvents();
        return FicheListeSuivisParEleve();
    }
    // ALICE absent on more mornings (day, month), each with a call, a letter and a visit, named
    // "Dmmdd appel" ...
    static std::string NomJour(int j, int m) {
        char n[8];
        std::snprintf(n, sizeof n, "D%02d%02d", m, j);
        return n;
    }
    void AbsencesAvecTroisActions(const std::vector<std::pair<int, int>>& jours) {
        for (const auto& [j, m] : jours) {
            ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(j, 0, m), Q::Place(j, 0, m), 0));
            const uint32_t a = Numero(UniteAbsences());
            const std::string n = NomJour(j, m);
            Racine(kSuiviAbsence, a, n);
            Action(kSuiviAbsence, a, n + " appel", appel, Q::Jour(j, m) + 0.40, 0, 0);
            Action(kSuiviAbsence, a, n + " lettre", courrier, Q::Jour(j, m) + 0.45, 0, 0, 7);
            Action(kSuiviAbsence, a, n + " visite", 0, 0, visite, Q::Jour(j, m) + 0.5);
        }
    }
    // The weekdays from 14 September to the end of October.
    static std::vector<std::pair<int, int>> JoursOuvres() {
        std::vector<std::pair<int, int>> v;
        for (int m : {9, 10})
            for (int j = m == 9 ? 14 : 1; j <= (m == 9 ? 30 : 31); ++j)
                if (CalculerIndiceJourDate(Q::Jour(j, m)) < 5) v.emplace_back(j, m);
        return v;
    }
    static std::string NomPrenom(uint32_t eleve) {
        const auto r = LireEnregistrement<Eleve>(eleve);
        return r ? r->Nom.Texte() + " " + r->Prenom.Texte() : std::string();
    }

    // A row as the tests write it: "kind" for titles, "item:NAME" (the unsettled printout's
    // pupil), "item:TEXT|R" (the per-pupil one: its text, its settled mark), "action:COMMENT".
    static std::vector<std::string> Rangees(const TLignesImpSuivis& lignes, bool parEleve) {
        std::vector<std::string> v;
        for (uint32_t i = 1; i <= lignes.Nombre(); ++i) {
            if (!const_cast<TLignesImpSuivis&>(lignes).Lire(i)) break;
            const LigneImpSuivi& l = lignes.Courante();
            const std::string t = l.TypeLigne.Texte();
            if (t == kImpSuiviFait)
                v.push_back("item:" + (parEleve ? l.Texte.Texte() + "|" + l.Regle.Texte() : l.Nom.Texte()));
            else if (t == kImpSuiviAction) v.push_back("action:" + l.Commentaire.Texte());
            else if (t == kImpSuiviTitreEleve || t == kImpSuiviTitreClasse) v.push_back(t + ":" + l.Texte.Texte());
            else v.push_back(t.empty() ? "-" : t);
        }
        return v;
    }
    // The six title rows of the unsettled printout.
    static std::vector<std::string> TitresNonRegles() { return {"TITREPAGE", "-", "TITRENR", "-", "TITRE1", "TITRE2"}; }

    // The form opened by the print command; `choisir` acts on it before Imprimer is clicked.
    template <class Fiche> bool ImprimerParLaCommande(const std::function<void(Fiche&)>& choisir, ResultatPassage& passage) {
        bool ouvert = false;
        test::Repondeur<Fiche> script([&](Fiche* f) {
            ouvert = true;
            if (choisir) choisir(*f);
            QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            passage = f->DernierPassage;
            if (f->isVisible()) f->Close();
        });
        EXPECT_TRUE(RegistreCoquille().Executer("PrintBtn", 0));
        return ouvert;
    }
    static std::string Texte(int page) { return test::PageImprimee(page); }
};

// The unsettled printout's rows: the settled R1 and B1 and the meal M1 never; with "Tout déployer"
// every action under its item (A1's collapsed on screen), without it the items alone.
TEST_F(ImpSuivisEssai, NonReglesLignesAvecEtSansToutDeployer) {
    ASSERT_NE(OuvrirNonRegles(), nullptr);
    const SourceImpSuivisNonRegles source = SourceEcranSuivisNonRegles();
    EXPECT_EQ(source.Classes.size(), 2u);
    const std::string alice = NomPrenom(e.alice), clara = NomPrenom(e.clara);
    struct Cas {
        bool tout;
        std::vector<std::string> donnees;
    };
    const std::vector<Cas> cas = {
            {true, {"item:" + alice, "action:A1 visite", "action:A1 appel", "item:" + alice, "action:A2 sms", "item:" + clara,
                    "action:C1 appel"}},
            {false, {"item:" + alice, "item:" + alice, "item:" + clara}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tout);
        TFicheImpSuivisNonRegles f(source);
        f.ToutDeployer->setChecked(c.tout);
        f.Lignes().Creer();
        f.ConstruireLignes(60);
        std::vector<std::string> attendu = TitresNonRegles();
        attendu.insert(attendu.end(), c.donnees.begin(), c.donnees.end());
        EXPECT_EQ(Rangees(f.Lignes(), false), attendu);
        ASSERT_TRUE(f.Lignes().Lire(1));
        const std::string titre = f.Lignes().Courante().Texte.Texte();
        EXPECT_TRUE(Contient(titre, source.TexteGenre + " " + TraduireCle("EcnImpListeSuivisParEleveDu") + " 07/09/2026")) << titre;
        EXPECT_TRUE(Contient(titre, "11/09/2026")) << titre;
        ASSERT_TRUE(f.Lignes().Lire(7));
        EXPECT_TRUE(Contient(f.Lignes().Courante().Texte.Texte(), TraduireCle("EcnAffListeSuivisEnCoursAbsence"))) << "the item's text";
        // the items' short dates: an absence's first and last days, a lateness's day and hour
        std::vector<std::string> faits;
        for (uint32_t i = 1; i <= f.Lignes().Nombre(); ++i)
            if (f.Lignes().Lire(i) && f.Lignes().Courante().TypeLigne.Texte() == kImpSuiviFait) faits.push_back(f.Lignes().Courante().Texte.Texte());
        ASSERT_EQ(faits.size(), 3u);
        EXPECT_TRUE(Contient(faits.front(), "07/09 " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " 07/09 - ")) << faits.front();
        EXPECT_TRUE(Contient(faits.back(), "11/09-09h00 - ")) << faits.back();
    }
    // the view's own rows are given back: A1 collapsed again
    EXPECT_EQ(EtatSuivis.Vue, kVueSuivisNonRegles);
    EXPECT_FALSE(EtatSuivis.ImpressionNonRegles);
}

// For a table of page sizes: every page starts with the six title rows; an item with its actions
// that fits on a page but not on the rest of this one starts the next page; no page of titles alone.
TEST_F(ImpSuivisEssai, NonReglesTitresEnHautDeChaquePageEtBlocsEntiers) {
    ASSERT_NO_FATAL_FAILURE(AbsencesAvecTroisActions({{14, 9}, {15, 9}, {16, 9}}));
    VieScolaire.DateFin = Q::Jour(18);
    ASSERT_NE(OuvrirNonRegles(), nullptr);
    for (uint32_t P : {7u, 9u, 10u, 11u, 12u, 13u, 17u}) {
        SCOPED_TRACE(P);
        TFicheImpSuivisNonRegles f(SourceEcranSuivisNonRegles());
        f.Lignes().Creer();
        f.ConstruireLignes(P);
        const std::vector<std::string> r = Rangees(f.Lignes(), false);
        ASSERT_FALSE(r.empty());
        const std::vector<std::string> titres = TitresNonRegles();
        std::vector<std::string> donnees;
        for (size_t debut = 0; debut < r.size(); debut += P) {
            for (size_t k = 0; k < titres.size(); ++k) ASSERT_EQ(r[debut + k], titres[k]) << "page from row " << debut + 1;
            const size_t fin = std::min(r.size(), debut + P);
            ASSERT_GT(fin, debut + titres.size()) << "a page of titles alone";
            bool blancs = false;
            for (size_t i = debut + titres.size(); i < fin; ++i) {
                if (r[i] == "-") {
                    blancs = true;
                    continue;
                }
                EXPECT_FALSE(blancs) << "a row after the page's padding";
                // an item of four rows, when it can fit a page, stands on one
                if (r[i].rfind("item:", 0) == 0 && P - titres.size() >= 4 && i + 3 < r.size() && r[i + 3].rfind("action:D", 0) == 0) {
                    EXPECT_LE(i + 3, fin - 1) << "item at row " << i + 1 << " split from its actions";
                }
                donnees.push_back(r[i]);
            }
        }
        const std::string a = "item:" + NomPrenom(e.alice);
        const std::vector<std::string> attendu = {a, "action:A1 visite", "action:A1 appel", a, "action:A2 sms",
                                                  a, "action:D0914 visite", "action:D0914 lettre", "action:D0914 appel",
                                                  a, "action:D0915 visite", "action:D0915 lettre", "action:D0915 appel",
                                                  a, "action:D0916 visite", "action:D0916 lettre", "action:D0916 appel",
                                                  "item:" + NomPrenom(e.clara), "action:C1 appel"};
        EXPECT_EQ(donnees, attendu) << "items in order, nothing lost";
    }
}

// Printed over more items than a page holds: pdfinfo's page count, every page under the page
// title and the column headings, each item's three actions on one page, the settled ones absent.
TEST_F(ImpSuivisEssai, NonReglesImprimeEnPdf) {
    const std::vector<std::pair<int, int>> jours = JoursOuvres();
    ASSERT_NO_FATAL_FAILURE(AbsencesAvecTroisActions(jours));
    VieScolaire.DateFin = Q::Jour(31, 10);
    ASSERT_NE(OuvrirNonRegles(), nullptr);
    ResultatPassage passage;
    ASSERT_TRUE(ImprimerParLaCommande<TFicheImpSuivisNonRegles>({}, passage));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const int pages = test::PagesImprimees();
    ASSERT_GE(pages, 2) << "the fixture fits a page: add items";
    EXPECT_EQ(uint32_t(pages), (passage.Lignes + passage.LignesParPage - 1) / passage.LignesParPage);
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(Pdf())});
    EXPECT_TRUE(Contient(info, "595 x 842 pts")) << info;
    std::map<std::string, int> pageDe;
    std::string tout;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const std::string t = Texte(p);
        tout += t;
        const size_t titre = t.find(U(TraduireCle("EcnImpListeSuivisParEleveSuivides")));
        ASSERT_NE(titre, std::string::npos) << t;
        const size_t ecran = t.find(U(TraduireCle("EcnAffListeSuivisEnCoursTitreAbsetRetEtAR").substr(2)));
        const size_t entete = t.find(U(TraduireCle("EcnAffListeSuivisParEleveRespAdm")));
        EXPECT_LT(titre, ecran) << t;
        EXPECT_LT(ecran, entete) << t;
        EXPECT_NE(t.find(U(TraduireCle("EcnAffListeSuivisParEleveReponse"))), std::string::npos);
        for (const auto& [j, m] : jours)
            for (const char* a : {" appel", " lettre", " visite"}) {
                const std::string n = NomJour(j, m) + a;
                if (Contient(t, n)) pageDe[n] = p;
            }
        EXPECT_FALSE(Contient(t, "R1 lettre")) << "a settled lateness printed";
        EXPECT_FALSE(Contient(t, "B1 visite")) << "a settled absence printed";
        EXPECT_FALSE(Contient(t, "M1")) << "a missed meal printed";
    }
    for (const auto& [j, m] : jours) {
        const std::string n = NomJour(j, m);
        ASSERT_EQ(pageDe.count(n + " appel"), 1u) << n;
        EXPECT_EQ(pageDe[n + " appel"], pageDe[n + " lettre"]) << n;
        EXPECT_EQ(pageDe[n + " appel"], pageDe[n + " visite"]) << n;
    }
    // in order: A1's, then the days, then CLARA's
    EXPECT_LT(tout.find("A1 appel"), tout.find("D0914 appel"));
    EXPECT_LT(tout.find("D0914 appel"), tout.find("D1030 appel"));
    EXPECT_LT(tout.find("D1030 appel"), tout.find("C1 appel"));
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-suivis-non-regles-superviseur")});
}

// Nothing to print: the meals' kind (the printout prints no missed meal) fills nothing and says so.
TEST_F(ImpSuivisEssai, NonReglesSansDonneeLeDit) {
    VieScolaire.GenreEvenement = 3;
    ASSERT_NE(OuvrirNonRegles(), nullptr);
    ResultatPassage passage;
    ASSERT_TRUE(ImprimerParLaCommande<TFicheImpSuivisNonRegles>({}, passage));
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// The print command reaches each printout only while its own view is shown.
TEST_F(ImpSuivisEssai, LaCommandeDImpressionSuitLaVueMontree) {
    EXPECT_FALSE(LancerImpSuivisNonRegles(true));
    EXPECT_FALSE(LancerImpSuivisParEleve(true));
    ASSERT_NE(OuvrirNonRegles(), nullptr);
    EXPECT_TRUE(LancerImpSuivisNonRegles(true));
    EXPECT_FALSE(LancerImpSuivisParEleve(true));
    ASSERT_NE(OuvrirParEleve({e.alice}), nullptr);
    EXPECT_FALSE(LancerImpSuivisNonRegles(true));
    EXPECT_TRUE(LancerImpSuivisParEleve(true));
    RetirerSuivisParEleve();
    EXPECT_FALSE(LancerImpSuivisParEleve(true));
}

// The per-pupil printout's rows, settled facts included with their mark: one table a pupil under his
// name, or one table whose items start with the name and first name.
TEST_F(ImpSuivisEssai, ParEleveLignesUnTableauOuUn) {
    ASSERT_NE(OuvrirParEleve({e.alice, e.bruno}), nullptr);
    const SourceImpSuivisParEleve source = SourceEcranSuivisParEleve();
    ASSERT_EQ(source.Selection, (std::vector<uint32_t>{e.alice, e.bruno}));
    const std::string R = TraduireCle("EcnAffGrilleAbsRetEleveRA");
    auto fait = [&](const std::string& debut, const std::string& regle) { return "item:" + debut + "|" + regle; };
    auto premierMot = [](const std::string& t) { return t.substr(0, t.find(' ')); };
    const std::string alice = NomPrenom(e.alice) + " - ", bruno = NomPrenom(e.bruno) + " - ";
    TFicheImpSuivisParEleve f(source);
    ASSERT_TRUE(f.Erreur.empty()) << f.Erreur;
    f.QRVCLImprimante1->CocherRessourceSelection(true);
    for (bool unTableau : {true, false}) {
        SCOPED_TRACE(unTableau);
        f.UnTableauParEleve->setChecked(unTableau);
        f.Lignes().Creer();
        f.ConstruireLignes(80);
        const std::vector<std::string> r = Rangees(f.Lignes(), true);
        // the items' texts, cut to what the test compares
        std::vector<std::string> v;
        for (const std::string& s : r) {
            if (s.rfind("item:", 0) != 0) {
                v.push_back(s);
                continue;
            }
            const size_t barre = s.find('|');
            const std::string texte = s.substr(5, barre - 5);
            const std::string tete = unTableau ? texte.substr(0, texte.find(' ')) : texte.substr(0, texte.find(" - ") + 3);
            v.push_back(fait(tete, s.substr(barre + 1)));
        }
        const std::string ret = TraduireCle("EcnAffListeSuivisParEleveRetard");
        std::vector<std::string> attendu;
        if (unTableau) {
            attendu = {"TITREPAGE", "-", "TITRECLASSE:6A", "-", "TITRESUIVI:" + NomEleveVueSuivis(e.alice, 3), "-", "TITRE1", "TITRE2",
                       fait(TraduireCle("EcnAffListeSuivisParEleveAbsence"), ""), "action:A1 visite", "action:A1 appel",
                       fait(TraduireCle("EcnAffListeSuivisParEleveAbsence"), ""), "action:A2 sms", fait(ret, R), "action:R1 lettre", "-", "-",
                       "TITRESUIVI:" + NomEleveVueSuivis(e.bruno, 3), "-", "TITRE1", "TITRE2",
                       fait(premierMot(TraduireCle("EcnAffListeSuivisParEleveAbsenceRepas")), ""), "action:M1 appel",
                       fait(TraduireCle("EcnAffListeSuivisParEleveAbsence"), R), "action:B1 visite", "-", "-"};
        } else {
            attendu = {"TITREPAGE", "-", "TITRECLASSE:", "-", "TITRE1", "TITRE2", fait(alice, ""), "action:A1 visite",
                       "action:A1 appel", fait(alice, ""), "action:A2 sms", fait(alice, R), "action:R1 lettre",
                       fait(bruno, ""), "action:M1 appel", fait(bruno, R), "action:B1 visite", "-", "-"};
        }
        EXPECT_EQ(v, attendu);
    }
}

// The pupil-selection panel's resource. With a class chosen in the view's combo: the panel's pupils
// (those with a fact of the period) in its own order, one table each under his name, whoever is
// chosen in the view. With every class in the combo: class by class, as the "all classes" resource.
TEST_F(ImpSuivisEssai, ParEleveLesElevesDuPanneau) {
    ASSERT_NE(OuvrirParEleve({e.bruno}), nullptr);
    SourceImpSuivisParEleve source = SourceEcranSuivisParEleve();
    ASSERT_EQ(source.Extraction.size(), 3u) << "the panel lists the three pupils with facts";
    ASSERT_TRUE(source.Classe.empty()) << "the view opens on every class";
    auto rangees = [&](const SourceImpSuivisParEleve& s, bool extraction) {
        TFicheImpSuivisParEleve f(s);
        if (extraction) f.QRVCLImprimante1->CocherRessourceExtraction(true);
        else f.QRVCLImprimante1->CocherRessourceTout(true);
        f.UnTableauParEleve->setChecked(true);
        f.Lignes().Creer();
        f.ConstruireLignes(80);
        return Rangees(f.Lignes(), true);
    };
    auto eleves = [](const std::vector<std::string>& r) {
        std::vector<std::string> v;
        for (const std::string& x : r)
            if (x.rfind("TITRESUIVI:", 0) == 0) v.push_back(x.substr(11));
        return v;
    };
    {
        SCOPED_TRACE("every class");
        const std::vector<std::string> r = rangees(source, true);
        EXPECT_EQ(r, rangees(source, false));
        EXPECT_EQ(eleves(r), (std::vector<std::string>{NomEleveVueSuivis(e.bruno, 3), NomEleveVueSuivis(e.alice, 3),
                                                       NomEleveVueSuivis(e.clara, 3)}))
                << "5B before 6A";
    }
    {
        SCOPED_TRACE("a class chosen");
        source.Classe = "6A";
        std::vector<std::string> attendus;
        for (uint32_t e : source.Extraction) attendus.push_back(NomEleveVueSuivis(e, 3));
        EXPECT_EQ(eleves(rangees(source, true)), attendus);
    }
}

// The "all classes" radio counts the pupils there is something to print for: with a class chosen
// and the lateness kind, ALICE and CLARA (R1, C1), however many pupils the classes hold.
TEST_F(ImpSuivisEssai, ParEleveLeNombreDeToutesLesClasses) {
    ASSERT_NE(OuvrirParEleve({e.alice}), nullptr);
    SourceImpSuivisParEleve source = SourceEcranSuivisParEleve();
    source.Classe = "6A";
    source.Genre = 2;
    uint32_t dansLesClasses = 0;
    for (const GroupeImpSuivisParEleve& g : source.Classes) dansLesClasses += uint32_t(g.Eleves.size());
    ASSERT_EQ(CompterElevesImpSuivisParEleve(source), 2u);
    ASSERT_GT(dansLesClasses, 2u);
    TFicheImpSuivisParEleve f(source);
    ASSERT_TRUE(f.Erreur.empty()) << f.Erreur;
    f.FormShow();
    EXPECT_EQ(f.QRVCLImprimante1->RadioTout->text(),
              win::ToQString(TraduireCle("TvlRepImpressionLesElevesDeToutesLesClasseSelectionnees") + " (2)"));
    f.Close();
}

// One table per pupil over a table of page sizes and two orders of the pupils: every page starts
// with its eight title rows (the pupil's name marked as continued after the first), a pupil's table
// that fits a page is never split, the rows come in order; ALICE's table, longer than a page, after
// BRUNO's, never leaves its headings at the foot of a page.
TEST_F(ImpSuivisEssai, ParEleveTitresDePageEtTableauxEntiers) {
    ASSERT_NO_FATAL_FAILURE(AbsencesAvecTroisActions({{14, 9}, {15, 9}}));
    VieScolaire.DateFin = Q::Jour(18);
    const std::string suite = TraduireCle("EcnImpListeSuivisParEleveSuite");
    const std::vector<std::string> dAlice = {"A1 visite",    "A1 appel",    "A2 sms",       "R1 lettre",    "D0914 visite",
                                             "D0914 lettre", "D0914 appel", "D0915 visite", "D0915 lettre", "D0915 appel"},
                                   dBruno = {"M1 appel", "B1 visite"};
    for (const bool bruno : {false, true}) {
        SCOPED_TRACE(bruno ? "BRUNO first" : "ALICE first");
        ASSERT_NE(bruno ? OuvrirParEleve({e.bruno, e.alice, e.clara}) : OuvrirParEleve({e.alice, e.bruno, e.clara}), nullptr);
        std::vector<std::string> attendues = bruno ? dBruno : dAlice;
        for (const std::string& a : bruno ? dAlice : dBruno) attendues.push_back(a);
        attendues.push_back("C1 appel");
        for (uint32_t P = 9; P <= 30; ++P) {
            SCOPED_TRACE(P);
            TFicheImpSuivisParEleve f(SourceEcranSuivisParEleve());
            f.QRVCLImprimante1->CocherRessourceSelection(true);
            f.UnTableauParEleve->setChecked(true);
            f.Lignes().Creer();
            f.ConstruireLignes(P);
            const std::vector<std::string> r = Rangees(f.Lignes(), true);
            std::vector<std::string> actions;
            std::map<std::string, std::vector<size_t>> pagesDe;
            for (size_t i = 0; i < r.size(); ++i) {
                if (i % P == 0) {
                    ASSERT_EQ(r[i], "TITREPAGE") << "row " << i + 1;
                    ASSERT_LT(i + 7, r.size());
                    ASSERT_EQ(r[i + 4].rfind("TITRESUIVI:", 0), 0u) << r[i + 4];
                    ASSERT_EQ(r[i + 6], "TITRE1");
                    ASSERT_EQ(r[i + 7], "TITRE2");
                }
                if (r[i].rfind("action:", 0) == 0) {
                    actions.push_back(r[i].substr(7));
                    pagesDe[r[i].substr(7, 2)].push_back(i / P);
                }
                // a table's headings and its first row on one page
                if (r[i].rfind("TITRESUIVI:", 0) == 0) {
                    ASSERT_LT(i + 4, r.size());
                    EXPECT_EQ(r[i + 3], "TITRE2");
                    EXPECT_EQ(i / P, (i + 4) / P) << "headings at row " << i + 1 << " left at the foot of a page";
                }
            }
            EXPECT_EQ(actions, attendues);
            // BRUNO's table (its titles and four rows) never split where a page holds it
            if (P >= 12) {
                EXPECT_EQ(pagesDe["M1"].front(), pagesDe["B1"].front()) << "BRUNO's table split";
            }
        }
    }
}

// Printed to PDF by the print command with the "all classes" resource, one table per pupil: the
// pupils in class and name order, every page under its title, the settled absence marked.
TEST_F(ImpSuivisEssai, ParEleveImprimeEnPdf) {
    ASSERT_NO_FATAL_FAILURE(AbsencesAvecTroisActions(JoursOuvres()));
    VieScolaire.DateFin = Q::Jour(31, 10);
    ASSERT_NE(OuvrirParEleve({e.alice}), nullptr);
    ResultatPassage passage;
    ASSERT_TRUE(ImprimerParLaCommande<TFicheImpSuivisParEleve>(
            [](TFicheImpSuivisParEleve& f) {
                QTest::mouseClick(f.QRVCLImprimante1->RadioTout, Qt::LeftButton, {}, QPoint(5, f.QRVCLImprimante1->RadioTout->height() / 2));
                f.UnTableauParEleve->setChecked(true);
            },
            passage));
    EXPECT_TRUE(messages.empty()) << messages.front();
    const int pages = test::PagesImprimees();
    ASSERT_GE(pages, 2);
    std::string tout;
    for (int p = 1; p <= pages; ++p) {
        const std::string t = Texte(p);
        EXPECT_TRUE(Contient(t, U(TraduireCle("EcnImpListeSuivisParEleveSuivides")))) << p;
        EXPECT_TRUE(Contient(t, U(TraduireCle("EcnAffListeSuivisParEleveRespEleve")))) << p;
        tout += t;
    }
    // the classes in the combo's order (5B before 6A), each pupil's rows under him
    const size_t bruno = tout.find("B1 visite"), alice = tout.find("A1 appel"), clara = tout.find("C1 appel");
    ASSERT_NE(bruno, std::string::npos);
    ASSERT_NE(alice, std::string::npos);
    ASSERT_NE(clara, std::string::npos);
    EXPECT_LT(tout.find("D0914 appel"), tout.find("D1030 appel"));
    EXPECT_TRUE(Contient(tout, U(TraduireCle("EcnImpListeSuivisParEleveSuite")))) << "ALICE's table runs on a second page";
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/impression-suivis-par-eleve-superviseur")});
}

// Nothing to print when the form would open: a class chosen and the meals' kind... no pupil of the
// panel with all classes: the print command says "nothing was entered" instead of the form.
TEST_F(ImpSuivisEssai, ParEleveSansElevesLeDitSansOuvrir) {
    VieScolaire.DateDebut = Q::Jour(1, 10);
    VieScolaire.DateFin = Q::Jour(9, 10);
    ASSERT_NE(OuvrirParEleve({}), nullptr);
    bool ouvert = false;
    {
        test::Repondeur<TFicheImpSuivisParEleve> script([&](TFicheImpSuivisParEleve* f) {
            ouvert = true;
            f->Close();
        });
        EXPECT_TRUE(RegistreCoquille().Executer("PrintBtn", 0));
    }
    EXPECT_FALSE(ouvert);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
}

// The batch of documents per pupil: its own constructor in silent mode, one pupil a call, to the
// printer; a pupil without a follow-up in the period prints nothing and returns false, silently.
TEST_F(ImpSuivisEssai, LotParEleveSilencieux) {
    // the preference that asks before any printout of more than no page: never asked in a batch
    essai::GardeCrochet<std::array<uint16_t, 12>> preferences{Entete.Supplementaires};
    Entete.Supplementaires[4] = 1;
    Entete.Supplementaires[5] = 0;
    // a pupil given is gathered directly, without a wait window for each
    int attentes = 0;
    ProcPatienterPendantProcedure = [&attentes](const std::string&, const std::function<void()>& p) {
        ++attentes;
        p();
    };
    ElevesCourants() = {e.alice};
    TFicheImpSuivisParEleve f(nullptr, kModeImpSuivisLot, true);
    EXPECT_EQ(f.Mode(), kModeImpSuivisLot);
    ASSERT_TRUE(f.Imprimer(2u, e.clara));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(attentes, 0);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string t = Texte(1);
    EXPECT_TRUE(Contient(t, "C1 appel")) << t;
    EXPECT_FALSE(Contient(t, "A1 appel")) << t;
    EXPECT_TRUE(Contient(t, U(NomEleveVueSuivis(e.clara, 3)))) << t;
    EXPECT_TRUE(Contient(t, U(TraduireCle("EcnAffEleveAbsentAbsencesEtRetards")))) << t;

    std::remove(Pdf().c_str());
    f.Periode = {Q::Jour(1, 10), Q::Jour(9, 10)};
    EXPECT_FALSE(f.Imprimer(2u, e.clara));
    EXPECT_TRUE(messages.empty()) << "nothing shown in batch mode: " << messages.front();
    EXPECT_EQ(test::PagesImprimees(), 0);
    EXPECT_EQ(LignesSuivis(), nullptr) << "no view on screen: the rows freed";
}

// Embedded in the batch with its selection asked for and no pupil given: each pupil chosen when it
// prints (not when the form was made) on pages of his own, under his class and name.
TEST_F(ImpSuivisEssai, InclusLesElevesChoisisChacunSurSesPages) {
    ElevesCourants() = {e.bruno};
    TFicheImpSuivisParEleve f(nullptr, kModeImpSuivisInclus, true);
    ElevesCourants() = {e.alice, e.clara};
    ASSERT_TRUE(f.Imprimer(2u, 0));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), 2);
    const std::string p1 = Texte(1), p2 = Texte(2);
    EXPECT_TRUE(Contient(p1, "A1 appel") && !Contient(p1, "C1 appel")) << p1;
    EXPECT_TRUE(Contient(p2, "C1 appel") && !Contient(p2, "A1 appel")) << p2;
    EXPECT_TRUE(Contient(p1, "6A")) << p1;
    EXPECT_TRUE(Contient(p2, U(NomEleveVueSuivis(e.clara, 3)))) << p2;
}

} // namespace

namespace {

// The mode cells' pictures by the action's label: the five of the program by name; any other
// sending with a letter the letter's; otherwise none, the code printed (an SMS has no picture).
TEST(ImagesModesImpSuivis, ParLibelle) {
    struct Cas {
        const char* Cle;  // the label's key; null: a label of the base's own
        bool Envoi, AvecCourrier;
        std::string Image;
    };
    const Cas cas[] = {
            {"TvlActionDeSuiviTelephone", true, false, "TEL"},   {"TvlActionDeSuiviCourrier", true, true, "COURRIER1"},
            {"TvlActionDeSuiviFax", false, false, "FAX"},        {"TvlActionDeSuiviMail", true, false, "MEL"},
            {"TvlActionDeSuiviEntretien", false, false, "RDV"},  {"TvlActionDeSuiviSMS", true, false, ""},
            {"TvlActionDeSuiviSMS", true, true, "COURRIER1"},    {nullptr, true, true, "COURRIER1"},
            {nullptr, false, true, ""},                          {nullptr, true, false, ""},
    };
    for (const Cas& c : cas) {
        const std::string libelle = c.Cle ? TraduireCle(c.Cle) : "Appel famille";
        SCOPED_TRACE(libelle);
        EXPECT_EQ(ImageModeImpSuivi(libelle, c.Envoi, c.AvecCourrier), c.Image);
        if (!c.Image.empty()) {
            EXPECT_FALSE(ImageActionDeSuivi(c.Image).isNull()) << "the program's own picture";
        }
    }
}

// An item block starts the next page only when it does not fit in the rest of this one, never right
// under the titles (a page of titles alone) and never without a page size.
TEST(SautsImpSuivis, BlocEtReste) {
    struct Cas {
        uint32_t Faits, Bloc, ParPage;
        bool Saut;
    };
    const Cas cas[] = {{6, 4, 10, false}, {7, 4, 10, true},  {6, 30, 10, false}, {8, 2, 10, false}, {9, 2, 10, true},
                       {10, 5, 10, false}, {15, 4, 10, false}, {17, 4, 10, true}, {7, 1, 10, false}, {7, 4, 0, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(SautAvantFaitImpSuivi(c.Faits, c.Bloc, c.ParPage, 6), c.Saut) << c.Faits << " " << c.Bloc << " " << c.ParPage;
}

} // namespace
