// The report-card appraisals printout of one pupil over the averages' school, opened from the pupil
// appraisal screen: the page arithmetic, the line document of a block (groups of eleven tests and
// their continuation, the graph's series), a section that does not fit starting a page under a
// "(suite)" title, every pupil of the list on a page of his own, the appraisals read by (period,
// column), each pupil's own absences, and the printout as a PDF read back page by page with two
// pages looked at as pictures. Rights: no teacher connected, guidance not allowed unless said.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/fiche/EcnAffFicheEleve.h"
#include "marks/fiche/ResultatsDevoirsEleve.h"
#include "marks/impressions/EcnImpAppreciationBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace essai {
namespace {

// ---- page arithmetic ------------------------------------------------------------------------------

TEST(PagesImpAppreciationEleve, CompleterEtReserver) {
    struct Cas {
        uint32_t N, P;
        uint32_t Vides;  // CompleterPage
        const char* Quoi;
    };
    // lines are numbered from 2: line N is at position N - 1
    const Cas cas[] = {
        {41, 40, 40, "the block ended right at a page end: a whole empty page follows"},
        {40, 40, 0, "ended P - 1 lines into the page: no filler"},
        {45, 40, 36, "mid-page: the next line starts a page"},
        {2, 40, 39, "one line printed"},
        {81, 40, 40, "the second page's exact end"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesCompleterPage(c.N, c.P), c.Vides) << c.Quoi;
        if (c.Vides) {
            EXPECT_EQ((c.N + c.Vides - 1) % c.P, 0u) << c.Quoi << ": the page is full after the filler";
        }
    }
    EXPECT_EQ(LignesCompleterPage(7, 0), 0u) << "no page: nothing, never a division by zero";

    struct Reserve {
        uint32_t N, P, n;
        bool Deborde;
        const char* Quoi;
    };
    const Reserve reserves[] = {
        {30, 40, 10, false, "fits exactly"},
        {30, 40, 11, true, "one line too many"},
        {40, 40, 22, false, "N mod P = 0: a whole page"},
        {41, 40, 39, false, "top of a page"},
        {41, 40, 40, true, "N mod P = 1 with a page-long block"},
        {45, 10, 27, true, "a block longer than a page always starts a page"},
    };
    for (const Reserve& r : reserves) EXPECT_EQ(ReservationDeborde(r.N, r.P, r.n), r.Deborde) << r.Quoi;
}

// The graph's geometry over a rectangle of 22 rows of 50: 20 on the first grid line, 0 on the last,
// about a row below the rectangle; a single test on the axis without separator; separators after
// the tests of each period but the last point.
TEST(PagesImpAppreciationEleve, GeometrieDuGraphe) {
    const vcl::TRect r = vcl::Rect(100, 1000, 4100, 1000 + 22 * 50);
    const GeometrieGraphe un = CalculerGeometrieGraphe(r, 1);
    EXPECT_EQ(un.pas, 0);
    EXPECT_EQ(un.X(0), 100 + 4000 / 40) << "on the axis";
    EXPECT_EQ(un.h, 1100 / 20);
    EXPECT_EQ(un.Y(2000), 1000 + un.h);
    EXPECT_EQ(un.Y(0), 1000 + 21 * un.h);
    EXPECT_GT(un.Y(0), r.Bottom) << "below the rows given to the graph";
    EXPECT_LT(un.Y(0) - r.Bottom, 2 * 50);
    SeriesGraphe s;
    s.DevoirsPeriodes = {1, 0, 0};
    EXPECT_TRUE(un.Separateurs(s, 1).empty());

    const GeometrieGraphe six = CalculerGeometrieGraphe(r, 6);
    EXPECT_EQ(six.pas, (4000 - 100) / 5);
    s.DevoirsPeriodes = {4, 1, 1};
    const int x0 = 100 + 100;
    EXPECT_EQ(six.Separateurs(s, 6), (std::vector<int>{x0 + 3 * six.pas + six.pas / 2, x0 + 4 * six.pas + six.pas / 2}));
}

// The series written in a "GRAPHE" line and read back: 50 values a text, the count kept whole,
// nothing read past the 200th.
TEST(PagesImpAppreciationEleve, SeriesDeLaLigneGraphe) {
    LigneImpression l{};
    l.Code.Affecter("GRAPHE3 4 1 1");
    l.Textes[1].Affecter("3");
    l.Textes[2].Affecter("1200*9999*1450*");
    l.Textes[6].Affecter("201");
    std::string cinquante;
    for (int i = 0; i < 50; ++i) cinquante += "1000*";
    for (int t = 7; t <= 10; ++t) l.Textes[size_t(t)].Affecter(cinquante);
    const SeriesGraphe s = LireLigneGraphe(l);
    EXPECT_EQ(s.DevoirsPeriodes, (std::array<int, 3>{4, 1, 1}));
    EXPECT_EQ(s.Eleve, (std::vector<int>{1200, 9999, 1450}));
    EXPECT_EQ(s.Classe.size(), 200u);
}

// ---- the document over the screen -----------------------------------------------------------------

std::string IaeTexte(const LigneImpression& l, int colonne) { return l.Textes[size_t(colonne - 1)].Texte(); }
std::string IaeCle(const char* cle) { return TraduireCle(cle); }

class ImpressionAppreciationEleve : public EcoleDesMoyennes {
protected:
    GardeCrochet<std::function<bool()>> resultats_{ResultatsEcrans.EcranResultatsCourant};
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    ConnexionNotes connexion_;
    QWidget hote;
    uint32_t modele = 0;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        // a user who enters the services' appraisals but does not see the guidance, which the tests
        // of the guidance log the secretary in for
        ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBAccesOrientation}));
        // the assistant, which the user's rights allow, is off unless a test switches it on
        AdministrationEcrans.ActiverAssistantAppreciation(false);
        // three appraisal columns in every trimester
        ASSERT_TRUE(BulletinsCreer("TROIS BLOCS"));
        modele = NumeroCourant(UniteBulletins());
        Bulletin b = BulletinCourant();
        b.NombreRubriquesProfesseurs = 3;
        b.Professeurs[0].Affichee = b.Professeurs[1].Affichee = b.Professeurs[2].Affichee = 1;
        ASSERT_TRUE(BulletinModifier(b));
        for (uint32_t p : {1u, 2u, 3u})
            if (RelationsPeriodeClasseTrouver(classe, p)) ModifierBulletinRelationPeriodeClasse(modele);
        if (!VueBulletinInscrite(kVueBulletinAppreciationsEleve)) InitialiserEcranAppreciationBulletin();
        FinaliserImpAppreciationBulletin();
        InitialiserImpAppreciationBulletin();
        hote.resize(1200, 700);
        hote.show();
        AfficherAppreciationBulletin(&hote);
        ASSERT_NE(FicheAppreciationBulletin(), nullptr);
        ChoisirService("Francais");
    }
    void TearDown() override {
        FinaliserImpAppreciationBulletin();
        MasquerAppreciationBulletin();
        LibererFichesOuvertes();
        EcoleDesMoyennes::TearDown();
    }
    static TFicheAppreciationBulletin& E() { return *FicheAppreciationBulletin(); }
    static void ChoisirService(const char* debut) {
        const int i = E().ComboService->findText(debut, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << debut;
        E().ComboService->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // The document of a run with P rows per page, copied line by line.
    static std::vector<LigneImpression> Document(TFicheImpResultatApreciation& f, uint32_t p) {
        f.LignesParPage = p;
        f.CreerLignesImpression();
        f.ConstruireImpressionAppreciationsBulletin();
        std::vector<LigneImpression> v;
        for (uint32_t k = 1; k <= f.NombreLignesDocument(); ++k) v.push_back(*f.LireLigne(k));
        f.LibererLignesImpression();
        return v;
    }
    // Positions (from 1) of the lines of a kind.
    static std::vector<size_t> Positions(const std::vector<LigneImpression>& d, const std::string& code) {
        std::vector<size_t> v;
        for (size_t i = 0; i < d.size(); ++i)
            if (d[i].Code.Texte() == code) v.push_back(i + 1);
        return v;
    }
    static int Remplies(const LigneImpression& l) {
        int n = 0;
        for (int j = 4; j <= 14; ++j) n += !IaeTexte(l, j).empty();
        return n;
    }
    // The tests of a period as the results table lists them for the pupil shown.
    static int DevoirsPeriode(uint32_t periode) {
        int n = 0;
        for (const ResultatDevoirEleve& r : ResultatsDevoirsEleve()) n += r.Periode == periode && r.Date > 0;
        return n;
    }
};

// Pupil A in French: the title, the three trimesters each with their tests, the year, then the
// sections; the graph line carries the periods' test counts and the pupil's and class's series.
TEST_F(ImpressionAppreciationEleve, BlocDUnEleveDansUnService) {
    TFicheImpResultatApreciation f;
    ASSERT_TRUE(f.Erreur.empty()) << f.Erreur;
    const std::array<int, 3> devoirs = {DevoirsPeriode(1), DevoirsPeriode(2), DevoirsPeriode(3)};
    ASSERT_GT(devoirs[0], 1);
    const std::vector<LigneImpression> d = Document(f, 300);
    ASSERT_GT(d.size(), 30u);
    EXPECT_EQ(d[0].Code.Texte(), "ST");
    EXPECT_EQ(IaeTexte(d[0], 1), win::FromQString(E().ComboEleve->currentText()) + " - Francais  3A");
    EXPECT_EQ(IaeTexte(d[0], 2), IaeCle("EcnImpAppreciationBulletinClasse") + " 3A");
    EXPECT_EQ(d[2].Code.Texte(), "DIV");
    const std::vector<size_t> verts = Positions(d, "VERT");
    ASSERT_EQ(verts.size(), 4u) << "three trimesters and the year";
    // T3 weighs 2.00: every period's coefficient is shown
    EXPECT_EQ(IaeTexte(d[verts[0] - 1], 1).rfind(IaeCle("EcnAffAppreciationBulletinTrimestre1") + " (", 0), 0u) << IaeTexte(d[verts[0] - 1], 1);
    EXPECT_EQ(IaeTexte(d[verts[2] - 1], 1), IaeCle("EcnAffAppreciationBulletinTrimestre3") + " (02,00)") << "written as an average, as the screen does";
    EXPECT_EQ(IaeTexte(d[verts[3] - 1], 1), IaeCle("EcnAffAppreciationBulletinAnnee"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const LigneImpression& date = d[verts[size_t(k)] - 2];
        EXPECT_EQ(date.Code.Texte(), "DATE");
        EXPECT_EQ(Remplies(date), devoirs[size_t(k)]);
        EXPECT_EQ(d[verts[size_t(k)]].Code.Texte(), "ELEVE");
        EXPECT_EQ(IaeTexte(d[verts[size_t(k)]], 1), TexteNomEleveAbrege());
        EXPECT_EQ(d[verts[size_t(k)] + 1].Code.Texte(), "NOTE");
        EXPECT_EQ(IaeTexte(d[verts[size_t(k)] + 1], 1), "3A");
    }
    EXPECT_EQ(Remplies(d[verts[3] - 2]), 0) << "the year's date line is empty";
    const LigneImpression& graphe = d.back();
    char code[32];
    std::snprintf(code, sizeof code, "GRAPHE3%2d%2d%2d", devoirs[0], devoirs[1], devoirs[2]);
    EXPECT_EQ(graphe.Code.Texte(), code);
    const SeriesGraphe s = LireLigneGraphe(graphe);
    const size_t total = size_t(devoirs[0] + devoirs[1] + devoirs[2]);
    EXPECT_EQ(s.Eleve.size(), total);
    EXPECT_EQ(s.Classe.size(), total);
    EXPECT_EQ(IaeTexte(graphe, 2), std::to_string(total));
    // no guidance without the right; absences outside teacher mode
    EXPECT_TRUE(Positions(d, "TITREORI").empty());
    EXPECT_EQ(Positions(d, "ABSENCES").size(), 3u);
    EXPECT_EQ(Positions(d, "CONTENUAPP3").size(), 3u);
    EXPECT_EQ(Positions(d, "CONTENUAPP1").size(), 1u) << "the annual appraisal";
}

// Eleven tests in the second trimester give a second group headed "(suite)" with empty test
// columns; a twelfth fills one of them. A test nobody was marked in: the pupil's value 9999, the
// class's 0.
TEST_F(ImpressionAppreciationEleve, OnzeEtDouzeDevoirs) {
    Test(FR, 2, kEmT2 + 1);
    for (int i = 2; i <= 10; ++i) Noter(Test(FR, 2, kEmT2 + i), {EmN(10), EmN(12), EmN(14), EmN(16)});
    struct Cas {
        int Devoirs;
        int RempliesSuite;
    };
    for (const Cas c : {Cas{11, 0}, Cas{12, 1}}) {
        SCOPED_TRACE(c.Devoirs);
        if (c.Devoirs == 12) Noter(Test(FR, 2, kEmT2 + 20), {EmN(11), EmN(12), EmN(13), EmN(14)});
        ChoisirEleveAppreciation();
        ASSERT_EQ(DevoirsPeriode(2), c.Devoirs);
        TFicheImpResultatApreciation f;
        const std::vector<LigneImpression> d = Document(f, 500);
        const std::vector<size_t> suites = Positions(d, "VERTVIDE");
        ASSERT_EQ(suites.size(), 1u);
        const LigneImpression& entete = d[suites[0] - 1];
        EXPECT_EQ(IaeTexte(entete, 1), IaeCle("EcnAffAppreciationBulletinTrimestre2") + " " + IaeCle("EcnImpAppreciationBulletinSuite"));
        EXPECT_EQ(Remplies(d[suites[0] - 2]), c.RempliesSuite) << "the continuation's dates";
        EXPECT_EQ(d[suites[0]].Code.Texte(), "ELEVEVIDE");
        EXPECT_TRUE(IaeTexte(d[suites[0]], 2).empty()) << "no average on a continuation";
        EXPECT_EQ(d[suites[0] + 1].Code.Texte(), "NOTEVIDE");
        EXPECT_EQ(Remplies(d[suites[0] - 2 - 6]), 11) << "the first group is full";

        const SeriesGraphe s = LireLigneGraphe(d.back());
        ASSERT_EQ(s.DevoirsPeriodes[1], c.Devoirs);
        // T2's second test by date: the unmarked one
        const size_t i = size_t(s.DevoirsPeriodes[0]) + 1;
        ASSERT_LT(i, s.Classe.size());
        EXPECT_EQ(s.Eleve[i], 9999);
        EXPECT_EQ(s.Classe[i], 0);
    }
}

// A section that does not fit in the rest of the page starts the next page under the pupil's title
// ending with "(suite)".
TEST_F(ImpressionAppreciationEleve, SectionSurLaPageSuivante) {
    TFicheImpResultatApreciation f;
    constexpr uint32_t P = 40;
    const std::vector<LigneImpression> d = Document(f, P);
    bool vue = false;
    for (size_t i = 1; i < d.size(); ++i) {
        if (d[i].Code.Texte() != "ST") continue;
        vue = true;
        const std::string t = IaeTexte(d[i], 1);
        EXPECT_EQ(t.substr(t.size() - 7), "(suite)") << t;
        EXPECT_EQ(i % P, 0u) << "first line of a page";
        EXPECT_EQ(IaeTexte(d[i], 2), IaeCle("EcnImpAppreciationBulletinClasse") + "3A") << "no separator after the class word";
        EXPECT_TRUE(d[i - 1].Code.Texte().empty());
    }
    EXPECT_TRUE(vue) << "a 22-line section never fits in what 40 lines leave";
}

// Every pupil of the list: each block starts a page; the screen shows the pupil it showed before.
TEST_F(ImpressionAppreciationEleve, TousLesElevesChacunSaPage) {
    const int avant = E().ComboEleve->currentIndex();
    TFicheImpResultatApreciation f;
    f.Imp2->setChecked(true);
    constexpr uint32_t P = 60;
    const std::vector<LigneImpression> d = Document(f, P);
    std::vector<std::string> noms;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[i].Code.Texte() != "ST") continue;
        const std::string t = IaeTexte(d[i], 1);
        if (t.find("(suite)") != std::string::npos) continue;
        noms.push_back(t.substr(0, t.find(" - ")));
        EXPECT_EQ(i % P, 0u) << t;
    }
    ASSERT_EQ(noms.size(), size_t(E().ComboEleve->count()));
    for (size_t k = 0; k < noms.size(); ++k) EXPECT_EQ(noms[k], win::FromQString(E().ComboEleve->itemText(int(k))));
    EXPECT_EQ(d.size() % P, 0u) << "the last block completed to its page end";
    EXPECT_EQ(E().ComboEleve->currentIndex(), avant);
}

// Every service of pupil D (who joined in T2 and is not in the Latin group): one block per service
// he follows, each on its own page, the Latin one left out; the screen back on French. In Maths, a
// main service, the tests are named after their sub-subjects.
TEST_F(ImpressionAppreciationEleve, TousLesServicesDUnEleve) {
    const int d = E().ComboEleve->findText("D", Qt::MatchStartsWith);
    ASSERT_GE(d, 0);
    E().ComboEleve->setCurrentIndex(d);
    QApplication::processEvents();
    const int francais = E().ComboService->currentIndex();
    TFicheImpResultatApreciation f;
    f.Imp3->setChecked(true);
    constexpr uint32_t P = 70;
    const std::vector<LigneImpression> doc = Document(f, P);
    std::vector<std::string> services;
    for (size_t i = 0; i < doc.size(); ++i) {
        const std::string t = IaeTexte(doc[i], 1);
        if (doc[i].Code.Texte() != "ST" || t.find("(suite)") != std::string::npos) continue;
        EXPECT_EQ(i % P, 0u) << t;
        EXPECT_EQ(t.rfind("D - ", 0), 0u) << t;
        services.push_back(t.substr(4));
    }
    std::vector<std::string> attendus;
    for (int k = 0; k < E().ComboService->count(); ++k) {
        const std::string s = win::FromQString(E().ComboService->itemText(k));
        if (s.find("Latin") == std::string::npos) attendus.push_back(s.substr(s.find_first_not_of(' ')));
    }
    EXPECT_EQ(services, attendus);
    EXPECT_EQ(E().ComboService->currentIndex(), francais);
    EXPECT_EQ(EleveCourantAppreciation(), D);

    ChoisirService("Maths");
    TFicheImpResultatApreciation g;
    const std::vector<LigneImpression> maths = Document(g, 300);
    std::vector<std::string> libelles;
    for (size_t i : Positions(maths, "VERT"))
        for (int j = 4; j <= 14; ++j)
            if (!IaeTexte(maths[i - 1], j).empty()) libelles.push_back(IaeTexte(maths[i - 1], j));
    ASSERT_FALSE(libelles.empty());
    for (const std::string& l : libelles) EXPECT_TRUE(l == "Ecrit" || l == "Oral") << l;
}

// Every service of every pupil: services in the list's order, and in each its own pupils (Latin
// only the group's A and B), each block on a page of its own; the screen back on its choice.
TEST_F(ImpressionAppreciationEleve, TousLesServicesDeTousLesEleves) {
    E().ComboEleve->setCurrentIndex(1);
    QApplication::processEvents();
    const int service = E().ComboService->currentIndex();
    TFicheImpResultatApreciation f;
    f.Imp4->setChecked(true);
    constexpr uint32_t P = 70;
    const std::vector<LigneImpression> doc = Document(f, P);
    std::vector<std::string> blocs, attendus;
    for (size_t i = 0; i < doc.size(); ++i) {
        const std::string t = IaeTexte(doc[i], 1);
        if (doc[i].Code.Texte() != "ST" || t.find("(suite)") != std::string::npos) continue;
        EXPECT_EQ(i % P, 0u) << t;
        blocs.push_back(t);
    }
    for (int k = 0; k < E().ComboService->count(); ++k) {
        std::string s = win::FromQString(E().ComboService->itemText(k));
        s = s.substr(s.find_first_not_of(' '));
        const bool latin = s.find("Latin") != std::string::npos;
        for (const char* e : {"A", "B", "C", "D"})
            if (!latin || e[0] <= 'B') attendus.push_back(std::string(e) + " - " + s);
    }
    EXPECT_EQ(blocs, attendus);
    EXPECT_EQ(E().ComboService->currentIndex(), service);
    EXPECT_EQ(EleveCourantAppreciation(), B);
}

// The appraisals of a period read by (period, column): with B missing in T1, A and C stay in their
// boxes; T2 with B only. Failing when the index is read by position.
TEST_F(ImpressionAppreciationEleve, AppreciationsLuesParColonne) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon trimestre A"));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 3, 1, "Remarque C"));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 2, 2, "Seulement B"));
    ChoisirEleveAppreciation();
    ASSERT_EQ(EleveCourantAppreciation(), A);
    TFicheImpResultatApreciation f;
    const std::vector<LigneImpression> d = Document(f, 300);
    const std::vector<size_t> contenus = Positions(d, "CONTENUAPP3");
    ASSERT_EQ(contenus.size(), 3u);
    struct Attendu {
        const char *A, *B, *C;
    };
    const Attendu attendus[] = {{"Bon trimestre A", "-", "Remarque C"}, {"-", "Seulement B", "-"}, {"-", "-", "-"}};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        const LigneImpression& l = d[contenus[k] - 1];
        EXPECT_EQ(IaeTexte(l, 2), attendus[k].A);
        EXPECT_EQ(IaeTexte(l, 7), attendus[k].B);
        EXPECT_EQ(IaeTexte(l, 11), attendus[k].C);
        const LigneImpression& titre = d[contenus[k] - 5];
        EXPECT_EQ(titre.Code.Texte(), "TITREAPP3");
        EXPECT_EQ(IaeTexte(titre, 1), "-");
        EXPECT_EQ(IaeTexte(titre, 2).rfind(IaeCle("EcnAffAppreciationBulletinAppreciationA"), 0), 0u);
        EXPECT_EQ(IaeTexte(titre, 7).rfind(IaeCle("EcnAffAppreciationBulletinAppreciationB"), 0), 0u);
        EXPECT_EQ(IaeTexte(titre, 11).rfind(IaeCle("EcnAffAppreciationBulletinAppreciationC"), 0), 0u);
    }
}

// Templates showing fewer columns: two take Texte2 and Texte9 whichever two they are, one takes
// Texte2, none leaves a single empty box; each text is the one of its own column.
TEST_F(ImpressionAppreciationEleve, ColonnesSelonLeModele) {
    // hiding every column hides the sheet's appraisals tab, and the sheet remembers the tab it fell on
    GardeCrochet<int> ongletFiche{OngletFicheEleveMemorise};
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Texte A"));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 2, 1, "Texte B"));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 3, 1, "Texte C"));
    struct Cas {
        std::array<uint8_t, 3> Montrees;
        const char* Code;
        // per printed place (Texte2, Texte9, Texte7, Texte11): the column shown there, 0 none
        std::array<int, 4> Colonnes;
    };
    const Cas cas[] = {
        {{1, 0, 1}, "TITREAPP2", {1, 3, 0, 0}},
        {{0, 1, 1}, "TITREAPP2", {2, 3, 0, 0}},
        {{0, 1, 0}, "TITREAPP1", {2, 0, 0, 0}},
        {{0, 0, 0}, "TITREAPP1", {0, 0, 0, 0}},
    };
    const std::array<int, 4> places = {2, 9, 7, 11};
    const char* const cles[] = {"EcnAffAppreciationBulletinAppreciationA", "EcnAffAppreciationBulletinAppreciationB",
                                "EcnAffAppreciationBulletinAppreciationC"};
    const char* const textes[] = {"Texte A", "Texte B", "Texte C"};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code + std::string(" ") + char('0' + c.Montrees[0]) + char('0' + c.Montrees[1]) + char('0' + c.Montrees[2]));
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), modele));
        Bulletin b = BulletinCourant();
        for (size_t i = 0; i < 3; ++i) b.Professeurs[i].Affichee = c.Montrees[i];
        ASSERT_TRUE(BulletinModifier(b));
        ChoisirEleveAppreciation();
        ASSERT_EQ(EleveCourantAppreciation(), A);
        TFicheImpResultatApreciation f;
        const std::vector<LigneImpression> d = Document(f, 300);
        const std::vector<size_t> titres = Positions(d, c.Code);
        ASSERT_EQ(titres.size(), 3u) << "one a trimester";
        const LigneImpression& titre = d[titres[0] - 1];
        const LigneImpression& contenu = d[titres[0] + 3];
        ASSERT_EQ(contenu.Code.Texte(), "CONTENUAPP" + std::string(c.Code).substr(8));
        EXPECT_EQ(IaeTexte(contenu, 1), IaeCle("EcnAffAppreciationBulletinTrimestre1"));
        for (size_t p = 0; p < places.size(); ++p) {
            SCOPED_TRACE(places[p]);
            const int col = c.Colonnes[p];
            if (col) {
                EXPECT_EQ(IaeTexte(titre, places[p]).rfind(IaeCle(cles[col - 1]) + " ", 0), 0u) << IaeTexte(titre, places[p]);
                EXPECT_EQ(IaeTexte(contenu, places[p]), textes[col - 1]);
            } else if (p == 0) {
                EXPECT_TRUE(IaeTexte(titre, 2).empty()) << "no title for the empty box";
                EXPECT_EQ(IaeTexte(contenu, 2), "-") << "drawn as an empty bordered box";
            } else {
                EXPECT_TRUE(IaeTexte(titre, places[p]).empty());
                EXPECT_TRUE(IaeTexte(contenu, places[p]).empty());
            }
        }
    }
    // the pupil sheet, which outlives the test, shown again with its three columns
    ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), modele));
    Bulletin b = BulletinCourant();
    for (size_t i = 0; i < 3; ++i) b.Professeurs[i].Affichee = 1;
    ASSERT_TRUE(BulletinModifier(b));
    ChoisirEleveAppreciation();
}

// Two pupils of different absences printed in one run: each block shows its own pupil's figures,
// whichever pupil the screen showed when the run began, and whether or not the pupil sheet (whose
// redraw used to leave the figures) is there to compute them.
TEST_F(ImpressionAppreciationEleve, AbsencesDeChaqueEleve) {
    const CalendrierBase annee = LireCalendrier();
    Quinzaine quinzaine;
    quinzaine.calendrier = annee;
    // Monday 45950: A the whole day (2 half-days), B the morning (1), none justified
    const uint32_t lundi = ConvertirDateEnPlace(45950);
    ASSERT_TRUE(AbsenceCreer(A, 0, lundi, lundi + 3, 0));
    ASSERT_TRUE(AbsenceCreer(B, 0, lundi, lundi + 1, 0));
    const std::string t1 = IaeCle("TvlFicheTrimestre1");
    for (bool fiche : {true, false}) {
        SCOPED_TRACE(fiche ? "with the pupil sheet" : "sheet put away");
        // the screen on B: his figures are the ones left when the run starts
        const int b = E().ComboEleve->findText("B", Qt::MatchStartsWith);
        ASSERT_GE(b, 0);
        E().ComboEleve->setCurrentIndex(b);
        QApplication::processEvents();
        if (!fiche) MasquerFicheEleve();
        TFicheImpResultatApreciation f;
        f.Imp2->setChecked(true);
        const std::vector<LigneImpression> d = Document(f, 80);
        std::vector<const LigneImpression*> premieres;
        for (size_t i : Positions(d, "ABSENCES"))
            if (IaeTexte(d[i - 1], 1).rfind(t1, 0) == 0) premieres.push_back(&d[i - 1]);
        ASSERT_EQ(premieres.size(), size_t(E().ComboEleve->count()));
        EXPECT_EQ(IaeTexte(*premieres[0], 1), t1 + "  : 2,0") << "A: the user's decimal separator, as the marks";
        EXPECT_EQ(IaeTexte(*premieres[0], 2), " dont 2,0 " + IaeCle("EcnAffAbsenceVSNonRecevables"));
        EXPECT_EQ(IaeTexte(*premieres[0], 10), IaeCle("EcnAffAbsenceVSRetards") + " : 0,0");
        EXPECT_EQ(IaeTexte(*premieres[1], 1), t1 + "  : 1,0") << "B";
        EXPECT_EQ(IaeTexte(*premieres[2], 1), t1 + "  : 0,0") << "C";
        EXPECT_TRUE(IaeTexte(*premieres[2], 2).empty()) << "nothing not receivable";
        EXPECT_EQ(E().ComboEleve->currentIndex(), b);
    }
}

// With the guidance right: a trimester year has two groups of three wishes named T2 and T3 (the
// first and second stages), a continuous year one group of the second stage named after the year; a
// wish the pupil has is printed with its rank, the others are "-".
TEST_F(ImpressionAppreciationEleve, OrientationsSelonLAnnee) {
    ASSERT_TRUE(connexion_.Connecter(kSecretaire));
    GardeCrochet<OrientationPourDonnees> orientation{OrientationDonnees};
    OrientationDonnees.LibelleOrientation = [](uint32_t) { return std::string("SECONDE GT"); };
    // the second wish of the first stage, the third of the second
    ASSERT_TRUE(CreerOrientationEleve(A, 1, 2, 2));
    ASSERT_TRUE(CreerOrientationEleve(A, 2, 3, 2));
    const std::string v2 = "2 - SECONDE GT  ", v3 = "3 - SECONDE GT  ";
    struct Cas {
        uint8_t Genre;
        std::vector<std::string> Periodes;
        std::vector<std::string> Voeux;
    };
    const Cas cas[] = {{1,
                        {IaeCle("EcnAffAppreciationBulletinTrimestre2"), IaeCle("EcnAffAppreciationBulletinTrimestre3")},
                        {"-", v2, "-", "-", "-", v3}},
                       {3, {IaeCle("EcnAffAppreciationBulletinContinue")}, {"-", "-", v3}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        ChoisirClasseAppreciation();
        ChoisirService("Francais");
        ASSERT_EQ(EleveCourantAppreciation(), A);
        TFicheImpResultatApreciation f;
        const std::vector<LigneImpression> d = Document(f, 400);
        const std::vector<size_t> titre = Positions(d, "TITREORI");
        ASSERT_EQ(titre.size(), 1u);
        EXPECT_EQ(IaeTexte(d[titre[0] - 3], 1), "Orientations ");
        std::vector<std::string> periodes, voeux;
        size_t i = titre[0];
        for (; i < d.size() && (d[i].Code.Texte() == "PERIODEORI" || d[i].Code.Texte() == "CONTENUORI"); ++i) {
            if (!IaeTexte(d[i], 1).empty()) periodes.push_back(IaeTexte(d[i], 1));
            voeux.push_back(IaeTexte(d[i], 2));
            EXPECT_EQ(d[i].Code.Texte(), (i - titre[0]) % 3 == 0 ? "PERIODEORI" : "CONTENUORI");
        }
        EXPECT_EQ(periodes, c.Periodes);
        EXPECT_EQ(voeux, c.Voeux);
    }
}

// The screen without a pupil, then without a service: no form, the reason said instead (the
// service's when both are missing).
TEST_F(ImpressionAppreciationEleve, SansEleveOuSansServiceRienNeSOuvre) {
    struct Cas {
        bool SansService;
        const char* Raison;
    };
    for (const Cas c : {Cas{false, "Aucune élève n'a été sélectionné."}, Cas{true, "Aucune service n'a été sélectionné."}}) {
        SCOPED_TRACE(c.Raison);
        tvl::test::MessagesScriptes messages;
        E().ComboEleve->setCurrentIndex(-1);
        if (c.SansService) E().ComboService->setCurrentIndex(-1);
        QApplication::processEvents();
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        ASSERT_EQ(messages.Textes.size(), 1u);
        EXPECT_EQ(messages.Textes[0], win::FromQString(QString::fromUtf8(c.Raison)));
        EXPECT_EQ(messages.Titres[0], IaeCle("TvlRepImpressionImpressionImpossible"));
    }
}

// ---- the printout as a PDF -------------------------------------------------------------------------

class PdfAppreciationEleve : public ImpressionAppreciationEleve {
protected:
    tvl::test::ImprimantesEssai imprimantes_;
    tvl::test::MessagesScriptes messages_;
    GardeCrochet<int> onglet_{OngletCourant};
    void SetUp() override {
        ImpressionAppreciationEleve::SetUp();
        if (HasFatalFailure()) return;
        // the period headers take the report-cards tab's colour
        OngletCourant = kOngletBulletins;
        // no options saved: the defaults
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAppreciationBulletin")) p->Vider();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    void Commande(const std::function<void(TFicheImpResultatApreciation&)>& action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpResultatApreciation*>(w); f && f->isVisible()) {
                    action(*f);
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static std::string Page(int n) { return tvl::test::PageImprimee(n); }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static void Image(int page, const char* nom) {
        const QString png = DossierArtefacts() + "/" + nom;
        tvl::test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                        QString::fromStdString(Pdf()), png});
        EXPECT_TRUE(QFile::exists(png + ".png")) << nom;
    }
};

// Every pupil of the list in colour, then the same in black and white: each page's title, each
// block starting a page with the pupil's title, the graph's page; pictures of a graph page and of a
// first page in colour, and of a first page in black and white, taken with no teacher connected.
TEST_F(PdfAppreciationEleve, TousLesElevesPageParPage) {
    for (bool noirEtBlanc : {false, true}) {
        SCOPED_TRACE(noirEtBlanc);
        std::remove(Pdf().c_str());
        int lignesParPage = 0;
        Commande([&](TFicheImpResultatApreciation& f) {
            QTest::mouseClick(f.Imp2, Qt::LeftButton);
            if (f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked() != noirEtBlanc) f.QRVCLImprimante1->CheckNoirEtBlanc->click();
            QTest::mouseClick(f.QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            lignesParPage = int(f.LignesParPage);
        });
        EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
        ASSERT_TRUE(QFile::exists(QString::fromStdString(Pdf())));
        ASSERT_GT(lignesParPage, 0);
        const int pages = Pages();
        ASSERT_GE(pages, E().ComboEleve->count());
        int blocs = 0, graphe = 0;
        for (int p = 1; p <= pages; ++p) {
            const std::string t = Page(p);
            EXPECT_NE(t.find(Utf8(IaeCle("EcnImpAppreciationBulletinBILANANNUEL"))), std::string::npos) << p << "\n" << t;
            for (int e = 0; e < E().ComboEleve->count(); ++e) {
                const std::string titre = win::ToQString(win::FromQString(E().ComboEleve->itemText(e))).toStdString() + " - Francais";
                if (t.find(titre) != std::string::npos && t.find("(suite)") == std::string::npos) {
                    ++blocs;
                    EXPECT_NE(t.find(Utf8(IaeCle("EcnImpAppreciationBulletinNotesetmoyennes"))), std::string::npos) << p;
                }
            }
            if (t.find("Graphe de progression") != std::string::npos && !graphe) graphe = p;
        }
        EXPECT_EQ(blocs, E().ComboEleve->count());
        ASSERT_GT(graphe, 0);
        if (!noirEtBlanc) {
            Image(graphe, "appreciations-eleve-graphe");
            Image(1, "appreciations-eleve-couleur");
        } else {
            Image(1, "appreciations-eleve-noir-et-blanc");
        }
    }
    EXPECT_EQ(E().ComboEleve->currentIndex(), 0);
}

// The options chosen are those of the next opening: every pupil, no graph.
TEST_F(PdfAppreciationEleve, OptionsGardeesALaFermeture) {
    Commande([](TFicheImpResultatApreciation& f) {
        EXPECT_TRUE(f.Imp1->isChecked());
        EXPECT_TRUE(f.ImprimerLeGraphe->isChecked());
        EXPECT_EQ(win::FromQString(f.Imp2->text()), IaeCle("EcnImpAppreciationBulletinImp2") + " (4)");
        QTest::mouseClick(f.Imp2, Qt::LeftButton);
        QTest::mouseClick(f.ImprimerLeGraphe, Qt::LeftButton);
        QTest::mouseClick(f.QRVCLImprimante1->BtnFermer, Qt::LeftButton);
    });
    bool imp2 = false, graphe = true;
    Commande([&](TFicheImpResultatApreciation& f) {
        imp2 = f.Imp2->isChecked();
        graphe = f.ImprimerLeGraphe->isChecked();
        f.Close();
    });
    EXPECT_TRUE(imp2);
    EXPECT_FALSE(graphe);
}

// A walk stopped by an error: the document freed, the building flags cleared and the screen back
// on the pupil it showed.
TEST_F(PdfAppreciationEleve, ErreurPendantLeParcours) {
    ASSERT_TRUE(connexion_.Connecter(kSecretaire));
    GardeCrochet<OrientationPourDonnees> orientation{OrientationDonnees};
    OrientationDonnees.LibelleOrientation = [](uint32_t) -> std::string { throw std::runtime_error("orientation"); };
    ASSERT_TRUE(CreerOrientationEleve(A, 1, 1, 2));
    E().ComboEleve->setCurrentIndex(2);
    QApplication::processEvents();
    TFicheImpResultatApreciation f;
    f.Imp2->setChecked(true);
    EXPECT_THROW(f.Imprimer(false), std::runtime_error);
    EXPECT_EQ(f.NombreLignesDocument(), 0u);
    EXPECT_FALSE(ImpressionAppreciationEnCours);
    EXPECT_FALSE(HoteFiche.ImpressionEnCours);
    EXPECT_EQ(E().ComboEleve->currentIndex(), 2);
    EXPECT_EQ(EleveCourantAppreciation(), C);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// Rows per page 0 (a font too large for the page): the framework's message, nothing printed.
TEST_F(PdfAppreciationEleve, AucuneLigneParPage) {
    Commande([&](TFicheImpResultatApreciation& f) {
        f.QRVCLReport1.Font.SetSize(2000);
        f.LignesParPage = 0;
        EXPECT_FALSE(f.Imprimer(false));
        EXPECT_EQ(f.LignesParPage, 0u);
        EXPECT_EQ(f.NombreLignesDocument(), 0u) << "nothing built";
        f.Close();
    });
    EXPECT_EQ(messages_.Textes, (std::vector<std::string>{IaeCle("VclQrReportEspaceImpressionInsuffisant")}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

} // namespace
} // namespace essai
