// The temporary service list, its selection, its texts and the drawing of its columns.
#include "tables/notes/ListeServices.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <map>
#include <set>

#include "foundation/ArrayInstances.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/services/CrochetsServices.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

// Builds, sorts, reads and draws a list of service rows that the functions here reach through one
// pointer, Liste_ListeServices. A build gathers record numbers through callbacks, replaces them by
// their main services, and turns each one kept into a row followed by its sub-service rows. Those
// rows cache the texts and counts that sorting, searching and drawing use later, so a change in
// the records shows only after a new build. Row arguments are zero-based indexes into Lignes, and
// a sort changes which row an index means.
TListeServices ListePartagee;
TListeServices* Liste_ListeServices = &ListePartagee;

std::string CleListeServices(const char* cle) { return TraduireCle(std::string(cle)); }

// Bounds check shared by the row readers: a negative or too large index gives null, which they
// turn into an empty text or no drawing. The pointer goes straight into Lignes, so it must not be
// kept across a build, a sort or a release.
const LigneService* LigneListeServices(int32_t ligne) {
    const auto& l = Liste_ListeServices->Lignes;
    return ligne >= 0 && static_cast<size_t>(ligne) < l.size() ? &l[ligne] : nullptr;
}

std::string NomClasseListeServices(uint32_t c) {
    std::string t;
    if (c) LireNomClasse(c, t);
    return t;
}
std::string NomGroupeListeServices(uint32_t g) {
    std::string t;
    if (g) GroupeDonnerNomDe(g, t);
    return t;
}
std::string NomProfesseurListeServices(uint32_t p) { return p ? FormaterNomProfesseur(p, false, 3) : ""; }
std::string LibelleMatiere(uint32_t m) { return m ? LireLibelleMatiere(m) : ""; }
// Looking up the label moves the current record of the sub-subject table, hence the saved
// position. The returned string is made before that position object is destroyed, so the label is
// read while the right record is still current.
std::string LibelleSousMatiere(uint32_t s) {
    TPositionSauvee position(UniteSousMatieres().Table());
    return s && StockageAllerAuRecord(UniteSousMatieres().Table(), s) ? SousMatiereCourante().Libelle.Texte() : "";
}

// With class "5A" and group "G1" this gives "5A > G1", or "G1 < 5A" when the group comes first. If
// either name is empty the other stands alone, without a separator.
std::string ClasseGroupe(bool groupeDAbord, uint32_t classe, uint32_t groupe) {
    const std::string c = NomClasseListeServices(classe), g = NomGroupeListeServices(groupe);
    if (c.empty() || g.empty()) return c + g;
    return groupeDAbord ? g + " < " + c : c + " > " + g;
}

// One row for the current service; `principal` is its main service's row for a sub-service.
// The number of main services attached to each service (by Ident), counted once for a whole list.
std::map<uint32_t, uint32_t> Rattaches;

// Reads the service that is current in the table, so the caller must have moved to it first. The
// list's Periodes must also be set already, because the count of tests depends on it.
LigneService RemplirListeServices(const LigneService* principal) {
    const Service& s = ServiceCourant();
    LigneService l;
    l.Service = StockageNumeroRecordCourant(UniteServices().Table());
    l.SousService = s.Principal ? 0 : 1;
    l.Classe = s.Classe;
    l.Groupe = s.Groupe;
    l.Professeur = s.Professeur;
    // On a sub-service the record's own Matiere field holds the sub-subject, so the subject is
    // asked of ServiceDonnerMatiere and the field goes to SousMatiere on the next line.
    l.Matiere = ServiceDonnerMatiere();
    l.SousMatiere = s.Principal ? 0 : s.Matiere;
    l.EstPrincipal = s.Principal;
    l.ServiceDeClasse = s.Principal && s.Classe && !s.Groupe;
    l.Facultatif = ServiceEstFacultatif();
    l.Rattache = ServiceEstRattache(nullptr);
    l.TexteMatiere = s.Principal ? LibelleMatiere(l.Matiere) : LibelleSousMatiere(l.SousMatiere);
    l.TexteClasseGroupe = ClasseGroupe(false, s.Classe, s.Groupe);
    l.TexteProfesseur = NomProfesseurListeServices(s.Professeur);
    // Without a main row given, the key is the row's own text. That is right for a main service;
    // for a sub-service AjouterSousService replaces it afterwards.
    l.CleTri = principal ? principal->CleTri : l.TexteMatiere;
    if (s.Principal) {
        l.NombreSousServices = ServiceCompterSousServices(true, 0);
        // The map is keyed by Ident, not by the record number stored in l.Service. A service
        // absent from it has nothing attached and counts 0.
        const auto r = Rattaches.find(s.Ident);
        l.NombreRattaches = r == Rattaches.end() ? 0 : r->second;
        std::vector<uint32_t> profs;
        ServiceProfesseurs(profs, true, true);
        // The row's own teacher is taken out, so that only the others are counted: with teachers
        // 12, 15 and 18 and 12 on the service, NombreCoEnseignants is 2.
        std::erase(profs, s.Professeur);
        l.NombreCoEnseignants = static_cast<uint32_t>(profs.size());
        l.CoEnseigne = ServiceDonnerAutreProfesseur() != 0;
    }
    // Both counts start equal, so a fresh row reads like "4/4" until some caller sets
    // NombreDevoirs to another value.
    l.NombreDevoirs = l.NombreDevoirsService = int32_t(CompterDevoirsDeServiceDansPeriode(Liste_ListeServices->Periodes, l.Service));
    return l;
}

struct ConstructionListeServices {
    std::vector<uint32_t> Principaux;
};
// Callback of the service walks: it notes the record number only, and the rows are made later,
// once duplicates and sub-services have been resolved. The pointer passed must be a
// ConstructionListeServices.
bool Retenir(void* p) {
    static_cast<ConstructionListeServices*>(p)->Principaux.push_back(StockageNumeroRecordCourant(UniteServices().Table()));
    return false;
}
// Callback for the sub-services of the main service just added. It searches backwards for the
// nearest main row, so that row must already be in the vector when the walk starts.
bool AjouterSousService(void* p) {
    auto* lignes = static_cast<std::vector<LigneService>*>(p);
    LigneService l = RemplirListeServices(nullptr);
    // The main row's key, so that the sort keeps the sub-service under it.
    for (auto it = lignes->rbegin(); it != lignes->rend(); ++it)
        if (!it->SousService) {
            l.CleTri = it->CleTri;
            break;
        }
    lignes->push_back(std::move(l));
    return false;
}

// Any column name other than the two tested falls back to the subject text, so an unknown name
// sorts by subject instead of failing.
const std::string& TexteListeServices(const LigneService& l, const std::string& colonne) {
    if (colonne == "ColServiceEleve") return l.TexteClasseGroupe;
    if (colonne == "ColServiceProfesseur") return l.TexteProfesseur;
    return l.TexteMatiere;
}

} // namespace

TListeServices& ListeServices() { return *Liste_ListeServices; }

// Saves the pointer in force, not the shared list itself, so these objects can be nested as long
// as they end in reverse order. The list given must outlive the object, since the pointer refers
// to it directly.
TListeServicesPropre::TListeServicesPropre(TListeServices& propre) : garde_(Liste_ListeServices) { Liste_ListeServices = &propre; }
TListeServicesPropre::~TListeServicesPropre() { Liste_ListeServices = garde_; }

void ConstruireListeServices(uint8_t genre, const std::vector<uint32_t>& ressources, bool sansProfesseurParticulier,
                             uint32_t classe) {
    ConstruireListeServices(ContexteCalculAffiche().Periodes, genre, ressources, sansProfesseurParticulier, classe);
}

void ConstruireListeServices(const EtatAffichagePeriodes& periodes, uint8_t genre, const std::vector<uint32_t>& ressources,
                             bool sansProfesseurParticulier, uint32_t classe) {
    TListeServices& liste = *Liste_ListeServices;
    // Set before any row is filled, because RemplirListeServices counts tests from this stored
    // selection. The other arguments are stored before the early returns below, so they are kept
    // for a rebuild even when no row results.
    liste.Periodes = periodes;
    liste.Lignes.clear();
    liste.LigneCourante = -1;
    liste.Genre = genre;
    liste.Ressources = ressources;
    liste.SansProfesseurParticulier = sansProfesseurParticulier;
    liste.Classe = classe;
    if (!UniteServices().Table()) return;
    TPositionSauvee position(UniteServices().Table());
    // The main services of the resources, each once, in record order.
    std::set<uint32_t> choisis;
    ConstructionListeServices c;
    switch (genre) {
    case kListeParMatieres:
        for (uint32_t m : ressources) MatiereParcourirServices(m, Retenir, &c);
        break;
    case kListeParProfesseurs:
        for (uint32_t p : ressources) ProfesseurParcourirServices(p, Retenir, &c);
        break;
    case kListeParClasses:
    case kListeParGroupes:
    case kListeParEleves: {
        const TableVoisine& eleves = ElevesVoisins();
        if (genre == kListeParClasses) {
            // The classes are handed over together in one call, whereas the other kinds are walked
            // one resource at a time.
            ClassesParcourirServices(ressources, Retenir, &c);
            break;
        }
        for (uint32_t x : ressources) {
            if (genre == kListeParGroupes) {
                // The walk works on the current group, so each group must be made current first.
                // The saved position puts the group table back after each one.
                TPositionSauvee groupes(UniteGroupes().Table());
                if (StockageAllerAuRecord(UniteGroupes().Table(), x)) GroupeParcourirServices(Retenir, &c, true);
            } else {
                // Pupils are reached through the neighbouring table's own functions, so the
                // position is noted and put back by hand. The walk is skipped if the pupil cannot
                // be reached, but the earlier position is restored either way.
                const uint32_t garde = eleves.NumeroCourant();
                if (eleves.AllerA(x)) EleveParcourirServices(Retenir, &c, 0, kDateMax);
                eleves.AllerA(garde);
            }
        }
        break;
    }
    default:
        // An unknown kind leaves the list empty, since Lignes was cleared above.
        return;
    }
    // Sub-services found by subject or teacher stand for their main service.
    for (uint32_t n : c.Principaux) {
        if (!StockageAllerAuRecord(UniteServices().Table(), n)) continue;
        // Two sub-services whose main service is 40 both insert 40, and the set keeps one. A zero
        // answer is dropped.
        const uint32_t pere = ServiceDonnerPere();
        if (pere) choisis.insert(pere);
    }
    // The counts must be ready before the first row is filled, since RemplirListeServices reads
    // them. They cover the whole service table, not just the chosen services, so an attached
    // service counts even when it is not listed. This walk moves the current record, which is why
    // the loop below goes to each service explicitly.
    Rattaches.clear();
    ParcourirNumeros(UniteServices().Table(), [] {
        const Service& s = ServiceCourant();
        if (s.Principal && s.Rattachement) ++Rattaches[s.Rattachement];
        return false;
    });
    const uint32_t connecte = ProfesseurConnecte;
    for (uint32_t n : choisis) {
        if (!StockageAllerAuRecord(UniteServices().Table(), n)) continue;
        const Service& s = ServiceCourant();
        // A group service without class is the class's, and its pupils', whatever their class.
        if (classe && s.Classe != classe && !(s.Classe == 0 && (genre == kListeParClasses || genre == kListeParEleves)))
            continue;
        // The restriction applies only when a teacher is connected; with 0 in ProfesseurConnecte
        // every service passes this test.
        if (!sansProfesseurParticulier && connecte && !ServiceEstDuProfesseurDe(n, connecte)) continue;
        // The main row goes in before its sub-services are walked: AjouterSousService takes its
        // sort key from it, and the sort relies on sub-service rows directly following their main
        // row.
        liste.Lignes.push_back(RemplirListeServices(nullptr));
        ServiceParcourirSousServicesDansPeriode(AjouterSousService, &liste.Lignes, true, 0);
    }
}

void ReconstruireListeServicesEcran() {
    const TListeServices& l = *Liste_ListeServices;
    // Copied because the build assigns to the list's own Ressources while reading its argument;
    // passing the member itself would make both the same vector.
    const std::vector<uint32_t> ressources = l.Ressources;
    // This overload takes the periods from the displayed context, not from the Periodes stored in
    // the list. Rows come back in record order with no current row, so a wanted sort has to be
    // applied again.
    ConstruireListeServices(l.Genre, ressources, l.SansProfesseurParticulier, l.Classe);
}

// Drops the rows and their memory but keeps the kind, resources and other build arguments, so
// ReconstruireListeServicesEcran can still refill the list.
void LibererListeServices() {
    Liste_ListeServices->Lignes.clear();
    Liste_ListeServices->Lignes.shrink_to_fit();
    Liste_ListeServices->LigneCourante = -1;
    Liste_ListeServices->Positions.clear();
}

// Sorts blocks of row indexes first and moves the rows afterwards. Only main rows are compared,
// and sub-services keep their order within the block. LigneCourante and the saved positions are
// plain indexes and are left as they were.
void TrierListeServices(const std::string& colonne1, const std::string& colonne2) {
    const std::string c1 = colonne1.empty() ? "ColServiceMatiere" : colonne1;
    const std::string c2 = colonne2.empty() ? "ColServiceEleve" : colonne2;
    auto& lignes = Liste_ListeServices->Lignes;
    // Each main row with its sub-service rows moves as one block.
    struct Bloc {
        size_t Debut, Fin;
    };
    std::vector<Bloc> blocs;
    // Rows main, sub, sub, main give the blocks [0,3) and [3,4), Fin being one past the last row.
    // A sub-service row with no main row before it opens a block of its own, so that no row is
    // lost.
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (!lignes[i].SousService || blocs.empty()) blocs.push_back({i, i + 1});
        else blocs.back().Fin = i + 1;
    }
    // The comparison reads lignes by index, so the rows must stay in place until the sort is over.
    // Being stable, it leaves blocks equal on both criteria in their previous order.
    std::stable_sort(blocs.begin(), blocs.end(), [&](const Bloc& a, const Bloc& b) {
        const LigneService &x = lignes[a.Debut], &y = lignes[b.Debut];
        // As first criterion the subject column uses CleTri, so a key rewritten by a caller takes
        // effect here. As second criterion it compares the displayed text.
        int c = ComparerTextes(c1 == "ColServiceMatiere" ? x.CleTri : TexteListeServices(x, c1), c1 == "ColServiceMatiere" ? y.CleTri : TexteListeServices(y, c1));
        if (c == 0) c = ComparerTextes(TexteListeServices(x, c2), TexteListeServices(y, c2));
        return c < 0;
    });
    std::vector<LigneService> triees;
    triees.reserve(lignes.size());
    // Every row belongs to exactly one block, so each is moved once and the new vector ends with
    // the same number of rows.
    for (const Bloc& b : blocs)
        for (size_t i = b.Debut; i < b.Fin; ++i) triees.push_back(std::move(lignes[i]));
    lignes = std::move(triees);
}

int32_t ChercherDansListeServices(const std::string& texte) {
    const auto& l = Liste_ListeServices->Lignes;
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].SousService) continue;
        // Texts are in code page 1252, one byte per character, so cutting by size never splits a
        // letter. The length test below rejects subjects shorter than the searched text, which
        // substr would return whole.
        const std::string debut = l[i].TexteMatiere.substr(0, texte.size());
        if (debut.size() == texte.size() && ComparerTextes(debut, texte) == 0) return static_cast<int32_t>(i);
    }
    return -1;
}

uint32_t CompterServicesListe() {
    return static_cast<uint32_t>(std::count_if(Liste_ListeServices->Lignes.begin(), Liste_ListeServices->Lignes.end(), [](const LigneService& l) { return !l.SousService; }));
}

void ListeServicesSauverPosition() { Liste_ListeServices->Positions.push_back(Liste_ListeServices->LigneCourante); }
// Takes back the most recent save, so pairs may be nested. Without a saved position the current
// row stays unchanged.
void ListeServicesRestaurerPosition() {
    if (Liste_ListeServices->Positions.empty()) return;
    Liste_ListeServices->LigneCourante = Liste_ListeServices->Positions.back();
    Liste_ListeServices->Positions.pop_back();
}

// Composed afresh from the record numbers, because the cached TexteClasseGroupe exists only with
// the class first.
void ListeServicesDonnerClasseGroupe(bool groupeDAbord, int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    texte = l ? ClasseGroupe(groupeDAbord, l->Classe, l->Groupe) : "";
}

void ListeServicesDonnerLibelleMatiere(int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    // On a sub-service row this gives the parent subject, whereas LireMatiereLigneService gives
    // the sub-subject shown in the row.
    texte = l ? LibelleMatiere(l->Matiere) : "";
}

void ListeServicesDonnerLibelleCourtMatiere(int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    texte = l ? LireCodeMatiere(l->Matiere) : "";
    // A subject without a code falls back to its full label, so the cell is not left blank.
    if (l && texte.empty()) texte = LibelleMatiere(l->Matiere);
}

void LireMatiereLigneService(int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    texte = l ? l->TexteMatiere : "";
}

void LireProfesseurLigneService(int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    texte = l ? l->TexteProfesseur : "";
}

void LireCoEnseignantsLigneService(int32_t ligne, std::string& texte) {
    const LigneService* l = LigneListeServices(ligne);
    texte = l ? std::to_string(l->NombreCoEnseignants) + " " + CleListeServices("TvlAffServiceCoEnseignants") : "";
}

void LireDevoirsLigneService(int32_t ligne, std::string& texte) {
    texte.clear();
    const LigneService* l = LigneListeServices(ligne);
    // A service with no test gives an empty text, not "0/0". Otherwise 3 tests of 5 give "3/5",
    // and an unknown first count gives "xx/5".
    if (!l || l->NombreDevoirsService <= 0) return;
    texte = (l->NombreDevoirs < 0 ? std::string("xx") : std::to_string(l->NombreDevoirs)) + "/" + std::to_string(l->NombreDevoirsService);
}

void LirePeriodesActivesService(int32_t ligne, std::string& texte) {
    texte.clear();
    const LigneService* l = LigneListeServices(ligne);
    if (!l) return;
    uint32_t total = 0;
    const std::vector<std::string> actives = PeriodesActivesDuService(l->Service, total);
    // A service without a period scheme has no period to be inactive in.
    if (actives.size() >= total) {
        texte = CleListeServices("EcnAffServiceToutes");
        return;
    }
    if (actives.empty()) {
        texte = CleListeServices("EcnAffServiceAucune");
        return;
    }
    for (const std::string& p : actives) texte += (texte.empty() ? "" : ", ") + p;
}

void LireVolumeHoraireService(int32_t ligne, std::string& texte) {
    texte.clear();
    const LigneService* l = LigneListeServices(ligne);
    if (!l) return;
    TPositionSauvee position(UniteServices().Table());
    if (!StockageAllerAuRecord(UniteServices().Table(), l->Service)) return;
    // Zero places leave the text empty, so no zero duration is displayed.
    const uint32_t places = ServiceVolumeHoraire();
    if (places) FormaterDureeDePlaces(static_cast<int32_t>(places), texte);
}

// Without the service table or the record, the result keeps its defaults: no coefficient and every
// flag false. The caller's current service is restored on return.
CoefficientsLigneService LireCoefficientsLigneService(const LigneService& ligne, const SelectionPeriode& selection) {
    CoefficientsLigneService c;
    TTableStockage* services = UniteServices().Table();
    if (!services) return c;
    TPositionSauvee position(services);
    if (!StockageAllerAuRecord(services, ligne.Service)) return c;
    c.LignePrincipale = !ligne.SousService;
    const int16_t propre = RecupererCoefficientServiceSurPeriodes(selection);
    // Two special values share the return type with real coefficients. Undefined means the service
    // has none of its own; differing means it has some that vary over the periods, so SurLeService
    // and Indetermine are both true and Coefficient stays 0. A plain 384 is stored as is and
    // stands for 1.50.
    c.SurLeService = propre != kCoefficientNonDefini;
    c.Indetermine = propre == kCoefficientsDifferents;
    if (c.SurLeService && !c.Indetermine) c.Coefficient = uint16_t(propre);
    // The call also fills the two flags, so it must come before AvecCoefficient, which is true as
    // soon as either coefficient exists.
    c.Second = CoefficientGeneralCommunDuService(selection.Periode, c.SecondExiste, c.SecondIndetermine);
    c.AvecCoefficient = c.SurLeService || c.SecondExiste;
    return c;
}

std::string TitreColonneMatiereService() { return CleListeServices("TvlAffServiceTitreMatiereSousMatiere"); }
std::string TitreColonneClasseGroupeService() {
    return CleListeServices(Liste_ListeServices->Genre == kListeParGroupes ? "TvlConstGroupe" : "TvlAffServiceTitreGroupeEtClasse");
}
std::string TitreColonneProfesseurService() { return CleListeServices("TvlConstProfesseur"); }
std::string TitreColonneFacultatifService() { return CleListeServices("TvlAffServiceFacultatif"); }
std::string TitreColonneDevoirsService() { return CleListeServices("EcnAffServiceTitreDevoir"); }
std::string TitreColonneVolumeHoraireService() { return CleListeServices("EcnAffServiceTitreVolumeHoraire"); }

// Indexes outside the list are skipped and duplicates collapse: in a list of ten rows, 4, 2, 4 and
// 99 give Lignes {2, 4}. The flags are set from the valid rows only.
TSelectionServices CalculerEtatSelectionServices(const std::vector<int32_t>& lignes) {
    TSelectionServices selection;
    for (int32_t i : lignes) {
        const LigneService* l = LigneListeServices(i);
        if (!l) continue;
        selection.Lignes.push_back(i);
        selection.Services.push_back(l->Service);
        (l->SousService ? selection.AvecSousService : selection.AvecPrincipal) = true;
    }
    for (auto* v : {&selection.Services}) {
        // unique removes only adjacent equal values, so the sort has to come first.
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    auto& l = selection.Lignes;
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    return selection;
}

// ---- Drawing

namespace {
constexpr int kMarge = 3, kRetrait = 14;

// Every text of the program is 1252, the translations included.
QString Enregistre(const std::string& s) { return win::ToQString(s); }

// The pen is changed between save and restore, so the colour does not carry over to the next cell.
// The indent moves only the left edge; the right margin stays the same.
void EcrireListeServices(QPainter& p, const QRect& r, const QString& texte, int retrait = 0, const QColor& couleur = Qt::black) {
    p.save();
    p.setPen(couleur);
    p.drawText(r.adjusted(kMarge + retrait, 0, -kMarge, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, texte);
    p.restore();
}
// Bold is set on a copy of the painter's font, and the restore returns the normal weight for the
// rows drawn next.
void Titre(QPainter& p, const QRect& r, const std::string& texte) {
    p.save();
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    EcrireListeServices(p, r, Enregistre(texte));
    p.restore();
}
} // namespace

void DessinerTitreMatiereService(QPainter& p, const QRect& r) { Titre(p, r, TitreColonneMatiereService()); }

void DessinerMatiereService(QPainter& p, const QRect& r, int32_t ligne) {
    const LigneService* l = LigneListeServices(ligne);
    if (!l) return;
    // A sub-subject stands under its subject, set in.
    EcrireListeServices(p, r, Enregistre(l->TexteMatiere), l->SousService ? kRetrait : 0, l->SousService ? QColor(Qt::darkGray) : QColor(Qt::black));
}

void DessinerTitreClasseGroupeService(QPainter& p, const QRect& r) { Titre(p, r, TitreColonneClasseGroupeService()); }

void DessinerClasseGroupeService(QPainter& p, const QRect& r, int32_t ligne, bool groupeDAbord) {
    std::string texte;
    ListeServicesDonnerClasseGroupe(groupeDAbord, ligne, texte);
    EcrireListeServices(p, r, Enregistre(texte));
}

void DessinerTitreProfesseurService(QPainter& p, const QRect& r) { Titre(p, r, TitreColonneProfesseurService()); }

void DessinerProfesseurService(QPainter& p, const QRect& r, int32_t ligne) {
    const LigneService* l = LigneListeServices(ligne);
    if (!l) return;
    // A service without co-teachers shows the bare name and returns early, so the red case
    // concerns co-taught rows only.
    if (l->NombreCoEnseignants == 0) {
        EcrireListeServices(p, r, Enregistre(l->TexteProfesseur));
        return;
    }
    std::string texte;
    LireCoEnseignantsLigneService(ligne, texte);
    const uint32_t connecte = ProfesseurConnecte;
    // With no teacher connected this is false and the text stays black. It asks about the row's
    // own service, so the colour may differ between a main row and its sub-services.
    const bool etranger = connecte && !ServiceEstDuProfesseurDe(l->Service, connecte);
    EcrireListeServices(p, r, Enregistre(l->TexteProfesseur + "  (" + texte + ")"), 0, etranger ? QColor(Qt::red) : QColor(Qt::black));
}

} // namespace tvl
