/*
 * Builds and serves the yearly summary table of one pupil in one class: a row per main service
 * with averages by period and year, rank and annual appraisal, plus the general averages.
 * BilanAnnuelActualiser picks between a full build and a lighter refresh when only the pupil
 * changes. Both end by sorting positions into a display list; the navigation and text functions
 * then work on the current row. The context, display list, current row and cached class rankings
 * are shared state, cleared by BilanAnnuelLiberer. The display options are saved with the user's
 * settings.
 */
#include "marks/fiche/TvlAffBilanAnnuel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>

#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EtatBase.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

// A set of kBilanAnnuel bits read by the calculations, titles and sort. A change needs
// OptionsBilanAnnuelModifiees raised, or BilanAnnuelActualiser may keep a table built with the old
// options.
uint8_t OptionsBilanAnnuel = 0;
bool AfficherServicesSansNotes = true;
bool OptionsBilanAnnuelModifiees = false;
// The wrapping width of the appraisal text, used when lines are computed;
// BilanAnnuelRecalculerLignes applies a new value to the current row.
uint32_t BilanAnnuelLargeurAppreciation = 40;
ContexteBilanAnnuelT ContexteBilanAnnuel;

namespace {

constexpr const char* kBlocBilanAnnuel = "BilanAnnuel";
// The same index number must serve for storing a row's position and for reading the record back
// from it in BilanAnnuelTexteRegroupement.
constexpr uint32_t kIndexNomMatieres = 2, kIndexNomSurMatieres = 2;

// The display order of the shown rows (positions into the table), and the current one.
std::vector<size_t> Affichage;
// An index into Table, not into Affichage; SIZE_MAX stands for no current row.
size_t CouranteAffBilanAnnuel = SIZE_MAX;
std::vector<size_t> Pile;

ContexteBilanAnnuelT& CtxAffBilanAnnuel() { return ContexteBilanAnnuel; }

// The period codes of the class's notation kind; the annual column follows them.
std::vector<uint32_t> CodesPeriodes(uint32_t classe) {
    return PeriodesStandardDuGenre(LireGenreNotationClasse(classe));
}

double DebutAnnee() { return LireCalendrier().PremierJour; }

std::vector<uint32_t> ElevesDeLAnnee(uint32_t classe) {
    std::vector<uint32_t> v = ElevesDeClasseEntreDates(classe, DebutAnnee(), DebutAnnee() + 364);
    // Sorting brings equal numbers together so that unique can drop them: a pupil listed twice
    // counts once in ranks and extremes.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// What the living GardeBilansAnnuelsClasse keeps: the sorted lists by (class, general, service).
struct FiguresGardeesBilan {
    std::unique_ptr<GardeFiguresClasses> Figures = std::make_unique<GardeFiguresClasses>();
    std::map<std::tuple<uint32_t, bool, uint32_t>, TListeNotes> Classements;
};
std::unique_ptr<FiguresGardeesBilan> Gardees;

// The class's pupils' averages sorted, the list ranks are read from: made once while a guard lives.
void Classer(uint32_t classe, bool generale, uint32_t service, const std::function<TNote(uint32_t)>& moyenne,
             TListeNotes& liste) {
    // The key holds no period and no options, since only yearly averages are ranked here; the
    // general averages use service 0.
    const std::tuple<uint32_t, bool, uint32_t> cle{classe, generale, service};
    if (Gardees) {
        const auto it = Gardees->Classements.find(cle);
        if (it != Gardees->Classements.end()) {
            liste = it->second;
            return;
        }
    }
    // Marks are appended, so the caller must pass an emptied list; on a cached key the list is
    // replaced and moyenne is not called.
    for (uint32_t e : ElevesDeLAnnee(classe))
        ListeNotesAjouter(moyenne(e), kNoteUn, false, false, false, kNoteVingt, false, liste);
    ListeNotesTrier(liste);
    if (Gardees) Gardees->Classements.emplace(cle, liste);
}

// A note that is not numeric has no place in the ranking and gets rank 0.
uint32_t RangAffBilanAnnuel(TNote note, const TListeNotes& liste) { return NoteEstNumerique(note) ? ListeNotesRang(note, kNoteVingt, liste) : 0; }

void Extremes(const TListeNotes& liste, TNote& haute, TNote& basse) {
    if (liste.NombreNormales + liste.NombreBonus + liste.NombreOptionnelles == 0) {
        haute = basse = kNoteSansValeur;
        return;
    }
    haute = ListeNotesPlusHauteNote(liste);
    basse = ListeNotesPlusBasseNote(liste);
}

// The user may enter the annual appraisal of the service: outside teacher mode always (the user's
// rights are the screen's); a teacher when he teaches it, or as head teacher of the class with the
// right to change the others' appraisals.
bool AutoriseSaisieAppreciationAnnuelle(uint32_t service, uint32_t classe) {
    if (!ModeEnseignant()) return true;
    if (ServiceEstEnseignePar(service, ProfesseurConnecte)) return true;
    return ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe) &&
           AutorisationProfModifierAppreciationsAutresProfs(ProfesseurConnecte, false) != 0;
}

bool LigneAffichee(const Service& s, uint32_t classe) {
    GardeContexteCalcul garde;
    ModeCalculMoyennes = 1;
    const double debut = DebutAnnee();
    // EleveEstDansGroupe takes no pupil, so the pupils table must stand on the right one. A
    // service without a group skips this test.
    if (s.Groupe != 0 && !EleveEstDansGroupe(s.Groupe, debut, debut + 364)) return false;
    // The count of marked tests is made only when services without marks are to be hidden.
    return AfficherServicesSansNotes || CompterDevoirsNotesEleveDuService(AffichagePeriodes, true, true, nullptr, classe) > 0;
}

// The averages of the row's service (the services table's current record).
void MoyennesService(LigneBilanAnnuel& l, bool eleveSeulement) {
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    const uint32_t classe = c.Classe, eleve = c.Eleve;
    // This list is shared by the rows, so the rank must be read before the next row is computed;
    // RemplirLigne does so at once.
    ListeNotesVider(c.NotesService);
    if (OptionsBilanAnnuel & kBilanAnnuelRang)
        Classer(
            classe, false, l.Service,
            [&](uint32_t e) {
                return MoyennesEleveServiceAnnee(ContexteCalculAffiche(), e, l.Service, 0, classe).Ponderee;
            },
            c.NotesService);
    const std::vector<uint32_t> codes = CodesPeriodes(classe);
    TPositionSauvee classes(UniteClasses().Table());
    // CalculerMoyennesClasseServicePeriode takes no class, hence the classes table is placed on
    // it.
    StockageAllerAuRecord(UniteClasses().Table(), classe);
    for (size_t k = 0; k < codes.size(); ++k) {
        GardeContexteCalcul garde;
        ChoisirPeriodeCalcul(2, codes[k]);
        TNote b = kNoteSansValeur, p = kNoteSansValeur, t = kNoteSansValeur;
        CalculerMoyennesEleveServicePeriode(ContexteCalculAffiche(), l.Service, 0, classe, b, p, t, 2,
                                            codes[k]);
        // Slot k follows the period order and the slot after the last period holds the year:
        // indexes 0 to 2 then 3 for trimesters, 0 to 1 then 2 for semesters.
        l.MoyennesEleve[k] = p;
        // Class averages do not change with the pupil, so a refresh keeps those already in the
        // row.
        if (!eleveSeulement) {
            uint32_t rang = 0;
            TNote cb = kNoteSansValeur, cp = kNoteSansValeur, ct = kNoteSansValeur;
            CalculerMoyennesClasseServicePeriode(ContexteCalculAffiche(), l.Service, codes[k], 2, 0, rang, ct,
                                                 cp, cb);
            l.MoyennesClasse[k] = cp;
        }
    }
    // The rank is read from the yearly average, so that average is computed even when its column
    // is off.
    if (OptionsBilanAnnuel & (kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang)) {
        const size_t annuelle = codes.size();
        l.MoyennesEleve[annuelle] =
            MoyennesEleveServiceAnnee(ContexteCalculAffiche(), eleve, l.Service, 0, classe).Ponderee;
        if (!eleveSeulement) {
            GardeContexteCalcul garde;
            ChoisirPeriodeCalcul(1, kPeriodeAnnee);
            uint32_t rang = 0;
            TNote cb = kNoteSansValeur, cp = kNoteSansValeur, ct = kNoteSansValeur;
            CalculerMoyennesClasseServiceAnnee(ContexteCalculAffiche(), l.Service, 0, rang, ct, cp, cb);
            l.MoyennesClasse[annuelle] = cp;
        }
    }
}

// Expects the services table on the row's service and the pupils table on the pupil. The rank
// comes last because it needs both the yearly average and the list left by MoyennesService.
void RemplirLigne(LigneBilanAnnuel& l, bool eleveSeulement) {
    const Service s = ServiceCourant();
    l.Affiche = LigneAffichee(s, CtxAffBilanAnnuel().Classe) ? 1 : 0;
    MoyennesService(l, eleveSeulement);
    l.Rang = (OptionsBilanAnnuel & kBilanAnnuelRang) ? int32_t(RangAffBilanAnnuel(l.MoyennesEleve[CodesPeriodes(CtxAffBilanAnnuel().Classe).size()], CtxAffBilanAnnuel().NotesService)) : 0;
}

uint32_t MetaMatiereDuService(const Service& s) {
    uint32_t meta = 0;
    // In a sub-service Matiere numbers a sub-subject, not a subject, so record 0 is asked for
    // instead.
    if (const auto lu = LireEnregistrement<Matiere>(s.Principal ? s.Matiere : 0)) meta = lu->MetaMatiere;
    return meta;
}

bool RappelAjouterLigne(void*) {
    const Service s = ServiceCourant();
    if (!s.Principal) return false;
    LigneBilanAnnuel l;
    l.Service = NumeroCourant(UniteServices());
    l.PositionMatiere = int32_t(StockagePositionDuRecord(UniteMatieres().Table(), s.Matiere, kIndexNomMatieres));
    l.Ordre1 = s.Ordre;
    l.Ordre2 = s.SousOrdre;
    // 0 marks a service without a grouping, which the numbering and BilanAnnuelTexteRegroupement
    // test for.
    l.PositionRegroupement =
        s.Regroupement ? int32_t(StockagePositionDuRecord(UniteSurMatieres().Table(), s.Regroupement, kIndexNomSurMatieres)) : 0;
    l.Modifiable = AutoriseSaisieAppreciationAnnuelle(l.Service, CtxAffBilanAnnuel().Classe);
    RemplirLigne(l, false);
    // The row is stored and made current before its lines are counted, because
    // BilanAnnuelCalculerLignesAppreciation writes into the current row.
    CtxAffBilanAnnuel().Table.push_back(std::move(l));
    CouranteAffBilanAnnuel = CtxAffBilanAnnuel().Table.size() - 1;
    CtxAffBilanAnnuel().Table.back().NombreLignes = BilanAnnuelCalculerLignesAppreciation(MetaMatiereDuService(s), 3);
    return false;
}

void ConstruireTitres() {
    std::vector<std::string> cles{"TvlAffBilanAnnuelServices"};
    switch (LireGenreNotationClasse(CtxAffBilanAnnuel().Classe)) {
    case 1:
        cles.insert(cles.end(), {"TvlAffBilanAnnuelTrim1", "TvlAffBilanAnnuelTrim2", "TvlAffBilanAnnuelTrim3"});
        break;
    case 2:
        cles.insert(cles.end(), {"TvlAffBilanAnnuelSem1", "TvlAffBilanAnnuelSem2"});
        break;
    default:
        cles.push_back("TvlAffBilanAnnuelCont");
        break;
    }
    if (OptionsBilanAnnuel & kBilanAnnuelMoyenneAnnuelle) cles.push_back("TvlAffBilanAnnuelMoy");
    if (OptionsBilanAnnuel & kBilanAnnuelRang) cles.push_back("TvlAffBilanAnnuelRangElv");
    // The appraisal column closes the list. Semesters with average and rank give 1 + 2 + 1 + 1 + 1
    // = 6 titles.
    cles.push_back("TvlAffBilanAnnuelAppreciationAnnuelle");
    CtxAffBilanAnnuel().Titres.clear();
    for (const std::string& cle : cles) CtxAffBilanAnnuel().Titres.push_back(TraduireCle(cle));
}

// The shown rows first, then by subject name (0x20) or by the grouping order.
void OrdonnerAffichage() {
    const std::vector<LigneBilanAnnuel>& t = CtxAffBilanAnnuel().Table;
    // Positions are sorted rather than rows, so the indexes held as current row and on the stack
    // keep pointing at the same rows.
    std::vector<size_t> ordre(t.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    const bool alpha = OptionsBilanAnnuel & kBilanAnnuelOrdreAlphabetique;
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        const LigneBilanAnnuel &x = t[a], &y = t[b];
        if (x.Affiche != y.Affiche) return x.Affiche > y.Affiche;
        // Compared unsigned, so a negative position goes to the end: -1 becomes 4294967295.
        if (alpha) return uint32_t(x.PositionMatiere) < uint32_t(y.PositionMatiere);
        return x.Ordre1 != y.Ordre1 ? x.Ordre1 < y.Ordre1 : x.Ordre2 < y.Ordre2;
    });
    Affichage.clear();
    for (size_t i : ordre)
        if (t[i].Affiche) Affichage.push_back(i);
}

// Fills the general averages and rank. When eleveSeulement is true only the pupil's own part is
// computed, leaving the class averages and extremes of the last full build.
void MoyennesGenerales(bool eleveSeulement) {
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    const uint32_t classe = c.Classe;
    const std::vector<uint32_t> eleves = ElevesDeLAnnee(classe);
    ListeNotesVider(c.NotesGenerales);
    if (OptionsBilanAnnuel & kBilanAnnuelRang)
        Classer(
            classe, true, 0,
            [&](uint32_t e) {
                return MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), e, 0, classe).Ponderee;
            },
            c.NotesGenerales);
    GardeContexteCalcul garde;
    TPositionSauvee classes(UniteClasses().Table());
    StockageAllerAuRecord(UniteClasses().Table(), classe);
    const std::vector<uint32_t> codes = CodesPeriodes(classe);
    // One list gives both extremes, so it is built once for the two options; with neither set, no
    // pupil's average is computed for it.
    const auto extremes = [&](size_t k, const std::function<TNote(uint32_t)>& moyenne) {
        if (!(OptionsBilanAnnuel & (kBilanAnnuelPlusHaute | kBilanAnnuelPlusBasse))) return;
        TListeNotes liste;
        ListeNotesInitialiser(liste);
        for (uint32_t e : eleves) ListeNotesAjouter(moyenne(e), kNoteUn, false, false, false, kNoteVingt, false, liste);
        TNote haute = kNoteSansValeur, basse = kNoteSansValeur;
        Extremes(liste, haute, basse);
        if (OptionsBilanAnnuel & kBilanAnnuelPlusHaute) c.MoyennesHautes[k] = haute;
        if (OptionsBilanAnnuel & kBilanAnnuelPlusBasse) c.MoyennesBasses[k] = basse;
    };
    for (size_t k = 0; k < codes.size(); ++k) {
        // Chosen before the averages: MoyenneGeneraleEleve below receives no period, so the
        // selection made here has to stand for it.
        ChoisirPeriodeCalcul(2, codes[k]);
        TNote b = kNoteSansValeur, p = kNoteSansValeur, t = kNoteSansValeur;
        CalculerMoyenneGeneraleElevePeriode(ContexteCalculAffiche(), 0, classe, codes[k], b, p, t);
        c.MoyennesEleve[k] = p;
        if (!eleveSeulement) {
            uint32_t rang = 0;
            TNote cb = kNoteSansValeur, cp = kNoteSansValeur, ct = kNoteSansValeur;
            CalculerMoyennesGeneralesClassePeriode(ContexteCalculAffiche(), 0, codes[k], 0, cb, rang, ct, cp);
            c.MoyennesClasse[k] = cp;
            extremes(k, [&](uint32_t e) {
                return MoyenneGeneraleEleve(ContexteCalculAffiche(), e, 0, classe).Ponderee;
            });
        }
    }
    const size_t annuelle = codes.size();
    if (OptionsBilanAnnuel & (kBilanAnnuelMoyenneAnnuelle | kBilanAnnuelRang)) {
        ChoisirPeriodeCalcul(1, kPeriodeAnnee);
        TNote b = kNoteSansValeur, p = kNoteSansValeur, t = kNoteSansValeur;
        CalculerMoyenneGeneraleAnnee(ContexteCalculAffiche(), 0, classe, nullptr, b, p, t);
        c.MoyennesEleve[annuelle] = p;
        if (!eleveSeulement) {
            uint32_t rang = 0;
            TNote cb = kNoteSansValeur, cp = kNoteSansValeur, ct = kNoteSansValeur;
            CalculerMoyennesGeneralesClasse(ContexteCalculAffiche(), 0, 0, cb, rang, ct, cp);
            c.MoyennesClasse[annuelle] = cp;
            extremes(annuelle, [&](uint32_t e) {
                return MoyenneGeneraleEleveAnnee(ContexteCalculAffiche(), e, 0, classe).Ponderee;
            });
        }
    }
    // Read only after the yearly slot has been filled above, since that average is what gets
    // ranked.
    c.RangGeneral = (OptionsBilanAnnuel & kBilanAnnuelRang) ? RangAffBilanAnnuel(c.MoyennesEleve[annuelle], c.NotesGenerales) : 0;
}

// Wraps text greedily at spaces, each newline ending a paragraph. At width 10, "le chat dort bien"
// gives "le chat" (7), since adding "dort" would make 12, then "dort bien" (9). An empty text
// gives no line.
std::vector<std::string> CouperAffBilanAnnuel(const std::string& texte, size_t largeur) {
    std::vector<std::string> lignes;
    // With a width of 0 the cutting loop below would remove nothing and never end.
    if (largeur == 0) largeur = 1;
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t retour = texte.find('\n', debut);
        const std::string paragraphe = texte.substr(debut, retour == std::string::npos ? std::string::npos : retour - debut);
        debut = retour == std::string::npos ? texte.size() : retour + 1;
        std::string ligne;
        size_t i = 0;
        while (i < paragraphe.size()) {
            size_t fin = paragraphe.find(' ', i);
            if (fin == std::string::npos) fin = paragraphe.size();
            std::string mot = paragraphe.substr(i, fin - i);
            i = fin + 1;
            // A word longer than the width is cut: at width 4, abcdefghij gives abcd and efgh, and
            // ij begins the next line. The line in progress is flushed first to keep the order.
            while (mot.size() > largeur) {
                if (!ligne.empty()) lignes.push_back(std::move(ligne)), ligne.clear();
                lignes.push_back(mot.substr(0, largeur));
                mot.erase(0, largeur);
            }
            if (ligne.empty())
                ligne = mot;
            else if (ligne.size() + 1 + mot.size() <= largeur)
                ligne += " " + mot;
            else
                lignes.push_back(std::move(ligne)), ligne = mot;
        }
        // Pushed even when empty, so a blank paragraph keeps its line; a newline at the very end
        // of the text adds none.
        lignes.push_back(ligne);
    }
    return lignes;
}

std::string TexteNote(TNote n) { return NoteEnTexte(n, true, false); }

// Columns count from 1, so column 1 reads slot 0; a column outside 1 to 4 gives an empty text.
std::string Colonne(const std::array<TNote, 4>& a, int colonne) {
    return colonne >= 1 && colonne <= 4 ? TexteNote(a[size_t(colonne - 1)]) : std::string();
}

} // namespace

uint32_t MetaMatiereAppreciationAnnuelle(uint32_t service) {
    uint32_t meta = 0;
    SurEnregistrement(UniteServices(), service, [&] { meta = MetaMatiereDuService(ServiceCourant()); });
    return meta;
}

uint32_t NiveauAppreciationAnnuelle(uint32_t classe) {
    uint32_t niveau = 0;
    if (const auto lu = LireEnregistrement<Classe>(classe)) niveau = lu->Niveau;
    return niveau;
}

// A successful search is not enough: the fields of the key are compared again on the current
// record. The table's position is not saved here, so a caller that needs it must do so.
bool TrouverAppreciationAnnuelle(uint32_t eleve, uint32_t niveau, uint32_t meta, uint32_t service) {
    const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
    return AppreciationAnnuelleChercher(eleve, niveau, meta, service) && a.Genre == 0 && a.Eleve == eleve && a.Niveau == niveau &&
           a.MetaMatiere == meta && a.Service == service;
}

// Only the outermost guard creates the cache; a nested one finds Gardees set and leaves both
// creation and release to it.
GardeBilansAnnuelsClasse::GardeBilansAnnuelsClasse() : premiere_(!Gardees) {
    if (premiere_) Gardees = std::make_unique<FiguresGardeesBilan>();
}
GardeBilansAnnuelsClasse::~GardeBilansAnnuelsClasse() {
    if (premiere_) Gardees.reset();
}

void BilanAnnuelOublierFiguresClasse() {
    if (!Gardees) return;
    Gardees->Classements.clear();
    // Released before the new one is made, so the two guards never live at the same time.
    Gardees->Figures.reset();
    Gardees->Figures = std::make_unique<GardeFiguresClasses>();
}

// Also drops the cached rankings, so a full build starts from fresh class figures even under a
// guard.
void BilanAnnuelLiberer() {
    BilanAnnuelOublierFiguresClasse();
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    c.Table.clear();
    c.Titres.clear();
    ListeNotesLiberer(c.NotesService);
    ListeNotesLiberer(c.NotesGenerales);
    c.TableCreee = false;
    Affichage.clear();
    Pile.clear();
    CouranteAffBilanAnnuel = SIZE_MAX;
}

// Numbers the shown rows inside each grouping from 1, restarting when Ordre1 changes. Grouped rows
// (1,1) shown, (1,2) hidden, (1,3) shown and (2,1) shown receive 1, 0, 2 and 1. Rows without a
// grouping get 0.
void BilanAnnuelNumeroterRegroupements() {
    std::vector<LigneBilanAnnuel>& t = CtxAffBilanAnnuel().Table;
    std::vector<size_t> ordre(t.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        return t[a].Ordre1 != t[b].Ordre1 ? t[a].Ordre1 < t[b].Ordre1 : t[a].Ordre2 < t[b].Ordre2;
    });
    int32_t n = 1, k = 0;
    for (size_t i : ordre) {
        LigneBilanAnnuel& l = t[i];
        if (l.Ordre1 != k) n = 1;
        l.NumeroDansRegroupement = 0;
        if (l.PositionRegroupement > 0) {
            k = l.Ordre1;
            if (l.Affiche) l.NumeroDansRegroupement = n++;
        }
    }
}

// The full build. It must set the class and pupil before the titles and rows, which read them from
// the context, and needs the complete table before numbering and sorting.
void BilanAnnuelCalculer(uint32_t classe, uint32_t eleve) {
    BilanAnnuelLiberer();
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    c.Classe = classe;
    c.Eleve = eleve;
    c.TableCreee = true;
    c.MoyennesEleve.fill(kNoteSansValeur);
    c.MoyennesClasse.fill(kNoteSansValeur);
    c.MoyennesHautes.fill(kNoteSansValeur);
    c.MoyennesBasses.fill(kNoteSansValeur);
    c.RangGeneral = 0;
    ListeNotesInitialiser(c.NotesService);
    ListeNotesInitialiser(c.NotesGenerales);
    TPositionSauvee eleves(UniteEleves().Table());
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    ConstruireTitres();
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] {
        TPositionSauvee classes(UniteClasses().Table());
        TPositionSauvee services(UniteServices().Table());
        StockageAllerAuRecord(UniteClasses().Table(), classe);
        ClasseParcourirServices(RappelAjouterLigne, nullptr, true);
        BilanAnnuelNumeroterRegroupements();
    });
    MoyennesGenerales(false);
    OrdonnerAffichage();
    CouranteAffBilanAnnuel = Affichage.empty() ? SIZE_MAX : Affichage.front();
}

// Reuses the rows, titles and sort keys of the last build and recomputes only what depends on the
// pupil. It relies on a table built for the same class and options, which BilanAnnuelActualiser
// checks.
void BilanAnnuelChangerEleve(uint32_t eleve) {
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    c.Eleve = eleve;
    TPositionSauvee eleves(UniteEleves().Table());
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    TPositionSauvee services(UniteServices().Table());
    for (size_t i = 0; i < c.Table.size(); ++i) {
        LigneBilanAnnuel& l = c.Table[i];
        if (!StockageAllerAuRecord(UniteServices().Table(), l.Service)) continue;
        RemplirLigne(l, true);
        CouranteAffBilanAnnuel = i;
        l.NombreLignes = BilanAnnuelCalculerLignesAppreciation(MetaMatiereDuService(ServiceCourant()), 3);
    }
    // Visibility can change with the pupil, so the numbers and the display order are made again.
    BilanAnnuelNumeroterRegroupements();
    MoyennesGenerales(true);
    OrdonnerAffichage();
    CouranteAffBilanAnnuel = Affichage.empty() ? SIZE_MAX : Affichage.front();
}

void BilanAnnuelActualiser(uint32_t classe, uint32_t eleve) {
    ContexteBilanAnnuelT& c = CtxAffBilanAnnuel();
    // Settled before either path, as the right depends on the pupil shown. It leaves the stored
    // lines alone and changes only what BilanAnnuelTexteLigneAppreciation returns.
    c.MasquerAutresProfesseurs = ModeEnseignant() && !ProfesseurEstProfPrincipalDeLEleveParHandle(ProfesseurConnecte, eleve) &&
                                 AutorisationProfVoirAppreciationsAutresProfs(ProfesseurConnecte, false) == 0;
    // The short path needs the same class, an existing table and unchanged options; failing one of
    // them, the table is rebuilt.
    if (classe == c.Classe && c.TableCreee && !OptionsBilanAnnuelModifiees)
        BilanAnnuelChangerEleve(eleve);
    else
        BilanAnnuelCalculer(classe, eleve);
    OptionsBilanAnnuelModifiees = false;
}

uint32_t BilanAnnuelNombreLignes() { return uint32_t(Affichage.size()); }

// Positions count from 1 over the shown rows. 0 or a value past the last leaves the current row as
// it was.
bool BilanAnnuelAllerLigne(uint32_t position) {
    if (position == 0 || position > Affichage.size()) return false;
    CouranteAffBilanAnnuel = Affichage[position - 1];
    return true;
}

// SIZE_MAX fails the bound test and gives null. The pointer goes into Table and must not be kept
// across a rebuild.
LigneBilanAnnuel* BilanAnnuelLigneCourante() { return CouranteAffBilanAnnuel < CtxAffBilanAnnuel().Table.size() ? &CtxAffBilanAnnuel().Table[CouranteAffBilanAnnuel] : nullptr; }

void BilanAnnuelSauverPosition() { Pile.push_back(CouranteAffBilanAnnuel); }

// False when nothing was saved, including after BilanAnnuelLiberer, which empties the stack.
bool BilanAnnuelRestaurerPosition() {
    if (Pile.empty()) return false;
    CouranteAffBilanAnnuel = Pile.back();
    Pile.pop_back();
    return true;
}

// Fills the wrapped lines of the current row and returns their count, never under minimum: with 3,
// one line gives 3 and five give 5. Without a current row or an exact appraisal the answer is
// minimum.
int32_t BilanAnnuelCalculerLignesAppreciation(uint32_t metaMatiere, int32_t minimum) {
    LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l) return minimum;
    // Cleared before the search, so the previous pupil's text is gone when this one has no
    // appraisal.
    l->LignesAppreciation.clear();
    uint32_t niveau = 0;
    if (const auto lu = LireEnregistrement<Classe>(CtxAffBilanAnnuel().Classe)) niveau = lu->Niveau;
    TPositionSauvee annuelles(UniteAppreciationsAnnuelles().Table());
    const AppreciationAnnuelle& a = AppreciationAnnuelleCourante();
    if (!AppreciationAnnuelleChercher(CtxAffBilanAnnuel().Eleve, niveau, metaMatiere, l->Service) || a.Genre != 0 ||
        a.Eleve != CtxAffBilanAnnuel().Eleve || a.Niveau != niveau || a.MetaMatiere != metaMatiere || a.Service != l->Service)
        return minimum;
    l->LignesAppreciation = CouperAffBilanAnnuel(a.Texte.Texte(), BilanAnnuelLargeurAppreciation);
    return std::max(minimum, int32_t(l->LignesAppreciation.size()));
}

// Refreshes one row after its appraisal text or the wrapping width has changed, without
// recomputing averages.
void BilanAnnuelRecalculerLignes() {
    LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l) return;
    uint32_t meta = 0;
    SurEnregistrement(UniteServices(), l->Service, [&] { meta = MetaMatiereDuService(ServiceCourant()); });
    l->NombreLignes = BilanAnnuelCalculerLignesAppreciation(meta, 3);
}

uint32_t BilanAnnuelNombreServicesRegroupement(int32_t ordre1) {
    uint32_t n = 0;
    for (const LigneBilanAnnuel& l : CtxAffBilanAnnuel().Table)
        if (l.Affiche && l.Ordre1 == ordre1 && l.Ordre2 >= 1) ++n;
    return n;
}

// Goes from the row to its service, then to the subject; when no subject is read the text stays
// empty.
std::string BilanAnnuelTexteMatiere() {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    std::string texte;
    if (!l) return texte;
    SurEnregistrement(UniteServices(), l->Service, [&] {
        if (const auto lu = LireEnregistrement<Matiere>(ServiceCourant().Matiere)) texte = lu->Libelle.Texte();
    });
    return texte;
}

std::string BilanAnnuelTexteProfesseur() {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    std::string texte;
    if (!l) return texte;
    SurEnregistrement(UniteServices(), l->Service, [&] {
        if (const auto lu = LireEnregistrement<Professeur>(ServiceCourant().Professeur)) texte = lu->Nom.Texte();
    });
    return texte;
}

std::string BilanAnnuelTexteEleve() {
    std::string texte;
    if (CtxAffBilanAnnuel().TableCreee) {
        if (const auto lu = LireEnregistrement<Eleve>(CtxAffBilanAnnuel().Eleve)) texte = lu->Nom.Texte();
    }
    return texte;
}

std::string BilanAnnuelTexteClasse() {
    std::string texte;
    if (CtxAffBilanAnnuel().TableCreee) {
        if (const auto lu = LireEnregistrement<Classe>(CtxAffBilanAnnuel().Classe)) texte = lu->Nom.Texte();
    }
    return texte;
}

std::string BilanAnnuelTexteRegroupement() {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l || l->PositionRegroupement <= 0) return {};
    const uint32_t numero =
        StockageRecordALaPosition(UniteSurMatieres().Table(), uint32_t(l->PositionRegroupement), kIndexNomSurMatieres);
    std::string texte;
    if (const auto lu = LireEnregistrement<SurMatiere>(numero)) texte = lu->Libelle.Texte();
    return texte;
}

std::string BilanAnnuelTexteMoyenneEleve(int colonne) {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    return l ? Colonne(l->MoyennesEleve, colonne) : std::string();
}
std::string BilanAnnuelTexteMoyenneClasse(int colonne) {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    return l ? Colonne(l->MoyennesClasse, colonne) : std::string();
}
// The general averages belong to the table as a whole, so this and the three functions below test
// TableCreee instead of a current row.
std::string BilanAnnuelTexteMoyenneGeneraleEleve(int colonne) {
    return CtxAffBilanAnnuel().TableCreee ? Colonne(CtxAffBilanAnnuel().MoyennesEleve, colonne) : std::string();
}
std::string BilanAnnuelTexteMoyenneGeneraleClasse(int colonne) {
    return CtxAffBilanAnnuel().TableCreee ? Colonne(CtxAffBilanAnnuel().MoyennesClasse, colonne) : std::string();
}
std::string BilanAnnuelTexteMoyenneGeneraleHaute(int colonne) {
    return CtxAffBilanAnnuel().TableCreee ? Colonne(CtxAffBilanAnnuel().MoyennesHautes, colonne) : std::string();
}
std::string BilanAnnuelTexteMoyenneGeneraleBasse(int colonne) {
    return CtxAffBilanAnnuel().TableCreee ? Colonne(CtxAffBilanAnnuel().MoyennesBasses, colonne) : std::string();
}

std::string BilanAnnuelTexteLigneAppreciation(int ligne) {
    const LigneBilanAnnuel* l = BilanAnnuelLigneCourante();
    if (!l || ligne < 1 || size_t(ligne) > l->LignesAppreciation.size()) return {};
    const std::string& texte = l->LignesAppreciation[size_t(ligne - 1)];
    // Masking gives asterisks of the same length, so the layout is kept; a teacher still reads the
    // appraisals of the services he teaches.
    if (CtxAffBilanAnnuel().MasquerAutresProfesseurs && !ServiceEstEnseignePar(l->Service, ProfesseurConnecte))
        return std::string(texte.size(), '*');
    return texte;
}

void InitialiserBilanAnnuel() {
    OptionsBilanAnnuel = 0;
    AfficherServicesSansNotes = true;
    // Byte 0 the options, byte 1 whether services without marks are shown (absent in older files).
    AjouterBlocParametresUtilisateurOctets(
        kBlocBilanAnnuel, 1,
        [](const uint8_t* octets, size_t taille, uint16_t) {
            if (taille < 1) return false;
            // Keeps the six low bits: a stored 0xC5 is read as 0x05.
            OptionsBilanAnnuel = octets[0] & 0x3F;
            AfficherServicesSansNotes = taille < 2 || octets[1] != 0;
            return true;
        },
        [](FluxBase& flux) {
            const uint8_t octets[2] = {OptionsBilanAnnuel, uint8_t(AfficherServicesSansNotes ? 1 : 0)};
            flux.Ecrire(octets, 2);
        },
        [] {
            OptionsBilanAnnuel = 0;
            AfficherServicesSansNotes = true;
        });
}

// Withdraws the settings block under the name InitialiserBilanAnnuel gave it, then clears the
// table.
void FinaliserBilanAnnuel() {
    RetirerBlocParametresUtilisateur(kBlocBilanAnnuel);
    BilanAnnuelLiberer();
}

} // namespace tvl
