// The recap list of absences and lateness shown in a host, the supervisor logged in, over the
// timetable fixture's pupils (ALICE in 6A, BRUNO in 5B, CLARA in 6A then 5B) and DAVID without a
// class. The rows are written straight into the row table, as the count would leave them, so that
// the class rows, the sort keys, the totals and the texts are checked on known figures: classes
// ordered by their totals with their pupils under them, a double click opening and closing a class,
// the pointer over class rows, each class counted once in the totals, the columns without absence
// reasons, a pupil without a class, the amounts by counting mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Graphics.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapListe.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// One row as the count leaves it: pupil and class as positions in their name orders.
struct LigneEssaiRecapListe {
    uint32_t eleve, classe, nombreClasses, total;
    int32_t absences;
    uint32_t montants[6];
    int32_t retards;
};

class RecapListeEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    essai::GardeCrochet<int> tri_{ColonneTriRecapListe};
    bool cumul_ = false;
    // the context's window and copied criteria (its sets are the view's own, freed as it leaves)
    struct GardeContexteRecapListe {
        ContexteRecapListeAbsRet avant = RecapListeAbsRet;
        ~GardeContexteRecapListe() {
            ContexteRecapListeAbsRet& x = RecapListeAbsRet;
            x.PremierePlace = avant.PremierePlace, x.DernierePlace = avant.DernierePlace;
            x.Comptabilisation = avant.Comptabilisation, x.NonReglesSeulement = avant.NonReglesSeulement;
            x.MinimumParEleveActif = avant.MinimumParEleveActif, x.MinimumParEleve = avant.MinimumParEleve;
            x.MinimumParAbsenceActif = avant.MinimumParAbsenceActif, x.MinimumParAbsence = avant.MinimumParAbsence;
        }
    } contexteRecap_;
    uint8_t mode_ = 0;
    TVyxPanel hote;
    uint32_t david = 0;
    // positions in the name orders
    uint32_t pAlice = 0, pBruno = 0, pClara = 0, pDavid = 0, p5B = 0, p6A = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        cumul_ = CriteresRecapitulatifs().CumulParClasse;
        mode_ = CriteresRecapitulatifs().Comptabilisation;
        david = e.UnEleve("DAVID");
        const auto eleve = [](uint32_t n) { return StockagePositionDuRecord(UniteEleves().Table(), n, UniteEleves().Description().IndexNom); };
        const auto classe = [](uint32_t n) { return StockagePositionDuRecord(UniteClasses().Table(), n, UniteClasses().Description().IndexNom); };
        pAlice = eleve(e.alice), pBruno = eleve(e.bruno), pClara = eleve(e.clara), pDavid = eleve(david);
        p5B = classe(e.cinquieme), p6A = classe(e.sixieme);
        ASSERT_EQ(std::vector<uint32_t>({pAlice, pBruno, pClara, pDavid}), std::vector<uint32_t>({1, 2, 3, 4}));
        ASSERT_EQ(p5B, 1u) << "5B comes before 6A by name";
        ASSERT_EQ(p6A, 2u);
        // September and October: CLARA has both classes over the window
        VieScolaire.DateDebut = Q::Jour(1);
        VieScolaire.DateFin = Q::Jour(30, 10);
        hote.resize(1000, 500);
        hote.show();
    }
    void TearDown() override {
        RetirerRecapListeAbsRet();
        LibererFichesOuvertes();
        CriteresRecapitulatifs().CumulParClasse = cumul_;
        CriteresRecapitulatifs().Comptabilisation = mode_;
        EssaiEmploiDuTemps::TearDown();
    }

    // The view shown with those criteria, then the rows written in its table with the class rows
    // and sort keys the count adds, and the lists filled.
    void Afficher(bool cumul, uint8_t mode, const std::vector<LigneEssaiRecapListe>& lignes, const std::string& tri = "") {
        CriteresRecapitulatifs().CumulParClasse = cumul;
        CriteresRecapitulatifs().Comptabilisation = mode;
        if (!FicheRecapListeAbsRet()) AfficherRecapListeAbsRet(&hote);
        else ActualiserRecapListeAbsRet();
        ASSERT_NE(FicheRecapListeAbsRet(), nullptr);
        ASSERT_EQ(RecapListeAbsRetActif, &RecapListeAbsRet);
        // the base holds no absence or lateness: the rows written here stand for some in use
        AfficherAbsencesRecap = AfficherRetardsRecap = true;
        LibererTableRecapListeAbsRet();
        for (const LigneEssaiRecapListe& l : lignes) {
            LigneRecapListeAbsRet r{};
            r.Eleve = l.eleve;
            r.Classe = l.classe;
            r.NombreClasses = l.nombreClasses;
            r.Total = l.total;
            r.Absences = l.absences;
            r.Recevable = l.montants[0], r.NonRecevable = l.montants[1], r.HorsEtab = l.montants[2];
            r.DansEtab = l.montants[3], r.Sante = l.montants[4], r.NonSante = l.montants[5];
            r.Retards = l.retards;
            r.Visible = cumul ? 0 : 1;
            RecapListeAbsRet.Lignes.Ajouter(r);
        }
        CumulerParClasseRecapListe();
        TrierRecapListe(tri);
        AfficherLignesRecapListe();
        QApplication::processEvents();
    }
    TVyxSortedStringList* Liste() { return FicheRecapListeAbsRet()->ListeRecapListeAbsRet; }
    // The shown rows as "class:pupil" positions, class rows with pupil 0.
    std::vector<std::string> Affichees() {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= CompterLignesVisiblesRecapListe(); ++p)
            if (const LigneRecapListeAbsRet* l = LigneRecapListeALaPosition(p))
                v.push_back(std::to_string(l->Classe) + ":" + std::to_string(l->Eleve));
        return v;
    }
    // The row shown at that position, the one the texts below read.
    void Aller(uint32_t position) {
        const LigneRecapListeAbsRet* l = LigneRecapListeALaPosition(position);
        ASSERT_NE(l, nullptr);
        courante = *l;
    }
    const LigneRecapListeAbsRet& LigneCouranteRecapListe() const { return courante; }
    LigneRecapListeAbsRet courante{};
    QPoint Centre(int position, int colonne = 0) {
        vcl::TRect r;
        Liste()->Liste->RectangleCellule(colonne, Liste()->Liste->FixedRows() + position - 1, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void DoubleCliquer(int position) {
        QWidget* client = Liste()->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre(position));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre(position));
        QApplication::processEvents();
    }
    std::string Texte(void (*lire)(const LigneRecapListeAbsRet&, std::string&)) {
        std::string t;
        lire(courante, t);
        return t;
    }
    std::string Texte(void (*lire)(std::string&)) {
        std::string t;
        lire(t);
        return t;
    }
    // ALICE (6A, total 3), CLARA (6A, total 1, two classes over the window), BRUNO (5B, total 5),
    // DAVID (no class, total 2), in raw half-days.
    std::vector<LigneEssaiRecapListe> Quatre() const {
        return {
            {pAlice, p6A, 1, 3, 2, {3, 0, 1, 2, 0, 3}, 1},
            {pClara, p6A, 2, 1, 1, {1, 0, 0, 1, 1, 0}, 0},
            {pBruno, p5B, 1, 5, 3, {2, 3, 5, 0, 0, 5}, 2},
            {pDavid, 0, 0, 2, 1, {0, 2, 0, 2, 0, 2}, 0},
        };
    }
};

TEST_F(RecapListeEssai, LesClassesParTotalAvecLeursElevesDessous) {
    ASSERT_NO_FATAL_FAILURE(Afficher(true, kComptageDJBrutes, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    // class totals: no class 2, 6A 4, 5B 5; only the class rows until one is opened
    EXPECT_EQ(Affichees(), std::vector<std::string>({"0:0", "2:0", "1:0"}));
    EXPECT_EQ(Liste()->Liste->RowCount(), 2 + 3);
    EXPECT_EQ(Liste()->LireNomColonneAffichee(1), "ColRecapListeAbsRetClasses") << "cumulating puts the class column first";

    Aller(2);
    const LigneRecapListeAbsRet six = LigneCouranteRecapListe();
    EXPECT_EQ(six.Total, 4u);
    EXPECT_EQ(six.Absences, 3);
    EXPECT_EQ(six.Recevable, 4u);
    EXPECT_EQ(six.NonSante, 3u);
    EXPECT_EQ(six.Retards, 1);
    EXPECT_EQ(Texte(LireNombreElevesLigneRecapListe), "2");
    EXPECT_EQ(Texte(LireTotalLigneRecapListe), "4");
    std::string nom;
    LireNomClasse(e.sixieme, nom);
    EXPECT_EQ(Texte(LireClassesLigneRecapListe), nom);

    // a double click on 6A opens it: CLARA (1) before ALICE (3) right under it, 5B after
    DoubleCliquer(2);
    EXPECT_EQ(Affichees(), std::vector<std::string>({"0:0", "2:0", "2:3", "2:1", "1:0"}));
    EXPECT_EQ(Liste()->Liste->RowCount(), 2 + 5);
    DoubleCliquer(1);
    EXPECT_EQ(Affichees(), std::vector<std::string>({"0:0", "0:4", "2:0", "2:3", "2:1", "1:0"}));
    test::SauverImage(&hote, "recap-liste-classes-administrateur");
    // on a pupil row nothing changes
    DoubleCliquer(2);
    EXPECT_EQ(Affichees().size(), 6u);
    // 6A again closes it
    DoubleCliquer(3);
    EXPECT_EQ(Affichees(), std::vector<std::string>({"0:0", "0:4", "2:0", "1:0"}));

    // the next refresh closes every class again
    ASSERT_NO_FATAL_FAILURE(Afficher(true, kComptageDJBrutes, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    EXPECT_EQ(Affichees().size(), 3u);
}

TEST_F(RecapListeEssai, SansCumulLeDoubleClicNOuvreRienEtLesEgalitesSuiventLaClasse) {
    // ALICE and BRUNO tie on 2: BRUNO's 5B comes first
    const std::vector<LigneEssaiRecapListe> lignes = {
        {pAlice, p6A, 1, 2, 1, {2, 0, 0, 2, 0, 2}, 0},
        {pBruno, p5B, 1, 2, 1, {2, 0, 0, 2, 0, 2}, 0},
        {pClara, p6A, 2, 1, 1, {1, 0, 0, 1, 0, 1}, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, lignes, "ColRecapListeAbsRetTotalAbs"));
    EXPECT_EQ(Affichees(), std::vector<std::string>({"2:3", "1:2", "2:1"}));
    EXPECT_EQ(Liste()->LireNomColonneAffichee(1), "ColRecapListeAbsRetEleves");
    DoubleCliquer(1);
    EXPECT_EQ(Affichees().size(), 3u);
    // by name, the empty name standing for the pupil column
    TrierRecapListe("");
    EXPECT_EQ(Affichees(), std::vector<std::string>({"2:1", "1:2", "2:3"}));
}

TEST_F(RecapListeEssai, LePointeurChangeSurLesLignesDeClasse) {
    ASSERT_NO_FATAL_FAILURE(Afficher(true, kComptageDJBrutes, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    DoubleCliquer(2);
    QWidget* client = Liste()->Liste->Client();
    QTest::mouseMove(client, Centre(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(Liste()->Liste->Cursor(), 1) << "over the class row";
    QTest::mouseMove(client, Centre(3, 2));
    QApplication::processEvents();
    EXPECT_EQ(Liste()->Liste->Cursor(), vcl::crDefault) << "over a pupil row";
}

TEST_F(RecapListeEssai, LesTotauxComptentChaqueClasseUneFois) {
    for (bool cumul : {false, true}) {
        SCOPED_TRACE(cumul ? "cumulate by class" : "one row per pupil");
        ASSERT_NO_FATAL_FAILURE(Afficher(cumul, kComptageDJBrutes, Quatre()));
        // 6A of ALICE and CLARA, 5B of BRUNO and of CLARA's second class; DAVID brings none
        EXPECT_EQ(Texte(LireTotalClassesRecapListe), "2 " + TraduireCle("TvlAffRecapListeAbsRetClasses2"));
        EXPECT_EQ(Texte(LireTotalElevesRecapListe), "4 " + TraduireCle("TvlAffRecapListeAbsRetEleves2"));
        // the class rows are left out of the sums
        EXPECT_EQ(Texte(LireTotalNombreAbsencesRecapListe), "7");
        EXPECT_EQ(Texte(LireTotalDureeRecapListe), "11");
        EXPECT_EQ(Texte(LireTotalRetardsRecapListe), "3");
        std::string t;
        LireTotalCategorieRecapListe(kColonneRecevableORecapListe, t);
        EXPECT_EQ(t, "6");
        LireTotalCategorieRecapListe(kColonneSanteNRecapListe, t);
        EXPECT_EQ(t, "10");
    }
    // one pupil of one class: the singular texts
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, {{pAlice, p6A, 1, 3, 2, {3, 0, 1, 2, 0, 3}, 1}}));
    EXPECT_EQ(Texte(LireTotalClassesRecapListe), "1 " + TraduireCle("TvlAffRecapListeAbsRetClasses3"));
    EXPECT_EQ(Texte(LireTotalElevesRecapListe), "1 " + TraduireCle("TvlAffRecapListeAbsRetEleves3"));
    // CLARA alone, her row under 6A: her 5B over the window counts too, no other row bringing it
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, {{pClara, p6A, 2, 1, 1, {1, 0, 0, 1, 1, 0}, 0}}));
    EXPECT_EQ(Texte(LireTotalClassesRecapListe), "2 " + TraduireCle("TvlAffRecapListeAbsRetClasses2"));
}

TEST_F(RecapListeEssai, SansMotifDAbsenceLesRetardsEnPositionDeux) {
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, Quatre()));
    EXPECT_EQ(Liste()->LireNombreColonnes(), 11);
    AfficherAbsencesRecap = false;
    AfficherRetardsRecap = true;
    AfficherLignesRecapListe();
    std::vector<std::string> principale, totaux;
    for (int p = 1; p <= Liste()->LireNombreColonnes(); ++p) principale.push_back(Liste()->LireNomColonneAffichee(p));
    TVyxSortedStringList* total = FicheRecapListeAbsRet()->ListeTotalListeAbsRet;
    for (int p = 1; p <= total->LireNombreColonnes(); ++p) totaux.push_back(total->LireNomColonneAffichee(p));
    EXPECT_EQ(principale, std::vector<std::string>({"ColRecapListeAbsRetEleves", "ColRecapListeAbsRetClasses", "ColRecapListeAbsRetRetards"}));
    EXPECT_EQ(totaux, std::vector<std::string>({"NombreEleves", "NombreClasses", "TotalRetards"}));
    // no lateness reason either: the pupils and their classes alone
    AfficherRetardsRecap = false;
    AfficherLignesRecapListe();
    EXPECT_EQ(Liste()->LireNombreColonnes(), 2);
}

TEST_F(RecapListeEssai, UnEleveSansClasseSousUneLigneDeClasseZero) {
    ASSERT_NO_FATAL_FAILURE(Afficher(true, kComptageDJBrutes, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    DoubleCliquer(1);
    const std::string sans = TraduireCle("TvlAffRecapListeAbsRetSansClasse");
    Aller(1);
    EXPECT_EQ(LigneCouranteRecapListe().Eleve, 0u);
    EXPECT_EQ(Texte(LireClassesLigneRecapListe), sans) << "the class row of class 0";
    Aller(2);
    EXPECT_EQ(LigneCouranteRecapListe().Eleve, pDavid);
    EXPECT_EQ(Texte(LireClassesLigneRecapListe), sans);
    std::string nom;
    FormaterNomEleve(david, 2, nom);
    EXPECT_EQ(Texte(LireNomEleveLigneRecapListe), nom);
    // CLARA's two classes over the window, in their walk's order
    Afficher(false, kComptageDJBrutes, Quatre());
    ASSERT_NO_FATAL_FAILURE(Aller(3));
    ASSERT_EQ(LigneCouranteRecapListe().Eleve, pClara);
    std::string six, cinq;
    LireNomClasse(e.sixieme, six);
    LireNomClasse(e.cinquieme, cinq);
    EXPECT_EQ(Texte(LireClassesLigneRecapListe), six + ", " + cinq);
}

TEST_F(RecapListeEssai, LesMontantsSelonLeMode) {
    struct Cas {
        const char* nom;
        uint8_t mode;
        uint32_t total, recevable;
        const char *texteTotal, *texteRecevable;
    };
    const Cas cas[] = {
        {"raw half-days: a 0 total is a dash", kComptageDJBrutes, 0, 0, "-", "-"},
        {"raw half-days: integers", kComptageDJBrutes, 3, 2, "3", "2"},
        {"computed half-days: the zero formatted", kComptageDJCalculees, 0, 0, "0,00", "-"},
        {"computed half-days: hundredths", kComptageDJCalculees, 150, 75, "1,50", "0,75"},
        {"report-card half-days: the zero formatted", kComptageDJBulletin, 0, 5, "0,00", "0,05"},
        {"course hours: no amount is a dash", kComptageHeuresCours, 0, 0, nullptr, "-"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(Afficher(false, c.mode, {{pAlice, p6A, 1, c.total, 1, {c.recevable, 0, 0, 0, 0, 0}, 0}}));
        Aller(1);
        if (c.texteTotal) {
            EXPECT_EQ(Texte(LireTotalLigneRecapListe), c.texteTotal);
        }
        std::string t;
        LireCategorieLigneRecapListe(courante, kColonneRecevableORecapListe, t);
        EXPECT_EQ(t, c.texteRecevable);
        LireCategorieLigneRecapListe(courante, kColonneNombreAbsRecapListe, t);
        EXPECT_EQ(t, "") << "only the six amounts are categories";
    }
}

TEST_F(RecapListeEssai, LesBullesSelonLeModeEtLeGenre) {
    struct Cas {
        uint8_t mode;
        int genre;
        const char* cle;
    };
    const Cas cas[] = {
        {kComptageHeuresCours, 1, "TvlAffRecapListeAbsRetNbHeures"},
        {kComptageDJBrutes, 2, "TvlAffRecapListeAbsRetNbDJBrutesRecevable"},
        {kComptageDJCalculees, 5, "TvlAffRecapListeAbsRetNbDJCalculeesDansEtab"},
        {kComptageDJBulletin, 7, "TvlAffRecapListeAbsRetNbDJBulletinNonSante"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        ASSERT_NO_FATAL_FAILURE(Afficher(false, c.mode, {}));
        EXPECT_EQ(LireHintColonneRecapListe(c.genre), TraduireCle(c.cle));
        EXPECT_NE(TraduireCle(c.cle), c.cle) << "the key has its French text";
    }
    EXPECT_EQ(LireHintColonneRecapListe(0), "");
}

TEST_F(RecapListeEssai, LaColonneDeTriSeGardeEtSonNomSertAuTri) {
    ColonneTriRecapListe = kColonneTotalRecapListe;
    EXPECT_EQ(NomColonneTriRecapListe(), "ColRecapListeAbsRetTotalAbs");
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, Quatre(), NomColonneTriRecapListe()));
    EXPECT_EQ(Liste()->LireColonneTri(1), "ColRecapListeAbsRetTotalAbs") << "the cursor on the kept column";
    RetirerRecapListeAbsRet();
    EXPECT_EQ(ColonneTriRecapListe, kColonneTotalRecapListe) << "kept when the view leaves";
    EXPECT_EQ(RecapListeAbsRetActif, nullptr);
    EXPECT_TRUE(RecapListeAbsRet.Lignes.Vide()) << "the rows freed";
    EXPECT_EQ(VueStatAbsenceRetard(), kVueStatAucune);
}

TEST_F(RecapListeEssai, UneActualisationNeDemarrePasPendantUneAutre) {
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, Quatre()));
    essai::GardeCrochet<TProcAttente> attente_{ProcPatienterPendantProcedure};
    int constructions = 0;
    // the wait window lets a second refresh through while the rows are being built
    ProcPatienterPendantProcedure = [&](const std::string&, const std::function<void()>& procedure) {
        ++constructions;
        if (constructions == 1) ActualiserRecapListeAbsRet();
        procedure();
    };
    ActualiserRecapListeAbsRet();
    EXPECT_EQ(constructions, 1) << "the second refresh waits for none and builds nothing";
    ActualiserRecapListeAbsRet();
    EXPECT_EQ(constructions, 2) << "once done, the next refresh runs";
}

TEST_F(RecapListeEssai, SansLaColonneDeTriGardeeLesLignesSuiventLeCurseur) {
    // sorted by total (CLARA 1, DAVID 2, ALICE 3, BRUNO 5), then the absence columns go
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    ColonneTriRecapListe = kColonneTotalRecapListe;
    AfficherAbsencesRecap = false;
    AfficherRetardsRecap = true;
    AfficherLignesRecapListe();
    EXPECT_EQ(Liste()->LireColonneTri(1), "ColRecapListeAbsRetEleves");
    EXPECT_EQ(Affichees(), std::vector<std::string>({"2:1", "1:2", "2:3", "0:4"})) << "in name order, as the cursor says";
    EXPECT_EQ(ColonneTriRecapListe, kColonneTotalRecapListe) << "the kept column comes back with the absences";
}

TEST_F(RecapListeEssai, LesLargeursEtLaHauteurSelonLesClassesDeLaFenetre) {
    essai::GardeCrochet<TDispositionFenetrePrincipale*> disposition_{DispositionFenetrePrincipale};
    TDispositionFenetrePrincipale disposition;
    DispositionFenetrePrincipale = &disposition;
    struct Cas {
        int largeur, hauteur;
        bool absences;
        int premiere, seconde, montant, retards, police, ligne;
        bool bornee;  // wider than the host's panel (1000 pixels less its border): cut to it
        bool garde;   // the class's counted width holds the titles: kept
    };
    const Cas cas[] = {
        {1, 1, true, 60, 60, 30, 50, 7, 16, false, false},
        {4, 3, true, 158, 135, 52, 68, 8, 18, false, false},
        {5, 5, true, 200, 200, 63, 80, 8, 20, true, false},
        {6, 6, true, 260, 280, 74, 100, 8, 20, true, true},
        // without absences the lateness column keeps its own width
        {5, 2, false, 200, 200, 0, 80, 8, 17, false, false},
    };
    ASSERT_NO_FATAL_FAILURE(Afficher(false, kComptageDJBrutes, Quatre()));
    for (const Cas& c : cas) {
        SCOPED_TRACE("width class " + std::to_string(c.largeur) + ", height class " + std::to_string(c.hauteur));
        disposition.ClasseLargeur = c.largeur;
        disposition.ClasseHauteur = c.hauteur;
        AfficherAbsencesRecap = c.absences;
        AfficherRetardsRecap = true;
        AfficherLignesRecapListe();
        TVyxSortedStringList* total = FicheRecapListeAbsRet()->ListeTotalListeAbsRet;
        for (TVyxSortedStringList* l : {Liste(), total}) {
            EXPECT_EQ(l->LireLargeurColonne(1), c.premiere);
            EXPECT_EQ(l->LireLargeurColonne(2), c.seconde);
            if (c.absences) {
                // the counted columns: the class's width, or wider where it cuts their two-line
                // titles' longest word, "d'absences"
                const int montant = l->LireLargeurColonne(3);
                EXPECT_EQ(l->LireLargeurColonne(10), montant);
                if (c.garde) EXPECT_EQ(montant, c.montant);
                else EXPECT_GE(montant, c.montant);
                vcl::TCanvas canevas;
                canevas.Font = Liste()->Liste->Font();
                canevas.Font.SetStyle(vcl::fsBold);
                const std::string titre = TraduireCle("TvlAffRecapListeAbsRetNombreAbs");
                EXPECT_LE(canevas.TextWidth(titre.substr(titre.rfind(' ') + 1)) + 4, montant) << titre;
            }
            EXPECT_EQ(l->LireLargeurColonne(l->LireNombreColonnes()), c.retards);
            EXPECT_EQ(l->Liste->DefaultRowHeight(), c.ligne);
            if (!GrandesPolices) {
                EXPECT_EQ(l->Liste->Font().Size(), c.police);
            }
        }
        // the totals row takes the last strip, one row and 2 pixels high, under the main list
        EXPECT_EQ(total->height(), c.ligne + 2);
        EXPECT_EQ(total->y(), Liste()->y() + Liste()->height());
        const TVyxPanel* panneau = FicheRecapListeAbsRet()->PanelAffichageRecapListeAbsRet;
        EXPECT_EQ(total->y() + total->height(), panneau->height());
        if (c.bornee) {
            EXPECT_EQ(Liste()->width(), panneau->width());
            // what the cut hides stays in reach: the list scrolls sideways and its totals follow
            EXPECT_EQ(Liste()->Liste->ScrollBars(), TScrollStyle::ssBoth);
            // narrower still, the last columns are out of sight: scrolled to, the totals follow
            const QSize taille = hote.size();
            hote.resize(700, taille.height());
            DisposerRecapListeAbsRet();
            QApplication::processEvents();
            Liste()->Liste->EcrirePremiereColVisible(3);
            QApplication::processEvents();
            EXPECT_GT(Liste()->Liste->LeftCol(), 0);
            EXPECT_EQ(total->Liste->LeftCol(), Liste()->Liste->LeftCol());
            Liste()->Liste->EcrirePremiereColVisible(0);
            hote.resize(taille);
            DisposerRecapListeAbsRet();
            QApplication::processEvents();
        } else {
            EXPECT_LT(Liste()->width(), panneau->width());
            EXPECT_EQ(Liste()->Liste->ScrollBars(), TScrollStyle::ssVertical);
        }
        EXPECT_EQ(total->width(), Liste()->width());
    }
    // the picture at 1280 pixels' width class, a class opened
    disposition.ClasseLargeur = 5;
    disposition.ClasseHauteur = 4;
    ASSERT_NO_FATAL_FAILURE(Afficher(true, kComptageDJCalculees, Quatre(), "ColRecapListeAbsRetTotalAbs"));
    DoubleCliquer(2);
    test::SauverImage(&hote, "recap-liste-largeur5-administrateur");
}

} // namespace
