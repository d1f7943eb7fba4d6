// The averages observed by orientation, on the averages' school with its guidance entries: by
// subject, each orientation's lowest, average and highest are the pupils' service averages computed
// alone (the year for the decisions, trimesters 1 and 2 for the council's opinion); by class, the
// pupils' general averages from their period averages weighted 2, 2 and 4 (the class's coefficient
// of T3 is 2); excluded subjects; a pupil who changed class before the third trimester counts in
// neither class; a real 0.00 stays 0.00 in a row and in the general row; the context the screens
// show is left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "marks/EcoleListeOrientation.h"
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"
#include "tables/structure/TvlPeriodes.h"

using namespace tvl;
using essai::EmN;
using essai::EmTexte;
using essai::kEmRien;
using essai::kEmT1;
using essai::kEmT2;
using essai::kEmT3;

namespace {

class StatMoyennesOrientation_ : public essai::EcoleListeOrientation {
protected:
    static const LigneStatMoyennes* Ligne(const StatMoyennesOrientation& s, const std::string& nom) {
        const auto l = std::find_if(s.Lignes.begin(), s.Lignes.end(), [&](const LigneStatMoyennes& x) { return x.Nom == nom; });
        return l == s.Lignes.end() ? nullptr : &*l;
    }
    static size_t Rang(const StatMoyennesOrientation& s, uint32_t orientation) {
        return size_t(std::find(s.Orientations.begin(), s.Orientations.end(), orientation) - s.Orientations.begin());
    }
    // A pupil's averages in one service, computed alone in the class's scheme.
    TNote Annee(uint32_t eleve, uint32_t service) {
        TNote b = 0, p = 0, t = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            CalculerMoyennesEleveServiceAnnee(ContexteCalculDuGenre(1), service, 0, classe, nullptr, b, p, t);
        });
        return p;
    }
    TNote DeuxTrimestres(uint32_t eleve, uint32_t service) {
        TNote b = 0, p = kNoteSansValeur, t = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            CalculerMoyennesEleveServiceDeuxTrimestres(ContexteCalculDuGenre(1), service, 0, classe, nullptr, b, p, t);
        });
        return p;
    }
    TNote Trimestre(uint32_t eleve, uint32_t service, uint32_t periode) {
        return MoyennesEleveServicePeriode(ContexteCalculDuGenre(1), eleve, service, 0, classe, 2, periode).Ponderee;
    }
    static double Valeur(TNote n) { return NoteUnites(n) + NoteCentiemes(n) / 100.0; }
    uint32_t NouvelEleve(const char* nom, uint32_t dans, double debut, double fin) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t n = NumeroCourant(UniteEleves());
        EXPECT_TRUE(CreerRelationClasseEleve(dans, n, debut, fin));
        eleves.push_back(n);
        return n;
    }
    DemandeStatMoyennes Demande(uint8_t genre, bool parClasse) const {
        DemandeStatMoyennes d;
        d.Niveau = niveau;
        d.Genre = genre;
        d.ParClasse = parClasse;
        return d;
    }
};

// By subject, the decisions: every orientation's values are the year averages of its pupils.
TEST_F(StatMoyennesOrientation_, ParMatiereLesDecisionsSurLAnnee) {
    Entree(B, 4, 1, gt, 0);
    const EtatAffichagePeriodes avant = AffichagePeriodes;
    const uint8_t mode = ModeCalculMoyennes;
    const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(Demande(kGenreDecisionConseil, false));
    // the screens' context as it was
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, avant.GenreAffiche);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, avant.PeriodeAffichee);
    EXPECT_EQ(AffichagePeriodes.Selection.DateDebut, avant.Selection.DateDebut);
    EXPECT_EQ(ModeCalculMoyennes, mode);

    ASSERT_EQ(s.Orientations, (std::vector<uint32_t>{gt, cap, redoub}));
    std::vector<std::string> noms;
    for (const LigneStatMoyennes& l : s.Lignes) noms.push_back(l.Nom);
    EXPECT_EQ(noms, (std::vector<std::string>{"Francais", "Latin", "Maths"}));
    const size_t og = Rang(s, gt), oc = Rang(s, cap), orr = Rang(s, redoub);
    struct Cas {
        const char* matiere;
        uint32_t service;
    };
    for (const Cas& c : {Cas{"Francais", FR}, Cas{"Maths", MA}}) {
        SCOPED_TRACE(c.matiere);
        const LigneStatMoyennes* l = Ligne(s, c.matiere);
        ASSERT_NE(l, nullptr);
        // one pupil: his average is the three values
        for (const auto& [o, eleve] : {std::pair{oc, C}, std::pair{orr, D}}) {
            EXPECT_EQ(EmTexte(l->Moyenne[o]), EmTexte(Annee(eleve, c.service)));
            EXPECT_EQ(l->Basse[o], l->Moyenne[o]);
            EXPECT_EQ(l->Haute[o], l->Moyenne[o]);
        }
        // A and B under 2GT
        const TNote a = Annee(A, c.service), b = Annee(B, c.service);
        EXPECT_EQ(EmTexte(l->Basse[og]), EmTexte(std::min(a, b)));
        EXPECT_EQ(EmTexte(l->Haute[og]), EmTexte(std::max(a, b)));
        EXPECT_NEAR(Valeur(l->Moyenne[og]), (Valeur(a) + Valeur(b)) / 2, 0.011);
    }
    // Latin is followed by A and B only: the other orientations are empty
    const LigneStatMoyennes* latin = Ligne(s, "Latin");
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->Moyenne[oc], kNoteSansValeur);
    EXPECT_EQ(latin->Haute[orr], kNoteSansValeur);
    EXPECT_TRUE(NoteEstNumerique(latin->Moyenne[og]));
    ASSERT_EQ(s.Generale.Moyenne.size(), 3u);
}

// The council's opinion: trimesters 1 and 2 only, as computed alone; the effective orientation
// falls back to the definitive decision, then to the council's decision.
TEST_F(StatMoyennesOrientation_, AvisDuConseilSurLesDeuxPremiersTrimestres) {
    const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(Demande(kGenreAvisConseil, false));
    // A's opinion CAP, C's 2GT; D has none
    ASSERT_EQ(s.Orientations, (std::vector<uint32_t>{gt, cap}));
    for (const auto& [matiere, service] : {std::pair{"Francais", FR}, std::pair{"Maths", MA}}) {
        SCOPED_TRACE(matiere);
        const LigneStatMoyennes* l = Ligne(s, matiere);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(EmTexte(l->Moyenne[Rang(s, cap)]), EmTexte(DeuxTrimestres(A, service)));
        EXPECT_EQ(EmTexte(l->Moyenne[Rang(s, gt)]), EmTexte(DeuxTrimestres(C, service)));
        EXPECT_NE(DeuxTrimestres(A, service), Annee(A, service)) << "the third trimester would change it";
    }
    EXPECT_EQ(FinPeriodeStatMoyennes(classe, kGenreAvisConseil), 46080.0);
    EXPECT_EQ(FinPeriodeStatMoyennes(classe, kGenreDecisionConseil), PremiereDateAnneeRelations() + 364);

    struct Cas {
        uint32_t eleve;
        uint8_t genre;
        bool trouve;
        uint32_t orientation;
    };
    for (const Cas& c : {Cas{A, kGenreOrientationEffective, true, gt}, Cas{D, kGenreOrientationEffective, true, gt},
                         Cas{D, kGenreDecisionDefinitive, true, gt}, Cas{C, kGenreDecisionDefinitive, true, cap},
                         Cas{B, kGenreOrientationEffective, false, 0}, Cas{D, kGenreAvisConseil, false, 0},
                         Cas{C, kGenreDemandeEtape1, false, 0}, Cas{A, kGenreDemandeEtape1, true, cap}}) {
        uint32_t o = 99;
        EXPECT_EQ(OrientationEleveEtapeStat(c.eleve, c.genre, o), c.trouve) << c.eleve << " kind " << int(c.genre);
        EXPECT_EQ(o, c.orientation) << c.eleve << " kind " << int(c.genre);
    }
}

// By class, the general averages over French alone (the other subjects excluded): the period
// averages weighted 2 × 1.00, 2 × 1.00, 2 × 2.00; the first step's without the third trimester.
TEST_F(StatMoyennesOrientation_, ParClasseLesMoyennesGeneralesParPeriode) {
    struct Cas {
        uint8_t genre;
        uint32_t orientationA;
        double poidsT3;
    };
    for (const Cas& c : {Cas{kGenreDecisionConseil, gt, 4}, Cas{kGenreAvisConseil, cap, 0}}) {
        SCOPED_TRACE(int(c.genre));
        DemandeStatMoyennes d = Demande(c.genre, true);
        for (const MatiereStatMoyennes& m : MatieresStatMoyennes(niveau))
            if (m.Matiere != francais) d.MatieresExclues.insert(m.Matiere);
        ASSERT_EQ(d.MatieresExclues.size(), 2u);
        const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(d);
        ASSERT_EQ(s.Lignes.size(), 1u);
        EXPECT_EQ(s.Lignes[0].Nom, "3A");
        const size_t o = Rang(s, c.orientationA);
        ASSERT_LT(o, s.Orientations.size());
        const double attendu = (2 * Valeur(Trimestre(A, FR, kPeriodeT1)) + 2 * Valeur(Trimestre(A, FR, kPeriodeT2)) +
                                c.poidsT3 * Valeur(Trimestre(A, FR, kPeriodeT3))) /
                               (4 + c.poidsT3);
        EXPECT_NEAR(Valeur(s.Lignes[0].Moyenne[o]), attendu, 0.011);
        EXPECT_EQ(s.Lignes[0].Basse[o], s.Lignes[0].Moyenne[o]);
        EXPECT_EQ(MoyenneGeneraleEleveEtape(A, classe, d), s.Lignes[0].Moyenne[o]);
        // one row: the general row is that row
        EXPECT_EQ(s.Generale.Moyenne[o], s.Lignes[0].Moyenne[o]);
        EXPECT_EQ(s.Generale.Haute[o], s.Lignes[0].Haute[o]);
    }
    // a subject taught to a group alone (a service without class) gives no row
    ASSERT_TRUE(CreerMatiere("Chorale", "CHO", metaLAT, 0, false));
    const uint32_t chorale = NouveauService(NumeroCourant(UniteMatieres()), 0, groupe, p2);
    Noter(Test(chorale, 1, kEmT1), {EmN(15), EmN(16)});
    const StatMoyennesOrientation parMatiere = CalculerStatMoyennesOrientation(Demande(kGenreDecisionConseil, false));
    EXPECT_EQ(Ligne(parMatiere, "Chorale"), nullptr);
    EXPECT_NE(Ligne(parMatiere, "Maths"), nullptr);
    // every subject excluded by subject: no row, the orientations stay
    DemandeStatMoyennes d = Demande(kGenreDecisionConseil, false);
    for (const MatiereStatMoyennes& m : MatieresStatMoyennes(niveau)) d.MatieresExclues.insert(m.Matiere);
    const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(d);
    EXPECT_TRUE(s.Lignes.empty());
    EXPECT_EQ(s.Orientations.size(), 3u);
}

// A pupil who moved from 3A to 3B before the third trimester counts in neither class for the
// council's opinion; his orientation is a column with nothing in it.
TEST_F(StatMoyennesOrientation_, ChangementDeClasseAvantLeTroisiemeTrimestre) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t classeB = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
    CreerRelationsPeriodeClassePourClasse(classeB);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classeB));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    const uint32_t fr3B = NouveauService(francais, classeB, 0, p1);
    const uint32_t E = NouvelEleve("E", classe, 45900, 46000);
    ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 46001, 46200));
    const uint32_t F = NouvelEleve("F", classeB, 45900, 46200);
    const uint32_t zone = Orientation("APPRENT");
    Entree(E, 3, 1, zone, 0);
    Entree(F, 3, 1, gt, 0);
    Noter(Test(FR, 1, kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(11)});
    const uint32_t t3B = Test(fr3B, 2, kEmT2);
    ASSERT_TRUE(NoteDEleveCreer(EmN(7), E, t3B, true));
    ASSERT_TRUE(NoteDEleveCreer(EmN(13), F, t3B, true));
    const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(Demande(kGenreAvisConseil, true));
    // his orientation is a column, empty everywhere
    const size_t oe = Rang(s, zone);
    ASSERT_LT(oe, s.Orientations.size());
    for (const LigneStatMoyennes& l : s.Lignes) EXPECT_EQ(l.Moyenne[oe], kNoteSansValeur) << l.Nom;
    EXPECT_EQ(s.Generale.Moyenne[oe], kNoteSansValeur);
    const LigneStatMoyennes* b = Ligne(s, "3B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(EmTexte(b->Moyenne[Rang(s, gt)]), EmTexte(EmN(13))) << "F alone under 2GT in 3B";
    const LigneStatMoyennes* a = Ligne(s, "3A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(EmTexte(a->Moyenne[Rang(s, gt)]), EmTexte(MoyenneGeneraleEleveEtape(C, classe, Demande(kGenreAvisConseil, true))))
        << "C alone under 2GT in 3A";
}

// A pupil whose every average is 0.00: his row shows 0.00 as lowest, average and highest, and so
// does the general row, by subject and by class.
TEST_F(StatMoyennesOrientation_, UnVraiZeroResteZero) {
    ASSERT_TRUE(CreerMatiere("Dessin", "DES", metaFR, 0, false));
    const uint32_t dessin = NouveauService(NumeroCourant(UniteMatieres()), classe, 0, p2);
    const uint32_t E = NouvelEleve("E", classe, 45900, 46200);
    const uint32_t zero = Orientation("ZERO");
    Entree(E, 4, 1, zero, 0);
    for (uint32_t p : {1u, 2u, 3u}) {
        const uint32_t t = Test(dessin, p, p == 1 ? kEmT1 : p == 2 ? kEmT2 : kEmT3);
        ASSERT_TRUE(NoteDEleveCreer(0, E, t, true));
    }
    for (bool parClasse : {false, true}) {
        SCOPED_TRACE(parClasse ? "by class" : "by subject");
        const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(Demande(kGenreDecisionConseil, parClasse));
        const size_t o = Rang(s, zero);
        ASSERT_LT(o, s.Orientations.size());
        const LigneStatMoyennes* l = Ligne(s, parClasse ? "3A" : "Dessin");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(EmTexte(l->Basse[o]), "0.00");
        EXPECT_EQ(EmTexte(l->Moyenne[o]), "0.00");
        EXPECT_EQ(EmTexte(l->Haute[o]), "0.00");
        EXPECT_EQ(EmTexte(s.Generale.Haute[o]), "0.00");
        EXPECT_EQ(EmTexte(s.Generale.Moyenne[o]), "0.00");
        EXPECT_EQ(EmTexte(s.Generale.Basse[o]), "0.00");
    }
}

// The level's scheme and the chooser's kinds.
TEST_F(StatMoyennesOrientation_, GenreDuNiveauEtEtapesOffertes) {
    EXPECT_EQ(GenrePeriodesNiveau(niveau), 1);
    EXPECT_EQ(GenresEtapesStatMoyennes(1), (std::vector<uint8_t>{1, 3, 2, 4, 5, 6}));
    EXPECT_EQ(GenresEtapesStatMoyennes(4), (std::vector<uint8_t>{1, 3, 2, 4, 5, 6}));
    EXPECT_EQ(GenresEtapesStatMoyennes(3), (std::vector<uint8_t>{2, 4, 5, 6}));
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 3));
    EXPECT_EQ(GenrePeriodesNiveau(niveau), 3);
    ASSERT_TRUE(CreerClasse("3C"));
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(NumeroCourant(UniteClasses()), 2));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    EXPECT_EQ(GenrePeriodesNiveau(niveau), 4);
    EXPECT_EQ(GenrePeriodesNiveau(CreerNiveauModifiable("VIDE")), 4);
    // the whole year: the decisions over the year's period alone
    const StatMoyennesOrientation s = CalculerStatMoyennesOrientation(Demande(kGenreDecisionConseil, false));
    const LigneStatMoyennes* l = Ligne(s, "Francais");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(EmTexte(l->Moyenne[Rang(s, gt)]),
              EmTexte(MoyennesEleveServicePeriode(ContexteCalculDuGenre(3), A, FR, 0, classe, 2, kPeriodeAnnee).Ponderee));
}

} // namespace
