// The staged courses made into the base's. Staged links of one kind are always taken in ascending
// order of the product's resource ident (the links' index of course, kind and resource); every walk
// of a store takes its rows first, so that a row written back does not move it.
#include "timetable/CoursImportVyx.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "homework/CorrespondanceCahierTexte.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "timetable/ImportVyx.h"
#include "timetable/LignesImportVyx.h"

namespace tvl {

namespace {

// The values of GenreRessource in the staged links, precisions and resource relations. They are
// part of the search keys, so they must stay equal to what the staging wrote.
constexpr uint8_t kRessourceProfesseurCvx = 0, kRessourceGroupeCvx = 1, kRessourceClasseCvx = 2, kRessourcePartieCvx = 3, kRessourceSalleCvx = 4;
// A parent course produces nothing itself; a son course does, and its place counts from its
// parent's.
constexpr uint8_t kParentePereCvx = 1, kParenteFilsCvx = 2;
// How a staged course is treated: 1 and 4 ask for the service unconditionally, 2 makes none, 0
// leaves it to the user's answer, 3 skips the course altogether, and 4 writes the service but no
// course.
constexpr uint8_t kTraitementServiceCvx = 0, kTraitementCreeCvx = 1, kTraitementSansServiceCvx = 2, kTraitementIgnoreCvx = 3,
                  kTraitementServiceSeulCvx = 4;
// The one status with which a staged course may be built without any teacher.
constexpr uint8_t kStatutPermanenceCvx = 3;

// The base course (Ident) each staged course produced last, for the substitutions and cancellations.
std::map<int32_t, uint32_t>& CoursProduitsCvx() {
    // The map outlives the import that filled it, so lookups work after the building is over;
    // CreerCoursImportes empties it before each new run. Staged idents from an earlier import
    // would otherwise lead to the wrong base courses.
    static std::map<int32_t, uint32_t> m;
    return m;
}

// The record number of the row of that ident, 0 when none; the cursor kept.
template <typename Ligne>
uint32_t NumeroLigneCvx(TTableStockage* store, int32_t ident) {
    if (!store) return 0;
    TPositionSauvee garde(store);
    Ligne cle{};
    cle.Ident = ident;
    // The search takes its key from the store's current record, so the key is written over that
    // record first. The saved position covers this overwrite as well as the move.
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, kIndexImportIdent);
    return StockageStatut == 1 ? StockageNumeroRecordCourant(store) : 0;
}

// The rows from the key on, while they answer `pareille`; the cursor kept.
template <typename Ligne, typename Pareille>
std::vector<Ligne> LignesDepuisCvx(TTableStockage* store, uint32_t index, const Ligne& cle, Pareille pareille) {
    std::vector<Ligne> v;
    if (!store) return v;
    TPositionSauvee garde(store);
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, index);
    // Status 2 is accepted beside the exact match because a key may be only a starting point, such
    // as a resource of 0 that no row holds. `pareille` then decides whether the row reached
    // belongs to the range, so an empty range gives an empty vector.
    for (bool ok = StockageStatut == 1 || StockageStatut == 2; ok && pareille(EnregistrementCourant<Ligne>(store));
         ok = StockageAllerAuSuivant(store, index))
        v.push_back(EnregistrementCourant<Ligne>(store));
    return v;
}

// The record number of the base entity of that Ident; 0 when none. The cursor kept.
uint32_t NumeroCvx(TUniteTable& unite, uint32_t ident) {
    if (!unite.Table() || ident == 0) return 0;
    TPositionSauvee garde(unite.Table());
    return unite.TrouverParIdent(ident) ? StockageNumeroRecordCourant(unite.Table()) : 0;
}

// The staged course's links of one kind, by resource ident.
std::vector<LigneImportRelationCours> LiensDuCoursCvx(int32_t cours, uint8_t genre) {
    LigneImportRelationCours cle{};
    cle.Cours = cours;
    cle.GenreRessource = genre;
    // Resource 0 places the key ahead of the course's links of this kind, so the walk begins at
    // the lowest resource ident.
    cle.Ressource = 0;
    return LignesDepuisCvx(ImportRelationsCours, kIndexImportRelationsCoursCoursRessource, cle,
                        [&](const LigneImportRelationCours& r) { return r.Cours == cours && r.GenreRessource == genre; });
}

bool PrecisionExisteCvx(int32_t lien, uint8_t genre, int32_t ressource) {
    if (!ImportPrecisions) return false;
    TPositionSauvee garde(ImportPrecisions);
    LigneImportPrecision cle{};
    cle.RelationCours = lien;
    cle.GenreRessource = genre;
    cle.Ressource = ressource;
    EnregistrementCourant<LigneImportPrecision>(ImportPrecisions) = cle;
    StockageChercherCle(ImportPrecisions, kIndexImportPrecisionsRelation);
    // Only the exact match counts here: a neighbouring row would be the precision of another link
    // or resource.
    return StockageStatut == 1;
}

// The matched base teacher (record number) of the staged teacher; nullopt when not staged.
std::optional<uint32_t> ProfesseurStageCvx(int32_t ident) {
    // Three outcomes to keep apart: nullopt when the teacher is not staged, 0 when he is staged
    // but matched to no teacher the base holds, otherwise his record number. UnCours tests only
    // for the first, UnProfesseur drops the second.
    LigneImportProfesseur p{};
    if (!LigneImportParIdent(ImportProfesseurs, ident, p)) return std::nullopt;
    return NumeroCvx(UniteProfesseurs(), p.Professeur);
}
uint32_t MatiereDeCvx(int32_t ident, bool& stagee) {
    LigneImportMatiere m{};
    // `stagee` tells a subject that is not staged from one staged but unmatched, as both return 0.
    // The caller falls back on the course's subject only in the first case.
    stagee = LigneImportParIdent(ImportMatieres, ident, m);
    return stagee ? NumeroCvx(UniteMatieres(), m.Matiere) : 0;
}
uint32_t ClasseDeCvx(int32_t ident) {
    LigneImportClasse c{};
    return LigneImportParIdent(ImportClasses, ident, c) ? NumeroCvx(UniteClasses(), c.Classe) : 0;
}
uint32_t GroupeDeCvx(int32_t ident) {
    LigneImportGroupe g{};
    return LigneImportParIdent(ImportGroupes, ident, g) ? NumeroCvx(UniteGroupes(), g.Groupe) : 0;
}

// The group's relations with a class or a class part as second resource are exactly these.
bool GroupeFaitDeCvx(int32_t groupe, std::vector<int32_t> classes, std::vector<int32_t> parties) {
    // The two lists are copies, used up as relations are met. With class 5 and parts 8 and 9, a
    // group related to exactly 5, 8 and 9 empties both and is accepted. A further relation to part
    // 10 is not found and refuses it, and a missing relation to 9 leaves a part over and refuses
    // it too.
    if (classes.empty() && parties.empty()) return false;
    LigneImportRelationRessources cle{};
    cle.GenreRessource1 = kRessourceGroupeCvx;
    cle.Ressource1 = groupe;
    const auto relations = LignesDepuisCvx(ImportRelationsRessources, kIndexImportRelationsRessources12, cle,
                                        [&](const LigneImportRelationRessources& r) {
                                            return r.GenreRessource1 == kRessourceGroupeCvx && r.Ressource1 == groupe;
                                        });
    for (const LigneImportRelationRessources& r : relations) {
        std::vector<int32_t>* membres = r.GenreRessource2 == kRessourceClasseCvx ? &classes
                                        : r.GenreRessource2 == kRessourcePartieCvx ? &parties
                                                                                : nullptr;
        // Relations to other kinds of resource say nothing about what the group is made of and are
        // passed over.
        if (!membres) continue;
        const auto i = std::find(membres->begin(), membres->end(), r.Ressource2);
        if (i == membres->end()) return false;
        membres->erase(i);
    }
    return classes.empty() && parties.empty();
}

// The staged groups in the order they were staged.
std::vector<int32_t> GroupesStagesCvx() {
    std::vector<int32_t> v;
    if (!ImportGroupes) return v;
    TPositionSauvee garde(ImportGroupes);
    ParcourirNumeros(ImportGroupes, [&] {
        v.push_back(EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Ident);
        return false;
    });
    return v;
}

std::string LibelleSallesCvx(const std::vector<LigneImportRelationCours>& salles, const LigneImportRelationCours* lien, bool precisions) {
    bool avecPrecision = false;
    // Precisions filter the rooms only if at least one of the course's rooms has one for this
    // link; otherwise all of them are kept. With rooms A1 and B2 and a precision for B2, the label
    // is "B2"; with no precision it is "A1 - B2". `avecPrecision` can become true only with a
    // link, which is what permits the use of `lien` in the next loop.
    if (lien && precisions)
        for (const auto& s : salles) avecPrecision = avecPrecision || PrecisionExisteCvx(lien->Ident, kRessourceSalleCvx, s.Ressource);
    std::string libelle;
    for (const auto& s : salles) {
        if (avecPrecision && !PrecisionExisteCvx(lien->Ident, kRessourceSalleCvx, s.Ressource)) continue;
        LigneImportSalle salle{};
        if (!LigneImportParIdent(ImportSalles, s.Ressource, salle)) continue;
        if (!libelle.empty()) libelle += " - ";
        libelle += salle.Nom.Texte();
    }
    return libelle;
}

std::vector<uint32_t> IntersectionCvx(std::vector<uint32_t> a, std::vector<uint32_t> b) {
    // set_intersection needs sorted ranges. The parameters are copies, so the caller's teacher
    // list keeps its joining order.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<uint32_t> c;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(c));
    return c;
}

bool MemeCleCvx(const Cours& a, const Cours& b) {
    // Weeks and teachers are left out on purpose of this comparison: FusionnerCoursIdentique
    // weighs them once the rest is equal.
    return a.Matiere == b.Matiere && a.Classe == b.Classe && a.Groupe == b.Groupe && a.Place == b.Place && a.Duree == b.Duree &&
           a.Quinzaine == b.Quinzaine && a.Salle.Texte() == b.Salle.Texte() && a.Statut == b.Statut;
}

// The course table on E: E takes N in when their teachers allow it.
bool FusionnerCoursIdentique(const Cours& nouveau, const std::vector<uint32_t>& liste) {
    // The course and its number are taken before anything else is called, so the steps below do
    // not depend on where the table's cursor stands afterwards.
    Cours e = CoursCourant();
    const uint32_t numero = CoursNumeroCourant();
    const std::vector<uint32_t> siens = ListerProfesseursDuCours(numero);
    const size_t communs = IntersectionCvx(siens, liste).size();
    const bool egaux = siens.size() == liste.size() && communs == siens.size();
    const bool recouvrent = communs > 0;
    // A course of this status merges only when neither side has a teacher; from then on its weeks
    // are not examined.
    if (e.Statut == kStatutPermanenceCvx && (!siens.empty() || !liste.empty())) return false;
    const bool sansSemaines = e.Semaines.EstVide();
    // A course that still has weeks takes in only one with exactly the same teachers. A course
    // emptied of its weeks needs just one teacher in common, so it can be filled again instead of
    // being replaced. For example, a course of teachers 3 and 8 refuses a list holding only 3
    // while it has weeks, but accepts it once empty and then keeps teacher 3 alone.
    if (e.Statut != kStatutPermanenceCvx && !((egaux && !sansSemaines) || (sansSemaines && recouvrent))) return false;
    e.Semaines |= nouveau.Semaines;
    CoursModifier(e);
    bool manque = false;
    // With equal sizes and nobody missing the two lists hold the same teachers, and the relations
    // are not rewritten.
    for (uint32_t p : siens) manque = manque || std::find(liste.begin(), liste.end(), p) == liste.end();
    // The cursor goes back to the course before its teachers are replaced. If the record cannot be
    // reached, the teachers stay as they were and the merge still counts, since the weeks are
    // already written.
    if (StockageAllerAuRecord(UniteCours().Table(), numero) && (siens.size() != liste.size() || manque))
        RemplacerProfesseursDuCours(liste, 0);
    return true;
}

// One import's run of the course building.
class ConstructionCoursCvx {
public:
    // Without a course written: each course step 3 would build is handed over with its teachers.
    using Simulation = std::function<void(const Cours& nouveau, const std::vector<uint32_t>& professeurs)>;
    ConstructionCoursCvx() = default;
    explicit ConstructionCoursCvx(Simulation simuler) : simuler_(std::move(simuler)) {}
    void Executer();

private:
    Simulation simuler_;
    const EtatImportVyx& imp_ = ImportVyx();
    bool precisions_ = false;
    // The question about missing services is put at most once per run, and its answer then serves
    // all later courses. Until it is put, `reponseService_` stands at true.
    bool questionPosee_ = false;
    bool reponseService_ = true;
    std::vector<uint32_t> liste_; // the staged course's teacher list, in the order teachers joined it
    // The staged course being built and its links, one vector per kind. Executer and UnCours
    // refill them for each course, and the methods below read them instead of receiving them.
    LigneImportCours c_{};
    std::vector<LigneImportRelationCours> professeurs_, groupes_, classes_, parties_, salles_;

    void UnCours();
    void UnProfesseur(const LigneImportRelationCours* lien, bool seul);
    void CoursEtService(uint32_t matiere, uint32_t professeur, uint32_t classe, uint32_t groupe, const std::string& salles);
    bool ServiceACreer(uint32_t matiere, uint32_t professeur, uint32_t classe, uint32_t groupe);
    void Joindre(uint32_t professeur) {
        // Zero stands for no teacher and is ignored, and a teacher already listed is not added
        // twice.
        if (professeur != 0 && std::find(liste_.begin(), liste_.end(), professeur) == liste_.end()) liste_.push_back(professeur);
    }
};

void ConstructionCoursCvx::Executer() {
    // Worked out once per run: with no precision staged, the lookups for each link and resource
    // are spared.
    precisions_ = ImportPrecisions && StockageNombreRecords(ImportPrecisions) > 0;
    for (uint32_t n : RangeesImportVyx(ImportCours)) {
        c_ = LireLigneImportVyx<LigneImportCours>(ImportCours, n);
        if (c_.Parente == kParentePereCvx || c_.Traitement == kTraitementIgnoreCvx) continue;
        // The list is shared by all the teachers of one staged course, so it is emptied here and
        // not in UnProfesseur; otherwise the teachers of one course would pass to the next.
        liste_.clear();
        UnCours();
    }
}

void ConstructionCoursCvx::UnCours() {
    professeurs_ = LiensDuCoursCvx(c_.Ident, kRessourceProfesseurCvx);
    groupes_ = LiensDuCoursCvx(c_.Ident, kRessourceGroupeCvx);
    classes_ = LiensDuCoursCvx(c_.Ident, kRessourceClasseCvx);
    parties_ = LiensDuCoursCvx(c_.Ident, kRessourcePartieCvx);
    salles_ = LiensDuCoursCvx(c_.Ident, kRessourceSalleCvx);
    // A co-taught course is built once, with all its teachers. For staged teachers 12, 15 and 20,
    // all matched, 15 and 20 join the list first, then UnProfesseur runs for 12, who joins last.
    // Another teacher without a match is simply left out, but without a match for the first one no
    // course is made.
    if (c_.CoEnseignement) {
        if (professeurs_.empty() || (simuler_ && professeurs_.size() < 2)) return;
        for (size_t i = 1; i < professeurs_.size(); ++i)
            if (const auto p = ProfesseurStageCvx(professeurs_[i].Ressource); p && *p != 0) Joindre(*p);
        if (!ProfesseurStageCvx(professeurs_[0].Ressource)) return;
        UnProfesseur(&professeurs_[0], true);
        return;
    }
    if (professeurs_.empty()) {
        if (c_.Statut == kStatutPermanenceCvx) UnProfesseur(nullptr, true);
        return;
    }
    // With several teachers, each gets his own pass, and `seul` being false makes UnProfesseur
    // work out which classes, parts or group are his.
    const bool seul = professeurs_.size() == 1;
    for (const auto& lien : professeurs_)
        if (ProfesseurStageCvx(lien.Ressource)) UnProfesseur(&lien, seul);
}

void ConstructionCoursCvx::UnProfesseur(const LigneImportRelationCours* lien, bool seul) {
    uint32_t professeur = 0;
    if (lien) {
        professeur = ProfesseurStageCvx(lien->Ressource).value_or(0);
        if (professeur == 0) return;
    }
    bool stagee = false;
    uint32_t matiere = 0;
    // A subject on the link, from 2 on, takes precedence over the course's when it is staged. If
    // it is staged but unmatched, `stagee` is true and `matiere` is 0, so the teacher is dropped
    // and the course's own subject is not tried.
    if (lien && lien->Matiere >= 2) matiere = MatiereDeCvx(lien->Matiere, stagee);
    if (!stagee) matiere = MatiereDeCvx(c_.Matiere, stagee);
    if (matiere == 0) return;
    // Tells whether this link has a precision row for the resource. In the branch for several
    // teachers, a class or part that has one is left out of what this teacher is given.
    const auto nomme = [&](uint8_t genre, int32_t ressource) { return lien && precisions_ && PrecisionExisteCvx(lien->Ident, genre, ressource); };

    std::vector<uint32_t> classes, groupes;
    if (seul) {
        // Groups linked to the course take precedence over classes. If there are some but none is
        // matched, nothing is built: the classes are not used as a substitute.
        if (!groupes_.empty()) {
            for (const auto& g : groupes_)
                if (const uint32_t n = GroupeDeCvx(g.Ressource)) groupes.push_back(n);
        } else {
            for (const auto& c : classes_)
                if (const uint32_t n = ClasseDeCvx(c.Ressource)) classes.push_back(n);
        }
    } else {
        std::vector<int32_t> parties;
        for (const auto& p : parties_)
            if (!nomme(kRessourcePartieCvx, p.Ressource)) parties.push_back(p.Ressource);
        // Remaining parts cannot be taught as such, because a base course here carries a class or
        // a group. The group made of exactly these classes and parts is looked for instead.
        if (!parties.empty()) {
            std::vector<int32_t> candidates, candidats;
            for (const auto& c : classes_) {
                LigneImportClasse l{};
                // A class that is not staged is left out of the composition, since otherwise it
                // would have to appear among the group's relations.
                if (!nomme(kRessourceClasseCvx, c.Ressource) && LigneImportParIdent(ImportClasses, c.Ressource, l)) candidates.push_back(c.Ressource);
            }
            for (const auto& g : groupes_) {
                LigneImportGroupe l{};
                if (LigneImportParIdent(ImportGroupes, g.Ressource, l)) candidats.push_back(g.Ressource);
            }
            // the first candidate group made of them, else the first staged group made of them
            std::optional<int32_t> groupe;
            // The course's own groups are tried before all staged ones, so a group linked to the
            // course wins over another with the same make-up.
            for (const std::vector<int32_t>& groupesVus : {candidats, GroupesStagesCvx()}) {
                for (int32_t g : groupesVus)
                    if (GroupeFaitDeCvx(g, candidates, parties)) {
                        groupe = g;
                        break;
                    }
                if (groupe) break;
            }
            // Without such a group nothing is built for this teacher. The same happens if the
            // group found has no match in the base, as both lists then stay empty.
            if (!groupe) return;
            if (const uint32_t n = GroupeDeCvx(*groupe)) groupes.push_back(n);
        } else {
            for (const auto& c : classes_)
                if (!nomme(kRessourceClasseCvx, c.Ressource))
                    if (const uint32_t n = ClasseDeCvx(c.Ressource)) classes.push_back(n);
        }
    }
    const std::string salles = LibelleSallesCvx(salles_, lien, precisions_);
    // At most one of the two lists is filled. CoursEtService therefore gets a class or a group and
    // 0 for the other, and it relies on this to choose the courses it walks.
    if (!groupes.empty()) {
        for (uint32_t g : groupes) CoursEtService(matiere, professeur, 0, g, salles);
    } else {
        for (uint32_t c : classes) CoursEtService(matiere, professeur, c, 0, salles);
    }
}

bool ConstructionCoursCvx::ServiceACreer(uint32_t matiere, uint32_t professeur, uint32_t classe, uint32_t groupe) {
    switch (c_.Traitement) {
    case kTraitementCreeCvx:
    case kTraitementServiceSeulCvx: return true;
    case kTraitementSansServiceCvx: return false;
    case kTraitementServiceCvx: break;
    default: return false;
    }
    // Only these two import types put the question; the others use the initial answer, true, and
    // so create the service.
    const bool interactif = imp_.TypeImport == kImportDonneesVyx || imp_.TypeImport == kImportDonneesPlanning;
    if (interactif && !questionPosee_) {
        bool existe = false;
        if (UniteServices().Table()) {
            TPositionSauvee garde(UniteServices().Table());
            existe = ServicesTrouver(true, matiere, classe, groupe, professeur);
        }
        if (!existe) {
            // Marked as put even when the base has no service at all: nothing is asked then, and
            // the services are created for the whole run. A service that already exists does not
            // use up the question.
            questionPosee_ = true;
            if (ServicesNombre() > 0) reponseService_ = ControlesDonnees.DemanderConfirmation(TraduireCle("EcnImportCoursVyxCreationService"));
        }
    }
    return reponseService_;
}

void ConstructionCoursCvx::CoursEtService(uint32_t matiere, uint32_t professeur, uint32_t classe, uint32_t groupe, const std::string& salles) {
    // The service comes before the course because treatment 4 stops right after it. `simuler_` is
    // tested first so that a simulation neither asks the question nor writes a service.
    if (!simuler_ && ServiceACreer(matiere, professeur, classe, groupe) && UniteServices().Table()) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        ServiceInitialiserParDefaut(s);
        s.Matiere = matiere;
        s.Professeur = professeur;
        s.Classe = classe;
        s.Groupe = groupe;
        // the same service kept silently: the table's own refusal would tell the user once per course
        TPositionSauvee garde(UniteServices().Table());
        if (!ServicesTrouver(true, matiere, classe, groupe, professeur)) ServicesCreer(s, nullptr, false);
    }
    if (c_.Traitement == kTraitementServiceSeulCvx && !simuler_) return;

    Cours n{};
    n.IdentProduit = c_.NumeroCours;
    n.Matiere = matiere;
    n.Classe = classe;
    n.Groupe = groupe;
    // A son's first place is an offset from its parent's: parent at 40 and son at 3 give 43. The
    // sum is made in 64 bits so that it cannot overflow, and a negative result becomes 0 before
    // the conversion to unsigned.
    const int64_t place = int64_t(c_.PremierePlace) + (c_.Parente == kParenteFilsCvx ? LirePlaceCoursImporte(c_.CoursParent) : 0);
    n.Place = uint32_t(std::max<int64_t>(0, place));
    n.Duree = uint32_t(std::max(0, c_.Duree));
    n.Quinzaine = c_.GenrePeriode;
    n.Semaines = c_.Semaines;
    n.Salle.Affecter(salles);
    // The staged status is carried over only for this version; otherwise the base course gets 0,
    // and that 0 is also what the search for an identical course compares.
    n.Statut = imp_.VersionVyx13 ? c_.Statut : 0;
    // The teacher joins just before the list is used. In a pass over several teachers it already
    // holds those whose courses were built earlier.
    Joindre(professeur);
    if (simuler_) {
        simuler_(n, liste_);
        return;
    }

    uint32_t produit = 0;
    // Called for each course of the class or group. False goes on to the next one, so a course
    // with the same key but unsuitable teachers does not prevent a merge with a later one. The
    // ident is read before the merge, which may move the cursor.
    const auto fusion = [&] {
        if (!MemeCleCvx(CoursCourant(), n)) return false;
        const uint32_t ident = CoursCourant().Ident;
        if (!FusionnerCoursIdentique(n, liste_)) return false;
        produit = ident;
        return true;
    };
    if (classe != 0) ParcourirCoursDeClasse(classe, fusion);
    else ParcourirCoursDeGroupe(groupe, fusion);
    if (produit == 0) {
        // A failed creation leaves no entry in the map, so the substitutions and cancellations of
        // this staged course are skipped.
        if (!CoursCreer(n)) return;
        produit = CoursCourant().Ident;
        // The teachers go to the course just created, which is still the current one.
        if (!liste_.empty()) AjouterProfesseursAuCours(liste_);
    }
    CoursProduitsCvx()[c_.Ident] = produit;
}

// The record number of the base course the staged course produced, 0 when none.
uint32_t CoursDeBaseCvx(int32_t ident) {
    const uint32_t produit = CoursProduitParCoursImporte(ident);
    if (produit == 0 || !UniteCours().Table()) return 0;
    TPositionSauvee garde(UniteCours().Table());
    return CoursNumeroDeIdent(produit);
}

// The courses left without weeks go, unless notebook entries keep them for the re-attachment.
void SupprimerCoursSansSemainesCvx() {
    // Numbers are gathered first and deleted afterwards, as a deletion during the walk would
    // disturb it.
    std::vector<uint32_t> vides;
    ParcourirCours([&] {
        if (CoursCourant().Semaines.EstVide() && !CoursPossedeCahierDeTextes(CoursNumeroCourant())) vides.push_back(CoursNumeroCourant());
        return false;
    });
    for (uint32_t c : vides) CoursSupprimerNumero(c);
}

} // namespace

int32_t LirePlaceCoursImporte(int32_t ident) {
    // A parent that is not staged counts as place 0, so its son's offset is then used as the place
    // itself.
    LigneImportCours c{};
    return LigneImportParIdent(ImportCours, ident, c) ? c.PremierePlace : 0;
}

uint32_t CoursProduitParCoursImporte(int32_t ident) {
    // Returns an Ident, not a record number, and 0 when the staged course was ignored, failed or
    // has not been built yet.
    const auto i = CoursProduitsCvx().find(ident);
    return i == CoursProduitsCvx().end() ? 0 : i->second;
}

void CreerCoursImportes(bool& annule) {
    annule = false;
    CoursProduitsCvx().clear();
    if (!ImportCours || !UniteCours().Table()) return;
    // The order matters. Building fills the map that substitutions and cancellations read. Courses
    // without weeks are deleted only after it, because an emptied course may first be merged with
    // a new one and get weeks again. Duplicates are removed last, among the courses that remain.
    ConstructionCoursCvx().Executer();
    if (ImportVyx().VersionVyx13) {
        ImporterRemplacementsVyx();
        ImporterAnnulationsVyx();
    }
    SupprimerCoursSansSemainesCvx();
    CoursSupprimerDoublons();
}

// Answers beforehand whether notebook entries would lose their course, by running the building as
// a simulation and crossing off each entry that finds a new one. Whatever is left at the end is a
// loss. For an entry in weeks 3 and 4, a new course in weeks 4 to 10 is enough; an entry in week 2
// alone stays and gives true.
bool VerifierPertesCahierDeTextes(const AnciensCoursCahiers& anciens) {
    // the entries of each old course, with their weeks
    std::map<uint32_t, std::map<uint32_t, TypeDomaineHebdomadaire>> association;
    if (TTableStockage* t = UniteCahiersDeTexte().Table()) {
        TPositionSauvee garde(t);
        ParcourirNumeros(t, [&] {
            const CahierDeTexte& e = CahierDeTexteCourant();
            association[e.Cours][StockageNumeroRecordCourant(t)] = e.Semaines;
            return false;
        });
    }
    // No entries means nothing to lose; entries with no staged courses mean that all of them would
    // be left without one.
    if (association.empty()) return false;
    if (!ImportCours) return true;
    ConstructionCoursCvx([&](const Cours& n, const std::vector<uint32_t>& professeurs) {
        for (const auto& [numero, ancien] : anciens.AnciensCours) {
            if (ancien.Matiere != n.Matiere || ancien.Classe != n.Classe || ancien.Groupe != n.Groupe || ancien.Place != n.Place ||
                ancien.Duree != n.Duree || ancien.Statut != n.Statut || ancien.Salle.Texte() != n.Salle.Texte())
                continue;
            // One common teacher is enough, the same test as for merging into a course emptied of
            // its weeks. If either side has no teachers the pair is not accepted.
            bool partage = false;
            const auto [debut, fin] = anciens.AnciensProfesseurs.equal_range(numero);
            for (auto i = debut; i != fin && !partage; ++i)
                partage = std::find(professeurs.begin(), professeurs.end(), i->second) != professeurs.end();
            if (!partage) continue;
            const auto entrees = association.find(numero);
            // An old course without entries, or whose entries are all crossed off, does not use up
            // the new course: the search goes on to the next old one.
            if (entrees == association.end()) continue;
            for (auto e = entrees->second.begin(); e != entrees->second.end();) {
                TypeDomaineHebdomadaire commun = e->second;
                commun &= n.Semaines;
                // A single week in common crosses the entry off. erase returns the following
                // entry, so the loop must not advance in that case.
                e = commun.EstVide() ? std::next(e) : entrees->second.erase(e);
            }
            if (entrees->second.empty()) association.erase(entrees);
            // A new course serves only the first old course that fits and still has entries, so
            // two old courses alike in everything need two new ones to clear both.
            break;
        }
    }).Executer();
    return !association.empty();
}

void ImporterRemplacementsVyx() {
    for (uint32_t n : RangeesImportVyx(ImportCoursSubstitution)) {
        const auto s = LireLigneImportVyx<LigneImportCoursSubstitution>(ImportCoursSubstitution, n);
        const uint32_t normal = CoursDeBaseCvx(s.CoursNormal), substitut = CoursDeBaseCvx(s.CoursSubstitution);
        // Both courses must have been produced by this import; a substitution with one side
        // missing is dropped.
        if (normal == 0 || substitut == 0) continue;
        if (RelationCoursSubstitutTrouver(normal, substitut)) {
            TypeDomaineHebdomadaire semaines = RelationCoursSubstitutCourante().Semaines;
            // Weeks are united, not replaced: a relation held in week 3 that is staged again for
            // week 4 ends with both, and importing the same row twice changes nothing.
            semaines |= s.Semaines;
            RelationCoursSubstitutModifierSemaines(semaines);
        } else {
            RelationCoursSubstitutCreer(normal, substitut, s.Semaines);
        }
    }
}

void ImporterAnnulationsVyx() {
    for (uint32_t n : RangeesImportVyx(ImportAnnulationsCours)) {
        const auto a = LireLigneImportVyx<LigneImportAnnulationCours>(ImportAnnulationsCours, n);
        const uint32_t cours = CoursDeBaseCvx(a.Cours);
        if (cours == 0) continue;
        int32_t cause = a.Cause;
        // A positive cause is the ident of a staged absence and has to become the record number of
        // the base's absence. It is reset to 0 first, so an absence that cannot be found leaves a
        // cancellation without cause. Zero and negative causes are stored as they are.
        if (cause > 0) {
            LigneImportAbsenceProfesseur stagee{};
            cause = 0;
            if (LigneImportParIdent(ImportAbsencesProfesseurs, a.Cause, stagee) && UniteAbsencesProfesseurs().Table()) {
                // The teacher and reason through their staged rows: the absence's own fields hold
                // records only when its absences were imported in this run, else the matched idents.
                LigneImportProfesseur p{};
                LigneImportMotifAbsence m{};
                const uint32_t professeur =
                    LigneImportParIdent(ImportProfesseurs, stagee.IdentProfesseur, p) ? NumeroCvx(UniteProfesseurs(), p.Professeur) : 0;
                const uint32_t motif = LigneImportParIdent(ImportMotifsAbsence, stagee.IdentMotif, m)
                                           ? NumeroCvx(UniteMotifsAbsenceProfesseur(), m.Motif)
                                           : 0;
                TPositionSauvee garde(UniteAbsencesProfesseurs().Table());
                // The base's absence is found by teacher, reason and first place, so it must have
                // been imported before the cancellations. An unmatched reason is searched as 0, as
                // ImporterAbsencesProfesseursVyx stores it.
                if (professeur != 0 && AbsencesProfesseursTrouver(professeur, motif, stagee.PremierePlace))
                    cause = int32_t(StockageNumeroRecordCourant(UniteAbsencesProfesseurs().Table()));
            }
        }
        // The cause is part of the search: the same course cancelled for two causes keeps two
        // rows, each with its own weeks.
        if (AnnulationCoursTrouver(cours, cause)) {
            TypeDomaineHebdomadaire semaines = AnnulationCoursCourante().Semaines;
            semaines |= a.Semaines;
            AnnulationCoursModifierSemaines(semaines);
        } else {
            AnnulationCoursCreer(cours, cause, a.Semaines);
        }
    }
}

void ImporterAbsencesProfesseursVyx() {
    if (!ImportAbsencesProfesseurs || !UniteAbsencesProfesseurs().Table()) return;
    const EtatImportVyx& imp = ImportVyx();
    const bool synchroniser = imp.VersionVyx13;
    TTableStockage* absences = UniteAbsencesProfesseurs().Table();
    LongSet restantes{};
    LongSetInitialiser(restantes);
    // When synchronising, `restantes` starts with every absence of the base and loses those met
    // again among the staged ones; what remains is deleted at the end. With 4, 7 and 9 in the base
    // and only 7 met again, 4 and 9 go. Otherwise the rows are collected in the older table and
    // converted at the end.
    if (synchroniser) {
        ParcourirNumeros(absences, [&] {
            LongSetAjouter(StockageNumeroRecordCourant(absences), restantes);
            return false;
        });
    } else {
        TableAbsencesProfesseursAnciennes().clear();
    }
    for (uint32_t n : RangeesImportVyx(ImportAbsencesProfesseurs)) {
        auto a = LireLigneImportVyx<LigneImportAbsenceProfesseur>(ImportAbsencesProfesseurs, n);
        // A field still at 0 is completed from the staged row of the entity it refers to; a value
        // already set is kept.
        if (a.Professeur == 0) {
            LigneImportProfesseur p{};
            if (LigneImportParIdent(ImportProfesseurs, a.IdentProfesseur, p)) a.Professeur = p.Professeur;
        }
        if (a.Professeur == 0) continue;
        if (a.Motif == 0) {
            LigneImportMotifAbsence m{};
            const uint32_t numeroMotif = NumeroLigneCvx<LigneImportMotifAbsence>(ImportMotifsAbsence, a.IdentMotif);
            if (numeroMotif != 0) m = LireLigneImportVyx<LigneImportMotifAbsence>(ImportMotifsAbsence, numeroMotif);
            a.Motif = m.Motif;
            // a build made its reasons beforehand
            if (a.Motif == 0 && numeroMotif != 0 && imp.TypeImport != kImportConstruireVyx &&
                CreerMotifAbsenceProfesseur(m.Libelle.Texte().substr(0, 25), m.Couleur, m.Genre)) {
                m.Motif = a.Motif = MotifAbsenceProfesseurCourant().Ident;
                EcrireLigneImportVyx(ImportMotifsAbsence, numeroMotif, m);
            }
        }
        // An unmatched reason becomes 0 and the absence is kept, whereas an absence without a
        // teacher is dropped just below.
        const uint32_t motif = NumeroCvx(UniteMotifsAbsenceProfesseur(), a.Motif);
        const uint32_t professeur = NumeroCvx(UniteProfesseurs(), a.Professeur);
        // a teacher matched to nothing the base holds
        if (professeur == 0) continue;
        int32_t remplacant = a.Remplacant;
        if (remplacant == 0 && a.IdentRemplacant > 0) {
            LigneImportProfesseur p{};
            if (LigneImportParIdent(ImportProfesseurs, a.IdentRemplacant, p)) remplacant = int32_t(p.Professeur);
        }
        // Only a positive replacement is looked up, and it becomes 0 if the base does not hold
        // that teacher. A negative value passes through unchanged. Replacement and subject serve
        // only the older table's rows; the synchronised absences do not take them.
        if (remplacant > 0) remplacant = int32_t(NumeroCvx(UniteProfesseurs(), uint32_t(remplacant)));
        uint32_t matiere = a.Matiere;
        if (matiere == 0 && a.IdentMatiere != 0) {
            LigneImportMatiere m{};
            if (LigneImportParIdent(ImportMatieres, a.IdentMatiere, m)) matiere = m.Matiere;
        }
        matiere = NumeroCvx(UniteMatieres(), matiere);
        // the records, which the cancellations find the absence by
        a.Professeur = professeur;
        a.Motif = motif;
        EcrireLigneImportVyx(ImportAbsencesProfesseurs, n, a);
        if (synchroniser) {
            TPositionSauvee garde(absences);
            // Teacher, reason and first place identify an absence, so the last place is the only
            // thing to update. An absence whose first place has changed counts as new, and the old
            // one is deleted with the remaining ones.
            if (AbsencesProfesseursTrouver(professeur, motif, a.PremierePlace)) {
                LongSetSupprimer(StockageNumeroRecordCourant(absences), restantes);
                if (AbsenceProfesseurCourante().DernierePlace != a.DernierePlace) {
                    AbsenceProfesseur r = AbsenceProfesseurCourante();
                    r.DernierePlace = a.DernierePlace;
                    ModifierAbsenceProfesseur(r);
                }
            } else {
                AbsenceProfesseur r{};
                r.Professeur = professeur;
                r.Motif = motif;
                r.PremierePlace = a.PremierePlace;
                r.DernierePlace = a.DernierePlace;
                CreerAbsenceProfesseur(r);
            }
        } else {
            AbsenceProfesseurAncienne r;
            r.PremierePlace = a.PremierePlace;
            r.DernierePlace = a.DernierePlace;
            r.Motif = motif;
            r.Professeur = professeur;
            r.Remplacant = remplacant;
            r.Matiere = matiere;
            TableAbsencesProfesseursAnciennes().push_back(r);
        }
    }
    // Deletion waits until all staged rows have been seen, since any of them may still claim an
    // absence.
    if (synchroniser) SupprimerAbsencesProfesseurs(restantes);
    else ConvertirAnciennesAbsencesProfesseurs(true);
    LongSetLiberer(restantes);
}

// Adds up the duration of each service's courses and writes the volume only if it differs from the
// stored one.
void RecalculerVolumesServices() {
    TTableStockage* t = UniteServices().Table();
    if (!t) return;
    std::vector<uint32_t> services;
    {
        TPositionSauvee garde(t);
        ParcourirNumeros(t, [&] {
            services.push_back(StockageNumeroRecordCourant(t));
            return false;
        });
    }
    TPositionSauvee garde(t);
    for (uint32_t s : services) {
        if (!StockageAllerAuRecord(t, s)) continue;
        // A copy, so that the class and the old volume stay readable while the courses are walked.
        const Service service = ServiceCourant();
        uint32_t volume = 0;
        const auto ajouter = [&] {
            const Cours& c = CoursCourant();
            // a course held in no week (one an import emptied, kept for its notebook) is not taught
            if (c.Semaines.EstVide()) return false;
            // A course with Quinzaine 2 counts in full, any other for half, rounded down: a
            // duration of 4 adds 4 or 2, and a duration of 3 adds 3 or 1. The halving is done
            // course by course, so two courses of 3 add 2, not 3.
            volume += c.Quinzaine == 2 ? c.Duree : c.Duree / 2;
            return false;
        };
        if (service.Classe != 0) ParcourirCoursDuServiceClasse(s, ajouter);
        else ParcourirCoursDuServiceGroupe(s, ajouter);
        // The cursor is put back on the service before the write, because ModifierVolumeService
        // takes only the volume and works on the current record.
        if (volume != service.VolumeHoraire && StockageAllerAuRecord(t, s)) ModifierVolumeService(volume);
    }
}

} // namespace tvl
