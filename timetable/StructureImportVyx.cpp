// The import's base entities from the staging stores. A staged row is rewritten in place after its
// entity was made; every walk first takes the record numbers of its rows in ident order, so that a
// match written into a keyed field does not move the walk.
#include "timetable/StructureImportVyx.h"

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/ElementsImport.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "timetable/ImportVyx.h"
#include "timetable/LignesImportVyx.h"
#include "timetable/ListesImportVyx.h"

namespace tvl {

namespace {

// These values are compared with the staged GenreRessource fields, so they have to stay equal to
// what the stores hold.
constexpr uint8_t kRessourceProfesseur = 0, kRessourceGroupe = 1, kRessourceClasse = 2, kRessourcePartie = 3;
// The same year goes to SupprimerOptionsEleve and to CreerRelationMatiereEleve, so the options
// taken away and the options made belong to one year.
constexpr uint8_t kAnneeCourante = 1;

// One common bit is enough: with two kinds joined by |, the answer is true as soon as either was
// asked for.
bool Donnees(uint32_t bits) { return (ImportVyx().DonneesAImporter & bits) != 0; }
bool CoursImportes() { return Donnees(kDonneesEmploiDuTemps); }
bool AbsencesImportees() { return Donnees(kDonneesAbsencesProfesseurs); }
bool Construction() { return EstConstructionBase(ImportVyx().TypeImport); }

// The first row at or after the key in the index answers `pareille`; the cursor kept.
template <typename Ligne, typename Pareille>
bool ExisteDepuis(TTableStockage* store, uint32_t index, const Ligne& cle, Pareille pareille) {
    // One row is tested, not a walk: the index puts equal keys together, so if the first row at or
    // after the key fails, none is expected further on. Searching subject 7 and landing on a row
    // of subject 9 means that no row has 7. A null store answers false.
    if (!store) return false;
    TPositionSauvee garde(store);
    // The key is passed through the store's current record, which overwrites what was there; the
    // saved position must therefore be taken before this line.
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, index);
    if (StockageStatut != 1 && StockageStatut != 2) return false;
    return pareille(EnregistrementCourant<Ligne>(store));
}

// The rows from the key on, while they answer `pareille`.
template <typename Ligne, typename Pareille>
std::vector<Ligne> LignesDepuis(TTableStockage* store, uint32_t index, const Ligne& cle, Pareille pareille) {
    // Returns copies, so a caller may place pupils or move cursors while it goes through the
    // result. The walk ends at the first row that fails the test, which makes it depend on an
    // index whose leading fields are the ones tested. A null store gives an empty list.
    std::vector<Ligne> v;
    if (!store) return v;
    TPositionSauvee garde(store);
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, index);
    for (bool ok = StockageStatut == 1 || StockageStatut == 2; ok && pareille(EnregistrementCourant<Ligne>(store));
         ok = StockageAllerAuSuivant(store, index))
        v.push_back(EnregistrementCourant<Ligne>(store));
    return v;
}

// The record number of the base entity of that Ident; 0 when none. The cursor kept.
uint32_t Numero(TUniteTable& unite, uint32_t ident) {
    // Turns an Ident, which the staged rows keep as their match, into a record number, which the
    // relation and modifying calls take. Ident 0 stands for an unmatched row and gives 0 without a
    // search, so callers can pass a match field directly and test the result.
    if (!unite.Table() || ident == 0) return 0;
    TPositionSauvee garde(unite.Table());
    return unite.TrouverParIdent(ident) ? StockageNumeroRecordCourant(unite.Table()) : 0;
}

bool CoursAvecMatiere(int32_t matiere) {
    LigneImportCours cle{};
    cle.Matiere = matiere;
    return ExisteDepuis(ImportCours, kIndexImportCoursMatiere, cle, [&](const LigneImportCours& c) { return c.Matiere == matiere; });
}
bool AbsenceAvecMatiere(int32_t matiere) {
    LigneImportAbsenceProfesseur cle{};
    cle.IdentMatiere = matiere;
    return ExisteDepuis(ImportAbsencesProfesseurs, kIndexImportAbsencesProfesseursMatiere, cle,
                        [&](const LigneImportAbsenceProfesseur& a) { return a.IdentMatiere == matiere; });
}
// Kind and ident form the key together, since a class 5 and a group 5 are different resources;
// testing the ident alone would mix them up.
bool RessourceDeCours(uint8_t genre, int32_t ressource) {
    LigneImportRelationCours cle{};
    cle.GenreRessource = genre;
    cle.Ressource = ressource;
    return ExisteDepuis(ImportRelationsCours, kIndexImportRelationsCoursRessource, cle,
                        [&](const LigneImportRelationCours& r) { return r.GenreRessource == genre && r.Ressource == ressource; });
}
bool RemplacantDAbsence(int32_t professeur) {
    LigneImportAbsenceProfesseur cle{};
    cle.IdentRemplacant = professeur;
    return ExisteDepuis(ImportAbsencesProfesseurs, kIndexImportAbsencesProfesseursRemplacant, cle,
                        [&](const LigneImportAbsenceProfesseur& a) { return a.IdentRemplacant == professeur; });
}

// Courses and absences both, either, or neither (`sinon`).
bool ParCoursEtAbsences(bool parCours, bool parAbsence, bool sinon) {
    // A data kind that is not imported has no say. With courses alone, a true parAbsence is
    // ignored; with neither, `sinon` decides, and the callers differ there: true for subjects,
    // false for teachers.
    const bool c = CoursImportes(), a = AbsencesImportees();
    if (c && a) return parCours || parAbsence;
    if (c) return parCours;
    if (a) return parAbsence;
    return sinon;
}

// `toujours` is a mask of data kinds that make every teacher count. Otherwise he must be used by a
// course or stand in for an absent colleague; being the absent one does not count here. The c &&
// and a && spare the index search when that kind is not imported.
bool ProfesseurUtile(const LigneImportProfesseur& p, uint32_t toujours) {
    if (Donnees(toujours)) return true;
    const bool c = CoursImportes(), a = AbsencesImportees();
    return ParCoursEtAbsences(c && RessourceDeCours(kRessourceProfesseur, p.Ident), a && RemplacantDAbsence(p.Ident), false);
}

std::vector<LigneImportEleve> ElevesDeClasse(int32_t classe) {
    LigneImportEleve cle{};
    cle.Classe = classe;
    return LignesDepuis(ImportEleves, kIndexImportElevesClasse, cle, [&](const LigneImportEleve& e) { return e.Classe == classe; });
}
std::vector<LigneImportEleveGroupe> ElevesDeGroupe(int32_t groupe) {
    LigneImportEleveGroupe cle{};
    cle.Groupe = groupe;
    return LignesDepuis(ImportElevesGroupes, kIndexImportElevesGroupesGroupeEleve, cle,
                        [&](const LigneImportEleveGroupe& e) { return e.Groupe == groupe; });
}

// The dates a pupil joins: from the year's first date, or from today when it lies in the year, to
// the year's end.
void DatesAffectation(bool depuisDebutAnnee, double& debut, double& fin) {
    // The year is taken as 365 days, both ends included. With a first date of 45170 the end is
    // 45534: today at 45300 gives 45300 to 45534, while today at 45600 lies outside the year and
    // gives 45170 to 45534.
    const double premier = PremiereDateAnneeRelations();
    // The cast drops the time of day, so a pupil starts on a whole date.
    const double aujourdhui = static_cast<double>(static_cast<int64_t>(Maintenant()));
    debut = premier;
    if (!depuisDebutAnnee && aujourdhui >= premier && aujourdhui < premier + 364) debut = aujourdhui;
    fin = premier + 364;
}

// Goes from the staged ident to its staged row, then to the base Ident kept there, then to the
// record number; 0 when a link is missing. The match is written by ImporterCivilitesVyx, so that
// step has to run first for new civilities.
uint32_t CiviliteDe(int32_t ident) {
    LigneImportCivilite l{};
    return ident != 0 && LigneImportParIdent(ImportCivilites, ident, l) ? Numero(UniteCivilites(), l.Civilite) : 0;
}

// A shorter string comes back whole. The cut counts bytes of the std::string.
std::string Debut(const std::string& s, size_t n) { return s.substr(0, n); }

// The walk of an unmatched-entity test: each unmatched row that counts is looked up in the
// correspondences with `apparier`; the first still unmatched stops it.
template <typename Ligne, typename Compte, typename Cle>
bool SansCorrespondant(TTableStockage* store, uint32_t Ligne::*match, bool apparier, uint8_t genre, Compte compte, Cle cle) {
    // Say row A is matched, B has a kept correspondence and C has none. With `apparier`, B is
    // rewritten with its match and C gives true; without it, B gives true at once and nothing is
    // written. Rows after the stopping point are not looked at, so a true result does not mean
    // that all kept correspondences were applied.
    for (uint32_t n : RangeesImportVyx(store)) {
        Ligne l = LireLigneImportVyx<Ligne>(store, n);
        if (l.*match != 0 || !compte(l)) continue;
        if (apparier) {
            const auto [nom, second] = cle(l);
            // A kept correspondence of 0 is treated like none, because 0 in the match field means
            // unmatched.
            if (const auto trouve = ChercherCorrespondanceVyx(nom, second, genre); trouve && *trouve != 0) {
                l.*match = *trouve;
                EcrireLigneImportVyx(store, n, l);
                continue;
            }
        }
        return true;
    }
    return false;
}

// Set by ImporterProfesseursVyx and cleared at the start of a base build. ImporterProfesseursVyx
// does not test it, so keeping to one run per import is up to whoever calls it.
bool gProfesseursImportes = false;

} // namespace

bool& ProfesseursImportes() { return gProfesseursImportes; }

// When neither courses nor absences are imported, every subject is needed, as there is no use to
// filter by.
bool MatiereNecessaire(const LigneImportMatiere& m) {
    const bool c = CoursImportes(), a = AbsencesImportees();
    return ParCoursEtAbsences(c && CoursAvecMatiere(m.Ident), a && AbsenceAvecMatiere(m.Ident), true);
}

// Differs from ProfesseurAMontrer in the mask. With updated teachers as the sole data kind, an
// unmatched teacher is shown for matching but not created, since no course or absence is imported
// that could call for him.
bool ProfesseurACreer(const LigneImportProfesseur& p) { return ProfesseurUtile(p, kDonneesProfesseurs | kDonneesConstruction); }
bool ProfesseurAMontrer(const LigneImportProfesseur& p) { return ProfesseurUtile(p, kDonneesProfesseurs | kDonneesMiseAJourProfesseurs); }

// The answers that need no search come first, then the pupils of the class, then the courses. A
// class that nobody and no course uses is left out of a partial import.
bool ClasseNecessaire(const LigneImportClasse& c) {
    if (Construction() || Donnees(kDonneesConstruction)) return true;
    if (Donnees(kDonneesNouveauxEleves | kDonneesMiseAJourEleves) && !ElevesDeClasse(c.Ident).empty()) return true;
    return CoursImportes() && RessourceDeCours(kRessourceClasse, c.Ident);
}

bool GroupeNecessaire(const LigneImportGroupe& g) {
    if (Construction() || Donnees(kDonneesConstruction)) return true;
    if (Donnees(kDonneesNouveauxEleves | kDonneesMiseAJourEleves) && !ElevesDeGroupe(g.Ident).empty()) return true;
    return CoursImportes() && RessourceDeCours(kRessourceGroupe, g.Ident);
}

// The test is not MatiereNecessaire: with neither courses nor absences imported no subject counts
// here, whereas MatiereNecessaire would count them all.
bool MatiereSansCorrespondant(bool apparier) {
    return SansCorrespondant(
        ImportMatieres, &LigneImportMatiere::Matiere, apparier, kCorrespondanceMatiere,
        [](const LigneImportMatiere& m) { return (CoursImportes() && CoursAvecMatiere(m.Ident)) || (AbsencesImportees() && AbsenceAvecMatiere(m.Ident)); },
        [](const LigneImportMatiere& m) { return std::pair{m.Libelle.Texte(), m.Code.Texte()}; });
}
bool ProfesseurSansCorrespondant(bool apparier) {
    return SansCorrespondant(ImportProfesseurs, &LigneImportProfesseur::Professeur, apparier, kCorrespondanceProfesseur, ProfesseurAMontrer,
                             [](const LigneImportProfesseur& p) { return std::pair{p.Nom.Texte(), p.Prenom.Texte()}; });
}
// Classes, like groups, are looked up by name alone; the second part of the key stays empty.
bool ClasseSansCorrespondant(bool apparier) {
    return SansCorrespondant(ImportClasses, &LigneImportClasse::Classe, apparier, kCorrespondanceClasse, ClasseNecessaire,
                             [](const LigneImportClasse& c) { return std::pair{c.Nom.Texte(), std::string()}; });
}
bool GroupeSansCorrespondant(bool apparier) {
    return SansCorrespondant(ImportGroupes, &LigneImportGroupe::Groupe, apparier, kCorrespondanceGroupe, GroupeNecessaire,
                             [](const LigneImportGroupe& g) { return std::pair{g.Nom.Texte(), std::string()}; });
}

void ImporterCivilitesVyx() {
    for (uint32_t n : RangeesImportVyx(ImportCivilites)) {
        auto l = LireLigneImportVyx<LigneImportCivilite>(ImportCivilites, n);
        // A row that already has its match is passed over, so running the step again does not
        // create the civility twice.
        if (l.Civilite != 0) continue;
        if (!CreerCivilite(l.Nom.Texte())) continue;
        // The creation leaves the new civility current, so its Ident is read before another call
        // can move the cursor. The other creating steps rely on the same order.
        l.Civilite = CiviliteCourante().Ident;
        EcrireLigneImportVyx(ImportCivilites, n, l);
    }
}

void ImporterNiveauxVyx() {
    for (uint32_t n : RangeesImportVyx(ImportNiveaux)) {
        auto l = LireLigneImportVyx<LigneImportNiveau>(ImportNiveaux, n);
        if (l.Niveau != 0) continue;
        if (CreerNiveauModifiable(l.Nom.Texte()) == 0) continue;
        l.Niveau = NiveauCourant().Ident;
        EcrireLigneImportVyx(ImportNiveaux, n, l);
    }
}

void ImporterJoursFeriesVyx() {
    for (uint32_t n : RangeesImportVyx(ImportJoursFeries, kIndexImportJoursFeriesPremierJour)) {
        const auto l = LireLigneImportVyx<LigneImportJourFerie>(ImportJoursFeries, n);
        // No match is kept on the row, so unlike the other steps a second run offers the same
        // holidays to the base again.
        CreerJourFerie(l.PremierJour, l.DernierJour);
    }
}

void ImporterMatieresVyx() {
    for (uint32_t n : RangeesImportVyx(ImportMatieres)) {
        auto l = LireLigneImportVyx<LigneImportMatiere>(ImportMatieres, n);
        if (l.Matiere != 0 || !MatiereNecessaire(l)) continue;
        // A subject without a code takes the first 16 characters of its label: "Sciences de la
        // vie" gives "Sciences de la v". ApparierMatieresVyx derives the code in the same way; if
        // the two differed, a subject created here might not be found there.
        const std::string code = l.Code.Longueur > 0 ? l.Code.Texte() : Debut(l.Libelle.Texte(), 16);
        if (!CreerMatiere(l.Libelle.Texte(), code, 0, l.Couleur, false)) continue;
        l.Matiere = MatiereCourante().Ident;
        EcrireLigneImportVyx(ImportMatieres, n, l);
    }
    // Comes after the walk because an option finds its subject through the match just written.
    ImporterOptionsElevesVyx();
}

void ApparierMatieresVyx() {
    for (uint32_t n : RangeesImportVyx(ImportMatieres)) {
        auto l = LireLigneImportVyx<LigneImportMatiere>(ImportMatieres, n);
        const std::string code = l.Code.Longueur > 0 ? l.Code.Texte() : Debut(l.Libelle.Texte(), 16);
        if (l.Matiere != 0) continue;
        // A correspondence kept earlier wins over the search by code and label. Nothing is created
        // here: a subject found by neither way stays unmatched, and its options are then skipped.
        if (const auto c = ChercherCorrespondanceVyx(l.Libelle.Texte(), code, kCorrespondanceMatiere); c && *c != 0)
            l.Matiere = *c;
        else
            l.Matiere = MatieresTrouverIdentParLibelleEtCode(code, l.Libelle.Texte());
        if (l.Matiere != 0) EcrireLigneImportVyx(ImportMatieres, n, l);
    }
    ImporterOptionsElevesVyx();
}

// The rows come by pupil, then by order, so the options of a pupil follow each other. His first
// usable row clears his options of the year and the next ones add to it: rows 1 and 2 of a pupil
// give one clearing and two creations. In another order, coming back to a pupil would wipe what
// had just been made.
void ImporterOptionsElevesVyx() {
    uint32_t precedent = 0;
    for (uint32_t n : RangeesImportVyx(ImportMatieresEleves, kIndexImportMatieresElevesEleveOrdre)) {
        const auto l = LireLigneImportVyx<LigneImportMatiereEleve>(ImportMatieresEleves, n);
        LigneImportEleve e{};
        if (!LigneImportParIdent(ImportEleves, l.Eleve, e, kIndexImportElevesIdent) || !EleveExiste(e.Eleve)) continue;
        LigneImportMatiere m{};
        // The unusable rows are dropped before the clearing below, so a pupil with no matched
        // subject at all keeps the options he has in the base.
        if (!LigneImportParIdent(ImportMatieres, l.Matiere, m) || m.Matiere == 0) continue;
        const uint32_t matiere = Numero(UniteMatieres(), m.Matiere);
        if (matiere == 0) continue;
        if (e.Eleve != precedent) {
            TPositionSauvee garde(UniteEleves().Table());
            // SupprimerOptionsEleve is given no pupil and works on the current one, so the cursor
            // must be on his record first. The saved position puts it back afterwards.
            if (StockageAllerAuRecord(UniteEleves().Table(), e.Eleve)) SupprimerOptionsEleve(kAnneeCourante);
            precedent = e.Eleve;
        }
        CreerRelationMatiereEleve(matiere, e.Eleve, l.Ordre, true, kAnneeCourante);
    }
}

void ImporterProfesseursVyx() {
    gProfesseursImportes = true;
    const bool misAJour = Donnees(kDonneesMiseAJourProfesseurs);
    for (uint32_t n : RangeesImportVyx(ImportProfesseurs)) {
        auto l = LireLigneImportVyx<LigneImportProfesseur>(ImportProfesseurs, n);
        // A teacher is created only from a row whose NombreOccurrences is 1; an unmatched row with
        // another count stays unmatched.
        const bool aCreer = l.Professeur == 0 && l.NombreOccurrences == 1 && ProfesseurACreer(l);
        // A row that is already matched is skipped entirely unless updated teachers were asked
        // for, so the base's details are not overwritten by a mere creation import.
        if (!aCreer && !(misAJour && l.Professeur != 0)) continue;
        // Both branches below leave the teacher current, and all the modifying calls of the loop
        // act on that current record. Anything added between them must not move the teachers'
        // cursor.
        bool courant = false;
        if (l.Professeur != 0) {
            courant = UniteProfesseurs().TrouverParIdent(l.Professeur);
        } else {
            courant = CreerProfesseur(l.Nom.Texte(), l.Prenom.Texte());
        }
        if (!courant) continue;
        l.Professeur = ProfesseurCourant().Ident;
        EcrireLigneImportVyx(ImportProfesseurs, n, l);
        const auto si = [](const auto& champ, bool (*modifier)(const std::string&)) {
            if (champ.Longueur > 0) modifier(champ.Texte());
        };
        if (l.Courriel.Longueur > 0) ModifierEmailProfesseur(l.Courriel.Texte(), 1);
        si(l.Adresse1, ModifierAdresse1Professeur);
        si(l.Adresse2, ModifierAdresse2Professeur);
        si(l.Adresse3, ModifierAdresse3Professeur);
        si(l.Adresse4, ModifierAdresse4Professeur);
        si(l.CodePostal, ModifierCodePostalProfesseur);
        si(l.Ville, ModifierVilleProfesseur);
        si(l.Telephone, ModifierTelFixeProfesseur);
        si(l.TelephonePortable, ModifierTelPortableProfesseur);
        // The staged value can turn the consent on but not off: any value other than 1 leaves the
        // base as it is.
        if (l.AccepteSMS == 1) ModifierAccepteSMSProfesseur(true);
        if (const uint32_t civilite = CiviliteDe(l.Civilite)) ModifierCiviliteProfesseur(civilite);
        LigneImportDiscipline d{};
        if (l.Discipline != 0 && LigneImportParIdent(ImportDisciplines, l.Discipline, d) && d.Discipline != 0) {
            // The record is written only when the discipline really changes. The discipline's
            // match is read here, not made, so an unmatched one leaves the teacher's own.
            if (const uint32_t discipline = DisciplineDIdent(d.Discipline); discipline != 0 && ProfesseurCourant().Discipline != discipline) {
                Professeur image = ProfesseurCourant();
                image.Discipline = discipline;
                ModifierProfesseur(image, false);
            }
        }
        si(l.NumeroIdentification, ModifierNumenProfesseur);
    }
}

// `ident` finds the staged pupils and `numero` is where they go; the two are unrelated numbers. A
// zero `numero`, which is what Numero gives for an unmatched class, does nothing.
void AffecterElevesClasse(int32_t ident, uint32_t numero, bool depuisDebutAnnee) {
    if (numero == 0) return;
    LigneImportClasse classe{};
    LigneImportParIdent(ImportClasses, ident, classe);
    double debut = 0, fin = 0;
    DatesAffectation(depuisDebutAnnee, debut, fin);
    for (const auto& e : ElevesDeClasse(ident)) {
        if (e.Eleve == 0 || !EleveExiste(e.Eleve)) continue;
        // The code below is written only for pupils this call really placed; one whose placement
        // had another result keeps his own.
        if (AffecterEleveALaClasse(e.Eleve, numero, debut, fin) != ResultatPlacement::Fait) continue;
        TPositionSauvee garde(UniteEleves().Table());
        if (!StockageAllerAuRecord(UniteEleves().Table(), e.Eleve)) continue;
        Eleve image = EleveCourant();
        // Only the first 8 characters of the class's establishment number are kept.
        image.CodeGEP.Affecter(Debut(classe.NumeroEtablissement.Texte(), 8));
        ModifierEleve(image, false);
    }
}

void AffecterElevesGroupe(int32_t ident, uint32_t numero, bool depuisDebutAnnee) {
    if (numero == 0) return;
    double debut = 0, fin = 0;
    DatesAffectation(depuisDebutAnnee, debut, fin);
    // The pupil is only added to the group: unlike for classes, the result is not looked at and
    // his own record is not rewritten here.
    for (const auto& e : ElevesDeGroupe(ident))
        if (e.Eleve != 0 && EleveExiste(e.Eleve)) GroupeAjouterEleve(e.Eleve, numero, debut, fin);
}

void ImporterClassesVyx() {
    const bool construction = Construction();
    for (uint32_t n : RangeesImportVyx(ImportClasses)) {
        auto l = LireLigneImportVyx<LigneImportClasse>(ImportClasses, n);
        if (l.Classe != 0 || !ClasseNecessaire(l)) continue;
        if (!CreerClasse(l.Nom.Texte())) continue;
        // Read straight after the creation, while the new class is still current. The staged row
        // keeps the Ident, but placing the pupils at the end of the loop needs this record number.
        const uint32_t numero = StockageNumeroRecordCourant(UniteClasses().Table());
        l.Classe = ClasseCourante().Ident;
        EcrireLigneImportVyx(ImportClasses, n, l);
        // Outside a base build the class stays bare: no head teacher, level or period scheme. Its
        // pupils are placed later by AffecterElevesImportes, which can start them from today
        // instead of the year's first date.
        if (!construction) continue;
        // Gives the record number of a staged head teacher, or 0 when he is not staged, not
        // matched, gone from the base or has an empty name there. The teachers must have been
        // imported before the classes, or every head teacher would give 0.
        const auto principal = [](int32_t ident) -> uint32_t {
            LigneImportProfesseur p{};
            if (ident == 0 || !LigneImportParIdent(ImportProfesseurs, ident, p) || p.Professeur == 0) return 0;
            const uint32_t numero = Numero(UniteProfesseurs(), p.Professeur);
            if (numero == 0) return 0;
            Professeur r{};
            StockageLireRecord(UniteProfesseurs().Table(), numero, &r, sizeof r);
            return r.Nom.Longueur > 0 ? numero : 0;
        };
        if (const uint32_t p1 = principal(l.ProfesseurPrincipal1)) ModifierProfPrincipalClasse(p1);
        if (const uint32_t p2 = principal(l.ProfesseurPrincipal2)) ModifierProfPrincipal2Classe(p2);
        LigneImportNiveau niveau{};
        if (l.Niveau != 0 && LigneImportParIdent(ImportNiveaux, l.Niveau, niveau) && niveau.Niveau != 0)
            if (const uint32_t nv = Numero(UniteNiveaux(), niveau.Niveau)) ModifierNiveauClasse(nv);
        LigneImportCalendrier calendrier{};
        if (l.Calendrier != 0 && LigneImportParIdent(ImportCalendriers, l.Calendrier, calendrier)) {
            const std::string g = calendrier.GenrePeriode.Texte();
            // "T" gives 1 and "S" gives 2; any other text, an empty one included, gives 0.
            const uint8_t genre = g == "T" ? 1 : g == "S" ? 2 : 0;
            // 0 is no scheme the classes take: the base's default stays.
            if (genre != 0) ModifierGenreNotationClasse(genre);
        }
        AffecterElevesClasse(l.Ident, numero, true);
    }
}

void ImporterGroupesVyx() {
    const bool construction = Construction();
    for (uint32_t n : RangeesImportVyx(ImportGroupes)) {
        auto l = LireLigneImportVyx<LigneImportGroupe>(ImportGroupes, n);
        if (l.Groupe != 0 || !GroupeNecessaire(l)) continue;
        if (!GroupesCreer(l.Nom.Texte())) continue;
        const uint32_t numero = StockageNumeroRecordCourant(UniteGroupes().Table());
        l.Groupe = GroupeCourant().Ident;
        EcrireLigneImportVyx(ImportGroupes, n, l);
        // As for classes, pupils are placed at once in a base build only; the other imports do it
        // in AffecterElevesImportes.
        if (construction) AffecterElevesGroupe(l.Ident, numero, true);
    }
}

// A group with pupils in the year is drawn from no class: the base drops such a link when it is
// loaded, so the import does not make it.
bool GroupeAElevesDansAnnee(uint32_t groupe) {
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    // Two periods overlap when each starts no later than the other ends. For a year from 45170 to
    // 45534, a stay from 45100 to 45169 does not count, while one from 45100 to 45170 does.
    return UniteRelationsGroupeEleve().Parcourir(0, [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        return r.Groupe == groupe && r.DateDebut <= fin && r.DateFin >= debut;
    });
}

void LierGroupesClassesVyx() {
    if (!ImportRelationsRessources || StockageNombreRecords(ImportRelationsRessources) == 0) return;
    if (GroupesNombreRecords() < 2 || !UniteClasses().Table() || StockageNombreRecords(UniteClasses().Table()) < 2) return;
    const bool partitions = ImportPartitions && StockageNombreRecords(ImportPartitions) > 0;
    for (uint32_t n : RangeesImportVyx(ImportRelationsRessources)) {
        const auto r = LireLigneImportVyx<LigneImportRelationRessources>(ImportRelationsRessources, n);
        // The group is expected as the first resource and the class, or part of a class, as the
        // second; a pair staged the other way round makes no link.
        if (r.GenreRessource1 != kRessourceGroupe) continue;
        LigneImportGroupe g{};
        if (!LigneImportParIdent(ImportGroupes, r.Ressource1, g) || g.Groupe == 0) continue;
        const uint32_t groupe = Numero(UniteGroupes(), g.Groupe);
        // In a base build ImporterGroupesVyx has already placed the pupils, so the groups linked
        // below are those that received none for the year.
        if (groupe == 0 || GroupeAElevesDansAnnee(groupe)) continue;
        int32_t identClasse = 0;
        if (r.GenreRessource2 == kRessourceClasse) {
            identClasse = r.Ressource2;
        } else if (r.GenreRessource2 == kRessourcePartie && partitions) {
            // A part names no class itself; its partition does. With part 12 in partition 4 of
            // class 8, the group is linked to class 8.
            LigneImportPartie partie{};
            LigneImportPartition partition{};
            if (!LigneImportParIdent(ImportParties, r.Ressource2, partie) || !LigneImportParIdent(ImportPartitions, partie.Partition, partition))
                continue;
            identClasse = partition.Classe;
        } else {
            continue;
        }
        LigneImportClasse c{};
        if (!LigneImportParIdent(ImportClasses, identClasse, c) || c.Classe == 0) continue;
        // Both arguments are uint32_t record numbers, class first, so swapping them would still
        // compile.
        if (const uint32_t classe = Numero(UniteClasses(), c.Classe)) CreerRelationGroupeClasse(classe, groupe);
    }
}

void ImporterMotifsAbsenceVyx() {
    for (uint32_t n : RangeesImportVyx(ImportMotifsAbsence)) {
        auto l = LireLigneImportVyx<LigneImportMotifAbsence>(ImportMotifsAbsence, n);
        if (l.Motif != 0) continue;
        // The label is cut to 25 characters; the staged row keeps it whole.
        if (!CreerMotifAbsenceProfesseur(Debut(l.Libelle.Texte(), 25), l.Couleur, l.Genre)) continue;
        l.Motif = MotifAbsenceProfesseurCourant().Ident;
        EcrireLigneImportVyx(ImportMotifsAbsence, n, l);
    }
}

void ImporterCivilitesResponsablesVyx() {
    for (uint32_t n : RangeesImportVyx(ImportResponsables)) {
        const auto l = LireLigneImportVyx<LigneImportResponsable>(ImportResponsables, n);
        // NumeroResponsable is used below as an index less one, 1 giving R[0] and 2 giving R[1],
        // so other values must be stopped here.
        if (l.Civilite == 0 || l.Responsables == 0 || (l.NumeroResponsable != 1 && l.NumeroResponsable != 2)) continue;
        LigneImportCivilite c{};
        // Base Idents 0 and 1 are both passed over, so neither replaces the civility a guardian
        // already has.
        if (!LigneImportParIdent(ImportCivilites, l.Civilite, c) || c.Civilite <= 1) continue;
        const uint32_t civilite = Numero(UniteCivilites(), c.Civilite);
        if (civilite == 0 || !UniteResponsables().Table()) continue;
        TPositionSauvee garde(UniteResponsables().Table());
        if (!StockageAllerAuRecord(UniteResponsables().Table(), l.Responsables)) continue;
        // The record holds several guardians, so the whole of it is copied, one civility changed
        // and the copy written back; the others stay as they were.
        Responsables image = ResponsablesCourant();
        image.R[l.NumeroResponsable - 1].Civilite = civilite;
        ModifierResponsables(image);
    }
}

void AffecterElevesImportes() {
    for (uint32_t n : RangeesImportVyx(ImportClasses)) {
        const auto l = LireLigneImportVyx<LigneImportClasse>(ImportClasses, n);
        // Numero gives 0 for an unmatched class, which skips it. Classes matched to existing ones
        // are included, not just the new ones.
        if (const uint32_t classe = Numero(UniteClasses(), l.Classe)) AffecterElevesClasse(l.Ident, classe, false);
    }
    for (uint32_t n : RangeesImportVyx(ImportGroupes)) {
        const auto l = LireLigneImportVyx<LigneImportGroupe>(ImportGroupes, n);
        if (const uint32_t groupe = Numero(UniteGroupes(), l.Groupe)) AffecterElevesGroupe(l.Ident, groupe, false);
    }
}

void ImporterDatesSortieVyx() {
    for (uint32_t n : RangeesImportVyx(ImportEleves, kIndexImportElevesIdent)) {
        const auto l = LireLigneImportVyx<LigneImportEleve>(ImportEleves, n);
        // A DateSortie of 0 means no leaving date staged, and the one in the base is then left
        // alone.
        if (l.Eleve != 0 && l.DateSortie > 0 && EleveExiste(l.Eleve)) ModifierDateSortieEleveParHandle(l.Eleve, true, false, l.DateSortie);
    }
}

bool ImporterElevesVyx(const DialoguesElevesVyx& dialogues) {
    if (dialogues.ConfirmerEleves) dialogues.ConfirmerEleves();
    // Without a correspondence form the answer is "not cancelled", so unmatched classes or groups
    // do not stop the import.
    const auto annule = [&](uint8_t genre) { return dialogues.Correspondance && dialogues.Correspondance(genre) == 2; };
    // Asked with `apparier` false, so the question writes no match. Both forms come before this
    // function's import steps, so a cancel returns before any of them has run.
    if (ClasseSansCorrespondant(false) && annule(1)) return false;
    if (GroupeSansCorrespondant(false) && annule(2)) return false;
    if (Donnees(kDonneesMiseAJourEleves)) {
        // Must precede the guardians' step, which finds each civility through the match written
        // here.
        ImporterCivilitesVyx();
        ImporterCivilitesResponsablesVyx();
        if (dialogues.MettreAJourEleves) dialogues.MettreAJourEleves();
        ApparierMatieresVyx();
    }
    const auto correspondance = [&] {
        if (dialogues.CorrespondanceEleves && NombreCorrespondancesEleves() != 0) dialogues.CorrespondanceEleves();
    };
    // a refused pupil is made after the others are placed, and gets his options and leaving date
    // from his staged row as they do
    if (Donnees(kDonneesNouveauxEleves)) {
        AffecterElevesImportes();
        correspondance();
        // With both new and updated pupils this is a second run. It reaches pupils matched since
        // the first one, and the options are cleared and made again rather than doubled.
        ApparierMatieresVyx();
    } else {
        correspondance();
    }
    ImporterDatesSortieVyx();
    return true;
}

void ConstruireStructureVyx() {
    // Each step finds its references through the matches of earlier ones: teachers and guardians
    // need the civilities, classes need the levels and the teachers. A step moved ahead of what it
    // refers to would not fail; it would silently leave those details out.
    ImporterCivilitesVyx();
    ImporterNiveauxVyx();
    ImporterProfesseursVyx();
    ImporterMotifsAbsenceVyx();
    ImporterCivilitesResponsablesVyx();
    ImporterClassesVyx();
    ImporterGroupesVyx();
}

bool ConstruireBaseDepuisVyx(const EtapesConstructionVyx& etapes) {
    // Rows an earlier import left would keep their place and their matches into another base.
    if (!StockagesImportCreer()) return false;
    // Set before the steps run, because they read it to decide what counts: with this kind every
    // unmatched class and group is needed, and teachers no longer have to be used by a course.
    ImportVyx().DonneesAImporter = kDonneesConstruction;
    gProfesseursImportes = false;
    const auto lancer = [](const std::function<void()>& etape) {
        // Calling an empty std::function throws std::bad_function_call, so a step left out by the
        // caller has to be tested first.
        if (etape) etape();
    };
    ConstruireListeFichiersImport();
    // a file refused whole was told to the user: no base is built from what was not read
    if (!LireFichiersImport()) return false;
    lancer(etapes.HorairesDepuisLibelles);
    lancer(etapes.MarquerEmploiDuTempsImporte);
    ImporterJoursFeriesVyx();
    // This also makes the pupils' options, so it serves the staged pupils that already have their
    // base record at this point.
    ImporterMatieresVyx();
    ConstruireStructureVyx();
    // Needs the matches of both classes and groups, hence after the whole structure.
    LierGroupesClassesVyx();
    // The absences run once in either case; the version flag only decides whether they come before
    // or after the courses.
    if (ImportVyx().VersionVyx13) lancer(etapes.AbsencesProfesseurs);
    lancer(etapes.Cours);
    if (!ImportVyx().VersionVyx13) lancer(etapes.AbsencesProfesseurs);
    lancer(etapes.VolumesServices);
    RecadrerJoursFeriesSurAnnee();
    return true;
}

// Ignores the row it is given and answers the same for each.
bool IgnorerLigneVyx(const FichierDBase&) { return false; }

} // namespace tvl
