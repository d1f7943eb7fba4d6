// The transcript computed over the averages' small school (three trimesters, French, maths with two
// sub-services, an optional Latin taught to a group), dumped as text against the marks entered and
// the averages worked out by hand in tests/marks/MoyennesTest.cpp; its two line orders, its mark
// texts, its absences and lateness between the period's dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::EmTexte;
using essai::kEmT1;
using essai::kEmT2;

std::string RlvPeriode(uint32_t p) {
    if (p == kPeriodeMoyenneBasse) return "min";
    if (p == kPeriodeMoyenneHaute) return "max";
    return "p" + std::to_string(p);
}

// Every line of the context in display order: label, shown flag, its mark rows (average
// rows tagged with their period) and the first line of its appraisal.
std::string RlvDump(ContexteReleve& x) {
    std::string s;
    for (int32_t r = 0; r < int32_t(x.Affichage.size()); ++r) {
        if (!AllerLigneReleve(x, r)) return s + "no line " + std::to_string(r);
        const LigneReleve& l = *LigneReleveCourante(x);
        s += (l.SousService ? "  " + LibelleSousMatiereLigne(x, r) : LibelleMatiereLigneReleve(x, r, false)) +
             (l.Affichee ? "" : " (hidden)") + ":";
        for (int32_t n = 1; n <= l.NbNotes; ++n) {
            uint32_t p = 0;
            const std::string t = TexteNote(x, n, &p);
            const std::string cb = TexteCoefficientBareme(x, n, true);
            EXPECT_TRUE(AllerALaNote(x, n));
            s += " " + t + (cb.empty() ? "" : "[" + cb + "]") + (DateNoteCourante(x) == 0 ? "@" + RlvPeriode(p) : "");
        }
        const std::string a = LigneAppreciation(x, 0, r);
        s += (a.empty() ? "" : " | " + a) + "\n";
    }
    return s;
}

class DonneesReleveEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        maquette = MaquetteReleveStandard();
        ASSERT_NE(maquette, 0u);
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, maquette));
        Option(&MaquetteReleveModifierAfficherMoyenneDevoirs, true);
        Option(&MaquetteReleveModifierAfficheMoyennesInfEtSup, true);
        Option(&MaquetteReleveModifierAfficherAppreciations, true);
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        EcoleDesMoyennes::TearDown();
    }
    void Option(bool (*modifier)(bool), bool valeur) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), maquette));
        modifier(valeur);
    }
    void OrdreService(uint32_t service, int32_t releve, int32_t bulletin) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        ServicesModifierOrdreDansReleve({service}, releve);
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), service));
        ServiceModifierOrdre(bulletin);
    }

    ContexteReleve contexte;
    uint32_t maquette = 0;
};

// Pupil A in T1: the test average and the class's lowest and highest averages first, each equal to
// the hand-worked figures (French 13.83 among 11.60..15.00; maths 13.33 by sub-subject, Ecrit
// 13.00 and Oral 14.00; Latin 15.00 in its group {15, 9}); then every test he is marked in, on its
// own scale with its coefficient (F2 30/40 coefficient 2, E2 32/40); the optional F3 and F4 above
// 10 without parentheses; the transcript appraisals of their services.
TEST_F(DonneesReleveEcole, TranscriptOfTheFirstTrimester) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bon travail."));
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Appréciation du bulletin, pas du relevé."));
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    EXPECT_EQ(RlvDump(contexte),
              "Francais: 13,83@p1 11,60@min 15,00@max 12,00 30,00[coef. 2 /40] 16,00 14,00 | Bon travail.\n"
              "Maths: 13,33@p1 10,67@min 13,33@max\n"
              "  Ecrit: 13,00@p1 12,00@min 13,00@max 10,00 32,00[/40]\n"
              "  Oral: 14,00@p1 08,00@min 14,00@max 14,00\n"
              "Latin: 15,00@p1 09,00@min 15,00@max 15,00\n");
    const ContexteReleve& x = contexte;
    EXPECT_EQ(x.NbColonnesMoyennes, 1);
    EXPECT_TRUE(x.AvecMoyennesExtremes);
    EXPECT_EQ(x.NbNotesMax, 4) << "French: four tests marked";
    EXPECT_EQ(x.NbDevoirsMax, 4);
    EXPECT_TRUE(x.AvecSousServices);
    EXPECT_TRUE(x.AvecBaremeDifferent);
    EXPECT_TRUE(x.AvecCoefficientDifferent);
    EXPECT_EQ(x.LettrePeriode, 'T');
    EXPECT_EQ(x.ModePeriodes, 1);
    EXPECT_EQ(x.Coefficients, (std::array<int16_t, 3>{256, 256, 512}));
    EXPECT_TRUE(x.CoefficientsDifferents);
    EXPECT_EQ(NombreLignesAfficheesReleve(contexte), 5);
    // The mark rows of a line: none at 0 or beyond its count.
    ASSERT_TRUE(AllerLigneReleve(contexte, 0));
    EXPECT_FALSE(AllerALaNote(contexte, 0));
    EXPECT_FALSE(AllerALaNote(contexte, 8));
    EXPECT_EQ(TexteNote(contexte, 8), "");
    EXPECT_TRUE(AllerALaNote(contexte, 7));
    EXPECT_FALSE(AllerLigneReleve(contexte, 5));
    EXPECT_FALSE(AllerLigneReleve(contexte, -1));
}

// Printed for T1 while the screens show T2: the T1 transcript, its tests and averages, and the
// screens' period left as it was.
TEST_F(DonneesReleveEcole, TranscriptOfAnotherPeriodThanTheScreens) {
    Periode(2);
    CalculerReleveEleve(contexte, classe, A, ContexteCalculPeriode(ContexteCalculAffiche(), 2, 1));
    EXPECT_EQ(RlvDump(contexte),
              "Francais: 13,83@p1 11,60@min 15,00@max 12,00 30,00[coef. 2 /40] 16,00 14,00\n"
              "Maths: 13,33@p1 10,67@min 13,33@max\n"
              "  Ecrit: 13,00@p1 12,00@min 13,00@max 10,00 32,00[/40]\n"
              "  Oral: 14,00@p1 08,00@min 14,00@max 14,00\n"
              "Latin: 15,00@p1 09,00@min 15,00@max 15,00\n");
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 2u);
}

// P2, not head teacher and without the right to see other teachers' appraisals, reads P1's French
// appraisal as one "*" per character and may change only his own Latin one.
TEST_F(DonneesReleveEcole, MaskedForAnotherTeacher) {
    ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bon travail."));
    ASSERT_TRUE(CreerAppreciation(A, classe, LAT, kGenreReleve, 1, "Latin solide."));
    essai::ConnexionNotes connexion;
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion.ConnecterProfesseur(p2));
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    std::vector<std::string> textes;
    std::vector<int> modifiables;
    for (int32_t r = 0; AllerLigneReleve(contexte, r); ++r) {
        textes.push_back(LigneAppreciation(contexte, 0, r));
        modifiables.push_back(LigneReleveCourante(contexte)->AppreciationModifiable);
    }
    const bool masquees = contexte.AppreciationsMasquees;
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    EXPECT_TRUE(masquees);
    EXPECT_EQ(textes, (std::vector<std::string>{"************", "", "", "", "Latin solide."}));
    EXPECT_EQ(modifiables, (std::vector<int>{0, 0, 0, 0, 1}));
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    ASSERT_TRUE(AllerLigneReleve(contexte, 0));
    EXPECT_EQ(LigneAppreciation(contexte, 0, 0), "Bon travail.") << "no teacher connected";
}

// The averages and extremes are those of the averages' operations, in T1 and with the year and
// the three trimesters (the year mode, which shows no extremes).
TEST_F(DonneesReleveEcole, AveragesAreTheAveragesOperations) {
    auto moyenne = [&](uint32_t eleve, uint32_t service, bool sous) {
        return EmTexte(MoyennesEleveService(eleve, service, 0, classe, sous, sous).Ponderee);
    };
    for (uint32_t eleve : {A, B, C}) {
        SCOPED_TRACE(eleve);
        CalculerReleveEleve(contexte, classe, eleve, ContexteCalculAffiche());
        ASSERT_EQ(contexte.Lignes.size(), eleve == C ? 4u : 5u) << "C does not take Latin";
        for (uint32_t i = 0; i < contexte.Lignes.size(); ++i) {
            const LigneReleve& l = contexte.Lignes[i];
            const bool sous = !l.SousService;
            const FiguresClasse f = FiguresService(ContexteCalculAffiche(), l.Service == LAT ? 0 : classe,
                                                   l.Service == LAT ? groupe : 0, l.Service, sous, sous);
            std::vector<std::string> attendu{moyenne(eleve, l.Service, sous)}, lu;
            TNote bas = kNoteSansValeur, haut = kNoteSansValeur;
            for (const FigureEleve& e : f.Eleves)
                if (NoteEstNumerique(e.Moyennes.Ponderee)) {
                    bas = bas == kNoteSansValeur ? e.Moyennes.Ponderee : std::min(bas, e.Moyennes.Ponderee);
                    haut = haut == kNoteSansValeur ? e.Moyennes.Ponderee : std::max(haut, e.Moyennes.Ponderee);
                }
            attendu.push_back(EmTexte(bas));
            attendu.push_back(EmTexte(haut));
            for (const NoteReleve& n : contexte.Notes)
                if (n.Ligne == i + 1 && !n.EstDevoir) lu.push_back(EmTexte(n.Valeur));
            EXPECT_EQ(lu, attendu) << "line " << i;
        }
    }
    Option(&MaquetteReleveModifierAfficheMoyennesAnneeEtPeriode, true);
    CalculerReleveEleve(contexte, classe, D, ContexteCalculAffiche());
    EXPECT_EQ(contexte.NbColonnesMoyennes, 4);
    EXPECT_FALSE(contexte.AvecMoyennesExtremes);
    for (uint32_t i = 0; i < contexte.Lignes.size(); ++i) {
        const LigneReleve& l = contexte.Lignes[i];
        const bool sous = !l.SousService;
        std::vector<std::string> attendu{
            EmTexte(MoyennesEleveServiceAnnee(ContexteCalculAffiche(), D, l.Service, 0, classe).Ponderee)},
            lu;
        for (uint32_t p : {1u, 2u, 3u}) {
            GardeContexteCalcul garde;
            ChoisirPeriodeCalcul(2, p);
            attendu.push_back(moyenne(D, l.Service, sous));
        }
        std::vector<uint32_t> periodes;
        for (const NoteReleve& n : contexte.Notes)
            if (n.Ligne == i + 1 && !n.EstDevoir) {
                lu.push_back(EmTexte(n.Valeur));
                periodes.push_back(n.Periode);
            }
        EXPECT_EQ(lu, attendu) << "line " << i;
        EXPECT_EQ(periodes, (std::vector<uint32_t>{0, 1, 2, 3}));
    }
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 1u) << "the period shown is put back";
}

// The marks' texts: an optional test or a line counting only the marks above 10 puts a mark of at
// most 10.00 brought to 20 between parentheses; an ordinary test never does.
TEST_F(DonneesReleveEcole, MarkTextsAndParentheses) {
    Option(&MaquetteReleveModifierAfficherMoyenneDevoirs, false);
    Option(&MaquetteReleveModifierAfficheMoyennesInfEtSup, false);
    struct Cas {
        bool SeulementAuDessusDe10;
        uint32_t Eleve;
        uint32_t Service;
        int32_t N;
        const char* Texte;
    } cas[] = {
        {false, B, FR, 2, "20,00"},   // 20/40: 10 on 20, but an ordinary test
        {false, B, FR, 3, "(09,00)"}, // optional, 9/20
        {false, A, FR, 3, "16,00"},   // optional, above 10
        {false, B, LAT, 1, "09,00"},  // an optional service's ordinary test
        {false, C, FR, 1, "15,00"},
        {false, B, MAE, 1, "12,00"},
        // French counting only the marks above 10 in T1.
        {true, B, FR, 1, "(08,00)"},
        {true, B, FR, 2, "(20,00)"},  // 10.00 brought to 20 is at most 10
        {true, A, FR, 1, "12,00"},
        {true, A, FR, 2, "30,00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Eleve) + " " + std::to_string(c.Service) + " " + std::to_string(c.N));
        if (c.SeulementAuDessusDe10) {
            ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
            ModifierUniquementNotesSupA10RelationPeriodeService(true);
        }
        CalculerReleveEleve(contexte, classe, c.Eleve, ContexteCalculAffiche());
        EXPECT_EQ(contexte.NbColonnesMoyennes, 0);
        bool trouve = false;
        for (int32_t r = 0; AllerLigneReleve(contexte, r); ++r)
            if (LigneReleveCourante(contexte)->Service == c.Service) {
                trouve = true;
                EXPECT_EQ(LigneReleveCourante(contexte)->NotesSuperieuresA10, c.SeulementAuDessusDe10 && c.Service == FR);
                EXPECT_EQ(TexteNote(contexte, c.N), c.Texte);
            }
        EXPECT_TRUE(trouve);
    }
    // B's F4 is an annotation: written as the mark model writes it, no parentheses.
    CalculerReleveEleve(contexte, classe, B, ContexteCalculAffiche());
    ASSERT_TRUE(AllerLigneReleve(contexte, 0));
    EXPECT_EQ(TexteNote(contexte, 4), NoteEnTexte(kNoteAbsent, true, false));
    // D joined in T2: no T1 mark, his lines have no test row.
    CalculerReleveEleve(contexte, classe, D, ContexteCalculAffiche());
    EXPECT_EQ(contexte.NbNotesMax, 0);
    EXPECT_EQ(contexte.NbDevoirsMax, 4);
}

// The transcript's own order, then the report card's (renumbered from 1); a group's sub-services
// stay under their head; a service hidden from transcripts goes last, not shown.
TEST_F(DonneesReleveEcole, LineOrders) {
    OrdreService(LAT, 1, 30);
    OrdreService(FR, 2, 20);
    OrdreService(MA, 3, 10);
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    auto libelles = [this] {
        std::string s;
        for (int32_t r = 0; AllerLigneReleve(contexte, r); ++r) {
            const LigneReleve& l = *LigneReleveCourante(contexte);
            s += (l.SousService ? LibelleSousMatiereLigne(contexte, r) : LibelleMatiereLigneReleve(contexte, r, false)) +
                 (l.Affichee ? "" : "-") + " ";
        }
        return s;
    };
    EXPECT_EQ(libelles(), "Latin Francais Maths Ecrit Oral ");
    Option(&MaquetteReleveModifierAppliquerOrdreMatiereBulletin, true);
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    EXPECT_EQ(libelles(), "Maths Ecrit Oral Francais Latin ");
    std::string numeros;
    for (int32_t r = 0; AllerLigneReleve(contexte, r); ++r)
        numeros += std::to_string(LigneReleveCourante(contexte)->OrdreRegroupement) + "." +
                   std::to_string(LigneReleveCourante(contexte)->SousOrdre) + " ";
    EXPECT_EQ(numeros, "1.1 1.1 1.1 2.1 3.1 ");
    EXPECT_EQ(NombreLignesRegroupement(contexte, 1, 1, true), 3);
    const uint32_t cleMaths = contexte.Lignes[contexte.Affichage[0]].CleGroupe;
    EXPECT_EQ(NombreLignesGroupe(contexte, cleMaths), 3);
    EXPECT_EQ(NombreLignesGroupeAvant(contexte, cleMaths, contexte.Lignes[contexte.Affichage[1]].PositionLigne), 1);
    EXPECT_EQ(NombreLignesGroupeApres(contexte, cleMaths, contexte.Lignes[contexte.Affichage[1]].PositionLigne), 1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), FR));
    ServiceModifierVisibiliteDansReleve(false);
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    EXPECT_EQ(libelles(), "Maths Ecrit Oral Latin Francais- ");
    EXPECT_EQ(NombreLignesAfficheesReleve(contexte), 4);
    EXPECT_EQ(contexte.NbNotesMax, 2) << "the hidden French is not counted";
    // Without the rule every line is shown.
    CalculerLignes(contexte, false);
    EXPECT_EQ(NombreLignesAfficheesReleve(contexte), 5);
}

// Absences and lateness over the class's dates of the period shown, through the counts between
// dates; none asked, none counted. The footer appraisal and the repeating flag.
TEST_F(DonneesReleveEcole, AbsencesLatenessAndFooter) {
    // An hour grid of four places a day, Monday to Friday, two in the morning.
    essai::GrilleQuatrePlaces grille;
    const uint32_t t1 = ConvertirDateEnPlace(kEmT1), t2 = ConvertirDateEnPlace(kEmT2);
    ASSERT_TRUE(AbsenceCreer(A, 0, t1, ConvertirDateEnPlace(kEmT1 + 1) - 1, 0));
    ASSERT_TRUE(AbsenceCreer(A, 0, t2, ConvertirDateEnPlace(kEmT2 + 1) - 1, 0));
    ASSERT_TRUE(RetardCreer(A, t1, 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(A, t2, 0, 0, "", 5));
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, kGenreReleve, 1, "Trimestre sérieux.\nContinuer."));
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    EXPECT_EQ(contexte.NbAbsences, 0.0f);
    EXPECT_EQ(contexte.NbRetards, 0);
    EXPECT_TRUE(contexte.AppreciationPied.empty());

    Option(&MaquetteReleveModifierAfficherRetards, true);
    Option(&MaquetteReleveModifierAfficherAppreciationPiedDeReleve, true);
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    double debut = 0, fin = 0;
    CalculerDatesPeriodeClasse(classe, AffichagePeriodes.Selection, debut, fin);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    const float attendues = CompterAbsencesEleveEntreDates(false, debut, fin);
    EXPECT_GT(attendues, 0.0f);
    EXPECT_LT(attendues, CompterAbsencesEleveEntreDates(false, debut, kEmT2 + 1)) << "the T2 absence is outside";
    EXPECT_EQ(contexte.NbAbsences, attendues);
    EXPECT_EQ(contexte.NbRetards, 1) << "the T2 lateness is outside";
    EXPECT_EQ(TexteNombreRetards(contexte), "1");
    EXPECT_EQ(TexteNombreAbsences(contexte), std::to_string(int(std::nearbyint(attendues))));
    EXPECT_EQ(TexteAbsencesRetards(contexte, false, true), TraduireCle("TvlAffBulletinNombreRetards") + "1");
    EXPECT_EQ(TexteAbsencesRetards(contexte, true, true).find(TraduireCle("TvlAffBulletinAbsence")), 0u);
    EXPECT_EQ(LigneAppreciationPied(contexte, 0), "Trimestre sérieux.");
    EXPECT_EQ(LigneAppreciationPied(contexte, 1), "Continuer.");
    EXPECT_EQ(LigneAppreciationPied(contexte, 2), "");
    contexte.NbRetards = 0;
    EXPECT_EQ(TexteAbsencesRetards(contexte, false, true), TraduireCle("TvlAffBulletinAucunRetard"));
}

// A semester class: letter S, the two semesters' coefficients, three average columns in the year
// mode; equal semester coefficients are not different because of the unused third one.
TEST_F(DonneesReleveEcole, SemesterClassCoefficients) {
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, 2));
    Option(&MaquetteReleveModifierAfficheMoyennesAnneeEtPeriode, true);
    struct Cas {
        TNote S1, S2;
        bool Differents;
    } cas[] = {{EmN(2), EmN(2), false}, {EmN(1), EmN(3), true}, {EmN(1), EmN(1), false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(EmTexte(c.S1) + " " + EmTexte(c.S2));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 4));
        ModifierCoefficientRelationPeriodeClasse(int16_t(c.S1));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 5));
        ModifierCoefficientRelationPeriodeClasse(int16_t(c.S2));
        InitialiserContexteReleve(contexte, classe, ContexteCalculAffiche());
        EXPECT_EQ(contexte.LettrePeriode, 'S');
        EXPECT_EQ(contexte.ModePeriodes, 2);
        EXPECT_EQ(contexte.NbColonnesMoyennes, 3);
        EXPECT_EQ(contexte.Coefficients, (std::array<int16_t, 3>{int16_t(c.S1), int16_t(c.S2), 256}));
        EXPECT_EQ(contexte.CoefficientsDifferents, c.Differents);
    }
}

// Cursors of the tables the computation walks are put back; a pupil who is not there gives an empty
// transcript, on which every operation finds nothing.
TEST_F(DonneesReleveEcole, CursorsKeptAndUnknownPupil) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), C));
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
    CalculerReleveEleve(contexte, classe, A, ContexteCalculAffiche());
    EXPECT_EQ(NumeroCourant(UniteClasses()), classe);
    EXPECT_EQ(NumeroCourant(UniteEleves()), C);
    EXPECT_EQ(NumeroCourant(UniteServices()), MAO);
    CalculerReleveEleve(contexte, classe, 9999, ContexteCalculAffiche());
    EXPECT_TRUE(contexte.Lignes.empty());
    EXPECT_EQ(NombreLignesAfficheesReleve(contexte), 0);
    EXPECT_FALSE(AllerLigneReleve(contexte, 0));
    EXPECT_FALSE(AllerALaNote(contexte, 1));
    EXPECT_EQ(TexteNote(contexte, 1), "");
}

} // namespace
