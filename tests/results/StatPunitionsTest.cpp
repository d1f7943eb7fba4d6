// The punishment and sanction statistics over a small school: two classes chosen of three, a pupil
// who changes class during the period, punishments outside the period, of a class not chosen and of
// a reason that is no behaviour reason. Lines, counts, shares, averages per pupil, the general
// average over the chosen classes' pupils, folding and the texts the screen and printout read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "results/statistics/StatPunitions.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

// First and last day, in day numbers, shared by the calendar, the full-length class memberships
// and the default request. A date up to 46264 counts; the punishment at 46300 falls outside.
constexpr double kDebutSPT = 45900, kFinSPT = 46264;

// One expected line. The average is held as displayed text with a decimal comma, so a comparison
// covers the rounding to two places as well as the value.
struct LigneAttendueSPT {
    std::string Libelle;
    std::string Moyenne;
    uint8_t Visible;
};

// Fixture that rebuilds the whole school for each test, so a test may add punishments or change
// class flags without affecting the next. The expected figures in the tests are worked out by hand
// from the records entered in SetUp; adding one there changes them.
class StatPunitionsEcole : public ::testing::Test {
protected:
    uint32_t c6a = 0, c6b = 0, c5a = 0;
    uint32_t a = 0, b = 0, c = 0, d = 0;
    uint32_t bavardage = 0, insolence = 0, malaise = 0;
    uint32_t retenue = 0, devoir = 0, jamais = 0, exclusion = 0;

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        // Runs before any test touches the shared statistics variables. ClassesParDefaut relies on
        // the choice of classes being empty at its start, since a choice already made is not
        // refilled.
        InitialiserStatPunitions();
        CalendrierBase cal;
        cal.PremierJour = kDebutSPT;
        cal.DernierJour = kFinSPT;
        cal.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(cal);
        const uint32_t n1 = CreerNiveauModifiable("N1"), n2 = CreerNiveauModifiable("N2");
        c6a = Classe("6A", n1);
        c6b = Classe("6B", n1);
        c5a = Classe("5A", n2);
        a = Pupille("A"), b = Pupille("B"), c = Pupille("C"), d = Pupille("D");
        ASSERT_TRUE(CreerRelationClasseEleve(c6a, a, kDebutSPT, kFinSPT));
        // B's two memberships meet without gap or overlap: 45999 is the last day in 6A and 46000
        // the first in 6B. Each of B's punishments therefore belongs to exactly one class, while B
        // counts as a pupil of both.
        ASSERT_TRUE(CreerRelationClasseEleve(c6a, b, kDebutSPT, 45999));
        ASSERT_TRUE(CreerRelationClasseEleve(c6b, b, 46000, kFinSPT));
        ASSERT_TRUE(CreerRelationClasseEleve(c6b, c, kDebutSPT, kFinSPT));
        ASSERT_TRUE(CreerRelationClasseEleve(c5a, d, kDebutSPT, kFinSPT));
        bavardage = Motif("Bavardage", 0);
        insolence = Motif("Insolence", 0);
        // Category 1, unlike the two reasons above, so a punishment given for it must drop out of
        // every line, count and average.
        malaise = Motif("Malaise", 1);
        ASSERT_TRUE(NaturePunitionCreer("Retenue", 0));
        // The handle is that of the current record, so it has to be read straight after each
        // creation, before the next one moves the unit on.
        retenue = NumeroCourant(UniteNaturesPunition());
        ASSERT_TRUE(NaturePunitionCreer("Devoir supplementaire", 0));
        devoir = NumeroCourant(UniteNaturesPunition());
        // Never given to anyone: it shows that an unused nature gets no total at all, not a total
        // of zero.
        ASSERT_TRUE(NaturePunitionCreer("Zero", 0));
        jamais = NumeroCourant(UniteNaturesPunition());
        ASSERT_TRUE(NatureSanctionCreer("Exclusion", 0));
        exclusion = NumeroCourant(UniteNaturesSanction());

        Punir(a, retenue, bavardage, 45950);
        // Reason 0 means none was entered. The punishment still counts, on a separate line that
        // comes before the named reasons of the class.
        Punir(a, retenue, 0, 45960);
        Punir(b, devoir, insolence, 45980);   // in 6A at that date
        Punir(b, retenue, bavardage, 46050);  // in 6B by then
        Punir(c, retenue, malaise, 45950);    // not a behaviour reason
        Punir(c, retenue, bavardage, 46300);  // after the period
        Punir(d, retenue, bavardage, 45970);  // 5A is not chosen
        // The only sanction. It shares pupil, class and reason family with the punishments, so
        // mixing the two kinds would show: 6A's Insolence line would rise from 1 / 2 = 0,50 to
        // 1,00.
        Sanction s;
        SanctionsInitialiserEnregistrement(s);
        s.Eleve = a;
        s.Nature = exclusion;
        s.ObjetDossier = insolence;
        s.Date = 45990;
        ASSERT_TRUE(SanctionCreer(s));
    }
    void TearDown() override {
        InitialiserStatPunitions();
        TGestionnaireTypesInterlocuteur::Finaliser();
        essai::RendreBase();
    }

    // Creates a class and sets its level. The level change names no class: it acts on the record
    // the creation has just made current, so nothing may move the unit between the two calls.
    static uint32_t Classe(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierNiveauClasse(niveau));
        return NumeroCourant(UniteClasses());
    }
    // The helpers that return a handle check with EXPECT, because a gtest ASSERT can only be used
    // in a function returning void.
    static uint32_t Pupille(const char* nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static uint32_t Motif(const char* libelle, uint8_t categorie) {
        ObjetDossier o;
        ObjetsDossierInitialiserEnregistrement(o);
        o.Categorie = categorie;
        o.Libelle.Affecter(libelle);
        EXPECT_TRUE(ObjetDossierCreer(o));
        return NumeroCourant(UniteObjetsDossier());
    }
    static void Punir(uint32_t eleve, uint32_t nature, uint32_t motif, double date) {
        Punition p;
        PunitionsInitialiserEnregistrement(p);
        p.Eleve = eleve;
        p.Nature = nature;
        p.ObjetDossier = motif;
        p.DateDemande = date;
        EXPECT_TRUE(PunitionCreer(p, false));
    }
    // Counts and totals are looked up by a nature's place in the name index, not by its handle.
    // The two differ: Retenue is created before Devoir supplementaire but sorts after it. Creating
    // another nature can shift the places, so ask again afterwards.
    uint32_t PositionNature(uint32_t nature) const {
        return PositionDansIndex(UniteNaturesPunition(), nature, UniteNaturesPunition().Description().IndexNom);
    }
    DemandeStatPunition Demande(bool punitions = true) const {
        DemandeStatPunition q;
        q.Punitions = punitions;
        // Given in the reverse of the expected order: the result lists 6A before 6B, so the order
        // of the request must not show through.
        q.Classes = {c6b, c6a};
        q.Debut = kDebutSPT;
        q.Fin = kFinSPT;
        return q;
    }
    static void VerifierLignes(const DonneesStatPunitionSanction& s, const std::vector<LigneAttendueSPT>& attendues) {
        // Stops the helper before the loop could index past the shorter list. It ends only this
        // helper, not the test that called it.
        ASSERT_EQ(s.Lignes.size(), attendues.size());
        for (size_t i = 0; i < attendues.size(); ++i) {
            EXPECT_EQ(LibelleLigneStat(s.Lignes[i]), attendues[i].Libelle) << i;
            EXPECT_EQ(TexteDeuxDecimalesStat(s.Lignes[i].Moyenne), attendues[i].Moyenne) << i;
            EXPECT_EQ(s.Lignes[i].Visible, attendues[i].Visible) << i;
        }
    }
};

TEST_F(StatPunitionsEcole, LignesComptesPartsEtMoyennes) {
    const DonneesStatPunitionSanction s = ConstruireStatPunitionSanction(Demande());
    const std::string sansMotif = TraduireCle("EcnAffStatPunitionSanctionSansMotif");
    // 6A: A and B over the period; 6B: B and C. The reasons without punishment are gone.
    VerifierLignes(s, {{"6A", "1,50", 1}, {sansMotif, "0,50", 1}, {"Bavardage", "0,50", 1}, {"Insolence", "0,50", 1},
                       {"6B", "0,50", 1}, {"Bavardage", "0,50", 1}});
    const uint32_t r = PositionNature(retenue), dv = PositionNature(devoir), z = PositionNature(jamais);
    struct Cas {
        uint32_t Ligne, Nature;
        int32_t Nombre;
        std::string Part;
    };
    const Cas cas[] = {
        {1, r, 2, "66,67"}, {1, dv, 1, "100,00"}, {2, r, 1, "33,33"}, {3, r, 1, "33,33"},
        {4, dv, 1, "100,00"}, {5, r, 1, "33,33"}, {6, r, 1, "33,33"},
    };
    for (const Cas& k : cas) {
        const CompteStatPunition* n = CompteStat(s, k.Ligne, k.Nature);
        ASSERT_NE(n, nullptr) << k.Ligne << "/" << k.Nature;
        EXPECT_EQ(n->Nombre, k.Nombre) << k.Ligne;
        EXPECT_EQ(TexteDeuxDecimalesStat(n->Part), k.Part) << k.Ligne;
    }
    // Together with the lookups above, this proves there is no further count: a line and nature
    // that never meet have no entry, as the null result below shows.
    EXPECT_EQ(s.Comptes.size(), std::size(cas));
    EXPECT_EQ(CompteStat(s, 2, dv), nullptr);
    ASSERT_NE(TotalNatureStatDe(s, r), nullptr);
    EXPECT_EQ(TotalNatureStatDe(s, r)->Total, 3);
    EXPECT_EQ(TotalNatureStatDe(s, dv)->Total, 1);
    EXPECT_EQ(TotalNatureStatDe(s, z), nullptr) << "a nature without punishment has no total";
    // four punishments counted over A, B and C, the chosen classes' pupils (not D of 5A)
    ASSERT_TRUE(s.MoyenneGeneraleDefinie);
    // B belongs to both classes but is one pupil here: 4 / 3 = 1,33, where adding the class sizes
    // would give 4 / 4 = 1,00.
    EXPECT_EQ(TexteDeuxDecimalesStat(s.MoyenneGenerale), "1,33");
}

TEST_F(StatPunitionsEcole, ReplisEtPositionsDesComptes) {
    DonneesStatPunitionSanction s = ConstruireStatPunitionSanction(Demande());
    const uint32_t r = PositionNature(retenue);
    DeplierLignesStatPunition(s, false);
    EXPECT_EQ(NombreLignesVisiblesStat(s), 2u);
    EXPECT_EQ(LibelleLigneStat(s.Lignes[1]), "6B");
    ASSERT_NE(CompteStat(s, 2, r), nullptr);
    EXPECT_EQ(CompteStat(s, 2, r)->Nombre, 1) << "the class line's count follows its new position";
    EXPECT_EQ(s.Lignes.size(), 6u) << "folded lines keep their place and counts";
    EXPECT_EQ(TotalNatureStatDe(s, r)->Total, 3);

    // Unfolds one class only: 6A, 6B and 6B's single reason make three visible lines.
    DeplierLignesStatPunition(s, true, c6b);
    EXPECT_EQ(NombreLignesVisiblesStat(s), 3u);
    EXPECT_EQ(LibelleLigneStat(s.Lignes[2]), "Bavardage");
    EXPECT_EQ(s.Lignes[2].Classe, c6b);
    DeplierLignesStatPunition(s, true);
    EXPECT_EQ(NombreLignesVisiblesStat(s), 6u);
    EXPECT_EQ(CompteStat(s, 5, r)->Nombre, 1);

    DemandeStatPunition q = Demande();
    // Asking for a folded table at construction must give the same result as folding it
    // afterwards.
    q.Deploiement = false;
    const DonneesStatPunitionSanction repliee = ConstruireStatPunitionSanction(q);
    EXPECT_EQ(NombreLignesVisiblesStat(repliee), 2u);
    EXPECT_EQ(repliee.Lignes.size(), 6u);
}

TEST_F(StatPunitionsEcole, SanctionsEtPeriodeVide) {
    const DonneesStatPunitionSanction s = ConstruireStatPunitionSanction(Demande(false));
    // One sanction over 6A's two pupils gives 0,50. 6B has none but keeps its class line at 0,00;
    // only reason lines disappear when empty.
    VerifierLignes(s, {{"6A", "0,50", 1}, {"Insolence", "0,50", 1}, {"6B", "0,00", 1}});
    DemandeStatPunition q = Demande();
    q.Debut = q.Fin = 45901;
    const DonneesStatPunitionSanction vide = ConstruireStatPunitionSanction(q);
    VerifierLignes(vide, {{"6A", "0,00", 1}, {"6B", "0,00", 1}});
    EXPECT_TRUE(vide.Comptes.empty());
    EXPECT_TRUE(vide.TotauxNatures.empty());
}

TEST_F(StatPunitionsEcole, TextesDeLaDonneeCourante) {
    ClassesStatPunition = {c6a, c6b};
    PeriodeStatPunition = {kDebutSPT, kFinSPT};
    DonneesStatPunitionSanction s;
    // The computation writes through this pointer, and the text functions read from it, so s must
    // outlive every call below.
    StatPunitionCourante = &s;
    CalculerStatPunitionSanction();
    EXPECT_EQ(StatPunitionNombreLignesVisibles(), 6u);
    std::string t;
    // The text functions take no position: they read the current line, count or total, so the
    // matching move or search has to succeed first.
    ASSERT_TRUE(StatPunitionAllerALaLigne(1));
    StatPunitionLibelleLigne(t);
    EXPECT_EQ(t, "6A");
    // The class line itself plus its three reason lines.
    EXPECT_EQ(StatPunitionNombreLignesClasse(), 4u);
    StatPunitionTexteMoyenneLigne(t);
    EXPECT_EQ(t, "1,50");
    StatPunitionTexteMoyenneGenerale(t);
    EXPECT_EQ(t, "1,33");
    ASSERT_TRUE(StatPunitionTrouverCompte(1, PositionNature(retenue)));
    StatPunitionTexteCompte(t);
    EXPECT_EQ(t, "2");
    StatPunitionTextePartCompte(t);
    EXPECT_EQ(t, "(66,67%)");
    StatPunitionNomClasseCompte(t);
    EXPECT_EQ(t, "6A");
    ASSERT_TRUE(StatPunitionTrouverTotalNature(PositionNature(retenue)));
    StatPunitionTexteTotalNature(t);
    EXPECT_EQ(t, "3");
    // the total is the whole of its column, as the screen and the printout show it
    StatPunitionTextePartNature(t);
    EXPECT_EQ(t, "(100,00%)");
    for (const TotalNatureStat& total : s.TotauxNatures) EXPECT_DOUBLE_EQ(total.Pourcentage, 100.0) << total.Nature;
    EXPECT_FALSE(StatPunitionTrouverTotalNature(PositionNature(jamais)));
    // One past the six lines: the move is refused.
    EXPECT_FALSE(StatPunitionAllerALaLigne(7));

    // a punishment entered since counts at the next computation
    Punir(c, retenue, insolence, 46100);
    CalculerStatPunitionSanction();
    EXPECT_EQ(TotalNatureStatDe(s, PositionNature(retenue))->Total, 4);
}

TEST_F(StatPunitionsEcole, ClassesParDefaut) {
    ASSERT_TRUE(ModifierActiveClasseParHandle(c6a, true));
    ASSERT_TRUE(ModifierActiveClasseParHandle(c6b, true));
    ASSERT_TRUE(ModifierActiveClasseParHandle(c5a, true));
    // 5A is active and named like the others, so the history flag alone must keep it out.
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), c5a, [] { return ModifierHistoriqueClasse(true); }));
    RemplirClassesStatPunition();
    std::vector<uint32_t> attendues = {c6a, c6b};
    // The default choice is expected in ascending handle order, whatever order the classes were
    // created in.
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(ClassesStatPunition, attendues) << "active, named and not historical";
    // 5A would be refused as a default, which shows that an existing choice is neither filtered
    // nor completed.
    ClassesStatPunition = {c5a};
    RemplirClassesStatPunition();
    EXPECT_EQ(ClassesStatPunition, std::vector<uint32_t>{c5a}) << "a choice already made is kept";
}

} // namespace
