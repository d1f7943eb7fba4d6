// The multi-year follow-up tables: the page plan made by hand (chunks across and down, the graph's
// page), then printed to PDF and read back on the averages' school with a small history (2023, 2024)
// beside its current year (2025): the pupil table in colour and in black and white, narrow and short
// pages, one case per other kind, and the screen's own follow-up left as it was. Printed by the
// secretary, who may print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ComptesALEcran.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/documents/EcnImpDocumentsEleve.h"
#include "printouts/sheets/EcnImpRessourceClasseIdent.h"
#include "printouts/results/EcnImpResultatSuiviAnTableau.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlNiveau.h"

namespace essai {
namespace {

using namespace tvl;

SuiviImp SuiviFaitMain(size_t annees, size_t rangees) {
    SuiviImp s;
    s.Titre = "ELEVE";
    for (size_t j = 0; j < annees; ++j) {
        s.Annees.push_back(uint32_t(2010 + j));
        s.Classes.push_back("C" + std::to_string(j));
        s.Generales.push_back(EmN(10 + uint32_t(j)));
        s.GeneralesClasse.push_back(EmN(9));
    }
    for (size_t i = 0; i < rangees; ++i) {
        RangeeImpSuivi r;
        r.Libelle = "MAT" + std::to_string(i + 1);
        for (size_t j = 0; j < annees; ++j) r.Moyennes.push_back(EmN(8 + uint32_t(i)));
        r.MoyennesClasse = r.Moyennes;
        s.Rangees.push_back(r);
    }
    return s;
}

std::string GenresImpSuivi(const std::vector<TLigneSuiviPluriannuel>& l, size_t debut, size_t n) {
    std::string s;
    for (size_t i = debut; i < debut + n && i < l.size(); ++i) s += char('0' + l[i].Genre);
    return s;
}

// The page plan: year columns and graph per page, and the pages' lines, for the edge cases of the
// chunking (R lines a page, A year columns).
TEST(ImpResultatSuiviAnTableauPlan, MorceauxEnLargeurEtEnHauteur) {
    struct Cas {
        const char* Nom;
        size_t Annees, Rangees;
        uint32_t R, A;
        bool Graphe;
        std::vector<uint32_t> Colonnes;
        std::vector<uint8_t> Graphes;
    };
    const Cas cas[] = {
        {"no subject row: the header and the general block", 3, 0, 40, 5, true, {3}, {1}},
        {"7 years and the graph: 5 then 2 and the graph", 7, 2, 40, 5, true, {5, 2}, {0, 1}},
        {"5 years and the graph: the second page holds the graph alone", 5, 2, 40, 5, true, {5, 0}, {0, 1}},
        {"4 years and the graph on one page", 4, 2, 40, 5, true, {4}, {1}},
        {"10 years without the graph: 5 and 5", 10, 2, 40, 5, false, {5, 5}, {0, 0}},
        {"E subjects fill the first chunk; the general block starts a second", 3, 2, 10, 5, true, {3, 3}, {1, 1}},
        {"more subjects than a page, and more years than a page: 2 x 2 pages", 6, 3, 13, 5, true, {5, 1, 5, 1}, {0, 1, 0, 1}},
        {"no year column: nothing", 3, 2, 40, 0, true, {}, {}},
        {"fewer than 7 lines a page: nothing", 3, 2, 6, 5, true, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConstructionImpSuiviPluriannuel b(kSuiviPluriEleve, c.R, c.A);
        b.AjouterRessource(SuiviFaitMain(c.Annees, c.Rangees), uint32_t(c.Annees), c.Graphe);
        const PlanImpSuivi& p = b.Plan;
        EXPECT_EQ(p.ColonnesParPage, c.Colonnes);
        EXPECT_EQ(p.GraphesParPage, c.Graphes);
        ASSERT_EQ(p.Lignes.size(), c.Colonnes.size() * c.R) << "every chunk a page of exactly R lines";
        for (size_t i = 0; i < p.Lignes.size(); ++i) ASSERT_EQ(p.Lignes[i].Numero, i + 1);
        for (size_t page = 0; page < c.Colonnes.size(); ++page) {
            const TLigneSuiviPluriannuel& titre = p.Lignes[page * c.R];
            EXPECT_EQ(titre.Genre, kImpSuiviTitre) << "page " << page + 1 << " repeats the pupil's header";
            EXPECT_EQ(titre.Libelle.Texte(), "ELEVE");
            EXPECT_EQ(p.Lignes[page * c.R + 2].NombreTextes, c.Colonnes[page]) << "page " << page + 1;
        }
    }
}

// A page's lines: the header, one block per subject, the general block; the years of a second chunk
// are the later ones; the graph's rows hold every year.
TEST(ImpResultatSuiviAnTableauPlan, LignesDesPages) {
    const SuiviImp s = SuiviFaitMain(7, 2);
    ConstructionImpSuiviPluriannuel b(kSuiviPluriEleve, 16, 5);
    b.AjouterRessource(s, 7, true);
    const std::vector<TLigneSuiviPluriannuel>& l = b.Plan.Lignes;
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(GenresImpSuivi(l, 0, 16), "1023" "405" "405" "607" "000");
    EXPECT_EQ(l[2].Textes[0].Texte(), LibelleAnneeSuivi(2010));
    EXPECT_EQ(l[3].Textes[4].Texte(), "C4");
    EXPECT_EQ(l[4].Libelle.Texte(), "MAT1");
    EXPECT_EQ(l[4].Textes[0].Texte(), NoteEnTexte(EmN(8), true, false));
    EXPECT_EQ(l[4].NombreGraphe, 0u) << "no graph on the first chunk";
    // the second chunk: years 6 and 7, and the graph with every year
    EXPECT_EQ(l[18].NombreTextes, 2u);
    EXPECT_EQ(l[18].Textes[0].Texte(), LibelleAnneeSuivi(2015));
    EXPECT_EQ(l[18].AnneesTextes[1], 2016u);
    const TLigneSuiviPluriannuel& generale = l[16 + 10];
    ASSERT_EQ(generale.Genre, kImpSuiviGenerale);
    ASSERT_EQ(generale.NombreGraphe, 7u);
    for (uint32_t j = 0; j < 7; ++j) {
        EXPECT_EQ(generale.NotesGraphe[j].Texte(), NoteEnTexte(EmN(10 + j), true, false));
        EXPECT_EQ(generale.AnneesGraphe[j], 2010 + j);
    }
    EXPECT_EQ(generale.Textes[0].Texte(), NoteEnTexte(EmN(15), true, false));
}

// The class, subject and teacher tables: a header without the classes row, a block with its second
// line, the general block without a class line; a grouping row keeps its flag on both its lines.
TEST(ImpResultatSuiviAnTableauPlan, LignesDesAutresGenres) {
    SuiviImp s = SuiviFaitMain(2, 2);
    s.Rangees[0].Regroupement = true;
    s.Rangees[1].Secondes = {"P1", ""};
    ConstructionImpSuiviPluriannuel b(kSuiviPluriMatiere, 13, 5);
    b.AjouterRessource(s, 2, true);
    const std::vector<TLigneSuiviPluriannuel>& l = b.Plan.Lignes;
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(GenresImpSuivi(l, 0, 13), "1020" "304" "304" "500");
    EXPECT_EQ(l[4].EstRegroupement, 1u);
    EXPECT_EQ(l[6].EstRegroupement, 1u);
    EXPECT_EQ(l[7].EstRegroupement, 0u);
    EXPECT_EQ(l[9].Textes[0].Texte(), "P1");
    EXPECT_EQ(l[9].Textes[1].Texte(), "");
    EXPECT_EQ(ColonnesAnneesImpSuivi(674), 0u);
    EXPECT_EQ(ColonnesAnneesImpSuivi(675), 1u);
    EXPECT_EQ(ColonnesAnneesImpSuivi(1900), 5u);
}

// The bars read back the printed texts: none for an empty mark, flat for a special mark ("Abs"...),
// else the mark.
TEST(ImpResultatSuiviAnTableauPlan, HauteurDesBarres) {
    struct Cas {
        std::string Texte;
        double Valeur;
    };
    const Cas cas[] = {
        {"", -1},
        {NoteEnTexte(EmN(12, 50), true, false), 12.5},
        {NoteEnTexte(EmN(0), true, false), 0},
        {NoteEnTexte(kNoteAbsent, true, false), 0},
        {NoteEnTexte(kNoteDispense, true, false), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("'" + c.Texte + "'");
        EXPECT_DOUBLE_EQ(ValeurGrapheImpSuivi(c.Texte), c.Valeur);
    }
}

// ---- Printed ---------------------------------------------------------------------------------

constexpr CompteEssai kSecretaireImpSuivi{"SJ", "SUIVIAN"};

constexpr const char* kClesImpSuivi[] = {"impResultatSuiviAnTableau", "impResultatSuiviAnTableauClasse", "impResultatSuiviAnTableauProf",
                                         "impResultatSuiviAnTableauMatiere", "impResultatSuiviAnTableauAncienEleve"};

class ImpSuiviAnTableau : public EcoleDesMoyennes {
protected:
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    // the secretary typed on the users screen, in a modification group of her own with every right
    QTemporaryDir profils_;
    std::optional<ConnexionEssai> connexion_;
    GardeCrochet<std::function<ParametresHistorique()>> parametres_{AdministrationEcrans.ParametresAffichageHistorique};
    ParametresHistorique reglages;
    DemandeImpSuiviPluriannuel demande;
    PlanImpSuivi plan; // the last print's
    uint32_t niveau3 = 0, niveau4 = 0, niveau5 = 0, c4A = 0, c4B = 0, c5A = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(profils_.isValid());
        const std::string profils = profils_.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireImpSuivi, "Secretaire du suivi", "Secretariat du suivi"}}));
        connexion_.emplace(ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kSecretaireImpSuivi));
        niveau3 = Niveau("3EME"), niveau4 = Niveau("4EME"), niveau5 = Niveau("5EME");
        if (LireNiveauClasse(classe) != niveau3) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
            ASSERT_TRUE(ModifierNiveauClasse(niveau3));
        }
        c4A = ClasseHistorique("4A", niveau4);
        c4B = ClasseHistorique("4B", niveau4);
        c5A = ClasseHistorique("5A", niveau5);
        // A: 5A in 2023, 4A in 2024; B: 4A in 2024; C: 4B in 2024
        Ligne(2023, A, metaFR, p1, c5A, niveau5, EmN(12), EmN(11));
        Ligne(2023, A, metaMA, p1, c5A, niveau5, EmN(14), EmN(10));
        Ligne(2024, A, metaFR, p1, c4A, niveau4, EmN(13), EmN(12));
        Ligne(2024, A, metaMA, p2, c4A, niveau4, EmN(15), EmN(9));
        Ligne(2024, B, metaFR, p1, c4A, niveau4, EmN(10), EmN(12));
        Ligne(2024, C, metaFR, p1, c4B, niveau4, EmN(9), EmN(11));
        ASSERT_EQ(HistoriquesCompterAnnees(), 2u);
        AdministrationEcrans.ParametresAffichageHistorique = [this] { return reglages; };
        demande.Affiche = true;
        InscrireDemandeImpSuiviPluriannuel([this] { return demande; });
        FinaliserImpResultatSuiviAnTableau();
        InitialiserImpResultatSuiviAnTableau();
        for (const char* cle : kClesImpSuivi)
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        for (const char* cle : kClesImpSuivi)
            if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(cle)) p->Vider();
        FinaliserImpResultatSuiviAnTableau();
        InscrireDemandeImpSuiviPluriannuel(nullptr);
        SuiviPluriannuelCourant = nullptr;
        EcoleDesMoyennes::TearDown();
    }
    static uint32_t Niveau(const std::string& nom) {
        if (const uint32_t n = NiveauParLibelle(nom)) return n;
        EXPECT_TRUE(NiveauxCreer(nom, true));
        return NumeroCourant(UniteNiveaux());
    }
    static uint32_t ClasseHistorique(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        if (LireNiveauClasse(NumeroCourant(UniteClasses())) != niveau) {
            EXPECT_TRUE(ModifierNiveauClasse(niveau));
        }
        EXPECT_TRUE(ModifierHistoriqueClasse(true));
        return NumeroCourant(UniteClasses());
    }
    static void Ligne(uint32_t annee, uint32_t eleve, uint32_t meta, uint32_t prof, uint32_t classe, uint32_t niveau, TNote e, TNote c) {
        LigneHistorique l;
        l.Annee = annee;
        l.Eleve = eleve;
        l.MetaMatiere = meta;
        l.Professeur = prof;
        l.Classe = classe;
        l.Niveau = niveau;
        l.MoyenneEleve = e;
        l.MoyenneClasse = c;
        HistoriqueAjouterLigne(l);
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static int Pages() { return test::PagesImprimees(); }
    static std::string Page(int n) { return test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static std::string Nom(uint32_t eleve) {
        std::string s;
        LireNomPrenomEleve(eleve, s);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The print command with the screen's demand; the form, once shown, is handed to the action,
    // which prints with the panel's button.
    void Imprimer(const std::function<void(TFicheImpResultatSuiviAnTableau&)>& action, bool noirEtBlanc = false) {
        QTimer::singleShot(0, [this, action, noirEtBlanc] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpResultatSuiviAnTableau*>(w); f && f->isVisible()) {
                    if (f->QRVCLImprimante1->CheckNoirEtBlanc->isChecked() != noirEtBlanc) f->QRVCLImprimante1->CheckNoirEtBlanc->click();
                    action(*f);
                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    plan = f->DernierPlan;
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(LancerImpResultatSuiviAnTableau(false));
    }
    static QImage Png(const std::string& nom, int page) {
        const QString png = DossierArtefacts() + "/" + QString::fromStdString(nom);
        test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                   QString::fromStdString(Pdf()), png});
        EXPECT_TRUE(QFile::exists(png + ".png"));
        return QImage(png + ".png");
    }
    // Pixels clearly coloured (not grey, black or white).
    static int PixelsColores(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        return n;
    }
};

// Two pupils chosen on the screen: a page each with the years 2023, 2024 and 2025, the history's
// averages and the class averages; in colour the years and bars are coloured, in black and white
// nothing is. The screen's follow-up, current all along, keeps its pupil and its rows.
TEST_F(ImpSuiviAnTableau, DeuxElevesEnCouleurPuisEnNoirEtBlanc) {
    demande.Type = kSuiviPluriEleve;
    demande.Choisies = {{A, false}, {B, false}};
    demande.Toutes = {{A, false}, {B, false}, {C, false}};
    ContexteSuiviPluriannuel ecran;
    ecran.Sujet = C;
    SuiviPluriannuelCourant = &ecran;
    SuiviPluriannuelConstruire(kSuiviPluriEleve);
    const std::vector<uint32_t> anneesEcran = ecran.Annees;
    const size_t lignesEcran = ecran.Lignes.size();
    ASSERT_FALSE(anneesEcran.empty());

    const auto selection = [](TFicheImpResultatSuiviAnTableau& f) {
        EXPECT_EQ(f.Type(), kSuiviPluriEleve);
        EXPECT_FALSE(f.QRVCLImprimante1->RadioTout->isVisible()) << "pupils: the chosen ones or those of the list";
        QTest::mouseClick(f.QRVCLImprimante1->RadioSelection, Qt::LeftButton, {}, QPoint(5, f.QRVCLImprimante1->RadioSelection->height() / 2));
        ASSERT_TRUE(f.QRVCLImprimante1->RadioSelection->isChecked());
    };
    Imprimer(selection);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 2) << test::ToutLePdf();
    const std::string un = Page(1), deux = Page(2);
    EXPECT_NE(un.find(Nom(A)), std::string::npos) << un;
    EXPECT_NE(deux.find(Nom(B)), std::string::npos) << deux;
    for (uint32_t an : {2023u, 2024u, 2025u}) EXPECT_NE(un.find(Utf8(LibelleAnneeSuivi(an))), std::string::npos) << an << "\n" << un;
    for (const char* classe : {"5A", "4A", "3A"}) EXPECT_NE(un.find(classe), std::string::npos) << classe;
    for (TNote n : {EmN(12), EmN(14), EmN(13), EmN(15), EmN(11), EmN(10), EmN(9)})
        EXPECT_NE(un.find(NoteEnTexte(n, true, false)), std::string::npos) << NoteEnTexte(n, true, false) << "\n" << un;
    EXPECT_NE(un.find(Utf8(TraduireCle("TvlAffBilanAnnuelGraphe"))), std::string::npos);
    const int colores = PixelsColores(Png("suivi-pluriannuel-eleve-couleur-secretaire", 1));
    EXPECT_GT(colores, 500) << "the years' colours and the bars";

    EXPECT_EQ(SuiviPluriannuelCourant, &ecran) << "the screen's follow-up is current again";
    EXPECT_EQ(ecran.Sujet, C);
    EXPECT_EQ(ecran.Annees, anneesEcran);
    EXPECT_EQ(ecran.Lignes.size(), lignesEcran);

    std::remove(Pdf().c_str());
    Imprimer(selection, true);
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(PixelsColores(Png("suivi-pluriannuel-eleve-noir-et-blanc-secretaire", 1)), 0) << "whitened in black and white";
}

// The pupils' form as it opens, nothing clicked: the two shown choices with their counts, whole at
// their widths, one of them ticked and the hidden "Tout" not, and the print takes the ticked one.
TEST_F(ImpSuiviAnTableau, ChoixDesElevesCompletsALOuverture) {
    demande.Type = kSuiviPluriEleve;
    demande.Choisies = {{A, false}, {B, false}};
    demande.Toutes = {{A, false}, {B, false}, {C, false}};
    bool selection = false;
    Imprimer([&](TFicheImpResultatSuiviAnTableau& f) {
        TQRVCLImprimante& p = *f.QRVCLImprimante1;
        EXPECT_FALSE(p.RadioTout->isChecked()) << "a hidden choice ticked would decide what prints";
        EXPECT_TRUE(p.RadioSelection->isChecked() || p.RadioExtraction->isChecked());
        selection = p.RadioSelection->isChecked();
        const std::string choisis = Utf8(TraduireCle("TvlRepImpressionElevesSelectionnes")) + " (2)";
        const std::string liste = Utf8(TraduireCle("TvlRepImpressionLesElevesDesClasseSelectionnees")) + " (3)";
        EXPECT_EQ(p.RadioSelection->text().toStdString(), choisis);
        EXPECT_EQ(p.RadioExtraction->text().toStdString(), liste);
        EXPECT_EQ(p.RadioSelection->width(), 200);
        EXPECT_EQ(p.RadioExtraction->x(), 205);
        EXPECT_EQ(p.RadioExtraction->width(), 265);
        for (QRadioButton* r : {p.RadioSelection, p.RadioExtraction})
            EXPECT_LE(r->sizeHint().width(), r->width()) << r->text().toStdString() << " cut";
        f.grab().save(DossierArtefacts() + "/suivi-pluriannuel-eleve-choix-impression-secretaire.png");
    });
    EXPECT_EQ(Pages(), selection ? 2 : 3) << test::ToutLePdf();
}

// A narrow page holds one year column: pupil A's three years and the graph on four pages side by
// side, each with his header and one year; a short page holds one block: his two subjects and the
// general block one under the other, for each of the four.
TEST_F(ImpSuiviAnTableau, PageEtroiteEtCourte) {
    demande.Type = kSuiviPluriEleve;
    demande.Choisies = {{A, false}};
    demande.Toutes = demande.Choisies;
    Imprimer([&](TFicheImpResultatSuiviAnTableau& f) {
        TQRVCLReport& r = f.QRVCLReport1;
        r.SetLeftMargin(10);
        r.SetRightMargin(r.PageWidth() - 10 - 80);
    });
    ASSERT_EQ(Pages(), 4);
    for (int p = 1; p <= 4; ++p) EXPECT_NE(Page(p).find(Nom(A)), std::string::npos) << p;
    EXPECT_NE(Page(1).find(Utf8(LibelleAnneeSuivi(2023))), std::string::npos);
    EXPECT_EQ(Page(1).find(Utf8(LibelleAnneeSuivi(2024))), std::string::npos);
    EXPECT_NE(Page(3).find(Utf8(LibelleAnneeSuivi(2025))), std::string::npos);
    EXPECT_NE(Page(4).find(Utf8(TraduireCle("TvlAffBilanAnnuelGraphe"))), std::string::npos);
    EXPECT_EQ(Page(4).find(Utf8(LibelleAnneeSuivi(2025))), std::string::npos) << "the graph alone";
    Png("suivi-pluriannuel-eleve-page-etroite-secretaire", 4);

    std::remove(Pdf().c_str());
    Imprimer([&](TFicheImpResultatSuiviAnTableau& f) {
        TQRVCLReport& r = f.QRVCLReport1;
        r.SetLeftMargin(10);
        r.SetRightMargin(r.PageWidth() - 10 - 80);
        r.CalculerMiseEnPage();
        // seven lines: the header and one block
        const double hauteurLigne = r.HauteurCorps / std::max(1u, r.LignesParPage);
        r.SetBottomMargin(r.BottomMargin() + r.HauteurCorps - hauteurLigne * 7.5);
    });
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    // the subjects (French, maths and this year's Latin), one a page, then the general block
    const int pages = Pages();
    ASSERT_EQ(size_t(pages), plan.ColonnesParPage.size());
    ASSERT_GE(pages, 3 * 4);
    ASSERT_EQ(pages % 4, 0) << "every vertical chunk across 4 pages";
    for (int p = 1; p <= pages; ++p) EXPECT_NE(Page(p).find(Nom(A)), std::string::npos) << p;
    EXPECT_NE(Page(1).find("M0"), std::string::npos) << Page(1);
    EXPECT_EQ(Page(1).find("M1"), std::string::npos) << Page(1);
    EXPECT_NE(Page(5).find("M1"), std::string::npos) << Page(5);
    // the last chunk: the general block alone, A's 2023 general averages (13.00 and 10.50)
    const std::string generale = Page(pages - 3);
    for (const char* matiere : {"M0", "M1", "M2"}) EXPECT_EQ(generale.find(matiere), std::string::npos) << generale;
    EXPECT_NE(generale.find(NoteEnTexte(EmN(13), true, false)), std::string::npos) << generale;
    EXPECT_NE(generale.find(NoteEnTexte(EmN(10, 50), true, false)), std::string::npos) << generale;
}

// Fewer than seven lines a page, or no pupil: the no-room message, nothing printed.
TEST_F(ImpSuiviAnTableau, PageTropCourteOuAucunEleve) {
    demande.Type = kSuiviPluriEleve;
    demande.Choisies = {{A, false}};
    demande.Toutes = demande.Choisies;
    Imprimer([](TFicheImpResultatSuiviAnTableau& f) {
        TQRVCLReport& r = f.QRVCLReport1;
        r.CalculerMiseEnPage();
        const double hauteurLigne = r.HauteurCorps / std::max(1u, r.LignesParPage);
        r.SetBottomMargin(r.BottomMargin() + r.HauteurCorps - hauteurLigne * 5.5);
    });
    EXPECT_EQ(Pages(), 0);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant"));
    // an empty list of the other kinds, former pupils among them, opens the form; its print says so
    for (const uint8_t type : {kSuiviPluriMatiere, kSuiviPluriAncienEleve}) {
        messages_.Textes.clear();
        demande.Type = type;
        demande.Choisies.clear();
        demande.Toutes.clear();
        Imprimer([](TFicheImpResultatSuiviAnTableau&) {});
        EXPECT_EQ(Pages(), 0) << int(type);
        ASSERT_EQ(messages_.Textes.size(), 1u) << int(type);
        EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")) << int(type);
    }
}

// One case per other kind, printed: the resource's title, a row label, a second-line text; a
// resource without rows is left out (not a former pupil).
TEST_F(ImpSuiviAnTableau, UnCasParGenre) {
    reglages.NomsProfesseurs = true;
    reglages.NombreClasses = true;
    const uint32_t vide = ClasseHistorique("6Z", niveau5);
    struct Cas {
        const char* Nom;
        uint8_t Type;
        std::vector<RessourceImpSuivi> Ressources;
        int Pages;
        std::vector<std::string> Textes;
    };
    const std::string premier = Utf8(FormaterNomPrenomProfesseur(p1, false, false));
    const Cas cas[] = {
        {"former pupil A", kSuiviPluriAncienEleve, {{A, false}}, 1, {Nom(A), "M0", NoteEnTexte(EmN(12), true, false)}},
        {"class 4A, and a class without rows left out", kSuiviPluriClasseOuNiveau, {{c4A, false}, {vide, false}}, 1,
         {Utf8(TraduireCle("TvlConstClasse")) + " : 4A", "M0", "M1", premier}},
        {"level 4EME", kSuiviPluriClasseOuNiveau, {{niveau4, true}}, 1, {Utf8(TraduireCle("TvlConstNiveau")) + " : 4EME", "M0"}},
        {"reference subject M0: its levels, then their classes", kSuiviPluriMatiere, {{metaFR, false}}, 1,
         {Utf8(TraduireCle("TvlConstMatiere")) + " : M0", "4EME", "4A", "4B", "5A", premier}},
        {"teacher P1: his subjects, then their levels, with the classes counted (4A and 4B in 2024, 5A in 2023)", kSuiviPluriProfesseur,
         {{p1, false}}, 1,
         {"PREMIER", "M0", "4EME", "2 " + Utf8(TraduireCle("TvlClasses")), "1 " + Utf8(TraduireCle("TvlClasse")),
          NoteEnTexte(MoyenneSuiviPluriannuel({EmN(13), EmN(10), EmN(9)}), true, false)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::remove(Pdf().c_str());
        messages_.Textes.clear();
        demande.Type = c.Type;
        demande.Choisies = c.Ressources;
        demande.Toutes = c.Ressources;
        Imprimer([&](TFicheImpResultatSuiviAnTableau& f) { EXPECT_EQ(f.Type(), c.Type); });
        EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
        ASSERT_EQ(Pages(), c.Pages);
        const std::string page = Page(1);
        for (const std::string& t : c.Textes) EXPECT_NE(page.find(t), std::string::npos) << "'" << t << "'\n" << page;
    }
    Png("suivi-pluriannuel-professeur-secretaire", 1);
}

// The per-pupil documents batch builds the pupil table hidden and prints one pupil at a time,
// silently: that pupil alone, titled with his name; without a pupil, the batch's chosen ones.
TEST_F(ImpSuiviAnTableau, LotDesDocumentsUnEleveALaFois) {
    const DocumentEleve& document = DocumentsEleve()[size_t(RangDocumentEleve(kDocSuiviPluriannuel))];
    ASSERT_TRUE(document.Creer) << "the batch offers the document";
    std::unique_ptr<TDocumentLot> lot = document.Creer(nullptr, [this] {
        DemandeFicheEleve d;
        d.DeQuelEcran = DemandeFicheEleve::Classes;
        d.Selection = {B, A};
        d.Extraction = {A, B, C};
        return d;
    });
    lot->DefinirMode(2);
    lot->DefinirSelection(true);
    EXPECT_TRUE(lot->Imprimer(2, B));
    ASSERT_EQ(Pages(), 1);
    EXPECT_NE(Page(1).find(Nom(B)), std::string::npos) << Page(1);
    EXPECT_EQ(Page(1).find(NoteEnTexte(EmN(15), true, false)), std::string::npos) << "A's maths is not there";
    std::remove(Pdf().c_str());
    EXPECT_TRUE(lot->Imprimer(2, 0));
    ASSERT_EQ(Pages(), 2);
    EXPECT_NE(Page(1).find(Nom(B)), std::string::npos) << "the batch's order";
    EXPECT_NE(Page(2).find(Nom(A)), std::string::npos);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
}

// The print command answers while the follow-up screen says it is shown, and opens the table of the
// screen's kind; once the screen is gone it does not answer.
TEST_F(ImpSuiviAnTableau, LaCommandeDImpressionSuitLEcran) {
    demande.Type = kSuiviPluriMatiere;
    demande.Choisies = {{metaFR, false}};
    demande.Toutes = demande.Choisies;
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    uint8_t type = 99;
    QTimer::singleShot(0, [&type] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpResultatSuiviAnTableau*>(w); f && f->isVisible()) {
                type = f->Type();
                TQRVCLImprimante& p = *f->QRVCLImprimante1;
                EXPECT_FALSE(p.RadioExtraction->isVisible()) << "other kinds: the chosen ones or all";
                // "all" moved halfway towards the hidden choice, with its count
                EXPECT_GT(p.RadioTout->x(), p.RadioExtraction->x());
                EXPECT_NE(p.RadioTout->text().toStdString().find("(1)"), std::string::npos) << p.RadioTout->text().toStdString();
                f->Close();
            }
    });
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    EXPECT_EQ(type, kSuiviPluriMatiere);
    demande.Affiche = false;
    EXPECT_FALSE(LancerImpResultatSuiviAnTableau(true));
    InscrireDemandeImpSuiviPluriannuel(nullptr);
    EXPECT_FALSE(LancerImpResultatSuiviAnTableau(true));
}

} // namespace
} // namespace essai
