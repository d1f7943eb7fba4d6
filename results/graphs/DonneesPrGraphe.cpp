/*
 * Resolves a print mode and a rank number, counted from 1, into the classes and pupils to print,
 * and has the shared graph tables filled for them. The title functions word each rank from the
 * same resolution, and the page function reads the tables left by the last build, so a rank is
 * built before its columns are cut into pages. Nothing is cached: the current selections are read
 * again at each call, so the mode, the selections and the period must not change during a
 * printout. Two scope objects at the end put the screen's tables and data back.
 */
#include "results/graphs/DonneesPrGraphe.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "controls/EtatFenetre.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/OptionsGraphe.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/UniteTable.h"

namespace tvl {

// Shared by the functions below: Mode decides how ranks are counted and resolved, and Noms
// switches the subtitles. With Mode at its initial 0 there is no rank, so nothing can be built.
EtatPrGraphe ImpressionGraphe;

namespace {

std::string MinusculesPrGraphe(std::string s) {
    // The cast matters: an accented one-byte letter is negative where char is signed, and tolower
    // is undefined for negative values other than EOF.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string NomClassePrGraphe(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    // A class that cannot be read counts as an empty name, so it sorts before the named ones
    // instead of stopping the printout.
    return c ? c->Nom.Texte() : std::string();
}

// The first name and the name.
std::string PrenomNomPrGraphe(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return {};
    // Without a first name the name stands alone, so no leading space appears.
    return e->Prenom.Texte().empty() ? e->Nom.Texte() : e->Prenom.Texte() + " " + e->Nom.Texte();
}

// Classes in the order of their names (the classes' name index).
std::vector<uint32_t> ClassesParNomPrGraphe(std::vector<uint32_t> classes) {
    std::stable_sort(classes.begin(), classes.end(), [](uint32_t a, uint32_t b) {
        // The comparison ignores case; names equal but for case keep the order they came in,
        // thanks to the stable sort.
        return MinusculesPrGraphe(NomClassePrGraphe(a)) < MinusculesPrGraphe(NomClassePrGraphe(b));
    });
    return classes;
}

// (class, pupil) of every pupil of each class over the period shown, by class then pupil name; the
// pupils taken as they are, one pupil in two classes twice.
std::vector<std::pair<uint32_t, uint32_t>> ElevesDesClassesPrGraphe(const std::vector<uint32_t>& classes) {
    const SelectionPeriode& p = AffichagePeriodes.Selection;
    // The tuple's own comparison gives the print order: class name, then pupil name. The two
    // record numbers settle equal names, so each call returns the same order, which RangDuPrGraphe
    // needs as it rebuilds the list for every rank.
    std::vector<std::tuple<std::string, std::string, uint32_t, uint32_t>> lignes;
    for (uint32_t c : classes) {
        std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(c, p.DateDebut, p.DateFin);
        // unique drops adjacent duplicates, hence the sort before it: 7, 3, 7 becomes 3, 7, 7,
        // then 3, 7. This works within one class; a pupil of two classes keeps a line in each.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        for (uint32_t e : eleves) {
            const auto x = LireEnregistrement<Eleve>(e);
            const std::string nom = x ? MinusculesPrGraphe(x->Nom.Texte() + " " + x->Prenom.Texte()) : std::string();
            lignes.emplace_back(MinusculesPrGraphe(NomClassePrGraphe(c)), nom, c, e);
        }
    }
    std::stable_sort(lignes.begin(), lignes.end());
    std::vector<std::pair<uint32_t, uint32_t>> v;
    for (const auto& l : lignes) v.emplace_back(std::get<2>(l), std::get<3>(l));
    return v;
}

std::vector<uint32_t> ClassesAfficheesPrGraphe() { return SelectionRessources[kVueRessourceClasses].OrdreSelection(); }
std::vector<uint32_t> ElevesRetenusPrGraphe() { return SelectionRessources[kVueRessourceEleves].OrdreSelection(); }

// The period shown, when it is one, cut to 23 characters.
std::string NomPeriodePrGraphe() {
    const SelectionPeriode& s = AffichagePeriodes.Selection;
    // Other kinds of selection, or no period number, give an empty text, which the callers test
    // before adding their " - " separator.
    if ((s.Genre != 2 && s.Genre != 4) || s.Periode == 0) return {};
    const auto p = LireEnregistrement<Periode>(s.Periode);
    const std::string nom = p ? p->Nom.Texte() : std::string();
    return nom.substr(0, 23);
}

// Relies on the three pupil modes being numbered consecutively from 1.
bool ModeElevePrGraphe(uint8_t mode) { return mode >= 1 && mode <= 3; }

} // namespace

int32_t GenrePrGraphe() {
    // The first graph shown decides alone. An empty view, or a first graph outside the bar to gap
    // range such as the evolution, gives 0, for which the titles fall back on their general
    // wording.
    const int32_t genre = GraphesAffiches.Nombre > 0 ? GraphesAffiches.Types[0] : 0;
    return genre >= kPrGrapheBarres && genre <= kPrGrapheEcarts ? genre : 0;
}

// Each count must come from the same list that RangDuPrGraphe indexes for that mode. The
// comparisons answer 1 even when nothing is selected; their rank then has no class, which the
// callers treat as nothing to print.
uint32_t NombreRangsPrGraphe() {
    switch (ImpressionGraphe.Mode) {
    case kModePrGrapheSelectionEleves: return uint32_t(ElevesRetenusPrGraphe().size());
    case kModePrGrapheElevesClassesAffichees: return uint32_t(ElevesDesClassesPrGraphe(ClassesAfficheesPrGraphe()).size());
    case kModePrGrapheElevesClassesListees: return uint32_t(ElevesDesClassesPrGraphe(LignesClassesMontrees()).size());
    case kModePrGrapheClassesAffichees: return uint32_t(ClassesAfficheesPrGraphe().size());
    case kModePrGrapheClassesListees: return uint32_t(LignesClassesMontrees().size());
    case kModePrGrapheComparaisonClasses:
    case kModePrGrapheComparaisonEleves: return 1;
    default: return 0;
    }
}

RangPrGraphe RangDuPrGraphe(uint32_t rang) {
    RangPrGraphe r;
    // This test keeps the indexing below within bounds; rank 0 would otherwise wrap round to a
    // huge index.
    if (rang == 0 || rang > NombreRangsPrGraphe()) return r;
    const size_t i = rang - 1;
    switch (ImpressionGraphe.Mode) {
    case kModePrGrapheSelectionEleves:
        r.Eleve = ElevesRetenusPrGraphe()[i];
        r.Classes = ClassesAfficheesPrGraphe();
        r.Eleves = {r.Eleve};
        break;
    case kModePrGrapheElevesClassesAffichees:
    case kModePrGrapheElevesClassesListees: {
        // Each element holds the class first and the pupil second. A pupil of two classes
        // therefore has two ranks, each built over one class.
        const auto eleves = ElevesDesClassesPrGraphe(ImpressionGraphe.Mode == kModePrGrapheElevesClassesAffichees
                                                         ? ClassesAfficheesPrGraphe()
                                                         : LignesClassesMontrees());
        r.Eleve = eleves[i].second;
        r.Classes = {eleves[i].first};
        r.Eleves = {r.Eleve};
        break;
    }
    case kModePrGrapheClassesAffichees:
        // The displayed classes are printed by name, while the listed ones below keep the order of
        // their list. Sorting does not change the count, so the rank test above still holds.
        r.Classe = ClassesParNomPrGraphe(ClassesAfficheesPrGraphe())[i];
        r.Classes = {r.Classe};
        break;
    case kModePrGrapheClassesListees:
        r.Classe = LignesClassesMontrees()[i];
        r.Classes = {r.Classe};
        break;
    case kModePrGrapheComparaisonClasses: r.Classes = ClassesAfficheesPrGraphe(); break;
    // Eleve and Classe stay 0 for the comparisons, so titles must not take a name from them.
    case kModePrGrapheComparaisonEleves:
        r.Classes = ClassesAfficheesPrGraphe();
        r.Eleves = ElevesRetenusPrGraphe();
        break;
    default: break;
    }
    return r;
}

int ConstruireDonneesPrGraphe(uint32_t rang) {
    const RangPrGraphe r = RangDuPrGraphe(rang);
    if (r.Classes.empty()) {
        // Emptied so that the previous rank's columns cannot be paged or drawn under this one.
        LibererTablesGraphe();
        return 0;
    }
    ConstruireDonneesGraphe(r.Classes, r.Eleves);
    return NombreColonnesGraphe();
}

std::vector<PagePrGraphe> MettrePrGrapheEnPages() {
    std::vector<ColonnePrGraphe> colonnes;
    for (int c = 0; c < NombreColonnesGraphe(); ++c) {
        ColonnePrGraphe colonne;
        // One figure per entry of the column: entries whose services hold 2 and 3 pupils give 2,
        // 3.
        for (const TEntreeGraphe& e : EntreesColonneGraphe(c)) colonne.ElevesParEntree.push_back(int32_t(e.Service->Eleves.size()));
        colonnes.push_back(std::move(colonne));
    }
    // Calls the overload that takes everything as arguments, not this function again.
    return MettrePrGrapheEnPages(GenrePrGraphe(), colonnes, OptionGrapheActive(kOptionGrapheMoyenneNiveau),
                                 OptionGrapheActive(kOptionGrapheRepartition));
}

// The graph kind changes the wording for single pupils and classes; each comparison has one
// wording for all kinds. The result goes into ImpressionGraphe.Titre with a trailing space.
void ConstruireTitrePrGraphe() {
    const int32_t genre = GenrePrGraphe();
    const uint8_t mode = ImpressionGraphe.Mode;
    const char* cle = "TvlPrGrapheMoyennesDe";
    if (ModeElevePrGraphe(mode)) {
        cle = genre == kPrGrapheBarres    ? "TvlPrGrapheHistogrammeDesMoyennesEleve"
              : genre == kPrGrapheAraignee ? "TvlPrGrapheProfilDeLEleve"
              : genre == kPrGrapheEcarts   ? "TvlPrGrapheEcartDesMoyennesEleve"
                                           : "TvlPrGrapheMoyennesDe";
    } else if (mode == kModePrGrapheClassesAffichees || mode == kModePrGrapheClassesListees) {
        cle = genre == kPrGrapheBarres    ? "TvlPrGrapheHistogrammeDesMoyennesClasse"
              : genre == kPrGrapheAraignee ? "TvlPrGrapheProfilDeClasse"
              : genre == kPrGrapheEcarts   ? "TvlPrGrapheEcartDesMoyennesClasse"
                                           : "TvlPrGrapheMoyennesDe";
    } else if (mode == kModePrGrapheComparaisonClasses) {
        // The literal is cut in two because a hexadecimal escape takes every hexadecimal digit
        // that follows: joined up, the "e" after \xE9 would become part of the escape and the key
        // would no longer match.
        cle = "TvlPrGrapheMoyennesCompar\xE9"
              "esDesClasses";
    } else if (mode == kModePrGrapheComparaisonEleves) {
        cle = "TvlPrGrapheMoyennesCompareesDEleves";
    }
    ImpressionGraphe.Titre = TraduireCle(cle) + " ";
}

void TitrePagePrGraphe(uint32_t rang, std::string& texte) {
    // Cleared first, so an invalid rank leaves an empty text and not the previous page's.
    texte.clear();
    const RangPrGraphe r = RangDuPrGraphe(rang);
    if (r.Classes.empty()) return;
    const uint8_t mode = ImpressionGraphe.Mode;
    if (ModeElevePrGraphe(mode)) texte = TraduireCle("TvlPrGrapheResultatsDe") + " " + PrenomNomPrGraphe(r.Eleve);
    else if (mode == kModePrGrapheClassesAffichees || mode == kModePrGrapheClassesListees)
        texte = TraduireCle("TvlPrGrapheResultatsDeLa") + " " + NomClassePrGraphe(r.Classe);
    else if (mode == kModePrGrapheComparaisonClasses) texte = TraduireCle("TvlPrGrapheComparaisonClasses");
    else if (mode == kModePrGrapheComparaisonEleves) texte = TraduireCle("TvlPrGrapheComparaisonEleves");
}

// Stays empty when names are switched off, for a rank without classes and for the comparison of
// pupils, which has no branch here.
void SousTitrePrGraphe(uint32_t rang, std::string& texte) {
    texte.clear();
    if (!ImpressionGraphe.Noms) return;
    const RangPrGraphe r = RangDuPrGraphe(rang);
    if (r.Classes.empty()) return;
    const uint8_t mode = ImpressionGraphe.Mode;
    const int32_t genre = GenrePrGraphe();
    const std::string periode = NomPeriodePrGraphe();
    if (ModeElevePrGraphe(mode)) {
        texte = PrenomNomPrGraphe(r.Eleve);
        if (genre == kPrGrapheAraignee && !periode.empty()) texte += " - " + periode;
        if (genre == kPrGrapheEcarts) {
            const TSelectionRessource& s = SelectionRessources.Courante();
            // The selection's number is read as a class only when the selection holds classes;
            // otherwise it would be a record number of another table.
            texte += " / " + (SelectionRessources.Genre == kVueRessourceClasses ? NomClassePrGraphe(s.Premier()) : std::string());
        }
    } else if (mode == kModePrGrapheClassesAffichees || mode == kModePrGrapheClassesListees) {
        texte = NomClassePrGraphe(r.Classe);
        // With no pupil retained the gap is measured against the level, so the level is named
        // after the class.
        if (genre == kPrGrapheEcarts && ElevesRetenusPrGraphe().empty()) {
            const auto c = LireEnregistrement<Classe>(r.Classe);
            const auto n = c ? LireEnregistrement<Niveau>(c->Niveau) : std::nullopt;
            texte += " " + TraduireCle("TvlPrGrapheNiveau") + " " + (n ? n->Nom.Texte() : std::string());
        }
        if (mode == kModePrGrapheClassesAffichees && !periode.empty()) texte += " - " + periode;
    } else if (mode == kModePrGrapheComparaisonClasses) {
        // The separator depends on the text so far: "6A" then "6B" gives "6A, 6B".
        for (uint32_t c : SelectionRessources.Courante().OrdreSelection())
            texte += (texte.empty() ? "" : ", ") + NomClassePrGraphe(c);
    }
}

// Entering and leaving do the same exchange, since swapping twice restores both sides. The tables
// passed in are held by reference and must outlive this object.
SurTablesPrGraphe::SurTablesPrGraphe(TablesPrGraphe& tables) : tables_(tables) { Echanger(); }
SurTablesPrGraphe::~SurTablesPrGraphe() { Echanger(); }

// The tables and their construction state go together; leaving one out would mix the screen's data
// with a rank's. Swapping vectors exchanges their buffers, so no record is copied.
void SurTablesPrGraphe::Echanger() {
    std::swap(TableGrapheResultats, tables_.Resultats);
    std::swap(TableGrapheEvolution, tables_.Evolution);
    std::swap(MoyennesGeneralesClasseGraphe, tables_.MoyennesClasse);
    std::swap(MoyennesGeneralesEleveGraphe, tables_.MoyennesEleve);
    EchangerEtatConstructionGraphe(tables_.Etat);
}

// Keeps copies, because building a rank replaces the lists these functions return. With no class
// at the start there is nothing to rebuild, and the end just empties the tables.
GardeDonneesGrapheEcran::GardeDonneesGrapheEcran()
    : classes_(ClassesDonneesGraphe()), eleves_(ElevesDonneesGraphe()), construites_(!ClassesDonneesGraphe().empty()) {}

GardeDonneesGrapheEcran::~GardeDonneesGrapheEcran() {
    // Rebuilds into whichever tables are in place at that moment. A SurTablesPrGraphe created
    // after this guard is destroyed before it, so the screen's tables are back by then.
    if (construites_) ConstruireDonneesGraphe(classes_, eleves_);
    else LibererTablesGraphe();
}

} // namespace tvl
