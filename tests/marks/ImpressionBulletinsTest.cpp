// The report-card print run and its pages: the fitting of rows into pages as a table of cases, the
// footer text's lines, the potential recipients, and whole runs over the averages' small school
// printed to a PDF printer, read back with poppler (pages, texts, positions) and turned into PNGs
// under build/test-artifacts for a person to look at.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "marks/perso/LignesBulletin.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/ModulesOrientation.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// ---- fitting ---------------------------------------------------------------------------------------

RangeeAjustement IbRangee(int32_t ordre, int32_t lignes = 1, int32_t sousOrdre = 1, int32_t regroupement = 0) {
    RangeeAjustement r;
    r.Ordre = ordre;
    r.SousOrdre = sousOrdre;
    r.Regroupement = regroupement;
    r.Lignes = lignes;
    return r;
}

std::vector<RangeeAjustement> IbRangeesSimples(int32_t n, int32_t premierOrdre = 0) {
    std::vector<RangeeAjustement> r;
    for (int32_t i = 0; i < n; ++i) r.push_back(IbRangee(premierOrdre + i));
    return r;
}

// Every page of a fitting holds its rows at the final height: the first page from Yt to Yend, the
// middle ones from Yc to Yend, the last one (the footer's) from Yc to Yf.
void IbVerifierPages(const std::vector<RangeeAjustement>& r, const ParametresAjustement& p, const ResultatAjustement& a,
                     const std::string& cas) {
    std::vector<int32_t> debuts{0};
    for (int32_t x : a.Ruptures) debuts.push_back(x < 0 ? int32_t(r.size()) : x);
    ASSERT_EQ(int32_t(debuts.size()), a.Pages) << cas;
    for (size_t page = 0; page < debuts.size(); ++page) {
        const int32_t fin = page + 1 < debuts.size() ? debuts[page + 1] : int32_t(r.size());
        int64_t hauteur = 3LL * a.H;
        for (int32_t i = debuts[page]; i < fin; ++i) hauteur += HauteurPropre(r[size_t(i)], a.H);
        const bool derniere = page + 1 == debuts.size();
        const int32_t haut = page == 0 ? p.Yt : p.Yc;
        const int32_t bas = derniere ? p.Yf : p.Yend;
        EXPECT_LE(hauteur, bas - haut) << cas << ", page " << page + 1;
    }
}

TEST(AjustementBulletin, CasDeRepartition) {
    const ParametresAjustement normal{80, 135, 1000, 500, 6000, 6500};
    const ParametresAjustement serre{100, 101, 1000, 500, 6000, 6500};
    // an order of three rows under one grouping, starting where a page fills up
    std::vector<RangeeAjustement> groupe = IbRangeesSimples(33);
    for (int32_t s = 1; s <= 3; ++s) groupe.push_back(IbRangee(100, 1, s, 7));
    for (const RangeeAjustement& x : IbRangeesSimples(30, 200)) groupe.push_back(x);
    std::vector<RangeeAjustement> hors = IbRangeesSimples(4);
    hors.push_back(IbRangee(50, 200));  // a row taller than any page

    struct Cas {
        const char* nom;
        std::vector<RangeeAjustement> rangees;
        ParametresAjustement p;
        int32_t pages;          // -1: not checked
        int32_t hMin, hMax;     // the line height found
        bool borne;
        std::function<void(const ResultatAjustement&)> plus;
    };
    const std::vector<Cas> cas = {
        {"fits at the maximum", IbRangeesSimples(3), normal, 1, 135, 135, false, nullptr},
        {"shrinks on one page", IbRangeesSimples(30), normal, 1, 104, 104, false, nullptr},
        {"breaks after shrinking", IbRangeesSimples(60), normal, 2, 81, 134, false,
         [](const ResultatAjustement& a) { EXPECT_GT(a.Ruptures.at(0), 20); }},
        {"grouping moved whole", groupe, serre, -1, 100, 101, false,
         [](const ResultatAjustement& a) {
             EXPECT_EQ(a.Ruptures.at(0), 33) << "the three rows of the grouping begin the second page";
         }},
        {"footer on a page of its own", IbRangeesSimples(70), serre, 3, 100, 101, false,
         [](const ResultatAjustement& a) { EXPECT_EQ(a.Ruptures.back(), -1); }},
        // a minimum above the maximum: rows at the minimum over as many pages as needed, not 50 units
        {"minimum above maximum", IbRangeesSimples(70), {120, 100, 1000, 500, 6000, 6500}, -1, 120, 120, false, nullptr},
        // no room added by a page: the estimate would add pages for ever
        {"no room on continuation pages", IbRangeesSimples(70), {80, 135, 1000, 6500, 6000, 6500}, -1, 0, 0, true, nullptr},
        {"a row taller than any page", hors, normal, -1, 0, 0, true, nullptr},
    };
    for (const Cas& c : cas) {
        const ResultatAjustement a = RepartirPages(c.rangees, c.p);
        EXPECT_EQ(a.Borne, c.borne) << c.nom;
        if (c.borne) continue;
        if (c.pages >= 0) {
            EXPECT_EQ(a.Pages, c.pages) << c.nom;
        }
        EXPECT_GE(a.H, c.hMin) << c.nom;
        EXPECT_LE(a.H, c.hMax) << c.nom;
        EXPECT_EQ(a.U, NintPair(5.0 * a.H / 6)) << c.nom;
        IbVerifierPages(c.rangees, c.p, a, c.nom);
        if (c.plus) c.plus(a);
    }
}

// The rows of an order with a grouping count together: the first row counts the next one (both
// of an order of three), one of the last two counts up to the end of the order.
TEST(AjustementBulletin, HauteurDesRegroupements) {
    std::vector<RangeeAjustement> r = {IbRangee(1), IbRangee(2, 1, 1, 5), IbRangee(2, 2, 2, 5), IbRangee(2, 1, 3, 5),
                                       IbRangee(3, 1, 1, 6), IbRangee(3, 1, 2, 6), IbRangee(3, 1, 3, 6), IbRangee(3, 1, 4, 6)};
    const int32_t h = 100;
    // own heights: one line 150, two lines (h + 4h + 2h) / 2 = 350
    EXPECT_EQ(HauteurRangee(r, 0, h), 150);
    EXPECT_EQ(HauteurRangee(r, 1, h), 150 + 350 + 150) << "first row of an order of three";
    EXPECT_EQ(HauteurRangee(r, 2, h), 350 + 150) << "one of the last two rows";
    EXPECT_EQ(HauteurRangee(r, 4, h), 300) << "first row of an order of four: two rows";
    EXPECT_EQ(HauteurRangee(r, 5, h), 150) << "a middle row";
    EXPECT_EQ(HauteurRangee(r, 6, h), 300);
    EXPECT_EQ(DemiLignesBulletin(r), 6 + 7 * 3 + 7);
}

// Column widths: the appraisal columns share what the others leave; without any, the subject
// column doubles, the value columns widen by half, and the table's right edge moves left.
TEST(ColonnesBulletin, PartageDeLaLargeur) {
    const int32_t W = 4800;
    const int32_t valeurs = kColBulletinService | kColBulletinCoefficient | kColBulletinEleve | kColBulletinClasse;
    int32_t xr = W;
    const auto un = CalculerLargeursColonnes(valeurs | kColBulletinAppreciation1, false, W, xr);
    int32_t somme = 0;
    for (int32_t l : un) somme += l;
    EXPECT_EQ(somme, W);
    EXPECT_EQ(xr, W);
    EXPECT_EQ(un[10], un[2] * 4 / 3) << "the pupil's average a third wider";
    const auto trois = CalculerLargeursColonnes(valeurs | kColBulletinAppreciation1 | kColBulletinAppreciation2 |
                                                    kColBulletinAppreciation3, false, W, xr);
    const int32_t reste = un[14];
    EXPECT_EQ(trois[15], reste / 3);
    EXPECT_EQ(trois[16], reste / 3);
    EXPECT_EQ(trois[14], reste - 2 * (reste / 3));
    const auto deux = CalculerLargeursColonnes(valeurs | kColBulletinAppreciation2 | kColBulletinAppreciation3, false, W, xr);
    EXPECT_EQ(deux[16], reste / 2);
    EXPECT_EQ(deux[15], reste - reste / 2);
    EXPECT_EQ(deux[14], 0);
    const auto regroupe = CalculerLargeursColonnes(valeurs | kColBulletinAppreciation1, true, W, xr);
    EXPECT_GT(regroupe[0], un[0]) << "25 letters instead of 22 with a grouping";
    const auto aucune = CalculerLargeursColonnes(valeurs, false, W, xr);
    EXPECT_EQ(aucune[0], 2 * un[0]);
    EXPECT_EQ(aucune[2], un[2] + un[2] / 2);
    EXPECT_EQ(aucune[10], un[10] + un[10] / 2);
    const int32_t j = un[2] + un[10] + un[11];
    const int32_t c = W - un[0] - j - un[0] - j / 2;
    EXPECT_EQ(xr, W - c) << "the table ends before the page's right edge";
}

// ---- footer text --------------------------------------------------------------------------------------

TEST(PiedDePageBulletin, LignesImprimees) {
    // ten units a character
    const auto mesure = [](const std::string& t) { return int32_t(t.size()) * 10; };
    struct Cas {
        const char* nom;
        std::string texte;
        int32_t largeur;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        {"empty", "", 100, {}},
        {"one line", "Lycee Velmar", 200, {"Lycee Velmar"}},
        {"filled word by word", "un deux trois quatre", 100, {"un deux", "trois", "quatre"}},
        {"cut at CR LF", "Ligne un\r\nLigne deux", 300, {"Ligne un", "Ligne deux"}},
        {"at most five lines", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng", 300, {"a", "b", "c", "d", "e"}},
        // a word wider than the width is cut at it; the lines after it are still printed
        {"word wider than the page", "Tel 0102030405060708 fin\r\nsuite", 60, {"Tel", "010203", "040506", "0708", "fin"}},
        {"word wider then more lines", "XXXXXXXXXX\r\nsuite", 50, {"XXXXX", "XXXXX", "suite"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(LignesPiedDePage(c.texte, c.largeur, mesure), c.attendu) << c.nom;
}

// The compact mode keeps to one or two lines what fits in twice the width, the rest on a third
// line only when asked; any other text is written as in the block mode.
TEST(PiedDePageBulletin, ModeCompact) {
    const auto mesure = [](const std::string& t) { return int32_t(t.size()) * 10; };
    struct Cas {
        const char* nom;
        std::string texte;
        int32_t largeur;
        std::vector<std::string> sansReste, avecReste;
    };
    const std::vector<Cas> cas = {
        {"empty", "", 100, {}, {}},
        {"narrower than the width", "un deux", 100, {"un deux"}, {"un deux"}},
        {"two lines", "aaaa bbbb cccc", 100, {"aaaa bbbb", "cccc"}, {"aaaa bbbb", "cccc"}},
        {"what two lines leave", "aaaaaa bbbbbb cccc d", 105, {"aaaaaa", "bbbbbb"}, {"aaaaaa", "bbbbbb", "cccc d"}},
        {"twice the width or more", "aa bb cc dd ee ff", 50, {"aa bb", "cc dd", "ee ff"}, {"aa bb", "cc dd", "ee ff"}},
        {"a line break", "un\ndeux trois quatre", 100, {"un", "deux trois", "quatre"}, {"un", "deux trois", "quatre"}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesTexteCompact(c.texte, c.largeur, false, mesure), c.sansReste) << c.nom;
        EXPECT_EQ(LignesTexteCompact(c.texte, c.largeur, true, mesure), c.avecReste) << c.nom;
    }
    EXPECT_EQ(LignesTexteBloc("aaaaaa bbbbbb cccc d", 105, mesure), (std::vector<std::string>{"aaaaaa", "bbbbbb", "cccc d"}));
}

TEST(DestinatairesBulletin, AucunDestinatairePotentiel) {
    struct Cas {
        bool responsables, maitres;
        uint8_t ensemble;
        bool attendu;
    };
    const Cas cas[] = {
        {false, false, 6, true},  {false, false, 7, false}, {true, false, 6, false}, {false, true, 8, false},
        {false, false, 8, true},  {true, false, 8, true},   {false, true, 6, true},  {false, false, 14, true},
        {false, true, 14, false}, {false, false, 1, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AucunDestinatairePotentiel(c.responsables, c.maitres, c.ensemble), c.attendu)
            << c.responsables << c.maitres << int(c.ensemble);
}

// ---- whole runs to a PDF printer -------------------------------------------------------------------

using IbMot = test::MotPdf;
constexpr auto IbMots = test::MotsPdf;

const IbMot* IbTrouver(const std::vector<IbMot>& mots, const std::string& texte, int page = 0) {
    for (const IbMot& m : mots)
        if (m.texte == texte && (page == 0 || m.page == page)) return &m;
    return nullptr;
}

void IbImages(const std::string& pdf, const std::string& nom, int resolution = 60) {
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", QString::number(resolution), QString::fromStdString(pdf),
                         essai::DossierArtefacts() + "/" + QString::fromStdString(nom)});
    p.waitForFinished(60000);
}

class ImpressionBulletinsEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneEleve = b.MoyenneClasse = b.MoyennesExtremes = b.Rang = b.Coefficients = b.PointsObtenus = 1;
        b.NombreRubriquesProfesseurs = 1;
        b.Professeurs[0].Affichee = 1;
        b.Pied[0].Affichee = 1;
        for (int k = 1; k < 7; ++k) b.Pied[k].Affichee = 0;
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon trimestre."));
        ASSERT_TRUE(CreerAppreciation(A, classe, LAT, 1, 1, "Latin solide."));
        ASSERT_TRUE(CreerAppreciation(A, classe, 0, 1, 1, "Eleve serieux."));
        ParamImpBulletinParDefaut();
        // the defaults leave these three alone
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
        ParamImpBulletin.Destinataires = kBulletinEtablissement;
        ParamImpBulletin.PiedsDePage = 1;
        MiseEnPageCourante = 3;
        ParamImpBulletin.Portrait[3] = 1;
        ParamImpBulletin.PiedDePage[3].Affecter("Lycee Velmar - bulletin a conserver");
        demande_.Selection = {};
        demande_.Selection.GenreRessource = kRessourceClasses;
        demande_.Selection.Classes = {classe};
        demande_.ChoixEleves = 1;
        demande_.Eleve = 0;
        demande_.Classe = demande_.Vierge = false;
        demande_.PublipostageImprimerTout = demande_.PublipostageEnvoyerEmails = 0;
        ancienneFenetre_ = ProcExecuterAvecFenetrePatienter;
        ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
        VyxPrinter().SetPrinterIndex(0);
        DestinationDessin().SetSurImprimante(true);
        ContinuerApercu = true;
    }
    void TearDown() override {
        ProcExecuterAvecFenetrePatienter = ancienneFenetre_;
        ParamImpBulletinParDefaut();
        ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
        MiseEnPageCourante = 0;
        essai::EcoleDesMoyennes::TearDown();
    }
    std::string Pdf() const { return test::ImprimantesEssai::Fichier("Bureau"); }
    std::string Info() const { return test::Poppler("pdfinfo", {QString::fromStdString(Pdf())}); }
    std::string Texte() const { return test::Poppler("pdftotext", {"-layout", QString::fromStdString(Pdf()), "-"}); }

    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    TProcFenetrePatienter ancienneFenetre_;
    DemandeImpressionBulletins demande_;
};

// The archive copy of each pupil of the class in T1 (A, B and C; D comes in T2): one page each,
// A4 portrait, subjects, the averages under the pupil's column, the footer text on every page.
TEST_F(ImpressionBulletinsEcole, ClassePortraitUnePageParEleve) {
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 3);
    const std::string info = Info();
    EXPECT_EQ(test::ChampPdfinfo(info, "Pages"), "3") << info;
    EXPECT_EQ(test::ChampPdfinfo(info, "Page size").rfind("595", 0), 0u) << "A4 portrait: " << info;
    const std::string texte = Texte();
    for (const char* attendu : {"Francais", "Maths", "Latin", "Bon trimestre.", "Latin solide.", "Lycee Velmar - bulletin a conserver",
                                "Bulletin du 1er trimestre"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    const auto mots = IbMots(Pdf());
    int pieds = 0;
    for (const IbMot& m : mots) pieds += m.texte == "Velmar";
    EXPECT_EQ(pieds, 3) << "one footer text per page";
    // A's French average 13,83 sits under the title of the pupil's average column, on A's page
    const IbMot* titre = IbTrouver(mots, "\xC3\x89l\xC3\xA8ve", 1);
    const IbMot* francais = IbTrouver(mots, "Francais", 1);
    const IbMot* moyenne = IbTrouver(mots, "13,83", 1);
    ASSERT_TRUE(titre && francais && moyenne);
    const double centreTitre = (titre->xMin + titre->xMax) / 2, centreMoyenne = (moyenne->xMin + moyenne->xMax) / 2;
    EXPECT_LT(std::abs(centreTitre - centreMoyenne), 30.0) << centreTitre << " " << centreMoyenne;
    EXPECT_GT(moyenne->yMin, titre->yMax) << "below the titles";
    EXPECT_LT(std::abs(moyenne->yMin - francais->yMin), 8.0) << "on the subject's line";
    // the class average 13,48 to its right
    const IbMot* classe = IbTrouver(mots, "13,48", 1);
    ASSERT_TRUE(classe);
    EXPECT_GT(classe->xMin, moyenne->xMax);
    IbImages(Pdf(), "bulletins-classe-portrait");
}

// Maths listing its sub-services with their averages: "Ecrit" and "Oral" on lines of their own,
// each with its average on its line, under the maths line.
TEST_F(ImpressionBulletinsEcole, SousServicesEtLeursMoyennes) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
    Service s = ServiceCourant();
    s.AfficherSousServices = s.AfficherMoyennesSousServices = s.AfficherSousMatieres = 1;
    ASSERT_TRUE(ModifierService(s));
    demande_.Selection.Eleves = {A};
    demande_.ChoixEleves = 0;
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    const auto mots = IbMots(Pdf());
    const IbMot* maths = IbTrouver(mots, "Maths");
    const IbMot* ecrit = IbTrouver(mots, "Ecrit");
    const IbMot* oral = IbTrouver(mots, "Oral");
    const IbMot* mEcrit = IbTrouver(mots, "13,00");
    const IbMot* mOral = IbTrouver(mots, "14,00");
    ASSERT_TRUE(maths && ecrit && oral && mEcrit && mOral);
    EXPECT_LT(maths->yMin, ecrit->yMin);
    EXPECT_LT(ecrit->yMin, oral->yMin);
    EXPECT_LT(std::abs(mEcrit->yMin - ecrit->yMin), 8.0);
    EXPECT_LT(std::abs(mOral->yMin - oral->yMin), 8.0);
    EXPECT_GT(ecrit->xMin, maths->xMax) << "the sub-subject right-aligned in the subject column";
    IbImages(Pdf(), "bulletins-sous-services");
}

// Cells so high that a card needs two pages: the second page starts with the continuation header
// (the pupil, the class, the page number) and the column titles again, in landscape.
TEST_F(ImpressionBulletinsEcole, PaysageAvecPageDeSuite) {
    ParamImpBulletin.Portrait[3] = 0;
    ParamImpBulletin.HauteurMinCellule[3] = 60;
    ParamImpBulletin.HauteurMaxCellule[3] = 70;
    demande_.Selection.Eleves = {A};
    demande_.ChoixEleves = 0;
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    const std::string info = Info();
    EXPECT_EQ(test::ChampPdfinfo(info, "Page size").rfind("842", 0), 0u) << "landscape: " << info;
    const int pages = std::stoi(test::ChampPdfinfo(info, "Pages"));
    ASSERT_GE(pages, 2) << info;
    const auto mots = IbMots(Pdf());
    const std::string pageDeux = "2/" + std::to_string(pages);
    bool numero = false;
    for (const IbMot& m : mots) numero |= m.page == 2 && m.texte.find(pageDeux) != std::string::npos;
    EXPECT_TRUE(numero) << "continuation header with the page number";
    EXPECT_TRUE(IbTrouver(mots, "Discipline", 2)) << "titles repeated on the second page";
    EXPECT_TRUE(IbTrouver(mots, "3A", 2)) << "the class in the continuation header";
    IbImages(Pdf(), "bulletins-paysage-suite");
}

// No room between the header and the footer for five cells: nothing of these copies is drawn,
// and one French message at the end names each pupil with the reason.
TEST_F(ImpressionBulletinsEcole, PageSansPlaceSignaleeALaFin) {
    ParamImpBulletin.MargeHaut[3] = 120;
    ParamImpBulletin.MargeBas[3] = 120;
    ExecuterImpressionBulletins(demande_);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 0);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    const std::string& m = messages_.Textes[0];
    EXPECT_NE(m.find(TraduireCle("TvlPrBulCopiesNonImprimees")), std::string::npos) << m;
    EXPECT_EQ(BilanBulletins.CopiesOmises.size(), 3u);
    EXPECT_NE(m.find(TraduireCle("TvlPrBulMotifSansPlace")), std::string::npos) << m;
    // no header-only card
    const std::string texte = Texte();
    EXPECT_EQ(texte.find("Francais"), std::string::npos);
    EXPECT_EQ(texte.find(TraduireCle("TvlPrBulBulletin")), std::string::npos) << texte;
}

// A pupil of a class without template for the period: skipped and named at the end, the others
// printed.
TEST_F(ImpressionBulletinsEcole, EleveSansMaquetteNomme) {
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("ZORRO");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t z = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(autre, z, 45900, 46200));
    demande_.Selection.Classes = {classe, autre};
    ExecuterImpressionBulletins(demande_);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 3);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_NE(messages_.Textes[0].find("ZORRO"), std::string::npos) << messages_.Textes[0];
    EXPECT_EQ(test::ChampPdfinfo(Info(), "Pages"), "3");
}

// The class card: the class's averages in the pupil-average column titled for the class. Printed
// under its right: a group that does not read the report cards gets no page, the secretary's does.
TEST_F(ImpressionBulletinsEcole, CarteDeClasse) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.ConnecterSans({Droit::SBAccesBulletin}));
    demande_.Classe = true;
    ExecuterImpressionBulletins(demande_);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 0);
    EXPECT_EQ(BilanBulletins.Pages, 0);
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    ExecuterImpressionBulletins(demande_);
    demande_.Classe = false;
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1);
    const std::string texte = Texte();
    EXPECT_NE(texte.find("13,48"), std::string::npos) << texte;
    EXPECT_EQ(test::ChampPdfinfo(Info(), "Pages"), "1");
    IbImages(Pdf(), "bulletins-carte-classe");
}

// The blank card: labels and appraisal boxes, every value cell empty.
TEST_F(ImpressionBulletinsEcole, CarteVierge) {
    demande_.Vierge = true;
    ExecuterImpressionBulletins(demande_);
    demande_.Vierge = false;
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1);
    const std::string texte = Texte();
    EXPECT_NE(texte.find("Francais"), std::string::npos) << texte;
    for (const char* valeur : {"13,48", "12,33", "13,74"}) EXPECT_EQ(texte.find(valeur), std::string::npos) << valeur << "\n" << texte;
}

// Pupil A reached through two selected groups of his class: one card; B through one group.
TEST_F(ImpressionBulletinsEcole, GroupesUnBulletinParEleve) {
    ASSERT_TRUE(GroupesCreer("THEATRE"));
    const uint32_t theatre = NumeroCourant(UniteGroupes());
    ASSERT_TRUE(GroupeAjouterEleve(A, theatre, 45900, 46200));
    demande_.Selection.GenreRessource = kRessourceGroupes;
    demande_.Selection.Classes.clear();
    demande_.Selection.Groupes = {groupe, theatre};
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 2);
    EXPECT_EQ(test::ChampPdfinfo(Info(), "Pages"), "2");
}

// The class's general card joined after each pupil's copy, on a page of its own, for a user who
// may see it.
TEST_F(ImpressionBulletinsEcole, BulletinDeClasseJoint) {
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    ParamImpBulletin.JoindreBulletinClasse = 1;
    demande_.Selection.Eleves = {A, B};
    demande_.ChoixEleves = 0;
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(test::ChampPdfinfo(Info(), "Pages"), "4");
    const auto mots = IbMots(Pdf());
    // pages 2 and 4 are the class card: the class average where the pupil's was
    for (int page : {2, 4}) EXPECT_TRUE(IbTrouver(mots, "13,48", page)) << page;
    EXPECT_TRUE(IbTrouver(mots, "13,83", 1)) << "A's own card first";
    EXPECT_FALSE(IbTrouver(mots, "13,83", 2));
}

// Guardians only (set 6) over pupils without guardians: the message, no document.
TEST_F(ImpressionBulletinsEcole, AucunDestinatairePotentielRienImprime) {
    ParamImpBulletin.Destinataires = 6;
    ExecuterImpressionBulletins(demande_);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("TvlPrBulAucunDestinatairesBulletinsPotentiels"));
    EXPECT_FALSE(BilanBulletins.DocumentOuvert);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 0);
}

// E-mail mode without a mail server: the French message, nothing printed, no document opened.
TEST_F(ImpressionBulletinsEcole, CourrielSansConnexion) {
    DestinationDessin().SetSurEmail(true);
    ExecuterImpressionBulletins(demande_);
    DestinationDessin().SetSurEmail(false);
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnCtrlsParametresInternetInvalides"));
    EXPECT_FALSE(BilanBulletins.DocumentOuvert);
}

// The wait window's interruption before the first pupil: nothing printed, the document closed,
// and said so.
TEST_F(ImpressionBulletinsEcole, InterruptionAvantLElevesSuivant) {
    ProcExecuterAvecFenetrePatienter = [](const std::string& texte, const std::function<void()>& f, bool, bool) {
        TPatienterImp fenetre(nullptr, texte);
        fenetre.Interrompu = true;
        PatienterImp = &fenetre;
        f();
        PatienterImp = nullptr;
    };
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(BilanBulletins.Interrompue);
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 0);
    ASSERT_FALSE(messages_.Textes.empty());
    EXPECT_EQ(messages_.Textes.back(), TraduireCle("TvlPrBulImpressionInterrompue"));
    EXPECT_FALSE(VyxPrinter().Printing()) << "the document is closed";
}

// The subjects of pupil A's card, top to bottom, in the order the class's layout gives them: the
// alphabetical order first, then Maths moved to the top through the layout of the class.
TEST_F(ImpressionBulletinsEcole, OrdrePersonnaliseDeLaClasse) {
    demande_.Selection.Eleves = {A};
    demande_.ChoixEleves = 0;
    const auto ordre = [this] {
        const auto mots = IbMots(Pdf());
        std::vector<std::pair<double, std::string>> lignes;
        for (const char* m : {"Francais", "Latin", "Maths"})
            if (const IbMot* x = IbTrouver(mots, m)) lignes.emplace_back(x->yMin, m);
        std::sort(lignes.begin(), lignes.end());
        std::string t;
        for (const auto& l : lignes) t += l.second + " ";
        return t;
    };
    ConstruireLignesBulletinClasse(classe);
    RafraichirLignesBulletin(false, true);
    ExecuterImpressionBulletins(demande_);
    EXPECT_EQ(ordre(), "Francais Latin Maths ");
    ASSERT_TRUE(LignesBulletinAllerALigne(3));
    const uint32_t maths = StockageNumeroRecordCourant(LignesBulletinTable());
    ASSERT_EQ(LibelleMatiereLigne(), "Maths");
    ASSERT_TRUE(MonterLignes({maths}));
    ASSERT_TRUE(MonterLignes({maths}));
    EXPECT_FALSE(MonterLignes({maths})) << "already at the top";
    LibererLignesBulletin();
    ExecuterImpressionBulletins(demande_);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(ordre(), "Maths Francais Latin ");
    IbImages(Pdf(), "bulletins-ordre-personnalise");
}

// The general averages' row of A's card in T1 (general 16,08, first of three, 32,5 points) under
// each setting that moves it, read back from the PDF.
TEST_F(ImpressionBulletinsEcole, LigneDesMoyennesGenerales) {
    essai::GardeCrochet<AdministrationPourEcrans> garde(AdministrationEcrans);
    struct Cas {
        const char* nom;
        bool autorisee, colonnes, rang, annuelle;
        std::vector<std::string> presents, absents;
        bool annuelleApresRang = false;
    };
    const std::string general = "Moyennes g\xC3\xA9n\xC3\xA9rales";
    const Cas cas[] = {
        {"the base forbids it", false, true, true, false, {}, {general, "16,08", "Rang :", "32,5"}},
        {"no average column: the row stays", true, false, true, false, {"Rang : 1er", "Total des points : 32,5"}, {"16,08"}},
        {"the year after the rank", true, true, true, true, {general, "16,08", "Rang : 1er", "Annuelle :"}, {"Moyenne annuelle"}, true},
        {"the year under the label", true, true, false, true, {"Moyenne annuelle :"}, {"Rang :", "Annuelle :"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        AdministrationEcrans.ImpressionMoyenneGeneraleAutorisee = [&c] { return c.autorisee; };
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        b.MoyenneGenerale = 1;
        b.MoyenneEleve = b.MoyenneClasse = uint8_t(c.colonnes);
        b.Rang = uint8_t(c.rang);
        b.MoyenneAnnuelle = uint8_t(c.annuelle);
        BulletinModifier(b);
        ExecuterImpressionBulletins(demande_);
        const std::string page = test::PageImprimee(1);
        for (const std::string& t : c.presents) EXPECT_NE(page.find(t), std::string::npos) << t << "\n" << page;
        for (const std::string& t : c.absents) EXPECT_EQ(page.find(t), std::string::npos) << t << "\n" << page;
        if (c.annuelleApresRang) {
            const size_t rang = page.find("Rang : 1er");
            ASSERT_NE(rang, std::string::npos);
            const std::string ligne = page.substr(rang, page.find('\n', rang) - rang);
            EXPECT_NE(ligne.find("Annuelle :"), std::string::npos) << ligne;
        }
    }
}

// Each element of the footer and the main teachers' line of the header, on A's card, read back
// from the PDF: the main teachers under the class name (one, two, or not shown by the template);
// the general evolution's picture; the guidance block's labels in T2, none in T1 nor on the class
// card; a comment in the compact mode whose third line is what its two lines leave; and the two
// blank lines an empty school-life heading leaves above the signatory.
TEST_F(ImpressionBulletinsEcole, ElementsDuPiedLusDansLePdf) {
    // the class card's case needs its right: the secretary has it
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    const Bulletin depart = BulletinCourant();
    demande_.Selection.Eleves = {A};
    demande_.ChoixEleves = 0;
    const std::string p1Nom = FormaterNomProfesseur(p1, true, 3), p2Nom = FormaterNomProfesseur(p2, true, 3);
    ASSERT_FALSE(p1Nom.empty());
    // a point of the PDF in the printer's pixels (600 dpi)
    const double pt = 72.0 / 600;
    const auto mots = [this] { return IbMots(Pdf()); };
    const auto y = [](const std::vector<IbMot>& m, const std::string& t) {
        const IbMot* x = IbTrouver(m, t, 1);
        EXPECT_TRUE(x) << t;
        return x ? x->yMin : -1.0;
    };
    // the pictures of page 1 (their transparency masks left out)
    const auto images = [this] {
        std::istringstream liste(test::Poppler("pdfimages", {"-list", "-f", "1", "-l", "1", QString::fromStdString(Pdf())}));
        int n = 0;
        for (std::string ligne; std::getline(liste, ligne);) {
            std::istringstream champs(ligne);
            std::string page, numero, genre;
            champs >> page >> numero >> genre;
            n += genre == "image";
        }
        return n;
    };
    std::string chiffres;  // the three words of the compact comment, set by its case
    struct Cas {
        const char* nom;
        uint32_t periode;
        uint32_t prof1, prof2;
        std::function<void(Bulletin&)> modele;
        std::function<void(const std::string& page)> verifier;
        bool carteClasse = false;
    };
    const Cas cas[] = {
        {"one main teacher", 1, p1, 0, [](Bulletin& b) { b.ProfesseurPrincipal = 1; },
         [&](const std::string& page) {
             EXPECT_NE(page.find("Professeur principal : " + p1Nom), std::string::npos) << page;
             const auto m = mots();
             EXPECT_GT(y(m, "principal"), y(m, "3A")) << "under the class name";
             EXPECT_LT(y(m, "principal"), y(m, "Bulletin")) << "above the title";
         }},
        {"two main teachers", 1, p1, p2, [](Bulletin& b) { b.ProfesseurPrincipal = 1; },
         [&](const std::string& page) {
             EXPECT_NE(page.find("Professeurs principaux : " + p1Nom + ", " + p2Nom), std::string::npos) << page;
         }},
        {"main teachers not shown", 1, p1, p2, [](Bulletin& b) { b.ProfesseurPrincipal = 0; },
         [&](const std::string& page) { EXPECT_EQ(page.find("principa"), std::string::npos) << page; }},
        {"general evolution picture", 2, 0, 0,
         [](Bulletin& b) {
             b.Evolution = 1;
             b.ReferenceEvolution = 1;
         },
         [&](const std::string& page) {
             EXPECT_EQ(images(), 1) << "the general row's sign";
             // the total, too wide for what the picture leaves of the first line, goes under it
             const auto m = mots();
             EXPECT_NEAR(y(m, "Total"), y(m, "1er"), 1.0) << "on the rank's line\n" << page;
         }},
        {"no evolution column, no picture", 2, 0, 0, [](Bulletin& b) { b.Evolution = 0; },
         [&](const std::string&) { EXPECT_EQ(images(), 0); }},
        {"guidance labels in T2", 2, 0, 0, nullptr,
         [&](const std::string& page) {
             const auto m = mots();
             const IbMot* demande = IbTrouver(m, "Demande", 1);
             const IbMot* avis = IbTrouver(m, "Avis", 1);
             ASSERT_TRUE(demande && avis) << page;
             EXPECT_NE(page.find("Demande de la famille :"), std::string::npos) << page;
             EXPECT_NE(page.find("Avis du conseil de classe :"), std::string::npos) << page;
             EXPECT_GT(avis->yMin, demande->yMax) << "the second kind under the first";
             EXPECT_LT(std::abs(avis->xMin - demande->xMin), 1.0);
             EXPECT_GT(demande->yMin, y(m, "Moyennes")) << "under the general row";
             EXPECT_EQ(page.find("Demande de la famille :", page.find("Demande de la famille :") + 1), std::string::npos)
                 << "one pair a period";
         }},
        {"no guidance in T1", 1, 0, 0, nullptr,
         [&](const std::string& page) { EXPECT_EQ(page.find("Demande de la famille"), std::string::npos) << page; }},
        {"no guidance on the class card", 2, 0, 0, nullptr,
         [&](const std::string& page) {
             EXPECT_NE(page.find("Avis g\xC3\xA9n\xC3\xA9ral sur la classe"), std::string::npos) << "the class card: " << page;
             EXPECT_EQ(page.find("Demande de la famille"), std::string::npos) << page;
         },
         true},
        {"compact comment with its remainder line", 1, 0, 0,
         [&](Bulletin& b) {
             b.Pied[3].Affichee = 1;
             b.Pied[3].DefinirPeriodes(0xFFFE);
             // three words of 0.6 of the comment's room each: within twice the room, over three lines
             ChargerMetriquesBulletin();
             const MetriquesBulletin& mt = MetriquesCourantes();
             vcl::TFont f;
             f.SetName(mt.Police.empty() ? std::string("Arial") : mt.Police);
             f.SetHeight(mt.U2);
             const int32_t chiffre = QFontMetrics(f.ToQFont()).horizontalAdvance("0");
             const size_t n = size_t((mt.W - mt.W / 2 - mt.U2) * 6 / 10 / chiffre);
             chiffres = std::string(n, '1') + " " + std::string(n, '2') + " " + std::string(n, '3');
             ASSERT_TRUE(CreerAppreciation(A, classe, 0, 4, 1, chiffres));
         },
         [&](const std::string& page) {
             const auto m = mots();
             const double milieu = MetriquesCourantes().W / 2 * pt;
             double avant = 0;
             for (char c : std::string("123")) {
                 const IbMot* mot = IbTrouver(m, std::string(chiffres.find(' '), c), 1);
                 ASSERT_TRUE(mot) << c << "\n" << page;
                 EXPECT_GT(mot->yMin, avant) << c << ": a line of its own";
                 EXPECT_GT(mot->xMin, milieu) << "in the right column";
                 avant = mot->yMax;
             }
         }},
        {"empty school-life heading", 1, 0, 0, [](Bulletin& b) { b.Pied[6].Affichee = 1; },
         [&](const std::string& page) {
             const auto m = mots();
             // the label's line, two blank lines and the block's last one, then the signatory
             const double ecart = y(m, "chef") - y(m, "CPE");
             EXPECT_NEAR(ecart, 4 * MetriquesCourantes().U2 * pt, 1.0) << page;
         }},
        {"school-life appraisal under its heading", 1, 0, 0,
         [&](Bulletin& b) {
             b.Pied[6].Affichee = 1;
             ASSERT_TRUE(CreerAppreciation(A, classe, 0, 7, 1, "Assidu et ponctuel"));
         },
         [&](const std::string& page) {
             EXPECT_NE(page.find("Assidu et ponctuel"), std::string::npos) << page;
             const auto m = mots();
             EXPECT_GT(y(m, "Assidu"), y(m, "CPE")) << "under the heading's label";
             EXPECT_LT(y(m, "Assidu"), y(m, "chef")) << "above the signatory";
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Bulletin b = depart;
        if (c.modele) c.modele(b);
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        ASSERT_TRUE(BulletinModifier(b));
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ModifierProfsPrincipauxClasse(c.prof1, c.prof2);
        Periode(c.periode);
        demande_.Classe = c.carteClasse;
        ExecuterImpressionBulletins(demande_);
        demande_.Classe = false;
        EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
        c.verifier(test::PageImprimee(1));
    }
    // every element on one card, for a person to look at
    Bulletin b = depart;
    b.ProfesseurPrincipal = b.Evolution = b.ReferenceEvolution = 1;
    b.Pied[3].Affichee = b.Pied[6].Affichee = 1;
    b.Pied[3].DefinirPeriodes(0xFFFE);
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
    ASSERT_TRUE(BulletinModifier(b));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ModifierProfsPrincipauxClasse(p1, p2);
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, 4, 2, chiffres));
    Periode(2);
    ExecuterImpressionBulletins(demande_);
    EXPECT_EQ(images(), 1);
    IbImages(Pdf(), "bulletins-pied-complet", 100);
    Periode(1);
}

// T2's guidance block read back from the PDF: the family's two requests numbered, each with the
// orientation's code and its speciality's label, the first with its option, its comment on one line
// and the council's opinion on it, then the council's opinion under them; no entry for a pupil
// without guidance, and no number for a family's single request.
TEST_F(ImpressionBulletinsEcole, OrientationsImprimeesAvecLeursLibelles) {
    essai::GardeCrochet<OrientationPourDonnees> port{OrientationDonnees};
    InstallerOrientationDonnees();
    ASSERT_TRUE(OrientationsCreer("2GT", 2));
    const uint32_t gt = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(OrientationsCreer("1CAP", 1));
    const uint32_t cap = NumeroCourant(UniteOrientations());
    ASSERT_TRUE(SpecialitesCreer("Sciences de laboratoire", gt));
    const uint32_t labo = NumeroCourant(UniteSpecialites());
    ASSERT_TRUE(SpecialitesCreer("Cuisine", cap));
    const uint32_t cuisine = NumeroCourant(UniteSpecialites());
    ASSERT_TRUE(OptionsCreer("LV2", "ESP", ""));
    const uint32_t espagnol = NumeroCourant(UniteOptions());
    std::string option;
    OptionLibelleCompletDe(espagnol, option);
    ASSERT_FALSE(option.empty());
    ASSERT_TRUE(CommentairesOrientationCreer("Projet muri\r\nen famille", A));
    const uint32_t commentaire = NumeroCourant(UniteCommentairesOrientation());
    const auto voeu = [&](uint32_t eleve, uint8_t genre, uint32_t rang, uint32_t orientation, uint32_t specialite, uint32_t choix, uint32_t texte,
                          uint8_t avis) {
        ASSERT_TRUE(CreerOrientationEleve(eleve, genre, rang, 2));
        OrientationEleve e = OrientationEleveCourante();
        e.Orientation = orientation;
        e.Specialite = specialite;
        e.Option = choix;
        e.Commentaire = texte;
        e.Avis = avis;
        ASSERT_TRUE(ModifierOrientationEleve(e));
    };
    voeu(A, 1, 1, gt, labo, espagnol, commentaire, 1);
    voeu(A, 1, 2, cap, cuisine, 0, 0, 0);
    voeu(A, 3, 1, cap, 0, 0, 0, 0);
    voeu(C, 1, 1, cap, cuisine, 0, 0, 0);
    demande_.Selection.Eleves = {A, B, C};
    demande_.ChoixEleves = 0;
    Periode(2);
    ExecuterImpressionBulletins(demande_);
    Periode(1);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    const auto uneLigne = [](std::string t) {
        std::string o;
        for (char c : t) {
            if (c == '\n') c = ' ';
            if (!(c == ' ' && !o.empty() && o.back() == ' ')) o += c;
        }
        return o;
    };
    std::string avis;
    TexteAvisOrientation(1, avis);
    const std::string page = uneLigne(test::PageImprimee(1));
    const std::string premier = uneLigne("1. 2GT Sciences de laboratoire Opt. " + option + " (Projet muri en famille) - Avis " +
                                         win::ToQString(avis).toStdString());
    EXPECT_NE(page.find(premier), std::string::npos) << premier << "\n" << page;
    EXPECT_NE(page.find("2. 1CAP Cuisine"), std::string::npos) << page;
    EXPECT_EQ(page.find("2. 1CAP Cuisine - "), std::string::npos) << "no opinion, no dash";
    const size_t conseil = page.find("Avis du conseil de classe : 1CAP");
    EXPECT_NE(conseil, std::string::npos) << page;
    EXPECT_GT(conseil, page.find("2. 1CAP")) << "the council's opinion under the requests";
    const std::string pageB = test::PageImprimee(2);
    EXPECT_NE(pageB.find("Demande de la famille"), std::string::npos) << pageB;
    EXPECT_EQ(pageB.find("2GT"), std::string::npos) << "B has no guidance entry\n" << pageB;
    const std::string pageC = uneLigne(test::PageImprimee(3));
    EXPECT_NE(pageC.find("Demande de la famille : 1CAP Cuisine"), std::string::npos) << "one request, no number\n" << pageC;
    IbImages(Pdf(), "bulletin-orientations-t2", 100);
}

// The footer's absence count rounds to the nearest, a half to the even neighbour: 0.4 half-day is
// no absence at all, where the report-card data (which counts any absence) says one.
TEST(PiedDePageBulletin, AbsencesArrondiesAuPlusProche) {
    TDonneesBulletin donnees;
    const std::string aucune = TraduireCle("TvlPrBulAbsenceAucune"), absences = TraduireCle("TvlPrBulAbsence");
    const std::string une = TraduireCle("TvlPrBulDemiJournee"), plusieurs = TraduireCle("TvlPrBulDemiJournees");
    const struct {
        float demiJournees;
        std::string attendu;
    } cas[] = {{0.0f, aucune}, {0.4f, aucune}, {0.5f, aucune}, {1.4f, absences + "1 " + une}, {1.5f, absences + "2 " + plusieurs},
               {2.5f, absences + "2 " + plusieurs}, {3.0f, absences + "3 " + plusieurs}};
    for (const auto& c : cas) {
        donnees.DemiJourneesAbsence = c.demiJournees;
        EXPECT_EQ(TexteAbsencesPied(donnees, false), c.attendu) << c.demiJournees;
    }
}

} // namespace
