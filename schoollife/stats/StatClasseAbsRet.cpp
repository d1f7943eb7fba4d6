/*
 * Builds the table of absence or lateness rates by class, whose rows are weekdays, hours, teachers
 * or subjects. DemandeStatClasseDe turns the criteria into a request; ConstruireStatClasse settles
 * rows and columns from it, walks the pupils' records through callbacks that add to a grid of
 * amounts, then converts the sums into per-mille shares and sorts. The context functions at the
 * end keep one table with a current row and a stack of saved rows, and hand out its texts.
 * RemplirContexteStatClasse has to run before ConstruireStatClasseAbsRet, which drops the old
 * table, the current row and the stack.
 */
#include "schoollife/stats/StatClasseAbsRet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

ContexteStatClasseAbsRet StatClasseAbsRet{};
// Null outside a session; CtxStatClasse then falls back on the static context, so its callers
// never have to test for null.
ContexteStatClasseAbsRet* StatClasseAbsRetActif = nullptr;
// The order applied at each build. Sorting a finished table by another column does not change it.
std::string ColonneTriStatClasse = kColStatClasseNom;

namespace {

// The classes' index (active descending, extracted descending, name) and the teachers' and
// subjects' name indexes whose positions order the columns and the rows.
constexpr uint32_t kIndexClassesStatClasse = 3, kIndexProfesseursStatClasse = 2, kIndexMatieresStatClasse = 2;
// Marks the absence of a current row. Rows are kept from 0 here while the public functions count
// positions from 1, so 0 could not serve as the mark.
constexpr size_t kAucuneLigneStatClasse = SIZE_MAX;

// The context's current row, and those pushed.
size_t ligneCouranteStatClasse = kAucuneLigneStatClasse;
std::vector<size_t> pileStatClasse;

ContexteStatClasseAbsRet& CtxStatClasse() { return StatClasseAbsRetActif ? *StatClasseAbsRetActif : StatClasseAbsRet; }

// A binary search: the list must be in ascending order, which MembresStatClasse sees to.
bool DansEnsembleStatClasse(uint32_t valeur, const std::vector<uint32_t>& e) { return std::binary_search(e.begin(), e.end(), valeur); }

// The set is read from 1 to Nombre. One without values gives an empty list, and an empty list of
// reasons lets no absence or lateness through.
std::vector<uint32_t> MembresStatClasse(const LongSet& e) {
    std::vector<uint32_t> v;
    if (!e.Valeurs) return v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    std::sort(v.begin(), v.end());
    return v;
}

// Per mille, ties to even under the default rounding mode; only called with a total above 0.
uint32_t PourMilleStatClasse(uint64_t montant, uint64_t total) {
    // 1 out of 3 gives 333, and 1 out of 16, exactly 62.5, gives 62. Each share is rounded on its
    // own, so a column of shares need not add up to 1000: three thirds make 999.
    return uint32_t(std::nearbyint(double(montant) / double(total) * 1000.0));
}

// One decimal, with the separator of the settings: 333 becomes 33.3, its dot then replaced.
std::string PourcentageStatClasse(uint32_t pourMille) {
    char b[32];
    std::snprintf(b, sizeof b, "%3.1f", double(pourMille) / 10.0);
    std::string t = b;
    for (char& c : t)
        if (c == '.') c = Reglages().SeparateurDecimal;
    return t;
}

// 0 stands for a table not open or a record without a place in the index; callers leave such a
// class, teacher or subject out.
uint32_t PositionStatClasse(TUniteTable& u, uint32_t numero, uint32_t index) {
    return u.Table() ? StockagePositionDuRecord(u.Table(), numero, index) : 0;
}

double DateDebutStatClasse(const DemandeStatClasse& d) { return ConvertirPlaceEnDate(d.PremierePlace); }
double DateFinStatClasse(const DemandeStatClasse& d) { return ConvertirPlaceEnDate(d.DernierePlace); }

// What the build needs of a course, read once per course.
struct InfoCoursStatClasse {
    // A course that cannot be read keeps these zeros and an empty list of teachers, and so counts
    // for no class, group, teacher or subject.
    uint32_t Matiere = 0, Classe = 0, Groupe = 0;
    std::vector<uint32_t> Professeurs;
};
// The result is a reference into the map. Later insertions do not invalidate it, since an
// unordered_map never moves its elements. A failed read is stored too, so the course is not looked
// up again for each place.
const InfoCoursStatClasse& InfoCoursLueStatClasse(std::unordered_map<uint32_t, InfoCoursStatClasse>& cache, uint32_t cours) {
    auto it = cache.find(cours);
    if (it != cache.end()) return it->second;
    InfoCoursStatClasse info;
    if (const std::optional<Cours> r = LireEnregistrement<Cours>(cours)) {
        info.Matiere = r->Matiere;
        info.Classe = r->Classe;
        info.Groupe = r->Groupe;
        info.Professeurs = ListerProfesseursDuCours(cours);
    }
    return cache.emplace(cours, std::move(info)).first->second;
}

// The teachers (subjects) of a course, as the rows of the rate choice name them.
void RessourcesDuCoursStatClasse(const InfoCoursStatClasse& info, uint8_t choix, std::set<uint32_t>& vers) {
    // All the teachers of a shared course are taken, whereas a course has one subject at most;
    // subject 0 means none.
    if (choix == kTauxParProfesseur) vers.insert(info.Professeurs.begin(), info.Professeurs.end());
    else if (info.Matiere) vers.insert(info.Matiere);
}

// Working state of one build, passed to the record callbacks as an untyped pointer. The callbacks
// receive nothing else, so the build loop must set Colonne, Classe and Eleve before each pupil's
// records are walked.
struct ConstructionStatClasse {
    const DemandeStatClasse* Ctx = nullptr;
    // A key is a weekday offset, a place of the day, or the position in the name index for a
    // teacher or subject. Ascending keys therefore give the display order in all four cases.
    std::vector<uint32_t> Cles;                 // row keys
    std::unordered_map<uint32_t, size_t> Ligne; // row key -> row
    std::unordered_map<uint32_t, uint32_t> CleDeRessource; // teacher or subject record -> row key
    std::unordered_map<uint32_t, uint32_t> RessourceDeCle; // and back
    std::vector<uint32_t> Classes;              // class records, by column
    std::vector<uint64_t> Montants;             // row x column
    // Same layout as the amounts. It separates a cell with nothing to count from one where the
    // teacher or subject has no course with the class.
    std::vector<uint8_t> Enseigne;
    std::vector<uint32_t> HeureDeLaPlace;       // place of the day -> its hour row's key
    std::unordered_map<uint32_t, InfoCoursStatClasse> Cours;
    uint32_t PlacesParJour = 1;
    // the column and pupil being counted
    size_t Colonne = 0;
    uint32_t Classe = 0, Eleve = 0;

    size_t NombreClasses() const { return Classes.size(); }
    void Ajouter(size_t ligne, uint64_t n, bool enseigne) {
        // Row by row: with 3 classes, row 2 and column 1 fall at 2 * 3 + 1 = 7. The build reads
        // the grid back with the same formula.
        const size_t i = ligne * NombreClasses() + Colonne;
        Montants[i] += n;
        if (enseigne) Enseigne[i] = 1;
    }
    bool LigneDeCle(uint32_t cle, size_t& ligne) const {
        auto it = Ligne.find(cle);
        if (it == Ligne.end()) return false;
        ligne = it->second;
        return true;
    }
    // Goes from the record to its key, then from the key to the row. A teacher or subject without
    // a row fails here, and the caller drops the amount.
    bool LigneDeRessourceTrouvee(uint32_t ressource, size_t& ligne) const {
        auto it = CleDeRessource.find(ressource);
        return it != CleDeRessource.end() && LigneDeCle(it->second, ligne);
    }
};

void AjouterLigneStatClasse(ConstructionStatClasse& b, uint32_t cle, uint32_t ressource = 0) {
    // Only teachers and subjects are mapped. Record 0 never enters the map, so looking up a
    // missing teacher finds no row.
    if (ressource) {
        b.CleDeRessource[ressource] = cle;
        b.RessourceDeCle[cle] = ressource;
    }
    // A key given twice keeps its first row. The numbers set here are provisional, the build
    // renumbering them once the keys are sorted.
    if (b.Ligne.count(cle)) return;
    b.Ligne[cle] = b.Cles.size();
    b.Cles.push_back(cle);
}

void LignesRessourcesStatClasse(ConstructionStatClasse& b, const std::set<uint32_t>& ressources) {
    const bool profs = b.Ctx->ChoixPourTaux == kTauxParProfesseur;
    for (uint32_t r : ressources) {
        const uint32_t p = profs ? PositionStatClasse(UniteProfesseurs(), r, kIndexProfesseursStatClasse)
                                 : PositionStatClasse(UniteMatieres(), r, kIndexMatieresStatClasse);
        // A record that the index does not know has no key to sort by, and gets no row.
        if (p) AjouterLigneStatClasse(b, p, r);
    }
}

// The teachers (subjects) of the class's courses and of its groups' courses within the window.
std::set<uint32_t> RessourcesDeClasseStatClasse(ConstructionStatClasse& b, uint32_t classe) {
    // The set removes the repetitions of a teacher or subject met in several courses. The callback
    // returns false so that the walk goes on to the next course.
    std::set<uint32_t> r;
    ParcourirCoursDeClasseEtGroupes(
        classe,
        [&] {
            RessourcesDuCoursStatClasse(InfoCoursLueStatClasse(b.Cours, CoursNumeroCourant()), b.Ctx->ChoixPourTaux, r);
            return false;
        },
        true, DateDebutStatClasse(*b.Ctx), DateFinStatClasse(*b.Ctx));
    return r;
}

// The request names the classes and the rows follow from them: worked weekdays, flagged hours, or
// whatever is taught to at least one of the classes. The build uses it when LigneOuColonne is 1.
void LignesSelonClassesStatClasse(ConstructionStatClasse& b, std::set<uint32_t>& classes) {
    const DemandeStatClasse& c = *b.Ctx;
    // The saved criteria may still name a class that has since been deleted.
    for (uint32_t k : c.Classes)
        if (ClasseExiste(k)) classes.insert(k);
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        for (int32_t j = 0; j <= 6; ++j)
            if (EstJourOuvre(j)) AjouterLigneStatClasse(b, uint32_t(ConvertirIndiceJourEnDecalage(j)));
        break;
    case kTauxParHeure:
        for (uint32_t p = 0; p < b.PlacesParJour; ++p)
            if (EstPlaceMarqueeStatClasse(p)) AjouterLigneStatClasse(b, p);
        break;
    default: {
        std::set<uint32_t> ressources;
        for (uint32_t k : classes) {
            const std::set<uint32_t> r = RessourcesDeClasseStatClasse(b, k);
            ressources.insert(r.begin(), r.end());
        }
        LignesRessourcesStatClasse(b, ressources);
    }
    }
}

// The reverse case: the request names the rows, and the classes are found from them. For teachers
// and subjects these are the classes their courses reach; for days and hours, every active class.
void LignesSelonChoixStatClasse(ConstructionStatClasse& b, std::set<uint32_t>& classes) {
    const DemandeStatClasse& c = *b.Ctx;
    const std::vector<uint32_t>& choix = c.Choix;
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        for (uint32_t j : choix)
            if (j <= 6) AjouterLigneStatClasse(b, uint32_t(ConvertirIndiceJourEnDecalage(int32_t(j))));
        break;
    case kTauxParHeure:
        for (uint32_t p : choix)
            if (p < b.PlacesParJour) AjouterLigneStatClasse(b, p);
        break;
    default: {
        // The rows come before the search for classes, which skips a choice that got none;
        // otherwise a class could appear for a teacher who is not in the table.
        LignesRessourcesStatClasse(b, std::set<uint32_t>(choix.begin(), choix.end()));
        auto classesDuCours = [&](uint32_t cours) {
            const InfoCoursStatClasse& info = InfoCoursLueStatClasse(b.Cours, cours);
            if (info.Classe) classes.insert(info.Classe);
            // A group has no class of its own; its pupils during the window tell which classes the
            // course concerns.
            if (info.Groupe)
                for (uint32_t k : ClassesDesElevesDuGroupe(info.Groupe, DateDebutStatClasse(c), DateFinStatClasse(c))) classes.insert(k);
        };
        for (uint32_t r : choix) {
            if (!b.CleDeRessource.count(r)) continue;
            if (c.ChoixPourTaux == kTauxParProfesseur) {
                for (uint32_t cours : ListerCoursDuProfesseur(r)) classesDuCours(cours);
            } else {
                ParcourirCoursDeMatiere(r, [&] {
                    classesDuCours(CoursNumeroCourant());
                    return false;
                });
            }
        }
        // Leaves the function, not just the switch: the scan of all classes below is for days and
        // hours alone.
        return;
    }
    }
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    ParcourirNumeros(t, [&] {
        const Classe& k = EnregistrementCourant<Classe>(t);
        // Classes that are inactive, historical or without a name make no column.
        if (k.Active && !k.Historique && k.Nom.Longueur) classes.insert(StockageNumeroRecordCourant(t));
        return false;
    });
}

// ---- counting

void AjouterPlagesJoursStatClasse(ConstructionStatClasse& b, uint32_t de, uint32_t a) {
    // The range is cut at the day boundaries so that each piece goes to its weekday. With 20
    // places a day, 15 to 45 gives 15 to 19, 20 to 39 and 40 to 45; two Mondays in the range add
    // up in the same row.
    const uint32_t ppj = b.PlacesParJour;
    for (uint32_t s = de; s <= a;) {
        const uint32_t finJour = s / ppj * ppj + ppj - 1, e = std::min(finJour, a);
        size_t ligne;
        // A weekday without a row, closed or not chosen, is passed over and enters no total.
        if (b.LigneDeCle(uint32_t(ConvertirIndiceJourEnDecalage(CalculerIndiceJourPlace(s))), ligne)) {
            int64_t n = 0;
            // These functions take only the bounds: the absence is the one the walk stands on, so
            // nothing in between may move to another record.
            switch (b.Ctx->Comptabilisation) {
            case kComptageHeuresCours: n = AbsenceCompterPlacesCoursManqueesEntre(s, e); break;
            case kComptageDJBrutes: n = AbsenceCompterDJBrutesEntre(s, e); break;
            case kComptageDJCalculees: n = AbsenceCompterDJCalculeesEntre(s, e); break;
            default: n = AbsenceDJBulletinEntre(s, e); break;
            }
            // The counts are signed and the grid is not; zero and negative results are left out
            // before the conversion.
            if (n > 0) b.Ajouter(ligne, uint64_t(n), false);
        }
        if (finJour >= a) break;
        s = finJour + 1;
    }
}

// The missed course places of the range per teacher (subject), from the pupil's course at each
// worked place; the courses he is exempted from that week are not missed.
void AjouterPlagesRessourcesStatClasse(ConstructionStatClasse& b, uint32_t de, uint32_t a) {
    // Gathered for the whole range first, so that each teacher or subject is looked up once among
    // the rows and not at every place.
    std::map<uint32_t, uint64_t> compteurs;
    const bool profs = b.Ctx->ChoixPourTaux == kTauxParProfesseur;
    for (uint32_t p = de; p <= a; ++p) {
        if (!EstPlaceOuvree(p)) continue;
        int32_t semaine = 0;
        bool ouvre = false;
        const int32_t ps = ConvertirPlaceEnPlaceSemaine(p, semaine, ouvre);
        if (!ouvre) continue;
        // The course is sought for the place within the week and for that week, since a pupil's
        // timetable can differ from one week to the next.
        const uint32_t cours = TrouverCoursEleveAPlace(b.Eleve, ps, semaine);
        if (!cours) continue;
        const InfoCoursStatClasse& info = InfoCoursLueStatClasse(b.Cours, cours);
        if (info.Matiere && EleveEstDispenseSeance(info.Matiere, ps, semaine)) continue;
        if (profs) {
            // A course with two teachers counts once for each of them. The amounts of a class can
            // thus add up to more than the places missed.
            for (uint32_t r : info.Professeurs) ++compteurs[r];
        } else if (info.Matiere) {
            ++compteurs[info.Matiere];
        }
    }
    for (const auto& [r, n] : compteurs) {
        size_t ligne;
        // An amount also marks the cell as taught, so a counted cell is never taken for one
        // without teaching.
        if (b.LigneDeRessourceTrouvee(r, ligne)) b.Ajouter(ligne, n, true);
    }
}

// Runs on the current absence of the current pupil and adds it to column Colonne. It returns false
// in every case, whether the absence is counted or refused, so that the remaining ones are
// visited.
bool CompterAbsenceStatClasse(void* donnees) {
    ConstructionStatClasse& b = *static_cast<ConstructionStatClasse*>(donnees);
    const DemandeStatClasse& c = *b.Ctx;
    const Absence a = AbsenceCourante();
    if (AbsenceCompterPlacesOuvreesEntre(c.PremierePlace, c.DernierePlace) == 0) return false;
    if (!DansEnsembleStatClasse(a.Motif, c.Motifs)) return false;
    // The class is the one the pupil belonged to when the absence began. A pupil who changed class
    // during the window is walked under both, and this test keeps the absence from being counted
    // twice.
    if (!EleveEstDansClasseALaDate(b.Classe, ConvertirPlaceEnDate(a.PlaceDebut))) return false;
    // An open absence ends where the other counts end it: at the last worked place before now.
    const uint32_t de = std::max(a.PlaceDebut, c.PremierePlace), fin = std::min(AbsenceDonnerPlaceFin(), c.DernierePlace);
    // Nothing is left once the absence is cut to the window. An absence from 100 to 140 in a
    // window from 120 to 200 counts from 120 to 140.
    if (fin < de) return false;
    switch (c.ChoixPourTaux) {
    case kTauxParJour: AjouterPlagesJoursStatClasse(b, de, fin); break;
    case kTauxParHeure:
        // Closed days, holidays and half-days not worked are not hours of absence.
        for (uint32_t p = de; p <= fin; ++p) {
            size_t ligne;
            // Each worked place adds 1 to the row of the hour it belongs to, so an absence of an
            // hour split into four places weighs 4.
            if (EstPlaceOuvree(p) && b.LigneDeCle(b.HeureDeLaPlace[p % b.PlacesParJour], ligne)) b.Ajouter(ligne, 1, false);
        }
        break;
    default: AjouterPlagesRessourcesStatClasse(b, de, fin); break;
    }
    return false;
}

bool CompterRetardStatClasse(void* donnees) {
    ConstructionStatClasse& b = *static_cast<ConstructionStatClasse*>(donnees);
    const DemandeStatClasse& c = *b.Ctx;
    const Retard r = RetardCourant();
    // A lateness sits on a single place, so it is either inside the window or out of it, with
    // nothing to cut.
    if (r.Place < c.PremierePlace || r.Place > c.DernierePlace || !EstPlaceOuvree(r.Place)) return false;
    if (!DansEnsembleStatClasse(r.Motif, c.Motifs)) return false;
    if (!EleveEstDansClasseALaDate(b.Classe, ConvertirPlaceEnDate(r.Place))) return false;
    size_t ligne;
    switch (c.ChoixPourTaux) {
    case kTauxParJour:
        if (b.LigneDeCle(uint32_t(ConvertirIndiceJourEnDecalage(CalculerIndiceJourPlace(r.Place))), ligne)) b.Ajouter(ligne, 1, false);
        break;
    case kTauxParHeure:
        if (b.LigneDeCle(b.HeureDeLaPlace[r.Place % b.PlacesParJour], ligne)) b.Ajouter(ligne, 1, false);
        break;
    case kTauxParProfesseur:
        // One teacher is counted per lateness, unlike absences, where each teacher of the course
        // is. If none is found the number has no row and the lateness is left out.
        if (b.LigneDeRessourceTrouvee(RetardDonnerProfesseurDuCours(), ligne)) b.Ajouter(ligne, 1, true);
        break;
    default:
        if (b.LigneDeRessourceTrouvee(RetardDonnerMatiereDuCours(), ligne)) b.Ajouter(ligne, 1, true);
        break;
    }
    return false;
}

// The label of a row: the weekday in capitals, the hour's start, the teacher's name or the subject's.
std::string LibelleLigneStatClasse(uint8_t choix, const LigneStatClasse& l) {
    std::string texte;
    switch (choix) {
    case kTauxParJour: {
        // the long weekday names are Sunday first
        const int32_t indice = ConvertirDecalageEnIndiceJour(int32_t(l.Cle));
        // Shifts a week that starts on Monday to names that start on Sunday: index 0 reads name 1,
        // and index 6 gives 7 % 7 = 0.
        texte = Reglages().NomsLongsJours[(indice + 1) % 7];
        // The cast is needed because toupper is undefined for a negative char, which accented
        // letters are where char is signed.
        for (char& ch : texte) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        break;
    }
    case kTauxParHeure: RecupererLibelleHeureDebut(int32_t(l.Cle), texte); break;
    case kTauxParProfesseur:
        if (l.Ressource) texte = FormaterNomPrenomProfesseur(l.Ressource, false, true);
        break;
    default:
        if (l.Ressource) texte = LireLibelleMatiere(l.Ressource);
        break;
    }
    return texte;
}

// Pieces joined by single spaces.
std::string PhraseStatClasse(std::initializer_list<std::string> pieces) {
    std::string t;
    for (const std::string& p : pieces) {
        // An empty piece adds no space either, so a missing name leaves no double blank in the
        // sentence.
        if (p.empty()) continue;
        if (!t.empty()) t += ' ';
        t += p;
    }
    return t;
}

// Positions count from 1; 0, a negative number or one past the end gives null, which the callers
// turn into an empty text.
const LigneStatClasse* LigneDeTableStatClasse(const TableStatClasse& t, int position) {
    return position >= 1 && size_t(position) <= t.Lignes.size() ? &t.Lignes[size_t(position) - 1] : nullptr;
}

} // namespace

// ---------------------------------------------------------------- the request and the build

DemandeStatClasse DemandeStatClasseDe(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& c) {
    // Brings free criteria into the ranges the build relies on: a known view, ordered dates, a
    // rate choice that can serve as an index, and sorted lists.
    DemandeStatClasse x;
    const bool retards = vue == kVueTauxClasseRet;
    x.Vue = retards ? kVueTauxClasseRet : kVueTauxClasseAbs;
    debut = std::trunc(debut);
    // An end before the beginning gives a window of one day, the first.
    fin = std::max(std::trunc(fin), debut);
    x.PremierePlace = ConvertirDateEnPlace(debut);
    x.DernierePlace = std::max(ConvertirDateEnDernierePlace(fin), x.PremierePlace);
    // The bound protects the array of four lists below, and later the tables of words in
    // TexteHintStatClasse, all indexed by this value.
    x.ChoixPourTaux = std::min<uint8_t>(c.ChoixPourTaux, kTauxParMatiere);
    x.LigneOuColonne = c.LigneOuColonne ? 1 : 0;
    x.Comptabilisation = c.Comptabilisation;
    x.Classes = MembresStatClasse(c.Classes);
    x.Motifs = MembresStatClasse(retards ? c.MotifsRetard : c.MotifsAbsence);
    // The order has to follow the values of the rate choices: days, hours, teachers, subjects.
    const LongSet* choix[] = {&c.Jours, &c.Creneaux, &c.Professeurs, &c.Matieres};
    x.Choix = MembresStatClasse(*choix[x.ChoixPourTaux]);
    return x;
}

// Tells whether an hour row starts at this place. The labels decide wherever they reach; past
// their end, or without them, the grid's step does: with 4 places an hour, 0, 4 and 8 are flagged.
// A step of 0 flags nothing and is tested before the modulo.
bool EstPlaceMarqueeStatClasse(uint32_t placeDuJour) {
    const GrilleLibelles g = GrilleCourante();
    if (g.Debut && placeDuJour < g.Debut->size()) return HeurePleine((*g.Debut)[placeDuJour]);
    // without labels, each hour's first place, as the hour pick list offers them
    return g.PlacesParHeure > 0 && int32_t(placeDuJour) < g.PlacesParJour && placeDuJour % uint32_t(g.PlacesParHeure) == 0;
}

// The order of the steps matters: hours of the places, rows and classes, sorting and numbering of
// both, counting, then shares. Counting needs the final row and column numbers, and the shares
// need the complete sums.
TableStatClasse ConstruireStatClasse(const DemandeStatClasse& c, const std::string& colonneTri) {
    TableStatClasse table;
    table.Demande = c;
    ConstructionStatClasse b;
    b.Ctx = &c;
    // At least 1, because the day and hour calculations divide by it.
    b.PlacesParJour = uint32_t(std::max(1, PlacesParJourGrille()));
    // A place before the day's first flagged place belongs to no hour; it is counted in the first
    // hour row so that the rows still add up to every place counted.
    b.HeureDeLaPlace.assign(b.PlacesParJour, 0);
    {
        // With 10 places and flags at 2 and 6, places 2 to 5 belong to 2 and 6 to 9 to 6; the last
        // loop then gives places 0 and 1 to 2. Without a flag, premiere stays at -1 and that loop
        // does not run.
        int64_t premiere = -1, derniere = -1;
        for (uint32_t p = 0; p < b.PlacesParJour; ++p) {
            if (EstPlaceMarqueeStatClasse(p)) {
                if (premiere < 0) premiere = p;
                derniere = p;
            }
            if (derniere >= 0) b.HeureDeLaPlace[p] = uint32_t(derniere);
        }
        for (int64_t p = 0; p < premiere; ++p) b.HeureDeLaPlace[size_t(p)] = uint32_t(premiere);
    }

    std::set<uint32_t> classes;
    if (c.LigneOuColonne == 1) LignesSelonClassesStatClasse(b, classes);
    else LignesSelonChoixStatClasse(b, classes);
    // the class columns in the classes' index-3 order
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    // The position comes first in the pair so that the plain sort orders by it. A class the index
    // does not know is dropped here, before the columns are numbered.
    for (uint32_t k : classes)
        if (const uint32_t p = PositionStatClasse(UniteClasses(), k, kIndexClassesStatClasse)) ordre.push_back({p, k});
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [p, k] : ordre) b.Classes.push_back(k);
    std::sort(b.Cles.begin(), b.Cles.end());
    // The keys have just moved, so the row numbers given while collecting them are replaced. From
    // here on they must not change, as the grid is addressed by them.
    for (size_t i = 0; i < b.Cles.size(); ++i) b.Ligne[b.Cles[i]] = i;
    const size_t nl = b.Cles.size(), nc = b.NombreClasses();
    const bool ressources = c.ChoixPourTaux >= kTauxParProfesseur;
    b.Montants.assign(nl * nc, 0);
    // Days and hours concern every class, so all their cells start marked. For teachers and
    // subjects the marks come from the courses, further down.
    b.Enseigne.assign(nl * nc, ressources ? 0 : 1);

    if (nl > 0 && nc > 0) {
        for (size_t k = 0; k < nc; ++k) {
            b.Colonne = k;
            b.Classe = b.Classes[k];
            // Takes in pupils who were in the class for part of the window only; the callbacks
            // then check the class at the date of each record.
            for (uint32_t eleve : ElevesDeClasseEntreDates(b.Classe, DateDebutStatClasse(c), DateFinStatClasse(c))) {
                b.Eleve = eleve;
                // The walks take no pupil as argument: they work on the pupil record made current
                // here.
                SurEnregistrement(UniteEleves(), eleve, [&] {
                    if (c.Vue == kVueTauxClasseRet) EleveParcourirRetards(CompterRetardStatClasse, &b);
                    else EleveParcourirAbsences(CompterAbsenceStatClasse, &b);
                });
            }
        }
        // Courses without any absence must be marked too, or a class the teacher does have would
        // look like one he does not teach.
        if (ressources)
            for (size_t k = 0; k < nc; ++k)
                for (uint32_t r : RessourcesDeClasseStatClasse(b, b.Classes[k])) {
                    size_t ligne;
                    if (b.LigneDeRessourceTrouvee(r, ligne)) b.Enseigne[ligne * nc + k] = 1;
                }
    }

    // sums, then the shares
    std::vector<uint64_t> sommeLigne(nl, 0), totalClasse(nc, 0);
    uint64_t tout = 0;
    for (size_t i = 0; i < nl; ++i)
        for (size_t k = 0; k < nc; ++k) {
            sommeLigne[i] += b.Montants[i * nc + k];
            totalClasse[k] += b.Montants[i * nc + k];
        }
    for (uint64_t s : sommeLigne) tout += s;

    table.Lignes.reserve(nl);
    for (size_t i = 0; i < nl; ++i) {
        LigneStatClasse& l = table.Lignes.emplace_back();
        l.Cle = b.Cles[i];
        if (auto r = b.RessourceDeCle.find(l.Cle); r != b.RessourceDeCle.end()) l.Ressource = r->second;
        l.Libelle = LibelleLigneStatClasse(c.ChoixPourTaux, l);
        // A row with nothing counted keeps its share undefined and shows a blank, not a zero rate.
        if (tout > 0 && sommeLigne[i] > 0) {
            l.Part = PourMilleStatClasse(sommeLigne[i], tout);
            l.PartDefinie = true;
        }
        l.Cellules.resize(nc);
        for (size_t k = 0; k < nc; ++k) {
            CelluleStatClasse& x = l.Cellules[k];
            const uint64_t m = b.Montants[i * nc + k];
            // The base of a cell is its class when classes were chosen, otherwise its row. An
            // amount of 3 with a class total of 12 and a row total of 30 gives 250 or 100 per
            // mille.
            const uint64_t total = c.LigneOuColonne == 1 ? totalClasse[k] : sommeLigne[i];
            x.Montant = uint32_t(std::min<uint64_t>(m, 0xFFFFFFFFu));
            if (total > 0) {
                // Kept because a small share can round to nothing: 1 out of 3000 is 0.33 per
                // mille, so 0, yet the cell must show a rate and not the dash of an empty one.
                x.AvaitMontant = m > 0;
                x.Montant = PourMilleStatClasse(m, total);
            }
            x.Enseigne = b.Enseigne[i * nc + k] != 0;
        }
    }
    // without a row there is no cell, and so no class column
    if (nl > 0)
        for (size_t k = 0; k < nc; ++k) {
            ClasseStatClasse& x = table.Classes.emplace_back();
            // The pairs and b.Classes were filled in the same order, so column k is the same class
            // in both.
            x.Classe = ordre[k].second;
            x.Position = ordre[k].first;
            if (const std::optional<Classe> r = LireEnregistrement<Classe>(x.Classe)) x.Nom = r->Nom.Texte();
            if (tout > 0 && totalClasse[k] > 0) {
                x.Part = PourMilleStatClasse(totalClasse[k], tout);
                x.PartDefinie = true;
            }
        }
    TrierStatClasse(table, colonneTri);
    return table;
}

void TrierStatClasse(TableStatClasse& table, const std::string& colonne) {
    const bool part = colonne == kColStatClassePourcentage;
    // Any other column name leaves the rows in their present order.
    if (!part && colonne != kColStatClasseNom) return;
    // the largest share first; the keys are unique, so the order is total
    const auto cle = [part](const LigneStatClasse& l) { return std::make_pair(part ? ~l.Part : l.Cle, l.Cle); };
    // The share is complemented bit by bit, so that an ascending sort puts the largest first: ~500
    // is below ~200. Equal shares fall back on the key, hence on weekday, hour or name order.
    std::sort(table.Lignes.begin(), table.Lignes.end(), [&](const LigneStatClasse& a, const LigneStatClasse& b) { return cle(a) < cle(b); });
}

// ---------------------------------------------------------------- texts of a row, a class, a cell

std::string TexteTauxLigneStatClasse(const LigneStatClasse& l) { return l.PartDefinie ? PourcentageStatClasse(l.Part) : std::string(); }

std::string TexteCelluleStatClasse(const LigneStatClasse& l, uint32_t n) {
    if (n == 0 || n > l.Cellules.size()) return {};
    const CelluleStatClasse& k = l.Cellules[n - 1];
    // The second test catches amounts whose share rounded to 0; they print as a zero rate.
    if (k.Montant > 0 || k.AvaitMontant) return PourcentageStatClasse(k.Montant);
    // A dash means taught but nothing counted, a blank that there is no such course.
    // TexteHintStatClasse tells the cases apart by these very texts, so both must change together.
    return k.Enseigne ? "-" : "";
}

std::string TexteTotalLigneStatClasse(const LigneStatClasse& l) { return l.PartDefinie ? "100,0" : ""; }
std::string TexteTauxClasseStatClasse(const ClasseStatClasse& k) { return k.PartDefinie ? PourcentageStatClasse(k.Part) : std::string(); }
std::string TexteTotalClasseStatClasse(const ClasseStatClasse& k) { return k.PartDefinie ? "100,0" : ""; }

std::string TexteHintStatClasse(const TableStatClasse& table, bool retards, int colonne, int ligne) {
    const DemandeStatClasse& c = table.Demande;
    if (colonne < 0 || ligne < 0) return {};
    const uint8_t choix = c.ChoixPourTaux;
    const auto T = [](const char* k) { return TraduireCle(k); };
    const char* const article[] = {"EcnAffStatClasseAbsRetLe", "EcnAffStatClasseAbsRetLaSequenceHoraire", "EcnAffStatClasseAbsRetLeProfesseur",
                                   "EcnAffStatClasseAbsRetLaMatiere"};
    const char* const article2[] = {"EcnAffStatClasseAbsRetLe2", "EcnAffStatClasseAbsRetLaSequenceHoraire2",
                                    "EcnAffStatClasseAbsRetLeProfesseur2", "EcnAffStatClasseAbsRetLaMatiere2"};
    // French agreement: the hour sequence and the subject are feminine, so they need their own
    // form of the participle.
    const bool feminin = choix == kTauxParHeure || choix == kTauxParMatiere;
    // Added straight behind the figure and not through PhraseStatClasse, so only what the
    // translation itself begins with separates the two.
    const std::string des = T(retards ? "EcnAffStatClasseAbsRetDesRetards" : "EcnAffStatClasseAbsRetDesAbsences");
    if (colonne == 0 && ligne >= 3) {
        const LigneStatClasse* l = LigneDeTableStatClasse(table, ligne - 2);
        if (!l) return {};
        const std::string& libelle = l->Libelle;
        const std::string part = TexteTauxLigneStatClasse(*l);
        if (!l->PartDefinie) {
            const char* aucun = retards ? (feminin ? "EcnAffStatClasseAbsRetNEstConcerneeAucunRetard" : "EcnAffStatClasseAbsRetNEstConcerneAucunRetard")
                                        : (feminin ? "EcnAffStatClasseAbsRetNEstConcerneeAucuneAbsence" : "EcnAffStatClasseAbsRetNEstConcerneAucuneAbsence");
            return PhraseStatClasse({T(article[choix]), libelle, T(aucun)});
        }
        // For absences by teacher the figure leads the sentence and the name ends it, unlike the
        // other rows.
        if (choix == kTauxParProfesseur && !retards)
            return PhraseStatClasse({part, T("EcnAffStatClasseAbsRetDesAbsenceSelectionnees"), T("EcnAffStatClasseAbsRetOntLieuAvec"), libelle});
        return PhraseStatClasse({T(article[choix]), libelle, T(feminin ? "EcnAffStatClasseAbsRetEstConcernee" : "EcnAffStatClasseAbsRetEstConcerne"),
                                 part}) + des;
    }
    if (colonne < 2) return {};
    const uint32_t n = uint32_t(colonne - 1);
    if (n > table.Classes.size()) return {};
    const ClasseStatClasse& k = table.Classes[n - 1];
    const std::string& classe = k.Nom;
    if (ligne == 1) {
        const std::string part = TexteTauxClasseStatClasse(k);
        if (!part.empty()) return PhraseStatClasse({T("EcnAffStatClasseAbsRetLaClasse"), classe, T("EcnAffStatClasseAbsRetEstConcernee"), part}) + des;
        return PhraseStatClasse({T("EcnAffStatClasseAbsRetLaClasse"), classe,
                                 T(retards ? "EcnAffStatClasseAbsRetNEstConcerneeAucunRetard" : "EcnAffStatClasseAbsRetNEstConcerneeAucuneAbsence")});
    }
    const LigneStatClasse* l = ligne < 3 ? nullptr : LigneDeTableStatClasse(table, ligne - 2);
    if (!l) return {};
    const std::string& libelle = l->Libelle;
    const std::string cellule = TexteCelluleStatClasse(*l, n);
    if (cellule == "-")
        return PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetAucunRetard" : "EcnAffStatClasseAbsRetAucuneAbsence"), classe,
                                 T("EcnAffStatClasseAbsRetNeConcerne"), T(article2[choix]), libelle});
    // Reached for teachers and subjects only, as day and hour cells are all marked taught and give
    // at least a dash. That is why two wordings are enough.
    if (cellule.empty()) {
        if (choix == kTauxParProfesseur)
            return PhraseStatClasse({T("EcnAffStatClasseAbsRetLeProfesseur"), libelle, T("EcnAffStatClasseAbsRetNEnseignePas"), classe});
        return PhraseStatClasse({T("EcnAffStatClasseAbsRetLaMatiere"), libelle, T("EcnAffStatClasseAbsRetNEstPasEnseignee"), classe});
    }
    // The sentence has to name the base of the percentage: here the class, below the row.
    if (c.LigneOuColonne == 1) {
        const char* ou = choix == kTauxParHeure ? "EcnAffStatClasseAbsRetA" : article2[choix];
        return cellule + T(retards ? "EcnAffStatClasseAbsRetDesRetardsClasse" : "EcnAffStatClasseAbsRetDesAbsencesClasse") + " " +
               PhraseStatClasse({classe, T("EcnAffStatClasseAbsRetConcernent"), T(ou), libelle});
    }
    std::string suite;
    switch (choix) {
    case kTauxParJour: suite = T(retards ? "EcnAffStatClasseAbsRetDesRetardsDu" : "EcnAffStatClasseAbsRetDesAbsencesDu"); break;
    case kTauxParHeure: suite = T(retards ? "EcnAffStatClasseAbsRetDesRetardsDe" : "EcnAffStatClasseAbsRetDesAbsencesDe"); break;
    default:
        suite = PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetDesRetardsAyantLieu" : "EcnAffStatClasseAbsRetDesAbsencesConcernant"),
                                  T(article2[choix])});
    }
    return PhraseStatClasse({T(retards ? "EcnAffStatClasseAbsRetLesRetards" : "EcnAffStatClasseAbsRetLesAbsences"), classe,
                             T("EcnAffStatClasseAbsRetRepresentent"), cellule, suite, libelle});
}

// True when the rates need courses and the database has none: by teacher, by subject, or for
// absences by day counted in course hours. Lateness by day or hour and the half-day counts do
// without.
bool MessagePasDeCoursStatClasse(const DemandeStatClasse& c) {
    const bool besoin = c.ChoixPourTaux >= kTauxParProfesseur ||
                        (c.Vue == kVueTauxClasseAbs && c.ChoixPourTaux == kTauxParJour && c.Comptabilisation == kComptageHeuresCours);
    return besoin && CompterCours() == 0;
}

// ---------------------------------------------------------------- the context

void LibererTablesStatClasse() {
    CtxStatClasse().Lignes.reset();
    // The row number and the saved ones refer to the table just freed and would point at unrelated
    // rows of the next.
    ligneCouranteStatClasse = kAucuneLigneStatClasse;
    pileStatClasse.clear();
}

void InitialiserContexteStatClasse() {
    StatClasseAbsRet.Classes.clear();
    StatClasseAbsRet.Motifs.clear();
    StatClasseAbsRet.Choix.clear();
    StatClasseAbsRetActif = &StatClasseAbsRet;
}

void LibererContexteStatClasse() {
    // Done while the active pointer still names the context whose table is to be freed; once it is
    // null, CtxStatClasse would answer with the static one.
    LibererTablesStatClasse();
    StatClasseAbsRetActif = nullptr;
    StatClasseAbsRet.Classes.clear();
    StatClasseAbsRet.Motifs.clear();
    StatClasseAbsRet.Choix.clear();
}

void RemplirContexteStatClasse(uint8_t vue, double debut, double fin, const CriteresRecapAbsRet& c) {
    // Only the request part of the context is assigned. The table built earlier stays, and keeps
    // its own copy of the request it was made for, until the next build.
    static_cast<DemandeStatClasse&>(CtxStatClasse()) = DemandeStatClasseDe(vue, debut, fin, c);
}

void ConstruireStatClasseAbsRet() {
    ContexteStatClasseAbsRet& c = CtxStatClasse();
    LibererTablesStatClasse();
    // The context itself is passed as the request, since it derives from it; the build only reads
    // it, and the new table is attached once complete.
    c.Lignes = std::make_unique<TableStatClasse>(ConstruireStatClasse(c, ColonneTriStatClasse));
}

void TrierStatClasse(const std::string& colonne) {
    // The current row is held by number, so after a sort it designates whichever row has taken
    // that place.
    if (TableStatClasse* t = CtxStatClasse().Lignes.get()) TrierStatClasse(*t, colonne);
}

uint32_t NombreLignesStatClasse() {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    return t ? uint32_t(t->Lignes.size()) : 0;
}

uint32_t NombreClassesStatClasse() {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    return t ? uint32_t(t->Classes.size()) : 0;
}

// The pointer leads into the table: a new build or a release invalidates it, and a sort puts
// another row behind it.
const LigneStatClasse* LigneStatClasseALaPosition(uint32_t position) {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    return t ? LigneDeTableStatClasse(*t, int(position)) : nullptr;
}

const ClasseStatClasse* ClasseStatClasseDuNumero(uint32_t n) {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    return t && n >= 1 && n <= t->Classes.size() ? &t->Classes[n - 1] : nullptr;
}

bool AllerALaLigneStatClasse(uint32_t position) {
    // A position outside the table is refused and the current row stays where it was.
    if (!LigneStatClasseALaPosition(position)) return false;
    ligneCouranteStatClasse = position - 1;
    return true;
}

bool AvancerLigneStatClasse() {
    // Without a current row there is nothing to advance from: a loop has to begin with
    // AllerALaLigneStatClasse. On the last row the answer is false and the row does not change.
    if (ligneCouranteStatClasse == kAucuneLigneStatClasse || ligneCouranteStatClasse + 1 >= NombreLignesStatClasse()) return false;
    ++ligneCouranteStatClasse;
    return true;
}

namespace {
const LigneStatClasse* LigneCouranteStatClasse() {
    return ligneCouranteStatClasse == kAucuneLigneStatClasse ? nullptr : LigneStatClasseALaPosition(uint32_t(ligneCouranteStatClasse + 1));
}
} // namespace

// Like the readers that follow, it always writes the text, emptying it when there is no table,
// class or row, so the caller never keeps a previous value.
void LireNomClasseStatClasse(uint32_t n, std::string& texte) {
    const ClasseStatClasse* k = ClasseStatClasseDuNumero(n);
    texte = k ? k->Nom : std::string();
}

void LireTauxClasseStatClasse(uint32_t n, std::string& texte) {
    const ClasseStatClasse* k = ClasseStatClasseDuNumero(n);
    texte = k ? TexteTauxClasseStatClasse(*k) : std::string();
}

void LireLibelleLigneStatClasse(std::string& texte) {
    const LigneStatClasse* l = LigneCouranteStatClasse();
    texte = l ? l->Libelle : std::string();
}

void LireTauxLigneStatClasse(std::string& texte) {
    const LigneStatClasse* l = LigneCouranteStatClasse();
    texte = l ? TexteTauxLigneStatClasse(*l) : std::string();
}

void LireCelluleStatClasse(uint32_t n, std::string& texte) {
    const LigneStatClasse* l = LigneCouranteStatClasse();
    texte = l ? TexteCelluleStatClasse(*l, n) : std::string();
}

void LireTotalClasseStatClasse(uint32_t n, std::string& texte) {
    const ClasseStatClasse* k = ClasseStatClasseDuNumero(n);
    texte = k ? TexteTotalClasseStatClasse(*k) : std::string();
}

// Takes a position in the table, unlike the other row readers, which use the current row.
void LireTotalLigneStatClasse(uint32_t n, std::string& texte) {
    const LigneStatClasse* l = LigneStatClasseALaPosition(n);
    texte = l ? TexteTotalLigneStatClasse(*l) : std::string();
}

void StatClasseSauverPosition() {
    // The absence of a current row is saved like any other state and comes back as such; without a
    // table nothing is pushed.
    if (CtxStatClasse().Lignes) pileStatClasse.push_back(ligneCouranteStatClasse);
}

void StatClasseRestaurerPosition() {
    // An empty stack, as after a rebuild between saving and restoring, leaves the current row
    // alone.
    if (pileStatClasse.empty()) return;
    ligneCouranteStatClasse = pileStatClasse.back();
    pileStatClasse.pop_back();
}

void LireHintAbsenceStatClasse(int colonne, int ligne, std::string& texte) {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    // The wording is fixed by the function called, absence here and lateness in the next one; the
    // view in the request is not consulted.
    texte = t ? TexteHintStatClasse(*t, false, colonne, ligne) : std::string();
}

void LireHintRetardStatClasse(int colonne, int ligne, std::string& texte) {
    const TableStatClasse* t = CtxStatClasse().Lignes.get();
    texte = t ? TexteHintStatClasse(*t, true, colonne, ligne) : std::string();
}

bool MessagePasDeCoursStatClasse() { return MessagePasDeCoursStatClasse(CtxStatClasse()); }

} // namespace tvl
