// The notebook recap's subject picker: its rows (a subject and its teachers' names), the selection
// kept across refills, and the docked list.
#include "homework/ListeDesMatieresRecap.h"

#include <algorithm>
#include <map>

#include "controls/EcranAncre.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "homework/CahierDeTexte.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

// Holds subject record numbers, read from index 1 to Nombre. It outlives the docked form's rows,
// which is how the selection is found again when the list is shown anew.
LongSet MatieresSelectionneesRecap{};
namespace {
// What a change of the selection refreshes.
void (*suiteSelectionMatieres)() = nullptr;
} // namespace

namespace {

// Counted in bytes of the string, separators included; a longer list of names is cut there,
// possibly inside a name.
constexpr size_t kLongueurNomsProfesseurs = 255;
constexpr uint32_t kIndexLibelleMatieres = 2;

// Names within one course are joined by "," alone, while ListerMatieresRecap puts ", " between
// courses. A course without teachers gives an empty string.
std::string NomsProfesseursCours(uint32_t cours) {
    std::string t;
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        if (!t.empty()) t += ",";
        t += FormaterNomPrenomProfesseur(p, false, false);
    }
    return t;
}

} // namespace

// Walks the target's courses between the two dates and keeps one row per subject, however many
// courses it has. Keying the map by the subject's position in the label index both removes
// duplicates and sorts the rows, so no later sort is needed. A target number of 0 gives an empty
// list.
std::vector<MatiereListeRecap> ListerMatieresRecap(const CibleRecapCahierDeTexte& cible, double debut, double fin,
                                                   const OptionsRecapCahierDeTexte& options) {
    std::map<uint32_t, MatiereListeRecap> lignes; // by the subject's place in label order
    const bool enseignant = ModeEnseignant();
    const bool consulteTout = enseignant && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0;
    const ActionCours action = [&] {
        const Cours c = CoursCourant();
        const uint32_t numero = CoursNumeroCourant();
        // Courses with the kCoursPermanence status, or with no subject, have nothing to put in a
        // subject list.
        if (c.Statut == kCoursPermanence || c.Matiere == 0) return false;
        const uint32_t position = PositionDansIndex(UniteMatieres(), c.Matiere, kIndexLibelleMatieres);
        auto it = lignes.find(position);
        if (it != lignes.end()) {
            // In teacher mode DeclarerColonnes adds no teachers column, so further names need not
            // be gathered.
            if (enseignant) return false;
            const std::string noms = NomsProfesseursCours(numero);
            std::string& t = it->second.Professeurs;
            // The course's names are searched as one piece: with "A,B" already there, a course of
            // "B" adds nothing and one of "C" gives "A,B, C". An empty string is always found, so
            // a course without teachers adds no stray separator.
            if (t.find(noms) == std::string::npos) {
                t += ", " + noms;
                if (t.size() > kLongueurNomsProfesseurs) t.resize(kLongueurNomsProfesseurs);
            }
            return false;
        }
        // A teacher without the right to consult everything gets a subject only through a course
        // of their own. The test is made for each course until one passes, so a colleague's course
        // met first does not hide the subject.
        if (enseignant && !consulteTout && !EstProfesseurDuCoursDonne(ProfesseurConnecte, numero)) return false;
        MatiereListeRecap l;
        l.Matiere = c.Matiere;
        l.Professeurs = NomsProfesseursCours(numero);
        if (l.Professeurs.size() > kLongueurNomsProfesseurs) l.Professeurs.resize(kLongueurNomsProfesseurs);
        lignes.emplace(position, std::move(l));
        return false;
    };
    if (cible.Numero != 0) {
        // A group target ignores the CoursEnGroupe option, which only decides whether a class's
        // walk takes in its groups' courses.
        if (cible.Groupes) ParcourirCoursDeGroupeEntreDates(cible.Numero, action, false, debut, fin);
        else if (options.CoursEnGroupe) ParcourirCoursDeClasseEtGroupes(cible.Numero, action, false, debut, fin);
        else ParcourirCoursDeClasseEntreDates(cible.Numero, action, false, debut, fin);
    }
    std::vector<MatiereListeRecap> r;
    r.reserve(lignes.size());
    for (auto& [position, l] : lignes) r.push_back(std::move(l));
    return r;
}

// Keeps the previously chosen subjects that are still listed, and falls back on the first row when
// none is. With rows 7, 3, 9 and kept 9, 5, 3 the result is 3, 9; with only 5 kept it is 7. No
// rows give an empty result.
std::vector<uint32_t> SelectionApresRemplissage(const std::vector<MatiereListeRecap>& lignes,
                                                const std::vector<uint32_t>& retenues) {
    std::vector<uint32_t> r;
    for (const MatiereListeRecap& l : lignes)
        if (std::find(retenues.begin(), retenues.end(), l.Matiere) != retenues.end()) r.push_back(l.Matiere);
    if (r.empty() && !lignes.empty()) r.push_back(lignes.front().Matiere);
    // RemplirListeMatieres looks subjects up in the result with a binary search, which needs this
    // order.
    std::sort(r.begin(), r.end());
    return r;
}

// ---------------------------------------------------------------- the form

class TFicheListeDesMatieres : public vcl::TForm {
public:
    TFicheListeDesMatieres();

    TVyxPanel* PanelTitreMatiere;
    vcl::TLabel* LabelMatiere;
    vcl::TLabel* TitreSelectionListeMatiere;
    TVyxPanel* PanelFenetreMatiere;
    TVyxPanel* PanelListeMatiere;
    TVyxStringList* ListeMatiere;

    // The list's row of rank n, counted from 1, shows Lignes[n - 1]; the readers of the selection
    // check the rank against this size before using it.
    std::vector<MatiereListeRecap> Lignes;
    // True once the rows have been filled. It tells RemplirListeMatieres whether the current
    // selection is to be read from the list or, after the list was withdrawn, from
    // MatieresSelectionneesRecap.
    bool AvecTable = false;
    double Debut = 0, Fin = 0;
    int Courante = 0; // the row the list's cursor is on (from 1)

    void DeclarerColonnes();
    void ChangerSelectionMatieres();
    void AfficherInfos();
};

namespace {

using namespace vcl;

// Shared with the docked screen, which is given the addresses of both fields. The functions below
// test Affiche as well as Fiche, since a form may exist without being shown.
struct EtatListeMatieres {
    bool Affiche = false;
    TFicheListeDesMatieres* Fiche = nullptr;
};
EtatListeMatieres etatListeMatieres;

TEcranAncre<TFicheListeDesMatieres> ecranListeMatieres = [] {
    using F = TFicheListeDesMatieres;
    TEcranAncre<F> e(&etatListeMatieres.Fiche, &etatListeMatieres.Affiche);
    e.Panneaux = {&F::PanelTitreMatiere, &F::PanelFenetreMatiere};
    e.Masquer = true;
    e.MasquerAuRetour = true;
    // The columns are declared when the form is docked, not in its constructor, so that they
    // follow the user mode in force at that moment.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelTitreMatiere->SetColor(TColor(kCouleurOngletCahierDeTexte));
        f.DeclarerColonnes();
    };
    // Dropping the rows and clearing AvecTable makes the next fill take its selection from
    // MatieresSelectionneesRecap, which is left as it is.
    e.SurRendre = [](F& f) {
        f.Lignes.clear();
        f.AvecTable = false;
    };
    return e;
}();

// Draws either column, `professeurs` choosing the text. The background is painted before the row
// is checked, so a row beyond the data comes out blank instead of keeping old pixels.
void DessinerCelluleMatiere(TFicheListeDesMatieres& f, bool professeurs, int row, TRect& r, TListVyxDrawState etat) {
    TVyxStringList* l = f.ListeMatiere;
    TCanvas& c = l->Canvas();
    const int i = row - l->FixedRows();
    // The selection is asked by rank from 1, whereas `i` above counts from 0.
    const bool selection = l->EstLigneSelectionnee(row - l->FixedRows() + 1);
    c.Brush.Color = selection ? clHighlight : clWhite;
    c.Font.SetColor(selection ? clHighlightText : clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
    (void)etat;
    if (i < 0 || size_t(i) >= f.Lignes.size()) return;
    const MatiereListeRecap& m = f.Lignes[size_t(i)];
    DessinerTexteCellule(c, r, 2, 0, professeurs ? m.Professeurs : LireLibelleMatiere(m.Matiere),
                         DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
}

} // namespace

TFicheListeDesMatieres::TFicheListeDesMatieres() {
    setObjectName("FicheListeDesMatieres");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelTitreMatiere = PanneauPlat(this, "PanelTitreMatiere", TAlign::alNone);
    TitreSelectionListeMatiere = vcl::Child<TLabel>(PanelTitreMatiere, "TitreSelectionListeMatiere");
    TitreSelectionListeMatiere->SetBounds(0, 2, 40, 16);
    TitreSelectionListeMatiere->Font().SetColor(clWhite);
    TitreSelectionListeMatiere->SetCaption("0");
    LabelMatiere = vcl::Child<TLabel>(PanelTitreMatiere, "LabelMatiere");
    LabelMatiere->SetBounds(40, 2, 200, 16);
    LabelMatiere->Font().SetColor(clWhite);
    LabelMatiere->Font().SetStyle(fsBold);
    LabelMatiere->SetCaption(TraduireCle("TvlConstMatieres"));
    PanelFenetreMatiere = PanneauPlat(this, "PanelFenetreMatiere", TAlign::alNone);
    PanelListeMatiere = PanneauPlat(PanelFenetreMatiere, "PanelListeMatiere", TAlign::alClient);
    ListeMatiere = vcl::Child<TVyxStringList>(PanelListeMatiere, "ListeMatiere");
    ListeMatiere->SetAlign(TAlign::alClient);
    ListeMatiere->SetScrollBars(TScrollStyle::ssVertical);
    ListeMatiere->SetVyxOptions(AvecMultiSelec);
    ListeMatiere->ShowVyxHint = !ModeEnseignant();
    // Moving to a row only means noting its rank, and a false return says that no data lies there.
    // The rank follows from the coordinate alone, so the same routine serves for the first row and
    // for the next ones.
    ListeMatiere->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        Courante = c.Y - ListeMatiere->FixedRows() + 1;
        return Courante >= 1 && size_t(Courante) <= Lignes.size();
    };
    ListeMatiere->SurAvancer = ListeMatiere->SurAccederAuPremier;
    // The rows are held in memory, so there is no table position to save or restore and these
    // handlers do nothing.
    ListeMatiere->SurSauverPointeurs = [](TObject*) {};
    ListeMatiere->SurRestaurerPointeurs = [](TObject*) {};
    ListeMatiere->SurSelection = [this](TObject*) { ChangerSelectionMatieres(); };
    ListeMatiere->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
}

// DisposerListeMatieres sets the widths by these column names and under the same teacher-mode
// test, so the two functions must change together. With no fixed rows, grid row 0 is rank 1.
void TFicheListeDesMatieres::DeclarerColonnes() {
    TVyxStringList* l = ListeMatiere;
    l->SupprimerColonnes();
    l->AjouterColonne("ColLibelleMatiere", 150, nullptr, nullptr,
                      [this](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState s) { DessinerCelluleMatiere(*this, false, row, r, s); },
                      TEditionColonne(), " ");
    if (!ModeEnseignant())
        l->AjouterColonne("ColLibelleProfesseur", 150, nullptr, nullptr,
                          [this](TVyxCustomList*, int, int row, TRect& r, TListVyxDrawState s) { DessinerCelluleMatiere(*this, true, row, r, s); },
                          TEditionColonne(), " ");
    l->SetFixedRows(0);
    l->SetFixedCols(0);
}

// Rebuilds the shared set from the list's selection instead of following single changes, so it
// holds exactly the selected rows that have a subject.
void TFicheListeDesMatieres::ChangerSelectionMatieres() {
    LongSetVider(MatieresSelectionneesRecap);
    TVyxStringList* l = ListeMatiere;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
        const int ligne = l->LigneSelectionnee(i);
        if (ligne >= 1 && size_t(ligne) <= Lignes.size()) LongSetAjouter(Lignes[size_t(ligne - 1)].Matiere, MatieresSelectionneesRecap);
    }
    // If no selected rank matched a row, the list's own selection is emptied as well, so that the
    // screen and the set agree.
    if (MatieresSelectionneesRecap.Nombre == 0) l->ViderSelection();
    AfficherInfos();
    l->Invalidate();
    // Called last, so the routine that refreshes the rest finds the new selection already in
    // MatieresSelectionneesRecap. A null pointer means that nothing follows.
    if (suiteSelectionMatieres) suiteSelectionMatieres();
}

void TFicheListeDesMatieres::AfficherInfos() {
    LabelMatiere->SetCaption(TraduireCle("TvlConstMatieres") + " : " + std::to_string(Lignes.size()));
    TitreSelectionListeMatiere->SetCaption(std::to_string(ListeMatiere->NombreLignesSelectionnees()));
}

void AfficherListeMatieres(QWidget* hote, const CibleRecapCahierDeTexte& cible, double debut, double fin,
                           const OptionsRecapCahierDeTexte& options) {
    // Filling needs the form in place, so a refused docking leaves the shared selection untouched.
    if (!ecranListeMatieres.Afficher(hote, 0)) return;
    RemplirListeMatieres(cible, debut, fin, options);
}

void RetirerListeMatieres() { ecranListeMatieres.Retirer(); }

// Replaces the rows while keeping the chosen subjects by their record numbers, since ranks change
// with the class or the dates. Does nothing while the list is not shown.
void RemplirListeMatieres(const CibleRecapCahierDeTexte& cible, double debut, double fin, const OptionsRecapCahierDeTexte& options) {
    TFicheListeDesMatieres* f = etatListeMatieres.Fiche;
    if (!etatListeMatieres.Affiche || !f) return;
    f->Debut = debut;
    f->Fin = fin;
    std::vector<uint32_t> retenues;
    TVyxStringList* l = f->ListeMatiere;
    // The old selection must be read before Lignes is replaced below: its ranks only make sense
    // against the rows they were made on.
    if (f->AvecTable) {
        for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
            const int ligne = l->LigneSelectionnee(i);
            if (ligne >= 1 && size_t(ligne) <= f->Lignes.size()) retenues.push_back(f->Lignes[size_t(ligne - 1)].Matiere);
        }
    } else {
        for (uint32_t i = 1; i <= MatieresSelectionneesRecap.Nombre; ++i) retenues.push_back(MatieresSelectionneesRecap[i]);
    }
    f->Lignes = ListerMatieresRecap(cible, debut, fin, options);
    f->AvecTable = true;
    // The row count is set before the selection, so that the new ranks fall on existing rows.
    l->DefinirNombreLignes(int(f->Lignes.size()), 2, 0);
    l->ViderSelection();
    const std::vector<uint32_t> choisies = SelectionApresRemplissage(f->Lignes, retenues);
    for (size_t i = 0; i < f->Lignes.size(); ++i)
        if (std::binary_search(choisies.begin(), choisies.end(), f->Lignes[i].Matiere)) l->SelectionnerLigne(int(i) + 1);
    l->MontrerSelection();
    // The set is rewritten from the computed choice, including the first-row fallback. The
    // follow-up routine is not called directly here, unlike after a change by the user.
    LongSetVider(MatieresSelectionneesRecap);
    for (uint32_t m : choisies) LongSetAjouter(m, MatieresSelectionneesRecap);
    f->AfficherInfos();
    l->Invalidate();
}

// Shares the host's width between the columns, then places the two panels. For 330 by 235 outside
// teacher mode, 320 pixels are available; 20 rows of 18 make 360, more than 200, so 17 go to the
// scroll bar, 133 to the teachers (150 less 17) and 160 to the subjects (320 less 133, 17 and 10).
void DisposerListeMatieres(int largeur, int hauteur) {
    TFicheListeDesMatieres* f = etatListeMatieres.Fiche;
    if (!etatListeMatieres.Affiche || !f) return;
    TVyxStringList* l = f->ListeMatiere;
    const int disponible = largeur - 10;
    if (ModeEnseignant()) {
        l->EcrireLargeurColonneNommee("ColLibelleMatiere", std::max(20, disponible - 6));
    } else {
        // The 35 pixels are the list panel's top at 30 and a margin of 5 below it, so the rows are
        // compared with the height the panel is given at the end.
        const int ascenseur = int(f->Lignes.size()) * l->DefaultRowHeight() > hauteur - 35 ? 17 : 0;
        const int profs = std::min(150, disponible / 2) - ascenseur;
        l->EcrireLargeurColonneNommee("ColLibelleProfesseur", std::max(20, profs));
        l->EcrireLargeurColonneNommee("ColLibelleMatiere", std::max(20, disponible - profs - ascenseur - 10));
    }
    // The panels shrink to the columns when these need less than the host offers; a host too
    // narrow to leave any width keeps the previous layout.
    const int w = std::min(disponible, l->CalculerLargeurTotale() + 20);
    if (w <= 0) return;
    f->PanelTitreMatiere->SetBounds(5, 5, w + 5, 20);
    f->TitreSelectionListeMatiere->SetBounds(2, 2, 40, 16);
    f->LabelMatiere->SetBounds(42, 2, std::max(10, w - 40), 16);
    f->PanelFenetreMatiere->SetBounds(5, 30, w, std::max(20, hauteur - 35));
}

bool ListeMatieresAffichee() { return etatListeMatieres.Affiche; }

// Gives null while the list is not shown, even if the form still exists, so callers must test the
// result.
TFicheListeDesMatieres* FicheListeDesMatieres() { return etatListeMatieres.Affiche ? etatListeMatieres.Fiche : nullptr; }

// A single routine is held: a new one replaces the last, and null stops the follow-up.
void DefinirSuiteSelectionMatieres(void (*suite)()) { suiteSelectionMatieres = suite; }

// Releasing before initialising lets this be called again without keeping the storage of an
// earlier set.
void InitialiserListeDesMatieresRecap() {
    LongSetLiberer(MatieresSelectionneesRecap);
    LongSetInitialiser(MatieresSelectionneesRecap);
}

// The form is withdrawn before the docked screen is finalised, and the set is released last
// because the list's handlers write to it.
void FinaliserListeDesMatieresRecap() {
    ecranListeMatieres.Retirer();
    ecranListeMatieres.Finaliser();
    LongSetLiberer(MatieresSelectionneesRecap);
}

} // namespace tvl
