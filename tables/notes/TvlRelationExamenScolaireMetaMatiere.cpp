/*
 * Stores the links between school exams and reference subjects, and fills them from the standard
 * matrix. On disk a link names its exam and subject by ident, in memory by record number; the
 * decoder and encoder translate through the two neighbour tables. Searches and walks write their
 * key into the current record buffer and then follow an index, so they move the cursor, and the
 * functions that must not disturb it save the position first. The unit and the neighbours have to
 * be initialised before use, and many of the entry points return early while there is no table.
 */
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/notes/ExamensScolairesStandard.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {

namespace {

constexpr int kNumeroTableRelationExamenScolaireMetaMatiere = 19;
constexpr uint32_t kIndexExamenMatiere = 2;
constexpr uint32_t kIndexExamenOrdre = 3;

std::unique_ptr<TUniteTable> UniteRelationExamenScolaireMetaMatiere;
TableVoisine Examens_, MetaMatieresRelationExamenScolaireMetaMatiere_;

RelationExamenMetaMatiere& C_RelationExamenScolaireMetaMatiere() { return Courant<RelationExamenMetaMatiere>(*UniteRelationExamenScolaireMetaMatiere); }
// Null as long as the unit is not built, whereas the accessor above dereferences it
// unconditionally. Test this one before touching the current record.
TTableStockage* T_RelationExamenScolaireMetaMatiere() { return UniteRelationExamenScolaireMetaMatiere ? UniteRelationExamenScolaireMetaMatiere->Table() : nullptr; }

// A merge maps the idents read through its correspondence; an ident without one, or naming no
// record, leaves the reference at 0.
bool DecoderRelationExamenScolaireMetaMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    // The offsets mirror those of the encoder and add up to 24 bytes: four 4-byte numbers, 4 bytes
    // of code, 2 of coefficient and two 1-byte flags. CleFichier is not part of the disk form,
    // which is why the memory record is 28 bytes.
    auto& r = *static_cast<RelationExamenMetaMatiere*>(m);
    r.Ident = LireU32(d);
    r.Examen = NumeroDepuisIdentLu(Examens_, LireU32(d + 4));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieresRelationExamenScolaireMetaMatiere_, LireU32(d + 8));
    r.Ordre = LireU32(d + 12);
    r.Code.Lire(d + 16);
    r.Coefficient = LireU16(d + 20);
    r.Facultative = d[22];
    r.HorsTotal = d[23];
    return true;
}

void CoderRelationExamenScolaireMetaMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationExamenMetaMatiere*>(m);
    // Clearing the whole record first means that a byte no field writes goes to disk as 0 instead
    // of leftover memory.
    std::memset(d, 0, kTailleRelationExamenDisque);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Examens_, r.Examen), d + 4);
    EcrireU32(IdentPourDisque(MetaMatieresRelationExamenScolaireMetaMatiere_, r.MetaMatiere), d + 8);
    EcrireU32(r.Ordre, d + 12);
    r.Code.Ecrire(d + 16);
    EcrireU16(r.Coefficient, d + 20);
    d[22] = r.Facultative;
    d[23] = r.HorsTotal;
}

void DefinirIndexRelationExamenScolaireMetaMatiere(TTableStockage* t) {
    // The key parts point into the current record buffer itself. That is why a search only has to
    // set Examen and MetaMatiere, or Examen and Ordre, in the current record before using the
    // index.
    const auto& b = EnregistrementCourant<RelationExamenMetaMatiere>(t);
    StockageDefinirIndex(t, kIndexExamenMatiere, 2, true);
    StockageDefinirPartieCle(t, kIndexExamenMatiere, 1, &b.Examen, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexExamenMatiere, 2, &b.MetaMatiere, 4, ComparerCardinal);
    // Not unique, unlike the index above: two subjects of one exam may carry the same order.
    StockageDefinirIndex(t, kIndexExamenOrdre, 2, false);
    StockageDefinirPartieCle(t, kIndexExamenOrdre, 1, &b.Examen, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexExamenOrdre, 2, &b.Ordre, 4, ComparerCardinal);
}

// The cursors of the exams and the reference subjects, saved for the life of the object.
class CurseursVoisins {
public:
    CurseursVoisins() {
        if (Examens_.SauverPosition) Examens_.SauverPosition();
        if (MetaMatieresRelationExamenScolaireMetaMatiere_.SauverPosition) MetaMatieresRelationExamenScolaireMetaMatiere_.SauverPosition();
    }
    // Restores in the reverse order of saving. Each pointer is tested, as a neighbour left empty
    // has no cursor to restore.
    ~CurseursVoisins() {
        if (MetaMatieresRelationExamenScolaireMetaMatiere_.RestaurerPosition) MetaMatieresRelationExamenScolaireMetaMatiere_.RestaurerPosition();
        if (Examens_.RestaurerPosition) Examens_.RestaurerPosition();
    }
    CurseursVoisins(const CurseursVoisins&) = delete;
    CurseursVoisins& operator=(const CurseursVoisins&) = delete;
};

// Gives the record number of the subject so named, or 0 when the table is absent or the name is
// not found. The number is read from the subject cursor after the search, so that cursor is not
// preserved here.
uint32_t MetaMatiereParNom(const char* nom) {
    TTableStockage* t = UniteMetaMatieres().Table();
    if (!t) return 0;
    return MetaMatieresTrouverParNom(nom) ? StockageNumeroRecordCourant(t) : 0;
}

} // namespace

DescriptionTable DescriptionRelationsExamenMetaMatiere() {
    DescriptionTable d;
    DecrireEnregistrement<RelationExamenMetaMatiere>(d);
    d.Tag = ".REM";
    d.NumeroTable = kNumeroTableRelationExamenScolaireMetaMatiere;
    d.EmplacementCompteur = 17;
    // The same byte as in the command numbers of this table, such as 0x801A0100 for a creation;
    // the two must stay in step.
    d.OctetCommande = 0x1A;
    d.TailleDisque = kTailleRelationExamenDisque;
    // A single layout is declared. Its size and decoder have to change together with the encoder
    // set below.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationExamenDisque, DecoderRelationExamenScolaireMetaMatiere}};
    d.Coder = CoderRelationExamenScolaireMetaMatiere;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationExamenScolaireMetaMatiere;
    d.CreerParDefaut = CreerRelationsExamenMetaMatiereParDefaut;
    // A merge reads the relations and keeps none: the base's own stay.
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(RelationExamenMetaMatiere, RelationsExamenMetaMatiere, RelationExamenMetaMatiereCourante, *UniteRelationExamenScolaireMetaMatiere)

bool RelationExamenMetaMatiereTrouver(uint32_t examen, uint32_t metaMatiere) {
    // The key overwrites two fields of the current record, so a caller that still needs that
    // record must save the position or copy it beforehand.
    if (!T_RelationExamenScolaireMetaMatiere()) return false;
    C_RelationExamenScolaireMetaMatiere().Examen = examen;
    C_RelationExamenScolaireMetaMatiere().MetaMatiere = metaMatiere;
    return UniteRelationExamenScolaireMetaMatiere->Chercher(kIndexExamenMatiere);
}

// Takes the subject before the exam, the reverse of the search it calls. Both are plain numbers,
// so the compiler does not catch a swap.
bool RelationExamenMetaMatiereEstFacultative(uint32_t metaMatiere, uint32_t examen) {
    if (!T_RelationExamenScolaireMetaMatiere()) return false;
    TPositionSauvee position(T_RelationExamenScolaireMetaMatiere());
    return RelationExamenMetaMatiereTrouver(examen, metaMatiere) && C_RelationExamenScolaireMetaMatiere().Facultative != 0;
}

bool RelationExamenMetaMatiereAdmetNonNote() {
    const std::string code = C_RelationExamenScolaireMetaMatiere().Code.Texte();
    const bool sportOuArts = code == "106" || code == "107";
    if (ExamenScolaireDonnerFiliere(C_RelationExamenScolaireMetaMatiere().Examen) == kFiliereCollege) return sportOuArts || code == "108";
    return sportOuArts;
}

bool ExamenScolaireParcourirMetaMatieres(RappelRelationExamen rappel, void* donnees) {
    if (!T_RelationExamenScolaireMetaMatiere() || !Examens_.NumeroCourant) return false;
    // The exam is read once and kept in a local, since the callback may move the exam cursor while
    // the walk still compares each relation with the starting exam.
    const uint32_t examen = Examens_.NumeroCourant();
    if (examen == 0) return false;
    CurseursVoisins curseurs;
    TPositionSauvee position(T_RelationExamenScolaireMetaMatiere());
    C_RelationExamenScolaireMetaMatiere().Examen = examen;
    // Order 0 sorts before the real orders, 1 to 16, so the walk enters at the exam's first
    // subject. It ends at the first relation of another exam.
    C_RelationExamenScolaireMetaMatiere().Ordre = 0;
    return ParcourirIndex(
        T_RelationExamenScolaireMetaMatiere(), kIndexExamenOrdre, true, false, [&] { return C_RelationExamenScolaireMetaMatiere().Examen == examen; }, [] { return true; },
        [&] {
            if (MetaMatieresRelationExamenScolaireMetaMatiere_.AllerA) MetaMatieresRelationExamenScolaireMetaMatiere_.AllerA(C_RelationExamenScolaireMetaMatiere().MetaMatiere);
            return rappel(donnees);
        });
}

// Unlike the walk by exam, this one does not place the subject cursor for the callback.
bool RelationsExamenMetaMatiereParcourir(RappelRelationExamen rappel, void* donnees) {
    return ParcourirNumeros(T_RelationExamenScolaireMetaMatiere(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> MetaMatieresExamensClasse(uint32_t classe) {
    std::vector<uint32_t> metas;
    if (!T_RelationExamenScolaireMetaMatiere() || !UniteEleves().Table() || classe == 0) return metas;
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    std::vector<uint32_t> examens;
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, fin)) {
        // The list can hold pupils who were in the class for only part of the window. Those whose
        // class over the whole window resolves to another one are skipped.
        if (LireClasseEleveEntreDates(eleve, debut, fin) != classe) continue;
        uint32_t examen = 0;
        SurEnregistrement(UniteEleves(), eleve, [&] { examen = EleveCourant().ExamenScolaire; });
        // A pupil without an exam has 0 here. Each exam is kept once, so a class of thirty pupils
        // sitting the same exam costs one walk below.
        if (examen && std::find(examens.begin(), examens.end(), examen) == examens.end()) examens.push_back(examen);
    }
    TPositionSauvee position(T_RelationExamenScolaireMetaMatiere());
    for (uint32_t examen : examens) {
        // The key is set again for each exam, because the previous walk left the buffer on another
        // record.
        C_RelationExamenScolaireMetaMatiere().Examen = examen;
        C_RelationExamenScolaireMetaMatiere().Ordre = 0;
        ParcourirIndex(
            T_RelationExamenScolaireMetaMatiere(), kIndexExamenOrdre, true, false,
            [&] { return C_RelationExamenScolaireMetaMatiere().Examen == examen; }, [] { return true; },
            [&] {
                const RelationExamenMetaMatiere& r = C_RelationExamenScolaireMetaMatiere();
                // Both flags are needed to exclude a subject: one merely out of the total, or
                // merely optional, stays. Unknown subjects (0) and repeats are dropped. With exams
                // listing 5, 7 and then 7, 9, the result is 5, 7, 9.
                if (!(r.HorsTotal && r.Facultative) && r.MetaMatiere &&
                    std::find(metas.begin(), metas.end(), r.MetaMatiere) == metas.end())
                    metas.push_back(r.MetaMatiere);
                // False keeps the walk going, so every subject of the exam is seen.
                return false;
            });
    }
    return metas;
}

bool CreerRelationExamenMetaMatiere(uint32_t metaMatiere, uint32_t examen, uint32_t ordre, const std::string& code,
                                    TNote coefficient, bool horsTotal, bool facultative) {
    if (!T_RelationExamenScolaireMetaMatiere()) return false;
    TCommandeEnCours commande(CM_CREER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE);
    CurseursVoisins curseurs;
    TCrochetTable crochet;
    if (!Examens_.Existe(examen) || !MetaMatieresRelationExamenScolaireMetaMatiere_.Existe(metaMatiere)) return false;
    ShortString<3> code3;
    // The code is brought to its stored form before the comparison below, so that like is compared
    // with like and an unchanged relation is not rewritten.
    code3.Affecter(code);
    if (RelationExamenMetaMatiereTrouver(examen, metaMatiere)) {
        // Working on a copy carries the existing CleFichier and Ident over to the modification.
        // The flags are compared as true or false, so any nonzero stored value equals true.
        RelationExamenMetaMatiere r = C_RelationExamenScolaireMetaMatiere();
        if (r.Ordre == ordre && r.Code.Texte() == code3.Texte() && r.Coefficient == coefficient &&
            (r.HorsTotal != 0) == horsTotal && (r.Facultative != 0) == facultative)
            return true;
        r.Ordre = ordre;
        r.Code = code3;
        r.Coefficient = coefficient;
        r.HorsTotal = horsTotal ? 1 : 0;
        r.Facultative = facultative ? 1 : 0;
        return ModifierRelationExamenMetaMatiere(r);
    }
    RelationExamenMetaMatiere r;
    // Leaves CleFichier and Ident at 0, as the caller supplies neither.
    std::memset(&r, 0, sizeof r);
    r.Examen = examen;
    r.MetaMatiere = metaMatiere;
    r.Ordre = ordre;
    r.Code = code3;
    r.Coefficient = coefficient;
    r.HorsTotal = horsTotal ? 1 : 0;
    r.Facultative = facultative ? 1 : 0;
    return UniteRelationExamenScolaireMetaMatiere->Creer(&r, CM_CREER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE);
}

bool ModifierRelationExamenMetaMatiere(const RelationExamenMetaMatiere& r) {
    if (!T_RelationExamenScolaireMetaMatiere()) return false;
    return UniteRelationExamenScolaireMetaMatiere->Modifier(&r, CM_MODIFIER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE);
}

bool SupprimerRelationExamenMetaMatiereCourante(void*) {
    UniteRelationExamenScolaireMetaMatiere->Supprimer(CM_SUPPRIMER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE);
    // False tells the walk to continue; returning true would stop it after the first deletion.
    return false;
}

// Can run on a table already filled: a pair that exists is brought back to the standard values
// instead of being duplicated, which also overwrites values changed since. Relations outside the
// matrix are left alone.
void CreerRelationsExamenMetaMatiereParDefaut() {
    if (!T_RelationExamenScolaireMetaMatiere()) return;
    TCommandeEnCours commande(CM_CREER_RELATIONS_EXAMEN_SCOLAIRE_METAMATIERE_PAR_DEFAUT);
    TCrochetTable crochet;
    const MatriceExamenMatiere matrice = InitialiserMatriceExamenMatiere();
    const auto& examens = ExamensScolairesStandard();
    for (int i = 0; i < kNombreMatieresExamen; ++i) {
        for (int j = 0; j < kNombreExamensScolaires; ++j) {
            const CelluleExamenMatiere& cellule = matrice[size_t(i)][size_t(j)];
            // Rows are subjects and columns are exams; an empty code means the exam does not
            // include the subject.
            if (cellule.Code.empty()) continue;
            const uint32_t examen = ExamenScolaireParNomEtNomLong(examens[size_t(j)].Nom, examens[size_t(j)].NomLong);
            const uint32_t metaMatiere = MetaMatiereParNom(MatieresExamenStandard()[size_t(i)].Nom);
            // An exam or subject the base does not hold under its standard name gives 0, and only
            // that cell is skipped.
            if (examen == 0 || metaMatiere == 0) continue;
            CreerRelationExamenMetaMatiere(metaMatiere, examen, cellule.Ordre, cellule.Code, cellule.Coefficient,
                                           cellule.HorsTotal, cellule.Facultative || cellule.CompetenceValidee);
        }
    }
}

void RelationsExamenMetaMatiereConvertir() {
    if (!T_RelationExamenScolaireMetaMatiere()) return;
    if (!EstVersionFichierAnterieure(9, 0, 1, 0) && !ConversionEnCours) return;
    TCrochetTable crochet;
    // Deleting comes first because the creation only adds or updates, and would leave relations
    // that are no longer in the matrix.
    RelationsExamenMetaMatiereParcourir(SupprimerRelationExamenMetaMatiereCourante, nullptr);
    CreerRelationsExamenMetaMatiereParDefaut();
}

void RelationsExamenMetaMatiereAjusterCompteur() { UniteRelationExamenScolaireMetaMatiere->AjusterDernierIdent(); }

void InitialiserRelationsExamenMetaMatiere() {
    ConstruireUnite(UniteRelationExamenScolaireMetaMatiere, DescriptionRelationsExamenMetaMatiere());
    Examens_ = VoisineParTag(".EXA");
    MetaMatieresRelationExamenScolaireMetaMatiere_ = VoisineParTag(".MTM");
}

void FinaliserRelationsExamenMetaMatiere() {
    // From here the table accessor gives null again, so the guarded functions return early. The
    // neighbours are emptied too, so no pointer into another table outlives this call.
    UniteRelationExamenScolaireMetaMatiere.reset();
    Examens_ = {};
    MetaMatieresRelationExamenScolaireMetaMatiere_ = {};
}

} // namespace tvl
