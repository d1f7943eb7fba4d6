/*
 * Keeps the marking periods in a record table: it decodes three disk layouts, writes the newest
 * one, and creates, changes, deletes, finds and walks the records. DescriptionPeriodes gives the
 * decoders, coder, indexes and load hooks to the unit built by InitialiserPeriodes, which has to
 * run before the table is used. The accessors without a handle act on the table's current record,
 * while the public ones that look a handle up restore the position afterwards. During a load the
 * decoder leaves a marker byte in MarqueurLu, and InsererLuPeriodes turns it into an entry of
 * PeriodesMarquees.
 */
#include "tables/structure/TvlPeriodes.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace tvl {

LongSet PeriodesMarquees{};

namespace {

constexpr uint32_t kIndexNomPeriodes = 2;
constexpr uint32_t kIndexLibresDabord = 3;
constexpr uint32_t kIndexGenrePeriodes = 4;
constexpr uint32_t kNumeroTablePeriodes = 34;

// The order is relied upon by position: 0-2 are the trimesters, 3-4 the semesters, 5 the year and
// 6-8 the free ones. LibelleTrimestre, LibelleSemestre, the load of old names and the default
// creation all index into it.
constexpr const char* kClesParDefautPeriodes[] = {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3",
                                           "TvlConstSemestre1",  "TvlConstSemestre2",  "TvlPeriodeAnnuelle",
                                           "TvlPeriodeBacBlanc", "TvlPeriodeBrevetBlanc", "TvlPeriodeHorsPeriode"};

// The record being loaded: its marker byte (bases before 4.0.0.0) and its rank in the load.
uint8_t MarqueurLu = 0;
uint32_t RangLu = 0;

// Bytes 0 to 27 are laid out alike in the three disk formats. The name takes its length byte and
// 20 characters from offset 4, which is why the kind follows at 25.
void LireCommunPeriodes(const uint8_t* d, Periode& r) {
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Genre = d[25];
    r.Rang = d[26];
    r.Libre = d[27];
}

bool DecoderPeriodes(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Periode*>(m);
    LireCommunPeriodes(d, r);
    r.DateDebut = LireDouble(d + 32);
    r.DateFin = LireDouble(d + 40);
    // Cleared for each record, because InsererLuPeriodes reads it after the decoding and must not
    // see the marker of an earlier record.
    MarqueurLu = 0;
    return true;
}

// The 28-byte layout ends with the free flag, so it has neither dates nor marker to read.
bool DecoderCourt(const uint8_t* d, void* m, const DescriptionTable&) {
    LireCommunPeriodes(d, *static_cast<Periode*>(m));
    MarqueurLu = 0;
    return true;
}

bool DecoderAncienPeriodes(const uint8_t* d, void* m, const DescriptionTable&) {
    LireCommunPeriodes(d, *static_cast<Periode*>(m));
    MarqueurLu = d[28];
    return true;
}

void CoderPeriodes(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Periode*>(m);
    // Bytes 28 to 31 hold no field in this layout; clearing the whole record first keeps them at
    // zero on disk.
    std::memset(d, 0, 48);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[25] = r.Genre;
    d[26] = r.Rang;
    d[27] = r.Libre;
    EcrireDouble(r.DateDebut, d + 32);
    EcrireDouble(r.DateFin, d + 40);
}

// Each key part points into the table's current record, so a search is made by writing the wanted
// value there and then calling Chercher.
void DefinirIndexPeriodes(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Periode>(t);
    StockageDefinirIndex(t, kIndexNomPeriodes, 1, true);
    StockageDefinirPartieCle(t, kIndexNomPeriodes, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexLibresDabord, 2, false);
    // The reversed comparison puts Libre = 1 before Libre = 0. The walks over free periods depend
    // on it: they start at the first entry and stop at the first standard period.
    StockageDefinirPartieCle(t, kIndexLibresDabord, 1, &b.Libre, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexLibresDabord, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexGenrePeriodes, 1, false);
    // The key is two bytes long on purpose: Rang sits right after Genre in Periode, so the periods
    // sort by scheme and then by place within it.
    StockageDefinirPartieCle(t, kIndexGenrePeriodes, 1, &b.Genre, 2, ComparerOctets);
    StockageDefinirIndex(t, 5, 2, false);
    StockageDefinirPartieCle(t, 5, 1, &b.Libre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, 5, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> Unite_Periodes;
TTableStockage* TablePeriodes() { return Unite_Periodes ? Unite_Periodes->Table() : nullptr; }
uint32_t NumeroPeriodes() { return StockageNumeroRecordCourant(TablePeriodes()); }

// Moves the current record, so a caller that must keep its place saves the position first. Handle
// 0 is refused before the storage is asked.
bool AllerAPeriodes(uint32_t periode) { return periode != 0 && TablePeriodes() && StockageAllerAuRecord(TablePeriodes(), periode); }

// Called once as each load begins: the rank of the records read starts again.
bool DebutLecture() {
    RangLu = 0;
    return false;
}

// A period that cannot be inserted is left out: the load goes on.
void InsererLuPeriodes(void* m, uint32_t identFichier) {
    auto& r = *static_cast<Periode*>(m);
    // The rank advances for every record read, even one that is matched or refused later, so that
    // it stays the place in the file.
    const uint32_t rang = RangLu++;
    if (ModeTransfert) {
        // A transferred file adds no period here: its Ident is only mapped to that of a period of
        // this base, found by Ident first and then by name. When neither matches, 0 is recorded as
        // the counterpart.
        TPositionSauvee position(TablePeriodes());
        uint32_t identBase = 0;
        if (PeriodesTrouverParIdent(r.Ident) || PeriodesTrouverParNom(r.Nom.Texte()))
            identBase = PeriodeCourante().Ident;
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTablePeriodes, identFichier, identBase);
        return;
    }
    if (EstVersionFichierAnterieure(2, 0, 0, 0) && rang < 5) r.Nom.Affecter(TraduireCle(kClesParDefautPeriodes[rang]));
    std::memcpy(Unite_Periodes->Tampon(), m, sizeof(Periode));
    if (!StockageAjouterRecord(TablePeriodes())) return;
    // The record just added is the current one, so its number, and not its file Ident, enters the
    // set.
    if (EstVersionFichierAnterieure(4, 0, 0, 0) && MarqueurLu != 0) LongSetAjouter(NumeroPeriodes(), PeriodesMarquees);
}

// Index 0 walks by record number, any other value by that index. The result is that of the last
// callback made, or 0 if none was: 0x0100 lets the walk go on because its low byte is zero, 0x0101
// stops it.
uint32_t ParcourirPeriodes(uint32_t index, bool standardSeulement, RappelPeriode rappel, void* donnees) {
    uint32_t resultat = 0;
    auto action = [&] {
        if (standardSeulement && PeriodeCourante().Libre) return false;
        resultat = rappel(donnees);
        return (resultat & 0xFF) != 0;
    };
    if (index == 0) {
        ParcourirNumeros(TablePeriodes(), action);
        return resultat;
    }
    ParcourirIndex(TablePeriodes(), index, false, false, [] { return true; }, [] { return true; }, action);
    return resultat;
}

bool EstSpeciale(const std::string& nom) {
    // A stored name holds at most 20 characters, so the translated text is cut to the same length
    // before the comparison; a longer translation would otherwise never match.
    for (const char* cle : {"TvlPeriodeBacBlanc", "TvlPeriodeBrevetBlanc", "TvlPeriodeHorsPeriode"})
        if (nom == TraduireCle(cle).substr(0, 20)) return true;
    return false;
}

} // namespace

DescriptionTable DescriptionPeriodes() {
    DescriptionTable d;
    DecrireEnregistrement<Periode>(d);
    d.Tag = ".PER";
    d.NumeroTable = kNumeroTablePeriodes;
    d.EmplacementCompteur = 32;
    d.OctetCommande = 0x2E;
    d.TailleDisque = 48;
    d.Dispositions = {{{0, 0, 0, 0}, 32, DecoderAncienPeriodes, false},
                      {{4, 0, 0, 0}, 28, DecoderCourt},
                      {{9, 0, 0, 0}, 48, DecoderPeriodes}};
    d.Coder = CoderPeriodes;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexPeriodes;
    d.IndexNom = kIndexNomPeriodes;
    d.CreerParDefaut = PeriodesCreerParDefaut;
    d.LectureIgnoree = DebutLecture;
    d.InsererLu = InsererLuPeriodes;
    return d;
}

TVL_DEFINIR_UNITE(Periode, Periodes, PeriodeCourante, *Unite_Periodes)

void PeriodesCreerParDefaut() {
    // The nine creations and the links they bring are made under this one command.
    TCommandeEnCours cmd(CM_CREER_PERIODES_PAR_DEFAUT);
    TCrochetTable crochet;
    // Entry i of both arrays goes with entry i of the default names. For i = 4 the word is 2 | 1
    // << 8 = 0x0102, the second semester; from i = 6 on the period is free. In an empty table the
    // order decides the handles, which other functions compare with 1 to 6.
    const uint8_t genres[] = {1, 1, 1, 2, 2, 3, 0, 0, 0};
    const uint8_t rangs[] = {0, 1, 2, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i) CreerPeriode(TraduireCle(kClesParDefautPeriodes[i]), MotGenre(genres[i], rangs[i]), i >= 6);
}

// An empty table is filled only while a supervisor is connected; for anyone else it stays empty.
void PeriodesCreerParDefautSiSuperviseur() {
    if (Unite_Periodes->Compter() == 0 && CoquilleDonnees.EstSuperviseurConnecte()) PeriodesCreerParDefaut();
}

void PeriodesCompleterAncienneBase() {
    if (!EstVersionFichierAnterieure(1, 0, 2, 0)) return;
    // The counter is a reference into the unit: it restarts from 0 for the default periods and
    // then gets its former value back. A default name already present is refused by the unique
    // name index.
    uint32_t& compteur = Unite_Periodes->Compteur();
    const uint32_t ancien = compteur;
    compteur = 0;
    PeriodesCreerParDefaut();
    compteur = ancien;
}

void PeriodesCreerRelationsClasses() {
    ParcourirNumeros(TablePeriodes(), [] {
        CreerRelationsPeriodeClassePourPeriode(NumeroPeriodes());
        return false;
    });
}

// On a refused creation, such as a name already taken, no link is made and the result is false.
bool CreerPeriode(const std::string& nom, uint16_t motGenre, bool libre) {
    Periode r;
    PeriodesInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Genre = GenreDuMot(motGenre);
    r.Rang = RangDuMot(motGenre);
    r.Libre = libre ? 1 : 0;
    if (!Unite_Periodes->Creer(&r, CM_CREER_PERIODE)) return false;
    // The new period's links: for every service, then for every class.
    TPositionSauvee position(TablePeriodes());
    // The number is read once, before the links are created, so both calls name the same period
    // whatever they do to the current record.
    const uint32_t periode = NumeroPeriodes();
    CreerRelationsPeriodeServicePourPeriode(periode);
    CreerRelationsPeriodeClassePourPeriode(periode);
    return true;
}

bool ModifierPeriode(const Periode& r) { return Unite_Periodes->Modifier(&r, CM_MODIFIER_PERIODE); }

// The field is written with its length byte, hence the local ShortString of the same size as Nom.
// It applies to the current period, as do the two date changes below.
bool ModifierNomPeriode(const std::string& nom) {
    ShortString<20> valeur;
    valeur.Affecter(nom);
    return Unite_Periodes->ModifierChamp(CM_MODIFIER_LIBELLE_PERIODE, offsetof(Periode, Nom), &valeur, sizeof valeur);
}

bool ModifierDateDebutPeriode(double date) {
    return Unite_Periodes->ModifierChamp(CM_MODIFIER_DATEDEBUT_PERIODE, offsetof(Periode, DateDebut), &date, 8);
}

bool ModifierDateFinPeriode(double date) {
    return Unite_Periodes->ModifierChamp(CM_MODIFIER_DATEFIN_PERIODE, offsetof(Periode, DateFin), &date, 8);
}

// A protected period is left alone without any message. For another one, the announcement is made
// with the record number from inside the deletion, so that subscribers can treat what hangs on the
// period.
void SupprimerPeriode() {
    if (EstPeriodeProtegee()) return;
    Unite_Periodes->Supprimer(CM_SUPPRIMER_PERIODE, [] { Unite_Periodes->AnnoncerAvantSuppression(NumeroPeriodes()); });
}

// The name is written into the current record as the search key, so the record's buffer is altered
// even when nothing is found. Callers that need their place save the position around the call.
bool PeriodesTrouverParNom(const std::string& nom) {
    PeriodeCourante().Nom.Affecter(nom);
    return Unite_Periodes->Chercher(kIndexNomPeriodes);
}

bool PeriodeExiste(uint32_t periode) {
    if (!TablePeriodes() || periode == 0) return false;
    TPositionSauvee position(TablePeriodes());
    return AllerAPeriodes(periode);
}

// The text is emptied first, so an unknown handle gives an empty name and not the caller's former
// text.
void RecupererNomPeriode(uint32_t periode, std::string& nom) {
    nom.clear();
    if (!TablePeriodes()) return;
    TPositionSauvee position(TablePeriodes());
    if (AllerAPeriodes(periode)) nom = PeriodeCourante().Nom.Texte();
}

bool EstPeriodeStandard() { return PeriodeCourante().Libre == 0; }

bool EstPeriodeStandardParHandle(uint32_t periode) {
    if (!TablePeriodes()) return false;
    TPositionSauvee position(TablePeriodes());
    return AllerAPeriodes(periode) && EstPeriodeStandard();
}

// The three special periods are recognised by their translated name alone. One that is renamed no
// longer counts as special, and is then protected only if it is standard.
bool EstPeriodeSpecialeParDefaut() { return EstSpeciale(PeriodeCourante().Nom.Texte()); }
bool EstPeriodeProtegee() { return EstPeriodeStandard() || EstPeriodeSpecialeParDefaut(); }

bool EstPeriodeUtilisee() {
    return EstPeriodeProtegee() || Unite_Periodes->Veto(NumeroPeriodes()).has_value();
}

// Free periods come first in this index, so the walk ends at the first standard one without
// reading the rest.
uint32_t PeriodesCompterLibres() {
    uint32_t n = 0;
    ParcourirIndex(TablePeriodes(), kIndexLibresDabord, false, false, [] { return PeriodeCourante().Libre != 0; },
                   [] { return true; }, [&] { return ++n, false; });
    return n;
}

uint32_t PeriodeLibreALaPosition(uint32_t position) {
    uint32_t n = 0, trouvee = 0;
    ParcourirIndex(TablePeriodes(), kIndexLibresDabord, false, false, [] { return PeriodeCourante().Libre != 0; },
                   [] { return true; }, [&] {
                       // The counter is compared before it grows: for position 1 the first free
                       // period is passed with n = 0 and the second is taken with n = 1.
                       if (n++ != position) return false;
                       trouvee = NumeroPeriodes();
                       return true;
                   });
    return trouvee;
}

int32_t PositionPeriodeLibre(uint32_t periode) {
    int32_t n = 0, trouvee = -1;
    ParcourirIndex(TablePeriodes(), kIndexLibresDabord, false, false, [] { return PeriodeCourante().Libre != 0; },
                   [] { return true; }, [&] {
                       // The comma expression stores the place and then returns true to stop the
                       // walk; the other branch counts and goes on.
                       if (NumeroPeriodes() == periode) return trouvee = n, true;
                       return ++n, false;
                   });
    return trouvee;
}

// An unknown handle gives 0, which is also the word of a free period of rank 0; PeriodeExiste
// tells the two apart.
uint16_t GenrePeriode(uint32_t periode) {
    if (!TablePeriodes()) return 0;
    TPositionSauvee position(TablePeriodes());
    return AllerAPeriodes(periode) ? MotGenre(PeriodeCourante().Genre, PeriodeCourante().Rang) : 0;
}

bool PeriodeADateDebut(uint32_t periode) {
    if (!TablePeriodes()) return false;
    TPositionSauvee position(TablePeriodes());
    return AllerAPeriodes(periode) && PeriodeCourante().DateDebut > 0;
}

bool PeriodeADateFin(uint32_t periode) {
    if (!TablePeriodes()) return false;
    TPositionSauvee position(TablePeriodes());
    return AllerAPeriodes(periode) && PeriodeCourante().DateFin > 0;
}

// A date of 0 means that none is set, and the first day of the school year stands in.
// TexteDateDebutPeriode makes no such replacement and gives an empty text.
double DateDebutPeriodeCourante() {
    const double d = PeriodeCourante().DateDebut;
    return d > 0 ? d : LireCalendrier().PremierJour;
}

double DateFinPeriodeCourante() {
    const double d = PeriodeCourante().DateFin;
    return d > 0 ? d : LireCalendrier().DernierJour;
}

// Counts from 1: the second semester, stored with rank 1, gives 2. A period of another kind, or an
// unknown one, gives 1.
int RangPeriodeDansGenre(uint32_t periode) {
    const uint16_t mot = GenrePeriode(periode);
    const uint8_t genre = GenreDuMot(mot);
    return genre == 1 || genre == 2 ? RangDuMot(mot) + 1 : 1;
}

// Only the third trimester (word 0x0201) and the second semester (0x0102) qualify; the annual
// period does not.
bool EstDernierePeriodeDuGenre(uint32_t periode) {
    const uint16_t mot = GenrePeriode(periode);
    return mot == MotGenre(1, 2) || mot == MotGenre(2, 1);
}

bool EstPeriodeT1OuLibre(uint32_t periode) { return periode == 1 || periode > 6; }
// Handle 5 becomes 1 and handle 9 stays 9; handle 0 becomes 1 as well.
void RamenerPeriodeStandardAT1(uint32_t& periode) {
    if (periode <= 6) periode = 1;
}

// Trimesters give 1 to 3 and semesters 5 and 6; every other word, the year's included, gives 8.
int CodePeriode(uint16_t mot) {
    const uint8_t genre = GenreDuMot(mot), rang = RangDuMot(mot);
    if (genre == 1 && rang <= 2) return rang + 1;
    if (genre == 2 && rang <= 1) return rang + 5;
    return 8;
}

void RecupererLibelleGenrePeriodes(uint8_t genre, std::string& texte) {
    constexpr const char* cles[] = {"TvlPeriodeIndetermine", "TvlPeriodeTrimestrielle", "TvlPeriodeSemestrielle",
                                    "TvlPeriodeContinue", "TvlPeriodeMultiple"};
    // The top bit is dropped before the lookup, so 0x82 reads as 2. Above 4 the caller's text is
    // left unchanged.
    const uint8_t g = genre & 0x7F;
    if (g <= 4) texte = TraduireCle(cles[g]);
}

void LibelleTrimestre(int rang, std::string& texte) {
    texte = rang >= 0 && rang <= 2 ? TraduireCle(kClesParDefautPeriodes[rang]) : std::string();
}

void LibelleSemestre(int rang, std::string& texte) {
    texte = rang >= 0 && rang <= 1 ? TraduireCle(kClesParDefautPeriodes[3 + rang]) : std::string();
}

void TexteDateDebutPeriode(std::string& texte) {
    const double d = PeriodeCourante().DateDebut;
    texte = d > 0 ? DateEnTexteCourt(d) : std::string();
}

void TexteDateFinPeriode(std::string& texte) {
    const double d = PeriodeCourante().DateFin;
    texte = d > 0 ? DateEnTexteCourt(d) : std::string();
}

uint32_t PeriodesParcourir(RappelPeriode rappel, void* donnees) { return ParcourirPeriodes(0, false, rappel, donnees); }
uint32_t PeriodesParcourirParNom(RappelPeriode rappel, void* donnees) {
    return ParcourirPeriodes(kIndexNomPeriodes, false, rappel, donnees);
}
uint32_t PeriodesParcourirStandard(RappelPeriode rappel, void* donnees) { return ParcourirPeriodes(0, true, rappel, donnees); }

// Moves a standard period to its counterpart in the class's scheme: with kind 1, the second
// semester 5 becomes trimester 2; with kind 2, the year 6 becomes semester 4. A handle not listed
// for the kind is kept, free periods among them.
void AdapterPeriodeAuGenreClasse(uint32_t& periode, uint32_t classe) {
    switch (LireGenreNotationClasse(classe)) {
    case 1:
        if (periode == 4 || periode == 6) periode = 1;
        else if (periode == 5) periode = 2;
        break;
    case 2:
        if (periode == 1 || periode == 6) periode = 4;
        else if (periode == 2) periode = 5;
        break;
    case 3:
        if (periode == 1 || periode == 4) periode = 6;
        break;
    default:
        break;
    }
}

int NombrePeriodesGenreClasse() {
    switch (ClasseCourante().GenreNotation) {
    case 1: return 3;
    case 2: return 2;
    default: return 1;
    }
}

void AjouterGenreClasseAEnsemble(std::set<uint8_t>& genres) { genres.insert(ClasseCourante().GenreNotation); }

namespace {

// A class's link of the period that a chooser may still offer: a class other than the default one,
// not historical, with a service, nothing closed, the period in the class's scheme.
bool LienPeriodeClasseOuvertAProposer(uint32_t periode) {
    TTableStockage* t = UniteRelationsPeriodeClasse().Table();
    if (!t) return false;
    return ParcourirNumeros(t, [&] {
        const RelationPeriodeClasse& r = RelationPeriodeClasseCourante();
        // The tests on the link itself come first, so the class is visited only for an open link
        // of this period.
        if (r.Periode != periode || r.ClotureNote || r.ClotureAppr) return false;
        bool retenue = false;
        // If the class record cannot be reached the action does not run and the link is not
        // retained.
        SurEnregistrement(UniteClasses(), r.Classe, [&] {
            const Classe& c = ClasseCourante();
            retenue = !ClasseEstParDefaut() && !c.Historique && PeriodeDuGenreClasse(periode, c.GenreNotation);
        });
        return retenue && ClasseAServices(r.Classe);
    });
}

} // namespace

// Adds at most one period a scheme to the set, without emptying it first. The schemes examined are
// those that some class uses, or the trimesters alone when no class uses any of the three.
void PeriodesStandardAProposer(std::set<uint32_t>& periodes) {
    bool aucun = true;
    for (uint8_t genre = 1; genre <= 3; ++genre) {
        if (ExisteClasseDeGenreNotation(genre) == 0) continue;
        aucun = false;
    }
    const std::vector<std::vector<uint32_t>> parGenre = {{1, 2, 3}, {4, 5}, {6}};
    for (uint8_t genre = 1; genre <= 3; ++genre) {
        if (!(ExisteClasseDeGenreNotation(genre) != 0 || (aucun && genre == 1))) continue;
        // The periods are tried in order and the first open one ends the search: if trimester 1 is
        // closed everywhere and 2 is open for one class, 2 is added and 3 is not looked at.
        for (uint32_t p : parGenre[genre - 1])
            if (LienPeriodeClasseOuvertAProposer(p)) {
                periodes.insert(p);
                break;
            }
    }
}

void InitialiserPeriodes() {
    ConstruireUnite(Unite_Periodes, DescriptionPeriodes());
    // The marks of an earlier base are released before the set is started afresh.
    LongSetLiberer(PeriodesMarquees);
    LongSetInitialiser(PeriodesMarquees);
}

void FinaliserPeriodes() {
    LongSetLiberer(PeriodesMarquees);
    Unite_Periodes.reset();
}

} // namespace tvl
