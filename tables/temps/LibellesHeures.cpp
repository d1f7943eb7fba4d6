/*
 * Maintains two parallel tables of time labels, one for the start and one for the end of each
 * place of the day, and searches them in both directions between place, text and time. Each table
 * holds one record more than the day has places, the extra one standing for the closing boundary.
 * The tables belong to the current grid, which is fetched again on each call, so nothing is cached
 * here. They are sized first, then built from a start time or completed after reading, and only
 * then do lookups find anything.
 */
#include "tables/temps/LibellesHeures.h"

#include <cmath>
#include <cstring>

#include "foundation/DateHeure.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"

namespace tvl {


namespace {

constexpr int32_t kPlacesParJourMax = 1440;
constexpr double kMilliseconde = 1.0 / 86400000.0;

// The grid as it can be used: a damaged header (no place per hour, a day of no place or of more
// places than minutes) gives no place at all.
struct Vue {
    // D and F check the index against the real table size, which can differ from n, and give null
    // outside it. They dereference the table pointers, so those must be set; Valide() guarantees
    // it.
    GrilleLibelles g;
    int32_t n = 0;     // places per day
    double m = 0;      // minutes per place
    bool Valide() const { return n > 0; }
    LibellePlace* D(int32_t i) const { return i >= 0 && size_t(i) < g.Debut->size() ? &(*g.Debut)[size_t(i)] : nullptr; }
    LibellePlace* F(int32_t i) const { return i >= 0 && size_t(i) < g.Fin->size() ? &(*g.Fin)[size_t(i)] : nullptr; }
};

Vue VueCourante() {
    Vue v;
    v.g = GrilleCourante();
    if (!v.g.Debut || !v.g.Fin || v.g.PlacesParHeure <= 0 || v.g.PlacesParJour <= 0 ||
        v.g.PlacesParJour > kPlacesParJourMax)
        return v;
    v.n = v.g.PlacesParJour;
    v.m = double(v.g.DureeSequence / v.g.PlacesParHeure);
    return v;
}

// Record layout: byte 0 is the text length, bytes 1 to 5 the characters, bytes 8 to 15 the time as
// a double in days, bytes 16 and 17 the full-hour marks.
void TexteLibellesHeures(LibellePlace& e, const std::string& s) {
    ShortString<5> c;
    c.Affecter(s);
    e[0] = c.Longueur;
    std::memcpy(&e[1], c.Caracteres, 5);
}

// Writes time and text together so that the two can't disagree; the marks are left as they were.
void HeureLibellesHeures(LibellePlace& e, double t) {
    EcrireDouble(t, &e[8]);
    std::string s;
    FormaterHeure(s, t);
    TexteLibellesHeures(e, s);
}

void MarquesLibellesHeures(LibellePlace& e, bool pleine) { e[16] = e[17] = pleine ? 1 : 0; }

std::string SansZeroInitial(const std::string& s) { return !s.empty() && s[0] == '0' ? s.substr(1) : s; }

// A stored "08h30" matches both "08h30" and "8h30"; only the stored side loses its zero.
bool Egal(const LibellePlace* e, const std::string& libelle) {
    if (!e) return false;
    const std::string t = TexteLibelle(*e);
    return t == libelle || SansZeroInitial(t) == libelle;
}

// The time rounded to the second, as a time written and read back.
double Normaliser(double t) {
    int32_t h, mi, s, ms;
    DecoderHeure(t, h, mi, s, ms);
    // The seconds may reach 60 here; the sum below carries them into the next minute. The floor
    // keeps the day part.
    if (ms >= 500) ++s;
    return std::floor(t) + (h * 3600.0 + mi * 60.0 + s) / 86400.0;
}

void Redimensionner(const Vue& v, size_t taille) {
    v.g.Debut->resize(taille, LibellePlace{});
    v.g.Fin->resize(taille, LibellePlace{});
}

} // namespace

GrilleLibelles GrilleCourante() { return FichierBaseTables.GrilleHeures(); }

// The length is capped at 5 so that a damaged length byte can't pull the bytes after the text into
// it.
std::string TexteLibelle(const LibellePlace& e) {
    return std::string(reinterpret_cast<const char*>(&e[1]), std::min<size_t>(e[0], 5));
}
double HeureLibelle(const LibellePlace& e) { return LireDouble(&e[8]); }
bool HeurePleine(const LibellePlace& e) { return e[16] != 0; }

// True only for tables of exactly one record per place plus the closing one, with a text in the
// first start; freshly resized blank tables don't count as read.
bool LibellesHeuresLus() {
    const GrilleLibelles g = GrilleCourante();
    if (!g.Debut || !g.Fin || g.PlacesParJour <= 0) return false;
    const size_t n = size_t(g.PlacesParJour) + 1;
    return g.Debut->size() == n && g.Fin->size() == n && !TexteLibelle((*g.Debut)[0]).empty();
}

void CreerLibellesHeures() {
    const Vue v = VueCourante();
    if (!v.g.Debut || !v.g.Fin) return;
    // An unusable grid still gets one blank record, and the build below then does nothing.
    Redimensionner(v, v.Valide() ? size_t(v.n) + 1 : 1);
    // A third of a day is 08h00.
    ConstruireLibellesHeures(1.0 / 3);
}

// Place i runs from t + i steps to t + (i + 1) steps. With 4 places of 15 minutes per hour and t
// at 08h00, place 3 goes from 08h45 to 09h00, and its end is marked as a full hour because (3 + 1)
// % 4 is 0.
void ConstruireLibellesHeures(double t) {
    const Vue v = VueCourante();
    if (!v.Valide()) return;
    if (v.g.Debut->size() < size_t(v.n) + 1 || v.g.Fin->size() < size_t(v.n) + 1) Redimensionner(v, size_t(v.n) + 1);
    const int32_t p = v.g.PlacesParHeure;
    for (int32_t i = 0; i <= v.n; ++i) {
        LibellePlace& d = *v.D(i);
        LibellePlace& f = *v.F(i);
        MarquesLibellesHeures(d, i % p == 0);
        MarquesLibellesHeures(f, (i + 1) % p == 0);
        HeureLibellesHeures(d, t + i * v.m / 1440);
        HeureLibellesHeures(f, t + (i + 1) * v.m / 1440);
    }
}

// The former size is not used: records that still fit keep their content and added ones are blank.
// A size outside 0 to 1440 leaves the tables unchanged.
void RedimensionnerLibellesHeures(int32_t, int32_t nouvelleTaille) {
    const GrilleLibelles g = GrilleCourante();
    if (!g.Debut || !g.Fin || nouvelleTaille < 0 || nouvelleTaille > kPlacesParJourMax) return;
    g.Debut->resize(size_t(nouvelleTaille) + 1, LibellePlace{});
    g.Fin->resize(size_t(nouvelleTaille) + 1, LibellePlace{});
}

void RedimensionnerEtConstruireLibellesHeures(int32_t ancienneTaille, double t) {
    RedimensionnerLibellesHeures(ancienneTaille, GrilleCourante().PlacesParJour);
    ConstruireLibellesHeures(t);
}

// Leaves one blank record in each table, so LibellesHeuresLus() turns false.
void LibererLibellesHeures() {
    const GrilleLibelles g = GrilleCourante();
    if (g.Debut) g.Debut->assign(1, LibellePlace{});
    if (g.Fin) g.Fin->assign(1, LibellePlace{});
}

// Fills the gaps without touching times already present; a time of 0 counts as missing. The
// ascending order matters, since a missing start is computed from the previous start, itself just
// completed.
void CompleterLibellesHeures() {
    const Vue v = VueCourante();
    if (!v.Valide() || !v.D(v.n) || !v.F(v.n)) return;
    const double m = v.m / 1440;
    for (int32_t i = 0; i <= v.n; ++i) {
        // The closing record takes the end of the last place on both sides, replacing whatever it
        // held.
        if (i == v.n) {
            *v.D(i) = *v.F(i - 1);
            *v.F(i) = *v.F(i - 1);
            break;
        }
        LibellePlace& d = *v.D(i);
        if (HeureLibelle(d) == 0) {
            // The first start has no predecessor, so it is counted back from the place one hour
            // later: 09h00 at place 4, less 4 times 15 minutes, gives 08h00.
            if (i > 0) HeureLibellesHeures(d, HeureLibelle(*v.D(i - 1)) + m);
            else if (const LibellePlace* h = v.D(v.g.PlacesParHeure)) HeureLibellesHeures(d, HeureLibelle(*h) - v.g.PlacesParHeure * m);
        }
        LibellePlace& f = *v.F(i);
        if (HeureLibelle(f) == 0) HeureLibellesHeures(f, HeureLibelle(d) + m);
    }
}

// The start of a place is also the end of the one before, so both records move together. The marks
// don't follow the new time.
bool ModifierHeurePlace(int32_t place, double heure) {
    const Vue v = VueCourante();
    if (LibellePlace* d = v.Valide() ? v.D(place) : nullptr) HeureLibellesHeures(*d, heure);
    if (LibellePlace* f = v.Valide() && place > 0 ? v.F(place - 1) : nullptr) HeureLibellesHeures(*f, heure);
    return true;
}

void MarquerHeuresPleines() {
    const Vue v = VueCourante();
    if (!v.Valide()) return;
    const int32_t p = v.g.PlacesParHeure, a = v.g.PremierePlaceApresMidi;
    for (int32_t i = 0; i <= v.n; ++i) {
        LibellePlace* d = v.D(i);
        if (!d) break;
        // When the afternoon restarts the count, full hours are counted from its first place: with
        // 4 places per hour and the afternoon at place 18, places 16, 18 and 22 are marked.
        const int32_t rang = v.g.RepriseApresMidi && i >= a ? i - a : i;
        MarquesLibellesHeures(*d, rang % p == 0);
    }
}

void FormaterHeure(std::string& texte, double heure) {
    texte = FormaterDateHeure("hh:nn", heure);
    for (char& c : texte)
        if (c == ':') c = 'h';
}

// "8h30" becomes "08h30" and "08:30" becomes "08h30"; texts of other lengths pass unchanged.
void NormaliserLibelleHeure(const std::string& texte, std::string& resultat) {
    resultat = texte;
    if (resultat.size() == 4) resultat = "0" + resultat;
    else if (resultat.size() == 5 && resultat[2] != 'h') resultat[2] = 'h';
}

// Splits at the first 'h'. A blank side counts as 0, so "8h" and "8" both give 8 and 0; if either
// side is not a number, both results are 0.
void ConvertirLibelleEnHeureMinute(const std::string& libelle, int32_t& heures, int32_t& minutes) {
    const size_t h = libelle.find('h');
    std::string avant = h == std::string::npos ? libelle : libelle.substr(0, h);
    std::string apres = h == std::string::npos ? std::string() : libelle.substr(h + 1);
    auto nettoyer = [](std::string s) {
        const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
        s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        return s.empty() ? std::string("0") : s;
    };
    if (!EssayerTexteEnEntier(nettoyer(avant), heures) || !EssayerTexteEnEntier(nettoyer(apres), minutes))
        heures = minutes = 0;
}

double ConvertirLibelleHeureEnHeure(const std::string& libelle) {
    if (libelle.empty()) return 0;
    int32_t h, m;
    ConvertirLibelleEnHeureMinute(libelle, h, m);
    // "24h00" and beyond stand for the end of the day, 1.0, while "08h30" gives 510 / 1440.
    if (h > 23) return 1.0;
    return (h * 60.0 + m) / 1440.0;
}

int32_t ChercherPlaceDeLibelle(const std::string& libelle) {
    const Vue v = VueCourante();
    if (!v.Valide()) return -1;
    for (int32_t i = 0; i <= v.n; ++i) {
        // The end label of the last place answers with n, one past the last place.
        if (i == v.n && Egal(v.F(i - 1), libelle)) return i;
        if (Egal(v.D(i), libelle)) return i;
    }
    return -1;
}

// A place includes its start and excludes its end, within a millisecond: with 15-minute places
// from 08h00, 08h15 belongs to place 1. A time between a place's end and the next start still
// belongs to the earlier place. Outside the day the result is -1.
int32_t PlaceDeHeure(double heure) {
    const Vue v = VueCourante();
    if (!v.Valide()) return -1;
    const double t = Normaliser(heure);
    for (int32_t i = 0; i < v.n; ++i) {
        const LibellePlace *d = v.D(i), *suivante = v.D(i + 1), *f = v.F(i);
        if (!d || !suivante || !f) break;
        if (HeureLibelle(*d) > t + kMilliseconde) continue;
        if (t < HeureLibelle(*suivante) - kMilliseconde || t < HeureLibelle(*f) - kMilliseconde) return i;
    }
    return -1;
}

// Gives the boundary at or after the time, for use as an exclusive end: 08h15 gives 1 and 08h20
// gives 2. The 0.00002 day tolerance is about 1.7 seconds. Times past the last boundary give n.
int32_t PlaceFinDeHeure(double heure) {
    const Vue v = VueCourante();
    if (!v.Valide()) return 0;
    const double t = Normaliser(heure);
    for (int32_t i = 0; i <= v.n; ++i) {
        const LibellePlace* d = v.D(i);
        if (!d) break;
        if (HeureLibelle(*d) + 0.00002 >= t) return i;
    }
    return v.n;
}

namespace {
std::string DebutLibellesHeures(const Vue& v, int32_t i) {
    const LibellePlace* e = v.D(i);
    return e ? TexteLibelle(*e) : std::string();
}
std::string Fin(const Vue& v, int32_t i) {
    const LibellePlace* e = v.F(i);
    return e ? TexteLibelle(*e) : std::string();
}
} // namespace

void RecupererLibelleHeureDebut(int32_t n, std::string& texte) {
    const Vue v = VueCourante();
    texte = !v.Valide() ? std::string() : n == v.n ? Fin(v, n - 1) : DebutLibellesHeures(v, n);
}

// The end of a place is read as the start of the next one; only the last place uses its own end
// record.
void RecupererLibelleFinPlace(int32_t n, std::string& texte) {
    const Vue v = VueCourante();
    if (!v.Valide()) texte.clear();
    else if (n == v.n - 1) texte = Fin(v, n);
    else if (n == v.n) texte = Fin(v, n - 1);
    else texte = DebutLibellesHeures(v, n + 1);
}

// Counts places across several days: with 40 places a day, 83 reads the start of place 3.
void RecupererLibelleHeureDebutAbsolue(int32_t n, std::string& texte) {
    const Vue v = VueCourante();
    texte = v.Valide() && n >= 0 ? DebutLibellesHeures(v, n % v.n) : std::string();
}

// Here n is a boundary that closes a span, so a multiple of the day's places reads as the evening
// end, not the morning start: with 40 places, 80 gives the end of place 39.
void RecupererLibelleHeureFin(int32_t n, std::string& texte) {
    const Vue v = VueCourante();
    if (!v.Valide() || n < 0) return texte.clear();
    const int32_t p = n % v.n;
    texte = p != 0 ? DebutLibellesHeures(v, p) : Fin(v, v.n - 1);
}

void InitialiserLibellesHeures() { OublierGrillesSansEntete(); }

void FinaliserLibellesHeures() {
    // Puts back the default grid source, so that later calls no longer go through the one
    // installed meanwhile.
    FichierBaseTables.GrilleHeures = FichierBasePourTables{}.GrilleHeures;
    OublierGrillesSansEntete();
}

} // namespace tvl
