/*
 * Lets the user tick requesters (none, teachers, staff grouped by function) for a punishment
 * filter, in the shared selection dialog. The rows live in one module-level vector filled from the
 * filter; a separate list of indexes, sorted on demand, gives their display order. Painting,
 * clicks and mouse moves all first set the shared current row from a grid row, then read or change
 * it. The filter is rewritten only when the dialog is confirmed, and the rows are dropped on the
 * way out.
 */
#include "schoollife/discipline/SelectionDemandeur.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ListeSelection.h"
#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TextesPunitions.h"

namespace tvl {

namespace {

using vcl::TRect;

// TColor holds blue, green, red from high to low byte: here blue BB, green BF, red 80.
constexpr vcl::TColor kFondChefDemandeur = 0x00BBBF80;
// Only a sort and group key: the name column draws the translated "none" text for this row
// instead.
constexpr const char* kGroupeAucunDemandeur = "0";
// The staff walk's own index: (function, name, first names).
constexpr uint32_t kIndexFonctionAgentsDemandeur = 4;

// The rows in the order added. Shown in (shown first, group, kind, source order), ties in the order
// added; the dialog's walk is on one row.
std::vector<LigneDemandeur> lignesDemandeur;
// Indexes into lignesDemandeur, valid only while the flag below is true. Whatever adds a row or
// changes a sort key must reset that flag.
std::vector<size_t> ordreDemandeurs;
bool ordreDemandeursAJour = false;
// Both hold indexes into lignesDemandeur, not display positions, so they stay on the same row when
// folding changes the order.
std::optional<size_t> ligneCouranteDemandeur, ligneSauveeDemandeur;

// Shown rows come first, so with N shown rows, display positions 1 to N are exactly those and the
// folded ones trail behind. A header has order 0 and is added before its members, so the stable
// sort keeps it on top of its unfolded group.
const std::vector<size_t>& OrdreDemandeurs() {
    if (ordreDemandeursAJour) return ordreDemandeurs;
    ordreDemandeurs.resize(lignesDemandeur.size());
    for (size_t i = 0; i < ordreDemandeurs.size(); ++i) ordreDemandeurs[i] = i;
    std::stable_sort(ordreDemandeurs.begin(), ordreDemandeurs.end(), [](size_t ia, size_t ib) {
        const LigneDemandeur& a = lignesDemandeur[ia];
        const LigneDemandeur& b = lignesDemandeur[ib];
        int32_t c = ComparerOctetInverse(&a.Affichee, &b.Affichee, 1);
        if (c == 0) c = ComparerChaineCourte(&a.Groupe, &b.Groupe, sizeof a.Groupe);
        if (c == 0) c = ComparerOctet(&a.Genre, &b.Genre, 1);
        if (c == 0) c = ComparerCardinal(&a.Ordre, &b.Ordre, 4);
        return c < 0;
    });
    ordreDemandeursAJour = true;
    return ordreDemandeurs;
}

void ViderDemandeurs() {
    lignesDemandeur.clear();
    ordreDemandeurs.clear();
    ordreDemandeursAJour = false;
    ligneCouranteDemandeur.reset();
    ligneSauveeDemandeur.reset();
}

// Precondition: a current row is set, normally by a successful AllerALaLigneDemandeur just before.
// The reference does not outlive an added row, since the vector may move.
LigneDemandeur& LigneCouranteDemandeur() { return lignesDemandeur[*ligneCouranteDemandeur]; }

void AjouterLigneDemandeur(uint8_t genre, uint32_t personne, uint32_t ordre, const std::string& groupe, const std::string& nom,
                           bool affichee, bool cochee) {
    LigneDemandeur l{};
    l.Genre = genre;
    l.Personne = personne;
    l.Ordre = ordre;
    l.Groupe.Affecter(groupe);
    l.Nom.Affecter(nom);
    l.Affichee = affichee;
    l.Cochee = cochee;
    lignesDemandeur.push_back(l);
    ordreDemandeursAJour = false;
}

// Headers and the "none" row both have person 0; the kind tells them apart, as the "none" row has
// no members to fold or tick.
bool EstChefDemandeur(const LigneDemandeur& l) { return l.Personne == 0 && l.Genre != kDemandeurAucun; }

bool DuGroupeDemandeur(const LigneDemandeur& l, const std::string& groupe, uint8_t genre) {
    return l.Genre == genre && l.Groupe.Texte() == groupe;
}

// Gives an index rather than a pointer because rows are still being added while the staff are
// loaded.
std::optional<size_t> ChefDemandeur(const std::string& groupe, uint8_t genre) {
    for (size_t i = 0; i < lignesDemandeur.size(); ++i)
        if (lignesDemandeur[i].Personne == 0 && DuGroupeDemandeur(lignesDemandeur[i], groupe, genre)) return i;
    return std::nullopt;
}

// Calls action on each member of the header's group, folded or not, until it answers True.
template <class Action> void ParcourirMembresDemandeur(const LigneDemandeur& chef, Action action) {
    const std::string groupe = chef.Groupe.Texte();
    const uint8_t genre = chef.Genre;
    for (LigneDemandeur& m : lignesDemandeur)
        if (m.Personne != 0 && DuGroupeDemandeur(m, groupe, genre) && action(m)) break;
}

// The header is ticked exactly when one of its members is.
void RecocherChefDemandeur(const std::string& groupe, uint8_t genre) {
    const std::optional<size_t> chef = ChefDemandeur(groupe, genre);
    if (!chef) return;
    bool cochee = false;
    // The assignment's value is also the stop signal: the walk ends at the first ticked member
    // with cochee true, or runs through the whole group and leaves it false.
    ParcourirMembresDemandeur(lignesDemandeur[*chef], [&](const LigneDemandeur& m) { return cochee = m.Cochee != 0; });
    lignesDemandeur[*chef].Cochee = cochee;
}

// Members are added hidden, so the dialog opens with every group folded, showing just the "none"
// row and the headers. Ticks come from the filter's three sets.
void RemplirDemandeurs(const CriteresPunition& filtre) {
    AjouterLigneDemandeur(kDemandeurAucun, 0, 0, kGroupeAucunDemandeur, "", true, filtre.Aucun.Nombre > 0);
    const std::string professeurs = TraduireCle("TvlConstProfesseur");
    AjouterLigneDemandeur(kDemandeurProfesseur, 0, 0, professeurs, "", true, false);
    TUniteTable& p = UniteProfesseurs();
    for (uint32_t n : NumerosDuParcours(p, ProfesseursParcourirNonHistoriques)) {
        const auto prof = LireEnregistrement<Professeur>(n);
        if (!prof || prof->Nom.Texte().empty()) continue; // the default empty teacher
        uint32_t position = 0;
        AjouterLigneDemandeur(kDemandeurProfesseur, n, PositionDansIndex(p, n, p.Description().IndexNom), professeurs,
                              FormaterNomPrenomProfesseur(n, false, true), false, LongSetChercher(n, filtre.Professeurs, position));
    }
    // One pass is enough here because all teachers share one header; staff headers are updated as
    // each ticked member is added.
    RecocherChefDemandeur(professeurs, kDemandeurProfesseur);
    TUniteTable& a = UniteAgents();
    if (!a.Table()) return;
    const std::string sansFonction = TraduireCle("TvlConstSansFonction");
    for (uint32_t n : NumerosDuParcours(a, AgentsParcourirSaufInspecteurs)) {
        const auto agent = LireEnregistrement<Agent>(n);
        if (!agent) continue;
        std::string groupe, nom;
        // An agent without a function, or whose function no longer exists or has no name, falls
        // into the "no function" group.
        if (agent->Fonction != 0 && FonctionExiste(agent->Fonction)) NomFonctionDe(agent->Fonction, groupe);
        if (groupe.empty()) groupe = sansFonction;
        FormaterNomAgent(n, 2, false, false, nom);
        uint32_t position = 0;
        const bool cochee = LongSetChercher(n, filtre.Personnels, position);
        // The header is created when the first member of its group turns up, so functions without
        // any listed agent get no header.
        if (!ChefDemandeur(groupe, kDemandeurPersonnel)) AjouterLigneDemandeur(kDemandeurPersonnel, 0, 0, groupe, "", true, false);
        AjouterLigneDemandeur(kDemandeurPersonnel, n, PositionDansIndex(a, n, kIndexFonctionAgentsDemandeur), groupe, nom, false, cochee);
        if (cochee) RecocherChefDemandeur(groupe, kDemandeurPersonnel);
    }
}

int32_t CompterAfficheesDemandeurs() {
    return int32_t(std::count_if(lignesDemandeur.begin(), lignesDemandeur.end(), [](const LigneDemandeur& l) { return l.Affichee != 0; }));
}

// The walk on the shown row at that display position (from 1).
bool AllerALaPositionDemandeur(uint32_t position) {
    const std::vector<size_t>& ordre = OrdreDemandeurs();
    if (position == 0 || position > ordre.size()) return false;
    // The current row moves even onto a folded row; the result tells whether that row is shown. An
    // out-of-range position leaves it where it was.
    ligneCouranteDemandeur = ordre[position - 1];
    return LigneCouranteDemandeur().Affichee;
}

bool AllerALaLigneDemandeur(TVyxCustomList* liste, int row) {
    // Grid rows count from 0 and include the title rows, positions start at 1. With one fixed row,
    // grid row 1 gives position 1, and the title row gives 0 and is refused.
    const int position = row - liste->FixedRows() + 1;
    return position > 0 && AllerALaPositionDemandeur(uint32_t(position));
}

bool AvancerDemandeur() {
    if (!ligneCouranteDemandeur) return false;
    const std::vector<size_t>& ordre = OrdreDemandeurs();
    const auto ici = std::find(ordre.begin(), ordre.end(), *ligneCouranteDemandeur);
    // The offset is zero-based, so +1 is the current position and +2 the next one: from offset 0
    // the walk goes to position 2. It answers false at the first folded row or past the end.
    return ici != ordre.end() && AllerALaPositionDemandeur(uint32_t(ici - ordre.begin()) + 2);
}

// Called after tick changes only, so the button's state at the opening is not decided here.
void ActualiserValiderDemandeurs() {
    if (!FicheListeSelection) return;
    const bool coche = std::any_of(lignesDemandeur.begin(), lignesDemandeur.end(), [](const LigneDemandeur& l) { return l.Cochee != 0; });
    FicheListeSelection->BtnValider->setEnabled(coche);
}

// Needed after each fold or unfold: the grid's row count must match the number of shown rows, or
// members would be cut off or blank rows left.
void RecompterLignesDemandeurs() {
    TFicheListeSelection* f = FicheListeSelection;
    f->NombreLignes = CompterAfficheesDemandeurs();
    f->ListeSelection->DefinirNombreLignes(f->NombreLignes, 2, 0);
    f->ListeSelection->Invalidate();
}

void CocherToutDemandeurs(bool cochee) {
    // Covers folded members, headers and the "none" row alike.
    for (LigneDemandeur& l : lignesDemandeur) l.Cochee = cochee;
    FicheListeSelection->ListeSelection->Invalidate();
    ActualiserValiderDemandeurs();
}

// A click on a cell: a header's name folds or unfolds its group, a header's tick goes to every
// member; a member (and the "none" row) flips its own tick.
void EditerLigneDemandeur(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!AllerALaLigneDemandeur(liste, row)) return;
    // A copy, so the tests and the new tick below rest on the state before the click even once the
    // row itself has changed.
    const LigneDemandeur ligne = LigneCouranteDemandeur();
    if (EstChefDemandeur(ligne) && col == 1) {
        // Members of a group start hidden and are flipped together, so they always share one
        // state. Unfolding a group of 5 adds 5 shown rows.
        ParcourirMembresDemandeur(ligne, [](LigneDemandeur& m) {
            m.Affichee = !m.Affichee;
            return false;
        });
        // The shown flag is the first sort key, so the order must be rebuilt before the next
        // display position is looked up.
        ordreDemandeursAJour = false;
        RecompterLignesDemandeurs();
        return;
    }
    if (EstChefDemandeur(ligne)) {
        const uint8_t cochee = !ligne.Cochee;
        LigneCouranteDemandeur().Cochee = cochee;
        ParcourirMembresDemandeur(ligne, [cochee](LigneDemandeur& m) {
            m.Cochee = cochee;
            return false;
        });
    } else {
        LigneCouranteDemandeur().Cochee = !ligne.Cochee;
        // The "none" row has no header to update.
        if (ligne.Personne != 0) RecocherChefDemandeur(ligne.Groupe.Texte(), ligne.Genre);
    }
    liste->Invalidate();
    ActualiserValiderDemandeurs();
}

void PreparerFondDemandeur(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, bool ligne) {
    auto& c = liste->Canvas();
    // The ligne test comes first because the current row may be unset when the cell matches no
    // row. The "none" row also gets the header look, having person 0.
    const bool chef = ligne && LigneCouranteDemandeur().Personne == 0;
    if (etat & gdSelected) {
        c.Brush.Color = vcl::clNavy;
        c.Font.SetColor(vcl::clWhite);
    } else {
        c.Brush.Color = chef ? kFondChefDemandeur : vcl::clWhite;
        c.Font.SetColor(vcl::clBlack);
    }
    c.Font.SetStyle(chef ? vcl::fsBold : 0);
    c.FillRect(r);
}

void DessinerCocheDemandeur(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const bool ligne = AllerALaLigneDemandeur(liste, row);
    PreparerFondDemandeur(liste, r, etat, ligne);
    if (!ligne || !LigneCouranteDemandeur().Cochee || !FicheListeSelection) return;
    const QImage& image = FicheListeSelection->ImageCoche;
    // Centres the tick: an image 16 wide in a cell 50 wide starts 17 in from the left.
    liste->Canvas().Draw(r.Left + (r.Width() - image.width()) / 2, r.Top + (r.Height() - image.height()) / 2, image);
}

void DessinerNomDemandeur(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    const bool ligne = AllerALaLigneDemandeur(liste, row);
    PreparerFondDemandeur(liste, r, etat, ligne);
    if (!ligne) return;
    const LigneDemandeur& l = LigneCouranteDemandeur();
    constexpr uint32_t format = vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
    // Members are indented by 12 against 2 for headers, which shows the grouping.
    if (l.Genre == kDemandeurAucun) DessinerTexteCellule(liste->Canvas(), r, 2, 0, TraduireCle("TvlConstAucun"), format);
    else if (l.Personne == 0) DessinerTexteCellule(liste->Canvas(), r, 2, 0, l.Groupe.Texte(), format);
    else DessinerTexteCellule(liste->Canvas(), r, 12, 0, l.Nom.Texte(), format);
}

// The text is captured by value because the list calls the returned function long after this call
// has ended.
TDessinColonne TitreDemandeur(const std::string& texte) {
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, texte, vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
    };
}

// Passed to OuvrirListeSelection, which must have set FicheListeSelection before calling it. Both
// columns share one click handler, which tells them apart by column number.
void DisposerDemandeurs() {
    TFicheListeSelection* f = FicheListeSelection;
    // Valider free at the opening; the tick panel shown.
    f->ModeCoche = 2;
    auto* l = f->ListeSelection->Liste;
    l->SetVyxOptions(AvecModification);
    f->ListeSelection->AjouterColonne("1", 50, TitreDemandeur(TraduireCle("EcnLstSelectionSel")), nullptr, DessinerCocheDemandeur,
                                      EditerLigneDemandeur, "");
    f->ListeSelection->AjouterColonne("2", 190, TitreDemandeur(TraduireCle("EcnCriteresSelectionAbsRetAgent")), nullptr,
                                      DessinerNomDemandeur, EditerLigneDemandeur, "");
    f->ProcAccederAuPremier = [](TVyxCustomList* liste, TListCoord c) { return AllerALaLigneDemandeur(liste, c.Y); };
    f->ProcAvancer = [](TVyxCustomList*, TListCoord) { return AvancerDemandeur(); };
    // Painting and mouse moves also shift the current row, so the dialog can save it and put it
    // back around its own walks.
    f->ProcSauverPointeurs = [] { ligneSauveeDemandeur = ligneCouranteDemandeur; };
    f->ProcRestaurerPointeurs = [] {
        if (ligneSauveeDemandeur) ligneCouranteDemandeur = ligneSauveeDemandeur;
    };
    f->BtnCocher->OnClick = [](vcl::TObject*) { CocherToutDemandeurs(true); };
    f->BtnDecocher->OnClick = [](vcl::TObject*) { CocherToutDemandeurs(false); };
    l->OnMouseMove = [l](vcl::TObject*, vcl::TShiftState, int x, int y) {
        const TListCoord c = l->CelluleSousSouris(x, y);
        // The bounds are tested first, so the mouse over the titles or below the last row leaves
        // the current row alone.
        const bool chef = c.Y >= l->FixedRows() && c.Y < l->RowCount() && AllerALaLigneDemandeur(l, c.Y) &&
                          EstChefDemandeur(LigneCouranteDemandeur());
        l->SetCursor(chef ? 1 : vcl::crDefault);
    };
    f->NombreLignes = CompterAfficheesDemandeurs();
    // tall enough for the groups once unfolded
    f->LignesHauteur = int32_t(lignesDemandeur.size());
}

void RecupererDemandeurs(CriteresPunition& filtre) {
    // The sets are rebuilt from the ticked rows, so anyone in the old filter whom the lists did
    // not offer drops out on confirmation.
    for (LongSet* e : {&filtre.Aucun, &filtre.Professeurs, &filtre.Personnels}) LongSetVider(*e);
    for (const LigneDemandeur& l : lignesDemandeur) {
        if (!l.Cochee) continue;
        // The single 0 entry marks "none" as chosen: its count above zero ticks that row again at
        // the next opening.
        if (l.Genre == kDemandeurAucun) LongSetAjouter(0, filtre.Aucun);
        else if (l.Personne == 0) continue; // a ticked header adds nothing
        else if (l.Genre == kDemandeurProfesseur) LongSetAjouter(l.Personne, filtre.Professeurs);
        else LongSetAjouter(l.Personne, filtre.Personnels);
    }
}

} // namespace

// Answers 1 when confirmed and 2 otherwise, in which case the filter is unchanged. The rows are
// module-level, so only one such choice can run at a time.
int32_t ChoisirDemandeurs(CriteresPunition& filtre) {
    ViderDemandeurs();
    RemplirDemandeurs(filtre);
    const int32_t resultat = OuvrirListeSelection(vcl::TPoint{0, 0}, TraduireCle("EcnCriteresSelectionAbsRetSelectionAgents"), "",
                                                  DisposerDemandeurs, nullptr, 4);
    if (resultat == vcl::mrOk) RecupererDemandeurs(filtre);
    ViderDemandeurs();
    return resultat == vcl::mrOk ? 1 : 2;
}

} // namespace tvl
