/*
 * Does the arithmetic of school marks held as packed words, units in the high bits and hundredths
 * in the low byte, with some words set aside as codes such as absent. Calculations unpack to whole
 * hundredths or to a double, then pack again. Lists keep parallel arrays plus counters filled by
 * ListeNotesAjouter, and the counters decide how averages, ranks and extremes treat bonus marks
 * and mixed scales. ListeNotesCalculerMoyenne filters a list into a working copy, weights it, then
 * divides and rounds. Text conversion reads labels that InitialiserValeursNotes must have set
 * first.
 */
#include "foundation/ValeursNotes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/DateHeure.h"

namespace tvl {

namespace {

enum Libelle { kAbs, kDisp, kNNot, kInap, kNRdu, kCourtAB, kCourtDI, kCourtNN, kNombreLibelles };
// Empty until InitialiserValeursNotes runs and again after FinaliserValeursNotes; at those times
// codes are written as empty text and no label is recognised on reading.
std::string gLibelles[kNombreLibelles];

// Chaque retenue passe par un compte de centièmes : 100 centièmes font toujours une unité.
constexpr uint64_t EnCentiemes(uint32_t unites, uint32_t centiemes) { return uint64_t(unites) * 100 + centiemes; }
// The word 0x0C32 holds 12 units and 50 hundredths, so it gives 1250. The sign bit is not masked
// here and would count as 128 units.
uint64_t NoteEnCentiemes(TNote n) { return EnCentiemes(n >> 8, n & 0xFF); }
uint64_t CumulEnCentiemes(TNoteCumul c) { return EnCentiemes(c >> 8, c & 0xFF); }
// Tenus sur 16 et 32 bits comme les mots enregistrés.
TNote NoteDeCentiemes(uint64_t c) { return TNote(((c / 100) << 8) + c % 100); }
TNoteCumul CumulDeCentiemes(uint64_t c) { return TNoteCumul(((c / 100) << 8) + c % 100); }

std::string Libelle(Libelle l) { return gLibelles[l]; }

// Les centièmes signés d'une note, écrits avec au moins `entiers` chiffres d'unités et `decimales`
// décimales, arrondis à la moitié supérieure sur les décimales gardées.
std::string FormaterCentiemes(int64_t centiemes, int entiers, int decimales) {
    // The sign is set aside first so that rounding acts on the magnitude: -12.50 with no decimals
    // becomes 13, then -13, not -12.
    const bool negatif = centiemes < 0;
    uint64_t c = uint64_t(negatif ? -centiemes : centiemes);
    uint64_t unites, fraction;
    if (decimales == 2) {
        unites = c / 100;
        fraction = c % 100;
    } else if (decimales == 1) {
        // Rounding to tenths before splitting lets the carry reach the units: 1096 gives 110
        // tenths, written as 11.0.
        const uint64_t dixiemes = (c + 5) / 10;
        unites = dixiemes / 10;
        fraction = dixiemes % 10;
    } else {
        unites = (c + 50) / 100;
        fraction = 0;
    }
    std::string t = std::to_string(unites);
    if (int(t.size()) < entiers) t.insert(0, size_t(entiers) - t.size(), '0');
    if (decimales > 0) {
        std::string f = std::to_string(fraction);
        if (int(f.size()) < decimales) f.insert(0, size_t(decimales) - f.size(), '0');
        t += Reglages().SeparateurDecimal;
        t += f;
    }
    // A value that rounds to zero loses its sign: -4 hundredths at one decimal gives 0 tenths and
    // no minus.
    if (negatif && (unites != 0 || fraction != 0)) t.insert(0, 1, '-');
    return t;
}

int64_t CentiemesSignes(TNote n) {
    if (!NoteEstNumerique(n)) return 0;
    // The units are masked to seven bits because bit 15 carries the sign: 0x8C32 gives 12 units
    // and 50 hundredths, then -1250.
    const int64_t c = int64_t(EnCentiemes((n >> 8) & 0x7F, n & 0xFF));
    return (n & kBitSigneNote) ? -c : c;
}

// Un nombre avec le séparateur décimal de l'utilisateur ; l'autre séparateur ne fait pas un nombre.
bool LireNombreValeursNotes(std::string_view texte, double& x) {
    const char separateur = Reglages().SeparateurDecimal;
    std::string t(texte);
    if (separateur != '.') {
        // Refused before the replacement below, otherwise 12.5 would be accepted alongside 12,5
        // when the user's separator is a comma.
        if (t.find('.') != std::string::npos) return false;
        for (char& c : t)
            if (c == separateur) c = '.';
    }
    return EssayerTexteEnReel(t, x) && std::isfinite(x);
}

// Les unités et centièmes d'un réel positif ou nul, les centièmes tronqués après le 0.01 qui absorbe
// l'erreur binaire des fractions décimales ; `maxUnites` plafonne.
void DecomposerReel(double x, uint64_t maxUnites, uint64_t& unites, uint64_t& centiemes) {
    // Written as a negation so that NaN, for which x > 0 is false, also gives zero.
    if (!(x > 0)) {
        unites = centiemes = 0;
        return;
    }
    // With maxUnites at 255, both 256 and 1000 give 255.99. Testing first also keeps the
    // conversion to uint64_t in range.
    if (x >= double(maxUnites) + 1) {
        unites = maxUnites;
        centiemes = 99;
        return;
    }
    const double entier = std::trunc(x);
    unites = uint64_t(entier);
    // 0.29 * 100 is 28.999999999999996 in binary, and the added 0.01 makes truncation give 29. It
    // can also lift 0.99995 to 100 hundredths, hence the limit of 99 that follows.
    centiemes = uint64_t(std::trunc((x - entier) * 100 + 0.01));
    if (centiemes > 99) centiemes = 99;
}

double EnReelArrondi(double x, int genre, bool& arrondi) {
    arrondi = true;
    switch (genre) {
    case 1: return double(int64_t(std::trunc(100 * x + 49.9)) / 50) / 2;
    case 2: return double(int64_t(std::trunc(100 * x + 99.9)) / 100);
    case 3: return double(int64_t(std::trunc(100 * x + 9.9)) / 10) / 10;
    case 4: return std::nearbyint(2 * x + 0.0001) / 2;
    case 5: return std::nearbyint(x + 0.0001);
    case 6: return std::nearbyint(10 * x + 0.0001) / 10;
    default: arrondi = false; return x;
    }
}

// Les six sortes, sans la garde des codes ni le plafond.
void ArrondirSansGarde(TNote& note, int genre) {
    bool arrondi;
    const double x = EnReelArrondi(NoteSigneeEnReel(note), genre, arrondi);
    // An unknown kind leaves the word untouched. With a known one, a code would be read as 0 and
    // overwritten, so callers must keep codes away.
    if (arrondi) note = ReelEnNoteSignee(x);
}

// True as soon as one entry has a scale other than kNoteVingt, even if all share that scale or the
// entry is a code.
bool EstMixte(const TListeNotes& l) { return l.NombreAutresBaremes > 0; }
bool AMarquesComptees(const TListeNotes& l) { return l.NombreNormales > 0 || l.NombreOptionnelles > 0; }
// A bonus mark stays out of divisors and extremes while a normal or optional numeric mark exists;
// in a list with neither, it acts as an ordinary mark.
bool EstEligible(const TListeNotes& l, size_t i) { return !l.Bonus[i] || !AMarquesComptees(l); }
bool EstCompteeNumerique(const TListeNotes& l, size_t i) { return NoteEstNumerique(l.Notes[i]) && EstEligible(l, i); }

// 7.00 on a scale of 10.00 becomes 140.00 / 10.00 = 14.00; a scale of zero gives kNoteSansValeur.
TNote SurVingt(TNote m, TNote s) { return NoteCumulDiviser(NoteMultiplierCoefficient(m, kNoteVingt), s); }
TNote Ratio(TNote m, TNote s) { return NoteCumulDiviser(m, s); }
// Un code garde son mot pour venir après toutes les notes.
TNote ValeurDeTri(const TListeNotes& l, size_t i) {
    if (!NoteEstNumerique(l.Notes[i]) || !EstMixte(l)) return l.Notes[i];
    return Ratio(l.Notes[i], l.Baremes[i]);
}

// The seven arrays run in parallel and an entry is one index across them, so an array added to
// TListeNotes must be resized here and handled wherever entries are added or moved.
void RedimensionnerValeursNotes(TListeNotes& l) {
    l.Notes.resize(l.Capacite);
    l.Coefficients.resize(l.Capacite);
    l.Bonus.resize(l.Capacite);
    l.Optionnelles.resize(l.Capacite);
    l.SurMoitie.resize(l.Capacite);
    l.Baremes.resize(l.Capacite);
    l.RameneesSur20.resize(l.Capacite);
}

void AjouterEntree(const TListeNotes& source, size_t i, TListeNotes& destination) {
    ListeNotesAjouter(source.Notes[i], source.Coefficients[i], source.Optionnelles[i], source.Bonus[i],
                      source.SurMoitie[i], source.Baremes[i], source.RameneesSur20[i], destination);
}

// Ajoutée avec ses compteurs, puis ramenée à sa place.
void InsererEntree(const TListeNotes& source, size_t i, size_t position, TListeNotes& destination) {
    AjouterEntree(source, i, destination);
    auto& d = destination;
    const auto tourner = [&](auto& tableau) {
        // The new entry sits at Nombre - 1; the rotation brings it to position and shifts the
        // others right, so with position 1, a b c x becomes a x b c.
        std::rotate(tableau.begin() + std::ptrdiff_t(position), tableau.begin() + (d.Nombre - 1), tableau.begin() + d.Nombre);
    };
    tourner(d.Notes);
    tourner(d.Coefficients);
    tourner(d.Bonus);
    tourner(d.Optionnelles);
    tourner(d.SurMoitie);
    tourner(d.Baremes);
    tourner(d.RameneesSur20);
}

TNote MoyenneBrute(const TListeNotes& l, bool rameneeSur20) {
    const TNoteCumul somme = ListeNotesSommePonderee(l, true);
    // On mixed scales the weighted scales divide: 15.00 on 20 and 7.00 on 10, coefficient 1.00
    // each, give 22 * 20 / 30 = 14.67. Otherwise the coefficients divide. A zero divisor gives
    // kNoteSansValeur.
    if (rameneeSur20)
        return NoteCumulDiviser(NoteCumulMultiplier(somme, kNoteVingt), ListeNotesSommeBaremes(l, true));
    return NoteCumulDiviser(somme, ListeNotesSommeCoefficients(l));
}

uint32_t CompterRang(TNote x, TNote sx, const TListeNotes& l, bool mieux) {
    if (!NoteEstNumerique(x)) return 0;
    const bool mixte = EstMixte(l);
    const TNote vx = mixte ? Ratio(x, sx) : x;
    // The rank is one plus the number of strictly better marks, so equals share it: among 15, 12,
    // 12 and 10, a 12 ranks 2 and the 10 ranks 4.
    uint32_t rang = 1;
    for (size_t i = 0; i < l.Nombre; ++i) {
        if (!NoteEstNumerique(l.Notes[i])) continue;
        const TNote v = mixte ? Ratio(l.Notes[i], l.Baremes[i]) : l.Notes[i];
        if (mieux ? v > vx : v < vx) rang++;
    }
    return rang;
}

} // namespace

void NoteComposer(uint32_t unites, uint32_t centiemes, TNote& note) {
    // Computed on 64 bits so that a large unites cannot wrap before the range test. Hundredths
    // above 99 are not carried into the units.
    const uint64_t valeur = uint64_t(unites) * 256 + centiemes;
    note = valeur > 0xFFFF || unites > 255 ? kNoteMaximum : TNote(valeur);
}

void NoteDecomposer(TNote note, uint16_t& unites, uint16_t& centiemes) {
    unites = NoteUnites(note);
    centiemes = NoteCentiemes(note);
}

// A plain byte read: the sign bit of a negative mark is still in the units, so 0x8C32 gives 140.
uint16_t NoteUnites(TNote note) { return note >> 8; }
uint16_t NoteCentiemes(TNote note) { return note & 0xFF; }
TNote NoteRendreNegative(TNote note) { return note | kBitSigneNote; }
TNote NoteValeurAbsolue(TNote note) { return note & ~kBitSigneNote; }

int NoteSigne(TNote note) {
    if (!NoteEstNumerique(note)) return 0;
    return (note & kBitSigneNote) ? -1 : 1;
}

// Adding the words directly would miss the carry: 12.60 + 3.70 must give 1630 hundredths, 16.30,
// not 15 units and 130 hundredths. Signs are not taken into account.
TNote NoteAdditionner(TNote a, TNote b) { return NoteDeCentiemes(NoteEnCentiemes(a) + NoteEnCentiemes(b)); }

TNote NoteEcart(TNote a, TNote b) {
    if (a < b) std::swap(a, b);
    const uint64_t ca = NoteEnCentiemes(a), cb = NoteEnCentiemes(b);
    // The swap compares words, not hundredths. If a low byte exceeds 99 the two orders can differ,
    // as with 5 units against 4 units and 200 hundredths; the test then gives 0 instead of an
    // unsigned wrap.
    return NoteDeCentiemes(ca >= cb ? ca - cb : 0);
}

TNote NoteAjouterPoints(TNote note, TNote points) {
    if (!NoteEstNumerique(note) || !NoteEstNumerique(points)) return note;
    TNote resultat;
    if (points & kBitSigneNote) {
        const TNote absolu = NoteValeurAbsolue(points);
        // The helpers work without sign, so a deduction becomes a gap from the mark. 5.00 with
        // -7.00 stops at 0, and 18.00 with 3.00 is cut to kNoteVingt below.
        resultat = absolu > note ? 0 : NoteEcart(note, absolu);
    } else {
        resultat = NoteAdditionner(note, points);
    }
    return resultat > kNoteVingt ? kNoteVingt : resultat;
}

uint16_t NoteCleTriDecroissante(TNote note) {
    switch (note) {
    case kNoteNonRendu: return 0xFFF9;
    case kNoteAbsent: return 0xFFFA;
    case kNoteInapte: return 0xFFFB;
    case kNoteDispense: return 0xFFFC;
    case kNoteNonNote: return 0xFFFD;
    case kNoteSansValeur:
    case kNoteSansValeurEncore: return note;
    // An ascending sort on this key lists high marks first: 12.50, the word 3122, gives 62313 and
    // 10.00 gives 62875. The offset of 100 puts a mark of zero at 65435, below the five fixed
    // keys, so those codes come after it.
    default: return uint16_t(0xFFFF - uint16_t(note + 100));
    }
}

void NoteCumulComposer(uint32_t unites, uint32_t centiemes, TNoteCumul& cumul) { cumul = unites * 256 + centiemes; }
uint32_t NoteCumulUnites(TNoteCumul cumul) { return cumul >> 8; }
uint32_t NoteCumulCentiemes(TNoteCumul cumul) { return cumul & 0xFF; }

TNoteCumul NoteCumulAdditionner(TNoteCumul a, TNoteCumul b) {
    return CumulDeCentiemes(CumulEnCentiemes(a) + CumulEnCentiemes(b));
}

TNoteCumul NoteCumulEcart(TNoteCumul a, TNoteCumul b) {
    if (a < b) std::swap(a, b);
    const uint64_t ca = CumulEnCentiemes(a), cb = CumulEnCentiemes(b);
    return CumulDeCentiemes(ca >= cb ? ca - cb : 0);
}

TNoteCumul NoteCumulMultiplierEntier(TNoteCumul a, uint32_t n) {
    return CumulDeCentiemes(CumulEnCentiemes(a) * n);
}

TNoteCumul NoteCumulMultiplier(TNoteCumul a, uint16_t b) {
    const TNoteCumul exacte = NoteCumulMultiplierEntier(a, b >> 8);
    // The whole part of b multiplies exactly and only its hundredths lose a remainder: 10.01 by
    // 1.50 gives 10.01 plus 5.00, so 15.01.
    const TNoteCumul fraction = CumulDeCentiemes(CumulEnCentiemes(a) * (b & 0xFF) / 100);
    return NoteCumulAdditionner(exacte, fraction);
}

TNoteCumul NoteMultiplierCoefficient(TNote note, uint16_t coefficient) {
    // Goes through a double that ReelEnNoteCumul truncates: 7.25 by 1.50 is 10.875 and gives
    // 10.87. Both operands are read without sign.
    return ReelEnNoteCumul(NoteEnReel(note) * NoteEnReel(coefficient));
}

TNote NoteCumulDiviserParNombre(TNoteCumul a, uint16_t n) {
    if (n == 0) return kNoteSansValeur;
    if (n == 1) return TNote(a);
    const uint64_t unites = a >> 8, centiemes = a & 0xFF;
    // The remainder of the units moves into the hundredths and n / 2 rounds halves up: 25.01 by 2
    // gives 12 units and (1 + 100 + 1) / 2 = 51, so 12.51.
    const uint64_t c = (centiemes + (unites % n) * 100 + n / 2) / n;
    return NoteDeCentiemes((unites / n) * 100 + c);
}

TNote NoteCumulDiviser(TNoteCumul a, TNoteCumul b) {
    const uint64_t ca = CumulEnCentiemes(a), cb = CumulEnCentiemes(b);
    if (cb == 0) return kNoteSansValeur;
    // The whole quotient comes first, then two decimals from the remainder, rounded by cb / 2:
    // 10.00 by 3.00 gives 3 and (10000 + 150) / 300 = 33, so 3.33.
    return NoteDeCentiemes((ca / cb) * 100 + ((ca % cb) * 100 + cb / 2) / cb);
}

double NoteEnReel(TNote note) { return (note >> 8) + (note & 0xFF) / 100.0; }
double NoteSigneeEnReel(TNote note) { return double(CentiemesSignes(note)) / 100.0; }
double NoteCumulEnReel(TNoteCumul cumul) { return (cumul >> 8) + (cumul & 0xFF) / 100.0; }

TNote ReelEnNote(double x) {
    uint64_t u, c;
    DecomposerReel(x, 255, u, c);
    TNote n;
    NoteComposer(uint32_t(u), uint32_t(c), n);
    return n;
}

TNote ReelEnNoteSignee(double x) {
    uint64_t u, c;
    // Le bit 15 n'est le signe qu'en lecture signée : une valeur positive garde la plage non signée.
    DecomposerReel(std::fabs(x), x < 0 ? 127 : 255, u, c);
    // Stopping negatives at 127 units leaves bit 15 free for the sign: -3.5 packs to 0x0332, then
    // becomes 0x8332.
    const TNote n = TNote(u * 256 + c);
    return x < 0 ? NoteRendreNegative(n) : n;
}

TNoteCumul ReelEnNoteCumul(double x) {
    uint64_t u, c;
    DecomposerReel(x, 0xFFFFFF, u, c);
    return TNoteCumul(u * 256 + c);
}

TNoteCumul ReelEnNoteCumulSignee(double x) {
    const TNoteCumul c = ReelEnNoteCumul(std::fabs(x));
    return x < 0 ? ((c & 0xFFFF) | kBitSigneNote) : c;
}

std::string NoteEnTexte(TNote note, bool deuxChiffres, bool court) {
    // Codes are handled before any formatting, as they are not amounts. Short labels merge some of
    // them: kCourtDI serves kNoteDispense and kNoteInapte, kCourtNN serves kNoteNonNote and
    // kNoteNonRendu, so a short text does not identify one code.
    switch (note) {
    case kNoteAbsent: return Libelle(court ? kCourtAB : kAbs);
    case kNoteDispense: return Libelle(court ? kCourtDI : kDisp);
    case kNoteNonNote: return Libelle(court ? kCourtNN : kNNot);
    case kNoteInapte: return Libelle(court ? kCourtDI : kInap);
    case kNoteNonRendu: return Libelle(court ? kCourtNN : kNRdu);
    case kNoteSansValeur:
    case kNoteSansValeurEncore: return {};
    default: break;
    }
    // From 100 units (0x6400) up to the sign bit only one decimal is kept, so 100.50 is written in
    // five characters, as 12.50 is.
    if (note >= 0x6400 && note <= 0x7FFF) return FormaterCentiemes(CentiemesSignes(note), 3, 1);
    return FormaterCentiemes(CentiemesSignes(note), deuxChiffres ? 2 : 1, 2);
}

TNote TexteEnNote(std::string_view texte) {
    if (texte.empty()) return kNoteSansValeur;
    const auto majuscule = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    const auto commencePar = [&](enum Libelle l) {
        return !gLibelles[l].empty() && majuscule(texte.front()) == majuscule(gLibelles[l].front());
    };
    const auto finitPar = [&](enum Libelle l) { return texte.back() == gLibelles[l].back(); };
    // A matching first letter is enough, in either case. N.Not and N.Rdu share theirs and are told
    // apart by the last letter, whose case must match. finitPar must come second: back() needs a
    // non-empty label, which commencePar has checked.
    if (commencePar(kAbs)) return kNoteAbsent;
    if (commencePar(kDisp)) return kNoteDispense;
    if (commencePar(kNNot) && finitPar(kNNot)) return kNoteNonNote;
    if (commencePar(kInap)) return kNoteInapte;
    if (commencePar(kNRdu) && finitPar(kNRdu)) return kNoteNonRendu;
    double x;
    if (!LireNombreValeursNotes(texte, x))
        throw EConvertError("\"" + std::string(texte) + "\" n'est pas une valeur en virgule flottante correcte");
    return ReelEnNoteSignee(x);
}

std::string MoyenneEnTexte(TNote valeur, bool deuxChiffres) {
    if (!NoteEstRenseignee(valeur)) return {};
    return FormaterCentiemes(int64_t(NoteEnCentiemes(valeur)), deuxChiffres ? 2 : 1, 2);
}

TNote TexteEnMoyenne(std::string_view texte) {
    double x;
    if (texte.empty() || !LireNombreValeursNotes(texte, x)) return kNoteSansValeur;
    return ReelEnNote(x);
}

TNote TexteEnBareme(std::string_view texte) {
    double x;
    // Empty, unreadable or over-100 input falls back to kNoteVingt, so 150 becomes kNoteVingt
    // while 100 is kept.
    if (texte.empty() || !LireNombreValeursNotes(texte, x) || x > 100) return kNoteVingt;
    return ReelEnNote(x);
}

std::string CoefficientEnTexte(TNote valeur, bool decimales) {
    if (!NoteEstRenseignee(valeur)) return {};
    return FormaterCentiemes(int64_t(NoteEnCentiemes(valeur)), 1, decimales ? 2 : 0);
}

void NoteArrondir(TNote& note, int genre) {
    // Words from this threshold up pass unchanged. Below it, the kNoteVingt cap applies even when
    // genre names no rounding.
    if (note >= kNotePremiereNonArrondie) return;
    ArrondirSansGarde(note, genre);
    if (note > kNoteVingt) note = kNoteVingt;
}

// The genre numbers must match the cases of EnReelArrondi. For 12.01, genre 1 gives 12.5 and genre
// 4 gives 12.0.
void NoteArrondirDemiSuperieur(TNote& note) { NoteArrondir(note, 1); }
void NoteArrondirPointSuperieur(TNote& note) { NoteArrondir(note, 2); }
void NoteArrondirDixiemeSuperieur(TNote& note) { NoteArrondir(note, 3); }
void NoteArrondirDemiPlusProche(TNote& note) { NoteArrondir(note, 4); }
void NoteArrondirPointPlusProche(TNote& note) { NoteArrondir(note, 5); }
void NoteArrondirDixiemePlusProche(TNote& note) { NoteArrondir(note, 6); }

void NoteCumulArrondirDemiPlusProche(TNoteCumul& cumul) {
    bool arrondi;
    cumul = ReelEnNoteCumulSignee(EnReelArrondi(NoteCumulEnReel(cumul), 4, arrondi));
}

TNote NoteMoitieBareme(TNote bareme) {
    return bareme == kNoteVingt ? kNoteDix : NoteCumulDiviserParNombre(bareme, 2);
}

void ListeNotesInitialiser(TListeNotes& liste) {
    liste = TListeNotes{};
    // A Capacite of zero is how ListeNotesFiltrer and ListeNotesCalculerMoyenne recognise a list
    // not yet initialised.
    liste.Capacite = 5;
    RedimensionnerValeursNotes(liste);
}

void ListeNotesLiberer(TListeNotes& liste) { liste = TListeNotes{}; }

void ListeNotesVider(TListeNotes& liste) {
    ListeNotesLiberer(liste);
    ListeNotesInitialiser(liste);
}

void ListeNotesAjouter(TNote note, uint16_t coefficient, bool optionnelle, bool bonus, bool surMoitie, TNote bareme,
                       bool rameneeSur20, TListeNotes& liste) {
    if (liste.Nombre == liste.Capacite) {
        liste.Capacite += 5;
        RedimensionnerValeursNotes(liste);
    }
    const size_t i = liste.Nombre++;
    liste.Notes[i] = note;
    // Only numeric marks enter the three kind counters, and one that is both bonus and optional
    // enters two of them. A code keeps its slot with coefficient 0, so it weighs nothing.
    if (NoteEstNumerique(note)) {
        if (bonus) liste.NombreBonus++;
        if (optionnelle) liste.NombreOptionnelles++;
        if (!bonus && !optionnelle) liste.NombreNormales++;
    } else {
        coefficient = 0;
    }
    liste.Coefficients[i] = coefficient;
    liste.Optionnelles[i] = optionnelle;
    liste.Bonus[i] = bonus;
    liste.SurMoitie[i] = surMoitie;
    liste.Baremes[i] = bareme;
    liste.RameneesSur20[i] = rameneeSur20;
    if (bareme != kNoteVingt) liste.NombreAutresBaremes++;
}

void ListeNotesSupprimer(uint16_t position, TListeNotes& liste) {
    // position counts from 1, as ListeNotesIndiceMeilleure returns it; anything outside the list
    // is ignored.
    if (position < 1 || position > liste.Nombre) return;
    auto& l = liste;
    for (size_t j = position - 1; j + 1 < l.Nombre; ++j) {
        l.Notes[j] = l.Notes[j + 1];
        l.Coefficients[j] = l.Coefficients[j + 1];
        l.Bonus[j] = l.Bonus[j + 1];
        l.Optionnelles[j] = l.Optionnelles[j + 1];
        l.SurMoitie[j] = l.SurMoitie[j + 1];
        l.Baremes[j] = l.Baremes[j + 1];
        l.RameneesSur20[j] = l.RameneesSur20[j + 1];
    }
    l.Nombre--;
    // Five free slots mean a whole growth step is unused: capacity 10 with 5 entries left drops to
    // 5. At capacity 5, removing the last entry gives 0, from which ListeNotesAjouter grows again.
    if (l.Capacite - l.Nombre == 5) {
        l.Capacite -= 5;
        RedimensionnerValeursNotes(l);
    }
}

void ListeNotesCopier(const TListeNotes& source, TListeNotes& destination) { destination = source; }

void ListeNotesFiltrer(const TListeNotes& source, TListeNotes& destination, bool toutes, bool normales,
                       bool optionnelles, bool bonusSurMoitie, bool appliquerSurMoitie) {
    // An uninitialised destination with toutes takes a full copy, without the half-scale test.
    // Otherwise entries are appended to what it already holds, which lets
    // ListeNotesCalculerMoyenne build w in several calls.
    if (destination.Capacite == 0) {
        if (toutes) {
            ListeNotesCopier(source, destination);
            return;
        }
        ListeNotesInitialiser(destination);
    }
    for (size_t i = 0; i < source.Nombre; ++i) {
        const TNote m = source.Notes[i];
        // Strictly above half: on a scale of 10.00, 5.00 fails and 5.01 passes. The result selects
        // bonus marks and, with appliquerSurMoitie, can drop an entry flagged SurMoitie.
        const bool auDessus = NoteMoitieBareme(source.Baremes[i]) < m;
        bool retenue = toutes || (normales && !source.Optionnelles[i] && !source.Bonus[i]) ||
                       (optionnelles && source.Optionnelles[i]) || (bonusSurMoitie && source.Bonus[i] && auDessus);
        if (retenue && appliquerSurMoitie && source.SurMoitie[i]) retenue = auDessus;
        if (retenue) AjouterEntree(source, i, destination);
    }
}

void ListeNotesTrier(TListeNotes& liste) {
    TListeNotes triee;
    ListeNotesInitialiser(triee);
    for (size_t i = 0; i < liste.Nombre; ++i) {
        const TNote v = ValeurDeTri(liste, i);
        size_t position = 0;
        while (position < triee.Nombre && ValeurDeTri(triee, position) < v) ++position;
        // The search stops at the first value that is not smaller, so an equal mark lands before
        // those already placed: on one scale, a later 12 comes ahead of an earlier 12.
        InsererEntree(liste, i, position, triee);
    }
    ListeNotesLiberer(liste);
    liste = std::move(triee);
}

TNoteCumul ListeNotesSommePonderee(const TListeNotes& liste, bool appliquerRegles) {
    TNoteCumul somme = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        TNote m = liste.Notes[i];
        if (!NoteEstNumerique(m)) continue;
        // Without the rules the sum is raw: no coefficient, no conversion to twenty, and bonus
        // marks count in full.
        if (!appliquerRegles) {
            somme = NoteCumulAdditionner(somme, m);
            continue;
        }
        TNote s = liste.Baremes[i];
        const uint16_t c = liste.Coefficients[i];
        // The scale must change with the mark, since half of it serves the bonus test below.
        // ListeNotesSommeBaremes makes the same substitution, and the two must agree for the
        // average to hold.
        if (liste.RameneesSur20[i]) {
            m = SurVingt(m, s);
            s = kNoteVingt;
        }
        // Beside normal or optional marks, a bonus adds only what exceeds half its scale, times
        // its coefficient: 14.00 on 20 with coefficient 1.00 adds 4.00, and 9.00 adds nothing.
        if (AMarquesComptees(liste) && liste.Bonus[i]) {
            const TNote moitie = NoteMoitieBareme(s);
            if (moitie < m) somme = NoteCumulAdditionner(somme, NoteCumulMultiplier(NoteCumulEcart(m, moitie), c));
        } else {
            somme = NoteCumulAdditionner(somme, NoteMultiplierCoefficient(m, c));
        }
    }
    return somme;
}

// Bonus marks add to the weighted sum but not to this divisor: 12 and 10 with a bonus of 14, all
// on 20 with coefficient 1.00, give (22 + 4) / 2 = 13.00.
TNoteCumul ListeNotesSommeCoefficients(const TListeNotes& liste) {
    TNoteCumul somme = 0;
    for (size_t i = 0; i < liste.Nombre; ++i)
        if (EstCompteeNumerique(liste, i)) somme = NoteCumulAdditionner(somme, liste.Coefficients[i]);
    return somme;
}

TNoteCumul ListeNotesSommeBaremes(const TListeNotes& liste, bool pondere) {
    TNoteCumul somme = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!NoteEstNumerique(liste.Notes[i])) continue;
        if (!pondere) {
            somme = NoteCumulAdditionner(somme, liste.Baremes[i]);
        } else if (EstEligible(liste, i)) {
            const TNote s = liste.RameneesSur20[i] ? kNoteVingt : liste.Baremes[i];
            somme = NoteCumulAdditionner(somme, NoteMultiplierCoefficient(s, liste.Coefficients[i]));
        }
    }
    return somme;
}

void ListeNotesPonderer(TListeNotes& liste, uint16_t poidsMeilleure, uint16_t poidsPire) {
    if (liste.NombreNormales == 0) return;
    const auto peser = [&](int position, uint16_t poids) {
        if (position < 1) return;
        uint16_t& c = liste.Coefficients[size_t(position - 1)];
        c = uint16_t(NoteMultiplierCoefficient(c, poids));
    };
    // The best mark is weighted before the worst is looked up, and ties depend on coefficients, so
    // the order matters. A single eligible mark receives both weights. A weight of 0.00 takes the
    // mark out of both sum and divisor.
    if (poidsMeilleure != kNoteUn) peser(ListeNotesIndiceMeilleure(liste), poidsMeilleure);
    if (poidsPire != kNoteUn) peser(ListeNotesIndicePire(liste), poidsPire);
}

TNote ListeNotesCalculerMoyenne(const TListeNotes& liste, bool appliquerRegles, uint16_t poidsMeilleure,
                               uint16_t poidsPire, int genreArrondi, TNote bareme) {
    const TListeNotes& l = liste;
    const bool surVingt = bareme == kNoteVingt && EstMixte(l);
    const uint16_t normales = l.NombreNormales, bonus = l.NombreBonus, optionnelles = l.NombreOptionnelles;
    if (l.Nombre == 0) return kNoteSansValeur;

    // A lone mark is returned whatever its coefficient or bonus flag, converted when surVingt
    // holds: 7.00 on 10.00 gives 14.00.
    if (l.Nombre == 1) {
        const TNote m = l.Notes[0], s = l.Baremes[0];
        TNote resultat;
        if (surVingt) {
            if (appliquerRegles && l.SurMoitie[0] && !(m > NoteMoitieBareme(s)))
                resultat = kNoteSansValeur;
            else
                resultat = NoteEstNumerique(m) ? SurVingt(m, s) : m;
        } else {
            resultat = appliquerRegles && l.SurMoitie[0] && !(m > kNoteDix) ? kNoteSansValeur : m;
        }
        if (appliquerRegles) NoteArrondir(resultat, genreArrondi);
        return resultat;
    }

    // With codes only, the result is the one they agree on: kNoteSansValeur is skipped,
    // kNoteSansValeurEncore gives way to another code, and two different remaining codes give
    // kNoteSansValeur.
    if (normales == 0 && bonus == 0 && optionnelles == 0) {
        TNote commun = kNoteSansValeur;
        for (size_t i = 0; i < l.Nombre; ++i) {
            const TNote m = l.Notes[i];
            if (m == kNoteSansValeur || m == commun) continue;
            if (commun == kNoteSansValeur || commun == kNoteSansValeurEncore) {
                commun = m;
                continue;
            }
            if (m == kNoteSansValeurEncore) continue;
            return kNoteSansValeur;
        }
        return commun;
    }

    if (!appliquerRegles) {
        const TNoteCumul somme = ListeNotesSommePonderee(l, false);
        if (surVingt)
            return NoteCumulDiviser(NoteCumulMultiplier(somme, kNoteVingt), ListeNotesSommeBaremes(l, false));
        return NoteCumulDiviserParNombre(somme, uint16_t(normales + optionnelles + bonus));
    }

    // Reprise d'un appel à l'autre, vidée mais sa place gardée : les moyennes d'une école en
    // demandent des centaines de milliers, aucune n'alloue plus une fois la liste grandie.
    thread_local TListeNotes w;
    if (w.Capacite == 0) ListeNotesInitialiser(w);
    // The counters must be cleared with Nombre, since EstMixte and AMarquesComptees read them and
    // would otherwise still describe the previous call's list.
    w.Nombre = w.NombreNormales = w.NombreBonus = w.NombreOptionnelles = w.NombreAutresBaremes = 0;
    if (normales > 0) {
        // Normal marks go in alone and are weighted at once, so the best and worst weights cannot
        // fall on an optional or bonus mark.
        ListeNotesFiltrer(l, w, false, true, false, false, true);
        ListeNotesPonderer(w, poidsMeilleure, poidsPire);
        if (optionnelles > 0) {
            // Les facultatives doivent battre la moyenne des seules notes normales, prise une fois.
            const TNote m0 = MoyenneBrute(w, surVingt);
            // With normal marks 10 and 12, m0 is 11: an optional 11 is left out, and a 13 brings
            // the average to 35 / 3 = 11.67. As m0 stays fixed, the order of optional marks does
            // not change which are kept.
            for (size_t i = 0; i < l.Nombre; ++i) {
                const TNote m = l.Notes[i], s = l.Baremes[i];
                if (!l.Optionnelles[i] || !NoteEstNumerique(m)) continue;
                const TNote seuil = surVingt ? NoteMoitieBareme(s) : kNoteDix;
                if (l.SurMoitie[i] && !(m > seuil)) continue;
                if (!((surVingt ? SurVingt(m, s) : m) > m0)) continue;
                if (surVingt)
                    AjouterEntree(l, i, w);
                else
                    ListeNotesAjouter(m, l.Coefficients[i], true, l.Bonus[i], l.SurMoitie[i], kNoteVingt, false, w);
            }
        }
        if (bonus > 0) ListeNotesFiltrer(l, w, false, false, false, true, true);
    } else if (optionnelles > 0) {
        ListeNotesFiltrer(l, w, false, false, true, false, true);
        ListeNotesPonderer(w, poidsMeilleure, poidsPire);
        ListeNotesFiltrer(l, w, false, false, false, true, true);
    } else {
        // Only bonus marks are numeric here, so they count in full, in the sum as in the divisor.
        ListeNotesCopier(l, w);
        ListeNotesPonderer(w, poidsMeilleure, poidsPire);
    }
    TNote resultat = MoyenneBrute(w, surVingt);
    NoteArrondir(resultat, genreArrondi);
    return resultat;
}

TNote ListeNotesPlusHauteNote(const TListeNotes& liste) {
    if (liste.Nombre == 0) return kNoteSansValeur;
    const bool mixte = EstMixte(liste);
    TNote meilleure = 0, resultat = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!EstCompteeNumerique(liste, i)) continue;
        // The proportion is compared but the mark itself is returned: 9.00 on 10 beats 15.00 on
        // 20, and 9.00 comes back. If no eligible mark is above zero, the result stays 0.
        const TNote v = mixte ? Ratio(liste.Notes[i], liste.Baremes[i]) : liste.Notes[i];
        if (v > meilleure) {
            meilleure = v;
            resultat = liste.Notes[i];
        }
    }
    return resultat;
}

TNote ListeNotesPlusBasseNote(const TListeNotes& liste) {
    const bool mixte = EstMixte(liste);
    bool trouvee = false;
    TNote pire = 0, resultat = kNoteSansValeurEncore;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!EstCompteeNumerique(liste, i)) continue;
        const TNote v = mixte ? Ratio(liste.Notes[i], liste.Baremes[i]) : liste.Notes[i];
        // trouvee is needed because 0 is a possible lowest value and cannot also mean that none
        // was found.
        if (!trouvee || v < pire) {
            trouvee = true;
            pire = v;
            resultat = liste.Notes[i];
        }
    }
    return resultat;
}

int ListeNotesIndiceMeilleure(const TListeNotes& liste) {
    int position = -1;
    TNote valeur = 0;
    uint16_t coefficient = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!EstCompteeNumerique(liste, i)) continue;
        const TNote v = ValeurDeTri(liste, i);
        const uint16_t c = liste.Coefficients[i];
        // À égalité, le plus grand coefficient l'emporte, puis la saisie la plus tardive.
        if (position < 0 || v > valeur || (v == valeur && c >= coefficient)) {
            // Positions count from 1, and -1 means no eligible mark; ListeNotesPonderer relies on
            // both.
            position = int(i) + 1;
            valeur = v;
            coefficient = c;
        }
    }
    return position;
}

int ListeNotesIndicePire(const TListeNotes& liste) {
    int position = -1;
    TNote valeur = 0;
    uint16_t coefficient = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!EstCompteeNumerique(liste, i)) continue;
        const TNote v = ValeurDeTri(liste, i);
        const uint16_t c = liste.Coefficients[i];
        // À égalité, le plus grand coefficient l'emporte, puis la saisie la plus ancienne.
        if (position < 0 || v < valeur || (v == valeur && c > coefficient)) {
            // For two 12s of equal coefficient this gives position 1 where
            // ListeNotesIndiceMeilleure gives 2, so the two weights fall on different entries.
            position = int(i) + 1;
            valeur = v;
            coefficient = c;
        }
    }
    return position;
}

TNote ListeNotesMediane(const TListeNotes& liste) {
    if (liste.NombreNormales == 0) return kNoteSansValeurEncore;
    TListeNotes copie;
    ListeNotesInitialiser(copie);
    for (size_t i = 0; i < liste.Nombre; ++i)
        if (NoteEstNumerique(liste.Notes[i]))
            ListeNotesAjouter(liste.Notes[i], kNoteUn, false, false, false, liste.Baremes[i], false, copie);
    ListeNotesTrier(copie);
    // An even count averages the two middle marks: 8, 10, 13 and 15 give 23 / 2 = 11.50.
    const size_t n = copie.Nombre;
    TNote resultat;
    if (n == 1)
        resultat = copie.Notes[0];
    else if (n % 2 == 1)
        resultat = copie.Notes[n / 2];
    else
        resultat = NoteCumulDiviserParNombre(NoteAdditionner(copie.Notes[n / 2 - 1], copie.Notes[n / 2]), 2);
    ListeNotesLiberer(copie);
    return resultat;
}

uint32_t ListeNotesCompterEntre(const TListeNotes& liste, TNote bas, TNote haut) {
    uint32_t nombre = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        if (!EstCompteeNumerique(liste, i)) continue;
        // Converted to twenty so that bas and haut apply to every scale: 7.00 on 10 is tested as
        // 14.00. Both bounds are included.
        const TNote m = liste.Notes[i], s = liste.Baremes[i];
        const TNote v = s == kNoteVingt ? m : SurVingt(m, s);
        if (v >= bas && v <= haut) nombre++;
    }
    return nombre;
}

uint32_t ListeNotesRang(TNote note, TNote bareme, const TListeNotes& liste) {
    return CompterRang(note, bareme, liste, true);
}

uint32_t ListeNotesRangInverse(TNote note, TNote bareme, const TListeNotes& liste) {
    return CompterRang(note, bareme, liste, false);
}

void ListeNotesEcartsMoyens(const TListeNotes& liste, TNote& ecartDessus, TNote& ecartDessous, TNote reference,
                            int genreArrondi) {
    ecartDessus = ecartDessous = 0;
    if (!NoteEstNumerique(reference) || liste.Nombre == 0 || liste.NombreNormales == 0) return;
    TNoteCumul dessus = 0, dessous = 0;
    uint16_t nDessus = 0, nDessous = 0;
    for (size_t i = 0; i < liste.Nombre; ++i) {
        const TNote m = liste.Notes[i];
        if (!NoteEstNumerique(m)) continue;
        // Marks equal to the reference enter neither mean. With 12 as reference, 14, 16 and 9 give
        // (2 + 4) / 2 = 3.00 above and 3.00 below.
        if (m > reference) {
            dessus = NoteCumulAdditionner(dessus, NoteEcart(m, reference));
            nDessus++;
        } else if (m < reference) {
            dessous = NoteCumulAdditionner(dessous, NoteEcart(reference, m));
            nDessous++;
        }
    }
    if (nDessus > 0) ecartDessus = NoteCumulDiviserParNombre(dessus, nDessus);
    if (nDessous > 0) ecartDessous = NoteCumulDiviserParNombre(dessous, nDessous);
    ArrondirSansGarde(ecartDessus, genreArrondi);
    ArrondirSansGarde(ecartDessous, genreArrondi);
}

TNote NoteHarmoniser(TNote note, TNote moyenneSource, TNote ecartDessusSource, TNote ecartDessousSource,
                    TNote moyenneCible, TNote ecartDessusCible, TNote ecartDessousCible) {
    if (!NoteEstNumerique(note)) return note;
    if (note == moyenneSource) return moyenneCible;
    if (note > moyenneSource) {
        if (ecartDessusSource == 0) return moyenneCible;
        // The distance to the average is stretched by the ratio of the gaps: with source average
        // 10 and gap 2, target average 12 and gap 3, a 14 gives 4 * 3 / 2 = 6, so 18.
        const TNote d = NoteCumulDiviser(
            NoteMultiplierCoefficient(NoteEcart(note, moyenneSource), ecartDessusCible), ecartDessusSource);
        const TNoteCumul r = NoteCumulAdditionner(moyenneCible, d);
        return r > kNoteVingt ? kNoteVingt : TNote(r);
    }
    if (ecartDessousSource == 0) return moyenneCible;
    const TNote d = NoteCumulDiviser(
        NoteMultiplierCoefficient(NoteEcart(moyenneSource, note), ecartDessousCible), ecartDessousSource);
    // Tested before subtracting because NoteEcart is an absolute difference: a target of 5 less 7
    // would give 2 instead of 0.
    return d > moyenneCible ? TNote(0) : NoteEcart(moyenneCible, d);
}

void CalculerParametresHarmonisation(TNote note, TNote ecartDessus, TNote ecartDessous, TNote moyenneSource,
                                     TNote ecartDessusSource, TNote ecartDessousSource, TNote moyenneCible,
                                     TNote ecartDessusCible, TNote ecartDessousCible, TNote& noteCible,
                                     TNote& ecartDessusCibleNote, TNote& ecartDessousCibleNote) {
    noteCible = NoteHarmoniser(note, moyenneSource, ecartDessusSource, ecartDessousSource, moyenneCible,
                               ecartDessusCible, ecartDessousCible);
    // Gaps follow the same ratio as the mark: 1.00 with target 3.00 and source 2.00 gives 1.50. A
    // zero source gap gives kNoteSansValeur here, whereas NoteHarmoniser falls back to the target
    // average.
    ecartDessusCibleNote = NoteCumulDiviser(NoteMultiplierCoefficient(ecartDessus, ecartDessusCible), ecartDessusSource);
    ecartDessousCibleNote =
        NoteCumulDiviser(NoteMultiplierCoefficient(ecartDessous, ecartDessousCible), ecartDessousSource);
}

bool RappelVrai(void*) { return true; }

// donnees must point to a uint32_t the caller has initialised: the cast is unchecked and each call
// adds one.
bool RappelCompter(void* donnees) {
    ++*static_cast<uint32_t*>(donnees);
    return false;
}

// Lets a callback of two arguments be used where one pointer is passed; the RelaisRappel behind
// donnees must outlive the calls.
bool RappelRelayer(void* donnees) {
    const auto* relais = static_cast<const RelaisRappel*>(donnees);
    return relais->Rappel(relais->Donnees, relais->Argument);
}

// N.Not and N.Rdu must keep different last letters, and the other long labels different first
// letters, or TexteEnNote would confuse them.
void InitialiserValeursNotes() {
    gLibelles[kAbs] = "Abs";
    gLibelles[kDisp] = "Disp";
    gLibelles[kNNot] = "N.Not";
    gLibelles[kInap] = "Inap";
    gLibelles[kNRdu] = "N.Rdu";
    gLibelles[kCourtAB] = "AB";
    gLibelles[kCourtDI] = "DI";
    gLibelles[kCourtNN] = "NN";
}

void FinaliserValeursNotes() {
    for (auto& l : gLibelles) l.clear();
}

} // namespace tvl
