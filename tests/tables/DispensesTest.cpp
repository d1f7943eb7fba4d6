// The exemptions: their one disk layout read and written byte for byte, the refusals that change
// nothing, the last day included, the year's bounds, and the course places they cover.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EssaiQuinzaine.h"
#include "OctetsHex.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/temps/DifferencesImportAbsences.h"

using namespace tvl;

namespace {

std::vector<uint8_t> disReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

class Dispenses_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        eleve = disEleve("DURAND");
        autre = disEleve("MARTIN");
        ASSERT_TRUE(CreerMatiere("EPS", "EPS", 0, 0, false));
        eps = StockageNumeroRecordCourant(UniteMatieres().Table());
        ASSERT_TRUE(CreerMatiere("MUSIQUE", "MUS", 0, 0, false));
        musique = StockageNumeroRecordCourant(UniteMatieres().Table());
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t disEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t disIdent(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    static bool AllerEleve(uint32_t n) { return StockageAllerAuRecord(UniteEleves().Table(), n); }
    uint32_t eleve = 0, autre = 0, eps = 0, musique = 0;
};

// The 80 bytes: ident, pupil and subject idents, 4 bytes of padding, the two dates, the comment and 7
// bytes of padding. Read, then written back byte for byte; idents found nowhere become 0.
TEST_F(Dispenses_, OctetsDuDisque) {
    essai::Disque d(80);
    d.U32(0, 7).U32(4, disIdent(UniteEleves(), autre)).U32(8, disIdent(UniteMatieres(), eps));
    d.Octets(16, disReel(46266.0)).Octets(24, disReel(46567.0)).Chaine(32, "certificat du 01/09");
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    DispensesCharger(flux, 1);
    ASSERT_TRUE(DispensesTrouverParIdent(7));
    const Dispense& r = DispenseCourante();
    EXPECT_EQ(r.Eleve, autre);
    EXPECT_EQ(r.Matiere, eps);
    EXPECT_EQ(r.Debut, 46266.0);
    EXPECT_EQ(r.Fin, 46567.0);
    EXPECT_EQ(r.Commentaire.Texte(), "certificat du 01/09");
    FluxBaseMemoire ecrit;
    DispensesEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);
    std::vector<uint8_t> disque(80, 0xEE);
    ASSERT_TRUE(DispensesConvertirVersDisque(&DispenseCourante(), disque.data(), 3, 1));
    EXPECT_EQ(disque, octets) << "the per-table file's writer: the same bytes, padding zeroed";

    essai::Disque perdu(80);
    perdu.U32(0, 8).U32(4, 999).U32(8, 999).Octets(16, disReel(1.0)).Octets(24, disReel(2.0));
    FluxBaseMemoire flux2(perdu);
    DispensesCharger(flux2, 1);
    ASSERT_TRUE(DispensesTrouverParIdent(8));
    EXPECT_EQ(DispenseCourante().Eleve, 0u);
    EXPECT_EQ(DispenseCourante().Matiere, 0u);
    // The per-table file registers the one size.
    ReseauLibererRegistre();
    DispensesDeclarerTable();
    const DescripteurTable* e = ReseauEntree(UniteDispenses().IndexRegistre());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TailleDisque, 80);
    ReseauLibererRegistre();
}

// Each refusal answers False and leaves the table and the ident counter as they were; a record cut
// short fails the load with a French message.
TEST_F(Dispenses_, RefusSansChangement) {
    ASSERT_TRUE(DispenseCreer(eleve, eps, "", 46266, 46300));
    struct Cas {
        const char* Nom;
        std::function<bool()> Essai;
    } cas[] = {
        {"same pupil, subject and dates", [&] { return DispenseCreer(eleve, eps, "autre", 46266, 46300); }},
        {"no pupil", [&] { return DispenseCreer(0, eps, "", 46266, 46300); }},
        {"unknown pupil", [&] { return DispenseCreer(999, eps, "", 46266, 46300); }},
        {"no subject", [&] { return DispenseCreer(eleve, 0, "", 46266, 46300); }},
        {"unknown subject", [&] { return DispenseCreer(eleve, 999, "", 46266, 46300); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t compteur = UniteDispenses().Compteur();
        essai::Journal journal;
        EXPECT_FALSE(c.Essai());
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(UniteDispenses().Compteur(), compteur);
        EXPECT_EQ(DispensesNombre(), 1u);
    }
    EXPECT_TRUE(DispenseCreer(eleve, musique, "", 46266, 46300)) << "the same dates for another subject";
    EXPECT_TRUE(DispenseCreer(autre, eps, "", 46266, 46300)) << "and for another pupil";
    ASSERT_TRUE(DispenseCreer(eleve, eps, std::string(50, 'x'), 46301, 46310));
    EXPECT_EQ(DispenseCourante().Commentaire.Texte(), std::string(40, 'x'));
    // A change into a duplicate is refused, the record kept.
    Dispense r = DispenseCourante();
    r.Debut = 46266;
    r.Fin = 46300;
    EXPECT_FALSE(DispenseModifier(r));
    EXPECT_EQ(DispenseCourante().Debut, 46301.0);

    const uint32_t avant = DispensesNombre();
    essai::Disque d(80);
    d.U32(0, 50).U32(4, disIdent(UniteEleves(), eleve));
    const std::vector<uint8_t> entier = d;
    std::vector<uint8_t> court(entier.begin(), entier.begin() + 40);
    FluxBaseMemoire tronque(court);
    try {
        DispensesCharger(tronque, 1);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(DispensesNombre(), avant);
}

// The last day is included; the walks survive a callback that deletes; the school year's end clips
// or deletes; the period text; a pupil's deletion takes his exemptions.
TEST_F(Dispenses_, DatesEtParcours) {
    essai::Quinzaine q;
    using Q = essai::Quinzaine;
    ASSERT_TRUE(DispenseCreer(eleve, eps, "", Q::Jour(1), Q::Jour(30, 6)));
    EXPECT_EQ(DispenseTextePeriode(), TraduireCle("TvlDispenseDu") + " 01/09/2026 " + TraduireCle("TvlDispenseAu") + " 30/06/2027");
    ASSERT_TRUE(DispenseCreer(eleve, musique, "", Q::Jour(7), Q::Jour(9)));
    ASSERT_TRUE(DispenseCreer(eleve, eps, "", Q::Jour(1, 7), Q::Jour(10, 7)));
    ASSERT_TRUE(DispenseCreer(autre, eps, "", Q::Jour(1), Q::Jour(2)));
    ASSERT_TRUE(AllerEleve(eleve));
    struct Cas {
        uint32_t Matiere;
        double Jour;
        bool Dispense;
    } cas[] = {{musique, Q::Jour(6), false}, {musique, Q::Jour(7), true},  {musique, Q::Jour(9) + 0.75, true},
               {musique, Q::Jour(10), false}, {eps, Q::Jour(30, 6), true},  {eps, Q::Jour(5, 7), false},
               {eps, Q::Jour(31, 8), false}};
    for (const Cas& c : cas)
        EXPECT_EQ(EleveEstDispenseMatiereLe(c.Matiere, c.Jour), c.Dispense) << c.Matiere << " " << c.Jour;
    EXPECT_EQ(EleveCompterDispenses(), 3u);
    double premiere = 0, derniere = 0;
    DispensesBornesDates(premiere, derniere);
    EXPECT_EQ(premiere, Q::Jour(1));
    EXPECT_EQ(derniere, Q::Jour(10, 7));

    // The year ends on 2 July: the one from 1 to 10 July ends then; one starting later goes.
    ASSERT_TRUE(DispenseCreer(autre, musique, "", Q::Jour(3, 7), Q::Jour(8, 7)));
    q.calendrier.DernierJour = Q::Jour(2, 7);
    DispensesAjusterFinAnnee();
    EXPECT_EQ(DispensesNombre(), 4u);
    DispensesBornesDates(premiere, derniere);
    EXPECT_EQ(derniere, Q::Jour(2, 7));
    q.calendrier.PremierJour = Q::Jour(3);
    DispensesSupprimerAvantAnnee();
    EXPECT_EQ(DispensesNombre(), 3u) << "the other pupil's, ending on 2 September";

    std::vector<uint32_t> vus;
    EleveParcourirDispenses(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(DispenseCourante().Matiere);
            return !DispenseSupprimer();
        },
        &vus);
    EXPECT_EQ(vus, (std::vector<uint32_t>{eps, eps, musique})) << "by subject, then dates";
    EXPECT_EQ(DispensesNombre(), 0u);

    ASSERT_TRUE(DispenseCreer(autre, eps, "", Q::Jour(1), Q::Jour(2)));
    const auto compter = CompteurEleve(DonneeEleve::Dispenses);
    ASSERT_TRUE(compter);
    EXPECT_EQ(compter(autre, 0, 1e6), 1u);
    ExecuterEtapeSuppressionEleve(CascadeEleve::Dispenses, autre);
    EXPECT_EQ(DispensesNombre(), 0u);
}

// The course places an exemption covers: only its subject's courses, only worked places (the
// closed Wednesday afternoon and a holiday give none), the last day included, and within the period.
TEST_F(Dispenses_, PlacesDeCoursCouvertes) {
    essai::Quinzaine q;
    using Q = essai::Quinzaine;
    // Places of the week among the open days: Monday 0-3, Tuesday 4-7, Wednesday 8-11 ...
    q.Cours({{1, eps, 0, 1, 2},      // Monday 09h-11h: one morning, one afternoon place
             {2, eps, 0, 10, 2},     // Wednesday afternoon, not worked
             {3, musique, 0, 4, 4}}); // Tuesday, another subject
    ASSERT_TRUE(DispenseCreer(eleve, eps, "", Q::Jour(7), Q::Jour(14)));
    struct Cas {
        const char* Nom;
        double De, A;
        uint32_t Places, Matin;
    } cas[] = {
        {"its whole span: two Mondays", Q::Jour(1), Q::Jour(30), 4, 2},
        {"the last day included", Q::Jour(14), Q::Jour(14), 2, 1},
        {"a Monday from 10h", Q::Jour(7) + 10 / 24.0, Q::Jour(7) + 11.5 / 24.0, 1, 0},
        {"a week without its Monday", Q::Jour(8), Q::Jour(13), 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const PlacesDispensees p = EleveCompterPlacesDispensees(eleve, c.De, c.A);
        EXPECT_EQ(p.Places, c.Places);
        EXPECT_EQ(p.Matin, c.Matin);
    }
    ASSERT_TRUE(DispensesTrouverParIdent(1));
    EXPECT_EQ(DispenseDonnerNombrePlaces(), 4u);
    EXPECT_EQ(EleveCompterPlacesDispensees(autre, Q::Jour(1), Q::Jour(30)).Places, 0u);
    // A public holiday on the second Monday.
    ASSERT_TRUE(CreerJourFerie(Q::Jour(14), Q::Jour(14)));
    EXPECT_EQ(EleveCompterPlacesDispensees(eleve, Q::Jour(1), Q::Jour(30)).Places, 2u);
    ASSERT_TRUE(AllerEleve(eleve));
    EXPECT_TRUE(EleveEstDispenseEntrePlaces(Q::Place(7, 0), Q::Place(7, 3)));
    EXPECT_FALSE(EleveEstDispenseEntrePlaces(Q::Place(8, 0), Q::Place(8, 3))) << "Tuesday: music only";
    EXPECT_FALSE(EleveEstDispenseEntrePlaces(Q::Place(21, 0), Q::Place(21, 3))) << "after the exemption";
}

// Merging another base's exemptions: one the base has already is left, another is created under a
// new ident, the correspondence of idents noted; while the absence import found differences, none.
TEST_F(Dispenses_, FusionDepuisUneAutreBase) {
    ::essai::GardeCrochet<FichierBasePourDonnees> entete{FichierBaseDonnees};
    std::vector<std::string> correspondances;
    FichierBaseDonnees.EstTableSelectionnee = [](int table) { return table == 107; };
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        correspondances.push_back(std::to_string(table) + ":" + std::to_string(lu) + ">" + std::to_string(base));
    };
    ASSERT_TRUE(DispenseCreer(eleve, eps, "", 46266, 46300));
    auto disque = [&](uint32_t ident, uint32_t matiere) {
        essai::Disque d(80);
        d.U32(0, ident).U32(4, disIdent(UniteEleves(), eleve)).U32(8, disIdent(UniteMatieres(), matiere));
        d.Octets(16, disReel(46266.0)).Octets(24, disReel(46300.0));
        return std::vector<uint8_t>(d);
    };
    std::vector<uint8_t> deux = disque(40, eps), autre = disque(41, musique);
    deux.insert(deux.end(), autre.begin(), autre.end());
    FluxBaseMemoire flux(deux);
    DispensesCharger(flux, 2);
    EXPECT_EQ(DispensesNombre(), 2u);
    EXPECT_EQ(correspondances, (std::vector<std::string>{"107:41>2"}));
    EXPECT_FALSE(DispensesTrouverParIdent(41));

    NoterDifferenceImportAbsences(kDifferenceImportJoursFeries);
    FluxBaseMemoire encore(disque(42, musique));
    ASSERT_TRUE(DispensesTrouverParIdent(2));
    ASSERT_TRUE(DispenseSupprimer());
    DispensesCharger(encore, 1);
    EffacerDifferencesImportAbsences();
    EXPECT_EQ(DispensesNombre(), 1u);
}

} // namespace
