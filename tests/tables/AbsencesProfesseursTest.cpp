// The teachers' absences: their disk records before and after 8.0.1, the unique teacher, reason and
// first place, the period texts, the defaults that create nothing, the merge lookup, the old-style
// absences kept for their conversion, and the statistics' selection.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EssaiQuinzaine.h"
#include "OctetsHex.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

class AbsencesProfesseurs_ : public ::testing::Test {
protected:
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

// On the fortnight year (four places of an hour a day, from 08h): each absence keeps its dates and
// hours when the origin or the grid moves, cut at the year's edges and the day's end.
class AbsencesProfesseursQuinzaine_ : public AbsencesProfesseurs_ {
protected:
    essai::Quinzaine quinzaine;
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    // The teacher's absences as "first-last", by first place.
    static std::string Places(uint32_t professeur) {
        std::string s;
        ProfesseurParcourirAbsences(
            professeur,
            [](void* p) {
                std::string& t = *static_cast<std::string*>(p);
                t += (t.empty() ? "" : " ") + std::to_string(AbsenceProfesseurCourante().PremierePlace) + "-" +
                     std::to_string(AbsenceProfesseurCourante().DernierePlace);
                return false;
            },
            &s);
        return s;
    }
};

// The origin a day later: every place four back. Created first, [9, 10] waits for [5, 6] to leave
// its new start; one across the new origin is cut to it, one wholly before it goes; one running past
// the year's last place is cut to it, one starting past it goes. The way back puts the places back.
TEST_F(AbsencesProfesseursQuinzaine_, DecalageDeLOrigine) {
    const double origine = OrigineGrille();
    const int32_t l = int32_t(ConvertirDateEnPlace(LireCalendrier().DernierJour)) + 3;
    const auto plage = [](int32_t debut, int32_t fin) { return std::to_string(debut) + "-" + std::to_string(fin); };
    for (auto [debut, fin] : {std::pair{9, 10}, {5, 6}}) ASSERT_TRUE(CreerAbsenceProfesseur(apAbsence(dupont, motif, debut, fin)));
    for (auto [debut, fin] : {std::pair{2, 5}, {0, 3}, {l - 1, l + 2}, {l + 1, l + 3}})
        ASSERT_TRUE(CreerAbsenceProfesseur(apAbsence(leroy, motif, debut, fin)));
    const struct {
        double ancienne, nouvelle;
        std::string dupont, leroy;
    } etapes[] = {
        {origine, origine + 1, "1-2 5-6", "0-1 " + plage(l - 5, l - 4)},
        {origine + 1, origine, "5-6 9-10", "4-5 " + plage(l - 1, l)},
        {origine, origine, "5-6 9-10", "4-5 " + plage(l - 1, l)},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.nouvelle - origine);
        FixerOrigineGrille(e.nouvelle);
        AbsencesProfesseursDecalerOrigine(e.ancienne);
        EXPECT_EQ(Places(dupont), e.dupont);
        EXPECT_EQ(Places(leroy), e.leroy);
    }
}

// From an hour to half an hour, eight places a day: 09h-11h and 11h-12h keep their hours. Then four
// places of forty minutes, the day ending at 10h40: 09h-11h ends with the day, one from 11h to the
// next day's 10h starts with that day, one from 11h to noon has nothing left and goes.
TEST_F(AbsencesProfesseursQuinzaine_, ConversionDeLaGrilleHoraire) {
    for (auto [debut, fin] : {std::pair{1, 2}, {7, 7}, {7, 9}}) {
        ASSERT_TRUE(CreerAbsenceProfesseur(apAbsence(debut == 7 && fin == 9 ? leroy : dupont, motif, debut, fin)));
    }
    quinzaine.grille.PlacesParJour = 8;
    GrilleHoraireBase.MinutesParPlace = 30;
    AbsencesProfesseursConvertirGrille(60, 4);
    EXPECT_EQ(Places(dupont), "2-5 14-15");
    EXPECT_EQ(Places(leroy), "14-19");
    quinzaine.grille.PlacesParJour = 4;
    GrilleHoraireBase.MinutesParPlace = 40;
    AbsencesProfesseursConvertirGrille(30, 8);
    EXPECT_EQ(Places(dupont), "1-3");
    EXPECT_EQ(Places(leroy), "8-10");
    quinzaine.grille.PlacesParJour = 0;
    AbsencesProfesseursConvertirGrille(40, 4);
    EXPECT_EQ(Places(dupont), "1-3") << "a grid of no place keeps everything";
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

// The old-style absences of a per-table file read while converting: each keeps its replacement
// in the work table and becomes an absence; nothing without a conversion.
TEST_F(AbsencesProfesseurs_, ConversionDesAnciennes) {
    const uint32_t maths = apRecord(".MAT");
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
    const std::vector<AbsenceProfesseurAncienne> lues = TableAbsencesProfesseursAnciennes();
    ASSERT_EQ(lues.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lues[i].Professeur, dupont);
        EXPECT_EQ(lues[i].Remplacant, cas[i].Attendu);
        EXPECT_EQ(lues[i].Matiere, cas[i].MatiereAttendue);
    }
    EXPECT_FALSE(ConvertirAnciennesAbsencesProfesseurs(false)) << "no conversion running";
    EXPECT_EQ(AbsencesProfesseursNombre(), 0u);
    ASSERT_EQ(TableAbsencesProfesseursAnciennes().size(), 4u) << "kept for a conversion";
    ConversionEnCours = true;
    EXPECT_FALSE(ConvertirAnciennesAbsencesProfesseurs(false)) << "no course to walk";
    ConversionEnCours = false;
    EXPECT_EQ(AbsencesProfesseursNombre(), 4u);
    for (const AbsenceProfesseurAncienne& a : lues) EXPECT_TRUE(AbsencesProfesseursTrouver(a.Professeur, a.Motif, a.PremierePlace));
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
    SelectionAbsencesProfesseurs s{};
    struct Rendre {
        SelectionAbsencesProfesseurs& s;
        SelectionAbsencesProfesseurs* avant;
        ~Rendre() {
            SuivreSelectionAbsencesProfesseurs(avant);
            LongSetLiberer(s.Matieres);
            LongSetLiberer(s.Professeurs);
        }
    } rendre{s, SuivreSelectionAbsencesProfesseurs(&s)};
    StatistiquesAbsencesProfesseursInitialiserSelection();
    EXPECT_EQ(s.Professeurs.Nombre, 2u);
    uint32_t position = 0;
    EXPECT_TRUE(LongSetChercher(dupont, s.Professeurs, position));
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Luc"));
    const uint32_t martin = NumeroCourant(UniteProfesseurs());
    EXPECT_TRUE(LongSetChercher(martin, s.Professeurs, position)) << "a new teacher joins the chosen ones";
}

} // namespace
