// The class results graphs' data: column order, gap lines and axes over records made by hand, then
// the data built over the averages' school of the marks tests (tests/marks/EcoleMoyennes.h): class
// mode, pupil mode, the optional service's rules and the evolution of one pupil.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::kEmRien;

// Checks the class graph data at two depths. The first tests fill the global TableGrapheResultats
// by hand, through two small builders, and read it back through the column, gap line and axis
// functions, so those rules are seen without the marks model. The later ones call
// ConstruireDonneesGraphe with classes and pupils over the school, then compare the tables it
// leaves behind with known marks or with figures asked of the marks model. The tables are shared
// global state, so both fixtures free them after each test, and a pointer taken into them must be
// taken again after the next build.
TypeInfosMoyennesService EntreeDGCT(TNote moyenne, std::vector<TNote> eleves = {}) {
    TypeInfosMoyennesService e;
    e.Repartition.Moyenne = moyenne;
    for (TNote v : eleves) {
        TypeInfosEleveGraphe x;
        x.Valeur = v;
        e.Eleves.push_back(x);
    }
    return e;
}

// One resource holding one subject that carries all the entries: enough for the column functions,
// which walk resources, subjects and entries. The number also makes the label, so meta 2 is read
// back as "S2". A niveau left at 0 is not "no level": the gap computation measures against it as a
// real 0.
TEnregistrementGrapheResultats EnregistrementDGCT(uint32_t meta, uint8_t affiche, uint8_t vide, int32_t ordre,
                                                  std::vector<TypeInfosMoyennesService> entrees, TNote niveau = 0) {
    TEnregistrementGrapheResultats r;
    r.MetaMatiere.Numero = meta;
    r.Affiche = affiche;
    r.Vide = vide;
    r.Ordre = ordre;
    r.Niveau.MoyenneNiveau = niveau;
    TypeInfosRessource res;
    TypeInfosMatiere m;
    m.Libelle = "S" + std::to_string(meta);
    m.Entrees = std::move(entrees);
    res.Matieres.push_back(std::move(m));
    r.Ressources.push_back(std::move(res));
    return r;
}

class TablesGrapheMain : public ::testing::Test {
protected:
    // The hand-made records sit in global tables; left there, they would be the starting state of
    // whichever test runs next.
    void TearDown() override { LibererTablesGraphe(); }
};

// The order has three tiers: shown with data, shown but empty, then hidden. Ordre only sorts
// inside a tier, which is why records 2 and 3 carry Ordre 0, the smallest, and still come last.
TEST_F(TablesGrapheMain, ColonnesAfficheesNonVidesParOrdre) {
    TableGrapheResultats = {
        EnregistrementDGCT(1, 1, 0, 2, {EntreeDGCT(EmN(10))}),
        EnregistrementDGCT(2, 0, 0, 0, {EntreeDGCT(EmN(11))}),   // hidden: after every shown one
        EnregistrementDGCT(3, 1, 1, 0, {EntreeDGCT(kNoteSansValeur)}),  // empty: after the others shown
        EnregistrementDGCT(4, 1, 0, 1, {EntreeDGCT(EmN(12)), EntreeDGCT(EmN(13), {EmN(4), EmN(5)})}),
    };
    std::vector<uint32_t> ordre;
    for (const auto* r : OrdreGrapheResultats()) ordre.push_back(r->MetaMatiere.Numero);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{4, 1, 3, 2}));
    // Only shown, non-empty records are columns, so of the four just 4 and 1 count, at indexes 0
    // and 1. Index 2 is past the end and gives a null pointer, not the empty record 3.
    ASSERT_EQ(NombreColonnesGraphe(), 2);
    EXPECT_EQ(ColonneGraphe(0)->MetaMatiere.Numero, 4u);
    EXPECT_EQ(ColonneGraphe(2), nullptr);
    EXPECT_EQ(NombreEntreesColonne(0), 2);
    EXPECT_EQ(CompterObjetsGraphe(0), 3) << "an entry without pupils counts one bar";
    EXPECT_EQ(CompterObjetsGraphe(1), 1);
    // Pupil values are numbered through the whole column, across its entries. The first entry of
    // record 4 has no pupil and takes no index, so index 1 is the second pupil of the second
    // entry, and the value also leads back to that entry, whose class average is 13.
    EXPECT_EQ(ValeursElevesColonne(0).size(), 2u);
    EXPECT_EQ(ValeurEleveColonne(0, 1).Eleve->Valeur, EmN(5));
    EXPECT_EQ(ValeurEleveColonne(0, 1).Entree.Service->Repartition.Moyenne, EmN(13));
}

// The expected counts fit 2 x (whole part of the largest gap + 2): a gap of 3.99 gives 2 x (3 + 2)
// = 10, one of 9.50 gives 2 x (9 + 2) = 22, and no gap gives the minimum of 4. The fraction is
// cut, not rounded, which the cases at 3.99 and 7.99 pin down.
TEST_F(TablesGrapheMain, NombreDeLignesDEcart) {
    struct Cas {
        const char* Nom;
        std::vector<TEnregistrementGrapheResultats> Table;
        int Lignes;
    };
    // An entry without pupils is measured class against level; with pupils, each pupil is measured
    // against the class average and the level no longer counts. In "pupil 9.50 below" the level is
    // 0 and the class 12, which would ask for 28 lines if it were still compared, yet 22 are
    // expected. Both directions share one count, so the larger side decides for the two.
    const Cas cas[] = {
        {"no column", {}, 4},
        {"class entry at its level", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12))}, EmN(11, 50))}, 4},
        {"class entry 3.99 above its level", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(15, 49))}, EmN(11, 50))}, 10},
        {"no level average: against 0", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(15, 49))})}, 34},
        {"level average a code: no gap", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(15))}, 0xFFFF)}, 4},
        {"pupil 9.50 below", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12), {EmN(2, 50)})})}, 22},
        {"pupil 7.99 above", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12), {EmN(19, 99)})})}, 18},
        {"the larger side counts", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12), {EmN(19, 99), EmN(2, 50)})})}, 22},
        {"pupil without value", {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12), {kNoteAbsent, EmN(13)})})}, 6},
        {"hidden and empty records left out",
         {EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(12), {EmN(13)})}), EnregistrementDGCT(2, 0, 0, 1, {EntreeDGCT(EmN(12), {EmN(1)})}),
          EnregistrementDGCT(3, 1, 1, 1, {EntreeDGCT(EmN(12), {EmN(1)})})},
         6},
    };
    for (const Cas& c : cas) {
        // Each case replaces the whole table, so nothing of the previous case's records can enter
        // the next count.
        TableGrapheResultats = c.Table;
        EXPECT_EQ(CalculerNombreLignesEcart(), c.Lignes) << c.Nom;
    }
}

// An axis comes from an entry of a column, and the entry's first pupil decides: if he has no value
// the entry is skipped, as with the average 10 here. A missing value for a later pupil does not
// matter, and an entry without pupils keeps its axis with the class value alone.
TEST_F(TablesGrapheMain, AxesSansValeurDEleveSautes) {
    TableGrapheResultats = {
        EnregistrementDGCT(1, 1, 0, 1, {EntreeDGCT(EmN(10), {kNoteAbsent}), EntreeDGCT(EmN(11), {EmN(9), kNoteAbsent})}),
        EnregistrementDGCT(2, 1, 0, 2, {EntreeDGCT(EmN(12))}),
        EnregistrementDGCT(3, 0, 0, 3, {EntreeDGCT(EmN(13))}),
    };
    TableGrapheResultats[1].MetaMatiere.Couleur = 0x123456;
    // A non-zero group is what changes the axis's font colour; axis 0, whose resource has no
    // group, keeps 0.
    TableGrapheResultats[1].Ressources[0].Groupe = 7;
    ASSERT_EQ(NombreAxesGraphe(), 2) << "the first entry's first pupil has no value; the hidden column has no axis";
    EXPECT_EQ(ValeurClasseAxe(0), EmN(11));
    EXPECT_EQ(ValeurEleveAxe(0), EmN(9));
    EXPECT_EQ(CouleurFontAxe(0), 0u);
    EXPECT_EQ(LibelleAxe(1), "S2");
    EXPECT_EQ(ValeurClasseAxe(1), EmN(12));
    EXPECT_EQ(ValeurEleveAxe(1), kNoteSansValeur);
    EXPECT_EQ(CouleurAxe(1), 0x123456u);
    EXPECT_EQ(CouleurFontAxe(1), 0xFF0000u) << "a group's axis";
    // There are two axes, so index 2 is out of range and reads as no value.
    EXPECT_EQ(ValeurClasseAxe(2), kNoteSansValeur);
}

// Positions count from 1 and the palette has seven colours, so position 8 wraps round to the
// first. Position 0 gives the first colour as well.
TEST(CouleursGraphe, PaletteParPositionDansLaSelection) {
    const uint32_t attendues[] = {0x00FFFF, 0x00FFFF, 0x00FF00, 0xFF66FF, 0xFFFF00, 0x00CCFF, 0xFF99CC, 0x6666FF, 0x00FFFF};
    for (uint32_t p = 0; p <= 8; ++p) EXPECT_EQ(CouleurRangGraphe(p), attendues[p]) << p;
}

class DonneesGrapheEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        // The level average is an option held outside the fixture. It is saved, then switched off
        // so that the tests start from the same state whatever was set before; the one test about
        // the level turns it on itself.
        niveau_ = OptionGrapheActive(kOptionGrapheMoyenneNiveau);
        ActiverOptionGraphe(kOptionGrapheMoyenneNiveau, false);
    }
    void TearDown() override {
        ActiverOptionGraphe(kOptionGrapheMoyenneNiveau, niveau_);
        LibererTablesGraphe();
        essai::EcoleDesMoyennes::TearDown();
    }
    // The pupil's weighted average as the marks model gives it in the displayed calculation
    // context. It serves as the expected side, so the tests don't repeat by hand figures that
    // depend on the school's coefficients.
    TNote Moyenne(uint32_t eleve, uint32_t service) {
        return MoyennesEleveService(ContexteCalculAffiche(), eleve, service, 0, classe, true, false).Ponderee;
    }
    // Searches the table directly and not the columns, so that empty or hidden records are found
    // too. The pointer aims into TableGrapheResultats and must be fetched again after each build.
    const TEnregistrementGrapheResultats* Record(uint32_t meta) {
        for (const auto& r : TableGrapheResultats)
            if (r.MetaMatiere.Numero == meta) return &r;
        return nullptr;
    }
    bool niveau_ = false;
};

// With no pupil chosen, each entry carries only the class's distribution and an empty pupil list.
TEST_F(DonneesGrapheEcole, ModeClasse) {
    ConstruireDonneesGraphe({classe}, {});
    ASSERT_EQ(NombreColonnesGraphe(), 3);
    const TEnregistrementGrapheResultats* fr = Record(metaFR);
    ASSERT_NE(fr, nullptr);
    ASSERT_EQ(fr->Ressources.size(), 1u);
    EXPECT_EQ(fr->Ressources[0].Nom, "3A");
    EXPECT_EQ(fr->Ressources[0].Couleur, 0x00FFFFu);
    EXPECT_EQ(fr->Ressources[0].Groupe, 0u);
    ASSERT_EQ(fr->Ressources[0].Matieres.size(), 1u);
    ASSERT_EQ(fr->Ressources[0].Matieres[0].Entrees.size(), 1u);
    const TypeInfosMoyennesService& e = fr->Ressources[0].Matieres[0].Entrees[0];
    EXPECT_EQ(e.ServicePrincipal, FR);
    EXPECT_TRUE(e.Eleves.empty());
    // the distribution of A, B and C's averages (D joins in T2), as the marks model gives them
    TListeNotes l;
    ListeNotesInitialiser(l);
    // The list must be initialised before the first mark is added and freed after the distribution
    // has been computed from it, as nothing is read from it later.
    for (uint32_t x : {A, B, C}) ListeNotesAjouter(Moyenne(x, FR), kNoteUn, false, false, false, kNoteVingt, false, l);
    TypeRepartitionNotes attendue;
    CalculerRepartitionNotes(attendue, false, l);
    ListeNotesLiberer(l);
    EXPECT_EQ(e.Repartition.Moyenne, attendue.Moyenne);
    EXPECT_EQ(e.Repartition.Intervalles, attendue.Intervalles);
    EXPECT_EQ(e.Repartition.Haute, attendue.Haute);

    // maths: its sub-services' rows add nothing to the main service's one entry
    const TEnregistrementGrapheResultats* ma = Record(metaMA);
    ASSERT_NE(ma, nullptr);
    ASSERT_EQ(ma->Ressources.size(), 1u);
    size_t entrees = 0;
    // Entries are summed over all the subjects of the resource, so an extra one from a sub-service
    // would be seen wherever it was put.
    for (const auto& m : ma->Ressources[0].Matieres) entrees += m.Entrees.size();
    EXPECT_EQ(entrees, 1u);
    EXPECT_EQ(ma->Ressources[0].Matieres[0].Entrees[0].ServicePrincipal, MA);

    // Latin, given with the class and the group, is the group's resource
    const TEnregistrementGrapheResultats* lat = Record(metaLAT);
    ASSERT_NE(lat, nullptr);
    ASSERT_EQ(lat->Ressources.size(), 1u);
    EXPECT_EQ(lat->Ressources[0].Groupe, groupe);
    EXPECT_EQ(lat->Ressources[0].Nom, "LATIN");
    // A group takes a fixed grey and not a colour from the palette, which goes by position in the
    // selection.
    EXPECT_EQ(lat->Ressources[0].Couleur, 0xEAEAEAu);
    EXPECT_EQ(lat->Ressources[0].Matieres[0].Entrees[0].Repartition.Moyenne, EmN(12)) << "A 15, B 9";

    // One class processed once gives one general average. The number of periods is known even
    // without a pupil; only the evolution table needs one.
    ASSERT_EQ(MoyennesGeneralesClasseGraphe.size(), 1u);
    EXPECT_TRUE(MoyennesGeneralesEleveGraphe.empty());
    EXPECT_EQ(NombrePeriodesEvolution(), 3);
    EXPECT_TRUE(TableGrapheEvolution.empty()) << "no pupil, no evolution";
}

// A class average under 10 in an optional service removes its entry. The record itself stays in
// the table, marked Vide, so the columns fall from three to two while Record still finds it.
TEST_F(DonneesGrapheEcole, FacultatifSousDixSansEntree) {
    // A (15 + 7) / 2 = 11, B (9 + 7) / 2 = 8: the optional service's class average is 9.50
    Noter(Test(LAT, 1, essai::kEmT1), {EmN(7), EmN(7), kEmRien, kEmRien});
    ConstruireDonneesGraphe({classe}, {});
    EXPECT_EQ(NombreColonnesGraphe(), 2);
    const TEnregistrementGrapheResultats* lat = Record(metaLAT);
    ASSERT_NE(lat, nullptr);
    EXPECT_TRUE(lat->Ressources.empty());
    EXPECT_EQ(lat->Vide, 1);
    EXPECT_EQ(OrdreGrapheResultats().back(), lat) << "an empty record after the others";
}

// The class average is (10.00 + 13) / 2 = 11.50, enough to keep the entry. For a pupil, exactly
// 10.00 is not enough: the value must be above 10. He keeps his place in Eleves with
// kNoteSansValeur, so the list still lines up with the selection.
TEST_F(DonneesGrapheEcole, FacultatifADixEleveSansValeur) {
    // A (15 + 5) / 2 = 10.00, B (9 + 17) / 2 = 13: the entry stays, A's value does not
    Noter(Test(LAT, 1, essai::kEmT1), {EmN(5), EmN(17), kEmRien, kEmRien});
    ConstruireDonneesGraphe({classe}, {A, B});
    const TEnregistrementGrapheResultats* lat = Record(metaLAT);
    ASSERT_NE(lat, nullptr);
    ASSERT_EQ(lat->Ressources.size(), 1u);
    const TypeInfosMoyennesService& e = lat->Ressources[0].Matieres[0].Entrees[0];
    ASSERT_EQ(e.Eleves.size(), 2u);
    EXPECT_EQ(e.Eleves[0].Eleve, A);
    EXPECT_EQ(e.Eleves[0].Valeur, kNoteSansValeur);
    EXPECT_EQ(e.Eleves[1].Valeur, EmN(13));
}

TEST_F(DonneesGrapheEcole, ModeElevesCouleursEtUnPassageParEntree) {
    // Zeros and repeats are dropped and the order of first appearance is kept. Colours are given
    // after that: A, third in the call, becomes second and gets 0x00FF00, not the third colour.
    ConstruireDonneesGraphe({classe}, {C, 0, A, C});
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{C, A}));
    const TEnregistrementGrapheResultats* fr = Record(metaFR);
    ASSERT_NE(fr, nullptr);
    ASSERT_EQ(fr->Ressources.size(), 1u);
    ASSERT_EQ(fr->Ressources[0].Matieres[0].Entrees.size(), 1u) << "the class processed for each pupil adds no second entry";
    const TypeInfosMoyennesService& e = fr->Ressources[0].Matieres[0].Entrees[0];
    ASSERT_EQ(e.Eleves.size(), 2u);
    EXPECT_EQ(e.Eleves[0].Eleve, C);
    EXPECT_EQ(e.Eleves[0].Couleur, 0x00FFFFu);
    EXPECT_EQ(e.Eleves[0].Nom.substr(0, 1), "C");
    EXPECT_EQ(e.Eleves[0].Valeur, Moyenne(C, FR));
    EXPECT_EQ(e.Eleves[1].Eleve, A);
    EXPECT_EQ(e.Eleves[1].Couleur, 0x00FF00u);
    EXPECT_EQ(e.Eleves[1].Valeur, Moyenne(A, FR));
    // Latin's group: A only follows it
    const TEnregistrementGrapheResultats* lat = Record(metaLAT);
    ASSERT_NE(lat, nullptr);
    ASSERT_EQ(lat->Ressources.size(), 1u);
    ASSERT_EQ(lat->Ressources[0].Matieres[0].Entrees[0].Eleves.size(), 1u);
    EXPECT_EQ(lat->Ressources[0].Matieres[0].Entrees[0].Eleves[0].Eleve, A);
    EXPECT_EQ(CompterObjetsGraphe(0), 2);
    // The class is processed once for each pupil, so the general averages hold two class figures
    // for a single class, one beside each pupil's.
    EXPECT_EQ(MoyennesGeneralesClasseGraphe.size(), 2u);
    EXPECT_EQ(MoyennesGeneralesEleveGraphe.size(), 2u);
    EXPECT_TRUE(TableGrapheEvolution.empty()) << "two pupils, no evolution";
}

// The evolution is built only for a single pupil. The first loop gathers the expected values from
// the bar data, period by period, copying them because each build replaces the records they come
// from.
TEST_F(DonneesGrapheEcole, EvolutionDUnEleveParTrimestre) {
    // each period's value is the one the bar graph shows with that period displayed
    std::vector<TNote> parPeriode;
    for (uint32_t p : {1u, 2u, 3u}) {
        Periode(p);
        ConstruireDonneesGraphe({classe}, {B});
        const TEnregistrementGrapheResultats* fr = Record(metaFR);
        ASSERT_NE(fr, nullptr) << p;
        parPeriode.push_back(fr->Ressources[0].Matieres[0].Entrees[0].Eleves[0].Valeur);
    }
    // The period is put back to 2 before the build under test. The evolution needs figures from
    // all three periods, and the later check on PeriodeAffichee makes sure that the walk leaves
    // the displayed one as it was.
    Periode(2);
    ConstruireDonneesGraphe({classe}, {B});
    ASSERT_EQ(NombreColonnesEvolution(), 3);
    // Record can't be used here: the evolution has its own table and its own record type.
    const TEnregistrementGrapheEvolution* fr = nullptr;
    for (const auto& r : TableGrapheEvolution)
        if (r.MetaMatiere.Numero == metaFR) fr = &r;
    ASSERT_NE(fr, nullptr);
    ASSERT_EQ(fr->Services.size(), 1u);
    EXPECT_EQ(fr->Services[0].ServicePrincipal, FR);
    ASSERT_EQ(fr->Services[0].Periodes.size(), 3u);
    const char* cles[] = {"TvlAffResultatClasseGraphiqueT1", "TvlAffResultatClasseGraphiqueT2", "TvlAffResultatClasseGraphiqueT3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fr->Services[0].Periodes[i].Valeur, parPeriode[i]) << i;
        EXPECT_EQ(fr->Services[0].Periodes[i].Libelle, TraduireCle(cles[i])) << i;
    }
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u) << "the period shown stays";
    EXPECT_EQ(PeriodesColonneEvolution(0).size(), 3u);
}

// The display is in semesters, so two periods are expected instead of three. Their labels still
// come from the T1 and T2 keys, and each service must have as many period slots as there are
// periods.
TEST_F(DonneesGrapheEcole, SemestresAfficheesClasseEnTrimestres) {
    AffichagePeriodes.GenreAffiche = 2;
    ChoisirPeriodeCalcul(2, kPeriodeS1);
    ConstruireDonneesGraphe({classe}, {A});
    EXPECT_EQ(NombrePeriodesEvolution(), 2);
    std::string t;
    LibellePeriodeGraphe(0, t);
    EXPECT_EQ(t, TraduireCle("TvlAffResultatClasseGraphiqueT1"));
    LibellePeriodeGraphe(1, t);
    EXPECT_EQ(t, TraduireCle("TvlAffResultatClasseGraphiqueT2"));
    for (const auto& r : TableGrapheEvolution)
        for (const auto& s : r.Services) EXPECT_EQ(s.Periodes.size(), 2u);
}

// A pupil without a class builds nothing. The label starts as "x" to prove that an index without a
// period clears the caller's string and doesn't leave it untouched.
TEST_F(DonneesGrapheEcole, SansClasseRienEtLibellesVides) {
    ConstruireDonneesGraphe({}, {A});
    EXPECT_TRUE(TableGrapheResultats.empty());
    EXPECT_TRUE(TableGrapheEvolution.empty());
    EXPECT_EQ(NombreColonnesGraphe(), 0);
    std::string t = "x";
    LibellePeriodeGraphe(0, t);
    EXPECT_EQ(t, "");
}

TEST_F(DonneesGrapheEcole, MoyenneDuNiveauDansLEnTete) {
    ActiverOptionGraphe(kOptionGrapheMoyenneNiveau, true);
    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    // NumeroCourant gives the level just created because creation leaves it current.
    // ModifierNiveauClasse in turn works on the current class, so the class table must first be
    // moved to 3A.
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ConstruireDonneesGraphe({classe}, {});
    const TEnregistrementGrapheResultats* fr = Record(metaFR);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->Niveau.Niveau, niveau);
    EXPECT_EQ(fr->Niveau.Libelle, "TROISIEME");
    TNote b = 0, t = 0, p = 0;
    // The level must be the current record while its averages are computed, hence the call inside
    // SurEnregistrement. Of the three results, the header shows the last one. With a single class
    // in the level it must equal that class's own average.
    SurEnregistrement(UniteNiveaux(), niveau, [&] { CalculerMoyennesClassesMatiere(ContexteCalculAffiche(), metaFR, 0, b, t, p); });
    EXPECT_EQ(fr->Niveau.MoyenneNiveau, p);
    EXPECT_EQ(fr->Niveau.MoyenneNiveau, fr->Ressources[0].Matieres[0].Entrees[0].Repartition.Moyenne) << "one class in the level";
}

} // namespace
