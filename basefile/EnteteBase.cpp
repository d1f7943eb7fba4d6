/*
 * Carries the header of a base to bytes and back in two layouts: the single file, where the tables
 * follow the header, and the main file of a base. The writers gather a header in an Ecrivain and
 * send it to the stream in one piece. The readers store the version in VersionFichierLu first,
 * since nearly every later field is read, skipped or defaulted by comparing with it, then fill a
 * working copy that reaches the shared values once the fields are in. Parameters, record counts
 * and file counters are held per open base and picked by NumeroBaseCourante, while Entete is one
 * for the process. InitialiserEnteteBase must run before bases are pushed on the stack.
 */
#include "basefile/EnteteBase.h"
#include "basefile/ReglagesEntete.h"
#include "basefile/SauvegardesBase.h"
#include "basefile/BlocsParametres.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "basefile/MessagesBase.h"
#include "foundation/Calendrier.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Piles.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/assemblage/PerimetreFichierProfesseur.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/services/TvlService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"

namespace tvl {

ParametresBase ParametresBases[kNombreBasesOuvertes];
// One set of values for the whole process, unlike the arrays around it. This is why LireEnteteBase
// replaces it only when the file read becomes the open base, and not when a source or a teacher's
// file is read.
ValeursEntete Entete;
int32_t NombresEnregistrements[kNombreBasesOuvertes][kNombreEmplacementsTables] = {};
// The second counter block of the last header read for each base. InitialiserEnteteBase installs a
// function on FichierBaseDonnees that answers from here for the current base.
int32_t CompteursIdentsFichier[kNombreBasesOuvertes][kNombreEmplacementsTables] = {};
bool EstImportPartiel = false;
bool LectureAutreBase = false;
bool MoyenneParSousMatiereFichierLu = false;
HorlogeFichierBase HorlogeBase;

ParametresBase& ParametresBaseCourante() { return ParametresBases[NumeroBaseCourante]; }
int32_t PlacesParJour() { return ParametresBaseCourante().Grille.Valeurs[3]; }

namespace {
// The services' defaults block read with the header is the one new services take.
void PrendreParametresServices() {
    std::copy(Entete.AffichageServices.begin(), Entete.AffichageServices.end(), std::begin(ParamServiceParDefaut));
}
} // namespace

// Copies the first two grid values to where the time computations take them. It reads the current
// base's parameters, so it has to be called again after these are replaced, as both header readers
// do.
void SuivreGrilleHoraireEntete() {
    const auto& g = ParametresBaseCourante().Grille.Valeurs;
    GrilleHoraireBase.MinutesParPlace = g[0];
    GrilleHoraireBase.PlacesParHeure = g[1];
}

namespace {

// Null until InitialiserEnteteBase and again after FinaliserEnteteBase; pushing or popping a base
// outside that span would go through a null pointer.
std::unique_ptr<TPile> PileBases;

bool AvantEnteteBase(uint16_t a, uint16_t b, uint16_t c, uint16_t d) { return EstVersionFichierAnterieure(a, b, c, d); }

// A coded consultation password whose 16 characters the single file can keep whole.
bool CodeConsultationEntier(const ModeConsultation& m) {
    return m.MotDePasse[0] == 16 && m.MotDePasse[1] > 16 &&
           std::find(m.MotDePasse.begin() + 1, m.MotDePasse.end(), 0) == m.MotDePasse.end();
}

// Bounded reads over a base stream: a short read raises EFinEntete.
class LecteurEnteteBase {
public:
    explicit LecteurEnteteBase(FluxBase& flux) : flux_(flux) {}
    // A block whose own reader answers False ended inside it.
    void Verifier(bool lu) {
        if (!lu) throw EFinEntete("en-t\xEAte de la base tronqu\xE9");
    }
    FluxBase& Flux() { return flux_; }
    void Octets(void* p, uint32_t n) {
        if (!flux_.Lire(p, n)) throw EFinEntete("en-t\xEAte de la base tronqu\xE9");
    }
    template <size_t N>
    void Tableau(std::array<uint8_t, N>& a) { Octets(a.data(), N); }
    uint8_t U8() { uint8_t v; Octets(&v, 1); return v; }
    uint16_t U16() { uint8_t b[2]; Octets(b, 2); return LireU16(b); }
    int32_t I32() { uint8_t b[4]; Octets(b, 4); return static_cast<int32_t>(LireU32(b)); }
    double Date() { uint8_t b[8]; Octets(b, 8); return LireDouble(b); }
    template <size_t N>
    void Texte(ShortString<N>& s) { uint8_t b[N + 1]; Octets(b, N + 1); s.Lire(b); }
    // Goes forward by reading, so a file that ends inside the skipped part raises EFinEntete like
    // any other short read. 276 bytes take two turns: 256, then 20.
    void Sauter(uint32_t n) {
        uint8_t b[256];
        while (n) {
            const uint32_t k = std::min<uint32_t>(n, sizeof b);
            Octets(b, k);
            n -= k;
        }
    }
    // Bytes of a length read from the file: grown as they arrive, never allocated from the length.
    std::vector<uint8_t> Bloc(uint32_t n) {
        // With a length of 200000 the loop reads 65536 bytes three times, then 3392. A damaged
        // length of two thousand million on a short file fails at the first piece that is not
        // there, before the memory it announces is ever taken.
        std::vector<uint8_t> v;
        uint8_t b[65536];
        while (n) {
            const uint32_t k = std::min<uint32_t>(n, sizeof b);
            Octets(b, k);
            v.insert(v.end(), b, b + k);
            n -= k;
        }
        return v;
    }
    std::vector<LibellePlace> Libelles(int32_t n) {
        if (n < 0) throw EFinEntete("nombre de places par jour n\xE9gatif");
        std::vector<LibellePlace> v;
        // The bound is included: 20 places a day give 21 labels, hence 504 bytes. The index has 64
        // bits so that the largest int32 count ends in a short read and not in an overflow of the
        // index.
        for (int64_t i = 0; i <= n; ++i) {
            LibellePlace l;
            Octets(l.data(), 24);
            v.push_back(l);
        }
        return v;
    }
    // A string with a 32-bit length.
    std::string Chaine() {
        const int32_t n = I32();
        if (n < 0) throw EFinEntete("longueur de texte n\xE9gative");
        const std::vector<uint8_t> b = Bloc(uint32_t(n));
        return std::string(b.begin(), b.end());
    }

private:
    FluxBase& flux_;
};

// Collects a header in memory. Nothing reaches the stream before Vers, so an exception raised
// while the fields are gathered leaves the stream as it was. Vers does not empty the buffer: a
// second call would write the same bytes again.
class Ecrivain {
public:
    void Octets(const void* p, size_t n) {
        const auto* o = static_cast<const uint8_t*>(p);
        octets_.insert(octets_.end(), o, o + n);
    }
    template <size_t N>
    void Tableau(const std::array<uint8_t, N>& a) { Octets(a.data(), N); }
    void U8(uint8_t v) { octets_.push_back(v); }
    void U16(uint16_t v) { uint8_t b[2]; EcrireU16(v, b); Octets(b, 2); }
    void I32(int32_t v) { uint8_t b[4]; EcrireU32(uint32_t(v), b); Octets(b, 4); }
    void Date(double v) { uint8_t b[8]; EcrireDouble(v, b); Octets(b, 8); }
    template <size_t N>
    void Texte(const ShortString<N>& s) { uint8_t b[N + 1]; s.Ecrire(b); Octets(b, N + 1); }
    void Zeros(size_t n) { octets_.insert(octets_.end(), n, 0); }
    void Chaine(const std::string& s) { I32(int32_t(s.size())); Octets(s.data(), s.size()); }
    void Vers(FluxBase& flux) { flux.Ecrire(octets_.data(), uint32_t(octets_.size())); }

private:
    std::vector<uint8_t> octets_;
};

// Where the two headers differ.
enum class Forme { FichierUnique, FichierPrincipal };

// Set while the image of an unchanged header is made: the write date it already has.
const double* DateEcritureFigee = nullptr;

void InitialiserSauvegarde(ParametresSauvegarde& s) { s = ParametresSauvegarde{}; }

// Removes spaces at both ends, and only spaces: tabs stay. A text of blanks gives an empty one; in
// "  ab " the first kept index is 2 and the last 3, so two characters are taken.
std::string RognerBlancs(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
void InitialiserArchivage(ParametresArchivage& a) { a = ParametresArchivage{}; }

void EcrireBlocVersion(Ecrivain& e, Forme forme) {
    // Works on a copy: the settings in memory are not touched, and the words not set below go out
    // as they are held.
    std::array<uint16_t, 32> mots = Entete.Reglages;
    mots[0] = kVersionFichierCourante.Majeure;
    mots[1] = kVersionFichierCourante.Mineure;
    mots[2] = kVersionFichierCourante.Revision;
    mots[3] = kVersionFichierCourante.Construction;
    mots[5] = Entete.IdentifiantBase;
    if (forme == Forme::FichierUnique) {
        mots[4] = Entete.ProfesseurConnecte;
        // These zeros do not come back into the base when the file is read: LireReglages never
        // takes words 9, 13 and 23, and takes word 12 only from versions before 2.0.0.0.
        mots[9] = mots[12] = mots[13] = mots[23] = 0;
        mots[26] = (LectureFichierProfesseur || Entete.ProfesseurConnecte > 1) ? Entete.NombreDevoirsFichier : 0;
    } else {
        mots[4] = 0;
        mots[26] = 0;
    }
    mots[28] = mots[29] = mots[30] = 0;
    mots[31] = 1;
    for (uint16_t m : mots) e.U16(m);
}

// From the dates to the int32 parameter of absence entry.
void EcrireCorps(Ecrivain& e, const ParametresBase& p, Forme forme) {
    // The fields carry no tag and mostly no length, so this order must stay the one in which
    // LireCorps reads the current version. A field added or moved on one side alone shifts all
    // that follow it.
    e.Date(p.PremierJour);
    e.Date(p.DernierJour);
    e.Date(p.Date1);
    e.Date(p.Date2);
    for (double d : p.DatesAnneeScolaire) e.Date(d);
    e.Tableau(p.DemiJournees);
    e.Texte(p.NomImprime);
    e.Tableau(p.Coordonnees);
    e.Tableau(p.Parametres20);
    e.Tableau(p.JoursOuvres);
    for (int32_t v : p.Grille.Valeurs) e.I32(v);
    e.Tableau(p.Grille.SemainesA);
    // Exactly n + 1 labels of each kind, whatever the arrays hold.
    const size_t n = size_t(std::max(p.Grille.Valeurs[3], 0)) + 1;
    // The reader takes the number of labels from the grid value written just before, so the arrays
    // must be brought to that number here. With 20 places and arrays of 18 labels, 18 labels are
    // written, then three times 24 zero bytes.
    for (const auto* libelles : {&p.LibellesDebut, &p.LibellesFin})
        for (size_t i = 0; i < n; ++i) {
            if (i < libelles->size()) e.Tableau((*libelles)[i]);
            else e.Zeros(24);
        }
    e.Tableau(p.ParametresEtablissement);
    for (const ModeConsultation& m : p.Consultation) {
        // The main file keeps the field's 16 characters. The single file has 16 bytes for the length
        // byte and the characters: a whole code of 16 characters goes without its length byte when
        // its first character cannot be taken for one (above 16) and it holds no zero, anything else
        // as the first 16 bytes of the field.
        e.Octets(m.MotDePasse.data() + (forme == Forme::FichierUnique && !CodeConsultationEntier(m) ? 0 : 1), 16);
        e.Tableau(m.Acces);
    }
    e.Texte(p.LibelleAnnee);
    e.Tableau(p.Bloc24);
    e.Tableau(Entete.ParametreExamen);
    e.Tableau(p.HistoriqueResultats);
    e.Tableau(Entete.AffichageServices);
    // Only the main file has this block, and LireCorps tests the same layout before reading it;
    // the two conditions must change together.
    if (forme == Forme::FichierPrincipal) e.Tableau(Entete.FiltreImpressionServices);
    e.Tableau(Entete.ImpressionBulletins);
    e.Tableau(p.ParametresDivers);
    e.Date(p.DateCommunication);
    const double maintenant = DateEcritureFigee ? *DateEcritureFigee : HorlogeBase.Maintenant();
    // Writing a header also changes the base in memory: it remembers the date just written. While
    // an image is made the frozen date is that same date, so the store then changes nothing.
    ParametresBaseCourante().DateEcritureEntete = maintenant;
    // A teacher's file gets the write date of the base file in both fields, so the moment of its
    // own writing does not appear in it.
    e.Date(LectureFichierProfesseur ? p.DateEcritureFichier : maintenant);
    e.Date(p.DateEcritureFichier);
    for (int32_t v : p.ReglagesGrille) e.I32(v);
    e.Tableau(p.JoursSemaine);
    e.I32(Entete.ParametreAbsences);
}

// Updates Entete as it writes: the settings of the running task replace those read at opening, and
// both texts are trimmed before their length is written. The length and the bytes must come from
// the same trimmed string.
void EcrireSauvegardeEtArchivage(Ecrivain& e) {
    // The program's task holds the settings while the base is open.
    if (TTacheSauvegardeTavelin* t = TacheSauvegardeProgramme()) Entete.Sauvegarde = ParametresSauvegardeAEcrire(*t);
    Entete.Sauvegarde.Dossier = RognerBlancs(Entete.Sauvegarde.Dossier);
    const ParametresSauvegarde& s = Entete.Sauvegarde;
    e.U8(s.Active);
    e.I32(s.Nombre);
    e.Chaine(s.Dossier);
    e.I32(s.DerniereCopie);
    e.Date(s.DerniereDate);
    Entete.Archivage.Texte = RognerBlancs(Entete.Archivage.Texte);
    const ParametresArchivage& a = Entete.Archivage;
    e.U8(a.Drapeau);
    e.Date(a.Date1);
    e.I32(a.Nombre);
    e.Chaine(a.Texte);
    e.Date(a.Date2);
    e.Tableau(a.Options);
}

void EcrireBloc(Ecrivain& e, const int32_t* bloc) {
    // The last slot is left out while a teacher's file is handled. The main file's writer clears
    // that flag first, so its blocks have every slot.
    const int n = LectureFichierProfesseur ? kNombreEmplacementsTables - 1 : kNombreEmplacementsTables;
    for (int i = 0; i < n; ++i) e.I32(bloc[i]);
}

void EcrireFin(Ecrivain& e) {
    const bool logo = !LectureFichierProfesseur && !Entete.Logo.empty();
    e.I32(logo ? int32_t(Entete.Logo.size()) : 0);
    if (logo) e.Octets(Entete.Logo.data(), Entete.Logo.size());
    for (uint16_t m : Entete.Supplementaires) e.U16(m);
    // The 12 words above make 24 bytes; with these 40 the block has 64 bytes, the 32 words that
    // LireSupplementaires reads in one go. A word added to the array must be taken off this
    // padding.
    e.Zeros(40);
}

// The ident counters twice (the second read back as those of the file), the logo and the
// further parameters.
void EcrireCompteursEtFin(Ecrivain& e) {
    int32_t compteurs[kNombreEmplacementsTables];
    for (int i = 0; i < kNombreEmplacementsTables; ++i) compteurs[i] = int32_t(CompteurIdent(i));
    EcrireBloc(e, compteurs);
    EcrireBloc(e, compteurs);
    EcrireFin(e);
}

// A counter block in the layout of the version read, each counter into its table's slot; the
// slots of later tables stay 0.
void LireBlocCompteursVersion(LecteurEnteteBase& l, int32_t* bloc) {
    ViderBlocCompteurs(bloc);
    for (int slot : DispositionBlocCompteurs()) bloc[slot] = l.I32();
}

// The contact block of the 4.x (693 bytes) and 5.x (945 bytes) layouts: the third text was 5
// characters, so every later text stands 5 bytes earlier.
void ConvertirCoordonnees(const std::vector<uint8_t>& ancien, std::array<uint8_t, 950>& c) {
    // The first 512 bytes keep their place. The third text, a length byte and 5 characters, goes
    // to 512; the following ones go from 518 to 523. For 693 bytes that moves 175 bytes, ending at
    // 698 with zeros after; for 945 it moves 427, ending exactly at 950.
    c.fill(0);
    std::memcpy(c.data(), ancien.data(), 512);
    std::memcpy(c.data() + 512, ancien.data() + 512, 6);
    std::memcpy(c.data() + 523, ancien.data() + 518, ancien.size() - 518);
}

// Working copy of the values during a read. It starts from the current ones, so a field that an
// older version does not hold keeps the value of the base, and a read that fails half-way can drop
// the copy.
struct Lu {
    ParametresBase p;
    ValeursEntete v;
};

// Settings words of BlocVersion into the values, from the versions that hold each.
void LireReglages(const std::array<uint16_t, 32>& bloc, int decalage, ValeursEntete& v, bool prendre) {
    auto w = [&](int i) { return bloc[i - decalage]; };
    // Set before the early return, because LireEnteteBase needs the teacher even from a file whose
    // settings are not taken.
    v.ProfesseurConnecte = w(4);
    v.BaseProfesseur = v.ProfesseurConnecte != 0;
    // Kept for the file being read, even when its header is not taken: an older file leaves the
    // base's own value.
    MoyenneParSousMatiereFichierLu = (((!AvantEnteteBase(1, 0, 10, 0) && AvantEnteteBase(2, 0, 0, 0)) ? w(12) : v.Reglages[12]) & 0xFF) != 0;
    if (!prendre) return;
    auto& r = v.Reglages;
    r[6] = w(6) & 0xFF;
    r[7] = w(7);
    r[8] = w(8);
    r[10] = w(10);
    if (!AvantEnteteBase(1, 0, 10, 0) && AvantEnteteBase(2, 0, 0, 0)) r[12] = w(12);
    if (!AvantEnteteBase(6, 0, 1, 0)) r[14] = w(14);
    if (!AvantEnteteBase(2, 0, 0, 0)) r[15] = w(15), r[16] = w(16);
    if (!AvantEnteteBase(3, 0, 0, 12)) r[17] = w(17);
    if (!AvantEnteteBase(3, 0, 0, 0)) r[19] = w(19);
    // Versions without a given word are handled in two ways here: some words get a fixed default,
    // like this one, and the others keep what the base held. Removing a version test would take in
    // whatever an old file had at that place.
    r[20] = AvantEnteteBase(3, 0, 0, 14) ? 2 : w(20);
    r[21] = (!AvantEnteteBase(3, 0, 1, 0) && v.ProfesseurConnecte >= 2) ? w(21) : 0;
    // The rounding kind of exam points: 1 for bases older than 8.0.0.15, whatever word 24 held.
    r[24] = AvantEnteteBase(8, 0, 0, 15) ? 1 : w(24);
    if (!AvantEnteteBase(5, 0, 0, 3)) r[25] = w(25) & 0xFF;
    r[22] = AvantEnteteBase(6, 0, 1, 3) ? 0 : w(22);
    if (!AvantEnteteBase(6, 0, 0, 0)) r[18] = w(18);
    if (AvantEnteteBase(5, 0, 1, 0)) {
        r[27] = 0;
        r[11] = 2;
    } else {
        r[27] = w(27);
        // Zero in the file stands for the default, 2, which InitialiserValeursEntete also gives.
        r[11] = w(11) ? w(11) : 2;
    }
}

// The four int32 of the hour-grid screen that files before 6.0.0.0 kept in BlocVersion.
void ReglagesGrilleAnciens(const std::array<uint16_t, 32>& bloc, ParametresBase& p) {
    p.ReglagesGrille = {0, 0, 0, 0};
    if (!AvantEnteteBase(5, 0, 1, 0)) p.ReglagesGrille[0] = bloc[22], p.ReglagesGrille[1] = bloc[23];
    if (!AvantEnteteBase(5, 0, 3, 0)) p.ReglagesGrille[2] = bloc[12], p.ReglagesGrille[3] = bloc[18];
}

// Builds a grid for files that have none. JoursOuvres must be filled beforehand, since it is
// counted here. With 60 and five open days the values are 30, 2, 10, 20, 5, 100 (5 times 20), 140
// (7 times 20) and 10, and each label array gets 21 empty labels.
void GrilleParDefaut(ParametresBase& p, uint16_t minutesParDemiPlace) {
    auto& g = p.Grille.Valeurs;
    g = {minutesParDemiPlace / 2, 2, 10, 20, 0, 0, 0, 10};
    for (uint8_t j : p.JoursOuvres) g[4] += j ? 1 : 0;
    g[5] = g[4] * g[3];
    g[6] = 7 * g[3];
    for (size_t s = 0; s < p.Grille.SemainesA.size(); ++s) p.Grille.SemainesA[s] = (s % 2 == 0) ? 1 : 0;
    p.LibellesDebut.assign(size_t(g[3]) + 1, LibellePlace{});
    p.LibellesFin.assign(size_t(g[3]) + 1, LibellePlace{});
}

// From the int32 150 to the int32 parameter of absence entry, in the layout of the version read.
void LireCorps(LecteurEnteteBase& l, Lu& lu, Forme forme, bool prendreNom) {
    ParametresBase& p = lu.p;
    ValeursEntete& v = lu.v;
    if (!AvantEnteteBase(9, 0, 0, 0)) l.I32();
    ShortString<40> nom;
    l.Texte(nom);
    // The name has to be read in any case to reach the next field; the caller decides whether it
    // replaces the one held.
    if (prendreNom) p.NomBaseEnregistre = nom;
    p.ServiceSMS = l.U8();
    l.Tableau(p.Reserve);
    p.PremierJour = l.Date();
    // Older files stop at the first day. A first day of 1000 gives a last day of 1363, and below a
    // sixth school year date of 1364, one day after it.
    p.DernierJour = AvantEnteteBase(9, 0, 0, 0) ? p.PremierJour + 363 : l.Date();
    p.Date1 = l.Date();
    p.Date2 = l.Date();
    const int nbDates = AvantEnteteBase(9, 0, 0, 0) ? 5 : 6;
    for (int i = 0; i < nbDates; ++i) p.DatesAnneeScolaire[size_t(i)] = l.Date();
    if (nbDates == 5) p.DatesAnneeScolaire[5] = p.PremierJour + 364;
    l.Tableau(p.DemiJournees);
    l.Texte(p.NomImprime);
    if (AvantEnteteBase(4, 0, 0, 0)) p.Coordonnees.fill(0);
    else if (AvantEnteteBase(5, 0, 0, 0)) ConvertirCoordonnees(l.Bloc(693), p.Coordonnees);
    else if (AvantEnteteBase(6, 0, 0, 0)) ConvertirCoordonnees(l.Bloc(945), p.Coordonnees);
    else l.Tableau(p.Coordonnees);
    l.Tableau(p.Parametres20);
    if (AvantEnteteBase(3, 0, 0, 0)) {
        // Each day has two half-days side by side: day 2 looks at entries 4 and 5, and is open
        // when either is set. This must come before GrilleParDefaut, which counts the open days.
        for (size_t j = 0; j < 7; ++j) p.JoursOuvres[j] = (p.DemiJournees[2 * j] || p.DemiJournees[2 * j + 1]) ? 1 : 0;
        GrilleParDefaut(p, v.Supplementaires[6]);
    } else {
        l.Tableau(p.JoursOuvres);
        for (int32_t& g : p.Grille.Valeurs) g = l.I32();
        l.Tableau(p.Grille.SemainesA);
        // The count is the grid value read two lines above, so the labels cannot be read earlier.
        // A negative count raises EFinEntete.
        p.LibellesDebut = l.Libelles(p.Grille.Valeurs[3]);
        p.LibellesFin = l.Libelles(p.Grille.Valeurs[3]);
    }
    // The oldest layout brings 620 of the 624 bytes; clearing first makes the last four 0 instead
    // of what the base held before.
    p.ParametresEtablissement.fill(0);
    if (AvantEnteteBase(1, 1, 1, 0)) {
        l.Octets(p.ParametresEtablissement.data(), 620);
    } else {
        l.Tableau(p.ParametresEtablissement);
        if (AvantEnteteBase(2, 0, 0, 0)) p.ParametresEtablissement[215] = 1;
    }
    if (forme == Forme::FichierUnique) {
        // A placeholder phone number of the publisher that older copies carried is not kept.
        const std::string defaut = TraduireCle("EcnParametreTelVelmar");
        uint8_t* tel = p.ParametresEtablissement.data() + 369;
        // The field is a length byte followed by its characters. Length and characters must both
        // match, so a longer number starting the same way is kept; setting the length byte to 0 is
        // enough to empty the text.
        if (tel[0] == defaut.size() && std::memcmp(tel + 1, defaut.data(), defaut.size()) == 0) tel[0] = 0;
    }
    if (!AvantEnteteBase(1, 0, 7, 0)) {
        for (ModeConsultation& m : p.Consultation) {
            m.MotDePasse.fill(0);
            if (forme == Forme::FichierUnique) {
                l.Octets(m.MotDePasse.data(), 16);
                // Counterpart of the choice made in EcrireCorps. A first byte above 16 cannot be a
                // length: with 65, the 16 bytes move up by one and the length becomes 16.
                // Otherwise it is the length, with only 15 characters behind it, so a 16 is
                // brought down to 15. The move overlaps itself, hence memmove.
                if (m.MotDePasse[0] > 16) {
                    std::memmove(m.MotDePasse.data() + 1, m.MotDePasse.data(), 16);
                    m.MotDePasse[0] = 16;
                } else {
                    m.MotDePasse[0] = std::min<uint8_t>(m.MotDePasse[0], 15);
                }
            } else {
                l.Octets(m.MotDePasse.data() + 1, 16);
                // No length byte is stored here, so the length is the number of characters before
                // the first zero: a zero at index 5 gives 4, and no zero at all gives 16.
                m.MotDePasse[0] = uint8_t(std::find(m.MotDePasse.begin() + 1, m.MotDePasse.end(), 0) - m.MotDePasse.begin() - 1);
            }
            l.Verifier(LireFonctionnalitesModeConsultation(l.Flux(), m.Acces));
        }
    }
    // Deduced from the first day, which must therefore have been read already.
    if (AvantEnteteBase(1, 1, 0, 3)) p.LibelleAnnee.Affecter(TMethodesCalendrier::LibelleAnneeScolaire(TDateTime(p.PremierJour)));
    else l.Texte(p.LibelleAnnee);
    if (!AvantEnteteBase(3, 0, 0, 0)) l.Tableau(p.Bloc24);
    if (!AvantEnteteBase(4, 0, 0, 0)) {
        l.Tableau(v.ParametreExamen);
        l.Tableau(p.HistoriqueResultats);
        l.Verifier(LireParamServiceParDefaut(l.Flux(), v.AffichageServices));
    }
    if (forme == Forme::FichierPrincipal && !AvantEnteteBase(9, 0, 0, 0)) {
        v.FiltreImpressionServices.fill(1);
        l.Tableau(v.FiltreImpressionServices);
    }
    if (!AvantEnteteBase(5, 0, 0, 0)) {
        l.Verifier(LireParametresImpressionBulletin(l.Flux(), v.ImpressionBulletins));
        l.Tableau(p.ParametresDivers);
    } else {
        p.ParametresDivers.fill(0);
    }
    p.DateCommunication = AvantEnteteBase(5, 0, 3, 0) ? 0 : l.Date();
    if (AvantEnteteBase(6, 0, 0, 0)) {
        p.DateEcritureEntete = HorlogeBase.Maintenant();
        p.DateEcritureFichier = 0;
    } else {
        // Versions 6.x have 276 bytes here that are not used; without the skip the two dates would
        // be read from the middle of them.
        if (AvantEnteteBase(7, 0, 0, 0)) l.Sauter(276);
        p.DateEcritureEntete = l.Date();
        p.DateEcritureFichier = l.Date();
        for (int32_t& r : p.ReglagesGrille) r = l.I32();
    }
    if (AvantEnteteBase(7, 0, 0, 0)) {
        p.JoursSemaine.fill(1);
        v.ParametreAbsences = 5;
    } else {
        l.Tableau(p.JoursSemaine);
        if (AvantEnteteBase(9, 0, 0, 0)) l.Sauter(6);
        v.ParametreAbsences = l.I32();
    }
}

// The 12 words of ParametresSupplementaires, the defaults of each for the versions without it.
void LireSupplementaires(LecteurEnteteBase& l, std::array<uint16_t, 12>& s, Forme forme) {
    uint16_t m[32];
    // All 32 words are read before any is stored. The stream thus stands after the block whatever
    // the version, and a file that ends inside it leaves the caller's values whole, which the main
    // file's reader relies on.
    for (uint16_t& x : m) x = l.U16();
    s[0] = m[0];
    s[1] = m[1];
    if (forme == Forme::FichierUnique) {
        s[2] = AvantEnteteBase(9, 0, 0, 4) ? 1 : m[2];
        s[3] = AvantEnteteBase(9, 0, 0, 4) ? 0 : m[3];
    } else {
        s[2] = AvantEnteteBase(8, 0, 1, 0) ? 1 : m[2];
        if (!AvantEnteteBase(9, 0, 0, 0)) s[3] = m[3];
    }
    s[4] = AvantEnteteBase(9, 0, 0, 5) ? 0 : m[4];
    s[5] = AvantEnteteBase(9, 0, 0, 5) ? 100 : m[5];
    s[6] = AvantEnteteBase(9, 0, 0, 7) ? 60 : m[6];
    s[7] = AvantEnteteBase(9, 0, 0, 8) ? 0 : m[7];
    // Fixed at 1 whatever word 8 of the file holds.
    s[8] = 1;
    s[9] = AvantEnteteBase(9, 0, 1, 0) ? 2560 : m[9];
    s[10] = AvantEnteteBase(9, 0, 1, 0) ? 28160 : m[10];
    s[11] = AvantEnteteBase(9, 0, 1, 5) ? 0 : m[11];
}

void LireSauvegardeEtArchivage(LecteurEnteteBase& l, ValeursEntete& v) {
    InitialiserSauvegarde(v.Sauvegarde);
    InitialiserArchivage(v.Archivage);
    // These versions have no such block: the defaults set above stand and nothing may be read from
    // the stream.
    if (AvantEnteteBase(5, 0, 0, 0)) return;
    ParametresSauvegarde& s = v.Sauvegarde;
    s.Active = l.U8();
    s.Nombre = l.I32();
    s.Dossier = RognerBlancs(l.Chaine());
    if (AvantEnteteBase(9, 0, 0, 0)) {
        // Older files kept the date of the next backup: the last one was a period before, and the
        // task's period is zero once it has been put back to its defaults for this base.
        s.DerniereCopie = 1;
        s.DerniereDate = std::max(0.0, l.Date());
    } else {
        s.DerniereCopie = l.I32();
        s.DerniereDate = l.Date();
    }
    ParametresArchivage& a = v.Archivage;
    a.Drapeau = l.U8();
    a.Date1 = l.Date();
    a.Nombre = l.I32();
    a.Texte = RognerBlancs(l.Chaine());
    a.Date2 = l.Date();
    if (!AvantEnteteBase(8, 0, 0, 0)) l.Tableau(a.Options);
}

std::string MessageVersionRecente() {
    return TraduireCle("TvlFichierBaseVersionPlusRecente") + "\r\n" + TraduireCle("TvlFichierInstallerMAJ") + " " +
           TraduireCle("TvlFichierSiVousVoulez");
}

} // namespace

void ViderBlocCompteurs(int32_t* bloc) { std::fill(bloc, bloc + kNombreEmplacementsTables, 0); }

void EcrireBlocCompteurs(FluxBase& flux, const int32_t* bloc) {
    Ecrivain e;
    EcrireBloc(e, bloc);
    e.Vers(flux);
}

// Recounts the current base into its slots, which LireEnteteBase otherwise fills from the file.
// Clearing first leaves 0 for a table that is absent, not stored or without a valid slot, where an
// old count would announce records that are not written.
void CompterEnregistrementsTables() {
    int32_t* bloc = NombresEnregistrements[NumeroBaseCourante];
    ViderBlocCompteurs(bloc);
    PourChaqueTable([&](TUniteTable& u) {
        const int slot = u.Description().EmplacementCompteur;
        if (slot >= 0 && slot < kNombreEmplacementsTables && !EstEmplacementNonStocke(slot) && u.Table())
            bloc[slot] = int32_t(u.Compter());
    });
}

// Two mark words come first, then the version block, the body, the record counts, the two counter
// blocks and the end. The tables must be in memory, since the counts are taken from them during
// the call.
void EcrireEnteteBase(FluxBase& flux) {
    const ParametresBase& p = ParametresBaseCourante();
    Ecrivain e;
    e.U16(kMarqueFichierBase);
    e.U16(kMotFichierBase);
    EcrireBlocVersion(e, Forme::FichierUnique);
    e.I32(kDernierEmplacementTable);
    e.Texte(p.NomBaseEnregistre);
    e.U8(p.ServiceSMS);
    e.Zeros(15);
    EcrireCorps(e, p, Forme::FichierUnique);
    CompterEnregistrementsTables();
    if (PerimetreEcriture) {
        // the teacher's file counts its own records; the open base keeps its counts
        std::vector<int32_t> bloc(NombresEnregistrements[NumeroBaseCourante],
                                  NombresEnregistrements[NumeroBaseCourante] + kNombreEmplacementsTables);
        PourChaqueTable([&](TUniteTable& u) {
            const int slot = u.Description().EmplacementCompteur;
            if (slot >= 0 && slot < kNombreEmplacementsTables && !EstEmplacementNonStocke(slot) && u.Table())
                bloc[slot] = int32_t(NombreEnregistrementsEcrits(u));
        });
        EcrireBloc(e, bloc.data());
    } else {
        EcrireBloc(e, NombresEnregistrements[NumeroBaseCourante]);
    }
    EcrireCompteursEtFin(e);
    e.Vers(flux);
}

// Reads into a working copy and answers False with a bit in resultat when the file is refused;
// silencieux only holds back the message. A refusal still leaves the version read in
// VersionFichierLu. The base number and the three reading flags must be set before the call, as
// they decide what is taken and where it goes.
bool LireEnteteBase(FluxBase& flux, bool silencieux, uint32_t* resultat) {
    if (resultat) *resultat = 0;
    auto refuser = [&](uint32_t bit, const std::string& message) {
        if (resultat) *resultat |= bit;
        if (!silencieux) AfficherMessageBase(message);
        return false;
    };
    LecteurEnteteBase l(flux);
    // True only when the file becomes the open base. In the other modes its settings, logo and
    // further parameters are read to follow the stream, then dropped.
    const bool prendre = !LectureFichierProfesseur && !EstImportPartiel && !LectureAutreBase;
    Lu lu{ParametresBaseCourante(), Entete};
    int32_t comptes[kNombreEmplacementsTables], blocs[2][kNombreEmplacementsTables];
    try {
        if (l.U16() != kMarqueFichierBase) return refuser(kEnteteInvalide, TraduireCle("TvlFichierFichierInconnu"));
        l.U16();
        std::array<uint16_t, 32> bloc;
        for (uint16_t& m : bloc) m = l.U16();
        VersionFichierLu = VersionFichier{bloc[0], bloc[1], bloc[2], 0};
        const int decalage = AvantEnteteBase(1, 0, 5, 0) ? 1 : 0;
        if (!decalage) VersionFichierLu.Construction = bloc[3];
        // A teacher's file is judged on its first two numbers: any 9.0 passes and 9.1 is refused.
        // For a base all four count, and the last version accepted is 9.0.1.7.
        const bool recente = LectureFichierProfesseur ? std::make_pair(bloc[0], bloc[1]) > std::make_pair<uint16_t, uint16_t>(9, 0)
                                                      : EstVersionFichierPosterieure(9, 0, 1, 7);
        if (recente) return refuser(kEnteteVersionRecente, MessageVersionRecente());
        LireReglages(bloc, decalage, lu.v, prendre);
        // A teacher's base cannot serve as a source. The check waits for LireReglages, which gives
        // the teacher named by the file.
        if ((EstImportPartiel || LectureAutreBase) && lu.v.ProfesseurConnecte != 0) {
            Entete.ProfesseurConnecte = 0;
            Entete.BaseProfesseur = false;
            return refuser(kEnteteInvalide, TraduireCle("TvlFichierChargementImpossible"));
        }
        if (LectureFichierProfesseur) {
            lu.v.IdentifiantFichierImporte = bloc[5 - decalage];
            lu.v.NombreDevoirsFichier = bloc[26 - decalage];
        } else if (prendre) {
            lu.v.IdentifiantBase = bloc[5 - decalage];
        }
        if (AvantEnteteBase(6, 0, 0, 0)) ReglagesGrilleAnciens(bloc, lu.p);
        LireCorps(l, lu, Forme::FichierUnique, !LectureFichierProfesseur && !EstImportPartiel);
        // Three blocks follow one another: the record counts, the ident counters, and the counters
        // kept as those of the file. They must be read in this order and in every mode, since the
        // logo comes after them.
        LireBlocCompteursVersion(l, comptes);
        LireBlocCompteursVersion(l, blocs[0]);
        LireBlocCompteursVersion(l, blocs[1]);
        // A single file cut short in its logo or its further parameters is refused, where a main
        // file goes on without them: here the tables follow the header, so a file that ends there
        // has lost the records its counts announce (every base holds at least its default
        // records); going on would only fail at the first table, or open a base emptied without a
        // word, instead of saying that the file is damaged.
        if (!AvantEnteteBase(5, 0, 0, 0)) {
            const int32_t taille = l.I32();
            if (taille < 0) throw EFinEntete("longueur du logo n\xE9gative");
            std::vector<uint8_t> logo = l.Bloc(uint32_t(taille));
            if (prendre) lu.v.Logo = std::move(logo);
        } else if (prendre) {
            lu.v.Logo.clear();
        }
        if (!AvantEnteteBase(8, 0, 0, 0)) {
            std::array<uint16_t, 12> s = lu.v.Supplementaires;
            LireSupplementaires(l, s, Forme::FichierUnique);
            if (prendre) lu.v.Supplementaires = s;
        }
    } catch (const EFinEntete&) {
        return refuser(kEnteteInvalide, "Chargement impossible : le fichier est alt\xE9r\xE9 !");
    }
    // Every field read: the base takes them at once, or only what a source file may change.
    std::copy(comptes, comptes + kNombreEmplacementsTables, NombresEnregistrements[NumeroBaseCourante]);
    Entete.ProfesseurConnecte = lu.v.ProfesseurConnecte;
    Entete.BaseProfesseur = lu.v.BaseProfesseur;
    // The teacher the file names: the teachers' load turns its Ident into its record number. A
    // source file read into the open base leaves the connected teacher alone.
    if (!EstImportPartiel && !LectureAutreBase) {
        ProfesseurConnecte = lu.v.ProfesseurConnecte;
        IdentProfesseurConnecte = lu.v.ProfesseurConnecte;
        FichierProfesseurEnCours = lu.v.ProfesseurConnecte != 0;
    }
    if (LectureFichierProfesseur) {
        Entete.IdentifiantFichierImporte = lu.v.IdentifiantFichierImporte;
        Entete.NombreDevoirsFichier = lu.v.NombreDevoirsFichier;
        std::copy(blocs[1], blocs[1] + kNombreEmplacementsTables, CompteursIdentsFichier[NumeroBaseCourante]);
    } else if (!EstImportPartiel) {
        // Another base read as a source fills its own slot and leaves the process-wide values.
        for (int i = 0; i < kNombreEmplacementsTables; ++i) CompteurIdent(i) = uint32_t(blocs[0][i]);
        std::copy(blocs[1], blocs[1] + kNombreEmplacementsTables, CompteursIdentsFichier[NumeroBaseCourante]);
        // The grid copy that follows reads these parameters, so the move has to come first.
        ParametresBaseCourante() = std::move(lu.p);
        if (!LectureAutreBase) SuivreGrilleHoraireEntete();
        if (prendre) {
            Entete = std::move(lu.v);
            PrendreParametresServices();
        }
    }
    return true;
}

void EcrireEnteteFichierPrincipal(FluxBase& flux) {
    // The shared writing functions look at this flag to leave out the logo and one counter slot
    // and to choose the write date. It is cleared so that the main file is complete, then put back
    // at the end.
    const bool professeur = LectureFichierProfesseur;
    LectureFichierProfesseur = false;
    const ParametresBase& p = ParametresBaseCourante();
    Ecrivain e;
    EcrireBlocVersion(e, Forme::FichierPrincipal);
    e.I32(kDernierEmplacementTable);
    e.Texte(p.NomBaseEnregistre);
    e.U8(p.ServiceSMS);
    e.Zeros(15);
    EcrireCorps(e, p, Forme::FichierPrincipal);
    e.Tableau(Entete.Parametres344);
    EcrireSauvegardeEtArchivage(e);
    EcrireCompteursEtFin(e);
    e.Vers(flux);
    // The base on disk now has the current layout, so later version tests must no longer answer
    // for the older file it may have been read from.
    VersionFichierLu = kVersionFichierCourante;
    LectureFichierProfesseur = professeur;
}

// Gives the bytes of the header with the write date it already has, so two images of an unchanged
// header can be compared byte for byte; with the clock they would differ at each call.
std::vector<uint8_t> ImageEnteteFichierPrincipalSansDate() {
    const double date = ParametresBaseCourante().DateEcritureEntete;
    DateEcritureFigee = &date;
    FluxBaseMemoire image;
    try {
        EcrireEnteteFichierPrincipal(image);
    } catch (...) {
        // The pointer refers to a local variable: it must be cleared on both ways out, or the next
        // header written would read it after its end.
        DateEcritureFigee = nullptr;
        throw;
    }
    DateEcritureFigee = nullptr;
    return image.Octets();
}

// Answers False for a version that is too recent. A file that ends before the logo raises
// EFinEntete to the caller instead, at a point where the base's parameters, counters and Entete
// have not yet been replaced.
bool LireEnteteFichierPrincipal(FluxBase& flux) {
    LecteurEnteteBase l(flux);
    std::array<uint16_t, 32> bloc{};
    uint8_t brut[64];
    // Fewer than 64 bytes: the version stays and the next read fails.
    if (flux.Lire(brut, 64)) {
        for (size_t i = 0; i < 32; ++i) bloc[i] = LireU16(brut + 2 * i);
        VersionFichierLu = VersionFichier{bloc[0], bloc[1], bloc[2], 0};
    }
    // The build number is still 0 and the limit is the highest possible, so every build of 9.0.1
    // is accepted; only a greater version number is refused.
    if (EstVersionFichierPosterieure(9, 0, 1, 0xFFFF)) return false;
    VersionFichierLu.Construction = bloc[3];
    Lu lu{ParametresBaseCourante(), Entete};
    LireReglages(bloc, 0, lu.v, true);
    lu.v.IdentifiantBase = bloc[5];
    // From here to word 13 are the settings for which this layout has its own rules. They must
    // come after LireReglages, which would otherwise put back its value for words such as 14, 21
    // and 24.
    lu.v.Reglages[9] = bloc[9];
    if (AvantEnteteBase(6, 0, 1, 0)) lu.v.Reglages[14] = 1;
    lu.v.Reglages[21] = 0;
    lu.v.Reglages[23] = AvantEnteteBase(7, 0, 0, 0) ? Entete.Reglages[23] : bloc[23];
    lu.v.Reglages[24] = AvantEnteteBase(8, 0, 0, 15) ? 1 : bloc[24];
    lu.v.Reglages[12] = AvantEnteteBase(6, 0, 3, 1) ? 1 : bloc[12] & 0xFF;
    lu.v.Reglages[13] = 0;
    if (AvantEnteteBase(6, 0, 0, 0)) ReglagesGrilleAnciens(bloc, lu.p);
    LireCorps(l, lu, Forme::FichierPrincipal, true);
    if (AvantEnteteBase(8, 0, 0, 0)) InitialiserParamImportAutoVyx(lu.v.Parametres344);
    else if (AvantEnteteBase(8, 0, 1, 0)) l.Verifier(LireParamImportAutoVyx(l.Flux(), lu.v.Parametres344));
    else l.Tableau(lu.v.Parametres344);
    LireSauvegardeEtArchivage(l, lu.v);
    int32_t blocs[2][kNombreEmplacementsTables];
    LireBlocCompteursVersion(l, blocs[0]);
    LireBlocCompteursVersion(l, blocs[1]);
    if (AvantEnteteBase(9, 0, 0, 0)) blocs[0][46] = 0;
    // A logo cut short is ignored.
    try {
        const int32_t taille = l.I32();
        lu.v.Logo = taille > 0 ? l.Bloc(uint32_t(taille)) : std::vector<uint8_t>{};
    } catch (const EFinEntete&) {
        lu.v.Logo.clear();
    }
    if (!AvantEnteteBase(8, 0, 0, 0)) {
        try {
            LireSupplementaires(l, lu.v.Supplementaires, Forme::FichierPrincipal);
        } catch (const EFinEntete&) {
        }
    }
    // No more reads of the stream follow, so the shared values are replaced only from this point.
    for (int i = 0; i < kNombreEmplacementsTables; ++i) CompteurIdent(i) = uint32_t(blocs[0][i]);
    std::copy(blocs[1], blocs[1] + kNombreEmplacementsTables, CompteursIdentsFichier[NumeroBaseCourante]);
    ParametresBaseCourante() = std::move(lu.p);
    SuivreGrilleHoraireEntete();
    Entete = std::move(lu.v);
    PrendreParametresServices();
    return true;
}

// Word 5 of the version block starts at byte 10. This fits the main file, which begins with that
// block; a single file has two mark words, 4 bytes, before it. Answers 0 when fewer than 64 bytes
// can be read.
uint16_t LireIdentifiantBaseFichier(FluxBase& flux) {
    uint8_t brut[64];
    return flux.Lire(brut, 64) ? LireU16(brut + 10) : 0;
}

void ViderParametresBase(ParametresBase& p) {
    p = ParametresBase{};
}

void InitialiserFiltreImpressionServices() { Entete.FiltreImpressionServices.fill(1); }

void InitialiserParametresSupplementaires() {
    // The same defaults as LireSupplementaires gives for words 2 to 11 of older files; the two
    // lists have to be kept in step.
    Entete.Supplementaires = {0, 0, 1, 0, 0, 100, 60, 0, 1, 2560, 28160, 0};
}

void InitialiserValeursEntete() {
    Entete = ValeursEntete{};
    Entete.Reglages[11] = 2;
    Entete.Reglages[20] = 2;
    Entete.AffichageServices[5] = Entete.AffichageServices[6] = 1;
    Entete.ImpressionBulletins.fill(1);
    InitialiserFiltreImpressionServices();
    InitialiserParametresSupplementaires();
}

void ParametresBaseParDefaut() {
    // The options of the program that the header carries keep the values they have: grade
    // statistics (words 6 to 8), absences settled, grouped results, exam rounding, notation of new
    // classes (22 to 25), the lateness duration.
    const ValeursEntete avant = Entete;
    ViderParametresBase(ParametresBaseCourante());
    InitialiserValeursEntete();
    for (size_t mot : {6, 7, 8, 22, 23, 24, 25}) Entete.Reglages[mot] = avant.Reglages[mot];
    Entete.ParametreAbsences = avant.ParametreAbsences;
    AdministrationDonnees.InitialiserParametresBase();
}

void DeduireJoursOuvresDesDemiJournees() {
    ParametresBase& p = ParametresBaseCourante();
    for (size_t j = 0; j < 7; ++j) p.JoursOuvres[j] = (p.DemiJournees[2 * j] || p.DemiJournees[2 * j + 1]) ? 1 : 0;
}

void EmpilerBaseCourante() { PileBases->Empiler(uint32_t(NumeroBaseCourante)); }

// On an empty stack the current base stays, so one call too many changes nothing.
void DepilerBaseCourante() {
    if (PileBases->ContientElements()) NumeroBaseCourante = int(PileBases->Depiler());
}

void ViderComptesEnregistrements() { std::memset(NombresEnregistrements, 0, sizeof NombresEnregistrements); }

// Follows the rule of EcrireFin: a teacher's file carries no logo, so its size is 0 whatever the
// base holds.
uint32_t TailleLogoEtablissement() { return LectureFichierProfesseur ? 0 : uint32_t(Entete.Logo.size()); }

namespace {
bool Changer(uint32_t commande, const std::function<void()>& changer) { return ChangerHorsEnregistrements(commande, changer); }
} // namespace

bool ModifierParametresEtablissement(const std::array<uint8_t, 624>& bloc) {
    return Changer(0x80030000, [&] { ParametresBaseCourante().ParametresEtablissement = bloc; });
}

bool ModifierLogoEtablissement(const std::vector<uint8_t>& logo) {
    return Changer(0x80030001, [&] { Entete.Logo = logo; });
}

bool ModifierFiltreImpressionServices(const std::array<uint8_t, 17>& filtre) {
    return Changer(0x80060016, [&] { Entete.FiltreImpressionServices = filtre; });
}

namespace {
// The first two are places in Supplementaires, the last two in Reglages; exchanging the arrays
// would compile and touch other settings.
constexpr size_t kSuppSeuilNiveauA2 = 9, kSuppSeuilAvisBrevet = 10, kMotExportHistoireGeo = 12, kMotExportOptionsQuatrieme = 13;
} // namespace

ParametresExamenBase LireParametresExamenBase() {
    ParametresExamenBase v;
    v.SeuilNiveauA2 = Entete.Supplementaires[kSuppSeuilNiveauA2];
    v.SeuilAvisBrevet = Entete.Supplementaires[kSuppSeuilAvisBrevet];
    v.ExportHistoireGeo = uint8_t(Entete.Reglages[kMotExportHistoireGeo] & 0xFF);
    v.ExportOptionsQuatrieme = uint8_t(Entete.Reglages[kMotExportOptionsQuatrieme] & 0xFF);
    return v;
}

bool ModifierParametresExamenBase(const ParametresExamenBase& valeurs) {
    const ParametresExamenBase avant = LireParametresExamenBase();
    // Equal values end here with False, before any change is started. The two export values are
    // compared on the low byte of their word, as LireParametresExamenBase reads them.
    if (avant.SeuilNiveauA2 == valeurs.SeuilNiveauA2 && avant.SeuilAvisBrevet == valeurs.SeuilAvisBrevet &&
        avant.ExportHistoireGeo == valeurs.ExportHistoireGeo && avant.ExportOptionsQuatrieme == valeurs.ExportOptionsQuatrieme)
        return false;
    return ChangerHorsEnregistrements(0, [&] {
        Entete.Supplementaires[kSuppSeuilNiveauA2] = valeurs.SeuilNiveauA2;
        Entete.Supplementaires[kSuppSeuilAvisBrevet] = valeurs.SeuilAvisBrevet;
        Entete.Reglages[kMotExportHistoireGeo] = valeurs.ExportHistoireGeo;
        Entete.Reglages[kMotExportOptionsQuatrieme] = valeurs.ExportOptionsQuatrieme;
    });
}

void InitialiserEnteteBase() {
    for (ParametresBase& p : ParametresBases) ViderParametresBase(p);
    InitialiserValeursEntete();
    ViderComptesEnregistrements();
    std::memset(CompteursIdentsFichier, 0, sizeof CompteursIdentsFichier);
    LectureFichierProfesseur = false;
    EstImportPartiel = false;
    LectureAutreBase = false;
    MoyenneParSousMatiereFichierLu = false;
    PileBases = std::make_unique<TPile>();
    // The base is looked up at each call, so the answer follows NumeroBaseCourante when bases are
    // switched. A slot outside the table gives 0 instead of a read outside the array.
    FichierBaseDonnees.IdentReferenceFichier = [](int emplacement) {
        if (emplacement < 0 || emplacement >= kNombreEmplacementsTables) return 0u;
        return uint32_t(CompteursIdentsFichier[NumeroBaseCourante][emplacement]);
    };
}

void FinaliserEnteteBase() {
    PileBases.reset();
    // Puts back the function that a newly made object has, so that nothing set up by
    // InitialiserEnteteBase is still called afterwards.
    FichierBaseDonnees.IdentReferenceFichier = FichierBasePourDonnees{}.IdentReferenceFichier;
}

} // namespace tvl
