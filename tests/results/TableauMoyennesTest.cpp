// The columns and averages tables of the results over the averages' school of the marks tests
// (tests/marks/EcoleMoyennes.h): every figure of a row must be the one the report card and the
// class figures give, in both calculation modes, periods deployed or not, sub-services shown or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "marks/EcoleMoyennes.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "results/EcoleTableauMoyennes.h"
#include "results/core/CalculResultats.h"
#include "tables/notes/TableauResultats.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

using essai::DansFigures;
using essai::EmN;
using essai::EmTexte;
using essai::RangDans;
using essai::TableauMoyennesEcole;

struct CasTableau {
    const char* Cas;
    uint8_t Mode;
    uint32_t Periode;
    bool Deploye;
    bool SousServices;
};

// Every row, every column, every rank against the marks model's own figures.
TEST_F(TableauMoyennesEcole, ChaqueLigneEgaleAuBulletinEtAuxFiguresDeClasse) {
    const CasTableau cas[] = {
        {"trimestre 1", 2, 1, false, false},  {"trimestre 2", 2, 2, false, false},
        {"trimestre 3", 2, 3, false, false},  {"trimestre 1, sous-services", 2, 1, false, true},
        {"annee, mode 1", 1, kPeriodeAnnee, false, false}, {"annee deployee par periodes", 1, kPeriodeAnnee, true, false},
        {"annee deployee, sous-services", 1, kPeriodeAnnee, true, true}, {"annee, mode 2", 2, kPeriodeAnnee, false, false},
    };
    for (const CasTableau& c : cas) {
        SCOPED_TRACE(c.Cas);
        ConteneurResultatsAffiche = c.Deploye;
        Construire(c.Mode, c.Periode, c.SousServices);
        const ContexteCalcul k = ContexteCalculAffiche();
        const std::vector<TLigneTableauResultats> colonnes = Colonnes();
        ASSERT_EQ(colonnes.size(), c.SousServices ? 5u : 3u);
        const FiguresClasse generales = FiguresGenerales(k, classe, 0);
        FiguresClasse annuelles;
        for (const FigureEleve& f : generales.Eleves)
            annuelles.Eleves.push_back({f.Eleve, MoyenneGeneraleEleveAnnee(k, f.Eleve, 0, classe)});
        const std::vector<LigneMoyennesLue> lignes = Lignes();
        uint32_t annee = 0, chiffrees = 0;
        for (const LigneMoyennesLue& l : lignes) {
            chiffrees += NoteEstNumerique(l.Ligne.Moyenne);
            const uint32_t e = l.Ligne.Ressource;
            SCOPED_TRACE(l.Ligne.Libelle.Texte() + " periode " + std::to_string(l.Ligne.Periode));
            const ContexteCalcul kl = l.Ligne.Periode == 0 ? k : ContexteCalculPeriode(k, 2, l.Ligne.Periode);
            EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(MoyenneGeneraleEleve(kl, e, 0, classe).Ponderee));
            ASSERT_EQ(l.Listes.MoyennesColonnes.Nombre, colonnes.size());
            for (size_t j = 0; j < colonnes.size(); ++j) {
                const bool p = colonnes[j].Principale != 0;
                // a pupil not yet in the class in that period is in no figure: his own average then
                const TNote figure = DansFigures(FiguresService(kl, classe, 0, colonnes[j].Service, p, p), e);
                const TNote propre = kl.Mode == 1 ? MoyennesEleveServiceAnnee(kl, e, colonnes[j].Service, 0, classe).Ponderee
                                                  : MoyennesEleveService(kl, e, colonnes[j].Service, 0, classe, p, p).Ponderee;
                EXPECT_EQ(EmTexte(l.Listes.MoyennesColonnes.Notes[j]), EmTexte(figure == 0xEEEE ? propre : figure)) << "colonne " << j;
            }
            if (l.Ligne.Periode != 0) continue;
            ++annee;
            if (c.Deploye) {
                EXPECT_EQ(EmTexte(l.Ligne.MoyenneDesPeriodes), EmTexte(MoyenneGeneraleEleveAnnee(k, e, 0, classe).Ponderee));
                EXPECT_EQ(l.Ligne.Rang, RangDans(annuelles, e));
            } else {
                EXPECT_EQ(l.Ligne.Rang, RangDans(generales, e));
            }
        }
        EXPECT_EQ(annee, generales.Eleves.size());
        EXPECT_GE(chiffrees, 3u);
        EXPECT_EQ(lignes.size(), c.Deploye ? 4 * generales.Eleves.size() : generales.Eleves.size());
        // each column's year average is the class's in the service
        for (const TLigneTableauResultats& col : ColonnesAfficheesTableauResultats()) {
            const bool p = col.Principale != 0;
            EXPECT_EQ(EmTexte(col.MoyenneAnnee), EmTexte(FiguresService(k, classe, 0, col.Service, p, p).Classe.Ponderee));
        }
    }
}

// Period rows are there only with the year deployed, and shown only while the periods are.
TEST_F(TableauMoyennesEcole, LignesDePeriodesVisiblesAvecLesPeriodes) {
    ConteneurResultatsAffiche = true;
    for (bool affichees : {false, true}) {
        PeriodesMoyennesAffichees = affichees;
        Construire(1, kPeriodeAnnee, false);
        uint32_t visibles = 0;
        for (const LigneMoyennesLue& l : Lignes()) visibles += l.Ligne.Visible;
        EXPECT_EQ(visibles, affichees ? 16u : 4u);
        EXPECT_EQ(TableauMoyennesNombreLignes(etat_, true), affichees ? 16u : 4u);
        EXPECT_EQ(TableauMoyennesLignesParEleve(etat_, classe), affichees ? 4u : 1u);
        EXPECT_TRUE(etat_.CoefficientsDifferents);
        EXPECT_EQ(etat_.CoefficientsPeriodes[2], EmN(2));
    }
}

// A semestrial class deployed: three rows a pupil, equal semester coefficients, each semester row
// the report card's of that semester and the mean of the two the report card's year.
TEST_F(TableauMoyennesEcole, ClasseSemestrielleDeployee) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 2));
    CreerRelationsPeriodeClassePourClasse(classe);
    AffichagePeriodes.GenreAffiche = 2;
    ConteneurResultatsAffiche = true;
    Construire(1, kPeriodeAnnee, false);
    EXPECT_FALSE(etat_.CoefficientsDifferents);
    const ContexteCalcul k = ContexteCalculAffiche();
    const std::vector<LigneMoyennesLue> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 12u);
    uint32_t chiffrees = 0;
    for (const LigneMoyennesLue& l : lignes) {
        SCOPED_TRACE(l.Ligne.Libelle.Texte() + " periode " + std::to_string(l.Ligne.Periode));
        ASSERT_LE(l.Ligne.Periode, 2u);
        const uint32_t e = l.Ligne.Ressource;
        if (l.Ligne.Periode == 0) {
            EXPECT_EQ(EmTexte(l.Ligne.MoyenneDesPeriodes), EmTexte(MoyenneGeneraleEleveAnnee(k, e, 0, classe).Ponderee));
            chiffrees += NoteEstNumerique(l.Ligne.MoyenneDesPeriodes);
        } else {
            EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(MoyenneGeneraleEleve(ContexteCalculPeriode(k, 2, l.Ligne.Periode + 3), e, 0, classe).Ponderee));
        }
    }
    EXPECT_GE(chiffrees, 3u);
}

// A pupil with a coefficient set of his own for the period is marked "* ", his row still the report
// card's with that set.
TEST_F(TableauMoyennesEcole, EleveAvecSonJeuDeCoefficients) {
    ASSERT_TRUE(JeuCoefficientsCreer(classe, "Renforce", 1));
    const uint32_t jeu = NumeroCourant(UniteJeuxCoefficients());
    ASSERT_TRUE(CoefficientGeneralCreer(francais, 0, jeu, classe, EmN(3), 2));
    SurEnregistrement(UniteEleves(), C, [&] { EXPECT_TRUE(EleveAffecterJeu(jeu, 3)); });
    bool marque = false;
    for (uint32_t periode : {1u, 2u, 3u}) {
        SCOPED_TRACE(periode);
        Construire(2, periode, false);
        const ContexteCalcul k = ContexteCalculAffiche();
        for (const LigneMoyennesLue& l : Lignes()) {
            const bool jeuPropre = JeuCoefficientsDeEleveDonne(l.Ligne.Ressource, periode) != 0;
            marque = marque || jeuPropre;
            EXPECT_EQ(l.Ligne.Libelle.Texte().rfind("* ", 0) == 0, jeuPropre) << l.Ligne.Libelle.Texte();
            EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(MoyenneGeneraleEleve(k, l.Ligne.Ressource, 0, classe).Ponderee));
        }
    }
    EXPECT_TRUE(marque);
}

// The columns kept: sub-services only with their button, only the general ones with the
// grade-statistics page; a subject the level's link hides comes after the shown ones and leaves
// the general average of the rows.
TEST_F(TableauMoyennesEcole, ColonnesEmondeesEtMatiereCachee) {
    struct Cas {
        const char* Nom;
        bool SousServices, Zentil;
        std::vector<uint32_t> Services;
    };
    for (const Cas& c : {Cas{"sans sous-services", false, false, {FR, MA, LAT}}, Cas{"sous-services", true, false, {FR, MA, MAE, MAO, LAT}},
                         Cas{"page des statistiques", true, true, {FR, MA, LAT}}}) {
        SCOPED_TRACE(c.Nom);
        ZentilAffiche = c.Zentil;
        Construire(2, 1, c.SousServices);
        std::vector<uint32_t> services;
        for (const TLigneTableauResultats& col : Colonnes()) {
            services.push_back(col.Service);
            EXPECT_EQ(col.Principale != 0, col.Service != MAE && col.Service != MAO);
        }
        std::sort(services.begin(), services.end());
        std::vector<uint32_t> attendus = c.Services;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(services, attendus);
    }
    ZentilAffiche = false;

    ASSERT_TRUE(NiveauxCreer("TROISIEME", true));
    const uint32_t niveau = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    for (uint32_t m : {metaFR, metaMA, metaLAT}) ASSERT_TRUE(CreerRelationNiveauMetaMatiere(niveau, m));
    ASSERT_TRUE(RelationNiveauMetaMatiereTrouver(niveau, metaLAT));
    ASSERT_TRUE(RelationNiveauMetaMatiereModifierAffichage(false));
    Construire(2, 1, false);
    EXPECT_EQ(CompterLignesTableauResultats(), 2u);
    const std::vector<TLigneTableauResultats> toutes = ColonnesTableauResultats(kIndexColonnesAffichage);
    ASSERT_EQ(toutes.size(), 3u);
    EXPECT_EQ(toutes.back().Service, LAT);
    EXPECT_FALSE(toutes.back().Affichee);
    const ContexteCalcul k = ContexteCalculAffiche();
    for (const LigneMoyennesLue& l : Lignes()) {
        const TNote sansLatin = MoyenneGeneraleEleve(k, l.Ligne.Ressource, 0, classe, [&](uint32_t s) { return s != LAT; }).Ponderee;
        EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(sansLatin));
        EXPECT_EQ(l.Listes.MoyennesColonnes.Nombre, 2u);
    }
    // A (Latin 15) loses his optional Latin points over 10
    const TNote avecLatin = MoyenneGeneraleEleve(k, A, 0, classe).Ponderee;
    EXPECT_NE(EmTexte(MoyenneGeneraleEleve(k, A, 0, classe, [&](uint32_t s) { return s != LAT; }).Ponderee), EmTexte(avecLatin));
}

// A pupil without any mark has no rank and sorts after the numeric averages; two pupils of one
// name in one class are two rows.
TEST_F(TableauMoyennesEcole, MoyennesNonNumeriquesEtHomonymes) {
    for (int i = 0; i < 2; ++i) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("SANS NOTE");
        e.DateNaissance = 40000 + i;
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        ASSERT_TRUE(CreerRelationClasseEleve(classe, NumeroCourant(UniteEleves()), 45900, 46200));
    }
    Construire(2, 1, false);
    const std::vector<LigneMoyennesLue> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 5u);  // A, B, C and the two homonyms (D arrives in T2)
    etat_.ColonneTri = kTriMoyenne;
    TableauMoyennesCalculerClesTri();
    const std::vector<LigneMoyennesLue> triees = LignesTableauMoyennes(kIndexMoyennesAffichage);
    ASSERT_EQ(triees.size(), 5u);
    for (size_t i = 0; i < triees.size(); ++i) {
        const bool numerique = NoteEstNumerique(triees[i].Ligne.Moyenne);
        EXPECT_EQ(numerique, i < 3) << i;
        if (!numerique) {
            EXPECT_EQ(triees[i].Ligne.Rang, 0u);
        }
        if (i > 0 && i < 3) {
            EXPECT_GE(triees[i - 1].Ligne.Moyenne, triees[i].Ligne.Moyenne);
        }
    }
}

// Sixty classes compared: one row each, one column per reference subject however many classes
// teach it, no general average of the table, each class's figures those of the class.
TEST_F(TableauMoyennesEcole, SoixanteClassesComparees) {
    std::vector<uint32_t> classes{classe};
    for (int i = 1; i < 60; ++i) {
        ASSERT_TRUE(CreerClasse("C" + std::to_string(100 + i)));
        const uint32_t c = NumeroCourant(UniteClasses());
        NouveauService(francais, c, 0, p1);
        classes.push_back(c);
    }
    Construire(2, 1, false, classes);
    EXPECT_FALSE(etat_.Unique);
    EXPECT_EQ(etat_.MoyenneGenerale, kNoteSansValeur);
    // the highest, lowest and median of the classes' averages are there all the same
    EXPECT_TRUE(NoteEstNumerique(etat_.PlusHaute));
    EXPECT_TRUE(NoteEstNumerique(etat_.PlusBasse));
    EXPECT_TRUE(NoteEstNumerique(etat_.Mediane));
    const std::vector<TLigneTableauResultats> colonnes = Colonnes();
    ASSERT_EQ(colonnes.size(), 3u);
    const std::vector<LigneMoyennesLue> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 60u);
    const ContexteCalcul k = ContexteCalculAffiche();
    for (const LigneMoyennesLue& l : lignes) {
        if (l.Ligne.Ressource != classe) continue;
        ASSERT_EQ(l.Listes.MoyennesColonnes.Nombre, 3u);
        for (size_t j = 0; j < colonnes.size(); ++j) {
            TNote brute = 0, troisieme = 0, ponderee = 0;
            SurEnregistrement(UniteClasses(), classe, [&] { CalculerMoyennesClasseMatiere(k, colonnes[j].MetaMatiere, 0, brute, troisieme, ponderee); });
            EXPECT_EQ(EmTexte(l.Listes.MoyennesColonnes.Notes[j]), EmTexte(ponderee));
        }
        // every subject shown: the plain mean of the pupils' report-card averages
        TListeNotes w;
        ListeNotesInitialiser(w);
        for (const FigureEleve& f : FiguresGenerales(k, classe, 0).Eleves)
            ListeNotesAjouter(f.Moyennes.Ponderee, kNoteUn, false, false, false, kNoteVingt, false, w);
        EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(ListeNotesCalculerMoyenne(w, false, kNoteUn, kNoteUn, 0, kNoteVingt)));
    }
}

// With the grade-statistics page docked: no row has its own average until a column's choice is made;
// a choice gives the row one and the table its mean, a row without one counting with its average.
TEST_F(TableauMoyennesEcole, MoyenneZentilSuitLesChoix) {
    ZentilAffiche = true;
    TroisiemeMoyenne.FormeActive = 1;
    Construire(2, 1, true);
    EXPECT_EQ(etat_.MoyenneZentil, kNoteSansValeur);
    std::vector<LigneMoyennesLue> lignes = LignesTableauMoyennes(kIndexMoyennesAffichage);
    ASSERT_EQ(lignes.size(), 3u);
    for (const LigneMoyennesLue& l : lignes) {
        EXPECT_EQ(l.Ligne.MoyenneZentil, kNoteSansValeur);
        EXPECT_EQ(l.Listes.ChoixZentil.size(), 3u);
    }
    EXPECT_NE(etat_.MoyenneGenerale, kNoteSansValeur);
    ASSERT_TRUE(StockageAllerALaPosition(etat_.Lignes, kIndexMoyennesAffichage, 1));
    etat_.Listes[StockageNumeroRecordCourant(etat_.Lignes) - 1].ChoixZentil[0] = 1;
    RecalculerMoyenneZentil(1);
    lignes = LignesTableauMoyennes(kIndexMoyennesAffichage);
    EXPECT_TRUE(NoteEstNumerique(lignes[0].Ligne.MoyenneZentil));
    EXPECT_EQ(lignes[1].Ligne.MoyenneZentil, kNoteSansValeur);
    EXPECT_TRUE(NoteEstNumerique(etat_.MoyenneZentil));
    // recalculated in place, the choice stays
    RecalculSurPlace = true;
    TableauMoyennesConstruire(std::vector<uint32_t>{classe}, true);
    RecalculSurPlace = false;
    lignes = LignesTableauMoyennes(kIndexMoyennesAffichage);
    EXPECT_EQ(lignes[0].Listes.ChoixZentil, (std::vector<uint32_t>{1, 0, 0}));
    EXPECT_TRUE(NoteEstNumerique(lignes[0].Ligne.MoyenneZentil));
}

// The groups' sub-view: the group's pupils, each with his class; no handle: no rows.
TEST_F(TableauMoyennesEcole, GroupeEtAucuneRessource) {
    VueRessourceCourante = 4;
    Construire(2, 1, false, {groupe});
    std::vector<uint32_t> eleves;
    for (const LigneMoyennesLue& l : Lignes()) {
        eleves.push_back(l.Ligne.Ressource);
        EXPECT_EQ(l.Ligne.Classe, classe);
        EXPECT_EQ(l.Ligne.Groupe, groupe);
    }
    std::sort(eleves.begin(), eleves.end());
    EXPECT_EQ(eleves, (std::vector<uint32_t>{A, B}));
    TableauMoyennesConstruire({}, true);
    EXPECT_TRUE(etat_.Unique);
    EXPECT_TRUE(Lignes().empty());
    EXPECT_EQ(CompterLignesTableauResultats(), 0u);
}

// An optional subject's column has its median as any other column; the period figures of a table
// deployed are gone once a table is built on a single period.
TEST_F(TableauMoyennesEcole, MedianeDuFacultatifEtChiffresDesPeriodesOublies) {
    Construire(2, 2, false);
    for (const TLigneTableauResultats& col : Colonnes())
        if (col.Service == LAT) {
            EXPECT_EQ(EmTexte(col.Mediane), "14.50");
            EXPECT_EQ(EmTexte(col.PlusHaute), "18.00");
        }
    ConteneurResultatsAffiche = true;
    Construire(1, kPeriodeAnnee, false);
    EXPECT_TRUE(NoteEstNumerique(etat_.MoyenneDesPeriodes));
    EXPECT_TRUE(NoteEstNumerique(etat_.MedianePeriodes));
    ConteneurResultatsAffiche = false;
    Construire(2, 2, false);
    EXPECT_FALSE(NoteEstNumerique(etat_.MoyenneDesPeriodes));
    EXPECT_FALSE(NoteEstNumerique(etat_.MedianePeriodes));
    EXPECT_FALSE(NoteEstNumerique(etat_.PlusHautePeriodes));
    for (TNote n : etat_.MoyennesPeriodes) EXPECT_FALSE(NoteEstNumerique(n));
}


// The report card's layout applied (the results' general parameter) to one class: its order, a
// heading before the super-subject's group, and only the services the report card would print. A
// history service has a test in T2 only; maths (heading's own flag) and French under "Sciences".
class TableauMoyennesBulletin : public TableauMoyennesEcole {
protected:
    void SetUp() override {
        TableauMoyennesEcole::SetUp();
        GrouperSciences(false);
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
        Service s = ServiceCourant();
        s.EstRegroupe = 1;
        ASSERT_TRUE(ModifierService(s));
        ASSERT_TRUE(MetaMatieresCreer("M3", "Ref3", 1));
        ASSERT_TRUE(CreerMatiere("Histoire", "HIS", NumeroCourant(UniteMetaMatieres()), 0, false));
        HIS = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p2);
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), HIS));
        s = ServiceCourant();
        s.Ordre = 3;
        s.SousOrdre = 1;
        ASSERT_TRUE(ModifierService(s));
        Noter(Test(HIS, 2, essai::kEmT2), {EmN(12), EmN(8), EmN(16), EmN(10)});
        AdministrationDonnees.ResultatsSelonBulletin = [this] { return bulletin_; };
        NotesDonnees.BulletinImprimeSansDevoir = [this](bool) { return sansDevoir_; };
    }
    void TearDown() override {
        ZentilAffiche = false;
        TableauMoyennesEcole::TearDown();
    }
    // The columns in the report card's order: a heading as 0.
    std::vector<uint32_t> OrdreBulletin() {
        std::vector<uint32_t> r;
        for (const TLigneTableauResultats& c : ColonnesTableauResultats(kIndexColonnesBulletin)) r.push_back(c.EnTete ? 0 : c.Service);
        return r;
    }
    essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    bool bulletin_ = true, sansDevoir_ = true;
    uint32_t HIS = 0;
};

TEST_F(TableauMoyennesBulletin, ColonnesDuBulletinEtEnTetes) {
    struct Cas {
        const char* Nom;
        bool Bulletin, SansDevoir, Zentil;
        uint8_t Mode;
        uint32_t Periode;
        std::vector<uint32_t> Colonnes; // report card's order; without the layout, sorted
        bool EnTetes;
    };
    const Cas cas[] = {
        {"sans le parametrage", false, false, false, 2, 1, {}, false},
        {"T1, services sans devoir imprimes", true, true, false, 2, 1, {0, MA, FR, LAT, HIS}, true},
        {"T1, services sans devoir coupes", true, false, false, 2, 1, {0, MA, FR, LAT}, true},
        {"T2, services sans devoir coupes", true, false, false, 2, 2, {0, MA, FR, LAT, HIS}, true},
        {"annee, services sans devoir coupes", true, false, false, 2, kPeriodeAnnee, {0, MA, FR, LAT, HIS}, true},
        {"page des statistiques", true, false, true, 2, 1, {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bulletin_ = c.Bulletin;
        sansDevoir_ = c.SansDevoir;
        ZentilAffiche = c.Zentil;
        Construire(c.Mode, c.Periode, false);
        EXPECT_EQ(etat_.Colonnes.RegroupementBulletin, c.Bulletin && !c.Zentil);
        EXPECT_EQ(etat_.Colonnes.AvecEnTetes, c.EnTetes);
        if (c.Colonnes.empty()) {
            // every service has its column, none is a heading
            std::vector<uint32_t> services = OrdreBulletin();
            std::sort(services.begin(), services.end());
            std::vector<uint32_t> attendus{FR, MA, LAT, HIS};
            std::sort(attendus.begin(), attendus.end());
            EXPECT_EQ(services, attendus);
            continue;
        }
        EXPECT_EQ(OrdreBulletin(), c.Colonnes);
        EXPECT_EQ(CompterLignesTableauResultats(), c.Colonnes.size());
        // the heading counts in no general average: every row is the report card's own
        const ContexteCalcul k = ContexteCalculAffiche();
        for (const LigneMoyennesLue& l : Lignes()) {
            EXPECT_EQ(EmTexte(l.Ligne.Moyenne), EmTexte(MoyenneGeneraleEleve(k, l.Ligne.Ressource, 0, classe).Ponderee));
            EXPECT_EQ(l.Listes.MoyennesColonnes.Nombre, c.Colonnes.size());
        }
    }
    // two classes compared: the layout is the report card of one class only
    ASSERT_TRUE(CreerClasse("3B"));
    Construire(2, 1, false, {classe, NumeroCourant(UniteClasses())});
    EXPECT_FALSE(etat_.Colonnes.RegroupementBulletin);
}

// The heading's value is its main services' mean: in T2 maths by sub-subject (written 2, oral 1)
// and French, hand-computed; the heading's place in each row follows the display index.
TEST_F(TableauMoyennesBulletin, ValeurDeLEnTete) {
    Construire(2, 2, false);
    std::vector<uint32_t> numeros;
    const std::vector<TLigneTableauResultats> affichage = ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    size_t place = affichage.size();
    for (size_t i = 0; i < affichage.size(); ++i)
        if (affichage[i].EnTete) place = i;
    ASSERT_LT(place, affichage.size());
    EXPECT_EQ(NomSurMatiereColonne(affichage[place].OrdreSurMatiere), "Sciences");
    const std::map<uint32_t, std::string> attendues{{A, "11.00"}, {B, "12.00"}, {D, "15.00"}};
    for (const LigneMoyennesLue& l : Lignes()) {
        const auto a = attendues.find(l.Ligne.Ressource);
        if (a == attendues.end()) continue;
        EXPECT_EQ(EmTexte(l.Listes.MoyennesColonnes.Notes[place]), a->second) << l.Ligne.Libelle.Texte();
    }
    // the heading's place in its group, and where the group ends
    const GardeEtatTableauResultats courant(&etat_.Colonnes);
    std::vector<uint32_t> bulletin;
    ColonnesTableauResultats(kIndexColonnesBulletin, &bulletin);
    ASSERT_EQ(bulletin.size(), 5u);
    const auto place_ = [&](size_t i) {
        EXPECT_TRUE(StockageAllerAuRecord(etat_.Colonnes.Table, bulletin[i]));
        return std::array<uint32_t, 3>{TableauResultatsCompterAvant(etat_.Colonnes), TableauResultatsCompterApres(etat_.Colonnes),
                                       uint32_t(TableauResultatsFinDeRegroupement(etat_.Colonnes))};
    };
    EXPECT_EQ(place_(0), (std::array<uint32_t, 3>{0, 2, 0}));
    EXPECT_EQ(place_(1), (std::array<uint32_t, 3>{1, 1, 0}));
    EXPECT_EQ(place_(2), (std::array<uint32_t, 3>{2, 0, 1}));
    EXPECT_EQ(place_(3), (std::array<uint32_t, 3>{0, 0, 0}));
    EXPECT_EQ(TableauResultatsCompterRegroupement(etat_.Colonnes, 1), 3u);
}

} // namespace
