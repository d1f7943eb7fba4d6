/*
 * Runs the web value conversions over small tables of inputs and compares the exact text or value
 * that comes back. Where writer and reader mirror each other, as for colours, styles and days, the
 * same pair is checked in both directions; malformed or out-of-range input gets its own cases, and
 * the tests expect a default value for it. The later tests cover the one-way formats, the function
 * that picks a conversion from a kind byte and an untyped pointer, and the splitter that consumes
 * a list. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/web/ConversionsWeb.h"

// Inside the conversions' namespace, so that their names come before the house's namesakes.
namespace tvl::web {
namespace {

// Both readers take every text, so a row also fixes what one makes of the other's input: "42" is a
// number but not true, and "true" reads as 0. An integer must fill the whole text, so "12a" gives
// 0, not 12; 99999999999 does not fit in 32 bits and gives 0 as well, not a clipped value.
TEST(ConversionsValeursWeb, BooleensEtEntiers) {
    struct Cas {
        const char* Texte;
        bool Booleen;
        int32_t Entier;
    } const cas[] = {
        {"True", true, 0},  {"TRUE", true, 0},  {"true", true, 0}, {"1", true, 1},    {"yes", false, 0},
        {"", false, 0},     {"0", false, 0},    {"truex", false, 0}, {"42", false, 42}, {"-17", false, -17},
        {"12a", false, 0},  {"99999999999", false, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteEnBooleen(c.Texte), c.Booleen) << c.Texte;
        EXPECT_EQ(TexteEnEntier(c.Texte), c.Entier) << c.Texte;
    }
    EXPECT_EQ(BooleenEnTexte(true), "true");
    EXPECT_EQ(BooleenEnTexte(false), "false");
    // The second argument is a minimum width: 123 is not cut to two characters, and the minus sign
    // counts, so -5 on three gives "-05".
    EXPECT_EQ(EntierEnTexte(7, 2), "07");
    EXPECT_EQ(EntierEnTexte(123, 2), "123");
    EXPECT_EQ(EntierEnTexte(0), "0");
    EXPECT_EQ(EntierEnTexte(-5, 3), "-05");
    EXPECT_EQ(EntierEnTexte(1000), "1000");
}

TEST(ConversionsValeursWeb, Couleurs) {
    struct Cas {
        uint32_t Couleur;
        const char* Texte;
    } const aller[] = {
        {255, "#FF0000"}, {0xFF0000, "#0000FF"}, {0x00FF00, "#00FF00"}, {0, "#000000"}, {0x03B6FD, "#FDB603"},
    };
    // Red sits in the low byte of the number but comes first in the text: 0x03B6FD holds FD, B6,
    // 03 from the low byte up and is written "#FDB603".
    for (const Cas& c : aller) {
        EXPECT_EQ(CouleurEnTexte(c.Couleur), c.Texte) << c.Couleur;
        EXPECT_EQ(TexteEnCouleur(c.Texte), c.Couleur) << c.Texte;
    }
    // Read only, since the writer would not give these spellings back: the reader takes a missing
    // or doubled "#" and lower-case digits.
    struct Retour {
        const char* Texte;
        uint32_t Couleur;
    } const retour[] = {
        {"", 0}, {"#", 0}, {"FF0000", 255}, {"##FF0000", 255}, {"#ff0000", 255},
        // not hexadecimal: no colour, and no raise
        {"#GG0000", 0}, {"rouge", 0}, {"#FF 000", 0},
    };
    for (const Retour& c : retour) EXPECT_EQ(TexteEnCouleur(c.Texte), c.Couleur) << c.Texte;
}

TEST(ConversionsValeursWeb, AlignementsEtStyles) {
    EXPECT_EQ(AlignementEnTexte(0), "taLeftJustify");
    EXPECT_EQ(AlignementEnTexte(1), "taRightJustify");
    EXPECT_EQ(AlignementEnTexte(2), "taCenter");
    // An unknown number, like an unknown name below, falls back to left alignment.
    EXPECT_EQ(AlignementEnTexte(9), "taLeftJustify");
    EXPECT_EQ(TexteEnAlignement("taCenter"), 2);
    EXPECT_EQ(TexteEnAlignement("taRightJustify"), 1);
    EXPECT_EQ(TexteEnAlignement("taLeftJustify"), 0);
    EXPECT_EQ(TexteEnAlignement("centre"), 0);
    // One bit per name, joined without a separator in bit order: 5 is 1 + 4, bold and underline.
    struct Cas {
        uint8_t Style;
        const char* Texte;
    } const cas[] = {{0, ""}, {5, "fsBoldfsUnderline"}, {15, "fsBoldfsItalicfsUnderlinefsStrikeOut"}, {2, "fsItalic"}};
    for (const Cas& c : cas) {
        EXPECT_EQ(StyleEnTexte(c.Style), c.Texte) << int(c.Style);
        EXPECT_EQ(TexteEnStyle(c.Texte), c.Style) << c.Texte;
    }
    // The reader also accepts a space between names: italic 2 + strike-out 8 = 10.
    EXPECT_EQ(TexteEnStyle("fsItalic fsStrikeOut"), 10);
    EXPECT_EQ(StyleEnTexte(0xF0 | 1), "fsBold") << "bits past the fourth have no name";
}

TEST(ConversionsValeursWeb, Jours) {
    EnsembleJoursWeb semaine = 0;
    for (int j = 1; j <= 5; ++j) semaine |= MembreJoursWeb(j);
    // Member 1 is the first character, and the text has 52 positions whatever the set holds: 5
    // ones and 47 zeros.
    EXPECT_EQ(JoursEnTexte(semaine), "11111" + std::string(47, '0'));
    EXPECT_EQ(TexteEnJours(JoursEnTexte(semaine)), semaine);
    // members 53 and above are never written, nor read
    const EnsembleJoursWeb haut = MembreJoursWeb(52) | MembreJoursWeb(53) | MembreJoursWeb(55);
    EXPECT_EQ(JoursEnTexte(haut), std::string(51, '0') + "1");
    EXPECT_EQ(TexteEnJours(std::string(60, '1')) & MembreJoursWeb(53), 0u);
    EXPECT_EQ(TexteEnJours("0101"), MembreJoursWeb(2) | MembreJoursWeb(4)) << "a short text sets what it holds";
    EXPECT_EQ(TexteEnJours(""), 0u);
}

TEST(ConversionsValeursWeb, DatesNotesEtTableaux) {
    const TDateTime mars = EncoderDate(2009, 3, 5);
    EXPECT_EQ(DateEnTexte(false, mars), "05/03/2009");
    // Even when the time is asked for, midnight is left out.
    EXPECT_EQ(DateEnTexte(true, mars), "05/03/2009");
    const TDateTime apresMidi = mars + EncoderHeure(14, 5, 9, 0);
    EXPECT_EQ(DateEnTexte(true, apresMidi), "05/03/2009 14:05:09");
    EXPECT_EQ(DateEnTexte(false, apresMidi), "05/03/2009");

    // The high byte is the whole part and the low byte the hundredths: 0x0C is 12, 0x32 is 50.
    EXPECT_EQ(NoteEnTexteHttp(0x0C32), "12,50");
    EXPECT_EQ(NoteEnTexteHttp(kNoteAbsent), "Abs");
    EXPECT_EQ(NoteEnTexteHttp(kNoteNonNote), "N.Not") << "a code's point is not a decimal separator";
    EXPECT_EQ(NoteEnTexteHttp(kNoteSansValeur), "");
    EXPECT_EQ(NoteCumulEnTexteHttp(0x0C32), "12,50");
    EXPECT_EQ(NoteCumulEnTexteHttp(0x0032), ",50") << "the pattern puts no digit before the decimals";
    EXPECT_EQ(NoteCumulEnTexteHttp(0x1400), "20,00");
    // Any non-zero element counts as a set bit, hence 7 written as "1".
    EXPECT_EQ(ChampsDeBitsEnTexte({1, 0, 7, 0}), "1010");
    EXPECT_EQ(ChampsDeBitsEnTexte({}), "");
    EXPECT_EQ(ReelEnTexte(2.5), "2,5");
}

TEST(ConversionsValeursWeb, TexteDeValeurSelonLeGenre) {
    const int32_t entier = 1000;
    const uint8_t vrai = 1;
    const uint32_t rouge = 255;
    const uint8_t centre = 2, gras = 1;
    const TDateTime date = EncoderDate(2009, 3, 5) + EncoderHeure(14, 5, 9, 0);
    const EnsembleJoursWeb lundi = MembreJoursWeb(1);
    const std::string chaine = "Bonjour";
    const TNote note = 0x0C32;
    const ChampsDeBits bits{1, 1, 0};
    const TNoteCumul cumul = 0x1400;
    const double reel = 0.25;
    // The pointer carries no type, so each kind must be paired with a variable of exactly the type
    // its conversion reads. The high bit of the kind does not change the result, and a kind
    // without a conversion, such as 14, gives an empty text.
    struct Cas {
        uint8_t Genre;
        const void* Valeur;
        std::string Attendu;
    } const cas[] = {
        {kGenreNoeud, &entier, ""},
        {kGenreEntier, &entier, "1000"},
        {kGenreEntier | 0x80, &entier, "1000"},
        {kGenreBooleen, &vrai, "true"},
        {kGenreChaine, &chaine, "Bonjour"},
        {kGenreCouleur, &rouge, "#FF0000"},
        {kGenreAlignement, &centre, "taCenter"},
        {kGenreStyle, &gras, "fsBold"},
        {kGenreDate, &date, "05/03/2009 14:05:09"},
        {kGenreJours, &lundi, "1" + std::string(51, '0')},
        {kGenreCle, &chaine, "Bonjour"},
        {kGenreNote, &note, "12,50"},
        {kGenreChampsDeBits, &bits, "110"},
        {kGenreNoteCumul, &cumul, "20,00"},
        {kGenreReel, &reel, "0,25"},
        {14, &entier, ""},
        {0x7F, &entier, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteDeValeur(c.Genre, c.Valeur), c.Attendu) << int(c.Genre);
}

TEST(ConversionsValeursWeb, CouperChaine) {
    struct Cas {
        const char *Texte, *Separateur, *Avant, *Reste;
    } const cas[] = {
        {"a;;b", ";;", "a", "b"},
        {"abc", ";", "abc", ""},
        {"a;b;;c", ";;", "a;b", "c"},
        {";;x", ";;", "", "x"},
        {"x;;", ";;", "x", ""},
        {"", ";", "", ""},
        {"a;b", "", "a;b", ""},
    };
    // The split falls on the first occurrence of the whole separator, so the single ";" in
    // "a;b;;c" stays in the piece. Without a match, or with an empty separator, the piece takes
    // everything and the rest is empty.
    for (const Cas& c : cas) {
        // The text is cut in place, hence a fresh copy for each call; the "?" shows that an empty
        // piece is really written.
        std::string texte = c.Texte, avant = "?";
        CouperChaine(texte, c.Separateur, avant);
        EXPECT_EQ(avant, c.Avant) << c.Texte << " / " << c.Separateur;
        EXPECT_EQ(texte, c.Reste) << c.Texte << " / " << c.Separateur;
        std::string texte2 = c.Texte, avant2;
        EXPECT_TRUE(EssayerCouperChaine(texte2, c.Separateur, avant2));
        EXPECT_EQ(avant2, c.Avant);
        EXPECT_EQ(texte2, c.Reste);
    }
    // every item of a list, the splitter called until the text is empty
    std::string liste = "lun|mar|mer", morceau;
    std::vector<std::string> morceaux;
    // The last item has no separator after it and empties the text, which ends the loop. A
    // trailing separator would therefore add no empty item.
    while (!liste.empty()) {
        CouperChaine(liste, "|", morceau);
        morceaux.push_back(morceau);
    }
    EXPECT_EQ(morceaux, (std::vector<std::string>{"lun", "mar", "mer"}));
}

} // namespace
} // namespace tvl::web
