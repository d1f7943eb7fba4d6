// The teachers' absences: their disk records before and after 8.0.1, the unique teacher, reason and
// first place, the period texts, the defaults that create nothing, the merge lookup, the old-style
// absences handed to the timetable, and the statistics' selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "OctetsHex.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EmploiDuTempsPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/personnes/Referentiels.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

class AbsencesProfesseurs_ : public ::testing::Test {
protected:
    essai::GardeCrochet<EmploiDuTempsPourDonnees> edt_{EmploiDuTempsDonnees};
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        dupont = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("LEROY", "Paul"));
        leroy = NumeroCourant(UniteProfesseurs());
        motif = apRecord(".MAP");
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        ConversionEnCours = false;
        essai::RendreBase();
    }
    static uint32_t apRecord(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        std::vector<uint8_t> r(u->Description().TailleMemoire, 0);
        EXPECT_TRUE(u->Creer(r.data(), u->Commande(1, 0)));
        return NumeroCourant(*u);
    }
    static uint32_t apIdent(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    static AbsenceProfesseur apAbsence(uint32_t professeur, uint32_t motif, int32_t premiere, int32_t derniere) {
        AbsenceProfesseur r{};
        r.Professeur = professeur;
        r.Motif = motif;
        r.PremierePlace = premiere;
        r.DernierePlace = derniere;
        return r;
    }
    uint32_t dupont = 0, leroy = 0, motif = 0;
};

// The 20 bytes read and written back; the 28 bytes of older bases lose the replacement in the
// single file; a record cut short changes nothing.
TEST_F(AbsencesProfesseurs_, OctetsDuDisque) {
    essai::Disque d(20);
    d.U32(0, 9).U32(4, 12).U32(8, 15).U32(12, apIdent(*UniteParTag(".MAP"), motif)).U32(16, apIdent(UniteProfesseurs(), leroy));
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    AbsencesProfesseursCharger(flux, 1);
    ASSERT_TRUE(AbsencesProfesseursTrouverParIdent(9));
    EXPECT_EQ(AbsenceProfesseurCourante().PremierePlace, 12);
    EXPECT_EQ(AbsenceProfesseurCourante().DernierePlace, 15);
    EXPECT_EQ(AbsenceProfesseurCourante().Motif, motif);
    EXPECT_EQ(AbsenceProfesseurCourante().Professeur, leroy);
    FluxBaseMemoire ecrit;
    AbsencesProfesseursEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);

    VersionFichierLu = {8, 0, 0, 5};
    essai::Disque ancien(28);
    ancien.U32(0, 10).U32(4, 20).U32(8, 21).U32(12, 999).U32(16, apIdent(UniteProfesseurs(), dupont));
    ancien.U32(20, apIdent(UniteProfesseurs(), leroy)).U32(24, 0);
    FluxBaseMemoire f(ancien);
    AbsencesProfesseursCharger(f, 1);
    ASSERT_TRUE(AbsencesProfesseursTrouverParIdent(10));
    EXPECT_EQ(AbsenceProfesseurCourante().Professeur, dupont);
    EXPECT_EQ(AbsenceProfesseurCourante().Motif, 0u) << "a reason found nowhere";
    EXPECT_TRUE(TableAbsencesProfesseursAnciennes().empty()) << "the single file drops the replacement";

    VersionFichierLu = {9, 0, 1, 6};
    std::vector<uint8_t> court(octets.begin(), octets.begin() + 12);
    FluxBaseMemoire tronque(court);
    EXPECT_THROW(AbsencesProfesseursCharger(tronque, 1), EChargementBase);
    EXPECT_EQ(AbsencesProfesseursNombre(), 2u);
}

TEST_F(AbsencesProfesseurs_, UniciteEtDefauts) {
    {
        // An empty table: the command and an empty bracket, no record.
        essai::Journal journal;
        AbsencesProfesseursCreerParDefaut();
        EXPECT_EQ(journal.Texte(), "V1 D1 |");
        EXPECT_EQ(AbsencesProfesseursNombre(), 0u);
    }
    ASSERT_TRUE(CreerAbsenceProfesseur(apAbsence(dupont, motif, 4, 7)));
    const uint32_t compteur = UniteAbsencesProfesseurs().Compteur();
    EXPECT_FALSE(CreerAbsenceProfesseur(apAbsence(dupont, motif, 4, 9)));
    EXPECT_EQ(UniteAbsencesProfesseurs().Compteur(), compteur);
    EXPECT_TRUE(CreerAbsenceProfesseur(apAbsence(dupont, 0, 4, 9))) << "another reason";
    EXPECT_TRUE(CreerAbsenceProfesseur(apAbsence(leroy, motif, 4, 9))) << "another teacher";
    {
        essai::Journal journal;
        AbsencesProfesseursCreerParDefaut();
        EXPECT_EQ(journal.Texte(), "") << "a table with records: nothing at all";
    }
    ASSERT_TRUE(AbsencesProfesseursTrouver(dupont, motif, 4));
    EXPECT_EQ(AbsenceProfesseurCourante().DernierePlace, 7);
    uint32_t n = 0;
    ProfesseurParcourirAbsences(dupont, [](void* p) { return ++*static_cast<uint32_t*>(p), false; }, &n);
    EXPECT_EQ(n, 2u);
    {
        LongSet vide{};
        LongSetInitialiser(vide);
        essai::Journal journal;
        SupprimerAbsencesProfesseurs(vide);
        EXPECT_EQ(journal.Texte(), "");
        LongSetLiberer(vide);
    }
    SupprimerToutesAbsencesProfesseurs();
    EXPECT_EQ(AbsencesProfesseursNombre(), 0u);
}

// Same day: "le dd/mm de h1 à h2", the end the day's end on its last place, else the start of the
// place after; different days begin with a space.
TEST_F(AbsencesProfesseurs_, LibellePeriode) {
    essai::Quinzaine q;
    auto heure = [](int32_t n) {
        std::string t;
        RecupererLibelleHeureDebut(n, t);
        return t;
    };
    const std::string a = TraduireCle("EcnAffGrilleAbsRetEleveA"), de = TraduireCle("EcnAffGrilleAbsRetEleveDe");
    // Places 4..7 are Tuesday 1 September, four places a day.
    EXPECT_EQ(AbsenceProfesseurLibellePeriode(5, 6, false), "01/09 " + de + " " + heure(1) + " " + a + " " + heure(3));
    EXPECT_EQ(AbsenceProfesseurLibellePeriode(5, 7, true),
              TraduireCle("EcnAffGrilleAbsRetEleveLe") + " 01/09 " + de + " " + heure(1) + " " + a + " " + heure(4));
    EXPECT_EQ(AbsenceProfesseurLibellePeriode(6, 9, true), " " + TraduireCle("TvlAbsenceProfesseurDu") + " 01/09 " + a + " " + heure(2) +
                                                               " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " 02/09 " + a + " " +
                                                               heure(2));
    EXPECT_NE(heure(4), heure(3));
}

// The old-style absences of a per-table file read while converting: each becomes an absence, and
// the timetable gets them with their replacements; nothing without a conversion.
TEST_F(AbsencesProfesseurs_, ConversionDesAnciennes) {
    const uint32_t maths = apRecord(".MAT");
    std::vector<AbsenceProfesseurAncienne> recues;
    EmploiDuTempsDonnees.ConvertirAbsencesProfesseursAnciennes = [&](const std::vector<AbsenceProfesseurAncienne>& v) {
        recues = v;
        for (const AbsenceProfesseurAncienne& a : v) EXPECT_TRUE(AbsencesProfesseursTrouver(a.Professeur, a.Motif, a.PremierePlace));
        return false;
    };
    struct Cas {
        int32_t Remplacant;
        uint32_t Matiere;
        int32_t Attendu;
        uint32_t MatiereAttendue;
    } cas[] = {{-1, 0, -1, 0}, {-5, 0, 0, 0}, {int32_t(apIdent(UniteProfesseurs(), leroy)), apIdent(UniteMatieres(), maths),
                                             int32_t(leroy), maths}, {4242, 4242, 0, 0}};
    int32_t place = 0;
    for (const Cas& c : cas) {
        essai::Disque d(28);
        d.U32(0, 50 + uint32_t(place)).U32(4, uint32_t(place)).U32(8, uint32_t(place) + 1).U32(16, apIdent(UniteProfesseurs(), dupont));
        d.U32(20, uint32_t(c.Remplacant)).U32(24, c.Matiere);
        AbsenceProfesseur lu{};
        const std::vector<uint8_t> octets = d;
        DecodageDepuisFichierTable = true;
        UniteAbsencesProfesseurs().Description().Dispositions.front().Decoder(octets.data(), &lu, UniteAbsencesProfesseurs().Description());
        DecodageDepuisFichierTable = false;
        place += 10;
    }
    ASSERT_EQ(TableAbsencesProfesseursAnciennes().size(), 4u);
    EXPECT_FALSE(ConvertirAnciennesAbsencesProfesseurs(false)) << "no conversion running";
    EXPECT_TRUE(recues.empty());
    ASSERT_EQ(TableAbsencesProfesseursAnciennes().size(), 4u) << "kept for a conversion";
    ConversionEnCours = true;
    EXPECT_FALSE(ConvertirAnciennesAbsencesProfesseurs(false));
    ConversionEnCours = false;
    ASSERT_EQ(recues.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recues[i].Remplacant, cas[i].Attendu);
        EXPECT_EQ(recues[i].Matiere, cas[i].MatiereAttendue);
    }
    EXPECT_EQ(AbsencesProfesseursNombre(), 4u);
    EXPECT_TRUE(TableAbsencesProfesseursAnciennes().empty());
}

// Merging another base: an absence whose ident the base lacks is looked up by its slot, 0 for
// every record read from a file, so it meets the base's first absence of slot 0 and is not added.
TEST_F(AbsencesProfesseurs_, RechercheDeFusion) {
    ASSERT_TRUE(CreerAbsenceProfesseur(apAbsence(dupont, motif, 4, 7)));
    const uint32_t ident = AbsenceProfesseurCourante().Ident;
    std::vector<std::pair<uint32_t, uint32_t>> correspondances;
    essai::GardeCrochet<FichierBasePourDonnees> fichier{FichierBaseDonnees};
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        if (table == 144) correspondances.push_back({lu, base});
    };
    essai::Disque d(20);
    d.U32(0, 77).U32(4, 30).U32(8, 31).U32(16, apIdent(UniteProfesseurs(), leroy));
    ModeTransfert = true;
    FluxBaseMemoire flux(d);
    AbsencesProfesseursCharger(flux, 1);
    ModeTransfert = false;
    EXPECT_EQ(AbsencesProfesseursNombre(), 1u);
    ASSERT_EQ(correspondances.size(), 1u);
    EXPECT_EQ(correspondances[0], std::make_pair(77u, ident));
}

TEST_F(AbsencesProfesseurs_, SelectionDesStatistiques) {
    ASSERT_TRUE(CreerProfesseur("", "Sans nom"));
    StatistiquesAbsencesProfesseursInitialiserSelection();
    auto& s = SelectionStatistiqueAbsencesProfesseurs;
    EXPECT_EQ(s.Professeurs.Nombre, 2u);
    uint32_t position = 0;
    EXPECT_TRUE(LongSetChercher(dupont, s.Professeurs, position));
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
    const uint32_t martin = NumeroCourant(UniteProfesseurs());
    EXPECT_TRUE(LongSetChercher(martin, s.Professeurs, position)) << "a new teacher joins the chosen ones";
}

} // namespace
