// The class profile over the averages' school of the marks tests (tests/marks/EcoleMoyennes.h):
// its class 3A, plus 3B whose four pupils have French averages of 9.50, 10.00, 20.00 and none, and
// 3C whose only pupil has no mark. Every average is checked against the marks model's routines.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/statistics/ProfilClasseCalcul.h"
#include "results/statistics/ProfilClasseEcran.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::EmN;

// One pupil to create: NouvelEleve turns the fields into a record, all but Note, which the caller
// enters itself. Sexe 1 lands in row 1.1 of the profile and 0 in row 1.2.
struct EleveFixturePCC {
    const char* Nom;
    uint8_t Sexe;
    int32_t Annee;
    bool Redoublant;
    int Etablissement; // 0 none, 1 "COLLEGE NORD", 2 the one with no name
    TNote Note;        // kNoteSansValeurEncore: no mark
};

// The calculation works on globals: DonneesProfilClassesCourantes points to the results to fill,
// and the bounds and the subject selection are vectors and a set shared by the program. The
// fixture therefore saves them, empties them, aims the pointer at its own donnees_, and puts all
// back at the end, so that no test inherits another's settings.
class ProfilClasseEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        // Saved before being cleared below. The bands checked by hand further down hold for the
        // default bounds only, so bounds left by another test would shift them.
        inf_ = BornesInfMoyenne;
        sup_ = BornesSupMoyenne;
        selection_ = SelectionMetaMatieresProfil;
        BornesInfMoyenne.clear();
        BornesSupMoyenne.clear();
        SelectionMetaMatieresProfil.clear();
        DonneesProfilClassesCourantes = &donnees_;

        ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
        // Creating a record makes it the current one of its table, so its number is read straight
        // after, before another level is created.
        niveau_ = NumeroCourant(UniteNiveaux());
        donnees_.Niveau = niveau_;
        // Three links, hence the total of 3 subjects the tests expect. A service whose reference
        // subject has no link here does not enter the level's choice of subjects.
        for (uint32_t m : {metaFR, metaMA, metaLAT}) ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau_, m));
        ASSERT_TRUE(CreerEtablissement("0750001A", "CN", "COLLEGE NORD", "PARIS"));
        nord_ = NumeroCourant(UniteEtablissements());
        ASSERT_TRUE(CreerEtablissement("0750002B", "", "", "PARIS"));
        sansNom_ = NumeroCourant(UniteEtablissements());

        MettreAuNiveau(classe);
        classeB_ = NouvelleClasse("3B");
        classeC_ = NouvelleClasse("3C");
        const uint32_t frB = NouveauService(francais, classeB_, 0, p1);
        const uint32_t frC = NouveauService(francais, classeC_, 0, p1);
        const uint32_t testB = Test(frB, 1, essai::kEmT1);
        // 3C gets a service and a test but no mark, so the class is dropped for want of an average
        // and not for want of French.
        Test(frC, 1, essai::kEmT1);
        // The values are crossed so that each heading splits the class differently: G alone
        // repeats, E and H share a birth year and an establishment, F and G both end up under the
        // unknown establishment, and H counts as a pupil without weighing on an average.
        const EleveFixturePCC eleves[] = {
            {"E", 1, 2011, false, 1, EmN(9, 50)},
            {"F", 0, 2012, false, 2, EmN(10)},
            {"G", 1, 2012, true, 0, EmN(20)},
            {"H", 0, 2011, false, 1, essai::kEmRien},
        };
        for (const EleveFixturePCC& x : eleves) {
            const uint32_t e = NouvelEleve(x);
            ASSERT_TRUE(CreerRelationClasseEleve(classeB_, e, 45900, 46200));
            // H gets no mark record at all. A mark of 0 would be a number, falling in the first
            // band and lowering the averages.
            if (x.Note != essai::kEmRien) {
                ASSERT_TRUE(NoteDEleveCreer(x.Note, e, testB, true));
            }
            // Creation order matters: the tests take E, F, G and H as elements 0 to 3, and compare
            // the whole list with the class's pupils.
            elevesB_.push_back(e);
        }
        const uint32_t i = NouvelEleve({"I", 1, 2011, false, 0, essai::kEmRien});
        ASSERT_TRUE(CreerRelationClasseEleve(classeC_, i, 45900, 46200));
    }
    void TearDown() override {
        // donnees_ dies with the fixture, so the global must not keep its address.
        DonneesProfilClassesCourantes = nullptr;
        BornesInfMoyenne = inf_;
        BornesSupMoyenne = sup_;
        SelectionMetaMatieresProfil = selection_;
        essai::EcoleDesMoyennes::TearDown();
    }

    // ModifierNiveauClasse takes no class: it acts on the current record, which SurEnregistrement
    // sets to c for the time of the call.
    void MettreAuNiveau(uint32_t c) {
        SurEnregistrement(UniteClasses(), c, [&] { EXPECT_TRUE(ModifierNiveauClasse(niveau_)); });
    }
    // Gives a class ready for the profile: marking type, period relations and the fixture's level,
    // without which it would not be among the classes of donnees_.Niveau. The checks are EXPECT
    // because the ASSERT macros return without a value and cannot be used in a function that
    // returns one.
    uint32_t NouvelleClasse(const std::string& nom) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t c = NumeroCourant(UniteClasses());
        EXPECT_TRUE(ModifierGenreNotationClasseParHandle(c, 1));
        CreerRelationsPeriodeClassePourClasse(c);
        MettreAuNiveau(c);
        return c;
    }
    uint32_t NouvelEleve(const EleveFixturePCC& x) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(x.Nom);
        e.Sexe = x.Sexe;
        // Only the year varies, as the rows of heading 2 group pupils by birth year.
        e.DateNaissance = EncoderDate(x.Annee, 6, 15);
        e.AnneeCourante.Redoublant = x.Redoublant ? 1 : 0;
        // Any code other than 1 or 2 gives 0, no establishment. Codes 0 and 2 end in the same
        // profile row, 5.1.
        e.DernierEtablissement = x.Etablissement == 1 ? nord_ : x.Etablissement == 2 ? sansNom_ : 0;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    // Returns null when the row does not exist, so a caller unsure of it must check first. The
    // pointer goes into donnees_.Lignes: do not keep it across a new calculation.
    const TLigneProfil* Ligne(uint32_t rubrique, uint32_t categorie) const {
        for (const TLigneProfil& l : donnees_.Lignes)
            if (l.Rubrique == rubrique && l.Categorie == categorie) return &l;
        return nullptr;
    }
    // A pupil's average as the marks model gives it, in the chosen subjects or general.
    TNote MoyenneEleve(uint32_t eleve, uint32_t c, bool toutes) {
        TNote b = 0, p = 0, t = 0;
        // The routines take the class but not the pupil, who must be the current record while they
        // run. Mode 1 is the year and has its own pair of routines. With toutes false the subject
        // is French alone, so the result compares only with a profile calculated on French.
        SurEnregistrement(UniteEleves(), eleve, [&] {
            const ContexteCalcul k = ContexteCalculAffiche();
            if (k.Mode == 1 && toutes) CalculerMoyenneGeneraleAnnee(k, 0, c, nullptr, b, p, t);
            else if (k.Mode == 1) CalculerMoyennesEleveMetaMatiereAnnee(k, {metaFR}, 0, c, b, p, t);
            else if (toutes) CalculerMoyenneGeneraleEleve(k, 0, c, b, p, t);
            else CalculerMoyennesEleveMetaMatiere(k, {metaFR}, 0, c, b, p, t);
        });
        // The second output is the one the profile uses. Mind the order: the pupil routines give
        // it second, whereas the class routines called below give theirs last.
        return p;
    }
    // Each mark goes in with the same arguments and so weighs the same: 9.50 and 20.00 give 14.75.
    // Callers test for an empty list themselves and expect kNoteSansValeur then.
    static TNote Moyenne(const std::vector<TNote>& notes) {
        TListeNotes l;
        ListeNotesInitialiser(l);
        for (TNote n : notes) ListeNotesAjouter(n, kNoteUn, false, false, false, kNoteVingt, false, l);
        return ListeNotesCalculerMoyenne(l, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    }
    // Packs heading and category in one number, 403 for row 4.3, so that the presence and the
    // order of the rows are compared in one go. It holds while categories stay below 100.
    std::vector<uint32_t> Rubriques() const {
        std::vector<uint32_t> r;
        for (const TLigneProfil& l : donnees_.Lignes) r.push_back(l.Rubrique * 100 + l.Categorie);
        return r;
    }

    TDonneesProfilClasses donnees_;
    uint32_t niveau_ = 0, nord_ = 0, sansNom_ = 0, classeB_ = 0, classeC_ = 0;
    std::vector<uint32_t> elevesB_;
    std::vector<int32_t> inf_, sup_;
    std::set<uint32_t> selection_;
};

// Runs without the fixture, so it saves and restores the bounds itself. The checks are EXPECT,
// which carry on after a failure, so the restoring lines at the end are still reached.
TEST(TranchesProfilClasse, BornesParDefaut) {
    const std::vector<int32_t> inf = BornesInfMoyenne, sup = BornesSupMoyenne;
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    RemplirBornesProfilParDefaut();
    EXPECT_EQ(BornesInfMoyenne, (std::vector<int32_t>{0, 5, 8, 10, 15}));
    EXPECT_EQ(BornesSupMoyenne, (std::vector<int32_t>{5, 10, 12, 15, 20}));
    struct Cas {
        TNote Moyenne;
        std::vector<int> Tranches;
    };
    // A band includes its lower bound and excludes its upper one, except the last, which includes
    // both. The bands overlap: 9.50 is in 5 to 10 and in 8 to 12, while 10.00 leaves the former
    // and enters 10 to 15. Values that are not numbers belong to no band.
    const Cas cas[] = {
        {EmN(0), {1}},
        {EmN(4, 99), {1}},
        {EmN(5), {2}},
        {EmN(9, 50), {2, 3}},
        {EmN(10), {3, 4}},
        {EmN(12), {4}},
        {EmN(15), {5}},
        {EmN(19, 99), {5}},
        {EmN(20), {5}},
        {kNoteSansValeur, {}},
        {kNoteAbsent, {}},
        {kNoteSansValeurEncore, {}},
    };
    for (const Cas& c : cas) {
        std::vector<int> dans;
        // Bands are numbered from 1 but the bounds are indexed from 0: band 5 reads element 4, the
        // one changed below.
        for (int t = 1; t <= kNombreTranchesProfil; ++t)
            if (MoyenneDansTrancheProfil(c.Moyenne, t)) dans.push_back(t);
        EXPECT_EQ(dans, c.Tranches) << essai::EmTexte(c.Moyenne);
    }
    // a changed last upper bound: the band holds it, nothing above
    BornesSupMoyenne[4] = 18;
    EXPECT_TRUE(MoyenneDansTrancheProfil(EmN(18), 5));
    EXPECT_FALSE(MoyenneDansTrancheProfil(EmN(18, 1), 5));
    BornesInfMoyenne = inf;
    BornesSupMoyenne = sup;
}

TEST_F(ProfilClasseEcole, PeriodeMatiereChoisieComptesEtMoyennes) {
    Periode(1);
    // Set before the call, since passing true makes the calculation take its subjects from this
    // global.
    SelectionMetaMatieresProfil = {metaFR};
    CalculerProfilClasses(true);
    const TDonneesProfilClasses& d = donnees_;
    EXPECT_EQ(d.TotalMetaMatieres, 3);
    EXPECT_EQ(d.MetaMatieresChoisies, (std::set<uint32_t>{metaFR}));
    // 3C, whose pupil has no average, is dropped everywhere
    ASSERT_EQ(d.NumerosClasses, (std::vector<uint32_t>{classe, classeB_}));
    // Classes holds positions in the class index while NumerosClasses holds record numbers. The
    // two are parallel but not interchangeable.
    EXPECT_EQ(d.Classes, (std::vector<uint32_t>{PositionDansIndex(UniteClasses(), classe, 2), PositionDansIndex(UniteClasses(), classeB_, 2)}));
    ASSERT_EQ(d.ElevesClasses.size(), 2u);
    EXPECT_EQ(d.ElevesClasses[0], (std::vector<uint32_t>{A, B, C})) << "D joins in T2";
    EXPECT_EQ(d.ElevesClasses[1], elevesB_);
    EXPECT_EQ(d.EffectifsComptes, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(d.EffectifsClasses, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(d.TotalEleves, 7);
    EXPECT_EQ(d.AnneesNaissance, (std::vector<int32_t>{1899, 2011, 2012})) << "3A's pupils have no birth date";
    ASSERT_EQ(d.Etablissements.size(), 2u);
    EXPECT_EQ(d.Etablissements[0], 0u) << "none, or one with no name: unknown";
    EXPECT_EQ(d.Etablissements[1], PositionDansIndex(UniteEtablissements(), nord_, 4));
    // Fourteen rows: two for the sex, one per birth year found, two for repeating or not, the five
    // bands, and one per establishment entry. A row exists even where a class has nobody in it.
    EXPECT_EQ(Rubriques(), (std::vector<uint32_t>{101, 102, 201, 202, 203, 301, 302, 401, 402, 403, 404, 405, 501, 502}));

    const TNote a = MoyenneEleve(A, classe, false), b = MoyenneEleve(B, classe, false), c = MoyenneEleve(C, classe, false);
    const TNote e = EmN(9, 50), f = EmN(10), g = EmN(20);
    // The expected values below use e, f and g as plain numbers, so the model is first asked to
    // confirm them, and to confirm that H has no numeric average.
    ASSERT_EQ(MoyenneEleve(elevesB_[0], classeB_, false), e);
    ASSERT_EQ(MoyenneEleve(elevesB_[2], classeB_, false), g);
    ASSERT_FALSE(NoteEstNumerique(MoyenneEleve(elevesB_[3], classeB_, false)));
    struct Cas {
        // Numbers count pupils with or without an average, but averages take only the numeric
        // ones. In row 5.2, E and H make 2 pupils for 3B while the average is E's 9.50 alone.
        uint32_t Rubrique, Categorie;
        std::vector<int32_t> Nombres;
        std::vector<TNote> Moyennes;
    };
    std::vector<Cas> cas = {
        {1, 1, {0, 2}, {kNoteSansValeur, Moyenne({e, g})}},
        {1, 2, {3, 2}, {Moyenne({a, b, c}), f}},
        {2, 1, {3, 0}, {Moyenne({a, b, c}), kNoteSansValeur}},
        {2, 2, {0, 2}, {kNoteSansValeur, e}},
        {2, 3, {0, 2}, {kNoteSansValeur, Moyenne({f, g})}},
        {3, 1, {0, 1}, {kNoteSansValeur, g}},
        {3, 2, {3, 3}, {Moyenne({a, b, c}), Moyenne({e, f})}},
        {5, 1, {3, 2}, {Moyenne({a, b, c}), Moyenne({f, g})}},
        {5, 2, {0, 2}, {kNoteSansValeur, e}},
    };
    // the bands of 3A follow its pupils' averages as the marks model gives them
    for (int t = 1; t <= kNombreTranchesProfil; ++t) {
        // The cast is required: brace initialisation refuses to narrow an int variable to an
        // unsigned type.
        Cas bande{4, uint32_t(t), {0, 0}, {}};
        std::vector<TNote> dansA, dansB;
        for (TNote m : {a, b, c})
            if (MoyenneDansTrancheProfil(m, t)) dansA.push_back(m);
        for (TNote m : {e, f, g})
            if (MoyenneDansTrancheProfil(m, t)) dansB.push_back(m);
        // H is in no band, yet 3B's band counts add up to 5 for three averages, since E and F each
        // fall in two bands.
        bande.Nombres = {int32_t(dansA.size()), int32_t(dansB.size())};
        bande.Moyennes = {dansA.empty() ? kNoteSansValeur : Moyenne(dansA), dansB.empty() ? kNoteSansValeur : Moyenne(dansB)};
        cas.push_back(bande);
    }
    for (const Cas& x : cas) {
        const TLigneProfil* l = Ligne(x.Rubrique, x.Categorie);
        // Stops here on a missing row, as the next lines dereference the pointer.
        ASSERT_NE(l, nullptr) << x.Rubrique << "." << x.Categorie;
        EXPECT_EQ(l->NombresClasses, x.Nombres) << x.Rubrique << "." << x.Categorie;
        EXPECT_EQ(l->MoyennesClasses, x.Moyennes) << x.Rubrique << "." << x.Categorie;
        EXPECT_EQ(l->Total, x.Nombres[0] + x.Nombres[1]) << x.Rubrique << "." << x.Categorie;
        // A class without an average is left out, not taken as 0: for row 2.2 the classes give
        // nothing and 9.50, so the row gives 9.50. In row 1.2 the average of 3A's three pupils
        // weighs as much as F's alone.
        std::vector<TNote> numeriques;
        for (TNote m : x.Moyennes)
            if (NoteEstNumerique(m)) numeriques.push_back(m);
        EXPECT_EQ(l->Moyenne, numeriques.empty() ? kNoteSansValeur : Moyenne(numeriques))
            << "the mean of the class averages " << x.Rubrique << "." << x.Categorie;
    }
    // 3B's bands by hand: 9.50 in 2 and 3, 10.00 in 3 and 4, 20.00 in the last
    EXPECT_EQ(Ligne(4, 2)->NombresClasses[1], 1);
    EXPECT_EQ(Ligne(4, 3)->NombresClasses[1], 2);
    EXPECT_EQ(Ligne(4, 3)->MoyennesClasses[1], EmN(9, 75));
    EXPECT_EQ(Ligne(4, 4)->NombresClasses[1], 1);
    EXPECT_EQ(Ligne(4, 5)->NombresClasses[1], 1);
    EXPECT_EQ(Ligne(4, 5)->MoyennesClasses[1], g);

    // the rows one after the other, as a list pulls them, the position kept around a walk
    ASSERT_EQ(ProfilAllerALaLigne(3), &d.Lignes[2]);
    // Keeps row 3. The walk that follows moves the shared position and leaves it on the last row,
    // even though the final step returned null.
    ProfilSauverPosition();
    std::vector<uint32_t> lues;
    for (const TLigneProfil* l = ProfilAllerALaLigne(1); l; l = ProfilLigneSuivante()) lues.push_back(l->Rubrique * 100 + l->Categorie);
    EXPECT_EQ(lues, Rubriques());
    EXPECT_EQ(ProfilLigneCourante(), &d.Lignes.back());
    EXPECT_TRUE(ProfilRestaurerPosition());
    EXPECT_EQ(ProfilLigneCourante(), &d.Lignes[2]);
    // One save serves one restore: the second finds nothing left. Rows count from 1, so 0 and the
    // size plus one both give null.
    EXPECT_FALSE(ProfilRestaurerPosition());
    EXPECT_EQ(ProfilAllerALaLigne(uint32_t(d.Lignes.size() + 1)), nullptr);
    EXPECT_EQ(ProfilAllerALaLigne(0), nullptr);
    int visites = 0;
    // The class is given by its place in the results, counted from 0, so 1 is 3B. A callback that
    // returns false lets the walk go on to the next pupil.
    EXPECT_FALSE(ProfilParcourirElevesClasse([&] { ++visites; return false; }, 1));
    EXPECT_EQ(visites, 4) << "3B's four pupils";
    EXPECT_EQ(ProfilNombreAnneesNaissance(), 3);
    EXPECT_EQ(ProfilNombreEtablissements(), 2);

    // the establishments' category labels and the known one's hint
    EXPECT_EQ(LibelleCategorieProfil(d, *Ligne(5, 1)), TraduireCle("EcnAffProfilClasseInconnu"));
    EXPECT_EQ(LibelleCategorieProfil(d, *Ligne(5, 2)), "COLLEGE NORD");
    // The hint joins the name and the short code given at creation. It is empty for the unknown
    // establishment and for rows of other headings.
    EXPECT_EQ(BulleEtablissementProfil(d, *Ligne(5, 2)), "COLLEGE NORD - CN");
    EXPECT_EQ(BulleEtablissementProfil(d, *Ligne(5, 1)), "");
    EXPECT_EQ(BulleEtablissementProfil(d, *Ligne(2, 2)), "");
    EXPECT_EQ(LibelleCategorieProfil(d, *Ligne(2, 2)), "2011");
    // counts as the cells show them: no percentage for 0; one decimal, the zero of a class cell left out
    EXPECT_EQ(TexteNombreProfil(0, 4, false), "0");
    EXPECT_EQ(TexteNombreProfil(2, 4, false), "2 (50)");
    EXPECT_EQ(TexteNombreProfil(1, 3, false), "1 (33,3)");
    // 1 of 300 is 0.33 percent, shown with one decimal. The last argument decides whether the zero
    // before the comma stays.
    EXPECT_EQ(TexteNombreProfil(1, 300, false), "1 (,3)");
    EXPECT_EQ(TexteNombreProfil(1, 300, true), "1 (0,3)");

    std::vector<TNote> classes;
    for (uint32_t k : {classe, classeB_}) {
        TNote br = 0, tr = 0, po = 0;
        // The class's average comes from the model's class routine and is not rebuilt from the
        // pupils' averages.
        SurEnregistrement(UniteClasses(), k, [&] { CalculerMoyennesClasseMetaMatiere(ContexteCalculAffiche(), {metaFR}, 0, br, tr, po); });
        classes.push_back(po);
    }
    EXPECT_EQ(d.MoyennesClasses, classes);
}

TEST_F(ProfilClasseEcole, ToutesLesMatieresMoyennesGeneralesDansLesDeuxModes) {
    // music, whose reference subject is not the level's, counts in 3A's general averages only
    ASSERT_TRUE(MetaMatieresCreer("MU", "Musique", 1));
    ASSERT_TRUE(CreerMatiere("Musique", "MUS", NumeroCourant(UniteMetaMatieres()), 0, false));
    const uint32_t musique = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p2);
    // Marks in the three periods, so that music weighs in the year's average as well as in the
    // period's. The low mark of 2 is there to pull the general average away from the average of
    // the level's subjects.
    for (uint32_t p : {1u, 2u, 3u}) {
        const uint32_t t = Test(musique, p, p == 1 ? essai::kEmT1 : p == 2 ? essai::kEmT2 : essai::kEmT3);
        for (uint32_t e : {A, B, C}) ASSERT_TRUE(NoteDEleveCreer(EmN(2), e, t, true));
    }
    for (uint8_t mode : {uint8_t(2), uint8_t(1)}) {
        ChoisirPeriodeCalcul(mode, 1);
        SCOPED_TRACE(mode == 1 ? "year" : "period");
        CalculerProfilClasses(true);
        const TDonneesProfilClasses& d = donnees_;
        // SetUp left the selection empty, which stands for all the level's subjects. Music is not
        // among them.
        EXPECT_EQ(d.MetaMatieresChoisies, (std::set<uint32_t>{metaFR, metaMA, metaLAT}));
        EXPECT_EQ(d.TotalMetaMatieres, 3);
        ASSERT_GE(d.NumerosClasses.size(), 1u);
        ASSERT_EQ(d.NumerosClasses[0], classe);
        // the pupils' averages are general, as the class's
        std::vector<TNote> garcons;
        // The pupils are read from the result, as the year and the period need not list the same
        // ones. Those without a numeric average are then left out, as the profile does.
        for (uint32_t e : d.ElevesClasses[0]) garcons.push_back(MoyenneEleve(e, classe, true));
        std::vector<TNote> numeriques;
        for (TNote m : garcons)
            if (NoteEstNumerique(m)) numeriques.push_back(m);
        ASSERT_FALSE(numeriques.empty());
        // 3A's pupils all have sex 0, so row 1.2 covers the whole class.
        EXPECT_EQ(Ligne(1, 2)->MoyennesClasses[0], Moyenne(numeriques));
        bool differentes = false;
        // Guards the check above: if the two kinds of average were equal for every pupil, it would
        // pass whichever one the profile used. One pupil who differs is enough.
        for (uint32_t e : d.ElevesClasses[0]) {
            TNote b = 0, p = 0, t = 0;
            SurEnregistrement(UniteEleves(), e, [&] {
                const ContexteCalcul k = ContexteCalculAffiche();
                if (mode == 1) CalculerMoyennesEleveMetaMatiereAnnee(k, d.MetaMatieresChoisies, 0, classe, b, p, t);
                else CalculerMoyennesEleveMetaMatiere(k, d.MetaMatieresChoisies, 0, classe, b, p, t);
            });
            differentes = differentes || p != MoyenneEleve(e, classe, true);
        }
        EXPECT_TRUE(differentes) << "the fixture tells the general average from the subjects' average";
        TNote br = 0, tr = 0, po = 0;
        uint32_t rang = 0;
        // The year and the period have separate class routines with different arguments; both give
        // the compared value last.
        SurEnregistrement(UniteClasses(), classe, [&] {
            if (mode == 1) CalculerMoyennesGeneralesClasse(ContexteCalculAffiche(), 0, 0, br, rang, tr, po);
            else CalculerMoyennesGeneralesClassePeriode(ContexteCalculAffiche(), 0, 1, 0, br, rang, tr, po);
        });
        EXPECT_EQ(d.MoyennesClasses[0], po);
    }
}

TEST_F(ProfilClasseEcole, SelectionGardeeSansRecalculEtNiveauSansMatiere) {
    Periode(1);
    SelectionMetaMatieresProfil = {metaMA};
    CalculerProfilClasses(true);
    EXPECT_EQ(donnees_.MetaMatieresChoisies, (std::set<uint32_t>{metaMA}));
    // 3B follows no maths: only 3A is kept
    EXPECT_EQ(donnees_.NumerosClasses, (std::vector<uint32_t>{classe}));
    // Written straight into the results while the global still says maths. Finding French after
    // the call shows that false keeps the choice in place, and the return of 3B shows that the
    // classes are worked out again all the same.
    donnees_.MetaMatieresChoisies = {metaFR};
    CalculerProfilClasses(false);
    EXPECT_EQ(donnees_.MetaMatieresChoisies, (std::set<uint32_t>{metaFR}));
    EXPECT_EQ(donnees_.NumerosClasses, (std::vector<uint32_t>{classe, classeB_}));

    ASSERT_TRUE(NiveauxCreer("SECONDE", true));
    // A level with neither subjects nor classes. The results of the previous calculation must be
    // emptied, not left standing.
    donnees_.Niveau = NumeroCourant(UniteNiveaux());
    SelectionMetaMatieresProfil.clear();
    CalculerProfilClasses(true);
    EXPECT_TRUE(donnees_.MetaMatieresChoisies.empty());
    EXPECT_EQ(donnees_.TotalMetaMatieres, 0);
    EXPECT_TRUE(donnees_.Lignes.empty());
    EXPECT_TRUE(donnees_.Classes.empty());
}

TEST_F(ProfilClasseEcole, PlusDeCinquanteClassesToutesGardees) {
    Periode(1);
    std::vector<uint32_t> attendues;
    for (int i = 0; i < 55; ++i) {
        char nom[8];
        // Names run from 500 to 554. The two padded digits make name order equal creation order,
        // on which the comparison with attendues relies, and the 5 sorts them after 3A and 3B.
        std::snprintf(nom, sizeof nom, "5%02d", i);
        const uint32_t k = NouvelleClasse(nom);
        const uint32_t s = NouveauService(francais, k, 0, p1);
        const uint32_t t = Test(s, 1, essai::kEmT1);
        const uint32_t e = NouvelEleve({nom, 1, 2011, false, 0, essai::kEmRien});
        ASSERT_TRUE(CreerRelationClasseEleve(k, e, 45900, 46200));
        // Marks go from 0 to 19 and start again. Classes 0, 20 and 40 have an average of 0, which
        // is a number, so they are kept, unlike 3C.
        ASSERT_TRUE(NoteDEleveCreer(EmN(uint32_t(i % 20)), e, t, true));
        attendues.push_back(k);
    }
    SelectionMetaMatieresProfil = {metaFR};
    CalculerProfilClasses(true);
    // the classes in name order: "3A", "3B", then the 55 new ones
    ASSERT_EQ(donnees_.NumerosClasses.size(), 57u);
    // Skips 3A and 3B. The size asserted just before guarantees that the two elements exist.
    EXPECT_EQ(std::vector<uint32_t>(donnees_.NumerosClasses.begin() + 2, donnees_.NumerosClasses.end()), attendues);
    EXPECT_EQ(donnees_.ElevesClasses.size(), 57u);
    EXPECT_EQ(donnees_.MoyennesClasses.size(), 57u);
    for (const TLigneProfil& l : donnees_.Lignes) EXPECT_EQ(l.NombresClasses.size(), 57u);
    // E and G from 3B, plus one pupil of sex 1 in each new class.
    EXPECT_EQ(Ligne(1, 1)->Total, 2 + 55);
}

} // namespace
