// The absences in the ministry's exchange format: every disk layout read and the current one
// written byte for byte, the half-day counts from the absence sequences and the worked half-days,
// the fitting of a new record among a pupil's ones, the merge and the sums of the report cards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"

using namespace tvl;

namespace {

using abfQ = essai::Quinzaine;

// Day of September 2026 and an hour.
double abfA(int jour, double heure) { return abfQ::Jour(jour) + heure / 24.0; }

uint32_t abfIdent(const char* tag, uint32_t numero) {
    TUniteTable& u = *UniteParTag(tag);
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
}

std::string abfTexte(const AbsenceFormatGEP& r) {
    std::ostringstream s;
    s << "e" << r.Eleve << " m" << r.Motif << " g" << int(r.Genre) << " " << FormaterDateHeure("dd hh:nn", r.Debut) << "-"
      << FormaterDateHeure("dd hh:nn", r.Fin) << " q" << (r.Genre == 0 ? r.DemiJournees : float(r.ValeurRetard));
    return s.str();
}

class AbsencesFormatGEP_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Saturday and Sunday closed; Wednesday afternoon already is.
        for (size_t i = 10; i < 14; ++i) quinzaine.calendrier.DemiJournees[i] = 0;
        eleve = abfEleve("DURAND");
        autre = abfEleve("MARTIN");
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(MotifAbsenceCreer("FAMILLE"));
        famille = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(MotifRetardCreer("BUS"));
        bus = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
        // Four one-hour sequences in the morning, three in the afternoon.
        for (auto [code, debut, fin, genre] :
             std::vector<std::tuple<const char*, const char*, const char*, uint8_t>>{{"M1", "08:00", "09:00", 0},
                                                                                   {"M2", "09:00", "10:00", 0},
                                                                                   {"M3", "10:00", "11:00", 0},
                                                                                   {"M4", "11:00", "12:00", 0},
                                                                                   {"S1", "13:00", "14:00", 2},
                                                                                   {"S2", "14:00", "15:00", 2},
                                                                                   {"S3", "15:00", "16:00", 2}})
            ASSERT_TRUE(CreerSequenceAbsence(code, debut, fin, genre));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    }
    void TearDown() override {
        DemiJourneesBrutesFormatGEP = false;
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    static uint32_t abfEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The pupil's records of the kind, in begin order.
    std::string Liste(uint8_t genre = 0) {
        std::string s;
        EleveParcourirAbsencesFormatGEP(
            genre, [&] { return s += (s.empty() ? "" : " | ") + abfTexte(AbsenceFormatGEPCourante()), false; }, 0,
            abfQ::Jour(30));
        return s;
    }
    bool Absence(uint32_t motif, double debut, double fin, float q) {
        return CreerAbsenceFormatGEP(kGenreGEPAbsence, eleve, motif, debut, fin, q, 0);
    }
    abfQ quinzaine;
    uint32_t eleve = 0, autre = 0, maladie = 0, famille = 0, bus = 0;
};

std::vector<uint8_t> abfDisque(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> mots,
                               std::initializer_list<std::pair<size_t, double>> reels = {}) {
    std::vector<uint8_t> o(taille, 0);
    for (auto [p, v] : mots) EcrireU32(v, &o[p]);
    for (auto [p, v] : reels) EcrireDouble(v, &o[p]);
    return o;
}

uint32_t abfBits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

} // namespace

// Each layout of the older base files, the pupil's and reason's idents read through their tables.
TEST_F(AbsencesFormatGEP_, ChaqueDispositionLue) {
    const uint32_t ie = abfIdent(".ELE", autre), im = abfIdent(".MOS", famille), ir = abfIdent(".MOR", bus);
    const std::string e = "e" + std::to_string(autre);
    auto courant = [&](uint8_t genre, uint32_t motif, uint32_t q) {
        auto o = abfDisque(40, {{0, 7}, {4, ie}, {8, motif}, {36, q}}, {{16, abfA(8, 9)}, {24, abfA(8, 11)}});
        o[32] = genre;
        return o;
    };
    auto genre36 = [&](uint8_t genre, uint32_t motif, uint32_t q) {
        auto o = abfDisque(36, {{0, 7}, {4, ie}, {8, motif}, {32, q}}, {{12, abfA(8, 9)}, {20, abfA(8, 11)}});
        o[28] = genre;
        return o;
    };
    struct Cas {
        const char* Nom;
        VersionFichier Version;
        std::vector<uint8_t> Octets;
        std::string Attendu;
    } cas[] = {
        {"hour codes: begin 3 is 10:00, end 4 is 12:00", {1, 0, 9, 0},
         abfDisque(40, {{0, 7}, {4, ie}, {8, im}, {28, 3}, {32, 4}}, {{12, abfQ::Jour(8)}, {20, abfQ::Jour(9)}}),
         e + " m" + std::to_string(famille) + " g0 08 10:00-09 12:00 q0"},
        {"hour code outside 1-10: midnight", {1, 0, 9, 0},
         abfDisque(40, {{0, 7}, {4, ie}, {8, im}, {28, 11}, {32, 0}}, {{12, abfQ::Jour(8)}, {20, abfQ::Jour(9)}}),
         e + " m" + std::to_string(famille) + " g0 08 00:00-09 00:00 q0"},
        {"32 bytes", {1, 1, 0, 0}, abfDisque(32, {{0, 7}, {4, ie}, {8, im}}, {{12, abfA(8, 9)}, {20, abfA(8, 11)}}),
         e + " m" + std::to_string(famille) + " g0 08 09:00-08 11:00 q0"},
        {"36 bytes, an absence", {2, 0, 0, 0}, genre36(0, im, abfBits(1.5f)), e + " m" + std::to_string(famille) + " g0 08 09:00-08 11:00 q1.5"},
        {"36 bytes, a lateness: reason among the lateness reasons", {2, 5, 0, 0}, genre36(1, ir, 12),
         e + " m" + std::to_string(bus) + " g1 08 09:00-08 11:00 q12"},
        {"current, an absence", {9, 0, 1, 6}, courant(0, im, abfBits(0.25f)),
         e + " m" + std::to_string(famille) + " g0 08 09:00-08 11:00 q0.25"},
        {"current, a lateness", {9, 0, 1, 6}, courant(1, ir, 12), e + " m" + std::to_string(bus) + " g1 08 09:00-08 11:00 q12"},
        {"an absence reason unknown here", {9, 0, 1, 6}, courant(0, 999, 0), e + " m0 g0 08 09:00-08 11:00 q0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VersionFichierLu = c.Version;
        AbsencesFormatGEPDefinirTable();
        FluxBaseMemoire flux(c.Octets);
        AbsencesFormatGEPCharger(flux, 1);
        ASSERT_EQ(AbsencesFormatGEPCompter(), 1u);
        ASSERT_TRUE(AbsencesFormatGEPTrouverParIdent(7));
        EXPECT_EQ(abfTexte(AbsenceFormatGEPCourante()), c.Attendu);
    }
    // A record of no pupil, or of a pupil this base does not have, is dropped.
    VersionFichierLu = {9, 0, 1, 6};
    AbsencesFormatGEPDefinirTable();
    auto sans = courant(0, im, 0);
    EcrireU32(0, &sans[4]);
    auto inconnu = courant(0, im, 0);
    EcrireU32(9999, &inconnu[4]);
    sans.insert(sans.end(), inconnu.begin(), inconnu.end());
    FluxBaseMemoire flux(sans);
    AbsencesFormatGEPCharger(flux, 2);
    EXPECT_EQ(AbsencesFormatGEPCompter(), 0u);
}

// The current layout, written byte for byte: the float of an absence, the integer of a lateness.
TEST_F(AbsencesFormatGEP_, DispositionCouranteEcrite) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 9), abfA(8, 11), 0.5f));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(9, 8.25), abfA(9, 9), 0, -3));
    FluxBaseMemoire ecrit;
    AbsencesFormatGEPEnregistrer(ecrit, nullptr);
    const uint32_t ie = abfIdent(".ELE", eleve);
    auto a = abfDisque(40, {{0, 1}, {4, ie}, {8, abfIdent(".MOS", maladie)}, {36, 0x3F000000}},
                       {{16, abfA(8, 9)}, {24, abfA(8, 11)}});
    auto r = abfDisque(40, {{0, 2}, {4, ie}, {8, abfIdent(".MOR", bus)}, {36, 0xFFFFFFFD}},
                       {{16, abfA(9, 8.25)}, {24, abfA(9, 9)}});
    r[32] = 1;
    a.insert(a.end(), r.begin(), r.end());
    EXPECT_EQ(ecrit.Octets(), a);
    // And read back as they were.
    AbsencesFormatGEPDefinirTable();
    FluxBaseMemoire relu(a);
    VersionFichierLu = {9, 0, 1, 6};
    AbsencesFormatGEPCharger(relu, 2);
    FluxBaseMemoire reecrit;
    AbsencesFormatGEPEnregistrer(reecrit, nullptr);
    EXPECT_EQ(reecrit.Octets(), a);
}

TEST_F(AbsencesFormatGEP_, CreationsRefusees) {
    EXPECT_FALSE(CreerAbsenceFormatGEP(0, 0, maladie, abfA(8, 9), abfA(8, 10), 1, 0)) << "no pupil";
    EXPECT_FALSE(CreerAbsenceFormatGEP(0, 999, maladie, abfA(8, 9), abfA(8, 10), 1, 0)) << "unknown pupil";
    EXPECT_FALSE(CreerAbsenceFormatGEP(0, eleve, 999, abfA(8, 9), abfA(8, 10), 1, 0)) << "unknown reason";
    EXPECT_FALSE(CreerAbsenceFormatGEP(1, eleve, famille, abfA(8, 9), abfA(8, 10), 1, 0)) << "no such lateness reason";
    EXPECT_FALSE(CreerAbsenceFormatGEP(2, eleve, 0, abfA(8, 9), abfA(8, 10), 1, 0)) << "no such kind";
    EXPECT_EQ(AbsencesFormatGEPCompter(), 0u);
    const uint32_t compteur = UniteAbsencesFormatGEP().Compteur();
    ASSERT_TRUE(CreerAbsenceFormatGEP(0, eleve, 0, abfA(8, 9), abfA(8, 10), 1, 0));
    EXPECT_EQ(AbsenceFormatGEPCourante().Ident, compteur + 1);
}

// The bounds of a record written together: both where they differ from the record, its other fields
// kept; an end before the begin writes nothing.
TEST_F(AbsencesFormatGEP_, BornesEcritesEnUneFois) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 8), abfA(8, 12), 0.8f));
    const uint32_t numero = StockageNumeroRecordCourant(UniteAbsencesFormatGEP().Table());
    struct Cas {
        const char* nom;
        double debut, fin;
        bool ecrit;
        double debutLu, finLu;
    };
    for (const Cas& c : {Cas{"both moved", abfA(9, 9), abfA(10, 11), true, abfA(9, 9), abfA(10, 11)},
                         Cas{"the end alone", abfA(9, 9), abfA(9, 12), true, abfA(9, 9), abfA(9, 12)},
                         Cas{"a single instant", abfA(9, 10), abfA(9, 10), true, abfA(9, 10), abfA(9, 10)},
                         Cas{"an end before the begin", abfA(9, 11), abfA(9, 10), false, abfA(9, 10), abfA(9, 10)}}) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsencesFormatGEP().Table(), numero));
        EXPECT_EQ(ModifierBornesAbsenceFormatGEP(c.debut, c.fin), c.ecrit);
        const std::optional<AbsenceFormatGEP> lu = LireEnregistrement<AbsenceFormatGEP>(numero);
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->Debut, c.debutLu);
        EXPECT_EQ(lu->Fin, c.finLu);
        EXPECT_EQ(lu->Motif, maladie);
        EXPECT_FLOAT_EQ(lu->DemiJournees, 0.8f) << "the quantity is not the bounds' to change";
    }
}

// Half-days from the sequences: a morning of four hours, an afternoon of three; Wednesday
// afternoon and the weekend closed; nothing before the school year's first day.
TEST_F(AbsencesFormatGEP_, DemiJournees) {
    struct Cas {
        const char* Nom;
        double Debut, Fin, Calcule, Brut;
    } cas[] = {
        {"one hour of the morning", abfA(8, 10), abfA(8, 11), 0.25, 1},
        {"the whole morning", abfA(8, 8), abfA(8, 12), 1, 1},
        {"from 9:00 to 15:00", abfA(8, 9), abfA(8, 15), 0.75 + 2.0 / 3, 2},
        {"Wednesday afternoon, closed", abfA(9, 13), abfA(9, 15), 0, 0},
        {"Wednesday 11:00 to 15:00: only the morning", abfA(9, 11), abfA(9, 15), 0.25, 1},
        {"Thursday 10:00 to Friday 11:00", abfA(10, 10), abfA(11, 11), 0.5 + 1 + 0.75, 3},
        {"Friday to Monday, the weekend closed", abfA(11, 8), abfA(14, 12), 1 + 1 + 1, 3},
        {"before the first day", EncoderDate(2026, 8, 31) + 8 / 24.0, EncoderDate(2026, 8, 31) + 12 / 24.0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        AbsenceFormatGEP r{};
        r.Debut = c.Debut;
        r.Fin = c.Fin;
        EXPECT_NEAR(DemiJourneesFormatGEP(r, false), c.Calcule, 1e-9);
        EXPECT_NEAR(DemiJourneesFormatGEP(r, true), c.Brut, 1e-9);
    }
}

// Room is made among the pupil's records of the same kind only; the quantities are not recomputed.
TEST_F(AbsencesFormatGEP_, FaireDeLaPlace) {
    ASSERT_TRUE(Absence(famille, abfA(8, 8), abfA(8, 12), 1.0f));
    ASSERT_TRUE(Absence(maladie, abfA(10, 8), abfA(10, 9), 0.25f));  // inside the new one
    ASSERT_TRUE(Absence(maladie, abfA(10, 11), abfA(10, 15), 0.9f)); // begins inside, ends after
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(8, 9), abfA(8, 10), 0, 5));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, autre, 0, abfA(8, 8), abfA(8, 12), 1, 0));
    AbsencesFormatGEPFaireDeLaPlace(kGenreGEPAbsence, abfA(8, 9), abfA(8, 11));
    AbsencesFormatGEPFaireDeLaPlace(kGenreGEPAbsence, abfA(10, 8), abfA(10, 12));
    const std::string e = "e" + std::to_string(eleve), f = " m" + std::to_string(famille), m = " m" + std::to_string(maladie);
    EXPECT_EQ(Liste(), e + f + " g0 08 08:00-08 09:00 q1 | " + e + f + " g0 08 11:00-08 12:00 q1 | " + e + m +
                           " g0 10 12:00-10 15:00 q0.9");
    EXPECT_EQ(Liste(1), e + " m" + std::to_string(bus) + " g1 08 09:00-08 10:00 q5");
    EXPECT_EQ(AbsencesFormatGEPCompter(), 5u) << "the other pupil's record is untouched";
}

// The adjusted creation: room made, then touching absences of one reason made one.
TEST_F(AbsencesFormatGEP_, CreationAjusteeEtFusion) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 8), abfA(8, 10), 0.5f));
    ASSERT_TRUE(Absence(famille, abfA(8, 13), abfA(8, 14), 0.3f));
    ASSERT_TRUE(CreerAbsenceFormatGEPAjustee(kGenreGEPAbsence, maladie, 0, 0.5f, abfA(8, 10), abfA(8, 12)));
    const std::string e = "e" + std::to_string(eleve), f = " m" + std::to_string(famille), m = " m" + std::to_string(maladie);
    EXPECT_EQ(Liste(), e + m + " g0 08 08:00-08 12:00 q1 | " + e + f + " g0 08 13:00-08 14:00 q0.3");
    // Another reason that touches stays apart; one over the old record cuts it first.
    ASSERT_TRUE(CreerAbsenceFormatGEPAjustee(kGenreGEPAbsence, famille, 0, 0.25f, abfA(8, 11), abfA(8, 13)));
    EXPECT_EQ(Liste(), e + m + " g0 08 08:00-08 11:00 q1 | " + e + f + " g0 08 11:00-08 14:00 q0.55");
    // A record held inside a longer one of the same reason does not shorten it.
    ASSERT_TRUE(Absence(maladie, abfA(9, 8), abfA(9, 12), 1.0f));
    ASSERT_TRUE(Absence(maladie, abfA(9, 9), abfA(9, 10), 0.25f));
    AbsencesFormatGEPFusionner(kGenreGEPAbsence);
    EXPECT_NE(Liste().find(e + m + " g0 09 08:00-09 12:00 q1.25"), std::string::npos) << Liste();
    // Lateness is never merged.
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(10, 8), abfA(10, 9), 0, 1));
    ASSERT_TRUE(CreerAbsenceFormatGEPAjustee(kGenreGEPRetard, bus, 2, 0, abfA(10, 9), abfA(10, 10)));
    EXPECT_EQ(EleveCompterAbsencesFormatGEP(kGenreGEPRetard, 0, abfQ::Jour(30)), 2u);
}

// The quantity a new record gets: a count entered by hand survives while the times still give the
// count it replaced.
TEST_F(AbsencesFormatGEP_, Ajuster) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 8), abfA(8, 12), 0.8f)); // computed 1, kept by hand at 0.8
    AbsenceFormatGEP n{};
    n.Genre = 0;
    n.Eleve = eleve;
    n.Debut = abfA(8, 8);
    n.Fin = abfA(8, 12);
    EXPECT_FLOAT_EQ(AbsenceFormatGEPAjuster(n, false), 0.8f);
    n.Fin = abfA(8, 10);
    EXPECT_NEAR(AbsenceFormatGEPAjuster(n, false), 0.5, 1e-9);
    n.Debut = abfA(9, 8);
    n.Fin = abfA(9, 9);
    EXPECT_NEAR(AbsenceFormatGEPAjuster(n, false), 0.25, 1e-9) << "nothing overlaps";
    n.Debut = abfA(8, 9);
    n.Fin = abfA(8, 10);
    AbsenceFormatGEPAjuster(n, true);
    EXPECT_EQ(AbsencesFormatGEPCompter(), 0u) << "the overlapping record deleted";
}

// The report cards' sums over a period: a record running out of it counts for its share; one
// beginning before the start and ending after the last day is not met by the walk.
TEST_F(AbsencesFormatGEP_, SommesDesBulletins) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 8), abfA(8, 12), 1.0f));
    ASSERT_TRUE(Absence(maladie, abfA(10, 8), abfA(11, 12), 4.0f)); // 2 + 1 computed: two thirds on Thursday
    ASSERT_TRUE(Absence(famille, abfA(7, 8), abfA(15, 12), 9.0f));  // over the whole period
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(8, 9), abfA(8, 9), 0, 3));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(10, 9), abfA(10, 9), 0, 4));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(21, 9), abfA(21, 9), 0, 50));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, autre, maladie, abfA(8, 8), abfA(8, 12), 1, 0));
    EXPECT_NEAR(EleveDemiJourneesFormatGEP(abfQ::Jour(8), abfQ::Jour(10)), 1 + 4.0 * 2 / 3, 1e-6);
    EXPECT_EQ(EleveCompterAbsencesFormatGEP(kGenreGEPAbsence, abfQ::Jour(8), abfQ::Jour(10)), 2u);
    EXPECT_EQ(EleveRetardsFormatGEP(abfQ::Jour(8), abfQ::Jour(10)), 7);
    EXPECT_EQ(AbsencesFormatGEPCompterAbsences(), 4u);
    EXPECT_EQ(AbsencesFormatGEPCompterRetards(), 3u);
    EXPECT_TRUE(EleveEstAbsentFormatGEP(kGenreGEPAbsence, eleve, abfA(8, 10)));
    EXPECT_FALSE(EleveEstAbsentFormatGEP(kGenreGEPAbsence, autre, abfA(8, 13)));
    // The pupil's deletion takes both kinds of its records.
    EleveSupprimerAbsencesFormatGEP();
    EXPECT_EQ(AbsencesFormatGEPCompter(), 1u);
}

// Raw counting: a half-day shared by one absence's end and the next one's start counts once.
TEST_F(AbsencesFormatGEP_, SommeBruteSansDoubleCompte) {
    ASSERT_TRUE(Absence(maladie, abfA(8, 8), abfA(8, 9), 1.0f));
    ASSERT_TRUE(Absence(famille, abfA(8, 10), abfA(8, 11), 1.0f));
    ASSERT_TRUE(Absence(famille, abfA(10, 13), abfA(10, 14), 1.0f));
    EXPECT_NEAR(EleveDemiJourneesFormatGEP(abfQ::Jour(8), abfQ::Jour(10)), 3, 1e-6);
    DemiJourneesBrutesFormatGEP = true;
    EXPECT_NEAR(EleveDemiJourneesFormatGEP(abfQ::Jour(8), abfQ::Jour(10)), 2, 1e-6);
}

TEST(AbsencesFormatGEPNombres, Lecture) {
    EXPECT_DOUBLE_EQ(LireReelFormatGEP("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(LireReelFormatGEP("2,25"), 2.25);
    EXPECT_DOUBLE_EQ(LireReelFormatGEP("x"), -1);
    EXPECT_DOUBLE_EQ(LireReelFormatGEP(""), -1);
    EXPECT_EQ(LireEntierFormatGEP("12"), 12);
    EXPECT_EQ(LireEntierFormatGEP("1.5"), -1);
}

namespace {

// The conversion into the program's absences and lateness. The sequences run from 08:00 to 16:00
// with the afternoon from 12:00, so the grid of four places a day becomes one of eight; the grid
// writer of the parameters is the fixture's own grid.
class ConversionFormatGEP_ : public AbsencesFormatGEP_ {
protected:
    void SetUp() override {
        AbsencesFormatGEP_::SetUp();
        AdministrationDonnees.AjusterGrilleHoraire = [this](const AjustementGrilleHoraire& g) {
            quinzaine.grille.PlacesParHeure = g.PlacesParHeure;
            quinzaine.grille.HeuresParJour = g.HeuresParJour;
            quinzaine.grille.PlacesParJour = g.PlacesParJour;
            quinzaine.grille.PremierePlaceApresMidi = g.PremierePlaceApresMidi;
            ++ajustements;
        };
        AdministrationDonnees.GrilleHoraireFigee = [this] { return figee; };
        AdministrationDonnees.FixerGrilleHoraireFigee = [this](bool f) { figee = f; };
        ASSERT_TRUE(connexion.ConnecterSansFenetre(::essai::kSecretaire));
    }
    void TearDown() override {
        ModeTransfert = false;
        AbsencesFormatGEP_::TearDown();
    }
    // Every absence "pupil:start-end:reason/report-card half-days" and lateness "pupil@place:value".
    std::string Converties() const {
        std::string s;
        UniteAbsences().Parcourir(1, [&] {
            const tvl::Absence& a = AbsenceCourante();
            s += (a.Eleve == eleve ? "e:" : "a:") + std::to_string(a.PlaceDebut) + "-" + std::to_string(a.PlaceFin) + ":" +
                 std::to_string(a.Motif) + "/" + std::to_string(a.DJBulletin) + " ";
            return false;
        });
        UniteRetards().Parcourir(1, [&] {
            const Retard& r = RetardCourant();
            s += (r.Eleve == eleve ? "e@" : "a@") + std::to_string(r.Place) + ":" + std::to_string(r.Duree) + " ";
            return false;
        });
        return s;
    }
    ::essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    ::essai::GardeCrochet<PasGrilleHoraire> grilleHoraire_{GrilleHoraireBase};
    ::essai::ConnexionDonnees connexion;
    bool figee = true;
    int ajustements = 0;
};

// Places of the fitted grid: day of September 2026 and slot from 08:00.
uint32_t cvgPlace(int jour, int creneau) { return uint32_t(abfQ::Jour(jour) - OrigineGrille()) * 8 + uint32_t(creneau); }

TEST_F(ConversionFormatGEP_, EnAbsencesEtRetards) {
    // A lateness placed before, on Tuesday 8 at 09:00, keeps its time on the new grid.
    ASSERT_TRUE(RetardCreer(autre, abfQ::Place(8, 1), 0, 0, "", 7));
    ASSERT_TRUE(Absence(maladie, abfA(8, 10), abfA(8, 12), 0.5f));       // Tuesday 10:00-12:00
    ASSERT_TRUE(Absence(famille, abfA(9, 8), abfA(10, 16), 2.375f));     // to the end of Thursday's last slot
    ASSERT_TRUE(Absence(0, abfA(14, 13), abfA(14, 15), 0.125f));         // halves to even
    ASSERT_TRUE(Absence(maladie, abfA(12, 8), abfA(12, 12), 1));         // a Saturday: removed
    ASSERT_TRUE(Absence(maladie, abfQ::Jour(1) - 5 + 0.375, abfQ::Jour(1) - 5 + 0.5, 1)); // before the grid: kept
    ASSERT_TRUE(Absence(famille, abfA(16, 6), abfA(16, 7), 1)); // wholly before the first hour: no place, kept
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, bus, abfA(11, 9), abfA(11, 9), 0, 5));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, eleve, 0, abfA(13, 9), abfA(13, 9), 0, 3)); // a Sunday
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, autre, 0, abfA(15, 19), abfA(15, 19), 0, 2)); // after the day
    ConvertirAbsencesFormatGEP();

    EXPECT_EQ(ajustements, 1);
    EXPECT_EQ(quinzaine.grille.PlacesParJour, 8);
    EXPECT_EQ(quinzaine.grille.HeuresParJour, 8);
    EXPECT_EQ(quinzaine.grille.PremierePlaceApresMidi, 4);
    EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, 60);
    EXPECT_FALSE(figee) << "a new number of places a day frees the labels";
    const auto p = [](int jour, int creneau) { return std::to_string(cvgPlace(jour, creneau)); };
    EXPECT_EQ(Converties(), "e:" + p(8, 2) + "-" + p(8, 3) + ":" + std::to_string(maladie) + "/50 " + "e:" + p(9, 0) + "-" +
                                p(10, 7) + ":" + std::to_string(famille) + "/238 " + "e:" + p(14, 5) + "-" + p(14, 6) +
                                ":0/12 " + "a@" + p(8, 1) + ":7 " + "e@" + p(11, 1) + ":5 " + "a@" + p(15, 7) + ":2 ");
    // Only the record before the year and the one with no place are left in the exchange format.
    EXPECT_EQ(UniteAbsencesFormatGEP().Compter(), 2u);
}

// A record off the half-hours asks for quarters of an hour (or tenths); the same number of places
// a day keeps labels that the grid flag keeps.
TEST_F(ConversionFormatGEP_, PasDeLaGrille) {
    struct Cas {
        int minutes;
        int32_t parHeure, minutesParPlace;
    } cas[] = {{30, 1, 60}, {45, 4, 15}, {20, 6, 10}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.minutes);
        quinzaine.grille.PlacesParHeure = 1;
        quinzaine.grille.PlacesParJour = 4;
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsencesFormatGEP();
        ASSERT_TRUE(Absence(maladie, abfA(8, 9), abfA(8, 10), 0.25f));
        ASSERT_TRUE(Absence(maladie, abfA(9, 9 + c.minutes / 60.0), abfA(9, 11), 0.5f));
        ConvertirAbsencesFormatGEP();
        EXPECT_EQ(quinzaine.grille.PlacesParHeure, c.parHeure);
        EXPECT_EQ(quinzaine.grille.PlacesParJour, 8 * c.parHeure);
        EXPECT_EQ(quinzaine.grille.PremierePlaceApresMidi, 4 * c.parHeure);
        EXPECT_EQ(GrilleHoraireBase.MinutesParPlace, c.minutesParPlace);
        // The half-hour start falls in its hour's slot; the finer grids start on their slot.
        UniteAbsences().Parcourir(1, [&] {
            if (AbsenceCourante().PlaceDebut / uint32_t(8 * c.parHeure) == cvgPlace(9, 0) / 8) {
                EXPECT_EQ(AbsenceCourante().PlaceDebut % uint32_t(8 * c.parHeure), uint32_t(c.parHeure * (1 + c.minutes / 60.0)));
            }
            return false;
        });
        UniteAbsences().Parcourir(1, [] {
            AbsenceSupprimer();
            return false;
        });
    }
    // Eight places a day again, labels kept by the flag: not rebuilt.
    figee = true;
    quinzaine.grille.PlacesParHeure = 1;
    quinzaine.grille.PlacesParJour = 8;
    ASSERT_TRUE(Absence(maladie, abfA(8, 9), abfA(8, 10), 0.25f));
    const auto avant = *quinzaine.grille.Debut;
    ConvertirAbsencesFormatGEP();
    EXPECT_TRUE(figee);
    EXPECT_EQ(*quinzaine.grille.Debut, avant);
}

// After a load, only in modification mode, outside a merge, for a base that does not keep this
// format, with records in it and no absence of the program's own.
TEST_F(ConversionFormatGEP_, ApresChargementSousConditions) {
    struct Cas {
        bool modification, transfert, garde, absenceDejaLa;
        bool convertie;
    } cas[] = {
        {true, false, false, false, true},  {false, false, false, false, false}, {true, true, false, false, false},
        {true, false, true, false, false},  {true, false, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(&c - cas);
        UniteAbsences().Parcourir(1, [] {
            AbsenceSupprimer();
            return false;
        });
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EleveSupprimerAbsencesFormatGEP();
        ASSERT_TRUE(Absence(maladie, abfA(8, 9), abfA(8, 10), 0.25f));
        if (c.absenceDejaLa) {
            ASSERT_TRUE(AbsenceCreer(autre, 0, 65, 66, 0));
        }
        ASSERT_TRUE(connexion.ConnecterSansFenetre(c.modification ? ::essai::kSecretaire : ::essai::kConsultation));
        ModeTransfert = c.transfert;
        AdministrationDonnees.AbsencesAuFormatGEP = [&] { return c.garde; };
        AbsencesFormatGEPApresChargement();
        ModeTransfert = false;
        EXPECT_EQ(UniteAbsencesFormatGEP().Compter(), c.convertie ? 0u : 1u);
        EXPECT_EQ(UniteAbsences().Compter(), c.convertie || c.absenceDejaLa ? 1u : 0u);
    }
}

// The staged records of the administrative import: a pupil without administrative code, or unknown,
// gets none.
TEST_F(ConversionFormatGEP_, ImportDesEnregistrementsPrepares) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    Eleve e = EleveCourant();
    e.CodeGEP.Affecter("0451234");
    ASSERT_TRUE(UniteEleves().Modifier(&e, CM_MODIFIER_ELEVE));
    const auto prepare = [](uint32_t qui, uint8_t genre, uint32_t motif) {
        AbsenceFormatGEP r;
        AbsenceFormatGEPVider(r);
        r.Eleve = qui;
        r.Genre = genre;
        r.Motif = motif;
        r.Debut = abfA(8, 9);
        r.Fin = abfA(8, 11);
        r.DemiJournees = 0.5f;
        r.ValeurRetard = 4;
        return r;
    };
    EXPECT_EQ(ImporterAbsencesFormatGEP({prepare(eleve, kGenreGEPAbsence, maladie), prepare(eleve, kGenreGEPRetard, bus),
                                         prepare(autre, kGenreGEPAbsence, maladie), prepare(9999, kGenreGEPAbsence, 0)}),
              2u);
    EXPECT_EQ(Liste(kGenreGEPAbsence), "e" + std::to_string(eleve) + " m" + std::to_string(maladie) + " g0 08 09:00-08 11:00 q0.5");
    EXPECT_EQ(Liste(kGenreGEPRetard), "e" + std::to_string(eleve) + " m" + std::to_string(bus) + " g1 08 09:00-08 11:00 q4");
}

} // namespace

namespace {

// A base that keeps the exchange format moves its absences and lateness there at the load, with the
// times of their places; converted back, they find their places and counts again.
TEST_F(ConversionFormatGEP_, AllerEtRetour) {
    ASSERT_TRUE(AbsenceCreer(eleve, maladie, abfQ::Place(8, 1), abfQ::Place(8, 2), 0));
    const int32_t dj = AbsenceCourante().DJBulletin;
    ASSERT_TRUE(AbsenceCreer(autre, 0, abfQ::Place(14, 0), abfQ::Place(15, 3), 0));
    ASSERT_TRUE(RetardCreer(eleve, abfQ::Place(10, 3), bus, 0, "", 5));
    const std::string avant = Converties();

    AdministrationDonnees.AbsencesAuFormatGEP = [] { return true; };
    AbsencesApresChargement();
    EXPECT_EQ(AbsencesNombre(), 0u);
    EXPECT_EQ(RetardsNombre(), 0u);
    std::ostringstream q;
    q << float(dj) / 100;
    EXPECT_EQ(Liste(kGenreGEPAbsence), "e" + std::to_string(eleve) + " m" + std::to_string(maladie) + " g0 08 09:00-08 11:00 q" + q.str());
    EXPECT_EQ(Liste(kGenreGEPRetard), "e" + std::to_string(eleve) + " m" + std::to_string(bus) + " g1 10 11:00-10 12:00 q1");
    // A second load finds the table filled: nothing moves twice.
    AbsencesApresChargement();
    EXPECT_EQ(UniteAbsencesFormatGEP().Compter(), 3u);

    AdministrationDonnees.AbsencesAuFormatGEP = [] { return false; };
    AbsencesFormatGEPApresChargement();
    EXPECT_EQ(UniteAbsencesFormatGEP().Compter(), 0u);
    EXPECT_EQ(quinzaine.grille.PlacesParJour, 4);
    // The lateness comes back with the exchange format's value for its minutes.
    std::string attendu = avant;
    attendu.replace(attendu.rfind(":5 "), 3, ":1 ");
    EXPECT_EQ(Converties(), attendu);
}

} // namespace
