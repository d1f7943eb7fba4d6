/*
 * Keeps the table of pupils: its indexes, its finders, walks and texts, and the reading of older
 * file layouts. In memory a pupil refers to other records by record number, on disk by ident, and
 * the neighbour tables assigned in InitialiserEleves translate between the two. Old records are
 * moved into a current image, then decoded by the current readers. Many functions work on the
 * store's current record, whose buffer also serves as search key, so lookups by number or ident
 * save the position around their work. Changes go through the unit with a command, except two
 * flags rewritten locally.
 */
#include "tables/personnes/TvlEleves.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "foundation/Codage.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/EcritureFusionnee.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/utilisateurs/RechercheCodes.h"
#include "tables/Referentiels.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OrdresTables.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/temps/PlacesHoraires.h"
#include "recordstore/Commandes.h"

namespace tvl {

// Assigned in InitialiserEleves. The coders use them to turn record numbers into idents and back,
// and the walks ask them for the neighbour's current record; a neighbour without NumeroCourant
// makes such a walk return False.
TableVoisine LieuxEleves, PaysEleves, MefEleves, EtablissementsEleves, RegimesEleves, ClassesEleves, ResponsablesEleves,
    ExamensEleves, EntreprisesEleves, MaitresStageEleves;
FichierBasePourEleves FichierBaseEleves;
// Usable between InitialiserEleves, which initialises it, and FinaliserEleves, which frees it.
LongSet EnsembleEleves{};

namespace {

constexpr int kNumeroTableEleves = 36;
constexpr int kNumeroAppariementEleves = 61;
// The order fixes the index numbers, from 1 for the ident to 12 for the web login. An index
// inserted in the middle would renumber the following ones, so a new one goes at the end, with
// NombreIndex raised to match.
enum : uint32_t {
    kIndexIdentEleves = 1, kIndexIdentiteEleves, kIndexGEPEleves, kIndexExport, kIndexExtraitEleves, kIndexNational, kIndexHistoriqueEleves,
    kIndexCleEleves, kIndexResponsables, kIndexMaitre, kIndexLoginENT, kIndexLoginEleves
};

std::unique_ptr<TUniteTable> Unite_Eleves;
// Dereferences the unit, so it needs InitialiserEleves to have run. The table itself can still be
// null, which is why so many functions test the result.
TTableStockage* TableEleves() { return Unite_Eleves->Table(); }
Eleve& E_Eleves() { return EleveCourant(); }
uint32_t NumeroEleves() { return StockageNumeroRecordCourant(TableEleves()); }

bool Compacte() { return FichierBaseEleves.FormatCompact(); }

// Every pupil in record-number order; the action may rewrite it.
template <class Action>
void PourChaqueEleve(Action action) {
    // False tells the walk to go on, so the action has no way to stop it early.
    ParcourirNumeros(TableEleves(), [&] {
        action();
        return false;
    });
}

// ---------------------------------------------------------------- field moves between layouts
//
// Every layout, current or old, is a list of the offsets of the same fields (-1: absent). A record
// of an old layout is moved field by field into a cleared record of the current one, then decoded
// by the current reader; so there is one reader per family and one table per layout.

enum ChampEleves {
    // These values index both kTailles and the Decalages arrays. A new field therefore needs an
    // entry at the same place in the sizes and in every layout, old ones included, with -1 where
    // it is absent.
    cIdent, cNom, cPrenom, cNational, cNaissance, cLieu, cNationalite, cSexe,
    cPrecMef, cPrecEtab, cPrecRegime, cPrecRedoublant, cCourMef, cCourEtab, cCourRegime, cCourRedoublant,
    cEntree, cSortie, cStatut, cClassePrec, cDernierEtab, cResponsables, cLibelles, cOrphelin, cPupille, cGEP,
    cJeu, cExport, cExtrait, cAppel, cHistorique, cExamen, cDrapeauExamen, cASSR, cCodeGEP, cB2I,
    // The two logins and the password are raw codes of 36, 36 and 16 bytes without a length byte,
    // hence their positive sizes. cRepas is seven raw bytes, one for each day of the week.
    cLogin, cMotDePasse, cCache, cEntreprise, cMaitre, cLoginENT, cRepas, cSecourisme, kNombreChamps
};

// Size of each field; a negative size is a short string of that capacity (length byte first).
constexpr int kTailles[kNombreChamps] = {4, -25, -25, -13, 8, 4, 4, 1, 4, 4, 4, 1, 4, 4, 4, 1, 8, 8, 4, 4, 4, 4, 8,
                                         1, 1, 4, 4, 1, 1, 1, 1, 4, 1, 1, -8, 1, 36, 16, 1, 4, 4, 36, 7, 1};

struct DispositionEleves {
    uint32_t Taille;
    // Offsets from the start of the record. The second and third first names, the address and the
    // contact fields have no entry here: the coders and the compact conversions place them by
    // literal offsets.
    int Decalages[kNombreChamps];
};
// Deplacer skips a field marked this way. The common coders add the offset without a test, so a
// layout given to them must hold the fields they touch.
constexpr int X = -1;

// The current layouts. The single-file one carries the credentials, company, master and meals in
// its formerly reserved bytes 516-619 (all zero: absent, the defaults stay).
constexpr DispositionEleves kBase = {624, {0, 4, 30, 108, 128, 136, 140, 144, 416, 420, 424, 428, 432, 436, 440, 444, 448, 456,
                                     464, 468, 472, 476, 480, 488, 489, 492, X, 496, 497, 498, 499, 500, 504, 505, 506, 515,
                                     516, 552, 568, 569, 573, 577, 613, 623}};
// The second and third first names keep 13 characters instead of 25: they sit at 56 and 70, 14
// bytes each, and the national number follows at 84. The status, the previous class, the
// guardians, the labels, the GEP number and the credentials have no place, so they do not survive
// a compact save.
constexpr DispositionEleves kCompact = {472, {0, 4, 30, 84, 104, 112, 116, 120, 392, 396, 400, 404, 408, 412, 416, 420, 424, 432,
                                        X, X, 440, X, X, X, X, X, X, X, X, 444, 445, 448, 452, 453, 454, 463,
                                        X, X, X, X, X, X, X, 464}};
// Has the same 624 bytes as kBase but cannot stand in for it: byte 496 is the export flag there
// and the roll call here, and the company is at 569 there and at 572 here. The export and
// extraction flags have no place in this layout.
constexpr DispositionEleves kTableCourante = {624, {0, 4, 30, 108, 128, 136, 140, 144, 416, 420, 424, 428, 432, 436, 440, 444, 448,
                                              456, 464, 468, 472, 476, 480, 488, 489, 492, X, X, X, 496, 497, 500, 504, 505,
                                              506, 515, 516, 552, 568, 572, 576, 580, 616, 623}};

// Older single-file layouts, oldest first (from 0, 2.0.0.0, 3.0.0.0, 3.0.1.0, 4.0.0.0, 6.0.0.0,
// 7.0.0.0 and 8.0.0.0). The 296-byte one's credentials are carried like the current layout's.
constexpr DispositionEleves kBasesAnciennes[] = {
    {160, {0, 4, 25, 51, 64, 72, 76, 80, 84, 88, 92, 100, 104, 108, 112, 120, 124, X, 132, 96, 136, 140, 144, 152, 153,
           156, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {156, {0, 4, 25, 51, 64, 72, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 116, X, 124, 128, 132, 136, 140, 148, 149,
           152, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {168, {0, 4, 25, 51, 64, 72, 76, 80, 88, 92, 96, 100, 104, 108, 112, 116, 120, X, 128, 132, 136, 140, 144, 152, 153,
           156, 160, 164, 165, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {176, {0, 4, 25, 51, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, 136, 140, 144, 148, 152, 160, 161,
           164, 168, 172, 173, 174, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {184, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, 136, 140, 144, 148, 152, 160, 161,
           164, 168, 172, 173, 174, 175, 176, 180, X, X, X, X, X, X, X, X, X, X, X}},
    {200, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, 144, 148, 152, 156, 160, 168, 169,
           172, 176, 180, 181, 182, 183, 184, 188, X, 190, X, X, X, X, X, X, X, X, X}},
    {200, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, 144, 148, 152, 156, 160, 168, 169,
           172, 176, 180, 181, 182, 183, 184, 188, 189, 190, 199, X, X, X, X, X, X, X, X}},
    {296, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, 136, 144, 148, 152, 156, 160, 168, 169,
           172, X, 176, 177, 178, 179, 180, 184, 185, 186, 195, 196, 232, 248, 252, 256, 260, X, X}},
};
// Older compact layouts, same versions.
constexpr DispositionEleves kCompactsAnciens[] = {
    {140, {0, 4, 25, 51, 68, 76, 80, 84, 88, 92, 96, 104, 108, 112, 116, 124, 128, X, X, X, 136, X, X, X, X, X, X, X, X,
           X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {132, {0, 4, 25, 51, 68, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120, X, X, X, 128, X, X, X, X, X, X, X, X,
           X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {144, {0, 4, 25, 51, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, X, X, 136, X, X, X, X, X, X, X, X,
           X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {152, {0, 4, 25, 51, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, X, X, 136, X, X, X, X, X, X, X, X,
           144, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
    {168, {0, 4, 30, 56, 80, 88, 92, 96, 104, 108, 112, 116, 120, 124, 128, 132, 136, X, X, X, 144, X, X, X, X, X, X, X, X,
           152, 153, 156, 160, X, X, X, X, X, X, X, X, X, X, X}},
    {184, {0, 4, 30, 56, 80, 88, 92, 96, 104, 108, 112, 116, 120, 124, 128, 132, 136, X, X, X, 152, X, X, X, X, X, X, X, X,
           160, 161, 164, 168, X, 170, X, X, X, X, X, X, X, X, X}},
    {184, {0, 4, 30, 56, 80, 88, 92, 96, 104, 108, 112, 116, 120, 124, 128, 132, 136, X, X, X, 152, X, X, X, X, X, X, X, X,
           160, 161, X, 168, 169, 170, 179, X, X, X, X, X, X, X, X}},
    {176, {0, 4, 30, 56, 80, 88, 92, 96, 104, 108, 112, 116, 120, 124, 128, 132, 136, X, X, X, 152, X, X, X, X, X, X, X, X,
           156, 157, X, 164, 165, 166, 175, X, X, X, X, X, X, X, X}},
};
// Older per-table layouts: 184 bytes (before 6.0.0), 200 (before 7.0.0), 200 (before 8.0.0.0), 304.
constexpr DispositionEleves kTablesAnciennes[] = {
    {184, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, X, 136, 140, 144, 148, 152, 160, 161,
           164, 168, X, X, 172, 173, 176, 180, X, X, X, X, X, X, X, X, X, X, X}},
    {200, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, 136, 144, 148, 152, 156, 160, 168, 169,
           172, 176, X, X, 180, 181, 184, 188, X, 190, X, X, X, X, X, X, X, X, X}},
    {200, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, 136, 144, 148, 152, 156, 160, 168, 169,
           172, 176, X, X, 180, 181, 184, 188, 189, 190, 199, X, X, X, X, X, X, X, X}},
    {304, {0, 4, 30, 56, 72, 80, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 128, 136, 144, 148, 152, 156, 160, 168, 169,
           172, X, X, X, 180, 181, 184, 188, 189, 190, 199, 200, 236, 252, 256, 260, 264, X, X}},
};

// The capacity of a short string in a layout: up to the next field (the older names were 20 long).
int Capacite(const DispositionEleves& de, int champ) {
    // For text fields only, whose size is negative: -25 gives 25. For the name, the gap to the
    // first name can lower it: with the name at 4 and the first name at 25, 25 - 4 - 1 gives 20
    // characters; with the first name at 30 it stays 25.
    const int cap = -kTailles[champ];
    if (champ == cNom && de.Decalages[cPrenom] >= 0) return std::min(cap, de.Decalages[cPrenom] - de.Decalages[cNom] - 1);
    return cap;
}

// Moves the fields that both layouts hold; texts are cut to the target's capacity, a length byte
// above the source's capacity is cut too.
void Deplacer(const uint8_t* source, const DispositionEleves& de, uint8_t* cible, const DispositionEleves& vers) {
    for (int c = 0; c < kNombreChamps; ++c) {
        const int s = de.Decalages[c], d = vers.Decalages[c];
        // A field missing on either side is left alone, so the target keeps what its caller put
        // there, such as the extraction byte already set to 1.
        if (s < 0 || d < 0) continue;
        if (kTailles[c] > 0) {
            std::memcpy(cible + d, source + s, kTailles[c]);
            continue;
        }
        // The length byte is held against both capacities: a length of 25 read from a 20-character
        // name field copies 20 characters and does not run into the first name.
        const int n = std::min({int(source[s]), Capacite(de, c), Capacite(vers, c)});
        cible[d] = static_cast<uint8_t>(n);
        // Clears the whole text area before the copy, so that a short text leaves no older
        // characters behind it.
        std::memset(cible + d + 1, 0, Capacite(vers, c));
        std::memcpy(cible + d + 1, source + s + 1, n);
    }
}

// ---------------------------------------------------------------- defaults

std::string CodeLoginVide() { return TLogin::Coder("", "").substr(0, 36); }
// Made through the codec because the field holds coded text, which LireMotDePasseEleveCourant
// decodes. The cut at 16 is the capacity of the field.
std::string CodeMotDePasseParDefaut() { return TMotDePasse::Coder(MotDePasseParDefaut(), "").substr(0, 16); }

// Fills the fields whose starting value needs more than zeros. A new pupil belongs to the
// extraction and is not marked for export, the same two values that ElevesDisqueVersMemoire sets
// on a creation.
void InitialiserChampsEleves(void* m) {
    auto& r = *static_cast<Eleve*>(m);
    r.LoginInternet.Affecter(CodeLoginVide());
    r.LoginENT.Affecter(CodeLoginVide());
    r.MotDePasse.Affecter(CodeMotDePasseParDefaut());
    r.Extrait = 1;
    r.ExportTerminale = 0;
}

// ---------------------------------------------------------------- references

uint32_t RefEleves(const TableVoisine& t, const uint8_t* d) { return NumeroDepuisIdentLu(t, LireU32(d)); }
// The record number stays in memory and the neighbour's ident goes to disk; RefEleves makes the
// opposite trip.
void EcrireRef(const TableVoisine& t, uint32_t numero, uint8_t* d) { EcrireU32(IdentPourDisque(t, numero), d); }

// The labels live in the enumerations table, registered beside this one.
uint32_t EnumerationLueEleve(uint32_t ident, uint8_t genreExige = 0xFF) {
    if (ident == 0) return 0;
    // While an import holds ident correspondences, a label without a match in them is read as no
    // label.
    if (FichierBaseDonnees.CorrespondanceIdentExiste() && !FichierBaseDonnees.TraduireIdentImporte(".ENU", ident)) return 0;
    TUniteTable& u = UniteEnumerations();
    if (!u.Table()) return 0;
    // The labels' cursor is put back on leaving, so decoding a pupil does not disturb a walk over
    // the labels.
    TPositionSauvee position(u.Table());
    if (!u.TrouverParIdent(ident)) return 0;
    // 0xFF accepts a label of any kind. The status asks for kGenreStatut, so a status that points
    // at another kind of label is read as 0.
    if (genreExige != 0xFF && EnumerationCourante().Genre != genreExige) return 0;
    return StockageNumeroRecordCourant(u.Table());
}
uint32_t IdentEnumeration(uint32_t numero) {
    TUniteTable& u = UniteEnumerations();
    // Number 0 stands for no label and is written as ident 0, which EnumerationLueEleve reads back
    // as 0.
    if (numero == 0 || !u.Table()) return 0;
    TPositionSauvee position(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? EnumerationCourante().Ident : 0;
}

std::string CodeEleves(const uint8_t* d, int taille) { return TCustomCodage::CodeDepuisTampon(d, taille - 1); }
bool Nul(const uint8_t* d, int taille) { return std::all_of(d, d + taille, [](uint8_t o) { return o == 0; }); }

// What the single-file and per-table layouts share (every field but the flags kept in memory only
// and the credentials), read from an image in the layout `l`.
void DecoderCommunEleves(const uint8_t* d, const DispositionEleves& l, Eleve& r) {
    // The literal offsets below (56, 82 and 152 to 415) hold for both kBase and kTableCourante, so
    // this reader serves those two layouts and an older record has to go through Deplacer first.
    // CleFichier, the export and extraction flags, the credentials and the meals are left to the
    // caller.
    const int* o = l.Decalages;
    r.Ident = LireU32(d + o[cIdent]);
    r.Nom.Lire(d + o[cNom]);
    r.Prenom.Lire(d + o[cPrenom]);
    r.Prenom2.Lire(d + 56);
    r.Prenom3.Lire(d + 82);
    r.NumeroNational.Lire(d + o[cNational]);
    r.DateNaissance = LireDouble(d + o[cNaissance]);
    r.LieuNaissance = RefEleves(LieuxEleves, d + o[cLieu]);
    r.Nationalite = RefEleves(PaysEleves, d + o[cNationalite]);
    r.Sexe = d[o[cSexe]];
    // Four lines of 33 bytes, at 152, 185, 218 and 251, ending at 284 where the postal code
    // begins.
    for (int i = 0; i < 4; ++i) r.Adresse[i].Lire(d + 152 + 33 * i);
    r.CodePostal.Lire(d + 284);
    r.Ville.Lire(d + 295);
    r.Pays = RefEleves(PaysEleves, d + 328);
    r.Email.Lire(d + 332);
    r.Portable.Lire(d + 393);
    r.SmsAutorise = d[414];
    r.EmailAutorise = d[415];
    // The two school years are blocks of the same shape, so the loop needs just the start of each.
    // In kBase the previous year has its MEF at 416, the establishment at 420, the regime at 424
    // and the repeat flag at 428.
    for (auto [s, base] : {std::pair{&r.AnneePrecedente, o[cPrecMef]}, {&r.AnneeCourante, o[cCourMef]}}) {
        s->Mef = RefEleves(MefEleves, d + base);
        s->Etablissement = RefEleves(EtablissementsEleves, d + base + 4);
        s->Regime = RefEleves(RegimesEleves, d + base + 8);
        s->Redoublant = d[base + 12];
    }
    r.DateEntree = LireDouble(d + o[cEntree]);
    r.DateSortie = LireDouble(d + o[cSortie]);
    // The status must be a label of the status kind. The two Libelles further down are read
    // without that check.
    r.Statut = EnumerationLueEleve(LireU32(d + o[cStatut]), kGenreStatut);
    r.ClassePrecedente = RefEleves(ClassesEleves, d + o[cClassePrec]);
    r.DernierEtablissement = RefEleves(EtablissementsEleves, d + o[cDernierEtab]);
    r.Responsables = RefEleves(ResponsablesEleves, d + o[cResponsables]);
    r.Libelles[0] = EnumerationLueEleve(LireU32(d + o[cLibelles]));
    r.Libelles[1] = EnumerationLueEleve(LireU32(d + o[cLibelles] + 4));
    r.Orphelin = d[o[cOrphelin]];
    r.PupilleNation = d[o[cPupille]];
    // The cast here and the one in CoderCommun undo each other, so a negative number survives the
    // trip to disk.
    r.NumeroGEP = static_cast<int32_t>(LireU32(d + o[cGEP]));
    r.Appel = d[o[cAppel]];
    r.Historique = d[o[cHistorique]];
    r.ExamenScolaire = RefEleves(ExamensEleves, d + o[cExamen]);
    r.DrapeauExamen = d[o[cDrapeauExamen]];
    r.NiveauASSR = d[o[cASSR]];
    r.CodeGEP.Lire(d + o[cCodeGEP]);
    r.NiveauB2I = d[o[cB2I]];
    r.Secourisme = d[o[cSecourisme]];
}

void CoderCommun(const Eleve& r, uint8_t* d, const DispositionEleves& l) {
    // Has to mirror DecoderCommunEleves offset for offset. It writes fields and not the gaps
    // between them, so the callers zero the buffer first; in kBase, bytes 122 to 127 depend on
    // that.
    const int* o = l.Decalages;
    EcrireU32(r.Ident, d + o[cIdent]);
    r.Nom.Ecrire(d + o[cNom]);
    r.Prenom.Ecrire(d + o[cPrenom]);
    r.Prenom2.Ecrire(d + 56);
    r.Prenom3.Ecrire(d + 82);
    r.NumeroNational.Ecrire(d + o[cNational]);
    EcrireDouble(r.DateNaissance, d + o[cNaissance]);
    EcrireRef(LieuxEleves, r.LieuNaissance, d + o[cLieu]);
    EcrireRef(PaysEleves, r.Nationalite, d + o[cNationalite]);
    d[o[cSexe]] = r.Sexe;
    for (int i = 0; i < 4; ++i) r.Adresse[i].Ecrire(d + 152 + 33 * i);
    r.CodePostal.Ecrire(d + 284);
    r.Ville.Ecrire(d + 295);
    EcrireRef(PaysEleves, r.Pays, d + 328);
    r.Email.Ecrire(d + 332);
    r.Portable.Ecrire(d + 393);
    d[414] = r.SmsAutorise;
    d[415] = r.EmailAutorise;
    for (auto [s, base] : {std::pair{&r.AnneePrecedente, o[cPrecMef]}, {&r.AnneeCourante, o[cCourMef]}}) {
        EcrireRef(MefEleves, s->Mef, d + base);
        EcrireRef(EtablissementsEleves, s->Etablissement, d + base + 4);
        EcrireRef(RegimesEleves, s->Regime, d + base + 8);
        d[base + 12] = s->Redoublant;
    }
    EcrireDouble(r.DateEntree, d + o[cEntree]);
    EcrireDouble(r.DateSortie, d + o[cSortie]);
    EcrireU32(IdentEnumeration(r.Statut), d + o[cStatut]);
    EcrireRef(ClassesEleves, r.ClassePrecedente, d + o[cClassePrec]);
    EcrireRef(EtablissementsEleves, r.DernierEtablissement, d + o[cDernierEtab]);
    EcrireRef(ResponsablesEleves, r.Responsables, d + o[cResponsables]);
    EcrireU32(IdentEnumeration(r.Libelles[0]), d + o[cLibelles]);
    EcrireU32(IdentEnumeration(r.Libelles[1]), d + o[cLibelles] + 4);
    d[o[cOrphelin]] = r.Orphelin;
    d[o[cPupille]] = r.PupilleNation;
    EcrireU32(static_cast<uint32_t>(r.NumeroGEP), d + o[cGEP]);
    d[o[cAppel]] = r.Appel;
    d[o[cHistorique]] = r.Historique;
    EcrireRef(ExamensEleves, r.ExamenScolaire, d + o[cExamen]);
    d[o[cDrapeauExamen]] = r.DrapeauExamen;
    d[o[cASSR]] = r.NiveauASSR;
    r.CodeGEP.Ecrire(d + o[cCodeGEP]);
    d[o[cB2I]] = r.NiveauB2I;
    d[o[cSecourisme]] = r.Secourisme;
}

// The three codes go out as fixed blocks of 36, 16 and 36 characters. Their length is not written,
// and CodeEleves rebuilds the text from the block on reading. Like CoderCommun, this expects a
// buffer already cleared.
void CoderIdentifiants(const Eleve& r, uint8_t* d, const DispositionEleves& l) {
    const int* o = l.Decalages;
    std::memcpy(d + o[cLogin], r.LoginInternet.Caracteres, 36);
    std::memcpy(d + o[cMotDePasse], r.MotDePasse.Caracteres, 16);
    d[o[cCache]] = r.MotDePasseCache;
    EcrireRef(EntreprisesEleves, r.Entreprise, d + o[cEntreprise]);
    EcrireRef(MaitresStageEleves, r.MaitreStage, d + o[cMaitre]);
    std::memcpy(d + o[cLoginENT], r.LoginENT.Caracteres, 36);
    std::memcpy(d + o[cRepas], r.Repas, 7);
}

// A coded field all of zeros gets its default (a single-file base written without them), made
// here rather than before the read: most records have their codes.
void DecoderIdentifiants(const uint8_t* d, const DispositionEleves& l, Eleve& r, bool zerosAbsents) {
    const int* o = l.Decalages;
    // One of the two pointers is set in each call, because capacities 36 and 16 are different
    // types. kTailles gives the width to test and to read.
    auto code = [&](ShortString<36>* l36, ShortString<16>* l16, int champ) {
        const int n = kTailles[champ];
        // The single-file readers pass True here. For a per-table record the flag is False and the
        // bytes are decoded as they stand, zeros included.
        if (zerosAbsents && Nul(d + o[champ], n)) {
            if (l36) l36->Affecter(CodeLoginVide());
            if (l16) l16->Affecter(CodeMotDePasseParDefaut());
            return;
        }
        if (l36) l36->Affecter(CodeEleves(d + o[champ], n));
        if (l16) l16->Affecter(CodeEleves(d + o[champ], n));
    };
    code(&r.LoginInternet, nullptr, cLogin);
    code(nullptr, &r.MotDePasse, cMotDePasse);
    code(&r.LoginENT, nullptr, cLoginENT);
    r.MotDePasseCache = d[o[cCache]];
    r.Entreprise = RefEleves(EntreprisesEleves, d + o[cEntreprise]);
    r.MaitreStage = RefEleves(MaitresStageEleves, d + o[cMaitre]);
    std::memcpy(r.Repas, d + o[cRepas], 7);
}

// ---------------------------------------------------------------- single-file base

// Set by the reader of an old record holding a coefficient set, for the insertion that follows.
uint32_t IdentJeuLu = 0;

bool DecoderBaseEleves(const uint8_t* d, void* m, const DescriptionTable&) {
    ElevesFichierVersMemoire(d, *static_cast<Eleve*>(m));
    return true;
}
void CoderBaseEleves(const void* m, uint8_t* d, const DescriptionTable&) {
    ElevesMemoireVersFichier(*static_cast<const Eleve*>(m), d);
}

template <size_t Rang>
bool DecoderBaseAncienne(const uint8_t* d, void* m, const DescriptionTable&) {
    const DispositionEleves& l = kBasesAnciennes[Rang];
    uint8_t fichier[kTailleEleveBase];
    // Has to come before the move: a record whose layout has no extraction byte keeps the 1 set
    // here, and missing credentials stay at zero, which makes DecoderIdentifiants supply the
    // defaults.
    ElevesInitialiserEnregistrementDisque(fichier);
    Deplacer(d, l, fichier, kBase);
    // The current layout has no place for the coefficient set, so it travels to InsererLuEleves
    // through this global. A row without the field puts 0 there.
    IdentJeuLu = l.Decalages[cJeu] >= 0 ? LireU32(d + l.Decalages[cJeu]) : 0;
    ElevesFichierVersMemoire(fichier, *static_cast<Eleve*>(m));
    return true;
}

// The compact layouts are read into the current compact record, then into the whole one.
bool DecoderCompact(const uint8_t* d, void* m, const DescriptionTable&) {
    // Needs no clearing here, since ElevesCompactVersFichier zeroes the whole image. Fields the
    // compact record lacks thus arrive as zeros, and the credentials take their defaults.
    uint8_t fichier[kTailleEleveBase];
    ElevesCompactVersFichier(d, fichier);
    // The compact layouts have no extraction byte: read as extracted, like every layout without one.
    fichier[kBase.Decalages[cExtrait]] = 1;
    ElevesFichierVersMemoire(fichier, *static_cast<Eleve*>(m));
    return true;
}
// Moves twice: from the old compact layout to the current one, then from there to the whole
// record. The buffer starts at zero, so what Deplacer does not carry, such as the address, comes
// out empty.
template <size_t Rang>
bool DecoderCompactAncien(const uint8_t* d, void* m, const DescriptionTable& desc) {
    uint8_t compact[kTailleEleveCompact] = {};
    Deplacer(d, kCompactsAnciens[Rang], compact, kCompact);
    // No compact row holds a coefficient set. The reset keeps a value left by another record from
    // being linked to this pupil.
    IdentJeuLu = 0;
    return DecoderCompact(compact, m, desc);
}
void CoderCompact(const void* m, uint8_t* d, const DescriptionTable&) {
    // The whole image is built first and then reduced, so the encoding of the fields is written in
    // one place and the second step drops what the compact layout cannot hold.
    uint8_t fichier[kTailleEleveBase] = {};
    ElevesMemoireVersFichier(*static_cast<const Eleve*>(m), fichier);
    ElevesFichierVersCompact(fichier, d);
}

const std::vector<DispositionDisque>& DispositionsBase() {
    static const std::vector<DispositionDisque> v = {
        {{0, 0, 0, 0}, 160, DecoderBaseAncienne<0>, false}, {{2, 0, 0, 0}, 156, DecoderBaseAncienne<1>, false},
        {{3, 0, 0, 0}, 168, DecoderBaseAncienne<2>, false}, {{3, 0, 1, 0}, 176, DecoderBaseAncienne<3>, false},
        {{4, 0, 0, 0}, 184, DecoderBaseAncienne<4>, false}, {{6, 0, 0, 0}, 200, DecoderBaseAncienne<5>, false},
        {{7, 0, 0, 0}, 200, DecoderBaseAncienne<6>, false}, {{8, 0, 0, 0}, 296, DecoderBaseAncienne<7>, false},
        {{9, 0, 0, 0}, kTailleEleveBase, DecoderBaseEleves, false}};
    return v;
}
const std::vector<DispositionDisque>& DispositionsCompactes() {
    static const std::vector<DispositionDisque> v = {
        {{0, 0, 0, 0}, 140, DecoderCompactAncien<0>, false}, {{2, 0, 0, 0}, 132, DecoderCompactAncien<1>, false},
        {{3, 0, 0, 0}, 144, DecoderCompactAncien<2>, false}, {{3, 0, 1, 0}, 152, DecoderCompactAncien<3>, false},
        {{4, 0, 0, 0}, 168, DecoderCompactAncien<4>, false}, {{6, 0, 0, 0}, 184, DecoderCompactAncien<5>, false},
        {{7, 0, 0, 0}, 184, DecoderCompactAncien<6>, false}, {{8, 0, 0, 0}, 176, DecoderCompactAncien<7>, false},
        {{9, 0, 0, 0}, kTailleEleveCompact, DecoderCompact, false}};
    return v;
}

// ---------------------------------------------------------------- per-table file

bool DecoderTableEleves(const uint8_t* d, void* m, const DescriptionTable&) {
    // OperationDecodee says which operation the record belongs to, and a deletion is not decoded.
    // The key passed is 0, so a decoded pupil leaves here with CleFichier at 0.
    return ElevesDisqueVersMemoire(d, *static_cast<Eleve*>(m), 0, OperationDecodee);
}
void CoderTableEleves(const void* m, uint8_t* d, const DescriptionTable&) {
    // Coded as a modification so that the full record is written; the deletion branch would leave
    // the buffer untouched.
    ElevesMemoireVersDisque(*static_cast<const Eleve*>(m), d, 0, kOperationModification);
}

// The old per-table records: moved into a current one, read by the current reader; the layouts
// before 8.0.0.0 have no credentials: the name coded is the web login, the password the default.
template <size_t Rang>
bool DecoderTableAncienne(const uint8_t* d, void* m, const DescriptionTable&) {
    const DispositionEleves& l = kTablesAnciennes[Rang];
    // Starts at zero for the fields the old row lacks. The move drops the coefficient set, which
    // LierJeuAncienEleves takes again from the original bytes.
    uint8_t disque[kTailleEleveTable] = {};
    Deplacer(d, l, disque, kTableCourante);
    auto& r = *static_cast<Eleve*>(m);
    // After a deletion r holds no decoded pupil, so no login may be derived from its name.
    if (!ElevesDisqueVersMemoire(disque, r, 0, OperationDecodee) || OperationDecodee == kOperationSuppression) return true;
    // True for the rows of 184 and 200 bytes. The 304-byte row has its codes at 200, 236 and 264
    // and keeps them.
    if (l.Decalages[cLogin] < 0) {
        // Has to follow the decoding, since the login is made from the name just read. The cut at
        // 36 is the capacity of the field.
        r.LoginInternet.Affecter(TLogin::Coder(r.Nom.Texte(), "").substr(0, 36));
        r.MotDePasse.Affecter(CodeMotDePasseParDefaut());
        std::string ent; // coded
        GenererLoginENT(ent);
        r.LoginENT.Affecter(ent.substr(0, 36));
    }
    return true;
}

// The coefficient set an old per-table record carried, linked once the pupil is in the table.
template <size_t Rang>
void LierJeuAncienEleves(const uint8_t* d, uint8_t operation) {
    // The three rows that hold a set have it at 168, 176 and 176. The pupil must already be the
    // current record, because the link is made to NumeroEleves().
    const int decalage = kTablesAnciennes[Rang].Decalages[cJeu];
    if (operation == kOperationSuppression || decalage < 0) return;
    if (const uint32_t jeu = LireU32(d + decalage)) NotesDonnees.LierJeuCoefficientsEleve(NumeroEleves(), jeu);
}

void DefinirIndexEleves(TTableStockage* t) {
    // The key parts are given as addresses inside the current record's buffer, so b must stay a
    // reference: the fields of a local copy would lie elsewhere.
    const auto& b = EnregistrementCourant<Eleve>(t);
    // Name, first name and birth date identify a pupil. The pairing of imported records, the
    // splitting of first names and the functions that work by position rely on this index.
    StockageDefinirIndex(t, kIndexIdentiteEleves, 3, true);
    StockageDefinirPartieCle(t, kIndexIdentiteEleves, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexIdentiteEleves, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexIdentiteEleves, 3, &b.DateNaissance, 8, ComparerReels);
    StockageDefinirIndex(t, kIndexGEPEleves, 2, false);
    StockageDefinirPartieCle(t, kIndexGEPEleves, 1, &b.NumeroGEP, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexGEPEleves, 2, &b.CodeGEP, sizeof b.CodeGEP, ComparerChaineCourte);
    // The inverse comparison puts flag 1 before flag 0, so the flagged pupils form a block at the
    // head, in name order. ElevesParcourirExtraits stops at the end of that block, and
    // CompterAvantZero takes its length from the rank of the first 0.
    for (auto [index, drapeau] : {std::pair{kIndexExport, &b.ExportTerminale}, {kIndexExtraitEleves, &b.Extrait}}) {
        StockageDefinirIndex(t, index, 3, false);
        StockageDefinirPartieCle(t, index, 1, drapeau, 1, ComparerOctetInverse);
        StockageDefinirPartieCle(t, index, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
        StockageDefinirPartieCle(t, index, 3, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    }
    // A number can be empty or shared by several pupils, so a search reaches one of them and
    // ElevesSuivantParNumeroNational goes on from there.
    StockageDefinirIndex(t, kIndexNational, 1, false);
    StockageDefinirPartieCle(t, kIndexNational, 1, &b.NumeroNational, sizeof b.NumeroNational, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexHistoriqueEleves, 1, false);
    StockageDefinirPartieCle(t, kIndexHistoriqueEleves, 1, &b.Historique, 1, ComparerOctetInverse);
    StockageDefinirIndex(t, kIndexCleEleves, 1, false);
    StockageDefinirPartieCle(t, kIndexCleEleves, 1, &b.CleFichier, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexResponsables, 1, false);
    StockageDefinirPartieCle(t, kIndexResponsables, 1, &b.Responsables, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexMaitre, 1, false);
    StockageDefinirPartieCle(t, kIndexMaitre, 1, &b.MaitreStage, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexLoginENT, 1, false);
    StockageDefinirPartieCle(t, kIndexLoginENT, 1, &b.LoginENT, sizeof b.LoginENT, ComparerCodesLongs);
    StockageDefinirIndex(t, kIndexLoginEleves, 1, false);
    StockageDefinirPartieCle(t, kIndexLoginEleves, 1, &b.LoginInternet, sizeof b.LoginInternet, ComparerCodesLongs);
    // Ordered at their first search, not at the load: each key decodes its code to compare.
    StockageDiffererIndex(t, kIndexLoginENT);
    StockageDiffererIndex(t, kIndexLoginEleves);
}

// The whole image is copied into the current buffer because the key parts are read from there. It
// is copied again for each attempt, as a search can leave another record in the buffer.
bool ChercherEleves(const Eleve& image, uint32_t index) {
    std::memcpy(&E_Eleves(), &image, sizeof image);
    return Unite_Eleves->Chercher(index);
}

// A record read from the single-file base: inserted; in a matching import paired by identity, then
// national number, then GEP number (never by ident); in a merge paired by ident first, never added.
void InsererLuEleves(void* m, uint32_t identFichier) {
    // Kept apart from the store's buffer, which the searches below overwrite.
    const Eleve image = *static_cast<Eleve*>(m);
    // Taken and cleared in one step, so the set cannot pass to the next pupil: the readers of the
    // current layouts do not touch this global.
    const uint32_t jeu = std::exchange(IdentJeuLu, 0);
    auto apparier = [&](bool parIdent) {
        if (parIdent && ChercherEleves(image, kIndexIdentEleves)) return true;
        if (ChercherEleves(image, kIndexIdentiteEleves)) return true;
        // An empty number is not searched, otherwise a pupil without one would be paired with
        // another who has none. GEP number 0 is treated the same way.
        if (image.NumeroNational.Longueur && ChercherEleves(image, kIndexNational)) return true;
        return image.NumeroGEP != 0 && ChercherEleves(image, kIndexGEPEleves);
    };
    // A matching import notes pairs of file ident and base ident and leaves the pupils unchanged.
    // A record without a match is passed over.
    if (FichierBaseDonnees.EstTableSelectionnee(kNumeroAppariementEleves)) {
        if (apparier(false)) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableEleves, identFichier, E_Eleves().Ident);
        return;
    }
    if (ModeTransfert) {
        // A pupil unknown to the open base is passed over without leaving a correspondence.
        if (!apparier(true)) return;
        // Remembered because a change can move the cursor; the steps below go back to this number
        // before they read or write.
        const uint32_t eleve = NumeroEleves();
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableEleves, identFichier, E_Eleves().Ident);
        // The teacher's roll call, when the user may change it; the road-safety and IT levels the
        // pupil has not, when the connected profile may enter the general appraisals.
        if (AdministrationDonnees.AutoriseModificationAppel() && StockageAllerAuRecord(TableEleves(), eleve))
            ModifierChampEleve(ChampEleve::Appel, uint32_t{image.Appel});
        // A level is filled where the base has none: 0 in the base and 2 in the file gives 2,
        // while 1 in the base and 2 in the file stays 1.
        if (AutorisationProfSaisirAppreciationsGenerales(ProfesseurConnecte, false) != 0) {
            if (StockageAllerAuRecord(TableEleves(), eleve) && E_Eleves().NiveauASSR == 0 && image.NiveauASSR != 0)
                ModifierChampEleve(ChampEleve::CertificationSecurite, uint32_t{image.NiveauASSR});
            if (StockageAllerAuRecord(TableEleves(), eleve) && E_Eleves().NiveauB2I == 0 && image.NiveauB2I != 0)
                ModifierChampEleve(ChampEleve::TitulaireB2I, uint32_t{image.NiveauB2I});
        }
        // Leaves the paired pupil current for whatever follows the insertion.
        StockageAllerAuRecord(TableEleves(), eleve);
        return;
    }
    std::memcpy(&E_Eleves(), &image, sizeof image);
    StockageAjouterRecord(TableEleves());
    VerifierChargementBase(".ELE");
    // The link needs the pupil's record number, which exists once the record has been added.
    if (jeu) NotesDonnees.LierJeuCoefficientsEleve(NumeroEleves(), jeu);
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionEleves() {
    // Describes one pupil in two families of layouts: Dispositions for the table's own records,
    // and DispositionsBase or DispositionsCompactes for the single file, where Compacte makes the
    // choice. Nothing is read or written here; the unit built from the description calls the
    // functions it names.
    DescriptionTable d;
    DecrireEnregistrement<Eleve>(d);
    // Ident and CleFichier are not in this list. A new member of the record has to be added by
    // hand, as nothing derives the list from the struct.
    DeclarerChampsTable(".ELE", ChampsDe<Eleve>(&Eleve::Nom, &Eleve::Prenom, &Eleve::Prenom2, &Eleve::Prenom3, &Eleve::NumeroNational,
                                &Eleve::DateNaissance, &Eleve::LieuNaissance, &Eleve::Nationalite, &Eleve::Sexe, &Eleve::Adresse,
                                &Eleve::CodePostal, &Eleve::Ville, &Eleve::Pays, &Eleve::Email, &Eleve::Portable,
                                &Eleve::SmsAutorise, &Eleve::EmailAutorise, &Eleve::AnneePrecedente, &Eleve::AnneeCourante,
                                &Eleve::DateEntree, &Eleve::DateSortie, &Eleve::Statut, &Eleve::ClassePrecedente,
                                &Eleve::DernierEtablissement, &Eleve::Responsables, &Eleve::Libelles, &Eleve::Orphelin,
                                &Eleve::PupilleNation, &Eleve::NumeroGEP, &Eleve::ExportTerminale, &Eleve::Extrait, &Eleve::Appel,
                                &Eleve::Historique, &Eleve::ExamenScolaire, &Eleve::DrapeauExamen, &Eleve::NiveauASSR,
                                &Eleve::CodeGEP, &Eleve::NiveauB2I, &Eleve::LoginInternet, &Eleve::MotDePasse,
                                &Eleve::MotDePasseCache, &Eleve::Entreprise, &Eleve::MaitreStage, &Eleve::LoginENT, &Eleve::Repas,
                                &Eleve::Secourisme));
    // The function receives a record that need not be the current one, so it reads the names from
    // its argument and not through EleveCourant().
    DeclarerDesignationTable(
        ".ELE",
        [](const void* m) {
            const auto& e = *static_cast<const Eleve*>(m);
            return Designation("TvlDesignationEleve", e.Nom.Texte() + " " + e.Prenom.Texte());
        },
        {LibelleDe(&Eleve::Nom, "TvlChampNom"), LibelleDe(&Eleve::Prenom, "TvlChampPrenom"),
         LibelleDe(&Eleve::DateNaissance, "TvlChampDateNaissance"), LibelleDe(&Eleve::Adresse, "TvlChampAdresse"),
         LibelleDe(&Eleve::Email, "TvlChampEmail"), LibelleDe(&Eleve::Portable, "TvlChampPortable"),
         LibelleDe(&Eleve::MotDePasse, "TvlChampMotDePasse")});
    d.Tag = ".ELE";
    d.NumeroTable = kNumeroTableEleves;
    d.EmplacementCompteur = 34; // the catalogue's slot of the pupils
    d.OctetCommande = 0x2A;
    d.TailleDisque = kTailleEleveTable;
    // The three oldest entries add LierJeuAncienEleves because their layouts hold a coefficient
    // set; the 304-byte layout has none.
    d.Dispositions = {{{0, 0, 0, 0}, 184, DecoderTableAncienne<0>, true, nullptr, LierJeuAncienEleves<0>},
                      {{6, 0, 0, 0}, 200, DecoderTableAncienne<1>, true, nullptr, LierJeuAncienEleves<1>},
                      {{7, 0, 0, 0}, 200, DecoderTableAncienne<2>, true, nullptr, LierJeuAncienEleves<2>},
                      {{8, 0, 0, 0}, 304, DecoderTableAncienne<3>},
                      {{9, 0, 0, 0}, kTailleEleveTable, DecoderTableEleves}};
    d.Coder = CoderTableEleves;
    d.DispositionsBase = DispositionsBase();
    d.CoderBase = CoderBaseEleves;
    d.TailleBase = kTailleEleveBase;
    d.Compacte = Compacte;
    d.DispositionsCompactes = DispositionsCompactes();
    d.CoderCompact = CoderCompact;
    d.TailleCompacte = kTailleEleveCompact;
    // Records of the single file go through this function rather than a plain insertion, which is
    // where pairing and the link to the coefficient set take place.
    d.InsererLu = InsererLuEleves;
    d.InitialiserChamps = InitialiserChampsEleves;
    // Every base layout is read through ElevesFichierVersMemoire, which sets each of those fields.
    d.DefautsAuDecodage = true;
    // The highest index number, that of kIndexLoginEleves; DefinirIndexEleves defines 2 to 12.
    d.NombreIndex = 12;
    d.DefinirIndex = DefinirIndexEleves;
    d.IndexNom = kIndexIdentiteEleves;
    d.IndexCleFichier = kIndexCleEleves;
    d.CreerParDefaut = ElevesCreerParDefaut;
    return d;
}

TVL_DEFINIR_UNITE(Eleve, Eleves, EleveCourant, *Unite_Eleves)

void ElevesInitialiserEnregistrementDisque(uint8_t* disque) {
    // Zeros suit the other fields, because the single-file reader replaces an empty code with its
    // default. The extraction byte has no such treatment and needs its 1 here.
    std::memset(disque, 0, kTailleEleveBase);
    disque[kBase.Decalages[cExtrait]] = 1;
    disque[kBase.Decalages[cExport]] = 0;
}

// The description requires this function; a new base starts without pupils, so nothing is added.
void ElevesCreerParDefaut() {}

uint32_t ElevesTailleDisque(uint32_t nombre) { return Unite_Eleves->TailleSurDisque(nombre); }

void ElevesFichierVersMemoire(const uint8_t* d, Eleve& r) {
    // The shared part leaves out the two flags and the credentials, which the next lines add.
    // CleFichier is not set on this path.
    DecoderCommunEleves(d, kBase, r);
    r.ExportTerminale = d[kBase.Decalages[cExport]];
    r.Extrait = d[kBase.Decalages[cExtrait]];
    DecoderIdentifiants(d, kBase, r, true);
}

void ElevesMemoireVersFichier(const Eleve& r, uint8_t* d) {
    // The coders write fields and not the gaps between them, so without this an old byte of the
    // buffer could reach the file.
    std::memset(d, 0, kTailleEleveBase);
    CoderCommun(r, d, kBase);
    // A partial export marks every pupil written as extracted (in the file only).
    d[kBase.Decalages[cExport]] = r.ExportTerminale;
    d[kBase.Decalages[cExtrait]] = EnregistrementParListe ? 1 : r.Extrait;
    CoderIdentifiants(r, d, kBase);
}

void ElevesFichierVersCompact(const uint8_t* fichier, uint8_t* compact) {
    std::memset(compact, 0, kTailleEleveCompact);
    Deplacer(fichier, kBase, compact, kCompact);
    // The second and third first names, cut to 13 characters.
    for (auto [de, vers] : {std::pair{56, 56}, {82, 70}}) {
        // A slot has 14 bytes, one for the length and 13 for the text, so a 20-character first
        // name loses 7. The bound also holds when the length byte read is larger than the field.
        const uint8_t n = std::min<uint8_t>(fichier[de], 13);
        compact[vers] = n;
        std::memcpy(compact + vers + 1, fichier + de + 1, n);
    }
    // The birth block is moved whole, with its reserved bytes, and so is the contact block
    // (addresses, postal code, town, country, e-mail, mobile phone, the two authorisations).
    std::memcpy(compact + 104, fichier + 128, 24);
    // 152 + 264 gives 416 and 128 + 264 gives 392, where the previous year's block starts in each
    // layout, so the copy ends just before it.
    std::memcpy(compact + 128, fichier + 152, 264);
}

void ElevesCompactVersFichier(const uint8_t* compact, uint8_t* fichier) {
    // What the compact record lacks stays at zero, the extraction byte included; DecoderCompact
    // sets that one afterwards.
    std::memset(fichier, 0, kTailleEleveBase);
    Deplacer(compact, kCompact, fichier, kBase);
    for (auto [de, vers] : {std::pair{56, 56}, {70, 82}}) {
        // The bound is applied on the way back too: the length comes from the record, and a larger
        // value would copy past the 14-byte slot.
        const uint8_t n = std::min<uint8_t>(compact[de], 13);
        fichier[vers] = n;
        std::memcpy(fichier + vers + 1, compact + de + 1, n);
    }
    std::memcpy(fichier + 128, compact + 104, 24);
    std::memcpy(fichier + 152, compact + 128, 264);
}

bool ElevesDisqueVersMemoire(const uint8_t* d, Eleve& r, uint32_t cle, uint8_t operation) {
    // The record is not decoded for a deletion: r keeps its content and the answer is still True.
    if (operation == kOperationSuppression) return true;
    DecoderCommunEleves(d, kTableCourante, r);
    // False, so a block of zeros is decoded as it stands and gets no default in this format.
    DecoderIdentifiants(d, kTableCourante, r, false);
    r.CleFichier = static_cast<int32_t>(cle);
    // The two flags are not in a table record. A new pupil gets their starting values; on a
    // modification r keeps those it had, so they survive when r already holds the pupil being
    // changed.
    if (operation == kOperationCreation) {
        r.Extrait = 1;
        r.ExportTerminale = 0;
    }
    return true;
}

void ElevesMemoireVersDisque(const Eleve& r, uint8_t* d, uint32_t, uint8_t operation) {
    // For a deletion the buffer is left untouched, so its bytes must not be taken for a record
    // afterwards.
    if (operation == kOperationSuppression) return;
    std::memset(d, 0, kTailleEleveTable);
    CoderCommun(r, d, kTableCourante);
    CoderIdentifiants(r, d, kTableCourante);
}

// ---------------------------------------------------------------- finders and counts

bool ElevesTrouverParCle(uint32_t cle) { return Unite_Eleves->TrouverParCleFichier(cle); }

bool ElevesTrouverParNumeroNational(const std::string& numero) {
    // The searches of this group use the current record's buffer as their key, so the pupil who
    // was current is overwritten there. A caller that still needs that pupil saves the position
    // first, as EleveHandleParIdent does.
    E_Eleves().NumeroNational.Affecter(numero);
    return Unite_Eleves->Chercher(kIndexNational);
}

// Moves on in the order of the numbers without comparing them, so the caller has to check that the
// number is still the one it looked for.
bool ElevesSuivantParNumeroNational() { return StockageAllerAuSuivant(Unite_Eleves->Table(), kIndexNational); }

bool ElevesTrouverParNumeroGEP(int32_t numero, const std::string& code) {
    E_Eleves().NumeroGEP = numero;
    E_Eleves().CodeGEP.Affecter(code);
    return Unite_Eleves->Chercher(kIndexGEPEleves);
}

bool ElevesTrouverParNomPrenomDate(const std::string& nom, const std::string& prenom, double date) {
    // The three parts must be set together: one left over from the previous pupil would search for
    // a mixed identity.
    E_Eleves().Nom.Affecter(nom);
    E_Eleves().Prenom.Affecter(prenom);
    E_Eleves().DateNaissance = date;
    return Unite_Eleves->Chercher(kIndexIdentiteEleves);
}

namespace {
// The nearest entry at or after the key, else the last one: a pupil was reached when the table has
// one (the first pupil, Ident 1, included).
bool ChercherApproche(uint32_t index) {
    // The outcome is in StockageStatut, positive when an entry at or after the key exists. Past
    // the end of the index the last entry is taken, so a name later than all the others still
    // leads to a pupil.
    StockageChercherCle(TableEleves(), index);
    if (StockageStatut <= 0 && !StockageAllerAuDernier(TableEleves(), index)) return false;
    return E_Eleves().Ident > 0;
}
} // namespace

bool ElevesTrouverParNom(const std::string& nom) {
    // With the flag at 1 and an empty first name, the key sorts ahead of the extracted pupils of
    // that name. When the name comes after the last extracted pupil, the nearest entry is the
    // first one outside the extraction.
    E_Eleves().Extrait = 1;
    E_Eleves().Nom.Affecter(nom);
    E_Eleves().Prenom.Affecter("");
    return ChercherApproche(kIndexExtraitEleves);
}

bool ElevesTrouverParNomSeul(const std::string& nom) {
    // Uses the identity index, so pupils outside the extraction are reached too. The empty first
    // name and the date 0 place the key ahead of that name's entries.
    E_Eleves().Nom.Affecter(nom);
    E_Eleves().Prenom.Affecter("");
    E_Eleves().DateNaissance = 0;
    return ChercherApproche(kIndexIdentiteEleves);
}

uint32_t EleveHandleParIdent(uint32_t ident) {
    if (!TableEleves()) return 0;
    // Puts the cursor and the current record back on leaving, so the lookup can be used in the
    // middle of other work on the pupils.
    TPositionSauvee position(TableEleves());
    return Unite_Eleves->TrouverParIdent(ident) ? NumeroEleves() : 0;
}

bool SurEleveParIdent(uint32_t ident, const std::function<void()>& action) {
    if (!TableEleves() || ident == 0) return false;
    // The action runs with the pupil current, and the former position returns when this function
    // ends. For an unknown ident the action is not run and the answer is False.
    TPositionSauvee position(TableEleves());
    if (!Unite_Eleves->TrouverParIdent(ident)) return false;
    action();
    return true;
}

bool SurEleve(uint32_t eleve, const std::function<void()>& action) {
    if (!TableEleves() || eleve == 0) return false;
    TPositionSauvee position(TableEleves());
    if (!StockageAllerAuRecord(TableEleves(), eleve)) return false;
    action();
    return true;
}

uint32_t NumeroEleveCourant() { return TableEleves() ? StockageNumeroRecordCourant(TableEleves()) : 0; }

uint32_t EleveIdentParHandle(uint32_t eleve) {
    if (!TableEleves() || eleve == 0) return 0;
    TPositionSauvee position(TableEleves());
    return StockageAllerAuRecord(TableEleves(), eleve) ? E_Eleves().Ident : 0;
}

bool EleveExiste(uint32_t eleve) { return EleveIdentParHandle(eleve) != 0; }

namespace {
// The records before the first entry whose byte flag is 0 (the flags sort descending).
uint32_t CompterAvantZero(uint32_t index, uint8_t Eleve::*drapeau) {
    if (!TableEleves()) return 0;
    TPositionSauvee position(TableEleves());
    // Together with the empty names this makes the smallest key with flag 0, so the search lands
    // on the first such entry and not somewhere inside the block.
    E_Eleves().*drapeau = 0;
    E_Eleves().Nom.Affecter("");
    E_Eleves().Prenom.Affecter("");
    const uint32_t rang = StockageChercherCle(TableEleves(), index);
    // With 30 flagged pupils out of 100, the first 0 has rank 31 and the answer is 30. When
    // nothing follows the key, no pupil has flag 0 and the answer is the size of the table.
    return StockageStatut > 0 ? rang - 1 : ElevesCompter();
}
} // namespace

uint32_t ElevesCompterExtraits() { return CompterAvantZero(kIndexExtraitEleves, &Eleve::Extrait); }
uint32_t ElevesCompterHistoriques() { return CompterAvantZero(kIndexHistoriqueEleves, &Eleve::Historique); }
uint32_t ElevesCompterPresents() {
    // The difference is kept signed until it has been tested, since converting -1 to unsigned
    // would give 4294967295.
    const int32_t n = ElevesCompterNonHistoriques();
    return n > 0 ? static_cast<uint32_t>(n) : 0;
}
int32_t ElevesCompterNonHistoriques() {
    return static_cast<int32_t>(ElevesCompter()) - static_cast<int32_t>(ElevesCompterHistoriques());
}

bool EleveEstHistorique() { return E_Eleves().Historique != 0; }
// A date of 0 means that the pupil has not left.
bool EleveASortie() { return E_Eleves().DateSortie > 0; }
bool EleveEstTitulaireAFPS() { return E_Eleves().Secourisme == 1; }
bool EleveMotDePasseMasque() { return E_Eleves().MotDePasseCache != 0; }
uint8_t EleveLireDrapeauExamen() { return E_Eleves().DrapeauExamen; }

double EleveDateSortieParHandle(uint32_t eleve) {
    if (!TableEleves() || eleve == 0) return 0;
    TPositionSauvee position(TableEleves());
    return StockageAllerAuRecord(TableEleves(), eleve) ? E_Eleves().DateSortie : 0;
}

// ---------------------------------------------------------------- mutators the orders and conversions use

namespace {
template <class T>
bool Changer_Eleves(uint32_t commande, T Eleve::*champ, const T& valeur) {
    // The member pointer is turned into a byte offset by subtracting the record's address from the
    // field's, as offsetof needs the name of a member. T is deduced from both the field and the
    // value, so their sizes agree.
    return Unite_Eleves->ModifierChamp(commande, static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(&(E_Eleves().*champ)) -
                                                                reinterpret_cast<const uint8_t*>(&E_Eleves())),
                                &valeur, sizeof valeur);
}
// Rewritten without a journal: a flag of this station only.
bool RecrireLocalement() {
    StockageModifierRecord(TableEleves());
    // Status 0 is success for a rewrite, whereas the searches above read a positive status as an
    // entry found.
    return StockageStatut == 0;
}
} // namespace

bool ModifierRegimeQuotidienEleve(uint8_t repas, int jour) {
    // Tested before the copy is changed, because day 7 would write past the end of the array.
    if (jour < 0 || jour > 6) return false;
    uint8_t semaine[7];
    // The command replaces the whole week, so the other six days are taken from the record. With 1
    // 1 1 1 1 0 0, setting day 2 to 3 sends 1 1 3 1 1 0 0.
    std::memcpy(semaine, E_Eleves().Repas, 7);
    semaine[jour] = repas;
    return Unite_Eleves->ModifierChamp(CM_MODIFIER_REGIME_QUOTIDIEN_ELEVE, offsetof(Eleve, Repas), semaine, 7);
}

bool ModifierHistoriqueEleve(bool historique) {
    // Both flags change in one command: a pupil moved to the history leaves the extraction, and
    // one brought back enters it.
    Eleve r = E_Eleves();
    r.Historique = historique ? 1 : 0;
    r.Extrait = historique ? 0 : 1;
    return Unite_Eleves->Modifier(&r, CM_MODIFIER_HISTORIQUE_ELEVE);
}

bool ModifierExtractionEleve(bool extrait) {
    // This does not mark the base as modified; the functions that extract a whole list do so once,
    // after their loop.
    E_Eleves().Extrait = extrait ? 1 : 0;
    return RecrireLocalement();
}

void ModifierExportTerminaleDeLEleve(uint32_t eleve, bool exporter) {
    // TableEleves() dereferences the unit, so the unit is tested first; the call is then harmless
    // when the unit has not been built.
    if (!Unite_Eleves || !TableEleves() || eleve == 0) return;
    TPositionSauvee position(TableEleves());
    if (StockageAllerAuRecord(TableEleves(), eleve)) ModifierExportTerminaleEleve(exporter);
}

bool ModifierExportTerminaleEleve(bool exporter) {
    E_Eleves().ExportTerminale = exporter ? 1 : 0;
    return RecrireLocalement();
}

namespace {
void ModifierRepasSelonRegime(uint8_t bit, bool (*modifier)(const TTableauIndices&, bool)) {
    if (!UniteRegimesEleve().Table()) return;
    // The bit of the current regime's Genre gives the direction of the change, 1 for midday and 2
    // for the evening. Genre 1 adds the midday meal and removes the evening one; Genre 3 adds
    // both.
    const bool ajouter = (RegimeEleveCourant().Genre & bit) != 0;
    LongSet eleves{};
    LongSetInitialiser(eleves);
    // The pupils are gathered before anything is changed. A pupil is taken when either school
    // year, previous or current, has the regime.
    RegimeParcourirEleves(EleveAjouterHandle, &eleves);
    if (eleves.Nombre > 0)
        AppelerAvecTableauIndicesEtDonnee([&](TTableauIndices& t, uint32_t v) { modifier(t, v != 0); }, eleves, ajouter);
    LongSetLiberer(eleves);
}
} // namespace

void ModifierRepasMidiSelonRegime() { ModifierRepasSelonRegime(1, ModifierRepasMidiTableauEleves); }
void ModifierRepasSoirSelonRegime() { ModifierRepasSelonRegime(2, ModifierRepasSoirTableauEleves); }

// ---------------------------------------------------------------- walks

namespace {
bool ToujoursEleves() { return true; }

// Record-number order over the pupils the filter keeps; the other table's current record is read
// once, before the walk.
template <class Filtre>
bool ParcourirSiEleves(const TableVoisine& voisine, Filtre filtre, RappelEleve rappel, void* donnees) {
    const uint32_t courant = voisine.NumeroCourant ? voisine.NumeroCourant() : 0;
    // Without a current record there is nothing to compare with, and 0 would match the pupils
    // whose field is empty.
    if (courant == 0) return false;
    // The walk ends as soon as the callback returns True, and that answer is passed on. A pupil
    // the filter rejects does not reach the callback.
    return ParcourirNumeros(TableEleves(), [&] { return filtre(E_Eleves(), courant) && rappel(donnees); });
}
} // namespace

bool ElevesParcourirExtraits(RappelEleve rappel, void* donnees) {
    // Starts at the head of the index, where the extracted pupils are, and ends at the first one
    // whose flag is 0, so the rest of the table is not visited.
    return ParcourirIndex(TableEleves(), kIndexExtraitEleves, false, false, [] { return E_Eleves().Extrait != 0; }, ToujoursEleves,
                          [&] { return rappel(donnees); });
}

bool ElevesParcourirActuels(RappelEleve rappel, void* donnees) {
    // Builds the key of the first pupil outside the history. Those in the history come first in
    // this index, so going from here to the end meets just the present ones.
    E_Eleves().Historique = 0;
    E_Eleves().Nom.Affecter("");
    return ParcourirIndex(TableEleves(), kIndexHistoriqueEleves, true, false, ToujoursEleves, ToujoursEleves, [&] { return rappel(donnees); });
}

bool MaitreDeStageParcourirEleves(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(MaitresStageEleves, [](const Eleve& e, uint32_t m) { return e.MaitreStage == m; }, rappel, donnees);
}
bool ResponsablesParcourirEleves(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(ResponsablesEleves, [](const Eleve& e, uint32_t r) { return e.Responsables == r; }, rappel, donnees);
}
bool LieuParcourirEleves(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(LieuxEleves, [](const Eleve& e, uint32_t l) { return e.LieuNaissance == l; }, rappel, donnees);
}
bool PaysParcourirElevesAdresse(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(PaysEleves, [](const Eleve& e, uint32_t p) { return e.Pays == p; }, rappel, donnees);
}
bool PaysParcourirElevesNationalite(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(PaysEleves, [](const Eleve& e, uint32_t p) { return e.Nationalite == p; }, rappel, donnees);
}
bool EtablissementParcourirEleves(RappelEleve rappel, void* donnees) {
    // One condition covers the three fields, so a pupil who matches on several of them is visited
    // once.
    return ParcourirSiEleves(EtablissementsEleves, [](const Eleve& e, uint32_t t) {
        return e.DernierEtablissement == t || e.AnneePrecedente.Etablissement == t || e.AnneeCourante.Etablissement == t;
    }, rappel, donnees);
}
bool MefParcourirEleves(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(MefEleves, [](const Eleve& e, uint32_t m) { return e.AnneePrecedente.Mef == m || e.AnneeCourante.Mef == m; },
                       rappel, donnees);
}
bool RegimeParcourirEleves(RappelEleve rappel, void* donnees) {
    return ParcourirSiEleves(RegimesEleves, [](const Eleve& e, uint32_t r) { return e.AnneePrecedente.Regime == r || e.AnneeCourante.Regime == r; },
                       rappel, donnees);
}

namespace {
// The fields that hold a label of a kind: 1, the two labels; 2, either year's regime; 3, the status.
std::vector<uint32_t*> ChampsDuGenre(Eleve& e, uint8_t genre) {
    // The pointers lead into e, so a caller can compare the fields and also clear them, but they
    // must not outlive e. An unlisted kind gives an empty list, and UtiliseEnumeration then
    // answers False.
    switch (genre) {
    case 1: return {&e.Libelles[0], &e.Libelles[1]};
    case 2: return {&e.AnneePrecedente.Regime, &e.AnneeCourante.Regime};
    case 3: return {&e.Statut};
    default: return {};
    }
}
bool UtiliseEnumeration(Eleve& e, uint32_t numero, uint8_t genre) {
    // With numero 0 this answers True for a pupil whose field is empty.
    for (uint32_t* champ : ChampsDuGenre(e, genre))
        if (*champ == numero) return true;
    return false;
}
} // namespace

bool EnumerationParcourirEleves(RappelEleve rappel, void* donnees) {
    TUniteTable& u = UniteEnumerations();
    if (!u.Table()) return false;
    // Number and kind are read before the walk, so whatever the callback does to the labels'
    // cursor cannot change the test.
    const uint32_t numero = StockageNumeroRecordCourant(u.Table());
    const uint8_t genre = EnumerationCourante().Genre;
    if (numero == 0) return false;
    return ParcourirNumeros(TableEleves(), [&] { return UtiliseEnumeration(E_Eleves(), numero, genre) && rappel(donnees); });
}

bool EleveAjouterHandle(void* ensemble) {
    // This function and the three after it are callbacks for the walks: the pointer is the
    // container to fill, and False keeps the walk going to its end.
    LongSetAjouter(NumeroEleves(), *static_cast<LongSet*>(ensemble));
    return false;
}
bool EleveAjouterPosition(void* ensemble) {
    // Stores a rank in the identity index and not a record number; LireNomPrenomEleveALaPosition
    // reads such a rank back. The rank can shift once a pupil is added, removed or renamed.
    LongSetAjouter(StockagePositionCourante(TableEleves(), kIndexIdentiteEleves), *static_cast<LongSet*>(ensemble));
    return false;
}
bool EleveAjouterPositionTableau(void* tableau) {
    static_cast<TTableauIndices*>(tableau)->AjouterEnFin(StockagePositionCourante(TableEleves(), kIndexIdentiteEleves));
    return false;
}
bool EleveAjouterIdent(void* ensemble) {
    LongSetAjouter(E_Eleves().Ident, *static_cast<LongSet*>(ensemble));
    return false;
}

// ---------------------------------------------------------------- array predicates

namespace {
// Every pupil of the array that exists is read; an empty array answers True.
template <class Test>
bool Tous_Eleves(const TTableauIndices& eleves, Test test) {
    if (!TableEleves()) return true;
    TPositionSauvee position(TableEleves());
    // Arrays count from 1. A number whose record no longer exists is skipped and does not make the
    // answer False.
    for (int32_t i = 1; i <= eleves.NombreElements(); ++i)
        if (StockageAllerAuRecord(TableEleves(), eleves[i]) && !test(E_Eleves())) return false;
    return true;
}
template <class Lire>
bool Memes(const TTableauIndices& eleves, Lire lire) {
    // The first pupil read sets the value and the following ones are compared with it, so an empty
    // array or a single pupil gives True. The starting content of valeur is not compared with
    // anything.
    bool premier = true;
    decltype(lire(E_Eleves())) valeur{};
    return Tous_Eleves(eleves, [&](const Eleve& e) {
        if (std::exchange(premier, false)) {
            valeur = lire(e);
            return true;
        }
        return lire(e) == valeur;
    });
}
} // namespace

// An empty array answers True both here and in the Sans function below, so a caller who may pass
// one has to test for it. A mixed list answers False to both.
bool TableauElevesTousAvecEntreprise(const TTableauIndices& t) { return Tous_Eleves(t, [](const Eleve& e) { return e.Entreprise != 0; }); }
bool TableauElevesTousSansEntreprise(const TTableauIndices& t) { return Tous_Eleves(t, [](const Eleve& e) { return e.Entreprise == 0; }); }
bool TableauElevesTousAvecMaitre(const TTableauIndices& t) { return Tous_Eleves(t, [](const Eleve& e) { return e.MaitreStage != 0; }); }
bool TableauElevesTousSansMaitre(const TTableauIndices& t) { return Tous_Eleves(t, [](const Eleve& e) { return e.MaitreStage == 0; }); }
bool TableauElevesMemeEntreprise(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.Entreprise; }); }
bool TableauElevesMemeMaitre(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.MaitreStage; }); }
bool TableauElevesMemeRegime(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.AnneeCourante.Regime; }); }
bool TableauElevesMemeMEF(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.AnneeCourante.Mef; }); }
bool TableauElevesMemeDernierEtablissement(const TTableauIndices& t) {
    return Memes(t, [](const Eleve& e) { return e.DernierEtablissement; });
}
bool TableauElevesMemeNiveauB2I(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.NiveauB2I; }); }
bool TableauElevesMemeNiveauASSR(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.NiveauASSR; }); }
bool TableauElevesMemeStatut(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.Statut; }); }
bool TableauElevesMemeSexe(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.Sexe; }); }
bool TableauElevesMemeRedoublant(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.AnneeCourante.Redoublant; }); }
bool TableauElevesMemeAFPS(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.Secourisme; }); }
bool TableauElevesMemeNationalite(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.Nationalite; }); }
bool TableauElevesMemeLieuNaissance(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.LieuNaissance; }); }
// The dates are compared as doubles, so two values on the same day with different fractions count
// as different.
bool TableauElevesMemeDateEntree(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.DateEntree; }); }
bool TableauElevesMemeDateSortie(const TTableauIndices& t) { return Memes(t, [](const Eleve& e) { return e.DateSortie; }); }

uint32_t TableauElevesCompterEntreprises(const TTableauIndices& t) {
    std::vector<uint32_t> entreprises;
    Tous_Eleves(t, [&](const Eleve& e) {
        // Company 0 means none and is not counted. Pupils with companies 7, 0, 7 and 9 give 2.
        if (e.Entreprise && std::find(entreprises.begin(), entreprises.end(), e.Entreprise) == entreprises.end())
            entreprises.push_back(e.Entreprise);
        // True keeps Tous_Eleves going to the end of the array; False would stop it after the
        // first pupil.
        return true;
    });
    return static_cast<uint32_t>(entreprises.size());
}

// ---------------------------------------------------------------- texts

namespace {
// The texts are in the base's single-byte Western character set.
char Majuscule(char c) {
    // Made unsigned first: char may be signed, and 0xE9 would then be negative and miss the range.
    // The two cases are 0x20 apart, so 0xE9 becomes 0xC9. 0xF7, the division sign, lies in the
    // range but is no letter.
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'a' && o <= 'z') || (o >= 0xE0 && o <= 0xFE && o != 0xF7)) return static_cast<char>(o - 0x20);
    return c;
}
char Minuscule(char c) {
    const auto o = static_cast<unsigned char>(c);
    // The reverse of Majuscule, leaving out 0xD7, the multiplication sign. 0xDF has no capital in
    // this set and falls outside the range.
    if ((o >= 'A' && o <= 'Z') || (o >= 0xC0 && o <= 0xDE && o != 0xD7)) return static_cast<char>(o + 0x20);
    return c;
}
std::string RognerEleves(const std::string& s) {
    const auto debut = s.find_first_not_of(' ');
    // A text made of blanks alone gives an empty result, and the search below can then rely on
    // finding a character. Tabs are not trimmed.
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}
} // namespace

void NormaliserPrenom(const std::string& prenom, std::string& resultat) {
    resultat.clear();
    // A blank among the first three characters does not end the name: LI NA gives "Li na", while
    // JEAN PAUL gives "Jean".
    for (size_t i = 0; i < prenom.size(); ++i) {
        // A blank from the fourth character on ends the first name.
        if (prenom[i] == ' ' && i >= 3) break;
        // The first letter and a letter after a hyphen stay as stored, without being raised to
        // capitals: JEAN-PIERRE gives "Jean-Pierre", and jean stays "jean". Testing i == 0 first
        // keeps prenom[i - 1] inside the text.
        const bool garder = i == 0 || prenom[i - 1] == '-';
        resultat += garder ? prenom[i] : Minuscule(prenom[i]);
    }
}

void LirePrenomNormaliseEleveCourant(std::string& texte) { NormaliserPrenom(E_Eleves().Prenom.Texte(), texte); }

void FormaterNomEleveCourant(int format, std::string& texte) {
    const std::string nom = E_Eleves().Nom.Texte(), prenom = E_Eleves().Prenom.Texte();
    std::string normalise;
    LirePrenomNormaliseEleveCourant(normalise);
    // With the name NOM and the first name PRENOM, 2 gives "NOM Prenom", 3 "Prenom NOM", 4 "NOM
    // P.", 5 "NP", 6 "NOM.PRENOM" and 7 "NOM_PRENOM". Without a first name, formats 2, 3, 4, 6 and
    // 7 fall back to the name alone, so no separator is left hanging.
    switch (format) {
    case 0: texte = nom; break;
    case 1: texte = prenom; break;
    case 2: texte = prenom.empty() ? nom : nom + " " + normalise; break;
    case 3: texte = prenom.empty() ? nom : normalise + " " + nom; break;
    case 4: texte = prenom.empty() ? nom : nom + " " + Majuscule(prenom[0]) + "."; break;
    case 5:
        texte.clear();
        if (!nom.empty()) texte += Majuscule(nom[0]);
        if (!prenom.empty()) texte += Majuscule(prenom[0]);
        // A lone initial gets a full stop. Two initials stand together without one, and a pupil
        // with no name at all gives an empty text.
        if (texte.size() == 1) texte += ".";
        break;
    case 6: texte = prenom.empty() ? nom : nom + "." + prenom; break;
    case 7: texte = prenom.empty() ? nom : nom + "_" + prenom; break;
    case 8: {
        // Trimmed first, so that a leading blank does not count as the end of the first word.
        // Without a blank, find returns npos and substr takes the whole text.
        const std::string p = RognerEleves(prenom);
        texte = p.substr(0, p.find(' '));
        break;
    }
    case 9: texte = E_Eleves().Prenom2.Texte(); break;
    case 10:
        texte = prenom;
        for (const std::string& autre : {E_Eleves().Prenom2.Texte(), E_Eleves().Prenom3.Texte()})
            if (!autre.empty()) texte += " " + autre;
        break;
    default: texte.clear();
    }
}

void FormaterNomEleve(uint32_t eleve, int format, std::string& texte) {
    // Emptied before the tests, so an unknown pupil does not leave the caller's old text in place.
    texte.clear();
    if (!TableEleves() || eleve == 0) return;
    TPositionSauvee position(TableEleves());
    if (StockageAllerAuRecord(TableEleves(), eleve)) FormaterNomEleveCourant(format, texte);
}

void LireNomPrenomEleveCourant(std::string& texte) { FormaterNomEleveCourant(2, texte); }
void LireNomPrenomEleve(uint32_t eleve, std::string& texte) { FormaterNomEleve(eleve, 2, texte); }
std::string DesignerEleve(uint32_t eleve) {
    std::string texte;
    LireNomPrenomEleve(eleve, texte);
    return texte;
}

void LireNomPrenomEleveALaPosition(uint32_t position, std::string& texte) {
    texte.clear();
    if (!TableEleves()) return;
    TPositionSauvee garde(TableEleves());
    // The position is a rank in the identity index, the kind that EleveAjouterPosition stores.
    if (StockageAllerALaPosition(TableEleves(), kIndexIdentiteEleves, position)) LireNomPrenomEleveCourant(texte);
}

bool LoginEleveUtiliseParAutre(const std::string& code, uint32_t sauf) {
    // The unit is tested first because TableEleves() dereferences it.
    return Unite_Eleves && CodeUtiliseParAutre(TableEleves(), kIndexLoginEleves, &Eleve::LoginInternet, code, sauf);
}

void LireLoginEleveCourant(std::string& texte) { texte = TLogin::Codage.Decoder(E_Eleves().LoginInternet.Texte()); }
void LireMotDePasseEleveCourant(std::string& texte) { texte = TMotDePasse::Codage.Decoder(E_Eleves().MotDePasse.Texte()); }
void LireMotDePasseEleveCourantParLogin(std::string& texte) { texte = TLogin::Codage.Decoder(E_Eleves().MotDePasse.Texte()); }
void LireLoginENTEleveCourant(std::string& texte) { texte = TLogin::Codage.Decoder(E_Eleves().LoginENT.Texte()); }

void LireLieuNaissanceEleveCourant(std::string& texte) {
    texte.clear();
    if (!UniteLieux().Table()) return;
    SurEnregistrement(UniteLieux(), E_Eleves().LieuNaissance, [&] { FormaterLieu(texte); });
}

void LireRegimeEleveCourant(bool internesSeulement, bool parentheses, std::string& texte) {
    texte.clear();
    if (!UniteRegimesEleve().Table()) return;
    SurEnregistrement(UniteRegimesEleve(), E_Eleves().AnneeCourante.Regime, [&] { LireLibelleRegimeEleve(internesSeulement, texte); });
    // An empty label stays empty and does not become a bare pair of brackets.
    if (parentheses && !texte.empty()) texte = "(" + texte + ")";
}

void LireDateSortieEleveCourant(std::string& texte) { texte = E_Eleves().DateSortie > 0 ? DateEnTexteCourt(E_Eleves().DateSortie) : std::string(); }

void TexteNiveauASSR(uint8_t niveau, std::string& texte) {
    // Level 3 stands for levels 1 and 2 together and takes the plural key. A value outside 1 to 3
    // gives the text for none.
    switch (niveau) {
    case 1: texte = TraduireCle("EcnEleveNiveauASSR") + " 1"; break;
    case 2: texte = TraduireCle("EcnEleveNiveauASSR") + " 2"; break;
    case 3: texte = TraduireCle("EcnEleveNiveauxASSR") + " 1 et 2"; break;
    default: texte = TraduireCle("EcnEleveNiveauASSRAucune");
    }
}

void TexteNiveauB2I(uint8_t niveau, std::string& texte) {
    static const char* const kCles[] = {"EcnEleveNiveauB2IAucun", "EcnEleveB2IEcole", "EcnEleveB2ICollege", "EcnEleveB2ILyceeCFA"};
    // The range is tested before the array is indexed: a level such as 7 takes entry 0, the text
    // for none.
    texte = TraduireCle(kCles[niveau <= 3 ? niveau : 0]);
}

void LireNiveauASSREleveCourant(std::string& texte) { TexteNiveauASSR(E_Eleves().NiveauASSR, texte); }
void LireNiveauB2IEleveCourant(std::string& texte) { TexteNiveauB2I(E_Eleves().NiveauB2I, texte); }
void LireAFPSEleveCourant(std::string& texte) { texte = TraduireCle(EleveEstTitulaireAFPS() ? "TvlEleveAFPSOui" : "TvlEleveAFPSNon"); }

void LireIdentifiantsEleveCourant(std::string& texte) {
    std::string nom, login, motDePasse;
    LireNomPrenomEleveCourant(nom);
    LireLoginEleveCourant(login);
    LireMotDePasseEleveCourant(motDePasse);
    texte = nom + "\r\n Identifiant : " + login + "\r\n Mot de passe : " + motDePasse;
}

uint32_t ResponsablesCompterEleves() { return CompterParcours(ResponsablesParcourirEleves); }

uint32_t ElevesDuMaitreCompterNommes() {
    uint32_t n = 0;
    // The walk takes a plain function pointer, so the lambda captures nothing and the counter
    // comes in through the pointer. A pupil whose name is blank after trimming is not counted.
    MaitreDeStageParcourirEleves([](void* p) {
        std::string texte;
        LireNomPrenomEleveCourant(texte);
        if (!RognerEleves(texte).empty()) ++*static_cast<uint32_t*>(p);
        return false;
    }, &n);
    return n;
}

namespace {
// The texts of the pupils a walk visits, each followed by the separator but the last.
std::string JoindreEleves(bool (*parcourir)(RappelEleve, void*), void (*lire)(std::string&), const std::string& separateur,
                    bool apresLeDernier) {
    // Carries the reader and the collected texts through the walk's single pointer. The texts are
    // gathered before they are joined, because only then is the last one known.
    struct Contexte {
        std::vector<std::string> Textes;
        void (*Lire)(std::string&);
    } c{{}, lire};
    parcourir([](void* p) {
        auto* c = static_cast<Contexte*>(p);
        c->Textes.emplace_back();
        c->Lire(c->Textes.back());
        return false;
    }, &c);
    std::string texte;
    // The texts A and B with the separator ", " give "A, B", or "A, B, " when apresLeDernier is
    // True.
    for (size_t i = 0; i < c.Textes.size(); ++i)
        texte += c.Textes[i] + (apresLeDernier || i + 1 < c.Textes.size() ? separateur : std::string());
    return texte;
}
} // namespace

void LireElevesDuMaitreDeStage(std::string& texte) {
    texte = JoindreEleves(MaitreDeStageParcourirEleves, LireNomPrenomEleveCourant, ", ", false);
}

void LireIdentifiantsElevesDesResponsables(std::string& texte) {
    texte = JoindreEleves(ResponsablesParcourirEleves, LireIdentifiantsEleveCourant, "\r\n ", true);
}

// ---------------------------------------------------------------- classes, groups, guardians, company

bool EleveCollecterGroupes(void* periode) {
    // The period and the target set travel together through the one pointer a walk offers, so the
    // groups of successive pupils gather in the same set.
    auto* p = static_cast<PeriodeCollecte*>(periode);
    EleveParcourirGroupes([](void* ensemble) {
        LongSetAjouter(RelationGroupeEleveCourante().Groupe, *static_cast<LongSet*>(ensemble));
        return false;
    }, p->Ensemble, false, p->Debut, p->Fin);
    return false;
}

bool EleveCollecterClasses(void* periode) {
    auto* p = static_cast<PeriodeCollecte*>(periode);
    EleveAjouterClassesEntreDates(*p->Ensemble, p->Debut, p->Fin);
    return false;
}

namespace {
// Unset, no pupil has a photo.
bool SansPhoto() { return !PersonnesDonnees.PhotoExiste(E_Eleves().Ident); }

// The test takes no argument because Tous_Eleves has already made the pupil current, and the
// functions that count the guardians work on the current pupil.
template <class Test>
uint32_t CompterTableau(const TTableauIndices& eleves, Test test) {
    uint32_t n = 0;
    Tous_Eleves(eleves, [&](const Eleve&) {
        if (test()) ++n;
        return true;
    });
    return n;
}

std::string NomClasseEleves(uint32_t classe) {
    std::string nom;
    // Class 0 means no class and gives an empty name without a lookup.
    if (classe) LireNomClasse(classe, nom);
    return nom;
}
} // namespace

bool EleveSansSMSAutorise() { return EleveCompterResponsablesSMS() == 0; }

bool EleveSansSMSAutoriseDe(uint32_t eleve) {
    TTableStockage* te = UniteEleves().Table();
    // A missing table, number or record counts as a pupil without an authorised SMS, so the answer
    // is True in these cases.
    if (!te || !eleve) return true;
    TPositionSauvee garde(te);
    return !StockageAllerAuRecord(te, eleve) || EleveSansSMSAutorise();
}

uint32_t TableauElevesCompterAvecSMSValide(const TTableauIndices& eleves) {
    return CompterTableau(eleves, [] { return EleveCompterResponsablesSMSValides() > 0; });
}
uint32_t TableauElevesCompterSansSMS(const TTableauIndices& eleves) { return CompterTableau(eleves, EleveSansSMSAutorise); }
uint32_t TableauElevesCompterAvecSMSInvalide(const TTableauIndices& eleves) {
    return CompterTableau(eleves, [] { return EleveCompterResponsablesSMSInvalides() > 0; });
}

uint32_t EleveCompterProfesseursPrincipaux(uint32_t eleve, const SelectionPeriode& periode) {
    // One class is taken for the period, and 0 means there is none. Each of the class's two places
    // for a main teacher counts when it is filled, so the answer is 0, 1 or 2.
    const uint32_t classe = LireClasseEleveEntreDates(eleve, periode.DateDebut, periode.DateFin);
    TTableStockage* t = UniteClasses().Table();
    if (classe == 0 || !t) return 0;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, classe)) return 0;
    return (ClasseCourante().ProfPrincipal != 0 ? 1u : 0u) + (ClasseCourante().ProfPrincipal2 != 0 ? 1u : 0u);
}

uint32_t NiveauCompterEleves() {
    const double debut = PremiereDateAnneeRelations();
    // The first day plus 364 gives a span of 365 days with both ends counted, the same one that
    // ElevesExtraireSansClasse uses.
    return NiveauCompterElevesEntreDates(debut, debut + 364);
}

void LireClassesEleveEntreDates(uint32_t eleve, std::string& texte, double debut, double fin) {
    texte.clear();
    if (!TableEleves() || eleve == 0) return;
    TPositionSauvee position(TableEleves());
    if (StockageAllerAuRecord(TableEleves(), eleve)) LireClassesEleveCourantEntreDates(texte, debut, fin);
}

void LireClassesEleveCourantEntreDates(std::string& texte, double debut, double fin) {
    texte.clear();
    if (!TableEleves() || NumeroEleves() == 0) return;
    if (EleveEstHistorique()) {
        texte = TraduireCle("TvlEleveHistorique");
        return;
    }
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    // Sorting on the rank in the name index gives the classes in name order without comparing the
    // names. The 2 passed below is an index of the classes table and has nothing to do with the
    // pupils' index constants.
    std::vector<std::pair<uint32_t, uint32_t>> parNom; // position in the name index, class
    for (uint32_t classe : ClassesDeLEleveEntreDates(NumeroEleves(), debut, fin))
        parNom.push_back({StockagePositionDuRecord(t, classe, 2), classe});
    std::sort(parNom.begin(), parNom.end());
    for (const auto& [rang, classe] : parNom) texte += (texte.empty() ? "" : ", ") + NomClasseEleves(classe);
}

void LireClasseEleveCourantEntreDates(std::string& texte, double debut, double fin) {
    texte.clear();
    if (!TableEleves() || NumeroEleves() == 0) return;
    if (EleveEstHistorique()) {
        // For a pupil in the history the class comes from the results unit; the dated relations
        // are read for the others.
        texte = ResultatsDonnees.ClasseHistoriqueEleve(NumeroEleves());
        return;
    }
    texte = NomClasseEleves(LireClasseEleveEntreDates(NumeroEleves(), debut, fin));
}

void LireNomClasseEleveCourantALaDate(std::string& texte, double date) {
    // There is no special case for the history here: the class is the one the relations give at
    // that date.
    texte = TableEleves() && NumeroEleves() ? NomClasseEleves(LireClasseEleveALaDate(NumeroEleves(), date)) : std::string();
}

void LireGroupesEleveCourantEntreDates(std::string& texte, double debut, double fin) {
    texte.clear();
    if (!TableEleves() || NumeroEleves() == 0 || !UniteGroupes().Table()) return;
    // The walk over the groups is narrowed to the dates of the pupil's class within the period, so
    // a group held outside those dates does not appear.
    const double entree = LireDateDebutClasseEleveEntreDates(NumeroEleves(), debut, fin);
    const double sortie = LireDateFinClasseEleveEntreDates(NumeroEleves(), debut, fin);
    if (entree == 0 && sortie == 0) return; // no class over the period: no day to walk
    EleveParcourirGroupes([](void* p) {
        std::string& t = *static_cast<std::string*>(p);
        std::string nom;
        GroupeDonnerNomDe(RelationGroupeEleveCourante().Groupe, nom);
        t += (t.empty() ? "" : ", ") + nom;
        return false;
    }, &texte, false, entree, sortie);
}

bool EleveAjouterSiSansPhoto(void* ensemble) {
    if (SansPhoto()) LongSetAjouter(NumeroEleves(), *static_cast<LongSet*>(ensemble));
    return false;
}

// ---------------------------------------------------------------- extraction

void ElevesExtraireTout(bool valeur) {
    if (!TableEleves()) return;
    // From the first pupil whose flag differs: the flags sort descending in index 5.
    const uint8_t different = valeur ? 0 : 1;
    // Makes the key of the first pupil whose flag has to change: the first 0 when extracting, the
    // first 1, at the head of the index, when clearing. The empty names place it ahead of the
    // others with the same flag.
    E_Eleves().Extrait = different;
    E_Eleves().Nom.Affecter("");
    E_Eleves().Prenom.Affecter("");
    ParcourirIndex(TableEleves(), kIndexExtraitEleves, true, false, [&] { return E_Eleves().Extrait == different; }, ToujoursEleves, [&] {
        // A pupil in the history stays out of the extraction even when everyone is asked for.
        ModifierExtractionEleve(valeur && !EleveEstHistorique());
        return false;
    });
    // The flags are rewritten without a command, so the change is reported here, once for the
    // whole pass.
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ElevesExtraireTousLesEleves() { ElevesExtraireTout(true); }
void ElevesViderExtraction() { ElevesExtraireTout(false); }

void ElevesExtraireListe(const TTableauIndices& eleves, bool valeur) {
    if (!TableEleves()) return;
    TPositionSauvee position(TableEleves());
    // Pupils outside the list keep their flag. ElevesExtraireTableau empties the extraction first
    // when the list has to replace it.
    for (int32_t i = 1; i <= eleves.NombreElements(); ++i)
        if (StockageAllerAuRecord(TableEleves(), eleves[i])) ModifierExtractionEleve(valeur && !EleveEstHistorique());
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ElevesExtraireTableau(const TTableauIndices& eleves) {
    ElevesViderExtraction();
    ElevesExtraireListe(eleves, true);
}

void ElevesRetirerDeLExtraction(const TTableauIndices& eleves) { ElevesExtraireListe(eleves, false); }

void ElevesSortirDeLHistorique(const TTableauIndices& eleves) {
    if (!TableEleves()) return;
    TPositionSauvee position(TableEleves());
    // No separate extraction step is needed, because ModifierHistoriqueEleve(false) also sets the
    // extraction flag.
    for (int32_t i = 1; i <= eleves.NombreElements(); ++i)
        if (StockageAllerAuRecord(TableEleves(), eleves[i])) ModifierHistoriqueEleve(false);
}

void ElevesExtraireSansClasse() {
    if (!TableEleves()) return;
    const double debut = PremiereDateAnneeRelations();
    // The flag is set both ways: a pupil with a class during the 365 days leaves the extraction,
    // so the result replaces the former one without clearing it first.
    PourChaqueEleve([debut] { ModifierExtractionEleve(!EleveEstHistorique() && EleveCompterClasses(debut, debut + 364) == 0); });
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Adds to the set without emptying it. The caller initialises the set and frees it, as
// ElevesExtraireSansPhoto does.
void ElevesRemplirTableauSansPhoto(LongSet& ensemble) {
    if (!TableEleves()) return;
    TCommandeEnCours commande(CM_REMPLIR_TABLEAU_ELEVES_SANS_PHOTO);
    TCrochetTable crochet;
    PourChaqueEleve([&] { EleveAjouterSiSansPhoto(&ensemble); });
}

void ElevesExtraireSansPhoto() {
    // Clear, collect, then extract: the pupils are first gathered in a set, so no flag is
    // rewritten while the collecting walk is under way. The set is freed once copied into the
    // array that ElevesExtraireListe takes.
    ElevesViderExtraction();
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    ElevesRemplirTableauSansPhoto(ensemble);
    TTableauIndices eleves;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) eleves.AjouterEnFin(ensemble[i]);
    LongSetLiberer(ensemble);
    ElevesExtraireListe(eleves, true);
}

// ---------------------------------------------------------------- conversions of older bases

bool ModifierRegimeHebdomadaireEleve(uint8_t repas) {
    uint8_t semaine[7];
    // Days that are not worked get 0 and the others the same value. With repas 1 and days 0 to 4
    // worked, the week is 1 1 1 1 1 0 0.
    for (int jour = 0; jour < 7; ++jour)
        semaine[jour] = EstJourOuvre(jour) ? repas : 0;
    return Unite_Eleves->ModifierChamp(CM_MODIFIER_REGIME_HEBDOMADAIRE_ELEVE, offsetof(Eleve, Repas), semaine, 7);
}

bool ModifierStatutEleve(uint32_t statut) { return Changer_Eleves(CM_MODIFIER_STATUT_ELEVE, &Eleve::Statut, statut); }

namespace {
void EleveSeparerPrenoms() {
    // A copy, because the search below changes the first name in the record's buffer to make its
    // key.
    const Eleve courant = E_Eleves();
    std::string parties[3];
    DecouperPrenoms(courant.Prenom.Texte(), parties[0], parties[1], parties[2]);
    // With a single first name there is nothing to split. Both sides are trimmed, so blanks around
    // it do not cause a rewrite.
    if (RognerEleves(parties[0]) == RognerEleves(courant.Prenom.Texte())) return;
    // Looks for a pupil who already has the shortened identity: same name, same birth date and the
    // first part as first name. The block puts the position back before any change, so the
    // commands below apply to the pupil being split and not to the one found.
    bool existe = false;
    {
        TPositionSauvee position(TableEleves());
        E_Eleves().Prenom.Affecter(parties[0]);
        existe = Unite_Eleves->Chercher(kIndexIdentiteEleves);
    }
    // In case of a clash the first names stay unsplit, which avoids two pupils with the same
    // identity key.
    if (existe) return;
    // The capacity has to be the one of the three fields, since Changer_Eleves deduces a single
    // type from the field and the value.
    ShortString<25> texte;
    texte.Affecter(parties[0]);
    Changer_Eleves(CM_MODIFIER_PRENOM_ELEVE, &Eleve::Prenom, texte);
    texte.Affecter(parties[1]);
    Changer_Eleves(CM_MODIFIER_PRENOM2_ELEVE, &Eleve::Prenom2, texte);
    texte.Affecter(parties[2]);
    Changer_Eleves(CM_MODIFIER_PRENOM3_ELEVE, &Eleve::Prenom3, texte);
}

void EleveVerifierStatut() {
    if (E_Eleves().Statut == 0) return;
    TUniteTable& u = UniteEnumerations();
    bool valide = false;
    // valide stays False when the label cannot be read or is of another kind, and the status is
    // then cleared.
    if (u.Table()) SurEnregistrement(u, E_Eleves().Statut, [&] { valide = EnumerationCourante().Genre == kGenreStatut; });
    if (!valide) ModifierStatutEleve(0);
}

void EleveAppliquerRegimeHebdomadaire() {
    const uint32_t regime = E_Eleves().AnneeCourante.Regime;
    if (regime == 0 || !UniteRegimesEleve().Table()) return;
    // The regime's Genre is used as the meal value of the day; ModifierRepasSelonRegime reads the
    // same field as bits, 1 for midday and 2 for the evening.
    SurEnregistrement(UniteRegimesEleve(), regime, [] { ModifierRegimeHebdomadaireEleve(RegimeEleveCourant().Genre); });
}
} // namespace

void DecouperPrenoms(const std::string& prenoms, std::string& premier, std::string& second, std::string& reste) {
    std::string* parties[2] = {&premier, &second};
    // debut marks the start of the next part. JEAN PAUL MARIE LOUISE gives JEAN, PAUL and the rest
    // MARIE LOUISE; JEAN alone leaves the other two empty.
    size_t debut = 0;
    for (int i = 0; i < 2; ++i) {
        // The first search starts at 1, so a blank at the very front does not produce an empty
        // first name.
        const size_t blanc = prenoms.find(' ', i == 0 ? 1 : debut);
        if (blanc == std::string::npos) {
            *parties[i] = prenoms.substr(std::min(debut, prenoms.size()));
            // Moving to the end of the text makes the second part and the rest come out empty.
            debut = prenoms.size();
            continue;
        }
        *parties[i] = prenoms.substr(debut, blanc - debut);
        debut = blanc + 1;
    }
    reste = debut < prenoms.size() ? prenoms.substr(debut) : std::string();
}

void ElevesSeparerPrenoms() {
    TCrochetTable crochet;
    PourChaqueEleve(EleveSeparerPrenoms);
}

void ElevesRemplacerLibellesParRegimes(const std::map<uint32_t, uint32_t>& regimes) {
    if (!Unite_Eleves || !TableEleves() || regimes.empty()) return;
    TCrochetTable crochet;
    PourChaqueEleve([&] {
        // The copy gathers the changes of both years, so they go out in one command, and a pupil
        // without a change causes none.
        Eleve image = E_Eleves();
        bool change = false;
        // Each field is looked up once, so replacements do not chain: with 3 mapped to 5 and 5
        // mapped to 9, a field holding 3 ends at 5.
        for (uint32_t* champ : {&image.AnneePrecedente.Regime, &image.AnneeCourante.Regime})
            if (const auto it = regimes.find(*champ); *champ != 0 && it != regimes.end()) *champ = it->second, change = true;
        if (change) Unite_Eleves->Modifier(&image, CM_MODIFIER_ELEVE);
    });
}

void EleveAttribuerIdentifiants() {
    // A pupil in the history gets no new codes and keeps those already in the record.
    if (!TableEleves() || E_Eleves().Historique) return;
    std::string login;
    GenererLoginEleve(login);
    ModifierLoginEleve(login);
    std::string code;
    // The generated code is stored in coded form, cut to the 16 characters of the field, and
    // LireMotDePasseEleveCourant decodes it.
    GenererCodeAleatoire(6, code);
    ModifierMotDePasseEleve(TMotDePasse::Coder(code, "").substr(0, 16), false);
}

int ElevesConvertirApresLecture(bool verifierStatuts) {
    // During a partial import the conversions are not run, so the pupils already in the base stay
    // as they are.
    if (!TableEleves() || ImportPartielEnCours(kNumeroTableEleves)) return 0;
    // A merge adds no pupils, as InsererLuEleves shows, so there is no newly read status to check.
    if (verifierStatuts && !ModeTransfert)
        PourChaqueEleve(EleveVerifierStatut);
    // An older file merged into the open base leaves the base's own logins and passwords alone.
    if (EstVersionFichierAnterieure(8, 0, 0, 0) && !ModeTransfert) PourChaqueEleve(EleveAttribuerIdentifiants);
    // The split passes over a pupil with a single first name, so going through it again has no
    // further effect on those already split.
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) ElevesSeparerPrenoms();
    return 0;
}

int ElevesConvertirApresChargement() {
    if (!TableEleves()) return 0;
    if (EstVersionFichierAnterieure(8, 0, 0, 0) && !ModeTransfert) {
        TCrochetTable crochet;
        PourChaqueEleve(EleveAttribuerIdentifiants);
    }
    // No older per-table layout holds the meals, so they are rebuilt from the regime of the
    // current year.
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) {
        {
            TCrochetTable crochet;
            PourChaqueEleve(EleveAppliquerRegimeHebdomadaire);
        }
        ElevesSeparerPrenoms();
    }
    if (EstVersionFichierAnterieure(9, 0, 1, 0) || ConversionEnCours)
        PourChaqueEleve([] { NotesDonnees.ActualiserDonneesBrevetEleve(NumeroEleves()); });
    if (EstVersionFichierAnterieure(9, 0, 0, 16)) PourChaqueEleve([] { ModifierExportTerminaleEleve(false); });
    return 0;
}

// ---------------------------------------------------------------- what other units ask of the pupils

namespace {
// FinaliserEleves uses this same name to remove the subscriptions, so they all have to be made
// under it.
constexpr const char* kAbonneReferencesEleves = "ElevesReferences";

// A reference to another table held by one or more fields of a pupil: whether some pupil holds the
// record, and clearing it from every pupil, each rewritten whole.
ReferencesVersTable ReferencesEleves(std::vector<uint32_t* (*)(Eleve&)> champs) {
    ReferencesVersTable r;
    // champs is captured by value because both functions are called after this one has returned.
    r.Tenu = [champs](uint32_t numero) {
        if (!TableEleves()) return false;
        // Number 0 is not refused here and finds a pupil whose field is empty; Retirer ignores 0,
        // since there is no record to clear.
        return ParcourirNumeros(TableEleves(), [&] {
            for (auto champ : champs)
                if (*champ(E_Eleves()) == numero) return true;
            return false;
        });
    };
    r.Retirer = [champs](uint32_t numero) {
        if (!TableEleves() || numero == 0) return;
        TCrochetTable crochet;
        PourChaqueEleve([&] {
            // Cleared on a copy, so a pupil who holds the record in several fields is rewritten
            // once.
            Eleve image = E_Eleves();
            bool change = false;
            for (auto champ : champs)
                if (*champ(image) == numero) *champ(image) = 0, change = true;
            if (change) Unite_Eleves->Modifier(&image, CM_MODIFIER_ELEVE);
        });
    };
    return r;
}

void InstallerCrochetsEleves() {
    SuivreReferences(".LIE", kAbonneReferencesEleves, kLieuNaissanceEleves, ReferencesEleves({[](Eleve& e) { return &e.LieuNaissance; }}));
    SuivreReferences(".ETA", kAbonneReferencesEleves, kEtablissementEleves,
                     ReferencesEleves({[](Eleve& e) { return &e.DernierEtablissement; },
                                       [](Eleve& e) { return &e.AnneePrecedente.Etablissement; },
                                       [](Eleve& e) { return &e.AnneeCourante.Etablissement; }}));
    // A separate question about the last establishment alone. It has nothing to remove, since the
    // subscription above already clears that field; the current regime below follows the same
    // pattern.
    SuivreReferences(".ETA", kAbonneReferencesEleves, kDernierEtablissementEleves,
                     {ReferencesEleves({[](Eleve& e) { return &e.DernierEtablissement; }}).Tenu, nullptr});
    SuivreReferences(".RGM", kAbonneReferencesEleves, kRegimeEleves,
                     ReferencesEleves({[](Eleve& e) { return &e.AnneePrecedente.Regime; }, [](Eleve& e) { return &e.AnneeCourante.Regime; }}));
    SuivreReferences(".RGM", kAbonneReferencesEleves, kRegimeCourantEleves,
                     {ReferencesEleves({[](Eleve& e) { return &e.AnneeCourante.Regime; }}).Tenu, nullptr});
    SuivreReferences(".PAY", kAbonneReferencesEleves, kPaysNationaliteEleves, ReferencesEleves({[](Eleve& e) { return &e.Nationalite; }}));
    SuivreReferences(".PAY", kAbonneReferencesEleves, kPaysAdresseEleves, ReferencesEleves({[](Eleve& e) { return &e.Pays; }}));
    SuivreReferences(".MEF", kAbonneReferencesEleves, kMefEleves,
                     ReferencesEleves({[](Eleve& e) { return &e.AnneePrecedente.Mef; }, [](Eleve& e) { return &e.AnneeCourante.Mef; }}));

    // The labels of the pupils' kinds (the social category, kind 0, is the guardians'); the status's
    // count also answers for 0: some pupil has none.
    for (uint8_t genre : {uint8_t(1), uint8_t(2), uint8_t(3)})
        EvenementsDe(".ENU").AbonnerCompte(kAbonneReferencesEleves, genre, [genre](uint32_t numero, double, double) {
            return TableEleves() && ParcourirNumeros(TableEleves(), [&] { return UtiliseEnumeration(E_Eleves(), numero, genre); }) ? 1u : 0u;
        });
    // Runs before the deletion, while the label is still current and its kind can be read; the
    // kind decides which fields are searched and cleared.
    EvenementsDe(".ENU").AbonnerAvantSuppression(kAbonneReferencesEleves, [](uint32_t numero) {
        const uint8_t genre = EnumerationCourante().Genre;
        if (!TableEleves() || numero == 0 || genre == 0) return;
        TCrochetTable crochet;
        PourChaqueEleve([&] {
            // Tested on the record itself first, so the whole pupil is copied and rewritten only
            // when the label is used.
            if (!UtiliseEnumeration(E_Eleves(), numero, genre)) return;
            Eleve image = E_Eleves();
            for (uint32_t* champ : ChampsDuGenre(image, genre))
                if (*champ == numero) *champ = 0;
            Unite_Eleves->Modifier(&image, CM_MODIFIER_ELEVE);
        });
    });
}
} // namespace

// ---------------------------------------------------------------- unit

void InitialiserEleves() {
    // The unit comes first because the hooks work through it. The neighbour links must be in place
    // before a pupil is decoded or written, since both translate their references through them.
    ConstruireUnite(Unite_Eleves, DescriptionEleves());
    InitialiserOrdresEleve();
    InstallerCrochetsEleves();
    LieuxEleves = VoisineParTag(".LIE");
    PaysEleves = VoisineParTag(".PAY");
    MefEleves = VoisineParTag(".MEF");
    EtablissementsEleves = VoisineParTag(".ETA");
    RegimesEleves = VoisineParTag(".RGM");
    ClassesEleves = TableVoisineClasses();
    ResponsablesEleves = VoisineParTag(".REP");
    ExamensEleves = VoisineParTag(".EXA");
    EntreprisesEleves = VoisineParTag(".ETR");
    MaitresStageEleves = VoisineParTag(".MDS");
    LongSetInitialiser(EnsembleEleves);
}

void FinaliserEleves() {
    LongSetLiberer(EnsembleEleves);
    // Has to come before the unit is destroyed: the subscribed functions call TableEleves(), which
    // dereferences it.
    EvenementsEnregistrements.Desabonner(kAbonneReferencesEleves);
    // The hooks the other units installed here go back to their safe state.
    FichierBaseEleves = {};
    Unite_Eleves.reset();
}

} // namespace tvl
