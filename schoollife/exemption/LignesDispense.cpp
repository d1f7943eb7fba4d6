/*
 * Keeps one program-wide set of exemption rows in memory, which the recap and the list of selected
 * pupils fill in turn, so building one replaces the rows of the other. A builder empties the set,
 * walks the pupils' exemptions, appends a row for each exemption not yet held and then derives the
 * display order from the rows' keys. Sorting rewrites the keys and rebuilds that order; the rows
 * themselves stay where they were made. Positions given to callers count from 1 in display order
 * and go through that order to reach a row. The column callbacks read the set when a cell is
 * painted, so a list's row count has to be set again after a rebuild.
 */
#include "schoollife/exemption/LignesDispense.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlDispense.h"

namespace tvl {

using namespace vcl;

namespace {

// The texts have a fixed capacity, so a row can show less than its source text. Cle is rewritten
// by a sort, while RangEleve and Places are stored beside it so that sorting on the pupil or the
// hours reads no table again.
struct EnregistrementLigneDispense {
    ShortString<30> Matiere;
    uint32_t Cle;
    uint32_t Dispense;
    uint32_t Places;
    ShortString<40> Dates;
    ShortString<40> Heures;
    ShortString<40> Commentaire;
    uint32_t RangEleve;
    ShortString<50> NomEleve;
    ShortString<50> Classe;
};

// The name orders of pupils and subjects, whose positions the keys carry.
constexpr uint32_t kIndexNomElevesDispense = 2, kIndexLibelleMatieresDispense = 2;

// The rows as made, a row's number its rank there from 1, with their texts cut as a row holds
// them; the display order, by key then number; the exemptions that have a row, one row each.
struct LignesFaites {
    std::vector<EnregistrementLigneDispense> Lignes;
    std::vector<uint32_t> Ordre;
    std::set<uint32_t> Dispenses;
};
LignesFaites lignesFaites;

// Takes a row number from 1, unchecked here: callers pass numbers taken from Ordre. The result is
// a copy, so it stays usable after the set is rebuilt.
LigneDispense ValeurDe(uint32_t numero) {
    const EnregistrementLigneDispense& e = lignesFaites.Lignes[numero - 1];
    LigneDispense l;
    l.Numero = numero;
    l.Matiere = e.Matiere.Texte();
    l.Cle = e.Cle;
    l.Dispense = e.Dispense;
    l.Places = e.Places;
    l.Dates = e.Dates.Texte();
    l.Heures = e.Heures.Texte();
    l.Commentaire = e.Commentaire.Texte();
    l.RangEleve = e.RangEleve;
    l.NomEleve = e.NomEleve.Texte();
    l.Classe = e.Classe.Texte();
    return l;
}

// The row numbers by key, equal keys by number.
void Ordonner() {
    std::vector<uint32_t>& ordre = lignesFaites.Ordre;
    ordre.resize(lignesFaites.Lignes.size());
    // The numbers are laid out afresh in rising order before the stable sort, which is what puts
    // equal keys in row order whatever the previous display was. Keys 5, 2, 5 for rows 1, 2, 3
    // give the order 2, 1, 3.
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = uint32_t(i + 1);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](uint32_t x, uint32_t y) { return lignesFaites.Lignes[x - 1].Cle < lignesFaites.Lignes[y - 1].Cle; });
}

// The current exemption of the pupil (current in the pupils table) as a row; its places those of
// [de, a], or of the whole exemption without a window. A second row of one exemption is refused.
void AjouterLigne(const std::string& classe, const double* de, const double* a) {
    // The exemptions table must already stand on the exemption to add: this reference, the record
    // number and the place counts are all taken from the current record.
    const Dispense& d = DispenseCourante();
    const uint32_t dispense = StockageNumeroRecordCourant(UniteDispenses().Table());
    // A pupil reached twice, for instance through two chosen groups, brings the same exemptions
    // again. The first row stays, with the class it was given then.
    if (!lignesFaites.Dispenses.insert(dispense).second) return;
    EnregistrementLigneDispense l{};
    if (const auto m = LireEnregistrement<Matiere>(d.Matiere)) l.Matiere = m->Libelle;
    // The first key is the subject's position, so a set that has just been built shows by subject
    // until LignesDispenseTrier is called with a sortable column.
    l.Cle = PositionMatiereDispense(d.Matiere);
    l.Dispense = dispense;
    // A null de selects the whole exemption, and a is then not read; a non-null de needs a
    // non-null a.
    l.Places = de ? DispenseCompterPlacesCours(*de, *a).Places : DispenseDonnerNombrePlaces();
    l.Dates.Affecter(DispenseTextePeriode());
    std::string heures;
    FormaterDureeDePlaces(int32_t(l.Places), heures);
    l.Heures.Affecter(heures);
    l.Commentaire = d.Commentaire;
    TTableStockage* te = UniteEleves().Table();
    l.RangEleve = te ? StockagePositionDuRecord(te, d.Eleve, kIndexNomElevesDispense) : 0;
    std::string nom;
    FormaterNomEleveCourant(2, nom);
    l.NomEleve.Affecter(nom);
    l.Classe.Affecter(classe);
    lignesFaites.Lignes.push_back(l);
}

// Context handed through the walk's void pointer. De and A are set together or left null together,
// and they point at the caller's own variables, which must outlive the walk.
struct Collecte {
    std::string Classe;
    const double* De = nullptr;
    const double* A = nullptr;
};

// The exemptions of one pupil; those that meet the window when there is one.
void AjouterDispensesEleve(uint32_t eleve, Collecte& c) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return;
    // The guard comes before the move to the pupil; taken after it, it would hold the moved
    // position instead of the caller's.
    TPositionSauvee garde(te);
    // A pupil without a record adds no row. The move matters to AjouterLigne too, which formats
    // the name of the pupil current in this table.
    if (!StockageAllerAuRecord(te, eleve)) return;
    // The callback captures nothing and gets its context through the pointer. It answers false
    // whether it skipped or added a row, so that the walk goes on to the pupil's next exemption.
    EleveParcourirDispenses(
        [](void* donnees) {
            auto& c = *static_cast<Collecte*>(donnees);
            const Dispense& d = DispenseCourante();
            // Whole days are compared, both ends included. With a window starting at 10.2, an
            // exemption ending at 10.9 is kept because 10 is not below 10, while one ending at 9.9
            // is skipped.
            if (c.De && (std::trunc(d.Fin) < std::trunc(*c.De) || std::trunc(d.Debut) > std::trunc(*c.A))) return false;
            AjouterLigne(c.Classe, c.De, c.A);
            return false;
        },
        &c);
}

// Class 0, a pupil for whom no class was found, gives an empty name without a table read.
std::string NomClasse(uint32_t classe) {
    std::string t;
    if (classe) LireNomClasse(classe, t);
    return t;
}

struct ElevesGroupe {
    std::vector<uint32_t> Eleves;
};

// The pupils come in the order of the walk. A missing table or group gives an empty list, so the
// recap simply gets no rows from it.
std::vector<uint32_t> ElevesDuGroupe(uint32_t groupe, double debut, double fin) {
    ElevesGroupe e;
    TTableStockage* tg = UniteGroupes().Table();
    if (!tg) return {};
    TPositionSauvee garde(tg);
    if (!StockageAllerAuRecord(tg, groupe)) return {};
    GroupeParcourirEleves(
        [](void* d) {
            static_cast<ElevesGroupe*>(d)->Eleves.push_back(RelationGroupeEleveCourante().Eleve);
            return false;
        },
        &e, false, debut, fin);
    return e.Eleves;
}

// DT_NOPREFIX keeps an ampersand in a name or comment as a plain character instead of an underline
// mark for the next letter.
constexpr uint32_t kFormatCellule = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

std::string TexteColonne(int colonne, const LigneDispense& l) {
    switch (colonne) {
    case kColonneDispenseEleve: return l.NomEleve;
    case kColonneDispenseClasse: return l.Classe;
    case kColonneDispenseMatiere: return l.Matiere;
    case kColonneDispenseDate: return l.Dates;
    case kColonneDispenseCommentaire: return l.Commentaire;
    case kColonneDispenseHeures: return l.Heures;
    default: return {};
    }
}

// Index here is the creation number minus 1, and the widths, the titles and kLargeursParClasse
// follow the same order. A new column needs its entry at the same rank in each of them, a case in
// TexteColonne and a higher bound in the loops that stop at 6.
constexpr const char* kNomsColonnes[] = {"ColNomEleve", "ColClasse", "ColMatiere", "ColDate", "ColCommentaire", "ColHeures"};
// Starting widths, which LignesDispenseAjusterTaille replaces once it runs on the list.
constexpr int kLargeursColonnes[] = {200, 200, 200, 220, 240, 90};
constexpr const char* kTitresColonnes[] = {"EcnAffListeRecapDispenseEleve",   "EcnAffListeRecapDispenseClasse",
                                           "EcnAffListeRecapDispenseMatiere", "EcnAffListeRecapDispenseDate",
                                           "EcnAffListeRecapDispenseCommentaire", "EcnAffListeRecapDispenseHeures"};

// By width size class 1 to 6: each column's width, in creation order, and the rows' point size.
constexpr std::array<std::array<int, 6>, 6> kLargeursParClasse = {{{80, 80, 110, 120, 120, 130},
                                                                    {80, 80, 90, 100, 100, 110},
                                                                    {80, 80, 100, 150, 150, 180},
                                                                    {170, 170, 170, 190, 190, 200},
                                                                    {110, 110, 130, 220, 220, 260},
                                                                    {60, 60, 70, 80, 80, 90}}};
constexpr std::array<int, 6> kPoliceGrandes = {8, 8, 8, 9, 10, 10}, kPoliceNormales = {6, 7, 7, 7, 8, 8};

} // namespace

// For width class 4 the index is 3: the font is 9 points with large fonts and 7 otherwise, and the
// hours column, sixth in the table, becomes 80 wide.
void LignesDispenseAjusterTaille(TVyxSortedStringList* liste) {
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    // Without a main window layout the class is 1, and a class outside 1 to 6 is brought to the
    // nearest end, so the index stays within 0 to 5.
    const size_t c = size_t(std::clamp(classe, 1, 6) - 1);
    liste->Liste->Font().SetSize((GrandesPolices ? kPoliceGrandes : kPoliceNormales)[c]);
    for (int numero = 1; numero <= 6; ++numero)
        if (liste->LireNumeroColonne(kNomsColonnes[numero - 1]) > 0)
            liste->EcrireLargeurColonneNommee(kNomsColonnes[numero - 1], kLargeursParClasse[size_t(numero - 1)][c]);
}

// Gives 0 for subject 0 or without a subjects table; used as a key, 0 sorts ahead of any real
// position.
uint32_t PositionMatiereDispense(uint32_t matiere) {
    TTableStockage* t = UniteMatieres().Table();
    return t && matiere ? StockagePositionDuRecord(t, matiere, kIndexLibelleMatieresDispense) : 0;
}

// The comparison is exact, case included: "ColClasse" gives 2 and "colclasse" gives 0.
int ColonneDispenseDeNom(const std::string& nom) {
    for (int i = 0; i < 6; ++i)
        if (nom == kNomsColonnes[i]) return i + 1;
    return 0;
}

// The inverse of ColonneDispenseDeNom: 4 gives "ColDate", and a number outside 1 to 6 gives an
// empty text. The pointer refers to a constant, so the caller has nothing to free.
const char* NomColonneDispense(int colonne) { return colonne >= 1 && colonne <= 6 ? kNomsColonnes[colonne - 1] : ""; }

// Rows, order and the set of exemptions already seen go together. If that last set survived, the
// next build would refuse the exemptions it still holds and leave their rows out.
void LignesDispenseLiberer() { lignesFaites = LignesFaites(); }

void LignesDispenseConstruireRecap(bool groupes, const std::vector<uint32_t>& ressources, double debut, double fin) {
    LignesDispenseLiberer();
    // Walking the pupils' exemptions moves the current exemption, hence a guard held for the whole
    // build.
    TPositionSauvee gardeDispenses(UniteDispenses().Table());
    for (uint32_t r : ressources) {
        const std::vector<uint32_t> eleves = groupes ? ElevesDuGroupe(r, debut, fin) : ElevesDeClasseEntreDates(r, debut, fin);
        for (uint32_t eleve : eleves) {
            Collecte c;
            // The addresses are those of this function's parameters, which live until the last
            // pupil has been walked.
            c.De = &debut;
            c.A = &fin;
            if (!groupes) {
                c.Classe = NomClasse(r);
            } else {
                // a group spans classes: the class the pupil is in when the range starts
                uint32_t classe = LireClasseEleveALaDate(eleve, debut);
                if (classe == 0) classe = LirePremiereClasseEleveEntreDates(eleve, debut, fin);
                c.Classe = NomClasse(classe);
            }
            AjouterDispensesEleve(eleve, c);
        }
    }
    // Rows just appended have no place in Ordre until this call, so they cannot be reached by
    // position before it.
    Ordonner();
}

void LignesDispenseConstruireEleves(const std::vector<uint32_t>& eleves) {
    LignesDispenseLiberer();
    TPositionSauvee gardeDispenses(UniteDispenses().Table());
    for (uint32_t eleve : eleves) {
        Collecte c;
        // De and A stay null, so no exemption is left out for its dates and the hours cover its
        // full length. No class is set either, which leaves the class text of these rows empty.
        AjouterDispensesEleve(eleve, c);
    }
    Ordonner();
}

uint32_t LignesDispenseNombre() { return uint32_t(lignesFaites.Lignes.size()); }

std::optional<LigneDispense> LigneDispenseALaPosition(uint32_t position) {
    // Position 0, which the creation row yields, and positions past the end give no row. With the
    // order 2, 1, 3, position 1 returns the row made second.
    if (position == 0 || position > lignesFaites.Ordre.size()) return std::nullopt;
    return ValeurDe(lignesFaites.Ordre[position - 1]);
}

// The answer is a place in the current display order, so it is out of date after a sort or a
// rebuild.
uint32_t PositionLigneDispense(uint32_t dispense) {
    const std::vector<uint32_t>& ordre = lignesFaites.Ordre;
    for (size_t i = 0; i < ordre.size(); ++i)
        if (lignesFaites.Lignes[ordre[i] - 1].Dispense == dispense) return uint32_t(i + 1);
    return 0;
}

uint32_t LignesDispenseTotalPlaces() {
    uint32_t total = 0;
    for (const EnregistrementLigneDispense& l : lignesFaites.Lignes) total += l.Places;
    return total;
}

void LignesDispenseTrier(int colonne) {
    std::vector<EnregistrementLigneDispense>& lignes = lignesFaites.Lignes;
    // Leaving here keeps the keys as well as the order, so an unsortable column shows the rows as
    // the last sort or build left them.
    if (lignes.empty() || colonne < 1 || colonne > 6 || colonne == kColonneDispenseCommentaire) return;
    // a class's key: the row's rank in the class names' order (case ignored), equal names by number
    std::vector<uint32_t> rangsClasse;
    if (colonne == kColonneDispenseClasse) {
        // The ranks are found in two steps: parClasse lists row indexes in name order, then the
        // loop below turns it round to give each row its rank. Classes B, A, B give parClasse 1,
        // 0, 2 and the ranks 2, 1, 3.
        std::vector<uint32_t> parClasse(lignes.size());
        for (size_t i = 0; i < parClasse.size(); ++i) parClasse[i] = uint32_t(i);
        std::stable_sort(parClasse.begin(), parClasse.end(), [&](uint32_t x, uint32_t y) {
            return ComparerChaineCourte(&lignes[x].Classe, &lignes[y].Classe, sizeof lignes[x].Classe) < 0;
        });
        rangsClasse.resize(lignes.size());
        for (size_t rang = 0; rang < parClasse.size(); ++rang) rangsClasse[parClasse[rang]] = uint32_t(rang + 1);
    }
    for (size_t i = 0; i < lignes.size(); ++i) {
        EnregistrementLigneDispense& l = lignes[i];
        switch (colonne) {
        case kColonneDispenseEleve: l.Cle = l.RangEleve; break;
        case kColonneDispenseClasse: l.Cle = rangsClasse[i]; break;
        case kColonneDispenseMatiere:
        case kColonneDispenseDate:
            // The row holds its dates only as formatted text, so the record is read again. If it
            // can no longer be read, the row keeps its previous key. The first day is cut to a
            // whole number and held at 0 or more because keys are unsigned: 45000.75 gives 45000
            // and -3.5 gives 0.
            if (const auto d = LireEnregistrement<Dispense>(l.Dispense))
                l.Cle = colonne == kColonneDispenseMatiere ? PositionMatiereDispense(d->Matiere) : uint32_t(std::max(0.0, std::trunc(d->Debut)));
            break;
        case kColonneDispenseHeures: l.Cle = l.Places; break;
        default: break;
        }
    }
    // Equal keys fall back to the order in which the rows were made, not to the previous display:
    // sorting by subject and then by date does not keep the subjects in order within a day.
    Ordonner();
}

void LignesDispenseDeclarerColonnes(TVyxSortedStringList* liste, std::function<void(int position)> editer) {
    // Removing the old columns first lets a list be declared again, as the recap does when its
    // class or group choice changes.
    liste->SupprimerColonnes();
    for (int numero = 1; numero <= 6; ++numero) {
        // The title is translated once, here, and copied into the drawing callback, whereas the
        // creation text is translated at each drawing.
        const std::string titre = TraduireCle(kTitresColonnes[numero - 1]);
        TEditionColonne edition;
        // editer is copied into the callback, which runs long after this function has returned.
        // Without an editer, edition stays empty and the column is declared not editable below.
        if (editer)
            edition = [editer](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                // With 3 fixed rows, row 3 gives position 1 and row 2, the creation row, gives 0;
                // rows above that would be negative and are brought to 0.
                editer(std::max(0, row - l->FixedRows() + 1));
            };
        liste->AjouterColonne(
            kNomsColonnes[numero - 1], kLargeursColonnes[numero - 1],
            [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = l->Canvas();
                c.Brush.Color = l->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(fsBold);
                c.Font.SetSize(9);
                c.Font.SetColor(clBlack);
                DessinerTexteCentreMultiligne(c, r, titre, l->isEnabled());
            },
            [](TVyxCustomList* l, int col, int, TRect& r, TListVyxDrawState) {
                TCanvas& c = l->Canvas();
                c.Brush.Color = clWhite;
                c.FillRect(r);
                // the creation text once, from the first shown column
                if (col != l->FixedCols()) return;
                c.Font.SetStyle(fsBold);
                c.Font.SetSize(TaillePoliceCreation());
                c.Font.SetColor(clNavy);
                DessinerTexteCellule(c, r, 20, 0, TraduireCle("TvlConstNouveau"), kFormatCellule);
            },
            [numero](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                TCanvas& c = l->Canvas();
                const bool choisie = etat & gdSelected;
                c.Brush.Color = choisie ? clHighlight : clWhite;
                // The background is painted before the row is looked up, so a list row with no
                // exemption behind it is still wiped clean.
                c.FillRect(r);
                c.Font.SetStyle(0);
                c.Font.SetColor(choisie ? clHighlightText : clBlack);
                // The clamp comes before the conversion to unsigned: a negative number would
                // otherwise become a huge position. Here 0 simply finds no row.
                const auto ligne = LigneDispenseALaPosition(uint32_t(std::max(0, row - l->FixedRows() + 1)));
                if (!ligne) return;
                uint32_t format = kFormatCellule;
                if (numero == kColonneDispenseHeures) format = (format & ~DT_LEFT) | DT_CENTER;
                DessinerTexteCellule(c, r, 2, 0, TexteColonne(numero, *ligne), format);
            },
            edition, std::string());
        liste->DefinirColonneNommeeEditable(kNomsColonnes[numero - 1], bool(edition));
    }
}

} // namespace tvl
