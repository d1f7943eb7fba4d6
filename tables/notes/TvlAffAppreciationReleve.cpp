/*
 * Builds and reads the grid of transcript appraisals for one service and one period.
 * ConstruireLignesAppreciationReleve fills the header figures, adds a row per pupil and service,
 * wraps the texts if asked, then sorts. The reading functions afterwards format one cell of the
 * row that Courante designates, without recalculating. Much of the work goes through shared table
 * cursors, so the code moves to a record just before calling something that works on the current
 * one, and guards hold the callers' positions meanwhile.
 */
#include "tables/notes/TvlAffAppreciationReleve.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// The name orders the rows use: pupils by name, sub-subjects and classes by label.
constexpr uint32_t kIndexNomEleves = 2, kIndexLibelleSousMatieres = 2, kIndexNomClasses = 2;

// Holds the cursor positions of the seven tables used here for the life of the object; a table
// that does not exist yet is passed over. Functions that move these cursors on behalf of a screen
// create one first.
class GardeCurseursAppreciationsReleve {
public:
    GardeCurseursAppreciationsReleve() {
        for (TUniteTable* u : {&UniteClasses(), &UniteEleves(), &UniteServices(), &UniteSousMatieres(), &UniteGroupes(),
                               &UniteAppreciations(), &UniteMaquettesReleve()})
            if (u->Table()) gardes_.push_back(std::make_unique<TPositionSauvee>(u->Table()));
    }

private:
    std::vector<std::unique_ptr<TPositionSauvee>> gardes_;
};

// Moves the table's cursor as well as answering. False for record 0, for an absent table and for a
// record that cannot be reached. The repeated calls below are deliberate: a helper called in
// between may have moved the cursor.
bool SurRecordAffAppreciationReleve(TUniteTable& u, uint32_t record) { return record && u.Table() && StockageAllerAuRecord(u.Table(), record); }

// Values 0 and 1 of ProfesseurConnecte give 0, which the callers take as "no individual teacher",
// and then nothing is masked.
uint32_t ProfesseurIndividuel() { return ProfesseurConnecte >= 2 ? ProfesseurConnecte : 0; }

std::string TexteMoyenne(TNote n) {
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return "";
    return NoteEnTexte(n, true, false);
}

// Counts UTF-8 characters by ignoring continuation bytes (binary 10xxxxxx): "été" takes 5 bytes
// and counts as 3.
size_t CompterCaracteresAffAppreciationReleve(const std::string& texte) {
    size_t n = 0;
    for (char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Cuts just before the lead byte of the first character in excess, so a multibyte character is
// never split: "été" with a maximum of 2 gives "ét", 3 bytes. The counter advances on lead bytes
// only, and a maximum of 0 gives an empty text.
std::string CouperCaracteresAffAppreciationReleve(const std::string& texte, size_t maximum) {
    size_t n = 0;
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && n++ == maximum) return texte.substr(0, i);
    return texte;
}

// The class's transcript template details the appraisals by sub-service (the standard template's
// choice for a class without one).
bool DetailParSousServiceClasse(uint32_t classe) {
    uint32_t maquette = SurRecordAffAppreciationReleve(UniteClasses(), classe) ? ClasseCourante().MaquetteReleve : 0;
    // The standard template also replaces a class template whose record cannot be reached. If that
    // one is missing too, the answer is no detail.
    if (!SurRecordAffAppreciationReleve(UniteMaquettesReleve(), maquette)) maquette = MaquetteReleveStandard();
    return SurRecordAffAppreciationReleve(UniteMaquettesReleve(), maquette) && MaquetteReleveCourante().AfficherAppreciationParSousService;
}

// Filled once per construction and then passed unchanged to the row builders, so that all rows
// share the same period, dates and calculation context.
struct ConstructionAffAppreciationReleve {
    // The period's averages and counts, whatever the screens show.
    ContexteCalcul Contexte;
    uint32_t Periode = 0;
    double Debut = 0, Fin = 0;
    uint32_t Principal = 0; // the service whose pupils are walked
};

// A row for the pupils table's current pupil and the service.
void AjouterLigne(std::vector<LigneAppreciationReleve>& lignes, const ConstructionAffAppreciationReleve& c, uint32_t service) {
    Service s{};
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    // A copy, because the calls below move the services cursor while these fields are still
    // needed.
    s = ServiceCourant();
    LigneAppreciationReleve l;
    l.Eleve = NumeroCourant(UniteEleves());
    // The rank in name order serves as a sort key and also identifies the pupil in
    // ChercherLigneAppreciationReleve and LigneDeReference.
    l.PositionEleve = StockagePositionDuRecord(UniteEleves().Table(), l.Eleve, kIndexNomEleves);
    l.Service = service;
    l.EstServicePrincipal = s.Principal;
    // A group's service without class: the pupil's class on the period's dates, under which his
    // transcript files the appraisal.
    l.Classe = s.Classe;
    if (!l.Classe) {
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(l.Eleve, c.Debut, c.Fin);
        // With several classes in the period the first one listed is kept. With none the class
        // stays 0, and the standard template then decides the detail.
        if (!classes.empty()) l.Classe = classes.front();
    }
    const bool detail = DetailParSousServiceClasse(l.Classe);
    // Set on main rows only. LigneDeReference relies on this to recognise the main row that stands
    // above a pupil's sub-service rows.
    l.DetailParSousService = uint8_t(s.Principal && detail);
    const uint32_t prof = ProfesseurIndividuel();
    if (prof && SurRecordAffAppreciationReleve(UniteClasses(), l.Classe)) {
        const Classe& k = ClasseCourante();
        // Marks the row when the teacher is neither of the class's two main teachers and lacks the
        // right to see colleagues' appraisals. This is only half of the test: Masquer still shows
        // the text if he teaches the service.
        l.Masquee = uint8_t(k.ProfPrincipal != prof && k.ProfPrincipal2 != prof &&
                            AutorisationProfVoirAppreciationsAutresProfs(prof, false) == 0);
    }
    // A sub-service's Matiere is a record of the sub-subjects table; for a main service it is not
    // looked up there, and the position keeps its default.
    if (!s.Principal && SurRecordAffAppreciationReleve(UniteSousMatieres(), s.Matiere))
        l.PositionSousMatiere = StockagePositionDuRecord(UniteSousMatieres().Table(), s.Matiere, kIndexLibelleSousMatieres);
    // The same flag goes to the average and to both counts, so the three figures of a row cover
    // the same services.
    const bool avecSous = s.Principal != 0;
    l.Moyenne = MoyennesEleveService(c.Contexte, l.Eleve, service, 0, l.Classe, avecSous, avecSous).Ponderee;
    // The two counts take the service and the pupil from the cursors, hence the return to both
    // records after the average.
    if (SurRecordAffAppreciationReleve(UniteServices(), service) && SurRecordAffAppreciationReleve(UniteEleves(), l.Eleve)) {
        l.NombreNotes = int32_t(CompterDevoirsNotesNumeriquesEleveDuService(c.Contexte.Periodes, avecSous, false));
        l.NombreDevoirs = int32_t(CompterDevoirsNotesEleveDuService(c.Contexte.Periodes, avecSous, false, nullptr, l.Classe));
    }
    // The right to enter comes first, then the level at which appraisals are written. Sub-services
    // and attached main services follow the detail choice alone. Another main service is editable
    // without detail, or with detail when it has no sub-service in the period: with two
    // sub-services, the text is entered on their rows instead.
    if (AdministrationDonnees.SaisieAppreciationService(service, l.Classe, l.Eleve) && SurRecordAffAppreciationReleve(UniteServices(), service)) {
        if (!s.Principal) {
            l.Modifiable = uint8_t(detail);
        } else if (s.Rattachement != 0) {
            l.Modifiable = uint8_t(detail);
        } else {
            l.Modifiable = uint8_t(!detail || ServiceCompterSousServices(true, c.Periode) == 0);
        }
    }
    if (SurRecordAffAppreciationReleve(UniteServices(), service)) l.Facultatif = uint8_t(ServiceEstFacultatif());
    l.CleTri = 0;
    lignes.push_back(std::move(l));
}

// Record numbers gathered by a walk. AjouterLignesService uses the same structure for pupils as
// for sub-services.
struct MarcheSousServices {
    std::vector<uint32_t> Services;
};

bool CollecterService(void* d) {
    static_cast<MarcheSousServices*>(d)->Services.push_back(NumeroCourant(UniteServices()));
    return false;
}

// The services whose parent is the service given and of the same kind (main or sub), by record.
std::vector<uint32_t> ServicesDeMemePere(const Service& s) {
    // The lambda below captures nothing, so its criteria and its result travel together through
    // the void pointer.
    struct Marche {
        uint32_t Ident;
        uint8_t Genre, Principal;
        std::vector<uint32_t> Services;
    } m{s.Ident, s.Genre, s.Principal, {}};
    // An identifier of 0 would match each service whose parent field is 0.
    if (s.Ident == 0) return {};
    ServicesParcourir(
        [](void* d) {
            auto& m = *static_cast<Marche*>(d);
            const Service& r = ServiceCourant();
            if (r.Pere == m.Ident && r.Genre == m.Genre && r.Principal == m.Principal) m.Services.push_back(NumeroCourant(UniteServices()));
            return false;
        },
        &m);
    std::sort(m.Services.begin(), m.Services.end());
    return m.Services;
}

// The rows of one service: per pupil, its row then, when detailed, its sub-services' rows.
void AjouterLignesService(std::vector<LigneAppreciationReleve>& lignes, const ConstructionAffAppreciationReleve& c, uint32_t service) {
    // The sub-services and pupils are first collected as record numbers and only then turned into
    // rows, because AjouterLigne moves the very cursors that the walks use.
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    MarcheSousServices sous;
    // For a group's service without class this asks about class 0, so the standard template
    // decides whether sub-service rows exist, while AjouterLigne consults the pupil's own class
    // for each row.
    const bool detail = s.Principal && DetailParSousServiceClasse(s.Classe);
    if (detail && SurRecordAffAppreciationReleve(UniteServices(), service))
        ServiceParcourirSousServicesDansPeriode(CollecterService, &sous, true, c.Periode);
    MarcheSousServices eleves;
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    ServiceParcourirEleves(
        [](void* d) {
            static_cast<MarcheSousServices*>(d)->Services.push_back(NumeroCourant(UniteEleves()));
            return false;
        },
        &eleves, c.Debut, c.Fin);
    for (uint32_t eleve : eleves.Services) {
        if (!SurRecordAffAppreciationReleve(UniteEleves(), eleve)) continue;
        AjouterLigne(lignes, c, service);
        for (uint32_t ss : sous.Services) {
            // AjouterLigne reads the pupil from the cursor, which the previous row may have moved.
            SurRecordAffAppreciationReleve(UniteEleves(), eleve);
            AjouterLigne(lignes, c, ss);
        }
    }
}

// The row of the same pupil on the main service of a detailed row's group, else the row itself.
const LigneAppreciationReleve& LigneDeReference(const std::vector<LigneAppreciationReleve>& lignes, const LigneAppreciationReleve& l) {
    if (l.EstServicePrincipal) return l;
    // The pupil and the class must both match. If several main rows do, the first in the current
    // list order wins; the search runs through the list for each sub-service row.
    for (const LigneAppreciationReleve& autre : lignes)
        if (autre.DetailParSousService && autre.PositionEleve == l.PositionEleve && autre.Classe == l.Classe) return autre;
    return l;
}

// Null when no row is current; the readers then return an empty text. The pointer is good only
// until the rows are rebuilt or sorted.
const LigneAppreciationReleve* LigneCouranteAffAppreciationReleve(const TableauAppreciationsReleve& t) {
    if (t.Courante < 0 || size_t(t.Courante) >= t.Lignes.size()) return nullptr;
    return &t.Lignes[size_t(t.Courante)];
}

// The text, masked from an individual teacher who does not teach the row's service.
std::string Masquer(const LigneAppreciationReleve& l, const std::string& texte) {
    // One star replaces each character, not each byte, so the masked text keeps its visible
    // length: "été" becomes "***". The teaching check may move cursors, so the callers hold a
    // guard.
    const uint32_t prof = ProfesseurIndividuel();
    if (!l.Masquee || !prof || ServiceEstEnseignePar(l.Service, prof)) return texte;
    return std::string(CompterCaracteresAffAppreciationReleve(texte), '*');
}

} // namespace

// The saved positions go too, since they are indexes into the rows being removed.
void LibererLignesAppreciationReleve(TableauAppreciationsReleve& t) {
    t.Lignes.clear();
    t.Positions.clear();
    t.Courante = -1;
}

void ConstruireLignesAppreciationReleve(TableauAppreciationsReleve& t, const ContexteCalcul& contexte,
                                        uint32_t service, uint32_t periode, bool avecLignes,
                                        bool parGroupes) {
    // Emptied before the service is checked, so an unknown service leaves an empty table and a
    // blank header rather than the previous content.
    LibererLignesAppreciationReleve(t);
    t.Entete = {};
    GardeCurseursAppreciationsReleve curseurs;
    if (!SurRecordAffAppreciationReleve(UniteServices(), service)) return;
    const Service s = ServiceCourant();
    ConstructionAffAppreciationReleve c;
    c.Contexte = ContexteCalculPeriode(contexte, 2, periode);
    c.Periode = periode;
    SelectionPeriode selection;
    CalculerSelectionPeriode(periode, selection);
    c.Debut = selection.DateDebut;
    c.Fin = selection.DateFin;
    c.Principal = service;
    // The pupils of the class, or of the group in the groups view.
    size_t eleves = 0;
    if (parGroupes && s.Groupe && SurRecordAffAppreciationReleve(UniteGroupes(), s.Groupe)) {
        std::vector<uint32_t> e;
        GroupeListerElevesEntreDates(e, c.Debut, c.Fin);
        eleves = e.size();
    } else if (s.Classe) {
        eleves = ElevesDeClasseEntreDates(s.Classe, c.Debut, c.Fin).size();
    }
    const bool sous = s.Principal != 0;
    // The number of pupils matters only as zero or not: without pupils the general average keeps
    // its default.
    if (eleves) {
        // A service with both a class and a group takes its average from the group here, but its
        // lowest and highest from the class below.
        const FiguresClasse f = s.Groupe ? FiguresService(c.Contexte, 0, s.Groupe, service, sous, sous)
                                         : FiguresService(c.Contexte, s.Classe, 0, service, sous, sous);
        t.Entete.MoyenneGenerale = f.Classe.Ponderee;
    }
    {
        const FiguresClasse f = s.Classe ? FiguresService(c.Contexte, s.Classe, 0, service, sous, sous)
                                         : FiguresService(c.Contexte, 0, s.Groupe, service, sous, sous);
        // The first numeric average sets both bounds: 12, 8, 15 give 12/12, then 8/12, then 8/15.
        // Other codes are skipped because they would compare as ordinary numbers, and with no
        // numeric average the bounds keep their defaults.
        bool une = false;
        for (const FigureEleve& e : f.Eleves) {
            const TNote m = e.Moyennes.Ponderee;
            if (!NoteEstNumerique(m)) continue;
            if (!une || m < t.Entete.MoyenneBasse) t.Entete.MoyenneBasse = m;
            if (!une || m > t.Entete.MoyenneHaute) t.Entete.MoyenneHaute = m;
            une = true;
        }
    }
    t.Entete.Professeur = s.Professeur;
    if (SurRecordAffAppreciationReleve(UniteServices(), service)) {
        t.Entete.AutreProfesseur = ServiceAvecSousServices() ? ServiceDonnerAutreProfesseur() : 0;
        // ServiceDonnerMatiere works on the current service, which the search for the other
        // teacher may have changed.
        SurRecordAffAppreciationReleve(UniteServices(), service);
        t.Entete.Matiere = ServiceDonnerMatiere();
    }
    t.Entete.SousMatiere = s.Principal ? 0 : s.Matiere;
    // The groups view adds the services of the same kind that have this one as parent (a main
    // service is its own parent, so it always comes first).
    AjouterLignesService(t.Lignes, c, service);
    if (parGroupes)
        for (uint32_t p : ServicesDeMemePere(s))
            if (p != service) AjouterLignesService(t.Lignes, c, p);
    // Counting precedes sorting, which carries the wrapped texts along with their rows and finally
    // puts Courante on the first one. Without counting, the rows have no text and the appraisal
    // readers return an empty string.
    if (avecLignes) CompterLignesAppreciationsReleve(t, periode);
    TrierLignesAppreciationReleve(t);
}

// Saves and restores work as a stack and can be nested. What is kept is a row index, so a sort in
// between changes the row it designates.
void LignesAppreciationReleveSauverPosition(TableauAppreciationsReleve& t) { t.Positions.push_back(t.Courante); }

void LignesAppreciationReleveRestaurerPosition(TableauAppreciationsReleve& t) {
    if (t.Positions.empty()) return;
    t.Courante = t.Positions.back();
    t.Positions.pop_back();
}

// The pupil is given by his position in name order, not by his record number. When nothing
// matches, the current row is left as it was.
bool ChercherLigneAppreciationReleve(TableauAppreciationsReleve& t, uint32_t positionEleve, uint32_t service) {
    for (size_t i = 0; i < t.Lignes.size(); ++i)
        if (t.Lignes[i].PositionEleve == positionEleve && t.Lignes[i].Service == service) {
            t.Courante = int32_t(i);
            return true;
        }
    return false;
}

bool AllerLigneAppreciationReleve(TableauAppreciationsReleve& t, int32_t rang) {
    if (rang < 0 || size_t(rang) >= t.Lignes.size()) return false;
    t.Courante = rang;
    return true;
}

// Loads the current row's appraisal into LignesTexte and returns the height to give it. The
// minimum comes back when there is no row, no appraisal, or when the text is kept whole as a
// single entry. Text wrapped into 3 lines with a minimum of 1 returns 3.
int32_t CompterLignesAppreciationReleve(TableauAppreciationsReleve& t, int32_t minimum, uint32_t periode) {
    if (t.Courante < 0 || size_t(t.Courante) >= t.Lignes.size()) return minimum;
    LigneAppreciationReleve& l = t.Lignes[size_t(t.Courante)];
    // Cleared before the search, so that a row whose appraisal no longer exists does not keep its
    // old text.
    l.LignesTexte.clear();
    GardeCurseursAppreciationsReleve curseurs;
    if (!AppreciationTrouver(l.Service, l.Eleve, kGenreReleve, l.Classe, periode)) return minimum;
    const std::string texte = AppreciationCourante().Texte.Texte();
    if (t.Decoupage == DecoupageAppreciationReleve::TexteEntier) {
        l.LignesTexte.push_back(texte);
        return minimum;
    }
    // Only the first characters the report-card layout shows; the stored text is unchanged.
    l.LignesTexte = NotesDonnees.EnvelopperAppreciationReleve(CouperCaracteresAffAppreciationReleve(texte, size_t(NotesDonnees.LongueurAppreciationBulletin())));
    return std::max(int32_t(l.LignesTexte.size()), minimum);
}

void CompterLignesAppreciationsReleve(TableauAppreciationsReleve& t, uint32_t periode) {
    // The function called for each row works on Courante, so the caller's row is put aside and
    // restored at the end.
    const int32_t garde = t.Courante;
    for (size_t i = 0; i < t.Lignes.size(); ++i) {
        t.Courante = int32_t(i);
        t.Lignes[i].NombreLignes = std::max(1, CompterLignesAppreciationReleve(t, 1, periode));
    }
    t.Courante = garde;
}

// Computes one unsigned key per row from the chosen column, stores the keys in the rows, then
// sorts with tie-breakers. An unknown column name falls into the last case, the order by pupil.
void TrierLignesAppreciationReleve(TableauAppreciationsReleve& t) {
    const std::string& col = t.ColonneTri;
    GardeCurseursAppreciationsReleve curseurs;
    std::vector<uint32_t> cles(t.Lignes.size());
    for (size_t i = 0; i < t.Lignes.size(); ++i) {
        const LigneAppreciationReleve& l = t.Lignes[i];
        // A sub-service row borrows the class, mark count or average of its pupil's main row, so
        // it stays with that row instead of being ranked on its own figures.
        const LigneAppreciationReleve& r = LigneDeReference(t.Lignes, l);
        uint32_t cle = 0;
        if (col == "ColNomClasse") {
            const uint32_t p = SurRecordAffAppreciationReleve(UniteClasses(), r.Classe)
                                   ? StockagePositionDuRecord(UniteClasses().Table(), r.Classe, kIndexNomClasses)
                                   : 0;
            // Negating and subtracting 1 reverses the order, since larger keys come first:
            // position 3 gives 4294964295 and position 4 gives 4294963295, so class 3 precedes
            // class 4. A class not found counts as position 0 and comes before both.
            cle = uint32_t(-int64_t(p) * 1000 - 1);
        } else if (col == "ColNbDevoirs") {
            cle = uint32_t(r.NombreNotes);
        } else if (col == "ColMoyenneEleve") {
            cle = r.Moyenne;
        } else if (col == "ColAffichageAppreciation") {
            // Equal keys leave the order entirely to the tie-breakers, that is by pupil name.
            cle = 0;
        } else {
            // Same reversal, with the sub-subject in the last three digits: pupil 12 and
            // sub-subject 5 rank as 12005, after the pupil's main row at 12000 and before pupil
            // 13. This holds while sub-subject positions stay below 1000.
            cle = uint32_t(-(int64_t(l.PositionEleve) * 1000 + l.PositionSousMatiere) - 1);
        }
        cles[i] = cle;
    }
    for (size_t i = 0; i < t.Lignes.size(); ++i) t.Lignes[i].CleTri = cles[i];
    // Keys descending as unsigned, then the pupil, his main row first, his sub-services by label.
    std::stable_sort(t.Lignes.begin(), t.Lignes.end(), [](const LigneAppreciationReleve& a, const LigneAppreciationReleve& b) {
        // Comparing complements in ascending order sorts the keys in descending order. The negated
        // main flag is false for a main row, which therefore comes first, and the service number
        // separates rows that are otherwise equal.
        return std::make_tuple(~a.CleTri, a.PositionEleve, !a.EstServicePrincipal, a.PositionSousMatiere, a.Service) <
               std::make_tuple(~b.CleTri, b.PositionEleve, !b.EstServicePrincipal, b.PositionSousMatiere, b.Service);
    });
    t.Courante = t.Lignes.empty() ? -1 : 0;
}

std::string LireNomEleveAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l) return "";
    std::string texte;
    FormaterNomEleve(l->Eleve, 2, texte);
    return texte;
}

std::string LireNomClasseAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l) return "";
    GardeCurseursAppreciationsReleve curseurs;
    std::string texte;
    if (SurRecordAffAppreciationReleve(UniteClasses(), l->Classe)) LireNomClasseCourante(texte);
    return texte;
}

// Empty on a main row, whose subject is not a sub-subject record.
std::string LireSousMatiereAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l || l->EstServicePrincipal) return "";
    GardeCurseursAppreciationsReleve curseurs;
    if (!SurRecordAffAppreciationReleve(UniteServices(), l->Service)) return "";
    const uint32_t sm = ServiceCourant().Matiere;
    return SurRecordAffAppreciationReleve(UniteSousMatieres(), sm) ? SousMatiereCourante().Libelle.Texte() : "";
}

// Numeric marks over counted assignments, such as "7/9"; empty rather than "0/0" when there is no
// assignment.
std::string LireNotesAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l || l->NombreDevoirs == 0) return "";
    return std::to_string(l->NombreNotes) + "/" + std::to_string(l->NombreDevoirs);
}

std::string LireMoyenneAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l) return "";
    const std::string texte = TexteMoyenne(l->Moyenne);
    // For an optional service, an average of 10 or less is put in parentheses: 8 and 10 get them,
    // 12 does not. The numeric test keeps codes without a value from showing as empty parentheses.
    if (l->Facultatif && NoteEstNumerique(l->Moyenne) && l->Moyenne <= kNoteDix) return "(" + texte + ")";
    return texte;
}

// Gives one wrapped line, counted from 0, and an empty text beyond the last, so a row can be drawn
// taller than its text.
std::string LireLigneAppreciationReleve(const TableauAppreciationsReleve& t, int32_t i) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l || i < 0 || size_t(i) >= l->LignesTexte.size()) return "";
    GardeCurseursAppreciationsReleve curseurs;
    return Masquer(*l, l->LignesTexte[size_t(i)]);
}

std::string LireAppreciationReleve(const TableauAppreciationsReleve& t) {
    const LigneAppreciationReleve* l = LigneCouranteAffAppreciationReleve(t);
    if (!l) return "";
    std::string texte;
    // The wrapped lines are joined by spaces before masking, so in a masked text the joining
    // spaces become stars as well.
    for (size_t i = 0; i < l->LignesTexte.size(); ++i) texte += (i ? " " : "") + l->LignesTexte[i];
    GardeCurseursAppreciationsReleve curseurs;
    return Masquer(*l, texte);
}

// The three header figures belong to the whole table and do not depend on the current row; a
// figure without a value gives an empty text.
std::string LireMoyenneGeneraleAppreciationReleve(const TableauAppreciationsReleve& t) { return TexteMoyenne(t.Entete.MoyenneGenerale); }
std::string LireMoyenneBasseAppreciationReleve(const TableauAppreciationsReleve& t) { return TexteMoyenne(t.Entete.MoyenneBasse); }
std::string LireMoyenneHauteAppreciationReleve(const TableauAppreciationsReleve& t) { return TexteMoyenne(t.Entete.MoyenneHaute); }

} // namespace tvl
