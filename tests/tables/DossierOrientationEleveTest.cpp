// The guidance entry screen's working record of one pupil: twelve steps whatever entries exist, the
// nature taken at the level of the chosen class, sector and zone for the council's kinds only, and
// the first foreign language found among the options, the last match winning. Nothing is journalled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EssaiOrientation.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/DossierOrientationEleve.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlSecteurDActivite.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

// Shared fixture: a guidance test base with the pupil's working record attached for the length of
// each test, plus helpers that create a record and hand back its number.
class DossierOrientation : public essai::BaseOrientation {
protected:
    void SetUp() override {
        BaseOrientation::SetUp();
        // Attached after the base set-up and detached before the base tear-down, so the working
        // record only lives while the base environment does.
        AttacherDossierOrientationEleve();
    }
    void TearDown() override {
        DetacherDossierOrientationEleve();
        BaseOrientation::TearDown();
    }
    // Creations return a bool, not a number, so the helpers read the number from the table's
    // current record. It must be read at once, before another creation in the same table moves
    // that position.
    static uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    static uint32_t NouvelEleve(const std::string& nom, uint8_t appel = 0) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Appel = appel;
        // EXPECT rather than ASSERT in the helpers that return a value: a fatal assertion compiles
        // only in a function returning void.
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return Courant(UniteEleves());
    }
    static uint32_t NouvelleClasse(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        // a new class may already take a level
        if (ClasseCourante().Niveau != niveau) {
            // Takes no class number and works on the current class, so it has to follow the
            // creation directly.
            EXPECT_TRUE(ModifierNiveauClasse(niveau));
        }
        // Also covers niveau 0, where the tests rely on the class really having no level.
        EXPECT_EQ(ClasseCourante().Niveau, niveau);
        return Courant(UniteClasses());
    }
    static uint32_t NouvelleMatiere(const std::string& libelle, const std::string& code) {
        EXPECT_TRUE(CreerMatiere(libelle, code, 0, 0, false));
        return Courant(UniteMatieres());
    }
    static uint32_t NouvelleLV1(const std::string& libelle) {
        EXPECT_TRUE(LV1sCreer(libelle));
        return Courant(UniteLV1s());
    }
    static void Entree(uint32_t eleve, uint8_t genre, uint32_t voeu, uint32_t orientation, uint32_t specialite, uint32_t zone) {
        ASSERT_TRUE(CreerOrientationEleve(eleve, genre, voeu, 2));
        // The entry just created is read back, given three more fields and written whole, which
        // keeps the values set by the creation.
        OrientationEleve r = OrientationEleveCourante();
        r.Orientation = orientation;
        r.Specialite = specialite;
        r.Zone = zone;
        ASSERT_TRUE(ModifierOrientationEleve(r));
    }
    static void Options(uint32_t eleve, uint8_t annee, const std::vector<uint32_t>& matieres) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        // Ranks start at 1 and the flag is false for the first option only: {3, 0} gives subject 3
        // rank 1 with false, then subject 0 rank 2 with true.
        for (size_t i = 0; i < matieres.size(); ++i)
            ASSERT_TRUE(CreerRelationMatiereEleve(matieres[i], eleve, int32_t(i + 1), i > 0, annee));
    }
};

// What one step should hold. Record numbers are known only at run time, so flags say whether a
// field must carry the number created by the test or 0.
struct EtapeAttendue {
    uint8_t genre;
    uint32_t voeu;
    bool avecEntree;
    bool avecNature;
    bool avecSecteurZone;
};

TEST_F(DossierOrientation, DouzeEtapesNatureAuNiveauDeLaClasseChoisie) {
    const uint32_t niveau = CreerNiveauModifiable("3EME");
    ASSERT_NE(niveau, 0u);
    const uint32_t classe = NouvelleClasse("3A", niveau);
    const uint32_t sansNiveau = NouvelleClasse("3B", 0);
    ASSERT_TRUE(NaturesCreer("Passage"));
    const uint32_t nature = Courant(UniteNatures());
    ASSERT_TRUE(OrientationsCreer("2GT", 1));
    const uint32_t liee = Courant(UniteOrientations());
    ASSERT_TRUE(OrientationsCreer("CAP", 1));
    const uint32_t nonLiee = Courant(UniteOrientations());
    // The nature belongs to the pair of orientation and level. Only liee gets such a link, so an
    // entry on nonLiee must end with nature 0.
    ASSERT_TRUE(RelationsOrientationNiveauCreer(liee, niveau, nature));
    ASSERT_TRUE(SecteursDActiviteCreer("Tertiaire"));
    const uint32_t secteur = Courant(UniteSecteursDActivite());
    ASSERT_TRUE(SpecialitesCreer("Vente", liee));
    Specialite s = SpecialiteCourante();
    // The sector is set on the speciality, never on an entry, so a step can only obtain it by
    // going through the entry's speciality.
    s.Secteur = secteur;
    ASSERT_TRUE(SpecialitesModifier(s));
    const uint32_t specialite = Courant(UniteSpecialites());
    ASSERT_TRUE(ZonesCreer("Secteur"));
    const uint32_t zone = Courant(UniteZones());

    const uint32_t eleve = NouvelEleve("MARTIN", 1);
    const uint32_t autre = NouvelEleve("PETIT");
    const uint32_t sansEntree = NouvelEleve("DURAND");
    // The family's wish 1 has a speciality and a zone that its step does not take; second step:
    // wish 3 without wish 2, on an orientation the level does not know.
    Entree(eleve, 1, 1, liee, specialite, zone);
    Entree(eleve, 2, 3, nonLiee, 0, 0);
    Entree(eleve, 4, 1, liee, specialite, zone);
    // Another pupil's entry, at kind 6 wish 1: that step must stay empty for eleve, which shows
    // that loading keeps pupils apart.
    Entree(autre, 6, 1, liee, specialite, zone);

    const std::vector<EtapeAttendue> cas = {
        {1, 1, true, true, false},   {1, 2, false, false, false}, {1, 3, false, false, false}, {1, 4, false, false, false},
        {2, 1, false, false, false}, {2, 2, false, false, false}, {2, 3, true, false, false},  {2, 4, false, false, false},
        {3, 1, false, false, false}, {4, 1, true, true, true},    {5, 1, false, false, false}, {6, 1, false, false, false},
    };
    // Built after the creations above, because the last check wants it still empty after three
    // loads and the step searches.
    essai::JournalCommandesCourantes journal;
    ChargerOrientationEleve(eleve, classe);
    // Fetched once and read again after the later loads: the test counts on the same object being
    // refilled.
    DossierOrientationEleve* d = DossierOrientationEleveCourant();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Eleve, eleve);
    EXPECT_EQ(d->Classe, classe);
    EXPECT_EQ(d->Appel, 1);
    ASSERT_TRUE(d->Etapes);
    // Kinds 1 and 2 have four wishes each and kinds 3 to 6 have one: 4 + 4 + 1 + 1 + 1 + 1 = 12.
    EXPECT_EQ(d->Etapes->size(), 12u);
    // The classes table stays on the chosen class and the levels table on its level.
    EXPECT_EQ(Courant(UniteClasses()), classe);
    EXPECT_EQ(Courant(UniteNiveaux()), niveau);
    for (const EtapeAttendue& c : cas) {
        SCOPED_TRACE("genre " + std::to_string(c.genre) + " voeu " + std::to_string(c.voeu));
        // The search moves EtapeCourante, so it must succeed before that is dereferenced.
        ASSERT_TRUE(TrouverEtapeOrientation(c.genre, c.voeu));
        const EtapeOrientation& e = *d->EtapeCourante;
        EXPECT_EQ(e.Genre, c.genre);
        EXPECT_EQ(e.Voeu, c.voeu);
        if (c.avecEntree) {
            // Wish comes before kind here, the reverse of TrouverEtapeOrientation. Both are
            // integers, so a swap would compile.
            ASSERT_TRUE(OrientationsEleveTrouver(eleve, c.voeu, c.genre));
            EXPECT_EQ(e.Entree, Courant(UniteOrientationsEleve()));
        } else {
            EXPECT_EQ(e.Entree, 0u);
        }
        EXPECT_EQ(e.Nature, c.avecNature ? nature : 0u);
        EXPECT_EQ(e.Secteur, c.avecSecteurZone ? secteur : 0u);
        EXPECT_EQ(e.Zone, c.avecSecteurZone ? zone : 0u);
    }
    // Just past both bounds: kind 3 has no second wish, and there is no kind 7.
    EXPECT_FALSE(TrouverEtapeOrientation(3, 2));
    EXPECT_FALSE(TrouverEtapeOrientation(7, 1));

    // A class without level gives no nature; a pupil without entries still has twelve empty steps.
    ChargerOrientationEleve(eleve, sansNiveau);
    ASSERT_TRUE(TrouverEtapeOrientation(1, 1));
    EXPECT_NE(d->EtapeCourante->Entree, 0u);
    EXPECT_EQ(d->EtapeCourante->Nature, 0u);
    ChargerOrientationEleve(sansEntree, classe);
    ASSERT_EQ(d->Etapes->size(), 12u);
    // The OR is zero only when all four numbers are zero.
    for (const auto& [cle, e] : *d->Etapes) EXPECT_EQ(e.Entree | e.Nature | e.Secteur | e.Zone, 0u);
    EXPECT_TRUE(journal.Lignes().empty());
}

TEST_F(DossierOrientation, PositionDesEtapesEmpileeEtRendue) {
    const uint32_t classe = NouvelleClasse("3A", 0);
    ChargerOrientationEleve(NouvelEleve("MARTIN"), classe);
    DossierOrientationEleve* d = DossierOrientationEleveCourant();
    ASSERT_TRUE(TrouverEtapeOrientation(2, 4));
    // Positions stack up: 2/4 then 1/1 are saved and the search moves on to 6/1, so the first
    // restore gives 1/1 and the second 2/4.
    SauverPositionEtapes();
    ASSERT_TRUE(TrouverEtapeOrientation(1, 1));
    SauverPositionEtapes();
    ASSERT_TRUE(TrouverEtapeOrientation(6, 1));
    RestaurerPositionEtapes();
    EXPECT_EQ(d->EtapeCourante->Genre, 1);
    RestaurerPositionEtapes();
    EXPECT_EQ(d->EtapeCourante->Genre, 2);
    EXPECT_EQ(d->EtapeCourante->Voeu, 4u);
    // An empty stack leaves the step where it is.
    RestaurerPositionEtapes();
    EXPECT_EQ(d->EtapeCourante->Genre, 2);

    // Detached, the pair touches no table: a position the caller saved is still his to restore.
    ASSERT_TRUE(OrientationsCreer("2GT", 1));
    const uint32_t premiere = Courant(UniteOrientations());
    ASSERT_TRUE(OrientationsCreer("CAP", 1));
    const uint32_t seconde = Courant(UniteOrientations());
    DetacherDossierOrientationEleve();
    ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), premiere));
    // The table's own saved position is premiere while it stands on seconde. Had the detached pair
    // consumed that position, the restore below would fail or end elsewhere.
    StockageSauverPosition(UniteOrientations().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), seconde));
    SauverPositionEtapes();
    RestaurerPositionEtapes();
    EXPECT_TRUE(StockageRestaurerPosition(UniteOrientations().Table()));
    EXPECT_EQ(Courant(UniteOrientations()), premiere);
    AttacherDossierOrientationEleve();
}

// Options and expected result are given as indexes, since the record numbers exist only once the
// test has created them.
struct CasLV1 {
    const char* nom;
    std::vector<int> options; // indexes in the subjects below, in rank order
    int attendue;             // index in the LV1 records, -1 none
};

TEST_F(DossierOrientation, LV1DeLaDerniereOptionQuiCorrespond) {
    // Subjects: their label says LV1 or not, their code names an LV1 record or not.
    const std::vector<uint32_t> matieres = {
        NouvelleMatiere("Anglais LV1", "AGL1"), NouvelleMatiere("Espagnol LV1", "ESP1"),
        NouvelleMatiere("Allemand lv1", "ALL1"), NouvelleMatiere("Latin", "LAT"), NouvelleMatiere("Russe LV1", "RUS1"),
    };
    const std::vector<uint32_t> lv1 = {NouvelleLV1("AGL1"), NouvelleLV1("ESP1"), NouvelleLV1("ALL1"), NouvelleLV1("LAT")};
    const uint32_t classe = NouvelleClasse("3A", 0);
    // A match needs both the label and a record for the code. With {1, 0} Espagnol has rank 1 and
    // Anglais rank 2, yet Espagnol is expected, as with {0, 1}: rank does not decide. With {0, 4}
    // Russe has no record and must not wipe out the Anglais already found.
    const std::vector<CasLV1> cas = {
        {"sans option", {}, -1},
        {"code connu, libelle sans LV1", {3}, -1},
        {"lv1 en minuscules", {2}, -1},
        {"une qui correspond", {3, 0}, 0},
        {"deux : le plus grand numero gagne", {0, 1}, 1},
        {"deux, rangs inverses", {1, 0}, 1},
        {"LV1 sans enregistrement apres une qui correspond", {0, 4}, 0},
    };
    for (const CasLV1& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh pupil for each case, so options do not pile up from one case to the next.
        const uint32_t eleve = NouvelEleve(c.nom);
        std::vector<uint32_t> options;
        for (int i : c.options) options.push_back(matieres[size_t(i)]);
        Options(eleve, 1, options);
        // Last year's options are another set.
        Options(eleve, 0, {matieres[2], matieres[3]});
        ChargerOrientationEleve(eleve, classe);
        EXPECT_EQ(ChercherLV1Eleve(1), c.attendue < 0 ? 0u : lv1[size_t(c.attendue)]);
        // Year 0 holds Allemand, whose label has lv1 in lower case, and Latin, whose label has
        // none: neither counts, although both codes have a record.
        EXPECT_EQ(ChercherLV1Eleve(0), 0u);
    }
    std::string texte;
    // Reads the pupil loaded last by the loop; the labels come in rank order, joined by a comma
    // and a space.
    LireOptionsEleve(0, texte);
    EXPECT_EQ(texte, "Allemand lv1, Latin");
    DetacherDossierOrientationEleve();
    // That same pupil gave the AGL1 record while attached, so the 0 comes from detaching.
    EXPECT_EQ(ChercherLV1Eleve(1), 0u);
    AttacherDossierOrientationEleve();
}

TEST_F(DossierOrientation, LibelleDuGenreSurSeptBits) {
    std::string a, b;
    LibelleGenreEtape(4, a);
    // 0x84 is 1000 0100 in binary: without the top bit, 4 remains, hence the same label.
    LibelleGenreEtape(0x84, b);
    // Without this, two empty strings would pass as equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    LibelleGenreEtape(1, a);
    LibelleGenreEtape(2, b);
    EXPECT_EQ(a, b);
    // The string last served kind 1 and must come back empty, not untouched.
    LibelleGenreEtape(0, a);
    EXPECT_TRUE(a.empty());
}

} // namespace
