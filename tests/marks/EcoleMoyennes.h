#pragma once
// The small school whose averages are worked out by hand in the marks tests, shared by the tests
// of the averages and of the report-card data.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
#include "GardeCrochet.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/temps/LibellesHeures.h"
#include "controls/EtatFenetre.h"
#include "controls/NotesPourEcrans.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"

namespace essai {
using namespace tvl;


constexpr TNote EmN(uint32_t unites, uint32_t centiemes = 0) { return TNote(unites * 256 + centiemes); }
constexpr TNote kEmAB = kNoteAbsent, kEmDI = kNoteDispense, kEmRien = kNoteSansValeurEncore;
constexpr double kEmT1 = 45950, kEmT2 = 46030, kEmT3 = 46120;

inline std::string EmTexte(TNote n) {
    if (!NoteEstNumerique(n)) return "code " + std::to_string(n);
    return std::to_string(NoteUnites(n)) + "." + (NoteCentiemes(n) < 10 ? "0" : "") + std::to_string(NoteCentiemes(n));
}

// The school of the averages (record numbers kept in the members):
//   class 3A, trimesters, period coefficients T1 1.00, T2 1.00, T3 2.00; group LATIN (A and B);
//   pupils A, B, C from the first day, D from 46000 (in T2);
//   FR  French, teacher P1, bonus points in T1 (A -1.50, B +2.00);
//   MA  maths, teacher P1, sub-services Ecrit (coefficient 2) and Oral (1), averaged by
//       sub-subject in every trimester;
//   LAT Latin, class 3A and group LATIN, teacher P2, an optional service.
class EcoleDesMoyennes : public ::testing::Test {
protected:
    ::essai::GardeCrochet<NotesPourDonnees> notes_{NotesDonnees};
    GardeContexteCalcul contexte_;
    uint8_t forme_ = TroisiemeMoyenne.FormeActive;

    void SetUp() override {
        ReinitialiserCrochetsTables();
        LibererTables();
        DefinirTables();
        // a school of its own: its services take a new process's defaults, not those of a base
        // another test left read
        InitialiserParametresServicesParDefaut();
        CalendrierBase c;
        c.PremierJour = 45900;
        c.DernierJour = 46200;
        c.Bornes = {45990, 46080, 46180, 46040, 46180, 46200};
        EcrireCalendrier(c);
        PeriodesCreerParDefaut();
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 1));
        CreerRelationsPeriodeClassePourClasse(classe);
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 3));
        ASSERT_TRUE(ModifierCoefficientRelationPeriodeClasse(EmN(2)));
        ASSERT_TRUE(GroupesCreer("LATIN"));
        groupe = NumeroCourant(UniteGroupes());
        for (const char* nom : {"A", "B", "C", "D"}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
        }
        A = eleves[0], B = eleves[1], C = eleves[2], D = eleves[3];
        for (uint32_t e : {A, B, C}) ASSERT_TRUE(CreerRelationClasseEleve(classe, e, 45900, 46200));
        ASSERT_TRUE(CreerRelationClasseEleve(classe, D, 46000, 46200));
        ASSERT_TRUE(GroupeAjouterEleve(A, groupe, 45900, 46200));
        ASSERT_TRUE(GroupeAjouterEleve(B, groupe, 45900, 46200));
        ASSERT_TRUE(CreerProfesseur("PREMIER", "P"));
        p1 = NumeroCourant(UniteProfesseurs());
        ASSERT_TRUE(CreerProfesseur("SECOND", "P"));
        p2 = NumeroCourant(UniteProfesseurs());
        uint32_t meta[3];
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(MetaMatieresCreer("M" + std::to_string(i), "Ref" + std::to_string(i), 1));
            meta[i] = NumeroCourant(UniteMetaMatieres());
        }
        metaFR = meta[0], metaMA = meta[1], metaLAT = meta[2];
        ASSERT_TRUE(CreerMatiere("Francais", "FRA", meta[0], 0, false));
        francais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Maths", "MAT", meta[1], 0, false));
        const uint32_t maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Latin", "LAT", meta[2], 0, false));
        const uint32_t latin = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerSousMatiere(maths, "Ecrit"));
        const uint32_t ecrit = NumeroCourant(UniteSousMatieres());
        ASSERT_TRUE(CreerSousMatiere(maths, "Oral"));
        const uint32_t oral = NumeroCourant(UniteSousMatieres());

        FR = NouveauService(francais, classe, 0, p1);
        MA = NouveauService(maths, classe, 0, p1);
        ASSERT_TRUE(CreerSousService(MA, ecrit, EmN(2)));
        MAE = NumeroCourant(UniteServices());
        ASSERT_TRUE(CreerSousService(MA, oral, EmN(1)));
        MAO = NumeroCourant(UniteServices());
        LAT = NouveauService(latin, classe, groupe, p2);
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), LAT));
        ASSERT_TRUE(ModifierOptionnelService(true));
        for (uint32_t p : {1u, 2u, 3u}) {
            ASSERT_TRUE(ChercherRelationPeriodeService(p, MA));
            ASSERT_TRUE(ModifierMoyenneParSousMatiereRelationPeriodeService(true));
        }
        ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
        ASSERT_TRUE(ModifierAvecBonusRelationPeriodeService(true));
        Bonus(A, FR, 1, int16_t(NoteRendreNegative(EmN(1, 50))));
        Bonus(B, FR, 1, int16_t(EmN(2)));

        // T1. FR: F1 /20 coefficient 1, F2 /40 coefficient 2 (not brought to /20), F3 optional,
        // F4 a bonus test. MA: E1 /20 and E2 /40 brought to /20 (Ecrit), O1 (Oral). LAT: L1.
        const uint32_t F1 = Test(FR, 1, kEmT1), F2 = Test(FR, 1, kEmT1, EmN(2), EmN(40));
        const uint32_t F3 = Test(FR, 1, kEmT1, kNoteUn, kNoteVingt, true), F4 = Test(FR, 1, kEmT1, kNoteUn, kNoteVingt, true, true);
        const uint32_t E1 = Test(MAE, 1, kEmT1), E2 = Test(MAE, 1, kEmT1, kNoteUn, EmN(40), false, false, true);
        const uint32_t O1 = Test(MAO, 1, kEmT1), L1 = Test(LAT, 1, kEmT1);
        Noter(F1, {EmN(12), EmN(8), EmN(15), kEmRien});
        Noter(F2, {EmN(30), EmN(20), kEmAB, kEmRien});
        Noter(F3, {EmN(16), EmN(9), kEmRien, kEmRien});
        Noter(F4, {EmN(14), kEmAB, kEmRien, kEmRien});
        Noter(E1, {EmN(10), EmN(12), EmN(14), kEmRien});
        Noter(E2, {EmN(32), kEmAB, EmN(24), kEmRien});
        Noter(O1, {EmN(14), EmN(8), kEmRien, kEmRien});
        Noter(L1, {EmN(15), EmN(9), kEmRien, kEmRien});
        // T2 and T3: one test each, /20, coefficient 1.
        Noter(Test(FR, 2, kEmT2), {EmN(10), EmN(14), EmN(14), EmN(16)});
        Noter(Test(MAE, 2, kEmT2), {EmN(12), EmN(12), EmN(8), EmN(14)});
        Noter(Test(MAO, 2, kEmT2), {EmN(12), EmN(6), EmN(10), EmN(14)});
        Noter(Test(LAT, 2, kEmT2), {EmN(18), EmN(11), kEmRien, kEmRien});
        Noter(Test(FR, 3, kEmT3), {EmN(14), EmN(12), kEmDI, EmN(10)});
        Noter(Test(MAE, 3, kEmT3), {EmN(14), EmN(16), EmN(10), EmN(12)});
        Noter(Test(MAO, 3, kEmT3), {EmN(8), EmN(10), EmN(10), EmN(12)});
        Noter(Test(LAT, 3, kEmT3), {EmN(12), EmN(13), kEmRien, kEmRien});

        AffichagePeriodes.GenreAffiche = 1;
        Periode(1);
        TroisiemeMoyenne.FormeActive = 0;
    }
    void TearDown() override {
        TroisiemeMoyenne.FormeActive = forme_;
        // screens on this school make their class or pupil the resource views' selection
        SelectionRessources.Reinitialiser();
        LibererTables();
        ReinitialiserCrochetsTables();
    }

    uint32_t NouveauService(uint32_t matiere, uint32_t c, uint32_t g, uint32_t prof) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = c;
        s.Groupe = g;
        s.Professeur = prof;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
        return NumeroCourant(UniteServices());
    }
    void Bonus(uint32_t eleve, uint32_t service, uint32_t periode, int16_t points) {
        SurEnregistrement(UniteEleves(), eleve, [&] {
            SurEnregistrement(UniteServices(), service, [&] { EXPECT_TRUE(DefinirBonusEleveService(points, periode)); });
        });
    }
    static uint32_t Test(uint32_t service, uint32_t periode, double date, TNote coefficient = kNoteUn,
                         TNote bareme = kNoteVingt, bool facultatif = false, bool bonus = false, bool sur20 = false) {
        EXPECT_TRUE(CreerDevoir(service, coefficient, false, date, facultatif, bonus, "", bareme, sur20, {{service, periode, 0}}));
        return NumeroCourant(UniteTableDevoirs());
    }
    void Noter(uint32_t devoir, const std::vector<TNote>& notes) {
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i] != kEmRien) {
                ASSERT_TRUE(NoteDEleveCreer(notes[i], eleves[i], devoir, true));
            }
    }
    static void Periode(uint32_t p) { ChoisirPeriodeCalcul(2, p); }
    // A's school exam, A left current: French coefficient 2, maths optional, Latin out of total
    // (28.50 points out of 40.00).
    void DonnerExamenAA() {
        ASSERT_TRUE(CreerExamenScolaire("BREVET", "COL", "Brevet des colleges", ""));
        const uint32_t examen = NumeroCourant(UniteExamensScolaires());
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(metaFR, examen, 1, "101", EmN(2), false, false));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(metaMA, examen, 2, "102", kNoteUn, false, true));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(metaLAT, examen, 3, "103", kNoteUn, true, false));
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen));
    }
    // Maths then French grouped under a new super-subject "Sciences", Latin after them on its own;
    // the responsible teacher shown for Maths, or for all three.
    void GrouperSciences(bool responsableTous) {
        EXPECT_TRUE(CreerSurMatiere("Sciences"));
        const uint32_t sciences = NumeroCourant(UniteSurMatieres());
        struct Cas {
            uint32_t service;
            int32_t ordre, sousOrdre;
            uint32_t regroupement;
        };
        for (const Cas& c : {Cas{MA, 1, 1, sciences}, Cas{FR, 1, 2, sciences}, Cas{LAT, 2, 1, 0u}}) {
            EXPECT_TRUE(StockageAllerAuRecord(UniteServices().Table(), c.service));
            Service s = ServiceCourant();
            s.Ordre = c.ordre;
            s.SousOrdre = c.sousOrdre;
            s.Regroupement = c.regroupement;
            if (responsableTous || c.service == MA) s.AfficherEnseignantResponsable = 1;
            EXPECT_TRUE(ModifierService(s));
        }
    }

    uint32_t classe = 0, groupe = 0, p1 = 0, p2 = 0, metaFR = 0, metaMA = 0, metaLAT = 0, francais = 0;
    uint32_t A = 0, B = 0, C = 0, D = 0;
    std::vector<uint32_t> eleves;
    uint32_t FR = 0, MA = 0, MAE = 0, MAO = 0, LAT = 0;
};

// An hour grid of four places a day, Monday to Friday, two in the morning, from 8h, for the tests that
// count absences; the base's grid is given back at the end of the scope.
class GrilleQuatrePlaces {
public:
    GrilleQuatrePlaces() {
        tvl::GrilleLibelles grille;
        grille.PlacesParHeure = 1;
        grille.PlacesParJour = 4;
        grille.HeuresParJour = 4;
        grille.PremierePlaceApresMidi = 2;
        grille.JoursOuvres = {1, 1, 1, 1, 1, 0, 0};
        grille.Debut = &libellesDebut_;
        grille.Fin = &libellesFin_;
        tvl::FichierBaseTables.GrilleHeures = [grille] { return grille; };
        tvl::FixerOrigineGrille(0);
        tvl::CreerLibellesHeures();
        tvl::ConstruireLibellesHeures(8 / 24.0);
    }
    ~GrilleQuatrePlaces() { tvl::FixerOrigineGrille(0); }

private:
    GardeCrochet<tvl::FichierBasePourDonnees> fichier_{tvl::FichierBaseDonnees};
    GardeCrochet<tvl::FichierBasePourTables> entete_{tvl::FichierBaseTables};
    std::vector<tvl::LibellePlace> libellesDebut_ = std::vector<tvl::LibellePlace>(1), libellesFin_ = std::vector<tvl::LibellePlace>(1);
};

} // namespace essai
