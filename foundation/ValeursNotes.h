#pragma once
// Les notes telles que tout le programme les tient : une valeur fixe sur 16 bits (unités dans l'octet
// haut, centièmes 0..99 dans l'octet bas, 20.00 = 0x1400), un cumul de 32 bits de même sorte, les sept
// codes spéciaux et leurs libellés, conversions, arrondis, et la liste de notes de toutes les moyennes,
// rangs et statistiques. Pur, sauf les huit libellés posés au démarrage.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl {

using TNote = uint16_t;
using TNoteCumul = uint32_t;

// Les codes spéciaux : les sept mots les plus hauts ne sont pas des nombres.
constexpr TNote kNoteNonRendu = 0xFFF9;
constexpr TNote kNoteInapte = 0xFFFA;
constexpr TNote kNoteNonNote = 0xFFFB;
constexpr TNote kNoteDispense = 0xFFFC;
constexpr TNote kNoteAbsent = 0xFFFD;
constexpr TNote kNoteSansValeur = 0xFFFE;       // vide : la moyenne d'une liste vide, une division par zéro
constexpr TNote kNoteSansValeurEncore = 0xFFFF; // vide : rien n'est encore saisi
// L'arrondi laisse tel quel chaque mot à partir d'ici.
constexpr TNote kNotePremiereNonArrondie = 0xFFE1;
constexpr TNote kNoteVingt = 0x1400;     // 20.00, le barème par défaut et le plafond des moyennes
constexpr TNote kNoteDix = 0x0A00;       // 10.00
constexpr TNote kNoteUn = 0x0100;        // 1.00, le coefficient neutre
// La plus grande valeur que donnent les conversions au lieu de déborder des 16 bits.
constexpr TNote kNoteMaximum = 0xFF63; // 255.99
constexpr TNote kBitSigneNote = 0x8000;

// Les recherches de notes par date répondent ceci (2^63) quand aucune note ne suit la date, et 0
// quand aucune ne la précède.
constexpr double kAucuneNoteApres = 9223372036854775808.0;

constexpr bool NoteEstNumerique(TNote n) { return n < kNoteNonRendu; }
constexpr bool NoteEstRenseignee(TNote n) { return n != kNoteSansValeur && n != kNoteSansValeurEncore; }
// Un cumul qui porte un code entier (kNoteSansValeur…) n'est jamais un nombre : les centièmes d'un
// cumul restent sous 100.
constexpr bool NoteCumulEstCode(TNoteCumul c) { return c <= 0xFFFF && !NoteEstNumerique(TNote(c)); }

// Au-delà de 255 unités, la valeur reste à 255.99 au lieu de déborder (300 deviendrait 44.00).
void NoteComposer(uint32_t unites, uint32_t centiemes, TNote& note);
void NoteDecomposer(TNote note, uint16_t& unites, uint16_t& centiemes);
uint16_t NoteUnites(TNote note);
uint16_t NoteCentiemes(TNote note);
TNote NoteRendreNegative(TNote note);
TNote NoteValeurAbsolue(TNote note);
int NoteSigne(TNote note);
TNote NoteAdditionner(TNote a, TNote b);
TNote NoteEcart(TNote a, TNote b);
// Les points au bit de signe sont retirés (plancher 0) ; le résultat ne dépasse jamais 20.00.
TNote NoteAjouterPoints(TNote note, TNote points);
// Clés croissantes : les notes de la meilleure à la pire, puis non rendu, absent, inapte, dispensé,
// non noté et les deux codes vides.
uint16_t NoteCleTriDecroissante(TNote note);

void NoteCumulComposer(uint32_t unites, uint32_t centiemes, TNoteCumul& cumul);
uint32_t NoteCumulUnites(TNoteCumul cumul);
uint32_t NoteCumulCentiemes(TNoteCumul cumul);
TNoteCumul NoteCumulAdditionner(TNoteCumul a, TNoteCumul b);
TNoteCumul NoteCumulEcart(TNoteCumul a, TNoteCumul b);
TNoteCumul NoteCumulMultiplierEntier(TNoteCumul a, uint32_t n);
TNoteCumul NoteCumulMultiplier(TNoteCumul a, uint16_t b);
TNoteCumul NoteMultiplierCoefficient(TNote note, uint16_t coefficient);
// Les deux arrondissent au centième, la moitié vers le haut ; un diviseur nul donne kNoteSansValeur.
TNote NoteCumulDiviserParNombre(TNoteCumul a, uint16_t n);
TNote NoteCumulDiviser(TNoteCumul a, TNoteCumul b);

double NoteEnReel(TNote note);
double NoteSigneeEnReel(TNote note);
double NoteCumulEnReel(TNoteCumul cumul);
// Les décimales de plus sont tronquées ; les conversions plafonnent au lieu de déborder : à 255.99,
// et à -127.99 sous 0.
TNote ReelEnNote(double x);
TNote ReelEnNoteSignee(double x);
TNoteCumul ReelEnNoteCumul(double x);
TNoteCumul ReelEnNoteCumulSignee(double x);

// Les nombres s'écrivent avec le séparateur décimal de l'utilisateur, pris des réglages du programme.
std::string NoteEnTexte(TNote note, bool deuxChiffres, bool court);
// Lève EConvertError pour un texte qui n'est ni un libellé ni un nombre.
TNote TexteEnNote(std::string_view texte);
std::string MoyenneEnTexte(TNote valeur, bool deuxChiffres);
TNote TexteEnMoyenne(std::string_view texte);
TNote TexteEnBareme(std::string_view texte);
std::string CoefficientEnTexte(TNote valeur, bool decimales);

// Les sortes d'arrondi : 1 au demi-point supérieur, 2 au point supérieur, 3 au dixième supérieur,
// 4 au demi-point le plus proche, 5 au point le plus proche, 6 au dixième le plus proche ; les autres
// laissent la valeur. Les codes passent tels quels et un résultat ne dépasse jamais 20.00.
void NoteArrondir(TNote& note, int genre);
void NoteArrondirDemiSuperieur(TNote& note);
void NoteArrondirPointSuperieur(TNote& note);
void NoteArrondirDixiemeSuperieur(TNote& note);
void NoteArrondirDemiPlusProche(TNote& note);
void NoteArrondirPointPlusProche(TNote& note);
void NoteArrondirDixiemePlusProche(TNote& note);
void NoteCumulArrondirDemiPlusProche(TNoteCumul& cumul);
TNote NoteMoitieBareme(TNote bareme);

// Une liste extensible de notes, coefficients, barèmes et règles de prise en compte ; positions depuis 1.
// Les compteurs par catégorie ne comptent que les notes chiffrées ; un retrait les laisse tels quels.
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

// Passe une note d'une répartition à une autre en gardant son côté de la moyenne et sa distance en
// écarts.
TNote NoteHarmoniser(TNote note, TNote moyenneSource, TNote ecartDessusSource, TNote ecartDessousSource,
                    TNote moyenneCible, TNote ecartDessusCible, TNote ecartDessousCible);
void CalculerParametresHarmonisation(TNote note, TNote ecartDessus, TNote ecartDessous, TNote moyenneSource,
                                     TNote ecartDessusSource, TNote ecartDessousSource, TNote moyenneCible,
                                     TNote ecartDessusCible, TNote ecartDessousCible, TNote& noteCible,
                                     TNote& ecartDessusCibleNote, TNote& ecartDessousCibleNote);

// Routines toutes faites pour les parcours de tables : s'arrêter tout de suite ; compter dans le
// uint32_t pointé ; relayer à une routine à deux arguments.
struct RelaisRappel {
    bool (*Rappel)(void* donnees, void* argument);
    void* Donnees;
    void* Argument;
};
bool RappelVrai(void* donnees);
bool RappelCompter(void* donnees);
bool RappelRelayer(void* donnees);

// Les huit libellés : longs "Abs", "Disp", "N.Not", "Inap", "N.Rdu", courts "AB", "DI", "NN".
void InitialiserValeursNotes();
void FinaliserValeursNotes();

} // namespace tvl
