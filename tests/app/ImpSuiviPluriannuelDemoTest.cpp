// Ctrl+P on the multi-year follow-up of the results tab, in the real program on the demonstration
// base whose year is archived and an earlier year added: an administrator made on the users screen
// follows a pupil and prints his table (read back with pdftotext), then a class, whose table comes
// from the class printout; on the list of class averages the same key still prints that list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "FicheEleveDemoEssai.h"
#include "OngletResultatsEssai.h"
#include "../controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/options/ProprietesImpression.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "printouts/results/EcnImpResultatSuiviAnHistorique.h"
#include "printouts/results/EcnImpResultatSuiviAnTableau.h"
#include "results/history/EcnAffHistorique.h"
#include "results/history/EcnAffNoteHistorique.h"
#include "results/history/EcnNiveauxEtClasses.h"
#include "results/history/SousVuesHistorique.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAffNoteHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl::essai_demo {
namespace {

// Both tests log in with this one account, and each does so before building the two years.
constexpr ::essai::CompteEssai kAdministrateurImpSuivi{"AI", "IMPSUIVI"};

// Starts and ends each test with the options of the three follow-up printouts emptied, so that a
// choice saved by one test cannot change what the next one prints.
class ImpSuiviPluriannuelDemo : public OngletResultatsSurDemo {
public:
    // The members are built before SetUp and destroyed after TearDown, so the guard on the
    // follow-up kind still holds while the base fixture tears down.
    test::ImprimantesEssai imprimantes_;
    ::essai::GardeCrochet<uint8_t> type_{TypeSuiviHistorique};

    void SetUp() override { ViderOptionsImpSuivi(); }
    void TearDown() override {
        ViderOptionsImpSuivi();
        OngletResultatsSurDemo::TearDown();
    }
    // A name that has no stored properties gives null and is passed over, so this can run before
    // the printouts have been opened.
    static void ViderOptionsImpSuivi() {
        for (const char* cle : {"impResultatSuiviAnTableau", "impResultatSuiviAnTableauClasse", "impResultatSuiviAnHistorique"})
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
    }
    // Ends with the history form known to exist, which the first test relies on when it clicks a
    // button of that form. The ASSERTs leave this helper but not its caller, so call it under
    // ASSERT_NO_FATAL_FAILURE.
    void AllerSurSuivi() {
        if (OngletCourant != kOngletResultats) {
            ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        }
        // Checked before the click, so that a page not offered to this user is told apart from a
        // click that had no effect.
        ASSERT_TRUE(PageResultatsVisible(kPageResultatsSuiviPluriannuel));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageResultatsSuiviPluriannuel));
        ASSERT_NE(FicheAffichageHistorique, nullptr);
    }
};

// The demonstration year archived, and the year before made of the same pupils' records.
void DeuxAnneesImpSuivi() {
    // Archiving comes first because the earlier year is copied from the rows it writes; exactly
    // one year must exist at this point.
    ResultatsDonnees.ArchiverMoyennesAnnee();
    ASSERT_EQ(HistoriquesAnnees().size(), 1u) << "the demonstration year archived";
    // The rows are gathered before the first one is added. Adding during the walk would change the
    // table being walked, and the walk could meet its own copies.
    std::vector<EnregistrementHistorique> lignes;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        lignes.push_back(HistoriqueCourant());
        return false;
    });
    // Lives until the function returns, so the additions below and the last check happen inside
    // the same bracket.
    TCrochetTable crochet;
    for (const EnregistrementHistorique& h : lignes) {
        LigneHistorique l;
        // Moves the row one year back and leaves the rest as it was: a row of 2026 gives one of
        // 2025 with the same pupil, class and averages. Fields not assigned here keep the defaults
        // of LigneHistorique.
        l.Annee = h.Annee - 1;
        l.Eleve = h.Eleve;
        l.Matiere = h.Matiere;
        l.MetaMatiere = h.MetaMatiere;
        l.Professeur = h.Professeur;
        l.Etablissement = h.Etablissement;
        l.Classe = h.Classe;
        l.Niveau = h.Niveau;
        l.MoyenneEleve = h.MoyenneEleve;
        l.MoyenneClasse = h.MoyenneClasse;
        HistoriqueAjouterLigne(l);
    }
    // One archived year plus its copy makes two. Had no row been gathered, the count would still
    // be one.
    ASSERT_EQ(HistoriquesAnnees().size(), 2u);
}

// Turns the program's text into UTF-8, the form in which pdftotext writes. An accented letter
// stored as a single code page byte takes two bytes there, so searching for the unconverted text
// would miss it.
std::string SpaImpSuivi(const std::string& s) { return win::ToQString(s).toStdString(); }

// The final "-" sends the text to standard output instead of a file, and -layout keeps the cells
// of a table row on one line.
std::string TexteImpSuivi(const std::string& pdf) { return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}); }

TEST_F(ImpSuiviPluriannuelDemo, CtrlPImprimeLeSuiviDuGenreChoisi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpSuivi, "Administrateur du suivi"));
    // Settles the print right first, so that a Ctrl+P without effect further down cannot be put
    // down to the account.
    ASSERT_TRUE(AdministrationEcrans.AutoriseImpressions());
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesImpSuivi());
    // the pupil chosen in the pupils' file, then the follow-up of the results tab on the pupil kind
    uint32_t eleve = 0;
    {
        // The helper fills eleve by reference. The sheet is closed again, but the number is kept
        // for the checks on the selection and the printed name.
        TFicheAffichageInfosEleve* fiche = FicheDuPremierLatiniste(*this, eleve);
        ASSERT_NE(fiche, nullptr);
        QuitterFicheEleve(fiche);
    }
    ASSERT_NE(eleve, 0u);
    // Set before going to the page, so that the follow-up opens on a pupil whatever kind was there
    // before.
    TypeSuiviHistorique = kSuiviEleve;
    ASSERT_NO_FATAL_FAILURE(AllerSurSuivi());
    ASSERT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueSuivi);
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(ContexteEcranSuiviPluriannuel.Sujet, eleve) << "the follow-up follows the pupil chosen";
    // A copy, not a reference: the context may change once a class is followed, and these years
    // are looked for again in the class table.
    const std::vector<uint32_t> annees = ContexteEcranSuiviPluriannuel.Annees;
    ASSERT_GE(annees.size(), 2u);
    test::SauverImage(f, "suivi-pluriannuel-eleve-page-administrateur");
    const auto e = LireEnregistrement<Eleve>(eleve);
    ASSERT_TRUE(e);

    // Ctrl+P: the pupil printout, the chosen pupil in its selection, previewed as a PDF
    const std::string pdf = (essai::DossierArtefacts() + "/suivi-pluriannuel-ctrlp-eleve.pdf").toStdString();
    // Expectations inside a responder do not run if its form never opens, so these flags carry the
    // proof out to the checks after CtrlP().
    bool eleves = false, autre = false;
    {
        // The responders must exist before CtrlP(), and the inner block drops them afterwards so
        // that they do not answer the next printout.
        test::Repondeur<TFicheImpResultatSuiviAnTableau> script([&](TFicheImpResultatSuiviAnTableau* fi) {
            eleves = fi->Type() == kSuiviEleve;
            EXPECT_EQ(fi->Type(), kSuiviEleve);
            EXPECT_EQ(fi->windowTitle(), win::ToQString(TraduireCle("EcnImpResultatSuiviAnTableauTitreFenetre")));
            EXPECT_EQ(fi->Demande.Choisies, (std::vector<RessourceImpSuivi>{{eleve, false}}));
            // Clicked near the left edge, since a radio button wider than its label does not react
            // to a click in its empty part.
            QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            test::SauverImage(fi, "suivi-pluriannuel-ctrlp-fiche-eleve-administrateur");
            ApercuEnPdfPuisFermer(fi, pdf);
        });
        // Closes the averages list if it opens by mistake, so that a wrong route fails on the flag
        // instead of leaving a form open.
        test::Repondeur<TFicheimpResultatSuiviAnHistorique> recap([&](TFicheimpResultatSuiviAnHistorique* fi) {
            autre = true;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    ASSERT_TRUE(eleves) << EtatCtrlP;
    EXPECT_FALSE(autre) << "the follow-up is not the list of class averages";
    const std::string texte = TexteImpSuivi(pdf);
    EXPECT_NE(texte.find(SpaImpSuivi(e->Nom.Texte())), std::string::npos) << texte;
    for (const uint32_t a : annees) EXPECT_NE(texte.find(SpaImpSuivi(LibelleAnneeSuivi(a))), std::string::npos) << a << "\n" << texte;
    // the row titles the printout reads from the follow-up's keys, as words
    for (const char* cle : {"EcnAffNoteHistoriqueAnnee", "EcnAffNoteHistoriqueClasse", "EcnAffNoteHistoriqueMoyenneGenerale",
                            "EcnAffNoteHistoriqueMoyenneClasse"}) {
        // Without this, a key that came back untranslated would be searched for as itself on the
        // next line, and a raw key in the print would pass.
        EXPECT_NE(TraduireCle(cle), cle);
        EXPECT_NE(texte.find(SpaImpSuivi(TraduireCle(cle))), std::string::npos) << cle << "\n" << texte;
    }
    // The common prefix also catches keys outside the four looked for above.
    EXPECT_EQ(texte.find("EcnAffNoteHistorique"), std::string::npos) << "no key printed raw\n" << texte;
    EXPECT_EQ(texte.find("EcnImpResultatSuiviAnTableau"), std::string::npos) << texte;

    // the class kind with the keyboard, a class clicked in its chooser: Ctrl+P prints the class table
    s->ComboTypeSuivi->setFocus();
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Down);
    // The key press is let through to its end before the kind and the new chooser are read.
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(TypeSuiviHistorique, kSuiviClasseOuNiveau);
    TFicheListeNiveauxEtClasses* choix = FicheListeNiveauxEtClasses;
    ASSERT_NE(choix, nullptr);
    // Finds the first row that is a class and not a level; with a level followed by two classes,
    // rang is 1. It stays -1 if the chooser holds no class.
    int rang = -1;
    for (size_t i = 0; i < choix->Lignes.size() && rang < 0; ++i)
        if (!choix->Lignes[i].Niveau) rang = int(i);
    ASSERT_GE(rang, 0);
    // Copied, so that the expected class does not depend on the chooser's rows after the click.
    const LigneNiveauxEtClasses ligne = choix->Lignes[size_t(rang)];
    {
        TVyxStringList* l = choix->ListeNiveauxEtClasses;
        vcl::TRect r;
        // rang counts data rows while the grid also counts its fixed ones: with one fixed row,
        // rang 1 is grid row 2.
        l->RectangleCellule(0, l->FixedRows() + rang, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // Proves that the click landed on the intended row before anything is printed from it.
    ASSERT_EQ(NiveauOuClasseChoisi(), ligne.Enregistrement);
    test::SauverImage(f, "suivi-pluriannuel-classe-page-administrateur");
    const std::string pdfClasse = (essai::DossierArtefacts() + "/suivi-pluriannuel-ctrlp-classe.pdf").toStdString();
    bool classes = false;
    eleves = false;
    {
        test::Repondeur<TFicheImpResultatSuiviAnTableau> script([&](TFicheImpResultatSuiviAnTableau* fi) {
            classes = fi->Type() == kSuiviClasseOuNiveau;
            EXPECT_EQ(fi->Type(), kSuiviClasseOuNiveau);
            // The form class is the same as for a pupil, so the kind and the title are what tell
            // the two printouts apart.
            EXPECT_EQ(fi->windowTitle(), win::ToQString(TraduireCle("EcnImpResultatSuiviAnTableauClasseTitreFenetre")));
            EXPECT_EQ(fi->Demande.Choisies, (std::vector<RessourceImpSuivi>{{ligne.Enregistrement, false}}));
            EXPECT_EQ(fi->Demande.Toutes.size(), choix->Lignes.size());
            // Bounded by both sizes, because the EXPECT above does not stop the test when they
            // differ.
            for (size_t i = 0; i < fi->Demande.Toutes.size() && i < choix->Lignes.size(); ++i)
                EXPECT_EQ(fi->Demande.Toutes[i].Niveau, choix->Lignes[i].Niveau) << i;
            QTest::mouseClick(fi->QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, 5));
            test::SauverImage(fi, "suivi-pluriannuel-ctrlp-fiche-classe-administrateur");
            ApercuEnPdfPuisFermer(fi, pdfClasse);
        });
        CtrlP();
    }
    ASSERT_TRUE(classes) << EtatCtrlP;
    const std::string texteClasse = TexteImpSuivi(pdfClasse);
    const auto k = LireEnregistrement<Classe>(ligne.Enregistrement);
    ASSERT_TRUE(k);
    EXPECT_NE(texteClasse.find(SpaImpSuivi(TraduireCle("TvlConstClasse") + " : " + k->Nom.Texte())), std::string::npos) << texteClasse;
    EXPECT_NE(texteClasse.find(SpaImpSuivi(TraduireCle("EcnImpResultatSuiviAnTableauDesClasses"))), std::string::npos) << texteClasse;
    for (const uint32_t a : annees) EXPECT_NE(texteClasse.find(SpaImpSuivi(LibelleAnneeSuivi(a))), std::string::npos) << a;
    // The pupil followed earlier must not carry over into the class printout.
    EXPECT_EQ(texteClasse.find(SpaImpSuivi(e->Nom.Texte())), std::string::npos) << "no pupil's table\n" << texteClasse;

    // the list of class averages: Ctrl+P prints that list, not a follow-up table
    bool recapitulatif = false, suivi = false;
    QTest::mouseClick(FicheAffichageHistorique->BtnAffListeMoyenneClasseHistorique, Qt::LeftButton, {}, QPoint(12, 12));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SousVueHistoriqueCourante(), kSousVueHistoriqueRecapitulatif);
    // With the follow-up closed, the command below has to be answered by the list.
    EXPECT_FALSE(AffichageNoteHistoriqueOuvert());
    {
        test::Repondeur<TFicheImpResultatSuiviAnTableau> script([&](TFicheImpResultatSuiviAnTableau* fi) {
            suivi = true;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheimpResultatSuiviAnHistorique> recap([&](TFicheimpResultatSuiviAnHistorique* fi) {
            recapitulatif = true;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    EXPECT_TRUE(recapitulatif) << EtatCtrlP;
    EXPECT_FALSE(suivi) << "the follow-up closed no longer answers the print command";
}

// In the pupil file's multi-year tab the follow-up is the pupil's: Ctrl+P opens his documents.
TEST_F(ImpSuiviPluriannuelDemo, DansLaFicheEleveCtrlPResteAuxDocuments) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(kAdministrateurImpSuivi, "Administrateur du suivi"));
    ASSERT_NO_FATAL_FAILURE(DeuxAnneesImpSuivi());
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = FicheDuPremierLatiniste(*this, eleve);
    // Unlike in the first test, the sheet stays open, because Ctrl+P has to be pressed from inside
    // it.
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSuiviPluriannuel));
    CliquerOngletFiche(fiche, kFicheSuiviPluriannuel);
    // The follow-up is open here as it is in the results tab, so its presence alone must not
    // decide which printout opens.
    ASSERT_TRUE(AffichageNoteHistoriqueOuvert());
    test::SauverImage(f, "suivi-pluriannuel-onglet-fiche-administrateur");
    bool suivi = false, documents = false;
    {
        // Both possible forms get a responder that notes its opening and closes it, so either
        // outcome reaches the checks.
        test::Repondeur<TFicheImpResultatSuiviAnTableau> script([&](TFicheImpResultatSuiviAnTableau* fi) {
            suivi = true;
            QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        test::Repondeur<TFicheImpDocumentsEleve> lot([&](TFicheImpDocumentsEleve* fi) {
            documents = true;
            QTest::mouseClick(fi->ButtonFermer, Qt::LeftButton);
        });
        CtrlP();
    }
    EXPECT_FALSE(suivi) << EtatCtrlP;
    EXPECT_TRUE(documents) << EtatCtrlP;
    QuitterFicheEleve(fiche);
}

} // namespace
} // namespace tvl::essai_demo
