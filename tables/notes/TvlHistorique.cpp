/*
 * Holds the table of past years' averages, where a record marked EstGroupe sums up a pupil's
 * result and its details, if any, share its Groupe. Rows enter through HistoriqueAjouterLigne,
 * which creates a record, merges into one, or splits one into a group and two details. Searches
 * and walks write their key into the table's current-record buffer, so cursor and buffer are
 * shared state that callers save or copy first. The walks by pupil, class, teacher, subject or
 * level start from the record current in that other table. InitialiserHistoriques must run before
 * the rest and publishes some of these functions to other tables through ResultatsDonnees.
 */
#include "tables/notes/TvlHistorique.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/NumerosTables.h"
#include "tables/Referentiels.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

constexpr const char* kTagHistorique = ".HIS";
constexpr int kNumeroTableHistorique = 91;
constexpr int kCompteurHistorique = 93;
constexpr uint32_t kIndexCleHistorique = 2, kIndexEleveHistorique = 3, kIndexGroupeHistorique = 4,
                   kIndexEleveAnneeHistorique = 5, kIndexClasseHistorique = 6, kIndexFichierHistorique = 7;

// Null until InitialiserHistoriques and again after FinaliserHistoriques. T_Historique turns that
// state into a null table, which the public functions test before they touch the buffer.
std::unique_ptr<TUniteTable> UniteHistorique;
// The tables a record refers to. In memory the references are record numbers, on disk they are
// Idents, and the codec below converts through these neighbours.
TableVoisine ElevesHis_, MatieresHis_, MetaMatieresHis_, ProfesseursHis_, EtablissementsHis_, ClassesHis_, NiveauxHis_;

TTableStockage* T_Historique() { return UniteHistorique ? UniteHistorique->Table() : nullptr; }
// A reference to the live buffer, not a copy: a search, a move or HistoriqueInitialiser changes
// what it shows. It dereferences the unit, so T_Historique is tested first.
EnregistrementHistorique& C_Historique() { return Courant<EnregistrementHistorique>(*UniteHistorique); }
// 0 means that there is no current record, and the mutators refuse to work then.
uint32_t NumeroHistorique() { return T_Historique() ? StockageNumeroRecordCourant(T_Historique()) : 0; }

// An ident of this table read from a file merged into the base: through the map, 0 when unknown.
uint32_t IdentHistoriqueLu(uint32_t ident) {
    // Outside a merge the file's own idents are kept. 0 stays 0, since it means no reference and
    // has nothing to translate.
    if (ident == 0 || !FichierBaseDonnees.CorrespondanceIdentExiste()) return ident;
    return FichierBaseDonnees.TraduireIdentImporte(kTagHistorique, ident) ? ident : 0;
}

// Rebuilds the memory image from the fixed offsets. Ident and Groupe go through the same
// translation, so a detail still points at its group after a merge; the seven references become
// record numbers of this base.
bool DecoderHistorique(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<EnregistrementHistorique*>(m);
    r.Ident = IdentHistoriqueLu(LireU32(d));
    r.Groupe = IdentHistoriqueLu(LireU32(d + 4));
    r.EstGroupe = d[8];
    r.Annee = LireU32(d + 12);
    r.Eleve = NumeroDepuisIdentLu(ElevesHis_, LireU32(d + 16));
    r.Matiere = NumeroDepuisIdentLu(MatieresHis_, LireU32(d + 20));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieresHis_, LireU32(d + 24));
    r.Professeur = NumeroDepuisIdentLu(ProfesseursHis_, LireU32(d + 28));
    r.Etablissement = NumeroDepuisIdentLu(EtablissementsHis_, LireU32(d + 32));
    r.Classe = NumeroDepuisIdentLu(ClassesHis_, LireU32(d + 36));
    r.Niveau = NumeroDepuisIdentLu(NiveauxHis_, LireU32(d + 40));
    r.Nombre = LireU32(d + 44);
    r.MoyenneEleve = LireU16(d + 48);
    r.MoyenneClasse = LireU16(d + 50);
    return true;
}

// The mirror of DecoderHistorique: an offset changed here must change there too. The last field
// starts at byte 50 and ends at 52. Groupe is already an Ident and is written as it stands, unlike
// the references that follow Annee.
void CoderHistorique(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const EnregistrementHistorique*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(r.Groupe, d + 4);
    d[8] = r.EstGroupe;
    // the three reserved bytes stay 0
    EcrireU32(r.Annee, d + 12);
    EcrireU32(IdentPourDisque(ElevesHis_, r.Eleve), d + 16);
    EcrireU32(IdentPourDisque(MatieresHis_, r.Matiere), d + 20);
    EcrireU32(IdentPourDisque(MetaMatieresHis_, r.MetaMatiere), d + 24);
    EcrireU32(IdentPourDisque(ProfesseursHis_, r.Professeur), d + 28);
    EcrireU32(IdentPourDisque(EtablissementsHis_, r.Etablissement), d + 32);
    EcrireU32(IdentPourDisque(ClassesHis_, r.Classe), d + 36);
    EcrireU32(IdentPourDisque(NiveauxHis_, r.Niveau), d + 40);
    EcrireU32(r.Nombre, d + 44);
    EcrireU16(r.MoyenneEleve, d + 48);
    EcrireU16(r.MoyenneClasse, d + 50);
}

// The key parts are addresses inside the current-record buffer, which is why a search is prepared
// by filling fields of C_Historique. The order of the parts decides which walks can stop early and
// which have to filter.
void DefinirIndexHistorique(TTableStockage* t) {
    const auto& b = EnregistrementCourant<EnregistrementHistorique>(t);
    // The last three parts are the fields a group may hold at 0. As 0 sorts first, a group that
    // mixes one of them comes before its details, and AjouterLigneCourante counts on meeting it
    // first.
    StockageDefinirIndex(t, kIndexCleHistorique, 7, true);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 1, &b.Annee, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 4, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 5, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 6, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleHistorique, 7, &b.Classe, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveHistorique, 7, false);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 2, &b.Niveau, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 3, &b.MetaMatiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 4, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 5, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 6, &b.Classe, 4, ComparerCardinal);
    // Descending, so that within one pupil, level, subject, teacher and class the latest year
    // comes first. The year is the last part here, so a walk of one year cannot use it to stop.
    StockageDefinirPartieCle(t, kIndexEleveHistorique, 7, &b.Annee, 4, ComparerCardinalInverse);
    StockageDefinirIndex(t, kIndexGroupeHistorique, 3, false);
    StockageDefinirPartieCle(t, kIndexGroupeHistorique, 1, &b.Groupe, 4, ComparerCardinal);
    // Descending on a 0 or 1 byte: the group record (1) precedes its details (0). Both the saving
    // order and HistoriqueParcourirDetails depend on it.
    StockageDefinirPartieCle(t, kIndexGroupeHistorique, 2, &b.EstGroupe, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexGroupeHistorique, 3, &b.Ident, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveAnneeHistorique, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveAnneeHistorique, 1, &b.Eleve, 4, ComparerCardinal);
    // The descending year lets a search with the highest possible year land on a pupil's latest
    // record.
    StockageDefinirPartieCle(t, kIndexEleveAnneeHistorique, 2, &b.Annee, 4, ComparerCardinalInverse);
    StockageDefinirIndex(t, kIndexClasseHistorique, 2, false);
    StockageDefinirPartieCle(t, kIndexClasseHistorique, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasseHistorique, 2, &b.Annee, 4, ComparerCardinal);
}

// The base given made current for the life of the object (-1: left as it is).
class TBaseHistorique {
public:
    // The current base is captured in the initialiser, before the body changes it. A number
    // outside the open bases, -1 included, changes nothing, and the destructor then puts the same
    // value back.
    explicit TBaseHistorique(int base) : precedente_(NumeroBaseCourante) {
        if (base >= 0 && base < kNombreBasesOuvertes) NumeroBaseCourante = base;
    }
    ~TBaseHistorique() { NumeroBaseCourante = precedente_; }
    // A copy would restore the base a second time, at the wrong moment.
    TBaseHistorique(const TBaseHistorique&) = delete;
    TBaseHistorique& operator=(const TBaseHistorique&) = delete;

private:
    int precedente_;
};

// The common path of the single-field mutators: the field of the current record is changed under
// the given command, and False is answered when no record is current.
template <class V>
bool ModifierChampHistorique(uint32_t commande, V EnregistrementHistorique::*champ, V valeur) {
    if (!T_Historique() || NumeroHistorique() == 0) return false;
    return ModifierChampCourant(*UniteHistorique, commande, champ, valeur);
}

// 0 is allowed because it clears the reference. Another number must be an existing record of its
// table, so a mutator cannot leave a reference to nothing.
bool ReferencePermise(const TUniteTable& unite, uint32_t numero) { return numero == 0 || EnregistrementExiste(unite, numero); }

// From the key the buffer holds in the index while `garder` answers True, the records `retenir`
// accepts handed to the callback.
template <class Garder, class Retenir>
bool ParcourirHistoriquesDepuis(uint32_t index, bool depuisCle, Garder garder, Retenir retenir, RappelHistorique rappel,
                                void* donnees) {
    if (!T_Historique()) return false;
    return ParcourirIndex(T_Historique(), index, depuisCle, false, garder, retenir, [&] { return rappel(donnees); });
}

// The walks over the table by year (index 2), for the records one test retains.
template <class Retenir>
bool ParcourirParAnnee(int64_t annee, Retenir retenir, RappelHistorique rappel, void* donnees) {
    if (!T_Historique()) return false;
    // A negative year means all years: the walk starts at the beginning of the index and no key
    // stops it. The year is passed on 64 bits so that -1 stays distinct from any 32-bit year.
    if (annee < 0) return ParcourirHistoriquesDepuis(kIndexCleHistorique, false, [] { return true; }, retenir, rappel, donnees);
    // With the other parts at 0, the key sits before the first record of that year; the walk then
    // ends as soon as the year changes.
    HistoriqueInitialiser(C_Historique());
    C_Historique().Annee = uint32_t(annee);
    return ParcourirHistoriquesDepuis(kIndexCleHistorique, true, [annee] { return C_Historique().Annee == uint32_t(annee); },
                                      retenir, rappel, donnees);
}

// The group record's field of the current record; cursor kept.
uint32_t ChampDuGroupe(uint32_t EnregistrementHistorique::*champ) {
    if (!T_Historique() || NumeroHistorique() == 0) return 0;
    // Going to the group moves the cursor, so it is saved here; without that, a walk calling this
    // from its test would go on from the group record instead of the one under test.
    TPositionSauvee position(T_Historique());
    return HistoriqueAllerAuGroupe() ? C_Historique().*champ : 0;
}

// The walk of a teacher or a subject: its own records, and a detail whose group mixes that field.
bool ParcourirParReferenceMelangee(uint32_t EnregistrementHistorique::*champ, uint32_t numero, int64_t annee, bool tous,
                                   RappelHistorique rappel, void* donnees) {
    // In a group record 0 stands for a mixed field, so a walk for 0 would pick up mixed groups as
    // if they belonged to someone.
    if (numero == 0) return false;
    return ParcourirParAnnee(
        annee,
        [&] {
            // Unless all records are asked for, a result is given once. Take a group with details
            // by teachers 8 and 9: its Professeur is 0, so the walk for 8 gives the detail of 8.
            // If both details are by 8 and differ by class, the group itself holds 8, is given,
            // and its details are passed over. The group is looked up last, as that costs a move.
            const EnregistrementHistorique& r = C_Historique();
            if (r.*champ != numero) return false;
            return tous || r.EstGroupe != 0 || ChampDuGroupe(champ) == 0;
        },
        rappel, donnees);
}

// The simpler walk, for the level and the meta-subject. Adding a row zeroes the subject, teacher
// or class of a group but not these two, so the group record can stand for its details.
bool ParcourirParReference(uint32_t EnregistrementHistorique::*champ, uint32_t numero, int64_t annee, bool tous, RappelHistorique rappel,
                           void* donnees) {
    if (numero == 0) return false;
    return ParcourirParAnnee(
        annee, [&] { return C_Historique().*champ == numero && (tous || C_Historique().EstGroupe != 0); }, rappel, donnees);
}

// Answering True stops a walk, which then answers True itself: this turns any walk into a test of
// existence.
bool ArreterAuPremier(void*) { return true; }

// Runs `walk` with the other table's record made current, its cursor kept.
template <class Walk>
bool SurAutreTable(const TUniteTable& unite, uint32_t numero, Walk walk) {
    // Answering False here lets callers pass a reference that may be 0, such as an unset teacher.
    // The result also starts at False, which is the answer if the walk is not run.
    if (numero == 0 || !unite.Table()) return false;
    bool resultat = false;
    SurEnregistrement(unite, numero, [&] { resultat = walk(); });
    return resultat;
}

// Lists the record numbers before anything is modified. Changing a field that the walked index
// uses would move the record within that index during the walk, so the callers modify from this
// list afterwards. It asks for all years (-1) and for the details too.
std::vector<uint32_t> NumerosVisites(bool (*parcourir)(RappelHistorique, void*, int64_t, bool)) {
    std::vector<uint32_t> numeros;
    parcourir(
        [](void* p) {
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroHistorique());
            return false;
        },
        &numeros, -1, true);
    return numeros;
}

// A group record (an existing record that becomes one, or a new one) made from its row.
EnregistrementHistorique DepuisLigne(const LigneHistorique& l) {
    // Ident, Groupe, EstGroupe and Nombre stay 0 here; the caller sets the count, and
    // CreerHistoriqueGroupe the two group fields.
    EnregistrementHistorique r;
    HistoriqueInitialiser(r);
    r.Annee = l.Annee;
    r.Eleve = l.Eleve;
    r.Matiere = l.Matiere;
    r.MetaMatiere = l.MetaMatiere;
    r.Professeur = l.Professeur;
    r.Etablissement = l.Etablissement;
    r.Classe = l.Classe;
    r.Niveau = l.Niveau;
    r.MoyenneEleve = l.MoyenneEleve;
    r.MoyenneClasse = l.MoyenneClasse;
    return r;
}

// A new record; its ident, once given, is its own group's when it is a group record.
bool CreerHistoriqueGroupe(EnregistrementHistorique r, bool groupe, uint32_t identGroupe) {
    r.EstGroupe = groupe ? 1 : 0;
    r.Groupe = identGroupe;
    // Creation leaves the new record current. The next line reads its Ident from the buffer, and
    // AjouterLigneCourante does the same to attach the details.
    if (!HistoriqueCreer(r)) return false;
    if (groupe) return HistoriqueModifierGroupe(C_Historique().Ident);
    return true;
}

// The row's averages merged into the record (weights: its count and 1).
void CumulerDans(EnregistrementHistorique& r, const LigneHistorique& l) {
    // Tested before the average is replaced. A stored average that is not numeric has no weight,
    // so the first numeric row takes its place and the count stays as it was; tested afterwards,
    // that row would be counted twice.
    const bool numerique = NoteEstNumerique(r.MoyenneEleve);
    r.MoyenneEleve = HistoriqueCumulerNotes(r.MoyenneEleve, l.MoyenneEleve, r.Nombre);
    // Uses the same count as the pupil's average, hence the increment comes after both.
    r.MoyenneClasse = HistoriqueCumulerNotes(r.MoyenneClasse, l.MoyenneClasse, r.Nombre);
    if (numerique) ++r.Nombre;
}

// Three outcomes: no record for the year, pupil and meta-subject, and one is created; a match that
// already mixes, and both it and a detail take the row; a match that does not mix, which either
// absorbs the row or splits.
void AjouterLigneCourante(const LigneHistorique& l) {
    if (!T_Historique()) return;
    // Restores the caller's cursor on all the return paths below, whatever records were visited or
    // created.
    TPositionSauvee position(T_Historique());
    EnregistrementHistorique& b = C_Historique();
    HistoriqueInitialiser(b);
    b.Annee = l.Annee;
    b.Niveau = l.Niveau;
    b.Eleve = l.Eleve;
    b.MetaMatiere = l.MetaMatiere;
    // Subject, teacher and class are left at 0, the lowest key, so the search stops on the first
    // record at or after it: the mixed group when there is one, else the single record.
    StockageChercherCle(T_Historique(), kIndexCleHistorique);
    // The search may have landed on a later key, for another pupil or year, so a positive status
    // alone does not prove a match.
    const bool trouve = StockageStatut > 0 && b.Annee == l.Annee && b.Eleve == l.Eleve && b.MetaMatiere == l.MetaMatiere;
    if (!trouve) {
        EnregistrementHistorique r = DepuisLigne(l);
        r.Nombre = 1;
        CreerHistoriqueGroupe(r, true, 0);
        return;
    }
    // A row whose pupil average is not numeric may create a record, as above, but it does not
    // alter an existing one.
    if (!NoteEstNumerique(l.MoyenneEleve)) return;
    // A copy, because b is the live buffer and is cleared or overwritten by the steps below.
    EnregistrementHistorique trouvee = b;
    // A field at 0 is the mark of a mix. Once at 0 it stays there: the tests below can only keep a
    // field or clear it.
    if (trouvee.Matiere == 0 || trouvee.Professeur == 0 || trouvee.Classe == 0) {
        // a group that already mixes: it takes the row, then its detail does
        if (trouvee.Matiere != l.Matiere) trouvee.Matiere = 0;
        if (trouvee.Professeur != l.Professeur) trouvee.Professeur = 0;
        if (trouvee.Classe != l.Classe) trouvee.Classe = 0;
        CumulerDans(trouvee, l);
        // Must come before the buffer is cleared: HistoriqueModifier works on the current record
        // and takes its Ident and file key from the buffer.
        HistoriqueModifier(trouvee);
        const uint32_t identGroupe = trouvee.Ident;
        HistoriqueInitialiser(b);
        b.Annee = l.Annee;
        b.Niveau = l.Niveau;
        b.Eleve = l.Eleve;
        b.MetaMatiere = l.MetaMatiere;
        b.Matiere = l.Matiere;
        b.Professeur = l.Professeur;
        b.Classe = l.Classe;
        // With all seven parts filled, this looks for the detail of that very subject, teacher and
        // class. When it is there it takes the row into its average, else a new detail is attached
        // to the group.
        if (UniteHistorique->Chercher(kIndexCleHistorique)) {
            EnregistrementHistorique detail = C_Historique();
            CumulerDans(detail, l);
            HistoriqueModifier(detail);
        } else {
            EnregistrementHistorique r = DepuisLigne(l);
            r.Nombre = 1;
            CreerHistoriqueGroupe(r, false, identGroupe);
        }
        return;
    }
    // Built as the group this row and the found record would share: fields on which they agree are
    // kept, the others fall to 0. Example: subject 5, teacher 8, class 3 against subject 5,
    // teacher 9, class 3 gives 5, 0, 3, so the record must split.
    EnregistrementHistorique candidat = DepuisLigne(l);
    bool remis = false;
    if (candidat.Matiere != trouvee.Matiere) candidat.Matiere = 0, remis = true;
    if (candidat.Professeur != trouvee.Professeur) candidat.Professeur = 0, remis = true;
    if (candidat.Classe != trouvee.Classe) candidat.Classe = 0, remis = true;
    // Computed while the found record still has its old average and count. A stored 12 with count
    // 2 and a row of 15 give (12 x 2 + 15) / 3 = 13.
    candidat.MoyenneEleve = HistoriqueCumulerNotes(trouvee.MoyenneEleve, l.MoyenneEleve, trouvee.Nombre);
    candidat.MoyenneClasse = HistoriqueCumulerNotes(trouvee.MoyenneClasse, l.MoyenneClasse, trouvee.Nombre);
    // Same subject, teacher and class: the found record takes the new averages and no detail is
    // needed.
    if (!remis) {
        trouvee.MoyenneEleve = candidat.MoyenneEleve;
        trouvee.MoyenneClasse = candidat.MoyenneClasse;
        ++trouvee.Nombre;
        HistoriqueModifier(trouvee);
        return;
    }
    // the single record splits: a new group record, the found one and the row its details
    const uint32_t numeroTrouvee = NumeroHistorique();
    // The group counts the rows behind its average: a numeric record with count 2 plus this row
    // gives 3. If the old average is not numeric, the row is the sole contributor and the count is
    // 1.
    candidat.Nombre = NoteEstNumerique(trouvee.MoyenneEleve) ? trouvee.Nombre + 1 : 1;
    // The group comes first since its Ident is what the details refer to. Its key differs from the
    // found record's by at least one field set to 0. If creation fails, the found record is left
    // as it was.
    if (!CreerHistoriqueGroupe(candidat, true, 0)) return;
    const uint32_t identGroupe = C_Historique().Ident;
    // The found record has to be current again before it is modified. It keeps its own averages
    // and count and just becomes a detail of the new group.
    if (StockageAllerAuRecord(T_Historique(), numeroTrouvee)) {
        trouvee.Groupe = identGroupe;
        trouvee.EstGroupe = 0;
        HistoriqueModifier(trouvee);
    }
    EnregistrementHistorique r = DepuisLigne(l);
    r.Nombre = 1;
    CreerHistoriqueGroupe(r, false, identGroupe);
}

} // namespace

DescriptionTable DescriptionHistoriques() {
    DescriptionTable d;
    DecrireEnregistrement<EnregistrementHistorique>(d);
    d.Tag = kTagHistorique;
    d.NumeroTable = kNumeroTableHistorique;
    d.EmplacementCompteur = kCompteurHistorique;
    d.OctetCommande = 0x5E;
    d.TailleDisque = kTailleHistorique;
    // One disk layout is known. A change of size or offsets needs another entry here so that
    // existing records can still be read.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleHistorique, DecoderHistorique}};
    d.Coder = CoderHistorique;
    // Numbers 2 to 6 are defined by DefinirIndexHistorique and 7 is the file key's.
    d.NombreIndex = 7;
    d.DefinirIndex = DefinirIndexHistorique;
    d.IndexCleFichier = kIndexFichierHistorique;
    // the history is the school base's own: a teacher's marks file brings none
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(EnregistrementHistorique, Historiques, HistoriqueCourant, *UniteHistorique)

void HistoriquesDefinir() { UniteHistorique->DefinirTable(); }
// InitialiserHistoriques must have run: this function, HistoriquesDefinir and HistoriquesDeclarer
// use the unit directly, without the null test made elsewhere.
void HistoriquesLiberer() { UniteHistorique->LibererTable(); }
void HistoriquesDeclarer() { UniteHistorique->DeclarerTable(); }
uint32_t HistoriquesTailleDisque(uint32_t nombre) { return nombre * kTailleHistorique; }

void HistoriquesSauver(FluxBase& flux, const std::vector<uint32_t>* idents) {
    if (!T_Historique()) return;
    if (idents) {
        UniteHistorique->Enregistrer(flux, idents);
        return;
    }
    // The full save follows the group index, so that in the file a group record comes before its
    // details. With a list of idents, the unit's own save is used instead.
    TPositionSauvee position(T_Historique());
    for (bool ok = StockageAllerAuPremier(T_Historique(), kIndexGroupeHistorique); ok;
         ok = StockageAllerAuSuivant(T_Historique(), kIndexGroupeHistorique))
        UniteHistorique->EcrireEnregistrement(flux);
}

void HistoriquesRecalerCompteur() {
    if (T_Historique()) UniteHistorique->AjusterDernierIdent();
}

bool HistoriquesTrouverParCle(uint32_t cle) { return T_Historique() && UniteHistorique->TrouverParCleFichier(cle); }

// Moves the cursor and leaves it there, on success, at the group. A group record carries its own
// Ident in Groupe and so finds itself. ChampDuGroupe is the variant that puts the cursor back.
bool HistoriqueAllerAuGroupe() {
    if (!T_Historique() || NumeroHistorique() == 0) return false;
    const uint32_t groupe = C_Historique().Groupe;
    return groupe != 0 && UniteHistorique->TrouverParIdent(groupe);
}

// 0 covers two cases: a group that mixes several teachers, and no current record or no group to
// read. The same holds for the subject below.
uint32_t HistoriqueLireProfesseurDuGroupe() { return ChampDuGroupe(&EnregistrementHistorique::Professeur); }
uint32_t HistoriqueLireMatiereDuGroupe() { return ChampDuGroupe(&EnregistrementHistorique::Matiere); }

bool HistoriqueExistePourClasseEtAnnee(uint32_t annee, uint32_t classe) {
    if (!T_Historique()) return false;
    TPositionSauvee position(T_Historique());
    HistoriqueInitialiser(C_Historique());
    C_Historique().Classe = classe;
    C_Historique().Annee = annee;
    StockageChercherCle(T_Historique(), kIndexClasseHistorique);
    // The search can stop on a neighbouring key, so both parts are compared again.
    return StockageStatut > 0 && C_Historique().Classe == classe && C_Historique().Annee == annee;
}

// ---------------------------------------------------------------- years

std::string LibelleAnneeHistorique(uint32_t annee) { return std::to_string(annee) + " - " + std::to_string(annee + 1); }

std::string LireAnneeHistoriqueEleve(uint32_t eleve) {
    if (!T_Historique() || eleve == 0) return {};
    TPositionSauvee position(T_Historique());
    HistoriqueInitialiser(C_Historique());
    C_Historique().Eleve = eleve;
    // Annee is descending in this index, so the highest value sorts before the pupil's real years
    // and the search lands on the latest one.
    C_Historique().Annee = 0xFFFFFFFFu;
    StockageChercherCle(T_Historique(), kIndexEleveAnneeHistorique);
    // A pupil without history makes the search land on another pupil or on nothing.
    if (StockageStatut <= 0 || C_Historique().Eleve != eleve) return {};
    return LibelleAnneeHistorique(C_Historique().Annee);
}

std::vector<int32_t> HistoriquesAnnees() {
    // The set removes duplicates and gives the years in ascending order. Group records are enough,
    // since a detail has the year of its group.
    std::set<int32_t> annees;
    ParcourirNumeros(T_Historique(), [&] {
        if (C_Historique().EstGroupe) annees.insert(int32_t(C_Historique().Annee));
        return false;
    });
    return {annees.begin(), annees.end()};
}

uint32_t HistoriquesCompterAnnees() { return uint32_t(HistoriquesAnnees().size()); }

// Counts for the class current in its own table, over its group records; the set keeps one entry
// per year.
uint32_t ClasseCompterAnneesHistoriques() {
    std::set<uint32_t> annees;
    ClasseParcourirHistoriques(
        [](void* p) {
            static_cast<std::set<uint32_t>*>(p)->insert(C_Historique().Annee);
            return false;
        },
        &annees, -1, false);
    return uint32_t(annees.size());
}

std::string HistoriqueLibelleAnnee() {
    if (!T_Historique() || NumeroHistorique() == 0) return {};
    return LibelleAnneeHistorique(C_Historique().Annee);
}

std::string HistoriquesLibellesAnnees() {
    std::string texte;
    // Two years, 2021 and 2022, give "2021 - 2022, 2022 - 2023".
    for (int32_t annee : HistoriquesAnnees()) texte += (texte.empty() ? "" : ", ") + LibelleAnneeHistorique(uint32_t(annee));
    return texte;
}

int32_t AnneeDeDate(double date) {
    // A TDateTime counts days from 30 December 1899; the bounds are 1 January of year 1 and 31
    // December 9999. Not-a-number would pass both comparisons, hence the separate test. Year 1
    // doubles as the answer for an unusable date, and the two functions below reject it.
    if (!std::isfinite(date) || date < -693593 || date > 2958465) return 1;
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(TDateTime(date), annee, mois, jour);
    return annee;
}

bool EstAnneePrecedente(double date) {
    const int32_t annee = AnneeDeDate(date);
    // Compares calendar years with the year in which the school year starts: for one starting in
    // September 2023, a date in 2022 answers True.
    return annee != 1 && AnneeDeDate(LireCalendrier().PremierJour) == annee + 1;
}

bool EstAvantAnneePrecedente(double date) {
    const int32_t annee = AnneeDeDate(date);
    // The year before that: with the same start in 2023, a date in 2021 answers True.
    return annee != 1 && AnneeDeDate(LireCalendrier().PremierJour) == annee + 2;
}

// ---------------------------------------------------------------- mutators

void HistoriqueInitialiser(EnregistrementHistorique& r) { std::memset(&r, 0, sizeof r); }

bool HistoriqueCreer(const EnregistrementHistorique& r) {
    if (!T_Historique()) return false;
    // Worked on as a copy so that the file key can be cleared: a record copied from another must
    // not carry that one's key.
    EnregistrementHistorique copie = r;
    copie.CleFichier = 0;
    return UniteHistorique->Creer(&copie, CM_CREER_HISTORIQUE);
}

bool HistoriqueModifier(const EnregistrementHistorique& r) {
    if (!T_Historique() || NumeroHistorique() == 0) return false;
    EnregistrementHistorique copie = r;
    // The image may come from elsewhere, but the record's identity does not change: file key and
    // Ident are those of the current record. The caller must therefore be on the right record.
    copie.CleFichier = C_Historique().CleFichier;
    copie.Ident = C_Historique().Ident;
    return UniteHistorique->Modifier(&copie, CM_MODIFIER_HISTORIQUE);
}

bool HistoriqueModifierGroupe(uint32_t ident) { return ModifierChampHistorique(CM_MODIFIER_GROUPE_HISTORIQUE, &EnregistrementHistorique::Groupe, ident); }

bool HistoriqueModifierClasse(uint32_t classe) {
    return ReferencePermise(UniteClasses(), classe) && ModifierChampHistorique(CM_MODIFIER_CLASSE_HISTORIQUE, &EnregistrementHistorique::Classe, classe);
}
bool HistoriqueModifierMetaMatiere(uint32_t metaMatiere) {
    return ReferencePermise(UniteMetaMatieres(), metaMatiere) &&
           ModifierChampHistorique(CM_MODIFIER_METAMATIERE_HISTORIQUE, &EnregistrementHistorique::MetaMatiere, metaMatiere);
}
bool HistoriqueModifierNiveau(uint32_t niveau) {
    return ReferencePermise(UniteNiveaux(), niveau) && ModifierChampHistorique(CM_MODIFIER_NIVEAU_HISTORIQUE, &EnregistrementHistorique::Niveau, niveau);
}
bool HistoriqueModifierEleve(uint32_t eleve) {
    return ReferencePermise(UniteEleves(), eleve) && ModifierChampHistorique(CM_MODIFIER_ELEVE_HISTORIQUE, &EnregistrementHistorique::Eleve, eleve);
}
bool HistoriqueModifierProfesseur(uint32_t professeur) {
    return ReferencePermise(UniteProfesseurs(), professeur) &&
           ModifierChampHistorique(CM_MODIFIER_PROFESSEUR_HISTORIQUE, &EnregistrementHistorique::Professeur, professeur);
}

void HistoriqueSupprimer() {
    if (!T_Historique() || NumeroHistorique() == 0) return;
    UniteHistorique->Supprimer(CM_SUPPRIMER_HISTORIQUE);
}

// Deletes the class's history for one year, or for all with a negative year, then the pupils,
// teachers and class marked Historique that no history record mentions any longer.
void HistoriqueSupprimerClasse(uint32_t classe, int64_t annee) {
    if (!T_Historique() || !EnregistrementExiste(UniteClasses(), classe)) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_HISTORIQUE_CLASSE);
    TCrochetTable crochet;
    uint32_t niveau = 0;
    // Read first: the class may be deleted at the end, and the level decides whether the annual
    // appreciations are concerned.
    SurEnregistrement(UniteClasses(), classe, [&] { niveau = ClasseCourante().Niveau; });
    const bool quatrieme = niveau != 0 && niveau == NiveauQuatrieme();
    std::set<uint32_t> eleves, professeurs, classes{classe};
    struct Collecte {
        std::set<uint32_t>* Eleves;
        std::set<uint32_t>* Professeurs;
    } collecte{&eleves, &professeurs};
    // The class is made current because ClasseParcourirHistoriques reads it from there. Details
    // are included, as they may name teachers whose group shows 0.
    SurAutreTable(UniteClasses(), classe, [&] {
        return ClasseParcourirHistoriques(
            [](void* p) {
                auto& c = *static_cast<Collecte*>(p);
                // The references are noted before the deletion, after which the record can no
                // longer be read.
                c.Eleves->insert(C_Historique().Eleve);
                c.Professeurs->insert(C_Historique().Professeur);
                HistoriqueSupprimer();
                return false;
            },
            &collecte, annee, true);
    });
    // Comes before the clean-up of pupils, because the walk needs the pupil's record to be
    // current.
    if (quatrieme) {
        for (uint32_t eleve : eleves)
            SurAutreTable(UniteEleves(), eleve, [&] {
                return AppreciationsAnnuellesParcourirSansServiceEleve(
                    [](void* p) {
                        if (AppreciationAnnuelleCourante().Niveau == *static_cast<uint32_t*>(p)) AppreciationAnnuelleSupprimer();
                        return false;
                    },
                    &niveau);
            });
    }
    // the historical records nothing refers to any more
    for (uint32_t eleve : eleves)
        SurAutreTable(UniteEleves(), eleve, [&] {
            // Must follow the deletions above, as the test looks for remaining records of any
            // year. It is made from inside the pupil's own record, so the nested call has to leave
            // that pupil current for the deletion. The teacher and class steps work alike.
            if (EleveCourant().Historique && !EleveAHistorique(eleve)) SupprimerEleve();
            return false;
        });
    for (uint32_t professeur : professeurs)
        SurAutreTable(UniteProfesseurs(), professeur, [&] {
            if (ProfesseurCourant().Historique && !ProfesseurAHistorique(professeur)) SupprimerProfesseur();
            return false;
        });
    SurAutreTable(UniteClasses(), classe, [&] {
        if (ClasseCourante().Historique && !ClasseAHistorique(classe)) SupprimerClasse();
        return false;
    });
}

void HistoriqueAjouterLigne(const LigneHistorique& ligne, int base) {
    // The guard outlives the inner call, so the saved cursor is put back while the chosen base is
    // still the current one.
    TBaseHistorique garde(base);
    AjouterLigneCourante(ligne);
}

TNote HistoriqueCumulerNotes(TNote stockee, TNote nouvelle, uint32_t poids) {
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    // A stored value that is not numeric gets coefficient 0, which leaves the new one alone. The
    // weight is capped at 255 before the product is narrowed to 16 bits: with a count of 300, the
    // new value weighs 1 in 256.
    const uint32_t coefficient = NoteEstNumerique(stockee) ? std::min<uint32_t>(poids, 255) * kNoteUn : 0;
    ListeNotesAjouter(stockee, uint16_t(coefficient), false, false, false, kNoteVingt, false, liste);
    ListeNotesAjouter(nouvelle, kNoteUn, false, false, false, kNoteVingt, false, liste);
    const TNote moyenne = ListeNotesCalculerMoyenne(liste, true, kNoteUn, kNoteUn, 0, kNoteVingt);
    // The list is released here, after the average has been taken from it.
    ListeNotesLiberer(liste);
    return moyenne;
}

// ---------------------------------------------------------------- walks

bool HistoriquesParcourirAnnee(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    return ParcourirParAnnee(annee, [tous] { return tous || C_Historique().EstGroupe != 0; }, rappel, donnees);
}

bool EleveParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    // Read before the key is prepared; a pupil must be current in its own table, else the walk
    // answers False.
    const uint32_t eleve = NumeroCourant(UniteEleves());
    if (!T_Historique() || eleve == 0) return false;
    HistoriqueInitialiser(C_Historique());
    C_Historique().Eleve = eleve;
    // the year's key part is descending: the highest year comes first
    C_Historique().Annee = 0xFFFFFFFFu;
    return ParcourirHistoriquesDepuis(
        kIndexEleveHistorique, true, [eleve] { return C_Historique().Eleve == eleve; },
        [annee, tous] {
            // The year filters and does not stop the walk: it is the last part of the key, so
            // records of the wanted year may still follow those of other years.
            return (annee < 0 || C_Historique().Annee == uint32_t(annee)) && (tous || C_Historique().EstGroupe != 0);
        },
        rappel, donnees);
}

bool ClasseParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    const uint32_t classe = NumeroCourant(UniteClasses());
    if (!T_Historique() || classe == 0) return false;
    HistoriqueInitialiser(C_Historique());
    C_Historique().Classe = classe;
    // The year is the second part of this key, so one year forms a contiguous run and its end
    // stops the walk. Year 0 is the lowest start when all years are wanted.
    C_Historique().Annee = annee < 0 ? 0 : uint32_t(annee);
    return ParcourirHistoriquesDepuis(
        kIndexClasseHistorique, true,
        [classe, annee] { return C_Historique().Classe == classe && (annee < 0 || C_Historique().Annee == uint32_t(annee)); },
        [tous] { return tous || C_Historique().EstGroupe != 0; }, rappel, donnees);
}

bool ProfesseurParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    return ParcourirParReferenceMelangee(&EnregistrementHistorique::Professeur, NumeroCourant(UniteProfesseurs()), annee, tous, rappel, donnees);
}

bool MatiereParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    return ParcourirParReferenceMelangee(&EnregistrementHistorique::Matiere, NumeroCourant(UniteMatieres()), annee, tous, rappel, donnees);
}

bool NiveauParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    return ParcourirParReference(&EnregistrementHistorique::Niveau, NumeroCourant(UniteNiveaux()), annee, tous, rappel, donnees);
}

bool MetaMatiereParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous) {
    return ParcourirParReference(&EnregistrementHistorique::MetaMatiere, NumeroCourant(UniteMetaMatieres()), annee, tous, rappel, donnees);
}

bool HistoriqueParcourirDetails(RappelHistorique rappel, void* donnees) {
    if (!T_Historique() || NumeroHistorique() == 0) return false;
    // Taken before the buffer is cleared to build the key. It works from the group record as well
    // as from one of its details, since both hold the same Groupe.
    const uint32_t groupe = C_Historique().Groupe;
    HistoriqueInitialiser(C_Historique());
    C_Historique().Groupe = groupe;
    // EstGroupe sorts 1 before 0, so starting at 0 passes over the group record itself.
    C_Historique().EstGroupe = 0;
    return ParcourirHistoriquesDepuis(
        kIndexGroupeHistorique, true, [groupe] { return C_Historique().Groupe == groupe && C_Historique().EstGroupe == 0; },
        [] { return true; }, rappel, donnees);
}

// Makes the pupil current in its own table, where the walk looks for it, and stops at the first
// record, detail or group. The five tests that follow use the same pattern for their own table.
bool EleveAHistorique(uint32_t eleve) {
    return SurAutreTable(UniteEleves(), eleve, [] { return EleveParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool ProfesseurAHistorique(uint32_t professeur) {
    return SurAutreTable(UniteProfesseurs(), professeur, [] { return ProfesseurParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool ClasseAHistorique(uint32_t classe) {
    return SurAutreTable(UniteClasses(), classe, [] { return ClasseParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool NiveauAHistorique(uint32_t niveau) {
    return SurAutreTable(UniteNiveaux(), niveau, [] { return NiveauParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool MetaMatiereAHistorique(uint32_t metaMatiere) {
    return SurAutreTable(UniteMetaMatieres(), metaMatiere, [] { return MetaMatiereParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool MatiereAHistorique(uint32_t matiere) {
    return SurAutreTable(UniteMatieres(), matiere, [] { return MatiereParcourirHistoriques(ArreterAuPremier, nullptr, -1, true); });
}
bool EtablissementAHistorique(uint32_t etablissement) {
    if (etablissement == 0) return false;
    // No index starts with this field, so the records are visited by number until one matches.
    return ParcourirNumeros(T_Historique(), [&] { return C_Historique().Etablissement == etablissement; });
}

std::string ClasseHistoriqueEleve(uint32_t eleve) {
    if (!T_Historique() || eleve == 0) return {};
    uint32_t classe = 0;
    {
        // The inner block limits the saved position: the history cursor is restored before the
        // class table is visited. The class is that of a record from the pupil's latest year.
        TPositionSauvee position(T_Historique());
        HistoriqueInitialiser(C_Historique());
        C_Historique().Eleve = eleve;
        C_Historique().Annee = 0xFFFFFFFFu;
        StockageChercherCle(T_Historique(), kIndexEleveAnneeHistorique);
        if (StockageStatut > 0 && C_Historique().Eleve == eleve) classe = C_Historique().Classe;
    }
    std::string nom;
    SurEnregistrement(UniteClasses(), classe, [&] { nom = ClasseCourante().Nom.Texte(); });
    return nom;
}

namespace {
// Every record of the `de` of a table moved to `vers` through the field's mutator.
void RemplacerDans(const TUniteTable& unite, uint32_t de, uint32_t vers, bool (*parcourir)(RappelHistorique, void*, int64_t, bool),
                   bool (*modifier)(uint32_t)) {
    if (!T_Historique() || de == 0 || de == vers) return;
    std::vector<uint32_t> numeros;
    // The walk takes its reference from the other table's cursor, so `de` is made current while
    // the numbers are gathered.
    SurEnregistrement(unite, de, [&] { numeros = NumerosVisites(parcourir); });
    TPositionSauvee position(T_Historique());
    // The mutator refuses a `vers` that does not exist, and the records then keep `de`. A `vers`
    // of 0 clears the reference.
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(T_Historique(), n)) modifier(vers);
}
} // namespace

void EleveRemplacerDansHistoriques(uint32_t de, uint32_t vers) {
    RemplacerDans(UniteEleves(), de, vers, EleveParcourirHistoriques, HistoriqueModifierEleve);
}
void ProfesseurRemplacerDansHistoriques(uint32_t de, uint32_t vers) {
    RemplacerDans(UniteProfesseurs(), de, vers, ProfesseurParcourirHistoriques, HistoriqueModifierProfesseur);
}
void ClasseRemplacerDansHistoriques(uint32_t de, uint32_t vers) {
    RemplacerDans(UniteClasses(), de, vers, ClasseParcourirHistoriques, HistoriqueModifierClasse);
}

// Works for the subject current in its table: the numbers are listed first, then the meta-subject,
// a key part of the index being walked, is changed in a second pass.
void MatiereReporterMetaMatiereHistoriques(uint32_t metaMatiere) {
    if (!T_Historique()) return;
    const std::vector<uint32_t> numeros = NumerosVisites(MatiereParcourirHistoriques);
    TPositionSauvee position(T_Historique());
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(T_Historique(), n)) HistoriqueModifierMetaMatiere(metaMatiere);
}

// The same two passes for the class current in its table, details included, so that a group and
// its details keep the same level.
void ClasseReporterNiveauHistoriques(uint32_t niveau) {
    if (!T_Historique()) return;
    const std::vector<uint32_t> numeros = NumerosVisites(ClasseParcourirHistoriques);
    TPositionSauvee position(T_Historique());
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(T_Historique(), n)) HistoriqueModifierNiveau(niveau);
}

std::vector<int32_t> HistoriquesAnneesDeBase(int base) {
    TBaseHistorique garde(base);
    return HistoriquesAnnees();
}

int32_t NombreAppreciationsQuatriemeDeBase(int base) {
    // Set before the level is looked up, so that the level and the count both come from the chosen
    // base.
    TBaseHistorique garde(base);
    const uint32_t niveau = NiveauQuatrieme();
    return niveau ? int32_t(AppreciationsAnnuellesCompterNiveau(niveau)) : 0;
}

void InitialiserHistoriques() {
    // The unit comes first, since the table functions work through it; the neighbours are needed
    // before a record is read or written.
    ConstruireUnite(UniteHistorique, DescriptionHistoriques());
    ElevesHis_ = VoisineDeUnite(UniteEleves);
    MatieresHis_ = VoisineDeUnite(UniteMatieres);
    MetaMatieresHis_ = VoisineDeUnite(UniteMetaMatieres);
    ProfesseursHis_ = VoisineDeUnite(UniteProfesseurs);
    EtablissementsHis_ = VoisineDeUnite(UniteEtablissements);
    ClassesHis_ = VoisineDeUnite(UniteClasses);
    NiveauxHis_ = VoisineDeUnite(UniteNiveaux);
    // the lower rooms' tables ask the history through their port
    ResultatsDonnees.EleveAHistorique = EleveAHistorique;
    ResultatsDonnees.ClasseAHistorique = ClasseAHistorique;
    ResultatsDonnees.MatiereAHistorique = MatiereAHistorique;
    ResultatsDonnees.ProfesseurAHistorique = ProfesseurAHistorique;
    ResultatsDonnees.ClasseHistoriqueEleve = ClasseHistoriqueEleve;
    ResultatsDonnees.TransfererHistoriqueEleve = EleveRemplacerDansHistoriques;
    ResultatsDonnees.TransfererHistoriqueClasse = ClasseRemplacerDansHistoriques;
    ResultatsDonnees.TransfererHistoriqueProfesseur = ProfesseurRemplacerDansHistoriques;
}

void FinaliserHistoriques() {
    // A freshly built port supplies the default functions. They are put back before the unit is
    // destroyed, so that the port no longer leads to this table once it is gone.
    const ResultatsPourDonnees defaut;
    ResultatsDonnees.EleveAHistorique = defaut.EleveAHistorique;
    ResultatsDonnees.ClasseAHistorique = defaut.ClasseAHistorique;
    ResultatsDonnees.MatiereAHistorique = defaut.MatiereAHistorique;
    ResultatsDonnees.ProfesseurAHistorique = defaut.ProfesseurAHistorique;
    ResultatsDonnees.ClasseHistoriqueEleve = defaut.ClasseHistoriqueEleve;
    ResultatsDonnees.TransfererHistoriqueEleve = defaut.TransfererHistoriqueEleve;
    ResultatsDonnees.TransfererHistoriqueClasse = defaut.TransfererHistoriqueClasse;
    ResultatsDonnees.TransfererHistoriqueProfesseur = defaut.TransfererHistoriqueProfesseur;
    UniteHistorique.reset();
}

} // namespace tvl
