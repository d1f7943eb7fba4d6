// The day table over the two-class timetable, from Monday 28 September to Friday 9 October 2026
// (four places a day, two in the morning; Wednesday afternoon not worked): the letter and colour of
// a half for each status kind and reason, the day columns around a weekend and a public holiday,
// absence and lateness in one morning, a half-day absence, a lateness out of the worked places, the
// classes and reasons that let records through, month titles, and the totals per day and per pupil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/RecapTableau.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class RecapTableau_ : public essai::EssaiEmploiDuTemps {
protected:
    uint32_t maladie = 0, bus = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(MotifRetardCreer("BUS"));
        bus = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    }
    void TearDown() override {
        LibererTablesRecapTableau();
        LibererEnsemblesRecapTableau();
        EssaiEmploiDuTemps::TearDown();
    }

    static void Remplir(LongSet& ensemble, const std::vector<uint32_t>& valeurs) {
        LongSetLiberer(ensemble);
        LongSetInitialiser(ensemble);
        for (uint32_t v : valeurs) LongSetAjouter(v, ensemble);
    }
    // Both reasons and "no reason" let through unless told otherwise.
    void Construire(uint8_t statut, const std::vector<uint32_t>& classes, std::vector<uint32_t> motifs = {}) {
        if (motifs.empty()) motifs = {0, maladie};
        PreparerRecapTableauAbsRet(Q::Jour(28), Q::Jour(9, 10), CriteresRecapitulatifs());
        RecapTableauAbsRet.GenreStatut = statut;
        Remplir(RecapTableauAbsRet.Classes, classes);
        Remplir(RecapTableauAbsRet.MotifsAbsence, motifs);
        Remplir(RecapTableauAbsRet.MotifsRetard, {0, bus});
        ConstruireRecapTableauAbsRet();
    }
    void Construire(uint8_t statut = kStatutRecevable) { Construire(statut, {e.sixieme, e.cinquieme}); }

    static uint32_t Absence_(uint32_t eleve, uint32_t motif, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, motif, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static void Retard_(uint32_t eleve, uint32_t place) { EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", 5)); }

    static uint32_t Colonne(double date) {
        for (uint32_t c = 1; c <= NombreColonnesRecapTableau(); ++c)
            if (LireDateColonneRecapTableau(c) == date) return c;
        return 0;
    }
    static std::vector<int> JoursDesColonnes() {
        std::vector<int> jours;
        for (uint32_t c = 1; c <= NombreColonnesRecapTableau(); ++c) jours.push_back(std::stoi(LireJourColonneRecapTableau(c)));
        return jours;
    }
    // The row of a pupil; 0 when he is not listed.
    static uint32_t Ligne(uint32_t eleve) {
        const uint32_t position = StockagePositionDuRecord(UniteEleves().Table(), eleve, 2);
        for (uint32_t l = 1; l <= NombreLignesRecapTableau(); ++l)
            if (LigneRecapTableau(l)->Eleve == position) return l;
        return 0;
    }
    static std::vector<std::string> Comptes(uint32_t eleve) {
        const uint32_t l = Ligne(eleve);
        if (!l) return {};
        return {LireCompteLigneRecapTableau(l, 0), LireCompteLigneRecapTableau(l, 1), LireCompteLigneRecapTableau(l, 2),
                LireCompteLigneRecapTableau(l, 3)};
    }
};

// One absence of ALICE on Monday 28 morning, its reason and flags changed case after case.
TEST_F(RecapTableau_, LettreEtCouleurDUneDemiJourneeSelonLeStatut) {
    const uint32_t absence = Absence_(e.alice, maladie, Q::Place(28, 0), Q::Place(28, 1));
    struct Cas {
        uint8_t Statut;
        bool Motif, Recevable, HorsEtab, Sante;
        const char* Lettre;
        vcl::TColor Fond, Texte;
    };
    const Cas cas[] = {
        {kStatutRecevable, true, false, true, false, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clPurple, vcl::clWhite},
        {kStatutRecevable, true, true, true, false, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clFuchsia, vcl::clBlack},
        {kStatutRecevable, false, false, true, false, "TvlAffRecapTableauAbsRetSansMotif", vcl::clPurple, vcl::clWhite},
        {kStatutHorsEtablissement, true, false, false, false, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clMaroon, vcl::clWhite},
        {kStatutHorsEtablissement, false, false, true, false, "TvlAffRecapTableauAbsRetSansMotif", vcl::clRed, vcl::clBlack},
        {kStatutSante, true, false, true, true, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clGreen, vcl::clWhite},
        {kStatutSante, true, false, true, false, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clLime, vcl::clBlack},
        // Status 0: white whatever the flags, the letter kept.
        {kStatutAucun, true, false, false, true, "TvlAffRecapTableauAbsRetAvecMotif", vcl::clWhite, vcl::clBlack},
        {kStatutAucun, false, true, true, false, "TvlAffRecapTableauAbsRetSansMotif", vcl::clWhite, vcl::clBlack},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.Statut) << " reason " << c.Motif << " receivable " << c.Recevable
                                        << " outside " << c.HorsEtab << " health " << c.Sante);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absence));
        ASSERT_TRUE(AbsenceModifierMotif(c.Motif ? maladie : 0, false));
        ASSERT_TRUE(AbsenceModifierRecevabilite(c.Recevable));
        ASSERT_TRUE(AbsenceModifierHorsEtablissement(c.HorsEtab));
        ASSERT_TRUE(AbsenceModifierCauseSante(c.Sante));
        Construire(c.Statut);
        const uint32_t col = Colonne(Q::Jour(28)), ligne = Ligne(e.alice);
        ASSERT_NE(ligne, 0u);
        EXPECT_EQ(LireCodeCaseRecapTableau(col, ligne, kMatinRecapTableau), TraduireCle(c.Lettre));
        EXPECT_EQ(LireCouleurCaseRecapTableau(col, ligne, kMatinRecapTableau), c.Fond);
        EXPECT_EQ(CouleurTexteCaseRecapTableau(c.Fond), c.Texte);
        // The afternoon shows nothing, on white.
        EXPECT_EQ(LireCodeCaseRecapTableau(col, ligne, kApresMidiRecapTableau), "");
        EXPECT_EQ(LireCouleurCaseRecapTableau(col, ligne, kApresMidiRecapTableau), vcl::clWhite);
    }
}

TEST_F(RecapTableau_, LeCodeDUneDemiJourneeSelonSesDrapeaux) {
    struct Cas {
        bool Retard, AvecMotif, SansMotif;
        uint8_t Code;
    };
    for (const Cas c : {Cas{false, false, false, kCaseRecapTableauVide}, Cas{false, true, false, kCaseRecapTableauAvecMotif},
                        Cas{false, true, true, kCaseRecapTableauSansMotif}, Cas{false, false, true, kCaseRecapTableauSansMotif},
                        Cas{true, false, false, kCaseRecapTableauRetard}, Cas{true, true, false, kCaseRecapTableauAbsEtRet},
                        Cas{true, false, true, kCaseRecapTableauAbsEtRet}})
        EXPECT_EQ(CodeCaseRecapTableau(c.Retard, c.AvecMotif, c.SansMotif), c.Code) << c.Retard << c.AvecMotif << c.SansMotif;
}

// The weekend and the holiday of Wednesday 7 October have no column; the columns after them get the
// thick line. An absence on the holiday alone brings nobody.
TEST_F(RecapTableau_, UnJourFerieOuFermeNaPasDeColonne) {
    ASSERT_TRUE(CreerJourFerie(Q::Jour(7, 10), Q::Jour(7, 10)));
    Absence_(e.bruno, 0, Q::Place(7, 0, 10), Q::Place(7, 3, 10));
    Construire();
    EXPECT_EQ(JoursDesColonnes(), (std::vector<int>{28, 29, 30, 1, 2, 5, 6, 8, 9}));
    std::vector<uint32_t> lignesEpaisses;
    for (uint32_t c = 1; c <= NombreColonnesRecapTableau(); ++c)
        if (EstDebutSemaineRecapTableau(c)) lignesEpaisses.push_back(c);
    EXPECT_EQ(lignesEpaisses, (std::vector<uint32_t>{Colonne(Q::Jour(5, 10)), Colonne(Q::Jour(8, 10))}));
    EXPECT_EQ(NombreLignesRecapTableau(), 0u);
    EXPECT_EQ(LireTotalElevesRecapTableau(), "0 " + TraduireCle("TvlAffRecapTableauAbsRetEleves3"));
}

// ALICE absent with a reason at 8h and late at 9h on Monday 28: the morning shows X.
TEST_F(RecapTableau_, AbsentAvecMotifEtEnRetardLeMemeMatin) {
    Absence_(e.alice, maladie, Q::Place(28, 0), Q::Place(28, 0));
    Retard_(e.alice, Q::Place(28, 1));
    Construire();
    const uint32_t col = Colonne(Q::Jour(28)), ligne = Ligne(e.alice);
    ASSERT_NE(ligne, 0u);
    EXPECT_EQ(LireNumeroCodeCaseRecapTableau(col, ligne, kMatinRecapTableau), kCaseRecapTableauAbsEtRet);
    EXPECT_EQ(LireCodeCaseRecapTableau(col, ligne, kMatinRecapTableau), TraduireCle("TvlAffRecapTableauAbsRetAbsEtRet"));
    EXPECT_EQ(Comptes(e.alice), (std::vector<std::string>{"1", "", "1", ""}));
}

// CLARA absent on Tuesday 29 from 10h to 11h: only the right half; a lateness alone shows R on white.
TEST_F(RecapTableau_, UneAbsenceDeLApresMidiNeMarqueQueLaMoitieDroite) {
    Absence_(e.clara, 0, Q::Place(29, 2), Q::Place(29, 3));
    Retard_(e.clara, Q::Place(1, 0, 10));
    Construire();
    const uint32_t ligne = Ligne(e.clara), mardi = Colonne(Q::Jour(29)), jeudi = Colonne(Q::Jour(1, 10));
    ASSERT_NE(ligne, 0u);
    EXPECT_EQ(LireNumeroCodeCaseRecapTableau(mardi, ligne, kMatinRecapTableau), kCaseRecapTableauVide);
    EXPECT_EQ(LireCouleurCaseRecapTableau(mardi, ligne, kMatinRecapTableau), vcl::clWhite);
    EXPECT_EQ(LireNumeroCodeCaseRecapTableau(mardi, ligne, kApresMidiRecapTableau), kCaseRecapTableauSansMotif);
    EXPECT_EQ(LireCouleurCaseRecapTableau(mardi, ligne, kApresMidiRecapTableau), vcl::clPurple) << "no receivable flag: strong";
    EXPECT_EQ(LireNumeroCodeCaseRecapTableau(jeudi, ligne, kMatinRecapTableau), kCaseRecapTableauRetard);
    EXPECT_EQ(LireCouleurCaseRecapTableau(jeudi, ligne, kMatinRecapTableau), vcl::clWhite);
    EXPECT_EQ(Comptes(e.clara), (std::vector<std::string>{"", "1", "1", ""}));
}

// BRUNO late on Wednesday 30 at 10h, an afternoon not worked: not shown, and not listed.
TEST_F(RecapTableau_, UnRetardHorsDesPlacesOuvreesNAmenePersonne) {
    Retard_(e.bruno, Q::Place(30, 2));
    Construire();
    EXPECT_EQ(Ligne(e.bruno), 0u);
    EXPECT_EQ(NombreLignesRecapTableau(), 0u);
    EXPECT_EQ(LireTotalJourRecapTableau(Colonne(Q::Jour(30)), kApresMidiRecapTableau), 0u);
}

// The classes and reasons chosen: CLARA, in 6A until 6 October, does not come through 5B for an
// absence of 28 September; a reason left out lets its absence out.
TEST_F(RecapTableau_, LesClassesEtLesMotifsChoisisFiltrent) {
    Absence_(e.clara, 0, Q::Place(28, 0), Q::Place(28, 1));
    Absence_(e.bruno, maladie, Q::Place(28, 0), Q::Place(28, 1));
    Absence_(e.alice, 0, Q::Place(29, 0), Q::Place(29, 1));
    Construire(kStatutRecevable, {e.cinquieme});
    EXPECT_EQ(Ligne(e.clara), 0u);
    EXPECT_NE(Ligne(e.bruno), 0u);
    EXPECT_EQ(Ligne(e.alice), 0u);
    Construire(kStatutRecevable, {e.sixieme, e.cinquieme}, {0});
    EXPECT_NE(Ligne(e.clara), 0u);
    EXPECT_EQ(Ligne(e.bruno), 0u) << "MALADIE left out";
    EXPECT_NE(Ligne(e.alice), 0u);
    Construire(kStatutRecevable, {});
    EXPECT_EQ(NombreLignesRecapTableau(), 0u) << "an empty set lets nothing through";
}

TEST_F(RecapTableau_, LesMoisCouvrentLeursColonnes) {
    Construire();
    const uint32_t n = NombreColonnesRecapTableau();
    ASSERT_EQ(n, 10u);
    EXPECT_EQ(LireMoisColonneRecapTableau(1), FormaterDateHeure("mmmm yyyy", Q::Jour(28)));
    EXPECT_EQ(LireMoisColonneRecapTableau(4), FormaterDateHeure("mmmm yyyy", Q::Jour(1, 10)));
    EXPECT_NE(LireMoisColonneRecapTableau(1), LireMoisColonneRecapTableau(4));
    std::vector<uint32_t> fins;
    for (uint32_t c = 1; c <= n; ++c)
        if (EstFinDeMoisRecapTableau(c)) fins.push_back(c);
    EXPECT_EQ(fins, (std::vector<uint32_t>{3, n}));
    // How many columns of its month a title spans before it, from the first visible column.
    EXPECT_EQ(CompterColonnesMoisRecapTableau(3, 1), 2u);
    EXPECT_EQ(CompterColonnesMoisRecapTableau(3, 2), 1u);
    EXPECT_EQ(CompterColonnesMoisRecapTableau(3, 3), 0u);
    EXPECT_EQ(CompterColonnesMoisRecapTableau(n, 1), n - 4);
    EXPECT_EQ(CompterColonnesMoisRecapTableau(4, 1), 0u);
}

// ALICE absent Monday 28 morning, CLARA all that day, BRUNO late Tuesday 29 at 10h.
TEST_F(RecapTableau_, LesTotauxParJourEtParEleve) {
    Absence_(e.alice, maladie, Q::Place(28, 0), Q::Place(28, 1));
    Absence_(e.clara, 0, Q::Place(28, 0), Q::Place(28, 3));
    Retard_(e.bruno, Q::Place(29, 2));
    Construire();
    const uint32_t lundi = Colonne(Q::Jour(28)), mardi = Colonne(Q::Jour(29));
    EXPECT_EQ(LireTotalJourRecapTableau(lundi, kMatinRecapTableau), 2u);
    EXPECT_EQ(LireTotalJourRecapTableau(lundi, kApresMidiRecapTableau), 1u);
    EXPECT_EQ(LireTotalJourRecapTableau(mardi, kMatinRecapTableau), 0u);
    EXPECT_EQ(LireTotalJourRecapTableau(mardi, kApresMidiRecapTableau), 1u);
    EXPECT_EQ(LireHintJourRecapTableau(lundi),
              TraduireCle("TvlAffRecapTableauAbsRetMatin") + " : 2 / " + TraduireCle("TvlAffRecapTableauAbsRetSoir") + " : 1");
    EXPECT_EQ(Comptes(e.alice), (std::vector<std::string>{"1", "", "", ""}));
    EXPECT_EQ(Comptes(e.clara), (std::vector<std::string>{"1", "1", "", ""}));
    EXPECT_EQ(Comptes(e.bruno), (std::vector<std::string>{"", "", "", "1"}));
    EXPECT_EQ(LireTotalCompteRecapTableau(0), "2");
    EXPECT_EQ(LireTotalCompteRecapTableau(1), "1");
    EXPECT_EQ(LireTotalCompteRecapTableau(2), "0");
    EXPECT_EQ(LireTotalCompteRecapTableau(3), "1");
    EXPECT_EQ(LireTotalElevesRecapTableau(), "3 " + TraduireCle("TvlAffRecapTableauAbsRetEleves2"));
    // CLARA's two classes over the window, ALICE's 6A and BRUNO's 5B: two classes.
    EXPECT_EQ(LireTotalClassesRecapTableau(), "2 " + TraduireCle("TvlAffRecapTableauAbsRetClasses2"));
    const uint32_t clara = Ligne(e.clara);
    ASSERT_NE(clara, 0u);
    EXPECT_EQ(LireClassesLigneRecapTableau(clara), "6A, 5B");
    std::string nom;
    FormaterNomEleve(e.clara, 2, nom);
    EXPECT_EQ(LireNomEleveLigneRecapTableau(clara), nom);
    // The rows follow the pupils' names.
    EXPECT_LT(Ligne(e.alice), Ligne(e.bruno));
    EXPECT_LT(Ligne(e.bruno), Ligne(e.clara));
}

} // namespace
