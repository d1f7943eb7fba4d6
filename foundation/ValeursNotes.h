#pragma once
// Marks as the whole program holds them: a 16-bit fixed-point value (units in the high byte,
// hundredths 0..99 in the low byte, 20.00 = 0x1400), a 32-bit accumulator of the same kind, the
// seven special codes and their labels, conversions, roundings, and the mark list on which every
// average, rank and statistic is computed. Pure but for the eight labels set at start-up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl {

using TNote = uint16_t;
using TNoteCumul = uint32_t;

// The special codes: the seven highest words are not numbers.
constexpr TNote kNoteNonRendu = 0xFFF9;
constexpr TNote kNoteInapte = 0xFFFA;
constexpr TNote kNoteNonNote = 0xFFFB;
constexpr TNote kNoteDispense = 0xFFFC;
constexpr TNote kNoteAbsent = 0xFFFD;
constexpr TNote kNoteSansValeur = 0xFFFE;       // empty: an empty list's average, a division by zero
constexpr TNote kNoteSansValeurEncore = 0xFFFF; // empty: nothing entered yet
// Rounding leaves every word from here up as it is.
constexpr TNote kNotePremiereNonArrondie = 0xFFE1;
constexpr TNote kNoteVingt = 0x1400;     // 20.00, the default scale and the cap of averages
constexpr TNote kNoteDix = 0x0A00;       // 10.00
constexpr TNote kNoteUn = 0x0100;        // 1.00, the neutral coefficient
// The largest value the conversions produce instead of wrapping round 16 bits.
constexpr TNote kNoteMaximum = 0xFF63; // 255.99
constexpr TNote kBitSigneNote = 0x8000;

// The marks' date searches answer this (2^63) when no mark comes after the date, and 0 when none
// comes before it.
constexpr double kAucuneNoteApres = 9223372036854775808.0;

constexpr bool NoteEstNumerique(TNote n) { return n < kNoteNonRendu; }
constexpr bool NoteEstRenseignee(TNote n) { return n != kNoteSansValeur && n != kNoteSansValeurEncore; }

// Units beyond 255 saturate at 255.99 instead of wrapping (300 would become 44.00).
void NoteComposer(uint32_t unites, uint32_t centiemes, TNote& note);
void NoteDecomposer(TNote note, uint16_t& unites, uint16_t& centiemes);
uint16_t NoteUnites(TNote note);
uint16_t NoteCentiemes(TNote note);
TNote NoteRendreNegative(TNote note);
TNote NoteValeurAbsolue(TNote note);
int NoteSigne(TNote note);
TNote NoteAdditionner(TNote a, TNote b);
TNote NoteEcart(TNote a, TNote b);
// Points with the sign bit are taken off (floor 0); the result never exceeds 20.00.
TNote NoteAjouterPoints(TNote note, TNote points);
// Ascending keys: marks from best to worst, then not handed in, absent, unfit, exempt, not
// marked and the two empty codes.
uint16_t NoteCleTriDecroissante(TNote note);

void NoteCumulComposer(uint32_t unites, uint32_t centiemes, TNoteCumul& cumul);
uint32_t NoteCumulUnites(TNoteCumul cumul);
uint32_t NoteCumulCentiemes(TNoteCumul cumul);
TNoteCumul NoteCumulAdditionner(TNoteCumul a, TNoteCumul b);
TNoteCumul NoteCumulEcart(TNoteCumul a, TNoteCumul b);
TNoteCumul NoteCumulMultiplierEntier(TNoteCumul a, uint32_t n);
TNoteCumul NoteCumulMultiplier(TNoteCumul a, uint16_t b);
TNoteCumul NoteMultiplierCoefficient(TNote note, uint16_t coefficient);
// Both round half up to the hundredth; a zero divisor gives kNoteSansValeur.
TNote NoteCumulDiviserParNombre(TNoteCumul a, uint16_t n);
TNote NoteCumulDiviser(TNoteCumul a, TNoteCumul b);

double NoteEnReel(TNote note);
double NoteSigneeEnReel(TNote note);
double NoteCumulEnReel(TNoteCumul cumul);
// Further decimals are truncated; the conversions saturate instead of wrapping: at 255.99, and at
// -127.99 below 0.
TNote ReelEnNote(double x);
TNote ReelEnNoteSignee(double x);
TNoteCumul ReelEnNoteCumul(double x);
TNoteCumul ReelEnNoteCumulSignee(double x);

// Numbers are written with the user's decimal separator of the program's own settings.
std::string NoteEnTexte(TNote note, bool deuxChiffres, bool court);
// Raises EConvertError for a text that is neither a label nor a number.
TNote TexteEnNote(std::string_view texte);
std::string MoyenneEnTexte(TNote valeur, bool deuxChiffres);
TNote TexteEnMoyenne(std::string_view texte);
TNote TexteEnBareme(std::string_view texte);
std::string CoefficientEnTexte(TNote valeur, bool decimales);

// Rounding kinds: 1 up to the half point, 2 up to the point, 3 up to the tenth, 4 to the nearest
// half point, 5 to the nearest point, 6 to the nearest tenth; others leave the value. Codes pass
// untouched and a result never exceeds 20.00.
void NoteArrondir(TNote& note, int genre);
void NoteArrondirDemiSuperieur(TNote& note);
void NoteArrondirPointSuperieur(TNote& note);
void NoteArrondirDixiemeSuperieur(TNote& note);
void NoteArrondirDemiPlusProche(TNote& note);
void NoteArrondirPointPlusProche(TNote& note);
void NoteArrondirDixiemePlusProche(TNote& note);
void NoteCumulArrondirDemiPlusProche(TNoteCumul& cumul);
TNote NoteMoitieBareme(TNote bareme);

// A growable list of marks with their coefficients, scales and counting rules. Positions count
// from 1. The category counters count numeric marks only and a removal leaves them as they are.
struct TListeNotes {
    uint16_t Capacite = 0;
    uint16_t NombreNormales = 0;
    uint16_t NombreBonus = 0;
    uint16_t NombreOptionnelles = 0;
    uint16_t NombreAutresBaremes = 0;
    uint16_t Nombre = 0;
    std::vector<TNote> Notes;
    std::vector<uint16_t> Coefficients;
    std::vector<uint8_t> Bonus;
    std::vector<uint8_t> Optionnelles;
    std::vector<uint8_t> SurMoitie;
    std::vector<uint16_t> Baremes;
    std::vector<uint8_t> RameneesSur20;
};

void ListeNotesInitialiser(TListeNotes& liste);
void ListeNotesLiberer(TListeNotes& liste);
void ListeNotesVider(TListeNotes& liste);
void ListeNotesAjouter(TNote note, uint16_t coefficient, bool optionnelle, bool bonus, bool surMoitie, TNote bareme,
                       bool rameneeSur20, TListeNotes& liste);
void ListeNotesSupprimer(uint16_t position, TListeNotes& liste);
void ListeNotesCopier(const TListeNotes& source, TListeNotes& destination);
void ListeNotesFiltrer(const TListeNotes& source, TListeNotes& destination, bool toutes, bool normales,
                       bool optionnelles, bool bonusSurMoitie, bool appliquerSurMoitie);
void ListeNotesTrier(TListeNotes& liste);
TNoteCumul ListeNotesSommePonderee(const TListeNotes& liste, bool appliquerRegles);
TNoteCumul ListeNotesSommeCoefficients(const TListeNotes& liste);
TNoteCumul ListeNotesSommeBaremes(const TListeNotes& liste, bool pondere);
void ListeNotesPonderer(TListeNotes& liste, uint16_t poidsMeilleure, uint16_t poidsPire);
TNote ListeNotesCalculerMoyenne(const TListeNotes& liste, bool appliquerRegles, uint16_t poidsMeilleure,
                               uint16_t poidsPire, int genreArrondi, TNote bareme);
TNote ListeNotesPlusHauteNote(const TListeNotes& liste);
TNote ListeNotesPlusBasseNote(const TListeNotes& liste);
int ListeNotesIndiceMeilleure(const TListeNotes& liste);
int ListeNotesIndicePire(const TListeNotes& liste);
TNote ListeNotesMediane(const TListeNotes& liste);
uint32_t ListeNotesCompterEntre(const TListeNotes& liste, TNote bas, TNote haut);
uint32_t ListeNotesRang(TNote note, TNote bareme, const TListeNotes& liste);
uint32_t ListeNotesRangInverse(TNote note, TNote bareme, const TListeNotes& liste);
void ListeNotesEcartsMoyens(const TListeNotes& liste, TNote& ecartDessus, TNote& ecartDessous, TNote reference,
                            int genreArrondi);

// Moves a mark from one distribution to another, keeping its side of the mean and its distance in
// spreads.
TNote NoteHarmoniser(TNote note, TNote moyenneSource, TNote ecartDessusSource, TNote ecartDessousSource,
                    TNote moyenneCible, TNote ecartDessusCible, TNote ecartDessousCible);
void CalculerParametresHarmonisation(TNote note, TNote ecartDessus, TNote ecartDessous, TNote moyenneSource,
                                     TNote ecartDessusSource, TNote ecartDessousSource, TNote moyenneCible,
                                     TNote ecartDessusCible, TNote ecartDessousCible, TNote& noteCible,
                                     TNote& ecartDessusCibleNote, TNote& ecartDessousCibleNote);

// Stock routines for record-table walks: stop at once; count into the uint32_t pointed to; relay
// to a two-argument routine.
struct RelaisRappel {
    bool (*Rappel)(void* donnees, void* argument);
    void* Donnees;
    void* Argument;
};
bool RappelVrai(void* donnees);
bool RappelCompter(void* donnees);
bool RappelRelayer(void* donnees);

// The eight labels: long "Abs", "Disp", "N.Not", "Inap", "N.Rdu", short "AB", "DI", "NN".
void InitialiserValeursNotes();
void FinaliserValeursNotes();

} // namespace tvl
