// The records that refer to a reference table's records, as the program's modules register them
// (nothing installed by the tests): a record held is used, its deletion clears the field that holds
// it, and the base saved and reopened keeps the holder without it.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "basefile/EssaiBaseDisque.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/Commandes.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationsMef.h"

using namespace tvl;

namespace {

// Makes current the first record of the unit that the test accepts; False when there is none.
bool AllerA(TUniteTable& u, const std::function<bool()>& est) {
    // Zero stands for not found, which works because a real record number is taken to be non-zero.
    // The number is noted during the walk and the record made current afterwards, so the result
    // does not depend on where the walk leaves the table.
    uint32_t trouve = 0;
    u.Parcourir(1, [&] {
        if (est()) trouve = StockageNumeroRecordCourant(u.Table());
        return trouve != 0;
    });
    // The short circuit keeps a failed search from asking the store for record 0.
    return trouve != 0 && StockageAllerAuRecord(u.Table(), trouve);
}

// The pupil "RENVOI", the guardians "RENVOI" and the teacher "RENVOI" hold the references.
void CreerEleve(void (*regler)(Eleve&, uint32_t), uint32_t numero) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("RENVOI");
    e.Prenom.Affecter("Anne");
    // The reference is set before the record is created, so the pupil enters the table already
    // holding it. The setter is a plain function pointer, which is why the number travels as an
    // argument and not as a capture.
    regler(e, numero);
    EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
}
// On True the pupil is left current, so callers can read EleveCourant() straight away.
bool AllerEleve() {
    return AllerA(UniteEleves(), [] { return EleveCourant().Nom.Texte() == "RENVOI"; });
}
void CreerResponsables(void (*regler)(Responsables&, uint32_t), uint32_t numero) {
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    // Both guardians get the name, but the search below looks only at R[0]; the rows may put their
    // reference in either slot.
    r.R[0].Nom.Affecter("RENVOI");
    r.R[1].Nom.Affecter("RENVOI");
    regler(r, numero);
    // The qualifier picks the program's function, not this helper of the same name.
    EXPECT_TRUE(tvl::CreerResponsables(r));
}
bool AllerResponsables() {
    return AllerA(UniteResponsables(), [] { return ResponsablesCourant().R[0].Nom.Texte() == "RENVOI"; });
}
bool AllerClasse() {
    return AllerA(UniteClasses(), [] { return ClasseCourante().Nom.Texte() == "RENVOI"; });
}

// One row of the test. Every step is a plain function pointer, so only lambdas without captures
// fit, and the steps communicate through the current records of the tables and the number given to
// Tenir.
struct CasRenvoi {
    const char* Nom;
    TUniteTable& (*Unite)(); // the referred table
    bool (*Creer)();     // the referred record, current
    // Searches by content, not by record number, so it can still be used after a reopening and can
    // report a deletion.
    bool (*Retrouver)(); // makes it current; False once it is gone
    void (*Tenir)(uint32_t numero);
    // The holder's field; -1 when the holder itself is gone.
    int64_t (*Lire)();
    bool (*EstUtilise)(); // the referred record current
    void (*Supprimer)();
    // False for the two address country rows: such a holder does not count as a use, yet deleting
    // the country must still clear its field.
    bool Utilise; // what a holder makes of the question
};

// Several rows create the same record, such as Monaco; they do not clash because each case starts
// from a new base. In the nested lambdas the inner n is the setter's own parameter, not the outer
// one.
const CasRenvoi kCas[] = {
    {"regime of a pupil", UniteRegimesEleve, [] { return CreerRegimeEleve("Pension renvoi", 0); },
     [] { return RegimesEleveTrouverParLibelle("Pension renvoi"); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.AnneePrecedente.Regime = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().AnneePrecedente.Regime : -1; }, RegimeEleveEstUtilise,
     SupprimerRegimeEleve, true},
    {"establishment of a pupil", UniteEtablissements, [] { return CreerEtablissement("0691234A", "LYC", "Ampere", "Lyon"); },
     [] { return EtablissementsTrouverParCode("0691234A"); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.AnneeCourante.Etablissement = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().AnneeCourante.Etablissement : -1; }, EtablissementEstUtilise,
     SupprimerEtablissement, true},
    {"nationality of a pupil", UnitePays, [] { return CreerPays("MCO", "Monaco", "Monegasque"); }, [] { return PaysTrouverParNom("Monaco"); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.Nationalite = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().Nationalite : -1; }, PaysEstUtilise, SupprimerPays, true},
    {"address country of a pupil", UnitePays, [] { return CreerPays("MCO", "Monaco", "Monegasque"); }, [] { return PaysTrouverParNom("Monaco"); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.Pays = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().Pays : -1; }, PaysEstUtilise, SupprimerPays, false},
    {"module of a pupil", UniteMefs, [] { return CreerMef("247", "31122", "2NDE RENVOI"); }, [] { return MefsChercherParCodes("247", "31122"); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.AnneeCourante.Mef = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().AnneeCourante.Mef : -1; }, MefCourantEstUtilise, SupprimerMefCourant,
     true},
    {"status of a pupil", UniteEnumerations, [] { return CreerEnumeration("Boursier renvoi", 3); },
     [] { return EnumerationsTrouverParLibelle("Boursier renvoi", 3); },
     [](uint32_t n) { CreerEleve([](Eleve& e, uint32_t n) { e.Statut = n; }, n); },
     []() -> int64_t { return AllerEleve() ? EleveCourant().Statut : -1; }, EnumerationEstUtilisee, SupprimerEnumeration, true},
    {"civility of a second guardian", UniteCivilites, [] { return CreerCivilite("Maitre"); }, [] { return CivilitesTrouverParLibelle("Maitre"); },
     [](uint32_t n) { CreerResponsables([](Responsables& r, uint32_t n) { r.R[1].Civilite = n; }, n); },
     []() -> int64_t { return AllerResponsables() ? ResponsablesCourant().R[1].Civilite : -1; }, CiviliteEstUtilisee,
     SupprimerCivilite, true},
    {"situation of a guardian", UniteSituations, [] { return CreerSituation("90", "Veuf renvoi"); },
     [] { return AllerA(UniteSituations(), [] { return SituationCourante().Code.Texte() == "90"; }); },
     [](uint32_t n) { CreerResponsables([](Responsables& r, uint32_t n) { r.R[0].Situation = n; }, n); },
     []() -> int64_t { return AllerResponsables() ? ResponsablesCourant().R[0].Situation : -1; }, SituationEstUtilisee,
     SupprimerSituation, true},
    {"country of a guardian", UnitePays, [] { return CreerPays("MCO", "Monaco", "Monegasque"); }, [] { return PaysTrouverParNom("Monaco"); },
     [](uint32_t n) { CreerResponsables([](Responsables& r, uint32_t n) { r.R[1].Pays = n; }, n); },
     []() -> int64_t { return AllerResponsables() ? ResponsablesCourant().R[1].Pays : -1; }, PaysEstUtilise, SupprimerPays, false},
    {"social category of a guardian", UniteEnumerations, [] { return CreerEnumeration("Artisan renvoi", 0); },
     [] { return EnumerationsTrouverParLibelle("Artisan renvoi", 0); },
     [](uint32_t n) { CreerResponsables([](Responsables& r, uint32_t n) { r.R[0].CategorieSociale = n; }, n); },
     []() -> int64_t { return AllerResponsables() ? ResponsablesCourant().R[0].CategorieSociale : -1; }, EnumerationEstUtilisee,
     SupprimerEnumeration, true},
    {"civility of a teacher", UniteCivilites, [] { return CreerCivilite("Docteur"); }, [] { return CivilitesTrouverParLibelle("Docteur"); },
     [](uint32_t n) {
         ASSERT_TRUE(CreerProfesseur("RENVOI", "Paul"));
         // No teacher is passed, so this relies on the one just created being current.
         ASSERT_TRUE(ModifierCiviliteProfesseur(n));
     },
     []() -> int64_t { return ProfesseursTrouverParNom("RENVOI") ? ProfesseurCourant().Civilite : -1; }, CiviliteEstUtilisee,
     SupprimerCivilite, true},
    {"module of a class", UniteMefs, [] { return CreerMef("248", "31122", "1ERE RENVOI"); }, [] { return MefsChercherParCodes("248", "31122"); },
     [](uint32_t n) {
         ASSERT_TRUE(CreerClasse("RENVOI"));
         // A class holds its module through a record of the relation table, not through a field of
         // its own, so the class must be current here for its number to be read.
         ASSERT_TRUE(CreerRelationClasseMef(StockageNumeroRecordCourant(UniteClasses().Table()), n));
     },
     []() -> int64_t {
         if (!AllerClasse()) return -1;
         const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
         // Stays 0 both when the class has no link left and when its link has an empty Mef, so
         // either way of clearing the reference satisfies the test.
         int64_t mef = 0;
         UniteRelationsClasseMef().Parcourir(1, [&] {
             const auto& lien = *reinterpret_cast<const RelationClasseMef*>(UniteRelationsClasseMef().Tampon());
             // A link of this class whose Mef is 0 does not end the search; a later link with a
             // module would still be found.
             if (lien.Classe == classe) mef = lien.Mef;
             return mef != 0;
         });
         return mef;
     },
     MefCourantEstUtilise, SupprimerMefCourant, true},
};

class RenvoisReferentiels : public essai::BaseSurDisque, public ::testing::WithParamInterface<CasRenvoi> {
protected:
    void SetUp() override {
        PreparerCoquille();
        // Messages are swallowed, so one shown during a deletion or a reopening does not fail the
        // case.
        CoquilleDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        // Must be set before the base is created, and stay set: Rouvrir opens the same path again.
        choix = Chemin("Renvois.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    }
    // Saves, closes and reopens the base. Callers must find their records again afterwards. A
    // failed assertion leaves only this function, hence the ASSERT_NO_FATAL_FAILURE around its
    // calls.
    void Rouvrir() {
        EnregistrerBase(0);
        FermerBase();
        ASSERT_TRUE(OuvrirBase(*choix, false));
        ASSERT_TRUE(BaseChargee());
    }
};

// Runs one row through its whole life: created, held, reopened, deleted, reopened again. The usage
// question and the deletion act on the current record, so Retrouver comes before them after each
// reopening.
TEST_P(RenvoisReferentiels, TenuPuisRetireALaSuppression) {
    const CasRenvoi& c = GetParam();
    ASSERT_TRUE(c.Creer());
    const uint32_t numero = StockageNumeroRecordCourant(c.Unite().Table());
    EXPECT_FALSE(c.EstUtilise()) << "held by nobody yet";
    c.Tenir(numero);
    // Lire is signed and wider than a record number, so its -1 for a missing holder can never
    // equal one.
    EXPECT_EQ(c.Lire(), numero);
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    ASSERT_TRUE(c.Retrouver());
    EXPECT_EQ(c.EstUtilise(), c.Utilise) << "the registrations of the reopened base answer";
    // Read again instead of reusing numero, so the test does not require record numbers to survive
    // a reopening, only that the holder's field agrees with the new one.
    const uint32_t reouvert = StockageNumeroRecordCourant(c.Unite().Table());
    ASSERT_EQ(c.Lire(), reouvert);
    // Lire may move current records, and Supprimer deletes whichever is current, so the referred
    // record is selected again first.
    ASSERT_TRUE(c.Retrouver());
    c.Supprimer();
    EXPECT_FALSE(c.Retrouver()) << "deleted";
    // Zero and not -1: the holder must still exist with its field cleared, and not have been
    // deleted along with the record.
    EXPECT_EQ(c.Lire(), 0) << "the holder kept, without it";
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_FALSE(c.Retrouver());
    // Checks that the cleared field was itself saved, and that the old reference does not come
    // back from the files.
    EXPECT_EQ(c.Lire(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, RenvoisReferentiels, ::testing::ValuesIn(kCas), [](const auto& info) {
    std::string nom;
    // GoogleTest accepts only letters, digits and underscores here, so "regime of a pupil" becomes
    // "regime_of_a_pupil". Row names must stay distinct after this replacement. The cast matters
    // because isalnum is undefined for negative char values.
    for (const char* p = info.param.Nom; *p; ++p) nom += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return nom;
});

} // namespace
