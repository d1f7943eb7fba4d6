// The guidance list's rows and a pupil's detailed averages over the averages' school of the marks
// tests: the requests of both steps as the cells show them, the sorts of every column, the yearly
// average in the class's scheme, and the calculation context and the period chooser left as they
// were.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "marks/EcoleListeOrientation.h"
#include "objectdb/Traduction.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LignesOrientation.h"
#include "tables/orientation/MoyennesEleveOrientation.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

class ListeOrientationEcole : public essai::EcoleListeOrientation {};

// What the period chooser is told while the rows are built.
struct ChoixPeriodesNotes {
    int Fixes = 0, Remplis = 0;
};

TEST_F(ListeOrientationEcole, ChaqueEleveSesDemandesEtSesDecisions) {
    const std::vector<LigneOrientation> lignes = Lignes();
    ASSERT_EQ(Eleves(lignes), (std::vector<uint32_t>{A, B, C, D}));
    const LigneOrientation& a = De(lignes, A);
    EXPECT_EQ(a.Classe, classe);
    EXPECT_EQ(a.NomClasse, "3A");
    // wishes 1 and 3: two lines, the missing wish 2 closes no gap in the cells
    ASSERT_EQ(a.Demandes[0].size(), 2u);
    EXPECT_EQ(a.Demandes[0][0].Voeu, 1u);
    EXPECT_EQ(a.Demandes[0][0].Code, "CAP");
    EXPECT_EQ(a.Demandes[0][1].Voeu, 3u);
    EXPECT_EQ(a.Demandes[0][1].Code, "2GT");
    std::string defavorable, favorable;
    TexteAvisOrientationCourt(3, defavorable);
    TexteAvisOrientationCourt(1, favorable);
    EXPECT_EQ(a.Demandes[0][0].Reponse, defavorable);
    EXPECT_EQ(a.Demandes[0][1].Reponse, favorable);
    ASSERT_TRUE(OrientationsEleveTrouver(A, 3, 1));
    EXPECT_EQ(a.Demandes[0][1].Entree, NumeroCourant(UniteOrientationsEleve()));
    EXPECT_EQ(a.NombreLignes, 2u);
    EXPECT_EQ(a.Codes, (std::array<std::string, 4>{"CAP", "2GT", "CAP", "2GT"}));
    EXPECT_TRUE(a.Appel);
    // no wish at all: one line, nothing to show
    const LigneOrientation& b = De(lignes, B);
    EXPECT_TRUE(b.Demandes[0].empty() && b.Demandes[1].empty());
    EXPECT_EQ(b.NombreLignes, 1u);
    EXPECT_EQ(b.Orientations, (std::array<uint32_t, 4>{}));
    // the second step has more lines than the first
    EXPECT_EQ(De(lignes, C).NombreLignes, 2u);
    EXPECT_EQ(De(lignes, C).Codes[kLigneDecisionDefinitive], "");
    // the average is the yearly general one in the class's scheme, written as the marks are
    for (const LigneOrientation& l : lignes) {
        const TNote attendue =
            MoyenneGeneraleEleveAnnee(ContexteCalculDuGenre(1), l.Eleve, 0, classe).Ponderee;
        EXPECT_EQ(l.Moyenne, attendue);
        EXPECT_EQ(l.MoyenneAnnuelle, NoteEnTexte(attendue, true, false));
        EXPECT_FALSE(l.MoyenneAnnuelle.empty());
    }
}

// Every column's order, ties in name order (A, B, C, D).
TEST_F(ListeOrientationEcole, TrisDesDouzeColonnes) {
    std::vector<LigneOrientation> lignes = Lignes();
    std::vector<uint32_t> parMoyenne{A, B, C, D};
    std::stable_sort(parMoyenne.begin(), parMoyenne.end(),
                     [&](uint32_t x, uint32_t y) { return De(lignes, x).Moyenne > De(lignes, y).Moyenne; });
    struct Cas {
        uint32_t Colonne;
        std::vector<uint32_t> Ordre;
    };
    const Cas cas[] = {
        {1, {A, B, C, D}},
        {2, {A, B, C, D}},
        // the first wish's orientation in code order (2GT, CAP, REDOUB), none last
        {3, {C, A, D, B}},
        // the first wish's answer code, none (0) first
        {4, {B, C, A, D}},
        {5, {C, A, B, D}},
        {6, {A, C, B, D}},
        {7, {B, D, C, A}},
        {8, {A, C, D, B}},
        {9, {B, C, A, D}},
        // without a definitive decision or an effective orientation: first
        {10, {B, C, D, A}},
        {11, {B, D, A, C}},
        {12, parMoyenne},
        {0, {A, B, C, D}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("colonne " + std::to_string(c.Colonne));
        TrierLignesOrientation(lignes, c.Colonne);
        EXPECT_EQ(Eleves(lignes), c.Ordre);
    }
}

// The average column: the highest first, then the special marks, which are no averages, then the
// pupils without one.
TEST(ListeOrientationMoyennes, MarquesSpecialesApresLesMoyennes) {
    const auto ligne = [](uint32_t eleve, TNote moyenne) {
        LigneOrientation l;
        l.Eleve = l.PositionEleve = eleve;
        l.Moyenne = moyenne;
        l.MoyenneAnnuelle = NoteEnTexte(moyenne, true, false);
        return l;
    };
    std::vector<LigneOrientation> lignes = {ligne(1, kNoteSansValeur),   ligne(2, kNoteAbsent),
                                            ligne(3, essai::EmN(9, 50)), ligne(4, kNoteDispense),
                                            ligne(5, essai::EmN(14)),    ligne(6, essai::EmN(9, 50))};
    ASSERT_TRUE(lignes[0].MoyenneAnnuelle.empty());
    TrierLignesOrientation(lignes, 12);
    std::vector<uint32_t> ordre;
    for (const LigneOrientation& l : lignes)
        ordre.push_back(l.Eleve);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{5, 3, 6, 2, 4, 1}));
}

TEST_F(ListeOrientationEcole, ContexteEtChoixDesPeriodesLaissesTelsQuels) {
    // the screens show the first semester in mode 1: the list computes in trimesters all the same
    ChoixPeriodesNotes choix;
    essai::GardeCrochet<DialoguesPourDonnees> dialogues(DialoguesDonnees);
    DialoguesDonnees.FixerGenreChoix = [&](uint8_t) { ++choix.Fixes; };
    DialoguesDonnees.RemplirChoix = [&] { ++choix.Remplis; };
    AffichagePeriodes.GenreAffiche = 2;
    ChoisirPeriodeCalcul(1, kPeriodeS1);
    choix = {};
    const ContexteCalcul avant = ContexteCalculAffiche();
    const uint8_t modeAvant = ModeCalculMoyennes;
    const std::vector<LigneOrientation> lignes = Lignes();
    const ContexteCalcul apres = ContexteCalculAffiche();
    EXPECT_EQ(ModeCalculMoyennes, modeAvant);
    EXPECT_EQ(apres.Periodes.GenreAffiche, 2);
    EXPECT_EQ(apres.Periodes.GenreSelection, avant.Periodes.GenreSelection);
    EXPECT_EQ(apres.Periodes.PeriodeAffichee, avant.Periodes.PeriodeAffichee);
    EXPECT_EQ(ComparerSelectionsPeriode(apres.Periodes.Selection, avant.Periodes.Selection), 0);
    EXPECT_EQ(apres.Periodes.Positions, avant.Periodes.Positions);
    EXPECT_EQ(choix.Fixes, 0);
    EXPECT_EQ(choix.Remplis, 0);
    for (const LigneOrientation& l : lignes)
        EXPECT_EQ(l.Moyenne,
                  MoyenneGeneraleEleveAnnee(ContexteCalculDuGenre(1), l.Eleve, 0, classe).Ponderee);

    // the averages dialog leaves them too
    const MoyennesEleveOrientation m = CalculerMoyennesEleveOrientation(A, classe);
    EXPECT_EQ(m.Genre, 1);
    EXPECT_EQ(ModeCalculMoyennes, modeAvant);
    EXPECT_EQ(ContexteCalculAffiche().Periodes.GenreAffiche, 2);
    EXPECT_EQ(ComparerSelectionsPeriode(ContexteCalculAffiche().Periodes.Selection, avant.Periodes.Selection),
              0);
    EXPECT_EQ(choix.Fixes + choix.Remplis, 0);
}

TEST_F(ListeOrientationEcole, MoyennesDeLEleveCommeLesMoyennesAnnuelles) {
    // mode 1 shown: the period columns are still each period's average, not the year's
    ModeCalculMoyennes = 1;
    const MoyennesEleveOrientation m = CalculerMoyennesEleveOrientation(A, classe);
    ASSERT_EQ(m.NombrePeriodes, 3u);
    const ContexteCalcul k = ContexteCalculDuGenre(1);
    std::vector<uint32_t> services;
    for (const LigneMoyennesEleve& l : m.Services)
        services.push_back(l.Service);
    // A follows French, maths and Latin; maths' sub-services have no row of their own
    std::sort(services.begin(), services.end());
    std::vector<uint32_t> attendus{FR, MA, LAT};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(services, attendus);
    bool uneDifference = false;
    for (const LigneMoyennesEleve& l : m.Services) {
        SCOPED_TRACE(l.Libelle);
        for (uint32_t p = 1; p <= 3; ++p) {
            EXPECT_EQ(l.Periodes[p - 1],
                      MoyennesEleveServicePeriode(k, A, l.Service, 0, classe, 2, p).Ponderee);
            uneDifference |=
                l.Periodes[p - 1] != MoyennesEleveServiceAnnee(k, A, l.Service, 0, classe).Ponderee;
        }
        EXPECT_EQ(l.Annee, MoyennesEleveServiceAnnee(k, A, l.Service, 0, classe).Ponderee);
    }
    EXPECT_TRUE(uneDifference);
    TNote b = 0, p = 0, t = 0;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    CalculerMoyenneGeneraleAnnee(k, 0, classe, nullptr, b, p, t);
    EXPECT_EQ(m.Generale.Annee, p);
    EXPECT_TRUE(NoteEstNumerique(p));
    for (uint32_t periode = 1; periode <= 3; ++periode) {
        CalculerMoyenneGeneraleElevePeriode(k, 0, classe, periode, b, p, t);
        EXPECT_EQ(m.Generale.Periodes[periode - 1], p);
    }
    // the list's average is the dialog's general one
    EXPECT_EQ(De(Lignes(), A).Moyenne, m.Generale.Annee);
}

TEST_F(ListeOrientationEcole, MoyennesDeLEleveSelonLeGenreDeLaClasse) {
    struct Cas {
        uint8_t Genre;
        uint32_t Periodes;
    };
    for (const Cas c : {Cas{2, 2}, Cas{3, 1}, Cas{1, 3}}) {
        SCOPED_TRACE(int(c.Genre));
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        const MoyennesEleveOrientation m = CalculerMoyennesEleveOrientation(B, classe);
        EXPECT_EQ(m.Genre, c.Genre);
        EXPECT_EQ(m.NombrePeriodes, c.Periodes);
        for (uint32_t i = c.Periodes; i < 3; ++i)
            EXPECT_EQ(m.Generale.Periodes[i], 0);
    }
    // a pupil of a class without services: the general row alone
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("SEUL");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t seul = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(autre, seul, 45900, 46200));
    const MoyennesEleveOrientation m = CalculerMoyennesEleveOrientation(seul, autre);
    EXPECT_TRUE(m.Services.empty());
    EXPECT_FALSE(NoteEstNumerique(m.Generale.Annee));
    // a pupil gone meanwhile: nothing computed
    EXPECT_TRUE(CalculerMoyennesEleveOrientation(0, classe).Services.empty());
}

TEST(ListeOrientationMoyennes, TriDesMoyennesDeLEleve) {
    const auto ligne = [](uint32_t position, TNote p1, TNote annee) {
        LigneMoyennesEleve l;
        l.PositionMatiere = position;
        l.Periodes = {p1, 0, 0};
        l.Annee = annee;
        return l;
    };
    const std::vector<LigneMoyennesEleve> lignes = {
        ligne(1, kNoteSansValeur, essai::EmN(8)), ligne(2, essai::EmN(12), kNoteAbsent),
        ligne(3, kNoteAbsent, essai::EmN(15)), ligne(4, essai::EmN(16), essai::EmN(8))};
    struct Cas {
        uint32_t Colonne;
        std::vector<uint32_t> Ordre;
    };
    // a subject without a mark after those with one, whatever the column
    for (const Cas& c : {Cas{1, {1, 2, 3, 4}}, Cas{2, {4, 2, 3, 1}}, Cas{5, {3, 1, 4, 2}}}) {
        SCOPED_TRACE(c.Colonne);
        std::vector<LigneMoyennesEleve> v = lignes;
        TrierMoyennesEleve(v, c.Colonne);
        std::vector<uint32_t> ordre;
        for (const LigneMoyennesEleve& l : v)
            ordre.push_back(l.PositionMatiere);
        EXPECT_EQ(ordre, c.Ordre);
    }
}

TEST_F(ListeOrientationEcole, LibellesDesEtapes) {
    ASSERT_TRUE(CreerClasse("3S"));
    const uint32_t semestres = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(semestres, 2));
    ASSERT_TRUE(CreerClasse("3Y"));
    const uint32_t annee = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(annee, 3));
    const std::string P = TraduireCle("EcnAffListeOrientationPeriode"),
                      T = TraduireCle("EcnAffListeOrientationTrimestre"),
                      S = TraduireCle("EcnAffListeOrientationSemestre");
    struct Cas {
        const char* Nom;
        std::vector<uint32_t> Classes;
        uint32_t Entree, Entrees;
        std::string Etape1, Etape2;
    };
    const Cas cas[] = {
        {"une classe seule au choix", {classe}, 1, 1, P + " 1", P + " 2"},
        {"trimestres", {classe}, 1, 2, T + " 2", T + " 3"},
        {"semestres", {classe, semestres}, 2, 3, S + " 1", S + " 2"},
        {"annee", {annee}, 1, 2, P + " 1", P + " 2"},
        {"toutes, genres differents", {classe, semestres}, 0, 3, P + " 1", P + " 2"},
        {"toutes, memes genres", {classe, classe}, 0, 3, T + " 2", T + " 3"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(LibelleEtapeListeOrientation(1, c.Classes, c.Entree, c.Entrees), c.Etape1);
        EXPECT_EQ(LibelleEtapeListeOrientation(2, c.Classes, c.Entree, c.Entrees), c.Etape2);
    }
}

TEST_F(ListeOrientationEcole, ClassesDuNiveauEtDemandesDUneEtape) {
    ASSERT_TRUE(CreerClasse("3C"));
    const uint32_t inactive = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(ModifierActiveClasse(false));
    ASSERT_TRUE(CreerClasse("3D"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    const std::vector<uint32_t> classes = ClassesListeOrientation(niveau, 0);
    EXPECT_EQ(classes, (std::vector<uint32_t>{classe, autre}));
    EXPECT_EQ(std::count(classes.begin(), classes.end(), inactive), 0);
    EXPECT_TRUE(ClassesListeOrientation(0, 0).empty());

    // wish by wish, a missing one and one whose orientation is gone shown as missing
    const auto demandes = DemandesEtapeEleve(A, 1);
    EXPECT_TRUE(demandes[0].AvecOrientation);
    EXPECT_EQ(demandes[0].Libelle, "CAP");
    std::string defavorable;
    TexteAvisOrientation(3, defavorable);
    EXPECT_EQ(demandes[0].Avis, defavorable);
    EXPECT_FALSE(demandes[1].AvecOrientation);
    EXPECT_TRUE(demandes[2].AvecOrientation);
    EXPECT_FALSE(demandes[3].AvecOrientation);
    EXPECT_FALSE(DemandesEtapeEleve(B, 2)[0].AvecOrientation);
    EXPECT_FALSE(DemandesEtapeEleve(A, 3)[0].AvecOrientation);
}

} // namespace

namespace {

// A teacher whose profile does not show the guidance of every class sees the classes he is a head
// teacher of; with the right, every class of the level.
TEST_F(ListeOrientationEcole, ClassesDuProfesseurSelonSonProfil) {
    ASSERT_TRUE(CreerClasse("3E"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p1));
    TTableStockage* t = UniteAutorisationsProf().Table();
    ASSERT_NE(t, nullptr);
    if (StockageNombreRecords(t) == 0)
        CreerAutorisationsProfParDefaut();
    ASSERT_TRUE(StockageAllerAuPremier(t, 0));
    const uint32_t profil = StockageNumeroRecordCourant(t);
    for (uint32_t p : {p1, p2}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p));
        ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    }
    struct Cas {
        uint8_t Droit;
        uint32_t Professeur;
        std::vector<uint32_t> Classes;
    };
    const Cas cas[] = {
        {0, p1, {classe}},       {0, p2, {}}, {1, p1, {classe, autre}}, {1, p2, {classe, autre}},
        {0, 0, {classe, autre}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Droit) + " " + std::to_string(c.Professeur));
        ASSERT_TRUE(StockageAllerAuRecord(t, profil));
        AutorisationProfesseur r = AutorisationProfCourante();
        r.ModeEnseignant[4] = c.Droit;
        ASSERT_TRUE(ModifierAutorisationProfesseur(r));
        EXPECT_EQ(ClassesListeOrientation(niveau, c.Professeur), c.Classes);
    }
}

} // namespace

namespace {

// The pupil current when the list shows: his row, else the first row after him by first name then
// name; none after the last.
TEST_F(ListeOrientationEcole, RangDeLEleveOuDuSuivant) {
    std::vector<LigneOrientation> lignes = Lignes();
    TrierLignesOrientation(lignes, 8);
    const auto eleveDeRang = [&](int rang) { return rang < 0 ? 0u : lignes[size_t(rang)].Eleve; };
    EXPECT_EQ(eleveDeRang(RangEleveOuSuivantOrientation(lignes, C)), C);
    const auto nouveau = [](const char* nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    };
    EXPECT_EQ(eleveDeRang(RangEleveOuSuivantOrientation(lignes, nouveau("BB"))), C);
    EXPECT_EQ(RangEleveOuSuivantOrientation(lignes, nouveau("ZZ")), -1);
    EXPECT_EQ(RangEleveOuSuivantOrientation(lignes, 0), -1);
}

} // namespace
