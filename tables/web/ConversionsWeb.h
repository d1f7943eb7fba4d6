#pragma once
// The text form of every web value kind, in both directions: the publication options tree and the
// XML written for the web pages and the mails store values as these texts, so the program, the base
// and the web server agree on them. Also the small splitter of the settings screens.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/ValeursNotes.h"

namespace tvl::web {

// One byte, stored in the tree's Genre field and written as the "T" attribute of XML values.
enum GenreValeurWeb : uint8_t {
    kGenreNoeud = 0,
    kGenreEntier = 1,
    kGenreBooleen = 2,
    kGenreChaine = 3,
    kGenreCouleur = 4,
    kGenreAlignement = 5,
    kGenreStyle = 6,
    kGenreDate = 7,
    kGenreJours = 8,
    kGenreCle = 9,
    kGenreNote = 10,
    kGenreChampsDeBits = 11,
    kGenreNoteCumul = 12,
    kGenreReel = 13,
};

// Members 1 to 55 of a set of days, member i at bit i; only 1 to 52 have a text form.
using EnsembleJoursWeb = uint64_t;
constexpr EnsembleJoursWeb MembreJoursWeb(int membre) { return EnsembleJoursWeb(1) << membre; }
// A dynamic array of flag bytes.
using ChampsDeBits = std::vector<uint8_t>;

// The value behind `valeur` read with the width of its kind (int32, byte boolean, uint32 colour,
// byte alignment and style, TDateTime, EnsembleJoursWeb, std::string for strings and keys, TNote,
// ChampsDeBits, TNoteCumul, double); the kind's high bit is ignored; an unknown kind gives "".
std::string TexteDeValeur(uint8_t genre, const void* valeur);

// Decimal, left-padded with "0" to `largeur` characters (0: no padding).
std::string EntierEnTexte(int32_t valeur, int largeur = 0);
// Never fails: a text that is not an integer gives 0.
int32_t TexteEnEntier(std::string_view texte);
std::string BooleenEnTexte(bool valeur);
// True for "1" or, ignoring case, "TRUE".
bool TexteEnBooleen(std::string_view texte);
// A colour value (red in the low byte) as "#RRGGBB".
std::string CouleurEnTexte(uint32_t couleur);
// Every "#" dropped, the three pairs reversed, read as hexadecimal; "" and a text that is not
// hexadecimal give 0 (the text stays stored as it is).
uint32_t TexteEnCouleur(std::string_view texte);
// 0 left, 1 right, 2 centre.
std::string AlignementEnTexte(uint8_t alignement);
uint8_t TexteEnAlignement(std::string_view texte);
// Bit 0 bold, 1 italic, 2 underline, 3 strike-out.
std::string StyleEnTexte(uint8_t style);
uint8_t TexteEnStyle(std::string_view texte);
// 52 characters "0"/"1" for members 1 to 52.
std::string JoursEnTexte(EnsembleJoursWeb jours);
EnsembleJoursWeb TexteEnJours(std::string_view texte);
// "dd/mm/yyyy", and " hh:mm:ss" when asked for and the time is not midnight.
std::string DateEnTexte(bool avecHeure, TDateTime valeur);
std::string NoteEnTexteHttp(TNote note);
std::string NoteCumulEnTexteHttp(TNoteCumul cumul);
std::string ChampsDeBitsEnTexte(const ChampsDeBits& champs);
std::string ReelEnTexte(double valeur);

// `avant` takes what precedes the first `separateur` and `texte` keeps what follows it; without
// one, `avant` is the whole text and `texte` becomes empty.
void CouperChaine(std::string& texte, std::string_view separateur, std::string& avant);
// The same, false when it raised (texte and avant as the failed call left them).
bool EssayerCouperChaine(std::string& texte, std::string_view separateur, std::string& avant);

} // namespace tvl::web
