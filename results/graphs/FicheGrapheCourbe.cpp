/*
 * Draws mark curves test by test in a modal window, either for the pupils of one graph entry over
 * the period shown or for one pupil over every period of the year. The AfficherCourbes functions
 * create the form, a Construire function copies marks out of a temporary grid into Courbes and
 * Colonnes, then ConfigurerGraphe and DisposerLegende size the window from them. The graph control
 * holds no marks of its own here: it asks the form for values, colours and titles through
 * callbacks. Courbes[0] is the class or group curve, and the Notes of each curve run in step with
 * Colonnes, index for index.
 */
#include "results/graphs/FicheGrapheCourbe.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclGrapheCourbe.h"
#include "controls/VclListe.h"
#include "foundation/DateHeure.h"
#include "marks/fiche/EcnAffGrapheEleve.h"
#include "marks/saisie/TvlAffNote.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

using namespace vcl;

TFicheGrapheCourbe* FicheGrapheCourbe = nullptr;

namespace {

// Height of the bottom band shared by the legend and the closing button; with twenty lines of 25
// and 60 for the titles, the form is 596 high.
constexpr int kHauteurBasGrapheCourbe = 36;
constexpr int kLargeurFermerGrapheCourbe = 90;
// Twenty lines of 25 with the column titles and the closing band.
constexpr int kHauteurFicheGrapheCourbe = 20 * 25 + 60 + kHauteurBasGrapheCourbe;

std::string CouperGrapheCourbe(const std::string& texte, size_t n) { return texte.size() > n ? texte.substr(0, n) : texte; }

std::string NomEleveGrapheCourbe(uint32_t eleve) {
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e) return {};
    std::string nom = e->Nom.Texte();
    if (!e->Prenom.Texte().empty()) nom += " " + e->Prenom.Texte();
    return nom;
}

// The marks grid of a service over the period shown, built into a work area of its own and freed
// however the caller leaves.
class GrilleCourbes {
public:
    // ConstruireGrilleNotes is given no destination: it works on GrilleNotesCourante, so the
    // pointer is turned to this object's own grid first. The object must stay where it was created
    // and not be copied, since the global holds the address of its member.
    GrilleCourbes(uint32_t service) : ancienne_(GrilleNotesCourante) {
        GrilleNotesCourante = &grille_;
        ConstruireGrilleNotes(uint8_t(SelectionRessources.Genre), service, SelectionRessources.Courante().Ensemble(),
                              false, false);
    }
    // The order matters: the release acts on the current grid, so restoring the pointer first
    // would free the caller's grid and leave this one.
    ~GrilleCourbes() {
        LibererGrilleNotes();
        GrilleNotesCourante = ancienne_;
    }
    // The reference, like the row pointers returned by Ligne, is valid only while this object
    // lives; callers copy what they keep.
    const GrilleNotes& Grille() const { return grille_; }
    // The pupil's first row in display order (in the class given, unless 0); null without one.
    const LigneEleveGrille* Ligne(uint32_t eleve, uint32_t classe) const {
        // Rows in display order are tried first, so a pupil with several rows gets the one
        // displayed first. The second pass over all the rows catches a pupil whom Ordre does not
        // list.
        for (size_t i : grille_.Ordre) {
            const LigneEleveGrille& l = grille_.Lignes[i];
            if (l.Eleve == eleve && (classe == 0 || l.Classe == classe)) return &l;
        }
        for (const LigneEleveGrille& l : grille_.Lignes)
            if (l.Eleve == eleve && (classe == 0 || l.Classe == classe)) return &l;
        return nullptr;
    }

private:
    GrilleNotes grille_;
    GrilleNotes* ancienne_;
};

// Disposes of the form left by the previous opening. It is deleted only if it could be taken off
// the register of open forms, and the pointer is cleared either way.
void LibererAncienneFicheGrapheCourbe() {
    if (!FicheGrapheCourbe) return;
    if (DesinscrireFicheOuverte(FicheGrapheCourbe)) delete FicheGrapheCourbe;
    FicheGrapheCourbe = nullptr;
}

// The form outlives its modal loop: it is registered with the address of the global pointer, and
// LibererAncienneFicheGrapheCourbe disposes of it at the next opening.
int MontrerFicheGrapheCourbe(TFicheGrapheCourbe* f) {
    const int resultat = f->ShowModal();
    InscrireFicheOuverte(f, &FicheGrapheCourbe);
    return resultat;
}

} // namespace

TFicheGrapheCourbe::TFicheGrapheCourbe() {
    SetName("FicheGrapheCourbe");
    Position = TPosition::poScreenCenter;
    // The form is still hidden, and Qt holds back the resize event of a hidden widget until it is
    // shown, so this does not call Disposer before the controls exist.
    resize(820, kHauteurFicheGrapheCourbe);

    GrapheCourbe = vcl::Child<TVyxGrapheCourbe>(this, "GrapheCourbe");
    GrapheCourbe->SetMargeGauche(20);
    GrapheCourbe->SetMargeBasse(20);
    GrapheCourbe->SetNombreColonnes(20);
    GrapheCourbe->SetLargeurColonneDefaut(50);
    GrapheCourbe->SetMinLargeurColonne(15);
    GrapheCourbe->SetMaxColonnesVisibles(51);
    GrapheCourbe->SetNombreLignes(20);
    GrapheCourbe->SetMaxLignesVisibles(34);
    GrapheCourbe->SetLignesVisibles(20);
    GrapheCourbe->SetHauteurLigne(25);
    GrapheCourbe->SetMinHauteurLigne(15);
    // grey under the class's black curve, which is drawn over it
    GrapheCourbe->CouleurFond = 0x808080;
    // The callbacks read Courbes and Colonnes at drawing time, so refilling the two vectors is
    // enough to change what is drawn once the counts are set again.
    GrapheCourbe->SurValeurCourbe = [this](TObject*, int k, int c) { return ValeurCourbe(k, c); };
    GrapheCourbe->SurValeurCourbeFond = [this](TObject*, int c) { return ValeurCourbeFond(c); };
    GrapheCourbe->SurCouleurCourbe = [this](TObject*, int k) { return CouleurCourbe(k); };
    GrapheCourbe->SurCouleurColonne = [this](TObject*, int c) { return CouleurColonne(c); };
    // Lines are numbered downwards: row 0 is titled 20 and row 19 is titled 1.
    GrapheCourbe->SurTitreLigne = [](TObject*, int r) { return std::to_string(20 - r); };
    GrapheCourbe->SurTitreColSup = [this](TObject*, int c, int) { return TitreColonne(c); };

    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->ModalResult = mrCancel;

    ListeLegende = vcl::Child<TVyxStringList>(this, "ListeLegende");
    ListeLegende->SetFixedRows(0);
    ListeLegende->SetRowCount(1);
    ListeLegende->SetScrollBars(TScrollStyle::ssNone);
    ListeLegende->SetDefaultRowHeight(24);
    // Last, because it places the three controls created above.
    Disposer();
}

// The lower bounds of 0 keep a very small window from giving negative sizes. The legend keeps its
// current width here; DisposerLegende sets it afterwards from the button's position.
void TFicheGrapheCourbe::Disposer() {
    const int w = width(), h = height();
    GrapheCourbe->SetBounds(0, 0, w, std::max(0, h - kHauteurBasGrapheCourbe));
    BtnFermer->SetBounds(std::max(0, w - kLargeurFermerGrapheCourbe - 10), std::max(0, h - kHauteurBasGrapheCourbe + 5),
                         kLargeurFermerGrapheCourbe, 26);
    ListeLegende->SetBounds(5, std::max(0, h - kHauteurBasGrapheCourbe + 4), ListeLegende->width(), 28);
}

void TFicheGrapheCourbe::resizeEvent(QResizeEvent* e) {
    TForm::resizeEvent(e);
    // The button must be placed before the legend is rebuilt, as the legend's width is measured up
    // to the button's left edge.
    Disposer();
    DisposerLegende();
}

void TFicheGrapheCourbe::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    DisposerLegende();
}

// An index out of range answers kNoteSansValeur, so a curve or column the control asks for while
// the data is being replaced reads as no mark. Marks on another scale are brought to twenty, so
// that all curves share the same twenty lines.
uint16_t TFicheGrapheCourbe::ValeurCourbe(int courbe, int colonne) const {
    if (courbe < 0 || size_t(courbe) >= Courbes.size()) return kNoteSansValeur;
    const std::vector<NoteCourbeGraphe>& notes = Courbes[size_t(courbe)].Notes;
    if (colonne < 0 || size_t(colonne) >= notes.size()) return kNoteSansValeur;
    const NoteCourbeGraphe& n = notes[size_t(colonne)];
    return n.Bareme == kNoteVingt ? n.Valeur : NoteGrapheSur20(n.Valeur, n.Bareme);
}

// The background curve is curve 0, the class or group; ConstruireCourbesService and
// ConstruireCourbeEleve both put it first.
uint16_t TFicheGrapheCourbe::ValeurCourbeFond(int colonne) const { return ValeurCourbe(0, colonne); }

TColor TFicheGrapheCourbe::CouleurCourbe(int courbe) const {
    return courbe >= 0 && size_t(courbe) < Courbes.size() ? Courbes[size_t(courbe)].Couleur : clBlack;
}

// Only the first curve carries the period limits. A limit is the number of columns at the end of a
// period, hence the index of the next period's first column: with 4 tests then 3, the limits are 4
// and 7, column 4 is red and 7 lies past the last column.
TColor TFicheGrapheCourbe::CouleurColonne(int colonne) const {
    return !Courbes.empty() && Courbes.front().Frontieres.count(colonne) ? TColor(255) : clBtnFace;
}

// Day and month on two digits around the configured separator: 5 March gives 05, the separator,
// then 03.
std::string TFicheGrapheCourbe::TitreColonne(int colonne) const {
    if (colonne < 0 || size_t(colonne) >= Colonnes.size()) return {};
    int32_t a, m, j;
    DecoderDate(Colonnes[size_t(colonne)].Date, a, m, j);
    auto deux = [](int32_t n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); };
    return deux(j) + Reglages().SeparateurDate + deux(m);
}

void TFicheGrapheCourbe::ConfigurerGraphe(bool modeEleve) {
    TVyxGrapheCourbe& g = *GrapheCourbe;
    g.SetAvecCourbeFond(modeEleve);
    g.SetNombreLignes(20);
    g.SetLignesVisibles(20);
    g.SetNombreColonnes(int(Colonnes.size()));
    // At least one visible column, even when the service has no test in the period.
    g.SetMaxColonnesVisibles(std::max(1, int(Colonnes.size())));
    g.SetNombreCourbes(int(Courbes.size()));
    // as wide as the tests' columns at their default width, within the screen's reach
    resize(std::clamp(20 + 50 * int(Colonnes.size()) + 40, 480, 1260), kHauteurFicheGrapheCourbe);
    g.Disposer();
}

int TFicheGrapheCourbe::LargeurColonneLegende() const {
    // Guards the division below. With the button at 720, five curves get the maximum of 120 each
    // and six get 710 / 6 = 118.
    if (Courbes.empty()) return 0;
    return std::max(0, std::min(120, (BtnFermer->x() - 10) / int(Courbes.size())));
}

void TFicheGrapheCourbe::DisposerLegende() {
    TVyxStringList* l = ListeLegende;
    // The number of curves and their width may both have changed, so the columns are rebuilt at
    // each call.
    l->SupprimerColonnes();
    const int largeur = LargeurColonneLegende();
    for (size_t k = 0; k < Courbes.size(); ++k) {
        // Captures the index, not a reference to the curve: refilling Courbes would leave such a
        // reference dangling.
        auto dessin = [this, k](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = clWindow;
            c.FillRect(r);
            // Columns made for an earlier, longer set of curves can still exist between the
            // clearing of Courbes and the next rebuild.
            if (k >= Courbes.size()) return;
            // Centres a 16 pixel square of the curve's colour in the row; the name starts 20
            // pixels in, just after it.
            const int haut = r.Top + (r.Height() - 16) / 2;
            c.Brush.Color = Courbes[k].Couleur;
            c.FillRect(TRect{r.Left + 2, haut, r.Left + 18, haut + 16});
            c.Brush.Color = clWindow;
            c.Font.SetColor(clBlack);
            TRect texte = r;
            texte.Left += 20;
            DessinerTexteCellule(c, texte, 0, 0, Courbes[k].Nom, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        };
        const std::string nom = "ColCourbe" + std::to_string(k);
        l->AjouterColonne(nom, largeur, nullptr, nullptr, dessin, nullptr, "");
        l->AfficherColonneNommee(nom, true);
    }
    l->SetRowCount(1);
    // Each column takes one more pixel for its grid line: three curves of 120 need 3 * 121 + 4 =
    // 367. The cap keeps the legend clear of the button.
    const int total = std::min(int(Courbes.size()) * (largeur + 1) + 4, std::max(0, BtnFermer->x() - 10));
    l->SetBounds(5, l->y(), total, l->height());
}

// The wording follows the current selection, not the curves built: one pupil, several pupils, then
// one group or one class. Selected pupils win over the class or group they are shown in.
std::string TitreGrapheCourbe(const std::string& matiere) {
    const std::string sujet = CouperGrapheCourbe(matiere, 30);
    const std::vector<uint32_t>& eleves = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    if (eleves.size() == 1)
        return TraduireCle("EcnGrapheCourbeEvolutionEleve") + " " + NomEleveGrapheCourbe(eleves.front()) + " " +
               TraduireCle("EcnGrapheCourbeEn") + " " + sujet;
    if (eleves.size() > 1) return TraduireCle("EcnGrapheCourbeEvolutionSelectionEleves") + " " + sujet;
    const TSelectionRessource& ressources = SelectionRessources.Courante();
    // No resource, several of them, or a view that is neither classes nor groups takes the general
    // wording; past this test there is exactly one class or group.
    if (ressources.Nombre() != 1 ||
        (SelectionRessources.Genre != kVueRessourceClasses && SelectionRessources.Genre != kVueRessourceGroupes))
        return TraduireCle("EcnGrapheCourbeEvolutionClasseSelectionnees") + " " + sujet;
    if (SelectionRessources.Genre == kVueRessourceGroupes) {
        const auto g = LireEnregistrement<Groupe>(ressources.Premier());
        return TraduireCle("EcnGrapheCourbeEvolutionGroupe") + " " + (g ? g->Nom.Texte() : std::string()) + " " +
               TraduireCle("EcnGrapheCourbeEn") + " " + sujet;
    }
    const auto c = LireEnregistrement<Classe>(ressources.Premier());
    return TraduireCle("EcnGrapheCourbeEvolutionClasse") + " " + (c ? c->Nom.Texte() : std::string()) + " " +
           TraduireCle("EcnGrapheCourbeEn") + " " + sujet;
}

void ConstruireCourbesService(TFicheGrapheCourbe& f, const EntreeCourbesService& entree) {
    f.Courbes.clear();
    f.Colonnes.clear();
    {
        // The inner block ends the grid's life, and puts the caller's back, as soon as the marks
        // are copied and before the form is configured.
        GrilleCourbes grille(entree.ServicePrincipal);
        const GrilleNotes& g = grille.Grille();
        CourbeGraphe fond;
        fond.Numero = 0;
        fond.Nom = CouperGrapheCourbe(entree.NomRessource, 25);
        fond.Couleur = clBlack;
        // Colonnes and the background curve are filled together, which keeps their indexes equal.
        for (const ColonneDevoirGrille& c : g.Colonnes) {
            f.Colonnes.push_back({c.Devoir, c.Date});
            fond.Notes.push_back({c.Moyenne, c.Bareme, c.Sur20});
        }
        f.Courbes.push_back(std::move(fond));
        for (size_t i = 0; i < entree.Eleves.size(); ++i) {
            const EleveEntreeCourbes& e = entree.Eleves[i];
            const LigneEleveGrille* l = grille.Ligne(e.Eleve, entree.Classe);
            // A pupil without a row in this grid gets no curve, but numbers follow the place in
            // the entry: if the second of three is missing, the pupils' curves are numbered 1 and
            // 3.
            if (!l) continue;
            CourbeGraphe courbe;
            courbe.Numero = int32_t(i + 1);
            courbe.Nom = CouperGrapheCourbe(e.Nom, 25);
            courbe.Couleur = e.Couleur;
            // Runs over the grid's columns rather than the pupil's marks: a shorter row is
            // completed with kNoteSansValeur, so every curve has one note per column.
            for (size_t k = 0; k < g.Colonnes.size(); ++k)
                courbe.Notes.push_back({k < l->Notes.size() ? l->Notes[k] : kNoteSansValeur, g.Colonnes[k].Bareme, g.Colonnes[k].Sur20});
            f.Courbes.push_back(std::move(courbe));
        }
    }
    f.SetCaption(TitreGrapheCourbe(entree.LibelleMatiere));
    // The background curve is switched on only when pupils are selected.
    f.ConfigurerGraphe(!SelectionRessources[kVueRessourceEleves].OrdreSelection().empty());
    f.DisposerLegende();
}

void ConstruireCourbeEleve(TFicheGrapheCourbe& f, uint32_t eleve, uint32_t service, TColor couleur) {
    f.Courbes.clear();
    f.Colonnes.clear();
    // If the service cannot be read, the names stay empty and the scheme stays 0, which the period
    // walk below replaces with the one of the displayed context.
    const auto s = LireEnregistrement<Service>(service);
    std::string matiere, ressource;
    uint32_t classe = 0;
    // the scheme the service's tests are linked in: its group's, else its class's
    uint8_t genreService = 0;
    if (s) {
        classe = s->Classe;
        if (const auto m = LireEnregistrement<Matiere>(s->Matiere)) matiere = m->Libelle.Texte();
        if (s->Groupe) {
            if (const auto g = LireEnregistrement<Groupe>(s->Groupe)) {
                ressource = g->Nom.Texte();
                genreService = g->GenrePeriodes;
            }
        } else if (const auto c = LireEnregistrement<Classe>(s->Classe)) {
            ressource = c->Nom.Texte();
        }
        // Reached with an unusable scheme when the service has no group, the group was not found,
        // or its own scheme is outside 1 to 3; the class then decides, if there is one.
        if ((genreService < 1 || genreService > 3) && classe != 0) genreService = LireGenreNotationClasse(classe);
    }
    f.SetCaption(TitreGrapheCourbe(matiere));
    CourbeGraphe fond, courbe;
    fond.Nom = CouperGrapheCourbe(ressource, 25);
    fond.Couleur = clBlack;
    courbe.Numero = 1;
    courbe.Nom = CouperGrapheCourbe(NomEleveGrapheCourbe(eleve), 25);
    courbe.Couleur = couleur;
    {
        // The year walked period by period; the period shown is given back however this ends.
        GardeContexteCalcul garde;
        // Walked in the service's own scheme: a semester class shown in trimesters would otherwise
        // match its first semester under each trimester and never reach the second.
        uint8_t genre = genreService;
        if (genre < 1 || genre > 3) genre = GenrePeriodesCalcul(ContexteCalculAffiche(), classe);
        else AffichagePeriodes.GenreAffiche = genre;
        for (uint32_t periode : PeriodesStandardDuGenre(genre)) {
            // The period must be chosen before the grid is built, because the grid covers the
            // period current at that moment. Each turn builds and frees its own grid.
            ChoisirPeriodeCalcul(2, periode);
            GrilleCourbes grille(service);
            const GrilleNotes& g = grille.Grille();
            // Class 0 accepts the pupil's row whatever its class. The row may be null for a
            // period, and that period's tests are then still added, with no mark for the pupil, so
            // both curves stay the same length.
            const LigneEleveGrille* l = grille.Ligne(eleve, 0);
            for (size_t k = 0; k < g.Colonnes.size(); ++k) {
                const ColonneDevoirGrille& c = g.Colonnes[k];
                f.Colonnes.push_back({c.Devoir, c.Date});
                fond.Notes.push_back({c.Moyenne, c.Bareme, c.Sur20});
                courbe.Notes.push_back({l && k < l->Notes.size() ? l->Notes[k] : kNoteSansValeur, c.Bareme, c.Sur20});
            }
            // Recorded after the period's columns, so the value is the index at which the next
            // period starts. A period without tests repeats the previous limit.
            fond.Frontieres.insert(int(fond.Notes.size()));
        }
    }
    // The background goes in first: ValeurCourbeFond and CouleurColonne read index 0.
    f.Courbes.push_back(std::move(fond));
    f.Courbes.push_back(std::move(courbe));
    f.ConfigurerGraphe(true);
    f.DisposerLegende();
}

EntreeCourbesService EntreeCourbesGraphe(int colonne, int entree) { return EntreeCourbesDeGraphe(EntreeColonne(colonne, entree)); }

EntreeCourbesService EntreeCourbesDeGraphe(const TEntreeGraphe& g) {
    EntreeCourbesService e;
    // An incomplete graph entry gives back the entry as initialised; AfficherCourbesService takes
    // a main service of 0 to mean there is nothing to show.
    if (!g.Ressource || !g.Matiere || !g.Service) return e;
    e.ServicePrincipal = g.Service->ServicePrincipal;
    e.NomRessource = g.Ressource->Nom;
    e.Groupe = g.Ressource->Groupe != 0;
    // A group leaves the class at 0, which GrilleCourbes::Ligne takes as no filter; a class entry
    // restricts the search to rows of that class.
    e.Classe = e.Groupe ? 0 : g.Ressource->Classe;
    e.LibelleMatiere = g.Matiere->Libelle;
    for (const TypeInfosEleveGraphe& v : g.Service->Eleves) e.Eleves.push_back({v.Eleve, v.Nom, TColor(v.Couleur)});
    return e;
}

int AfficherCourbesService(int colonne, int entree) {
    const EntreeCourbesService e = EntreeCourbesGraphe(colonne, entree);
    // Tested before anything is created or freed, so a refusal leaves the previous form as it was.
    if (e.ServicePrincipal == 0) return mrCancel;
    return AfficherCourbesService(e);
}

// The old form goes first, since the global pointer is about to be overwritten. The curves are
// built before the modal loop starts, so the window already has its final size when it appears.
int AfficherCourbesService(const EntreeCourbesService& entree) {
    LibererAncienneFicheGrapheCourbe();
    auto* f = FicheGrapheCourbe = new TFicheGrapheCourbe();
    ConstruireCourbesService(*f, entree);
    return MontrerFicheGrapheCourbe(f);
}

// Follows the same sequence as AfficherCourbesService, with the year's curve of one pupil in the
// colour given, so the curve can match the graph it was opened from.
int AfficherCourbeEleve(uint32_t eleve, uint32_t service, TColor couleur) {
    LibererAncienneFicheGrapheCourbe();
    auto* f = FicheGrapheCourbe = new TFicheGrapheCourbe();
    ConstruireCourbeEleve(*f, eleve, service, couleur);
    return MontrerFicheGrapheCourbe(f);
}

} // namespace tvl
