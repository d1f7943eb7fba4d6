/*
 * Keeps one record per data base exchanged with a teacher, each holding a generation group and an
 * importation group with counts, date and executant, and builds the display list from them.
 * InitialiserBasesProfesseurs has to run first: it builds the unit and the link to the teachers'
 * table that the disk codecs use. Questions about one teacher start from BasesDuProfesseur, which
 * walks index 2 with the cursor kept and yields record numbers, from which copies are read.
 * Changes and deletions act on the current record, so the cursor must be placed before them. Hooks
 * on the teachers' table remove a teacher's records when that teacher is deleted or archived.
 */
#include "tables/personnes/TvlBasesProfesseurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

namespace {

constexpr const char* kTagBasesProfesseurs = ".BAP";
constexpr int kNumeroTableBasesProfesseurs = 90;
constexpr int kCompteurBasesProfesseurs = 92;
// These numbers must agree with the definitions in DefinirIndexBasesProf and with IndexCleFichier
// and NombreIndex in the description.
constexpr uint32_t kIndexProfesseurBaseDate = 2, kIndexCleBasesProf = 3, kIndexProfesseurImportation = 4;

std::unique_ptr<TUniteTable> UniteBasesProf;
TableVoisine ProfesseursBasesProf;

// Null before InitialiserBasesProfesseurs and after FinaliserBasesProfesseurs; the functions below
// test it and then answer false, zero or empty. C_BasesProf dereferences the unit without a test,
// so call it only once this one has given a table.
TTableStockage* T_BasesProf() { return UniteBasesProf ? UniteBasesProf->Table() : nullptr; }
BaseProfesseur& C_BasesProf() { return Courant<BaseProfesseur>(*UniteBasesProf); }

// The disk holds the teacher's ident, memory the record number. When an ident correspondence
// exists, the ident is first translated through it; one that can't be translated becomes 0, and
// the record is then read with teacher 0.
uint32_t ProfesseurDepuisIdent(uint32_t ident) {
    if (ident != 0 && FichierBaseDonnees.CorrespondanceIdentExiste() &&
        !FichierBaseDonnees.TraduireIdentImporte(ProfesseursBasesProf.Tag, ident))
        ident = 0;
    return ident != 0 && ProfesseursBasesProf.NumeroParIdent ? ProfesseursBasesProf.NumeroParIdent(ident) : 0;
}

// A group takes 56 bytes on disk: four counts in bytes 0 to 15, the date in 16 to 23, the
// executant from 24. That is why the two groups of a record start at 16 and 72, and the second
// ends at 128. EcrireGroupe must keep the same offsets.
void LireGroupe(const uint8_t* d, GroupeBaseProfesseur& g) {
    g.NbDevoirs = int32_t(LireU32(d));
    g.NbNotes = int32_t(LireU32(d + 4));
    g.NbAppreciations = int32_t(LireU32(d + 8));
    g.NbOrientations = int32_t(LireU32(d + 12));
    g.Date = LireDouble(d + 16);
    g.Executant.Lire(d + 24);
}

void EcrireGroupe(const GroupeBaseProfesseur& g, uint8_t* d) {
    EcrireU32(uint32_t(g.NbDevoirs), d);
    EcrireU32(uint32_t(g.NbNotes), d + 4);
    EcrireU32(uint32_t(g.NbAppreciations), d + 8);
    EcrireU32(uint32_t(g.NbOrientations), d + 12);
    EcrireDouble(g.Date, d + 16);
    g.Executant.Ecrire(d + 24);
}

bool Decoder128BasesProf(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<BaseProfesseur*>(m);
    r.Ident = LireU32(d);
    r.Professeur = ProfesseurDepuisIdent(LireU32(d + 4));
    r.NumeroBase = int32_t(LireU32(d + 8));
    r.Vecteur = d[12];
    // The importation group comes before the generation group on disk; CoderBasesProf writes them
    // in the same order.
    LireGroupe(d + 16, r.Importation);
    LireGroupe(d + 72, r.Generation);
    return true;
}

// Two marks counts per group, no vector, no executant; a group not dated stays all zero.
bool Decoder48BasesProf(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<BaseProfesseur*>(m);
    r.Ident = LireU32(d);
    r.Professeur = ProfesseurDepuisIdent(LireU32(d + 4));
    r.NumeroBase = int32_t(LireU32(d + 8));
    r.Vecteur = 0;
    // The dates are read first because they decide whether the counts are taken. Nothing is
    // written into an undated group, so its zeros must already be in the record passed in.
    const double generation = LireDouble(d + 32), importation = LireDouble(d + 40);
    if (generation > 0) {
        r.Generation.NbDevoirs = int32_t(LireU32(d + 12));
        r.Generation.NbNotes = int32_t(LireU32(d + 16));
        r.Generation.Date = generation;
    }
    if (importation > 0) {
        r.Importation.NbDevoirs = int32_t(LireU32(d + 20));
        r.Importation.NbNotes = int32_t(LireU32(d + 24));
        r.Importation.Date = importation;
    }
    return true;
}

void CoderBasesProf(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const BaseProfesseur*>(m);
    // Bytes 13 to 15 are set by no field; clearing the whole buffer first gives them a fixed value
    // instead of whatever it held before.
    std::memset(d, 0, kTailleBaseProfesseur);
    EcrireU32(r.Ident, d);
    // The reverse of ProfesseurDepuisIdent: the record number held in memory goes out as the
    // teacher's ident.
    EcrireU32(IdentPourDisque(ProfesseursBasesProf, r.Professeur), d + 4);
    EcrireU32(uint32_t(r.NumeroBase), d + 8);
    d[12] = r.Vecteur;
    EcrireGroupe(r.Importation, d + 16);
    EcrireGroupe(r.Generation, d + 72);
}

void DefinirIndexBasesProf(TTableStockage* t) {
    // Key parts are addresses inside the current record, so a search is prepared by writing the
    // wanted values into that record, as BasesDuProfesseur does.
    const auto& b = EnregistrementCourant<BaseProfesseur>(t);
    StockageDefinirIndex(t, kIndexProfesseurBaseDate, 3, true);
    StockageDefinirPartieCle(t, kIndexProfesseurBaseDate, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexProfesseurBaseDate, 2, &b.NumeroBase, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexProfesseurBaseDate, 3, &b.Generation.Date, 8, ComparerReelsCroissants);
    StockageDefinirIndex(t, kIndexProfesseurImportation, 2, false);
    StockageDefinirPartieCle(t, kIndexProfesseurImportation, 1, &b.Professeur, 4, ComparerCardinal);
    // Importation dates run newest first here, while the generation dates of index 2 run oldest
    // first.
    StockageDefinirPartieCle(t, kIndexProfesseurImportation, 2, &b.Importation.Date, 8, ComparerReelsDecroissants);
}

std::string Couper30(const std::string& s) { return s.substr(0, 30); }

// The teacher's records in index 2 order (base number, then generation date), cursor kept.
std::vector<BaseProfesseur> LignesDuProfesseur(uint32_t professeur) {
    std::vector<BaseProfesseur> lignes;
    for (uint32_t n : BasesDuProfesseur(professeur))
        if (auto r = LireEnregistrement<BaseProfesseur>(*UniteBasesProf, n)) lignes.push_back(*r);
    return lignes;
}

// 23:59 is 1439/1440 of a day, about 0.9993. A date of 45000.4 gives 45000.9993, so with the
// newest first a day's separator comes ahead of a line generated at 45000.4.
double JourA2359(double date) { return std::floor(date) + (23.0 * 60 + 59) / 1440.0; }

bool SupprimerToutesDuProfesseur(uint32_t professeur) {
    // The numbers are all collected before the first deletion, so removing records can't disturb
    // the index walk that finds them.
    for (uint32_t n : BasesDuProfesseur(professeur)) SupprimerBaseProfesseur(n);
    return false;
}

} // namespace

DescriptionTable DescriptionBasesProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<BaseProfesseur>(d);
    d.Tag = kTagBasesProfesseurs;
    d.NumeroTable = kNumeroTableBasesProfesseurs;
    d.EmplacementCompteur = kCompteurBasesProfesseurs;
    d.OctetCommande = 0x5D;
    d.TailleDisque = kTailleBaseProfesseur;
    // Both sizes can be read, each with its own decoder, but there is a single coder, which writes
    // the 128-byte form.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleBaseProfesseurAncienne, Decoder48BasesProf},
                      {{6, 0, 0, 0}, kTailleBaseProfesseur, Decoder128BasesProf}};
    d.Coder = CoderBasesProf;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexBasesProf;
    d.IndexCleFichier = kIndexCleBasesProf;
    // the school's own record of its exchanges: a teacher's file never brings one back
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(BaseProfesseur, BasesProfesseurs, BaseProfesseurCourante, *UniteBasesProf)

bool CreerBaseProfesseur(uint32_t professeur, int32_t numeroBase, uint8_t vecteur, int groupe, const ComptesBaseProfesseur& c,
                         const std::string& executant, double date) {
    if (!T_BasesProf() || professeur == 0) return false;
    BaseProfesseur r;
    UniteBasesProf->InitialiserEnregistrement(&r);
    r.Professeur = professeur;
    r.NumeroBase = numeroBase;
    r.Vecteur = vecteur;
    // Only one group is filled: the generation group for kGroupeGeneration, the importation group
    // for any other value. The other group stays as InitialiserEnregistrement left it.
    GroupeBaseProfesseur& g = groupe == kGroupeGeneration ? r.Generation : r.Importation;
    g.NbDevoirs = c.Devoirs;
    g.NbNotes = c.Notes;
    g.NbAppreciations = c.Appreciations;
    g.NbOrientations = c.Orientations;
    g.Executant.Affecter(Couper30(executant));
    g.Date = date;
    // The condition handed to Creer looks the teacher up by record number, tying the new record to
    // an existing teacher.
    return UniteBasesProf->Creer(&r, CM_CREER_BASESPROFESSEURS,
                                 [&] { return EnregistrementExiste(UniteProfesseurs(), professeur); });
}

bool ModifierBaseProfesseur(const BaseProfesseur& image) {
    if (!T_BasesProf() || StockageNumeroRecordCourant(T_BasesProf()) == 0) return false;
    BaseProfesseur r = image;
    // The file key and ident are taken from the current record, not from the image, so a caller
    // can change the contents but not the identity. The cursor must therefore already be on the
    // record to change.
    r.CleFichier = C_BasesProf().CleFichier;
    r.Ident = C_BasesProf().Ident;
    return UniteBasesProf->Modifier(&r, CM_MODIFIER_BASESPROFESSEURS);
}

void SupprimerBaseProfesseurCourante() {
    if (!T_BasesProf() || StockageNumeroRecordCourant(T_BasesProf()) == 0) return;
    UniteBasesProf->Supprimer(CM_SUPPRIMER_BASESPROFESSEURS);
}

bool SupprimerBaseProfesseur(uint32_t numero) {
    // The cursor is moved to the record and not put back here; a caller that needs its position
    // must save it.
    if (!T_BasesProf() || !StockageAllerAuRecord(T_BasesProf(), numero)) return false;
    SupprimerBaseProfesseurCourante();
    return true;
}

void SupprimerBasesProfesseurs(LongSet& ensemble) {
    if (!T_BasesProf()) return;
    SupprimerEnsembleUnite(*UniteBasesProf, CM_SUPPRIMER_BASESPROFESSEURS_DU_TABLEAU, ensemble,
                           [](uint32_t n) { return SupprimerBaseProfesseur(n); });
}

std::vector<uint32_t> BasesDuProfesseur(uint32_t professeur) {
    std::vector<uint32_t> numeros;
    if (!T_BasesProf() || professeur == 0) return numeros;
    // The position has to be saved before the key is written, because the key overwrites fields of
    // the current record.
    TPositionSauvee position(T_BasesProf());
    BaseProfesseur& b = C_BasesProf();
    // The key is set below any real record of the teacher, so the walk starts at the first one and
    // stops when the teacher changes. With base 1 generated on 100 and 200 and base 3 never
    // generated, the order is 1/100, 1/200, 3/0.
    b.Professeur = professeur;
    b.NumeroBase = INT32_MIN;
    b.Generation.Date = -1e300;
    ParcourirIndex(
        T_BasesProf(), kIndexProfesseurBaseDate, true, false, [&] { return C_BasesProf().Professeur == professeur; },
        [] { return true; },
        [&] {
            numeros.push_back(StockageNumeroRecordCourant(T_BasesProf()));
            // False lets the walk go on to the next record.
            return false;
        });
    return numeros;
}

double DerniereDateGenerationProfesseur(uint32_t professeur) {
    double d = 0;
    // The order is by base number before date, so the last record need not be the latest and all
    // are compared. The result is 0 when there is no record or none was generated.
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur)) d = std::max(d, r.Generation.Date);
    return d;
}

double DerniereDateImportationProfesseur(uint32_t professeur) {
    double d = 0;
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur)) d = std::max(d, r.Importation.Date);
    return d;
}

int32_t NumeroDerniereBaseGeneree(uint32_t professeur) {
    double d = 0;
    int32_t numero = 0;
    // The comparison is strict: of two equal dates the first in index order, the lower base
    // number, is kept. Returns 0 when nothing was generated.
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur))
        if (r.Generation.Date > d) {
            d = r.Generation.Date;
            numero = r.NumeroBase;
        }
    return numero;
}

int32_t NombreDevoirsDerniereBaseGeneree(uint32_t professeur) {
    int32_t n = 0;
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur))
        if (r.Generation.Date > 0) n = r.Generation.NbDevoirs;
    return n;
}

uint32_t DerniereImportationProfesseur(uint32_t professeur) {
    uint32_t derniere = 0;
    double date = 0;
    // Walks the numbers rather than the copies because the caller needs the record itself; 0 means
    // the teacher has no dated importation.
    for (uint32_t n : BasesDuProfesseur(professeur)) {
        const auto r = LireEnregistrement<BaseProfesseur>(*UniteBasesProf, n);
        if (r && r->Importation.Date > date) {
            date = r->Importation.Date;
            derniere = n;
        }
    }
    return derniere;
}

bool BaseGenereeExiste(uint32_t professeur, int32_t numeroBase) {
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur))
        if (r.NumeroBase == numeroBase && r.Generation.Date > 0) return true;
    return false;
}

bool BaseDejaImportee(uint32_t professeur, int32_t numeroBase) {
    for (const BaseProfesseur& r : LignesDuProfesseur(professeur))
        if (r.NumeroBase == numeroBase && r.Importation.Date > 0) return true;
    return false;
}

std::string ExecutantBaseProfesseur() {
    // Under the guest code the user code would not tell who is working, so a connected teacher is
    // recorded by name.
    if (G_CodeUtilisateurConnecte == kCodeInvite && ProfesseurConnecte != 0)
        return Couper30(FormaterNomPrenomProfesseur(ProfesseurConnecte, false, true));
    return Couper30(G_CodeUtilisateurConnecte);
}

bool EnregistrerImportationBaseProfesseur(uint32_t professeur, int32_t numeroBase, const ComptesBaseProfesseur& c,
                                          const std::string& executant, double date) {
    if (!T_BasesProf()) return false;
    uint32_t derniere = 0;
    for (uint32_t n : BasesDuProfesseur(professeur)) {
        const auto r = LireEnregistrement<BaseProfesseur>(*UniteBasesProf, n);
        // One base number can have several records, since each generation adds one. With base 3
        // generated on 100 and 200, the importation is put on the record of 200.
        if (r && r->NumeroBase == numeroBase) derniere = n; // index order: the latest generation date last
    }
    // An importation with no record for that base gets a new one, with vector 0 and no generation
    // data. Teacher 0 also arrives here and is refused by CreerBaseProfesseur.
    if (derniere == 0) return CreerBaseProfesseur(professeur, numeroBase, 0, kGroupeImportation, c, executant, date);
    TPositionSauvee position(T_BasesProf());
    if (!StockageAllerAuRecord(T_BasesProf(), derniere)) return false;
    // Starting from a copy of the current record keeps the generation group and the vector; a
    // second importation onto the same record replaces the counts, executant and date of the
    // first.
    BaseProfesseur image = C_BasesProf();
    image.Importation.NbDevoirs = c.Devoirs;
    image.Importation.NbNotes = c.Notes;
    image.Importation.NbAppreciations = c.Appreciations;
    image.Importation.NbOrientations = c.Orientations;
    image.Importation.Executant.Affecter(Couper30(executant));
    image.Importation.Date = date;
    return ModifierBaseProfesseur(image);
}

bool EnregistrerGenerationBaseProfesseur(uint32_t professeur, int32_t numeroBase, uint8_t vecteur, const ComptesBaseProfesseur& c,
                                         double date) {
    // Always adds a record, even for a base number already generated, so earlier generations stay
    // in the history.
    return CreerBaseProfesseur(professeur, numeroBase, vecteur, kGroupeGeneration, c, ExecutantBaseProfesseur(), date);
}

std::vector<LigneListeBasesProfesseurs> ListeBasesProfesseursConstruire(const std::vector<uint32_t>& professeurs,
                                                                        CritereBasesProfesseurs critere, double depuis,
                                                                        bool parProfesseur) {
    std::vector<LigneListeBasesProfesseurs> lignes;
    if (!T_BasesProf()) return lignes;
    std::vector<uint32_t> selection = professeurs;
    // The binary search below needs a sorted selection; the copy leaves the caller's order alone.
    std::sort(selection.begin(), selection.end());
    const auto rang = [](uint32_t professeur) {
        TTableStockage* t = UniteProfesseurs().Table();
        return t ? StockagePositionDuRecord(t, professeur, 2) : 0;
    };
    // the display table's unique first index: one separator per teacher or day
    const auto ajouterSeparateur = [&](const BaseProfesseur& r) {
        LigneListeBasesProfesseurs s;
        if (parProfesseur) {
            s.RangProfesseur = rang(r.Professeur);
            s.Professeur = r.Professeur;
            // A date far beyond real ones puts the separator ahead of its teacher's lines, as
            // dates are sorted newest first. In the list by day the rank keeps its default
            // instead, so one separator serves all teachers of that day.
            s.DateGeneration = 1000000.0;
        } else {
            s.DateGeneration = JourA2359(r.Generation.Date);
        }
        for (const auto& l : lignes)
            if (l.Separateur() && l.RangProfesseur == s.RangProfesseur && l.DateGeneration == s.DateGeneration) return;
        lignes.push_back(s);
    };
    // Records are copied out before any line is built, because the loop below reads the same table
    // again for each teacher's latest operations.
    std::vector<std::pair<uint32_t, BaseProfesseur>> enregistrements;
    ParcourirNumeros(T_BasesProf(), [&] {
        enregistrements.push_back({StockageNumeroRecordCourant(T_BasesProf()), C_BasesProf()});
        return false;
    });
    for (const auto& [numero, r] : enregistrements) {
        if (!std::binary_search(selection.begin(), selection.end(), r.Professeur)) continue;
        LigneListeBasesProfesseurs l;
        l.RangProfesseur = rang(r.Professeur);
        l.Professeur = r.Professeur;
        l.NumeroBase = r.NumeroBase;
        l.NumeroBaseImportation = r.NumeroBase;
        l.LigneGeneration = numero;
        l.DateGeneration = r.Generation.Date;
        if (critere != CritereBasesProfesseurs::DerniereOperation) {
            // The limit itself is excluded. Skipping comes before the separator is added, so a
            // teacher or day without a kept line gets no heading.
            if (critere == CritereBasesProfesseurs::DepuisDate && !(r.Generation.Date > depuis)) continue;
            ajouterSeparateur(r);
            l.DateImportation = r.Importation.Date;
        } else {
            // Keeps the teacher's latest generation and sets the latest importation beside it,
            // even from another base. With base 1 generated on 100 and imported on 150, then base
            // 2 generated on 200, the line shows base 2 with the importation of base 1.
            if (r.Generation.Date != DerniereDateGenerationProfesseur(r.Professeur)) continue;
            if (!parProfesseur) ajouterSeparateur(r);
            // Zero stands unless an importation is found; otherwise the generated base's number
            // would pass for an imported one.
            l.NumeroBaseImportation = 0;
            if (const uint32_t imp = DerniereImportationProfesseur(r.Professeur)) {
                if (const auto ri = LireEnregistrement<BaseProfesseur>(*UniteBasesProf, imp)) {
                    l.LigneImportation = imp;
                    l.DateImportation = ri->Importation.Date;
                    l.NumeroBaseImportation = ri->NumeroBase;
                }
            }
        }
        lignes.push_back(l);
    }
    // index 2 (by teacher) or 3 (by date): newest first within a teacher or a day
    std::stable_sort(lignes.begin(), lignes.end(), [&](const LigneListeBasesProfesseurs& a, const LigneListeBasesProfesseurs& b) {
        // By teacher, rank 4 gives 1000000 (the separator), 200, 100. By day, the date leads and
        // the rank only settles equal dates: 45000.9993 (the separator), 45000.6, 45000.4.
        if (parProfesseur) {
            if (a.RangProfesseur != b.RangProfesseur) return a.RangProfesseur < b.RangProfesseur;
            if (a.DateGeneration != b.DateGeneration) return a.DateGeneration > b.DateGeneration;
            return a.NumeroBase < b.NumeroBase;
        }
        if (a.DateGeneration != b.DateGeneration) return a.DateGeneration > b.DateGeneration;
        if (a.RangProfesseur != b.RangProfesseur) return a.RangProfesseur < b.RangProfesseur;
        return a.NumeroBase < b.NumeroBase;
    });
    return lignes;
}

std::vector<uint32_t> ProfesseursCourantsBasesProfesseurs() {
    std::vector<uint32_t> professeurs;
    ProfesseursParcourirNonHistoriques(
        [](void* d) {
            // Teachers with ident 0 or 1 are left out. What is collected is record numbers, the
            // form ListeBasesProfesseursConstruire expects for its selection.
            if (ProfesseurCourant().Ident > 1)
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteProfesseurs().Table()));
            return false;
        },
        &professeurs);
    return professeurs;
}

// A date of 1 or less counts as absent and gives an empty text, so an undated group shows as a
// blank cell.
std::string FormaterDateBaseProfesseur(double date) { return date > 1 ? FormaterDateHeure("dd/mm/yy", date) : std::string(); }

std::string FormaterDateHeureBaseProfesseur(double date) {
    // The word between date and time is a single byte outside ASCII, so this text isn't UTF-8.
    return date > 1 ? FormaterDateHeure("dd/mm/yy", date) + " \xE0 " + FormaterDateHeure("hh:nn", date) : std::string();
}

std::string ListeBasesProfesseursTexteProfesseur(uint32_t professeur) {
    return professeur ? FormaterNomPrenomProfesseur(professeur, true, true) : std::string();
}

std::string ListeBasesProfesseursTexteVecteur(uint8_t vecteur) {
    // Any other vector gives an empty text, including the 0 of records created by an importation
    // or read from the 48-byte form.
    return vecteur == 1 ? "E_Mail" : vecteur == 2 ? "disquette" : "";
}

std::string ListeBasesProfesseursTexteNombre(int32_t nombre) { return nombre ? std::to_string(nombre) : std::string(); }

void InitialiserBasesProfesseurs() {
    // The unit can be built again after FinaliserBasesProfesseurs, whereas the hooks below must
    // not be added twice, or each deletion would run them twice.
    ConstruireUnite(UniteBasesProf, DescriptionBasesProfesseurs());
    ProfesseursBasesProf = VoisineDeUnite(UniteProfesseurs);
    // the teachers' hooks outlive the unit: registered once, they find the unit of the moment
    static bool inscrit = false;
    if (inscrit) return;
    inscrit = true;
    TablesProfesseurs.Suppression.push_back([](uint32_t p) { SupprimerToutesDuProfesseur(p); });
    // Archiving a teacher removes the exchange records just as deletion does. If a hook fires
    // while there is no unit, BasesDuProfesseur returns an empty list and nothing happens.
    TablesProfesseurs.Archivage.push_back([](uint32_t p) { SupprimerToutesDuProfesseur(p); });
}

void FinaliserBasesProfesseurs() { UniteBasesProf.reset(); }

} // namespace tvl
