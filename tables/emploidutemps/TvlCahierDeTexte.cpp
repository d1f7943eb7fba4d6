/*
 * Stores the homework notebook's entries as a table unit whose records refer to a course, a
 * category and a content text, and applies the changes made to them. Nearly everything works on
 * the table's current record: a caller positions the cursor, then a command checks the connected
 * teacher's right to the course and hands the change to the unit. Lookups by course write a key
 * into the record buffer and search an index, so they overwrite that buffer. Deleting an entry
 * cascades to its work, documents and content. The unit must be built by
 * InitialiserCahiersDeTexte; until then the functions here answer false, zero or an empty list.
 */
#include "tables/emploidutemps/TvlCahierDeTexte.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "tables/emploidutemps/CahiersDesTravaux.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "objectdb/TableauIndices.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/DocumentsDesCahiers.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

constexpr int kNumeroTableCahierDeTexte = 138;
constexpr int kEmplacementCompteurCahierDeTexte = 142;
constexpr uint32_t kIndexCoursSemainesCahier = 2, kIndexCleCahier = 3;

// Null before InitialiserCahiersDeTexte and again after FinaliserCahiersDeTexte, which is why the
// entry points test T_CahierDeTexte() first.
std::unique_ptr<TUniteTable> UniteCahierDeTexte_;
// Tables through which the three references of an entry are converted between ident and record
// number.
TableVoisine CategoriesCahierDeTexte_, ContenusCahierDeTexte_, CoursCahierDeTexte_;

TTableStockage* T_CahierDeTexte() { return UniteCahierDeTexte_ ? UniteCahierDeTexte_->Table() : nullptr; }
// Dereferences the unit without a test, so T_CahierDeTexte() must have been found non-null
// beforehand.
CahierDeTexte& C_CahierDeTexte() { return Courant<CahierDeTexte>(*UniteCahierDeTexte_); }
bool CahierCourantExiste() { return T_CahierDeTexte() && StockageNumeroRecordCourant(T_CahierDeTexte()) != 0; }
// A teacher writes only the entries of her own courses, whatever screen asks.
bool CahierCourantModifiable() { return CahierCourantExiste() && CoursPermisAuProfesseurConnecte(C_CahierDeTexte().Cours); }

// The disk image is the memory record without its leading four-byte CleFichier: Categorie is at
// 264 in memory and 260 on disk. References are stored as idents and become record numbers here;
// CoderCahierDeTexte does the reverse, and the two must keep the same offsets.
bool DecoderCahierDeTexte(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CahierDeTexte*>(m);
    r.Ident = LireU32(d);
    r.Titre.Lire(d + 4);
    r.Categorie = NumeroDepuisIdentLu(CategoriesCahierDeTexte_, LireU32(d + 260));
    r.Contenu = NumeroDepuisIdentLu(ContenusCahierDeTexte_, LireU32(d + 264));
    r.Cours = NumeroDepuisIdentLu(CoursCahierDeTexte_, LireU32(d + 268));
    // Seven bytes of weeks fill 272 to 278, which leaves 279, the last of the 280, for the flag.
    std::memcpy(r.Semaines.Octets, d + 272, 7);
    // Whatever non-zero byte was stored becomes 1, so the flag in memory is 0 or 1.
    r.Publie = d[279] ? 1 : 0;
    return true;
}

void CoderCahierDeTexte(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CahierDeTexte*>(m);
    // Clears the whole image first, so a byte that no field writes is stored as 0 and not as
    // leftover memory.
    std::memset(d, 0, kTailleCahierDeTexte);
    EcrireU32(r.Ident, d);
    r.Titre.Ecrire(d + 4);
    EcrireU32(IdentPourDisque(CategoriesCahierDeTexte_, r.Categorie), d + 260);
    EcrireU32(IdentPourDisque(ContenusCahierDeTexte_, r.Contenu), d + 264);
    EcrireU32(IdentPourDisque(CoursCahierDeTexte_, r.Cours), d + 268);
    std::memcpy(d + 272, r.Semaines.Octets, 7);
    d[279] = r.Publie;
}

// The key parts are addresses inside the current record's buffer, so a search takes its key from
// whatever Cours and Semaines hold there. With the course as first part, the entries of one course
// are contiguous, ordered by weeks.
void DefinirIndexCahierDeTexte(TTableStockage* t) {
    const auto& b = EnregistrementCourant<CahierDeTexte>(t);
    StockageDefinirIndex(t, kIndexCoursSemainesCahier, 2, false);
    StockageDefinirPartieCle(t, kIndexCoursSemainesCahier, 1, &b.Cours, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCoursSemainesCahier, 2, &b.Semaines, sizeof b.Semaines, ComparerDomaines);
}

// A merged base's entry whose course did not come through has no lesson here.
bool IgnorerCahierImporte(const void* lu) { return static_cast<const CahierDeTexte*>(lu)->Cours == 0; }

// One with no entry for its course and weeks here: created as the entry screen would, title only.
bool AjouterCahierImporte(const void* lu) {
    const auto& r = *static_cast<const CahierDeTexte*>(lu);
    return CreerCahierDeTexte(r.Titre.Texte(), r.Cours, r.Semaines);
}

// The entries of the course from its first week set on, each made current.
template <class Action>
bool DuCours(uint32_t cours, Action action) {
    if (!T_CahierDeTexte()) return false;
    // Puts the cursor back on exit, since both the key written below and the walk disturb the
    // current record.
    TPositionSauvee position(T_CahierDeTexte());
    CahierDeTexte& b = C_CahierDeTexte();
    b.Cours = cours;
    // The full year is the lowest key of ComparerDomaines.
    b.Semaines = SemainesToutes();
    // Starts at the key just written and ends at the first entry of another course. The action
    // answers true to stop the walk early and false to go on.
    return ParcourirIndex(T_CahierDeTexte(), kIndexCoursSemainesCahier, true, false, [&] { return C_CahierDeTexte().Cours == cours; },
                          [] { return true; }, action);
}

// The entry's links, as the documents' unit counts them; none while no unit counts.
uint32_t LiensDuCahier(uint32_t numero) {
    // The subscription is looked up at each call, so the documents' unit may be absent or come
    // later. The infinite bounds leave no link out of the count.
    const EvenementsTable* evenements = EvenementsEnregistrements.Trouver(".CDC");
    const EvenementsTable::AbonnementCompte* compte = evenements ? evenements->CompteDe(kCahierDeTexteDocuments) : nullptr;
    if (!compte || !compte->Compter) return 0;
    return compte->Compter(numero, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
}

// What the course gives the publication: the end of its occurrence in the week.
double FinSeance(uint32_t cours, int32_t semaine) {
    // Answers 0 for "no known end": course 0 or gone, no valid week, or no duration. A course at
    // place 10 lasting 4 places occupies 10 to 13, so place 10 + 4 - 1 = 13 is converted. With a
    // duration of 0 the same sum would name the place before the course.
    const auto r = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!r || semaine <= 0 || r->Duree == 0) return 0;
    return ConvertirPlaceEnDateHeure(ConvertirPlaceSemaineEnPlace(int32_t(r->Place + r->Duree - 1), semaine), true);
}

} // namespace

DescriptionTable DescriptionCahiersDeTexte() {
    DescriptionTable d;
    DecrireEnregistrement<CahierDeTexte>(d);
    d.Tag = ".CDC";
    d.NumeroTable = kNumeroTableCahierDeTexte;
    d.EmplacementCompteur = kEmplacementCompteurCahierDeTexte;
    // The same byte appears in this table's command constants, as in 0x80910100.
    d.OctetCommande = 0x91;
    d.TailleDisque = kTailleCahierDeTexte;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleCahierDeTexte, DecoderCahierDeTexte}};
    d.Coder = CoderCahierDeTexte;
    // DefinirIndexCahierDeTexte sets up number 2; number 3 is handed over below as
    // IndexCleFichier.
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexCahierDeTexte;
    d.IndexCleFichier = kIndexCleCahier;
    return d;
}

TVL_DEFINIR_UNITE(CahierDeTexte, CahiersDeTexte, CahierDeTexteCourant, *UniteCahierDeTexte_)

void CahiersDeTexteRecalerCompteur() {
    if (T_CahierDeTexte()) UniteCahierDeTexte_->AjusterDernierIdent();
}

bool CahierPermisAuProfesseurConnecte(uint32_t cahier) {
    // Without an individual teacher connected the answer is true even for a number that designates
    // no entry; with one, a missing entry is refused.
    if (!ProfesseurIndividuelConnecte()) return true;
    const std::optional<CahierDeTexte> c = T_CahierDeTexte() ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt;
    return c && CoursPermisAuProfesseurConnecte(c->Cours);
}

uint32_t CahierDeTexteNumeroCourant() { return T_CahierDeTexte() ? StockageNumeroRecordCourant(T_CahierDeTexte()) : 0; }

bool CreerCahierDeTexte(const std::string& titre, uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    if (!T_CahierDeTexte() || !CoursPermisAuProfesseurConnecte(cours)) return false;
    // Value-initialised, so a new entry starts with no category, no content and its publication
    // flag at 0.
    CahierDeTexte r{};
    r.Titre.Affecter(titre);
    r.Cours = cours;
    r.Semaines = semaines;
    // Asked inside the bracket, once the other stations' entries are in.
    return UniteCahierDeTexte_->Creer(&r, CM_CREER_CAHIER_DE_TEXTE, [&] { return !CahierDeTexteExiste(cours, semaines); });
}

bool ModifierCahierDeTexte(const CahierDeTexte& r) {
    return CahierCourantModifiable() && UniteCahierDeTexte_->Modifier(&r, CM_MODIFIER_CAHIER_DE_TEXTE);
}

bool ModifierTitreCahierDeTexte(const std::string& titre) {
    // The right depends on the current entry's course, so the cursor must already be on the entry
    // to rename.
    if (!CahierCourantModifiable()) return false;
    ShortString<255> valeur;
    valeur.Affecter(titre);
    return ModifierChampCourant(*UniteCahierDeTexte_, CM_MODIFIER_TITRE_CAHIER_DE_TEXTE, &CahierDeTexte::Titre, valeur);
}

bool ModifierNatureCahierDeTexte(uint32_t categorie) {
    return CahierCourantModifiable() && ModifierChampCourant(*UniteCahierDeTexte_, CM_MODIFIER_NATURE_CAHIER_DE_TEXTE, &CahierDeTexte::Categorie, categorie);
}

bool ModifierCoursCahierDeTexte(uint32_t cours) {
    // Both courses are checked, the one the entry leaves and the one it joins; otherwise a teacher
    // could move her entry into a course that is not hers.
    return CahierCourantModifiable() && CoursPermisAuProfesseurConnecte(cours) && ModifierChampCourant(*UniteCahierDeTexte_, CM_MODIFIER_COURS_CAHIER_DE_TEXTE, &CahierDeTexte::Cours, cours);
}

bool ModifierContenuCahierDeTexte(uint32_t contenu) {
    return CahierCourantModifiable() && ModifierChampCourant(*UniteCahierDeTexte_, CM_MODIFIER_CONTENU_CAHIER_DE_TEXTE, &CahierDeTexte::Contenu, contenu);
}

bool ModifierPublicationCahierDeTexte(bool publie) {
    return CahierCourantModifiable() &&
           ModifierChampCourant(*UniteCahierDeTexte_, CM_MODIFIER_PUBLICATION_CAHIER_DE_TEXTE, &CahierDeTexte::Publie, uint8_t(publie ? 1 : 0));
}

int SupprimerCahierDeTexte() {
    if (!CahierCourantModifiable()) return 0;
    // The cascade runs inside the deletion's bracket, while the entry is still the current record
    // and its fields can be read.
    UniteCahierDeTexte_->Supprimer(CM_SUPPRIMER_CAHIER_DE_TEXTE, [] {
        // Number and content are copied first, because the steps below work in other tables and
        // still need both afterwards.
        const uint32_t numero = StockageNumeroRecordCourant(T_CahierDeTexte());
        const uint32_t contenu = C_CahierDeTexte().Contenu;
        // The list is obtained once before the first deletion. SupprimerTravailAFaire acts on the
        // current work, hence the move to each record first; a work that can no longer be reached
        // is skipped.
        for (uint32_t travail : TravauxDuCahier(numero))
            if (StockageAllerAuRecord(UniteTravauxAFaire().Table(), travail)) SupprimerTravailAFaire();
        // Comes after the work is gone and before the entry is, since subscribers receive the
        // entry's number and may still look it up.
        UniteCahierDeTexte_->AnnoncerAvantSuppression(numero);
        // The content is the entry's own text: nothing else names it.
        if (contenu != 0) SupprimerTexteChaine(contenu);
    });
    return 0;
}

bool SupprimerCahierDeTexteNumero(uint32_t numero) {
    if (!T_CahierDeTexte() || numero == 0) return false;
    TPositionSauvee position(T_CahierDeTexte());
    if (!StockageAllerAuRecord(T_CahierDeTexte(), numero)) return false;
    // The deletion makes its own check of the teacher's right, so the true returned below says
    // that the record was found, not that it is gone.
    SupprimerCahierDeTexte();
    return true;
}

void SupprimerCahiersDeTexteDuTableau(LongSet& ensemble) {
    if (!T_CahierDeTexte()) return;
    // Each number goes through SupprimerCahierDeTexteNumero, so the whole cascade applies to every
    // entry, under the command for the set.
    SupprimerEnsembleUnite(*UniteCahierDeTexte_, CM_SUPPRIMER_CAHIER_DE_TEXTE_DU_TABLEAU, ensemble, SupprimerCahierDeTexteNumero);
}

void CoursSupprimerCahiersDeTexte(uint32_t cours) {
    // The numbers are gathered before anything is deleted, so the index walk is over by then. A
    // course without entries returns before any command is started.
    const std::vector<uint32_t> cahiers = CahiersDeTexteDuCours(cours);
    if (cahiers.empty()) return;
    // The set is initialised and released by hand; a return added between the two calls would have
    // to release it too.
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    for (uint32_t c : cahiers) LongSetAjouter(c, ensemble);
    SupprimerCahiersDeTexteDuTableau(ensemble);
    LongSetLiberer(ensemble);
}

uint32_t CoursCompterCahiersDeTexte(uint32_t cours) {
    if (cours == 0) return 0;
    uint32_t n = 0;
    DuCours(cours, [&] {
        ++n;
        // False keeps the walk going, so every entry of the course is counted.
        return false;
    });
    return n;
}

bool CahierDeTexteDeSeance(uint32_t cours, int32_t semaine, uint32_t& ident, std::string& titre) {
    if (!T_CahierDeTexte() || cours == 0) return false;
    TPositionSauvee position(T_CahierDeTexte());
    // The week set must match exactly: an entry for weeks 3 and 4 together is not found when week
    // 3 is asked. On failure ident and titre keep the caller's values.
    if (!CahierDeTexteExiste(cours, SemaineSeule(semaine))) return false;
    // Copied out now, because the saved position is restored on return and the buffer then no
    // longer holds this entry.
    ident = C_CahierDeTexte().Ident;
    titre = C_CahierDeTexte().Titre.Texte();
    return true;
}

bool CahierDeTexteExiste(uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    if (!T_CahierDeTexte()) return false;
    CahierDeTexte& b = C_CahierDeTexte();
    // These assignments set the search key and change no stored record. The cursor is not saved
    // here, so a caller that needs its place wraps the call in a TPositionSauvee, as
    // CahierDeTexteDeSeance does.
    b.Cours = cours;
    b.Semaines = semaines;
    return UniteCahierDeTexte_->Chercher(kIndexCoursSemainesCahier);
}

bool CahierDeTexteEstPublie() { return CahierDeTexteEstPublieA(double(Maintenant())); }

bool CahierDeTexteEstPublieA(double maintenant) {
    if (!CahierCourantExiste()) return false;
    const CahierDeTexte& r = C_CahierDeTexte();
    // The flag alone is enough, whatever the date; the end of the lesson matters only when it is
    // 0.
    if (r.Publie) return true;
    const double fin = FinSeance(r.Cours, TMethodesDomaine::PremiereSemaine(r.Semaines));
    // An end of 0 means unknown and leaves the entry unpublished. The comparison is strict: with
    // an end of 45000.5, the moment 45000.5 answers false and 45000.51 answers true.
    return fin > 0 && maintenant > fin;
}

bool CahierDeTexteEstVide() {
    // No current entry is not an empty entry: the answer is false, so a caller that deletes empty
    // entries does not act on nothing.
    if (!CahierCourantExiste()) return false;
    const CahierDeTexte& r = C_CahierDeTexte();
    const uint32_t numero = StockageNumeroRecordCourant(T_CahierDeTexte());
    // The entry's own fields are tested first, which spares the counts in the other tables when
    // one of them is filled.
    if (r.Categorie != 0 || r.Contenu != 0 || r.Titre.Longueur != 0) return false;
    if (CahierDeTexteCompterTravaux(numero) != 0) return false;
    return LiensDuCahier(numero) == 0;
}

bool CahierDeTexteConcerneSemaines(uint32_t cahier, const TypeDomaineHebdomadaire& semaines) {
    const auto r = T_CahierDeTexte() ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt;
    return r && SemainesSeRencontrent(r->Semaines, semaines);
}

bool ParcourirCahiersDeTexte(RappelCahierDeTexte rappel, void* donnees) {
    return ParcourirNumeros(T_CahierDeTexte(), [&] { return rappel(donnees); });
}

bool ParcourirCahiersDeTexteDuCours(RappelCahierDeTexte rappel, uint32_t cours, void* donnees) {
    return DuCours(cours, [&] { return rappel(donnees); });
}

bool CategorieParcourirCahiersDeTexte(RappelCahierDeTexte rappel, uint32_t categorie, void* donnees) {
    // 0 marks an entry without category, so it is refused here and does not match all the
    // uncategorised entries.
    if (categorie == 0) return false;
    // The callback runs for matching entries; the others yield false, which lets the walk
    // continue.
    return ParcourirNumeros(T_CahierDeTexte(), [&] { return C_CahierDeTexte().Categorie == categorie && rappel(donnees); });
}

std::vector<uint32_t> CahiersDeTexteDuCours(uint32_t cours) {
    std::vector<uint32_t> v;
    if (cours == 0) return v;
    DuCours(cours, [&] {
        v.push_back(StockageNumeroRecordCourant(T_CahierDeTexte()));
        return false;
    });
    return v;
}

std::vector<uint32_t> CahierDeTexteListerTravaux(uint32_t cahier) { return TravauxDuCahier(cahier); }
std::vector<uint32_t> CahierDeTexteListerPositionsTravaux(uint32_t cahier) { return PositionsTravauxDuCahier(cahier); }

void ListerCahiersDeTexteHorsCours(TMultiAssociationCardinalCardinal& association) {
    ParcourirNumeros(T_CahierDeTexte(), [&] {
        const CahierDeTexte& r = C_CahierDeTexte();
        // Starts empty for each entry, so weeks read for the previous course cannot carry over.
        TypeDomaineHebdomadaire semaines{};
        CoursLireSemaines(r.Cours, semaines);
        if (!SemainesSeRencontrent(r.Semaines, semaines))
            association.AffecterCouple(r.Cours, StockageNumeroRecordCourant(T_CahierDeTexte()), true);
        return false;
    });
}

bool ExisteTravailAFaireMemeDate(uint32_t cours, uint32_t professeur, double echeance) {
    // A work without date is due on no day, not on the date 0 asked.
    if (!(echeance > 0)) return false;
    // The given course is copied, because the walks below move the course table's current record.
    const auto donne = cours ? LireEnregistrement<Cours>(cours) : std::nullopt;
    if (!donne || !T_CahierDeTexte()) return false;
    std::vector<uint32_t> candidats;
    // Keeps a course when subject, class and group all equal the given one's. For subject 5, class
    // 12, group 0, a course of subject 5 and class 12 with group 7 is left out. A professeur of 0
    // accepts any teacher.
    const ActionCours retenir = [&] {
        const Cours& c = CoursCourant();
        if (c.Matiere == donne->Matiere && c.Classe == donne->Classe && c.Groupe == donne->Groupe &&
            (professeur == 0 || EstProfesseurDuCoursDonne(professeur, CoursNumeroCourant())))
            candidats.push_back(CoursNumeroCourant());
        return false;
    };
    // The class decides which walk is used and the group serves when there is no class. The filter
    // still compares both.
    if (donne->Classe != 0) ParcourirCoursDeClasse(donne->Classe, retenir);
    else if (donne->Groupe != 0) ParcourirCoursDeGroupe(donne->Groupe, retenir);
    // The entries and their work are read once the course walk has ended, from the numbers it
    // collected.
    for (uint32_t c : candidats)
        for (uint32_t cahier : CahiersDeTexteDuCours(c))
            for (uint32_t travail : TravauxDuCahier(cahier)) {
                const auto w = LireEnregistrement<TravailAFaire>(travail);
                // Exact equality of the two doubles: a work due at 45000.25 does not match
                // 45000.0.
                if (w && w->DateEcheance == echeance) return true;
            }
    return false;
}

void CahiersDeTexteDecalerSemaines(double ancienneOrigine, double nouvelleOrigine) {
    // Both origins must be above 0; written as a negation, the test also refuses a NaN.
    if (!T_CahierDeTexte() || !(ancienneOrigine > 0) || !(nouvelleOrigine > 0)) return;
    const int32_t n = SemainesEntreOrigines(ancienneOrigine, nouvelleOrigine);
    if (n == 0) return;
    // Walks by record number and not by the index on course and weeks, because changing the weeks
    // changes that key during the walk.
    ParcourirNumeros(T_CahierDeTexte(), [n] {
        // A copy, so the shifted weeks reach the table through ModifierCahierDeTexte and not by
        // editing the buffer in place.
        CahierDeTexte r = C_CahierDeTexte();
        const TypeDomaineHebdomadaire apres = DecalerSemaines(r.Semaines, n);
        // As its course's weeks do: an entry whose week leaves the year stays, with none.
        if (!(apres == r.Semaines)) {
            r.Semaines = apres;
            ModifierCahierDeTexte(r);
        }
        return false;
    });
}

void CahierDeTexteListerDocuments(uint32_t cahier, TTableauIndices& liste) {
    TUniteTable* documents = UniteParTag(".DOJ");
    // Without a documents table or an entry the list is left as it was; numbers are otherwise
    // appended and nothing is cleared.
    if (!documents || !documents->Table() || cahier == 0) return;
    // The callback is a plain function pointer and cannot capture, so the table and the list
    // travel through its void pointer.
    struct Liste {
        TTableStockage* Documents;
        TTableauIndices* Liste;
    } l{documents->Table(), &liste};
    CahierDeTexteParcourirDocuments(
        cahier,
        [](void* p) {
            auto& l = *static_cast<Liste*>(p);
            l.Liste->AjouterEnFin(StockageNumeroRecordCourant(l.Documents));
            return false;
        },
        &l);
}

void CahierDeTexteInfosCours(uint32_t& cahier, uint32_t& matiere, uint32_t& niveau, double& date, uint32_t& groupe, uint32_t& classe) {
    // Everything is zeroed first, so each early return below leaves defined values.
    cahier = matiere = niveau = groupe = classe = 0;
    date = 0;
    if (!CahierCourantExiste()) return;
    cahier = StockageNumeroRecordCourant(T_CahierDeTexte());
    // Copied, since reading the course and walking the classes must not depend on the buffer
    // staying unchanged.
    const CahierDeTexte entree = C_CahierDeTexte();
    const auto cours = entree.Cours ? LireEnregistrement<Cours>(entree.Cours) : std::nullopt;
    if (!cours) return;
    matiere = cours->Matiere;
    classe = cours->Classe;
    groupe = cours->Groupe;
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(entree.Semaines);
    if (semaine > 0) date = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours->Place), semaine));
    if (classe != 0) {
        const auto c = LireEnregistrement<Classe>(classe);
        // A class that can no longer be read gives level 0.
        niveau = c ? c->Niveau : 0;
    } else if (groupe != 0 && semaine > 0) {
        // The group's pupils are considered over the dates the entry's weeks cover, so this branch
        // needs at least one week.
        double debut = 0, fin = 0;
        DomaineDonnerDates(entree.Semaines, debut, fin);
        struct Commun {
            uint32_t Niveau = 0;
            bool Vu = false, Differe = false;
        } commun;
        GroupeParcourirClasses(
            groupe,
            [](void* p) {
                auto& c = *static_cast<Commun*>(p);
                const uint32_t n = ClasseCourante().Niveau;
                // Comparing with the previous class is enough, because the walk stops at the first
                // difference. Levels 3, 3, 4 set Differe on the third class and give 0; levels 3,
                // 3 give 3. A group with no class met also gives 0.
                if (c.Vu && n != c.Niveau) c.Differe = true;
                c.Niveau = n;
                c.Vu = true;
                return c.Differe;
            },
            &commun, debut, fin);
        niveau = commun.Differe ? 0 : commun.Niveau;
    }
}

bool CahierDeTexteDansPerimetre() {
    if (!CahierCourantExiste()) return false;
    const uint32_t cours = C_CahierDeTexte().Cours;
    if (ModeEnseignant()) return EstProfesseurDuCoursDonne(ProfesseurConnecte, cours);
    // One teacher who is not historical is enough; a course without teachers is outside the view.
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        const auto r = LireEnregistrement<Professeur>(p);
        if (r && !r->Historique) return true;
    }
    return false;
}

void InitialiserCahiersDeTexte() {
    // The unit comes first, since the import declared at the end refers to it.
    ConstruireUnite(UniteCahierDeTexte_, DescriptionCahiersDeTexte());
    CategoriesCahierDeTexte_ = VoisineParTag(".CCT");
    ContenusCahierDeTexte_ = VoisineParTag(".TLG");
    CoursCahierDeTexte_ = VoisineParTag(".COU");
    DeclarationImport import;
    // An entry of the same course and weeks is the one here: its ident maps onto it.
    import.IndexCle = kIndexCoursSemainesCahier;
    import.Ecraser = false;
    import.Ignorer = IgnorerCahierImporte;
    import.Ajouter = AjouterCahierImporte;
    import.CommandeCreation = CM_CREER_CAHIER_DE_TEXTE;
    DeclarerImport(*UniteCahierDeTexte_, import);
}

void FinaliserCahiersDeTexte() {
    // The import is withdrawn while the unit it names still exists. The test lets this run when
    // the unit was not built.
    if (UniteCahierDeTexte_) RetirerImport(*UniteCahierDeTexte_);
    UniteCahierDeTexte_.reset();
}

} // namespace tvl
