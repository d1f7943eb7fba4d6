// Marks, accumulators and mark lists against values worked out by hand: every carry, half and
// code case, the averages by the school's rules, and the statistics of a list.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/ValeursNotes.h"

using namespace tvl;

namespace {

// A mark written as units and hundredths: N(12, 50) is 12.50.
constexpr TNote N(int unites, int centiemes = 0) { return TNote(unites * 256 + centiemes); }
// Units sit in the high byte and hundredths in the low one, so 1.00 is the word 256 and 20.00 is
// 5120. Coefficients use the same form: kUn is the neutral weight, not the integer 1.
constexpr TNote kVingt = N(20), kQuarante = N(40), kUn = N(1);

// The arguments of one ListeNotesAjouter call. The defaults describe an ordinary mark out of 20
// with coefficient 1.00. The helpers below fill the fields by position, so changing their order
// here would silently change what those helpers build.
struct Entree {
    TNote m;
    uint16_t c = kUn;
    TNote s = kVingt;
    bool optionnelle = false, bonus = false, surMoitie = false, sur20 = false;
};
Entree Norm(TNote m, uint16_t c = kUn, TNote s = kVingt) { return {m, c, s}; }
Entree Opt(TNote m, TNote s = kVingt) { return {m, kUn, s, true}; }
Entree Bon(TNote m, TNote s = kVingt) { return {m, kUn, s, false, true}; }
// A mark that counts only if it reaches half of its scale: 8 out of 20 is left out when the rules
// apply.
Entree Moitie(TNote m) { return {m, kUn, kVingt, false, false, true}; }
// The last flag brings the mark to /20 before it is weighed, so 30 out of 40 counts as 15 with the
// weight of a /20 mark.
Entree Ramenee(TNote m, TNote s) { return {m, kUn, s, false, false, false, true}; }

// The list is initialised before the first addition, which relies on its counts and capacity. Note
// that ListeNotesAjouter takes the scale just before the last flag, an order that differs from the
// one in Entree.
TListeNotes Liste(const std::vector<Entree>& entrees) {
    TListeNotes l;
    ListeNotesInitialiser(l);
    for (const auto& e : entrees) ListeNotesAjouter(e.m, e.c, e.optionnelle, e.bonus, e.surMoitie, e.s, e.sur20, l);
    return l;
}

TEST(ValeursNotes, OperationsPorteuses) {
    struct Cas {
        const char* nom;
        uint32_t obtenu, attendu;
    };
    // Both columns are 32 bits wide so that marks and accumulators fit in one table. A carry
    // happens at 100 hundredths, not at 256: 19.99 + 0.01 must become 20.00, and 12.10 - 7.65
    // borrows a unit to give 4.45. Divisions round to the nearest hundredth, so 39.99 / 2 = 19.995
    // gives 20.00, while products truncate: 10.33 x 0.33 = 3.4089 gives 3.40. Accumulators go
    // beyond 255 units and are not capped at 20.
    const Cas cas[] = {
        {"19.99 + 0.01 carries into a unit", NoteAdditionner(N(19, 99), N(0, 1)), N(20)},
        {"12.55 + 7.60", NoteAdditionner(N(12, 55), N(7, 60)), N(20, 15)},
        {"12.10 - 7.65 borrows", NoteEcart(N(12, 10), N(7, 65)), N(4, 45)},
        {"the gap is the same either way", NoteEcart(N(7, 65), N(12, 10)), N(4, 45)},
        {"39.99 / 2 rounds into 20.00", NoteCumulDiviserParNombre(N(39, 99), 2), N(20)},
        {"1.99 / 2 rounds into 1.00", NoteCumulDiviserParNombre(N(1, 99), 2), N(1)},
        {"/ 0 is empty", NoteCumulDiviserParNombre(N(12), 0), kNoteSansValeur},
        {"/ 1 is unchanged", NoteCumulDiviserParNombre(N(39, 99), 1), N(39, 99)},
        {"20.00 / 3", NoteCumulDiviserParNombre(N(20), 3), N(6, 67)},
        {"10.00 / 3.00", NoteCumulDiviser(N(10), N(3)), N(3, 33)},
        {"2.00 / 3.00", NoteCumulDiviser(N(2), N(3)), N(0, 67)},
        {"0.01 / 2.00: the half goes up", NoteCumulDiviser(N(0, 1), N(2)), N(0, 1)},
        {"by a zero accumulator", NoteCumulDiviser(N(2), 0), kNoteSansValeur},
        {"half of 20.00", NoteMoitieBareme(kVingt), N(10)},
        {"half of 15.00", NoteMoitieBareme(N(15)), N(7, 50)},
        {"half of 7.25 rounds up", NoteMoitieBareme(N(7, 25)), N(3, 63)},
        {"accumulator 291.99 + 0.01", NoteCumulAdditionner((291u << 8) + 99, N(0, 1)), 292u << 8},
        {"accumulator gap borrows", NoteCumulEcart(N(3, 50), (300u << 8) + 10), (296u << 8) + 60},
        {"10.33 x 3", NoteCumulMultiplierEntier(N(10, 33), 3), N(30, 99)},
        {"12.50 x 1.50", NoteCumulMultiplier(N(12, 50), N(1, 50)), N(18, 75)},
        {"10.33 x 0.33 truncates", NoteCumulMultiplier(N(10, 33), N(0, 33)), N(3, 40)},
        {"12.50 x coefficient 2.00", NoteMultiplierCoefficient(N(12, 50), N(2)), N(25)},
        {"10.33 x coefficient 0.33 truncates", NoteMultiplierCoefficient(N(10, 33), N(0, 33)), N(3, 40)},
        {"18.50 + 2 points caps at 20.00", NoteAjouterPoints(N(18, 50), N(2)), N(20)},
        {"1.50 - 2 points floors at 0", NoteAjouterPoints(N(1, 50), NoteRendreNegative(N(2))), 0},
        {"12.30 - 0.50 points", NoteAjouterPoints(N(12, 30), NoteRendreNegative(N(0, 50))), N(11, 80)},
        {"points on an absent", NoteAjouterPoints(kNoteAbsent, N(2)), kNoteAbsent},
        {"absent points", NoteAjouterPoints(N(12), kNoteAbsent), N(12)},
        {"-3.5 as a signed mark", ReelEnNoteSignee(-3.5), 0x8332},
        {"0.29 converts back to itself", ReelEnNote(0.29), N(0, 29)},
        {"further decimals truncate", ReelEnNote(12.349), N(12, 34)},
        {"12.50 composed", [] { TNote n; NoteComposer(12, 50, n); return n; }(), N(12, 50)},
        {"a key of 20.00", NoteCleTriDecroissante(N(20)), 0xFFFFu - (N(20) + 100)},
        {"kind 4 on an accumulator", [] { TNoteCumul c = (268u << 8) + 25; NoteCumulArrondirDemiPlusProche(c); return c; }(),
         (268u << 8) + 50},
    };
    for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;

    // The sign is bit 15: 0x8332 is the sign, then 0x03 for 3 units and 0x32 for 50 hundredths.
    EXPECT_DOUBLE_EQ(NoteSigneeEnReel(0x8332), -3.5);
    EXPECT_DOUBLE_EQ(NoteSigneeEnReel(kNoteAbsent), 0.0);
    // A code has sign 0 and converts to 0.0, whereas a real mark of zero has sign 1. The sign
    // therefore tells a zero mark from a code, which the converted value cannot.
    EXPECT_EQ(NoteSigne(kNoteAbsent), 0);
    EXPECT_EQ(NoteSigne(0x8332), -1);
    EXPECT_EQ(NoteSigne(0), 1);
    EXPECT_FALSE(NoteEstNumerique(kNoteNonRendu));
    // kNoteNonRendu is the lowest of the codes, so every word below it is read as a number.
    EXPECT_TRUE(NoteEstNumerique(kNoteNonRendu - 1));
    EXPECT_TRUE(NoteEstRenseignee(kNoteAbsent));
    // An absence counts as something entered; the "no value yet" code does not.
    EXPECT_FALSE(NoteEstRenseignee(kNoteSansValeurEncore));
}

// Ascending keys: marks from best to worst, then the codes in their own order.
TEST(ValeursNotes, CleTriDecroissante) {
    const TNote ordre[] = {N(20), N(12, 50), N(0), kNoteNonRendu, kNoteAbsent, kNoteInapte,
                           kNoteDispense, kNoteNonNote, kNoteSansValeur, kNoteSansValeurEncore};
    // Comparing neighbours is enough to prove the whole order, and the strict comparison also
    // shows that no two of these values share a key.
    for (size_t i = 1; i < std::size(ordre); ++i)
        EXPECT_LT(NoteCleTriDecroissante(ordre[i - 1]), NoteCleTriDecroissante(ordre[i])) << i;
}

// A value beyond 255.99 (below -127.99 signed) used to wrap round 16 bits: 300 became 44.00.
TEST(ValeursNotes, ConversionsSaturentAuLieuDeBoucler) {
    TNote n;
    NoteComposer(300, 0, n);
    // 255 units and 99 hundredths is the largest mark a 16-bit word can hold in this form.
    EXPECT_EQ(n, N(255, 99));
    EXPECT_EQ(ReelEnNote(300), N(255, 99));
    EXPECT_EQ(ReelEnNote(256), N(255, 99));
    // The limit itself goes through unchanged; saturation starts above it, as 256 shows.
    EXPECT_EQ(ReelEnNote(255.99), N(255, 99));
    // The sign takes one bit from the units, so a negative mark stops at 127.99.
    EXPECT_EQ(ReelEnNoteSignee(-200), NoteRendreNegative(N(127, 99)));
    EXPECT_EQ(ReelEnNoteSignee(130), N(130)) << "read unsigned, bit 15 is a unit";
    EXPECT_EQ(ReelEnNoteSignee(300), N(255, 99));
    // An accumulator has room for more than 255 units, so 300 is kept as it is.
    EXPECT_EQ(ReelEnNoteCumul(300), 300u << 8);
    // The sign stays at bit 15 in an accumulator as well, so -3.50 gives the same value as a
    // signed mark.
    EXPECT_EQ(ReelEnNoteCumulSignee(-3.5), 0x8332u);
}

TEST(ValeursNotes, Arrondis) {
    struct Cas {
        TNote valeur;
        int genre;
        TNote attendu;
    };
    // Kinds 1, 2 and 3 round up to the half, the unit and the tenth; 4, 5 and 6 round to the
    // nearest of these, a tie going up. So 12.25 gives 12.50 with kind 4 and 12.24 gives 12.00.
    // Kinds 0 and 9 do not round. A numeric result is capped at 20.00 even when nothing is
    // rounded: 21.00 with kind 0 gives 20.00.
    const Cas cas[] = {
        {N(12, 1), 1, N(12, 50)},  {N(12, 50), 1, N(12, 50)}, {N(12, 51), 1, N(13)},
        {N(12, 1), 2, N(13)},      {N(12), 2, N(12)},         {N(12, 1), 3, N(12, 10)},
        {N(12, 10), 3, N(12, 10)}, {N(12, 24), 4, N(12)},     {N(12, 25), 4, N(12, 50)},
        {N(12, 75), 4, N(13)},     {N(12, 49), 5, N(12)},     {N(12, 50), 5, N(13)},
        {N(12, 4), 6, N(12)},      {N(12, 5), 6, N(12, 10)},  {N(20), 2, N(20)},
        {N(19, 99), 1, N(20)},     {N(19, 80), 2, N(20)},     {N(23, 40), 5, N(20)},
        {N(21), 0, N(20)},         {N(12, 34), 0, N(12, 34)}, {N(12, 34), 9, N(12, 34)},
        // Every word from 0xFFE1 up is left as it is, the codes with it.
        {0xFFE1, 0, 0xFFE1},
    };
    for (const auto& c : cas) {
        // NoteArrondir changes its argument in place, hence the copy of the constant row.
        TNote n = c.valeur;
        NoteArrondir(n, c.genre);
        EXPECT_EQ(n, c.attendu) << std::hex << c.valeur << " kind " << c.genre;
    }
    // A code must survive every kind of rounding, including the cap, since its word is far larger
    // than that of 20.00.
    for (int genre = 0; genre <= 6; ++genre) {
        TNote n = kNoteAbsent;
        NoteArrondir(n, genre);
        EXPECT_EQ(n, kNoteAbsent) << genre;
    }
    TNote n = N(12, 1);
    // Gives the same result as kind 1 for this mark.
    NoteArrondirDemiSuperieur(n);
    EXPECT_EQ(n, N(12, 50));
}

TEST(ValeursNotes, Textes) {
    // Whatever the process locale, numbers take the program's own separator.
    std::setlocale(LC_NUMERIC, "C");
    // The texts below are written with a comma, so a different separator in the settings would
    // make nearly all of them fail; the test stops here instead.
    ASSERT_EQ(Reglages().SeparateurDecimal, ',');
    struct Cas {
        TNote note;
        bool deuxChiffres, court;
        const char* attendu;
    };
    // From 100 on, one decimal is kept and rounded: 127.99 becomes "128,0". The first flag pads
    // the units to two digits, the second asks for the short labels. Short labels are not unique:
    // "DI" stands for both kNoteDispense and kNoteInapte, and "NN" for both kNoteNonNote and
    // kNoteNonRendu, so the code cannot be found again from them.
    const Cas cas[] = {
        {N(100), false, false, "100,0"}, {N(127, 99), false, false, "128,0"}, {N(100, 50), true, false, "100,5"},
        {N(12, 50), false, false, "12,50"}, {N(12, 50), true, false, "12,50"}, {N(5, 50), false, false, "5,50"},
        {N(5, 50), true, false, "05,50"}, {N(0, 5), false, false, "0,05"}, {0x8332, false, false, "-3,50"},
        {kNoteAbsent, false, false, "Abs"}, {kNoteAbsent, false, true, "AB"}, {kNoteDispense, false, false, "Disp"},
        {kNoteDispense, false, true, "DI"}, {kNoteNonNote, false, false, "N.Not"}, {kNoteNonNote, false, true, "NN"},
        {kNoteInapte, false, false, "Inap"}, {kNoteInapte, false, true, "DI"}, {kNoteNonRendu, false, false, "N.Rdu"},
        {kNoteNonRendu, false, true, "NN"}, {kNoteSansValeur, false, false, ""}, {kNoteSansValeurEncore, true, true, ""},
    };
    for (const auto& c : cas) EXPECT_EQ(NoteEnTexte(c.note, c.deuxChiffres, c.court), c.attendu) << std::hex << c.note;

    EXPECT_EQ(MoyenneEnTexte(N(12, 50), false), "12,50");
    EXPECT_EQ(MoyenneEnTexte(N(5, 50), true), "05,50");
    EXPECT_EQ(MoyenneEnTexte(kNoteSansValeur, true), "");
    EXPECT_EQ(CoefficientEnTexte(N(1, 50), true), "1,50");
    // Without decimals the coefficient is rounded, not cut: 1.50 shows as "2", just like 2.00.
    EXPECT_EQ(CoefficientEnTexte(N(1, 50), false), "2");
    EXPECT_EQ(CoefficientEnTexte(N(2), false), "2");
    EXPECT_EQ(CoefficientEnTexte(kNoteSansValeurEncore, true), "");
}

TEST(ValeursNotes, LectureDesTextes) {
    struct Cas {
        const char* texte;
        TNote attendu;
    };
    // Case and surrounding spaces do not matter, and "a", "d" or "i" alone is enough. The codes
    // starting with n need a second letter, "nt" or "nu", to be told apart.
    const Cas cas[] = {
        {"", kNoteSansValeur},     {"abs", kNoteAbsent},      {"AB", kNoteAbsent},      {"a", kNoteAbsent},
        {"d", kNoteDispense},      {"DI", kNoteDispense},     {"nt", kNoteNonNote},     {"N.Not", kNoteNonNote},
        {"i", kNoteInapte},        {"nu", kNoteNonRendu},     {"N.Rdu", kNoteNonRendu}, {"12,5", N(12, 50)},
        {" 7,25 ", N(7, 25)},      {"-3,5", 0x8332},          {"0,29", N(0, 29)},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteEnNote(c.texte), c.attendu) << c.texte;
    // Neither a label nor a number: the conversion error reaches the caller.
    for (const char* texte : {"NN", "n", "x", "12.5", "12,5x"}) {
        // "NN" and "n" fit more than one code, and "12.5" has the wrong separator, so each must be
        // refused and not guessed.
        try {
            TexteEnNote(texte);
            // Reached only when the conversion did not throw; the failure is recorded and the loop
            // goes on to the next text.
            ADD_FAILURE() << texte;
        } catch (const EConvertError& e) {
            // The message has to quote the refused text, so that whoever shows it can say which
            // entry was wrong.
            EXPECT_NE(std::string(e.what()).find(texte), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(TexteEnMoyenne(""), kNoteSansValeur);
    // Unlike TexteEnNote, this conversion does not throw here: an unreadable average is treated as
    // an empty one.
    EXPECT_EQ(TexteEnMoyenne("x"), kNoteSansValeur);
    EXPECT_EQ(TexteEnMoyenne("12,34"), N(12, 34));
    // A scale falls back to 20 when it is empty, unreadable or, like 150, out of bounds; 40 is
    // accepted.
    EXPECT_EQ(TexteEnBareme("150"), kVingt);
    EXPECT_EQ(TexteEnBareme("x"), kVingt);
    EXPECT_EQ(TexteEnBareme(""), kVingt);
    EXPECT_EQ(TexteEnBareme("40"), kQuarante);
}

TEST(ValeursNotes, Moyennes) {
    // The fields after attendu have defaults, so a row names them only when it needs them, in this
    // order: weight of the best mark, weight of the worst, kind of rounding, target scale.
    struct Cas {
        const char* nom;
        std::vector<Entree> entrees;
        // When false, the coefficients, the optional and bonus flags, the half condition and the
        // rounding are all ignored: 10 with coefficient 3, an optional 10 and a bonus 11 give 31 /
        // 3 = 10.33.
        bool regles;
        TNote attendu;
        // Extra weights for the best and the worst mark. With 8, 12 and 16, a best weight of 2.00
        // gives (8 + 12 + 32) / 4 = 13, and a worst weight of 0 gives (12 + 16) / 2 = 14.
        uint16_t meilleure = kUn, pire = kUn;
        int arrondi = 0;
        // The scale the result is expressed on. 30 out of 40 stays 30 on a target of 40, but the
        // rounding step then caps it at 20.00.
        TNote bareme = kVingt;
    };
    // Optional marks are all compared with the mean of the normal ones: 11 and 10.20 both beat 10,
    // giving 41.20 / 4 = 10.30. A bonus adds its points above half to the sum without adding
    // weight: (10 + 14 + 6) / 2 = 15. Larger scales weigh more: 10/20 and 30/40 give 40 points out
    // of 60, or 13.33 out of 20.
    const Cas cas[] = {
        {"empty", {}, true, kNoteSansValeur},
        {"one mark, whatever its coefficient", {Norm(N(14), N(3))}, true, N(14)},
        {"one mark on /40 brought to /20", {Norm(N(30), kUn, kQuarante)}, true, N(15)},
        {"one mark on /40 without rules", {Norm(N(30), kUn, kQuarante)}, false, N(15)},
        {"one mark on /40 on its own scale", {Norm(N(30), kUn, kQuarante)}, true, N(20), kUn, kUn, 0, kQuarante},
        {"one mark below half that must be above", {Moitie(N(8))}, true, kNoteSansValeur},
        {"the same without rules", {Moitie(N(8))}, false, N(8)},
        {"one mark rounded with rules", {Norm(N(12, 30))}, true, N(12), kUn, kUn, 5},
        {"one mark not rounded without rules", {Norm(N(12, 30))}, false, N(12, 30), kUn, kUn, 5},
        {"one absent", {Norm(kNoteAbsent)}, true, kNoteAbsent},
        {"absent, absent, no value yet", {Norm(kNoteAbsent), Norm(kNoteAbsent), Norm(kNoteSansValeurEncore)}, true,
         kNoteAbsent},
        {"absent and exempt", {Norm(kNoteAbsent), Norm(kNoteDispense)}, true, kNoteSansValeur},
        {"no value yet and empty", {Norm(kNoteSansValeurEncore), Norm(kNoteSansValeur)}, false, kNoteSansValeurEncore},
        {"empty then absent", {Norm(kNoteSansValeur), Norm(kNoteAbsent)}, true, kNoteAbsent},
        {"no rules: every numeric mark counts once", {Norm(N(10), N(3)), Opt(N(10)), Bon(N(11))}, false, N(10, 33)},
        {"no rules: codes are ignored", {Norm(N(12)), Norm(kNoteAbsent), Norm(N(14))}, false, N(13)},
        {"no rules, brought to /20", {Norm(N(15)), Norm(N(30), kUn, kQuarante)}, false, N(15)},
        {"an optional mark above the mean counts", {Norm(N(12)), Norm(N(8)), Opt(N(11))}, true, N(10, 33)},
        {"an optional mark below the mean does not", {Norm(N(12)), Norm(N(8)), Opt(N(9))}, true, N(10)},
        {"the mean optional marks must beat is taken once",
         {Norm(N(12)), Norm(N(8)), Opt(N(11)), Opt(N(10, 20))}, true, N(10, 30)},
        {"a bonus adds its points above half", {Norm(N(10)), Norm(N(14)), Bon(N(16))}, true, N(15)},
        {"a bonus below half adds nothing", {Norm(N(10)), Norm(N(14)), Bon(N(8))}, true, N(12)},
        {"only bonus marks count in full", {Bon(N(16)), Bon(N(12))}, true, N(14)},
        {"a bonus on /40 brought to /20", {Norm(N(10)), Norm(N(14)), Bon(N(30), kQuarante)}, true, N(17)},
        {"best mark weighs 2.00", {Norm(N(8)), Norm(N(12)), Norm(N(16))}, true, N(13), N(2)},
        {"worst mark weighs 0", {Norm(N(8)), Norm(N(12)), Norm(N(16))}, true, N(14), kUn, 0},
        {"/40 weighs twice a /20", {Norm(N(10)), Norm(N(30), kUn, kQuarante)}, true, N(13, 33)},
        {"/40 brought to /20 first weighs as a /20", {Norm(N(10)), Ramenee(N(30), kQuarante)}, true, N(12, 50)},
        {"a /40 column on its own scale is capped by the rounding",
         {Norm(N(30), kUn, kQuarante), Norm(N(34), kUn, kQuarante)}, true, N(20), kUn, kUn, 0, kQuarante},
        {"an optional /40 beats the /20 mean", {Norm(N(10)), Norm(N(14)), Opt(N(30), kQuarante)}, true, N(13, 50)},
        {"a normal mark below half is dropped", {Norm(N(12)), Moitie(N(8)), Norm(N(14))}, true, N(13)},
        {"only optional marks", {Opt(N(12)), Opt(N(14))}, true, N(13)},
        {"optional marks and a bonus", {Opt(N(12)), Opt(N(14)), Bon(N(16))}, true, N(16)},
        {"nearest half point", {Norm(N(12)), Norm(N(13, 10))}, true, N(12, 50), kUn, kUn, 4},
        {"up to the half point", {Norm(N(12)), Norm(N(13, 10))}, true, N(13), kUn, kUn, 1},
        {"every coefficient 0", {Norm(N(12), 0), Norm(N(14), 0)}, true, kNoteSansValeur},
    };
    for (const auto& c : cas) {
        // Each row works on a list of its own, so nothing one calculation does to its list can
        // reach the next row.
        TListeNotes l = Liste(c.entrees);
        EXPECT_EQ(ListeNotesCalculerMoyenne(l, c.regles, c.meilleure, c.pire, c.arrondi, c.bareme), c.attendu)
            << c.nom;
        ListeNotesLiberer(l);
    }
}

// Ties: the later best, the earlier worst, and the larger coefficient before either.
TEST(ValeursNotes, MeilleureEtPireEgalites) {
    TListeNotes l = Liste({Norm(N(16)), Norm(N(12)), Norm(N(16))});
    // Indices returned by these functions count from 1, while the arrays count from 0: index 3 is
    // Coefficients[2] below. -1 means that no mark is eligible.
    EXPECT_EQ(ListeNotesIndiceMeilleure(l), 3);
    // Multiplies the coefficient of the best mark by the first weight and that of the worst by the
    // second, inside the list itself. Only one of the two marks of 16 is affected.
    ListeNotesPonderer(l, N(2), kUn);
    EXPECT_EQ(l.Coefficients[0], kUn);
    EXPECT_EQ(l.Coefficients[2], N(2));

    l = Liste({Norm(N(8)), Norm(N(12)), Norm(N(8))});
    EXPECT_EQ(ListeNotesIndicePire(l), 1);
    ListeNotesPonderer(l, kUn, 0);
    EXPECT_EQ(l.Coefficients[0], 0);
    EXPECT_EQ(l.Coefficients[2], kUn);

    // The first 16 wins although it comes earlier, because its coefficient 2.00 is looked at
    // before its position. The next line shows the same for the worst mark.
    EXPECT_EQ(ListeNotesIndiceMeilleure(Liste({Norm(N(16), N(2)), Norm(N(16))})), 1);
    EXPECT_EQ(ListeNotesIndicePire(Liste({Norm(N(8)), Norm(N(8), N(2))})), 2);
    EXPECT_EQ(ListeNotesIndiceMeilleure(Liste({Norm(kNoteAbsent)})), -1);
    // Mixed: compared on the ratio to the scale.
    EXPECT_EQ(ListeNotesIndiceMeilleure(Liste({Norm(N(15)), Norm(N(32), kUn, kQuarante)})), 2);
    // A bonus is not eligible beside normal marks.
    EXPECT_EQ(ListeNotesIndiceMeilleure(Liste({Norm(N(12)), Bon(N(18))})), 1);
}

TEST(ValeursNotes, Statistiques) {
    const TListeNotes vide = Liste({});
    const TListeNotes codes = Liste({Norm(kNoteAbsent), Norm(kNoteDispense)});
    // On the ratio to its scale, 32/40 = 0.80 beats 15/20 = 0.75; the functions compare that way
    // but return the mark as it was entered.
    const TListeNotes mixte = Liste({Norm(N(15)), Norm(N(32), kUn, kQuarante)});
    // The two marks of 14 share rank 2, and 10 comes fourth, as three marks are above it. Counted
    // from the bottom, 14 is second because only 10 is below it. The absence takes no rank.
    const TListeNotes rangs = Liste({Norm(N(16)), Norm(N(14)), Norm(N(14)), Norm(N(10)), Norm(kNoteAbsent)});
    struct Cas {
        const char* nom;
        uint32_t obtenu, attendu;
    };
    // The results without a numeric mark differ: the highest is kNoteSansValeur for an empty list
    // but 0 for a list of codes, while the lowest is kNoteSansValeurEncore for both. An even count
    // takes the mean of the two middle marks: (12 + 15) / 2 = 13.50. The bounds of the count are
    // inclusive and apply on /20, so 30 out of 40 counts as 15.
    const Cas cas[] = {
        {"highest", ListeNotesPlusHauteNote(Liste({Norm(N(8)), Norm(N(16)), Norm(N(12))})), N(16)},
        {"highest of an empty list", ListeNotesPlusHauteNote(vide), kNoteSansValeur},
        {"highest of codes", ListeNotesPlusHauteNote(codes), 0},
        {"highest mixed gives its own mark", ListeNotesPlusHauteNote(mixte), N(32)},
        {"highest leaves the bonus out", ListeNotesPlusHauteNote(Liste({Norm(N(12)), Bon(N(18))})), N(12)},
        {"lowest", ListeNotesPlusBasseNote(Liste({Norm(N(8)), Norm(N(16)), Norm(N(12))})), N(8)},
        {"lowest of an empty list", ListeNotesPlusBasseNote(vide), kNoteSansValeurEncore},
        {"lowest of codes", ListeNotesPlusBasseNote(codes), kNoteSansValeurEncore},
        {"lowest mixed", ListeNotesPlusBasseNote(mixte), N(15)},
        {"median of an even count", ListeNotesMediane(Liste({Norm(N(16)), Norm(N(8)), Norm(N(15)), Norm(N(12))})),
         N(13, 50)},
        {"median of an odd count", ListeNotesMediane(Liste({Norm(N(16)), Norm(N(8)), Norm(N(12))})), N(12)},
        {"median counts optional marks", ListeNotesMediane(Liste({Norm(N(8)), Opt(N(12)), Opt(N(14))})), N(12)},
        {"median of optional marks only", ListeNotesMediane(Liste({Opt(N(8)), Opt(N(12))})), kNoteSansValeurEncore},
        {"rank of 14", ListeNotesRang(N(14), kVingt, rangs), 2},
        {"rank of 10 after two second places", ListeNotesRang(N(10), kVingt, rangs), 4},
        {"rank of 16", ListeNotesRang(N(16), kVingt, rangs), 1},
        {"inverse rank of 14", ListeNotesRangInverse(N(14), kVingt, rangs), 2},
        {"rank of a code", ListeNotesRang(kNoteAbsent, kVingt, rangs), 0},
        {"rank on the ratio in a mixed list",
         ListeNotesRang(N(15), kVingt, Liste({Norm(N(30), kUn, kQuarante), Norm(N(36), kUn, kQuarante), Norm(N(10))})),
         2},
        {"count within bounds on /20",
         ListeNotesCompterEntre(Liste({Norm(N(8)), Norm(N(12)), Norm(N(30), kUn, kQuarante), Norm(N(16))}), N(10), N(15)),
         2},
    };
    for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;

    // Both start at a value no case expects, so a result that was not written would show.
    TNote dessus = 1, dessous = 1;
    // Around 12, the marks 15, 16 and 17 are on average 4 above, and 8 and 10 are on average 3
    // below. The mark equal to 12 counts on neither side.
    ListeNotesEcartsMoyens(Liste({Norm(N(8)), Norm(N(10)), Norm(N(15)), Norm(N(16)), Norm(N(17)), Norm(N(12))}),
                           dessus, dessous, N(12), 0);
    EXPECT_EQ(dessus, N(4));
    EXPECT_EQ(dessous, N(3));
    // Below: (1 + 10) / 2 = 5.50, rounded up to the point.
    ListeNotesEcartsMoyens(Liste({Norm(N(10)), Norm(N(12)), Norm(N(9)), Norm(N(0))}), dessus, dessous, N(10), 2);
    EXPECT_EQ(dessus, N(2));
    EXPECT_EQ(dessous, N(6));
    // With a code as the reference there is nothing to measure from, and both spreads are set to
    // 0, replacing the values of the previous call.
    ListeNotesEcartsMoyens(Liste({Norm(N(8))}), dessus, dessous, kNoteAbsent, 0);
    EXPECT_EQ(dessus, 0);
    EXPECT_EQ(dessous, 0);
}

TEST(ValeursNotes, TriInsertion) {
    TListeNotes l = Liste({Norm(N(12)), Norm(kNoteAbsent), Norm(N(8)), Norm(N(12), N(2)), Bon(N(15))});
    ListeNotesTrier(l);
    ASSERT_EQ(l.Nombre, 5);
    // Ascending order puts the codes last, since their words are larger than those of the marks.
    const TNote notes[] = {N(8), N(12), N(12), N(15), kNoteAbsent};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(l.Notes[i], notes[i]) << i;
    // Among equals the later entry comes first; the fields travel with their mark.
    EXPECT_EQ(l.Coefficients[1], N(2));
    EXPECT_EQ(l.Coefficients[2], kUn);
    EXPECT_TRUE(l.Bonus[3]);
    // Sorting moves entries but leaves the counts as they were: three normal marks and one bonus,
    // the absence being in neither.
    EXPECT_EQ(l.NombreNormales, 3);
    EXPECT_EQ(l.NombreBonus, 1);
}

TEST(ValeursNotes, CapaciteEtCompteurs) {
    TListeNotes l;
    ListeNotesInitialiser(l);
    // The capacity moves in steps of five: the sixth entry takes it to 10, and coming back to five
    // entries takes it to 5 again.
    EXPECT_EQ(l.Capacite, 5);
    for (int i = 0; i < 6; ++i) ListeNotesAjouter(N(10 + i), kUn, false, false, false, kVingt, false, l);
    // A code with a coefficient and another scale, to show which of the two the list keeps.
    ListeNotesAjouter(kNoteAbsent, N(3), false, false, false, kQuarante, false, l);
    EXPECT_EQ(l.Capacite, 10);
    EXPECT_EQ(l.Coefficients[6], 0) << "a code is stored with coefficient 0";
    EXPECT_EQ(l.NombreNormales, 6);
    EXPECT_EQ(l.NombreAutresBaremes, 1) << "the other-scale count takes codes too";
    // The position counts from 1 and the following entries move down, so calling it twice removes
    // 10 and then 11, leaving 12 in front.
    ListeNotesSupprimer(1, l);
    ListeNotesSupprimer(1, l);
    EXPECT_EQ(l.Nombre, 5);
    EXPECT_EQ(l.Capacite, 5);
    EXPECT_EQ(l.Notes[0], N(12));
    EXPECT_EQ(l.NombreNormales, 6) << "removals leave the counters";
    TListeNotes copie;
    ListeNotesCopier(l, copie);
    // Emptying the source after the copy shows that the copy has its own entries and does not
    // share them.
    ListeNotesVider(l);
    EXPECT_EQ(l.Nombre, 0);
    EXPECT_EQ(copie.Nombre, 5);
    EXPECT_EQ(copie.Notes[4], kNoteAbsent);
}

TEST(ValeursNotes, Harmonisation) {
    // Source mean 10 (spreads 4 above, 2 below) to target mean 12 (spreads 2 above, 3 below).
    const auto h = [](TNote x) { return NoteHarmoniser(x, N(10), N(4), N(2), N(12), N(2), N(3)); };
    // 14 is 4 above the source mean; the spread goes from 4 to 2, so it ends 2 above the target
    // mean: 12 + 4 x 2 / 4 = 14.
    EXPECT_EQ(h(N(14)), N(14));
    EXPECT_EQ(h(N(10)), N(12));
    // Below the mean the lower spreads apply: 2 x 3 / 2 = 3 under 12 gives 9.
    EXPECT_EQ(h(N(8)), N(9));
    EXPECT_EQ(h(N(2)), N(0));
    // 9 below becomes 13.50 below 12, which would be negative, so the result stops at 0.
    EXPECT_EQ(h(N(1)), N(0));
    EXPECT_EQ(h(kNoteAbsent), kNoteAbsent);
    // 10 above becomes 20 above 12, which is capped at 20.00.
    EXPECT_EQ(NoteHarmoniser(N(20), N(10), N(4), N(2), N(12), N(8), N(3)), N(20));
    // With a source spread of 0 there is no ratio to apply, so a mark above the mean takes the
    // target mean itself.
    EXPECT_EQ(NoteHarmoniser(N(14), N(10), 0, N(2), N(12), N(2), N(3)), N(12));
    TNote note, dessus, dessous;
    // Harmonises a mean and its two spreads in one call. The mean follows the same rule as a mark,
    // and the spreads are scaled: 4 x 2 / 4 = 2 above and 2 x 3 / 2 = 3 below.
    CalculerParametresHarmonisation(N(14), N(4), N(2), N(10), N(4), N(2), N(12), N(2), N(3), note, dessus, dessous);
    EXPECT_EQ(note, N(14));
    EXPECT_EQ(dessus, N(2));
    EXPECT_EQ(dessous, N(3));
    CalculerParametresHarmonisation(N(14), N(4), N(2), N(10), 0, N(2), N(12), N(2), N(3), note, dessus, dessous);
    // A source spread of 0 gives no scaled spread, and this is reported as an empty value, not as
    // 0.
    EXPECT_EQ(dessus, kNoteSansValeur);
}

TEST(ValeursNotes, RappelsDeParcours) {
    uint32_t compte = 0;
    // Adds one to the counter behind the pointer and returns false, so that a walk using it goes
    // on through every record.
    EXPECT_FALSE(RappelCompter(&compte));
    EXPECT_FALSE(RappelCompter(&compte));
    EXPECT_EQ(compte, 2u);
    // Returns true, which stops a walk at its first record; the null pointer shows that it needs
    // no context.
    EXPECT_TRUE(RappelVrai(nullptr));
    int vu = 0, argument = 7;
    // The relay carries a function with its two pointers, so a walk that hands over a single
    // pointer can still call a function of two arguments.
    RelaisRappel relais{[](void* d, void* a) {
                            *static_cast<int*>(d) = *static_cast<int*>(a);
                            return true;
                        },
                        &vu, &argument};
    // The answer of the inner function is passed back, so it still decides whether the walk stops.
    EXPECT_TRUE(RappelRelayer(&relais));
    EXPECT_EQ(vu, 7);
}

} // namespace
